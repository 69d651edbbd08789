// Shared helpers of the media tests: FFmpeg loaded through the real probe child, a writer run
// to its end, the ffmpeg/ffprobe peers, and pictures and sound that can be read back.
#pragma once

#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/libavoutput.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QThread>
#include <QtMath>

#include <condition_variable>
#include <cstring>
#include <mutex>

namespace mediatest {

// Loads FFmpeg the way the program does (probe child first). False with the reason otherwise.
inline bool libavReady(QString *why)
{
    kelm::media::setApplicationFilePath(QStringLiteral(VASK_BINARY));
    const QDeadlineTimer deadline(60000);
    while (kelm::media::libavStillLoading() && !deadline.hasExpired())
        QThread::msleep(20);
    return kelm::media::libavAvailable(why);
}

// A callback's outcome, waited for on the test thread.
class Outcome
{
public:
    void set(bool ok, const QString &text)
    {
        std::lock_guard lock(m_mutex);
        m_ok = ok;
        m_text = text;
        ++m_calls;
        m_changed.notify_all();
    }
    bool wait(int ms = 60000)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_calls > 0; });
    }
    bool ok() const { std::lock_guard lock(m_mutex); return m_ok; }
    QString text() const { std::lock_guard lock(m_mutex); return m_text; }
    int calls() const { std::lock_guard lock(m_mutex); return m_calls; }
    auto callback() { return [this](bool ok, const QString &text) { set(ok, text); }; }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ok = false;
    QString m_text;
    int m_calls = 0;
};

struct ToolResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolResult runTool(const QString &program, const QStringList &args, int ms = 60000)
{
    QProcess p;
    p.start(program, args);
    ToolResult r;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        r.err = "timed out";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// One ffprobe field of the first stream of a kind ("v" or "a"), e.g. "nb_read_frames".
inline QString probeField(const QString &file, const char *stream, const char *field, bool countFrames = false)
{
    QStringList args{"-v", "error", "-select_streams", QStringLiteral("%1:0").arg(QLatin1String(stream)),
                     "-show_entries", QStringLiteral("stream=%1").arg(QLatin1String(field)), "-of", "csv=p=0"};
    if (countFrames)
        args.prepend("-count_frames");
    // MPEG-TS lists its streams again under its programs: the first line answers.
    const QString out = QString::fromUtf8(runTool("ffprobe", args << file).out).trimmed();
    QString first = out.section(QLatin1Char('\n'), 0, 0).trimmed();
    while (first.endsWith(QLatin1Char(',')))
        first.chop(1);
    return first;
}

// A 16-bit counter as black and white blocks in two rows of eight: easy to read back after
// lossy coding. The rest of the picture is a grey that changes with the counter.
constexpr int kBlockColumns = 8;
inline QImage counterPicture(QSize size, int counter)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(100 + counter % 50, 110, 120));
    QPainter painter(&image);
    const int w = size.width() / kBlockColumns;
    const int h = size.height() / 2;
    for (int bit = 0; bit < 16; ++bit) {
        const QRect block((bit % kBlockColumns) * w, (bit / kBlockColumns) * h, w, h);
        painter.fillRect(block.adjusted(2, 2, -2, -2), (counter >> bit) & 1 ? Qt::white : Qt::black);
    }
    return image;
}

inline int readCounter(const QImage &decoded)
{
    const int w = decoded.width() / kBlockColumns;
    const int h = decoded.height() / 2;
    int counter = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const QPoint centre((bit % kBlockColumns) * w + w / 2, (bit / kBlockColumns) * h + h / 2);
        if (qGray(decoded.pixel(centre)) > 128)
            counter |= 1 << bit;
    }
    return counter;
}

// Interleaved float samples of a sine at 48 kHz starting at sample `start`, the same on every channel.
inline QByteArray sineBlock(qint64 start, int frames, int channels, double hz = 1000.0, float amplitude = 0.5f)
{
    QByteArray bytes(qsizetype(frames) * channels * qsizetype(sizeof(float)), Qt::Uninitialized);
    auto *out = reinterpret_cast<float *>(bytes.data());
    for (int i = 0; i < frames; ++i) {
        const float v = amplitude * float(qSin(2.0 * M_PI * hz * double(start + i) / 48000.0));
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = v;
    }
    return bytes;
}

// Pushes `frames` counter pictures and the matching sine, waiting for room like an export does.
inline void pushProgramme(kelm::media::LibavOutput &writer, const kelm::media::EncodeConfig &config, int frames)
{
    const double samplesPerFrame = 48000.0 * config.frameRateDen / config.frameRateNum;
    qint64 soundPosition = 0;
    for (int i = 0; i < frames; ++i) {
        writer.waitForRoom(10000);
        writer.pushVideo(counterPicture(config.sourceSize, i), i);
        const qint64 soundEnd = qint64(std::llround((i + 1) * samplesPerFrame));
        while (soundPosition < soundEnd) {
            const int block = int(std::min<qint64>(480, soundEnd - soundPosition));
            writer.waitForRoom(10000);
            writer.pushAudio(sineBlock(soundPosition, block, config.effectiveAudioChannels()), soundPosition);
            soundPosition += block;
        }
    }
}

// Runs a whole job: start, `frames` pictures with their sound, finish. False with the text of
// the step that failed; `stats` receives the job's final statistics.
inline bool writeProgramme(const kelm::media::EncodeConfig &config, int frames, QString *error,
                           kelm::media::LibavOutput::Stats *stats = nullptr)
{
    kelm::media::LibavOutput writer;
    Outcome opened;
    Outcome finished;
    writer.start(config, opened.callback());
    if (!opened.wait() || !opened.ok()) {
        *error = QStringLiteral("open: ") + opened.text();
        return false;
    }
    pushProgramme(writer, config, frames);
    writer.finish(finished.callback());
    if (!finished.wait() || !finished.ok()) {
        *error = QStringLiteral("finish: ") + finished.text();
        return false;
    }
    if (stats)
        *stats = writer.stats();
    return true;
}

} // namespace mediatest
