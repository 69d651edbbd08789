#include "media/mediafileplayer.h"

#include "audio/timestretch.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/ffmpeg/medialog.h"
#include "media/ffmpeg/mediafiledecoder.h"
#include "media/ffmpeg/threadpriority.h"
#include "platform/threadguard.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kelm::media {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSoundLead = 0.03;     // seconds of sound handed to the ring before it is due
constexpr double kSoundLateDrop = 0.2;  // sound this far behind the clock is dropped, not played
constexpr double kSoundAhead = 0.3;     // decoded sound kept ready
constexpr size_t kPicturesAhead = 4;    // decoded pictures kept ready
constexpr size_t kPicturesMax = 24;     // bound while sound is still wanted
constexpr double kSoundMax = 3.0;       // bound while pictures are still wanted
constexpr qint64 kPositionEveryMs = 40; // position signals while playing
// Slowed sound leaves the stretch this much media time after it went in (a window and the search).
constexpr double kStretchLead = double(audio::TimeStretch::windowFrames + 384) / 48000.0;
constexpr int kStereo = 2;

double secondsSince(Clock::time_point since, Clock::time_point now)
{
    return std::chrono::duration<double>(now - since).count();
}

} // namespace

struct MediaFilePlayer::Shared
{
    // What the owner asks of the player thread; serial changes with every command.
    struct Commands
    {
        bool stop = false;
        bool playing = false;
        qint64 seekMs = -1; // -1: none
        int loops = 1;
        double rate = 1.0;
        quint64 serial = 0;
    };

    std::mutex mutex;
    std::condition_variable wake;
    // Under the mutex.
    QString path;
    Commands commands;
    std::atomic<bool> stopping{false}; // set before stop: blocked file reads give up
    // Readings, any thread.
    std::atomic<qint64> positionMs{0};
    std::atomic<qint64> durationMs{-1};
    std::atomic<qint64> shown{0};
    std::atomic<qint64> dropped{0};
    std::atomic<bool> hardware{false};
};

// The player thread: opens the file, then keeps decoded pictures and sound a little ahead of a
// media clock that runs at the playback rate while playing, and hands each out when it is due.
// A looping file is one timeline: each pass through the file lies after the one before, and the
// decoder starts the next pass as soon as it reaches the end of the file, so the next pass's first
// picture and sound are ready when the last ones are done.
class MediaFilePlayer::Worker
{
public:
    Worker(MediaFilePlayer *owner, std::shared_ptr<Shared> shared, Sinks sinks, Options options)
        : m_owner(owner), m_shared(std::move(shared)), m_sinks(std::move(sinks)), m_options(options)
    {
        m_soundFormat.setSampleRate(48000);
        m_soundFormat.setChannelCount(2);
        m_soundFormat.setSampleFormat(QAudioFormat::Float);
        m_stretched.resize(size_t(audio::TimeStretch::hopFrames) * kStereo);
    }
    ~Worker()
    {
        m_shared->stopping = true;
        {
            std::lock_guard lock(m_shared->mutex);
            m_shared->commands.stop = true;
        }
        m_shared->wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    void start() { m_thread = std::thread(platform::guarded(lcMedia(), "media file player", [this] { run(); })); }

private:
    using Commands = Shared::Commands;

    // The commands so far; a seek is taken once.
    Commands take()
    {
        std::lock_guard lock(m_shared->mutex);
        const Commands c = m_shared->commands;
        m_shared->commands.seekMs = -1;
        return c;
    }

    bool waitForLibrary()
    {
        while (libavStillLoading()) {
            std::unique_lock lock(m_shared->mutex);
            if (m_shared->wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_shared->commands.stop; }))
                return false;
        }
        return true;
    }

    void run()
    {
        // Pictures are decoded ahead; the decoder's threads, started at the open, inherit this.
        lowerBackgroundThreadPriority();
        QString path;
        {
            std::lock_guard lock(m_shared->mutex);
            path = m_shared->path;
        }
        if (!waitForLibrary())
            return;
        QString error;
        if (!libavAvailable(&error) || !m_decoder.open(path, {m_options.hardwareDecoding, m_options.outputSize, &m_shared->stopping}, &error)) {
            if (m_shared->stopping)
                return;
            qCWarning(lcMedia).noquote() << "Video input:" << path << "cannot be opened:" << error;
            Q_EMIT m_owner->mediaStatusChanged(Status::Invalid);
            return;
        }
        qCInfo(lcMedia).noquote() << "Video input:" << path << "opened:" << m_decoder.describe();
        m_shared->hardware = m_decoder.hardware();
        m_shared->durationMs = m_decoder.durationMs();
        Q_EMIT m_owner->durationChanged(m_decoder.durationMs());
        Q_EMIT m_owner->mediaStatusChanged(Status::Loaded);
        m_anchorWall = Clock::now();
        play();
    }

    double mediaTime(Clock::time_point now) const
    {
        return m_playing ? m_anchor + secondsSince(m_anchorWall, now) * m_rate : m_anchor;
    }

    void reanchor(Clock::time_point now)
    {
        m_anchor = mediaTime(now);
        m_anchorWall = now;
    }

    void jump(double seconds, Clock::time_point now)
    {
        m_decoder.seek(seconds);
        m_pictures.clear();
        m_sound.clear();
        if (m_loops >= 0)
            m_loopsLeft += int(m_passStarts.size()); // passes decoded ahead and dropped here
        m_passBase = m_shownBase = 0.0;
        m_passEnd = 0.0;
        m_passHadItems = false;
        m_passStopped = false;
        m_passStarts.clear();
        m_anchor = std::max(0.0, seconds);
        m_anchorWall = now;
        m_stretch.reset(kStereo);
        m_preroll = true;
        m_ended = false;
        m_shownUntil = m_anchor;
        reportPosition(m_anchor, true);
    }

    // The decoder has nothing more for the pass it is in.
    bool passDone() const { return m_decoder.atEnd() || m_passStopped; }
    bool anotherPass() const { return m_loops < 0 || m_loopsLeft > 1; }

    // Decodes one packet; what it gives is placed on the timeline after the passes before.
    void decodeStep()
    {
        const size_t pictures = m_pictures.size();
        const size_t sound = m_sound.size();
        m_decoder.step(m_pictures, m_sound);
        const qint64 baseNs = qint64(std::llround(m_passBase * 1e9));
        for (size_t i = pictures; i < m_pictures.size(); ++i) {
            DecodedFrame &picture = m_pictures[i];
            m_passEnd = std::max(m_passEnd, picture.pts + m_decoder.frameDuration());
            picture.pts += m_passBase;
            picture.frame.timestampNs += baseNs;
            m_passHadItems = true;
        }
        for (size_t i = sound; i < m_sound.size(); ++i) {
            DecodedSound &block = m_sound[i];
            m_passEnd = std::max(m_passEnd, block.pts + block.length);
            block.pts += m_passBase;
            m_passHadItems = true;
        }
    }

    // At the end of a pass of a looping file: the decoder goes back to the start for the next
    // pass, which begins on the timeline where this one ends. A pass that gave nothing is not
    // repeated (the file cannot be read again from its start).
    bool startNextPass()
    {
        if (!passDone() || !anotherPass() || !m_passHadItems || m_ended || m_shared->stopping)
            return false;
        reportReadError();
        m_decoder.seek(0.0);
        m_passBase += std::max(m_passEnd, m_decoder.frameDuration());
        m_passStarts.push_back(m_passBase);
        m_passEnd = 0.0;
        m_passHadItems = false;
        m_passStopped = false;
        if (m_loops >= 0)
            --m_loopsLeft;
        return true;
    }

    // Looping was turned off while the next pass was already decoded: the file ends where the
    // pass being shown ends.
    void dropNextPasses()
    {
        if (m_passStarts.empty())
            return;
        const double end = m_passStarts.front();
        while (!m_pictures.empty() && m_pictures.back().pts >= end)
            m_pictures.pop_back();
        while (!m_sound.empty() && m_sound.back().pts >= end)
            m_sound.pop_back();
        m_passEnd = end - m_shownBase;
        m_passBase = m_shownBase;
        m_passHadItems = true;
        m_passStopped = true;
        m_passStarts.clear();
    }

    // The timeline time in the file: the pass whose time has come is the one shown.
    double filePosition(double media)
    {
        while (!m_passStarts.empty() && media >= m_passStarts.front()) {
            m_shownBase = m_passStarts.front();
            m_passStarts.pop_front();
        }
        return media - m_shownBase;
    }

    void reportReadError()
    {
        // A file that breaks off plays what it had, then says why it stopped.
        if (!m_decoder.readError().isEmpty()) {
            qCWarning(lcMedia).noquote() << "Video input: read error:" << m_decoder.readError();
            Q_EMIT m_owner->errorOccurred(m_decoder.readError());
        }
    }

    void reportPosition(double seconds, bool now)
    {
        qint64 ms = qint64(seconds * 1000.0);
        const qint64 duration = m_shared->durationMs.load();
        ms = std::max<qint64>(0, duration > 0 ? std::min(ms, duration) : ms);
        m_shared->positionMs = ms;
        const auto wall = Clock::now();
        if (now || wall - m_lastReport >= std::chrono::milliseconds(kPositionEveryMs)) {
            m_lastReport = wall;
            Q_EMIT m_owner->positionChanged(ms);
        }
    }

    double soundQueued() const
    {
        double total = 0.0;
        for (const DecodedSound &s : m_sound)
            total += s.length;
        return total;
    }

    bool wantsMore(double media) const
    {
        if (passDone())
            return false;
        // The next pass needs its first picture before the last of this one is shown, and a
        // decoder that works on several pictures at once gives none for its first packets.
        const bool passStarting = !m_passStarts.empty() && (m_pictures.empty() || m_pictures.back().pts < m_passStarts.back());
        const bool pictures = m_decoder.hasVideo() && (m_pictures.size() < kPicturesAhead || passStarting);
        const double soundEnd = m_sound.empty() ? media : m_sound.back().pts + m_sound.back().length;
        const bool sound = m_decoder.hasSound() && soundEnd - media < kSoundAhead;
        return (pictures || sound) && m_pictures.size() < kPicturesMax && soundQueued() < kSoundMax;
    }

    // How far ahead of its time sound is handed out.
    double soundLead() const { return m_stretching ? kSoundLead + kStretchLead : kSoundLead; }

    // While playing, a picture or sound whose time has come is handed out before more is
    // decoded; before the first picture after a jump the queues fill first.
    bool due(double media) const
    {
        if (m_preroll || !m_playing)
            return false;
        return (!m_pictures.empty() && m_pictures.front().pts <= media)
               || (!m_sound.empty() && m_sound.front().pts <= media + soundLead());
    }

    void applyCommands(const Commands &c, Clock::time_point now)
    {
        if (c.loops != m_loops) {
            // Counted again from the pass being shown; passes decoded ahead count as begun.
            m_loops = c.loops;
            m_loopsLeft = m_loops;
            if (m_loops >= 0 && m_loopsLeft <= int(m_passStarts.size()))
                dropNextPasses();
            else if (m_loops >= 0)
                m_loopsLeft -= int(m_passStarts.size());
        }
        if (c.seekMs >= 0)
            jump(double(c.seekMs) / 1000.0, now);
        if (c.rate != m_rate) {
            reanchor(now);
            m_rate = c.rate;
            // Slower than real time the sound is stretched and keeps its pitch; faster it is
            // resampled by the decoder (and sounds higher).
            const bool stretch = m_rate < 1.0;
            if (stretch && !m_stretching)
                m_stretch.reset(kStereo);
            m_stretching = stretch;
            m_stretch.setSpeed(m_rate);
            m_decoder.setRate(stretch ? 1.0 : m_rate);
        }
        if (c.playing != m_playing) {
            if (c.playing && m_ended) {
                m_loopsLeft = m_loops;
                jump(0.0, now);
            }
            reanchor(now);
            m_playing = c.playing;
            reportPosition(filePosition(m_anchor), true);
        }
    }

    // Hands out what is due; returns the media time, which the first picture may set.
    double present(double media, Clock::time_point now)
    {
        if (m_preroll && !m_pictures.empty()) {
            // The clock starts with the first picture, however long the decoder took to make it.
            m_anchor = std::max(0.0, m_pictures.front().pts);
            m_anchorWall = now;
            media = m_anchor;
            publish(m_pictures.front());
            m_pictures.pop_front();
            m_preroll = false;
        }
        if (!m_playing)
            return media;
        while (!m_pictures.empty() && m_pictures.front().pts <= media) {
            // Skipped only when even the next one is a whole picture late: waking a little late is no reason.
            if (m_pictures.size() >= 2 && m_pictures[1].pts + m_decoder.frameDuration() <= media) {
                ++m_shared->dropped;
            } else {
                publish(m_pictures.front());
            }
            m_shownUntil = std::max(m_shownUntil, m_pictures.front().pts + m_decoder.frameDuration());
            m_pictures.pop_front();
        }
        while (!m_sound.empty() && m_sound.front().pts <= media + soundLead()) {
            const DecodedSound &block = m_sound.front();
            if (block.pts + block.length >= media - kSoundLateDrop && m_sinks.sound)
                handOutSound(block.samples);
            m_shownUntil = std::max(m_shownUntil, block.pts + block.length);
            m_sound.pop_front();
        }
        return media;
    }

    void handOutSound(const std::vector<float> &samples)
    {
        if (!m_stretching) {
            m_sinks.sound(samples.data(), qint64(samples.size() * sizeof(float)), m_soundFormat);
            return;
        }
        m_stretch.push(samples.data(), int(samples.size() / kStereo));
        const int hop = audio::TimeStretch::hopFrames;
        for (int got = hop; got == hop;) {
            got = m_stretch.pull(m_stretched.data(), hop);
            if (got > 0)
                m_sinks.sound(m_stretched.data(), qint64(got) * kStereo * qint64(sizeof(float)), m_soundFormat);
        }
    }

    void publish(const DecodedFrame &picture)
    {
        ++m_shared->shown;
        if (m_sinks.picture)
            m_sinks.picture(picture.frame);
    }

    // At the end of the file, when no next pass follows: stop there and say so.
    void finish()
    {
        if (m_shared->stopping)
            return;
        if (!m_passStopped)
            reportReadError();
        m_ended = true;
        m_anchor = m_shownUntil;
        m_playing = false;
        {
            std::lock_guard lock(m_shared->mutex);
            m_shared->commands.playing = false;
        }
        reportPosition(m_decoder.durationMs() > 0 ? double(m_decoder.durationMs()) / 1000.0 : m_anchor, true);
        Q_EMIT m_owner->mediaStatusChanged(Status::EndOfMedia);
    }

    Clock::time_point nextDeadline(Clock::time_point now, double media) const
    {
        if (!m_playing)
            return now + std::chrono::seconds(1);
        double next = media + 0.02;
        if (!m_pictures.empty())
            next = std::min(next, m_pictures.front().pts);
        if (!m_sound.empty())
            next = std::min(next, m_sound.front().pts - kSoundLead);
        const double wait = std::max(0.0, (next - media) / m_rate);
        return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait));
    }

    void play()
    {
        for (;;) {
            const Commands c = take();
            if (c.stop)
                return;
            const quint64 seen = c.serial;
            Clock::time_point now = Clock::now();
            applyCommands(c, now);
            for (;;) {
                const double media = mediaTime(Clock::now());
                if (due(media) || !(startNextPass() || wantsMore(media)))
                    break;
                decodeStep();
            }
            now = Clock::now();
            const double media = present(mediaTime(now), now);
            if (m_playing) {
                reportPosition(filePosition(media), false);
                if (passDone() && m_pictures.empty() && m_sound.empty() && media >= m_shownUntil)
                    finish();
            }
            // Decoding that gave way to what was due goes on at once.
            const auto deadline = wantsMore(media) ? now : nextDeadline(now, media);
            std::unique_lock lock(m_shared->mutex);
            m_shared->wake.wait_until(lock, deadline, [this, seen] { return m_shared->commands.stop || m_shared->commands.serial != seen; });
        }
    }

    MediaFilePlayer *m_owner;
    std::shared_ptr<Shared> m_shared;
    Sinks m_sinks;
    Options m_options;
    QAudioFormat m_soundFormat;
    std::thread m_thread;
    MediaFileDecoder m_decoder;
    std::deque<DecodedFrame> m_pictures;
    std::deque<DecodedSound> m_sound;
    bool m_playing = false;
    bool m_preroll = true;
    bool m_ended = false;
    int m_loops = 1;
    int m_loopsLeft = 1; // passes still to begin, the one being decoded included
    double m_passBase = 0.0;  // timeline seconds where the pass being decoded starts
    double m_passEnd = 0.0;   // the end of what that pass gave so far, in file seconds
    bool m_passHadItems = false;
    bool m_passStopped = false; // the pass being decoded was cut off: the file ends where it started
    std::deque<double> m_passStarts; // passes decoded ahead, not shown yet: their timeline starts
    double m_shownBase = 0.0;        // timeline seconds where the pass being shown starts
    double m_rate = 1.0;
    bool m_stretching = false; // sound goes through m_stretch (rate below 1)
    audio::TimeStretch m_stretch;
    std::vector<float> m_stretched; // one hop of stretched sound
    double m_anchor = 0.0; // media seconds at m_anchorWall
    Clock::time_point m_anchorWall;
    double m_shownUntil = 0.0; // media seconds up to which pictures and sound have been handed out
    Clock::time_point m_lastReport;
};

MediaFilePlayer::MediaFilePlayer(Sinks sinks, Options options, QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_worker = std::make_unique<Worker>(this, m_shared, std::move(sinks), options);
}

MediaFilePlayer::~MediaFilePlayer()
{
    m_worker.reset();
}

template <typename Change>
void MediaFilePlayer::command(Change change)
{
    {
        std::lock_guard lock(m_shared->mutex);
        change(*m_shared);
        ++m_shared->commands.serial;
    }
    m_shared->wake.notify_all();
}

void MediaFilePlayer::setSource(const QString &filePath)
{
    bool first = false;
    command([&](Shared &s) {
        first = s.path.isEmpty();
        if (first)
            s.path = filePath.isEmpty() ? QStringLiteral("\n") : filePath; // an empty name opens nothing
    });
    if (first)
        m_worker->start();
}

void MediaFilePlayer::play()
{
    command([](Shared &s) { s.commands.playing = true; });
}

void MediaFilePlayer::pause()
{
    command([](Shared &s) { s.commands.playing = false; });
}

void MediaFilePlayer::setPosition(qint64 positionMs)
{
    command([positionMs](Shared &s) { s.commands.seekMs = std::max<qint64>(0, positionMs); });
    m_shared->positionMs = std::max<qint64>(0, positionMs);
}

void MediaFilePlayer::setLoops(int loops)
{
    command([loops](Shared &s) { s.commands.loops = loops < 0 ? -1 : std::max(1, loops); });
}

void MediaFilePlayer::setPlaybackRate(double rate)
{
    if (!(rate > 0.0))
        return;
    command([rate](Shared &s) { s.commands.rate = std::clamp(rate, 1.0 / 16, 16.0); });
}

qint64 MediaFilePlayer::position() const
{
    return m_shared->positionMs.load();
}

qint64 MediaFilePlayer::duration() const
{
    return m_shared->durationMs.load();
}

bool MediaFilePlayer::hardwareDecoding() const
{
    return m_shared->hardware.load();
}

qint64 MediaFilePlayer::picturesShown() const
{
    return m_shared->shown.load();
}

qint64 MediaFilePlayer::picturesDropped() const
{
    return m_shared->dropped.load();
}

} // namespace kelm::media
