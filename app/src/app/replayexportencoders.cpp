/*
 * Turns the callback-based media::LibavOutput into a blocking encoder for MP4 replay exports. The
 * factory's create() first waits for the FFmpeg libraries, then returns a new encoder that owns
 * its own output. The caller opens it, feeds it pictures and sound by frame index, and ends with
 * finish(). Both open() and finish() go through awaitAnswer(), which holds the calling thread
 * until the output has answered.
 */
#include "app/replayexportencoders.h"

#include "media/encodeconfig.h"
#include "media/ffmpegloader.h"
#include "media/libavoutput.h"

#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace kelm::app {

namespace {

// Runs a writer operation that answers once through its callback, and waits for the answer.
bool awaitAnswer(const std::function<void(media::LibavOutput::OpenedCallback)> &operation, const QString &fallback,
                 QString *error)
{
    // The callback refers to these locals, which works because get() keeps this frame alive until
    // the answer is in. The operation has to answer exactly once: with no answer this waits
    // forever, and a second answer would make set_value() throw.
    std::promise<QString> outcome;
    std::future<QString> result = outcome.get_future();
    operation([&outcome, &fallback](bool ok, const QString &text) {
        // An empty text stands for success, so a failure that brings no text takes the fallback;
        // without it the failure would be returned as true.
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
        // Capturing config by reference is enough, since awaitAnswer() returns only after the
        // output has answered.
        return awaitAnswer([this, &config](media::LibavOutput::OpenedCallback answer) {
            m_output.start(config, std::move(answer));
        }, QStringLiteral("The MP4 file could not be opened."), error);
    }
    bool writeVideo(const QImage &picture, qint64 frameIndex) override
    {
        if (m_output.pushVideo(picture, frameIndex))
            return true;
        m_output.waitForRoom(50);
        return false;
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
    QElapsedTimer waited;
    waited.start();
    QString why;
    // Asks again every 50 ms. It gives up when the libraries are neither available nor loading any
    // more, or after 30000 ms, and the last text in why becomes part of the reason.
    while (!media::libavAvailable(&why)) {
        if (!media::libavLoading() || waited.elapsed() > 30000) {
            if (reason)
                *reason = QStringLiteral("MP4 export needs the FFmpeg libraries: %1").arg(why);
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::make_unique<LibavExportEncoder>();
}

} // namespace kelm::app
