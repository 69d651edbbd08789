// The load test: builds a busy production (news bar, looping videos, two overlays, recording and
// streams), adds video inputs stage by stage and measures each stage for a fixed time into one
// report row with a verdict, followed by a line naming every part of the production that could
// not be added. GUI thread only, driven by timers and the render engine's signal.
#pragma once

#include "platform/cpuloadsampler.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>

namespace kelm {
class Engine;
class RenderEngine;
struct FunctionResult;
} // namespace kelm

namespace kelm::media {

class OutputManager;
class Recorder;

// What one measuring window delivered, against what was due.
struct StressFigures
{
    double fps = 60.0;       // the configured frame rate
    double seconds = 30.0;   // length of the window
    double achieved = 60.0;  // frames rendered per second
    double minFps = 60.0;    // worst one-second rate
    double dropped = 0;      // render drops
    double recDrop = 0;      // recording drops
    double streamDrops = 0;  // all streams' drops
    int streams = 0;
    double minStreamFps = 1e9;
};

// "OK", "STRAINED" or "FAIL".
QString stressVerdict(const StressFigures &figures, double strainRatio);
// A value of a report row: "-" for a negative (unknown) value, else fixed with the decimals.
QString stressNumber(double value, int decimals);
// The reason the run ends when the frame clock falls under the strain ratio.
QString frameClockReason(double strainRatio, double fps);

class StressRun : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString video;
        QList<int> steps{1, 2, 4, 6, 8, 10, 12, 16, 20, 24}; // video inputs per stage
        int stageSeconds = 30;
        int settleSeconds = 8;
        QStringList streams; // one RTMP address per stream
        bool record = true;
        int soakMinutes = 0;
        double strainRatio = 0.85;
        QString reportFile; // empty: log only
    };

    // The recorder and the output manager may be null.
    StressRun(Engine &engine, RenderEngine &renderEngine, Recorder *recorder, OutputManager *outputManager,
              const Options &options, QObject *parent = nullptr);

    void start();

Q_SIGNALS:
    void finished();

private:
    FunctionResult run(const QString &function, const QString &input = QString(), const QString &value = QString(),
                       const QString &duration = QString());
    // Runs a call the production needs; a failure is noted under the part it would have added.
    bool runPart(const QString &part, const QString &function, const QString &input = QString(),
                 const QString &value = QString(), const QString &duration = QString());
    // Once per part: kept for the stage rows and logged as a warning.
    void noteMissing(const QString &part, const QString &function, const QString &message);
    void writeLine(const QString &line);
    void configureStreams();
    void writeEncoderLine();
    int videoCount() const;
    // The stage's videos that are playing now.
    int playingVideoCount() const;
    void nextStage();
    void beginMeasure();
    void sampleSecond();
    void onFrameRendered(double cpuMs, double gpuMs);
    void driveActivity();
    void endMeasure();
    QString recordingGroup(double seconds, double *recDrop) const;
    QString streamItems(double seconds, double *streamDrops, double *minStreamFps) const;
    QString frameSplit() const;
    void finish(const QString &reason);

    Engine &m_engine;
    RenderEngine &m_render;
    Recorder *m_recorder;
    OutputManager *m_outputs;
    Options m_options;
    platform::CpuLoadSampler m_cpu;
    QTimer m_activityTimer;
    QTimer m_sampleTimer;
    QElapsedTimer m_stageClock;
    int m_stage = -1;
    bool m_measuring = false;
    bool m_soaking = false;
    bool m_finished = false;
    bool m_encodersNamed = false;
    int m_soakCount = 0;
    int m_previewCount = 0;
    int m_transitionCount = 0;
    int m_firstVideo = 0;
    QString m_newsBarInput; // empty when the news bar could not be added
    QStringList m_missing;  // "part (Function: message)", in the order first met
    QList<double> m_cpuMs;
    QList<double> m_gpuMs;
    QList<double> m_memMb;
    quint64 m_startFrame = 0;
    quint64 m_lastSampleFrame = 0;
    quint64 m_startDropped = 0;
    qint64 m_recStartFrames = 0;
    qint64 m_recStartDrops = 0;
    QList<qint64> m_streamStartFrames;
    QList<qint64> m_streamStartDrops;
    double m_minFps = 1e9;
    quint64 m_phaseStartTicks = 0;
    std::array<double, 7> m_phaseStart{};
    double m_endFrameMsStart = 0;
    quint64 m_endFrameCountStart = 0;
    double m_threadMsStart = -1;
};

} // namespace kelm::media
