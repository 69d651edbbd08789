// "/api/vision": the document without a service or a manager, with a runtime that failed, and
// over HTTP with an analysis (curl, keys sorted, values to 4 decimals), behind the server's login.
#include "api/apiserver.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "vision/aicameramanager.h"
#include "vision/analyzer.h"
#include "vision/visionapi.h"
#include "vision/visionservice.h"

#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

using namespace kelm;
using namespace kelm::vision;

namespace {

// One person with a face at fixed places.
class FixedAnalyzer final : public Analyzer
{
public:
    bool analyse(const QImage &, Detections *out, QString *) override
    {
        Face face;
        face.box = QRectF(0.12345, 0.2, 0.1, 0.15);
        face.landmarks = {QPointF(0.15, 0.25), QPointF(0.2, 0.25), QPointF(0.175, 0.28), QPointF(0.16, 0.31),
                          QPointF(0.19, 0.31)};
        face.score = 0.9f;
        out->faces = {face};
        out->persons = {Person{QRectF(0.05, 0.15, 0.25, 0.8), 0.9f}};
        return true;
    }
    QString backend() const override { return QStringLiteral("fixed"); }
    QString description() const override { return {}; }
};

// 1 a camera with its AI camera on, 2 a video with it off, 3 a camera in the AI track category,
// 4 an audio input.
struct ApiRig : testing::EngineRig
{
    ApiRig()
    {
        addInput(QStringLiteral("Cam"), InputKind::Capture);
        addInput(QStringLiteral("Clip"), InputKind::Video);
        addInput(QStringLiteral("Track \"A\" <b>"), InputKind::Capture);
        addInput(QStringLiteral("Mic"), InputKind::Audio);
        input(1).aiCamera.enabled = true;
        input(3).category = 7;
        input(3).aiCamera.shot = 4;
    }
};

struct Answer
{
    QByteArray body;
    QByteArray status;
};

Answer curl(quint16 port, const QStringList &extra = {})
{
    QProcess curl;
    curl.start(QStringLiteral("curl"), QStringList{QStringLiteral("-s"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                                                   QStringLiteral("--max-time"), QStringLiteral("10"), QStringLiteral("-w"),
                                                   QStringLiteral("\n%{http_code} %{content_type}")}
                                           + extra
                                           + QStringList{QStringLiteral("http://127.0.0.1:%1/api/vision?x=1").arg(port)});
    if (!curl.waitForStarted() || !QTest::qWaitFor([&curl] { return curl.state() == QProcess::NotRunning; }, 15000))
        return {};
    const QByteArray out = curl.readAllStandardOutput();
    const qsizetype split = out.lastIndexOf('\n');
    return {out.left(split), out.mid(split + 1)};
}

QJsonObject inputAt(const QJsonObject &doc, int i)
{
    return doc.value(QLatin1String("inputs")).toArray().at(i).toObject();
}

} // namespace

class VisionApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("written");
        QTest::addRow("0.12345") << 0.12345 << 0.1235;
        QTest::addRow("-0.00005") << -0.00005 << -0.0001;
        QTest::addRow("0.99994") << 0.99994 << 0.9999;
        QTest::addRow("2") << 2.0 << 2.0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(double, written);
        QCOMPARE(round4(value), written);
        QCOMPARE(rectJson(QRectF(value, 0, 1, 1)).at(0).toDouble(), written);
        QVERIFY(rectJson(QRectF(0.2, 0.2, 0, 1)).isEmpty());
        QVERIFY(rectJson(QRectF(0.2, 0.2, 1, -1)).isEmpty());
    }

    // Without a service inputs are listed by whether they run the AI camera alone, with no frame;
    // without a manager their AI camera objects carry no state.
    void withoutServiceOrManager()
    {
        ApiRig rig;
        QJsonObject doc = visionStatusJson(*rig.engine, nullptr, nullptr);
        QCOMPARE(doc.value(QLatin1String("available")), QJsonValue(false));
        QCOMPARE(doc.value(QLatin1String("backend")), QJsonValue(QString()));
        QVERIFY(!doc.contains(QLatin1String("error")));
        for (const char *load : {"cpuPercent", "busyPercent", "msPerFrame"})
            QCOMPARE(doc.value(QLatin1String(load)), QJsonValue(0));
        const QJsonArray inputs = doc.value(QLatin1String("inputs")).toArray();
        QCOMPARE(inputs.size(), 2);
        const QJsonObject track = inputAt(doc, 1);
        QCOMPARE(track.value(QLatin1String("number")), QJsonValue(3));
        QCOMPARE(track.value(QLatin1String("key")), QJsonValue(rig.key(3).toString(QUuid::WithoutBraces)));
        QCOMPARE(track.value(QLatin1String("title")), QJsonValue(QStringLiteral("Track \"A\" <b>")));
        QVERIFY(!track.contains(QLatin1String("frame")));
        QVERIFY(!track.contains(QLatin1String("subjects")));
        const QJsonObject camera = track.value(QLatin1String("aiCamera")).toObject();
        QCOMPARE(camera.keys(), (QStringList{"active", "enabled", "mode", "paused", "reason", "shot"}));
        QCOMPARE(camera.value(QLatin1String("active")), QJsonValue(true));
        QCOMPARE(camera.value(QLatin1String("enabled")), QJsonValue(false));
        QCOMPARE(camera.value(QLatin1String("shot")), QJsonValue(QStringLiteral("Custom")));
        QCOMPARE(camera.value(QLatin1String("mode")), QJsonValue(QStringLiteral("Digital")));

        // A manager without a service: every watched input reads NoRuntime.
        AiCameraManager manager(*rig.engine, nullptr);
        manager.tick(0.0);
        doc = visionStatusJson(*rig.engine, nullptr, &manager);
        const QJsonObject withState = inputAt(doc, 0).value(QLatin1String("aiCamera")).toObject();
        QCOMPARE(withState.value(QLatin1String("state")), QJsonValue(QStringLiteral("NoRuntime")));
        QCOMPARE(withState.value(QLatin1String("zoom")), QJsonValue(1));
        QCOMPARE(withState.value(QLatin1String("trackId")), QJsonValue(0));
        QCOMPARE(withState.value(QLatin1String("onAir")), QJsonValue(false));
        QCOMPARE(withState.value(QLatin1String("limited")), QJsonValue(false));
    }

    // The runtime failed to start: not available, and the error says why; a registered input whose
    // analysis failed is listed without a frame.
    void runtimeFailed()
    {
        ApiRig rig;
        VisionService service;
        service.setAnalyzerFactory([](bool, QString *error) -> std::unique_ptr<Analyzer> {
            *error = QStringLiteral("no models here");
            return nullptr;
        });
        service.setFrameSource([](const QUuid &) { return QImage(8, 8, QImage::Format_RGB32); }, {});
        service.setInputRate(rig.key(2), 10); // registered although its AI camera is off
        service.submitFrames();
        QTRY_COMPARE(service.state(), int(VisionService::Unavailable));
        const QJsonObject doc = visionStatusJson(*rig.engine, &service, nullptr);
        QCOMPARE(doc.value(QLatin1String("available")), QJsonValue(false));
        QVERIFY(doc.value(QLatin1String("error")).toString().contains(QLatin1String("no models here")));
        QCOMPARE(doc.value(QLatin1String("inputs")).toArray().size(), 3);
        QCOMPARE(inputAt(doc, 1).value(QLatin1String("number")), QJsonValue(2));
        QVERIFY(!inputAt(doc, 1).contains(QLatin1String("frame")));
    }

    // Over HTTP: one compact document, its keys in order and its numbers to 4 decimals, with the
    // latest analysis of the framed input; refused without the login when one is asked for.
    void routeOverHttp()
    {
        ApiRig rig;
        VisionService service;
        service.setAnalyzerFactory(
            [](bool, QString *) -> std::unique_ptr<Analyzer> { return std::make_unique<FixedAnalyzer>(); });
        qint64 serial = 0;
        service.setFrameSource([](const QUuid &) { return QImage(64, 36, QImage::Format_RGB32); },
                               [&serial](const QUuid &) { return ++serial; });
        AiCameraManager manager(*rig.engine, &service);
        QTRY_VERIFY_WITH_TIMEOUT((manager.tick(0.02), service.latestResult(rig.key(1)).ok), 10000);
        ApiServer server(*rig.engine);
        installVisionApi(server, &service, &manager);
        QString error;
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const Answer answer = curl(server.port());
        QCOMPARE(answer.status, QByteArray("200 application/json"));
        const QByteArray &body = answer.body;
        QVERIFY2(body.startsWith("{\"available\":true,\"backend\":\"fixed\",\"busyPercent\":"), body.constData());
        QVERIFY(!body.contains('\n'));
        QVERIFY(body.indexOf("\"cpuPercent\"") < body.indexOf("\"inputs\""));
        QVERIFY(body.indexOf("\"inputs\"") < body.indexOf("\"msPerFrame\""));
        QVERIFY2(body.contains("\"face\":[0.1235,0.2,0.1,0.15]"), body.constData());
        QVERIFY(body.contains("\"title\":\"Track \\\"A\\\" <b>\""));
        const QJsonObject doc = QJsonDocument::fromJson(body).object();
        const QJsonObject framed = inputAt(doc, 0);
        const QJsonObject frame = framed.value(QLatin1String("frame")).toObject();
        QCOMPARE(frame.value(QLatin1String("width")), QJsonValue(64));
        QCOMPARE(frame.value(QLatin1String("height")), QJsonValue(36));
        QVERIFY(frame.value(QLatin1String("sequence")).toInteger() >= 1);
        QVERIFY(frame.value(QLatin1String("ageMs")).toInteger() >= 0);
        const QJsonObject subject = framed.value(QLatin1String("subjects")).toArray().at(0).toObject();
        QCOMPARE(subject.keys(), (QStringList{"centreX", "eyeLine", "face", "headHeight", "id", "landmarks", "missed",
                                              "person", "yaw"}));
        QCOMPARE(subject.value(QLatin1String("landmarks")).toArray().size(), 5);
        QCOMPARE(subject.value(QLatin1String("landmarks")).toArray().at(0).toArray().size(), 2);
        QCOMPARE(subject.value(QLatin1String("headHeight")).toDouble(), 0.21);
        const QString state = framed.value(QLatin1String("aiCamera")).toObject().value(QLatin1String("state")).toString();
        QVERIFY2(state == QLatin1String("Tracking") || state == QLatin1String("Starting"), qPrintable(state));

        ApiServer::AccessSettings access;
        access.password = QStringLiteral("secret");
        access.localWithoutLogin = false;
        server.setAccess(access);
        QCOMPARE(curl(server.port()).status.left(3), QByteArray("401"));
        QCOMPARE(curl(server.port(), {QStringLiteral("-u"), QStringLiteral("admin:secret")}).status.left(3),
                 QByteArray("200"));
    }
};

VASK_TEST_CLASS(VisionApiTest)
#include "tst_visionapi.moc"
