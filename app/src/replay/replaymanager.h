// The front of the instant replay engine, installed as the engine's ReplayControl: it owns the
// session's recording index, the camera recorder, the channel player and the exporter, follows
// the session folder and the background music file of the replay state, keeps the index fresh while not recording, hands the
// recorded span to the replay clock, starts, stops and deletes recordings and exports events.
// GUI thread.
#pragma once

#include "core/controlinterfaces.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace kelm {
class Engine;
class MediaCache;
class OutputFrames;
class RenderEngine;
namespace media {
class AudioEngine;
}
} // namespace kelm

namespace kelm::replay {

class ExportEncoderFactory;
class FreeSpaceProbe;
class ReplayExporter;
class ReplayModule;
class MusicDecoder;
class ReplayMusic;
class ReplayPlayer;
class ReplayReader;
class ReplayRecorder;

// Removes the recording files of a session (segments and their indexes); the folders, the
// session logs and the session file stay. An empty folder deletes nothing.
bool deleteRecordingFiles(const QString &folder, QString *error);
// Seconds of recording that fit on the folder's volume (its nearest existing parent when it
// does not exist yet) for the cameras at mbitPerCamera; 0 without a folder or a readable volume.
qint64 recordSecondsForRate(const QString &folder, int cameras, int mbitPerCamera);

// The manager's FFmpeg services, which the program provides among the engine's services: the
// replay area never links the media area.
struct ReplayCodecs
{
    std::shared_ptr<ExportEncoderFactory> exportEncoders;
    std::shared_ptr<MusicDecoder> musicDecoder;
};

class ReplayManager : public QObject, public ReplayControl
{
    Q_OBJECT

public:
    ReplayManager(Engine &engine, RenderEngine &renderEngine, MediaCache &mediaCache, OutputFrames &outputs,
                  media::AudioEngine &audioEngine, QObject *parent = nullptr);
    ~ReplayManager() override;

    bool startRecording(QString *error = nullptr) override;
    void stopRecording() override;
    bool exportEvents(const QList<ReplayEvent> &events, const ReplayExportOptions &options,
                      QString *error = nullptr) override;
    bool deleteAll(QString *error = nullptr) override;

    // The MP4 encoder of exports; without one MP4 exports fail and AVI exports work.
    void setExportEncoders(std::shared_ptr<ExportEncoderFactory> encoders);
    bool isExporting() const;
    // The decoder of the background music file; without one the music stays off with a message.
    void setMusicDecoder(std::shared_ptr<MusicDecoder> decoder);

    // At the current data rate, or 43 Mbit/s per recorded camera before one was measured.
    qint64 remainingRecordSeconds() const;
    qint64 sessionBytes() const { return m_sessionBytes; }
    QString sessionFolder() const { return m_sessionFolder; }
    QString logPath() const { return m_logPath; }
    // Not owned; null restores the volumes' own reading (for the recorder's watch too).
    void setFreeSpaceProbe(const FreeSpaceProbe *probe);

    ReplayReader &reader() const { return *m_reader; }
    ReplayRecorder &recorder() const { return *m_recorder; }
    ReplayPlayer &player() const { return *m_player; }
    ReplayExporter &exporter() const { return *m_exporter; }

    // On the replay's module changes and the engine's inputsChanged, and once at construction;
    // follows the background music file too.
    void syncSession();
    // Every frame tick; does its work at most every 500 ms.
    void onFrameTick();

Q_SIGNALS:
    // A text for the operator's status bar.
    void message(const QString &text);
    // Of the running export: pictures written and to write, over all its files.
    void exportProgress(int done, int total);
    // An export ended; message is the exporter's English text.
    void exportFinished(bool ok, const QString &message);

private:
    void syncMusic();
    void publishTimeRange();
    void refreshIndex();
    void onRecorderFailed(const QString &text);
    void onSegmentsDeleted();
    void onExportFinished(bool ok, const QString &text, const QStringList &files);

    Engine &m_engine;
    OutputFrames &m_outputs; // shows the replay multiview
    ReplayModule *m_module = nullptr;
    std::unique_ptr<ReplayReader> m_reader;
    std::unique_ptr<ReplayRecorder> m_recorder;
    std::unique_ptr<ReplayPlayer> m_player;
    std::unique_ptr<ReplayExporter> m_exporter;
    std::shared_ptr<ExportEncoderFactory> m_encoders;
    std::unique_ptr<ReplayMusic> m_music;
    QString m_musicPath;
    const FreeSpaceProbe *m_freeSpace = nullptr;
    QString m_sessionFolder;
    QString m_logPath;
    qint64 m_publishedFirst = -1;
    qint64 m_publishedLast = -1;
    qint64 m_sessionBytes = 0;
    QElapsedTimer m_tickTimer;
    int m_tickCount = 0;
};

} // namespace kelm::replay
