/*
 * Checks how an input's place in the frame becomes the occupied boxes and flags that a news layout
 * works with. The helpers build a layout input and a placement; addInputOccupancy then writes what
 * the input covers into a NewsLayoutInput, which the tests read back. Layout inputs give scaled
 * boxes, quotes give a flag or a card box, and news bars give flags for their parts when they fill
 * the frame.
 */
#include "common/testmain.h"

#include "core/inputitem.h"
#include "news/newslayoutinput.h"

#include <QTest>

using namespace kelm;

namespace {

// A two-box layout input: slot 0 the left half, slot 1 the right half, slot 4 on with a guest
// beyond the box count, slot 5 on and empty beyond it, slot 2 a box that is switched off.
InputItem twoBoxLayout()
{
    // With zoomX 0.5 a layer is 960 wide, and panX moves its centre by that share of half the
    // frame: -0.5 puts the centre at 960 - 480 = 480, so the box runs from 0 to 960, and 0.5 puts
    // it at 1440, for 960 to 1920.
    InputItem input;
    input.key = QUuid::createUuid();
    input.type = InputKind::Colour;
    input.newsGraphics.layout.preset = QStringLiteral("two");
    const auto place = [&](int slot, double panX, bool visible) {
        VideoLayer &layer = input.video.layers[size_t(slot)];
        layer.visible = visible;
        layer.position.zoomX = 0.5;
        layer.position.panX = panX;
    };
    place(0, -0.5, true);
    place(1, 0.5, true);
    place(2, 0.5, false);
    place(4, 0.5, true);
    // The guest is what makes slot 4 count; without it the slot would be passed over like slot 5.
    input.video.layers[4].input = QUuid::createUuid();
    place(5, 0.5, true);
    return input;
}

news::OccupancyPlacement placed(const QRectF &rect, bool fills, double visibility = 1.0, bool program = false)
{
    news::OccupancyPlacement placement;
    placement.rect = rect;
    placement.fillsFrame = fills;
    placement.visibility = visibility;
    placement.onProgram = program;
    // Slots 0 to 2 count as boxes, the same limit the first test passes to activeLayoutBoxes, so
    // slots 4 and 5 of twoBoxLayout lie beyond it.
    placement.boxCount = 3;
    return placement;
}

QList<QRectF> rectsOf(const news::NewsLayoutInput &layoutInput)
{
    QList<QRectF> rects;
    for (const news::NewsLayoutBox &box : layoutInput.boxes)
        rects.append(box.rect);
    // The order of the boxes is kept, so comparing the lists checks slot order as well as
    // position.
    return rects;
}

} // namespace

class NewsOccupancyTest : public QObject
{
    Q_OBJECT

private slots:
    // Slots that are on and are boxes, or carry an input beyond the boxes, in slot order.
    void activeBoxesOfALayout()
    {
        InputItem input = twoBoxLayout();
        const QList<news::ActiveLayoutBox> boxes = news::activeLayoutBoxes(input, 3);
        // A wrong size ends the test here, before at() could read past the end of the list.
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes.at(0).slot, 0);
        QCOMPARE(boxes.at(1).slot, 1);
        QCOMPARE(boxes.at(2).slot, 4);
        QCOMPARE(boxes.at(0).box.rect, QRectF(0, 0, 960, 1080));
        QCOMPARE(boxes.at(1).box.rect, QRectF(960, 0, 960, 1080));
        // Slot 0 was given no input of its own, so its box names the layout input itself.
        QCOMPARE(boxes.at(0).box.input, input.key);

        // The preset is what marks the input as a layout: with it cleared, the layers that are
        // still visible yield no boxes.
        input.newsGraphics.layout.preset.clear();
        QVERIFY(news::activeLayoutBoxes(input, 3).isEmpty());
    }

    void layoutBoxesFollowThePlacement_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<bool>("fills");
        QTest::addColumn<double>("visibility");
        QTest::addColumn<QList<QRectF>>("expected");
        // The third rectangle is slot 4, which stands in the same place as slot 1; boxes that
        // coincide are not merged.
        const QList<QRectF> unchanged = {QRectF(0, 0, 960, 1080), QRectF(960, 0, 960, 1080), QRectF(960, 0, 960, 1080)};
        QTest::addRow("fills the frame") << QRectF(0, 0, 1920, 1080) << true << 1.0 << unchanged;
        // The boxes are scaled into the placement, here by 960/1920 = 0.5 and 540/1080 = 0.5: slot
        // 1 starts at 960 + 960 * 0.5 = 1440 and measures 480 by 540.
        QTest::addRow("picture in picture top right")
            << QRectF(960, 0, 960, 540) << false << 1.0
            << QList<QRectF>{QRectF(960, 0, 480, 540), QRectF(1440, 0, 480, 540), QRectF(1440, 0, 480, 540)};
        // Scaling into an empty rectangle would shrink the boxes to nothing, so they are expected
        // at full-frame size even though fills is false.
        QTest::addRow("empty rectangle keeps the boxes") << QRectF() << false << 1.0 << unchanged;
        QTest::addRow("not seen") << QRectF(960, 0, 960, 540) << false << 0.0 << QList<QRectF>();
        // Visibility must be above zero to count, and this holds even for an input that fills the
        // frame.
        QTest::addRow("faded out below zero") << QRectF(0, 0, 1920, 1080) << true << -0.5 << QList<QRectF>();
    }

    void layoutBoxesFollowThePlacement()
    {
        QFETCH(QRectF, rect);
        QFETCH(bool, fills);
        QFETCH(double, visibility);
        QFETCH(QList<QRectF>, expected);
        news::NewsLayoutInput layoutInput;
        news::addInputOccupancy(twoBoxLayout(), placed(rect, fills, visibility), layoutInput);
        QCOMPARE(rectsOf(layoutInput), expected);
    }

    // A quote card: the whole frame, or a card box of its own after the boxes of its layout.
    void quoteCards()
    {
        InputItem quote;
        quote.key = QUuid::createUuid();
        quote.type = InputKind::Quote;
        // Steps count from 0, so step 1 of 3 has one more to come and step 2, used further down,
        // has none.
        quote.quote.steps = 3;
        quote.quote.step = 1;

        news::NewsLayoutInput full;
        news::addInputOccupancy(quote, placed(QRectF(0, 0, 1920, 1080), true, 1.0, true), full);
        QVERIFY(full.quote);
        QVERIFY(full.boxes.isEmpty());
        QVERIFY(full.quoteStepsRemaining);

        // A new record for each call, so that flags set by the full-frame card cannot show up in
        // the result for the boxed one.
        news::NewsLayoutInput boxed;
        news::addInputOccupancy(quote, placed(QRectF(100, 200, 640, 360), false), boxed);
        QVERIFY(!boxed.quote);
        QVERIFY(!boxed.quoteStepsRemaining); // further steps count on program only
        QCOMPARE(boxed.boxes.size(), 1);
        const news::NewsLayoutBox &card = boxed.boxes.first();
        QCOMPARE(card.rect, QRectF(100, 200, 640, 360));
        QCOMPARE(card.role, 1);
        QCOMPARE(card.style, 1);
        QVERIFY(card.boxShown);
        QCOMPARE(card.input, quote.key);

        quote.quote.step = 2; // the last step
        news::NewsLayoutInput last;
        news::addInputOccupancy(quote, placed(QRectF(0, 0, 1920, 1080), true, 1.0, true), last);
        QVERIFY(!last.quoteStepsRemaining);

        // Zero visibility outweighs both filling the frame and being on program.
        news::NewsLayoutInput hidden;
        news::addInputOccupancy(quote, placed(QRectF(0, 0, 1920, 1080), true, 0.0, true), hidden);
        QVERIFY(!hidden.quote);
    }

    // A news bar adds its parts over the whole frame and nothing from inside a box.
    void newsBars()
    {
        InputItem bar;
        bar.key = QUuid::createUuid();
        bar.type = InputKind::NewsBar;
        // The layout record holds a flag for the bug, not its text: a bar with text here is
        // expected to set programBug.
        bar.newsBar.programBug = QStringLiteral("LIVE");
        bar.newsBar.breaking = true;

        news::NewsLayoutInput full;
        news::addInputOccupancy(bar, placed(QRectF(0, 0, 1920, 1080), true), full);
        QVERIFY(full.programBug);
        QVERIFY(full.breaking);

        news::NewsLayoutInput boxed;
        news::addInputOccupancy(bar, placed(QRectF(960, 0, 960, 540), false), boxed);
        QVERIFY(!boxed.programBug);
        QVERIFY(boxed.boxes.isEmpty());
    }
};

VASK_TEST_CLASS(NewsOccupancyTest)

#include "tst_newsoccupancy.moc"
