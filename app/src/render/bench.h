// The render benchmark: builds a fixed, demanding production through the engine's named
// functions, measures how fast the compositor renders it while transitions run back to back,
// writes a plain-text report and emits finished(). GUI thread only.
#pragma once

#include "render/compositor.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

namespace kelm {

class Engine;
class RenderEngine;

// Average of the values, -1 for none.
double average(const QList<double> &values);
// The value at index min(n - 1, int((n - 1) * p + 0.5)) of the sorted values, -1 for none; p = 1 is the maximum.
double percentile(const QList<double> &values, double p);

class Bench : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        int seconds = 20; // measuring time per compositor, at least 1
        QString resultFile; // empty: log only
        bool uploadEveryFrame = false;
        bool readback = false;
    };

    // What one compositor achieved in its measuring round.
    struct Measurement
    {
        QString renderer;
        double seconds = 0.0;
        quint64 frames = 0;
        QList<double> cpuMs; // ticks rendered while a transition ran
        QList<double> gpuMs; // the same ticks, when the device reported a time
        CompositorStats stats;
        int delivered = 0; // read-back frames
        double sinkMsTotal = 0.0;
    };

    Bench(Engine &engine, RenderEngine &renderEngine, const Options &options, QObject *parent = nullptr);
    ~Bench() override;

    // A further compositor measured in the same run after the active one, each round on the same
    // production; the render engine is switched to it for its round and back at the end. Not owned.
    void addCompositor(Compositor *compositor);
    void start();

    const QList<Measurement> &measurements() const { return m_measurements; }

    // 1920 x 1080 test picture i (0 to 3) saved as folder/bench<i+1>.png; returns the path.
    static QString makeTestImage(const QString &folder, int i);
    // The report: the head line, then one block per measured compositor.
    static QString reportText(const QDateTime &when, const Options &options, const QList<Measurement> &rounds);

Q_SIGNALS:
    void finished();

private:
    void beginRound();
    void beginMeasuring();
    void nextTransition();
    void onFrameRendered(double cpuMs, double gpuMs);
    void endRound();
    void finishReport();

    Engine *m_engine;
    RenderEngine *m_renderEngine;
    int m_seconds;
    QString m_resultFile;
    bool m_uploadEveryFrame;
    bool m_readback;
    QTimer m_transitionTimer;
    QElapsedTimer m_clock;
    bool m_measuring = false;
    int m_transitionCount = 0;
    quint64 m_startFrame = 0;
    QList<double> m_cpuMs;
    QList<double> m_gpuMs;
    int m_readbackSinkId = 0;
    int m_delivered = 0;
    double m_sinkMsTotal = 0.0;
    QList<Compositor *> m_compositors; // one measuring round each, the active one first
    int m_round = 0;
    QList<Measurement> m_measurements;
};

} // namespace kelm
