#include "common/testmain.h"
#include "core/masksecrets.h"
#include "media/outputs/srtoutput.h"
#include "mediafixture.h"
#include "srtpeer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using kelm::OutputsConfig;
using kelm::media::EncodeConfig;
using kelm::media::srtOutputEncodeConfig;

namespace {

OutputsConfig::NetOutput netEntry(const QString &mode, const QString &host, int port)
{
    OutputsConfig::NetOutput entry;
    entry.srt = true;
    entry.srtType = mode;
    entry.srtHost = host;
    entry.srtPort = port;
    entry.srtLatencyMs = 120;
    entry.srtHardwareEncoder = false;
    entry.srtVideoKbps = 800;
    return entry;
}

QStringList queryKeys(const QString &target)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(QUrl(target)).queryItems(QUrl::FullyDecoded))
        keys << item.first;
    return keys;
}

// Pictures and sound at the pace of the clock, as the program sends them: SRT's live mode drops
// what arrives too late at the receiver.
void pushLive(kelm::media::LibavOutput &writer, const EncodeConfig &config, int frames)
{
    QElapsedTimer clock;
    clock.start();
    qint64 soundPosition = 0;
    for (int i = 0; i < frames; ++i) {
        writer.pushVideo(mediatest::counterPicture(config.sourceSize, i), i);
        const qint64 soundEnd = qint64(i + 1) * 48000 * config.frameRateDen / config.frameRateNum;
        for (; soundPosition < soundEnd; soundPosition += 480)
            writer.pushAudio(mediatest::sineBlock(soundPosition, 480, config.effectiveAudioChannels()), soundPosition);
        const qint64 due = qint64(i + 1) * 1000 * config.frameRateDen / config.frameRateNum;
        QThread::msleep(std::max<qint64>(0, due - clock.elapsed()));
    }
}

} // namespace

class SrtOutputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressAndOptions_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("streamId");
        QTest::addColumn<QString>("expectedHost");
        QTest::addColumn<QStringList>("keys");
        QTest::addRow("caller") << "Caller" << " relay.example " << "" << "" << "relay.example"
                                << QStringList{"mode", "latency", "pkt_size"};
        QTest::addRow("listener on all interfaces") << "Listener" << "" << "" << "" << "0.0.0.0"
                                                    << QStringList{"mode", "latency", "pkt_size"};
        QTest::addRow("listener ignores the host") << "LISTENER" << "10.1.2.3" << "" << "" << "0.0.0.0"
                                                   << QStringList{"mode", "latency", "pkt_size"};
        QTest::addRow("pass phrase after latency") << "Rendezvous" << "192.0.2.7" << "secret pass+phrase&x=1" << "live/a"
                                                   << "192.0.2.7"
                                                   << QStringList{"mode", "latency", "passphrase", "pbkeylen",
                                                                  "streamid", "pkt_size"};
    }

    void addressAndOptions()
    {
        QFETCH(QString, mode);
        QFETCH(QString, host);
        QFETCH(QString, passphrase);
        QFETCH(QString, streamId);
        QFETCH(QString, expectedHost);
        QFETCH(QStringList, keys);
        OutputsConfig::NetOutput entry = netEntry(mode, host, 9710);
        entry.srtPassphrase = passphrase;
        entry.srtStreamId = streamId;
        entry.srtKeyLength = 24;
        QString error = QStringLiteral("stale");
        const EncodeConfig config = srtOutputEncodeConfig(entry, QSize(1920, 1080), 59.94, &error);
        QVERIFY(error.isEmpty());
        const QUrl url(config.target, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("srt"));
        QCOMPARE(url.host(), expectedHost);
        QCOMPARE(url.port(), 9710);
        QCOMPARE(queryKeys(config.target), keys);
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("mode"), mode.toLower());
        QCOMPARE(query.queryItemValue("latency"), QStringLiteral("120000"));
        QCOMPARE(query.queryItemValue("pkt_size"), QStringLiteral("1316"));
        if (!passphrase.isEmpty()) {
            QCOMPARE(query.queryItemValue("passphrase", QUrl::FullyDecoded), passphrase);
            QCOMPARE(query.queryItemValue("pbkeylen"), QStringLiteral("24"));
            QCOMPARE(query.queryItemValue("streamid", QUrl::FullyDecoded), streamId);
            // FFmpeg reads a plain '+' as a blank.
            QVERIFY(!config.target.contains(QLatin1Char('+')));
            QVERIFY(!kelm::maskSecrets(config.target).contains(QStringLiteral("secret")));
        }
        QCOMPARE(config.container, QStringLiteral("mpegts"));
        QCOMPARE(config.options.value(QStringLiteral("protocol_whitelist")), QStringLiteral("srt"));
        QCOMPARE(config.frameRateNum, 60000);
        QCOMPARE(config.frameRateDen, 1001);
        QCOMPARE(config.profile, QStringLiteral("Main"));
        QVERIFY(config.audioFirst);
        QVERIFY(config.lowLatency);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<QString>("expected");
        QTest::addRow("caller without host") << "Caller" << "  " << "" << 32 << "SRT 호스트 이름이 비어 있습니다";
        QTest::addRow("rendezvous without host") << "rendezvous" << "" << "" << 32 << "SRT 호스트 이름이 비어 있습니다";
        QTest::addRow("short pass phrase") << "Caller" << "127.0.0.1" << "short" << 32
                                           << "SRT 암호 문구는 10자에서 79자 사이여야 합니다";
        QTest::addRow("long pass phrase") << "Listener" << "" << QString(80, QLatin1Char('p')) << 32
                                          << "SRT 암호 문구는 10자에서 79자 사이여야 합니다";
        QTest::addRow("key length") << "Caller" << "127.0.0.1" << "long enough phrase" << 20
                                    << "SRT 키 길이는 16, 24 또는 32여야 합니다";
    }

    void refusals()
    {
        QFETCH(QString, mode);
        QFETCH(QString, host);
        QFETCH(QString, passphrase);
        QFETCH(int, keyLength);
        QFETCH(QString, expected);
        OutputsConfig::NetOutput entry = netEntry(mode, host, 9000);
        entry.srtPassphrase = passphrase;
        entry.srtKeyLength = keyLength;
        QString error;
        const EncodeConfig config = srtOutputEncodeConfig(entry, QSize(1280, 720), 50, &error);
        QCOMPARE(error, expected);
        QVERIFY(config.target.isEmpty());
        QVERIFY(passphrase.size() < 3 || !error.contains(passphrase));
    }

    void pictureAndSound_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<double>("fps");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("channels");
        QTest::addRow("SD at 29.97") << "SD" << 29.97 << "Master" << QSize(720, 480) << 2;
        QTest::addRow("SD at 25") << "SD" << 25.0 << "MAB" << QSize(720, 576) << 6;
        QTest::addRow("SD at 50") << "SD" << 50.0 << "Master" << QSize(720, 576) << 2;
        QTest::addRow("HD720") << "HD720" << 60.0 << "Master" << QSize(1280, 720) << 2;
        QTest::addRow("HD1080") << "HD1080" << 60.0 << "Master" << QSize(1920, 1080) << 2;
        QTest::addRow("program size") << "Default" << 60.0 << "{6d8e2f0a-3c1b-4a5e-9f70-1b2c3d4e5f60}" << QSize(1600, 900)
                                      << 2;
    }

    void pictureAndSound()
    {
        QFETCH(QString, resolution);
        QFETCH(double, fps);
        QFETCH(QString, route);
        QFETCH(QSize, size);
        QFETCH(int, channels);
        OutputsConfig::NetOutput entry = netEntry(QStringLiteral("Caller"), QStringLiteral("127.0.0.1"), 9000);
        entry.resolution = resolution;
        entry.audioChannels = route;
        entry.srtSplitStereo = true;
        QString error;
        const EncodeConfig config = srtOutputEncodeConfig(entry, QSize(1600, 900), fps, &error);
        QCOMPARE(config.sourceSize, QSize(1600, 900));
        QCOMPARE(config.outputSize, size);
        QCOMPARE(config.audioChannels, channels);
        QVERIFY(config.audioPairTracks);
    }

    void exposureWarning()
    {
        OutputsConfig::NetOutput entry = netEntry(QStringLiteral("Listener"), QString(), 9000);
        QVERIFY(!kelm::media::srtExposureWarning(entry).isEmpty());
        entry.srtPassphrase = QStringLiteral("a long pass phrase");
        QVERIFY(kelm::media::srtExposureWarning(entry).isEmpty());
        QVERIFY(kelm::media::srtExposureWarning(netEntry(QStringLiteral("Caller"), QStringLiteral("h"), 1)).isEmpty());
    }

    void failureTexts_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("expected");
        QTest::addRow("refused with pass phrase")
            << "Caller" << "some pass phrase" << "Cannot open srt://h:1?passphrase=****: Input/output error"
            << "암호 문구와 키 길이가";
        QTest::addRow("refused without pass phrase")
            << "Caller" << "" << "Cannot open srt://h:1: Input/output error" << "상대의 암호 문구 요구 여부";
        QTest::addRow("rendezvous to a remote peer")
            << "Rendezvous" << "" << "Cannot open srt://192.0.2.7:1: Cannot assign requested address"
            << "SRT 랑데부 모드는 이 FFmpeg로 원격 상대에 연결할 수 없습니다";
        QTest::addRow("other errors unchanged") << "Listener" << "" << "Output format: boom" << "Output format: boom";
    }

    void failureTexts()
    {
        QFETCH(QString, mode);
        QFETCH(QString, passphrase);
        QFETCH(QString, error);
        QFETCH(QString, expected);
        OutputsConfig::NetOutput entry = netEntry(mode, QStringLiteral("h"), 1);
        entry.srtPassphrase = passphrase;
        const QString text = kelm::media::srtFailureText(entry, error);
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY(text.contains(error));
    }

    // The output as caller and as listener meets srt-live-transmit, and ffprobe reads what
    // arrived. Rendezvous cannot meet a peer on one machine: FFmpeg binds the peer's address.
    void reachesPeer_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("passphrase");
        QTest::addRow("caller") << "Caller" << "";
        QTest::addRow("caller with pass phrase") << "Caller" << "correct horse 42+";
        QTest::addRow("listener with pass phrase") << "Listener" << "correct horse 42";
    }

    void reachesPeer()
    {
        QFETCH(QString, mode);
        QFETCH(QString, passphrase);
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        QTemporaryDir dir;
        const QString received = dir.filePath(QStringLiteral("received.ts"));
        const int port = srttest::freshPort();
        OutputsConfig::NetOutput entry = netEntry(mode, QStringLiteral("127.0.0.1"), port);
        entry.srtPassphrase = passphrase;
        entry.srtKeyLength = 16;
        QString error;
        const EncodeConfig config = srtOutputEncodeConfig(entry, QSize(320, 180), 25, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const bool weListen = mode == QLatin1String("Listener");
        const QString peerUri = srttest::peerUri(weListen, port, passphrase);
        std::unique_ptr<srttest::SrtPeer> peer;
        if (!weListen) {
            peer = std::make_unique<srttest::SrtPeer>(peerUri, received);
            QVERIFY(peer->started());
            QThread::msleep(300);
        }
        kelm::media::LibavOutput writer;
        mediatest::Outcome opened;
        writer.start(config, opened.callback());
        if (weListen) {
            QThread::msleep(500); // the writer's listener binds inside its open step
            peer = std::make_unique<srttest::SrtPeer>(peerUri, received);
            QVERIFY(peer->started());
        }
        QVERIFY(opened.wait(20000));
        QVERIFY2(opened.ok(), qPrintable(opened.text() + " / " + peer->errors()));
        pushLive(writer, config, 50);
        mediatest::Outcome finished;
        writer.finish(finished.callback());
        QVERIFY(finished.wait(20000));
        QVERIFY2(finished.ok(), qPrintable(finished.text()));
        peer->finish();
        QCOMPARE(mediatest::probeField(received, "v", "codec_name"), QStringLiteral("h264"));
        QCOMPARE(mediatest::probeField(received, "v", "width"), QStringLiteral("320"));
        QCOMPARE(mediatest::probeField(received, "a", "codec_name"), QStringLiteral("aac"));
        if (!passphrase.isEmpty()) {
            for (const QString &line : writer.takeLog())
                QVERIFY2(!line.contains(QStringLiteral("correct horse")), qPrintable(line));
        }
    }

    // A listener that expects another pass phrase refuses the connection; the operator gets a
    // text that names the pass phrase as a cause, without the pass phrase itself.
    void wrongPassphraseIsRefused()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        QTemporaryDir dir;
        const int port = srttest::freshPort();
        srttest::SrtPeer peer(srttest::peerUri(false, port, QStringLiteral("the right phrase")),
                              dir.filePath(QStringLiteral("received.ts")));
        QVERIFY(peer.started());
        QThread::msleep(300);
        OutputsConfig::NetOutput entry = netEntry(QStringLiteral("Caller"), QStringLiteral("127.0.0.1"), port);
        entry.srtPassphrase = QStringLiteral("a wrong phrase");
        entry.srtKeyLength = 16;
        QString error;
        const EncodeConfig config = srtOutputEncodeConfig(entry, QSize(320, 180), 25, &error);
        kelm::media::LibavOutput writer;
        mediatest::Outcome opened;
        writer.start(config, opened.callback());
        QVERIFY(opened.wait(20000));
        QVERIFY(!opened.ok());
        const QString text = kelm::media::srtFailureText(entry, opened.text());
        QVERIFY2(text.contains(QStringLiteral("암호 문구")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("wrong phrase")), qPrintable(text));
        for (const QString &line : writer.takeLog())
            QVERIFY2(!line.contains(QStringLiteral("wrong phrase")), qPrintable(line));
    }
};

VASK_TEST_CLASS(SrtOutputTest)
#include "tst_srtoutput.moc"
