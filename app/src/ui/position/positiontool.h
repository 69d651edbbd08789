// The preview position tool: while on, titles, layers and inputs are dragged on the preview
// monitor, one pan at a time, with an axis lock (Shift) and a magnet (off with Ctrl). Whatever
// is also seen on program is locked. Owned by the preview monitor. GUI thread.
#pragma once

#include "ui/position/positiongeometry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QMouseEvent;
class QWindow;

namespace kelm {
class Engine;
}

namespace kelm::ui {
class MonitorView;
}

namespace kelm::ui::positiontool {

// What is painted over the preview picture; the painting callable keeps its own copy.
struct OverlayState
{
    QString header;   // two lines
    QRectF target;    // picture units, null when none
    QString label;
    bool dragging = false;
    bool locked = false;
    double guideX = -1.0;
    double guideY = -1.0;
    QString message;
};

void paintOverlay(QPainter &painter, const QRect &picture, const OverlayState &state);

// Consumes an Esc press (not auto-repeated) when the callable says so; installed on the
// application while the tool is on.
class EscFilter : public QObject
{
    Q_OBJECT

public:
    EscFilter(std::function<bool()> onEscape, QObject *parent = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> m_onEscape;
};

class Tool : public QObject
{
    Q_OBJECT

public:
    Tool(MonitorView *monitor, Engine *engine, QObject *parent = nullptr);
    ~Tool() override;

    bool isOn() const { return m_on; }
    void setOn(bool on);
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void toggled(bool on);

private:
    QRectF pictureRect() const;
    QPointF toUnit(QPointF point) const;
    bool isUsableAt(QPointF point) const;
    bool isPenDrawing() const;
    bool handleMouse(QMouseEvent *event, QPointF point);
    void dragTo(QPointF point, Qt::KeyboardModifiers modifiers);
    void sendPan(const InputPosition &position);
    void endDrag(bool restore);
    void showMessage(const QString &text);
    bool escape();
    void updateCursor();
    void refresh();
    Target hoverTarget() const;
    MonitorView *monitor() const;

    // Held as a widget: while the monitor is being destroyed its own part is gone, and monitor()
    // then answers null.
    QPointer<QWidget> m_monitorWidget;
    QPointer<QWindow> m_window;
    Engine *m_engine;
    bool m_on = false;
    bool m_savedTracking = false;
    QPointer<EscFilter> m_escFilter;
    bool m_cursorSet = false;
    Target m_hover;
    QPointF m_hoverPoint{-1, -1};
    bool m_dragging = false;
    Target m_dragTarget;
    InputPosition m_startPosition;
    QPointF m_dragStart;
    QPointF m_delta;
    double m_guideX = -1.0;
    double m_guideY = -1.0;
    QString m_message;
    qint64 m_messageExpiry = 0; // ms since the epoch
    QString m_painterKey;
};

// Gives the preview monitor its tool; does nothing for the program monitor.
Tool *attach(MonitorView *monitor, Engine *engine);

} // namespace kelm::ui::positiontool
