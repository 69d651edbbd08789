// The MP4 recorder's test bench: frame and sound sources the test drives on its own clocks, a
// programme that flashes white with a beep at every whole second, and the ffmpeg/ffprobe
// readings of the files. Test thread only.
#pragma once

#include "mediafixture.h"
#include "splitseconds.h"

#include "core/engine.h"
#include "core/recordingstopreason.h"
#include "core/settings.h"
#include "media/outputs/framequeue.h"
#include "media/outputs/recorder.h"
#include "media/outputs/recordersources.h"
#include "media/ffmpeg/sharedpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <atomic>
#include <memory>
#include <mutex>

namespace recordertest {

// Clocks and registrations the test sets and reads.
struct Sources
{
    double fps = 30.0;
    qint64 renderNs = 7000000000;  // render clock when the recording begins
    qint64 sample = 1234567;       // sample clock then
    std::mutex mutex;              // the tap callback is the only part the recorder may drop on another thread
    kelm::media::RecorderSources::FrameSink sink;
    kelm::media::RouteTapCallback tap;
    QList<int> tapBuses;
    int framesPlayed = 0;  // the programme runs on from here
    int soundLeadFrames = 0; // sound arrives this many pictures ahead
    qint64 soundPlayed = 0;
    int sinks = 0;
    int taps = 0;
    std::atomic<qint64> renderDrops{0}; // frame-clock ticks the fake renderer missed
    // The writers convert every picture they take through these, so the test sees how many
    // pictures the writers' queues still hold.
    std::shared_ptr<kelm::media::SharedPictures> pictures = std::make_shared<kelm::media::SharedPictures>();
    qint64 picturesQueued = 0; // pictures the recorder's writers accepted
};

class FakeSources final : public kelm::media::RecorderSources
{
public:
    explicit FakeSources(Sources &s)
        : m_s(s)
    {
    }
    double framesPerSecond() const override { return m_s.fps; }
    qint64 renderClockNs() const override { return m_s.renderNs; }
    int addFrameSink(FrameSink sink) override
    {
        m_s.sink = std::move(sink);
        return ++m_s.sinks;
    }
    void removeFrameSink(int) override { m_s.sink = nullptr; }
    qint64 currentSampleTime() const override { return m_s.sample; }
    int addSoundTap(const kelm::audio::AudioRoute &route, kelm::media::RouteTapCallback callback) override
    {
        std::lock_guard lock(m_s.mutex);
        m_s.tap = std::move(callback);
        m_s.tapBuses = route.buses;
        return ++m_s.taps;
    }
    void removeSoundTap(int) override
    {
        std::lock_guard lock(m_s.mutex);
        m_s.tap = nullptr;
    }
    qint64 renderDrops() const override { return m_s.renderDrops.load(); }
    std::shared_ptr<kelm::media::SharedPictures> sharedPictures() override { return m_s.pictures; }
    kelm::media::AudioEngineStatus audioStatus() const override
    {
        kelm::media::AudioEngineStatus status;
        status.running = true;
        status.masterDevice = QStringLiteral("test sink");
        return status;
    }
    QList<kelm::audio::InputAudioStats> audioInputStatistics() const override
    {
        kelm::audio::InputAudioStats input;
        input.name = QStringLiteral("Tone");
        return {input};
    }

private:
    Sources &m_s;
};

inline kelm::Settings smallRecording(const QString &folder)
{
    kelm::Settings s;
    s.recordingFolder = folder;
    s.displayOutputSize = QSize(320, 180);
    s.recordingBitrateMbps = 1;
    s.recordingAudioKbps = 128;
    s.recordingHardwareEncoder = false;
    s.recordingStem = QStringLiteral("take");
    return s;
}

// An engine, its recorder on fake sources, and the recorder's messages.
struct Bench
{
    explicit Bench(const QString &folder, const kelm::Settings &settings = {})
        : engine(std::make_unique<kelm::Engine>())
    {
        const kelm::Settings s = settings.recordingFolder.isEmpty() ? smallRecording(folder) : settings;
        recorder = std::make_unique<kelm::media::Recorder>(*engine, std::make_unique<FakeSources>(sources), s);
        QObject::connect(recorder.get(), &kelm::media::Recorder::message,
                         [this](const QString &text) { messages << text; });
    }

    // Starts and waits until the first file is open and the sink is registered.
    bool start(QString *error)
    {
        if (!recorder->startRecording(error))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!recorder->active() && recorder->isRecording() && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!recorder->active())
            *error = messages.join(QLatin1Char('\n'));
        return recorder->active();
    }

    // Stops and waits until `saves` files in all are reported.
    bool stop(int saves = 1)
    {
        recorder->stopRecording();
        return waitFor([this, saves] { return savedCount() >= saves; });
    }

    template <class Done>
    static bool waitFor(Done done, int ms = 60000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    int savedCount() const
    {
        return int(messages.filter(QStringLiteral("녹화 파일을 저장했습니다: ")).size());
    }

    // The files reported as saved, in order.
    QStringList savedFiles() const
    {
        QStringList files;
        for (const QString &m : messages)
            if (m.startsWith(QStringLiteral("녹화 파일을 저장했습니다: ")))
                files << m.section(QStringLiteral(": "), 1);
        return files;
    }

    // The recorder goes first: its destructor still reports to the messages and the engine.
    Sources sources;
    QStringList messages;
    std::unique_ptr<kelm::Engine> engine;
    std::unique_ptr<kelm::media::Recorder> recorder;
};

// Sound of the programme at a sample (counted from the recording's start): a 1 kHz beep for the
// first 100 ms of every second, else silence; `tone` makes it a tone throughout.
inline float programmeSound(qint64 sample, bool tone)
{
    const qint64 inSecond = ((sample % 48000) + 48000) % 48000;
    if (!tone && inSecond >= 4800)
        return 0.0f;
    return 0.5f * float(qSin(2.0 * M_PI * 1000.0 * double(sample) / 48000.0));
}

// Hands one picture to the recorder once its writers' queues have room for it: a writer slowed
// by a loaded machine is waited for, so every picture handed over must reach the file and the
// counts against the log hold at any pace.
inline void handPicture(Bench &b, const kelm::CpuFrame &frame, bool events)
{
    Sources &s = b.sources;
    const auto taken = [&s] {
        const kelm::media::SharedPictures::Counts c = s.pictures->counts();
        return c.conversions + c.shared;
    };
    const qint64 room = kelm::media::FrameQueue::Limits().pictures;
    QElapsedTimer waited;
    waited.start();
    while (s.sink && s.picturesQueued - taken() >= room && waited.elapsed() < 20000) {
        if (events)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        else
            QThread::msleep(2);
    }
    if (!s.sink)
        return;
    const kelm::media::Recorder::Info before = b.recorder->currentInfo();
    s.sink(frame);
    const kelm::media::Recorder::Info after = b.recorder->currentInfo();
    if (after.framesWritten > (after.file == before.file ? before.framesWritten : 0))
        ++s.picturesQueued;
}

// Plays `seconds` of the programme in real time (slower while the writer catches up): frame i at render time renderNs + i / fps,
// white for the first 100 ms of every second, with its sound in 480-frame tap blocks.
// `pictureSize` other than the output size feeds pictures of another size; without `events` the
// recorder's posted work (sound, writer outcomes) waits until the test processes events.
inline void playProgramme(Bench &b, double seconds, bool tone = false, QSize pictureSize = QSize(320, 180),
                          bool events = true)
{
    Sources &s = b.sources;
    const int frames = int(std::llround(seconds * s.fps));
    const QImage white = [&] {
        QImage i(pictureSize, QImage::Format_RGBA8888_Premultiplied);
        i.fill(Qt::white);
        return i;
    }();
    const QImage black = [&] {
        QImage i(pictureSize, QImage::Format_RGBA8888_Premultiplied);
        i.fill(Qt::black);
        return i;
    }();
    QElapsedTimer clock;
    clock.start();
    const int perSecond = int(std::lround(s.fps));
    std::vector<float> block(480 * 2);
    for (int n = 0; n < frames; ++n) {
        const int i = s.framesPlayed++;
        const qint64 soundEnd = std::llround((i + 1 + s.soundLeadFrames) * 48000.0 / s.fps);
        while (s.soundPlayed + 480 <= soundEnd) {
            for (int k = 0; k < 480; ++k)
                block[size_t(2 * k)] = block[size_t(2 * k + 1)] = programmeSound(s.soundPlayed + k, tone);
            std::lock_guard lock(s.mutex);
            if (s.tap)
                s.tap(block.data(), 2, 480, s.sample + s.soundPlayed);
            s.soundPlayed += 480;
        }
        kelm::CpuFrame frame;
        frame.frame = quint64(1000 + i);
        frame.timeNs = s.renderNs + std::llround(double(i) * 1e9 / s.fps);
        frame.image = i % perSecond < perSecond / 10 ? white : black;
        handPicture(b, frame, events);
        const qint64 due = std::llround(double(n + 1) * 1000.0 / s.fps);
        do {
            if (events)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            else
                QThread::msleep(2);
        } while (clock.elapsed() < due);
    }
}

// Times (s) of the lines of an ffmpeg filter's log that carry `key`, e.g. "black_end".
inline QList<double> filterTimes(const QByteArray &log, const QString &key)
{
    QList<double> times;
    const QRegularExpression pattern(key + QStringLiteral(":\\s*(-?[0-9.]+)"));
    for (auto it = pattern.globalMatch(QString::fromUtf8(log)); it.hasNext();)
        times << it.next().captured(1).toDouble();
    return times;
}

// Where the white flashes start (the ends of black) and where the beeps start (the ends of silence).
inline QList<double> flashTimes(const QString &file)
{
    const auto r = mediatest::runTool("ffmpeg", {"-hide_banner", "-i", file, "-vf", "blackdetect=d=0.05:pix_th=0.1",
                                                 "-an", "-f", "null", "-"});
    return filterTimes(r.err, QStringLiteral("black_end"));
}

inline QList<double> beepTimes(const QString &file)
{
    const auto r = mediatest::runTool("ffmpeg", {"-hide_banner", "-i", file, "-af", "silencedetect=n=-40dB:d=0.05",
                                                 "-vn", "-f", "null", "-"});
    return filterTimes(r.err, QStringLiteral("silence_end"));
}

// The sound of a file decoded to mono float at 48 kHz, the AAC encoder's priming included.
inline std::vector<float> decodedSound(const QString &file)
{
    const auto r = mediatest::runTool("ffmpeg", {"-v", "error", "-i", file, "-vn", "-ac", "1", "-ar", "48000",
                                                 "-f", "f32le", "-"});
    std::vector<float> samples(size_t(r.out.size()) / sizeof(float));
    std::memcpy(samples.data(), r.out.constData(), samples.size() * sizeof(float));
    return samples;
}

inline QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace recordertest
