/*
 * Checks that slowed sound keeps its pitch and level and that a delay line returns its input
 * exactly late. Generated tones are pushed into the stretch and pulled out again, then measured
 * with a small Fourier transform and a level meter. Both classes keep state between calls, so the
 * input has to continue from block to block. The last test measures the same pitch on sound from
 * the file player, which needs FFmpeg and plays in real time.
 */
#include "audio/delayline.h"
#include "audio/timestretch.h"
#include "common/testmain.h"
#include "media/mediafileplayer.h"
#include "media/mediafixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cmath>
#include <complex>
#include <mutex>
#include <numbers>
#include <vector>

using namespace kelm::audio;

namespace {

constexpr int kRate = 48000;

// A sine on every channel, continuing from frame `start`.
std::vector<float> tone(double hz, int channels, qint64 start, int frames, float amplitude = 0.5f)
{
    std::vector<float> out(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i) {
        // The phase comes from the absolute frame number, so blocks made one after another join
        // without a jump that would disturb the pitch and level measurements.
        const float v = amplitude * float(std::sin(2.0 * std::numbers::pi * hz * double(start + i) / kRate));
        for (int ch = 0; ch < channels; ++ch)
            out[size_t(i) * size_t(channels) + size_t(ch)] = v;
    }
    return out;
}

// Everything the stretch gives while it gives full blocks.
std::vector<float> pullAll(TimeStretch &stretch, int block = 480)
{
    std::vector<float> out;
    std::vector<float> buffer(size_t(block) * size_t(stretch.channels()));
    for (;;) {
        const int got = stretch.pull(buffer.data(), block);
        // A short pull can still hold valid frames, so they are appended before the loop ends; the
        // rest of the buffer is left out.
        out.insert(out.end(), buffer.begin(), buffer.begin() + ptrdiff_t(got) * stretch.channels());
        // Fewer frames than asked means the stretch is waiting for input. If the output ends
        // exactly on a block, one more pull returns 0 and ends the loop.
        if (got < block)
            return out;
    }
}

// The strongest frequency of one channel over `points` frames from `first` (a power of two),
// Hann-windowed, refined between bins by a parabola through the log magnitudes.
double peakHz(const std::vector<float> &frames, int channels, int channel, size_t first, size_t points)
{
    std::vector<std::complex<double>> x(points);
    for (size_t i = 0; i < points; ++i) {
        // The window fades both ends to zero, so a tone that does not fit a whole number of
        // periods spreads less into distant bins.
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(points));
        x[i] = w * frames[(first + i) * size_t(channels) + size_t(channel)];
    }
    // j counts upwards with its bits mirrored, the carry running down from the top bit. For 8
    // points, i = 1, 2, 3 gives j = 4, 2, 6.
    for (size_t i = 1, j = 0; i < points; ++i) { // bit-reversed order
        size_t bit = points >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swapping just when i is below j exchanges each pair once; without the test the second
        // visit would undo the first.
        if (i < j)
            std::swap(x[i], x[j]);
    }
    // Joins transforms of half the length into longer ones, in place, until one covers the whole
    // range. This doubling is why points must be a power of two.
    for (size_t len = 2; len <= points; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / double(len));
        for (size_t i = 0; i < points; i += len) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                // Both inputs are copied before either is overwritten, since the results go back
                // into the same two places.
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    // Bin 0 is left out and the search stops below points / 2, so the bins on both sides of the
    // best one exist for the refinement.
    size_t best = 1;
    for (size_t k = 1; k < points / 2; ++k) {
        if (std::abs(x[k]) > std::abs(x[best]))
            best = k;
    }
    // The tiny addend keeps the logarithm finite when a bin is exactly zero.
    const double a = std::log(std::abs(x[best - 1]) + 1e-30), b = std::log(std::abs(x[best]) + 1e-30),
                 c = std::log(std::abs(x[best + 1]) + 1e-30);
    // The top of the parabola through three neighbouring bins. Equal neighbours give 0; heights 1,
    // 3, 2 give 0.5 * -1 / -3, about 0.17 of a bin towards the higher neighbour.
    const double offset = 0.5 * (a - c) / (a - 2 * b + c);
    // With 16384 points a bin is about 2.93 Hz wide, so 1 kHz lies near bin 341.33 and would be
    // read up to half a bin wrong without the offset.
    return (double(best) + offset) * kRate / double(points);
}

// Per-hop RMS of one channel: a clean stretch keeps the level of a steady tone.
std::pair<double, double> levelRange(const std::vector<float> &frames, int channels, size_t first, size_t last)
{
    double low = 1e9, high = 0.0;
    // Measures whole hops of channel 0 and ignores a shorter rest. The range must hold at least
    // one hop, or the start values come back unchanged.
    for (size_t start = first; start + TimeStretch::hopFrames <= last; start += TimeStretch::hopFrames) {
        double sum = 0.0;
        for (size_t i = start; i < start + TimeStretch::hopFrames; ++i)
            sum += double(frames[i * size_t(channels)]) * frames[i * size_t(channels)];
        const double level = std::sqrt(sum / TimeStretch::hopFrames);
        low = std::min(low, level);
        high = std::max(high, level);
    }
    return {low, high};
}

} // namespace

class TimeStretchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsAreClamped()
    {
        TimeStretch stretch;
        QCOMPARE(stretch.channels(), 1);
        QCOMPARE(stretch.speed(), 1.0);
        // Speeds above real time are cut to 1 and those below 0.05 are raised to it: the stretch
        // slows sound down but never speeds it up.
        stretch.setSpeed(2.0);
        QCOMPARE(stretch.speed(), 1.0);
        stretch.setSpeed(0.01);
        QCOMPARE(stretch.speed(), 0.05);
        // NaN compares false with both limits, so it needs its own rule: the speed set before
        // stays.
        stretch.setSpeed(std::nan(""));
        QCOMPARE(stretch.speed(), 0.05);
        // The channel count is held between 1 and 16, so a later buffer has to be sized by
        // channels() and not by the number asked for.
        stretch.reset(0);
        QCOMPARE(stretch.channels(), 1);
        stretch.reset(20);
        QCOMPARE(stretch.channels(), 16);
    }

    // Less than a window of input gives nothing; the first hop only fills the overlap, every
    // later one gives a hop of sound.
    void outputComesHopByHop()
    {
        TimeStretch stretch;
        stretch.reset(2);
        std::vector<float> input = tone(1000, 2, 0, 1535);
        stretch.push(input.data(), 1535);
        QCOMPARE(stretch.queuedFrames(), 1535);
        // Starts at 1 so the check below proves that a pull fills the frames it cannot deliver
        // with silence.
        std::vector<float> out(480 * 2, 1.0f);
        QCOMPARE(stretch.pull(out.data(), 480), 0);
        QVERIFY(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));

        input = tone(1000, 2, 1535, 1);
        stretch.push(input.data(), 1); // one window: the first hop, which outputs nothing
        QCOMPARE(stretch.pull(out.data(), 480), 0);
        // At full speed a hop moves the input on by 768 frames. The other half of the window stays
        // queued for the next overlap.
        QCOMPARE(stretch.queuedFrames(), 1536 - 768);

        input = tone(1000, 2, 1536, 2000); // enough for the search of the next hops
        stretch.push(input.data(), 2000);
        std::vector<float> big(4000 * 2);
        // Now 768 + 2000 = 2768 frames are queued. Two hops leave 2768 - 1536 = 1232, less than
        // the window of 1536, so a third cannot start.
        QCOMPARE(stretch.pull(big.data(), 4000), 768 * 2);
    }

    // A steady tone comes out at its own pitch and level, lasting 1 / speed times as long; the
    // correlation search keeps the segments in phase, so the level does not flutter.
    void keepsPitchAndLevel_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("channels");
        QTest::addRow("1 kHz at half speed") << 1000.0 << 0.5 << 2;
        QTest::addRow("1 kHz at a quarter, mono") << 1000.0 << 0.25 << 1;
        QTest::addRow("440 Hz at three quarters, 6 channels") << 440.0 << 0.75 << 6;
        QTest::addRow("1 kHz at full speed") << 1000.0 << 1.0 << 2;
        // Hops that are no whole number of periods: only the correlation search keeps them in phase.
        QTest::addRow("1030 Hz at half speed") << 1030.0 << 0.5 << 2;
        // The input moves on by 768 * 0.6 = 460.8 frames per hop, which is 9.6 periods of 48
        // frames. Segments joined without a search would be out of phase.
        QTest::addRow("1 kHz at 0.6") << 1000.0 << 0.6 << 2;
    }
    void keepsPitchAndLevel()
    {
        QFETCH(double, hz);
        QFETCH(double, speed);
        QFETCH(int, channels);
        TimeStretch stretch;
        stretch.reset(channels);
        stretch.setSpeed(speed);
        constexpr int kInput = 2 * kRate;
        std::vector<float> out;
        for (int at = 0; at < kInput; at += 480) { // fed and pulled block by block, as a player does
            const std::vector<float> block = tone(hz, channels, at, 480);
            stretch.push(block.data(), 480);
            const std::vector<float> got = pullAll(stretch);
            out.insert(out.end(), got.begin(), got.end());
        }
        const size_t frames = out.size() / size_t(channels);
        const double expected = kInput / speed;
        // The end of the input stays queued until a window is full, and each missing input frame
        // costs 1 / speed output frames, so the tolerance grows with it. At half speed it is 6144
        // of 192000 frames.
        QVERIFY2(std::abs(double(frames) - expected) < 2 * TimeStretch::windowFrames / speed,
                 qPrintable(QStringLiteral("%1 frames, about %2 expected").arg(frames).arg(expected)));
        constexpr size_t kPoints = 16384; // bins of 2.9 Hz
        // Taken from the middle, away from the start and end. The last channel is measured here
        // and the first one in the level check, so a mix-up of interleaved channels would show.
        const double found = peakHz(out, channels, channels - 1, (frames - kPoints) / 2, kPoints);
        QVERIFY2(std::abs(found - hz) < 2.0, qPrintable(QStringLiteral("peak at %1 Hz").arg(found)));
        // Skips the first window of output, so the level is judged on steady sound.
        const auto [low, high] = levelRange(out, channels, TimeStretch::windowFrames, frames);
        // The RMS of a sine with amplitude 0.5 is about 0.354, so the level of a hop may lie
        // between 0.318 and 0.389.
        const double steady = 0.5 / std::sqrt(2.0);
        QVERIFY2(low > steady * 0.9 && high < steady * 1.1, qPrintable(QStringLiteral("level %1 .. %2").arg(low).arg(high)));
    }

    // At full speed the output is the input, after the half window the first hop holds back.
    void fullSpeedGivesTheInputBack()
    {
        TimeStretch stretch;
        stretch.reset(1);
        constexpr int kInput = 48000;
        const std::vector<float> input = tone(1000, 1, 0, kInput);
        stretch.push(input.data(), kInput);
        const std::vector<float> out = pullAll(stretch);
        // 48000 frames can give at most 47232, because the first hop is held back. The lower limit
        // allows two more windows still waiting in the queue.
        QVERIFY(qsizetype(out.size()) <= kInput - TimeStretch::hopFrames);
        QVERIFY(qsizetype(out.size()) > kInput - TimeStretch::hopFrames - 2 * TimeStretch::windowFrames);
        // The first output frame matches input frame 768, hence the shifted index.
        for (size_t i = 0; i < out.size(); ++i) // overlapping Hann windows add up to one
            QVERIFY2(std::abs(out[i] - input[i + TimeStretch::hopFrames]) < 1e-4f, qPrintable(QString::number(i)));
    }

    // Silence skips the search and stays silence; a reset forgets everything queued.
    void silenceAndReset()
    {
        TimeStretch stretch;
        stretch.reset(2);
        stretch.setSpeed(0.5);
        const std::vector<float> quiet(size_t(9600) * 2, 0.0f);
        stretch.push(quiet.data(), 9600);
        const std::vector<float> out = pullAll(stretch);
        // At half speed the output must be longer than the input, which shows that silence is
        // stretched and not just dropped.
        QVERIFY(out.size() > size_t(9600) * 2);
        QVERIFY(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
        stretch.reset(2);
        QCOMPARE(stretch.queuedFrames(), 0);
        std::vector<float> block(480 * 2);
        QCOMPARE(stretch.pull(block.data(), 480), 0);
        // The reset empties the queue but keeps the speed, so a player need not set it again.
        QCOMPARE(stretch.speed(), 0.5);
    }

    // Memory stays bounded over a long run: pulled output and input passed by are dropped.
    void longRunStaysBounded()
    {
        TimeStretch stretch;
        stretch.reset(2);
        stretch.setSpeed(0.5);
        qint64 produced = 0;
        for (int at = 0; at < 20 * kRate; at += 4800) {
            const std::vector<float> block = tone(1000, 2, at, 4800);
            stretch.push(block.data(), 4800);
            produced += qint64(pullAll(stretch, 960).size() / 2);
            // Checked after every block: what stays queued must be below 4800 + 3072 = 7872
            // frames, however long the run has lasted.
            QVERIFY(stretch.queuedFrames() < 4800 + 2 * TimeStretch::windowFrames);
        }
        // Twenty seconds at half speed make 1920000 frames. The tolerance of 6144 is fixed, so a
        // small error in each hop would add up and fail.
        QVERIFY(std::abs(produced - 40 * kRate) < 4 * TimeStretch::windowFrames);
    }
};

// Feeds numbered samples through the delay line, so that a frame lost, repeated or shifted by one
// shows as a wrong number.
class AudioDelayLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A reserved line reconfigured to other delays (as the audio thread does) starts silent
    // each time and then gives the input back exactly the delay later.
    void reconfiguredWithinItsRoom_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("block");
        QTest::addRow("480 in blocks of 480") << 480 << 480;
        QTest::addRow("the whole room") << 96000 << 480;
        QTest::addRow("odd blocks") << 4801 << 333;
        QTest::addRow("shorter than a block") << 7 << 480;
    }
    void reconfiguredWithinItsRoom()
    {
        QFETCH(int, delay);
        QFETCH(int, block);
        AudioDelayLine line;
        // Room for the longest delay is set aside once, and the later configure calls stay within
        // it.
        line.reserve(2, 96000);
        for (int round = 0; round < 2; ++round) {
            // The first round comes from another delay, such as 95521 before 480. The second sets
            // the delay that has just been running, whose old samples must not come back.
            line.configure(2, round == 0 ? 96000 - delay + 1 : delay); // a different delay first
            line.configure(2, delay);
            QCOMPARE(line.delayFrames(), delay);
            // Runs three blocks past the delay so that returned input is seen too. The loop feeds
            // whole blocks, so out may end up longer than total.
            const int total = delay + 3 * block;
            std::vector<float> out;
            for (int first = 0; first < total; first += block) {
                std::vector<float> samples(size_t(block) * 2);
                for (int n = 0; n < block; ++n) {
                    // Counting starts at 1 so that input never looks like the silence of 0, and
                    // the right channel is negated to reveal swapped channels.
                    samples[size_t(n) * 2] = float(first + n + 1);
                    samples[size_t(n) * 2 + 1] = -float(first + n + 1);
                }
                line.process(samples.data(), block);
                out.insert(out.end(), samples.begin(), samples.end());
            }
            for (int frame = 0; frame < total; ++frame) {
                // With a delay of 7, frames 0 to 6 are silent and frame 7 returns the first
                // sample, 1. The comparison is exact because floats hold whole numbers of this
                // size without rounding.
                const float expected = frame < delay ? 0.0f : float(frame - delay + 1);
                if (out[size_t(frame) * 2] != expected || out[size_t(frame) * 2 + 1] != -expected)
                    QFAIL(qPrintable(QStringLiteral("frame %1: %2, want %3").arg(frame).arg(out[size_t(frame) * 2]).arg(expected)));
            }
        }
    }

    void zeroDelayLeavesFramesAlone()
    {
        AudioDelayLine line;
        // Out-of-range values are limited to 16 channels and no delay. The buffer below is sized
        // for those 16 channels, not for the 20 asked for.
        line.configure(20, -5);
        QCOMPARE(line.channels(), 16);
        QCOMPARE(line.delayFrames(), 0);
        std::vector<float> samples(16 * 10, 0.25f);
        line.process(samples.data(), 10);
        QVERIFY(std::all_of(samples.begin(), samples.end(), [](float v) { return v == 0.25f; }));
    }
};

// The file player's slowed sound: an ffmpeg-made tone played below real time keeps its pitch.
class SlowFileSoundTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        // A skip in initTestCase skips the other tests of the class as well, so none of them runs
        // without the tone file.
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
        // The tone is 44.1 kHz mono, while the sink expects 48 kHz stereo, so the player's
        // conversion is part of what is measured.
        const mediatest::ToolResult made = mediatest::runTool(
            "ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=1000:r=44100:d=2", "-ac", "1", "-c:a",
                       "libmp3lame", m_dir.filePath("tone.mp3")});
        QVERIFY2(made.exitCode == 0, made.err.constData());
    }

    void slowPlayKeepsPitch_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addRow("half speed") << 0.5;
        QTest::addRow("three quarters") << 0.75;
    }
    void slowPlayKeepsPitch()
    {
        QFETCH(double, rate);
        // Guards the sound and the format flag, as the sink may run on another thread. They are
        // declared before the player and so outlive it.
        std::mutex mutex;
        std::vector<float> sound;
        bool otherFormat = false;
        kelm::media::MediaFilePlayer::Sinks sinks;
        sinks.sound = [&](const void *data, qint64 bytes, const QAudioFormat &format) {
            const auto *f = static_cast<const float *>(data);
            std::lock_guard lock(mutex);
            // Once set the flag stays set, so a single block in another format fails the test at
            // the end.
            otherFormat |= format.sampleRate() != kRate || format.channelCount() != 2;
            sound.insert(sound.end(), f, f + bytes / qint64(sizeof(float)));
        };
        kelm::media::MediaFilePlayer player(sinks, {});
        std::atomic<bool> ended{false};
        // A direct connection runs the lambda on whichever thread emits the signal, which is why
        // ended is atomic.
        connect(&player, &kelm::media::MediaFilePlayer::mediaStatusChanged, this,
                [&ended](kelm::media::MediaFilePlayer::Status s) {
                    if (s == kelm::media::MediaFilePlayer::Status::EndOfMedia)
                        ended = true;
                }, Qt::DirectConnection);
        // Set before play so that the sound is slowed from its first frame; otherwise the length
        // would come out short.
        player.setPlaybackRate(rate);
        player.setSource(m_dir.filePath("tone.mp3"));
        player.play();
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
        const double wallSeconds = clock.elapsed() / 1000.0;
        std::lock_guard lock(mutex);
        QVERIFY(!otherFormat);
        const size_t frames = sound.size() / 2;
        const double expected = 2.0 * kRate / rate;
        // At half speed two seconds become 192000 frames, and 5 % allows 9600 either way.
        QVERIFY2(std::abs(double(frames) - expected) < expected * 0.05,
                 qPrintable(QStringLiteral("%1 frames, about %2 expected").arg(frames).arg(expected)));
        // The player has to keep real time and not just deliver the right amount of sound: at half
        // speed the end comes after about 4 seconds.
        QVERIFY2(std::abs(wallSeconds - 2.0 / rate) < 0.5, qPrintable(QString::number(wallSeconds)));
        constexpr size_t kPoints = 32768;
        const double found = peakHz(sound, 2, 0, (frames - kPoints) / 2, kPoints);
        // Slowing by plain resampling would put the peak at 500 Hz for half speed, far outside the
        // 3 Hz allowed.
        QVERIFY2(std::abs(found - 1000.0) < 3.0, qPrintable(QStringLiteral("peak at %1 Hz").arg(found)));
    }
};

VASK_TEST_CLASS(TimeStretchTest)
VASK_TEST_CLASS(SlowFileSoundTest)
VASK_TEST_CLASS(AudioDelayLineTest)
#include "tst_timestretch.moc"
