// The hub through which every consumer of CPU pictures other than the plain program gets its
// frames: program outputs, fullscreen displays, per-input recordings and return video of any
// route. Sinks that want the program with all overlays get the render engine's own frames;
// every other route is rendered here once per tick and shared among its sinks. It also draws
// the two multiview layouts. GUI thread only.
#pragma once

#include "core/outputstate.h"
#include "core/scene.h"
#include "render/cpuframe.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;

namespace kelm {

class CpuCompositor;
class Engine;
class MediaCache;
class RenderEngine;

// The on-air alert in words: 1 volume low, 2 fade to black, 3 not recording; else empty.
QString onAirAlertText(int kind);

class OutputFrames : public QObject
{
    Q_OBJECT

public:
    using Sink = std::function<void(const CpuFrame &)>;

    struct SinkEntry
    {
        int kind = 0;   // 0 program output, 1 fullscreen display, 2 one input, 3 explicit route
        int number = 1; // output 1-4 or display 1-2
        QUuid input;
        Sink sink;
        OutputRoute route;
    };

    OutputFrames(Engine &engine, MediaCache &mediaCache, RenderEngine &renderEngine, QObject *parent = nullptr);
    ~OutputFrames() override;

    int addProgramSink(int output, Sink sink);
    int addFullscreenSink(int display, Sink sink);
    int addInputSink(const QUuid &input, Sink sink);
    int addRouteSink(const OutputRoute &route, Sink sink);
    void removeProgramSink(int id);
    void setReplaySource(std::function<void(QImage &)> source);

    // The number of the input under point (0 to 1 across the picture) of multiview 0 or 1, or 0.
    int inputAt(int multiview, QPointF point) const;
    static QStringList layoutNames();
    static QList<QRectF> layoutRects(int layout);

    // Public for the benchmark and the tests: what the route shows, drawn into a new picture.
    QImage renderRoute(const OutputRoute &route);
    void paintMultiview(int multiview, QImage &image);
    static Scene filterOverlays(const Scene &scene, quint32 mask);
    static QString routeKey(const OutputRoute &route);
    QList<int> tileInputs(int multiview, int count) const;

private:
    OutputRoute routeFor(const SinkEntry &entry) const;
    bool servedDirectly(const SinkEntry &entry) const;
    int addEntry(SinkEntry entry, bool updateProgram);
    void updateProgramSink();
    void deliverProgram(const CpuFrame &frame);
    void onFrameTick();
    void drawAlertBadge(QPainter &painter, const QRectF &tile, const QString &text);
    // The input's cached picture scaled to a tile's size, made again only for a new picture.
    const QImage &tilePicture(const QUuid &input, QSize size);

    struct TilePicture
    {
        quint64 serial = 0;
        qint64 sourceKey = 0;
        QImage image;
        quint64 lastPass = 0;
    };

    Engine &m_engine;
    MediaCache &m_mediaCache;
    RenderEngine &m_renderEngine;
    std::unique_ptr<CpuCompositor> m_compositor;
    QHash<int, SinkEntry> m_sinks;
    int m_nextId = 1;
    int m_programSinkId = 0;
    std::function<void(QImage &)> m_replaySource;
    // The multiviews' input tiles by input and tile size ((width << 32) | height).
    QHash<QPair<QUuid, quint64>, TilePicture> m_tilePictures;
    quint64 m_multiviewPasses = 0;
};

} // namespace kelm
