// A 1080p60 H.264 SRT input, receive to media cache. A transport stream made by ffmpeg at start,
// whose pictures carry their frame number in two grey blocks, is sent in real time by this
// program over UDP into srt-live-transmit, which serves it as an encrypted SRT listener with a
// 120 ms latency; a Stream input calls it. Prints how long after its sending each picture
// reached the media cache, and how much of that our buffering and decoding add over the
// configured SRT latency; then the processor time of the input alone, in cores.
// VASK_BENCH_LOW_LATENCY=1 runs the input in low-latency mode, VASK_BENCH_VAAPI=1 asks for the
// hardware decoder.
#include "benchcheck.h"
#include "audio/audioengine.h"
#include "common/enginerig.h"
#include "core/engine.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/libavstreamsource.h"
#include "media/mediafixture.h"
#include "render/mediacache.h"
#include "sources/mediasource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace kelm;
using namespace kelm::media;

namespace {

constexpr int kSeconds = 12;
constexpr int kSrtLatencyMs = 120;
constexpr qint64 kTicksPerFrame = 1500; // 90 kHz at 60 fps

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// testsrc2 with the frame number in grey blocks at the top left: the low four bits in the left
// block, the next four in the right one.
bool makeFile(const QString &path)
{
    const QString graph = QStringLiteral(
        "testsrc2=s=1920x1080:r=60:d=%1[bg];"
        "color=black:s=64x36:r=60:d=%1,format=yuv420p,"
        "geq=lum='if(lt(X,32),20+13*mod(N,16),20+13*mod(floor(N/16),16))':cb=128:cr=128,"
        "scale=640:360:flags=neighbor[n];[bg][n]overlay=0:0,format=yuv420p[v];sine=f=440:r=48000:d=%1[a]")
                              .arg(kSeconds);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-filter_complex", graph, "-map", "[v]", "-map", "[a]", "-c:v", "libx264",
                  "-preset", "veryfast", "-g", "60", "-b:v", "8M", "-c:a", "aac", "-f", "mpegts", path});
    return ffmpeg.waitForFinished(600000) && ffmpeg.exitCode() == 0;
}

// The 33-bit PTS and DTS of a PES header; -1 when absent.
void pesStamps(const uchar *pes, int size, qint64 *pts, qint64 *dts)
{
    *pts = *dts = -1;
    if (size < 14 || pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || (pes[3] & 0xF0) != 0xE0)
        return;
    const auto stamp = [](const uchar *b) {
        return (qint64(b[0] >> 1 & 7) << 30) | (qint64(b[1]) << 22) | (qint64(b[2] >> 1) << 15) | (qint64(b[3]) << 7)
               | (b[4] >> 1);
    };
    const int flags = pes[7] >> 6;
    if (flags & 2)
        *pts = stamp(pes + 9);
    *dts = (flags == 3 && size >= 19) ? stamp(pes + 14) : *pts;
}

struct TsPacketInfo
{
    qint64 pts = -1; // of a video PES that starts here
    qint64 dts = -1;
};

TsPacketInfo inspect(const uchar *p)
{
    TsPacketInfo info;
    if (p[0] != 0x47 || !(p[1] & 0x40))
        return info;
    const int afc = p[3] >> 4 & 3;
    int offset = 4;
    if (afc & 2)
        offset += 1 + p[4];
    if (!(afc & 1) || offset >= 188)
        return info;
    pesStamps(p + offset, 188 - offset, &info.pts, &info.dts);
    return info;
}

// Sends the file over UDP in real time by its video decoding times; notes when each picture went.
class Pacer
{
public:
    Pacer(QByteArray ts, int port) : m_ts(std::move(ts)), m_port(port) {}

    void run(const QElapsedTimer &clock)
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(quint16(m_port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const auto *data = reinterpret_cast<const uchar *>(m_ts.constData());
        const qsizetype count = m_ts.size() / 188;
        qint64 firstDts = -1;
        qint64 startNs = 0;
        QByteArray datagram;
        for (qsizetype i = 0; i < count && !stop; ++i) {
            const uchar *packet = data + i * 188;
            const TsPacketInfo info = inspect(packet);
            if (info.dts >= 0) {
                if (!datagram.isEmpty())
                    ::sendto(fd, datagram.constData(), size_t(datagram.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
                datagram.clear();
                if (firstDts < 0) {
                    firstDts = info.dts;
                    startNs = clock.nsecsElapsed();
                }
                const qint64 dueNs = startNs + (info.dts - firstDts) * 100000 / 9;
                while (clock.nsecsElapsed() < dueNs && !stop)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                std::lock_guard lock(mutex);
                sentNs[info.pts] = clock.nsecsElapsed();
            }
            datagram.append(reinterpret_cast<const char *>(packet), 188);
            if (datagram.size() >= 7 * 188) {
                ::sendto(fd, datagram.constData(), size_t(datagram.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
                datagram.clear();
            }
        }
        ::close(fd);
        done = true;
    }

    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::map<qint64, qint64> sentNs; // by PTS

private:
    QByteArray m_ts;
    int m_port;
};

// The frame number mod 256 read from the two grey blocks; -1 when they are not clear.
int frameNumberOf(const QImage &picture)
{
    if (picture.width() < 1920 || picture.height() < 1080)
        return -1;
    const auto nibble = [&](int x) {
        const double grey = qGray(picture.pixel(x, 180));
        const double y = grey * 219.0 / 255.0 + 16.0; // back to video levels
        const int level = int(std::lround((y - 20.0) / 13.0));
        return level >= 0 && level < 16 ? level : -1;
    };
    const int low = nibble(160);
    const int high = nibble(480);
    return low < 0 || high < 0 ? -1 : high * 16 + low;
}

void printSpread(const char *what, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("%s: no pictures\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    std::printf("%s: %zu pictures, mean %.1f ms, p50 %.1f ms, p95 %.1f ms, max %.1f ms\n", what, ms.size(),
                sum / double(ms.size()), at(0.5), at(0.95), ms.back());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString why;
    if (!mediatest::libavReady(&why)) {
        std::printf("FFmpeg not available: %s\n", qPrintable(why));
        return 1;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("numbered.ts"));
    if (!makeFile(file)) {
        std::printf("ffmpeg could not make the stream\n");
        return 1;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray ts = in.readAll();
    qint64 firstPts = -1;
    for (qsizetype i = 0; i + 188 <= ts.size(); i += 188) {
        const TsPacketInfo info = inspect(reinterpret_cast<const uchar *>(ts.constData()) + i);
        if (info.pts >= 0 && (firstPts < 0 || info.pts < firstPts))
            firstPts = info.pts;
    }

    const int udpPort = 24000 + int(QCoreApplication::applicationPid() % 4000);
    const int srtPort = udpPort + 1;
    const QString passphrase = QStringLiteral("bench passphrase");
    QProcess relay;
    relay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    relay.start(QStringLiteral("srt-live-transmit"),
                {"-q", QStringLiteral("udp://127.0.0.1:%1").arg(udpPort),
                 QStringLiteral("srt://:%1?mode=listener&latency=%2&pbkeylen=16&passphrase=%3")
                     .arg(srtPort)
                     .arg(kSrtLatencyMs)
                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(passphrase)))});
    if (!relay.waitForStarted(5000)) {
        std::printf("srt-live-transmit did not start\n");
        return 1;
    }

    testing::EngineRig rig;
    const QUuid key = rig.addInput(QStringLiteral("SRT bench"), InputKind::Stream);
    InputItem &item = rig.input(1);
    item.media.streamType = QStringLiteral("SRT (Caller)");
    item.media.srtHost = QStringLiteral("127.0.0.1");
    item.media.srtPort = srtPort;
    item.media.srtLatencyMs = kSrtLatencyMs;
    item.media.srtDecoderDelayMs = 0;
    item.media.srtPassphrase = passphrase;
    item.media.srtKeyLength = 16;
    item.media.hardwareDecoder = qEnvironmentVariableIsSet("VASK_BENCH_VAAPI");
    item.media.lowLatency = qEnvironmentVariableIsSet("VASK_BENCH_LOW_LATENCY");
    MediaCache cache(*rig.engine, QSize(1920, 1080));
    cache.syncInputs();
    AudioEngine audio;
    QObject owner;
    MediaSource *source = createLibavStreamSource(item, {rig.engine.get(), &cache, &audio, QSize(1920, 1080)}, &owner, {});
    if (!source) {
        relay.kill();
        relay.waitForFinished(3000);
        benchcheck::fail(QStringLiteral("no stream source was made"));
    }
    QThread::msleep(300); // the caller reaches the listener before the first picture goes

    QElapsedTimer clock;
    clock.start();
    Pacer pacer(ts, udpPort);
    std::thread sender([&] { pacer.run(clock); });

    // Part one: every new picture in the cache is read for its number.
    std::vector<double> latencies;
    quint64 lastSerial = 0;
    const qint64 measureFromNs = 2'000'000'000; // after the first connection settled
    while (!pacer.done && clock.nsecsElapsed() < qint64(kSeconds + 5) * 1'000'000'000 / 2) {
        QCoreApplication::processEvents();
        cache.update();
        const quint64 serial = cache.serial(key);
        if (serial == lastSerial) {
            QThread::usleep(500);
            continue;
        }
        lastSerial = serial;
        const qint64 seenNs = clock.nsecsElapsed();
        const int number = frameNumberOf(cache.image(key));
        if (number < 0 || seenNs < measureFromNs)
            continue;
        // The newest picture sent with that number.
        std::lock_guard lock(pacer.mutex);
        for (auto it = pacer.sentNs.rbegin(); it != pacer.sentNs.rend(); ++it) {
            const qint64 index = (it->first - firstPts) / kTicksPerFrame;
            if (index % 256 == number) {
                latencies.push_back((seenNs - it->second) / 1e6);
                break;
            }
        }
    }

    // Part two: the input alone (nothing reads the cache), for the processor time it takes.
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    while (!pacer.done)
        QThread::msleep(20);
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    const double cores = (cpuSeconds() - cpuBefore) / std::max(wallSeconds, 1e-3);
    pacer.stop = true;
    sender.join();
    delete source;
    relay.kill();
    relay.waitForFinished(3000);

    benchcheck::require(!latencies.empty(), QStringLiteral("no numbered picture reached the media cache: %1")
                                                .arg(rig.engine->findInput(key)->statusText));
    std::printf("1080p60 H.264 over SRT (latency %d ms, decoder delay 0, %s decoder%s)\n", kSrtLatencyMs,
                item.media.hardwareDecoder ? "hardware if offered" : "software",
                item.media.lowLatency ? ", low latency" : "");
    printSpread("sent to media cache", latencies);
    std::vector<double> added;
    for (double v : latencies)
        added.push_back(v - kSrtLatencyMs);
    printSpread("added over the SRT latency", added);
    std::printf("processor time of one 1080p60 stream input: %.2f cores over %.1f s (sender thread included; "
                "processor threads: %d)\n",
                cores, wallSeconds, QThread::idealThreadCount());
    return 0;
}
