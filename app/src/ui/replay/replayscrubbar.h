// The thin position bar under the replay panel: the recorded span, the completed events of the
// shown list as marks and the shown channel's position as a playhead. A click or a drag with the
// left button hands a seek time to the owner's callback; the bar knows nothing of the engine.
// Times are replay clock ms since the epoch. GUI thread.
#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>

namespace kelm::replay {

class ReplayScrubBar : public QWidget
{
    Q_OBJECT

public:
    using Mark = QPair<qint64, qint64>; // in, out

    explicit ReplayScrubBar(QWidget *parent = nullptr);

    // Each setter repaints only when its value changed.
    void setOnSeek(std::function<void(qint64)> onSeek) { m_onSeek = std::move(onSeek); }
    void setRange(qint64 startMs, qint64 endMs);
    void setPosition(qint64 positionMs);
    void setMarks(const QList<Mark> &marks);
    void setZoomed(bool zoomed);

    qint64 startMs() const { return m_startMs; }
    qint64 endMs() const { return m_endMs; }
    qint64 positionMs() const { return m_positionMs; }
    const QList<Mark> &marks() const { return m_marks; }
    bool isZoomed() const { return m_zoomed; }

    // The shown window [lo, hi]: the whole span, or its last two minutes while zoomed.
    qint64 windowStartMs() const;
    qint64 windowEndMs() const;
    // The bar inside the widget's edges, where the span and the marks are drawn.
    QRectF innerBar() const;
    // Clamped to the window.
    double xForTime(qint64 timeMs) const;
    // The time a pointer at widget x chooses.
    qint64 timeForX(double x) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void seekTo(const QMouseEvent *event);

    std::function<void(qint64)> m_onSeek;
    qint64 m_startMs = 0;
    qint64 m_endMs = 0;
    qint64 m_positionMs = 0;
    bool m_zoomed = false;
    QList<Mark> m_marks;
};

} // namespace kelm::replay
