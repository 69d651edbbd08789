// The main recording of the program output as MP4 files: every program frame of the render
// engine and one mix of the audio engine go to an MP4 writer of their own thread, cut into
// parts of a fixed length without a gap in picture or sound, each with a log beside it in
// "logs". Every operation runs on the thread that owns the recorder (the GUI thread); the tap
// fills a preallocated ring that each program frame empties, and the writer callbacks post.
#pragma once

#include "core/controlinterfaces.h"
#include "core/settings.h"
#include "media/outputs/mp4writer.h"
#include "media/outputs/recordinglog.h"
#include "media/outputs/recordingtimeline.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

namespace kelm {
class Engine;
class RenderEngine;
struct CpuFrame;
} // namespace kelm

namespace kelm::media {

class AudioEngine;
class RecorderSources;
class SoundHandoff;

class Recorder : public QObject, public RecordingControl
{
    Q_OBJECT

public:
    struct Info
    {
        QString file;
        QString encoder;
        qint64 elapsedMs = 0;
        qint64 framesWritten = 0;
        qint64 skippedByRender = 0;
        qint64 skippedByTiming = 0;
        qint64 droppedFrames = 0;
        qint64 audioSamples = 0;
        qint64 droppedSamples = 0;
        double fps = 0;
        QString lastError;
    };

    Recorder(Engine &engine, RenderEngine &render, AudioEngine &audio, const Settings &settings,
             QObject *parent = nullptr);
    Recorder(Engine &engine, std::unique_ptr<RecorderSources> sources, const Settings &settings,
             QObject *parent = nullptr);
    // Finishes every file (waiting at most 8 s for the normal path) before it returns.
    ~Recorder() override;

    // False with the reason while a recording runs or opens, or when the folder cannot be made.
    // The first file opens on the writer's thread: a later failure comes as a message.
    bool startRecording(QString *error) override;
    void stopRecording() override;
    bool isRecording() const override;
    bool active() const { return m_active; }
    Info currentInfo() const;

    // Read at every start and for every new part; the main window assigns a new copy.
    Settings settings;

public Q_SLOTS:
    void writeLogNote(const QString &tag);

Q_SIGNALS:
    void statsChanged();
    void message(const QString &text);

private:
    struct Session;
    using SessionPtr = std::unique_ptr<Session>;

    void init();
    SessionPtr createSession(const QDateTime &start);
    void startWriter(Session &s, bool hardware, void (Recorder::*opened)(int, bool, const QString &));
    void beginSession(SessionPtr s);
    void closeSession(SessionPtr s);
    void discardNext();
    void finishClosing(Session *s);
    void writerOpened(int serial, bool ok, const QString &error);
    void onWriterError(int serial, const QString &text);
    void finishStep(Session *s, bool ok, const QString &error);
    void reportFinished(Session *s);

    // The timeline (recorder_timeline.cpp).
    void onFrame(const CpuFrame &frame);
    // Moves what the tap put into the ring onto the parts' timelines.
    void takeTappedSound();
    void onAudio(int recordingId, const QByteArray &block, qint64 sampleTime);
    void drainAudio(Session &s, bool final);
    void writeAudioAt(Session &s, const QByteArray &frames, qint64 position);
    void prepareNext(qint64 framesAhead);
    void nextWriterOpened(int serial, bool ok, const QString &error);
    void switchToNext();
    void scheduleParts(Session *&s, qint64 frameTimeNs, double f);

    // The logs (recorder_log.cpp).
    void writeSettingsLog();
    void writeStopLog(const Session &s);
    // Once a second while recording: what the current part lost since the last call, to its
    // log and the program's.
    void reportDrops();

    Engine &m_engine;
    std::unique_ptr<RecorderSources> m_sources;
    SessionPtr m_current;
    SessionPtr m_pending;
    SessionPtr m_next;
    SessionPtr m_previous;
    QElapsedTimer m_recordingClock;
    int m_recordingCounter = 0;
    bool m_stopRequested = false;
    std::vector<SessionPtr> m_closing;
    bool m_active = false;
    int m_sinkId = 0;
    int m_tapId = 0;
    std::shared_ptr<SoundHandoff> m_sound; // the tap's ring while recording
    qint64 m_soundDropsSeen = 0;
    QTimer m_dropTimer;
    int m_dropSerial = 0; // the part the marks below belong to
    RecordingPartCounters m_dropMark;
    qint64 m_lateTicksMark = -1;
    QElapsedTimer m_fpsClock;
    qint64 m_fpsFrames = 0;
    double m_fps = 0;
};

} // namespace kelm::media
