// The source of a Video input (also sound-only files): plays the input's file with the file
// player, publishes its pictures into the media cache and its sound, made 48 kHz stereo float,
// into the input's ring; follows the playing flag, the loop flag and the playback rate, seeks on
// request (held until the file is loaded), reports position and duration to the engine at most
// every 90 ms while playing, and tells the engine when a file that does not loop has ended.
// A paused file that program and preview do not show closes its player a second after it
// settles (its decoder buffers and threads go; the last picture stays in the media cache) and
// opens it again, at the same position, to play or seek.
// GUI thread, except the two sinks, which run on the player thread.
#pragma once

#include "media/ffmpeg/audioconverter.h"
#include "media/mediafileplayer.h"
#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QElapsedTimer>
#include <QTimer>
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

    // Opens the player first when it was closed.
    const MediaFilePlayer &player() { return openedPlayer(); }
    // False while the paused, unseen file has its player closed.
    bool playerOpen() const { return m_player != nullptr; }
    static constexpr int kCloseAfterMs = 1000;

private:
    void openPlayer();
    // The player, opened again at the position it was closed at when it was closed.
    MediaFilePlayer &openedPlayer();
    void closeIfUnseen();
    void onStatus(MediaFilePlayer::Status status);
    void onError(const QString &text);
    void onPosition(qint64 positionMs);
    void onDuration(qint64 durationMs);
    void reportPosition(qint64 positionMs);
    void takeSound(const void *data, qint64 bytes, const QAudioFormat &format); // player thread

    MediaFilePlayer *m_player = nullptr; // child; deleted first in the destructor; null while closed
    QString m_file;
    bool m_hardwareDecoder = false;
    QTimer m_closeTimer;     // runs while paused
    qint64 m_closedAtMs = 0; // the position the closed player had
    qint64 m_durationMs = -1;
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
