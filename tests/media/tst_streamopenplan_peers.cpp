#include "common/testmain.h"
#include "mediafixture.h"
#include "srtpeer.h"
#include "streamfixture.h"
#include "media/streaminputopen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTest>

#include <optional>
#include <thread>

using namespace kelm;
using namespace kelm::media;

namespace {

// An ffmpeg process sending a test picture to `target`, as an MPEG transport stream unless told;
// ended with the test.
class FfmpegSender
{
public:
    explicit FfmpegSender(const QString &target, const QStringList &format = {"-c:v", "mpeg2video", "-f", "mpegts"})
    {
        m_process.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-re", "-f",
                                                              "lavfi", "-i", "testsrc=size=160x90:rate=25", "-t", "60"}
                                                      + format + QStringList{target});
    }
    ~FfmpegSender()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    bool started() { return m_process.waitForStarted(5000); }

private:
    QProcess m_process;
};

// A static HTTP server on loopback over one folder.
// Serves a folder over HTTP on a free loopback port. A port taken between choosing and binding
// ends the server at once, so it tries again on another.
class HttpFolder
{
public:
    explicit HttpFolder(const QString &folder)
    {
        for (int attempt = 0; attempt < 3 && !m_serving; ++attempt) {
            stop();
            m_port = srttest::freshPort();
            m_process.start(QStringLiteral("python3"), {"-m", "http.server", "--bind", "127.0.0.1", "--directory",
                                                        folder, QString::number(m_port)});
            m_serving = m_process.waitForStarted(5000) && waitUntilServing();
        }
    }
    ~HttpFolder() { stop(); }
    bool serving() const { return m_serving; }
    int port() const { return m_port; }

private:
    // A busy machine can take seconds to start python: wait while it runs.
    bool waitUntilServing()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && m_process.state() != QProcess::NotRunning) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
            if (socket.waitForConnected(500))
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    QProcess m_process;
    int m_port = 0;
    bool m_serving = false;
};

bool hasVideo(const AVFormatContext *format)
{
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            return true;
    }
    return false;
}

// Opens again until the sender is up, the time is over or `stop` is raised.
// The context keeps the stop flag for its whole life (its close asks it too), so the flag given
// must outlive the context returned; without one, nothing interrupts the open.
FormatPtr openWithin(const StreamPlan &plan, int ms, QString *error, const std::atomic<bool> *stop = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        FormatPtr format = openStreamDemuxer(plan, stop, error);
        if (format || timer.elapsed() > ms || (stop && stop->load()))
            return format;
        QThread::msleep(200);
    }
}

// One second of transport stream in `file`.
bool writeSegment(const QString &file)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                            "testsrc=size=160x90:rate=25", "-t", "1", "-c:v", "mpeg2video", "-f",
                                            "mpegts", file});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0;
}

bool writeText(const QString &file, const QByteArray &text)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}

} // namespace

class StreamDemuxerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty() || QStandardPaths::findExecutable("python3").isEmpty())
            QSKIP("ffmpeg and python3 are needed as peers");
    }

    void pullsATransportStreamOverTcp()
    {
        const int port = srttest::freshPort();
        FfmpegSender sender(QStringLiteral("tcp://127.0.0.1:%1?listen=1").arg(port));
        QVERIFY(sender.started());
        InputStreamSettings settings;
        settings.streamType = "Transport Stream over TCP Pull";
        settings.url = QStringLiteral("127.0.0.1:%1").arg(port);
        QString error;
        const FormatPtr format = openWithin(makeStreamPlan(settings), 10000, &error);
        QVERIFY2(format, qPrintable(error));
        QVERIFY(hasVideo(format.get()));
        QCOMPARE(QString::fromLatin1(format->iformat->name), QStringLiteral("mpegts"));
    }

    void receivesATransportStreamOverUdp()
    {
        const int port = srttest::freshPort();
        InputStreamSettings settings;
        settings.streamType = "Transport Stream over UDP";
        settings.url = QString::number(port);
        settings.bindAddress = "127.0.0.1";
        FfmpegSender sender(QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(port));
        QVERIFY(sender.started());
        QString error;
        const FormatPtr format = openWithin(makeStreamPlan(settings), 10000, &error);
        QVERIFY2(format, qPrintable(error));
        QVERIFY(hasVideo(format.get()));
    }

    void pullsRtmpFromAServer()
    {
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        streamtest::NginxPeer server;
        QVERIFY2(server.start(&why), qPrintable(why));
        const QString address = QStringLiteral("rtmp://127.0.0.1:%1/live/cam1").arg(server.rtmpPort());
        FfmpegSender sender(address, {"-c:v", "flv1", "-f", "flv"});
        QVERIFY(sender.started());
        InputStreamSettings settings;
        settings.streamType = "URL (HTTP / HLS / RTMP)";
        settings.url = address;
        QString error;
        const FormatPtr format = openWithin(makeStreamPlan(settings), 15000, &error);
        QVERIFY2(format, qPrintable(error));
        QVERIFY(hasVideo(format.get()));
    }

    // A playlist may name its segments by any address; only the protocols of its own type are followed.
    void hlsPlaylistCannotReachLocalFiles_data()
    {
        QTest::addColumn<QString>("segment");
        QTest::addColumn<bool>("opens");
        QTest::addRow("segment over http") << "seg.ts" << true;
        QTest::addRow("segment as a local file") << "file:%1/seg.ts" << false;
    }
    void hlsPlaylistCannotReachLocalFiles()
    {
        QFETCH(QString, segment);
        QFETCH(bool, opens);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeSegment(folder.filePath("seg.ts")));
        const QByteArray playlist = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n"
                                    "#EXTINF:1.0,\n"
                                    + QString(segment).replace("%1", folder.path()).toUtf8()
                                    + "\n#EXT-X-ENDLIST\n";
        QVERIFY(writeText(folder.filePath("index.m3u8"), playlist));
        HttpFolder server(folder.path());
        QVERIFY(server.serving());
        InputStreamSettings settings;
        settings.streamType = "URL (HTTP / HLS / RTMP)";
        settings.url = QStringLiteral("http://127.0.0.1:%1/index.m3u8").arg(server.port());
        std::atomic<bool> stop{false};
        QString error;
        const FormatPtr format = openStreamDemuxer(makeStreamPlan(settings), &stop, &error);
        QCOMPARE(format && hasVideo(format.get()), opens);
    }

    // Our side as caller and as listener, encrypted, against ffmpeg as the other side.
    void receivesSrtWithAPassphrase_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("senderMode");
        QTest::addRow("caller") << "SRT (Caller)" << "listener";
        QTest::addRow("listener") << "SRT (Listener)" << "caller";
    }
    void receivesSrtWithAPassphrase()
    {
        QFETCH(QString, type);
        QFETCH(QString, senderMode);
        const int port = srttest::freshPort();
        const QString passphrase = QStringLiteral("correct horse 1");
        InputStreamSettings settings;
        settings.streamType = type;
        settings.srtHost = "127.0.0.1";
        settings.bindAddress = "127.0.0.1";
        settings.srtPort = port;
        settings.srtPassphrase = passphrase;
        settings.srtKeyLength = 16;
        const StreamPlan plan = makeStreamPlan(settings);
        QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
        // The open runs on its own thread: a listening side waits there until the sender calls.
        QString error;
        std::atomic<bool> stop{false}, done{false}; // before the context, which asks it until it closes
        FormatPtr format;
        const auto open = [&] {
            format = openWithin(plan, 15000, &error, &stop);
            done = true;
        };
        const QString target = QStringLiteral("srt://127.0.0.1:%1?mode=%2&pbkeylen=16&passphrase=%3")
                                   .arg(port)
                                   .arg(senderMode, QString::fromLatin1(QUrl::toPercentEncoding(passphrase)));
        std::optional<std::thread> reader;
        std::optional<FfmpegSender> sender;
        if (senderMode == QLatin1String("listener")) {
            // Our caller gives up after a few tries: it calls once ffmpeg, slow to start on a busy
            // machine, has bound its port.
            sender.emplace(target);
            QTRY_VERIFY_WITH_TIMEOUT(srttest::udpPortBound(port), 30000);
            reader.emplace(open);
        } else {
            reader.emplace(open);
            QThread::msleep(300);
            sender.emplace(target);
        }
        const bool started = sender->started();
        // A listening open has no time limit of its own.
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < 20000)
            QThread::msleep(50);
        stop = true;
        reader->join();
        QVERIFY(started);
        QVERIFY2(format, qPrintable(error));
        QVERIFY(hasVideo(format.get()));
    }

    void stopEndsAWaitingOpen()
    {
        InputStreamSettings settings;
        settings.streamType = "Transport Stream over TCP";
        settings.url = QString::number(srttest::freshPort());
        settings.bindAddress = "127.0.0.1";
        std::atomic<bool> stop{false};
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stop = true;
        });
        QElapsedTimer timer;
        timer.start();
        QString error;
        const FormatPtr format = openStreamDemuxer(makeStreamPlan(settings), &stop, &error);
        stopper.join();
        QVERIFY(!format);
        QVERIFY(!error.isEmpty());
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    }

    void planErrorsOpenNothing()
    {
        InputStreamSettings settings;
        settings.streamType = "URL (HTTP / HLS / RTMP)";
        settings.url = "file:/etc/passwd";
        std::atomic<bool> stop{false};
        QString error;
        QVERIFY(!openStreamDemuxer(makeStreamPlan(settings), &stop, &error));
        QCOMPARE(error, makeStreamPlan(settings).error);
    }
};

VASK_TEST_CLASS(StreamDemuxerTest)

#include "tst_streamopenplan_peers.moc"
