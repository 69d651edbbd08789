// Drawing straight onto the program or preview monitor: shows the tool strip over the monitor's
// picture whenever a telestrator is on it, and while its drawing mode is on turns mouse and pen
// input on the picture into strokes, shows a ring cursor the size of the pen and takes the
// live-pen keys application-wide. One per monitor; GUI thread.
#pragma once

#include "ui/livepen/pentools.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUuid>

class QWindow;

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
} // namespace kelm

namespace kelm::ui {
class MonitorView;
}

namespace kelm::ui::livepenui {

class Toolbar;

class MonitorTool : public QObject
{
    Q_OBJECT

public:
    MonitorTool(MonitorView *monitor, bool program, Engine &engine, QObject *parent);
    ~MonitorTool() override;

    Toolbar *toolbar() const { return m_toolbar; }
    const QUuid &penInput() const { return m_pen; }
    bool isDrawing() const { return m_drawing; }
    void refresh();

Q_SIGNALS:
    void windowRequested(const QUuid &pen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeToolbar();
    bool handlePointerEvent(QEvent *event, const QRect &area, const QRect &strip, QPoint offset);
    bool mapToDocument(QPointF position, const QRect &area, QPointF *point) const;
    QRect playbackStripRect(bool windowCoordinates) const;
    void updateCursor(QPoint position);
    void updateCursorAtMouse();

    // The monitor only as a widget: the tool, its child, goes while the monitor is half destroyed.
    MonitorView *view() const;
    QPointer<QWidget> m_monitor;
    QPointer<QWindow> m_renderWindow;
    bool m_program;
    Engine &m_engine;
    Toolbar *m_toolbar;
    QUuid m_pen;
    bool m_drawing = false;
    bool m_keyFilter = false;
    bool m_initialTracking = false;
    bool m_overStrip = false;
    QCursor m_cursor;
    QString m_cursorKey;
    StrokeTracker m_tracker;
    bool m_tablet = false;
};

// The part of the output picture (0..1) that the input covers on that monitor; null when the
// input does not exist.
QRectF pictureRectOnMonitor(const Engine &engine, const QUuid &input, bool program);
// One tool per monitor; both monitors' window buttons and LivePenWindowShowHide toggle drawing windows.
void installMonitorTools(QWidget *mainWindow, Engine &engine, MediaCache &cache, RenderEngine *render,
                         MonitorView *previewMonitor, MonitorView *programMonitor);

} // namespace kelm::ui::livepenui
