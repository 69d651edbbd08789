// The statistics window: the program's frame clock, the sound buffers of video inputs, the
// encoders of the recording, streams, multi-corder and SRT outputs, the SRT connections and the
// AI vision worker, rebuilt once a second. It changes nothing in the production. Modeless; GUI
// thread.
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <memory>

class QLabel;
class QTableWidget;

namespace kelm {
class Engine;
class RenderEngine;
} // namespace kelm

namespace kelm::media {
class AudioEngine;
class OutputManager;
class Recorder;
} // namespace kelm::media

namespace kelm::ui {

class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    // The audio engine and the recorder may be null: their cells and rows stay empty.
    StatisticsDialog(Engine *engine, RenderEngine *renderEngine, media::AudioEngine *audioEngine,
                     media::Recorder *recorder, QWidget *parent = nullptr);
    ~StatisticsDialog() override;

    // Adds the stream, multi-corder and SRT rows; refreshes at once.
    void setOutputManager(media::OutputManager *outputManager);
    void refresh();
    // From now on the audio cells count underruns and drops since this moment.
    void resetCounters();

private:
    struct AudioCounterBase
    {
        qint64 underrunFrames = 0;
        qint64 droppedFrames = 0;
    };

    void collectOutputRows(QList<QStringList> &encoderRows, QList<QStringList> &srtRows) const;
    void refreshVision();

    Engine *engine;
    RenderEngine *renderEngine;
    media::AudioEngine *audioEngine;
    media::Recorder *recorder;
    QTableWidget *overviewTable = nullptr;
    QTableWidget *encoderTable = nullptr;
    QTableWidget *srtTable = nullptr;
    QTableWidget *visionTable = nullptr;
    QLabel *visionSummary = nullptr;
    media::OutputManager *outputManager = nullptr;
    QTimer refreshTimer;
    std::unique_ptr<QHash<QUuid, AudioCounterBase>> audioBaseline; // null until the first reset
};

} // namespace kelm::ui
