// The capture hub: its conversion and channel picks on blocks handed in directly, and whole
// devices of a private PulseAudio daemon (an eight-channel null sink fed with a level per channel,
// a stereo null sink fed by paplay with a tone per side, and sine sources) captured through the
// hub's own record streams.
#include "common/pulsefixture.h"
#include "common/testmain.h"
#include "sourcefixture.h"

#include "audio/audioring.h"
#include "audio/audiotestsignals.h"
#include "media/capturehub.h"
#include "media/capturehubsource.h"
#include "media/devicelookup.h"
#include "platform/loopbackfixture.h"

#include <QElapsedTimer>
#include <QMediaDevices>
#include <QFile>
#include <QTest>
#include <cmath>

using namespace kelm;
using namespace kelm::media;
using vasktest::PulseFixture;

Q_DECLARE_METATYPE(kelm::audio::ChannelSpec)

namespace {

constexpr int kChannels = 8;
// The stereo line input: a tone of its own on each side.
constexpr double kLeftHz = 440, kLeftAmplitude = 0.5;
constexpr double kRightHz = 1000, kRightAmplitude = 0.25;
constexpr double kSineHz = 660; // the sine source's

using vasktest::Spectrum;

using vasktest::drainAll;
using vasktest::plainRing;

QAudioFormat formatOf(QAudioFormat::SampleFormat sample, int channels, int rate)
{
    QAudioFormat format;
    format.setSampleFormat(sample);
    format.setChannelCount(channels);
    format.setSampleRate(rate);
    return format;
}

// Channel c (0-based) of the eight-channel feed carries the level 0.1 x (c + 1).
float levelOf(int channel)
{
    return 0.1f * float(channel + 1);
}

// The mean of each side over the frames that carry sound (a loaded machine's sound server may
// leave gaps of silence, which hold no wrong channel); -1 when fewer than 20 ms carried any.
QPair<double, double> meanLevels(audio::AudioRing &ring)
{
    const std::vector<float> s = drainAll(ring);
    double left = 0, right = 0;
    size_t n = 0;
    for (size_t k = 0; k + 1 < s.size(); k += 2) {
        if (s[k] == 0.0f && s[k + 1] == 0.0f)
            continue;
        left += s[k];
        right += s[k + 1];
        ++n;
    }
    return n >= 960 ? qMakePair(left / double(n), right / double(n)) : qMakePair(-1.0, -1.0);
}

// A 16-bit stereo WAV file with the line input's two tones.
bool writeStereoTones(const QString &path, int seconds)
{
    const quint32 frames = quint32(48000 * seconds);
    QByteArray data(int(frames * 4), Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(data.data());
    for (quint32 i = 0; i < frames; ++i) {
        const double t = double(i) / 48000.0;
        samples[i * 2] = qint16(std::lround(32767 * kLeftAmplitude * std::sin(2 * M_PI * kLeftHz * t)));
        samples[i * 2 + 1] = qint16(std::lround(32767 * kRightAmplitude * std::sin(2 * M_PI * kRightHz * t)));
    }
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    QByteArray header = "RIFF" + le32(36 + quint32(data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(2)
                        + le32(48000) + le32(48000 * 4) + le16(4) + le16(16) + "data" + le32(quint32(data.size()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() && file.write(data) == data.size();
}

// RMS and peak of one side over the frames that carry sound, as the test's log shows them.
struct SideLevel
{
    double rms = 0;
    double peak = 0;
};

SideLevel sideLevel(const std::vector<float> &stereo, int side)
{
    double sum = 0;
    SideLevel level;
    size_t n = 0;
    for (size_t k = 0; k + 1 < stereo.size(); k += 2) {
        if (stereo[k] == 0.0f && stereo[k + 1] == 0.0f)
            continue;
        const double v = stereo[k + size_t(side)];
        sum += v * v;
        level.peak = std::max(level.peak, std::abs(v));
        ++n;
    }
    level.rms = n ? std::sqrt(sum / double(n)) : 0.0;
    return level;
}

// A source that takes its input's device sound as the device and camera sources do.
class DeviceSoundSource : public MediaSource
{
public:
    DeviceSoundSource(const InputItem &item, const MediaContext &context) : MediaSource(item, context, nullptr)
    {
        lease = openDeviceAudio(*this, findAudioInput(item.deviceId), registerAudio(item.title), item.deviceChannels,
                                warned);
    }
    void applyItem(const InputItem &item) override { applyChannelSpec(*this, lease.get(), item.deviceChannels, warned); }

    std::shared_ptr<AudioCaptureHub::Lease> lease;
    bool warned = false;
};

} // namespace

class AudioCaptureHubTest : public QObject
{
    Q_OBJECT

    PulseFixture m_pulse;
    QString m_skip;
    std::unique_ptr<QProcess> m_feed;
    std::unique_ptr<QProcess> m_lineFeed;

    static QString eightInput() { return QStringLiteral("vask_eight_in"); }

    // Waits until every ring holds at least 0.3 s of sound.
    static bool waitForSound(const QList<std::shared_ptr<audio::AudioRing>> &rings, int ms = 5000)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            bool all = true;
            for (const auto &ring : rings)
                all = all && ring->stats().fill >= 14400;
            if (all)
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // Drops what the rings hold so far and waits for fresh sound.
    static void refill(const QList<std::shared_ptr<audio::AudioRing>> &rings)
    {
        for (const auto &ring : rings)
            ring->clear();
        QVERIFY(waitForSound(rings));
    }

private slots:
    void initTestCase()
    {
        if (!m_pulse.start({{QStringLiteral("vask_eight"), kChannels, QStringLiteral("Eight_Out")},
                            {QStringLiteral("vask_stereo"), 2, QStringLiteral("Stereo_Out")}},
                           &m_skip))
            return;
        // 20 s of the eight levels, played in a loop for the whole test.
        const QString file = m_pulse.folder() + QStringLiteral("/levels.raw");
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        std::vector<float> frame(kChannels);
        for (int c = 0; c < kChannels; ++c)
            frame[size_t(c)] = levelOf(c);
        QByteArray second;
        for (int i = 0; i < 48000; ++i)
            second.append(reinterpret_cast<const char *>(frame.data()), int(frame.size() * sizeof(float)));
        for (int s = 0; s < 20; ++s)
            raw.write(second);
        raw.close();
        m_feed = std::make_unique<QProcess>();
        // The loop ends once its player is gone (cat then fails on the closed pipe).
        PulseFixture::endWithTest(*m_feed);
        m_feed->start(QStringLiteral("sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("while :; do cat '%1' || exit; done | pacat --playback -d vask_eight --rate=48000 "
                                      "--format=float32le --channels=8 --channel-map=%2 --raw --latency-msec=20")
                           .arg(file, PulseFixture::channelMap(kChannels))});
        QVERIFY(m_feed->waitForStarted(5000));
        QElapsedTimer waited;
        waited.start();
        while (m_pulse.playbackStreams().isEmpty() && waited.elapsed() < 5000)
            QTest::qWait(20);
        QVERIFY(!m_pulse.playbackStreams().isEmpty());
        // Monitors are not capture devices to Qt: an eight-channel source made from the monitor is.
        QStringList aux;
        for (int c = 0; c < kChannels; ++c)
            aux << QStringLiteral("aux%1").arg(c);
        QVERIFY(m_pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                               QStringLiteral("source_name=%1").arg(eightInput()),
                               QStringLiteral("master=vask_eight.monitor"), QStringLiteral("channels=8"),
                               QStringLiteral("master_channel_map=%1").arg(PulseFixture::channelMap(kChannels)),
                               QStringLiteral("channel_map=%1").arg(aux.join(QLatin1Char(','))),
                               QStringLiteral("remix=no"),
                               QStringLiteral("source_properties=device.description=Eight_In")}));
        QTRY_COMPARE(audioInputChannelCount(eightInput()), kChannels);
        // The same eight channels as a surround device has them: speaker positions, not aux.
        QVERIFY(m_pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                               QStringLiteral("source_name=vask_surround_in"), QStringLiteral("master=vask_eight.monitor"),
                               QStringLiteral("channels=8"),
                               QStringLiteral("master_channel_map=%1").arg(PulseFixture::channelMap(kChannels)),
                               QStringLiteral("channel_map=%1").arg(PulseFixture::channelMap(kChannels)),
                               QStringLiteral("remix=no")}));

        // An ordinary stereo line input (front left and right) that paplay plays into.
        const QString tones = m_pulse.folder() + QStringLiteral("/tones.wav");
        QVERIFY(writeStereoTones(tones, 20));
        m_lineFeed = std::make_unique<QProcess>();
        PulseFixture::endWithTest(*m_lineFeed);
        const int playing = m_pulse.playbackStreams().size();
        m_lineFeed->start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                 QStringLiteral("while :; do paplay -d vask_stereo '%1' || exit; done").arg(tones)});
        QVERIFY(m_lineFeed->waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(m_pulse.playbackStreams().size() > playing, 5000);
        QVERIFY(m_pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                               QStringLiteral("source_name=vask_line_in"), QStringLiteral("master=vask_stereo.monitor"),
                               QStringLiteral("channels=2"), QStringLiteral("channel_map=front-left,front-right"),
                               QStringLiteral("master_channel_map=front-left,front-right"), QStringLiteral("remix=no")}));
        // The daemon's sine source, made stereo as a stereo microphone would be.
        QVERIFY(m_pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
                               QStringLiteral("source_name=vask_sine_mono"), QStringLiteral("frequency=%1").arg(kSineHz),
                               QStringLiteral("rate=48000")}));
        QVERIFY(m_pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                               QStringLiteral("source_name=vask_sine_pair"), QStringLiteral("master=vask_sine_mono"),
                               QStringLiteral("channels=2"), QStringLiteral("channel_map=front-left,front-right"),
                               QStringLiteral("master_channel_map=mono,mono"), QStringLiteral("remix=no")}));
        QTRY_COMPARE(audioInputChannelCount(QStringLiteral("vask_line_in")), 2);
        QTRY_COMPARE(audioInputChannelCount(QStringLiteral("vask_sine_pair")), 2);
        QTRY_COMPARE(audioInputChannelCount(QStringLiteral("vask_surround_in")), kChannels);
    }

    void cleanupTestCase()
    {
        if (m_lineFeed) {
            m_lineFeed->kill();
            m_lineFeed->waitForFinished(3000);
            m_lineFeed.reset();
        }
        if (m_feed) {
            // The shell's pipeline goes with its process group; pacat ends when its input closes.
            m_feed->kill();
            m_feed->waitForFinished(3000);
            m_feed.reset();
        }
        m_pulse.stop();
    }

    // Blocks handed straight to an open device: every sample format, and each pick's pair.
    void converts_sample_formats_data()
    {
        QTest::addColumn<int>("sample");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("second");
        const quint8 u8[] = {192, 64};
        const qint16 s16[] = {16384, -32768};
        const qint32 s32[] = {1073741824, -1073741824};
        const float f32[] = {0.25f, -0.75f};
        QTest::addRow("unsigned 8-bit") << int(QAudioFormat::UInt8)
                                        << QByteArray(reinterpret_cast<const char *>(u8), sizeof u8) << 0.5f << -0.5f;
        QTest::addRow("16-bit") << int(QAudioFormat::Int16) << QByteArray(reinterpret_cast<const char *>(s16), sizeof s16)
                                << 0.5f << -1.0f;
        QTest::addRow("32-bit") << int(QAudioFormat::Int32) << QByteArray(reinterpret_cast<const char *>(s32), sizeof s32)
                                << 0.5f << -0.5f;
        QTest::addRow("float") << int(QAudioFormat::Float) << QByteArray(reinterpret_cast<const char *>(f32), sizeof f32)
                               << 0.25f << -0.75f;
    }

    void converts_sample_formats()
    {
        QFETCH(int, sample);
        QFETCH(QByteArray, bytes);
        QFETCH(float, first);
        QFETCH(float, second);
        AudioCaptureHub::Shared shared(QStringLiteral("test"), nullptr);
        shared.setFormat(formatOf(QAudioFormat::SampleFormat(sample), 2, 48000));
        auto ring = plainRing();
        shared.addTap(ring, audio::ChannelSpec{0, false});
        // A partial frame at the end is left out, and a block shorter than a frame gives nothing.
        const QByteArray padded = bytes + QByteArray(1, '\0');
        shared.deliver(padded.constData(), padded.size());
        shared.deliver(bytes.constData(), bytes.size() / 2);
        const std::vector<float> out = drainAll(*ring);
        QCOMPARE(out.size(), size_t(2));
        QCOMPARE(out[0], first);
        QCOMPARE(out[1], second);
    }

    void picks_channels_data()
    {
        QTest::addColumn<audio::ChannelSpec>("pick");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::addColumn<QString>("warning");
        const QString missing = QStringLiteral("이 장치에는 채널 %1이(가) 없습니다 (8채널 장치). 그 채널은 소리가 나지 않습니다.");
        QTest::addRow("1+2") << audio::ChannelSpec{0, false} << levelOf(0) << levelOf(1) << QString();
        QTest::addRow("3+4") << audio::ChannelSpec{2, false} << levelOf(2) << levelOf(3) << QString();
        QTest::addRow("mono 1 on both sides") << audio::ChannelSpec{0, true} << levelOf(0) << levelOf(0) << QString();
        QTest::addRow("mono 8") << audio::ChannelSpec{7, true} << levelOf(7) << levelOf(7) << QString();
        QTest::addRow("8+9 half missing") << audio::ChannelSpec{7, false} << levelOf(7) << 0.0f << missing.arg("8+9");
        QTest::addRow("mono 9 missing") << audio::ChannelSpec{8, true} << 0.0f << 0.0f << missing.arg("9");
    }

    void picks_channels()
    {
        QFETCH(audio::ChannelSpec, pick);
        QFETCH(float, left);
        QFETCH(float, right);
        QFETCH(QString, warning);
        AudioCaptureHub::Shared shared(QStringLiteral("test"), nullptr);
        shared.setFormat(formatOf(QAudioFormat::Float, kChannels, 48000));
        auto ring = plainRing();
        const int id = shared.addTap(ring, audio::ChannelSpec{});
        QCOMPARE(shared.setPick(id, pick), warning);
        std::vector<float> block(size_t(kChannels) * 480);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = levelOf(int(i % kChannels));
        shared.deliver(reinterpret_cast<const char *>(block.data()), qint64(block.size() * sizeof(float)));
        const std::vector<float> out = drainAll(*ring);
        QCOMPARE(out.size(), size_t(960));
        QCOMPARE(out[958], left);
        QCOMPARE(out[959], right);
        // A tap that is gone gets nothing more.
        shared.removeTap(id);
        shared.deliver(reinterpret_cast<const char *>(block.data()), qint64(block.size() * sizeof(float)));
        QCOMPARE(ring->stats().fill, 0);
    }

    // 44.1 kHz in blocks of uneven sizes: the output is the ramp sampled at 48 kHz with no gap or
    // repeat at the joins, since each block goes on from the carried frame.
    void resamples_across_blocks()
    {
        AudioCaptureHub::Shared shared(QStringLiteral("test"), nullptr);
        shared.setFormat(formatOf(QAudioFormat::Float, 1, 44100));
        auto ring = plainRing();
        shared.addTap(ring, audio::ChannelSpec{0, true});
        std::vector<float> ramp(44100);
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = float(i) / 65536.0f;
        size_t at = 0;
        for (size_t size : {1, 441, 7, 1000, 2, 13000}) {
            shared.deliver(reinterpret_cast<const char *>(ramp.data() + at), qint64(size * sizeof(float)));
            at += size;
        }
        const std::vector<float> out = drainAll(*ring);
        const size_t frames = out.size() / 2;
        // at input frames reach (at - 1) x 48000 / 44100 output frames, give or take one.
        QVERIFY2(std::abs(double(frames) - double(at - 1) * 48000.0 / 44100.0) <= 1.0, qPrintable(QString::number(frames)));
        for (size_t k = 0; k < frames; ++k) {
            const double expected = double(k) * 44100.0 / 48000.0 / 65536.0;
            if (std::abs(out[k * 2] - expected) > 1e-5 || out[k * 2 + 1] != out[k * 2])
                QFAIL(qPrintable(QStringLiteral("frame %1: %2, expected %3").arg(k).arg(out[k * 2]).arg(expected)));
        }
    }

    void unknown_device_opens_nothing()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private PulseAudio daemon: %1").arg(m_skip)));
        QString text;
        auto lease = AudioCaptureHub::instance().acquire(QStringLiteral("vask_unplugged"), plainRing(), {}, &text);
        QVERIFY(!lease);
        QCOMPARE(text, QStringLiteral("오디오 장치를 찾을 수 없습니다"));
        QVERIFY(!AudioCaptureHub::instance().isOpen(QStringLiteral("vask_unplugged")));
        QCOMPARE(audioInputChannelCount(QStringLiteral("vask_unplugged")), 0);
        QCOMPARE(audioInputChannelCount(eightInput()), kChannels);
        QCOMPARE(audioInputChannelCount(QStringLiteral("eight_in")), kChannels); // by description
    }

    // Several inputs on the eight-channel monitor: one capture stream, each ring its own pick,
    // a pick changed while sound flows, and the device closed with the last lease.
    void shares_one_device()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private PulseAudio daemon: %1").arg(m_skip)));
        AudioCaptureHub &hub = AudioCaptureHub::instance();
        QList<std::shared_ptr<audio::AudioRing>> rings{plainRing(), plainRing(), plainRing()};
        const int streamsBefore = m_pulse.sourceOutputCount(); // the remapping source's own
        QString text;
        auto a = hub.acquire(eightInput(), rings[0], audio::ChannelSpec{0, false}, &text);
        QVERIFY(a);
        QCOMPARE(text, QString());
        auto b = hub.acquire(eightInput(), rings[1], audio::ChannelSpec{2, false}, &text);
        QVERIFY(b);
        auto c = hub.acquire(eightInput(), rings[2], audio::ChannelSpec{8, true}, &text);
        QVERIFY(c);
        QVERIFY(text.contains(QStringLiteral("채널 9이(가)")) && text.contains(QStringLiteral("(8채널 장치)")));
        QCOMPARE(a->deviceChannels(), kChannels);
        QCOMPARE(m_pulse.sourceOutputCount(), streamsBefore + 1);

        rings[2]->clear();
        QVERIFY(waitForSound(rings.mid(0, 2)));
        QTest::qWait(300);
        const auto pairA = meanLevels(*rings[0]);
        const auto pairB = meanLevels(*rings[1]);
        QVERIFY2(std::abs(pairA.first - 0.1) < 1e-3 && std::abs(pairA.second - 0.2) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(pairA.first).arg(pairA.second)));
        QVERIFY2(std::abs(pairB.first - 0.3) < 1e-3 && std::abs(pairB.second - 0.4) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(pairB.first).arg(pairB.second)));
        const std::vector<float> silent = drainAll(*rings[2]);
        QVERIFY(!silent.empty());
        QVERIFY(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.0f; }));

        QCOMPARE(c->setChannels(audio::ChannelSpec{4, false}), QString());
        refill(rings.mid(2, 1));
        const auto pairC = meanLevels(*rings[2]);
        QVERIFY2(std::abs(pairC.first - 0.5) < 1e-3 && std::abs(pairC.second - 0.6) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(pairC.first).arg(pairC.second)));

        // The device stays open while any lease holds it.
        a.reset();
        b.reset();
        QVERIFY(hub.isOpen(eightInput()));
        refill(rings.mid(2, 1));
        c.reset();
        QVERIFY(!hub.isOpen(eightInput()));
        QTRY_COMPARE(m_pulse.sourceOutputCount(), streamsBefore);
        rings[2]->clear();
        QTest::qWait(200);
        QCOMPARE(rings[2]->stats().fill, 0);

        // Opened again from scratch.
        auto again = hub.acquire(eightInput(), rings[0], audio::ChannelSpec{6, false}, &text);
        QVERIFY(again);
        refill(rings.mid(0, 1));
        const auto pairD = meanLevels(*rings[0]);
        QVERIFY(std::abs(pairD.first - 0.7) < 1e-3 && std::abs(pairD.second - 0.8) < 1e-3);
    }

    // A missing channel is shown once on the input and cleared when the pick is fine again; a
    // text somebody else set is left alone.
    void shows_channel_warnings_on_the_input()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private PulseAudio daemon: %1").arg(m_skip)));
        mediatest::MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Mic"), InputKind::Audio);
        rig.item(key).deviceId = eightInput();
        rig.item(key).deviceChannels = audio::ChannelSpec{8, true};
        DeviceSoundSource source(rig.item(key), rig.context());
        QVERIFY(source.lease);
        QVERIFY(source.warned);
        QVERIFY(rig.item(key).statusText.contains(QStringLiteral("채널 9이(가)")));
        QVERIFY(source.ring());

        rig.item(key).deviceChannels = audio::ChannelSpec{2, false};
        source.applyItem(rig.item(key));
        QCOMPARE(rig.item(key).statusText, QString());
        QVERIFY(!source.warned);
        QCOMPARE(source.lease->channels(), (audio::ChannelSpec{2, false}));

        rig.engine->setInputErrorText(key, QStringLiteral("someone else's"));
        rig.item(key).deviceChannels = audio::ChannelSpec{0, false};
        source.applyItem(rig.item(key));
        QCOMPARE(rig.item(key).statusText, QStringLiteral("someone else's"));

        rig.item(key).deviceId = QStringLiteral("vask_unplugged");
        DeviceSoundSource missing(rig.item(key), rig.context());
        QVERIFY(!missing.lease);
        QCOMPARE(rig.item(key).statusText, QStringLiteral("오디오 장치를 찾을 수 없습니다"));
    }

    // A real signal through the hub: the daemon's 440 Hz sine source, as the default input.
    void captures_a_tone()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private PulseAudio daemon: %1").arg(m_skip)));
        QVERIFY(m_pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
                               QStringLiteral("source_name=vask_sine"), QStringLiteral("frequency=440"),
                               QStringLiteral("rate=44100")}));
        QTRY_COMPARE(audioInputChannelCount(QStringLiteral("vask_sine")), 1);
        // A mono device is asked for two channels first.
        QCOMPARE(chooseCaptureFormat(findAudioInput(QStringLiteral("vask_sine"))).channelCount(), 2);
        auto ring = plainRing();
        QString text;
        auto lease = AudioCaptureHub::instance().acquire(QStringLiteral("vask_sine"), ring, audio::ChannelSpec{0, true}, &text);
        QVERIFY2(lease, qPrintable(text));
        refill({ring});
        const std::vector<float> s = drainAll(*ring);
        const size_t frames = s.size() / 2;
        int crossings = 0;
        double peak = 0;
        for (size_t k = 1; k < frames; ++k) {
            crossings += (s[(k - 1) * 2] < 0) != (s[k * 2] < 0);
            peak = std::max(peak, double(std::abs(s[k * 2])));
        }
        const double hz = crossings / 2.0 / (double(frames) / 48000.0);
        QVERIFY2(std::abs(hz - 440) < 10, qPrintable(QString::number(hz)));
        QVERIFY(peak > 0.05);
    }

    // Ordinary stereo devices (front left and right, as microphones, line inputs and cameras
    // have them) sound at their level, each side its own, in every pick.
    void captures_stereo_devices_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<audio::ChannelSpec>("pick");
        QTest::addColumn<double>("leftHz"); // 0: silent
        QTest::addColumn<double>("leftRms");
        QTest::addColumn<double>("rightHz");
        QTest::addColumn<double>("rightRms");
        const double left = kLeftAmplitude / M_SQRT2, right = kRightAmplitude / M_SQRT2, sine = 0.5 / M_SQRT2;
        QTest::addRow("line input 1+2") << "vask_line_in" << audio::ChannelSpec{0, false} << kLeftHz << left << kRightHz
                                        << right;
        QTest::addRow("line input mono 2") << "vask_line_in" << audio::ChannelSpec{1, true} << kRightHz << right << kRightHz
                                           << right;
        QTest::addRow("line input 2+3") << "vask_line_in" << audio::ChannelSpec{1, false} << kRightHz << right << 0.0 << 0.0;
        QTest::addRow("sine source 1+2") << "vask_sine_pair" << audio::ChannelSpec{0, false} << kSineHz << sine << kSineHz
                                         << sine;
    }

    void captures_stereo_devices()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private PulseAudio daemon: %1").arg(m_skip)));
        QFETCH(QString, device);
        QFETCH(audio::ChannelSpec, pick);
        QFETCH(double, leftHz);
        QFETCH(double, leftRms);
        QFETCH(double, rightHz);
        QFETCH(double, rightRms);
        auto ring = plainRing();
        QString text;
        auto lease = AudioCaptureHub::instance().acquire(device, ring, pick, &text);
        QVERIFY2(lease, qPrintable(text));
        QCOMPARE(lease->deviceChannels(), 2);
        QCOMPARE(text.isEmpty(), pick.first + (pick.mono ? 1 : 2) <= 2);
        // Enough for one spectrum of each side.
        ring->clear();
        QTRY_VERIFY_WITH_TIMEOUT(ring->stats().fill >= Spectrum::kSize + 2400, 5000);
        const std::vector<float> s = drainAll(*ring);
        const double wantHz[] = {leftHz, rightHz};
        const double wantRms[] = {leftRms, rightRms};
        for (int side = 0; side < 2; ++side) {
            const SideLevel level = sideLevel(s, side);
            qInfo("%s, side %d: RMS %.3f, peak %.3f", QTest::currentDataTag(), side, level.rms, level.peak);
            if (wantHz[side] == 0) {
                QCOMPARE(level.peak, 0.0);
                continue;
            }
            QVERIFY2(std::abs(level.rms - wantRms[side]) < wantRms[side] * 0.1,
                     qPrintable(QStringLiteral("side %1: RMS %2, expected %3").arg(side).arg(level.rms).arg(wantRms[side])));
            const Spectrum spectrum(s, 2, side);
            QVERIFY2(std::abs(spectrum.peakHz() - wantHz[side]) <= 3 * Spectrum::binHz(),
                     qPrintable(QStringLiteral("side %1: %2 Hz, expected %3").arg(side).arg(spectrum.peakHz()).arg(wantHz[side])));
        }
    }

    // An eight-channel device in speaker positions keeps its channel order: the centre and
    // low-frequency channels (5 and 6) are not moved or mixed into others.
    void keeps_the_order_of_a_surround_device_data()
    {
        QTest::addColumn<audio::ChannelSpec>("pick");
        QTest::addRow("1+2") << audio::ChannelSpec{0, false};
        QTest::addRow("5+6") << audio::ChannelSpec{4, false};
        QTest::addRow("7+8") << audio::ChannelSpec{6, false};
    }

    void keeps_the_order_of_a_surround_device()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private PulseAudio daemon: %1").arg(m_skip)));
        QFETCH(audio::ChannelSpec, pick);
        auto ring = plainRing();
        QString text;
        auto lease = AudioCaptureHub::instance().acquire(QStringLiteral("vask_surround_in"), ring, pick, &text);
        QVERIFY2(lease, qPrintable(text));
        QCOMPARE(text, QString());
        QCOMPARE(lease->deviceChannels(), kChannels);
        refill({ring});
        const auto pair = meanLevels(*ring);
        QVERIFY2(std::abs(pair.first - levelOf(pick.first)) < 1e-3 && std::abs(pair.second - levelOf(pick.first + 1)) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(pair.first).arg(pair.second)));
    }
};

VASK_TEST_CLASS(AudioCaptureHubTest)

#include "tst_capturehub.moc"
