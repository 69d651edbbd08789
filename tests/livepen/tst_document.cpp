/*
 * Draws, erases, undoes, stores and reloads strokes in a Document held in memory, with no window
 * or engine, and checks what the document holds afterwards. Positions are fractions of the picture
 * and distances are pixels of a 1080-line canvas. Times are passed in as plain milliseconds, so
 * fading and laser expiry are tested without waiting. A stroke is begun, extended and ended under
 * the id that beginStroke returns, and an id of 0 means that it was refused. One helper works out
 * by a plain scan which strokes an eraser should hit, and the tests hold the document's eraser
 * grid against that answer.
 */
#include "common/testmain.h"
#include "livepen/document.h"
#include "livepen/vocabulary.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <cmath>

using namespace kelm;
using namespace kelm::livepen;

namespace {

// The fade is given in seconds while a stroke keeps milliseconds: a fade of 3 leaves the stroke
// opaque for 3000 ms after its end. Fields not set here keep the defaults of Settings.
Settings penWith(int tool, double width = 6, int fade = 0)
{
    Settings settings;
    settings.tool = tool;
    settings.width = width;
    settings.fade = fade;
    return settings;
}

// A finished freehand stroke from (x0, y) to (x1, y) in ten steps.
int drawLine(Document &document, double x0, double x1, double y, qint64 at = 0, const Settings &settings = penWith(Tool::Pen))
{
    // The -1 says that the pointer reports no pressure. Begin, extend and end share the one time,
    // so a fade counts from exactly `at`.
    const int id = document.beginStroke(settings, QPointF(x0, y), -1, at);
    for (int i = 1; i <= 10; ++i)
        document.extendStroke(id, QPointF(x0 + (x1 - x0) * i / 10.0, y), -1, at);
    document.endStroke(id, at);
    return id;
}

// What drawPoints reports back. An id of 0 with nothing refused means that the stroke could not
// even begin, so no points were offered after the first.
struct Drawn
{
    int id = 0;
    int refused = 0; // points the document turned down
};

// A Pen stroke offered `count` points, each about 4 px (of 1080 lines) from the last.
Drawn drawPoints(Document &document, int count, double y, bool finish = true)
{
    Drawn drawn;
    Settings settings = penWith(Tool::Pen);
    settings.pressure = false;
    drawn.id = document.beginStroke(settings, QPointF(0.1, y), -1, 0);
    if (drawn.id == 0)
        return drawn;
    // The x flips between 0.1 and 0.102, which is 0.002 * 1920 = 3.84 px at 16:9. That is well
    // over the thinning distance, so a point turned down here was turned down by a bound and not
    // for lying too close. The first point went in with beginStroke, hence the start at 1.
    for (int i = 1; i < count; ++i)
        drawn.refused += document.extendStroke(drawn.id, QPointF(0.1 + (i % 2) * 0.002, y), -1, 0) ? 0 : 1;
    // Left unfinished, the stroke is still open when the caller asks limitText about its id.
    if (finish)
        document.endStroke(drawn.id, 0);
    return drawn;
}

// Finished strokes holding `points` points in all.
void fill(Document &document, int points)
{
    // Splits the total into strokes of at most kMaxPoints, each on its own row: the first at y
    // 0.05, the next at 0.06, and so on, 10.8 px apart. The row comes from the number of strokes
    // already present, so filling after a clear starts at 0.05 again, where the eraser tests aim.
    while (points > 0) {
        const int count = std::min(points, kMaxPoints);
        drawPoints(document, count, 0.05 + 0.01 * document.strokes().size());
        points -= count;
    }
}

// What the eraser must remove, by the rule itself: every finished non-laser stroke whose outline
// comes within its reach of the eraser segment.
QSet<int> erasedByFullScan(const Document &document, QPointF from, QPointF to, double radius)
{
    const double aspect = document.aspectRatio();
    // Scaling x by the aspect ratio as well makes a pixel equally long in both directions, so that
    // one radius can be used for distances at any angle.
    const auto pixels = [aspect](double x, double y) { return QPointF(x * aspect * 1080.0, y * 1080.0); };
    const QPointF a = pixels(from.x(), from.y()), b = pixels(to.x(), to.y());
    QSet<int> hit;
    for (const Stroke &stroke : document.strokes()) {
        if (stroke.tool == Tool::Laser || !stroke.finished || stroke.points.isEmpty())
            continue;
        // Half the width, tripled for a highlighter and widened by the largest pressure factor,
        // 1.5, wherever the stroke has pressure at all. A highlighter of width 10 with pressure
        // reaches 10 * 0.5 * 3 * 1.5 = 22.5 px, plus the eraser's radius.
        double reach = stroke.width * 0.5 * (stroke.tool == Tool::Highlighter ? 3.0 : 1.0) * (stroke.pressure ? 1.5 : 1.0)
                       + radius;
        // The outline of an arrow below is just its shaft, so the head is not traced; this
        // allowance widens the reach around the shaft instead.
        if (stroke.tool == Tool::Arrow)
            reach += 10;
        QList<QPointF> outline;
        // A shape may be dragged up or to the left, which would give a negative width or height;
        // normalizing puts the corners in order. Freehand strokes, lines and arrows make no use of
        // the box.
        const QRectF box = QRectF(pixels(stroke.points.constFirst().x, stroke.points.constFirst().y),
                                  pixels(stroke.points.constLast().x, stroke.points.constLast().y))
                               .normalized();
        if (stroke.tool == Tool::Ellipse) {
            // The ellipse is measured as 32 straight chords, with the last point falling on the
            // first to close it. The chords run slightly inside the true curve, about 1.4 px for a
            // half-axis of 300 px, so another number of chords could change the verdict for an
            // eraser at the very edge of the reach.
            for (int j = 0; j <= 32; ++j)
                outline << QPointF(box.center().x() + box.width() / 2 * std::cos(j * 2.0 * M_PI / 32.0),
                                   box.center().y() + box.height() / 2 * std::sin(j * 2.0 * M_PI / 32.0));
        } else if (stroke.tool == Tool::Rectangle) {
            // The first corner is repeated to give the fourth side. Only the sides count, so an
            // eraser moving well inside a large rectangle leaves it alone.
            outline << box.topLeft() << box.topRight() << box.bottomRight() << box.bottomLeft() << box.topLeft();
        } else {
            for (const Point &p : stroke.points)
                outline << pixels(p.x, p.y);
        }
        // A dot has no segment to measure, so it is tested as a point and the loop below does not
        // run for it.
        bool touched = outline.size() == 1 && pointSegmentDistance(outline.constFirst(), a, b) <= reach;
        for (qsizetype i = 0; i + 1 < outline.size() && !touched; ++i)
            touched = segmentDistance(outline.at(i), outline.at(i + 1), a, b) <= reach;
        if (touched)
            hit.insert(stroke.id);
    }
    return hit;
}

// Runs a real eraser gesture and returns the ids that vanished, by taking those still present away
// from those there before. The document stays changed: the caller must undo to get the strokes
// back. With `from` equal to `to` the gesture is a touch on one spot.
QSet<int> erasedBy(Document &document, QPointF from, QPointF to, double width)
{
    QSet<int> before;
    for (const Stroke &stroke : document.strokes())
        before.insert(stroke.id);
    const int eraser = document.beginStroke(penWith(Tool::Eraser, width), from, -1, 0);
    document.extendStroke(eraser, to, -1, 0);
    document.endStroke(eraser, 0);
    for (const Stroke &stroke : document.strokes())
        before.remove(stroke.id);
    return before;
}

// A drawing of `count` strokes scattered by `seed`: freehand walks of 40 points, shapes, dots.
Document scatteredDrawing(int count, quint32 seed, bool everyTool)
{
    // A fixed seed gives the same drawing on each run, so a failure can be repeated. Adding or
    // reordering a random call below changes everything drawn after it.
    QRandomGenerator random(seed);
    Document document;
    for (int n = 0; n < count; ++n) {
        static constexpr int kTools[] = {Tool::Pen, Tool::Highlighter, Tool::Arrow, Tool::Line, Tool::Ellipse, Tool::Rectangle};
        // Widths run from 1 to 64, which is the widest that a stroke keeps.
        Settings settings = penWith(everyTool ? kTools[n % 6] : Tool::Pen, everyTool ? 1 + random.bounded(64) : 6.0);
        settings.pressure = everyTool && n % 3 == 0;
        QPointF at(random.bounded(1.0), random.bounded(1.0));
        const int id = document.beginStroke(settings, at, settings.pressure ? 0.5 : -1, 0);
        // For n of 0, 17, 34 and so on nothing follows the first point, which leaves a dot, or a
        // shape with both ends in one place. Other shapes need a single further point, their far
        // corner, because each extend replaces the last one.
        const int points = n % 17 == 0 ? 0 : isShapeTool(settings.tool) ? 1 : 40;
        for (int i = 0; i < points; ++i) {
            // A freehand step is at most 0.003 either way, about 5.8 px across and 3.2 px down at
            // 16:9, so a walk stays in a small area. Shapes grow right and down by up to 0.3 and
            // can cover many grid cells.
            at += isShapeTool(settings.tool) ? QPointF(random.bounded(0.3), random.bounded(0.3))
                                             : QPointF(random.bounded(0.006) - 0.003, random.bounded(0.006) - 0.003);
            document.extendStroke(id, at, 0.5, 0);
        }
        document.endStroke(id, 0);
    }
    return document;
}

// A list and not a set, so that comparing two results also checks the drawing order, which an undo
// has to bring back.
QList<int> ids(const Document &document)
{
    QList<int> list;
    for (const Stroke &stroke : document.strokes())
        list << stroke.id;
    return list;
}

} // namespace

// Each slot builds the documents and strokes it needs, and nothing is kept in the object, so the
// slots can be run alone or in another order.
class LivePenDocumentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strokesTakeTheirSettingsClampedAndThinned()
    {
        // Values out of range are pulled in, not refused: width 100 becomes 64, a fade of 900 s
        // becomes 600 s, and the position (2, -1) becomes (1.5, -0.5). A position may therefore
        // lie up to half a picture outside the frame. Any negative pressure is meant to end up as
        // the one marker, -1.
        Document document;
        Settings wide = penWith(Tool::Pen, 100, 900);
        const int id = document.beginStroke(wide, QPointF(2, -1), -0.3, 10);
        QVERIFY(id > 0);
        const Stroke &stroke = document.strokes().constFirst();
        QCOMPARE(stroke.width, 64.0f);
        QCOMPARE(stroke.fadeMs, 600000);
        QCOMPARE(stroke.points.constFirst().x, 1.5f);
        QCOMPARE(stroke.points.constFirst().y, -0.5f);
        QCOMPARE(stroke.points.constFirst().pressure, -1.0f);
        QVERIFY(!stroke.pressure);
        // 0.4 px (of a 1080-line canvas) is dropped, 0.6 px is kept.
        Document fine;
        const int pen = fine.beginStroke(penWith(Tool::Pen), QPointF(0.5, 0.5), 1.7, 0);
        // The revision tells whether anything changed. A point that is thinned out must leave it
        // as it was, or a resting pointer would look like a stream of changes.
        const qint64 revision = fine.revision();
        fine.extendStroke(pen, QPointF(0.5, 0.5 + 0.4 / 1080), 0.5, 5);
        QCOMPARE(fine.revision(), revision);
        fine.extendStroke(pen, QPointF(0.5, 0.5 + 0.6 / 1080), 0.5, 5);
        QCOMPARE(fine.strokes().constFirst().points.size(), 2);
        QCOMPARE(fine.strokes().constFirst().points.constFirst().pressure, 1.0f);
        // A width that is not a number passes through ordinary comparisons, so it needs its own
        // fallback, 6. The fade of 5 is dropped because a laser has a lifetime of its own.
        Settings nan = penWith(Tool::Laser, qQNaN(), 5);
        fine.beginStroke(nan, QPointF(0, 0), 0, 0);
        QCOMPARE(fine.strokes().constLast().width, 6.0f);
        QCOMPARE(fine.strokes().constLast().fadeMs, 0);
    }

    void shapesKeepTwoPointsAndTheLastIsReplaced()
    {
        Document document;
        const int id = document.beginStroke(penWith(Tool::Rectangle), QPointF(0.1, 0.1), -1, 0);
        // Both ends exist from the first press, so a shape is complete even if the pointer never
        // moves. Later points overwrite the second one and the first stays fixed.
        QCOMPARE(document.strokes().constFirst().points.size(), 2);
        document.extendStroke(id, QPointF(0.3, 0.3), -1, 10);
        document.extendStroke(id, QPointF(0.4, 0.5), -1, 20);
        const qint64 revision = document.revision();
        document.extendStroke(id, QPointF(0.4, 0.5), -1, 20);
        QCOMPARE(document.revision(), revision);
        QCOMPARE(document.strokes().constFirst().points.size(), 2);
        QCOMPARE(document.strokes().constFirst().points.constLast().y, 0.5f);
    }

    void theDrawingIsCappedButLaserAndEraserStillWork()
    {
        Document document;
        for (int i = 0; i < kMaxStrokes; ++i)
            QVERIFY(document.addStroke(penWith(Tool::Line), {Point{0, 0, -1, 0}, Point{0.1f, 0, -1, 0}}, 0) > 0);
        // A refused stroke must not use up an id. The id is read here, before the refusal, to be
        // compared with the one after it.
        const int next = document.nextId();
        QCOMPARE(document.beginStroke(penWith(Tool::Pen), QPointF(0.5, 0.5), -1, 0), 0);
        QCOMPARE(document.nextId(), next);
        QVERIFY(document.beginStroke(penWith(Tool::Laser), QPointF(0.5, 0.5), -1, 0) > 0);
        QVERIFY(document.beginStroke(penWith(Tool::Eraser), QPointF(0.9, 0.9), -1, 0) > 0);
        // Every line added above was an undo step of its own, yet the stack holds no more than its
        // cap.
        QCOMPARE(document.undoStack().size(), kMaxUndoSteps);
    }

    // A stroke stops at its own bound and the drawing at its total, keeping what was drawn;
    // the refusal says which bound it met.
    void drawingsAtAndPastTheirBounds_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("offered");
        QTest::addColumn<bool>("begun");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("message");
        const QString full = QStringLiteral("The drawing is full.");
        // The refusals follow from the numbers. With 1000 points free, all 500 fit. With 100 free,
        // 100 are kept and the other 400 turned down.
        QTest::addRow("room left") << kMaxDrawingPoints - 1000 << 500 << true << 500 << QString();
        // The drawing is empty here, so the stroke's own bound is met first: kMaxPoints are kept
        // and the last 5 refused.
        QTest::addRow("a stroke at its own bound") << 0 << kMaxPoints + 5 << true << kMaxPoints
                                                   << QStringLiteral("A stroke holds at most 20000 points.");
        QTest::addRow("the drawing filling up") << kMaxDrawingPoints - 100 << 500 << true << 100 << full;
        // Nothing can begin on a full drawing, so the stroke id is 0, and limitText must still
        // give the reason when asked with that 0.
        QTest::addRow("a full drawing") << kMaxDrawingPoints << 10 << false << 0 << full;
    }
    void drawingsAtAndPastTheirBounds()
    {
        QFETCH(int, filled);
        QFETCH(int, offered);
        QFETCH(bool, begun);
        QFETCH(int, kept);
        QFETCH(QString, message);
        Document document;
        fill(document, filled);
        const qsizetype strokes = document.strokes().size();
        // The stroke is kept open on a row of its own at 0.9, away from the filled rows near the
        // top.
        const Drawn drawn = drawPoints(document, offered, 0.9, false);
        QCOMPARE(drawn.id != 0, begun);
        QCOMPARE(document.limitText(drawn.id), message);
        QCOMPARE(document.strokes().size(), strokes + (begun ? 1 : 0));
        QCOMPARE(document.pointCount(), qsizetype(filled + kept));
        if (begun) {
            QCOMPARE(document.strokes().constLast().points.size(), kept);
            QCOMPARE(drawn.refused > 0, offered > kept);
        }
        // A whole stroke from a caller is taken only when all of it fits; lasers and the eraser
        // go on working at the bound.
        const bool room = document.pointCount() + 2 <= kMaxDrawingPoints;
        // The line brings two points, so with a single place left it would be refused as a whole
        // and not cut to one point.
        QCOMPARE(document.addStroke(penWith(Tool::Line), {Point{0, 0, -1, 0}, Point{0.5f, 0.5f, -1, 0}}, 0) > 0, room);
        QVERIFY(document.beginStroke(penWith(Tool::Laser), QPointF(0.5, 0.5), -1, 0) > 0);
        QVERIFY(document.beginStroke(penWith(Tool::Eraser), QPointF(0.1, 0.05), -1, 0) > 0);
        QVERIFY(document.pointCount() <= kMaxDrawingPoints);
    }

    void storedDrawingsPastTheBoundAreRefused()
    {
        Document full;
        fill(full, kMaxDrawingPoints);
        const QString text = full.toText();
        Document read;
        QVERIFY(read.fromText(text));
        QCOMPARE(read.pointCount(), qsizetype(kMaxDrawingPoints));
        // One point past the bound is enough for a refusal. The same document is used for both
        // reads to show that a failed read leaves the earlier drawing in place.
        QVERIFY(!read.fromText(text + QStringLiteral("\nPen;#ff0000;6;-;s;0.5,0.5")));
        QCOMPARE(read.pointCount(), qsizetype(kMaxDrawingPoints));
    }

    // The undo history holds at most kMaxHistoryPoints: a clear stays undoable, the oldest steps
    // go first, and what a clear removed leaves the drawing and its eraser grid.
    void historyIsBoundedInPoints()
    {
        Document document;
        fill(document, kMaxDrawingPoints);
        // An eraser of width 2 has a radius of 2.5 px and the strokes a half-width of 3, so the
        // reach is 5.5 px. The next row lies 10.8 px away, hence exactly one stroke goes.
        QCOMPARE(erasedBy(document, QPointF(0.1, 0.05), QPointF(0.1, 0.05), 2).size(), qsizetype(1));
        QVERIFY(document.undo());
        QVERIFY(document.eraserIndex().entryCount() > 0);
        QVERIFY(document.clear());
        QCOMPARE(document.pointCount(), qsizetype(0));
        QCOMPARE(document.eraserIndex().entryCount(), qsizetype(0));
        QVERIFY(document.historyPointCount() <= kMaxHistoryPoints);
        // The history may still hold the first cleared drawing when the second clear adds as many
        // points again, so the bound is checked both before and after that clear.
        fill(document, kMaxDrawingPoints);
        QVERIFY(document.historyPointCount() <= kMaxHistoryPoints);
        QVERIFY(document.clear());
        QVERIFY(document.historyPointCount() <= kMaxHistoryPoints);
        // Trimming must give up older steps and not the clear just made, since the undo that
        // follows depends on it.
        QCOMPARE(document.undoStack().constLast().kind, UndoStep::Clear);
        QVERIFY(document.undo());
        QCOMPARE(document.pointCount(), qsizetype(kMaxDrawingPoints));
        // The restored strokes are in the eraser's grid again.
        QCOMPARE(erasedBy(document, QPointF(0.1, 0.05), QPointF(0.1, 0.05), 2).size(), qsizetype(1));
    }

    // Through its grid the eraser removes exactly what the rule says, for every tool, width and
    // pressure, and an undone erase puts the strokes back where it finds them.
    void theEraserGridMatchesTheFullScan()
    {
        const Document drawing = scatteredDrawing(300, 11, true);
        QRandomGenerator random(5);
        for (int trial = 0; trial < 60; ++trial) {
            // Each trial works on its own copy, so that what one eraser removes is not missing
            // from the next.
            Document document = drawing;
            // The start runs from -0.1 to 1.1, so some erasers begin outside the picture. Every
            // fourth trial is a sweep of up to 0.4 each way, which crosses many cells; the rest
            // are short moves of up to 0.02.
            const QPointF from(random.bounded(1.2) - 0.1, random.bounded(1.2) - 0.1);
            const QPointF to = trial % 4 == 0 ? from + QPointF(random.bounded(0.8), random.bounded(0.8)) - QPointF(0.4, 0.4)
                                              : from + QPointF(random.bounded(0.02), random.bounded(0.02));
            const double width = 1 + random.bounded(63.0);
            // The eraser's radius is 1.25 times its width, so a width of 40 reaches 50 px. Both
            // sides of the comparison rest on this factor.
            const QSet<int> expected = erasedByFullScan(document, from, to, 1.25 * width);
            QCOMPARE(erasedBy(document, from, to, width), expected);
            if (!expected.isEmpty()) {
                // Erasing again at the same place finds the same strokes only if the undo also put
                // them back into the grid.
                QVERIFY(document.undo());
                QCOMPARE(erasedBy(document, from, to, width), expected);
            }
        }
    }

    void anEraserOverALargeDrawingMeasuresOnlyNearbySegments()
    {
        Document document = scatteredDrawing(2000, 3, false);
        qsizetype segments = 0;
        // Points are counted in place of segments, which is close enough for a ratio. There are at
        // most 1882 walks of 41 points and 118 dots, 77280 in all, so the eraser has to manage
        // with fewer than 1546 measurements.
        for (const Stroke &stroke : document.strokes())
            segments += stroke.points.size();
        const QPointF from(0.5, 0.5), to(0.505, 0.502);
        const QSet<int> expected = erasedByFullScan(document, from, to, 1.25 * 6);
        QCOMPARE(erasedBy(document, from, to, 6), expected);
        // The counter belongs to the latest eraser work, so it is read before anything else is
        // erased.
        const qsizetype tests = document.eraserIndex().lastTests();
        QVERIFY2(tests * 50 < segments, qPrintable(QStringLiteral("%1 of %2").arg(tests).arg(segments)));
    }

    void anEraserDragIsOneUndoableStep()
    {
        Document document;
        drawLine(document, 0.1, 0.9, 0.2);
        drawLine(document, 0.1, 0.9, 0.5);
        drawLine(document, 0.1, 0.9, 0.8);
        const QList<int> before = ids(document);
        const int eraser = document.beginStroke(penWith(Tool::Eraser), QPointF(0.5, 0.1), -1, 0);
        QVERIFY(document.hasGesture(eraser));
        // A single jump from 0.1 to 0.9 crosses all three lines, although neither end is near any
        // of them. The path between two positions erases, not just the positions, and the strokes
        // go at once and not when the eraser is lifted.
        document.extendStroke(eraser, QPointF(0.5, 0.9), -1, 10);
        QVERIFY(document.strokes().isEmpty());
        document.endStroke(eraser, 10);
        QCOMPARE(document.undoStack().constLast().kind, UndoStep::Erase);
        QVERIFY(document.undo());
        QCOMPARE(ids(document), before);
        QVERIFY(document.redo());
        QVERIFY(document.strokes().isEmpty());
    }

    void clearKeepsStrokesInProgressAndUndoRestoresTheList()
    {
        Document document;
        drawLine(document, 0.1, 0.5, 0.1);
        drawLine(document, 0.1, 0.5, 0.3);
        const QList<int> before = ids(document);
        const int open = document.beginStroke(penWith(Tool::Pen), QPointF(0.2, 0.9), -1, 0);
        QVERIFY(document.clear());
        QCOMPARE(ids(document), QList<int>{open});
        // The stroke becomes an undo step when it ends, on top of the clear. That is why two undos
        // are needed below to reach the lines.
        document.endStroke(open, 5);
        QVERIFY(document.undo()); // the open stroke's own step
        QVERIFY(document.undo());
        QCOMPARE(ids(document), before);
        // Nothing to clear leaves the stacks alone, so the last stroke can still be undone.
        Document empty;
        const int laser = empty.beginStroke(penWith(Tool::Laser), QPointF(0.1, 0.1), -1, 0);
        empty.endStroke(laser, 1);
        // A laser trail is neither something to clear nor something to undo.
        QVERIFY(!empty.clear());
        QVERIFY(!empty.canUndo());
    }

    void undoKeepsTwoHundredSteps()
    {
        Document document;
        for (int i = 0; i < 201; ++i)
            drawLine(document, 0.1, 0.2, 0.001 * i);
        QCOMPARE(document.undoStack().size(), kMaxUndoSteps);
        int undone = 0;
        // The first of the 201 steps was pushed out by the last, so its line can no longer be
        // undone and is the one stroke left.
        while (document.undo())
            ++undone;
        QCOMPARE(undone, 200);
        QCOMPARE(document.strokes().size(), 1);
    }

    void fadingStrokesAndLasersExpire()
    {
        Document document;
        // The stroke ends at 10000 and holds for 3000 ms, then fades over 500 ms: full at 13000,
        // half at 13250, gone at 13500.
        const int fading = drawLine(document, 0.1, 0.5, 0.5, 10000, penWith(Tool::Pen, 6, 3));
        const Stroke *stroke = &document.strokes().constFirst();
        QCOMPARE(stroke->opacityAt(13000), 1.0);
        QCOMPARE(stroke->opacityAt(13250), 0.5);
        QVERIFY(!document.expire(13499));
        QVERIFY(document.expire(13500));
        QVERIFY(document.strokes().isEmpty());
        // An expired stroke takes its undo step with it, or an undo would act on something no
        // longer there.
        QVERIFY(!document.canUndo());
        Q_UNUSED(fading)

        // A laser drawn for five seconds keeps its last 900 ms and the point before.
        Document laser;
        const int id = laser.beginStroke(penWith(Tool::Laser), QPointF(0, 0.5), -1, 0);
        for (int t = 100; t <= 5000; t += 100) {
            laser.extendStroke(id, QPointF(t / 5000.0, 0.5), -1, t);
            laser.expire(t);
        }
        const Stroke &trail = laser.strokes().constFirst();
        QVERIFY(trail.points.size() >= 2);
        // The offset counts from the start of the stroke, so the sum gives the age of the second
        // point. The first may be older, because it anchors the segment leading into the part
        // still alive.
        QVERIFY(5000 - trail.startMs - trail.points.at(1).offsetMs <= kLaserLifeMs);
        laser.endStroke(id, 5000);
        QVERIFY(laser.isAnimating(5000));
        // The newest point dates from 5000, so with a life of 900 ms the trail lasts through 5899
        // and is gone at 5900.
        laser.expire(5899);
        QCOMPARE(laser.strokes().size(), 1);
        laser.expire(5900);
        QVERIFY(laser.strokes().isEmpty());
    }

    void backgroundAndAspect()
    {
        Document document;
        const qint64 revision = document.revision();
        document.setBackground(QImage());
        QCOMPARE(document.revision(), revision);
        QCOMPARE(document.backgroundRevision(), 0);
        // Ratios out of range are ignored, not pulled in: after 0.05 and 20 the ratio is still the
        // default 16:9. The upper limit of 20 is itself outside, while 19.9 is taken.
        document.setAspectRatio(0.05);
        document.setAspectRatio(20);
        QCOMPARE(document.aspectRatio(), 16.0 / 9.0);
        document.setAspectRatio(19.9);
        QCOMPARE(document.aspectRatio(), 19.9);
    }

    void textRoundTrips()
    {
        Document document;
        Settings pen = penWith(Tool::Pen);
        pen.colour = QColor(0xFF, 0x3B, 0x47);
        pen.pressure = false;
        const int id = document.beginStroke(pen, QPointF(0.1, 0.2), -1, 0);
        document.extendStroke(id, QPointF(0.15, 0.25), -1, 0);
        document.endStroke(id, 0);
        document.beginStroke(penWith(Tool::Laser), QPointF(0.5, 0.5), -1, 0);
        document.beginStroke(penWith(Tool::Pen), QPointF(0.7, 0.5), -1, 0); // unfinished
        // The line holds tool, colour with alpha first, width, pressure flag, smoothing flag and
        // points. The laser and the unfinished stroke are left out, and coordinates are written in
        // short form although they are stored as floats.
        QCOMPARE(document.toText(), QStringLiteral("VASKPEN 1\nPen;#ffff3b47;6;-;s;0.1,0.2 0.15,0.25"));

        Document copy;
        const int before = copy.nextId();
        QVERIFY(copy.fromText(document.toText()));
        QCOMPARE(copy.strokes().size(), 1);
        // Ids are not part of the text. The reading document hands out its own, starting from its
        // next free one.
        QCOMPARE(copy.strokes().constFirst().id, before);
        QCOMPARE(copy.toText(), document.toText());
    }

    void textIsReadAllOrNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("strokes");
        // Empty text is a valid empty drawing, so reading it succeeds and removes what was there.
        QTest::addRow("empty") << QString() << true << 0;
        QTest::addRow("header") << "VASKPEN 1" << true << 0;
        QTest::addRow("lower-case header") << "vaskpen 1" << false << 0;
        QTest::addRow("other version") << "VASKPEN 2" << false << 0;
        QTest::addRow("crlf") << "VASKPEN 1\r\nPen;#ff0000;6;-;s;0.1,0.1\r\n" << true << 1;
        // Just a line with nothing in it is skipped. Spaces make it a stroke line without fields,
        // which refuses the whole text.
        QTest::addRow("blank line of spaces") << "VASKPEN 1\n  \nPen;#ff0000;6;-;s;0.1,0.1" << false << 0;
        QTest::addRow("empty line skipped") << "VASKPEN 1\n\nPen;#ff0000;6;-;s;0.1,0.1" << true << 1;
        // Tool names are read in any case and with aliases, unlike the header, which must match
        // exactly.
        QTest::addRow("aliases") << "VASKPEN 1\npen;#ff0000;6;-;s;0,0\nCIRCLE;#ff0000;6;-;s;0,0 1,1\nrect;#ff0000;6;-;s;0,0 1,1" << true << 3;
        QTest::addRow("laser") << "VASKPEN 1\nLaser;#ff0000;6;-;s;0,0" << false << 0;
        QTest::addRow("eraser") << "VASKPEN 1\nEraser;#ff0000;6;-;s;0,0" << false << 0;
        QTest::addRow("bad width") << "VASKPEN 1\nPen;#ff0000;wide;-;s;0,0" << false << 0;
        QTest::addRow("line of three") << "VASKPEN 1\nLine;#ff0000;6;-;s;0,0 1,1 2,2" << false << 0;
        QTest::addRow("arrow of one") << "VASKPEN 1\nArrow;#ff0000;6;-;s;0,0" << false << 0;
        QTest::addRow("empty part") << "VASKPEN 1\nPen;#ff0000;6;-;s;0.5,,0.2" << false << 0;
        QTest::addRow("single number") << "VASKPEN 1\nPen;#ff0000;6;-;s;0.5" << false << 0;
        QTest::addRow("outside kept") << "VASKPEN 1\nPen;#ff0000;6;-;s;2,3" << true << 1;
        QTest::addRow("five fields") << "VASKPEN 1\nPen;#ff0000;6;-;0,0" << false << 0;
        QTest::addRow("bad colour") << "VASKPEN 1\nPen;nocolour;6;-;s;0,0" << false << 0;
    }
    void textIsReadAllOrNothing()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, strokes);
        Document document;
        // One stroke with its undo step is put in first, so that a refusal can be seen to leave
        // both alone and a success to replace both.
        drawLine(document, 0.1, 0.2, 0.3);
        QCOMPARE(document.fromText(text), accepted);
        if (accepted) {
            QCOMPARE(int(document.strokes().size()), strokes);
            QVERIFY(!document.canUndo());
        } else {
            QCOMPARE(document.strokes().size(), 1);
            QVERIFY(document.canUndo());
        }
    }

    void textLimitsAndFlags()
    {
        QString many = QStringLiteral("VASKPEN 1");
        // The flags are matched exactly: a capital P and an s with a blank before it are not
        // refused but read as off. The width of 100 is pulled in to 64, as for a drawn stroke.
        for (int i = 0; i < kMaxStrokes; ++i)
            many += QStringLiteral("\nPen;#ff0000;100;P; s;0,0");
        Document document;
        QVERIFY(document.fromText(many));
        const Stroke &first = document.strokes().constFirst();
        QCOMPARE(first.width, 64.0f);
        QVERIFY(!first.pressure);
        QVERIFY(!first.smoothing);
        QVERIFY(!document.fromText(many + QStringLiteral("\nPen;#ff0000;0.2;p;s;0,0")));
    }

    void vocabulary()
    {
        int tool = -1;
        QVERIFY(parseTool(QStringLiteral("  laser "), tool));
        QCOMPARE(tool, int(Tool::Laser));
        QVERIFY(parseTool(QStringLiteral("circle"), tool));
        QCOMPARE(tool, int(Tool::Ellipse));
        QVERIFY(parseTool(QStringLiteral("Rect"), tool));
        QCOMPARE(tool, int(Tool::Rectangle));
        QVERIFY(!parseTool(QStringLiteral("Pens"), tool));
        QVERIFY(!parseTool(QString(), tool));
        // A number without a tool falls back to Pen here, while the display and palette names come
        // back empty.
        QCOMPARE(toolName(9), QStringLiteral("Pen"));
        QVERIFY(toolDisplayName(9).isEmpty());
        QVERIFY(paletteName(9).isEmpty());
        QVERIFY(isTelestratorTypeName(QStringLiteral(" LivePen ")));
        QVERIFY(!isTelestratorTypeName(QStringLiteral("Live Pen")));
    }

    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: refused
        // Plain numbers are places in the palette, counted from 1, so 0 and 12 are refused. A
        // leading zero does not matter.
        QTest::addRow("number") << "3" << "#ffffe62e";
        QTest::addRow("padded number") << "03" << "#ffffe62e";
        QTest::addRow("zero") << "0" << "";
        QTest::addRow("twelve") << "12" << "";
        QTest::addRow("name") << "magenta" << "#ffff3de0";
        QTest::addRow("bare hex") << "ff0000" << "#ffff0000";
        QTest::addRow("alpha hex") << "80ff0000" << "#80ff0000";
        QTest::addRow("short hash") << "#abc" << "#ffaabbcc";
        // Three digits are taken as a colour only with the hash in front, where each digit is
        // doubled.
        QTest::addRow("short bare") << "abc" << "";
        QTest::addRow("palette red with a blank") << "red " << "#ffff3b47";
        QTest::addRow("empty") << "" << "";
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The starting colour is one that no row expects, so a refused text can be seen to leave
        // it untouched.
        QColor colour(1, 2, 3);
        QCOMPARE(parseColour(text, colour), !expected.isEmpty());
        QCOMPARE(colour.name(QColor::HexArgb), expected.isEmpty() ? QStringLiteral("#ff010203") : expected);
    }

    void geometry()
    {
        QCOMPARE(pressureFactor(-1), 1.0);
        QCOMPARE(pressureFactor(0), 0.25);
        QCOMPARE(pressureFactor(1), 1.5);
        QCOMPARE(pressureFactor(2), 1.5);
        QCOMPARE(pressureFactor(qQNaN()), 1.0);
        Stroke pen;
        pen.points = {Point{0, 0, -1, 0}};
        pen.width = 6;
        QCOMPARE(pen.widthAt(0, Geometry{QSizeF(1920, 1080), {}}), 6.0);
        // Widths scale with the height of the picture: 6 * 720 / 1080 = 4. In the 100-line picture
        // below, width 1 would come to about 0.09, so the floor of 0.6 applies.
        QCOMPARE(pen.widthAt(0, Geometry{QSizeF(1280, 720), {}}), 4.0);
        pen.width = 1;
        QCOMPARE(pen.widthAt(0, Geometry{QSizeF(100, 100), {}}), 0.6);
        Stroke arrow;
        arrow.tool = Tool::Arrow;
        arrow.width = 2;
        arrow.points = {Point{0, 0, -1, 0}, Point{5.0f / 1920, 0, -1, 0}};
        const Geometry full{QSizeF(1920, 1080), {}};
        // The head wants 14 px but the shaft is just 5 px long, so the drawn head is cut to 5.
        // With the half-pixel shaft further down there is no head at all.
        QCOMPARE(arrow.arrowHeadLength(full), 14.0);
        QCOMPARE(qRound(arrow.arrowHeadPath(full).boundingRect().width()), 5);
        arrow.points.last().x = 0.5f / 1920;
        QVERIFY(arrow.arrowHeadPath(full).isEmpty());
        Stroke line;
        line.points = {Point{0, 0, -1, 0}, Point{1000.0f / 1920, 0, -1, 0}};
        line.smoothing = false;
        QCOMPARE(line.widthSamples(full, 1, 0, -1).size(), 257);
        QCOMPARE(line.bounds(full, 0), line.bounds(full, 1));
        Stroke fading;
        fading.finished = true;
        // Opaque until 5000 + 2000 = 7000, then 500 ms of fading: half at 7250 and nothing at
        // 7500.
        fading.endMs = 5000;
        fading.fadeMs = 2000;
        QCOMPARE(fading.opacityAt(6999), 1.0);
        QCOMPARE(fading.opacityAt(7250), 0.5);
        QCOMPARE(fading.opacityAt(7500), 0.0);
    }
};

VASK_TEST_CLASS(LivePenDocumentTest)
#include "tst_document.moc"
