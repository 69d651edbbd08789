/*
 * Works out where inputs, layers and overlays sit in the picture, mostly as rectangles in
 * fractions of its width and height. contentRect() finds the part an input fills, placeContent()
 * applies crop and position, and mapFromUnit() carries the result into an overlay's frame;
 * collectTargets() and designerGeometry() chain these for all movable items and for one item. The
 * drag helpers go the other way, from a pointer distance to a snapped distance or a new pan. The
 * functions read the engine without changing it and keep no state between calls.
 */
#include "ui/position/positiongeometry.h"

#include "core/engine.h"
#include "core/kinds/titleservices.h"
#include "titles/titledocument.h"
#include "titles/titletemplate.h"
#include "titles/titletext.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace kelm::ui::positiontool {
namespace {

// Lower bound for a frame side used as a divisor; an overlay with zoom 0 has a frame of no width.
constexpr double kPositionMinFrameSide = 1e-6;
const QRectF kPositionWholePicture(0, 0, 1, 1);

QRectF overlayPipFrame(const SwitcherState &state, int channel)
{
    const OverlaySettings &s = state.overlaySettings[size_t(channel)];
    if (s.type != 1 || state.overlays[size_t(channel)].zoomed)
        return kPositionWholePicture;
    const double zx = std::clamp(s.zoomX, 0.0, 4.0);
    const double zy = std::clamp(s.zoomY, 0.0, 4.0);
    const QRectF p(s.panX * 0.5 + 0.5 - zx * 0.5, 0.5 - s.panY * 0.5 - zy * 0.5, zx, zy);
    // Crops that add up to 1 or more would make the divisor zero or negative.
    const double u = std::max(1.0 - s.cropLeft - s.cropRight, 0.001);
    const double v = std::max(1.0 - s.cropTop - s.cropBottom, 0.001);
    return QRectF(p.left() - s.cropLeft / u * p.width(), p.top() - s.cropTop / v * p.height(), p.width() / u,
                  p.height() / v);
}

} // namespace

// Keeps the larger component; a tie goes to the horizontal.
QPointF lockAxis(QPointF delta)
{
    return std::abs(delta.x()) >= std::abs(delta.y()) ? QPointF(delta.x(), 0) : QPointF(0, delta.y());
}

QList<double> snapTargets()
{
    return {0.05, 0.5, 0.95};
}

double snapAxis(double first, double centre, double last, double threshold, double &guide)
{
    double best = threshold;
    double shift = 0.0;
    for (const double c : snapTargets()) {
        for (const double v : {first, centre, last}) {
            const double d = std::abs(c - v);
            // Starting from the threshold lets a line exactly at that distance snap. On equal
            // distances the later pair wins.
            if (d <= best) {
                best = d;
                shift = c - v;
                guide = c;
            }
        }
    }
    return shift;
}

// Snaps each axis on its own. The result holds the whole distance to move, with the correction
// included, not the correction alone.
Snap snapDelta(const QRectF &rect, QPointF delta, double thresholdX, double thresholdY)
{
    const QRectF moved = rect.translated(delta);
    Snap snap;
    const double sx = snapAxis(moved.left(), moved.center().x(), moved.right(), thresholdX, snap.guideX);
    const double sy = snapAxis(moved.top(), moved.center().y(), moved.bottom(), thresholdY, snap.guideY);
    snap.dx = delta.x() + sx;
    snap.dy = delta.y() + sy;
    return snap;
}

// Computes the new pan from the position at the start of the drag and the total distance since
// then. In a frame 0.5 wide, a distance of 0.1 changes panX by 2 * 0.1 / 0.5 = 0.4. Y is
// subtracted because pan points up.
InputPosition panFromDelta(const InputPosition &start, QPointF delta, const QRectF &frame)
{
    InputPosition moved = start;
    moved.panX = std::clamp(start.panX + 2.0 * delta.x() / std::max(frame.width(), kPositionMinFrameSide), -2.0, 2.0);
    moved.panY = std::clamp(start.panY - 2.0 * delta.y() / std::max(frame.height(), kPositionMinFrameSide), -2.0, 2.0);
    return moved;
}

// Inputs other than titles fill the whole picture. For a title the bounds are taken at the current
// time, so two calls may differ. A title without content gives a null rectangle, which
// collectTargets() drops.
QRectF contentRect(const Engine &, const InputItem &input)
{
    if (input.type != InputKind::Title)
        return kPositionWholePicture;
    QString error; // a missing template shows as the whole picture
    const titles::TemplatePtr found = titles::findTemplate(input, &error);
    if (!found || found->canvas.isEmpty())
        return kPositionWholePicture;
    const QRectF bounds = titles::contentBounds(*found, titles::documentOf(input), QDateTime::currentDateTime());
    if (bounds.isNull())
        return QRectF();
    const QSizeF canvas(found->canvas);
    const QRectF unit(bounds.x() / canvas.width(), bounds.y() / canvas.height(), bounds.width() / canvas.width(),
                      bounds.height() / canvas.height());
    // Content that reaches beyond the canvas counts only as far as the picture goes.
    return unit.intersected(kPositionWholePicture);
}

// Crops in the input's own units first, then scales into the destination. With no crop and a
// destination of 0.25, 0.25, 0.5, 0.5, content in the right half ends up at 0.5, 0.25 with size
// 0.25 by 0.5.
QRectF placeContent(const InputPosition &position, const QRectF &content)
{
    const QRectF i = content.intersected(positionCropRect(position));
    if (i.isEmpty())
        return QRectF();
    const QRectF r = positionDestination(position);
    return QRectF(r.x() + i.x() * r.width(), r.y() + i.y() * r.height(), r.width() * i.width(),
                  r.height() * i.height());
}

QRectF mapFromUnit(const QRectF &frame, const QRectF &r)
{
    if (r.isNull())
        return QRectF();
    return QRectF(frame.x() + r.x() * frame.width(), frame.y() + r.y() * frame.height(), frame.width() * r.width(),
                  frame.height() * r.height());
}

// Walks from everything on the output down through layers, sources and backgrounds until it meets
// the key, so an input nested several levels deep counts too.
bool isOnProgram(const Engine &engine, const QUuid &key)
{
    if (key.isNull())
        return false;
    const SwitcherState &state = engine.state();
    // During a transition both sides are on screen, so both are starting points.
    const bool transition = state.transition.running;
    QList<QUuid> stack;
    if (transition)
        stack << state.transition.from << state.transition.to;
    else
        stack << state.output;
    for (const OverlayChannel &channel : state.overlays) {
        // State 2 marks the overlays that collectTargets() offers for positioning; they count only
        // while a transition runs.
        if (channel.state == 1 || (transition && channel.state == 2))
            stack << channel.input;
    }
    QSet<QUuid> visited;
    while (!stack.isEmpty()) {
        // Inputs can refer to each other in a circle; the visited set ends the walk. Null keys
        // from unused references are dropped here, so the pushes below need no checks.
        const QUuid next = stack.takeLast();
        if (next.isNull() || visited.contains(next))
            continue;
        visited.insert(next);
        if (next == key)
            return true;
        const InputItem *input = engine.findInput(next);
        if (!input)
            continue;
        for (const VideoLayer &layer : input->video.layers) {
            if (layer.visible)
                stack << layer.input;
        }
        stack << input->video.source;
        if (input->type == InputKind::Mix)
            stack << input->video.active;
        if (input->type == InputKind::LivePen)
            stack << input->livePen.background;
        // Quote backdrops and multi-box layout backgrounds are answered by their own modules.
        stack << engine.backgroundInput(*input);
    }
    return false;
}

// Paints in the painter's coordinates, while guideX and guideY are fractions of the picture; a
// negative value means no guide on that axis. The painter's state is restored at the end.
void drawGuides(QPainter &painter, const QRectF &picture, double guideX, double guideY)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    auto pen = [](const QColor &colour, qreal width, Qt::PenStyle style) {
        QPen p(colour, width, style);
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::BevelJoin);
        return p;
    };
    painter.setPen(pen(QColor(255, 255, 255, 90), 1, Qt::DashLine));
    // The dashed frame lies on the outer targets of snapTargets(), 0.05 and 0.95, and the dotted
    // cross on 0.5. A change there has to be made here too.
    painter.drawRect(QRectF(picture.left() + 0.05 * picture.width(), picture.top() + 0.05 * picture.height(),
                            0.9 * picture.width(), 0.9 * picture.height()));
    painter.setPen(pen(QColor(255, 255, 255, 60), 1, Qt::DotLine));
    const double cx = picture.left() + 0.5 * picture.width();
    const double cy = picture.top() + 0.5 * picture.height();
    painter.drawLine(QPointF(cx, picture.top()), QPointF(cx, picture.bottom()));
    painter.drawLine(QPointF(picture.left(), cy), QPointF(picture.right(), cy));
    painter.setPen(pen(QColor(255, 79, 216), 2, Qt::SolidLine));
    if (guideX >= 0) {
        const double x = picture.left() + picture.width() * guideX;
        painter.drawLine(QPointF(x, picture.top()), QPointF(x, picture.bottom()));
    }
    if (guideY >= 0) {
        const double y = picture.top() + picture.height() * guideY;
        painter.drawLine(QPointF(picture.left(), y), QPointF(picture.right(), y));
    }
    painter.restore();
}

// Lists overlays from the highest channel down, then the preview's layers from the highest slot
// down, and the preview input itself last. Items with nothing to show are left out.
QList<Target> collectTargets(const Engine &engine)
{
    const SwitcherState &state = engine.state();
    QList<Target> targets;
    auto add = [&targets](Target target) {
        if (!target.content.isEmpty())
            targets << target;
    };
    for (int n = overlayChannelCount; n >= 1; --n) {
        const OverlayChannel &channel = state.overlays[size_t(n - 1)];
        const InputItem *input = channel.state == 2 ? engine.findInput(channel.input) : nullptr;
        if (!input)
            continue;
        const QRectF frame = overlayPipFrame(state, n - 1);
        add(Target{input->key, 0, input->key, n,
                   mapFromUnit(frame, placeContent(input->video.position, contentRect(engine, *input))), frame,
                   isOnProgram(engine, input->key)});
    }
    const InputItem *preview = engine.findInput(state.preview);
    if (!preview)
        return targets;
    // Worked out once: a layer's position is stored in the preview input, so its layers share that
    // input's on-program state.
    const bool previewLocked = isOnProgram(engine, preview->key);
    for (int slot = kLayerSlotCount; slot >= 1; --slot) {
        const VideoLayer &layer = preview->video.layers[size_t(slot - 1)];
        const InputItem *shown = layer.visible ? engine.findInput(layer.input) : nullptr;
        // A layer that shows the preview input itself is skipped; that input has its own entry at
        // the end.
        if (!shown || shown->key == preview->key)
            continue;
        // Two placements in turn: the shown input's own position first, then the layer's.
        const QRectF own = placeContent(shown->video.position, contentRect(engine, *shown));
        add(Target{preview->key, slot, shown->key, 0, placeContent(layer.position, own), kPositionWholePicture,
                   previewLocked});
    }
    add(Target{preview->key, 0, preview->key, 0,
               placeContent(preview->video.position, contentRect(engine, *preview)), kPositionWholePicture, previewLocked});
    return targets;
}

// Index 0 is the owner's own position and 1 to kLayerSlotCount are its layers. Empty when the
// owner no longer exists or the index is out of range.
std::optional<InputPosition> positionOf(const Engine &engine, const Target &target)
{
    const InputItem *owner = engine.findInput(target.ownerKey);
    if (!owner || target.index < 0 || target.index > kLayerSlotCount)
        return std::nullopt;
    if (target.index == 0)
        return owner->video.position;
    return owner->video.layers[size_t(target.index - 1)].position;
}

} // namespace kelm::ui::positiontool

namespace kelm::ui {

// Centres the largest rectangle of the output's shape with a margin of at least 4 pixels: a
// designer of 648 by 368 and a 1920 by 1080 output give 640 by 360 at 4, 4.
QRectF designerCanvasRect(QSize designer, QSize output)
{
    if (output.isEmpty())
        return QRectF();
    // A designer smaller than the margins would otherwise give a negative size.
    const QSize room = QSize(designer.width() - 8, designer.height() - 8).expandedTo(QSize(0, 0));
    const QSize fitted = output.scaled(room, Qt::KeepAspectRatio);
    return QRectF((designer.width() - fitted.width()) / 2, (designer.height() - fitted.height()) / 2, fitted.width(),
                  fitted.height());
}

// The reverse of fromCanvas() for a point. An empty canvas gives 0, 0 instead of a division by
// zero.
QPointF toCanvas(const QRectF &canvas, QPointF point)
{
    if (canvas.isEmpty())
        return QPointF(0, 0);
    return QPointF((point.x() - canvas.left()) / canvas.width(), (point.y() - canvas.top()) / canvas.height());
}

QRectF fromCanvas(const QRectF &canvas, const QRectF &r)
{
    return QRectF(canvas.left() + r.x() * canvas.width(), canvas.top() + r.y() * canvas.height(),
                  r.width() * canvas.width(), r.height() * canvas.height());
}

// Slot 0 takes the input's own position, higher slots a layer's. Unlike collectTargets(), this
// does not ask whether the layer is visible, so a hidden one can still be laid out.
DesignerGeometry designerGeometry(const Engine &engine, const QUuid &key, int slot)
{
    DesignerGeometry geometry;
    const InputItem *input = engine.findInput(key);
    if (!input || slot < 0 || slot > kLayerSlotCount)
        return geometry;
    QRectF content;
    if (slot == 0) {
        geometry.position = input->video.position;
        content = positiontool::contentRect(engine, *input);
    } else {
        const VideoLayer &layer = input->video.layers[size_t(slot - 1)];
        const InputItem *shown = engine.findInput(layer.input);
        if (!shown)
            return geometry;
        geometry.position = layer.position;
        // A layer shows its input as that input places itself.
        content = positiontool::placeContent(shown->video.position, positiontool::contentRect(engine, *shown));
    }
    // baseRect stays in the source's units, pictureRect is the same part after placement, and
    // visibleRect is the whole cropped picture after placement. Cropping again inside
    // placeContent() leaves baseRect as it is.
    geometry.baseRect = content.intersected(positionCropRect(geometry.position));
    geometry.pictureRect = positiontool::placeContent(geometry.position, geometry.baseRect);
    geometry.visibleRect = positiontool::placeContent(geometry.position, QRectF(0, 0, 1, 1));
    geometry.valid = !geometry.pictureRect.isEmpty() && !geometry.visibleRect.isEmpty();
    return geometry;
}

} // namespace kelm::ui
