// What API load costs the frame clock: a 720p30 program with a frame sink (a running
// recording takes its frames there) and 40 inputs, first quiet, then under 1,000 calls per
// second (800 TCP FUNCTION lines and 200 HTTP calls, each switching the preview) with 20 TCP
// clients subscribed to tallies and activators. Prints the frames the clock lost in each phase
// and the reply times (p50, p99, max). Goal: under 1 % more lost frames, p99 under 50 ms.
// Usage: bench_api_load_frames [seconds per phase, default 10]
#include "api/apiserver.h"
#include "api/tcpapiserver.h"
#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kelm;
using WallClock = std::chrono::steady_clock;

namespace {

constexpr int kInputs = 40;
constexpr int kSubscribers = 20;
constexpr int kTcpCallers = 4;   // 200 calls a second each
constexpr int kHttpCallers = 2;  // 100 calls a second each
// The target load: 4 callers at 200 and 2 at 100 make 1000 calls a second. The goal printed at the
// end is fixed text, so change it along with these numbers.
constexpr double kCallsPerCaller = 200.0;
constexpr double kHttpCallsPerCaller = 100.0;

// Returns a connected loopback socket that the caller must close, or -1. A failed socket call also
// ends as -1, because connect then fails on the bad descriptor.
int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // Without TCP_NODELAY a small request could wait in the kernel for the acknowledgement of the
    // one before, and that wait would count as reply time.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a closed connection into
// an error instead of a signal that would end the process. The error is not reported: the caller
// notices the lost connection at its next recv.
void sendAll(int fd, const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += n;
    }
}

// Used by all client threads at once. The counters are atomic, and replyMs needs the mutex for as
// long as threads are running.
struct Shared
{
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::vector<double> replyMs;
    std::atomic<long> pushedBytes{0};
    std::atomic<long> failures{0};
};

// Reads and drops everything a subscriber is pushed.
void subscriber(quint16 port, Shared &shared)
{
    const int fd = connectTo(port);
    if (fd < 0)
        return;
    sendAll(fd, "SUBSCRIBE TALLY\nSUBSCRIBE ACTS\n");
    char buffer[65536];
    // The poll gives up after 50 ms, so a silent subscriber still sees the stop flag soon.
    while (!shared.stop) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            shared.pushedBytes += n;
        }
    }
    ::close(fd);
}

// Sends calls at a steady rate and times each reply; `http` callers speak HTTP/1.1 keep-alive.
void caller(quint16 port, bool http, double rate, int seed, Shared &shared)
{
    const int fd = connectTo(port);
    if (fd < 0)
        return;
    // Send times of the calls not yet answered, oldest first. Replies on one connection come back
    // in the order of the calls, so the front entry belongs to the next complete reply.
    std::deque<WallClock::time_point> waiting;
    std::vector<double> times;
    QByteArray received;
    bool greeted = http; // the TCP server greets first
    const auto interval = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(1.0 / rate));
    WallClock::time_point next = WallClock::now();
    int n = seed;
    char buffer[65536];
    while (!shared.stop) {
        const WallClock::time_point now = WallClock::now();
        // The due time moves on by whole intervals rather than from now, so a caller that fell
        // behind catches up, one call per turn of the loop. At 256 unanswered calls it stops
        // sending until replies arrive.
        if (now >= next && waiting.size() < 256) {
            // Walks through inputs 1 to 40 and starts over; seed 7 begins at input 8. Successive
            // calls of one caller therefore name different inputs.
            const int input = 1 + (n++ % kInputs);
            const QByteArray number = QByteArray::number(input);
            const QByteArray call = http ? QByteArray("GET /api/?Function=PreviewInput&Input=" + number
                                                      + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
                                         : QByteArray("FUNCTION PreviewInput Input=" + number + "\n");
            sendAll(fd, call);
            waiting.push_back(now);
            next += interval;
        }
        // Waits for replies until the next call is due, but at most 5 ms a turn, so that the stop
        // flag is seen. An overdue call makes the wait 0.
        const int wait = int(std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(next - WallClock::now()).count()));
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, std::min(wait, 5)) <= 0)
            continue;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        received.append(buffer, got);
        // One recv may bring several replies or only part of one. Complete replies are taken off
        // the front here, and the rest stays in the buffer for the next recv.
        for (;;) {
            qsizetype end = -1;
            if (http) {
                const qsizetype head = received.indexOf("\r\n\r\n");
                if (head < 0)
                    break;
                // Header names may come in any case, hence the search in a lower-case copy, where
                // positions stay the same. The test against head keeps a match in the body from
                // counting, and 15 is the length of the name with its colon. "Content-Length: 2"
                // gives 2, so the reply ends 6 bytes after head; without the header the body
                // counts as empty.
                const qsizetype lengthAt = received.toLower().indexOf("content-length:");
                const qsizetype lineEnd = received.indexOf("\r\n", lengthAt);
                const int length = lengthAt >= 0 && lengthAt < head
                                       ? received.mid(lengthAt + 15, lineEnd - lengthAt - 15).trimmed().toInt()
                                       : 0;
                if (received.size() < head + 4 + length)
                    break;
                if (!received.startsWith("HTTP/1.1 200"))
                    ++shared.failures;
                end = head + 4 + length;
            } else {
                const qsizetype lf = received.indexOf('\n');
                if (lf < 0)
                    break;
                // The greeting answers no call, so it is dropped without taking a send time from
                // the queue. Otherwise each later reply would be matched with the call after its
                // own.
                if (!greeted) {
                    greeted = true;
                    received.remove(0, lf + 1);
                    continue;
                }
                if (!received.startsWith("FUNCTION OK"))
                    ++shared.failures;
                end = lf + 1;
            }
            received.remove(0, end);
            // Failed calls are timed like the others, as they were answered too. Calls still open
            // when the loop stops leave no time behind.
            if (!waiting.empty()) {
                times.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - waiting.front()).count());
                waiting.pop_front();
            }
        }
    }
    ::close(fd);
    // Each caller adds its times once, after its loop, so callers do not wait for each other's
    // lock while they measure.
    const std::lock_guard<std::mutex> lock(shared.mutex);
    shared.replyMs.insert(shared.replyMs.end(), times.begin(), times.end());
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

struct Phase
{
    quint64 lost = 0;
    quint64 frames = 0;
    quint64 expected = 0;
};

// Runs the event loop for `seconds` and reports what the clock lost meanwhile.
Phase runPhase(RenderEngine &clock, const quint64 &delivered, int seconds)
{
    // The clock's counters run from its start, so a phase is the difference between two readings.
    // The delivered argument is a reference to main's counter, which the frame sink raises while
    // the loop below runs.
    const quint64 lost0 = clock.droppedFrames();
    const quint64 frames0 = delivered;
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    Phase phase;
    phase.lost = clock.droppedFrames() - lost0;
    phase.frames = delivered - frames0;
    // Reckoned from the time that really passed, as the timer may fire late: 10,040 ms at 30
    // frames a second expects 301 frames, not 300.
    phase.expected = quint64(double(elapsed.elapsed()) * clock.fps() / 1000.0);
    return phase;
}

void printPhase(const char *name, const Phase &phase)
{
    // The loss is the shortfall of delivered frames, not the clock's own dropped count: 297 of 300
    // is 1.00 %. The min keeps the unsigned difference from wrapping when a phase delivers a frame
    // more than expected.
    const double lostShare = phase.expected ? 100.0 * double(phase.expected - std::min(phase.expected, phase.frames)) / double(phase.expected) : 0.0;
    std::printf("%-10s frames delivered %llu of %llu expected, clock dropped %llu, lost %.2f %%\n", name,
                (unsigned long long)phase.frames, (unsigned long long)phase.expected,
                (unsigned long long)phase.lost, lostShare);
}

// The same share that printPhase prints. The two must change together, or the final comparison no
// longer fits the rows above it.
double lostPercent(const Phase &phase)
{
    return phase.expected ? 100.0 * double(phase.expected - std::min(phase.expected, phase.frames)) / double(phase.expected) : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when it is built.
    // With offscreen the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // An argument that is no number reads as 0 and is raised to 2 seconds.
    const int seconds = argc > 1 ? std::max(2, atoi(argv[1])) : 10;

    const QSize size(1280, 720);
    Engine engine(std::make_shared<SteadyClock>());
    for (int i = 0; i < kInputs; ++i) {
        // The step of 4099 (0x1003) gives each input its own colour: #203040, then #204043, and so
        // on, within six digits for all 40.
        const QString colour = QStringLiteral("Colour|#%1").arg(0x203040 + i * 4099, 6, 16, QLatin1Char('0'));
        engine.executeFunction(QStringLiteral("AddInput"), {}, colour, {}, {}, {}, OriginApi);
    }
    MediaCache cache(engine, size);
    CpuCompositor compositor(&cache, size);
    RenderEngine clock(engine, cache, &compositor, 30.0);
    quint64 delivered = 0;
    clock.addSink([&delivered](const CpuFrame &) { ++delivered; });

    TcpApiServer tcp(engine);
    ApiServer http(engine);
    ApiLimits limits;
    limits.maxConnectionsPerPeer = limits.maxConnections; // every client comes from 127.0.0.1
    tcp.setLimits(limits);
    http.setLimits(limits);
    QString error;
    // Port 0 lets the system pick free ports, so they can be read only after both servers listen.
    if (!tcp.listen(QStringLiteral("127.0.0.1"), 0, true, &error) || !http.listen(QStringLiteral("127.0.0.1"), 0, &error)) {
        std::fprintf(stderr, "listen failed: %s\n", qPrintable(error));
        return 1;
    }
    const quint16 tcpPort = tcp.serverPort();
    const quint16 httpPort = http.port();
    clock.start();

    // Quiet phase: subscribers connected, no calls.
    Shared shared;
    // The threads hold references to shared and must all be joined before main leaves its scope.
    std::vector<std::thread> threads;
    for (int i = 0; i < kSubscribers; ++i)
        threads.emplace_back(subscriber, tcpPort, std::ref(shared));
    // The result is thrown away: the start of the clock and the connecting of the subscribers
    // would otherwise count against the quiet phase.
    runPhase(clock, delivered, 2); // settle
    const Phase quiet = runPhase(clock, delivered, seconds);

    // The subscribers stay connected, so the loaded phase differs from the quiet one by the calls
    // and what they set off. The seeds start the callers at different inputs.
    for (int i = 0; i < kTcpCallers; ++i)
        threads.emplace_back(caller, tcpPort, false, kCallsPerCaller, i * 7, std::ref(shared));
    for (int i = 0; i < kHttpCallers; ++i)
        threads.emplace_back(caller, httpPort, true, kHttpCallsPerCaller, i * 13 + 3, std::ref(shared));
    const Phase loaded = runPhase(clock, delivered, seconds);
    shared.stop = true;
    // The event loop keeps answering while the threads wind down.
    std::atomic<bool> joined{false};
    // Joining here in main would block the event loop, so a helper thread joins the clients and
    // sets a flag. The 20 ms timer below reads the flag and ends the loop from the loop's own
    // thread, after which joining the helper takes hardly any time.
    std::thread joiner([&threads, &joined] {
        for (std::thread &t : threads)
            t.join();
        joined = true;
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&joined, &loop] {
        if (joined)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    joiner.join();

    std::printf("720p30, %d inputs, %d tally/activator subscribers, %d s per phase\n", kInputs, kSubscribers, seconds);
    printPhase("quiet", quiet);
    printPhase("loaded", loaded);
    // All client threads have ended by now, so replyMs can be read without the lock. The rate
    // counts every answered call, failed ones included.
    const double calls = double(shared.replyMs.size()) / seconds;
    std::printf("calls answered %.0f/s (goal 1000), failed %ld, pushed %.1f MB to subscribers\n", calls,
                long(shared.failures), double(shared.pushedBytes) / (1024.0 * 1024.0));
    std::printf("reply ms: p50 %.2f, p99 %.2f, max %.2f (goal p99 < 50)\n", percentile(shared.replyMs, 0.5),
                percentile(shared.replyMs, 0.99), percentile(shared.replyMs, 1.0));
    // A difference in percentage points: 0.33 % quiet and 1.00 % loaded print as +0.67. A negative
    // number means the quiet phase lost more.
    std::printf("lost frames under load: %+.2f points over quiet (goal < 1)\n", lostPercent(loaded) - lostPercent(quiet));
    return 0;
}
