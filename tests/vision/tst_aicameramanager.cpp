// The AI camera manager: which inputs it watches and registers with the vision service, its
// states and announcements, the digital framing written into an input's position, the PTZ
// commands (paced, repeated, and always ending in a stop when the analysis stalls, nobody is seen,
// the input pauses, leaves or changes mode, the runtime fails or the manager ends), visibility in
// the program, and PTZ following closing the loop through the PTZ simulator.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "faces.h"
#include "core/clock.h"
#include "core/engine.h"
#include "vision/aicameramanager.h"
#include "vision/aicameramodule.h"
#include "vision/analyzer.h"
#include "vision/ptzdriver.h"
#include "vision/ptzsimulator.h"
#include "vision/visionservice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

using namespace kelm;
using namespace kelm::vision;

namespace {

struct Move
{
    qint64 ms;
    double pan, tilt, zoom;
    bool isStop() const { return pan == 0.0 && tilt == 0.0 && zoom == 0.0; }
};

struct RecordingDriver final : PtzDriver
{
    const qint64 *clock = nullptr;
    QList<Move> moves;
    bool fails = false;
    bool move(const QUuid &, double pan, double tilt, double zoom, QString *error) override
    {
        moves.append({*clock, pan, tilt, zoom});
        if (fails)
            *error = QStringLiteral("camera gone");
        return !fails;
    }
    int stops() const
    {
        return int(std::count_if(moves.cbegin(), moves.cend(), [](const Move &m) { return m.isStop(); }));
    }
};

// Input 1 a camera with its AI camera on (digital unless told), 2 a colour field on program.
// The results come from `result`, the time from `nowMs`; frames are run by hand.
struct ManagerRig : testing::EngineRig
{
    qint64 nowMs = 10000;
    double eye = 0.4; // of the faces seen
    VisionResult result;
    RecordingDriver driver;
    std::unique_ptr<AiCameraManager> manager;

    explicit ManagerRig(int mode = 1)
    {
        addModule<AiCameraModule>();
        addInput(QStringLiteral("Cam"), InputKind::Capture);
        addInput(QStringLiteral("Other"), InputKind::Colour);
        input(1).aiCamera.enabled = true;
        input(1).aiCamera.mode = mode;
        input(1).ptzDevice = QStringLiteral("Sony VISCA over IP");
        if (mode == 2) {
            // Quick enough to reach full speed; the eyes on the Bust's line, so that only the pan errs.
            input(1).aiCamera.response = 0.5;
            eye = 0.08 + 0.3 * 4 / 7;
        }
        engine->mutableState().output = key(2);
        driver.clock = &nowMs;
        manager = std::make_unique<AiCameraManager>(*engine, nullptr);
        manager->setClock([this] { return nowMs; });
        manager->setResultSource([this](const QUuid &) { return result; });
        manager->setPtzDriver(&driver);
    }

    AiCameraModule &ai() { return *engine->module<AiCameraModule>(); }

    // A face of head height `head` at (x, eye), analysed `ageMs` before now.
    void see(double x, double head = 0.15, qint64 ageMs = 50)
    {
        const Subject s = testing::faceSubject(1, x, eye, head);
        result.ok = true;
        result.sequence += 1;
        result.frameMs = nowMs - ageMs;
        result.pictureSize = QSize(3840, 2160);
        result.subjects = {s};
    }
    void seeNobody()
    {
        result.ok = true;
        result.sequence += 1;
        result.frameMs = nowMs;
        result.subjects.clear();
    }
    // Frames of 20 ms for ms milliseconds.
    void runFor(qint64 ms, bool freshResults = false)
    {
        for (qint64 t = 0; t < ms; t += 20) {
            nowMs += 20;
            if (freshResults && !result.subjects.isEmpty()) {
                const Subject s = result.subjects.first();
                see(s.centreX, s.headHeight);
            }
            manager->tick(0.02);
        }
    }
    AiCameraStatus status() const { return manager->statusFor(key(1)); }
};

} // namespace

class AiCameraManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The inputs the AI camera runs for, and are not paused, are the vision service's inputs.
    void followsTheAiCameraInputs()
    {
        Engine engine(std::make_shared<ManualClock>());
        const auto add = [&engine](int type, bool on) {
            InputItem input;
            input.key = QUuid::createUuid();
            input.type = type;
            input.aiCamera.enabled = on;
            engine.mutableState().inputs << input;
            return input.key;
        };
        const QUuid camera = add(InputKind::Capture, true);
        const QUuid off = add(InputKind::Video, false);
        const QUuid audio = add(InputKind::Audio, true);
        vision::VisionService service;
        vision::AiCameraManager manager(engine, &service);
        manager.tick(0.0);
        QCOMPARE(service.inputKeys(), QList<QUuid>{camera});
        QCOMPARE(service.inputSlot(camera).rate, 10.0);

        engine.mutableState().inputs[1].aiCamera.enabled = true;
        engine.mutableState().inputs[0].aiPaused = true;
        manager.tick(0.0);
        QCOMPARE(service.inputKeys(), QList<QUuid>{off});
        engine.mutableState().inputs.removeAt(1);
        manager.tick(0.0);
        QVERIFY(service.inputKeys().isEmpty());
        QVERIFY(!service.inputKeys().contains(audio));

        // A rate of 50 is stored as 30 and every watched input registered again at it.
        engine.mutableState().inputs[0].aiPaused = false;
        manager.tick(0.0);
        manager.setVisionFps(50);
        QCOMPARE(manager.visionFps(), 30.0);
        QCOMPARE(service.inputSlot(camera).rate, 30.0);
    }

    // An input switched off and on in the same frame keeps its entry; left off, it goes at the next
    // pass with a statusChanged. The status of an input not watched is the default.
    void watchedEntries()
    {
        ManagerRig rig;
        QSignalSpy changed(rig.manager.get(), &AiCameraManager::statusChanged);
        rig.manager->tick(0.0);
        QCOMPARE(rig.manager->watchedInputs(), QList<QUuid>{rig.key(1)});
        QCOMPARE(changed.count(), 2); // watched, then its state (Starting)
        QCOMPARE(rig.status().state, AiCameraState::Starting);
        changed.clear();
        rig.input(1).aiCamera.enabled = false;
        rig.input(1).aiCamera.enabled = true;
        rig.manager->tick(0.0);
        QCOMPARE(changed.count(), 0);
        rig.input(1).aiCamera.enabled = false;
        rig.manager->tick(0.0);
        QVERIFY(rig.manager->watchedInputs().isEmpty());
        QCOMPARE(changed.count(), 1);
        const AiCameraStatus none = rig.status();
        QCOMPARE(none.state, AiCameraState::Off);
        QCOMPARE(none.zoom, 1.0);
        QCOMPARE(aiCameraStateName(int(AiCameraState::Holding)), QStringLiteral("Holding"));
        QCOMPARE(aiCameraStateName(7), QString());
    }

    // A Bust zooms onto a fixed face box within the response time and writes the view into the
    // input's position; the operator's position comes back when the AI camera is switched off.
    void digitalFramingFollowsTheFace()
    {
        ManagerRig rig;
        rig.input(1).video.position.panX = 0.1;
        rig.see(0.62, 0.15);
        rig.runFor(1500);
        const AiCameraStatus s = rig.status();
        QCOMPARE(s.state, AiCameraState::Tracking);
        QCOMPARE(s.people, 1);
        QCOMPARE(s.trackId, 1);
        QVERIFY2(std::abs(s.zoom - 2.0) < 0.1, qPrintable(QString::number(s.zoom)));
        QVERIFY2(std::abs(s.centreX - 0.5) < 0.06 && std::abs(s.eyeLine - (0.08 + 0.3 * 4 / 7)) < 0.06,
                 qPrintable(QStringLiteral("%1 %2").arg(s.centreX).arg(s.eyeLine)));
        const InputItem &framed = rig.input(1);
        QVERIFY(framed.aiCropApplied);
        QCOMPARE(framed.video.position.zoomX, s.zoom);
        QCOMPARE(framed.aiSavedPosition.panX, 0.1);
        QVERIFY(rig.driver.moves.isEmpty());
        // Nobody: the view brakes and the state says so.
        rig.seeNobody();
        rig.runFor(100);
        QCOMPARE(rig.status().state, AiCameraState::Searching);
        rig.input(1).aiCamera.enabled = false;
        rig.manager->tick(0.02);
        QVERIFY(!rig.input(1).aiCropApplied);
        QCOMPARE(rig.input(1).video.position.panX, 0.1);
        QCOMPARE(rig.input(1).video.position.zoomX, 1.0);
    }

    // On program, Hold keeps the view still and reads Holding; Slow follows without zooming.
    void digitalFramingOnAir_data()
    {
        QTest::addColumn<int>("onAir");
        QTest::addColumn<int>("state");
        QTest::addRow("hold") << 0 << int(AiCameraState::Holding);
        QTest::addRow("slow") << 1 << int(AiCameraState::Tracking);
    }
    void digitalFramingOnAir()
    {
        QFETCH(int, onAir);
        QFETCH(int, state);
        ManagerRig rig;
        rig.input(1).aiCamera.onAir = onAir;
        rig.engine->mutableState().output = rig.key(1);
        rig.see(0.8, 0.15);
        rig.runFor(1000, true);
        const AiCameraStatus s = rig.status();
        QVERIFY(s.onAir);
        QCOMPARE(int(s.state), state);
        QCOMPARE(s.zoom, 1.0); // no zoom starts on air
        const double panX = rig.input(1).video.position.panX;
        QCOMPARE(panX, 0.0); // the whole picture cannot pan
    }

    // The stand-in detection models on ONNX Runtime place one face whatever the picture (a head
    // 0.31 of a 720-line picture high): a close-up zooms onto it within the response time; on
    // program, Hold keeps still and Slow starts no zoom.
    void digitalFramingOnTheStandInModels()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libonnxruntime.so.1")))
            QSKIP("no libonnxruntime.so.1 beside the test program");
        const auto model = [](const char *name) {
            QFile file(QStringLiteral(VASK_TEST_MODELS "/") + QLatin1String(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        testing::EngineRig rig;
        rig.addModule<AiCameraModule>();
        rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
        rig.addInput(QStringLiteral("Other"), InputKind::Colour);
        rig.engine->mutableState().output = rig.key(2);
        rig.input(1).aiCamera.enabled = true;
        rig.input(1).aiCamera.shot = AiCameraShot::CloseUp;
        VisionService service;
        const QByteArray persons = model("yolox_nano.onnx"), faces = model("face_detection_yunet_2026may.onnx");
        service.setAnalyzerFactory([&](bool, QString *error) -> std::unique_ptr<Analyzer> {
            return OnnxAnalyzer::createFrom(persons, faces, false, error);
        });
        QImage picture(1280, 720, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        qint64 serial = 0;
        service.setFrameSource([&picture](const QUuid &) { return picture; }, [&serial](const QUuid &) { return ++serial; });
        AiCameraManager manager(*rig.engine, &service);
        const auto frames = [&](int ms) {
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < ms) {
                manager.onFrame();
                QTest::qWait(15);
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT((manager.onFrame(), service.latestResult(rig.key(1)).ok), 20000);
        const VisionResult first = service.latestResult(rig.key(1));
        QCOMPARE(first.subjects.size(), 1);
        const double head = first.subjects.first().headHeight;
        QVERIFY2(std::abs(head - 0.311) < 0.01, qPrintable(QString::number(head)));
        frames(2000); // twice the response time
        AiCameraStatus s = manager.statusFor(rig.key(1));
        QCOMPARE(s.state, AiCameraState::Tracking);
        QVERIFY2(std::abs(s.zoom - 0.4 / head) < 0.05, qPrintable(QString::number(s.zoom)));
        QVERIFY2(std::abs(s.headHeight - 0.4) < 0.03, qPrintable(QString::number(s.headHeight)));
        QCOMPARE(rig.input(1).video.position.zoomX, s.zoom);
        const InputPosition framed = rig.input(1).video.position;

        rig.engine->mutableState().output = rig.key(1);
        rig.input(1).aiCamera.onAir = AiCameraOnAir::Hold;
        frames(600);
        QCOMPARE(manager.statusFor(rig.key(1)).state, AiCameraState::Holding);
        QVERIFY(std::abs(rig.input(1).video.position.panX - framed.panX) < 0.01);
        rig.input(1).aiCamera.onAir = AiCameraOnAir::Slow;
        rig.input(1).aiCamera.shot = AiCameraShot::Medium; // asks to zoom out
        frames(1000);
        s = manager.statusFor(rig.key(1));
        QCOMPARE(s.state, AiCameraState::Tracking);
        QVERIFY(s.onAir);
        QVERIFY2(std::abs(s.zoom - framed.zoomX) < 1e-9, qPrintable(QString::number(s.zoom)));
    }

    void ptzFollowsAndPacesItsCommands()
    {
        ManagerRig rig(2);
        rig.see(0.9, 0.3);
        rig.runFor(1000, true);
        const AiCameraStatus s = rig.status();
        QCOMPARE(s.state, AiCameraState::Tracking);
        QVERIFY(s.ptz);
        QVERIFY(s.panSpeed > 0.5);
        QVERIFY(!rig.driver.moves.isEmpty());
        // At most one law run every 100 ms; an unchanged moving command is repeated every 500 ms.
        for (qsizetype i = 1; i < rig.driver.moves.size(); ++i)
            QVERIFY(rig.driver.moves.at(i).ms - rig.driver.moves.at(i - 1).ms >= 100);
        QCOMPARE(rig.driver.moves.last().pan, 0.7);
        const qsizetype before = rig.driver.moves.size();
        rig.runFor(1000, true);
        QCOMPARE(rig.driver.moves.size() - before, 2);
        QCOMPARE(rig.driver.stops(), 0);
    }

    // Whatever ends the following, the camera gets one stop and one repeat about 150 ms later.
    void ptzStops_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("state");
        QTest::addRow("the analysis stalls") << "stall" << int(AiCameraState::Tracking);
        QTest::addRow("nobody is seen") << "nobody" << int(AiCameraState::Searching);
        QTest::addRow("the analysis fails") << "failed" << int(AiCameraState::Starting);
        QTest::addRow("a pause") << "pause" << int(AiCameraState::Paused);
        QTest::addRow("a pause written without notice") << "quiet pause" << int(AiCameraState::Paused);
        QTest::addRow("the runtime is gone") << "runtime" << int(AiCameraState::NoRuntime);
        QTest::addRow("digital mode") << "digital" << int(AiCameraState::Tracking);
        QTest::addRow("switched off") << "off" << int(AiCameraState::Off);
    }
    void ptzStops()
    {
        QFETCH(QString, what);
        QFETCH(int, state);
        ManagerRig rig(2);
        rig.see(0.9, 0.3);
        rig.runFor(600, true);
        QVERIFY(rig.status().panSpeed > 0.0);
        QCOMPARE(rig.driver.stops(), 0);
        const qint64 from = rig.nowMs;
        if (what == QLatin1String("nobody"))
            rig.seeNobody();
        else if (what == QLatin1String("failed"))
            rig.result.ok = false;
        else if (what == QLatin1String("pause"))
            rig.ai().pauseAiCamera(rig.key(1), QStringLiteral("SetZoom"), false);
        else if (what == QLatin1String("quiet pause"))
            rig.input(1).aiPaused = true;
        else if (what == QLatin1String("runtime"))
            rig.manager->setResultSource({});
        else if (what == QLatin1String("digital"))
            rig.input(1).aiCamera.mode = 1;
        else if (what == QLatin1String("off"))
            rig.input(1).aiCamera.enabled = false;
        // "stall": the same analysis goes on being read, older every frame.
        rig.runFor(1500);
        QCOMPARE(int(rig.status().state), state);
        QCOMPARE(rig.driver.stops(), 2);
        const Move &first = *std::find_if(rig.driver.moves.cbegin(), rig.driver.moves.cend(),
                                          [](const Move &m) { return m.isStop(); });
        const Move &last = rig.driver.moves.last();
        QVERIFY(last.isStop());
        QVERIFY2(last.ms - first.ms >= 150 && last.ms - first.ms < 250, qPrintable(QString::number(last.ms - first.ms)));
        QVERIFY(first.ms - from <= (what == QLatin1String("stall") ? 720 : 120));
    }

    // A stored position recalled moves the camera by itself: no stop. A pause of a digitally framed
    // input sends nothing. Both are announced, and so is the restart.
    void pauses_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byRecall");
        QTest::addColumn<int>("stops");
        QTest::addRow("digital") << 1 << false << 0;
        QTest::addRow("PTZ, by recall") << 2 << true << 0;
        QTest::addRow("PTZ, by hand") << 2 << false << 2;
    }
    void pauses()
    {
        QFETCH(int, mode);
        QFETCH(bool, byRecall);
        QFETCH(int, stops);
        ManagerRig rig(mode);
        rig.see(0.9, 0.3);
        rig.runFor(400, true);
        QSignalSpy messages(rig.manager.get(), &AiCameraManager::message);
        rig.ai().pauseAiCamera(rig.key(1), QStringLiteral("PTZMoveToVirtualInputPosition"), byRecall);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("입력 1: AI 일시정지 (PTZMoveToVirtualInputPosition)"));
        rig.runFor(500, true);
        QCOMPARE(rig.driver.stops(), stops);
        QCOMPARE(rig.status().state, AiCameraState::Paused);
        QCOMPARE(rig.status().text, QStringLiteral("PTZMoveToVirtualInputPosition"));
        rig.ai().resumeAiCamera(rig.key(1));
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("입력 1: AI 카메라 다시 시작"));
    }

    // A failing camera is logged once per changed command, not for every repeat.
    void failedCommandsAreLoggedOncePerChange()
    {
        ManagerRig rig(2);
        rig.driver.fails = true;
        for (int i = 0; i < 4; ++i)
            QTest::ignoreMessage(QtWarningMsg, "AI camera: PTZ input 1: camera gone");
        rig.see(0.9, 0.3);
        rig.runFor(300, true); // 0.3, 0.6, 0.7: three changed commands
        rig.runFor(1100, true); // two repeats of 0.7, not logged
        QCOMPARE(rig.driver.moves.size(), 5);
        rig.manager.reset(); // the stop, logged once although sent twice
        QCOMPARE(rig.driver.moves.size(), 7);
    }

    // The manager's end and the driver taken away stop the cameras, twice as no frame follows.
    void endingStopsTheCamera()
    {
        ManagerRig rig(2);
        rig.see(0.9, 0.3);
        rig.runFor(400, true);
        rig.manager.reset();
        QCOMPARE(rig.driver.stops(), 2);
        ManagerRig other(2);
        other.see(0.9, 0.3);
        other.runFor(400, true);
        other.manager->setPtzDriver(nullptr);
        QCOMPARE(other.driver.stops(), 2);
        other.runFor(400, true);
        QCOMPARE(other.driver.stops(), 2);
    }

    // A full shot of a person 0.43 of the picture high wants twice the size: the camera zooms in.
    // A Group follows the largest person.
    void ptzFullShotAndGroup()
    {
        ManagerRig rig(2);
        rig.input(1).aiCamera.shot = 3;
        rig.input(1).aiCamera.subject = 2;
        rig.see(0.5, 0.1);
        Subject big = rig.result.subjects.first();
        big.id = 2;
        big.headHeight = 0.2;
        big.person = QRectF(0.45, 0.06, 0.1, 0.43);
        rig.result.subjects.append(big);
        rig.result.subjects.first().person = QRectF(0.1, 0.5, 0.05, 0.2);
        rig.manager->tick(0.02);
        rig.nowMs += 150;
        rig.manager->tick(0.02);
        QCOMPARE(rig.status().trackId, 2);
        QVERIFY(rig.status().zoomSpeed > 0.0);
    }

    void visibleInTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("visible");
        QTest::addRow("the program input") << "program" << true;
        QTest::addRow("layer 2 of a layout overlaid on program") << "overlay" << true;
        QTest::addRow("overlay faded out") << "faded" << false;
        QTest::addRow("overlay on preview only") << "preview overlay" << false;
        QTest::addRow("the target of a transition") << "transition" << true;
        QTest::addRow("a virtual input of it") << "virtual" << true;
        QTest::addRow("a mix showing it") << "mix" << true;
        QTest::addRow("three layers deep") << "depth 3" << true;
        QTest::addRow("four layers deep") << "depth 4" << true;
        QTest::addRow("five layers deep") << "depth 5" << false;
        QTest::addRow("a disabled layer") << "disabled" << false;
    }
    void visibleInTheProgram()
    {
        QFETCH(QString, how);
        QFETCH(bool, visible);
        testing::EngineRig rig;
        const QUuid camera = rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
        rig.addInputs(5, QStringLiteral("Box"));
        SwitcherState &state = rig.engine->mutableState();
        state.output = rig.key(2);
        // Box n shows box n + 1 in its layer 2; the last box shows the camera.
        const auto chain = [&](int boxes) {
            for (int n = 2; n < 2 + boxes; ++n)
                rig.input(n).video.layers[1].input = n + 1 < 2 + boxes ? rig.key(n + 1) : camera;
        };
        if (how == QLatin1String("program")) {
            state.output = camera;
        } else if (how.endsWith(QLatin1String("overlay")) || how == QLatin1String("faded")) {
            state.output = rig.key(6);
            chain(1);
            state.overlays[3].input = rig.key(2);
            state.overlays[3].state = how == QLatin1String("preview overlay") ? 2 : 1;
            state.overlays[3].level = how == QLatin1String("faded") ? 0.0 : 1.0;
        } else if (how == QLatin1String("transition")) {
            state.transition.running = true;
            state.transition.to = camera;
        } else if (how == QLatin1String("virtual")) {
            rig.input(2).type = InputKind::Virtual;
            rig.input(2).video.source = camera;
        } else if (how == QLatin1String("mix")) {
            rig.input(2).type = InputKind::Mix;
            rig.input(2).video.active = camera;
        } else if (how.startsWith(QLatin1String("depth"))) {
            chain(how.right(1).toInt());
        } else if (how == QLatin1String("disabled")) {
            chain(1);
            rig.input(2).video.layers[1].visible = false;
        }
        QCOMPARE(visibleOnProgram(state, camera), visible);
        QVERIFY(!visibleOnProgram(state, QUuid()));
    }

    // The simulated camera and person close the loop: a person 20 degrees off axis is centred
    // within 3 simulated seconds, and the face never swings past the middle by more than the dead
    // zone. The analysis sees the picture 0.1 s late, ten times a second.
    void ptzSimulatorIsCentred()
    {
        testing::EngineRig rig;
        rig.addModule<AiCameraModule>();
        rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
        rig.input(1).aiCamera.enabled = true;
        rig.input(1).aiCamera.mode = 2;
        rig.input(1).aiCamera.shot = AiCameraShot::Bust;
        PtzSimulator sim;
        sim.personAzimuth = 20.0;
        sim.step(0.01);
        PtzSimulatorDriver driver(sim);
        AiCameraManager manager(*rig.engine, nullptr);
        const auto simMs = [&sim] { return qint64(std::llround(sim.time * 1000)); };
        manager.setClock(simMs);
        VisionResult analysed;
        qint64 lastAnalysisMs = -1000;
        manager.setResultSource([&](const QUuid &) {
            if (simMs() - lastAnalysisMs >= 100) {
                analysed = sim.resultAt(0.1);
                lastAnalysisMs = simMs();
            }
            return analysed;
        });
        manager.setPtzDriver(&driver);
        double furthestPast = 0.0;
        double centredAt = -1.0;
        const double deadZone = rig.input(1).aiCamera.deadZone;
        while (sim.time < 5.0) {
            sim.step(0.01);
            if (std::lround(sim.time * 100) % 2 == 0)
                manager.tick(0.02);
            Subject now;
            QVERIFY(sim.project(&now));
            const double error = now.centreX - 0.5;
            furthestPast = std::min(furthestPast, error);
            if (centredAt < 0 && std::abs(error) < deadZone)
                centredAt = sim.time;
        }
        QVERIFY2(centredAt > 0 && centredAt <= 3.0, qPrintable(QString::number(centredAt)));
        QVERIFY2(furthestPast > -deadZone, qPrintable(QString::number(furthestPast)));
        Subject end;
        QVERIFY(sim.project(&end));
        QVERIFY(std::abs(end.centreX - 0.5) < deadZone);
        QVERIFY(std::abs(sim.pan - 20.0) < 3.0);
        QVERIFY(driver.moves > 0);
        QCOMPARE(manager.statusFor(rig.key(1)).state, AiCameraState::Tracking);
    }
};

VASK_TEST_CLASS(AiCameraManagerTest)
#include "tst_aicameramanager.moc"
