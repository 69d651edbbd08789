/*
 * Keeps a frame loop going with a single-shot timer that each tick starts again. A tick advances
 * the engine, lets the media cache update, draws through the compositor and then works out the
 * next deadline. A continuous compositor draws at each tick; another draws only when the revision,
 * the media or the scenes changed or a sink is waiting for frames. The sinks share one compositor
 * callback, which is set while there are sinks and cleared with the last one.
 */
#include "render/renderengine.h"

#include "core/engine.h"
#include "render/compositor.h"
#include "render/mediacache.h"

#include <cmath>

namespace kelm {

namespace {
// These index m_phase, in the order listed at phaseTotals(); another phase needs a longer array
// there too.
enum RenderPhase { EngineTickPhase, FrameTickPhase, MediaPhase, RenderPhaseMs, PresentPhase, AfterRenderPhase, BetweenTicksPhase };
}

// The interval divides by the clamped m_fps, which is initialised first because it is declared
// first: 50 fps gives 20 ms, 0 fps counts as 1 and gives 1000 ms.
RenderEngine::RenderEngine(Engine &engine, MediaCache &cache, Compositor *compositor, double fps, QObject *parent)
    : QObject(parent), m_engine(engine), m_mediaCache(cache), m_compositor(compositor),
      m_fps(std::max(fps, 1.0)), m_intervalMs(1000.0 / m_fps)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RenderEngine::tick);
    connect(&engine, &Engine::snapshotRequested, this, &RenderEngine::saveSnapshot);
    connect(&engine, &Engine::inputSnapshotRequested, this, &RenderEngine::saveInputSnapshot);
}

RenderEngine::~RenderEngine()
{
    // The callback captures this, and the compositor is not owned and may live longer than the
    // engine.
    if (m_compositor)
        m_compositor->setFrameCallback({});
}

void RenderEngine::start()
{
    m_clock.restart();
    // The first tick stands at place 0 of the frame grid, and the deadlines that follow are
    // counted from this clock start.
    m_nextDeadlineMs = 0.0;
    m_windowStartMs = 0;
    tick();
}

int RenderEngine::addSink(Sink sink)
{
    const int id = m_nextSinkId++;
    m_sinks.insert(id, std::move(sink));
    updateSinkCallback();
    return id;
}

void RenderEngine::removeSink(int id)
{
    m_sinks.remove(id);
    updateSinkCallback();
}

void RenderEngine::setCompositor(Compositor *compositor)
{
    if (!compositor || compositor == m_compositor)
        return;
    // The old compositor must lose its callback first, or it would go on delivering frames to the
    // same sinks.
    if (m_compositor)
        m_compositor->setFrameCallback({});
    m_compositor = compositor;
    m_haveRendered = false; // the new one has drawn nothing yet
    updateSinkCallback();
}

void RenderEngine::updateSinkCallback()
{
    if (m_sinks.isEmpty())
        m_compositor->setFrameCallback({});
    else
        m_compositor->setFrameCallback([this](const CpuFrame &frame) { deliverFrame(frame); });
}

void RenderEngine::deliverFrame(const CpuFrame &frame)
{
    // Sinks may add or remove sinks while they run: work on a snapshot of the ids.
    const QList<int> ids = m_sinks.keys();
    for (int id : ids) {
        // A sink that ran earlier in this loop may have removed this one, so each id is looked up
        // again.
        const auto found = m_sinks.constFind(id);
        if (found == m_sinks.cend())
            continue;
        const Sink sink = found.value(); // a copy: the sink may remove itself
        sink(frame);
    }
}

void RenderEngine::tick()
{
    const qint64 s0 = clockNs();
    // The value is -1 until a first tick has ended, so that tick counts no gap before it.
    if (m_lastTickEndNs >= 0)
        m_phase[BetweenTicksPhase] += (s0 - m_lastTickEndNs) / 1e6;
    m_engine.tick();
    const qint64 s1 = clockNs();
    m_phase[EngineTickPhase] += (s1 - s0) / 1e6;
    ++m_frameNumber;
    Q_EMIT frameTick();
    const qint64 s2 = clockNs();
    m_phase[FrameTickPhase] += (s2 - s1) / 1e6;
    m_mediaCache.update();
    if (benchUpload)
        m_mediaCache.touchAll();
    const qint64 s3 = clockNs();
    m_phase[MediaPhase] += (s3 - s2) / 1e6;

    // The frame's time is its place on the frame grid, also when the tick runs late to catch up.
    const qint64 t = qint64(std::llround(m_nextDeadlineMs * 1e6));
    QElapsedTimer stopwatch;
    stopwatch.start();
    qint64 m = s3;
    bool rendered = false;
    if (m_compositor->continuous()) {
        const Scene preview = m_engine.previewScene();
        const Scene program = m_engine.programScene();
        m_compositor->render(program, preview, m_frameNumber, t);
        const qint64 s4 = clockNs();
        m_phase[RenderPhaseMs] += (s4 - s3) / 1e6;
        m_compositor->present();
        const qint64 s5 = clockNs();
        m_phase[PresentPhase] += (s5 - s4) / 1e6;
        m = s5;
        rendered = true;
    } else {
        const quint64 revision = quint64(m_engine.revision());
        const quint64 mediaSerial = m_mediaCache.cacheSerial();
        // An idle tick does not even build the scenes. A sink rules idleness out, as it expects a
        // frame at each tick even from a still picture.
        const bool idle = revision == m_lastRevision && mediaSerial == m_lastMediaSerial && m_haveRendered
                          && m_sinks.isEmpty();
        if (!idle) {
            const bool mediaChanged = mediaSerial != m_lastMediaSerial;
            m_lastRevision = revision;
            m_lastMediaSerial = mediaSerial;
            const Scene program = m_engine.programScene();
            const Scene preview = m_engine.previewScene();
            // The revision can move on without a visible change, so the scenes themselves are
            // compared before drawing. Changed media draws in any case, since equal scenes can
            // then show other pictures.
            if (mediaChanged || !m_haveRendered || !m_sinks.isEmpty() || !(program == m_lastProgram)
                || !(preview == m_lastPreview)) {
                m_compositor->render(program, preview, m_frameNumber, t);
                const qint64 s4 = clockNs();
                m_phase[RenderPhaseMs] += (s4 - s3) / 1e6;
                m = s4;
                m_lastProgram = program;
                m_lastPreview = preview;
                m_haveRendered = true;
                rendered = true;
            }
        }
    }
    if (rendered) {
        const double cpuMs = stopwatch.nsecsElapsed() / 1e6;
        const double g = m_compositor->stats().gpuMs;
        m_cpuMsSum += cpuMs;
        ++m_cpuCount;
        // A negative GPU time is no measurement and stays out of the average; a window without a
        // single one reports -1.
        if (g >= 0) {
            m_gpuMsSum += g;
            ++m_gpuCount;
        }
        Q_EMIT framesReady();
        Q_EMIT frameRendered(cpuMs, g);
    }
    const quint64 thumbnails = m_compositor->thumbnailCounter();
    // Comparing counters folds several thumbnail changes since the last tick into one signal.
    if (thumbnails != m_lastThumbnailCounter) {
        m_lastThumbnailCounter = thumbnails;
        Q_EMIT thumbnailsChanged();
    }
    const qint64 s6 = clockNs();
    // m is the end of drawing, or the end of the media phase when nothing was drawn.
    m_phase[AfterRenderPhase] += (s6 - m) / 1e6;
    ++m_tickCount;
    m_lastTickEndNs = s6;

    ++m_ticksInWindow;
    const qint64 elapsedMs = m_clock.isValid() ? m_clock.elapsed() : 0;
    if (elapsedMs - m_windowStartMs >= 1000) {
        // Divided by the real length of the window, which seldom is exactly a second: 61 ticks in
        // 1016 ms give 60.04 fps.
        m_measuredFps = m_ticksInWindow * 1000.0 / double(elapsedMs - m_windowStartMs);
        m_renderMs = m_cpuCount > 0 ? m_cpuMsSum / m_cpuCount : 0.0;
        m_gpuMs = m_gpuCount > 0 ? m_gpuMsSum / m_gpuCount : -1.0;
        m_ticksInWindow = 0;
        m_cpuMsSum = m_gpuMsSum = 0.0;
        m_cpuCount = m_gpuCount = 0;
        m_windowStartMs = elapsedMs;
    }

    // Absolute deadlines keep the frame grid: late ticks follow each other at once until they are
    // back on it (a thread kept off the processor for a moment costs no frame); only a tick late
    // by more than kCatchUpFrames intervals drops the frames in between.
    m_nextDeadlineMs += m_intervalMs;
    const double now = clockNs() / 1e6;
    const double lag = now - m_nextDeadlineMs;
    // With 20 ms intervals the limit is 60 ms: a lag of 50 ms is caught up tick by tick, while one
    // of 70 ms counts floor(3.5) = 3 dropped frames and starts the grid anew from now.
    if (lag > m_intervalMs * kCatchUpFrames) {
        m_droppedFrames += quint64(std::floor(lag / m_intervalMs));
        m_nextDeadlineMs = now;
    }
    // Rounded down to the timer's whole milliseconds, so 16.67 becomes 16. The deadline keeps its
    // fraction, so the rounding does not add up over the ticks. A deadline already past gives 0,
    // which still returns to the event loop between ticks.
    const double delay = std::floor(m_nextDeadlineMs - now);
    m_timer.start(delay > 0 ? int(delay) : 0);
}

} // namespace kelm
