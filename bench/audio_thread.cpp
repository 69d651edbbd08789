// Runs the real audio thread with 32 inputs fed in real time while every core is kept busy, and
// prints how late each 10 ms block was mixed (p50, p99, max; goal p99 under 3 ms), the mixing
// errors (goal 0), the inputs' ring underruns and the heap calls the audio thread made once warm.
// Usage: bench_audio_thread [seconds [busy threads]]   (default 120 s, one busy thread per core)
#include "audio/audioengine.h"
#include "audio/audiothreadpriority.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

using namespace kelm;
using namespace kelm::audio;

namespace {

thread_local bool onAudioThread = false;
std::atomic<bool> countHeap{false};
std::atomic<long> audioHeapCalls{0};

void noteHeapCall()
{
    if (onAudioThread && countHeap.load(std::memory_order_relaxed))
        audioHeapCalls.fetch_add(1, std::memory_order_relaxed);
}

constexpr int inputCount = 32;

// A busy loop per core with a little memory traffic, as a machine encoding and compiling would be.
void burn(const std::atomic<bool> &stop)
{
    std::vector<double> scratch(1 << 16, 1.0);
    double x = 0;
    while (!stop.load(std::memory_order_relaxed)) {
        for (double &v : scratch)
            x += (v = std::sqrt(v + x * 1e-9));
    }
    if (x == -1)
        std::printf("%f", x);
}

} // namespace

void *operator new(size_t size)
{
    noteHeapCall();
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    if (p)
        noteHeapCall();
    std::free(p);
}

void operator delete(void *p, size_t) noexcept
{
    if (p)
        noteHeapCall();
    std::free(p);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;

    media::AudioEngine engine;
    engine.setOutputsDisabled(true);

    // 32 inputs, each in Master and in one bus, with a sine of its own.
    std::vector<std::shared_ptr<AudioRing>> rings;
    QHash<QUuid, InputMixParams> params;
    for (int i = 0; i < inputCount; ++i) {
        const QUuid key = QUuid::createUuid();
        rings.push_back(engine.mixer().addInputBuffered(key, QStringLiteral("in %1").arg(i), 2400, 24000, false));
        InputMixParams p;
        p.gainLeft = p.gainRight = 0.03f;
        p.audible = 1.0f;
        p.sendBus[size_t(i % busCount)] = 1.0f;
        params.insert(key, p);
    }
    engine.mixer().setInputParams(params, MasterMixParams());
    BusParamArray buses;
    for (BusMixParams &b : buses)
        b = {1.0f, 1.0f, 1.0f, 0.0f, true};
    engine.mixer().setBusParams(buses, MonitorMixParams());

    // Lateness of each block: the clock when its tap ran minus the moment its last frame was due.
    std::vector<float> lateMs;
    lateMs.reserve(size_t(seconds) * 100 + 1000);
    std::atomic<bool> measuring{false};
    const int tap = engine.addBusTap(
        [&](const float *, int frames, qint64 sampleTime) {
            onAudioThread = true;
            if (!measuring.load(std::memory_order_relaxed) || lateMs.size() == lateMs.capacity())
                return;
            const qint64 late = engine.currentSampleTime() - (sampleTime + frames);
            lateMs.push_back(float(double(late) / 48.0));
        },
        0);

    // Producers: one thread writes every ring in 5 ms steps, raised like the capture threads (a
    // producer left at normal priority holds ring locks the audio thread then waits for).
    std::atomic<bool> stop{false};
    std::thread producer([&] {
        std::printf("producer priority: %s\n", qPrintable(media::raiseAudioThreadPriority()));
        std::vector<float> block(size_t(blockFrames) * 2);
        qint64 written = 0;
        QElapsedTimer clock;
        clock.start();
        while (!stop.load()) {
            const qint64 due = clock.nsecsElapsed() * 48 / 1000000 + 4800;
            while (written < due) {
                for (int i = 0; i < blockFrames; ++i)
                    block[size_t(2 * i)] = block[size_t(2 * i + 1)]
                        = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * double(written + i) / 48000.0));
                for (auto &ring : rings)
                    ring->write(block.data(), blockFrames);
                written += blockFrames;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    std::vector<std::thread> load;
    const unsigned cores = argc > 2 ? unsigned(std::max(0, std::atoi(argv[2])))
                                    : std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i)
        load.emplace_back(burn, std::cref(stop));

    engine.start(QStringLiteral("none"));
    // Two seconds to fill the rings and warm the buffers, then the measured run.
    QTimer::singleShot(2000, &app, [&] {
        audioHeapCalls.store(0);
        countHeap.store(true);
        measuring.store(true);
    });
    QTimer::singleShot(2000 + seconds * 1000, &app, [&] {
        measuring.store(false);
        countHeap.store(false);
        QCoreApplication::quit();
    });
    app.exec();
    engine.removeRouteTap(tap); // the audio thread touches lateMs no more
    const media::AudioEngineStatus status = engine.outputStatus();
    stop.store(true);
    producer.join();
    for (std::thread &t : load)
        t.join();

    qint64 underruns = 0;
    for (const InputAudioStats &s : engine.mixer().statistics())
        underruns += s.underruns;
    QList<float> sorted(lateMs.begin(), lateMs.end());
    std::sort(sorted.begin(), sorted.end());
    if (sorted.isEmpty()) {
        std::printf("no block was mixed\n");
        return 1;
    }
    const auto at = [&](double q) { return sorted.at(std::min<qsizetype>(sorted.size() - 1, qsizetype(q * sorted.size()))); };
    std::printf("audio thread, %d inputs, %u busy threads, %d s: %lld blocks\n", inputCount, cores, seconds,
                static_cast<long long>(sorted.size()));
    std::printf("tick lateness: p50 %.2f ms, p99 %.2f ms, max %.2f ms (goal p99 < 3 ms: %s)\n", at(0.5), at(0.99),
                sorted.last(), at(0.99) < 3.0f ? "met" : "missed");
    std::printf("mixing errors: %lld (goal 0: %s)\n", static_cast<long long>(status.mixingErrors),
                status.mixingErrors == 0 ? "met" : "missed");
    std::printf("ring underruns: %lld frames; audio thread heap calls once warm: %ld\n",
                static_cast<long long>(underruns), audioHeapCalls.load());
    return 0;
}
