// The frame clock of the whole system: at the frame rate it advances the production, lets the
// sources update, has the compositor draw program and preview and hands every program frame to
// the frame sinks. A QObject on the GUI thread; everything here runs there.
#pragma once

#include "core/scene.h"
#include "render/cpuframe.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <QUuid>
#include <array>
#include <functional>

namespace kelm {

class Compositor;
class Engine;
class MediaCache;

class RenderEngine : public QObject
{
    Q_OBJECT

public:
    using Sink = std::function<void(const CpuFrame &)>;

    // The compositor is not owned; fps below 1 counts as 1. Renders nothing before start().
    RenderEngine(Engine &engine, MediaCache &cache, Compositor *compositor, double fps, QObject *parent = nullptr);
    ~RenderEngine() override;

    void start();
    int addSink(Sink sink);
    void removeSink(int id);
    // Drives another compositor from the next tick on (the benchmark measures several in one
    // run); the sinks move to it. Not owned; null is ignored.
    void setCompositor(Compositor *compositor);
    void saveSnapshot(const QString &path);
    void saveInputSnapshot(const QUuid &key, const QString &path);
    QImage thumbnail(const QUuid &key, QSize size);

    double fps() const { return m_fps; }
    quint64 frameNumber() const { return m_frameNumber; }
    qint64 clockNs() const { return m_clock.isValid() ? m_clock.nsecsElapsed() : 0; }
    quint64 droppedFrames() const { return m_droppedFrames; }
    double measuredFps() const { return m_measuredFps; }
    double renderMs() const { return m_renderMs; }
    double gpuMs() const { return m_gpuMs; }
    quint64 tickCount() const { return m_tickCount; }
    // engineTick, frameTick, media, renderPhase, present, afterRender, betweenTicks (ms totals)
    std::array<double, 7> phaseTotals() const { return m_phase; }
    Compositor *compositor() const { return m_compositor; }

    bool benchUpload = false; // every tick marks all cached pictures changed

Q_SIGNALS:
    void frameTick();
    void framesReady();
    void thumbnailsChanged();
    void frameRendered(double cpuMs, double gpuMs);
    // A snapshot's file could not be written after its call had been answered (the picture is
    // encoded and written in the background).
    void snapshotFailed(const QString &path);

private:
    void tick();
    void updateSinkCallback();
    void deliverFrame(const CpuFrame &frame);
    void writeSnapshot(int id, const QString &path, const CpuFrame &frame);
    void dropSnapshotSink(int id);

    Engine &m_engine;
    MediaCache &m_mediaCache;
    Compositor *m_compositor;
    double m_fps;
    double m_intervalMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_nextDeadlineMs = 0.0;
    static constexpr double kCatchUpFrames = 3.0;
    quint64 m_lastRevision = 0;
    quint64 m_lastMediaSerial = 0;
    Scene m_lastProgram;
    Scene m_lastPreview;
    bool m_haveRendered = false;
    quint64 m_droppedFrames = 0;
    quint64 m_frameNumber = 0;
    quint64 m_lastThumbnailCounter = 0;
    QHash<int, Sink> m_sinks;
    int m_nextSinkId = 1;
    int m_ticksInWindow = 0;
    double m_cpuMsSum = 0.0;
    int m_cpuCount = 0;
    double m_gpuMsSum = 0.0;
    int m_gpuCount = 0;
    qint64 m_windowStartMs = 0;
    double m_measuredFps = 0.0;
    double m_renderMs = 0.0;
    double m_gpuMs = -1.0;
    quint64 m_tickCount = 0;
    std::array<double, 7> m_phase{};
    qint64 m_lastTickEndNs = -1;
};

} // namespace kelm
