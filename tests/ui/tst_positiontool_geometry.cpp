/*
 * Checks the arithmetic behind position dragging with plain numbers and engine states, without a
 * widget or events. Coordinates are fractions of the picture, with 0 to 1 across each axis and y
 * growing downwards, while pan grows upwards and counts half a frame as 1. The functions form a
 * chain: targets are collected topmost first, a mouse delta is locked to an axis or pulled to a
 * guide line, and the result is turned into a pan by the size of the target's frame. A separate
 * check decides whether an input can be seen on program.
 */
#include "common/testmain.h"
#include "positionrig.h"
#include "ui/position/positiongeometry.h"

#include <QTest>
#include <cmath>

using namespace kelm;
using namespace kelm::ui::positiontool;
using positiontest::PositionRig;

namespace {

// The tolerance is absolute, so coordinates at or near zero compare as well as large ones.
bool nearRect(const QRectF &a, const QRectF &b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9 && std::abs(a.width() - b.width()) < 1e-9
           && std::abs(a.height() - b.height()) < 1e-9;
}

// Gives owner number, layer index and overlay channel, both counted from 1 with 0 for none.
// "1/10/0" is layer 10 of input 1, and "2/0/16" is input 2 itself in overlay channel 16.
QString describe(const Target &t, const Engine &engine)
{
    return QStringLiteral("%1/%2/%3").arg(engine.inputNumber(t.ownerKey)).arg(t.index).arg(t.overlayChannel);
}

} // namespace

// The geometry the position tool moves things with: the magnet, the axis lock, pan arithmetic,
// the targets of the preview and what counts as seen on program.
class PositionGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lockAxisKeepsTheLargerMovement_data()
    {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("locked");
        // The sizes are compared without their signs, and a tie goes to x.
        QTest::addRow("equal keeps horizontal") << QPointF(0.2, -0.2) << QPointF(0.2, 0);
        QTest::addRow("mostly vertical") << QPointF(0.1, -0.3) << QPointF(0, -0.3);
        QTest::addRow("mostly horizontal") << QPointF(-0.3, 0.1) << QPointF(-0.3, 0);
    }
    void lockAxisKeepsTheLargerMovement()
    {
        QFETCH(QPointF, delta);
        QFETCH(QPointF, locked);
        QCOMPARE(lockAxis(delta), locked);
    }

    // Each of the three positions can pair with each line at 0.05, 0.5 and 0.95, so a left edge
    // may also snap to the middle. The shift is line minus position, and a guide of -1 means that
    // nothing was close enough.
    void magnetPullsTheNearestPair_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("centre");
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("shift");
        QTest::addColumn<double>("guide");
        // addRow takes a printf format, so a percent sign in the name is written twice.
        QTest::addRow("left edge onto 5%%") << 0.053 << 0.153 << 0.253 << 0.01 << -0.003 << 0.05;
        QTest::addRow("centre onto the middle") << 0.395 << 0.495 << 0.595 << 0.01 << 0.005 << 0.5;
        QTest::addRow("right edge onto 95%%") << 0.745 << 0.845 << 0.945 << 0.01 << 0.005 << 0.95;
        // 0.045 is 0.005 from the 5% line, but 0.498 is only 0.002 from the middle, so the centre
        // decides the shift.
        QTest::addRow("nearest pair wins") << 0.045 << 0.498 << 0.7 << 0.01 << 0.002 << 0.5;
        // Binary-exact distances: 0.125 from the middle line.
        QTest::addRow("exactly at the threshold") << 0.375 << 0.2 << 0.25 << 0.125 << 0.125 << 0.5;
        // The closest pair is still 0.125 apart. A threshold a little smaller leaves the shift at
        // 0 and reports no guide.
        QTest::addRow("just beyond the threshold") << 0.375 << 0.2 << 0.25 << 0.124 << 0.0 << -1.0;
        QTest::addRow("equal distance: the later pair") << 0.375 << 0.2 << 0.625 << 0.25 << -0.125 << 0.5;
    }
    void magnetPullsTheNearestPair()
    {
        QFETCH(double, first);
        QFETCH(double, centre);
        QFETCH(double, last);
        QFETCH(double, threshold);
        QFETCH(double, shift);
        QFETCH(double, guide);
        double got = -1.0;
        // The shift is the return value; the line to draw comes back through the last argument.
        const double s = snapAxis(first, centre, last, threshold, got);
        QVERIFY2(std::abs(s - shift) < 1e-12, qPrintable(QString::number(s)));
        QCOMPARE(got, guide);
    }

    void snapDeltaSnapsBothAxes()
    {
        // The third and fourth arguments are the thresholds for x and y. They are separate because
        // the same number of pixels is a different fraction of the width and of the height.
        const Snap snap = snapDelta(QRectF(0.2, 0.2, 0.1, 0.1), QPointF(-0.147, 0.3), 0.01, 0.01);
        QVERIFY(std::abs(snap.dx - (-0.15)) < 1e-12); // left 0.053 onto 0.05
        QCOMPARE(snap.guideX, 0.05);
        // An edge that already lies on a line needs no shift but still reports its guide, so the
        // line stays visible.
        QCOMPARE(snap.dy, 0.3); // top 0.5 already on the middle line
        QCOMPARE(snap.guideY, 0.5);
        // The edges and centre land at 0.23, 0.28 and 0.33, far from every line, so the delta
        // comes back unchanged.
        const Snap free = snapDelta(QRectF(0.2, 0.2, 0.1, 0.1), QPointF(0.03, 0.03), 0.01, 0.01);
        QCOMPARE(free.dx, 0.03);
        QCOMPARE(free.guideX, -1.0);
        QCOMPARE(free.guideY, -1.0);
    }

    void panFromDeltaScalesByTheFrame_data()
    {
        QTest::addColumn<double>("startX");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<double>("panX");
        QTest::addColumn<double>("panY");
        // The pan is the start plus 2 x delta / frame size, with y negated: 2 x 0.1 = 0.2 and -2 x
        // 0.25 = -0.5.
        QTest::addRow("whole picture") << 0.0 << QPointF(0.1, 0.25) << QRectF(0, 0, 1, 1) << 0.2 << -0.5;
        // Half the width needs twice the pan for the same distance: 2 x 0.1 / 0.5 = 0.4.
        QTest::addRow("half-wide frame doubles") << 0.0 << QPointF(0.1, 0.0) << QRectF(0.2, 0.2, 0.5, 0.5) << 0.4 << 0.0;
        // 1.9 + 2 x 0.5 = 2.9 and 2 x 2.0 = 4.0 are both cut to 2.
        QTest::addRow("clamped at 2") << 1.9 << QPointF(0.5, -2.0) << QRectF(0, 0, 1, 1) << 2.0 << 2.0;
        // A width of zero is replaced by 1e-6 for the division: 2 x -1e-7 / 1e-6 = -0.2. Without
        // such a lower limit the pan would not be finite.
        QTest::addRow("zero-wide frame") << 0.0 << QPointF(-1e-7, 0.0) << QRectF(0, 0, 0, 1) << -0.2 << 0.0;
    }
    void panFromDeltaScalesByTheFrame()
    {
        QFETCH(double, startX);
        QFETCH(QPointF, delta);
        QFETCH(QRectF, frame);
        QFETCH(double, panX);
        QFETCH(double, panY);
        InputPosition start;
        start.panX = startX;
        // A zoom other than the default shows that the other fields are carried over from the
        // start position.
        start.zoomX = 0.3;
        const InputPosition moved = panFromDelta(start, delta, frame);
        QVERIFY2(std::abs(moved.panX - panX) < 1e-9, qPrintable(QString::number(moved.panX)));
        QVERIFY2(std::abs(moved.panY - panY) < 1e-9, qPrintable(QString::number(moved.panY)));
        QCOMPARE(moved.zoomX, 0.3); // only the pan moves
    }

    void placeContentFollowsPositionAndCrop_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("panX");
        QTest::addColumn<QRectF>("crop"); // x1, y1, x2, y2 as a rectangle of corners
        QTest::addColumn<QRectF>("content");
        QTest::addColumn<QRectF>("placed");
        QTest::addRow("identity") << 1.0 << 0.0 << QRectF(0, 0, 1, 1) << QRectF(0.1, 0.7, 0.2, 0.1)
                                  << QRectF(0.1, 0.7, 0.2, 0.1);
        // A pan of 1 moves the centre by half a picture, from 0.5 to 1.0. At half size the content
        // then runs from 0.75 to 1.25, so it is not cut at the picture's edge.
        QTest::addRow("half size on the right") << 0.5 << 1.0 << QRectF(0, 0, 1, 1) << QRectF(0, 0, 1, 1)
                                                << QRectF(0.75, 0.25, 0.5, 0.5);
        // The content runs from 0.1 to 0.3 and the crop starts at 0.2, so only 0.2 to 0.3 is left.
        QTest::addRow("crop keeps part") << 1.0 << 0.0 << QRectF(0.2, 0, 1, 1) << QRectF(0.1, 0.7, 0.2, 0.1)
                                         << QRectF(0.2, 0.7, 0.1, 0.1);
        QTest::addRow("crop misses the content") << 1.0 << 0.0 << QRectF(0.5, 0, 1, 1) << QRectF(0.1, 0.7, 0.2, 0.1)
                                                 << QRectF();
    }
    void placeContentFollowsPositionAndCrop()
    {
        QFETCH(double, zoom);
        QFETCH(double, panX);
        QFETCH(QRectF, crop);
        QFETCH(QRectF, content);
        QFETCH(QRectF, placed);
        InputPosition p;
        p.zoomX = p.zoomY = zoom;
        p.panX = panX;
        p.cropX1 = crop.x();
        p.cropY1 = crop.y();
        // The crop column holds corners, so its width and height are read as x2 and y2.
        p.cropX2 = crop.width();
        p.cropY2 = crop.height();
        const QRectF got = placeContent(p, content);
        if (placed.isNull())
            QVERIFY(got.isNull());
        else
            QVERIFY2(nearRect(got, placed), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.x()).arg(got.y())
                                                           .arg(got.width()).arg(got.height())));
        // An empty part stays null when it is mapped into a rectangle, instead of becoming a point
        // at that rectangle's corner.
        QVERIFY(mapFromUnit(QRectF(10, 10, 100, 50), QRectF()).isNull());
    }

    void contentOfATitleIsWhatItDraws()
    {
        PositionRig rig;
        const QUuid box = rig.addTitle(QStringLiteral("Lower third"), QRectF(0.1, 0.7, 0.2, 0.1));
        const QUuid empty = rig.addTitle(QStringLiteral("Nothing"), QRectF(), QStringLiteral("empty"));
        const QUuid missing = rig.addTitle(QStringLiteral("Gone"), QRectF(0.1, 0.1, 0.1, 0.1), QStringLiteral("lost"));
        QVERIFY(nearRect(contentRect(*rig.engine, rig.item(box)), QRectF(0.1, 0.7, 0.2, 0.1)));
        // A null rectangle means that nothing is drawn. The two checks after it get the whole
        // frame, the answer where no smaller content is known.
        QVERIFY(contentRect(*rig.engine, rig.item(empty)).isNull());
        QCOMPARE(contentRect(*rig.engine, rig.item(missing)), QRectF(0, 0, 1, 1));
        QCOMPARE(contentRect(*rig.engine, rig.item(rig.key(1))), QRectF(0, 0, 1, 1)); // a colour input

        // A title that draws nothing is never a target.
        rig.engine->mutableState().preview = empty;
        QVERIFY(collectTargets(*rig.engine).isEmpty());
    }

    void targetsComeTopmostFirst()
    {
        PositionRig rig; // Camera 1 to 3
        const QUuid title = rig.addTitle(QStringLiteral("Title"), QRectF(0.1, 0.7, 0.2, 0.1));
        SwitcherState &s = rig.engine->mutableState();
        s.preview = rig.key(1);
        InputItem &preview = rig.input(1);
        preview.video.layers[0].input = rig.key(2);
        preview.video.layers[0].position.zoomX = preview.video.layers[0].position.zoomY = 0.5;
        preview.video.layers[9].input = rig.key(3);
        // Skipping this layer keeps the preview input from being listed as a layer of itself.
        preview.video.layers[4].input = rig.key(1); // the preview input itself: never a target
        preview.video.layers[6].input = rig.key(3);
        preview.video.layers[6].visible = false;  // a disabled slot
        s.overlays[0].input = title;
        s.overlays[0].state = 2;
        s.overlays[15].input = rig.key(2);
        s.overlays[15].state = 2;
        s.overlays[3].input = rig.key(3);
        s.overlays[3].state = 1; // on program: not a target
        QStringList order;
        const QList<Target> targets = collectTargets(*rig.engine);
        for (const Target &t : targets)
            order << describe(t, *rig.engine);
        // Overlays come first, from the highest channel down, then the layers from the highest
        // index down, and the preview input last. The press test takes the first hit, so this
        // order decides what is dragged.
        QCOMPARE(order, (QStringList{"2/0/16", "4/0/1", "1/10/0", "1/1/0", "1/0/0"}));
        // Owner and shown input differ for a layer: input 1 holds the position, while input 3 is
        // what is seen.
        QCOMPARE(targets.at(2).shownKey, rig.key(3));
        QVERIFY(nearRect(targets.at(3).content, QRectF(0.25, 0.25, 0.5, 0.5)));
        QVERIFY(nearRect(targets.at(1).content, QRectF(0.1, 0.7, 0.2, 0.1)));
        // A target only names its place. The position is looked up in the engine again, so the
        // lookup has to cope with an index that has no layer, as 11 shows below.
        QVERIFY(positionOf(*rig.engine, targets.at(3)).has_value());
        QCOMPARE(positionOf(*rig.engine, targets.at(3))->zoomX, 0.5);
        Target beyond = targets.at(3);
        beyond.index = 11;
        QVERIFY(!positionOf(*rig.engine, beyond).has_value());
    }

    void pictureInPictureFrameIsTheUncroppedRectangle()
    {
        PositionRig rig;
        SwitcherState &s = rig.engine->mutableState();
        s.overlays[1].input = rig.key(2);
        s.overlays[1].state = 2;
        OverlaySettings &pip = s.overlaySettings[1];
        pip.type = 1;
        pip.zoomX = pip.zoomY = 0.4;
        pip.panX = pip.panY = 0.0;
        pip.cropLeft = 0.25;
        pip.cropRight = 0.25; // the box shows the middle half of a source twice its width
        const QList<Target> targets = collectTargets(*rig.engine);
        QCOMPARE(targets.size(), 1);
        // The box is 0.4 wide, from 0.3 to 0.7, and shows half of the source, so the uncropped
        // source is 0.8 wide and starts at 0.1. The height is not cropped and stays 0.4.
        QVERIFY(nearRect(targets.first().frame, QRectF(0.1, 0.3, 0.8, 0.4)));
        // The overlay input's own pan moves by 2 x delta / frame width.
        const InputPosition moved = panFromDelta(InputPosition(), QPointF(0.08, 0), targets.first().frame);
        // 2 x 0.08 / 0.8 = 0.2. Dividing by the visible 0.4 would give 0.4 and move the picture
        // twice as far as the mouse.
        QVERIFY(std::abs(moved.panX - 0.2) < 1e-9);
        s.overlays[1].zoomed = true;
        // A zoomed overlay fills the picture, so its zoom and crop settings no longer shape the
        // frame.
        QCOMPARE(collectTargets(*rig.engine).first().frame, QRectF(0, 0, 1, 1));
    }

    void seenOnProgram_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("onProgram");
        QTest::addRow("the program input") << "program" << true;
        QTest::addRow("a layer of the program input") << "layer" << true;
        QTest::addRow("a hidden layer of the program input") << "hiddenLayer" << false;
        QTest::addRow("a Mix input's active input") << "mix" << true;
        QTest::addRow("a virtual input's source") << "virtual" << true;
        QTest::addRow("an overlay on program") << "overlay" << true;
        QTest::addRow("an overlay on preview only") << "previewOverlay" << false;
        QTest::addRow("a preview overlay during a transition") << "transitionOverlay" << true;
        QTest::addRow("the from side of a transition") << "transitionFrom" << true;
        QTest::addRow("only on preview") << "preview" << false;
    }
    void seenOnProgram()
    {
        QFETCH(QString, setup);
        QFETCH(bool, onProgram);
        PositionRig rig;
        const QUuid asked = rig.addInput(QStringLiteral("Asked"));
        const QUuid holder = rig.addInput(QStringLiteral("Holder"), InputKind::Mix);
        SwitcherState &s = rig.engine->mutableState();
        s.output = rig.key(1);
        // The input is on preview in every row. The "preview" row adds nothing to that and shows
        // that preview alone does not count.
        s.preview = asked;
        if (setup == QLatin1String("program"))
            s.output = asked;
        if (setup == QLatin1String("layer") || setup == QLatin1String("hiddenLayer")) {
            // Two levels deep: the program input shows Holder, whose layer shows the input.
            rig.input(1).video.layers[2].input = holder;
            // The search has to follow layers inside layers, and a hidden slot at the second level
            // ends that path.
            rig.item(holder).video.layers[0].input = asked;
            rig.item(holder).video.layers[0].visible = setup == QLatin1String("layer");
        }
        if (setup == QLatin1String("mix")) {
            s.output = holder;
            rig.item(holder).video.active = asked;
        }
        if (setup == QLatin1String("virtual"))
            rig.input(1).video.source = asked;
        // The shortened word matches "overlay" as well as "previewOverlay" and
        // "transitionOverlay", whatever the case of the first letter.
        if (setup.contains(QLatin1String("verlay"))) {
            s.overlays[5].input = asked;
            s.overlays[5].state = setup == QLatin1String("overlay") ? 1 : 2;
        }
        if (setup.startsWith(QLatin1String("transition"))) {
            s.transition.running = true;
            // In the "transitionOverlay" row neither side of the transition is the asked input, so
            // only its overlay on preview can make the answer true.
            s.transition.from = setup == QLatin1String("transitionFrom") ? asked : rig.key(2);
            s.transition.to = rig.key(3);
        }
        QCOMPARE(isOnProgram(*rig.engine, asked), onProgram);
        // A null key never counts as on program, whatever the row has set up.
        QVERIFY(!isOnProgram(*rig.engine, QUuid()));
    }
};

VASK_TEST_CLASS(PositionGeometryTest)
#include "tst_positiontool_geometry.moc"
