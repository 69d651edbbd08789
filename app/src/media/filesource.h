// The source of a Video input (also sound-only files): plays the input's file with the file
// player, publishes its pictures into the media cache and its sound, made 48 kHz stereo float,
// into the input's ring; follows the playing flag, the loop flag and the playback rate, seeks on
// request (held until the file is loaded), reports position and duration to the engine at most
// every 90 ms while playing, and tells the engine when a file that does not loop has ended.
// GUI thread, except the two sinks, which run on the player thread.
#pragma once

#include "media/audioconverter.h"
#include "media/mediafileplayer.h"
#include "media/mediasource.h"
#include "media/sourcetable.h"

#include <QElapsedTimer>
#include <vector>

namespace kelm::media {

class FileSource : public MediaSource
{
    Q_OBJECT

public:
    FileSource(const InputItem &item, const MediaContext &context, QObject *parent);
    ~FileSource() override;

    void applyItem(const InputItem &item) override;
    void seek(qint64 positionMs) override;

    const MediaFilePlayer &player() const { return *m_player; }

private:
    void onStatus(MediaFilePlayer::Status status);
    void onError(const QString &text);
    void onPosition(qint64 positionMs);
    void onDuration(qint64 durationMs);
    void reportPosition(qint64 positionMs);
    void takeSound(const void *data, qint64 bytes, const QAudioFormat &format); // player thread

    MediaFilePlayer *m_player = nullptr; // child; deleted first in the destructor
    AudioConverter m_converter;          // player thread after construction
    std::vector<float> m_audioScratch;   // player thread after construction
    QElapsedTimer m_reportClock;
    bool m_loaded = false;
    qint64 m_pendingSeekMs = -1;
    bool m_playing = false;
    bool m_looping = false;
    double m_rate = 1.0;
};

// The factory of the media manager's table.
MediaSource *createFileSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
