#include "common/testmain.h"
#include "livepen/document.h"
#include "livepen/vocabulary.h"

#include <QTest>

using namespace kelm;
using namespace kelm::livepen;

namespace {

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
    const int id = document.beginStroke(settings, QPointF(x0, y), -1, at);
    for (int i = 1; i <= 10; ++i)
        document.extendStroke(id, QPointF(x0 + (x1 - x0) * i / 10.0, y), -1, at);
    document.endStroke(id, at);
    return id;
}

QList<int> ids(const Document &document)
{
    QList<int> list;
    for (const Stroke &stroke : document.strokes())
        list << stroke.id;
    return list;
}

} // namespace

class LivePenDocumentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strokesTakeTheirSettingsClampedAndThinned()
    {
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
        const qint64 revision = fine.revision();
        fine.extendStroke(pen, QPointF(0.5, 0.5 + 0.4 / 1080), 0.5, 5);
        QCOMPARE(fine.revision(), revision);
        fine.extendStroke(pen, QPointF(0.5, 0.5 + 0.6 / 1080), 0.5, 5);
        QCOMPARE(fine.strokes().constFirst().points.size(), 2);
        QCOMPARE(fine.strokes().constFirst().points.constFirst().pressure, 1.0f);
        Settings nan = penWith(Tool::Laser, qQNaN(), 5);
        fine.beginStroke(nan, QPointF(0, 0), 0, 0);
        QCOMPARE(fine.strokes().constLast().width, 6.0f);
        QCOMPARE(fine.strokes().constLast().fadeMs, 0);
    }

    void shapesKeepTwoPointsAndTheLastIsReplaced()
    {
        Document document;
        const int id = document.beginStroke(penWith(Tool::Rectangle), QPointF(0.1, 0.1), -1, 0);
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
        const int next = document.nextId();
        QCOMPARE(document.beginStroke(penWith(Tool::Pen), QPointF(0.5, 0.5), -1, 0), 0);
        QCOMPARE(document.nextId(), next);
        QVERIFY(document.beginStroke(penWith(Tool::Laser), QPointF(0.5, 0.5), -1, 0) > 0);
        QVERIFY(document.beginStroke(penWith(Tool::Eraser), QPointF(0.9, 0.9), -1, 0) > 0);
        QCOMPARE(document.undoStack().size(), kMaxUndoSteps);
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
        document.endStroke(open, 5);
        QVERIFY(document.undo()); // the open stroke's own step
        QVERIFY(document.undo());
        QCOMPARE(ids(document), before);
        // Nothing to clear leaves the stacks alone, so the last stroke can still be undone.
        Document empty;
        const int laser = empty.beginStroke(penWith(Tool::Laser), QPointF(0.1, 0.1), -1, 0);
        empty.endStroke(laser, 1);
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
        while (document.undo())
            ++undone;
        QCOMPARE(undone, 200);
        QCOMPARE(document.strokes().size(), 1);
    }

    void fadingStrokesAndLasersExpire()
    {
        Document document;
        const int fading = drawLine(document, 0.1, 0.5, 0.5, 10000, penWith(Tool::Pen, 6, 3));
        const Stroke *stroke = &document.strokes().constFirst();
        QCOMPARE(stroke->opacityAt(13000), 1.0);
        QCOMPARE(stroke->opacityAt(13250), 0.5);
        QVERIFY(!document.expire(13499));
        QVERIFY(document.expire(13500));
        QVERIFY(document.strokes().isEmpty());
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
        QVERIFY(5000 - trail.startMs - trail.points.at(1).offsetMs <= kLaserLifeMs);
        laser.endStroke(id, 5000);
        QVERIFY(laser.isAnimating(5000));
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
        QCOMPARE(document.toText(), QStringLiteral("VASKPEN 1\nPen;#ffff3b47;6;-;s;0.1,0.2 0.15,0.25"));

        Document copy;
        const int before = copy.nextId();
        QVERIFY(copy.fromText(document.toText()));
        QCOMPARE(copy.strokes().size(), 1);
        QCOMPARE(copy.strokes().constFirst().id, before);
        QCOMPARE(copy.toText(), document.toText());
    }

    void textIsReadAllOrNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("strokes");
        QTest::addRow("empty") << QString() << true << 0;
        QTest::addRow("header") << "VASKPEN 1" << true << 0;
        QTest::addRow("lower-case header") << "vaskpen 1" << false << 0;
        QTest::addRow("other version") << "VASKPEN 2" << false << 0;
        QTest::addRow("crlf") << "VASKPEN 1\r\nPen;#ff0000;6;-;s;0.1,0.1\r\n" << true << 1;
        QTest::addRow("blank line of spaces") << "VASKPEN 1\n  \nPen;#ff0000;6;-;s;0.1,0.1" << false << 0;
        QTest::addRow("empty line skipped") << "VASKPEN 1\n\nPen;#ff0000;6;-;s;0.1,0.1" << true << 1;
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
        QTest::addRow("number") << "3" << "#ffffe62e";
        QTest::addRow("padded number") << "03" << "#ffffe62e";
        QTest::addRow("zero") << "0" << "";
        QTest::addRow("twelve") << "12" << "";
        QTest::addRow("name") << "magenta" << "#ffff3de0";
        QTest::addRow("bare hex") << "ff0000" << "#ffff0000";
        QTest::addRow("alpha hex") << "80ff0000" << "#80ff0000";
        QTest::addRow("short hash") << "#abc" << "#ffaabbcc";
        QTest::addRow("short bare") << "abc" << "";
        QTest::addRow("palette red with a blank") << "red " << "#ffff3b47";
        QTest::addRow("empty") << "" << "";
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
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
        QCOMPARE(pen.widthAt(0, Geometry{QSizeF(1280, 720), {}}), 4.0);
        pen.width = 1;
        QCOMPARE(pen.widthAt(0, Geometry{QSizeF(100, 100), {}}), 0.6);
        Stroke arrow;
        arrow.tool = Tool::Arrow;
        arrow.width = 2;
        arrow.points = {Point{0, 0, -1, 0}, Point{5.0f / 1920, 0, -1, 0}};
        const Geometry full{QSizeF(1920, 1080), {}};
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
        fading.endMs = 5000;
        fading.fadeMs = 2000;
        QCOMPARE(fading.opacityAt(6999), 1.0);
        QCOMPARE(fading.opacityAt(7250), 0.5);
        QCOMPARE(fading.opacityAt(7500), 0.0);
    }
};

VASK_TEST_CLASS(LivePenDocumentTest)
#include "tst_document.moc"
