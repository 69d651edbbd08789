// The UVC PTZ driver on a fake camera: which commands each kind of camera takes, the step sizes a
// tick makes, focus switched to manual before it is driven, home and recall values, the timer
// running exactly while something moves; and the system's device refusing a missing camera.
#include "common/testmain.h"
#include "control/uvcptzdriver.h"

#include <QDir>
#include <QTest>

using kelm::ControlDevices;
using kelm::control::UvcDevice;
using kelm::control::UvcPtzDriver;
using kelm::control::UvcRange;
using kelm::control::UvcRanges;

namespace {

// A camera with chosen ranges that logs every call as "get pan", "set zoom 7", "auto focus off".
class LoggingCamera final : public UvcDevice
{
public:
    // The driver takes ownership of the camera, so what a test sets and reads lives in this
    // separate struct, held by a shared pointer on both sides. A test can then change a value or
    // read the log while the driver is using the camera.
    struct State
    {
        UvcRanges ranges;
        long values[4] = {0, 0, 0, 0};
        bool readable = true;
        bool autoAccepted = true;
        QStringList log;
    };

    explicit LoggingCamera(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool open(const QString &, const QString &, QString *) override { return true; }
    UvcRanges ranges() const override { return m_state->ranges; }
    // The call is logged before the readable check, so a refused read appears in the log too. On
    // refusal the caller's value is left untouched, so whatever the driver then calculates with is
    // its own choice.
    bool get(int axis, long *value) override
    {
        m_state->log << QStringLiteral("get %1").arg(name(axis));
        if (!m_state->readable)
            return false;
        *value = m_state->values[index(axis)];
        return true;
    }
    // Stores the value exactly as given, without clamping to the axis range. A test that finds a
    // value held at a limit has therefore seen the driver's arithmetic, not the camera's.
    bool set(int axis, long value) override
    {
        m_state->log << QStringLiteral("set %1 %2").arg(name(axis)).arg(value);
        m_state->values[index(axis)] = value;
        return true;
    }
    // Answers with autoAccepted whichever way the mode is switched. A refusal still leaves its
    // line in the log.
    bool setAuto(int axis, bool on) override
    {
        m_state->log << QStringLiteral("auto %1 %2").arg(name(axis), on ? QStringLiteral("on") : QStringLiteral("off"));
        return m_state->autoAccepted;
    }

private:
    static int index(int axis) { return axis >= 0 && axis <= 3 ? axis : 0; } // others count as pan
    static QString name(int axis)
    {
        // The order must match the axis numbers of UvcDevice, because tests index the values array
        // directly with constants such as UvcDevice::Tilt while the log uses these words.
        static const char *const names[] = {"pan", "tilt", "zoom", "focus"};
        return QLatin1String(names[index(axis)]);
    }

    std::shared_ptr<State> m_state;
};

// Usable axes by letter: p pan, t tilt, z zoom, f focus; each 0..1000 in steps of 1.
UvcRanges rangesOf(const QString &axes)
{
    // With a range of 1000, a full-speed step is 4 %, or 40; the expected 540 and 460 in the tests
    // below come from this. Axes whose letter is absent keep the default UvcRange, which the
    // driver treats as a missing control.
    const UvcRange usable{0, 1000, 1, 500, true};
    UvcRanges ranges;
    if (axes.contains(QLatin1Char('p')))
        ranges.pan = usable;
    if (axes.contains(QLatin1Char('t')))
        ranges.tilt = usable;
    if (axes.contains(QLatin1Char('z')))
        ranges.zoom = usable;
    if (axes.contains(QLatin1Char('f')))
        ranges.focus = usable;
    return ranges;
}

// Keeps a second handle on the camera's state after the camera itself has moved into the driver.
struct Rig
{
    std::shared_ptr<LoggingCamera::State> state = std::make_shared<LoggingCamera::State>();
    std::unique_ptr<UvcPtzDriver> driver;

    explicit Rig(const UvcRanges &ranges)
    {
        // Filled in before the driver exists, so the driver sees the chosen ranges even if it asks
        // for them while being constructed.
        state->ranges = ranges;
        driver = std::make_unique<UvcPtzDriver>(std::make_unique<LoggingCamera>(state));
    }
};

} // namespace

// Slots ending in _data supply the rows for the slot of the same name. Each test that drives a
// camera builds its own Rig, so no position, log or running movement carries over. Most checks
// read the camera straight after execute, which works because a movement makes its first step
// inside that call.
class UvcPtzDriverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a camera with only some controls answers; stops always succeed.
    void commandsByCamera_data()
    {
        QTest::addColumn<QString>("axes");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("failure"); // empty: success
        QTest::addRow("move on zoom only") << "z" << "PTZMoveUp" << "This camera has no pan / tilt control.";
        QTest::addRow("stop on zoom only") << "z" << "PTZMoveStop" << "";
        // Either of the two axes is enough for a move command, even a diagonal one. The lower-case
        // spelling also shows that command names are matched without regard to case.
        QTest::addRow("move with tilt only") << "t" << "ptzmoveupleft" << "";
        QTest::addRow("zoom without zoom") << "pt" << "PTZZoomIn" << "This camera has no zoom control.";
        QTest::addRow("zoom stop without zoom") << "pt" << "PTZZoomStop" << "";
        QTest::addRow("focus without focus") << "pt" << "PTZFocusNear" << "This camera has no focus control.";
        QTest::addRow("focus stop without focus") << "pt" << "PTZFocusStop" << "";
        QTest::addRow("auto focus without focus") << "pt" << "PTZFocusAuto" << "This camera has no automatic focus control.";
        QTest::addRow("manual focus") << "ptf" << "PTZFocusManual" << "";
        QTest::addRow("home on zoom only") << "z" << "PTZHome" << "";
        // This camera has all four axes, so the failure can come from the name alone. The message
        // repeats the name in the caller's spelling.
        QTest::addRow("unknown, as given") << "ptzf" << "PTZSpin" << "Unknown PTZ function: PTZSpin";
    }
    void commandsByCamera()
    {
        QFETCH(QString, axes);
        QFETCH(QString, command);
        QFETCH(QString, failure);
        Rig rig(rangesOf(axes));
        const kelm::FunctionResult result = rig.driver->execute(command, 0.5);
        QCOMPARE(result.ok, failure.isEmpty());
        if (!failure.isEmpty())
            QCOMPARE(result.message, failure);
        // Pan/tilt, zoom and focus are stopped by separate commands, so all three are sent
        // whatever the row started. The driver must then be idle at once, without a further tick.
        rig.driver->execute(QStringLiteral("PTZMoveStop"), 0);
        rig.driver->execute(QStringLiteral("PTZZoomStop"), 0);
        rig.driver->execute(QStringLiteral("PTZFocusStop"), 0);
        QVERIFY(!rig.driver->moving());
    }

    // The camera has a usable focus range here but turns down the switch to automatic. The caller
    // gets the same message as for a camera without focus.
    void automaticFocusRefused()
    {
        Rig rig(rangesOf(QStringLiteral("f")));
        rig.state->autoAccepted = false;
        QCOMPARE(rig.driver->execute(QStringLiteral("PTZFocusAuto"), 0).message,
                 QStringLiteral("This camera has no automatic focus control."));
    }

    // One tick's step: 0.25 % to 4 % of the range, at least one step, speed limited to 0..1.
    void stepPerTick_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("moved");
        // The range is 360000, and 4 % of it is 14400, exactly four steps of 3600.
        QTest::addRow("wide, fastest") << -180000 << 180000 << 3600 << 1.0 << 14400;
        // A quarter percent of 360000 is 900, less than one camera step, so the result is raised
        // to 3600.
        QTest::addRow("wide, slowest") << -180000 << 180000 << 3600 << 0.0 << 3600;
        // 4 % of 10 is 0.4, which would never move the axis without the one-step minimum.
        QTest::addRow("narrow, fastest") << 0 << 10 << 1 << 1.0 << 1;
        QTest::addRow("narrow, slowest") << 0 << 10 << 1 << 0.0 << 1;
        QTest::addRow("above 1 acts as 1") << -180000 << 180000 << 3600 << 7.0 << 14400;
        QTest::addRow("negative acts as 0") << -180000 << 180000 << 3600 << -2.0 << 3600;
        // Half speed lies midway between 0.25 % and 4 %, at 2.125 %. Of 10000 that is 212.5, which
        // becomes 213.
        QTest::addRow("half steps round away from zero") << 0 << 10000 << 1 << 0.5 << 213;
    }
    void stepPerTick()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, step);
        QFETCH(double, speed);
        QFETCH(int, moved);
        UvcRanges ranges;
        ranges.tilt = UvcRange{min, max, step, 0, false};
        Rig rig(ranges);
        rig.state->values[UvcDevice::Tilt] = 0;
        QVERIFY(rig.driver->execute(QStringLiteral("PTZMoveUp"), speed).ok);
        // The first step runs at once.
        QCOMPARE(rig.state->values[UvcDevice::Tilt], long(moved));
        // Called by hand in place of the timer. The test does not return to the event loop here,
        // so no timer tick can slip in and the axis has moved exactly two steps.
        rig.driver->tick();
        QCOMPARE(rig.state->values[UvcDevice::Tilt], qMin(long(max), 2L * moved));
        rig.driver->execute(QStringLiteral("PTZMoveStop"), 0);
    }

    // Both axes start at 500 and move by 40 at full speed. Up raises tilt and right raises pan; a
    // diagonal moves each axis by the full 40 instead of sharing it between them.
    void directionsMoveTheirAxes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("pan");
        QTest::addColumn<int>("tilt");
        QTest::addRow("up") << "PTZMoveUp" << 500 << 540;
        QTest::addRow("down") << "PTZMoveDown" << 500 << 460;
        QTest::addRow("left") << "PTZMoveLeft" << 460 << 500;
        QTest::addRow("right") << "PTZMoveRight" << 540 << 500;
        QTest::addRow("up left") << "PTZMoveUpLeft" << 460 << 540;
        QTest::addRow("down right") << "PTZMoveDownRight" << 540 << 460;
    }
    void directionsMoveTheirAxes()
    {
        QFETCH(QString, command);
        QFETCH(int, pan);
        QFETCH(int, tilt);
        Rig rig(rangesOf(QStringLiteral("pt")));
        rig.state->values[UvcDevice::Pan] = 500;
        rig.state->values[UvcDevice::Tilt] = 500;
        QVERIFY(rig.driver->execute(command, 1).ok);
        QCOMPARE(rig.state->values[UvcDevice::Pan], long(pan));
        QCOMPARE(rig.state->values[UvcDevice::Tilt], long(tilt));
        rig.driver->execute(QStringLiteral("PTZMoveStop"), 0);
    }

    // A value that cannot be read counts as 0; only changed axes are written.
    void unreadableCameraMovesFromZero()
    {
        UvcRanges ranges;
        ranges.pan = UvcRange{100, 1000, 1, 500, false};
        ranges.tilt = UvcRange{-1000, 1000, 1, 0, false};
        Rig rig(ranges);
        rig.state->readable = false;
        // The stored 700 must have no influence: had it been read, the step would have ended at
        // 702 instead of 100.
        rig.state->values[UvcDevice::Pan] = 700;
        QVERIFY(rig.driver->execute(QStringLiteral("PTZMoveRight"), 0).ok);
        QCOMPARE(rig.state->values[UvcDevice::Pan], 100L); // 0 + 2, clamped into 100..1000
        // Joining the log into one string allows a search for part of an entry, so a tilt write
        // with any value would be found.
        QVERIFY(!rig.state->log.join(QLatin1Char(',')).contains(QLatin1String("set tilt")));
        rig.driver->execute(QStringLiteral("PTZMoveStop"), 0);
    }

    void focusTurnsManualBeforeItsFirstStep()
    {
        Rig rig(rangesOf(QStringLiteral("f")));
        rig.state->values[UvcDevice::Focus] = 500;
        QVERIFY(rig.driver->execute(QStringLiteral("PTZFocusNear"), 1).ok);
        // Order matters as well as content: automatic focus goes off first, then the position is
        // read, then 500 - 40 is written. Just the first three entries are compared, so later ones
        // do not matter.
        QCOMPARE(rig.state->log.mid(0, 3),
                 (QStringList{QStringLiteral("auto focus off"), QStringLiteral("get focus"), QStringLiteral("set focus 460")}));
        rig.driver->execute(QStringLiteral("PTZFocusStop"), 0);
    }

    void homeValues_data()
    {
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<int>("home");
        // A default of 200 cannot be reached in 0..100, so home falls back to (0 + 100) / 2 = 50.
        QTest::addRow("default outside: the middle") << 200 << 50;
        QTest::addRow("default inside") << 30 << 30;
    }
    void homeValues()
    {
        QFETCH(int, defaultValue);
        QFETCH(int, home);
        UvcRanges ranges;
        ranges.pan = UvcRange{0, 100, 1, defaultValue, false};
        ranges.zoom = UvcRange{0, 100, 1, 0, false};
        Rig rig(ranges);
        rig.state->values[UvcDevice::Pan] = 77;
        rig.state->values[UvcDevice::Zoom] = 60;
        // Starts a zoom drive so that home has something to interrupt. Starting at 60 leaves room
        // below the maximum of 100, so a drive that went on would show as a changed value.
        QVERIFY(rig.driver->execute(QStringLiteral("PTZZoomIn"), 1).ok);
        QVERIFY(rig.driver->execute(QStringLiteral("PTZHome"), 1).ok);
        QCOMPARE(rig.state->values[UvcDevice::Pan], long(home));
        // Home stops the zoom drive; the next tick ends the movement and leaves zoom where it was.
        const long zoom = rig.state->values[UvcDevice::Zoom];
        rig.driver->tick();
        QCOMPARE(rig.state->values[UvcDevice::Zoom], zoom);
        QVERIFY(!rig.driver->moving());
    }

    void recallAndPosition()
    {
        UvcRanges ranges = rangesOf(QStringLiteral("pz"));
        Rig rig(ranges);
        ControlDevices::PtzPosition stored;
        // A default position is not valid and is refused before the camera matters.
        QCOMPARE(rig.driver->recallPosition(stored).message, QStringLiteral("The PTZ virtual input has no stored position."));
        stored.valid = true;
        stored.pan = 250;
        stored.tilt = 999;
        stored.zoom = 5000;
        // A movement is started first to show that recall ends it. Unlike the home test, no tick
        // is needed before the driver reports that it is idle.
        QVERIFY(rig.driver->execute(QStringLiteral("PTZMoveLeft"), 1).ok);
        QVERIFY(rig.driver->moving());
        QVERIFY(rig.driver->recallPosition(stored).ok);
        QVERIFY(!rig.driver->moving());
        QCOMPARE(rig.state->values[UvcDevice::Pan], 250L);
        QCOMPARE(rig.state->values[UvcDevice::Zoom], 1000L); // above the range: its maximum
        QVERIFY(!rig.state->log.contains(QStringLiteral("set tilt 999"))); // no tilt control

        rig.state->values[UvcDevice::Tilt] = 123456; // unusable axis: as read
        rig.state->values[UvcDevice::Pan] = -5;      // usable axis: clamped
        const ControlDevices::PtzPosition now = rig.driver->currentPosition();
        QVERIFY(now.valid);
        QCOMPARE(now.pan, 0.0);
        QCOMPARE(now.tilt, 123456.0);
        QCOMPARE(now.zoom, 1000.0);
        // Focus is not part of a position, so a camera with focus alone has none to report.
        QVERIFY(!Rig(rangesOf(QStringLiteral("f"))).driver->currentPosition().valid);
    }

    // The timer runs while any drive runs: a pan/tilt stop leaves a zoom going.
    void timerRunsWhileAnythingMoves()
    {
        Rig rig(rangesOf(QStringLiteral("ptz")));
        rig.state->values[UvcDevice::Zoom] = 500;
        QVERIFY(rig.driver->execute(QStringLiteral("PTZMoveUp"), 0).ok);
        QVERIFY(rig.driver->execute(QStringLiteral("PTZZoomOut"), 0).ok);
        QVERIFY(rig.driver->execute(QStringLiteral("PTZMoveStop"), 0).ok);
        QVERIFY(rig.driver->moving());
        // Taken after the immediate first step. The test calls no tick itself, so a further fall
        // can come only from the timer, which runs while QTRY_VERIFY processes events.
        const long zoom = rig.state->values[UvcDevice::Zoom];
        QTRY_VERIFY(rig.state->values[UvcDevice::Zoom] < zoom);
        QVERIFY(rig.driver->execute(QStringLiteral("PTZZoomStop"), 0).ok);
        QVERIFY(!rig.driver->moving());
    }

    // With no device, even a stop fails, although stops succeed on a camera that merely lacks the
    // axis. The position is reported as invalid, and a tick does nothing.
    void withoutDevice()
    {
        UvcPtzDriver driver(nullptr);
        const QString unavailable = QStringLiteral("UVC PTZ is not available on this system.");
        QCOMPARE(driver.execute(QStringLiteral("PTZMoveStop"), 0).message, unavailable);
        ControlDevices::PtzPosition stored;
        stored.valid = true;
        QCOMPARE(driver.recallPosition(stored).message, unavailable);
        QVERIFY(!driver.currentPosition().valid);
        driver.tick();
        QVERIFY(!driver.moving());
    }

    // The system's device: no video devices at all is "no camera"; nothing opened stays
    // unusable.
    void systemDeviceWithoutCameras()
    {
        // With a real video device present, opening might succeed or fail differently, so the
        // expected error holds only on a machine without one.
        if (!QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
            QSKIP("this machine has video devices");
        std::unique_ptr<UvcDevice> device = kelm::control::createUvcDevice();
        QVERIFY(device);
        QString error;
        QVERIFY(!device->open(QStringLiteral("/dev/video0"), QStringLiteral("Cam"), &error));
        QCOMPARE(error, QStringLiteral("카메라 장치를 찾을 수 없습니다"));
        long value = 5;
        QVERIFY(!device->get(UvcDevice::Pan, &value));
        QVERIFY(!device->set(UvcDevice::Zoom, 1));
        QVERIFY(!device->setAuto(UvcDevice::Focus, true));
        QVERIFY(!device->ranges().pan.usable());
    }
};

VASK_TEST_CLASS(UvcPtzDriverTest)
#include "tst_uvcptzdriver.moc"
