/*
 * Feeds interleaved float blocks to SoundEncoders and checks the packets, time stamps and frame
 * counts that come out. In the encoding tests soundConfig picks codec and channels, open must
 * succeed first, and take then places each block at its start frame and passes finished packets to
 * a PacketCollector. Frames that do not fill an encoder frame wait inside SoundEncoders, so the
 * tests that look at a whole stream end with encodeBuffered(true, ...) before they compare. PCM
 * output is read back sample by sample through firstChannel.
 */
#include "common/testmain.h"
#include "mediafixture.h"
#include "packetcollector.h"

#include "media/outputs/soundencoders.h"

#include <QTest>

using namespace kelm::media;

namespace {

QByteArray constantBlock(int frames, int channels, float value)
{
    // Left uninitialized because the fill below writes every sample; the product is formed in
    // qsizetype, so a large block does not overflow int.
    QByteArray bytes(qsizetype(frames) * channels * qsizetype(sizeof(float)), Qt::Uninitialized);
    auto *out = reinterpret_cast<float *>(bytes.data());
    std::fill(out, out + qsizetype(frames) * channels, value);
    return bytes;
}

// The 16-bit samples of the first channel of every PCM packet, in order.
QList<qint16> firstChannel(const mediatest::PacketCollector &collector, int channels)
{
    QList<qint16> out;
    for (const auto &packet : collector.packets) {
        const auto *s = reinterpret_cast<const qint16 *>(packet.data.constData());
        // A packet holds two bytes per sample with the channels interleaved, so stepping by the
        // channel count stays on channel 0. This relies on each packet starting at a frame
        // boundary.
        for (qsizetype i = 0; i < packet.data.size() / 2; i += channels)
            out << s[i];
    }
    return out;
}

EncodeConfig soundConfig(const char *codec, int channels, bool pairs = false)
{
    EncodeConfig c;
    c.audioCodec = QLatin1String(codec);
    c.audioChannels = channels;
    c.audioPairTracks = pairs;
    return c;
}

} // namespace

class SoundEncodersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        // A failure in initTestCase makes QTest skip the test functions, so a missing codec is
        // reported once, with its reason.
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
    }

    // Blocks are laid on one timeline: a gap becomes silence, an overlap is cut off.
    void gapsAndOverlaps()
    {
        SoundEncoders sound;
        QString error;
        QVERIFY2(sound.open(soundConfig("pcm_s16le", 2), false, &error), qPrintable(error));
        mediatest::PacketCollector out;
        QVERIFY(sound.take(constantBlock(480, 2, 0.25f), 0, out));
        QVERIFY(sound.take(constantBlock(480, 2, 0.5f), 580, out));      // 100 frames late
        QVERIFY(sound.take(constantBlock(480, 2, -0.5f), 1060 - 30, out)); // 30 frames early
        QVERIFY(sound.take(constantBlock(100, 2, 1.0f), 0, out));          // wholly in the past
        QVERIFY(sound.encodeBuffered(true, out));
        const QList<qint16> samples = firstChannel(out, 2);
        // The timeline stands at 1060 when the third block arrives for 1030, so its first 30
        // frames are cut and 450 remain. The fourth block ends at 100, long passed, and adds
        // nothing although take still returns true.
        QCOMPARE(samples.size(), 480 + 100 + 480 + 450);
        QCOMPARE(samples.at(479), qint16(8192));
        QCOMPARE(samples.at(480), qint16(0));
        QCOMPARE(samples.at(579), qint16(0));
        QCOMPARE(samples.at(580), qint16(16384));
        QCOMPARE(samples.at(1059), qint16(16384));
        QCOMPARE(samples.at(1060), qint16(-16384));
        // Inserted silence counts as sound here: 480 + 100 + 480 + 450 = 1510 frames, counted per
        // frame and not per channel sample.
        QCOMPARE(out.soundFrames, 1510);
        QVERIFY(out.failures.isEmpty());
    }

    void longGapIsCappedAtFiveSeconds()
    {
        SoundEncoders sound;
        QString error;
        QVERIFY(sound.open(soundConfig("pcm_s16le", 1), false, &error));
        mediatest::PacketCollector out;
        QVERIFY(sound.take(constantBlock(10, 1, 0.5f), 1000000, out));
        // The block starts a million frames in, but only kMaxSilenceFrames of silence go before
        // its 10 frames. Consumed and buffered frames are added because part of the silence may
        // already be encoded while the rest still waits.
        QCOMPARE(sound.framesConsumed() + sound.bufferedFrames(), SoundEncoders::kMaxSilenceFrames + 10);
    }

    void pcmClampsAndRounds()
    {
        SoundEncoders sound;
        QString error;
        QVERIFY(sound.open(soundConfig("pcm_s16le", 1), false, &error));
        mediatest::PacketCollector out;
        const float values[] = {1.5f, -2.0f, 0.5f, -0.25f};
        sound.take(QByteArray(reinterpret_cast<const char *>(values), sizeof values), 0, out);
        sound.encodeBuffered(true, out);
        // 1.5 and -2.0 lie beyond full scale and stop at 32767 and -32767, so the limits are
        // symmetric and -32768 is not produced.
        QCOMPARE(firstChannel(out, 1), (QList<qint16>{32767, -32767, 16384, -8192}));
    }

    // The last short frame: AAC gets a whole padded frame, PCM exactly what is left.
    void flushingTheLastFrame_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<qint64>("timestampAfter");
        QTest::addRow("AAC pads to 1024") << "aac" << qint64(1024);
        QTest::addRow("PCM keeps 300") << "pcm_s16le" << qint64(300);
    }

    void flushingTheLastFrame()
    {
        QFETCH(QString, codec);
        QFETCH(qint64, timestampAfter);
        SoundEncoders sound;
        QString error;
        QVERIFY(sound.open(soundConfig(codec.toLatin1().constData(), 2), false, &error));
        mediatest::PacketCollector out;
        QVERIFY(sound.take(mediatest::sineBlock(0, 300, 2), 0, out));
        QCOMPARE(sound.nextTimestamp(), 0); // not a whole frame yet
        QVERIFY(sound.encodeBuffered(true, out));
        // The time stamp moves by what the encoder was given, so AAC's padding takes it from 0 to
        // 1024, while soundFrames stays at the 300 real frames for both codecs.
        QCOMPARE(sound.nextTimestamp(), timestampAfter);
        QCOMPARE(out.soundFrames, 300);
        QCOMPARE(sound.bufferedFrames(), 0);
    }

    void channelGroups_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<int>("encoders");
        QTest::addColumn<int>("perEncoder");
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("AAC with %d channels", n) << "aac" << n << false << 1 << n;
        QTest::addRow("six channels as stereo pairs") << "aac" << 6 << true << 3 << 2;
        QTest::addRow("AAC keeps eight of twelve") << "aac" << 12 << false << 1 << 8;
        QTest::addRow("PCM keeps twelve") << "pcm_s16le" << 12 << false << 1 << 12;
        QTest::addRow("Opus stereo") << "opus" << 2 << false << 1 << 2;
    }

    // Every group opens, takes its own channels and shares the time stamps of the others.
    void channelGroups()
    {
        QFETCH(QString, codec);
        QFETCH(int, channels);
        QFETCH(bool, pairs);
        QFETCH(int, encoders);
        QFETCH(int, perEncoder);
        SoundEncoders sound;
        QString error;
        QVERIFY2(sound.open(soundConfig(codec.toLatin1().constData(), channels, pairs), false, &error), qPrintable(error));
        QCOMPARE(sound.count(), encoders);
        mediatest::PacketCollector out;
        // Twenty blocks make 9600 frames, which is no multiple of AAC's 1024: nine whole frames
        // take 9216 and the last 384 come out only with the flush below.
        for (int i = 0; i < 20; ++i)
            QVERIFY(sound.take(mediatest::sineBlock(i * 480, 480, channels), i * 480, out));
        QVERIFY(sound.encodeBuffered(true, out));
        QVERIFY(out.failures.isEmpty());
        for (int g = 0; g < encoders; ++g) {
            QCOMPARE(sound.context(g)->ch_layout.nb_channels, perEncoder);
            QVERIFY(!out.timestamps(sound.context(g)).isEmpty());
            // Group 0 is the reference: with six channels as pairs, the second and third encoder
            // must stamp their packets exactly like the first, or the tracks would drift apart.
            QCOMPARE(out.timestamps(sound.context(g)), out.timestamps(sound.context(0)));
        }
    }
};

VASK_TEST_CLASS(SoundEncodersTest)
#include "tst_soundencoders.moc"
