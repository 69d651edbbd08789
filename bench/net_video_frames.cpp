// Network video on one core, as each receiver's thread does it: an NDI 1920x1080 UYVY picture
// converted into an RGB picture (goal p95 under 3 ms), and OMT 1 MiB frames taken out of a byte
// stream arriving in socket-sized pieces (goal at least 1.5 GB/s).
#include "benchcheck.h"
#include "benchload.h"
#include "benchstats.h"
#include "netvideo/ndipicture.h"
#include "netvideo/omtwire.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

using namespace kelm;

namespace {

// A moving pattern of luma and chroma, so that no row is the same as the one before.
std::vector<quint8> uyvyPicture(int width, int height, int shift)
{
    std::vector<quint8> bytes(size_t(width) * 2 * height);
    for (int y = 0; y < height; ++y) {
        quint8 *row = bytes.data() + size_t(y) * width * 2;
        for (int x = 0; x < width * 2; x += 4) {
            row[x] = quint8(x + shift);
            row[x + 1] = quint8(16 + (y + x) % 220);
            row[x + 2] = quint8(y - shift);
            row[x + 3] = quint8(16 + (y * 3 + x) % 220);
        }
    }
    return bytes;
}

QList<double> timeConversions(int runs)
{
    const int width = 1920;
    const int height = 1080;
    std::vector<std::vector<quint8>> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.push_back(uyvyPicture(width, height, i * 7));
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        ndi::VideoFrame frame;
        frame.width = width;
        frame.height = height;
        frame.fourcc = ndi::fourcc('U', 'Y', 'V', 'Y');
        frame.data = pictures[size_t(i % 4)].data();
        QElapsedTimer timer;
        timer.start();
        const QImage picture = ndi::convertVideoFrame(frame);
        ms << timer.nsecsElapsed() / 1e6;
        benchcheck::require(picture.size() == QSize(width, height), QStringLiteral("the UYVY picture did not convert"));
    }
    return ms;
}

// Bytes per second through the reader: 64 frames of 1 MiB payload each, appended in 64 KiB pieces.
double readerBytesPerSecond(int rounds)
{
    const int payload = 1 << 20;
    QByteArray frame;
    omt::writeFrameHeader(frame, omt::FrameType::Video, 0, 0, 32 + payload);
    frame.append(QByteArray(32, '\0'));
    frame.append(QByteArray(payload, '\x5a'));
    QByteArray stream;
    for (int i = 0; i < 64; ++i)
        stream += frame;
    const qsizetype piece = 64 * 1024;
    omt::FrameReader reader;
    omt::Frame taken;
    qint64 frames = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            reader.append(stream.constData() + at, qMin(piece, stream.size() - at));
            while (reader.next(taken))
                ++frames;
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    benchcheck::require(frames == qint64(rounds) * 64 && reader.error().isEmpty(),
                        QStringLiteral("the reader did not take every frame"));
    return double(stream.size()) * rounds / seconds;
}

} // namespace

int main()
{
    benchstats::pinToOneCore();
    const benchload::CpuTimes before = benchload::cpuTimes();
    timeConversions(10); // warm the caches
    benchstats::print("NDI UYVY 1920x1080 to RGB32, one core", timeConversions(300), 3);
    readerBytesPerSecond(2);
    double best = 0;
    for (int i = 0; i < 5; ++i)
        best = qMax(best, readerBytesPerSecond(8));
    std::printf("OMT frame reader, 1 MiB frames in 64 KiB pieces, one core: %.2f GB/s, best of 5 (goal >= 1.5 GB/s: %s)\n",
                best / 1e9, best >= 1.5e9 ? "met" : "missed");
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchload::loadAverage().constData(),
                benchload::stealPercent(before, benchload::cpuTimes()));
    return 0;
}
