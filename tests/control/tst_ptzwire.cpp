// The camera messages byte for byte: VISCA drives, positions and replies, the Panasonic and Sony
// CGI commands with their speed scaling, the camera URLs and the address parser.
#include "common/testmain.h"
#include "control/ptzdevicetypes.h"
#include "control/ptzwire.h"

#include <QTest>

using namespace kelm::control;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

class PtzWireTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viscaMessages_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("up at 0.5") << viscaPanTiltDrive(0, 0.5) << hex("81 01 06 01 0D 0B 03 01 FF");
        QTest::addRow("down-right at 1") << viscaPanTiltDrive(7, 1.0) << hex("81 01 06 01 18 14 02 02 FF");
        QTest::addRow("stop keeps the speed bytes") << viscaPanTiltDrive(8, 0.0) << hex("81 01 06 01 01 01 03 03 FF");
        QTest::addRow("speed above 1 clamps") << viscaPanTiltDrive(2, 7.0) << hex("81 01 06 01 18 14 01 03 FF");
        QTest::addRow("zoom tele at 0.5") << viscaZoomDrive(1, 0.5) << hex("81 01 04 07 24 FF");
        QTest::addRow("zoom wide at 0") << viscaZoomDrive(-1, 0.0) << hex("81 01 04 07 30 FF");
        QTest::addRow("zoom stop") << viscaZoomDrive(0, 1.0) << hex("81 01 04 07 00 FF");
        QTest::addRow("focus near at 1") << viscaFocusDrive(-1, 1.0) << hex("81 01 04 08 37 FF");
        QTest::addRow("velocity pan 0.3 tilt 0.9") << viscaPanTiltVelocity(0.3, 0.9) << hex("81 01 06 01 08 12 02 01 FF");
        QTest::addRow("negative pan") << viscaAbsolutePosition(-2448, 291, 0.5)
                                      << hex("81 01 06 02 0D 0B 0F 06 07 00 00 01 02 03 FF");
        QTest::addRow("zoom above range") << viscaZoomDirect(20000) << hex("81 01 04 47 04 00 00 00 FF");
        QTest::addRow("negative zoom") << viscaZoomDirect(-5) << hex("81 01 04 47 00 00 00 00 FF");
        QTest::addRow("command header") << viscaOverIpPacket(viscaHome(), 1, kViscaCommand)
                                        << hex("01 00 00 05 00 00 00 01 81 01 06 04 FF");
        QTest::addRow("reset header") << viscaOverIpPacket(viscaSequenceReset(), 0, kViscaControl)
                                      << hex("02 00 00 01 00 00 00 00 01");
    }
    void viscaMessages()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, bytes);
        QCOMPARE(message.toHex(' '), bytes.toHex(' '));
    }

    void viscaReplies_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addRow("pan-tilt") << hex("01 11 00 0B 00 00 00 05 90 50 0F 06 07 00 00 01 02 03 FF")
                                  << int(ViscaPosition::PanTilt) << -2448 << 291;
        QTest::addRow("zoom") << hex("01 11 00 07 00 00 00 06 90 50 04 00 00 00 FF") << int(ViscaPosition::Zoom)
                              << 16384 << 0;
        QTest::addRow("length field disagrees") << hex("01 11 00 0C 00 00 00 05 90 50 0F 06 07 00 00 01 02 03 FF")
                                                << int(ViscaPosition::None) << 0 << 0;
        QTest::addRow("acknowledgement") << hex("01 11 00 03 00 00 00 05 90 41 FF") << int(ViscaPosition::None) << 0 << 0;
        QTest::addRow("error reply of position length") << hex("01 11 00 07 00 00 00 05 90 60 02 00 00 00 FF")
                                                        << int(ViscaPosition::None) << 0 << 0;
    }
    void viscaReplies()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        const ViscaPosition position = parseViscaReply(viscaReplyPayload(datagram));
        QCOMPARE(int(position.kind), kind);
        if (kind == ViscaPosition::PanTilt) {
            QCOMPARE(position.pan, a);
            QCOMPARE(position.tilt, b);
        } else if (kind == ViscaPosition::Zoom) {
            QCOMPARE(position.zoom, a);
        }
    }

    void cgiTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("tilt up at 0.5") << panasonicPanTiltCommand(0, 0.5) << "#PTS5075";
        QTest::addRow("stop") << panasonicPanTiltCommand(8, 0.5) << "#PTS5050";
        QTest::addRow("left at 0") << panasonicPanTiltCommand(2, 0.0) << "#PTS4950";
        QTest::addRow("zoom tele at 0.5") << panasonicZoomCommand(1, 0.5) << "#Z75";
        QTest::addRow("zoom wide at 1") << panasonicZoomCommand(-1, 1.0) << "#Z01";
        QTest::addRow("absolute position") << panasonicAbsolutePosition(255, 65535) << "#APC00FFFFFF";
        QTest::addRow("velocity, pan still") << panasonicPanTiltVelocity(0.0, -1.0) << "#PTS5001";
        QTest::addRow("sony up at 0.5")
            << sonyMoveUrl(QStringLiteral("10.0.0.5"), 0, 0.5).toString() << "http://10.0.0.5/command/ptzf.cgi?Move=up,4";
        QTest::addRow("sony zoom stop") << sonyZoomUrl(QStringLiteral("10.0.0.5"), 0, 0.5).toString()
                                        << "http://10.0.0.5/command/ptzf.cgi?Move=stop,zoom";
        QTest::addRow("panasonic keeps scheme and port, drops the path")
            << panasonicUrl(QStringLiteral("https://10.0.0.7:8443/old?x=1"), QStringLiteral("#Z50")).toString()
            << "https://10.0.0.7:8443/cgi-bin/aw_ptz?cmd=%23Z50&res=1";
        QTest::addRow("no credentials in the request")
            << panasonicUrl(QStringLiteral("http://admin:secret@10.0.0.7"), QStringLiteral("#D11")).toString()
            << "http://10.0.0.7/cgi-bin/aw_ptz?cmd=%23D11&res=1";
    }
    void cgiTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addRow("default port") << " 192.168.0.10 " << true << "192.168.0.10" << 52381;
        QTest::addRow("own port") << "192.168.0.10:1259" << true << "192.168.0.10" << 1259;
        QTest::addRow("url form") << "visca://10.1.1.2:5000" << true << "10.1.1.2" << 5000;
        QTest::addRow("ipv6 keeps the default port") << "::1" << true << "::1" << 52381;
        QTest::addRow("host name") << "camera.local" << false << "" << 0;
        QTest::addRow("port out of range") << "10.0.0.1:70000" << false << "" << 0;
        QTest::addRow("port not a number") << "10.0.0.1:abc" << false << "" << 0;
        QTest::addRow("empty") << "" << false << "" << 0;
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, ok);
        QFETCH(QString, host);
        QFETCH(int, port);
        QHostAddress parsedHost;
        quint16 parsedPort = 0;
        QCOMPARE(parsePtzAddress(address, 52381, &parsedHost, &parsedPort), ok);
        if (ok) {
            QCOMPARE(parsedHost, QHostAddress(host));
            QCOMPARE(int(parsedPort), port);
        }
    }

    void deviceKinds()
    {
        QCOMPARE(ptzDeviceTypes().size(), 10);
        QCOMPARE(ptzDeviceTypes().first(), QStringLiteral("None"));
        QCOMPARE(ptzDeviceKind(QStringLiteral("iSmart VISCA UDP")), QStringLiteral("visca-udp"));
        QCOMPARE(ptzDeviceKind(QStringLiteral("PTZ Optics VISCA UDP")), QStringLiteral("visca-udp"));
        QCOMPARE(ptzDeviceKind(QStringLiteral("sony cgi ptz")), QString()); // exact match only
        QCOMPARE(ptzDeviceKind(QStringLiteral("PTZ Optics ZCAM")), QString());
        int direction = -1;
        QVERIFY(ptzMoveDirection(QStringLiteral("ptzMoveDownLeft"), &direction));
        QCOMPARE(direction, 6);
        QVERIFY(!ptzMoveDirection(QStringLiteral("PTZMoveToVirtualInputPosition"), &direction));
    }
};

VASK_TEST_CLASS(PtzWireTest)
#include "tst_ptzwire.moc"
