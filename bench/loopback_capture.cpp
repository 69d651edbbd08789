// Captures the sound of 1 and then 8 applications at once (pacat players fed in real time on a
// private PulseAudio daemon with a null sink), one application capture each, and prints the CPU
// the captures cost this process (in % of one core, the feeding subtracted) and the latency from
// a click written to a player to the click reaching the capture's callback (p50, p95, max). The
// difference between the two runs is what capturing 8 at once adds.
// Usage: bench_loopback_capture [seconds per run]   (default 10)
#include "common/pulsefixture.h"

#include "platform/loopbackcapture.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// Writes every player's sound in real time, a 10 ms click every 250 ms, until told to stop.
void feed(std::vector<std::unique_ptr<Player>> &players, const std::atomic<bool> &stop)
{
    std::vector<float> silence(2 * kBlock, 0.0f), click(2 * kBlock, kClickLevel);
    const Clock::time_point start = Clock::now();
    for (qint64 block = 0; !stop.load(); ++block) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * block));
        const bool clicking = block % kClickEveryBlocks == kClickEveryBlocks - 1;
        for (auto &p : players) {
            if (clicking)
                p->clickNs = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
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

struct RunResult
{
    double cpuPercent = 0;
    QList<double> latencies;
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
            std::printf("pacat did not start\n");
            return result;
        }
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
            std::printf("capture did not start: %s\n", qPrintable(error));
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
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
    const RunResult one = run(1, seconds);
    std::printf("1 application: capture CPU %.2f %% of one core\n", one.cpuPercent);
    printLatency("1 application, click to callback", one.latencies);
    const RunResult eight = run(8, seconds);
    std::printf("8 applications: capture CPU %.2f %% of one core (%.2f %% each)\n", eight.cpuPercent,
                eight.cpuPercent / 8);
    printLatency("8 applications, click to callback", eight.latencies);
    if (!one.latencies.isEmpty() && !eight.latencies.isEmpty()) {
        QList<double> a = one.latencies, b = eight.latencies;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        std::printf("added by capturing 8 at once: %+.1f ms at p50\n", b.at(b.size() / 2) - a.at(a.size() / 2));
    }
    pulse.stop();
    return 0;
}
