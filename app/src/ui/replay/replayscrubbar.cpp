/*
 * Draws a recording's time span as a bar with marks and a position line, and turns clicks and
 * drags into times for the seek callback. The setters store values and ask for a repaint only when
 * something changed. Painting and seeking both go through windowStartMs and windowEndMs, so a
 * click lands on the time drawn there, zoomed or not. Seeking leaves the stored position alone;
 * the line moves when setPosition is called.
 */
#include "ui/replay/replayscrubbar.h"

#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelm::replay {

namespace {

// Two minutes, the span shown when zoomed.
constexpr qint64 kZoomWindowMs = 120000;
const QColor kRecordedColour(44, 74, 46);
const QColor kMarkColour(59, 125, 216);

} // namespace

ReplayScrubBar::ReplayScrubBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(18);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("클릭하거나 끌어서 위치 이동"));
}

void ReplayScrubBar::setRange(qint64 startMs, qint64 endMs)
{
    if (startMs == m_startMs && endMs == m_endMs)
        return;
    m_startMs = startMs;
    m_endMs = endMs;
    update();
}

void ReplayScrubBar::setPosition(qint64 positionMs)
{
    if (positionMs == m_positionMs)
        return;
    m_positionMs = positionMs;
    update();
}

void ReplayScrubBar::setMarks(const QList<Mark> &marks)
{
    if (marks == m_marks)
        return;
    m_marks = marks;
    update();
}

void ReplayScrubBar::setZoomed(bool zoomed)
{
    if (zoomed == m_zoomed)
        return;
    m_zoomed = zoomed;
    update();
}

qint64 ReplayScrubBar::windowEndMs() const
{
    // At least 1 ms after the start, so that xForTime does not divide by zero on an empty range.
    return std::max(m_endMs, m_startMs + 1);
}

qint64 ReplayScrubBar::windowStartMs() const
{
    const qint64 hi = windowEndMs();
    // Zooming keeps the newest part: a range of 0 to 300000 shows 180000 to 300000. One of 60000
    // ms is shorter than the window and is shown whole.
    if (m_zoomed && m_startMs < hi - kZoomWindowMs)
        return hi - kZoomWindowMs;
    return m_startMs;
}

QRectF ReplayScrubBar::innerBar() const
{
    return QRectF(rect()).adjusted(1, 3, -1, -3);
}

double ReplayScrubBar::xForTime(qint64 timeMs) const
{
    const qint64 lo = windowStartMs();
    const qint64 hi = windowEndMs();
    const qint64 t = std::clamp(timeMs, lo, hi);
    const QRectF inner = innerBar();
    return inner.left() + inner.width() * double(t - lo) / double(hi - lo);
}

qint64 ReplayScrubBar::timeForX(double x) const
{
    const qint64 lo = windowStartMs();
    const qint64 hi = windowEndMs();
    // The 1 and 2 match innerBar's one pixel margin on each side. At width 102, x = 51 gives 50 /
    // 100 = 0.5, the middle of the window. A drag past either end gives that end's time.
    const double f = std::clamp((x - 1.0) / double(std::max(width() - 2, 1)), 0.0, 1.0);
    return lo + std::llround(double(hi - lo) * f);
}

void ReplayScrubBar::seekTo(const QMouseEvent *event)
{
    // Move events name no single button, so the set of held buttons is tested. An empty range has
    // nowhere to seek to.
    if (!(event->buttons() & Qt::LeftButton) || m_startMs >= m_endMs || !m_onSeek)
        return;
    m_onSeek(timeForX(event->position().x()));
}

void ReplayScrubBar::mousePressEvent(QMouseEvent *event)
{
    seekTo(event);
}

void ReplayScrubBar::mouseMoveEvent(QMouseEvent *event)
{
    seekTo(event);
}

void ReplayScrubBar::paintEvent(QPaintEvent *)
{
    const QColor *colours = ui::themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[ui::theme::BarBackground]);
    const QRectF inner = innerBar();
    if (m_startMs >= m_endMs) {
        painter.fillRect(inner, colours[ui::theme::ButtonPressed]);
        return;
    }
    painter.fillRect(inner, kRecordedColour);
    const qint64 lo = windowStartMs();
    const qint64 hi = windowEndMs();
    for (const Mark &mark : m_marks) {
        // Since xForTime clamps to the window, a mark outside it would otherwise be painted as a
        // sliver at the edge.
        if (mark.second < lo || mark.first > hi)
            continue;
        const double left = xForTime(mark.first);
        // Short marks are drawn at least 2 pixels wide so that they stay visible.
        const double right = std::max(left + 2.0, xForTime(mark.second));
        painter.fillRect(QRectF(QPointF(left, inner.top()), QPointF(right, inner.bottom())), kMarkColour);
    }
    const double x = xForTime(m_positionMs);
    painter.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPointF(x, 0), QPointF(x, height()));
}

} // namespace kelm::replay
