// A whole call on the real page host: the session's host page off screen, and headless Chromium
// as the guest with a fake camera (a solid colour) and microphone (a tone), joined through a
// small signalling fixture that stands for the call service. The guest's picture must reach the
// media cache and its tone the mixer ring; the guest must get the stamped return picture of the
// program and the program's tone as its mix-minus.
#include "app/i18n.h"
#include "audio/audioengine.h"
#include "audio/audioring.h"
#include "call/callmessages.h"
#include "call/callmodule.h"
#include "call/callprotocol.h"
#include "call/callsession.h"
#include "call/returnvideohub.h"
#include "core/clock.h"
#include "core/engine.h"
#include "core/kinds/inputtypesmodule.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "common/testmain.h"
#include "webview/webengine.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtEndian>

#include <cmath>
#include <unistd.h>

using namespace kelm;

namespace {

bool prepare()
{
    kelm::web::prepareWebEngine(384);
    return true;
}
[[maybe_unused]] const bool prepared = prepare();

constexpr QRgb kGuestColour = 0xffc83228; // what the fake camera shows
constexpr double kGuestTone = 1000.0;     // what the fake microphone plays
constexpr double kProgramTone = 440.0;    // what the program's other input plays
constexpr QRgb kProgramColour = 0xff2060e0;

// With VASK_TRIAL_DIR set, a run by hand keeps the pictures it checked there.
void saveTrialPicture(const QString &name, const QImage &picture)
{
    const QString folder = qEnvironmentVariable("VASK_TRIAL_DIR");
    if (!folder.isEmpty())
        picture.save(folder + QLatin1Char('/') + name);
}

// A Y4M file of one colour for the fake camera.
void writeY4m(const QString &path, QColor colour)
{
    const int w = 320, h = 240;
    const double r = colour.red(), g = colour.green(), b = colour.blue();
    const auto y = uchar(std::lround(16 + 0.257 * r + 0.504 * g + 0.098 * b));
    const auto u = uchar(std::lround(128 - 0.148 * r - 0.291 * g + 0.439 * b));
    const auto v = uchar(std::lround(128 + 0.439 * r - 0.368 * g - 0.071 * b));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("YUV4MPEG2 W%1 H%2 F30:1 Ip A1:1 C420jpeg\n").arg(w).arg(h).toLatin1());
    for (int f = 0; f < 30; ++f) {
        file.write("FRAME\n");
        file.write(QByteArray(w * h, char(y)));
        file.write(QByteArray(w * h / 4, char(u)));
        file.write(QByteArray(w * h / 4, char(v)));
    }
}

// A WAV file of a stereo sine for the fake microphone.
void writeWav(const QString &path, double hz)
{
    const int rate = 48000, frames = rate * 2;
    QByteArray data(frames * 4, '\0');
    for (int i = 0; i < frames; ++i) {
        const auto s = qint16(std::lround(12000 * std::sin(2 * M_PI * hz * i / rate)));
        qToLittleEndian<qint16>(s, data.data() + 4 * i);
        qToLittleEndian<qint16>(s, data.data() + 4 * i + 2);
    }
    QByteArray header("RIFF");
    auto word = [&header](quint32 v) { char b[4]; qToLittleEndian<quint32>(v, b); header.append(b, 4); };
    auto half = [&header](quint16 v) { char b[2]; qToLittleEndian<quint16>(v, b); header.append(b, 2); };
    word(36 + data.size());
    header += "WAVEfmt ";
    word(16); half(1); half(2); word(rate); word(rate * 4); half(4); half(16);
    header += "data";
    word(data.size());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header + data);
}

// The strongest of a few frequencies in a block of interleaved stereo samples (Goertzel).
double power(const std::vector<float> &samples, double hz)
{
    const double k = 2 * std::cos(2 * M_PI * hz / 48000);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < samples.size(); i += 2) {
        const double s0 = samples[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The fixture's side of one guest: its socket, and what it reported.
struct Guest
{
    QWebSocket *socket = nullptr;
    QString name;
    QImage still;
    double toneHz = 0;
};

// The production of a call: the program shows a colour input and plays a tone through the
// mixer; frames render, sound mixes (without devices) and the return video hub runs.
struct LiveProduction
{
    LiveProduction()
    {
        engine.addModule(std::make_unique<InputTypeFunctionsModule>(engine));
        engine.addModule(std::make_unique<call::CallModule>(engine));
        run("AddInput", {}, "Colour|2060e0");
        run("Cut", "1", {});
        audio.setOutputsDisabled(true);
        audio.start(QStringLiteral("none"));
        toneRing = audio.mixer().addInput(toneKey, QStringLiteral("tone"));
        QHash<QUuid, audio::InputMixParams> params;
        audio::InputMixParams on;
        on.gainLeft = on.gainRight = 0.5f;
        on.audible = 1.0f;
        params.insert(toneKey, on);
        audio.mixer().setInputParams(params, audio::MasterMixParams());
        QObject::connect(&toneTimer, &QTimer::timeout, [this] {
            std::vector<float> block(2 * 960);
            for (int i = 0; i < 960; ++i, ++tonePhase)
                block[2 * i] = block[2 * i + 1] = float(0.4 * std::sin(2 * M_PI * kProgramTone * tonePhase / 48000));
            toneRing->write(block.data(), 960);
        });
        toneTimer.start(20);
    }
    ~LiveProduction() { audio.mixer().resetInputStrip(toneKey); }

    void run(const QString &function, const QString &input, const QString &value)
    {
        const FunctionResult result = engine.executeFunction(function, input, value, {}, {}, {}, OriginUser);
        if (!result.ok)
            qFatal("%s: %s", qPrintable(function), qPrintable(result.message));
    }
    QUuid addCall(const QString &description)
    {
        run("AddInput", {}, description);
        return engine.state().inputs.constLast().key;
    }
    call::SessionContext context()
    {
        call::SessionContext context;
        context.engine = &engine;
        context.mediaCache = &cache;
        context.audioEngine = &audio;
        context.returnHub = &hub;
        context.stamp = true;
        context.translatePage = i18n::translateHtmlTemplate;
        return context;
    }
    QRgb middle(const QUuid &key) const
    {
        const QImage picture = cache.image(key);
        return picture.isNull() ? QRgb(0) : picture.pixel(picture.width() / 2, picture.height() / 2);
    }

    Engine engine{std::make_shared<ManualClock>()};
    MediaCache cache{engine, QSize(1280, 720)};
    CpuCompositor compositor{&cache, QSize(1280, 720)};
    RenderEngine render{engine, cache, &compositor, 30};
    OutputFrames outputs{engine, cache, render};
    call::ReturnVideoHub hub{&outputs, 30};
    media::AudioEngine audio;
    const QUuid toneKey = QUuid::createUuid();
    std::shared_ptr<audio::AudioRing> toneRing;
    qint64 tonePhase = 0;
    QTimer toneTimer;
};

} // namespace

class CallPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("VASK"));
        kelm::web::installWebHost();
        if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
            QSKIP("chromium is not installed");
    }

    void aGuestJoinsAndMediaFlowBothWays()
    {
        QTemporaryDir dir;
        writeY4m(dir.filePath("camera.y4m"), QColor(kGuestColour));
        writeWav(dir.filePath("tone.wav"), kGuestTone);

        LiveProduction live;
        const QUuid callKey = live.addCall("VideoCall|Password=GUESTPASS");
        call::CallSession session(*live.engine.findInput(callKey), live.context());
        Engine &engine = live.engine;
        MediaCache &cache = live.cache;
        RenderEngine &render = live.render;
        media::AudioEngine &audio = live.audio;

        // The signalling fixture: the guest's page over HTTP and its socket.
        QWebSocketServer signalling(QStringLiteral("fixture"), QWebSocketServer::NonSecureMode);
        QVERIFY(signalling.listen(QHostAddress::LocalHost, 0));
        Guest guest;
        connect(&signalling, &QWebSocketServer::newConnection, this, [&] {
            guest.socket = signalling.nextPendingConnection();
            guest.socket->setParent(&signalling);
            connect(guest.socket, &QWebSocket::textMessageReceived, this, [&](const QString &text) {
                const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
                const QString t = m.value("t").toString();
                if (t == "join" && m.value("password").toString() == "GUESTPASS") {
                    guest.name = m.value("name").toString();
                    session.attachGuest(1, guest.name);
                } else if (t == "sdp" || t == "ice") {
                    session.deliverSignal(m);
                } else if (t == "still") {
                    const QByteArray png = QByteArray::fromBase64(m.value("png").toString().section(',', 1).toLatin1());
                    guest.still = QImage::fromData(png, "PNG");
                } else if (t == "tone") {
                    guest.toneHz = m.value("hz").toDouble();
                } else if (t == "fail") {
                    qWarning("guest: %s", qPrintable(m.value("text").toString()));
                }
            });
        });
        QString offer;
        connect(&session, &call::CallSession::sendToGuest, this, [&](int, const QJsonObject &m) {
            if (m.value("t").toString() == "sdp")
                offer = m.value("sdp").toObject().value("sdp").toString();
            if (guest.socket)
                guest.socket->sendTextMessage(QString::fromUtf8(call::messageText(m)));
        });
        QFile page(QStringLiteral(VASK_TEST_DATA "/guest.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray guestPage = page.readAll();
        QHttpServer http;
        http.route("/guest.html", [&guestPage] { return QHttpServerResponse("text/html", guestPage); });
        const quint16 httpPort = http.listen(QHostAddress::LocalHost);
        QVERIFY(httpPort != 0);

        // The call input's own sound as the mixer takes it from its ring.
        QMutex heardMutex;
        std::vector<float> heard;
        const int inputTap = audio.addInputTap(callKey, [&](const float *samples, int count, qint64) {
            QMutexLocker lock(&heardMutex);
            if (heard.size() < 2 * 48000)
                heard.insert(heard.end(), samples, samples + 2 * count);
        }, 0);

        // The render engine's ticks take the cached pictures in and render the program.
        render.start();
        QTRY_VERIFY_WITH_TIMEOUT(session.pageReady(), 30000);
        // Before a guest the input shows the page's card.
        QTRY_VERIFY_WITH_TIMEOUT(!cache.image(callKey).isNull(), 30000);
        QCOMPARE(session.runtime().state, int(call::CallWaiting));
        QTest::qWait(300);
        saveTrialPicture(QStringLiteral("host-card.png"), cache.image(callKey));
        QStringList arguments{"--headless", "--disable-gpu", "--use-fake-device-for-media-stream",
                              "--use-fake-ui-for-media-stream", "--disable-background-networking", "--no-first-run",
                              "--autoplay-policy=no-user-gesture-required",
                              "--disable-features=WebRtcHideLocalIpsWithMdns",
                              "--use-file-for-fake-video-capture=" + dir.filePath("camera.y4m"),
                              "--use-file-for-fake-audio-capture=" + dir.filePath("tone.wav"),
                              "--user-data-dir=" + dir.filePath("guest-profile")};
        if (::geteuid() == 0)
            arguments << "--no-sandbox";
        arguments << QStringLiteral("http://127.0.0.1:%1/guest.html?ws=%2").arg(httpPort).arg(signalling.serverPort());
        QProcess chromium;
        chromium.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        chromium.start(QStringLiteral("chromium"), arguments);
        QVERIFY(chromium.waitForStarted());

        QTRY_COMPARE_WITH_TIMEOUT(session.runtime().state, int(call::CallConnected), 60000);
        // The page's offer asks for stereo Opus at 64 kbit/s and sends the return picture and mix.
        // (The engine writes the parameters back in its own order.)
        const QRegularExpression opusLine(QStringLiteral("a=rtpmap:(\\d+) opus/48000/2"));
        const QString opus = opusLine.match(offer).captured(1);
        QVERIFY(!opus.isEmpty());
        const QString fmtp = QRegularExpression(QStringLiteral("a=fmtp:%1 ([^\r\n]*)").arg(opus)).match(offer).captured(1);
        const QStringList parameters = fmtp.split(QLatin1Char(';'));
        for (const char *wanted : {"stereo=1", "sprop-stereo=1", "maxaveragebitrate=64000"})
            QVERIFY2(parameters.contains(QLatin1String(wanted)), qPrintable(fmtp));
        QCOMPARE(offer.count(QStringLiteral("a=sendrecv")), 2);
        QTRY_COMPARE_WITH_TIMEOUT(engine.findInput(callKey)->title, QStringLiteral("VASK CONNECT - Guest One"), 5000);

        // The guest's picture: the page shows it whole, so the middle of the input is its colour.
        const auto middle = [&] { return live.middle(callKey); };
        QTRY_VERIFY2_WITH_TIMEOUT(near(middle(), kGuestColour, 24),
                                  qPrintable(QStringLiteral("%1 %2x%3").arg(middle(), 8, 16).arg(cache.image(callKey).width()).arg(cache.image(callKey).height())),
                                  30000);

        // The guest's sound: its tone, not the program's, in the input's ring.
        QTRY_VERIFY_WITH_TIMEOUT(session.guestAudioFrames() > 48000, 30000);
        {
            QMutexLocker lock(&heardMutex);
            heard.clear();
        }
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            QMutexLocker lock(&heardMutex);
            return heard.size() >= 2 * 48000;
        }(), 30000);
        {
            QMutexLocker lock(&heardMutex);
            QVERIFY2(power(heard, kGuestTone) > 20 * power(heard, kProgramTone),
                     qPrintable(QStringLiteral("%1 / %2").arg(power(heard, kGuestTone)).arg(power(heard, kProgramTone))));
        }
        audio.removeRouteTap(inputTap);

        // The program (the colour input) goes back to the guest, stamped, with the program's tone.
        QTRY_VERIFY_WITH_TIMEOUT(!guest.still.isNull(), 60000);
        quint64 stamp = 0;
        QTRY_VERIFY_WITH_TIMEOUT(!guest.still.isNull() && call::readStampTime(guest.still, &stamp), 30000);
        // Below the time code the still is the program's colour.
        QVERIFY2(near(guest.still.pixel(guest.still.width() / 2, guest.still.height() * 3 / 4), kProgramColour, 24),
                 qPrintable(QString::number(guest.still.pixel(guest.still.width() / 2, guest.still.height() * 3 / 4), 16)));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(guest.toneHz - kProgramTone) < 20, 30000);
        saveTrialPicture(QStringLiteral("host-page.png"), cache.image(callKey));
        saveTrialPicture(QStringLiteral("guest-return.png"), guest.still);

        chromium.kill();
        chromium.waitForFinished();
    }

    // Another session joins the first in Connect mode through the fixture, which stands for the
    // first switcher's call server: each page shows the other's return picture, the program.
    void connectModeJoinsASecondSession()
    {
        LiveProduction live;
        const QUuid hostKey = live.addCall("VideoCall|Password=GUESTPASS");
        call::CallSession host(*live.engine.findInput(hostKey), live.context());
        QWebSocketServer server(QStringLiteral("fixture"), QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QWebSocket *remote = nullptr;
        QJsonObject join;
        connect(&server, &QWebSocketServer::newConnection, this, [&] {
            remote = server.nextPendingConnection();
            remote->setParent(&server);
            connect(remote, &QWebSocket::textMessageReceived, this, [&](const QString &text) {
                const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
                const QString t = m.value("t").toString();
                if (t == "join") {
                    join = m;
                    remote->sendTextMessage(QStringLiteral("{\"t\":\"joined\",\"host\":\"Main\",\"iceServers\":[]}"));
                    host.attachGuest(2, m.value("name").toString());
                } else if (t == "sdp" || t == "ice") {
                    host.deliverSignal(m);
                }
            });
        });
        connect(&host, &call::CallSession::sendToGuest, this, [&](int, const QJsonObject &m) {
            if (remote)
                remote->sendTextMessage(QString::fromUtf8(call::messageText(m)));
        });
        const QUuid joinerKey = live.addCall(
            QStringLiteral("VideoCall|Connect|Address=127.0.0.1:%1|Password=GUESTPASS|Name=Studio B").arg(server.serverPort()));
        call::CallSession joiner(*live.engine.findInput(joinerKey), live.context());
        live.render.start();
        QTRY_COMPARE_WITH_TIMEOUT(joiner.runtime().state, int(call::CallConnected), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(host.runtime().state, int(call::CallConnected), 10000);
        QCOMPARE(join.value("role").toString(), QStringLiteral("remote"));
        QCOMPARE(join.value("password").toString(), QStringLiteral("GUESTPASS"));
        QCOMPARE(joiner.runtime().guestName, QStringLiteral("Main"));
        QTRY_VERIFY2_WITH_TIMEOUT(near(live.middle(joinerKey), kProgramColour, 24),
                                  qPrintable(QString::number(live.middle(joinerKey), 16)), 30000);
        QTRY_VERIFY2_WITH_TIMEOUT(near(live.middle(hostKey), kProgramColour, 24),
                                  qPrintable(QString::number(live.middle(hostKey), 16)), 30000);
        saveTrialPicture(QStringLiteral("connect-page.png"), live.cache.image(joinerKey));
    }
};

VASK_TEST_CLASS(CallPageTest)
#include "tst_callpage.moc"
