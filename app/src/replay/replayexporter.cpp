/*
 * Runs an export from job to finished files. start refuses the job or launches the worker thread;
 * there, run plans the files, opens one sink per file, feeds it a picture and the matching stretch
 * of sound at a time, and finishes it. AviSink and Mp4Sink hide the container from that loop,
 * which sees only success or failure with a text. The threads share two atomic flags: m_running
 * turns away a second start, and m_cancel is polled between pictures and while waiting for the
 * encoder.
 */
#include "replay/replayexporter.h"

#include "replay/aviwriter.h"
#include "replay/replayexportencoder.h"
#include "replay/replayreader.h"
#include "replay/replaystore.h"
#include "replay/replaylog.h"
#include "platform/threadguard.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace kelm::replay {

namespace {

// One open export file. Every call may fail with the text of the failure.
class ExportSink
{
public:
    virtual ~ExportSink() = default;
    virtual bool open(const QString &path, QString *error) = 0;
    virtual bool picture(const ReplayReader &reader, int camera, const FrameRef &ref, QString *error) = 0;
    // frames of n interleaved source channels (n 0: silence), from sample frame first of the file.
    virtual bool sound(const std::vector<float> &source, int n, int frames, qint64 first, QString *error) = 0;
    virtual bool finish(QString *error) = 0;
};

class AviSink : public ExportSink
{
public:
    AviSink(QSize size, const ExportRate &rate, int soundChannels)
        : m_size(size), m_rate(rate), m_soundChannels(soundChannels)
    {
    }
    bool open(const QString &path, QString *error) override
    {
        return m_writer.open(path, m_size, m_rate.numerator, m_rate.denominator, m_soundChannels, error);
    }
    bool picture(const ReplayReader &reader, int camera, const FrameRef &ref, QString *error) override
    {
        // The recorded JPEG goes into the file undecoded. A gap in the recording, or a frame that
        // cannot be read, becomes a black picture, so the clip keeps its length and the sound
        // stays in step.
        QByteArray jpeg = ref.segment >= 0 ? reader.readFrameData(camera, ref) : QByteArray();
        if (jpeg.isEmpty())
            jpeg = blackJpeg();
        if (!m_writer.writeChunk("00dc", jpeg)) {
            *error = QStringLiteral("The clip is larger than an AVI file can hold.");
            return false;
        }
        ++m_writer.frameCount;
        return true;
    }
    bool sound(const std::vector<float> &source, int n, int frames, qint64, QString *) override
    {
        const int channels = m_writer.soundChannels();
        QByteArray pcm(qsizetype(frames) * channels * 2, Qt::Uninitialized);
        auto *out = reinterpret_cast<qint16 *>(pcm.data());
        for (int f = 0; f < frames; ++f) {
            for (int i = 0; i < channels; ++i) {
                // Channels the source lacks are filled with silence: a stereo source in a
                // four-channel file leaves the last two silent. Samples are clamped before scaling
                // so that loud peaks cannot wrap round in 16 bits; 0.5 becomes 16383 and -1.0
                // becomes -32767.
                const float x = i < n ? source[size_t(f) * size_t(n) + size_t(i)] : 0.0f;
                out[qsizetype(f) * channels + i] = qint16(std::trunc(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
            }
        }
        // A refused sound chunk shows as the next refused picture.
        if (m_writer.writeChunk("01wb", pcm))
            m_writer.soundBytes += pcm.size();
        return true;
    }
    bool finish(QString *error) override
    {
        QString text;
        if (writeAviHeaders(m_writer, &text))
            return true;
        *error = text.isEmpty() ? QStringLiteral("The AVI file could not be finished.") : text;
        return false;
    }

private:
    const QByteArray &blackJpeg()
    {
        // Encoded once per file at the first gap, then reused for later ones.
        if (m_black.isEmpty()) {
            QImage black(m_size, QImage::Format_RGB32);
            black.fill(Qt::black);
            QBuffer buffer(&m_black);
            buffer.open(QIODevice::WriteOnly);
            black.save(&buffer, "JPEG", 80);
        }
        return m_black;
    }

    AviWriter m_writer;
    QSize m_size;
    ExportRate m_rate;
    int m_soundChannels = 0;
    QByteArray m_black;
};

// Decodes each recorded picture and hands it to the encoder at the file's size. The cancel flag is
// held by reference and belongs to the exporter, whose destructor joins the thread before its
// members go, so the reference outlives the sink.
class Mp4Sink : public ExportSink
{
public:
    Mp4Sink(std::unique_ptr<ExportEncoder> encoder, ExportEncoderSettings settings, const std::atomic_bool &cancel)
        : m_encoder(std::move(encoder)), m_settings(std::move(settings)), m_cancel(cancel)
    {
    }
    bool open(const QString &path, QString *error) override
    {
        m_settings.path = path;
        return m_encoder->open(m_settings, error);
    }
    bool picture(const ReplayReader &reader, int camera, const FrameRef &ref, QString *) override
    {
        QImage image = ref.segment >= 0 ? reader.readFrame(camera, ref) : QImage();
        if (image.isNull()) {
            if (m_black.isNull()) {
                m_black = QImage(m_settings.size, QImage::Format_RGBA8888);
                m_black.fill(Qt::black);
            }
            image = m_black;
        } else {
            // Pictures of another size are stretched to fill the file's size, without keeping
            // their proportions.
            if (image.size() != m_settings.size)
                image = image.scaled(m_settings.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            image = image.convertToFormat(QImage::Format_RGBA8888);
        }
        // A full queue is waited out, never dropped: the file keeps every picture.
        while (!m_encoder->writeVideo(image, m_pictures)) {
            if (m_cancel.load())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Counted per file across its clips, and only once the encoder has taken the picture, so a
        // retry offers the same index again.
        ++m_pictures;
        return true;
    }
    bool sound(const std::vector<float> &source, int n, int frames, qint64 first, QString *) override
    {
        QByteArray stereo(qsizetype(frames) * 2 * qsizetype(sizeof(float)), '\0');
        if (n > 0) {
            auto *out = reinterpret_cast<float *>(stereo.data());
            // A mono source gives right = 0 and so plays on both sides; with more channels, the
            // first two are used and the rest dropped.
            const size_t right = size_t(std::min(1, n - 1));
            for (int f = 0; f < frames; ++f) {
                out[size_t(f) * 2] = source[size_t(f) * size_t(n)];
                out[size_t(f) * 2 + 1] = source[size_t(f) * size_t(n) + right];
            }
        }
        m_encoder->writeAudio(stereo, first);
        return true;
    }
    bool finish(QString *error) override { return m_encoder->finish(error); }

private:
    std::unique_ptr<ExportEncoder> m_encoder;
    ExportEncoderSettings m_settings;
    const std::atomic_bool &m_cancel;
    QImage m_black;
    qint64 m_pictures = 0;
};

} // namespace

ReplayExporter::ReplayExporter(QObject *parent) : QObject(parent) {}

ReplayExporter::~ReplayExporter()
{
    // The flag must be set before the join, which would otherwise last until the whole export is
    // written. The join itself is needed because destroying a joinable std::thread ends the
    // program.
    m_cancel.store(true);
    if (m_thread.joinable())
        m_thread.join();
}

bool ReplayExporter::start(const ExportJob &job, QString *error)
{
    if (m_running.load()) {
        if (error)
            *error = QStringLiteral("An export is already running.");
        return false;
    }
    if (job.events.isEmpty()) {
        if (error)
            *error = QStringLiteral("There are no events to export.");
        return false;
    }
    if (isMp4Quality(job.quality) && job.encoders)
        job.encoders->prepare();
    // run clears m_running shortly before its thread ends, so the previous thread can still be
    // joinable here even though no export counts as running. Assigning a new thread over a
    // joinable one would end the program.
    if (m_thread.joinable())
        m_thread.join();
    // Both flags are set before the thread exists: a cancel request left from the last export
    // cannot stop this one, and isRunning is true as soon as start returns.
    m_cancel.store(false);
    m_running.store(true);
    m_thread = std::thread(platform::guarded(lcReplay(), "replay export", [this, job] { run(job); }));
    return true;
}

void ReplayExporter::reportProgress(qint64 done, qint64 total)
{
    // The signal carries int, so the total is capped at 1073741824 and the count at that total.
    // The queued call lets progress be emitted on the thread this object lives in, not on the
    // worker.
    const int t = int(std::min<qint64>(total, 1073741824));
    const int d = int(std::min<qint64>(done, t));
    QMetaObject::invokeMethod(this, [this, d, t] { emit progress(d, t); }, Qt::QueuedConnection);
}

void ReplayExporter::run(const ExportJob &job)
{
    ReplayReader reader(job.sessionFolder);
    reader.rescan();
    // A relative folder lies in the session folder, never in the program's working folder.
    const QDir session(job.sessionFolder);
    const QString folder = QDir::cleanPath(
        session.absoluteFilePath(job.folder.isEmpty() ? QStringLiteral("export") : job.folder));
    QDir().mkpath(folder);
    const ExportRate rate = exportRate(job.session.frameRate);
    const QSize size = job.session.resolution;
    const bool mp4 = isMp4Quality(job.quality);
    bool anySound = reader.masterAudioChannels() > 0;
    for (int camera = 1; camera <= replayCameraCount && !anySound; ++camera)
        anySound = reader.audioChannels(camera) > 0;
    // No recorded sound at all means no sound track. Otherwise MP4 gets stereo, and AVI gets the
    // requested number of channels held to 2..4: 1 becomes 2, and 8 becomes 4.
    const int soundChannels = !anySound ? 0 : mp4 ? 2 : std::clamp(job.audioChannels, 2, 4);

    QList<ExportFile> files = exportFiles(job, QDateTime::currentDateTime());
    // An out point past the recording (an event still open while it grows) ends after the last
    // picture recorded now: the export never chases the recording and frees its slot.
    qint64 firstRecorded = 0;
    qint64 lastRecorded = 0;
    reader.timeRange(&firstRecorded, &lastRecorded);
    // One frame length, rounded up, is added so that the last recorded picture is still included:
    // at 59.94 that is 17 ms. A clip that starts beyond this end gets an Out at or before its In
    // and gives no pictures.
    const qint64 recordedEnd = lastRecorded + qint64(std::ceil(rate.frameMs));
    for (ExportFile &file : files) {
        for (ExportClip &clip : file.clips)
            clip.outMs = std::min(clip.outMs, recordedEnd);
    }
    qint64 total = 0;
    for (const ExportFile &file : files) {
        for (const ExportClip &clip : file.clips)
            total += exportFrameCount(clip, rate.frameMs);
    }
    qint64 done = 0;
    QString error;
    QStringList written;

    for (const ExportFile &file : files) {
        if (m_cancel.load() || !error.isEmpty())
            break;
        // The path is chosen just before its file is opened, so files already written by this same
        // export also count as taken names.
        const QString path = uniqueExportPath(folder, file.name, mp4 ? QStringLiteral(".mp4") : QStringLiteral(".avi"));
        if (path.isEmpty()) {
            error = QStringLiteral("The export file name cannot be used: %1").arg(file.name);
            break;
        }
        std::unique_ptr<ExportSink> sink;
        if (mp4) {
            QString reason;
            std::unique_ptr<ExportEncoder> encoder = job.encoders ? job.encoders->create(&reason) : nullptr;
            if (!encoder) {
                error = reason.isEmpty() ? QStringLiteral("MP4 export is not available.") : reason;
                break;
            }
            ExportEncoderSettings settings;
            settings.size = size;
            settings.rateNumerator = rate.numerator;
            settings.rateDenominator = rate.denominator;
            settings.videoKbps = exportVideoKbps(size, job.quality);
            settings.sound = soundChannels > 0;
            sink = std::make_unique<Mp4Sink>(std::move(encoder), settings, m_cancel);
        } else {
            sink = std::make_unique<AviSink>(size, rate, soundChannels);
        }
        if (!sink->open(path, &error))
            break;

        // Both counters run on through all clips of the file; restarting them per clip would let
        // the sound rounding add up at each join.
        qint64 pictures = 0;
        qint64 soundFrames = 0;
        for (const ExportClip &clip : file.clips) {
            if (m_cancel.load() || !error.isEmpty())
                break;
            int source = exportAudioSource(job.audioSource, clip.camera);
            // A camera without recorded sound falls back to the master sound. If that has none
            // either, n is 0 and the sink writes silence.
            if (source != masterSoundNumber && reader.audioChannels(source) <= 0)
                source = masterSoundNumber;
            const int n = reader.audioChannels(source);
            const qint64 frames = exportFrameCount(clip, rate.frameMs);
            for (qint64 k = 0; k < frames; ++k) {
                if (m_cancel.load())
                    break;
                const double t = double(clip.inMs) + double(k) * rate.frameMs;
                const FrameRef ref = reader.findFrame(clip.camera, std::llround(t));
                // Where the sound must end once this picture is written, counted from the start of
                // the file so that rounding cannot build up. At 48000 Hz and 60000/1001 the ends
                // are 801, 1602, 2402, 3203 and 4004, so the blocks hold 801, 801, 800, 801 and
                // 801 sample frames.
                const qint64 target = std::llround(double(pictures + 1) * replaySampleRate * rate.denominator
                                                   / double(rate.numerator));
                const qint64 d = target - soundFrames;
                if (!sink->picture(reader, clip.camera, ref, &error))
                    break;
                if (soundChannels > 0 && d > 0) {
                    const std::vector<float> block =
                        n > 0 ? reader.readAudio(t, int(d), source) : std::vector<float>();
                    if (!sink->sound(block, n, int(d), soundFrames, &error))
                        break;
                }
                soundFrames = target;
                ++pictures;
                if (++done % 15 == 0)
                    reportProgress(done, total);
            }
        }
        QString finishError;
        // Called after a cancel or an error too, so that the file is closed. The first error is
        // kept, as a failure to finish may only follow from it, and a file cut short is not listed
        // as written.
        const bool finished = sink->finish(&finishError);
        if (!finished && error.isEmpty())
            error = finishError;
        if (error.isEmpty() && !m_cancel.load())
            written << path;
    }
    reportProgress(done, total);

    bool ok = false;
    QString message;
    if (m_cancel.load()) {
        message = QStringLiteral("Export cancelled.");
    } else if (!error.isEmpty()) {
        message = error;
    } else {
        ok = true;
        message = QStringLiteral("%1 file(s) exported to %2")
                      .arg(QString::number(written.size()), QDir::toNativeSeparators(folder));
    }
    // Cleared before finished is queued, so a slot that answers the signal by calling start is not
    // turned away.
    m_running.store(false);
    QMetaObject::invokeMethod(
        this, [this, ok, message, written] { emit finished(ok, message, written); }, Qt::QueuedConnection);
}

} // namespace kelm::replay
