// Plays one media file on a thread of its own: demuxing, decoding (VAAPI when asked for and a
// render node exists, software otherwise), scaling and resampling, and pacing pictures and
// sound to the media's own times on a steady clock. Pictures go out as raw frames, sound as
// 48 kHz interleaved stereo float, both through sinks called on the player thread. Commands
// come from the owner's thread (the GUI thread); the signals are emitted from the player thread.
#pragma once

#include "core/rawframe.h"

#include <QAudioFormat>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace kelm::media {

class MediaFilePlayer : public QObject
{
    Q_OBJECT

public:
    enum class Status { Loading, Loaded, EndOfMedia, Invalid };
    Q_ENUM(Status)

    struct Sinks
    {
        std::function<void(const RawFrame &frame)> picture;
        std::function<void(const void *data, qint64 bytes, const QAudioFormat &format)> sound;
    };
    struct Options
    {
        bool hardwareDecoding = false;
        QSize outputSize; // pictures get bars to this aspect; empty: none
    };

    MediaFilePlayer(Sinks sinks, Options options, QObject *parent = nullptr);
    // Stops the player thread; no sink is called after it returns.
    ~MediaFilePlayer() override;

    // Opens the local file on the player thread; once per player.
    void setSource(const QString &filePath);
    // At the end of a file that does not loop, play starts it again from the beginning.
    void play();
    void pause();
    void setPosition(qint64 positionMs);
    // -1 plays forever, 1 once.
    void setLoops(int loops);
    // Media time per wall time, 1/16 to 16. Slower than 1 the sound is stretched and keeps its
    // pitch; faster it is played faster with its pitch raised.
    void setPlaybackRate(double rate);

    // Milliseconds; any thread.
    qint64 position() const;
    qint64 duration() const;
    // Whether pictures come from the hardware decoder; known once loaded.
    bool hardwareDecoding() const;
    // Pictures handed out and pictures skipped because they were late, since the start.
    qint64 picturesShown() const;
    qint64 picturesDropped() const;

Q_SIGNALS:
    void mediaStatusChanged(kelm::media::MediaFilePlayer::Status status);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void errorOccurred(const QString &text);

private:
    struct Shared;
    template <typename Change>
    void command(Change change);
    class Worker;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<Worker> m_worker;
};

} // namespace kelm::media
