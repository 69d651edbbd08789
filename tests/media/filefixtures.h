// Media files made by ffmpeg for the file-source tests, in a temporary folder, and readers of
// what the tests check in them: a frame number drawn as 16 black or white blocks (eight columns,
// two rows, bit 0 top left) and tones that zero crossings tell apart.
#pragma once

#include "core/rawframe.h"
#include "mediafixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace mediatest {

struct FileFixture
{
    const char *name;
    double fps;     // 0 for sound only
    int frames;     // pictures in the file
    QSize size;     // of the pictures
};

// The block pattern of the frame number at a 128x72 base, scaled up without smoothing.
inline QString counterFilter(int fps, QSize size, int first = 0, int seconds = 2)
{
    return QStringLiteral("nullsrc=s=128x72:r=%1:d=%5,format=yuv420p,"
                          "geq=lum='255*mod(floor((N+%4)/pow(2,floor(X/16)+8*floor(Y/36))),2)':cb=128:cr=128,"
                          "scale=%2:%3:flags=neighbor")
        .arg(fps).arg(size.width()).arg(size.height()).arg(first).arg(seconds);
}

class FileFixtures
{
public:
    // Makes every file once; false with ffmpeg's complaint when one cannot be made.
    bool make(QString *error)
    {
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        const QString tone = QStringLiteral("sine=f=1000:r=48000:d=2");
        const QList<QStringList> jobs{
            {"-f", "lavfi", "-i", counterFilter(30, {128, 72}), "-f", "lavfi", "-i", tone, "-c:v", "libx264",
             "-g", "15", "-c:a", "aac", "-shortest", path("counter30.mp4")},
            {"-f", "lavfi", "-i", counterFilter(60, {1920, 1080}), "-c:v", "libx264", "-preset", "veryfast",
             "-g", "60", path("counter1080p60.mp4")},
            {"-f", "lavfi", "-i", counterFilter(25, {128, 72}), "-f", "lavfi", "-i", tone, "-c:v", "libvpx-vp9",
             "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus", "-shortest", path("counter25.webm")},
            {"-f", "lavfi", "-i", "sine=f=1000:r=44100:d=2", "-ac", "1", "-c:a", "libmp3lame", path("tone44k.mp3")},
            {"-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*500*t)|0.5*sin(2*PI*1500*t)|0|0|0|0:s=48000:d=2:c=5.1",
             "-c:a", "aac", path("six.m4a")},
            // Two halves of one transport stream, the second at another size than the first announced.
            {"-f", "lavfi", "-i", counterFilter(30, {128, 72}, 0, 1), "-c:v", "libx264", "-g", "30", path("first.ts")},
            {"-f", "lavfi", "-i", counterFilter(30, {64, 36}, 30, 1), "-c:v", "libx264", "-g", "30",
             "-output_ts_offset", "1", path("second.ts")},
        };
        for (const QStringList &job : jobs) {
            const ToolResult r = runTool("ffmpeg", QStringList{"-v", "error", "-y"} + job, 120000);
            if (r.exitCode != 0) {
                *error = QStringLiteral("ffmpeg %1: %2").arg(job.last(), QString::fromUtf8(r.err));
                return false;
            }
        }
        QFile damaged(path("damaged.mp4"));
        if (!damaged.open(QIODevice::WriteOnly))
            return false;
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        QRandomGenerator seeded(7);
        for (char &c : noise)
            c = char(seeded.bounded(256));
        damaged.write(noise);
        damaged.close();
        QFile resized(path("resized.ts"));
        if (!resized.open(QIODevice::WriteOnly))
            return false;
        for (const char *half : {"first.ts", "second.ts"}) {
            QFile part(path(QLatin1String(half)));
            if (!part.open(QIODevice::ReadOnly))
                return false;
            resized.write(part.readAll());
        }
        resized.close();
        // A real file cut off after its first kilobytes: its index is gone.
        QFile whole(path("counter30.mp4"));
        QFile cut(path("cut.mp4"));
        if (!whole.open(QIODevice::ReadOnly) || !cut.open(QIODevice::WriteOnly))
            return false;
        cut.write(whole.read(2048));
        return true;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The frame number in a YUV or BGRA raw frame of the counter pattern.
inline int readRawCounter(const kelm::RawFrame &frame)
{
    const int w = frame.size.width() / 8;
    const int h = frame.size.height() / 2;
    int counter = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const int x = (bit % 8) * w + w / 2;
        const int y = (bit / 8) * h + h / 2;
        int level = 0;
        if (frame.isYuv()) {
            level = frame.planes[0].data[size_t(y) * size_t(frame.planes[0].stride) + size_t(x)];
        } else {
            const uchar *p = frame.planes[0].data + size_t(y) * size_t(frame.planes[0].stride) + size_t(x) * 4;
            level = p[1];
        }
        if (level > 128)
            counter |= 1 << bit;
    }
    return counter;
}

// Zero crossings per second of one channel of interleaved stereo at 48 kHz: twice the tone.
inline double crossingsPerSecond(const std::vector<float> &stereo, int channel)
{
    const size_t frames = stereo.size() / 2;
    if (frames < 2)
        return 0.0;
    int crossings = 0;
    for (size_t i = 1; i < frames; ++i) {
        const float a = stereo[(i - 1) * 2 + size_t(channel)];
        const float b = stereo[i * 2 + size_t(channel)];
        if ((a < 0.0f) != (b < 0.0f))
            ++crossings;
    }
    return crossings * 48000.0 / double(frames);
}

inline double rms(const std::vector<float> &stereo, int channel)
{
    double sum = 0.0;
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i)
        sum += double(stereo[i * 2 + size_t(channel)]) * stereo[i * 2 + size_t(channel)];
    return frames ? std::sqrt(sum / double(frames)) : 0.0;
}

} // namespace mediatest
