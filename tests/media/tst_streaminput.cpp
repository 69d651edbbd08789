#include "common/testmain.h"
#include "mediafixture.h"
#include "rtspfixture.h"
#include "sourcefixture.h"
#include "srtpeer.h"
#include "streamfixture.h"
#include "streamsenders.h"

#include "audio/audioring.h"
#include "media/inputsourcemanager.h"
#include "media/sourcekinds.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <cmath>
#include <mutex>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;
using streamtest::StreamSender;

namespace {

const QString kPassphrase = QStringLiteral("correct horse 1");

QString encodedPassphrase()
{
    return QString::fromLatin1(QUrl::toPercentEncoding(kPassphrase));
}

// A Stream input added as the API adds it, served by the program's own source kinds.
struct StreamRig
{
    MediaRig rig;
    InputSourceManager manager{*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(),
                               extraSourceKinds()};
    QUuid key;

    bool add(const QString &description, QString *why)
    {
        const FunctionResult result = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Stream|") + description);
        if (!result.ok) {
            *why = result.message;
            return false;
        }
        key = rig.state().inputs.constFirst().key;
        rig.cache->syncInputs();
        return true;
    }
    QString status() const { return rig.state().inputs.constFirst().statusText; }
    MediaSource *source() const { return manager.sources().source(key); }

    // The grey level in the middle of the input's latest picture; -1 before the first one.
    int centreGrey()
    {
        rig.cache->update();
        const QImage &picture = rig.cache->image(key);
        if (picture.width() < 4 || picture.height() < 4)
            return -1;
        return qGray(picture.pixel(picture.width() / 2, picture.height() / 2));
    }

    // True once three clearly different pictures were seen: the sender's frame counter advances.
    bool picturesAdvance(int ms, StreamSender *sender = nullptr)
    {
        QSet<int> levels;
        return QTest::qWaitFor([&] {
            if (sender)
                sender->keepRunning();
            const int grey = centreGrey();
            if (grey >= 0)
                levels.insert(grey / 8);
            return levels.size() >= 3;
        }, ms);
    }

    // True once the input's ring holds a tenth of a second of audible sound.
    bool soundArrives(int ms)
    {
        MediaSource *made = source();
        const std::shared_ptr<audio::AudioRing> ring = made ? made->ring() : nullptr;
        if (!ring)
            return false;
        float peak = 0.0f;
        std::vector<float> block(2 * 480);
        return QTest::qWaitFor([&] {
            while (ring->stats().fill >= 480) {
                ring->read(block.data(), 480);
                for (float v : block)
                    peak = std::max(peak, std::abs(v));
            }
            return ring->stats().written >= 4800 && peak > 0.05f;
        }, ms);
    }
};

// Every log line written while it lives, from any thread (FFmpeg's own lines included).
class LogLines
{
public:
    LogLines()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&LogLines::handle);
    }
    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    static LogLines *&current()
    {
        static LogLines *instance = nullptr;
        return instance;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        LogLines *self = current();
        if (!self)
            return;
        {
            std::lock_guard lock(self->m_mutex);
            self->m_lines << message;
        }
        if (self->m_previous)
            self->m_previous(type, context, message);
    }

    mutable std::mutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// What a case needs besides ffmpeg: a server of its own.
enum class Peer { None, Nginx, NginxHls, Rtsp };

} // namespace

class StreamInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!libavReady(&why))
            QSKIP(qPrintable(why));
        for (const char *tool : {"ffmpeg", "srt-live-transmit"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is needed as a sender").arg(QLatin1String(tool))));
        }
    }

    // Every stream type against a real sender: the picture's frame counter advances in the media
    // cache, the tone reaches the input's ring, a stopped sender shows the input's status (where
    // the input is the one that calls) and a restarted one is taken up again by itself.
    void showsPicturesAndSoundOfEverySender_data()
    {
        QTest::addColumn<QString>("description"); // after "Stream|"; <P> is the port, <S> the server's
        QTest::addColumn<QStringList>("output");  // ffmpeg's output arguments
        QTest::addColumn<QStringList>("relay");   // srt-live-transmit's arguments, when it carries the stream
        QTest::addColumn<int>("peer");
        QTest::addColumn<bool>("stopShowsStatus");
        QTest::addColumn<bool>("restarts");
        QTest::addColumn<QStringList>("secrets"); // never in a log line
        const QStringList ts{"-c:v", "mpeg2video", "-c:a", "mp2", "-f", "mpegts"};
        const QStringList flv{"-c:v", "flv1", "-c:a", "aac", "-ar", "44100", "-f", "flv"};
        const QString srtQuery = "pbkeylen=16&passphrase=" + encodedPassphrase();
        QTest::addRow("transport stream over UDP")
            << "<P>|Transport Stream over UDP|300|False|0|True|0|127.0.0.1"
            << ts + QStringList{"udp://127.0.0.1:<P>?pkt_size=1316"} << QStringList() << int(Peer::None) << false << true << QStringList();
        QTest::addRow("transport stream over TCP, listening")
            << "<P>|Transport Stream over TCP|300|False|0|True|0|127.0.0.1"
            << ts + QStringList{"tcp://127.0.0.1:<P>"} << QStringList() << int(Peer::None) << false << true << QStringList();
        QTest::addRow("transport stream pulled over TCP")
            << "127.0.0.1:<P>|Transport Stream over TCP Pull|300"
            << ts + QStringList{"tcp://127.0.0.1:<P>?listen=1"} << QStringList() << int(Peer::None) << true << true
            << QStringList();
        QTest::addRow("HTTP with a password")
            << "http://viewer:pa55word@127.0.0.1:<P>/live.ts|URL (HTTP / HLS / RTMP)|300"
            << QStringList{"-listen", "1"} + ts + QStringList{"http://127.0.0.1:<P>/live.ts"} << QStringList()
            << int(Peer::None) << true << true << QStringList{"pa55word"};
        QTest::addRow("RTMP with a stream key")
            << "rtmp://127.0.0.1:<S>/live/k3ys3cret|URL (HTTP / HLS / RTMP)|300"
            << flv + QStringList{"rtmp://127.0.0.1:<S>/live/k3ys3cret"} << QStringList() << int(Peer::Nginx) << false
            << true << QStringList{"k3ys3cret"};
        QTest::addRow("HLS") << "http://127.0.0.1:<S>/hls/cam2.m3u8|URL (HTTP / HLS / RTMP)|300"
                             << QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-c:a", "aac", "-f", "flv",
                                            "rtmp://127.0.0.1:<R>/live/cam2"}
                             << QStringList() << int(Peer::NginxHls) << false << false << QStringList();
        QTest::addRow("RTSP over TCP") << "rtsp://127.0.0.1:<P>/live|RTSP over TCP|300" << QStringList() << QStringList()
                                       << int(Peer::Rtsp) << true << true << QStringList();
        QTest::addRow("RTSP over UDP") << "rtsp://127.0.0.1:<P>/live|RTSP over UDP|300" << QStringList() << QStringList()
                                       << int(Peer::Rtsp) << true << true << QStringList();
        QTest::addRow("SRT caller") << "srt://127.0.0.1:<P>?" + srtQuery + "|SRT (Caller)"
                                    << ts + QStringList{"-"}
                                    << QStringList{"-q", "file://con", "srt://:<P>?mode=listener&" + srtQuery}
                                    << int(Peer::None) << true << true << QStringList{kPassphrase, encodedPassphrase()};
        QTest::addRow("SRT listener") << "srt://127.0.0.1:<P>?mode=listener&" + srtQuery + "|SRT (Listener)|0|False|0|True|0|127.0.0.1"
                                      << ts + QStringList{"-"}
                                      << QStringList{"-q", "file://con", "srt://127.0.0.1:<P>?mode=caller&" + srtQuery}
                                      << int(Peer::None) << false << true << QStringList{kPassphrase, encodedPassphrase()};
    }
    void showsPicturesAndSoundOfEverySender()
    {
        QFETCH(QString, description);
        QFETCH(QStringList, output);
        QFETCH(QStringList, relay);
        QFETCH(int, peer);
        QFETCH(bool, stopShowsStatus);
        QFETCH(bool, restarts);
        QFETCH(QStringList, secrets);
        const LogLines log;
        const QString port = QString::number(srttest::freshPort());
        QString why;
        streamtest::NginxPeer nginx;
        streamtest::RtspServer rtsp;
        QString serverPort;
        if (peer == int(Peer::Nginx) || peer == int(Peer::NginxHls)) {
            if (!streamtest::NginxPeer::available(&why))
                QSKIP(qPrintable(why));
            if (peer == int(Peer::NginxHls))
                nginx.enableHls();
            QVERIFY2(nginx.start(&why), qPrintable(why));
            serverPort = QString::number(peer == int(Peer::NginxHls) ? nginx.httpPort() : nginx.rtmpPort());
        } else if (peer == int(Peer::Rtsp)) {
            if (!streamtest::RtspServer::available(&why))
                QSKIP(qPrintable(why));
            QVERIFY2(rtsp.start(port.toInt(), &why), qPrintable(why));
        }
        const auto fill = [&](QString text) {
            return text.replace("<P>", port).replace("<S>", serverPort).replace("<R>", QString::number(nginx.rtmpPort()));
        };
        for (QString &arg : output)
            arg = fill(arg);
        for (QString &arg : relay)
            arg = fill(arg);

        StreamRig stream;
        QVERIFY2(stream.add(fill(description), &why), qPrintable(why));
        StreamSender sender(output, relay);
        const bool fromFfmpeg = !output.isEmpty();
        if (fromFfmpeg) {
            // A listening input opens its port first; a sender that called too early is started again.
            QTest::qWait(300);
            QVERIFY(sender.start());
        }
        const int firstWait = peer == int(Peer::NginxHls) ? 40000 : 20000;
        QVERIFY2(stream.picturesAdvance(firstWait, fromFfmpeg ? &sender : nullptr), qPrintable(stream.status()));
        QVERIFY(stream.soundArrives(10000));
        QCOMPARE(stream.status(), QString());
        const auto checkLog = [&] {
            const QStringList lines = log.lines();
            QVERIFY(!lines.filter(QStringLiteral(" opening ")).isEmpty());
            for (const QString &secret : secrets)
                QVERIFY2(lines.filter(secret).isEmpty(), qPrintable(lines.filter(secret).join('\n')));
        };
        checkLog();
        if (!restarts)
            return;

        sender.stop();
        rtsp.stop();
        if (stopShowsStatus)
            QVERIFY(QTest::qWaitFor([&] { return !stream.status().isEmpty(); }, 20000));
        if (fromFfmpeg)
            QVERIFY(sender.start());
        else
            QVERIFY2(rtsp.start(port.toInt(), &why), qPrintable(why));
        QVERIFY2(stream.picturesAdvance(25000, fromFfmpeg ? &sender : nullptr), qPrintable(stream.status()));
        QVERIFY(QTest::qWaitFor([&] { return stream.status().isEmpty(); }, 5000));
        checkLog();
    }

    // A viewer that joins an RTMP stream between two keyframes (x264's default interval: 250
    // pictures, 10 s here) first gets no decodable picture: the input waits for the keyframe
    // and shows it, instead of deciding the stream has no video.
    void joinsBetweenKeyframes()
    {
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        streamtest::NginxPeer nginx;
        QVERIFY2(nginx.start(&why), qPrintable(why));
        const QString url = QStringLiteral("rtmp://127.0.0.1:%1/live/late").arg(nginx.rtmpPort());
        StreamSender sender({"-c:v", "libx264", "-preset", "ultrafast", "-g", "250", "-c:a", "aac", "-ar", "44100",
                             "-f", "flv", url});
        QVERIFY(sender.start());
        QTest::qWait(3000); // past the first keyframe
        StreamRig stream;
        QVERIFY2(stream.add(url + QStringLiteral("|URL (HTTP / HLS / RTMP)|300"), &why), qPrintable(why));
        QVERIFY2(stream.picturesAdvance(20000, &sender), qPrintable(stream.status()));
        QCOMPARE(stream.status(), QString());
    }

    // A stream that really has no video says so in the input's status once the wait for a late
    // keyframe is over; its sound plays meanwhile.
    void aStreamWithoutVideoSaysSo()
    {
        const QString port = QString::number(srttest::freshPort());
        StreamRig stream;
        QString why;
        QVERIFY2(stream.add(port + QStringLiteral("|Transport Stream over UDP|300|False|0|True|0|127.0.0.1"), &why),
                 qPrintable(why));
        QTest::qWait(300);
        StreamSender sender({"-vn", "-c:a", "mp2", "-f", "mpegts", "udp://127.0.0.1:" + port + "?pkt_size=1316"});
        QVERIFY(sender.start());
        QVERIFY(stream.soundArrives(10000));
        QVERIFY(QTest::qWaitFor([&] {
            sender.keepRunning();
            return !stream.status().isEmpty();
        }, 25000));
        QCOMPARE(stream.status(), QCoreApplication::translate("LibavInput", "스트림에 영상이 없습니다"));
    }

    // Addresses that would read local files or run other protocols are refused when the input is
    // added, naming the scheme; nothing is opened.
    void refusesLocalAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addRow("file") << "file:/etc/passwd";
        QTest::addRow("pipe") << "pipe:0";
        QTest::addRow("concat") << "concat:/etc/passwd";
    }
    void refusesLocalAddresses()
    {
        QFETCH(QString, address);
        StreamRig stream;
        QString why;
        QVERIFY(!stream.add(address + "|URL (HTTP / HLS / RTMP)", &why));
        QVERIFY2(why.contains(QLatin1Char('"') + address.section(':', 0, 0) + QLatin1String(":\"")), qPrintable(why));
        QVERIFY(!stream.source());
    }

    // An RTMPS server whose certificate the system does not trust is refused, although it serves
    // a stream.
    void refusesAnUntrustedTlsPeer()
    {
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        streamtest::NginxPeer nginx;
        QVERIFY2(nginx.makeCertificate(&why), qPrintable(why));
        QVERIFY2(nginx.start(&why), qPrintable(why));
        StreamSender sender({"-c:v", "flv1", "-c:a", "aac", "-ar", "44100", "-f", "flv",
                             QStringLiteral("rtmp://127.0.0.1:%1/live/cam3").arg(nginx.rtmpPort())});
        QVERIFY(sender.start());
        StreamRig stream;
        QVERIFY2(stream.add(QStringLiteral("rtmps://localhost:%1/live/cam3|URL (HTTP / HLS / RTMP)|300").arg(nginx.tlsPort()),
                            &why),
                 qPrintable(why));
        const QString refused = QCoreApplication::translate("LibavInput", "스트림을 열 수 없음: %1").section('%', 0, 0);
        QVERIFY2(QTest::qWaitFor([&] { return stream.status().startsWith(refused); }, 15000), qPrintable(stream.status()));
        QCOMPARE(stream.centreGrey(), -1);
    }

    // A new title alone leaves the running connection be; a new buffer starts it again at once,
    // under the new title.
    void restartsOnlyWhenTheStreamSettingsChange()
    {
        const LogLines log;
        StreamRig stream;
        QString why;
        // Nobody listens there: the input tries again every 3 s, each try an "opening" line.
        QVERIFY2(stream.add(QStringLiteral("127.0.0.1:%1|Transport Stream over TCP Pull|300").arg(srttest::freshPort()), &why),
                 qPrintable(why));
        const auto openings = [&] { return log.lines().filter(QStringLiteral(" opening ")); };
        QVERIFY(QTest::qWaitFor([&] { return openings().size() == 1; }, 5000));
        stream.rig.item(stream.key).title = QStringLiteral("Renamed");
        stream.manager.applyAll();
        QTest::qWait(1000);
        QCOMPARE(openings().size(), 1);
        stream.rig.item(stream.key).media.bufferMs = 500;
        stream.manager.applyAll();
        QVERIFY(QTest::qWaitFor([&] { return openings().size() == 2; }, 1000));
        QVERIFY2(openings().last().startsWith(QStringLiteral("Renamed opening")), qPrintable(openings().last()));
    }

    // An input waiting for its sender lets go at once when it is removed.
    void removingAWaitingInputEndsAtOnce()
    {
        StreamRig stream;
        QString why;
        QVERIFY2(stream.add(QString::number(srttest::freshPort()) + "|Transport Stream over TCP|300|False|0|True|0|127.0.0.1",
                            &why),
                 qPrintable(why));
        QTest::qWait(500);
        QElapsedTimer timer;
        timer.start();
        stream.rig.removeInput(stream.key);
        QVERIFY(QTest::qWaitFor([&] { return !stream.source(); }, 5000));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }
};

VASK_TEST_CLASS(StreamInputTest)
#include "tst_streaminput.moc"
