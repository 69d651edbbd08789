/*
 * Checks the way from stream settings to the encoder: a slot's address, key and login become a
 * target with container and options, its quality becomes encode settings, and arrival times become
 * picture numbers and a sound start. resolveStreamDestination handles one slot, and
 * streamEncodeConfig has to give the matching target or error for a slot of the whole
 * configuration. PictureClock is the part with state: reset comes first, then indexFor for each
 * frame, and soundBase means something only once a frame has been accepted.
 */
#include "common/testmain.h"
#include "media/outputs/encodetiming.h"
#include "media/outputs/streamdestination.h"

#include <QTest>

using namespace kelm;
using namespace kelm::media;

namespace {

// Fields not passed here keep their defaults, so a test that depends on the user agent or on the
// slot's own quality has to set them itself.
OutputsConfig::StreamSlot slotFor(const QString &destination, const QString &url, const QString &key = {},
                                  const QString &username = {}, const QString &password = {})
{
    OutputsConfig::StreamSlot slot;
    slot.destination = destination;
    slot.url = url;
    slot.key = key;
    slot.username = username;
    slot.password = password;
    return slot;
}

constexpr double kNtsc60 = 59.94;

qint64 frameTimeNs(double frames, double fps = kNtsc60)
{
    // Takes fractions of a frame so that arrivals can fall between frames; one frame at 59.94 is
    // about 16.68 ms. The result is cut to whole nanoseconds.
    return qint64(frames * 1e9 / fps);
}

} // namespace

class StreamDestinationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void destinationsBecomeTargets_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("container");
        // Without a query the address gets the defaults: caller mode and a latency of 200000
        // microseconds.
        QTest::addRow("srt without query") << "Custom SRT Server" << "srt://example.test:9000" << "" << "" << ""
                                           << "srt://example.test:9000?mode=caller&latency=200000&pkt_size=1316"
                                           << "mpegts";
        // A small latency is read as milliseconds and multiplied by 1000, 120 becoming 120000,
        // while the 20000 of the next row is taken as microseconds already.
        QTest::addRow("srt latency in ms") << "Custom SRT Server" << "srt://h:1?latency=120" << "" << "" << ""
                                           << "srt://h:1?mode=caller&latency=120000&pkt_size=1316" << "mpegts";
        // A mode named in the address wins over the caller default.
        QTest::addRow("srt latency in us") << "Custom SRT Server" << "srt://h:1?mode=listener&latency=20000" << ""
                                           << "" << "" << "srt://h:1?mode=listener&latency=20000&pkt_size=1316"
                                           << "mpegts";
        // The scheme decides here, in any case, and not the destination's name. The key is trimmed
        // at its ends, and its inner blank is escaped. The & in the password must become %26, or
        // it would end the parameter early.
        QTest::addRow("srt key and password") << "Whatever" << "SRT://h:1" << " id 1 " << "" << "p&ss"
                                              << "srt://h:1?mode=caller&latency=200000&streamid=id%201"
                                                 "&passphrase=p%26ss&pkt_size=1316"
                                              << "mpegts";
        // All trailing slashes are dropped and a single one joins the key, which is trimmed first.
        QTest::addRow("rtmp key after trailing slashes") << "Custom RTMP Server" << "rtmp://h/live//" << "  abc "
                                                         << "" << "" << "rtmp://h/live/abc" << "flv";
        // The colon inside the password is escaped, since a bare one separates the user from the
        // password.
        QTest::addRow("rtmp login inserted") << "Custom RTMP Server" << "rtmp://h/live" << "k" << "u ser" << "p:w"
                                             << "rtmp://u%20ser:p%3Aw@h/live/k" << "flv";
        // A login already in the address is kept and the slot's is ignored; an empty key adds no
        // slash.
        QTest::addRow("rtmp login kept") << "Custom RTMP Server" << "rtmp://a@h/live" << "" << "u" << "p"
                                         << "rtmp://a@h/live" << "flv";
    }
    void destinationsBecomeTargets()
    {
        QFETCH(QString, destination);
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, target);
        QFETCH(QString, container);
        const StreamDestination out = resolveStreamDestination(slotFor(destination, url, key, username, password));
        // Compared first, so a refused slot reports its reason and not merely a wrong target.
        QCOMPARE(out.error, QString());
        QCOMPARE(out.target, target);
        QCOMPARE(out.container, container);
    }

    void destinationErrors_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");
        QTest::addRow("none") << "None" << "rtmp://h/a" << "목적지가 없습니다 (None)";
        // An empty name counts as None, even with a usable address.
        QTest::addRow("empty") << "" << "rtmp://h/a" << "목적지가 없습니다 (None)";
        QTest::addRow("no url") << "Custom RTMP Server" << "  " << "URL이 비어 있습니다";
        // A destination named as an SRT server insists on its scheme, though the same address
        // would suit an RTMP one.
        QTest::addRow("srt server with rtmp") << "Custom SRT Server" << "rtmp://h/a" << "SRT URL은 srt://로 시작해야 합니다";
        QTest::addRow("other scheme") << "Custom RTMP Server" << "http://h/a" << "URL은 rtmp:// 또는 rtmps://로 시작해야 합니다";
    }
    void destinationErrors()
    {
        QFETCH(QString, destination);
        QFETCH(QString, url);
        QFETCH(QString, error);
        QCOMPARE(resolveStreamDestination(slotFor(destination, url)).error, error);
    }

    void rtmpOptions()
    {
        OutputsConfig::StreamSlot slot = slotFor("Custom RTMP Server", "rtmp://h/live", "k");
        StreamDestination out = resolveStreamDestination(slot);
        QCOMPARE(out.options.value("rtmp_flashver"), QStringLiteral("FMLE/3.0 (compatible; FMSc/1.0)"));
        QCOMPARE(out.options.value("rtmp_live"), QStringLiteral("live"));
        // Plain RTMP must carry no TLS option at all.
        QVERIFY(!out.options.contains("tls_verify"));
        // The user agent is turned into a complete flash version string; it is not passed on as
        // written.
        slot.userAgent = "Wirecast/7";
        // The capitals also check that TLS is recognised whatever the case of the scheme.
        slot.url = "RTMPS://h/live";
        out = resolveStreamDestination(slot, "/tmp/ca.pem");
        QCOMPARE(out.options.value("rtmp_flashver"), QStringLiteral("Wirecast/FM 1.0 (compatible; FMSc/1.0)"));
        // A TLS peer is always verified, against the bundle the caller names or the system's.
        QCOMPARE(out.options.value("tls_verify"), QStringLiteral("1"));
        QCOMPARE(out.options.value("ca_file"), QStringLiteral("/tmp/ca.pem"));
        QCOMPARE(resolveStreamDestination(slot).options.value("ca_file"), systemCaFile());
    }

    void qualityBecomesSettings_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("maxFps");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("divisor");
        // Sizes are cut to even numbers, as video with halved chroma needs, and a limit of 0 means
        // that the rate is not reduced.
        QTest::addRow("odd sizes round down") << 1279 << 719 << 0 << QSize(1278, 718) << 1;
        QTest::addRow("zero is 16") << 0 << 0 << 0 << QSize(16, 16) << 1;
        QTest::addRow("30 of 59.94 halves") << 1280 << 720 << 30 << QSize(1280, 720) << 2;
        // 59.94 / 57 is 1.05, so keeping every frame would exceed the limit by too much and every
        // second one is used. For 58 the ratio is 1.03, which is let through.
        QTest::addRow("57 of 59.94 halves") << 1280 << 720 << 57 << QSize(1280, 720) << 2;
        QTest::addRow("58 of 59.94 keeps") << 1280 << 720 << 58 << QSize(1280, 720) << 1;
    }
    void qualityBecomesSettings()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, maxFps);
        QFETCH(QSize, size);
        QFETCH(int, divisor);
        OutputsConfig config;
        config.streaming.strictCbr = true;
        config.streaming.keyframeSec = 3;
        config.streaming.streamSlots[2] = slotFor("Custom RTMP Server", "rtmp://h/live", "k");
        // Must be off, or the slot would take its quality from stream 1 and the row's values would
        // go unread.
        config.streaming.streamSlots[2].useStream1Quality = false;
        OutputsConfig::StreamQuality &q = config.streaming.streamSlots[2].quality;
        q.width = width;
        q.height = height;
        q.maxFps = maxFps;
        // Three letters give six audio channels, two for each.
        q.audioChannels = "MAB";
        q.videoKbps = 4000;
        const auto [settings, error] = streamEncodeConfig(config, 2, QSize(1920, 1080), kNtsc60);
        QCOMPARE(error, QString());
        QCOMPARE(settings.outputSize, size);
        QCOMPARE(settings.frameDivisor, divisor);
        QCOMPARE(settings.sourceSize, QSize(1920, 1080));
        // The rate is that of the source, before the divisor is applied.
        QCOMPARE(settings.frameRateNum, 60000);
        QCOMPARE(settings.frameRateDen, 1001);
        QCOMPARE(settings.videoBitrateKbps, 4000);
        QVERIFY(settings.constantBitrate);
        QCOMPARE(settings.keyframeSec, 3.0);
        QCOMPARE(settings.audioChannels, 6);
        // libav counts this timeout in microseconds, so it is 10 seconds.
        QCOMPARE(settings.options.value("rw_timeout"), QStringLiteral("10000000"));
        QCOMPARE(settings.target, QStringLiteral("rtmp://h/live/k"));
    }

    void laterSlotsTakeStreamOnesQuality()
    {
        OutputsConfig config;
        config.streaming.streamSlots[0].quality.videoKbps = 6000;
        config.streaming.streamSlots[1] = slotFor("Custom RTMP Server", "rtmp://h/live");
        config.streaming.streamSlots[1].quality.videoKbps = 1000;
        // The flag for stream 1's quality is left at its default, so the slot's own 1000 is
        // ignored and 6000 is used; only the quality is taken over, not the destination.
        QCOMPARE(streamEncodeConfig(config, 1, QSize(1280, 720), 30).first.videoBitrateKbps, 6000);
        config.streaming.streamSlots[0].destination = QStringLiteral("None");
        // A slot that cannot be resolved passes its error on in the second half of the pair.
        QCOMPARE(streamEncodeConfig(config, 0, QSize(1280, 720), 30).second, QStringLiteral("목적지가 없습니다 (None)"));
    }

    void frameRates_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addRow("59.94") << 59.94 << 60000 << 1001;
        // The exact rate is 59.94006, so this is about 0.005 away and still snaps to it; the next
        // row is 0.02 away and is written in thousandths instead.
        QTest::addRow("59.945 is near") << 59.945 << 60000 << 1001;
        QTest::addRow("59.96 is not") << 59.96 << 59960 << 1000;
        QTest::addRow("29.97") << 29.97 << 30000 << 1001;
        QTest::addRow("23.976") << 23.976 << 24000 << 1001;
        QTest::addRow("119.88") << 119.88 << 120000 << 1001;
        // Whole rates also stay in thousandths; the fraction is not reduced.
        QTest::addRow("50") << 50.0 << 50000 << 1000;
        // 25.0005 * 1000 is 25000.5, which cutting off would turn into 25000.
        QTest::addRow("25.0005 rounds") << 25.0005 << 25001 << 1000;
    }
    void frameRates()
    {
        QFETCH(double, fps);
        QFETCH(int, num);
        QFETCH(int, den);
        QCOMPARE(frameRateFraction(fps), std::make_pair(num, den));
    }

    void shownAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        // Always four, whatever the length of the key, so the shown address does not give the
        // length away.
        const QString bullets(4, QChar(0x2022));
        QTest::addRow("rtmp login, query and key") << "rtmp://user:secret@h:1935/live/streamkey?token=t"
                                                   << "rtmp://h:1935/live/" + bullets;
        QTest::addRow("rtmps key") << "rtmps://h/app/key" << "rtmps://h/app/" + bullets;
        // The query goes as a whole because it can hold the pass phrase; with no path there is
        // nothing to mask.
        QTest::addRow("srt query gone") << "srt://h:9000?streamid=s&passphrase=p" << "srt://h:9000";
        // Text that is no address comes back unchanged.
        QTest::addRow("not a url") << "::no url::" << "::no url::";
    }
    void shownAddresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QCOMPARE(displayUrl(url), shown);
    }

    void framesBeforeTheOpenAreNeverEncoded()
    {
        PictureClock clock;
        clock.reset(frameTimeNs(10), 0, kNtsc60, 0);
        // A frame from before the open is turned away and does not count as the first, so the
        // sound base stays unset at -1. The frame exactly at the open time then becomes index 0.
        QCOMPARE(clock.indexFor(frameTimeNs(9.9)), qint64(-1));
        QCOMPARE(clock.soundBase(), qint64(-1));
        QCOMPARE(clock.indexFor(frameTimeNs(10)), qint64(0));
    }

    void pictureIndexes_data()
    {
        QTest::addColumn<QList<double>>("arrivals"); // in frames after the first
        QTest::addColumn<QList<qint64>>("indexes");
        QTest::addRow("on time") << QList<double>{1, 2, 3} << QList<qint64>{1, 2, 3};
        // Index 1 was due, and being 1.6 frames late is enough to jump straight to 3, the nearest
        // to 2.6.
        QTest::addRow("1.6 late catches up at once") << QList<double>{2.6} << QList<qint64>{3};
        // Being 0.7 late is tolerated once, giving 1. The second frame is again 0.7 behind its due
        // index 2, so the clock moves to 3.
        QTest::addRow("two half-late frames: the second jumps") << QList<double>{1.7, 2.7} << QList<qint64>{1, 3};
        // The frame at 2.2 is only 0.2 late and clears the earlier lateness, so the 0.7 at 3.7 is
        // tolerated afresh and no index is skipped.
        QTest::addRow("a half-late then an on-time frame") << QList<double>{1.7, 2.2, 3.7} << QList<qint64>{1, 2, 3};
        // Rounding would give 0 twice, but an index may never repeat, so each frame moves on by
        // one.
        QTest::addRow("early frames still advance") << QList<double>{0.2, 0.4} << QList<qint64>{1, 2};
    }
    void pictureIndexes()
    {
        QFETCH(QList<double>, arrivals);
        QFETCH(QList<qint64>, indexes);
        PictureClock clock;
        clock.reset(0, 0, kNtsc60, 0);
        // The first accepted frame takes index 0, and the arrivals in the table are counted from
        // it, with the same small offset added to each.
        QCOMPARE(clock.indexFor(frameTimeNs(0.001)), qint64(0));
        QList<qint64> got;
        for (double at : arrivals)
            got << clock.indexFor(frameTimeNs(0.001 + at));
        QCOMPARE(got, indexes);
    }

    void soundBaseFollowsTheDelay_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<qint64>("base");
        // open at 1 s with the audio clock at 48000; the first frame 0.5 s later
        QTest::addRow("none") << 0 << qint64(48000 + 24000);
        // Delaying the sound lowers the base: 100 ms at 48000 samples a second is 4800 samples.
        QTest::addRow("100 ms later sound") << 100 << qint64(72000 - 4800);
        // The delay is limited to 2000 ms either way, which is 96000 samples, so the base may turn
        // negative, here -24000.
        QTest::addRow("5000 behaves as 2000") << 5000 << qint64(72000 - 96000);
        QTest::addRow("-5000 behaves as -2000") << -5000 << qint64(72000 + 96000);
    }
    void soundBaseFollowsTheDelay()
    {
        QFETCH(int, delayMs);
        QFETCH(qint64, base);
        PictureClock clock;
        clock.reset(1'000'000'000, 48000, 30, delayMs);
        // This call fixes the base. The frame comes 0.5 s after the open, so 24000 samples are
        // added to the audio clock's 48000 before the delay is taken off.
        QCOMPARE(clock.indexFor(1'500'000'000), qint64(0));
        QCOMPARE(clock.soundBase(), base);
    }
};

VASK_TEST_CLASS(StreamDestinationTest)

#include "tst_streamdestination.moc"
