// Test signals for the audio tests: sine blocks, a feeder that keeps a ring filled in real time,
// and the mixer parameters that send one input to one mix.
#pragma once

#include "audio/audiothreadpriority.h"
#include "audio/mixer.h"

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <memory>
#include <vector>

namespace vasktest {

// Stereo sine, both channels alike, continuing from frame `start`.
inline std::vector<float> sineFrames(double hz, float amplitude, qint64 start, int frames)
{
    std::vector<float> out(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        out[size_t(2 * i)] = out[size_t(2 * i + 1)]
            = amplitude * float(std::sin(2.0 * M_PI * hz * double(start + i) / 48000.0));
    return out;
}

// Keeps a ring `leadFrames` ahead of the wall clock; call top() often (every few ms).
class SineFeeder
{
public:
    SineFeeder(std::shared_ptr<kelm::audio::AudioRing> ring, double hz, float amplitude, int leadFrames = 9600)
        : m_ring(std::move(ring)), m_hz(hz), m_amplitude(amplitude), m_lead(leadFrames)
    {
        m_clock.start();
    }

    void top()
    {
        const qint64 due = m_clock.nsecsElapsed() * 48 / 1000000 + m_lead;
        while (m_written < due) {
            const int n = int(std::min<qint64>(due - m_written, kelm::audio::blockFrames));
            const std::vector<float> block = sineFrames(m_hz, m_amplitude, m_written, n);
            m_ring->write(block.data(), n);
            m_written += n;
        }
    }

private:
    std::shared_ptr<kelm::audio::AudioRing> m_ring;
    double m_hz;
    float m_amplitude;
    int m_lead;
    qint64 m_written = 0;
    QElapsedTimer m_clock;
};

// Tops up feeders every 2 ms on a thread of its own, raised like a capture thread, so neither a
// busy test thread nor a loaded machine starves a ring.
class FeederThread
{
public:
    explicit FeederThread(std::vector<SineFeeder *> feeders)
        : m_feeders(std::move(feeders)), m_thread([this] {
              kelm::media::raiseAudioThreadPriority();
              while (!m_stop.load()) {
                  for (SineFeeder *f : m_feeders)
                      f->top();
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          })
    {
    }
    ~FeederThread()
    {
        m_stop.store(true);
        m_thread.join();
    }

private:
    std::vector<SineFeeder *> m_feeders;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

inline kelm::audio::InputMixParams sendTo(int mix)
{
    kelm::audio::InputMixParams p;
    p.gainLeft = p.gainRight = 1.0f;
    p.audible = 1.0f;
    p.sendMaster = mix == 0 ? 1.0f : 0.0f;
    if (mix >= 1 && mix <= kelm::audio::busCount)
        p.sendBus[size_t(mix - 1)] = 1.0f;
    return p;
}

// Every bus assigned, at unity, sending nothing to Master.
inline kelm::audio::BusParamArray openBuses()
{
    kelm::audio::BusParamArray buses;
    for (kelm::audio::BusMixParams &b : buses)
        b = {1.0f, 1.0f, 0.0f, 0.0f, true};
    return buses;
}

// A ring without priming or drift that hands out exactly what was written, 2 s deep.
inline std::shared_ptr<kelm::audio::AudioRing> plainRing()
{
    return std::make_shared<kelm::audio::AudioRing>(96000, 0, 96000);
}

// Everything the ring holds, as interleaved stereo.
inline std::vector<float> drainAll(kelm::audio::AudioRing &ring)
{
    const int fill = ring.stats().fill;
    std::vector<float> out(size_t(fill) * 2);
    if (fill > 0)
        ring.read(out.data(), fill);
    return out;
}

} // namespace vasktest
