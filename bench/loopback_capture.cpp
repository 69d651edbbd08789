// Captures the sound of 1 and then 8 applications at once (pacat players fed in real time on a
// private PulseAudio daemon with a null sink), one application capture each, and prints the CPU
// the captures cost this process (in % of one core, the feeding subtracted) and the latency from
// a click written to a player to the click reaching the capture's callback (p50, p95, max),
// beside the same clicks read from the sink's plain monitor (what the capture adds to the sound
// server's own path), and what capturing 8 at once adds against one.
// Usage: bench_loopback_capture [seconds per run]   (default 10)
#include "benchcheck.h"
#include "common/pulsefixture.h"

#include "platform/loopbackcapture.h"
#include "platform/pulseclient.h"

#include <pulse/stream.h>

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

const char kSink[] = "vask_bench";
constexpr int kBlock = 480;          // frames written per 10 ms
constexpr int kClickEveryBlocks = 25; // a click every 250 ms
constexpr float kClickLevel = 0.5f;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A pacat player reading raw 48 kHz stereo float from a pipe of ours.
struct Player
{
    pid_t pid = -1;
    int pipe = -1;
    std::atomic<qint64> clickNs{0}; // when the last click was written, steady clock

    bool start()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        const std::string sink = kSink;
        std::vector<std::string> args{"pacat",          "--playback",         "-d",      sink,
                                      "--rate=48000",   "--format=float32le", "--channels=2", "--raw",
                                      "--latency-msec=10"};
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawnp(&pid, "pacat", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[0]);
        pipe = fds[1];
        return rc == 0;
    }

    void stop()
    {
        if (pipe >= 0)
            ::close(pipe);
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        pipe = -1;
        pid = -1;
    }
};

// Finds the clicks in one capture's sound and notes how late each came.
struct ClickWatch
{
    Player *player = nullptr;
    std::mutex mutex;
    QList<double> latenciesMs;
    bool quiet = true;

    void take(const float *frames, int count)
    {
        float peak = 0;
        for (int i = 0; i < 2 * count; ++i)
            peak = std::max(peak, std::abs(frames[i]));
        if (peak < 0.1f) {
            quiet = true;
            return;
        }
        if (!quiet)
            return;
        quiet = false;
        const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        const qint64 written = player->clickNs.load();
        if (written > 0 && now > written) {
            std::lock_guard lock(mutex);
            latenciesMs << double(now - written) / 1e6;
        }
    }
};

// The plain path for comparison: a record stream of the sink's whole monitor with the same
// fragment size, read on a thread of its own; its clicks are the players' (all click at once).
class MonitorReference
{
public:
    explicit MonitorReference(ClickWatch &watch) : m_watch(watch), m_thread([this] { run(); }) {}
    ~MonitorReference()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void run()
    {
        kelm::platform::PulseConnection connection;
        QString error;
        if (!connection.connect(QStringLiteral("bench reference"), 5000, &error))
            return;
        static const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, 48000, 2};
        pa_stream *stream = pa_stream_new(connection.context(), "reference", &spec, nullptr);
        pa_buffer_attr attr;
        std::memset(&attr, 0xff, sizeof attr);
        attr.fragsize = kBlock * 8;
        pa_stream_set_read_callback(
            stream,
            [](pa_stream *s, size_t, void *self) {
                const void *data = nullptr;
                size_t bytes = 0;
                while (pa_stream_readable_size(s) > 0 && pa_stream_peek(s, &data, &bytes) >= 0 && bytes > 0) {
                    if (data)
                        static_cast<MonitorReference *>(self)->m_watch.take(static_cast<const float *>(data), int(bytes / 8));
                    pa_stream_drop(s);
                }
            },
            this);
        const std::string monitor = std::string(kSink) + ".monitor";
        pa_stream_connect_record(stream, monitor.c_str(), &attr, PA_STREAM_ADJUST_LATENCY);
        while (!m_stop)
            connection.iterate(50);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }

    ClickWatch &m_watch;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Writes every player's sound in real time, a 10 ms click every 250 ms, until told to stop.
void feed(std::vector<std::unique_ptr<Player>> &players, const std::atomic<bool> &stop)
{
    std::vector<float> silence(2 * kBlock, 0.0f), click(2 * kBlock, kClickLevel);
    const Clock::time_point start = Clock::now();
    for (qint64 block = 0; !stop.load(); ++block) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * block));
        const bool clicking = block % kClickEveryBlocks == kClickEveryBlocks - 1;
        const qint64 clickNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        for (auto &p : players) {
            if (clicking)
                p->clickNs = clickNs;
            const std::vector<float> &data = clicking ? click : silence;
            [[maybe_unused]] const ssize_t n = ::write(p->pipe, data.data(), data.size() * sizeof(float));
        }
    }
}

void printLatency(const char *what, QList<double> ms)
{
    if (ms.isEmpty()) {
        std::printf("%s: no click arrived\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size()))); };
    std::printf("%s: %lld clicks, p50 %.1f ms, p95 %.1f ms, max %.1f ms\n", what, static_cast<long long>(ms.size()),
                at(0.5), at(0.95), ms.last());
}

double median(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

struct RunResult
{
    double cpuPercent = 0;
    QList<double> latencies;
    QList<double> reference; // the same clicks through the sink's whole monitor
    QString error;           // not empty: the run did not measure what it is for
};

// Feeds `count` players for `seconds`, first without captures (the feeding's own cost), then
// with one application capture per player.
RunResult run(int count, int seconds)
{
    RunResult result;
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < count; ++i) {
        players.push_back(std::make_unique<Player>());
        if (!players.back()->start()) {
            result.error = QStringLiteral("pacat did not start");
            break;
        }
    }
    if (!result.error.isEmpty()) {
        for (auto &p : players)
            p->stop();
        return result;
    }
    std::atomic<bool> stop{false};
    std::thread feeder([&] { feed(players, stop); });
    std::this_thread::sleep_for(std::chrono::seconds(1));

    double cpu0 = cpuSeconds();
    Clock::time_point t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double feedingOnly = (cpuSeconds() - cpu0) / std::chrono::duration<double>(Clock::now() - t0).count();

    std::vector<std::unique_ptr<ClickWatch>> watches;
    std::vector<std::unique_ptr<kelm::platform::LoopbackCapture>> captures;
    for (auto &p : players) {
        watches.push_back(std::make_unique<ClickWatch>());
        ClickWatch *watch = watches.back().get();
        watch->player = p.get();
        captures.push_back(kelm::platform::createLoopbackCapture());
        QString error;
        if (!captures.back()->start(kelm::platform::LoopbackCapture::kIncludeTree, p->pid,
                                    [watch](const float *f, int n) { watch->take(f, n); }, &error)) {
            result.error = QStringLiteral("capture did not start: %1").arg(error);
            break;
        }
    }
    ClickWatch referenceWatch;
    referenceWatch.player = players.front().get();
    std::unique_ptr<MonitorReference> reference = std::make_unique<MonitorReference>(referenceWatch);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    {
        std::lock_guard lock(referenceWatch.mutex);
        referenceWatch.latenciesMs.clear();
    }
    for (auto &w : watches) {
        std::lock_guard lock(w->mutex);
        w->latenciesMs.clear();
    }
    cpu0 = cpuSeconds();
    t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double withCaptures = (cpuSeconds() - cpu0) / std::chrono::duration<double>(Clock::now() - t0).count();

    for (auto &c : captures)
        c->stop();
    reference.reset();
    result.reference = referenceWatch.latenciesMs;
    stop = true;
    feeder.join();
    for (auto &p : players)
        p->stop();
    for (auto &w : watches)
        result.latencies += w->latenciesMs;
    result.cpuPercent = 100.0 * std::max(0.0, withCaptures - feedingOnly);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    vasktest::PulseFixture pulse;
    QString why;
    if (!pulse.start({{QString::fromLatin1(kSink), 2, {}}}, &why)) {
        std::printf("no private PulseAudio daemon: %s\n", qPrintable(why));
        return 1;
    }
    std::printf("backend: %s; %d s per run; clicks written to pacat (10 ms buffer) and found in the capture\n",
                qPrintable(kelm::platform::loopbackBackendText()), seconds);
    QList<double> single;
    for (int count : {1, 8}) {
        const RunResult r = run(count, seconds);
        if (!r.error.isEmpty()) {
            pulse.stop(); // the private daemon goes before the benchmark stops
            benchcheck::fail(r.error);
        }
        std::printf("%d application(s): capture CPU %.2f %% of one core (%.2f %% each, the reference stream included)\n",
                    count, r.cpuPercent, r.cpuPercent / count);
        printLatency("  click to capture callback", r.latencies);
        // With several players the monitor hears their sum, whose clicks the players' own
        // buffering spreads out: the comparison holds for one player.
        printLatency("  click to the sink's plain monitor (reference)", r.reference);
        if (r.latencies.isEmpty())
            continue;
        if (count == 1 && !r.reference.isEmpty())
            std::printf("  added latency of the capture over the plain monitor: %+.1f ms at p50\n",
                        median(r.latencies) - median(r.reference));
        if (count == 1)
            single = r.latencies;
        else if (!single.isEmpty())
            std::printf("  added by capturing %d at once, against one: %+.1f ms at p50\n", count,
                        median(r.latencies) - median(single));
    }
    pulse.stop();
    return 0;
}
