// The stream status area of the transition column: one row per stream slot in use, with a
// health dot, the platform and label, a state badge, the time on air, the sending rate and the
// dropped frames; a single summary line when the column is too short. Hovering shows the
// details, a left click asks for the slot's streaming settings. Reads a StreamMonitor. GUI thread.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kelm {
class Engine;
}

namespace kelm::ui {

class StreamMonitor;

// Green, orange, red for levels 1 to 3; the theme's dim colour otherwise.
QColor streamLevelColour(int level);
// "-" below 0, "999 kb/s", "1.0 Mb/s", "120 Mb/s".
QString formatStreamRate(double kbps);

class StreamStatusPanel : public QWidget
{
    Q_OBJECT

public:
    struct Row
    {
        int slot = 0;
        int level = 0;
        int reason = 0;
        int state = 0;
        QString platform;
        QString label;
        qint64 elapsedMs = 0;
        double bitrateKbps = -1;
        qint64 droppedFrames = 0;
        QString tooltip;
    };

    StreamStatusPanel(Engine *engine, QWidget *parent = nullptr);

    // Null: the panel's own monitor (made when needed).
    void setMonitor(StreamMonitor *monitor);
    StreamMonitor *monitor() const;
    const QList<Row> &rows() const { return m_rows; }
    // 0 nothing, 1 summary line, 2 compact rows, 3 tall rows.
    int layoutMode() const;
    QRect rowRect(int row) const;
    int rowAt(const QPoint &point) const;
    void rebuildRows();

Q_SIGNALS:
    void streamClicked(int slot);

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString rowTooltip(int slot) const;
    void paintSummary(QPainter &painter, const QRect &rect);
    void paintCompactRow(QPainter &painter, const QRect &rect, const Row &row);
    void paintTallRow(QPainter &painter, const QRect &rect, const Row &row);

    Engine *m_engine;
    StreamMonitor *m_ownMonitor = nullptr;
    QPointer<StreamMonitor> m_monitor;
    QList<Row> m_rows;
    int m_hoveredRow = -1;
};

} // namespace kelm::ui
