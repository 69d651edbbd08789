// From an API Cut to the changed picture in the shared-memory output: the real program at its
// default 59.94 fps with two Colour inputs and the external output on "VASK_External1"; each
// Cut is sent over HTTP and the block is read until its picture shows the other colour. Prints
// p50/p95/max (goal: p95 within two frame intervals).
// Usage: bench_cut_to_shared_memory [cuts (default 60)]
#include "app/programrun.h"
#include "media/outputs/sharedmemoryoutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One API call; true on a 200 answer.
bool call(int port, const QByteArray &query)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(5000))
        return false;
    socket.write("GET /api" + query + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(10000))
        answer += socket.readAll();
    return answer.startsWith("HTTP/1.1 200");
}

struct Block
{
    const uchar *data = nullptr;
    size_t size = 0;

    bool open(const char *name)
    {
        const int fd = shm_open(name, O_RDONLY, 0);
        if (fd < 0)
            return false;
        struct stat info{};
        fstat(fd, &info);
        size = size_t(info.st_size);
        void *map = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED)
            return false;
        data = static_cast<const uchar *>(map);
        return true;
    }
    ~Block()
    {
        if (data)
            munmap(const_cast<uchar *>(data), size);
    }
    int width() const
    {
        qint32 v = 0;
        std::memcpy(&v, data + kelm::media::sharedmemory::kWidthOffset, 4);
        return v;
    }
    int height() const
    {
        qint32 v = 0;
        std::memcpy(&v, data + kelm::media::sharedmemory::kWidthOffset + 4, 4);
        return v;
    }
    // The red byte of the picture's centre, read between two equal even sequence numbers.
    int centreRed() const
    {
        const auto seq = [this] {
            return __atomic_load_n(reinterpret_cast<const quint64 *>(data + kelm::media::sharedmemory::kFrameSeqOffset),
                                   __ATOMIC_ACQUIRE);
        };
        for (;;) {
            const quint64 before = seq();
            if (before % 2 == 0) {
                const size_t at = size_t(kelm::media::sharedmemory::kHeaderSize)
                                  + (size_t(height() / 2) * size_t(width()) + size_t(width() / 2)) * 4;
                const int red = data[at];
                if (seq() == before)
                    return red;
            }
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int cuts = argc > 1 ? std::max(5, atoi(argv[1])) : 60;
    ProgramHome home;
    RunningProgram program(home, {"--audio-device", "none"}, {}, VASK_BINARY, ProgramApi::FreePorts);
    const int port = program.apiPort();
    QElapsedTimer up;
    up.start();
    while (!call(port, {}) && up.elapsed() < 60000 && program.running())
        QThread::msleep(200);
    // The program starts with a blank production of two inputs: the colours are inputs 3 and 4.
    if (!program.running() || !call(port, "?Function=AddInput&Value=Colour%7Cff0000")
        || !call(port, "?Function=AddInput&Value=Colour%7C0000ff") || !call(port, "?Function=ActiveInput&Input=3")
        || !call(port, "?Function=PreviewInput&Input=4") || !call(port, "?Function=StartExternal")) {
        std::printf("the production could not be set up: %s\n", program.messages().constData());
        return 1;
    }
    Block block;
    QElapsedTimer opened;
    opened.start();
    while (!block.open("/VASK_External1") && opened.elapsed() < 10000)
        QThread::msleep(50);
    if (!block.data) {
        std::printf("the shared-memory block did not appear\n");
        return 1;
    }
    QThread::msleep(500);
    QList<double> ms;
    int timeouts = 0;
    for (int i = 0; i < cuts; ++i) {
        const bool red = block.centreRed() > 128;
        QElapsedTimer clock;
        clock.start();
        if (!call(port, "?Function=Cut")) {
            std::printf("Cut failed\n");
            return 1;
        }
        while ((block.centreRed() > 128) == red && clock.elapsed() < 1000)
            QThread::usleep(200);
        if (clock.elapsed() >= 1000)
            ++timeouts;
        else
            ms << clock.nsecsElapsed() / 1e6;
        QThread::msleep(80 + (i * 37) % 50); // cuts land at every phase of the frame clock
    }
    program.stop();
    std::sort(ms.begin(), ms.end());
    if (ms.isEmpty()) {
        quint64 written = 0;
        std::memcpy(&written, block.data + kelm::media::sharedmemory::kFramesWrittenOffset, 8);
        std::printf("no Cut reached the block (%dx%d, %llu pictures written, centre red %d)\n", block.width(),
                    block.height(), static_cast<unsigned long long>(written), block.centreRed());
        return 1;
    }
    const auto at = [&ms](double q) { return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size()))); };
    const double goal = 2 * 1000.0 / 59.94;
    std::printf("API Cut to the shared-memory picture at 59.94 fps: %lld cuts, p50 %.1f ms, p95 %.1f ms, max %.1f ms, "
                "%d not seen within 1 s (goal p95 <= %.1f ms: %s)\n",
                static_cast<long long>(ms.size()), at(0.5), at(0.95), ms.last(), timeouts, goal,
                at(0.95) <= goal && timeouts == 0 ? "met" : "missed");
    return 0;
}
