// The AI camera functions and page: what each function changes and refuses, every edit of the
// page reaching the engine (its calls and the state document), the status line per framing state,
// reloads coalesced per event-loop turn that leave a value being typed alone, and the extra items
// for values the lists do not offer.
#include "api/apiserver.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "preset/presetmodule.h"
#include "tst_inputsettings_rig.h"
#include "ui/inputsettings/aicameratab.h"
#include "vision/aicameramanager.h"
#include "vision/aicameramodule.h"
#include "vision/analyzer.h"
#include "vision/visionservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>

using namespace kelm;
using inputsettingstest::SettingsRig;

namespace {

// Two inputs of the kind, the AI camera functions installed.
struct AiRig : SettingsRig
{
    // The module is added in the body because the engine it goes into belongs to the base class.
    // The second input serves as the owner when a test turns the first into a PTZ position of
    // another camera.
    explicit AiRig(int type = InputKind::Capture) : SettingsRig(2, type) { rig.addModule<vision::AiCameraModule>(); }
    // Runs a function on input n, counted from 1, with user origin and without the page. The
    // result is returned so that refusals and their messages can be checked.
    FunctionResult run(const QString &function, int n, const QString &value = QString())
    {
        return engine().executeFunction(function, keyText(n), value, {}, {}, {}, OriginUser);
    }
    // The document covers the whole engine, so a search in it is not limited to one input.
    QString stateXml() { return ApiServer::buildStateXml(engine()); }
};

// Finds a child by both type and object name. A name that is missing, or belongs to another widget
// type, gives null; the warning names it before the caller uses the pointer.
template<typename T>
T *child(QWidget &page, const QString &name)
{
    T *found = page.findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// The service's worker fails to make an analyser for its first picture, with this reason.
void makeUnavailable(vision::VisionService &service, const QString &reason)
{
    // Returning null with a reason is how a factory reports failure, and that reason later appears
    // in the page's status line.
    service.setAnalyzerFactory([reason](bool, QString *error) -> std::unique_ptr<vision::Analyzer> {
        *error = reason;
        return nullptr;
    });
    // The service needs a picture to work on before it asks for an analyser, so a tiny image is
    // supplied for whichever input is asked about.
    service.setFrameSource([](const QUuid &) { return QImage(4, 4, QImage::Format_RGB32); }, {});
    // A made-up input with a rate above zero gives the service something to submit; it need not
    // exist in the engine.
    service.setInputRate(QUuid::createUuid(), 10);
    service.submitFrames();
    // The analyser is made on the worker, so the failure arrives some time after submitFrames()
    // returns.
    QTRY_COMPARE(service.state(), int(vision::VisionService::Unavailable));
}

QString statusText(QWidget &page)
{
    return child<QLabel>(page, QStringLiteral("aiCameraStatus"))->text();
}

} // namespace

// Runs the AI camera functions without a page. An accepted call must change the record, announce
// it once and show in the state document; a refused one must leave all three untouched.
class AiCameraFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void functionsChangeTheRecord_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: succeeds
        QTest::addColumn<QString>("stateXml"); // a part of the input's element after the call
        // Two refusals quote this list and are compared in full, so a property added, renamed or
        // reordered in the functions has to be matched here.
        const QString names = QStringLiteral("Mode, Shot, Headroom, LeadRoom, MaxZoom, DeadZone, Response, Subject, "
                                             "OnAir, AutoResume, TargetHead, TargetEyeLine, TargetCentreX, "
                                             "TargetLookRoom, TargetLookSide, Target");
        // Names and values are accepted in any case but stored in one spelling: "mode, ptz", with
        // a space after the comma, is written as PTZ.
        QTest::addRow("mode by name, any case") << int(InputKind::Capture) << "SetAICamera" << "mode, ptz" << ""
                                                << "mode=\"PTZ\"";
        // Aliases are turned into the stored name as well, Close-Up into CloseUp.
        QTest::addRow("shot alias") << int(InputKind::Video) << "SetAICamera" << "Shot,Close-Up" << "" << "shot=\"CloseUp\"";
        QTest::addRow("headroom") << int(InputKind::Ndi) << "SetAICamera" << "Headroom,0.12" << "" << "headroom=\"0.12\"";
        QTest::addRow("automatic zoom") << int(InputKind::Stream) << "SetAICamera" << "MaxZoom,0" << "" << "";
        // enabled is the user's switch and running the outcome; for a plain camera the first is
        // enough for the second.
        QTest::addRow("switched on") << int(InputKind::Capture) << "AICameraOn" << "" << ""
                                     << "<aiCamera enabled=\"True\" running=\"True\"";
        // The value 0.5 parses as a number but lies above the limit of 0.4, so this row tests the
        // range check and not the parsing.
        QTest::addRow("headroom out of range")
            << int(InputKind::Capture) << "SetAICamera" << "Headroom,0.5"
            << "Headroom must be 0 to 0.4 (fraction of the frame height), or -1 for the shot's own." << "";
        QTest::addRow("unknown mode") << int(InputKind::Capture) << "SetAICamera" << "Mode,Zoom"
                                      << "Mode must be Auto, Digital or PTZ." << "";
        QTest::addRow("unknown property") << int(InputKind::Capture) << "SetAICamera" << "Tilt,1"
                                          << "Unknown AI camera property: Tilt (" + names + ")" << "";
        QTest::addRow("no comma") << int(InputKind::Capture) << "SetAICamera" << "Headroom"
                                  << "Value must be \"<Property>,<value>\" (" + names + ")." << "";
        QTest::addRow("no picture") << int(InputKind::Audio) << "AICameraOn" << ""
                                    << "Input 1 has no picture the AI camera can frame." << "";
        // The value itself is valid, so the refusal can only come from the kind of input.
        QTest::addRow("colour input") << int(InputKind::Colour) << "SetAICamera" << "Mode,Auto"
                                      << "Input 1 has no picture the AI camera can frame." << "";
    }
    void functionsChangeTheRecord()
    {
        QFETCH(int, type);
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, stateXml);
        AiRig rig(type);
        // The spy is set up before the call, since it counts only what is announced while it
        // exists.
        testing::ModuleChangeSpy changed(&rig.engine(), vision::change::module, vision::change::changed);
        // A copy, taken so that a refused call can be shown to have changed no field at all, not
        // just the one it named.
        const vision::AiCameraSettings before = rig.rig.input(1).aiCamera;
        const FunctionResult result = rig.run(function, 1, value);
        QCOMPARE(result.ok, message.isEmpty());
        if (!result.ok) {
            QCOMPARE(result.message, message);
            QVERIFY(rig.rig.input(1).aiCamera == before);
            QCOMPARE(changed.count(), 0);
            // An input whose settings were never changed writes no aiCamera element, so finding
            // one would mean the refused call left something behind.
            QVERIFY(!rig.stateXml().contains(QLatin1String("<aiCamera")));
            return;
        }
        // One call must give one announcement, carrying the key of the input it changed, so that
        // listeners can ignore other inputs.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).input, rig.rig.key(1));
        QVERIFY2(rig.stateXml().contains(stateXml), qPrintable(rig.stateXml()));
    }

    // Switching off ends a pause only when nothing else keeps the AI camera running.
    void offClearsThePauseOfAStoppedCamera_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("stillPaused");
        // Category 7 keeps a camera running the AI even with its own switch off, so there the
        // pause still means something and has to stay.
        QTest::addRow("plain camera") << 0 << false;
        QTest::addRow("AI track camera") << 7 << true;
    }
    void offClearsThePauseOfAStoppedCamera()
    {
        QFETCH(int, category);
        QFETCH(bool, stillPaused);
        AiRig rig;
        InputItem &input = rig.rig.input(1);
        input.category = category;
        input.aiCamera.enabled = true;
        // The pause is written by hand, with its three fields kept consistent: the flag, the
        // reason and the start time. A start time of -1 stands for no pause.
        input.aiPaused = true;
        input.aiPauseReason = QStringLiteral("PTZ");
        input.aiPausedAtMs = 500;
        QVERIFY(rig.run(QStringLiteral("AICameraOff"), 1).ok);
        QCOMPARE(rig.rig.input(1).aiPaused, stillPaused);
        // With the plain camera the 500 becomes -1; the AI track camera keeps its 500.
        QCOMPARE(rig.rig.input(1).aiPausedAtMs, stillPaused ? 500 : -1);
        // A camera that no longer runs has no pause left to end.
        const FunctionResult resumed = rig.run(QStringLiteral("AICameraResume"), 1);
        // Resuming is accepted only for a camera that still runs. Whichever way it goes, both rows
        // must end with no flag, no reason and a start time of -1.
        QCOMPARE(resumed.ok, stillPaused);
        if (!stillPaused)
            QCOMPARE(resumed.message, QStringLiteral("The AI camera of input 1 is off."));
        QVERIFY(!rig.rig.input(1).aiPaused);
        QVERIFY(rig.rig.input(1).aiPauseReason.isEmpty());
        QCOMPARE(rig.rig.input(1).aiPausedAtMs, -1);
    }
};

// Drives the page's own widgets. Edits must arrive as engine functions, and loading or refreshing
// the page must never send any.
class AiCameraTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and data row. Objects given to deleteLater() are
    // destroyed here, so none of them lives on into the next test.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void editsReachTheEngine_data()
    {
        QTest::addColumn<QString>("control");
        // One column serves three widget types; combo box rows are written as doubles and cut back
        // to int when used.
        QTest::addColumn<double>("choice"); // a combo box row, or a spin box value
        // Function and value are separated by a bar because the value itself contains a comma.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("stateXml");
        QTest::addRow("mode") << "aiCameraMode" << 1.0 << "SetAICamera|Mode,Digital" << "mode=\"Digital\"";
        QTest::addRow("shot") << "aiCameraShot" << 4.0 << "SetAICamera|Shot,Custom" << "shot=\"Custom\"";
        QTest::addRow("subject") << "aiCameraSubject" << 2.0 << "SetAICamera|Subject,Group" << "subject=\"Group\"";
        QTest::addRow("on-air rule") << "aiCameraOnAir" << 0.0 << "SetAICamera|OnAir,Hold" << "onAir=\"Hold\"";
        // The spin boxes for parts of the frame show percent, while the function takes a fraction:
        // 12 is sent as 0.12. The response box is the exception and sends its number as it stands.
        QTest::addRow("headroom") << "aiCameraHeadroom" << 12.0 << "SetAICamera|Headroom,0.12" << "headroom=\"0.12\"";
        QTest::addRow("lead room") << "aiCameraLeadRoom" << 20.0 << "SetAICamera|LeadRoom,0.2" << "leadRoom=\"0.2\"";
        QTest::addRow("dead zone") << "aiCameraDeadZone" << 0.0 << "SetAICamera|DeadZone,0" << "deadZone=\"0\"";
        // A combo box row is a position, not the value: row 2 sends a zoom of 1.5, and row 3 of
        // the resume list sends 30.
        QTest::addRow("zoom 1.5") << "aiCameraMaxZoom" << 2.0 << "SetAICamera|MaxZoom,1.5" << "maxZoom=\"1.5\"";
        QTest::addRow("resume") << "aiCameraAutoResume" << 3.0 << "SetAICamera|AutoResume,30" << "autoResume=\"30\"";
        QTest::addRow("response") << "aiCameraResponse" << 1.5 << "SetAICamera|Response,1.5" << "response=\"1.5\"";
        QTest::addRow("head size") << "aiCameraTargetHead" << 45.0 << "SetAICamera|TargetHead,0.45" << "targetHead=\"0.45\"";
        // Zero is a setting of its own here: the eye line then follows the headroom.
        QTest::addRow("eye line by headroom") << "aiCameraTargetEyeLine" << 0.0 << "SetAICamera|TargetEyeLine,0"
                                              << "targetEyeLine=\"0\"";
        QTest::addRow("centre") << "aiCameraTargetCentreX" << 95.0 << "SetAICamera|TargetCentreX,0.95"
                                << "targetCentreX=\"0.95\"";
        QTest::addRow("look room") << "aiCameraTargetLookRoom" << 30.0 << "SetAICamera|TargetLookRoom,0.3"
                                   << "targetLookRoom=\"0.3\"";
    }
    void editsReachTheEngine()
    {
        QFETCH(QString, control);
        QFETCH(double, choice);
        QFETCH(QString, call);
        QFETCH(QString, stateXml);
        AiRig rig;
        ui::AiCameraTab tab(&rig.engine(), rig.rig.key(1));
        QVERIFY(rig.calls.isEmpty()); // the first load sends nothing
        // The first two lookups may fail quietly, since they only find out the widget type. The
        // last goes through child(), so a name that fits none of the three is reported.
        if (auto *box = tab.findChild<QComboBox *>(control))
            box->setCurrentIndex(int(choice));
        else if (auto *spin = tab.findChild<QSpinBox *>(control))
            spin->setValue(int(choice));
        else
            child<QDoubleSpinBox>(tab, control)->setValue(choice);
        const QStringList parts = call.split(QLatin1Char('|'));
        // The whole list is compared, so a second call caused by the page refreshing itself would
        // fail the test too.
        QCOMPARE(rig.calls, QStringList{rig.call(parts.at(0), 1, parts.at(1))});
        QVERIFY2(rig.stateXml().contains(stateXml), qPrintable(rig.stateXml()));
    }

    void switchAndResumeRunTheirFunctions()
    {
        AiRig rig;
        ui::AiCameraTab tab(&rig.engine(), rig.rig.key(1));
        // Shown because the resume button is later tested with isVisible(), which is false while
        // the window is hidden.
        tab.show();
        auto *enabled = child<QCheckBox>(tab, QStringLiteral("aiCameraEnabled"));
        enabled->click();
        QVERIFY(rig.rig.input(1).aiCamera.enabled);
        enabled->click();
        QVERIFY(!rig.rig.input(1).aiCamera.enabled);
        QCOMPARE(rig.calls, (QStringList{rig.call("AICameraOn", 1), rig.call("AICameraOff", 1)}));

        auto *resume = child<QPushButton>(tab, QStringLiteral("aiCameraResume"));
        QVERIFY(!resume->isVisible());
        // Switched on through the engine this time; a pause means something only while the AI
        // camera runs.
        QVERIFY(rig.run(QStringLiteral("AICameraOn"), 1).ok);
        rig.rig.input(1).aiPaused = true;
        rig.rig.input(1).aiPauseReason = QStringLiteral("PTZ");
        // The pause was written straight into the record, which announces nothing, so the change
        // is announced by hand. The page reloads on a later turn, hence the wait that follows.
        Q_EMIT rig.engine().moduleChanged({vision::change::module, vision::change::changed, rig.rig.key(1)});
        QTRY_VERIFY(resume->isVisible());
        QCOMPARE(statusText(tab), QStringLiteral("AI 일시정지 (수동 조작: PTZ)"));
        QVERIFY(child<QLabel>(tab, QStringLiteral("aiCameraStatus"))->styleSheet().contains(QLatin1String("#c25e00")));
        resume->click();
        // The record changes within the click, while the button disappears only with the next
        // reload.
        QVERIFY(!rig.rig.input(1).aiPaused);
        QTRY_VERIFY(!resume->isVisible());
        // Ending a pause must not touch the switch itself.
        QVERIFY(enabled->isChecked());
    }

    // The rate is stored for every input and handed to the manager; the GPU choice has no path here.
    void rateReachesTheSettingsAndTheManager()
    {
        AiRig rig;
        // No vision service is passed, as storing and limiting the rate does not need one.
        vision::AiCameraManager manager(rig.engine(), nullptr);
        ui::AiCameraTab tab(&rig.engine(), rig.rig.key(1));
        auto *rate = child<QComboBox>(tab, QStringLiteral("aiCameraVisionFps"));
        QCOMPARE(rate->currentText(), QStringLiteral("10 fps"));
        // Row 2 is 15 fps. The value has to arrive both in the stored settings and in the running
        // manager.
        rate->setCurrentIndex(2);
        QCOMPARE(QSettings().value(QStringLiteral("ai/visionFps")).toDouble(), 15.0);
        QCOMPARE(manager.visionFps(), 15.0);
        // The rate belongs to the program and not to an input, so changing it runs no engine
        // function.
        QVERIFY(rig.calls.isEmpty());
        QVERIFY(!child<QCheckBox>(tab, QStringLiteral("aiCameraPreferGpu"))->isEnabled());
        // The manager limits the rate itself: 100 is cut to 30, whoever asks.
        manager.setVisionFps(100);
        QCOMPARE(manager.visionFps(), 30.0);
    }

    void statusFollowsTheFramingState_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("virtualOfAnother");
        QTest::addColumn<int>("vision"); // 0 no manager, 1 loading, 3 failed, -1 a manager without a service
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("eligible");
        const QString unavailable = QStringLiteral("상태: AI 비전을 쓸 수 없습니다 (분석기 없음)");
        // A failed vision service is used in the rows that expect "꺼짐", to show that its error
        // stays out of sight while the AI camera is not in use.
        QTest::addRow("audio input") << int(InputKind::Audio) << 0 << false << false << 3 << "상태: 꺼짐" << "#3a434e"
                                     << false;
        QTest::addRow("camera switched off") << int(InputKind::Capture) << 0 << false << false << 3 << "상태: 꺼짐"
                                             << "#3a434e" << true;
        // The switch is on, yet a PTZ position of another camera counts as off and its controls
        // are disabled.
        QTest::addRow("PTZ position of a camera") << int(InputKind::Capture) << 0 << true << true << 3 << "상태: 꺼짐"
                                                  << "#3a434e" << false;
        // Without a manager the page reports that vision is being prepared, the same text as while
        // a service is loading.
        QTest::addRow("no manager") << int(InputKind::Capture) << 0 << true << false << 0
                                    << "상태: AI 비전을 준비하는 중…" << "#3a434e" << true;
        QTest::addRow("vision loading") << int(InputKind::Capture) << 0 << true << false << 1
                                        << "상태: AI 비전을 준비하는 중…" << "#3a434e" << true;
        QTest::addRow("vision failed") << int(InputKind::Ndi) << 0 << true << false << 3 << unavailable << "#b00020"
                                       << true;
        // Unlike the case without a manager, a manager that has no service is a final state and
        // shows as an error, without a reason in brackets.
        QTest::addRow("no vision service") << int(InputKind::Capture) << 0 << true << false << -1
                                           << "상태: AI 비전을 쓸 수 없습니다" << "#b00020" << true;
        // Category 7 alone makes a camera run the AI, so the vision error shows even with the box
        // off. A video of the same category stays off, though both can be edited.
        QTest::addRow("AI track camera, box off") << int(InputKind::Capture) << 7 << false << false << 3 << unavailable
                                                  << "#b00020" << true;
        QTest::addRow("AI track video, box off") << int(InputKind::Video) << 7 << false << false << 3 << "상태: 꺼짐"
                                                 << "#3a434e" << true;
    }
    void statusFollowsTheFramingState()
    {
        QFETCH(int, type);
        QFETCH(int, category);
        QFETCH(bool, enabled);
        QFETCH(bool, virtualOfAnother);
        QFETCH(int, vision);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QFETCH(bool, eligible);
        AiRig rig(type);
        InputItem &input = rig.rig.input(1);
        input.category = category;
        input.aiCamera.enabled = enabled;
        // Any other input will do as the owner; the second one of the rig is used.
        if (virtualOfAnother)
            input.ptzVirtualOf = rig.rig.key(2);
        // Declared before the manager, which is given a plain pointer to it. Locals are destroyed
        // in reverse order, so the page goes first, then the manager, then the service.
        std::unique_ptr<vision::VisionService> service;
        if (vision > 0) {
            service = std::make_unique<vision::VisionService>();
            // A service that has been given no picture stays in its loading state, which is what
            // value 1 needs; only value 3 forces a failure.
            if (vision == 3)
                makeUnavailable(*service, QStringLiteral("분석기 없음"));
        }
        std::unique_ptr<vision::AiCameraManager> manager;
        if (vision != 0) {
            // For -1 no service was made, so get() passes null here.
            manager = std::make_unique<vision::AiCameraManager>(rig.engine(), service.get());
            manager->tick(0.0); // the status comes from the manager's frame pass
        }
        ui::AiCameraTab tab(&rig.engine(), rig.rig.key(1));
        QCOMPARE(statusText(tab), status);
        QCOMPARE(child<QLabel>(tab, QStringLiteral("aiCameraStatus"))->styleSheet(), QStringLiteral("color: %1;").arg(colour));
        QCOMPARE(child<QCheckBox>(tab, QStringLiteral("aiCameraEnabled"))->isEnabled(), eligible);
        QCOMPARE(child<QComboBox>(tab, QStringLiteral("aiCameraMode"))->isEnabled(), eligible);
        QCOMPARE(child<QSpinBox>(tab, QStringLiteral("aiCameraTargetHead"))->isEnabled(), eligible);
        auto *note = child<QLabel>(tab, QStringLiteral("aiCameraNote"));
        // The page is never shown in this test, so visibility is asked relative to the page. The
        // note also appears for category 7, where it is not about an unusable input.
        QCOMPARE(note->isVisibleTo(&tab), !eligible || category == 7);
        if (!eligible)
            QCOMPARE(note->text(), QStringLiteral("이 입력은 AI 카메라를 쓸 수 없습니다 (카메라·영상·이미지·스트림·통화 입력에서 동작)."));
        QVERIFY(rig.calls.isEmpty());
    }

    // Engine changes within one turn reload once; the box being typed in keeps its text while the
    // others follow the engine, and Return then sends what was typed.
    void reloadKeepsTheValueBeingTyped()
    {
        AiRig rig;
        ui::AiCameraTab tab(&rig.engine(), rig.rig.key(1));
        tab.show();
        // Keyboard focus is given only in an active window, and the test depends on the box really
        // having it.
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        auto *headroom = child<QSpinBox>(tab, QStringLiteral("aiCameraHeadroom"));
        auto *leadRoom = child<QSpinBox>(tab, QStringLiteral("aiCameraLeadRoom"));
        headroom->setFocus();
        QTRY_VERIFY(headroom->hasFocus());
        // Selecting the old text first makes the typed digits replace it; the box keeps its
        // percent suffix, giving "25 %".
        headroom->selectAll();
        QTest::keyClicks(headroom, QStringLiteral("25"));
        QCOMPARE(headroom->text(), QStringLiteral("25 %"));
        // Typing alone sends nothing; the value goes out when it is committed.
        QVERIFY(rig.calls.isEmpty());

        const int reloads = tab.reloadCount();
        // This one changes the very value being typed, to 30 percent, so a careless reload would
        // overwrite the 25 in the box.
        QVERIFY(rig.run(QStringLiteral("SetAICamera"), 1, QStringLiteral("Headroom,0.3")).ok);
        QVERIFY(rig.run(QStringLiteral("SetAICamera"), 1, QStringLiteral("LeadRoom,0.25")).ok);
        QVERIFY(rig.run(QStringLiteral("SetAICamera"), 1, QStringLiteral("Shot,Full")).ok);
        // None of the three changes has caused a reload yet, as the page only schedules one. The
        // wait then lets it happen, and the further round of events shows that no second one was
        // queued.
        QCOMPARE(tab.reloadCount(), reloads);
        QTRY_COMPARE(tab.reloadCount(), reloads + 1);
        QCoreApplication::processEvents();
        QCOMPARE(tab.reloadCount(), reloads + 1);
        QCOMPARE(leadRoom->value(), 25);
        QCOMPARE(child<QComboBox>(tab, QStringLiteral("aiCameraShot"))->currentData().toString(), QStringLiteral("Full"));
        // Still the typed 25 and not the engine's 30, although the other two controls have
        // followed.
        QCOMPARE(headroom->text(), QStringLiteral("25 %"));
        // Leaves only what Return sends in the list.
        rig.calls.clear();

        QTest::keyClick(headroom, Qt::Key_Return);
        QCOMPARE(rig.calls, QStringList{rig.call("SetAICamera", 1, "Headroom,0.25")});
        // The committed 25 percent replaces the 0.3 the engine had meanwhile been given.
        QCOMPARE(rig.rig.input(1).aiCamera.headroom, 0.25);
    }

    // What the page set is stored with the production and comes back into the page on reopening.
    void settingsSurviveSaveAndReopen()
    {
        AiRig rig;
        // Brings SavePreset and OpenPreset, used below.
        rig.rig.addModule<preset::PresetModule>();
        {
            // The inner block destroys this page before saving, so the values checked at the end
            // cannot come from its widgets.
            ui::AiCameraTab tab(&rig.engine(), rig.rig.key(1));
            // Values that differ from a fresh record: row 1 is Digital, row 4 of the resume list
            // is 60 seconds, headroom is 12 percent and the switch is on.
            child<QComboBox>(tab, QStringLiteral("aiCameraMode"))->setCurrentIndex(1);
            child<QSpinBox>(tab, QStringLiteral("aiCameraHeadroom"))->setValue(12);
            child<QComboBox>(tab, QStringLiteral("aiCameraAutoResume"))->setCurrentIndex(4);
            child<QCheckBox>(tab, QStringLiteral("aiCameraEnabled"))->click();
        }
        // The folder and the saved file in it are removed when this object goes out of scope.
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("show.vask"));
        const FunctionResult saved = rig.engine().executeFunction(QStringLiteral("SavePreset"), {}, path, {}, {}, {}, OriginUser);
        QVERIFY2(saved.ok, qPrintable(saved.message));
        // Puts the record back to its defaults, so that the values found after opening can only
        // have come from the file.
        rig.rig.input(1).aiCamera = vision::AiCameraSettings();
        const FunctionResult opened = rig.engine().executeFunction(QStringLiteral("OpenPreset"), {}, path, {}, {}, {}, OriginUser);
        QVERIFY2(opened.ok, qPrintable(opened.message));
        // The key is asked for again after opening, so the page is bound to the input that is now
        // first.
        ui::AiCameraTab tab(&rig.engine(), rig.rig.key(1));
        QCOMPARE(child<QComboBox>(tab, QStringLiteral("aiCameraMode"))->currentData().toString(), QStringLiteral("Digital"));
        QCOMPARE(child<QSpinBox>(tab, QStringLiteral("aiCameraHeadroom"))->value(), 12);
        QCOMPARE(child<QComboBox>(tab, QStringLiteral("aiCameraAutoResume"))->currentData().toInt(), 60);
        QVERIFY(child<QCheckBox>(tab, QStringLiteral("aiCameraEnabled"))->isChecked());
    }

    void valuesOutsideTheListsGetTheirItem()
    {
        AiRig rig;
        // Set directly in the record before the page exists, as values that reach it from
        // elsewhere would be. Neither 20 seconds nor a zoom of 2.5 is in its list.
        rig.rig.input(1).aiCamera.autoResume = 20;
        rig.rig.input(1).aiCamera.maxZoom = 2.5;
        // -1 means the shot's own headroom, which the box shows as words instead of a percentage.
        rig.rig.input(1).aiCamera.headroom = -1;
        ui::AiCameraTab tab(&rig.engine(), rig.rig.key(1));
        auto *resume = child<QComboBox>(tab, QStringLiteral("aiCameraAutoResume"));
        // The five regular choices and one extra for 20 seconds; the zoom list below grows from
        // six to seven in the same way.
        QCOMPARE(resume->count(), 6);
        QCOMPARE(resume->currentText(), QStringLiteral("20초 뒤 다시 시작"));
        auto *zoom = child<QComboBox>(tab, QStringLiteral("aiCameraMaxZoom"));
        QCOMPARE(zoom->count(), 7);
        QCOMPARE(zoom->currentText(), QStringLiteral("2.5×"));
        QCOMPARE(child<QSpinBox>(tab, QStringLiteral("aiCameraHeadroom"))->text(), QStringLiteral("구도 기본값"));
        // Adding and selecting the extra items changes the combo boxes, but must not be taken for
        // an edit and sent back.
        QVERIFY(rig.calls.isEmpty());
    }
};

VASK_TEST_CLASS(AiCameraFunctionsTest)
VASK_TEST_CLASS(AiCameraTabTest)
#include "tst_aicameratab.moc"
