/*
 * Calls the LivePen functions by name through an engine rig and compares what they leave behind:
 * the input's settings, the drawing document held by the module's runtime, the runtime's signals,
 * and the message of a refused call. The tests build their own rigs, so no state passes from one
 * to the next. A call names its input by key text or by number, or leaves it empty and lets the
 * function choose a pen. The later tests cover what lasts beyond a call: the document of a removed
 * input, the state XML, and the production section written and read back.
 */
#include "core/controlinterfaces.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "livepen/livepenmodule.h"
#include "livepen/vocabulary.h"

#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamWriter>

using namespace kelm;
using namespace kelm::livepen;

namespace {

// An engine rig with the live-pen module already added. Its helpers reach the two places a test
// has to look: settings are kept on the engine's input, while drawings are kept by the module's
// runtime under the same key.
struct PenRig : testing::EngineRig
{
    LivePenModule &pen = addModule<LivePenModule>();

    PenRig() { defaultOrigin = OriginUser; }

    // Reads the key from lastAddedInput, so that is taken straight after the call, before another
    // input is added. A refused description is logged with its message and gives a null key.
    QUuid addPen(const QString &description = QStringLiteral("Telestrator"))
    {
        const FunctionResult result = call(QStringLiteral("AddInput"), {}, description);
        if (!result.ok)
            qWarning("%s", qUtf8Printable(result.message));
        return result.ok ? engine->lastAddedInput : QUuid();
    }
    // The key must belong to an existing input, as the found pointer is dereferenced directly.
    const livepen::Settings &settings(const QUuid &key) const { return engine->findInput(key)->livePen; }
    QString keyText(const QUuid &key) const { return key.toString(QUuid::WithoutBraces); }
    // Hands back a reference and so cannot report a missing document; a test that asks whether one
    // exists uses findDocument instead.
    Document &document(const QUuid &key) { return pen.runtime().document(key); }
};

} // namespace

class LivePenFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Covers a bare description, which takes the defaults, and then one that sets the options. The
    // first input added also lands in both preview and output.
    void addInputMakesTelestrators()
    {
        PenRig rig;
        const QUuid plain = rig.addPen();
        QVERIFY(!plain.isNull());
        const InputItem *input = rig.engine->findInput(plain);
        QCOMPARE(input->type, int(InputKind::LivePen));
        QCOMPARE(input->title, displayName());
        QCOMPARE(input->livePen.colour, QColor(255, 59, 71));
        QCOMPARE(rig.state().preview, plain);
        QCOMPARE(rig.state().output, plain);

        // "livepen" makes the same kind of input as "Telestrator". Numbers in the description
        // count from 1: Color=3 is palette().at(2), and Background=1 is the first pen, stored as
        // its key.
        const QUuid board = rig.addPen(QStringLiteral("livepen|Name=Board|Tool=circle|Color=3|Width=12|Fade=5|SaveDrawing=On|Background=1"));
        const livepen::Settings &pen = rig.settings(board);
        QCOMPARE(rig.engine->findInput(board)->title, QStringLiteral("Board"));
        QCOMPARE(pen.tool, int(Tool::Ellipse));
        // Starting with the ellipse leaves the remembered tool at the pen.
        QCOMPARE(pen.lastTool, int(Tool::Pen));
        QCOMPARE(pen.colour, palette().at(2));
        QCOMPARE(pen.width, 12.0);
        QCOMPARE(pen.fade, 5);
        QVERIFY(pen.saveDrawing);
        QCOMPARE(pen.background, plain);
    }

    // One bad option per row with the full message it must give. Width=0.5 is refused here,
    // whereas LivePenWidth raises the same value to 1. SaveDrawing without a value counts as an
    // error and not as "on".
    void addInputRefusesBadOptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::addRow("width") << "Telestrator|Width=0.5" << "Width must be 1-64.";
        QTest::addRow("fade") << "Telestrator|Fade=61" << "Fade must be 0-60 seconds.";
        QTest::addRow("save") << "Telestrator|SaveDrawing" << "SaveDrawing must be True or False.";
        QTest::addRow("unknown") << "Telestrator|Opacity=5" << "Unknown Telestrator option: Opacity";
        QTest::addRow("missing background") << "Telestrator|Background=Nowhere" << "Input not found: Nowhere";
        QTest::addRow("tool") << "Telestrator|Tool=Brush" << "Unknown tool: Brush";
    }
    void addInputRefusesBadOptions()
    {
        QFETCH(QString, description);
        QFETCH(QString, message);
        PenRig rig;
        const FunctionResult result = rig.call(QStringLiteral("AddInput"), {}, description);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        // A refusal must come before the input is added, so that no half-configured pen stays in
        // the list.
        QVERIFY(rig.state().inputs.isEmpty());
    }

    // Shows how a target is chosen. An empty one fails when there is no pen, and an explicit one
    // that names another kind of input is refused even though pens exist.
    void targetsAreResolved()
    {
        PenRig rig;
        QCOMPARE(rig.call(QStringLiteral("LivePenClear")).message, QStringLiteral("There is no Telestrator (Live Pen) input."));
        rig.addInput(QStringLiteral("Cam"));
        const QUuid first = rig.addPen();
        const QUuid second = rig.addPen();
        QCOMPARE(rig.call(QStringLiteral("LivePenClear"), QStringLiteral("1")).message,
                 QStringLiteral("Input 1 is not a Telestrator (Live Pen) input."));
        // With a pen in each place, an empty target goes to the one in preview. The output pen
        // must keep its tool, so a change meant for preview does not show on air.
        rig.engine->mutableState().preview = second;
        rig.engine->mutableState().output = first;
        QVERIFY(rig.call(QStringLiteral("LivePenTool"), {}, QStringLiteral("Arrow")).ok);
        QCOMPARE(rig.settings(second).tool, int(Tool::Arrow));
        QCOMPARE(rig.settings(first).tool, int(Tool::Pen));
    }

    // The calls build on each other: which tool comes back and what a relative width gives depend
    // on the calls before them, so their order matters.
    void settingsFunctions()
    {
        PenRig rig;
        const QUuid key = rig.addPen();
        const QString input = rig.keyText(key);
        QSignalSpy changed(&rig.pen.runtime(), &Runtime::changed);
        QVERIFY(rig.call(QStringLiteral("LivePenTool"), input, QStringLiteral("Highlighter")).ok);
        // The eraser does not replace the remembered tool, so lastTool is still the highlighter
        // set one call earlier.
        QVERIFY(rig.call(QStringLiteral("LivePenTool"), input, QStringLiteral("Eraser")).ok);
        QCOMPARE(rig.settings(key).lastTool, int(Tool::Highlighter));
        QVERIFY(rig.call(QStringLiteral("LivePenLaser"), input, QStringLiteral("True")).ok);
        // Leaving the laser brings back the highlighter, the remembered drawing tool, and not the
        // eraser that was active just before the laser.
        QVERIFY(rig.call(QStringLiteral("LivePenLaser"), input).ok); // toggles off
        QCOMPARE(rig.settings(key).tool, int(Tool::Highlighter));
        QVERIFY(rig.call(QStringLiteral("LivePenTool"), input, QStringLiteral("Eraser")).ok);
        // Choosing a colour while the eraser is active also switches back to the remembered
        // drawing tool. The colour name matches whatever its case.
        QVERIFY(rig.call(QStringLiteral("LivePenColour"), input, QStringLiteral("BLUE")).ok);
        QCOMPARE(rig.settings(key).colour, palette().at(5));
        QCOMPARE(rig.settings(key).tool, int(Tool::Highlighter));
        QVERIFY(!rig.call(QStringLiteral("LivePenColor"), input, QStringLiteral("10")).ok);
        // Eight hex digits without a leading # are read with alpha first, so 80 becomes the alpha
        // and ff8800 the colour.
        QVERIFY(rig.call(QStringLiteral("LivePenColor"), input, QStringLiteral("80ff8800")).ok);
        QCOMPARE(rig.settings(key).colour.alpha(), 0x80);
        // Out-of-range widths are clamped to 1-64, and a sign makes the value relative to the
        // current width. In order: 100 gives 64, 0.5 gives 1, 6 stays 6, +3 gives 9, and -10 would
        // give -1 and so ends at 1.
        for (const auto &[value, width] : {std::pair{"100", 64.0}, {"0.5", 1.0}, {"6", 6.0}, {"+3", 9.0}, {"-10", 1.0}})
            QVERIFY(rig.call(QStringLiteral("LivePenWidth"), input, QLatin1String(value)).ok && rig.settings(key).width == width);
        QVERIFY(!rig.call(QStringLiteral("LivePenWidth"), input, QStringLiteral("abc")).ok);
        QVERIFY(!rig.call(QStringLiteral("LivePenWidth"), input, QStringLiteral("+")).ok);
        // Unlike the width, a fade outside 0-60 is refused and not clamped. As a minus sign is not
        // relative here, -1 fails too.
        QVERIFY(!rig.call(QStringLiteral("LivePenFade"), input, QStringLiteral("61")).ok);
        QVERIFY(!rig.call(QStringLiteral("LivePenFade"), input, QStringLiteral("-1")).ok);
        QVERIFY(rig.call(QStringLiteral("LivePenFade"), input, QStringLiteral("60")).ok);
        // An empty value toggles, and pressure starts on, so one call turns it off.
        QVERIFY(rig.call(QStringLiteral("LivePenPressure"), input).ok);
        QVERIFY(!rig.settings(key).pressure);
        QCOMPARE(rig.call(QStringLiteral("LivePenSmoothing"), input, QStringLiteral("maybe")).message,
                 QStringLiteral("Value must be True or False (empty = toggle)."));
        QVERIFY(changed.count() > 5);
    }

    // Follows one document through draws, refused draws, undo, redo and clear. The refused draws
    // must add nothing, or the stroke counts at the end would be wrong.
    void drawUndoRedoAndClear()
    {
        PenRig rig;
        const QUuid key = rig.addPen();
        const QString input = rig.keyText(key);
        QCOMPARE(rig.call(QStringLiteral("LivePenUndo"), input).message, QStringLiteral("Nothing to undo."));
        // Empty tool, colour and width fields fall back to the input's own settings, here the pen.
        // A single point is enough for the pen, but not for a line.
        QVERIFY(rig.call(QStringLiteral("LivePenDraw"), input, QStringLiteral(";;;0.1,0.1")).ok);
        QCOMPARE(rig.document(key).strokes().constFirst().tool, int(Tool::Pen));
        QCOMPARE(rig.call(QStringLiteral("LivePenDraw"), input, QStringLiteral("Line;;;0.1,0.1")).message,
                 QStringLiteral("Not enough points for Line."));
        // A shape may be given more points than it needs; its end is the last one, so the box ends
        // at x 0.9 and not at 0.5.
        QVERIFY(rig.call(QStringLiteral("LivePenDraw"), input, QStringLiteral("Rect;red;10;0.1,0.1;0.5,0.5;0.9,0.2")).ok);
        const Stroke &box = rig.document(key).strokes().constLast();
        QCOMPARE(box.points.constLast().x, 0.9f);
        QCOMPARE(box.width, 10.0f);
        QCOMPARE(rig.call(QStringLiteral("LivePenDraw"), input, QStringLiteral(";;;1.6,0.5")).message,
                 QStringLiteral("Invalid point: 1.6,0.5 (x,y[,pressure], 0..1)"));
        // A width of 0 is an error; it does not count as an empty field that takes the input's
        // width.
        QCOMPARE(rig.call(QStringLiteral("LivePenDraw"), input, QStringLiteral(";;0;0.5,0.5")).message,
                 QStringLiteral("Width must be 1-64."));
        QCOMPARE(rig.call(QStringLiteral("LivePenDraw"), input, QStringLiteral("Pen;red")).message,
                 QStringLiteral("Value must be \"Tool;Colour;Width;x,y;x,y;...\"."));
        // The 10 given for the box belonged to that stroke alone, so the input's width is still
        // the default 6.
        QCOMPARE(rig.settings(key).width, 6.0);
        // With the laser as the input's tool, an empty tool field selects something LivePenDraw
        // cannot draw.
        QVERIFY(rig.call(QStringLiteral("LivePenTool"), input, QStringLiteral("Laser")).ok);
        QCOMPARE(rig.call(QStringLiteral("LivePenDraw"), input, QStringLiteral(";;;0.5,0.5")).message,
                 QStringLiteral("LivePenDraw draws strokes and shapes (not the eraser or the laser)."));
        // Two strokes exist by now, the point and the box. Undo leaves 1, redo brings back 2,
        // clear leaves 0, and undoing the clear restores both in one step.
        QVERIFY(rig.call(QStringLiteral("LivePenUndo"), input).ok);
        QCOMPARE(rig.document(key).strokes().size(), 1);
        QVERIFY(rig.call(QStringLiteral("LivePenRedo"), input).ok);
        QVERIFY(rig.call(QStringLiteral("LivePenClear"), input).ok);
        QVERIFY(rig.document(key).strokes().isEmpty());
        QVERIFY(rig.call(QStringLiteral("LivePenUndo"), input).ok);
        QCOMPARE(rig.document(key).strokes().size(), 2);
    }

    void drawingModeAndWindow()
    {
        PenRig rig;
        const QUuid key = rig.addPen();
        const QString input = rig.keyText(key);
        QSignalSpy mode(&rig.pen.runtime(), &Runtime::drawingModeChanged);
        QSignalSpy window(&rig.pen.runtime(), &Runtime::windowToggleRequested);
        QVERIFY(rig.call(QStringLiteral("LivePenDrawingOn"), input).ok);
        // Turning the mode on twice must signal the change once.
        QVERIFY(rig.call(QStringLiteral("LivePenDrawingOn"), input).ok);
        QCOMPARE(mode.count(), 1);
        QVERIFY(rig.call(QStringLiteral("LivePenDrawingOnOff"), input).ok);
        QVERIFY(!rig.pen.runtime().isDrawingMode(key));
        // Showing or hiding the window is a request to the user interface and no change of engine
        // state, so the revision has to stay the same.
        const qint64 revision = rig.engine->revision();
        QVERIFY(rig.call(QStringLiteral("LivePenWindowShowHide"), input).ok);
        QCOMPARE(window.count(), 1);
        QCOMPARE(rig.engine->revision(), revision);
    }

    void freezeBackgroundAndLive()
    {
        PenRig rig;
        const QUuid cam = rig.addInput(QStringLiteral("Cam"));
        const QUuid key = rig.addPen();
        const QString input = rig.keyText(key);
        QCOMPARE(rig.call(QStringLiteral("LivePenBackground"), input, input).message,
                 QStringLiteral("A Telestrator input cannot be its own background."));
        QVERIFY(rig.call(QStringLiteral("LivePenBackground"), input, QStringLiteral("1")).ok);
        QCOMPARE(rig.pen.backgroundInput(*rig.engine->findInput(key)), cam);
        QCOMPARE(rig.call(QStringLiteral("LivePenFreeze"), input, input).message,
                 QStringLiteral("A Telestrator input cannot freeze itself."));
        // Without a value, freezing takes the background input, here Cam. No picture service is
        // provided yet, so there is nothing to freeze.
        QCOMPARE(rig.call(QStringLiteral("LivePenFreeze"), input).message, QStringLiteral("Input 1 has no picture to freeze."));
        QImage small(1280, 720, QImage::Format_RGB32);
        small.fill(Qt::green);
        // Gives a picture for Cam alone, so a freeze that asked for some other input would fail.
        InputPictures pictures{[&](const QUuid &which) { return which == cam ? small : QImage(); }};
        rig.engine->services().provide<InputPictures>(&pictures);
        QVERIFY(rig.call(QStringLiteral("LivePenFreezeToggle"), input).ok);
        QVERIFY(rig.settings(key).frozen);
        QCOMPARE(rig.settings(key).freezeSource, cam);
        // The 1280x720 source is held at 1920x1080. While frozen the pen reports no live
        // background input, because the held picture takes its place; unfreezing drops that
        // picture again.
        QCOMPARE(rig.document(key).background().size(), QSize(1920, 1080));
        QVERIFY(rig.pen.backgroundInput(*rig.engine->findInput(key)).isNull());
        QVERIFY(rig.call(QStringLiteral("LivePenFreezeToggle"), input).ok);
        QVERIFY(!rig.settings(key).frozen);
        QVERIFY(rig.document(key).background().isNull());
    }

    void documentsGoWhenTheirInputCannotComeBack()
    {
        PenRig rig;
        const QUuid key = rig.addPen();
        rig.document(key);
        QVERIFY(rig.call(QStringLiteral("RemoveInput"), rig.keyText(key)).ok);
        // The document outlives the removal at first, since the input may still be brought back
        // with its drawing.
        QVERIFY(rig.pen.runtime().findDocument(key));
        for (int i = 0; i < 20; ++i) {
            rig.addInput(QStringLiteral("C%1").arg(i));
            rig.engine->markInputsChanged();
            // The pen is gone and each round removes what it added, so number 1 is the input of
            // this round.
            QVERIFY(rig.call(QStringLiteral("RemoveInput"), QStringLiteral("1")).ok);
        }
        QVERIFY(!rig.pen.runtime().findDocument(key));
    }

    void stateTextOfAPen()
    {
        PenRig rig;
        rig.addInput(QStringLiteral("A"));
        rig.addInput(QStringLiteral("B"));
        rig.addInput(QStringLiteral("C"));
        // The background is stored as a key but written in the state as the input's current
        // number, 3.
        const QUuid key = rig.addPen(QStringLiteral("Telestrator|Background=3"));
        QCOMPARE(stateXml(*rig.engine, *rig.engine->findInput(key)),
                 QStringLiteral("<livePen tool=\"Pen\" colour=\"#FF3B47\" width=\"6\" fade=\"0\" mode=\"Live\" background=\"3\" "
                                "strokes=\"0\" drawingNow=\"False\" undo=\"False\" redo=\"False\" drawingMode=\"False\" "
                                "pressure=\"True\" saveDrawing=\"False\" />"));
        QVERIFY(stateXml(*rig.engine, *rig.engine->findInput(rig.key(1))).isEmpty());
    }

    // Settings always travel; the drawing only when asked, and every pen comes back live.
    void productionSectionRoundTrips()
    {
        PenRig rig;
        const QUuid kept = rig.addPen(QStringLiteral("Telestrator|SaveDrawing=True|Width=9"));
        const QUuid dropped = rig.addPen();
        for (const QUuid &key : {kept, dropped})
            QVERIFY(rig.call(QStringLiteral("LivePenDraw"), rig.keyText(key), QStringLiteral("Line;#80ff0000;;0.1,0.1;0.9,0.9")).ok);
        QVERIFY(rig.call(QStringLiteral("LivePenColour"), rig.keyText(kept), QStringLiteral("80ff0000")).ok);
        // Set directly on the input, as the test needs just the flag: a frozen pen must not be
        // written as frozen.
        rig.engine->findInputForWrite(kept)->livePen.frozen = 1;
        QByteArray bytes;
        {
            QXmlStreamWriter xml(&bytes);
            rig.pen.writeProductionXml(xml);
        }
        QVERIFY(!bytes.contains("frozen"));
        QVERIFY(bytes.contains("#80ff0000"));
        // Drawings and settings are wiped while the inputs stay, so whatever is found after
        // reading must have come from the section, matched to the same keys.
        rig.document(kept).clear();
        rig.document(dropped).clear();
        rig.engine->findInputForWrite(kept)->livePen = livepen::Settings();
        rig.pen.readProductionXml({ProductionSection{QStringLiteral("livePen"), bytes}});
        const livepen::Settings &pen = rig.settings(kept);
        QCOMPARE(pen.width, 9.0);
        QCOMPARE(pen.colour.alpha(), 0x80);
        QVERIFY(!pen.frozen);
        QCOMPARE(rig.document(kept).strokes().size(), 1);
        // A loaded drawing is the starting point and not a step, so undo cannot take it away.
        QVERIFY(!rig.document(kept).canUndo());
        QVERIFY(rig.document(dropped).strokes().isEmpty());
    }
};

VASK_TEST_CLASS(LivePenFunctionsTest)
#include "tst_functions.moc"
