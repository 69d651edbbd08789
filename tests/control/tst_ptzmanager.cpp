// The PTZ manager against cameras on loopback: a VISCA-over-IP and a plain VISCA fake (sequence
// numbers, position inquiries after stops, replies, reconnects), the simulated camera, the
// refusals of unusable bindings, and UVC cameras through a fake control device.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/ptzmanager.h"
#include "control/uvcptzdriver.h"
#include "control/viscafake.h"

#include <QSignalSpy>
#include <QTest>

using kelm::ControlDevices;
using kelm::InputItem;
using kelm::control::PtzManager;
using kelm::testing::EngineRig;
using kelm::testing::ViscaFake;

namespace {

// Pan, tilt, zoom and focus with fixed ranges; counts every set.
class FakeUvc final : public kelm::control::UvcDevice
{
public:
    // Kept outside the device because the manager receives the device as a unique_ptr. The test
    // holds a second reference, so it can set ranges beforehand and read the axis values while the
    // manager is using the camera.
    struct Shared
    {
        long values[4] = {0, 0, 0, 0};
        kelm::control::UvcRanges ranges;
        int sets = 0;
        bool focusAuto = false;
    };

    explicit FakeUvc(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    // Accepts a single path and fills the error text only on failure, which lets a test tell a
    // successful open from a refused one by changing the input's device path.
    bool open(const QString &path, const QString &, QString *error) override
    {
        if (path != QLatin1String("/dev/video7")) {
            *error = QStringLiteral("no such camera");
            return false;
        }
        return true;
    }
    kelm::control::UvcRanges ranges() const override { return m_shared->ranges; }
    // The index is bounded to 0..3, so an unexpected axis number stays inside the array.
    bool get(int axis, long *value) override
    {
        *value = m_shared->values[qBound(0, axis, 3)];
        return true;
    }
    // Stores the value as given, without looking at the ranges. Limits that a test sees in the
    // stored values were therefore applied by the caller.
    bool set(int axis, long value) override
    {
        m_shared->values[qBound(0, axis, 3)] = value;
        ++m_shared->sets;
        return true;
    }
    bool setAuto(int axis, bool on) override
    {
        m_shared->focusAuto = on;
        return axis == Focus;
    }

private:
    std::shared_ptr<Shared> m_shared;
};

QString keyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

// Lets packets be written as spaced hex pairs: "90 50 ff" becomes the three bytes 0x90, 0x50 and
// 0xff.
QByteArray viscaHex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

// Runs a real PtzManager on an EngineRig. A test adds an input, sets its device type and address,
// then sends functions by name; the manager opens a connection when a command needs one. What
// reaches the fake camera or FakeUvc is checked, as is what the manager reports back. Network
// traffic and repeated steps need the event loop, so those checks use QTRY macros or a fixed wait
// when the point is that nothing more arrives.
class PtzManagerTest : public QObject
{
    Q_OBJECT

    QUuid addCamera(EngineRig &rig, const QString &device, const QString &address)
    {
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        // The fields are written on the input itself, not through SetInputControlProperty, and the
        // tests do this before they create their manager.
        rig.engine->findInputForWrite(key)->ptzDevice = device;
        rig.engine->findInputForWrite(key)->ptzAddress = address;
        return key;
    }

private Q_SLOTS:
    void viscaOverIpNumbersEveryDatagram()
    {
        EngineRig rig;
        ViscaFake camera;
        const QUuid key = addCamera(rig, QStringLiteral("Sony VISCA over IP"), camera.address());
        PtzManager manager(*rig.engine);

        QVERIFY(manager.command(key, QStringLiteral("PTZMoveLeft"), 0.5).ok);
        // Opening the connection sends a datagram of its own ahead of the command: a sequence
        // reset, numbered 0.
        QTRY_COMPARE(camera.received.size(), 2);
        QCOMPARE(camera.hexAt(0), QStringLiteral("02 00 00 01 00 00 00 00 01"));
        // The header is a two-byte type, a two-byte length and a four-byte sequence number:
        // command, 9 bytes, number 1. The payload runs from 81 to ff, with 0d and 0b as pan and
        // tilt speeds and 01 03 as the direction left.
        QCOMPARE(camera.hexAt(1), QStringLiteral("01 00 00 09 00 00 00 01 81 01 06 01 0d 0b 01 03 ff"));
        QTest::qWait(600); // a directional move asks nothing afterwards
        QCOMPARE(camera.received.size(), 2);

        // A negative value takes the input's own speed (0.5 by default).
        QVERIFY(manager.command(key, QStringLiteral("ptzmovestop"), -1).ok);
        // Stopping sends three datagrams: the stop itself, then inquiries for pan and tilt and for
        // zoom, since the camera's resting position is only worth asking for now. Their numbers
        // carry on from the move: 2, 3 and 4.
        QTRY_COMPARE(camera.received.size(), 5);
        QCOMPARE(camera.hexAt(2), QStringLiteral("01 00 00 09 00 00 00 02 81 01 06 01 0d 0b 03 03 ff"));
        QCOMPARE(camera.hexAt(3), QStringLiteral("01 10 00 05 00 00 00 03 81 09 06 12 ff"));
        QCOMPARE(camera.hexAt(4), QStringLiteral("01 10 00 05 00 00 00 04 81 09 04 47 ff"));

        // The replies repeat the numbers of the inquiries, 3 and 4. Positions come one hex digit
        // per byte: 0f 06 07 00 is 0xF670, which as a signed 16-bit number is -2448, and 00 01 02
        // 03 is 0x0123 = 291.
        camera.reply(viscaHex("01 11 00 0b 00 00 00 03 90 50 0f 06 07 00 00 01 02 03 ff"));
        camera.reply(viscaHex("01 11 00 07 00 00 00 04 90 50 01 00 00 00 ff"));
        QTRY_VERIFY(manager.position(key).valid);
        // Zoom arrives in a second datagram and 01 00 00 00 is 0x1000 = 4096. One reply is enough
        // to make the position valid, so zoom needs its own wait.
        QTRY_COMPARE(manager.position(key).zoom, 4096.0);
        QCOMPARE(manager.position(key).pan, -2448.0);
        QCOMPARE(manager.position(key).tilt, 291.0);
    }

    void replyFromAnotherAddressIsDropped()
    {
        EngineRig rig;
        ViscaFake camera;
        ViscaFake stranger(QHostAddress(QStringLiteral("127.0.0.2")));
        const QUuid key = addCamera(rig, QStringLiteral("PTZ Optics VISCA UDP"), camera.address());
        PtzManager manager(*rig.engine);
        QVERIFY(manager.command(key, QStringLiteral("PTZHome"), 0.5).ok);
        // The command has to arrive first, so that the manager's socket is open and the stranger
        // can aim at its port.
        QTRY_COMPARE(camera.received.size(), 1);
        QCOMPARE(camera.hexAt(0), QStringLiteral("81 01 06 04 ff")); // plain UDP: no header, no reset
        stranger.socket.writeDatagram(viscaHex("90 50 01 00 00 00 ff"), QHostAddress::LocalHost, camera.peerPort);
        // A dropped datagram leaves no signal to wait for, so the test gives it time to be wrongly
        // accepted.
        QTest::qWait(200);
        QVERIFY(!manager.position(key).valid);
        // The same bytes now come from the camera's own address, so the sender is the only
        // difference between being dropped and being accepted.
        camera.reply(viscaHex("90 50 01 00 00 00 ff"));
        QTRY_VERIFY(manager.position(key).valid);
    }

    void changedAddressOpensANewConnection()
    {
        EngineRig rig;
        ViscaFake first;
        ViscaFake second;
        const QUuid key = addCamera(rig, QStringLiteral("Sony VISCA over IP"), first.address());
        PtzManager manager(*rig.engine);
        // The spy must exist before the first command, or the opening signal would be missed.
        QSignalSpy changes(&manager, &PtzManager::connectionChanged);
        QVERIFY(manager.command(key, QStringLiteral("PTZMoveUp"), 1).ok);
        QTRY_COMPARE(first.received.size(), 2);

        rig.call(QStringLiteral("SetInputControlProperty"), keyText(key), QStringLiteral("PtzSpeed,0.2"));
        QVERIFY(manager.isConnected(key)); // a speed change keeps it
        rig.call(QStringLiteral("SetInputControlProperty"), keyText(key),
                 QStringLiteral("PtzAddress,") + second.address());
        // The connection is gone as soon as the property call returns; the next command opens one
        // to the new address.
        QVERIFY(!manager.isConnected(key));
        QVERIFY(manager.command(key, QStringLiteral("PTZMoveUp"), 1).ok);
        QTRY_COMPARE(second.received.size(), 2);
        // A new connection starts its numbering again with a reset at 0 instead of continuing from
        // the first camera.
        QCOMPARE(second.hexAt(0), QStringLiteral("02 00 00 01 00 00 00 00 01"));
        // The three signals are the first opening, the drop caused by the new address and the
        // second opening. The speed change must add none.
        QCOMPARE(changes.size(), 3);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::addRow("none") << "None" << "" << "No PTZ device.";
        QTest::addRow("no driver") << "PTZ Optics ZCAM" << "10.0.0.1"
                                   << "PTZ device type \"PTZ Optics ZCAM\" is not supported yet.";
        QTest::addRow("host name") << "Sony VISCA over IP" << "cam.local" << "PTZ address is not an IP address: cam.local";
        // An address of blanks alone counts as empty.
        QTest::addRow("empty web address") << "Sony CGI PTZ" << "  " << "PTZ address is empty.";
        QTest::addRow("uvc on a colour input") << "UVC PTZ" << "" << "UVC PTZ needs a camera input.";
    }
    void refusals()
    {
        QFETCH(QString, device);
        QFETCH(QString, address);
        QFETCH(QString, message);
        EngineRig rig;
        const QUuid key = addCamera(rig, device, address);
        PtzManager manager(*rig.engine);
        const kelm::FunctionResult result = manager.connectInput(key);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(!manager.isConnected(key));
        // A key that belongs to no input is refused with its own message, whatever device the row
        // uses.
        QCOMPARE(manager.connectInput(QUuid::createUuid()).message, QStringLiteral("Input not found."));
    }

    void unknownFunctionsNamePerProtocol()
    {
        EngineRig rig;
        ViscaFake camera;
        const QUuid visca = addCamera(rig, QStringLiteral("Sony VISCA over IP"), camera.address());
        const QUuid sony = addCamera(rig, QStringLiteral("Sony CGI PTZ"), QStringLiteral("127.0.0.1:9"));
        PtzManager manager(*rig.engine);
        QCOMPARE(manager.command(visca, QStringLiteral("PTZSpin"), 1).message, QStringLiteral("Unknown PTZ function: PTZSpin"));
        // The refusal repeats the function name in the caller's spelling, and its wording depends
        // on the device: VISCA calls a name unknown, Sony CGI calls it not available.
        QCOMPARE(manager.command(sony, QStringLiteral("ptzFocusStop"), 1).message,
                 QStringLiteral("ptzFocusStop is not available for Sony CGI cameras yet."));
        ControlDevices::PtzPosition stored;
        stored.valid = true;
        // The position is marked valid, so the refusal comes from the device type. The next check
        // is the reverse: a device that can move, given a default position that is not valid.
        QCOMPARE(manager.moveToPosition(sony, stored).message,
                 QStringLiteral("Stored positions are not available for Sony CGI PTZ yet."));
        QCOMPARE(manager.moveToPosition(visca, ControlDevices::PtzPosition()).message,
                 QStringLiteral("The PTZ virtual input has no stored position."));
    }

    void simulatedCameraMoves()
    {
        EngineRig rig;
        const QUuid key = addCamera(rig, QStringLiteral("Test PTZ"), QString());
        PtzManager manager(*rig.engine);
        QVERIFY(!manager.position(key).valid); // asking never opens
        QVERIFY(!manager.isConnected(key));
        // A diagonal moves both axes with one command: 0.125 is worth 12.5 units on pan and on
        // tilt.
        QVERIFY(manager.command(key, QStringLiteral("PTZMoveUpRight"), 0.125).ok);
        for (int i = 0; i < 20; ++i)
            manager.command(key, QStringLiteral("PTZZoomIn"), 1);
        ControlDevices::PtzPosition p = manager.position(key);
        QVERIFY(p.valid);
        QCOMPARE(p.pan, 13.0); // 12.5 rounds away from zero
        QCOMPARE(p.tilt, 13.0);
        QCOMPARE(p.zoom, 16384.0);
        // Home returns pan and tilt to 0 and leaves zoom at 16384. The position is a copy, so it
        // has to be read again to see the change.
        manager.command(key, QStringLiteral("PTZHome"), -1);
        p = manager.position(key);
        QCOMPARE(p.pan, 0.0);
        QCOMPARE(p.zoom, 16384.0);
    }

    void uvcCameraStepsUntilStopped()
    {
        EngineRig rig;
        // UVC control works only on a camera input, hence the Capture kind; the device path comes
        // from deviceId and not from the PTZ address.
        const QUuid key = rig.addInput(QStringLiteral("Webcam"), kelm::InputKind::Capture);
        InputItem *input = rig.engine->findInputForWrite(key);
        input->ptzDevice = QStringLiteral("UVC PTZ");
        input->deviceId = QStringLiteral("/dev/video7");
        auto shared = std::make_shared<FakeUvc::Shared>();
        shared->ranges.pan = {-36000, 36000, 3600, 0, false};
        shared->ranges.tilt = {-36000, 36000, 3600, 0, false};
        shared->ranges.zoom = {0, 500, 1, 100, false};
        PtzManager manager(*rig.engine);
        // The factory must be set before the first command, which opens the device. The lambda
        // holds its own reference to the shared state, so the manager's device and the test see
        // the same values.
        manager.uvcFactory = [shared] { return std::make_unique<FakeUvc>(shared); };

        QVERIFY(manager.command(key, QStringLiteral("PTZMoveRight"), 1).ok);
        // The first step runs at once: 4 % of 72000 is 2880, below one step of 3600.
        QCOMPARE(shared->values[0], 3600L);
        // One command keeps stepping while the event loop runs, so pan reaches three steps, 10800,
        // without another call.
        QTRY_VERIFY(shared->values[0] >= 3 * 3600);
        QVERIFY(manager.command(key, QStringLiteral("PTZMoveStop"), 1).ok);
        // The value is noted after the stop and compared 150 ms later; a stepping timer left
        // running would change it.
        const long stoppedAt = shared->values[0];
        QTest::qWait(150);
        QCOMPARE(shared->values[0], stoppedAt);
        QCOMPARE(shared->values[1], 0L);

        QVERIFY(manager.command(key, QStringLiteral("PTZHome"), 1).ok);
        QCOMPARE(shared->values[0], 0L);
        ControlDevices::PtzPosition far;
        far.valid = true;
        far.pan = 99999;
        far.zoom = 250;
        QVERIFY(manager.moveToPosition(key, far).ok);
        QCOMPARE(shared->values[0], 36000L); // clamped to the range
        QCOMPARE(manager.position(key).zoom, 250.0);
        // No focus range was set on the fake, so the manager reports the axis as missing instead
        // of sending a value.
        QCOMPARE(manager.command(key, QStringLiteral("PTZFocusFar"), 1).message,
                 QStringLiteral("This camera has no focus control."));

        input = rig.engine->findInputForWrite(key);
        input->deviceId = QStringLiteral("/dev/video3");
        // A new address drops the connection; opening again finds no camera at the new path.
        rig.call(QStringLiteral("SetInputControlProperty"), keyText(key), QStringLiteral("PtzAddress,x"));
        // The text written by FakeUvc::open reaches the caller unchanged as the result message.
        QCOMPARE(manager.connectInput(key).message, QStringLiteral("no such camera"));
    }
};

VASK_TEST_CLASS(PtzManagerTest)
#include "tst_ptzmanager.moc"
