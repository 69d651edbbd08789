/*
 * Edits a pen document, lets a canvas catch up with it, and checks what the canvas reports and
 * paints. A call to update() takes the document and a time in milliseconds, returns whether the
 * picture changed, and leaves the changed area in dirtyRegion() until the next call. Times are
 * plain numbers handed in by the tests, so no test waits, and they have to grow within a test. The
 * last two cases leave the canvas out and check the region splitter and the stroke painter
 * directly.
 */
#include "common/testmain.h"
#include "livepen/livepencanvas.h"
#include "livepen/strokepainter.h"

#include <QPainter>
#include <cmath>
#include <QTest>

using namespace kelm;
using namespace kelm::livepen;

namespace {

// Pure red makes the pixel checks simple: a red channel of 255 means the stroke is there. The
// defaults give a pen that does not fade.
Settings pen(int tool = Tool::Pen, int fade = 0)
{
    Settings settings;
    settings.tool = tool;
    settings.colour = QColor(255, 0, 0);
    settings.width = 12;
    settings.fade = fade;
    return settings;
}

// Takes canvas pixels, whereas strokes are given in shares of the picture: on 1920 × 1080 the
// point (0.5, 0.5) is pixel (960, 540).
QRgb pixel(const LivePenCanvas &canvas, int x, int y)
{
    return canvas.image().pixel(x, y);
}

} // namespace

class LivePenCanvasTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPictureThenOnlyChanges()
    {
        Document document;
        // An empty size makes the canvas fall back to 1920 × 1080, and there is no image at all
        // before the first update().
        LivePenCanvas canvas{QSize()};
        QVERIFY(canvas.image().isNull());
        QVERIFY(canvas.update(document, 0));
        QCOMPARE(canvas.image().size(), QSize(1920, 1080));
        QCOMPARE(canvas.dirtyRegion().boundingRect(), QRect(0, 0, 1920, 1080));
        QVERIFY(!canvas.update(document, 16));
        QVERIFY(canvas.dirtyRegion().isEmpty());

        // A growing stroke marks only the rectangles around its newest points.
        const int id = document.beginStroke(pen(), QPointF(0.1, 0.5), -1, 20);
        for (int i = 1; i <= 40; ++i)
            document.extendStroke(id, QPointF(0.1 + i * 0.02, 0.5), -1, 20 + i);
        QVERIFY(canvas.update(document, 60));
        // The new point is at x = 0.92 × 1920, about 1766. A dirty area starting right of 1400
        // shows that the older part of the stroke, which begins at 192, was not marked again.
        document.extendStroke(id, QPointF(0.92, 0.52), -1, 70);
        QVERIFY(canvas.update(document, 80));
        QVERIFY(canvas.dirtyRegion().boundingRect().left() > 1400);
        QCOMPARE(qRed(pixel(canvas, 960, 540)), 255);

        document.endStroke(id, 90);
        QVERIFY(!canvas.update(document, 100)); // finished: committed, nothing to show anew
        QVERIFY(!canvas.update(document, 116));
        QCOMPARE(qRed(pixel(canvas, 960, 540)), 255);
    }

    void undoRestoresOnlyThatStroke()
    {
        Document document;
        QImage still(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        still.fill(Qt::blue);
        // A solid blue background tells a restored pixel from an erased one: undo has to bring
        // back blue, not transparency.
        document.setBackground(still);
        LivePenCanvas canvas{QSize(1920, 1080)};
        document.addStroke(pen(), {Point{0.1f, 0.2f, -1, 0}, Point{0.3f, 0.2f, -1, 0}}, 0);
        // The top edge runs from x = 960 to 1344 at y = 540, so pixel (1152, 540) is its middle.
        // The line above it is at y = 216, well clear of the rectangle.
        document.addStroke(pen(Tool::Rectangle), {Point{0.5f, 0.5f, -1, 0}, Point{0.7f, 0.7f, -1, 0}}, 0);
        QVERIFY(canvas.update(document, 0));
        QCOMPARE(qRed(pixel(canvas, 1152, 540)), 255);
        QVERIFY(document.undo());
        QVERIFY(canvas.update(document, 16));
        // The point lies on the first stroke. If undo marked it, the canvas would be repainting
        // strokes that did not change.
        QVERIFY(!canvas.dirtyRegion().contains(QPoint(300, 216)));
        QCOMPARE(pixel(canvas, 1152, 540), qRgb(0, 0, 255));
        QCOMPARE(qRed(pixel(canvas, 384, 216)), 255);
        // Clearing removes the strokes but keeps the background, so the last pixel turns blue.
        QVERIFY(document.clear());
        QVERIFY(canvas.update(document, 32));
        QCOMPARE(pixel(canvas, 384, 216), qRgb(0, 0, 255));
    }

    // Clearing, undoing the clear and erasing a drawing of many strokes give the picture a new
    // canvas makes of the same document; a change of that size is repainted once, as the whole.
    void largeChangesGiveTheSamePicture()
    {
        Document document;
        for (int n = 0; n < 1500; ++n) {
            QList<Point> points;
            // Spreads the strokes with fixed steps instead of random numbers, so a failure can be
            // repeated. The start stays below 0.95 and a stroke is 0.029 long, which keeps it
            // inside the picture.
            const float x = 0.05f + float(std::fmod(n * 0.137, 0.9)), y = 0.05f + float(std::fmod(n * 0.291, 0.9));
            for (int i = 0; i < 30; ++i)
                points.append(Point{x + i * 0.001f, y + float(i % 3) * 0.004f, -1, 0});
            Settings settings = pen(n % 4 == 0 ? Tool::Highlighter : Tool::Pen);
            settings.colour = QColor::fromHsv((n * 37) % 360, 200, 255);
            QVERIFY(document.addStroke(settings, points, 0) > 0);
        }
        LivePenCanvas canvas{QSize(960, 540)};
        QVERIFY(canvas.update(document, 0));
        // A new canvas has no history and paints the document from scratch, so it serves as the
        // reference. It needs the same time as the kept one, and the comparison is exact to the
        // pixel.
        const auto sameAsNew = [&document](const LivePenCanvas &kept, qint64 now) {
            LivePenCanvas fresh{QSize(960, 540)};
            fresh.update(document, now);
            return kept.image() == fresh.image();
        };
        QVERIFY(document.clear());
        QVERIFY(canvas.update(document, 16));
        QVERIFY(sameAsNew(canvas, 16));
        QVERIFY(document.undo());
        QVERIFY(canvas.update(document, 32));
        QVERIFY(sameAsNew(canvas, 32));
        QVERIFY(!canvas.update(document, 48));
        // Dragged across the full width at about a third of the height, so it meets many strokes
        // at once. The smaller stroke count below shows that erasing takes strokes out of the
        // document and does not just paint over them.
        const int eraser = document.beginStroke(pen(Tool::Eraser), QPointF(0.0, 0.3), -1, 64);
        document.extendStroke(eraser, QPointF(1.0, 0.32), -1, 64);
        document.endStroke(eraser, 64);
        QVERIFY(document.strokes().size() < 1500);
        QVERIFY(canvas.update(document, 64));
        QVERIFY(sameAsNew(canvas, 64));
        QVERIFY(document.undo());
        QVERIFY(canvas.update(document, 80));
        QVERIFY(sameAsNew(canvas, 80));
    }

    // A laser repaints every frame until it is gone; a fading stroke only while it fades.
    void animatedStrokes()
    {
        Document document;
        LivePenCanvas canvas{QSize(960, 540)};
        QVERIFY(canvas.update(document, 0));
        // With a fade of 1 the stroke is still unchanged at 500, partly transparent at 1250 and
        // gone at 1500. The pixel read below, (240, 54), is the middle of the line.
        const int fading = document.addStroke(pen(Tool::Pen, 1), {Point{0.1f, 0.1f, -1, 0}, Point{0.4f, 0.1f, -1, 0}}, 0);
        QVERIFY(fading > 0);
        QVERIFY(canvas.update(document, 10));
        QVERIFY(!canvas.update(document, 500));
        QVERIFY(canvas.update(document, 1250));
        const int alpha = qAlpha(pixel(canvas, 240, 54));
        QVERIFY(alpha > 60 && alpha < 200);
        // expire() drops strokes whose time is over and has to run before update(), which is given
        // the document as it then stands.
        document.expire(1500);
        QVERIFY(canvas.update(document, 1500));
        QCOMPARE(qAlpha(pixel(canvas, 240, 54)), 0);

        const int laser = document.beginStroke(pen(Tool::Laser), QPointF(0.5, 0.5), -1, 2000);
        document.extendStroke(laser, QPointF(0.6, 0.5), -1, 2010);
        QVERIFY(canvas.update(document, 2020));
        // No point was added since the last call; a true result comes from the passing time alone.
        QVERIFY(canvas.update(document, 2040));
        QVERIFY(canvas.update(document, 2060));
    }

    void splitRegionKeepsItsLimit()
    {
        QRegion region;
        // A hundred separate squares, so keeping to 24 rectangles forces some of them to cover
        // several squares and the gaps between.
        for (int i = 0; i < 100; ++i)
            region += QRect(i * 20, (i % 7) * 30, 10, 10);
        const QList<QRect> rects = splitRegion(region, 24);
        QVERIFY(rects.size() <= 24);
        QRegion covered;
        for (const QRect &rect : rects)
            covered += rect;
        QVERIFY(covered.contains(region.boundingRect().topLeft() + QPoint(1, 1)));
        // The rectangles may cover more than the region but must not lose any of it, or changed
        // pixels would stay stale.
        QCOMPARE(covered.intersected(region), region);
    }

    // Painting within a clip gives the same pixels as painting everything.
    void clippedPaintingMatches()
    {
        Stroke stroke;
        stroke.colour = QColor(0, 200, 0);
        stroke.width = 8;
        stroke.finished = true;
        for (int i = 0; i <= 50; ++i)
            stroke.points.append(Point{float(0.05 + i * 0.018), float(0.5 + 0.3 * std::sin(i * 0.3)), -1, 0});
        const Geometry geometry{QSizeF(640, 360), {}};
        QImage whole(640, 360, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QImage clipped = whole;
        {
            // The inner scope ends the painter before the image is read or copied.
            QPainter painter(&whole);
            paintStroke(painter, stroke, geometry, 0);
        }
        const QRect clip(300, 100, 40, 160);
        {
            QPainter painter(&clipped);
            painter.setClipRect(clip);
            // The clip is given twice: the painter's own clip cuts the pixels, the argument tells
            // paintStroke() which part matters. The comparison shows that what it leaves out for
            // that does not change the pixels inside.
            paintStroke(painter, stroke, geometry, 0, QRectF(clip));
        }
        QCOMPARE(clipped.copy(clip), whole.copy(clip));
        Stroke eraser = stroke;
        eraser.tool = Tool::Eraser;
        QImage none(64, 64, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        {
            QPainter painter(&none);
            paintStroke(painter, eraser, Geometry{QSizeF(64, 64), {}}, 0);
        }
        QCOMPARE(none.pixel(32, 32), qRgba(0, 0, 0, 0));
    }
};

VASK_TEST_CLASS(LivePenCanvasTest)
#include "tst_canvas.moc"
