// The AI camera steering a real peer: a VISCA-over-IP camera played by a python3 UDP socket on
// 127.0.0.1:52381 gets continuous pan moves while a person is seen right of the middle, through the
// program's PTZ driver and the PTZ manager, then a stop (sent twice) once the analysis stalls;
// and the driver says why when the PTZ control is not running.
#include "app/aicamerawiring.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/ptzmanager.h"
#include "vision/aicameramanager.h"
#include "vision/aicameramodule.h"
#include "vision/analyzer.h"
#include "vision/visionservice.h"

#include <QProcess>
#include <QUdpSocket>
#include <QTimer>
#include <QtTest>

using namespace kelm;

namespace {

// Prints "ready" once bound (or "busy"), then every datagram on a line of its own: the sender's
// port and the bytes in hex (other programs may send to the camera's well-known port too).
const char *const kPeer = R"(
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
try:
    s.bind(("127.0.0.1", 52381))
except OSError as e:
    print("busy", e, flush=True)
    sys.exit(0)
print("ready", flush=True)
while True:
    data, sender = s.recvfrom(2048)
    print(sender[1], data.hex(" "), flush=True)
)";

class RightOfCentre final : public vision::Analyzer
{
public:
    bool analyse(const QImage &, vision::Detections *out, QString *) override
    {
        vision::Face face;
        face.box = QRectF(0.8, 0.2, 0.1, 0.16);
        face.landmarks = {QPointF(0.83, 0.26), QPointF(0.87, 0.26), QPointF(0.85, 0.29), QPointF(0.835, 0.32),
                          QPointF(0.865, 0.32)};
        face.score = 0.9f;
        out->faces = {face};
        out->persons = {vision::Person{QRectF(0.75, 0.15, 0.2, 0.8), 0.9f}};
        return true;
    }
    QString backend() const override { return QStringLiteral("test"); }
    QString description() const override { return {}; }
};

} // namespace

class AiCameraWiringTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viscaPeerGetsMovesThenAStop()
    {
        QProcess peer;
        peer.start(QStringLiteral("python3"), {QStringLiteral("-u"), QStringLiteral("-c"), QString::fromLatin1(kPeer)});
        QVERIFY(peer.waitForStarted());
        QVERIFY(peer.waitForReadyRead(10000));
        const QByteArray first = peer.readLine().trimmed();
        if (first.startsWith("busy")) {
            peer.waitForFinished();
            QSKIP(qPrintable(QStringLiteral("127.0.0.1:52381 is taken: %1").arg(QString::fromLatin1(first))));
        }
        QCOMPARE(first, QByteArray("ready"));

        testing::EngineRig rig;
        rig.addModule<vision::AiCameraModule>();
        const QUuid key = rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
        rig.input(1).ptzDevice = QStringLiteral("Sony VISCA over IP");
        rig.input(1).ptzAddress = QStringLiteral("127.0.0.1:52381");
        rig.input(1).aiCamera.enabled = true;
        rig.input(1).aiCamera.mode = 2;
        control::PtzManager ptz(*rig.engine);
        vision::VisionService service;
        service.setAnalyzerFactory([](bool, QString *) -> std::unique_ptr<vision::Analyzer> {
            return std::make_unique<RightOfCentre>();
        });
        bool stalled = false;
        qint64 serial = 0;
        service.setFrameSource(
            [&stalled](const QUuid &) { return stalled ? QImage() : QImage(64, 36, QImage::Format_RGB32); },
            [&serial](const QUuid &) { return ++serial; });
        vision::AiCameraManager manager(*rig.engine, &service);
        startup::AiCameraWiring wiring(manager, std::make_unique<startup::ControlPtzDriver>([&ptz] { return &ptz; }));
        QTimer frames;
        QObject::connect(&frames, &QTimer::timeout, &manager, &vision::AiCameraManager::onFrame);
        frames.start(20);

        QList<QByteArray> received; // from the PTZ manager's socket
        const auto read = [&] {
            QString error;
            const control::PtzConnection *connection = ptz.connectionFor(key, &error);
            const QByteArray ours = connection && connection->socket
                                        ? QByteArray::number(connection->socket->localPort()) + ' '
                                        : QByteArray("-");
            while (peer.canReadLine()) {
                const QByteArray line = peer.readLine().trimmed();
                if (line.startsWith(ours))
                    received << line.mid(ours.size());
            }
        };
        // Pan right (02), tilt held (03), and the same with both stopped (03 03).
        const auto panRight = [&received] {
            return int(std::count_if(received.cbegin(), received.cend(), [](const QByteArray &line) {
                return line.contains("81 01 06 01") && line.endsWith("02 03 ff");
            }));
        };
        const auto stops = [&received] {
            return int(std::count_if(received.cbegin(), received.cend(), [](const QByteArray &line) {
                return line.contains("81 01 06 01") && line.endsWith("03 03 ff");
            }));
        };
        QTRY_VERIFY_WITH_TIMEOUT((read(), panRight() >= 2), 15000);
        QCOMPARE(manager.statusFor(key).state, vision::AiCameraState::Tracking);
        QCOMPARE(stops(), 0);

        stalled = true;
        QTRY_VERIFY_WITH_TIMEOUT((read(), stops() >= 2), 5000);
        const int moves = panRight();
        QTest::qWait(700);
        read();
        QVERIFY2(stops() == 2, received.join('\n').constData());
        QCOMPARE(panRight(), moves);
        // Numbered VISCA commands, besides the resets of the sequence number.
        QVERIFY(std::any_of(received.cbegin(), received.cend(),
                            [](const QByteArray &line) { return line.startsWith("02 00 00 01"); }));
        for (const QByteArray &line : std::as_const(received))
            QVERIFY2(line.startsWith("01 00 00") || line.startsWith("02 00 00 01"), line.constData());
        peer.kill();
        peer.waitForFinished();
    }

    void driverWithoutPtzControl()
    {
        startup::ControlPtzDriver driver([]() -> control::PtzManager * { return nullptr; });
        QString error;
        QVERIFY(!driver.move(QUuid::createUuid(), 0.5, 0.0, 0.0, &error));
        QCOMPARE(error, QStringLiteral("PTZ control is not running."));
        testing::EngineRig rig;
        control::PtzManager ptz(*rig.engine);
        startup::ControlPtzDriver real([&ptz] { return &ptz; });
        const QUuid camera = rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
        QVERIFY(!real.move(camera, 0.5, 0.0, 0.0, &error));
        QCOMPARE(error, QStringLiteral("No PTZ device."));
    }
};

VASK_TEST_CLASS(AiCameraWiringTest)
#include "tst_aicamerawiring.moc"
