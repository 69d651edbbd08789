// Helpers of the sound-capture tests: tone files made by sox, players started outside our own
// process tree (or as our children), a thread-safe collector of captured frames and a spectrum
// that names the strongest tone.
#pragma once

#include "audio/audioring.h"
#include "common/pulsefixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <complex>
#include <csignal>
#include <mutex>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>

namespace vasktest {

// A stereo 48 kHz WAV of a sine at amplitude 0.5, `seconds` long, in the folder; empty when
// sox failed.
inline QString makeToneFile(const QString &folder, double hz, int seconds = 60)
{
    const QString file = QDir(folder).filePath(QStringLiteral("tone%1.wav").arg(int(hz)));
    if (QFile::exists(file))
        return file;
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                                      QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"),
                                      file, QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
                                      QString::number(hz), QStringLiteral("vol"), QStringLiteral("0.5")});
    sox.waitForFinished(30000);
    return sox.exitCode() == 0 && QFile::exists(file) ? file : QString();
}

// A player of a file on a sink, started detached so that its parent is not us: it is outside
// our process tree, as another program would be. Ended by its process id.
class DetachedPlayer
{
public:
    DetachedPlayer() = default;
    DetachedPlayer(const DetachedPlayer &) = delete;
    DetachedPlayer &operator=(const DetachedPlayer &) = delete;
    ~DetachedPlayer() { stop(); }

    bool start(const QString &program, const QString &sink, const QString &file)
    {
        stop();
        qint64 pid = 0;
        if (!QProcess::startDetached(program, {QStringLiteral("-d"), sink, file}, QString(), &pid) || pid <= 0)
            return false;
        m_pid = pid;
        return true;
    }

    // Also waits until the player's stream is on the daemon: only then is it there to find.
    bool startAndWait(const QString &program, const QString &sink, const QString &file, const PulseFixture &pulse)
    {
        if (!start(program, sink, file))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (!pulse.playbackStreams().isEmpty())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(pid_t(m_pid), SIGTERM);
        // Not our child: wait for its /proc entry to go instead of reaping it.
        for (int i = 0; i < 100 && QFile::exists(QStringLiteral("/proc/%1").arg(m_pid)); ++i)
            QThread::msleep(20);
        m_pid = 0;
    }

    qint64 pid() const { return m_pid; }

private:
    qint64 m_pid = 0;
};

// Collects captured stereo frames from the capture thread.
class FrameCollector
{
public:
    void add(const float *frames, int count)
    {
        std::lock_guard lock(m_mutex);
        m_samples.insert(m_samples.end(), frames, frames + 2 * size_t(count));
        ++m_calls;
    }
    auto callback()
    {
        return [this](const float *frames, int count) { add(frames, count); };
    }
    qint64 frames() const
    {
        std::lock_guard lock(m_mutex);
        return qint64(m_samples.size() / 2);
    }
    int calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    std::vector<float> samples() const
    {
        std::lock_guard lock(m_mutex);
        return m_samples;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_samples.clear();
        m_calls = 0;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<float> m_samples;
    int m_calls = 0;
};

// The spectrum of one channel of the last 16384 frames of interleaved stereo (or `channels`)
// samples at 48 kHz, Hann-windowed.
class Spectrum
{
public:
    static constexpr int kSize = 16384;

    Spectrum(const std::vector<float> &interleaved, int channels = 2, int channel = 0)
    {
        const qint64 frames = qint64(interleaved.size()) / channels;
        if (frames < kSize)
            return;
        std::vector<std::complex<double>> x(kSize);
        double windowSum = 0;
        for (int i = 0; i < kSize; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * M_PI * i / (kSize - 1));
            windowSum += w;
            x[size_t(i)] = w * double(interleaved[size_t((frames - kSize + i) * channels + channel)]);
        }
        fft(x);
        m_amplitude.resize(kSize / 2);
        for (int k = 0; k < kSize / 2; ++k)
            m_amplitude[size_t(k)] = 2.0 * std::abs(x[size_t(k)]) / windowSum;
    }

    bool valid() const { return !m_amplitude.empty(); }

    // The frequency of the strongest bin above 50 Hz.
    double peakHz() const
    {
        if (!valid())
            return 0;
        const int first = int(50.0 / binHz());
        const auto it = std::max_element(m_amplitude.begin() + first, m_amplitude.end());
        return double(it - m_amplitude.begin()) * binHz();
    }

    // The sine amplitude found near hz (within three bins).
    double amplitudeAt(double hz) const
    {
        if (!valid())
            return 0;
        const int centre = int(std::lround(hz / binHz()));
        double best = 0;
        for (int k = std::max(0, centre - 3); k <= std::min(int(m_amplitude.size()) - 1, centre + 3); ++k)
            best = std::max(best, m_amplitude[size_t(k)]);
        return best;
    }

    static double binHz() { return 48000.0 / kSize; }

private:
    static void fft(std::vector<std::complex<double>> &a)
    {
        const size_t n = a.size();
        for (size_t i = 1, j = 0; i < n; ++i) {
            size_t bit = n >> 1;
            for (; j & bit; bit >>= 1)
                j ^= bit;
            j ^= bit;
            if (i < j)
                std::swap(a[i], a[j]);
        }
        for (size_t len = 2; len <= n; len <<= 1) {
            const double angle = -2 * M_PI / double(len);
            const std::complex<double> step(std::cos(angle), std::sin(angle));
            for (size_t i = 0; i < n; i += len) {
                std::complex<double> w(1);
                for (size_t k = 0; k < len / 2; ++k) {
                    const std::complex<double> u = a[i + k];
                    const std::complex<double> v = a[i + k + len / 2] * w;
                    a[i + k] = u + v;
                    a[i + k + len / 2] = u - v;
                    w *= step;
                }
            }
        }
    }

    std::vector<double> m_amplitude;
};

// Takes everything a ring receives for `ms` from a clean start, as the mixer would but with
// drift correction off and never more than it holds, so the frames come out exactly as the
// source wrote them. Runs the event loop.
inline std::vector<float> drainRing(kelm::audio::AudioRing &ring, int ms)
{
    ring.setDriftCorrection(false);
    ring.clear();
    std::vector<float> kept;
    std::vector<float> block(2 * 4800);
    for (int waited = 0; waited <= ms; waited += 20) {
        const int fill = std::min(ring.stats().fill, 4800);
        if (fill > 0) {
            const int got = ring.read(block.data(), fill);
            kept.insert(kept.end(), block.begin(), block.begin() + 2 * got);
        }
        QTest::qWait(20);
    }
    return kept;
}

// Waits, with the event loop running, until the collector holds `frames` frames.
template<typename Wait>
bool collectFrames(const FrameCollector &collector, qint64 frames, Wait wait, int timeoutMs = 8000)
{
    for (int waited = 0; waited < timeoutMs; waited += 50) {
        if (collector.frames() >= frames)
            return true;
        wait(50);
    }
    return collector.frames() >= frames;
}

} // namespace vasktest
