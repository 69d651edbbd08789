// What the drawing window, the monitor tools and the tablet page share: the stroke tracker that
// turns pointer input into strokes, the key shortcuts, the picture behind a drawing, the
// telestrator on a monitor and the letterbox mapping. GUI thread.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QUuid>

namespace kelm {
class Engine;
class MediaCache;
struct InputItem;
} // namespace kelm

namespace kelm::ui::livepenui {

// Begins, extends and ends one stroke at a time on a telestrator's document.
class StrokeTracker
{
public:
    // Ends a stroke in progress first; null (and nothing begun) for other than a telestrator.
    const InputItem *begin(Engine &engine, const QUuid &input, QPointF point, double pressure, bool eraser);
    void move(Engine &engine, QPointF point, double pressure);
    void end(Engine &engine);
    bool isDrawing() const { return m_stroke != 0; }
    const QUuid &input() const { return m_input; }

private:
    QUuid m_input;
    int m_stroke = 0;
};

// Runs the live-pen function of a key on the input; false when the key is not one.
bool handleShortcutKey(Engine &engine, const QUuid &input, int key, Qt::KeyboardModifiers modifiers);
// The picture behind the input's drawing, null when none; *marker changes with it.
QImage canvasBackground(Engine &engine, const MediaCache &cache, const QUuid &input, qint64 *marker = nullptr);
// The telestrator on the program (or preview) monitor: a matching overlay, 16 down to 1, first.
QUuid telestratorOnMonitor(const Engine &engine, bool program);
// `size` fitted into `area` with its aspect ratio, centred; null when either is empty.
QRectF fitRect(const QRectF &area, const QSizeF &size);
// The position in the fitted picture's 0..1 units; true when both lie inside.
bool toDocumentPoint(QPointF position, const QRectF &area, const QSizeF &size, double out[2]);
// The engine's output size, 1920 x 1080 when empty.
QSize outputSizeOf(const Engine &engine);
QString inputKeyText(const QUuid &key);
// A text of the live pen's translation context, marked with QT_TRANSLATE_NOOP where it stands.
QString penText(const char *text);

} // namespace kelm::ui::livepenui
