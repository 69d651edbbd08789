// The multi-corder: several sources recorded at once, each into its own file (program outputs 1
// to 4, or the picture of one input), with an optional WAV file of each source's sound. Files of
// one run share a start time in their names; once a stopped run's files are all complete, an
// xmeml timeline beside them ties them together. Reports the run to the engine, user-facing
// events through `message`, status changes through `multiCorderChanged`.
// GUI thread only: the operations, the jobs' signals and the status timer.
#pragma once

#include "audio/audioroute.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <memory>
#include <vector>

namespace kelm {
class Engine;
class OutputFrames;
class RenderEngine;
}

namespace kelm::media {

class AudioEngine;

struct MultiCorderRow
{
    QString source;
    QString name;
    QString file;
    qint64 elapsedMs = 0;
    qint64 droppedFrames = 0;
    bool running = false;
};

// "name" with the characters a file name cannot hold (and control characters) as "_".
QString multiCorderFileNamePart(const QString &name);

class MultiCorder : public QObject
{
    Q_OBJECT

public:
    MultiCorder(Engine &engine, RenderEngine &renderEngine, AudioEngine &audioEngine, OutputFrames &outputFrames,
                QObject *parent = nullptr);
    // Finishes the running and finishing jobs' files (waiting for their trailers); no timeline.
    ~MultiCorder() override;

    // Refused while a run is active. A run still finishing from an earlier stop keeps its own
    // files, start time and timeline.
    bool startMultiCorder(QString *error);
    void stopMultiCorder();
    QList<MultiCorderRow> multiCorderStatus() const;
    // k: program output 1..4, or 0 for an input source.
    audio::AudioRoute multiCorderAudioRoute(const QString &source, int k, const QUuid &input) const;

Q_SIGNALS:
    void message(const QString &text);
    void multiCorderChanged();

private:
    struct Source;
    struct Run;

    void finishMultiCorder();
    void completeSource(const std::shared_ptr<Source> &source, bool ok, const QString &error);
    void startWav(Source &source, int k, const QUuid &input);

    Engine &m_engine;
    RenderEngine &m_renderEngine;
    AudioEngine &m_audioEngine;
    OutputFrames &m_outputFrames;
    std::unique_ptr<Run> m_running;
    std::vector<std::unique_ptr<Run>> m_finishing; // oldest first
    QTimer m_statusTimer;
};

} // namespace kelm::media
