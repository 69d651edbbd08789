/*
 * Puts the FFmpeg-based media classes behind two replay interfaces: an MP4 encoder for exports and
 * a decoder that turns a music file into float samples. Both start with libavReady(), which blocks
 * the calling thread while the libraries load. The encoder wraps a callback-driven output and
 * waits for its answers in open() and finish(). The decoder pulls blocks from the file until it
 * has enough, is cancelled or the file ends.
 */
#include "app/replaylibav.h"

#include "media/outputs/encodeconfig.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/libavoutput.h"
#include "media/ffmpeg/mediafiledecoder.h"

#include <QElapsedTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <thread>

namespace kelm::app {

namespace {

// True once the FFmpeg libraries are loaded, waiting up to half a minute while they load.
bool libavReady(QString *why)
{
    // Checks every 50 ms and returns false early when no load is running, because further waiting
    // could not help then. The text in why comes from the last check.
    QElapsedTimer waited;
    waited.start();
    while (!media::libavAvailable(why)) {
        if (!media::libavLoading() || waited.elapsed() > 30000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Runs a writer operation that answers once through its callback, and waits for the answer.
bool awaitAnswer(const std::function<void(media::LibavOutput::OpenedCallback)> &operation, const QString &fallback,
                 QString *error)
{
    // The promise stays on this stack while the callback may still use it, since get() blocks
    // until the answer arrives. An operation that does not answer blocks the caller for good; one
    // that answers twice makes set_value() throw.
    std::promise<QString> outcome;
    std::future<QString> result = outcome.get_future();
    operation([&outcome, &fallback](bool ok, const QString &text) {
        // Success travels as an empty text, so a failure must carry some words: its own or the
        // fallback.
        outcome.set_value(ok ? QString() : (text.isEmpty() ? fallback : text));
    });
    const QString text = result.get();
    if (!text.isEmpty() && error)
        *error = text;
    return text.isEmpty();
}

class LibavExportEncoder : public replay::ExportEncoder
{
public:
    bool open(const replay::ExportEncoderSettings &settings, QString *error) override
    {
        media::EncodeConfig config;
        config.target = settings.path;
        config.container = QStringLiteral("mp4");
        config.sourceSize = settings.size;
        config.outputSize = settings.size;
        config.frameRateNum = settings.rateNumerator;
        config.frameRateDen = settings.rateDenominator;
        config.videoCodec = QStringLiteral("H264");
        config.profile = QStringLiteral("High");
        config.videoBitrateKbps = settings.videoKbps;
        config.lowLatency = false; // a file: the encoder may look ahead
        config.audioEnabled = settings.sound;
        config.audioBitrateKbps = settings.audioKbps;
        // The reference to config stays valid for the whole operation, as awaitAnswer() does not
        // return before the answer.
        return awaitAnswer([this, &config](media::LibavOutput::OpenedCallback answer) {
            m_output.start(config, std::move(answer));
        }, QStringLiteral("The MP4 file could not be opened."), error);
    }
    bool writeVideo(const QImage &picture, qint64 frameIndex) override
    {
        // Waiting for room first: a refused picture would be counted as dropped.
        return m_output.waitForRoom(50) && m_output.pushVideo(picture, frameIndex);
    }
    void writeAudio(const QByteArray &samples, qint64 firstFrame) override
    {
        // Sound is refused only while ten seconds wait; the pictures' pace keeps it far below.
        for (int tries = 0; tries < 100 && !m_output.pushAudio(samples, firstFrame); ++tries)
            m_output.waitForRoom(50);
    }
    bool finish(QString *error) override
    {
        return awaitAnswer([this](media::LibavOutput::OpenedCallback answer) { m_output.finish(std::move(answer)); },
                           QStringLiteral("The MP4 file could not be finished."), error);
    }

private:
    media::LibavOutput m_output;
};

} // namespace

void LibavExportEncoders::prepare()
{
    media::libavAvailable();
}

std::unique_ptr<replay::ExportEncoder> LibavExportEncoders::create(QString *reason)
{
    QString why;
    if (!libavReady(&why)) {
        if (reason)
            *reason = QStringLiteral("MP4 export needs the FFmpeg libraries: %1").arg(why);
        return nullptr;
    }
    return std::make_unique<LibavExportEncoder>();
}

// Appends to samples without clearing it, so the caller passes an empty vector to get this file
// alone. Both samples and error must point to something; error is written without a null check,
// unlike reason in create().
bool LibavMusicDecoder::decode(const QString &path, qint64 maxSamples, const std::atomic_bool &cancel,
                               std::vector<float> *samples, QString *error)
{
    QString why;
    if (!libavReady(&why)) {
        *error = why;
        return false;
    }
    media::MediaFileDecoder decoder;
    media::MediaFileDecoder::Options options;
    // The decoder gets the address of the caller's flag, so the flag has to outlive the decoder,
    // which it does as a parameter of this call.
    options.abandon = &cancel;
    if (!decoder.open(path, options, error))
        return false;
    if (!decoder.hasSound()) {
        *error = QStringLiteral("The file has no sound.");
        return false;
    }
    std::deque<media::DecodedFrame> pictures;
    std::deque<media::DecodedSound> sound;
    // The limit counts single floats and is checked before each step, so the last step can carry
    // the result past maxSamples; blocks are not cut. A cancel seen here also ends the loop, and
    // decode() then returns true with what it has unless a read error left it empty. The caller
    // has to look at its own flag.
    while (!cancel.load() && qint64(samples->size()) < maxSamples && decoder.step(pictures, sound)) {
        // Pictures of a file with video are dropped at every step, or they would pile up in memory
        // while only the sound is wanted.
        pictures.clear();
        for (const media::DecodedSound &block : sound)
            samples->insert(samples->end(), block.samples.begin(), block.samples.end());
        sound.clear();
    }
    // A read error counts as failure only when no sample came out; a file damaged halfway still
    // gives the music up to that point.
    if (!decoder.readError().isEmpty() && samples->empty()) {
        *error = decoder.readError();
        return false;
    }
    return true;
}

} // namespace kelm::app
