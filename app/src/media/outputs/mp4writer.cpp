/*
 * A thin front over LibavOutput that writes one MP4 file. start checks and stores the settings and
 * passes them on through encodeConfig; pushVideo and pushAudio turn times in 100 ns units into
 * picture indexes and sample positions; finish drains and closes. Pictures and sound are accepted
 * only while started is set and stopped is not. Neither flag is ever reset, so each object serves
 * one recording. The mutex guards the flags and the settings and is released before output is
 * asked to start, push or finish.
 */
#include "media/outputs/mp4writer.h"

#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/libavoutput.h"
#include "media/outputs/videoencoder.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>

namespace kelm::media {

namespace {

constexpr qint64 kTicksPerSecond = 10000000; // 100 ns units
constexpr int kSoundRate = 48000;

} // namespace

struct MfMp4Writer::State
{
    LibavOutput output;
    mutable std::mutex mutex;
    Config config;
    bool started = false;
    bool stopped = false;
    quint64 picturesRefused = 0; // before the queue: null pictures
};

// Case does not matter, and an unknown name falls back to H.264 with value 66, which encodeConfig
// turns into Baseline.
MfMp4Writer::Profile MfMp4Writer::profileOf(const QString &profile)
{
    if (profile.compare(QLatin1String("HEVCMain"), Qt::CaseInsensitive) == 0)
        return {true, 1};
    if (profile.compare(QLatin1String("H264Main"), Qt::CaseInsensitive) == 0)
        return {false, 77};
    if (profile.compare(QLatin1String("H264High"), Qt::CaseInsensitive) == 0)
        return {false, 100};
    return {false, 66};
}

// A request of 64 becomes 96 and one of 640 becomes 576.
int MfMp4Writer::aacKbpsFor(int requested)
{
    // FFmpeg's AAC encoder takes at most 6144 bits per channel and 1024-sample frame: 576 kbit/s
    // for stereo at 48 kHz.
    return std::clamp(requested, 96, 576);
}

EncodeConfig MfMp4Writer::encodeConfig(const Config &config)
{
    EncodeConfig e;
    e.target = config.path;
    e.container = QStringLiteral("mp4");
    const QSize size(int(config.width), int(config.height));
    // Source and output sizes are equal because pushVideo has already scaled any picture of
    // another size.
    e.sourceSize = size;
    e.outputSize = size;
    e.frameRateNum = int(config.frameRateNum);
    e.frameRateDen = int(config.frameRateDen);
    const Profile profile = profileOf(config.profile);
    e.videoCodec = profile.hevc ? QStringLiteral("HEVC") : QStringLiteral("H264");
    e.profile = profile.value == 100 ? QStringLiteral("High")
              : profile.value == 77  ? QStringLiteral("Main")
                                     : QStringLiteral("Baseline");
    e.hardwareEncoder = config.hardwareTransforms;
    // From bits to kilobits per second: 8000000 gives 8000. Values below 1000 would divide to 0
    // and are raised to 1.
    e.videoBitrateKbps = int(std::max<quint32>(config.bitRate / 1000, 1));
    e.lowLatency = false; // a file, not a live stream: the encoder may look ahead
    e.audioCodec = QStringLiteral("aac");
    e.audioBitrateKbps = aacKbpsFor(config.audioKbps);
    e.audioChannels = 2;
    if (config.fragmented) {
        e.options.insert(QStringLiteral("movflags"), QLatin1String(fragmentFlags()));
        // Each fragment reaches the file when it is muxed, not when the I/O buffer fills.
        e.options.insert(QStringLiteral("flush_packets"), QStringLiteral("1"));
    }
    return e;
}

MfMp4Writer::MfMp4Writer()
    : d(std::make_unique<State>())
{
}

MfMp4Writer::~MfMp4Writer()
{
    // The muxing writer's destructor waits for a requested finish: the file gets its trailer.
    bool running = false;
    {
        std::lock_guard lock(d->mutex);
        running = d->started && !d->stopped;
        d->stopped = true;
    }
    // Called with the mutex released, because the open callback on the writer thread takes the
    // same mutex.
    if (running)
        d->output.finish(nullptr);
}

void MfMp4Writer::setSharedPictures(std::shared_ptr<SharedPictures> pictures)
{
    d->output.setSharedPictures(std::move(pictures));
}

void MfMp4Writer::start(const Config &config, OpenedCallback opened)
{
    Config copy = config;
    // The stored copy holds the clamped rate, so audioKbps and config report what is really used.
    copy.audioKbps = aacKbpsFor(config.audioKbps);
    {
        std::lock_guard lock(d->mutex);
        // A second start returns without calling opened.
        if (d->started)
            return;
        d->started = true;
        d->config = copy;
    }
    // Checked before anything is opened: 1921x1080 is refused for its odd width. A zero
    // frameRateDen would also make pushVideo divide by zero.
    if (copy.width == 0 || copy.height == 0 || copy.width % 2 || copy.height % 2 || copy.frameRateNum == 0
        || copy.frameRateDen == 0) {
        {
            std::lock_guard lock(d->mutex);
            d->stopped = true;
        }
        if (opened)
            opened(false, QStringLiteral("Invalid picture size %1x%2 or frame rate").arg(copy.width).arg(copy.height));
        return;
    }
    // The callback may run on the writer thread or, when FFmpeg is not ready, at once on this one.
    // The mutex is therefore not held here. A failed open sets stopped before the caller hears of
    // it, so later pushes are refused.
    d->output.start(encodeConfig(copy), [this, opened = std::move(opened)](bool ok, const QString &error) {
        if (!ok) {
            std::lock_guard lock(d->mutex);
            d->stopped = true;
        }
        if (opened)
            opened(ok, error);
    });
}

bool MfMp4Writer::startAndWait(const Config &config, QString *error)
{
    std::promise<QString> outcome;
    std::future<QString> result = outcome.get_future();
    start(config, [&outcome](bool ok, const QString &text) {
        // Empty text means success to the waiting side, so a failure that brings no text gets one
        // here.
        outcome.set_value(ok ? QString() : (text.isEmpty() ? QStringLiteral("Open failed") : text));
    });
    // Blocks the calling thread until the open has ended; the promise can live on this stack
    // because the function does not return before that.
    const QString text = result.get();
    if (text.isEmpty())
        return true;
    d->output.cancel(); // joins the writer thread, which has ended
    if (error)
        *error = text;
    return false;
}

bool MfMp4Writer::pushVideo(const QImage &picture, qint64 time, qint64 duration)
{
    Q_UNUSED(duration) // the muxer derives durations from the frame rate
    QSize size;
    qint64 index = 0;
    {
        std::lock_guard lock(d->mutex);
        if (!d->started || d->stopped)
            return false;
        // Counted here because the output never sees it; videoFramesDropped adds both counts.
        if (picture.isNull()) {
            ++d->picturesRefused;
            return false;
        }
        size = QSize(int(d->config.width), int(d->config.height));
        // The picture of time t is the one whose slot holds t: rounding keeps 1001/60000 steps exact.
        const double frames = double(std::max<qint64>(time, 0)) * d->config.frameRateNum
                            / (double(d->config.frameRateDen) * kTicksPerSecond);
        // At 60000/1001 the second picture has time 166833, which gives 0.999998 and rounds to
        // index 1; cutting off the fraction would give 0 again. Negative times count as 0.
        index = qint64(std::llround(frames));
    }
    // Scaled here, on the rare wrong size, so the converter only ever reads a whole picture.
    if (picture.size() != size)
        return d->output.pushVideo(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), index);
    return d->output.pushVideo(picture, index);
}

// Sample 1 lies at 208.33 ticks and arrives as 208; that converts back to 0.9984 and rounds to 1.
// The result of the push is not passed on, so refused sound shows only in audioFramesLost.
void MfMp4Writer::pushAudio(const QByteArray &frames, qint64 time)
{
    {
        std::lock_guard lock(d->mutex);
        if (!d->started || d->stopped)
            return;
    }
    // Rounded: times made from sample positions (x 10^7 / 48000, rounded) come back exactly.
    const qint64 sampleTime = std::llround(double(std::max<qint64>(time, 0)) * kSoundRate / kTicksPerSecond);
    d->output.pushAudio(frames, sampleTime);
}

void MfMp4Writer::finish(FinishedCallback finished)
{
    bool wasRunning = false;
    {
        std::lock_guard lock(d->mutex);
        wasRunning = d->started && !d->stopped;
        d->stopped = true;
    }
    // Never started or already stopped: the callback runs at once on the caller's thread, and
    // success means that no error text is recorded.
    if (!wasRunning) {
        const QString error = lastError();
        if (finished)
            finished(error.isEmpty(), error);
        return;
    }
    // From here the callback belongs to the output, which calls it after the trailer, on the
    // writer thread.
    d->output.finish(std::move(finished));
}

void MfMp4Writer::setErrorCallback(ErrorCallback callback)
{
    d->output.setErrorCallback(std::move(callback));
}

QString MfMp4Writer::encoderName() const
{
    return d->output.stats().encoder;
}

QString MfMp4Writer::lastError() const
{
    return d->output.stats().lastError;
}

// Counts encoded packets, not pushed pictures, so it can lag while pictures wait in the queue or
// in the encoder.
quint64 MfMp4Writer::videoFramesWritten() const
{
    return quint64(d->output.stats().videoPackets);
}

quint64 MfMp4Writer::videoFramesDropped() const
{
    std::lock_guard lock(d->mutex);
    return d->picturesRefused + quint64(d->output.stats().framesDropped);
}

quint64 MfMp4Writer::audioFramesLost() const
{
    return quint64(d->output.stats().audioFramesDropped);
}

int MfMp4Writer::audioKbps() const
{
    std::lock_guard lock(d->mutex);
    // Before start this is the default setting, clamped in the same way.
    return d->started ? d->config.audioKbps : aacKbpsFor(Config().audioKbps);
}

MfMp4Writer::Config MfMp4Writer::config() const
{
    std::lock_guard lock(d->mutex);
    return d->config;
}

bool MfMp4Writer::hasHardwareH264Encoder()
{
    // Tested on each call and outside the static, so an early "not available" is not remembered.
    if (!libavAvailable(nullptr))
        return false;
    // The probe opens a real encoder, which is costly, so it runs once per process and its answer
    // is kept.
    static const bool found = [] {
        EncodeConfig probe;
        probe.sourceSize = probe.outputSize = QSize(320, 180);
        probe.hardwareEncoder = true;
        VideoEncoder encoder;
        QString label;
        QString error;
        // Candidates are tried hardware first: the one that opens tells.
        const bool opened = encoder.open(probe, true, &label, &error);
        encoder.release();
        if (!opened)
            return false;
        // A successful open alone proves nothing, since a software encoder may have been the one
        // that opened. Only a label that matches a hardware candidate counts.
        for (const VideoCandidate &candidate : videoCandidates(probe))
            if (candidate.hardware && label == QLatin1String(candidate.name))
                return true;
        return false;
    }();
    return found;
}

} // namespace kelm::media
