// Passwords of PTZ camera addresses: typed into "SetInputControlProperty" or arriving in an older
// production, they go to the secret store and never into the input record or the production
// file; an HTTP camera on loopback that asks for a login gets them, and only the camera they
// were stored for.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/ptzcredentials.h"
#include "control/ptzmanager.h"
#include "control/ptzpasswordmodule.h"
#include "preset/elementtable.h"
#include "preset/presetdocument.h"
#include "preset/presetxml.h"
#include "preset/productiondocument.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using kelm::control::PtzManager;
using kelm::control::PtzPasswordModule;
using kelm::testing::EngineRig;

namespace {

// Answers every request without an Authorization header with a Basic login challenge.
struct LoginCamera
{
    QTcpServer server;
    QStringList requests; // the head of every request, as received

    LoginCamera()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    qsizetype end;
                    while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
                        const QString head = QString::fromLatin1(buffer->left(end));
                        buffer->remove(0, end + 4);
                        requests.append(head);
                        socket->write(head.contains(QLatin1String("Authorization:"), Qt::CaseInsensitive)
                                          ? "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"
                                          : "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"cam\"\r\n"
                                            "Content-Length: 0\r\n\r\n");
                    }
                });
            }
        });
    }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }
};

QString keyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

} // namespace

class PtzPasswordsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_secrets;

private Q_SLOTS:
    void splitting_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("password");
        QTest::addRow("url") << "http://admin:pa%3Ass@10.0.0.5:8080" << "http://admin@10.0.0.5:8080" << "pa:ss";
        QTest::addRow("no scheme") << "admin:pw@10.0.0.5" << "admin@10.0.0.5" << "pw";
        QTest::addRow("user only") << "http://admin@10.0.0.5" << "http://admin@10.0.0.5" << "";
        QTest::addRow("plain address") << "192.168.0.10" << "192.168.0.10" << "";
    }
    void splitting()
    {
        QFETCH(QString, address);
        QFETCH(QString, kept);
        QFETCH(QString, password);
        const kelm::control::PtzAddressParts parts = kelm::control::splitPtzPassword(address);
        QCOMPARE(parts.address, kept);
        QCOMPARE(parts.password, password);
    }

    void typedPasswordNeverReachesTheProduction()
    {
        EngineRig rig;
        auto &module = rig.addModule<PtzPasswordModule>();
        module.secretFolder = m_secrets.path();
        LoginCamera camera;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        const QUuid other = rig.addInput(QStringLiteral("Cam 2"));
        for (const QUuid &k : {key, other})
            QVERIFY(rig.call(QStringLiteral("SetInputControlProperty"), keyText(k), QStringLiteral("PtzDevice,Panasonic CGI PTZ")).ok);
        const QString typed = QStringLiteral(" http://admin:s3cr3t@%1 ").arg(camera.hostPort());
        QVERIFY(rig.call(QStringLiteral("SetInputControlProperty"), keyText(key), QStringLiteral("PtzAddress,") + typed).ok);
        const QString kept = QStringLiteral("http://admin@%1").arg(camera.hostPort());
        QCOMPARE(rig.engine->findInput(key)->ptzAddress, kept);
        const QByteArray written =
            kelm::writePresetXml(kelm::preset::inputElementsOf(*rig.engine), kelm::preset::toPresetDocument(*rig.engine));
        QVERIFY(!written.contains("s3cr3t"));
        // The second camera names the same address without ever being given the password.
        QVERIFY(rig.call(QStringLiteral("SetInputControlProperty"), keyText(other), QStringLiteral("PtzAddress,") + kept).ok);

        PtzManager manager(*rig.engine);
        manager.secretFolder = m_secrets.path();
        QVERIFY(manager.command(key, QStringLiteral("PTZHome"), -1).ok);
        QTRY_COMPARE(camera.requests.size(), 2);
        QVERIFY(camera.requests[0].startsWith(QLatin1String("GET /cgi-bin/aw_ptz?cmd=%23APC80008000&res=1 ")));
        QVERIFY(camera.requests[1].contains(QLatin1String("Authorization: Basic ")
                                            + QString::fromLatin1(QByteArray("admin:s3cr3t").toBase64())));

        QVERIFY(manager.command(other, QStringLiteral("PTZHome"), -1).ok);
        QTRY_VERIFY(camera.requests.size() >= 3);
        QTest::qWait(200);
        for (int i = 2; i < camera.requests.size(); ++i)
            QVERIFY2(!camera.requests[i].contains(QLatin1String("s3cr3t")) && !camera.requests[i].contains(
                         QString::fromLatin1(QByteArray("admin:s3cr3t").toBase64())),
                     qPrintable(camera.requests[i]));
    }

    void olderProductionLosesItsPasswordOnOpening()
    {
        EngineRig rig;
        rig.addModule<PtzPasswordModule>().secretFolder = m_secrets.path();
        kelm::preset::PresetDocument document = kelm::preset::toPresetDocument(*rig.engine);
        kelm::InputItem camera;
        camera.key = QUuid::createUuid();
        camera.title = QStringLiteral("Cam");
        camera.ptzDevice = QStringLiteral("Sony CGI PTZ");
        camera.ptzAddress = QStringLiteral("http://root:hunter2@10.0.0.9");
        document.inputs.append(camera);
        kelm::preset::applyPresetDocument(*rig.engine, document, QString());
        const kelm::InputItem *opened = rig.engine->findInput(camera.key);
        QVERIFY(opened);
        QCOMPARE(opened->ptzAddress, QStringLiteral("http://root@10.0.0.9"));
        QCOMPARE(kelm::control::storedPtzPassword(m_secrets.path(), camera.key, opened->ptzAddress),
                 QStringLiteral("hunter2"));
        const QByteArray written =
            kelm::writePresetXml(kelm::preset::inputElementsOf(*rig.engine), kelm::preset::toPresetDocument(*rig.engine));
        QVERIFY(!written.contains("hunter2"));
    }

    void unwritableStoreRefusesTheAddress()
    {
        EngineRig rig;
        rig.addModule<PtzPasswordModule>().secretFolder = QStringLiteral("/proc/vask-no-such-folder");
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        const kelm::FunctionResult result = rig.call(QStringLiteral("SetInputControlProperty"), keyText(key),
                                                     QStringLiteral("PtzAddress,http://a:b@10.0.0.1"));
        QVERIFY(!result.ok);
        QVERIFY(!result.message.contains(QLatin1String(":b@")));
        QCOMPARE(rig.engine->findInput(key)->ptzAddress, QString());
    }
};

VASK_TEST_CLASS(PtzPasswordsTest)
#include "tst_ptzpasswords.moc"
