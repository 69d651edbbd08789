/*
 * Checks what the monitor lays over its picture: guide lines, a highlighted box, the fade-to-black
 * frame and the notice about a covering overlay. Each test builds its own MonitorRig, so no
 * production state passes from one to the next. Tests that create the rig with true read the
 * overlay image last handed to the rig's compositor. The guide and highlight tests below them call
 * the paint methods directly on a transparent image made by drawn(), where a pixel with alpha
 * above 0 was painted. The remaining tests ask for the rectangles, texts and clicks of the notice
 * and its off buttons.
 */
#include "common/testmain.h"
#include "monitorrig.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using monitortest::MonitorRig;

namespace {

// The layer a painter call draws over a transparent picture of size.
template <typename Paint>
QImage drawn(QSize size, Paint paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the tests take alpha 0 to mean untouched, so it
    // is cleared before the painter opens.
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p, QRect(QPoint(0, 0), size));
    return image;
}

// Returns the x positions in ascending order, so that a test can compare them with an expected
// list. The row must lie inside the image.
QList<int> paintedColumns(const QImage &image, int row)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, row)) > 0)
            columns << x;
    }
    return columns;
}

} // namespace

// The overlay image of the window path, the guides, the highlighted box and the cover notice.
class MonitorLayersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overlayImageOnlyWhenSomethingIsDrawn()
    {
        MonitorRig rig(true);
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(1924, 1108));
        QVERIFY(m.renderWindow());
        m.refreshOverlay();
        // The number of images handed over up to here is not fixed, only that there was at least
        // one, so later checks count from this baseline.
        const int first = rig.compositor->imagesHanded;
        QVERIFY(first >= 1);
        QVERIFY(rig.compositor->lastImage.isNull()); // nothing to draw: the overlay is cleared
        m.setHighlight(QRectF(0.25, 0.25, 0.5, 0.5), QColor(), QStringLiteral("Box"));
        QCOMPARE(rig.compositor->imagesHanded, first + 1);
        QCOMPARE(rig.compositor->lastImage.size(), QSize(1920, 1080));
        // The box is given in fractions of the picture: on 1920x1080 it spans x 480 to 1440 and y
        // 270 to 810. The centre therefore lies inside it and (100, 100) outside.
        QVERIFY(qAlpha(rig.compositor->lastImage.pixel(960, 540)) > 0);
        QCOMPARE(qAlpha(rig.compositor->lastImage.pixel(100, 100)), 0);
        m.setHighlight(QRectF(0.25, 0.25, 0.5, 0.5), QColor(), QStringLiteral("Box"));
        m.refreshOverlay();
        QCOMPARE(rig.compositor->imagesHanded, first + 1); // same keys: the compositor keeps its image
        // An empty rectangle removes the highlight, and the overlay must go back to a null image
        // instead of keeping the old box.
        m.setHighlight(QRectF(), QColor(), QString());
        QVERIFY(rig.compositor->lastImage.isNull());
    }

    void guidesOnlyOnThePreview_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("drawn");
        QTest::addRow("preview") << int(MonitorView::Preview) << true;
        QTest::addRow("program") << int(MonitorView::Program) << false;
    }

    void guidesOnlyOnThePreview()
    {
        QFETCH(int, kind);
        QFETCH(bool, drawn);
        MonitorRig rig(true);
        MonitorView &m = rig.monitor(MonitorView::Kind(kind), QSize(644, 388));
        m.setGuide(QStringLiteral("GRID 4"));
        // No refresh is asked for here: setGuide itself must bring the new image to the compositor
        // on the preview, and leave it null on the program.
        QCOMPARE(!rig.compositor->lastImage.isNull(), drawn);
    }

    void fadeToBlackReachesTheProgramOverlay()
    {
        MonitorRig rig(true);
        // The monitor exists before the function is called, so the frame and banner must arrive
        // through the state change and not through the first drawing.
        rig.monitor(MonitorView::Program, QSize(644, 388));
        rig.call(QStringLiteral("FadeToBlack"));
        const QImage image = rig.compositor->lastImage;
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(1, 100).rgb(), QColor(255, 45, 61).rgb()); // the red frame
        QVERIFY(qAlpha(image.pixel(320, 180)) > 0);                           // the banner
    }

    void gridLinesEveryHundredPixels()
    {
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(644, 388));
        m.setGuide(QStringLiteral("GRID 8 16:9"));
        // The guide is laid out from the rectangle passed in, not from the widget, whose picture
        // is only 640x360 here.
        const QImage image = drawn(QSize(1600, 900), [&](QPainter &p, const QRect &r) { m.paintGuides(p, r); });
        QList<int> expectedColumns;
        for (int u = 1; u < 16; ++u)
            expectedColumns << 100 * u;
        // The 16:9 grid splits 1600 px into 16 columns, which gives 15 inner lines at 100 to 1500.
        // Row 50 lies midway between two horizontal lines, so only vertical ones are met.
        QCOMPARE(paintedColumns(image, 50), expectedColumns);
        int rows = 0;
        for (int y = 0; y < 900; ++y)
            rows += qAlpha(image.pixel(50, y)) > 0 ? 1 : 0;
        // 900 px in steps of 100 leave 8 inner lines, and a count of exactly 8 also proves that
        // each is one pixel thick. Column 50 keeps clear of the vertical lines.
        QCOMPARE(rows, 8);
    }

    void smpteWithFourThreeBoxes()
    {
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(644, 388));
        m.setGuide(QStringLiteral("SMPTE/EBU with 4:3"));
        const QImage image = drawn(QSize(1920, 1080), [&](QPainter &p, const QRect &r) { m.paintGuides(p, r); });
        // The dashed 4:3 box is 1440 wide around column 959, its 90 % box 1296 wide.
        const auto paintedRows = [&image](int x) {
            int rows = 0;
            for (int y = 0; y < image.height(); ++y)
                rows += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            return rows;
        };
        // The sides are dashed, so a column on a side is painted in part of its rows only; the
        // limits ask for clearly more than stray crossings.
        QVERIFY(paintedRows(959 - 720) > 400);
        QVERIFY(paintedRows(959 + 720) > 400);
        QVERIFY(paintedRows(959 - 648) > 300);
        // Column 237 is two pixels left of the side at 239, which shows that the side is thin and
        // in its exact place.
        QVERIFY(paintedRows(959 - 722) < 10); // only where the white rectangles cross
    }

    void unknownGuideDrawsNothing()
    {
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(644, 388));
        m.setGuide(QStringLiteral("Thirds"));
        const QImage image = drawn(QSize(320, 180), [&](QPainter &p, const QRect &r) { m.paintGuides(p, r); });
        QCOMPARE(image, drawn(QSize(320, 180), [](QPainter &, const QRect &) {}));
    }

    void highlightLabelIsClippedToTheBox()
    {
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(644, 388));
        // On 400x300 the box starts at (200, 150) and is 4 px wide and 3 px high, far too small
        // for the text. The probe at (230, 158) is where an unclipped label would run.
        m.setHighlight(QRectF(0.5, 0.5, 0.01, 0.01), QColor(0, 200, 0), QStringLiteral("A long label"));
        const QImage image = drawn(QSize(400, 300), [&](QPainter &p, const QRect &r) { m.paintHighlight(p, r); });
        QCOMPARE(qAlpha(image.pixel(230, 158)), 0); // no label outside the 4-px box
    }

    void coverNoticeNeedsNinetyPixels()
    {
        MonitorRig rig;
        rig.overlayOn(1, 1, 2000);
        MonitorView &m = rig.monitor(MonitorView::Program, QSize(644, 388));
        QVERIFY(m.coverMessage().startsWith(QStringLiteral("오버레이 1 (Camera 1 1)")));
        QVERIFY(m.coverNoticeRect(QRect(0, 0, 160, 89)).isEmpty());
        // At 90 px height the notice is a 30 px strip along the top of the given rectangle,
        // starting at its origin; at 89 px it is empty.
        QCOMPARE(m.coverNoticeRect(QRect(10, 20, 160, 90)), QRect(10, 20, 160, 30));
    }

    void offButtonsShareTheStripEnd()
    {
        MonitorRig rig;
        rig.overlayOn(1, 1, 2000);
        MonitorView &m = rig.monitor(MonitorView::Program, QSize(644, 388));
        const QRect r(0, 0, 640, 360);
        QRect off = m.offButtonRect(r, 0);
        // QRect::right() is the last column inside, 639 for a width of 640, so this asks for a 6
        // px margin. A top of 4 and a height of 22 centre the button in the 30 px strip.
        QCOMPARE(off.right(), 639 - 6);
        QCOMPARE(off.top(), 4);
        QCOMPARE(off.height(), 22);
        QVERIFY(m.offButtonRect(r, 1).isEmpty()); // a single overlay: no all-off button

        rig.overlayOn(2, 2, 4000);
        off = m.offButtonRect(r, 0);
        const QRect all = m.offButtonRect(r, 1);
        QCOMPARE(all.right(), 639 - 6);
        // The -1 turns two inclusive edges into the number of free columns between them. With a
        // second overlay on, the all-off button takes the end of the strip and the single one
        // moves left.
        QCOMPARE(all.left() - off.right() - 1, 6);
        // The rectangles were asked for a picture at (0, 0), while toolTipText expects widget
        // coordinates, so the picture's origin is added.
        QCOMPARE(m.toolTipText(off.center() + m.pictureRect().topLeft()).isEmpty(), false);
    }

    void offButtonSwitchesTheCoveringOverlayOff()
    {
        MonitorRig rig;
        rig.overlayOn(1, 1, 2000);
        rig.overlayOn(2, 2, 4000);
        MonitorView &m = rig.monitor(MonitorView::Program, QSize(1004, 1028));
        // With pictureRect() passed in, the button is already in widget coordinates and can be
        // clicked without a shift.
        const QRect off = m.offButtonRect(m.pictureRect(), 0);
        QCOMPARE(m.toolTipText(off.center()), QStringLiteral("오버레이 2 끄기"));
        QTest::mouseClick(&m, Qt::RightButton, {}, off.center()); // not the left button: nothing
        QCOMPARE(rig.state().overlays[1].state, 1);
        QTest::mouseClick(&m, Qt::LeftButton, {}, off.center());
        // Index 1 is overlay 2, the one named in the tooltip. Overlay 1 has to stay on, which
        // tells this button from the all-off one.
        QCOMPARE(rig.state().overlays[1].state, 0);
        QCOMPARE(rig.state().overlays[0].state, 1);
    }

    void previewOverlayCoveringThePreview()
    {
        MonitorRig rig;
        // The digit in the function name picks the overlay and the value picks the input, so input
        // 3 covers the preview without being on the program.
        rig.call(QStringLiteral("PreviewOverlayInput3"), QStringLiteral("3"));
        MonitorView &preview = rig.monitor(MonitorView::Preview, QSize(644, 388));
        QVERIFY(!preview.coverNoticeRect(QRect(0, 0, 640, 360)).isEmpty());
        QVERIFY(preview.coverMessage().contains(QStringLiteral("Camera 3 3")));
        QVERIFY(!preview.offButtonRect(QRect(0, 0, 640, 360), 0).isEmpty());
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class, so the include below
// has to stay under it.
VASK_TEST_CLASS(MonitorLayersTest)
#include "tst_monitorlayers.moc"
