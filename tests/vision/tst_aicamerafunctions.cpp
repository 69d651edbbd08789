// The AI camera functions with every refusal, the pause when a main-mix call takes manual control
// of a framed picture or a steered PTZ camera, the resume after the auto-resume time, and the
// digital view written into an input's position without counting as an unsaved change.
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "core/video/videofunctionsmodule.h"
#include "preset/productiondocument.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameramodule.h"

#include <QSignalSpy>
#include <QTest>
#include <limits>

using namespace kelm;

namespace {

// Pauses made before the clock is moved carry 1000 as their time. It differs from 0 and from -1,
// the value of aiPausedAtMs on an input that is not paused.
constexpr qint64 kStartMs = 1000;
// Inputs 1, 2 and 5 all get this device, so the mode alone decides how they frame: 1 stays digital
// in spite of the device, 2 steers it, and 0 (automatic) counts as steering because a device is
// there.
const char *const kPtzDevice = "Sony VISCA over IP";

// Input 1 a camera with its AI camera on, 2 a stored PTZ position of it, 3 a colour field on
// preview and program, 4 a layout whose layers 1-3 show inputs 1, 3 and 5, 5 a second camera
// with its AI camera on; layer 2 of input 4 is disabled.
struct AiRig : testing::EngineRig
{
    // Null until the constructor has added the module. Tests use it to reach applyAiCrop,
    // releaseAiCrop and aiCameraCallHook directly, without a function call through the engine.
    vision::AiCameraModule *ai = nullptr;

    // Builds the whole production before a test makes its first call. The mode goes to inputs 1, 2
    // and 5 alike.
    explicit AiRig(int mode = 1)
    {
        addModule<VideoFunctionsModule>();
        ai = &addModule<vision::AiCameraModule>();
        clock->setNowMs(kStartMs);
        // The order of the addInput calls gives the numbers 1 to 5 that input(n), key(n) and the
        // test rows use; an input put in between would shift them all.
        const QUuid camera = addInput(QStringLiteral("Cam"), InputKind::Capture);
        addInput(QStringLiteral("Cam - PTZ 1"), InputKind::Capture);
        addInput(QStringLiteral("Other"), InputKind::Colour);
        addInput(QStringLiteral("Layout"), InputKind::Colour);
        addInput(QStringLiteral("Cam 2"), InputKind::Capture);
        // Input 2 gets the same enabled setting as the cameras, so a refusal for it comes from its
        // being a stored position and not from a switch left off.
        for (int n : {1, 2, 5}) {
            input(n).aiCamera.enabled = true;
            input(n).aiCamera.mode = mode;
            input(n).ptzDevice = QLatin1String(kPtzDevice);
        }
        // This link is what makes a move or recall of input 2 count for input 1.
        input(2).ptzVirtualOf = camera;
        // 0.8 is the value to look for after a release: the views the tests apply use other zooms,
        // so the zoom alone tells whose position is in place.
        input(1).video.position.zoomX = input(1).video.position.zoomY = 0.8; // the operator's
        const std::array<int, 3> shown{1, 3, 5};
        // At half size the pans come out as -0.5, 0 and 0.5, so layer 1 fills the left half of the
        // width, layer 2 the middle and layer 3 the right half. Index i is layer i + 1 in function
        // values.
        for (size_t i = 0; i < shown.size(); ++i) {
            VideoLayer &layer = input(4).video.layers[i];
            layer.input = key(shown[i]);
            layer.position.zoomX = layer.position.zoomY = 0.5;
            layer.position.panX = -0.5 + double(i) * 0.5;
        }
        input(4).video.layers[1].visible = false;
        // Preview and program start on an input without an AI camera, so that bringing input 2 or
        // 5 to either of them is a real change of picture.
        engine->mutableState().preview = key(3);
        engine->mutableState().output = key(3);
    }

    QString keyText(int n) const { return key(n).toString(QUuid::WithoutBraces); }
};

// An empty mix means the main mix, the one on which calls can pause an AI camera.
FunctionResult callOn(AiRig &rig, const QString &function, const QString &input, const QString &value,
                      const QString &mix = {})
{
    return rig.call(function, input, value, {}, {}, mix);
}

} // namespace

// Calls the AI camera functions by name through the engine, then reads the result, the input's
// state and the changes told. Each test builds its own AiRig, so nothing carries over from one row
// to the next.
class AiCameraFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every refusal leaves the production as it was and tells nobody.
    void refusals_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // "resolution": the engine's text for the input
        // The messages are compared as whole strings, so a property added to the list has to be
        // added here and in the unknown property row below as well.
        const QString property =
            QStringLiteral("Value must be \"<Property>,<value>\" (Mode, Shot, Headroom, LeadRoom, MaxZoom, DeadZone, "
                           "Response, Subject, OnAir, AutoResume, TargetHead, TargetEyeLine, TargetCentreX, "
                           "TargetLookRoom, TargetLookSide, Target).");
        const QString layout = QStringLiteral(
            "Value must be \"<head 0.02-0.9>,<eye line 0-0.95>[,<centre x 0-1>[,<look room 0-0.3>]]\" (fractions of "
            "each box).");
        const QString box = QStringLiteral(
            "Value must be \"<layer 1-10>,<eye y px>,<head height px>,<face x px>[,<look room px>]\" (output pixels).");
        const QString noPicture = QStringLiteral("Input 3 has no picture the AI camera can frame.");
        // Input 3 exists but is a colour field, while 9 is beyond the five inputs of the rig. The
        // two must be refused with different texts.
        for (const char *function : {"AICameraOn", "AICameraOff", "AICameraOnOff", "AICameraPause", "AICameraResume"}) {
            QTest::addRow("%s, no picture", function) << function << "3" << "" << noPicture;
            QTest::addRow("%s, no input", function) << function << "9" << "" << "resolution";
        }
        QTest::addRow("pause of a PTZ position") << "AICameraPause" << "2" << "" << "The AI camera of input 2 is off.";
        QTest::addRow("resume of a PTZ position") << "AICameraResume" << "2" << "" << "The AI camera of input 2 is off.";
        // Input 9 does not exist, yet the expected message is about the value: its form is checked
        // before the input is looked up.
        QTest::addRow("set, no comma before the input") << "SetAICamera" << "9" << "Mode" << property;
        QTest::addRow("set, no picture") << "SetAICamera" << "3" << "Mode,PTZ" << noPicture;
        QTest::addRow("set, unknown property") << "SetAICamera" << "1" << "Zoom,2"
                                               << "Unknown AI camera property: Zoom (Mode, Shot, Headroom, LeadRoom, "
                                                  "MaxZoom, DeadZone, Response, Subject, OnAir, AutoResume, TargetHead, "
                                                  "TargetEyeLine, TargetCentreX, TargetLookRoom, TargetLookSide, Target)";
        // -1 is a legal headroom, so the row uses -2 to fall outside both the range and that
        // special value.
        QTest::addRow("set, headroom below -1") << "SetAICamera" << "1" << "Headroom,-2"
                                                << "Headroom must be 0 to 0.4 (fraction of the frame height), or -1 for "
                                                   "the shot's own.";
        // The blank after the comma is accepted; only the 0.5, above the limit of 0.3, is refused.
        QTest::addRow("set, lead room") << "SetAICamera" << "1" << "LeadRoom, 0.5"
                                        << "LeadRoom must be 0 to 0.3 (fraction of the frame width).";
        QTest::addRow("layout, no input") << "AICameraMatchLayout" << "9" << "0.3,0.4" << "resolution";
        for (const char *value : {"0.3", "0.01,0.4", "0.3,0.96", "0.3,0.4,1.1", "0.3,0.4,0.5,0.31", "0.3,0.4,0.5,0.1,0",
                                  "0.3,x", "0.3,inf"})
            QTest::addRow("layout value %s", value) << "AICameraMatchLayout" << "4" << value << layout;
        QTest::addRow("layout without AI camera inputs") << "AICameraMatchLayout" << "3" << "0.3,0.4"
                                                         << "No layer of input 3 shows an input with the AI camera on.";
        QTest::addRow("box, no input") << "AICameraMatchBox" << "9" << "1,400,200,300" << "resolution";
        // The layer must be a whole number from 1 to 10 and the head height above 0. The other
        // rows have a field too few or too many, a negative look room, a nan and an empty field.
        for (const char *value : {"11,400,200,300", "0,400,200,300", "2.5,400,200,300", "1,400,0,300", "1,400,200",
                                  "1,400,200,300,-1", "1,400,200,300,1,1", "1,400,nan,300", "1,,200,300"})
            QTest::addRow("box value %s", value) << "AICameraMatchBox" << "4" << value << box;
        // The layer has an input, but a colour field; the row for layer 7 has no input at all.
        // Both get the same kind of message.
        QTest::addRow("box showing a colour field") << "AICameraMatchBox" << "4" << "2,400,200,300"
                                                    << "Layer 2 of input 4 shows no input with the AI camera on.";
        QTest::addRow("box showing nothing") << "AICameraMatchBox" << "4" << "7,400,200,300"
                                             << "Layer 7 of input 4 shows no input with the AI camera on.";
    }
    void refusals()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        AiRig rig;
        // For these rows the marker is replaced by the text the engine itself gives for the input,
        // so the test checks that the function passes it on without fixing its wording here.
        if (message == QLatin1String("resolution"))
            rig.engine->resolveInput(input, &message);
        // No kind of change is named, unlike in the other tests, so the count of 0 is not limited
        // to vision::change::changed.
        testing::ModuleChangeSpy told(rig.engine.get(), vision::change::module);
        QSignalSpy changed(rig.engine.get(), &Engine::stateChanged);
        // Taken by value before the call: QList shares its data until one side is written, so a
        // later write to the engine's list leaves this copy as it was.
        const QList<InputItem> before = rig.state().inputs;
        const FunctionResult result = callOn(rig, function, input, value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(rig.state().inputs == before);
        QCOMPARE(told.count(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void onOffToggles()
    {
        AiRig rig;
        testing::ModuleChangeSpy told(rig.engine.get(), vision::change::module, vision::change::changed);
        // Input 1 starts switched on, so the first call must switch it off and the second on
        // again, with one change told for each.
        QVERIFY(callOn(rig, QStringLiteral("AICameraOnOff"), QStringLiteral("1"), {}).ok);
        QVERIFY(!rig.input(1).aiCamera.enabled);
        QVERIFY(callOn(rig, QStringLiteral("AICameraOnOff"), QStringLiteral("1"), {}).ok);
        QVERIFY(rig.input(1).aiCamera.enabled);
        QCOMPARE(told.count(), 2);
        QCOMPARE(told.at(1).input, rig.key(1));
        // An empty input is the preview.
        rig.engine->mutableState().preview = rig.key(5);
        // The preview was input 3, which has no picture to frame and would be refused, hence the
        // move to input 5 first.
        QVERIFY(callOn(rig, QStringLiteral("AICameraOnOff"), {}, {}).ok);
        QVERIFY(!rig.input(5).aiCamera.enabled);
    }

    // Switching off gives the operator's position back and ends the pause, unless the input
    // still runs the AI camera (the AI track category) and so keeps its view.
    void offReleasesOnlyAStoppedCamera_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("running");
        QTest::addRow("plain camera") << 0 << false;
        // Category 7 keeps the AI camera running even with its own switch off, so here the view
        // stays at 2.0 and does not go back to 0.8.
        QTest::addRow("AI track camera") << 7 << true;
    }
    void offReleasesOnlyAStoppedCamera()
    {
        QFETCH(int, category);
        QFETCH(bool, running);
        AiRig rig;
        rig.input(1).category = category;
        // Without a view applied first there would be nothing to release, and the zoom would read
        // 0.8 in both rows.
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), 2.0, 0.2, -0.1));
        QVERIFY(callOn(rig, QStringLiteral("AICameraOff"), QStringLiteral("1"), {}).ok);
        // Checks the premise of the row before its effect: whether the input still runs its AI
        // camera after the call.
        QCOMPARE(vision::supportsAiCamera(rig.input(1)), running);
        QCOMPARE(rig.input(1).aiCropApplied, running);
        QCOMPARE(rig.input(1).video.position.zoomX, running ? 2.0 : 0.8);
    }

    void pauseAndResume()
    {
        AiRig rig;
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), 2.0, 0.2, -0.1));
        // Moved away from kStartMs so that the time stored is shown to be that of the call.
        rig.clock->setNowMs(4321);
        QVERIFY(callOn(rig, QStringLiteral("AICameraPause"), QStringLiteral("1"), {}).ok);
        // A reference into the engine's own list, read only for the checks right after the pause;
        // later steps ask rig.input(1) again.
        const InputItem &paused = rig.input(1);
        QVERIFY(paused.aiPaused && !paused.aiPauseByRecall);
        QCOMPARE(paused.aiPauseReason, QStringLiteral("AICameraPause"));
        QCOMPARE(paused.aiPausedAtMs, 4321);
        // The picture stays where the AI camera left it, and is the operator's from now on.
        QVERIFY(!paused.aiCropApplied);
        QCOMPARE(paused.video.position.zoomX, 2.0);
        // The pause overwrites the saved position with the present one. The 0.8 from before the
        // view is gone, and a later release would give back 2.0.
        QCOMPARE(paused.aiSavedPosition.zoomX, 2.0);
        // A paused input refuses a new view, so the picture can't be pulled away from the
        // operator.
        QVERIFY(!rig.ai->applyAiCrop(rig.key(1), 3.0, 0, 0));
        // A second pause keeps the first reason and time.
        rig.clock->setNowMs(5000);
        // Written straight into the state because both calls would give the reason
        // "AICameraPause": only a different text shows whether the second pause overwrites it.
        rig.input(1).aiPauseReason = QStringLiteral("SetZoom");
        QVERIFY(callOn(rig, QStringLiteral("AICameraPause"), QStringLiteral("1"), {}).ok);
        QCOMPARE(rig.input(1).aiPauseReason, QStringLiteral("SetZoom"));
        QCOMPARE(rig.input(1).aiPausedAtMs, 4321);
        QVERIFY(callOn(rig, QStringLiteral("AICameraResume"), QStringLiteral("1"), {}).ok);
        QVERIFY(!rig.input(1).aiPaused && rig.input(1).aiPauseReason.isEmpty());
        QCOMPARE(rig.input(1).aiPausedAtMs, -1);
        // The first view after the resume saves the position it finds, here the 2.0 left by the
        // pause, before it writes 3.0.
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), 3.0, 0, 0));
        QCOMPARE(rig.input(1).aiSavedPosition.zoomX, 2.0);
    }

    // A change between PTZ and digital framing puts back the operator's position; any other keeps the view.
    void setAiCameraReleasesOnAChangeOfFraming_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("released");
        QTest::addRow("to PTZ") << "Mode,PTZ" << true;
        // Property and value are read without regard to case or blanks. Automatic mode steers here
        // because input 1 has a PTZ device, so digital framing ends.
        QTest::addRow("auto with a PTZ device") << " mode , auto " << true;
        // The rig is already in digital mode, so this sets the same framing again and must not
        // move the picture.
        QTest::addRow("stays digital") << "Mode,Digital" << false;
        QTest::addRow("a shot") << "Shot,Full" << false;
        QTest::addRow("a target") << "Target,0.3,0.4,0.5" << false;
    }
    void setAiCameraReleasesOnAChangeOfFraming()
    {
        QFETCH(QString, value);
        QFETCH(bool, released);
        AiRig rig;
        // The view has to be in place before the call: the zoom then reads 0.8 if it was released
        // and 2.0 if it was kept.
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), 2.0, 0.2, -0.1));
        const FunctionResult result = callOn(rig, QStringLiteral("SetAICamera"), QStringLiteral("1"), value);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(rig.input(1).aiCropApplied, !released);
        QCOMPARE(rig.input(1).video.position.zoomX, released ? 0.8 : 2.0);
    }

    // Layers 1 (input 1, left) and 3 (input 5, right) are enabled; layer 2 (a colour field) is not.
    void matchLayoutFramesEveryEnabledBox()
    {
        AiRig rig;
        // Swaps what the rig's layers show: the disabled layer 2 now holds camera 5 and the
        // enabled layer 3 the colour field. That leaves input 1 as the only camera to be set.
        rig.input(4).video.layers[1].input = rig.key(5);
        rig.input(4).video.layers[2].input = rig.key(3);
        rig.input(4).video.layers[3].input = rig.key(1); // a second box of input 1: counted once
        rig.input(4).video.layers[3].position = rig.input(4).video.layers[0].position;
        testing::ModuleChangeSpy told(rig.engine.get(), vision::change::module, vision::change::changed);
        const FunctionResult result = callOn(rig, QStringLiteral("AICameraMatchLayout"), QStringLiteral("4"),
                                             QStringLiteral("0.3, 0.4, 0.5, 0.2"));
        QVERIFY2(result.ok, qPrintable(result.message));
        // The number counts inputs and not layers, so the second box of input 1 does not raise it
        // to 2.
        QCOMPARE(result.message, QStringLiteral("Size target set for 1 AI camera input(s)."));
        QCOMPARE(told.count(), 1);
        const vision::AiCameraSettings &ai = rig.input(1).aiCamera;
        // A size target takes effect through shot 4; input 5, which is left alone, still has shot
        // 1 below.
        QCOMPARE(ai.shot, 4);
        QCOMPARE(ai.targetHead, 0.3);
        QCOMPARE(ai.targetLookRoom, 0.2);
        // The value gives a look room but no side. For this box in the left half of the canvas the
        // side comes out as 1.
        QCOMPARE(ai.targetLookSide, 1);
        QCOMPARE(rig.input(5).aiCamera.shot, 1); // only in the disabled layer
    }

    // A box frames its input whether or not its layer is shown; output pixels are of the output size.
    void matchBoxFramesItsInput()
    {
        // The pixel values in this test only make sense at 1280 x 720, where layer 1 covers x 0 to
        // 640 and y 180 to 540. The size has to be applied before the call that converts them.
        Settings settings;
        settings.displayOutputSize = QSize(1280, 720);
        AiRig rig;
        rig.engine->applySettings(settings);
        testing::ModuleChangeSpy told(rig.engine.get(), vision::change::module, vision::change::changed);
        // Hiding the layer separates this function from AICameraMatchLayout, which passes over
        // hidden layers.
        rig.input(4).video.layers[0].visible = false;
        // The left half of the canvas holds the picture at half size, its top at 180 px.
        const FunctionResult result = callOn(rig, QStringLiteral("AICameraMatchBox"), QStringLiteral("4"),
                                             QStringLiteral("1, 360, 72, 320, 64"));
        QVERIFY2(result.ok, qPrintable(result.message));
        const vision::AiCameraSettings &ai = rig.input(1).aiCamera;
        QCOMPARE(ai.shot, 4);
        // The box is 360 px high with its top at 180, so the eye line is (360 - 180) / 360 = 0.5
        // and the head 72 / 360 = 0.2. Compared loosely because the fractions come from divisions.
        QVERIFY(qFuzzyCompare(ai.targetEyeLine, 0.5) && qFuzzyCompare(ai.targetHead, 0.2));
        // Across, the box is 640 px wide from x 0: the face is at 320 / 640 = 0.5 and the look
        // room is 64 / 640 = 0.1.
        QVERIFY(qFuzzyCompare(ai.targetCentreX, 0.5) && qFuzzyCompare(ai.targetLookRoom, 0.1));
        QCOMPARE(ai.targetLookSide, 1);
        QCOMPARE(told.count(), 1);
        // Asked again for the same place: nothing changes, nobody is told.
        QVERIFY(callOn(rig, QStringLiteral("AICameraMatchBox"), QStringLiteral("4"), QStringLiteral("1,360,72,320,64")).ok);
        QCOMPARE(told.count(), 1);
    }
};

// Covers what other calls and the passing of time do to a running AI camera: pauses caused by
// manual control, the tick that resumes or releases, and the rules applyAiCrop keeps when it
// writes a view. In the pause rows input 1 is the camera, input 2 its stored position, and input 5
// a second camera that must stay untouched.
class AiCameraPauseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What pauses the AI camera of input 1 (mode 1 digital, 2 PTZ), and with which reason.
    void manualControlPauses_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("mix");
        QTest::addColumn<QString>("reason"); // empty: not paused
        QTest::addColumn<bool>("byRecall");
        // The mix comes last here so that it can be left out, although its column stands before
        // the reason. A row that names a mix must therefore also write byRecall.
        const auto row = [](const char *name, int mode, const char *function, const char *input, const char *value,
                            const char *reason, bool byRecall = false, const char *mix = "") {
            QTest::addRow("%s", name) << mode << function << input << value << mix << reason << byRecall;
        };
        row("SetZoom on a framed picture", 1, "SetZoom", "1", "2", "SetZoom");
        // The reason is the function name as the caller wrote it, with the blanks cut off but the
        // case kept.
        row("set zoom any case, with blanks", 1, " setzoom ", "1", "2", "setzoom");
        row("SetPanX", 1, "SetPanX", "1", "0.5", "SetPanX");
        row("SetCropY2", 1, "SetCropY2", "1", "0.8", "SetCropY2");
        row("main mix written 0", 1, "SetZoom", "1", "2", "SetZoom", false, " 0 ");
        // The first field of the value is the layer, and 0 means the input's own picture. The row
        // with layer 2 moves only a box inside the input and must not pause.
        row("own picture by position", 1, "SetInputPosition", "1", "0,Zoom,2", "SetInputPosition");
        row("own picture pasted", 1, "PasteInputPosition", "1", "0,3,0", "PasteInputPosition");
        row("a layer by position", 1, "SetInputPosition", "1", "2,Zoom,0.5", "");
        // The value is no number, so the zoom does not change and the AI camera goes on framing.
        row("a refused SetZoom", 1, "SetZoom", "1", "x", "");
        row("SetZoom of another input", 1, "SetZoom", "3", "2", "");
        // What counts as manual control depends on the mode: a PTZ move does not disturb a digital
        // view, just as SetZoom below does not disturb a steered camera.
        row("PTZ move of a framed picture", 1, "PTZMoveUp", "1", "", "");
        row("stored position of a framed picture to preview", 1, "PreviewInput", "2", "", "");
        row("SetZoom on a steered camera", 2, "SetZoom", "1", "2", "");
        row("PTZ move", 2, "PTZMoveUp", "1", "", "PTZMoveUp");
        row("PTZ zoom any case", 2, " ptzzoomin ", "1", "", "ptzzoomin");
        // The call names input 2, but the camera that moves is input 1, so the pause belongs
        // there.
        row("PTZ move of a stored position", 2, "PTZMoveLeft", "2", "", "PTZMoveLeft");
        // Focus leaves the framing as it is, and creating or updating a stored position only
        // records it, so none of these four pauses.
        row("PTZFocusAuto", 2, "PTZFocusAuto", "1", "", "");
        row("PTZFocusManual", 2, "PTZFocusManual", "1", "", "");
        row("PTZCreateVirtualInput", 2, "PTZCreateVirtualInput", "1", "", "");
        row("PTZUpdateVirtualInput", 2, "PTZUpdateVirtualInput", "2", "", "");
        // Starting with "PTZMove" is not enough: the name has to be that of a known move.
        row("a misspelt PTZ name", 2, "PTZMoveNowhere", "1", "", "");
        row("recall of a stored position", 2, "PTZMoveToVirtualInputPosition", "2", "", "PTZMoveToVirtualInputPosition",
            true);
        // Here the input is the camera itself and the value 0 picks its first stored position, yet
        // it still counts as a recall.
        row("recall by index", 2, "PTZMoveToVirtualInputPositionByIndex", "1", "0",
            "PTZMoveToVirtualInputPositionByIndex", true);
        // Bringing a stored position to preview or program is a recall as well, since it sends the
        // camera there. The reason is the switching function that did it.
        row("stored position to preview", 2, "PreviewInput", "2", "", "PreviewInput", true);
        row("stored position cut to program", 2, "Cut", "2", "", "Cut", true);
        row("stored position in a transition", 2, "Fade", "2", "", "Fade", true);
        row("the camera itself to preview", 2, "PreviewInput", "1", "", "");
        row("another input to program", 2, "Cut", "5", "", "");
    }
    void manualControlPauses()
    {
        QFETCH(int, mode);
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, mix);
        QFETCH(QString, reason);
        QFETCH(bool, byRecall);
        AiRig rig(mode);
        testing::ModuleChangeSpy told(rig.engine.get(), vision::change::module, vision::change::changed);
        // The result is not checked, because some rows, such as the refused SetZoom, are there to
        // fail.
        callOn(rig, function, input, value, mix);
        const InputItem &camera = rig.input(1);
        QCOMPARE(camera.aiPauseReason, reason);
        QCOMPARE(camera.aiPaused, !reason.isEmpty());
        QCOMPARE(camera.aiPauseByRecall, byRecall);
        // The clock is not moved in this test, so a pause carries exactly kStartMs.
        QCOMPARE(camera.aiPausedAtMs, reason.isEmpty() ? -1 : kStartMs);
        QCOMPARE(told.count(), reason.isEmpty() ? 0 : 1);
        // Input 5 has the same mode and the same device name, which shows that the pause is kept
        // per input.
        QVERIFY(!rig.input(5).aiPaused);
    }

    // The hook leaves every secondary mix alone, before and after the call.
    void secondaryMixesNeverPause_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("function");
        QTest::addRow("SetZoom") << 1 << "SetZoom";
        QTest::addRow("PTZ move") << 2 << "PTZMoveUp";
    }
    void secondaryMixesNeverPause()
    {
        QFETCH(int, mode);
        QFETCH(QString, function);
        AiRig rig(mode);
        FunctionCall call;
        call.function = function;
        call.input = QStringLiteral("1");
        call.value = QStringLiteral("2");
        call.mix = QStringLiteral("2");
        const QUuid other = rig.key(3);
        // The hook is called directly, once with each value of its last argument, so neither pass
        // can pause a camera for mix 2.
        rig.ai->aiCameraCallHook(call, other, other, true);
        rig.ai->aiCameraCallHook(call, other, other, false);
        QVERIFY(!rig.input(1).aiPaused);
        // The same call on the main mix must pause; otherwise the check above could pass for some
        // other reason. The PTZ move pauses in the pass with true and SetZoom in the one with
        // false, hence mode == 2.
        call.mix = QString();
        rig.ai->aiCameraCallHook(call, other, other, mode == 2);
        QVERIFY(rig.input(1).aiPaused);
    }

    // SetInputPosition and PasteInputPosition move the picture itself only for layer 0.
    void manualPositionFunctions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("manual");
        // These names move the picture whatever their value is, even an empty one, and in any case
        // of letters.
        for (const char *name : {"SetZoom", "SetPanX", "SetPanY", "SetCrop", "SetCropX1", "SetCropY1", "SetCropX2",
                                 "SetCropY2", "setcrop"})
            QTest::addRow("%s", name) << name << "" << true;
        QTest::addRow("own picture with blanks") << "SetInputPosition" << " 0 ,Zoom,2" << true;
        QTest::addRow("own picture, no property") << "PasteInputPosition" << "0" << true;
        QTest::addRow("layer 10") << "SetInputPosition" << "10,Zoom,2" << false;
        // The layer field is compared as text once its blanks are cut off, so "00" does not pass
        // for "0" although the number is the same.
        QTest::addRow("00 is no layer 0") << "SetInputPosition" << "00,Zoom,2" << false;
        QTest::addRow("pasted into a layer") << "PasteInputPosition" << "1,3,0" << false;
        QTest::addRow("zoom of a layer") << "SetLayer1Zoom" << "2" << false;
        QTest::addRow("another function") << "SetText" << "0" << false;
    }
    void manualPositionFunctions()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(bool, manual);
        // The check needs only the function name and the value, so no rig is built.
        FunctionCall call;
        call.function = function;
        call.value = value;
        QCOMPARE(vision::isManualPositionFunction(call), manual);
    }

    // With an auto-resume of N seconds the first tick at least N s after the pause resumes it.
    void autoResume_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("tickAtMs");
        QTest::addColumn<bool>("resumed");
        // The pause is at 1000 ms, so 5 seconds end at 6000: a tick at 5999 must leave it and one
        // at 6000 must resume.
        QTest::addRow("5 s, 1 ms early") << 5 << kStartMs + 4999 << false;
        QTest::addRow("5 s, on time") << 5 << kStartMs + 5000 << true;
        QTest::addRow("5 s, later") << 5 << kStartMs + 60000 << true;
        // 0 switches the auto-resume off. The tick comes more than 27 hours later, so a 0 taken as
        // "at once" would show.
        QTest::addRow("off") << 0 << kStartMs + 100000000 << false;
        QTest::addRow("an hour") << 3600 << kStartMs + 3600000 << true;
    }
    void autoResume()
    {
        QFETCH(int, seconds);
        QFETCH(qint64, tickAtMs);
        QFETCH(bool, resumed);
        AiRig rig;
        rig.input(1).aiCamera.autoResume = seconds;
        QVERIFY(callOn(rig, QStringLiteral("SetZoom"), QStringLiteral("1"), QStringLiteral("2")).ok);
        QVERIFY(rig.input(1).aiPaused);
        // An early tick, 1 ms after the pause, must not resume in any row.
        rig.tickAt(kStartMs + 1);
        QVERIFY(rig.input(1).aiPaused);
        // Created after the pause, so that only the change told by the resume is counted.
        testing::ModuleChangeSpy told(rig.engine.get(), vision::change::module, vision::change::changed);
        rig.tickAt(tickAtMs);
        QCOMPARE(rig.input(1).aiPaused, !resumed);
        QCOMPARE(rig.input(1).aiPausedAtMs, resumed ? -1 : kStartMs);
        QCOMPARE(told.count(), resumed ? 1 : 0);
    }

    // The tick gives the operator's position back once an input stops framing digitally.
    void tickReleasesAViewNoLongerFramed_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("released");
        QTest::addRow("nothing") << 0 << false;
        QTest::addRow("switched off") << 1 << true;
        QTest::addRow("steers a PTZ camera") << 2 << true;
        QTest::addRow("removed") << 3 << false;
    }
    void tickReleasesAViewNoLongerFramed()
    {
        QFETCH(int, change);
        QFETCH(bool, released);
        AiRig rig;
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), 2.0, 0.2, -0.1));
        // The changes are written straight into the state, because AICameraOff and SetAICamera
        // would release the view themselves and leave the tick nothing to do.
        if (change == 1)
            rig.input(1).aiCamera.enabled = false;
        if (change == 2)
            rig.input(1).aiCamera.mode = 2;
        // The input goes while its view is still applied, so the tick has to cope with a key that
        // is no longer in the list.
        if (change == 3)
            rig.engine->mutableState().inputs.removeFirst();
        rig.tickAt(kStartMs + 20);
        // After the removal, number 1 would mean the former input 2, so the checks below would
        // look at the wrong input.
        if (change == 3)
            return; // nothing left to look at, and nothing went wrong
        QCOMPARE(rig.input(1).aiCropApplied, !released);
        QCOMPARE(rig.input(1).video.position.zoomX, released ? 0.8 : 2.0);
    }

    // The view moves the scenes on (the revision) but is neither a state change for the widgets
    // nor an unsaved change: a saved production keeps the operator's position.
    void digitalViewIsNoUnsavedChange()
    {
        AiRig rig;
        QSignalSpy changed(rig.engine.get(), &Engine::stateChanged);
        testing::ModuleChangeSpy told(rig.engine.get(), vision::change::module, vision::change::changed);
        // Taken while the operator's 0.8 is in place; the snapshot after the views must match it
        // byte for byte.
        const QByteArray saved = preset::productionSnapshot(*rig.engine);
        const qint64 serial = rig.engine->stateSerial();
        qint64 revision = rig.engine->revision();
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), 2.0, 0.2, -0.1));
        QVERIFY(rig.engine->revision() > revision);
        QCOMPARE(rig.input(1).aiSavedPosition.zoomX, 0.8);
        // A second view must not save the first one as the operator's position, which the check
        // for 0.8 further down confirms.
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), 2.5, 0.3, -0.1));
        revision = rig.engine->revision();
        // An unchanged view is still accepted and returns true; only the revision shows that
        // nothing was written.
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), 2.5, 0.3, -0.1));
        QCOMPARE(rig.engine->revision(), revision); // the same view again changes nothing
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rig.engine->stateSerial(), serial);
        QCOMPARE(told.count(), 1); // when the view was first applied
        // The live zoom is 2.5 at this point, so equal snapshots mean that the saved position was
        // written in its place.
        QCOMPARE(preset::productionSnapshot(*rig.engine), saved);
        QCOMPARE(rig.input(1).aiSavedPosition.zoomX, 0.8);
        // With false the release leaves the picture where it is and only ends the AI camera's hold
        // on it, so the zoom stays 2.5 and does not return to 0.8.
        rig.ai->releaseAiCrop(rig.key(1), false);
        QCOMPARE(rig.input(1).video.position.zoomX, 2.5);
        QVERIFY(!rig.input(1).aiCropApplied);
    }

    void digitalViewIsClamped_data()
    {
        QTest::addColumn<QList<double>>("asked"); // zoom, pan x, pan y
        QTest::addColumn<QList<double>>("written");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addRow("in range") << QList<double>{1.5, -0.5, 0.5} << QList<double>{1.5, -0.5, 0.5};
        // Zoom is held to 0.1 to 5 and both pans to -2 to 2, so 9, 3 and -3 become 5, 2 and -2.
        QTest::addRow("too far") << QList<double>{9, 3, -3} << QList<double>{5, 2, -2};
        QTest::addRow("too small") << QList<double>{0.01, 0, 0} << QList<double>{0.1, 0, 0};
        // Values that are not finite are replaced and not clamped: zoom becomes 1 and the pans 0,
        // so an infinite pan does not end up at 2.
        QTest::addRow("not finite") << QList<double>{nan, inf, -inf} << QList<double>{1, 0, 0};
    }
    void digitalViewIsClamped()
    {
        QFETCH(QList<double>, asked);
        QFETCH(QList<double>, written);
        AiRig rig;
        QVERIFY(rig.ai->applyAiCrop(rig.key(1), asked[0], asked[1], asked[2]));
        const InputPosition &p = rig.input(1).video.position;
        // The one zoom goes to both axes, so written[0] is expected twice. The outer brackets keep
        // the commas inside the braces from splitting the macro's arguments.
        QCOMPARE((QList<double>{p.zoomX, p.zoomY, p.panX, p.panY}),
                 (QList<double>{written[0], written[0], written[1], written[2]}));
    }

    void digitalViewIsRefused_data()
    {
        QTest::addColumn<int>("case_");
        QTest::addRow("no such input") << 0;
        QTest::addRow("AI camera off") << 1;
        QTest::addRow("paused") << 2;
        QTest::addRow("steers a PTZ camera") << 3;
        QTest::addRow("a stored PTZ position") << 4;
    }
    void digitalViewIsRefused()
    {
        QFETCH(int, case_);
        AiRig rig;
        int n = 1;
        if (case_ == 1)
            rig.input(1).aiCamera.enabled = false;
        if (case_ == 2)
            rig.input(1).aiPaused = true;
        if (case_ == 3)
            rig.input(1).aiCamera.mode = 0; // automatic, with a PTZ device
        if (case_ == 4)
            n = 2;
        // A refusal must leave no trace, neither in the inputs nor in the revision, so both are
        // noted before the call.
        const QList<InputItem> before = rig.state().inputs;
        const qint64 revision = rig.engine->revision();
        // A freshly made id belongs to no input, which stands for a view that arrives for an input
        // no longer there.
        QVERIFY(!rig.ai->applyAiCrop(case_ == 0 ? QUuid::createUuid() : rig.key(n), 2.0, 0, 0));
        QVERIFY(rig.state().inputs == before);
        QCOMPARE(rig.engine->revision(), revision);
    }
};

// Both classes are declared in this source file, so the moc output for their Q_OBJECT has to be
// included at its end.
VASK_TEST_CLASS(AiCameraFunctionsTest)
VASK_TEST_CLASS(AiCameraPauseTest)
#include "tst_aicamerafunctions.moc"
