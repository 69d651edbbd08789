#include "common/testmain.h"
#include "media/streamopenplan.h"

#include <QTest>

using namespace kelm;
using namespace kelm::media;

Q_DECLARE_METATYPE(kelm::InputStreamSettings)

namespace {

InputStreamSettings streamSettings(const QString &type, const QString &url)
{
    InputStreamSettings settings;
    settings.streamType = type;
    settings.url = url;
    return settings;
}

InputStreamSettings srtSettings(const QString &type, const QString &url, const QString &host, int port)
{
    InputStreamSettings settings = streamSettings(type, url);
    settings.srtHost = host;
    settings.srtPort = port;
    settings.srtLatencyMs = 120;
    settings.srtDecoderDelayMs = 80;
    return settings;
}

// "key=value" pairs joined by "&", in the order they reach FFmpeg.
QString optionsText(const StreamPlan &plan)
{
    QStringList parts;
    for (const auto &[key, value] : plan.options)
        parts << key + QLatin1Char('=') + value;
    return parts.join(QLatin1Char('&'));
}

} // namespace

class StreamOpenPlanTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsBecomePlans_data()
    {
        QTest::addColumn<InputStreamSettings>("settings");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("inputFormat");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<int>("reconnectMs");
        QTest::addColumn<int>("bufferMs");

        QTest::addRow("srt listener on every adapter")
            << srtSettings("SRT (Listener)", "", "ignored.example", 9000)
            << "srt://0.0.0.0:9000?mode=listener&latency=120000" << "mpegts" << "protocol_whitelist=srt" << true
            << 200 << 80;
        InputStreamSettings bound = srtSettings("srt (listener)", "", "", 9000);
        bound.bindAddress = " 127.0.0.1 ";
        QTest::addRow("srt listener on the bind address")
            << bound << "srt://127.0.0.1:9000?mode=listener&latency=120000" << "mpegts" << "protocol_whitelist=srt"
            << true << 200 << 80;
        InputStreamSettings secret = srtSettings("SRT (Caller)", "", "sender.example", 7000);
        secret.srtPassphrase = "p&ss word";
        secret.srtKeyLength = 20;
        secret.srtStreamId = "cam 1";
        QTest::addRow("srt caller with passphrase, odd key length, stream id")
            << secret
            << "srt://sender.example:7000?mode=caller&latency=120000&passphrase=p%26ss%20word&pbkeylen=32"
               "&streamid=cam%201"
            << "mpegts" << "protocol_whitelist=srt" << false << 2000 << 80;
        InputStreamSettings key24 = secret;
        key24.srtKeyLength = 24;
        key24.srtStreamId.clear();
        QTest::addRow("srt key length 24")
            << key24 << "srt://sender.example:7000?mode=caller&latency=120000&passphrase=p%26ss%20word&pbkeylen=24"
            << "mpegts" << "protocol_whitelist=srt" << false << 2000 << 80;
        InputStreamSettings keyOnly = srtSettings("SRT (Caller)", "", "h", 7000);
        keyOnly.srtKeyLength = 16;
        QTest::addRow("srt key length without passphrase")
            << keyOnly << "srt://h:7000?mode=caller&latency=120000" << "mpegts" << "protocol_whitelist=srt" << false
            << 2000 << 80;
        QTest::addRow("srt address names mode, host and port; other query dropped")
            << srtSettings("", "srt://10.0.0.5:7001?mode=Rendezvous&pkt_size=1316", "", 0)
            << "srt://10.0.0.5:7001?mode=rendezvous&latency=120000" << "mpegts" << "protocol_whitelist=srt" << false
            << 2000 << 80;
        QTest::addRow("srt type wins over the address mode; host setting over the address host")
            << srtSettings("SRT (Caller)", "srt://a.example:7001?mode=listener", "b.example", 0)
            << "srt://b.example:7001?mode=caller&latency=120000" << "mpegts" << "protocol_whitelist=srt" << false
            << 2000 << 80;
        QTest::addRow("srt unknown mode becomes caller, port defaults to 5000")
            << srtSettings("", "srt://h?mode=push", "", 0) << "srt://h:5000?mode=caller&latency=120000" << "mpegts"
            << "protocol_whitelist=srt" << false << 2000 << 80;
        InputStreamSettings longLatency = srtSettings("SRT (Rendezvous)", "", "h", 1);
        longLatency.srtLatencyMs = 90000;
        longLatency.srtDecoderDelayMs = 20000;
        QTest::addRow("srt latency and delay clamped")
            << longLatency << "srt://h:1?mode=rendezvous&latency=60000000" << "mpegts" << "protocol_whitelist=srt"
            << false << 2000 << 10000;

        InputStreamSettings rtspLow = streamSettings("RTSP over TCP", " rtsp://cam.example:554/live ");
        rtspLow.lowLatency = true;
        QTest::addRow("rtsp over tcp, low latency")
            << rtspLow << "rtsp://cam.example:554/live" << ""
            << "rtsp_transport=tcp&timeout=5000000&fflags=nobuffer&probesize=262144&analyzeduration=1000000"
               "&tls_verify=1&ca_file=/etc/ssl/certs/ca-certificates.crt&protocol_whitelist=rtsp,rtsps,rtp,udp,tcp,tls"
            << false << 3000 << 300;
        InputStreamSettings rtspSecret = streamSettings("RTSP over TCP", "rtsp://op@cam.example/live");
        rtspSecret.srtPassphrase = QStringLiteral("p@ss");
        QTest::addRow("rtsp password from the input's secret")
            << rtspSecret << "rtsp://op:p%40ss@cam.example/live" << ""
            << "rtsp_transport=tcp&timeout=5000000&analyzeduration=3000000"
               "&tls_verify=1&ca_file=/etc/ssl/certs/ca-certificates.crt&protocol_whitelist=rtsp,rtsps,rtp,udp,tcp,tls"
            << false << 3000 << 300;
        QTest::addRow("rtsp over udp")
            << streamSettings("RTSP over UDP", "rtsps://cam.example/live") << "rtsps://cam.example/live" << ""
            << "rtsp_transport=udp&timeout=5000000&analyzeduration=3000000"
               "&tls_verify=1&ca_file=/etc/ssl/certs/ca-certificates.crt&protocol_whitelist=rtsp,rtsps,rtp,udp,tcp,tls"
            << false << 3000 << 300;

        const QString udpUrl = "udp://0.0.0.0:5000?overrun_nonfatal=1&fifo_size=278876";
        QTest::addRow("ts over udp ignores the address host")
            << streamSettings("Transport Stream over UDP", "239.1.1.1:5000") << udpUrl << "mpegts"
            << "analyzeduration=3000000&protocol_whitelist=udp" << true << 200 << 300;
        QTest::addRow("ts over udp, bare port")
            << streamSettings("transport stream over udp", "5000") << udpUrl << "mpegts"
            << "analyzeduration=3000000&protocol_whitelist=udp" << true << 200 << 300;
        InputStreamSettings udpBound = streamSettings("Transport Stream over UDP", "udp://@:6000");
        udpBound.bindAddress = "192.168.1.4";
        QTest::addRow("ts over udp on the bind address")
            << udpBound << "udp://192.168.1.4:6000?localaddr=192.168.1.4&overrun_nonfatal=1&fifo_size=278876"
            << "mpegts" << "analyzeduration=3000000&protocol_whitelist=udp" << true << 200 << 300;
        QTest::addRow("ts over tcp listens")
            << streamSettings("Transport Stream over TCP", "9000") << "tcp://0.0.0.0:9000?listen=1" << "mpegts"
            << "analyzeduration=3000000&protocol_whitelist=tcp" << true << 200 << 300;
        QTest::addRow("ts over tcp pull")
            << streamSettings("Transport Stream over TCP Pull", "192.168.1.10:9000") << "tcp://192.168.1.10:9000"
            << "mpegts" << "rw_timeout=5000000&analyzeduration=3000000&protocol_whitelist=tcp" << false << 3000
            << 300;

        QTest::addRow("hls over https")
            << streamSettings("URL (HTTP / HLS / RTMP)", "https://cdn.example/live/index.m3u8")
            << "https://cdn.example/live/index.m3u8" << ""
            << "rw_timeout=5000000&analyzeduration=3000000&tls_verify=1&ca_file=/etc/ssl/certs/ca-certificates.crt"
               "&protocol_whitelist=http,https,tls,tcp,crypto"
            << false
            << 3000 << 300;
        QTest::addRow("rtmp")
            << streamSettings("URL (HTTP / HLS / RTMP)", "RTMP://live.example/app/key") << "RTMP://live.example/app/key"
            << "" << "rw_timeout=5000000&analyzeduration=3000000&protocol_whitelist=rtmp,tcp" << false << 3000 << 300;
        QTest::addRow("pushed udp by url")
            << streamSettings("URL (HTTP / HLS / RTMP)", "udp://@:5004") << "udp://@:5004" << ""
            << "analyzeduration=3000000&protocol_whitelist=udp" << true << 3000 << 300;
        QTest::addRow("pushed rtp by url")
            << streamSettings("URL (HTTP / HLS / RTMP)", "rtp://239.0.0.1:5004") << "rtp://239.0.0.1:5004" << ""
            << "analyzeduration=3000000&protocol_whitelist=rtp,udp" << true << 3000 << 300;
        InputStreamSettings clamped = streamSettings("URL (HTTP / HLS / RTMP)", "tcp://h:1");
        clamped.bufferMs = 20000;
        clamped.audioTrack = -3;
        QTest::addRow("buffer clamped")
            << clamped << "tcp://h:1" << "" << "rw_timeout=5000000&analyzeduration=3000000&protocol_whitelist=tcp"
            << false << 3000 << 10000;
    }
    void settingsBecomePlans()
    {
        QFETCH(InputStreamSettings, settings);
        QFETCH(QString, url);
        QFETCH(QString, inputFormat);
        QFETCH(QString, options);
        QFETCH(bool, waits);
        QFETCH(int, reconnectMs);
        QFETCH(int, bufferMs);
        const StreamPlan plan = makeStreamPlan(settings);
        QCOMPARE(plan.error, QString());
        QCOMPARE(plan.url, url);
        QCOMPARE(plan.inputFormat, inputFormat);
        QCOMPARE(optionsText(plan), options);
        QCOMPARE(plan.waitsForSender, waits);
        QCOMPARE(plan.reconnectDelayMs, reconnectMs);
        QCOMPARE(plan.bufferMs, bufferMs);
        QCOMPARE(plan.isSrt, inputFormat == QLatin1String("mpegts") && url.startsWith(QLatin1String("srt:")));
        QCOMPARE(plan.hardwareDecoder, settings.hardwareDecoder);
        QCOMPARE(plan.lowLatency, settings.lowLatency);
        QCOMPARE(plan.audioTrack, qMax(settings.audioTrack, 0));
        // The plan is a pure function of the settings: built twice, it asks for no restart.
        QCOMPARE(makeStreamPlan(settings), plan);
    }

    void badSettingsAreRefused_data()
    {
        QTest::addColumn<InputStreamSettings>("settings");
        QTest::addColumn<QString>("error");

        const QString noHost = "SRT 호스트 이름이 필요합니다";
        QTest::addRow("srt caller without host") << srtSettings("SRT (Caller)", "srt://:9000", " ", 0) << noHost;
        QTest::addRow("srt caller on 0.0.0.0") << srtSettings("SRT (Caller)", "", "0.0.0.0", 9000) << noHost;
        QTest::addRow("srt rendezvous without host") << srtSettings("SRT (Rendezvous)", "", "", 9000) << noHost;
        QTest::addRow("srt port out of range")
            << srtSettings("SRT (Listener)", "", "", 70000) << "SRT 포트가 올바르지 않습니다";
        QTest::addRow("no address") << streamSettings("RTSP over UDP", "  ") << "스트림 주소가 없습니다";
        QTest::addRow("udp without port")
            << streamSettings("Transport Stream over UDP", "239.1.1.1") << "UDP 포트 번호가 필요합니다";
        QTest::addRow("udp port out of range")
            << streamSettings("Transport Stream over UDP", "70000") << "UDP 포트 번호가 필요합니다";
        QTest::addRow("tcp listen without port")
            << streamSettings("Transport Stream over TCP", "host") << "TCP 수신 포트 번호가 필요합니다";
        const QString hostPort = "호스트:포트가 필요합니다 (예: 192.168.1.10:9000)";
        QTest::addRow("tcp pull without port")
            << streamSettings("Transport Stream over TCP Pull", "192.168.1.10") << hostPort;
        QTest::addRow("tcp pull without host") << streamSettings("Transport Stream over TCP Pull", ":9000") << hostPort;
        QTest::addRow("tcp pull of a local file")
            << streamSettings("Transport Stream over TCP Pull", "file:/etc/passwd") << hostPort;
        QTest::addRow("url without scheme")
            << streamSettings("URL (HTTP / HLS / RTMP)", "cdn.example/live.m3u8")
            << "주소에 프로토콜이 없습니다 (rtsp://, http://, rtmp:// ...)";
        const QString rtspOnly = "RTSP 주소는 rtsp:// 또는 rtsps://로 시작해야 합니다";
        QTest::addRow("rtsp type with http address")
            << streamSettings("RTSP over TCP", "http://cam.example/") << rtspOnly;
        QTest::addRow("rtsp type with a local file") << streamSettings("RTSP over UDP", "file:/etc/passwd") << rtspOnly;
        const QString refused = "이 주소의 프로토콜은 스트림 입력에 쓸 수 없습니다: %1";
        for (const char *scheme : {"file", "pipe", "concat", "subfile", "sftp", "data", "crypto", "hls", "ftp"}) {
            QTest::addRow("url type refuses %s:", scheme)
                << streamSettings("URL (HTTP / HLS / RTMP)", QString::fromLatin1(scheme) + ":/etc/passwd")
                << refused.arg(QString::fromLatin1(scheme));
        }
        QTest::addRow("url type refuses upper-case FILE://")
            << streamSettings("URL (HTTP / HLS / RTMP)", "FILE:///etc/passwd") << refused.arg("file");
        QTest::addRow("unknown type is the url type")
            << streamSettings("Something", "pipe:0") << refused.arg("pipe");
    }
    void badSettingsAreRefused()
    {
        QFETCH(InputStreamSettings, settings);
        QFETCH(QString, error);
        const StreamPlan plan = makeStreamPlan(settings);
        QCOMPARE(plan.error, error);
        QVERIFY(plan.options.isEmpty());
    }

    // Everything the plan hands FFmpeg is bounded by the whitelist; a plan whose address names a
    // protocol outside it is never built.
    void whitelistCoversTheAddress_data()
    {
        QTest::addColumn<InputStreamSettings>("settings");
        QTest::addRow("srt") << srtSettings("SRT (Caller)", "", "h", 1);
        QTest::addRow("rtsp") << streamSettings("RTSP over TCP", "rtsp://h/x");
        QTest::addRow("udp") << streamSettings("Transport Stream over UDP", "5000");
        QTest::addRow("tcp listen") << streamSettings("Transport Stream over TCP", "5000");
        QTest::addRow("tcp pull") << streamSettings("Transport Stream over TCP Pull", "h:5000");
        for (const char *url : {"http://h/a.ts", "https://h/a.m3u8", "rtmp://h/app/key", "rtmps://h/app/key",
                                "rtmpt://h/app/key", "tcp://h:1", "udp://@:1", "rtp://h:1", "rtsp://h/x"}) {
            QTest::addRow("url %s", url) << streamSettings("URL (HTTP / HLS / RTMP)", QString::fromLatin1(url));
        }
    }
    void whitelistCoversTheAddress()
    {
        QFETCH(InputStreamSettings, settings);
        const StreamPlan plan = makeStreamPlan(settings);
        QCOMPARE(plan.error, QString());
        QCOMPARE(plan.options.last().first, QStringLiteral("protocol_whitelist"));
        const QStringList protocols = streamProtocolWhitelist(plan).split(QLatin1Char(','));
        QVERIFY(protocols.contains(QUrl(plan.url).scheme().toLower()));
        for (const char *unsafe : {"file", "pipe", "concat", "subfile", "sftp", "data", "fd"})
            QVERIFY2(!protocols.contains(QLatin1String(unsafe)), unsafe);
    }

    void planEqualityFollowsEverySetting()
    {
        const InputStreamSettings base = streamSettings("RTSP over UDP", "rtsp://h/x");
        const StreamPlan plan = makeStreamPlan(base);
        QList<InputStreamSettings> changed;
        for (int i = 0; i < 5; ++i)
            changed << base;
        changed[0].bufferMs = 301;
        changed[1].lowLatency = true;
        changed[2].hardwareDecoder = !base.hardwareDecoder;
        changed[3].audioTrack = 2;
        changed[4].streamType = "RTSP over TCP";
        for (const InputStreamSettings &settings : changed)
            QVERIFY(makeStreamPlan(settings) != plan);
        // Settings of other input kinds reach no plan.
        InputStreamSettings other = base;
        other.width = 640;
        other.ndiSource = "elsewhere";
        QCOMPARE(makeStreamPlan(other), plan);
    }

    void portsAndHosts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("host");
        // A bare port has no host of its own to check (a plain number reads as an IPv4 address).
        QTest::addRow("bare port") << " 5000 " << 5000 << QString();
        QTest::addRow("bare port out of range") << "65536" << 0 << QString();
        QTest::addRow("host and port") << "192.168.1.10:9000" << 9000 << "192.168.1.10";
        QTest::addRow("url with path") << "rtsp://cam.example:8554/live" << 8554 << "cam.example";
        QTest::addRow("url with query") << "udp://239.1.1.1:5000?pkt_size=1316" << 5000 << "239.1.1.1";
        QTest::addRow("no port") << "rtsp://cam.example/live" << 0 << "cam.example";
        QTest::addRow("port zero") << "h:0" << 0 << "h";
        QTest::addRow("six digits are no port") << "h:123456" << 0 << "h";
        QTest::addRow("ipv6") << "tcp://[::1]:9000" << 9000 << "::1";
        QTest::addRow("empty") << "" << 0 << QString("");
    }
    void portsAndHosts()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(QString, host);
        QCOMPARE(parseStreamPort(address), port);
        if (!host.isNull())
            QCOMPARE(streamHostOf(address), host);
    }

    void secretsAreMasked_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::addRow("srt passphrase moves to the end")
            << "srt://h:9000?mode=caller&passphrase=topsecret1&latency=120000"
            << "srt://h:9000?mode=caller&latency=120000&passphrase=***";
        QTest::addRow("user password") << "rtsp://admin:hunter22@cam.example/live"
                                       << "rtsp://admin:***@cam.example/live";
        QTest::addRow("password and key query items")
            << "http://h/a.m3u8?key=k1&x=1&password=p1" << "http://h/a.m3u8?x=1&password=***&key=***";
        QTest::addRow("rtmp stream key in the path") << "rtmp://live.example/app/sk-12345"
                                                     << "rtmp://live.example/app/***";
        QTest::addRow("rtmp application alone") << "rtmp://live.example/app" << "rtmp://live.example/app";
        QTest::addRow("nothing secret") << "udp://0.0.0.0:5000?overrun_nonfatal=1"
                                        << "udp://0.0.0.0:5000?overrun_nonfatal=1";
    }
    void secretsAreMasked()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QCOMPARE(redactStreamUrl(url), shown);
    }

    void planOfAnSrtInputLogsWithoutItsPassphrase()
    {
        InputStreamSettings settings = srtSettings("SRT (Caller)", "", "h", 9000);
        settings.srtPassphrase = "p&ss word!";
        const QString shown = redactStreamUrl(makeStreamPlan(settings).url);
        QVERIFY2(!shown.contains("word"), qPrintable(shown));
        QVERIFY(shown.endsWith("&passphrase=***"));
    }
};

VASK_TEST_CLASS(StreamOpenPlanTest)

#include "tst_streamopenplan.moc"
