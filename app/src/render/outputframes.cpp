/*
 * Hands CPU frames to registered sinks, each of which has a route that says what it shows. Sinks
 * that want the program with all overlays share one sink on the render engine and are fed by
 * deliverProgram(); the others are fed by onFrameTick(), which renders each distinct route once
 * per tick. servedDirectly() splits the two groups and is asked again at each delivery, because
 * routes in the engine's state can change. A sink may add or remove sinks while it runs, so both
 * loops walk a copy of the ids and look each one up again.
 */
#include "render/outputframes.h"

#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"

#include <QCoreApplication>

namespace kelm {

namespace {
constexpr quint32 outputAllOverlays = 0xffff;
}

QString onAirAlertText(int kind)
{
    switch (kind) {
    case 1:
        return QCoreApplication::translate("Alerts", "볼륨 낮음");
    case 2:
        return QCoreApplication::translate("Alerts", "페이드 투 블랙");
    case 3:
        return QCoreApplication::translate("Alerts", "녹화 안 함");
    default:
        return QString();
    }
}

OutputFrames::OutputFrames(Engine &engine, MediaCache &mediaCache, RenderEngine &renderEngine, QObject *parent)
    : QObject(parent), m_engine(engine), m_mediaCache(mediaCache), m_renderEngine(renderEngine),
      m_compositor(std::make_unique<CpuCompositor>(&mediaCache, engine.settings().displayOutputSize))
{
    connect(&renderEngine, &RenderEngine::frameTick, this, &OutputFrames::onFrameTick);
}

// The engine's sink captures this, so it has to be removed here; the render engine must therefore
// outlive this object.
OutputFrames::~OutputFrames()
{
    if (m_programSinkId != 0)
        m_renderEngine.removeSink(m_programSinkId);
}

// Ids start at 1 and are not used twice. Input sinks pass false for updateProgram, as they are
// never served directly.
int OutputFrames::addEntry(SinkEntry entry, bool updateProgram)
{
    const int id = m_nextId++;
    m_sinks.insert(id, std::move(entry));
    if (updateProgram)
        updateProgramSink();
    return id;
}

int OutputFrames::addProgramSink(int output, Sink sink)
{
    SinkEntry entry;
    entry.kind = 0;
    entry.number = std::clamp(output, 1, 4);
    entry.sink = std::move(sink);
    return addEntry(std::move(entry), true);
}

int OutputFrames::addFullscreenSink(int display, Sink sink)
{
    SinkEntry entry;
    entry.kind = 1;
    entry.number = std::clamp(display, 1, 2);
    entry.sink = std::move(sink);
    return addEntry(std::move(entry), true);
}

int OutputFrames::addInputSink(const QUuid &input, Sink sink)
{
    SinkEntry entry;
    entry.kind = 2;
    entry.input = input;
    entry.sink = std::move(sink);
    return addEntry(std::move(entry), false);
}

int OutputFrames::addRouteSink(const OutputRoute &route, Sink sink)
{
    SinkEntry entry;
    entry.kind = 3;
    entry.route = route;
    entry.sink = std::move(sink);
    return addEntry(std::move(entry), true);
}

// Takes the id of a sink of any kind, not only of a program output; an unknown id removes nothing.
void OutputFrames::removeProgramSink(int id)
{
    m_sinks.remove(id);
    updateProgramSink();
}

void OutputFrames::setReplaySource(std::function<void(QImage &)> source)
{
    m_replaySource = std::move(source);
}

// Outputs and displays read their route from the engine's state at each call, so an edit takes
// effect without registering the sink again. The routes hold outputs 1 to 4 at indexes 0 to 3 and
// displays 1 and 2 at 4 and 5.
OutputRoute OutputFrames::routeFor(const SinkEntry &entry) const
{
    const auto &routes = m_engine.state().outputRoutes;
    switch (entry.kind) {
    case 0:
        return routes[std::clamp(entry.number, 1, 4) - 1];
    case 1:
        return routes[std::clamp(entry.number, 1, 2) + 3];
    case 2: {
        OutputRoute route;
        route.source = int(OutputTargetKind::Input);
        route.input = entry.input;
        return route;
    }
    case 3:
        return entry.route;
    default:
        return OutputRoute();
    }
}

bool OutputFrames::servedDirectly(const SinkEntry &entry) const
{
    if (entry.kind == 2)
        return false;
    const OutputRoute route = routeFor(entry);
    return route.source == int(OutputTargetKind::Output) && route.overlays == outputAllOverlays;
}

// Keeps one engine sink while at least one entry is served directly, and none otherwise; an id of
// 0 stands for none.
void OutputFrames::updateProgramSink()
{
    const bool direct = std::any_of(m_sinks.cbegin(), m_sinks.cend(),
                                    [this](const SinkEntry &entry) { return servedDirectly(entry); });
    if (direct && m_programSinkId == 0) {
        m_programSinkId = m_renderEngine.addSink([this](const CpuFrame &frame) { deliverProgram(frame); });
    } else if (!direct && m_programSinkId != 0) {
        m_renderEngine.removeSink(m_programSinkId);
        m_programSinkId = 0;
    }
}

void OutputFrames::deliverProgram(const CpuFrame &frame)
{
    const QList<int> ids = m_sinks.keys();
    for (int id : ids) {
        const auto found = m_sinks.constFind(id);
        if (found == m_sinks.cend() || !servedDirectly(found.value()))
            continue;
        // A copy, because the sink may remove its own entry, which would destroy the function
        // while it runs.
        const Sink sink = found->sink;
        sink(frame);
    }
}

void OutputFrames::onFrameTick()
{
    if (m_sinks.isEmpty())
        return;
    updateProgramSink();
    const quint64 frameNumber = m_renderEngine.frameNumber();
    const qint64 timeNs = m_renderEngine.clockNs();
    QHash<QString, QImage> rendered; // one picture per distinct route this tick
    const QList<int> ids = m_sinks.keys();
    for (int id : ids) {
        const auto found = m_sinks.constFind(id);
        if (found == m_sinks.cend() || servedDirectly(found.value()))
            continue;
        const OutputRoute route = routeFor(found.value());
        const QString key = routeKey(route);
        // Sinks with the same route get the same pixels through QImage's implicit sharing.
        auto picture = rendered.constFind(key);
        if (picture == rendered.cend())
            picture = rendered.insert(key, renderRoute(route));
        CpuFrame frame;
        frame.image = picture.value();
        frame.frame = frameNumber;
        frame.timeNs = timeNs;
        const Sink sink = found->sink;
        sink(frame);
    }
}

// Has to name each field that changes what renderRoute draws, or two different routes would share
// one picture within a tick.
QString OutputFrames::routeKey(const OutputRoute &route)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(route.source)
        .arg(route.mix)
        .arg(route.input.toString(QUuid::WithBraces))
        .arg(route.overlays);
}

// Bit n - 1 of the mask stands for overlay number n: 0x5 keeps overlays 1 and 3. Items numbered
// outside 1 to 16 survive only with the full mask, which returns the scene as it is.
Scene OutputFrames::filterOverlays(const Scene &scene, quint32 mask)
{
    if (mask == outputAllOverlays)
        return scene;
    Scene filtered = scene;
    filtered.items.clear();
    for (const SceneItem &item : scene.items) {
        if (item.number >= 1 && item.number <= 16 && (mask & (quint32(1) << (item.number - 1))) != 0)
            filtered.items.append(item);
    }
    return filtered;
}

// The new picture starts with undefined pixels, so whatever handles a route has to paint all of
// it, the replay source included.
QImage OutputFrames::renderRoute(const OutputRoute &route)
{
    // The compositor's own format, where it copies, fills and blends straight.
    QImage image(m_engine.settings().displayOutputSize, QImage::Format_ARGB32_Premultiplied);
    switch (OutputTargetKind(route.source)) {
    case OutputTargetKind::Preview:
        m_compositor->paintScene(filterOverlays(m_engine.previewScene(), route.overlays), image);
        break;
    case OutputTargetKind::MultiView:
    case OutputTargetKind::MultiView2:
        paintMultiview(route.source == int(OutputTargetKind::MultiView) ? 0 : 1, image);
        break;
    case OutputTargetKind::Replay:
        if (m_replaySource)
            m_replaySource(image);
        else
            image.fill(Qt::black);
        break;
    case OutputTargetKind::Input: {
        Scene scene;
        scene.input = route.input;
        const InputItem *input = m_engine.findInput(route.input);
        if (input && input->mirror)
            scene.mirroredInputs.append(route.input);
        m_compositor->paintScene(scene, image);
        break;
    }
    default: // Output, Mix
        m_compositor->paintScene(filterOverlays(m_engine.programScene(), route.overlays), image);
        break;
    }
    return image;
}

} // namespace kelm
