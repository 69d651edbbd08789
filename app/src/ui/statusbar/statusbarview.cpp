/*
 * Draws the whole bar by hand and answers the mouse from the rectangles the last paint left
 * behind. A one-second timer samples the load and counts the seconds over each limit, while
 * setters and monitor signals request a repaint. Painting starts with the figures at the left,
 * then puts the links at the right edge, the chips beside them and the message into the gap that
 * remains. That order matters, since each step takes its room from the positions the earlier ones
 * have fixed.
 */
#include "ui/statusbar/statusbarview.h"

#include "render/compositor.h"
#include "render/renderengine.h"
#include "ui/net/networkmonitor.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/statusbar/tabulartext.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace kelm::ui {

namespace {

constexpr int kSampleMs = 1000;
constexpr double kSlowRenderMs = 30.0;
constexpr double kHighCpuPercent = 75.0;
// Counts samples in a row, which are seconds only while kSampleMs is 1000.
constexpr int kWarnAfterSeconds = 5;

const QColor kFormatGreen(60, 210, 110);
const QColor kWarningRed(255, 69, 58);
const QColor kMessageOrange(238, 136, 14);

QString renderTimeText(double ms)
{
    // 0.42 becomes "0.4 ms" and 16.7 becomes "17 ms".
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 1.0 ? 1 : 0);
}

QString gpuMemoryText(const Compositor *compositor)
{
    if (!compositor)
        return QStringLiteral("-");
    const CompositorStats stats = compositor->stats();
    // A negative use or a total below 1 shows as a dash; the second test also keeps the division
    // below from dividing by zero.
    if (stats.videoMemoryUsed < 0 || stats.videoMemoryTotal < 1)
        return QStringLiteral("-");
    const qint64 share = std::llround(double(stats.videoMemoryUsed) * 100.0 / double(stats.videoMemoryTotal));
    // A rounded share of 0 is shown as 1%: 20 used of 8000 is 0.25%, which rounds to 0.
    return QStringLiteral("%1%").arg(std::max<qint64>(share, 1));
}

} // namespace

StatusBarView::StatusBarView(RenderEngine *renderEngine, const QString &videoFormatLabel, QWidget *parent)
    : QWidget(parent)
    , m_renderEngine(renderEngine)
    , m_videoFormat(videoFormatLabel)
{
    // Qt then skips clearing the background, so paintEvent() has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(22);
    // Without tracking, move events would arrive only with a button held down and hovering would
    // show nothing.
    setMouseTracking(true);
    const Compositor *compositor = m_renderEngine ? m_renderEngine->compositor() : nullptr;
    m_rendererToolTip = tr("렌더러: %1").arg(compositor ? compositor->name() : QStringLiteral("-"));
    m_refreshTimer.setInterval(kSampleMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &StatusBarView::sampleSecond);
    m_refreshTimer.start();
    m_messageTimer.setSingleShot(true);
    connect(&m_messageTimer, &QTimer::timeout, this, [this] {
        m_message.clear();
        update();
    });
    m_cpuSampler.sample(); // the baseline, so that the first tick measures a whole second
}

StatusBarView::~StatusBarView()
{
    // The QPointer is null if the monitor was destroyed first; otherwise the bar's watch must end
    // here, as the monitor outlives it.
    if (m_networkMonitor)
        m_networkMonitor->setWatchers(platform::net::NetworkMonitor::WatchStatusBar, false);
}

void StatusBarView::sampleSecond()
{
    const auto [process, total] = m_cpuSampler.sample();
    m_processCpu = std::clamp(process, 0.0, 100.0);
    takeSample(m_renderEngine ? m_renderEngine->renderMs() : 0.0, std::clamp(total, 0.0, 100.0));
}

void StatusBarView::takeSample(double renderMs, double totalCpu)
{
    m_lastRenderMs = renderMs;
    m_totalCpu = totalCpu;
    // The counters run with alerts off too: switching them on during an overload warns at once.
    m_slowRenderSeconds = m_lastRenderMs > kSlowRenderMs ? m_slowRenderSeconds + 1 : 0;
    // One sample at or below the limit starts the count again: 80, 80, 80, 80, 75, 80 ends at 1,
    // because 75 is not above 75.
    m_highCpuSeconds = m_totalCpu > kHighCpuPercent ? m_highCpuSeconds + 1 : 0;
    update();
}

QString StatusBarView::warningText() const
{
    if (!m_gpuCpuAlerts)
        return QString();
    QStringList parts;
    // Both warnings can stand side by side, and each quotes the latest sample, not an average over
    // the slow seconds.
    if (m_slowRenderSeconds >= kWarnAfterSeconds)
        parts << tr("GPU 경고: 렌더 시간 %1 ms").arg(std::lround(m_lastRenderMs));
    if (m_highCpuSeconds >= kWarnAfterSeconds)
        parts << tr("CPU 경고: %1 %").arg(std::lround(m_totalCpu));
    return parts.join(QStringLiteral("  "));
}

void StatusBarView::showMessage(const QString &text, int milliseconds)
{
    m_message = text;
    // Starting a running timer restarts it, so an earlier message's deadline can't clear this one.
    // With a duration of 0 or less the text goes on the next turn of the event loop.
    m_messageTimer.start(std::max(0, milliseconds));
    update();
}

void StatusBarView::setRecordingText(const QString &text)
{
    if (text == m_recordingText)
        return;
    m_recordingText = text;
    update();
}

void StatusBarView::setNetworkMonitor(platform::net::NetworkMonitor *monitor)
{
    if (monitor == m_networkMonitor)
        return;
    if (m_networkMonitor) {
        // Must come before the pointer changes, or the old monitor would keep the bar registered
        // as a watcher.
        m_networkMonitor->setWatchers(platform::net::NetworkMonitor::WatchStatusBar, false);
        disconnect(m_networkMonitor, nullptr, this, nullptr);
    }
    m_networkMonitor = monitor;
    if (monitor)
        connect(monitor, &platform::net::NetworkMonitor::updated, this, qOverload<>(&QWidget::update));
    // Gives the new monitor the current state, because no show or hide event may follow; does
    // nothing when it is null.
    updateNetworkWatch();
    update();
}

void StatusBarView::updateNetworkWatch()
{
    if (m_networkMonitor)
        m_networkMonitor->setWatchers(platform::net::NetworkMonitor::WatchStatusBar, m_showNetwork && isVisible());
}

void StatusBarView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // isVisible() already gives the new state when Qt delivers show and hide events, so both
    // handlers can simply recompute the watch.
    updateNetworkWatch();
}

void StatusBarView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateNetworkWatch();
}

void StatusBarView::setStreamMonitor(StreamMonitor *monitor)
{
    if (monitor == m_streamMonitor)
        return;
    if (m_streamMonitor)
        disconnect(m_streamMonitor, nullptr, this, nullptr);
    m_streamMonitor = monitor;
    if (monitor)
        connect(monitor, &StreamMonitor::updated, this, qOverload<>(&QWidget::update));
    update();
}

void StatusBarView::setShowNetwork(bool show)
{
    if (show == m_showNetwork)
        return;
    m_showNetwork = show;
    // Has to follow the assignment, as it reads m_showNetwork.
    updateNetworkWatch();
    update();
}

void StatusBarView::setGpuCpuAlerts(bool on)
{
    m_gpuCpuAlerts = on;
    update();
}

void StatusBarView::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[theme::StatusBarBackground]);
    painter.setPen(colours[theme::StatusBarLine]);
    painter.drawLine(0, 0, width() - 1, 0);

    const QFont bold = uiFont(12, true);
    const QFont regular = uiFont(12);
    // The left edge of the next item; drawItem() and drawPair() move it on, and whatever follows
    // starts from where it ends up.
    int x = 10;
    const auto drawItem = [&](const QString &text, const QFont &font, const QColor &colour) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(x, 1, 400, height() - 1), Qt::AlignLeft | Qt::AlignVCenter, text);
        // Moves on by the measured text, not by the 400 px box, which merely limits the drawing.
        x += QFontMetrics(font).horizontalAdvance(text);
    };
    const auto drawPair = [&](const QString &label, const QString &value) {
        drawItem(label + QLatin1Char(' '), bold, colours[theme::Text]);
        drawItem(value, regular, colours[theme::Text]);
        x += 10;
    };
    drawItem(m_videoFormat, bold, kFormatGreen);
    x += 16;
    if (m_renderEngine) {
        drawPair(QStringLiteral("FPS:"), QString::number(std::lround(m_renderEngine->measuredFps())));
        // Read afresh at each paint, so it can differ from the sampled value in the warning.
        drawPair(tr("렌더 시간:"), renderTimeText(m_renderEngine->renderMs()));
        // A negative GPU time leaves the pair out altogether.
        if (m_renderEngine->gpuMs() >= 0)
            drawPair(QStringLiteral("GPU:"), QStringLiteral("%1 ms").arg(m_renderEngine->gpuMs(), 0, 'f', 1));
        drawPair(tr("GPU 메모리:"), gpuMemoryText(m_renderEngine->compositor()));
    }
    drawPair(QStringLiteral("CPU VASK:"), QStringLiteral("%1 %").arg(std::lround(m_processCpu)));
    drawPair(tr("전체:"), QStringLiteral("%1 %").arg(std::lround(m_totalCpu)));
    const QString warning = warningText();
    if (!warning.isEmpty()) {
        x += 6;
        drawItem(warning, bold, kWarningRed);
        x += 10;
    }
    if (!m_recordingText.isEmpty()) {
        x += 6;
        drawItem(QStringLiteral("● ") + m_recordingText, bold, QColor(255, 45, 61).lighter(140));
        x += 10;
    }

    m_chips = m_streamMonitor ? StreamChips::build(*m_streamMonitor, m_networkMonitor.data()) : QList<StreamChips::Chip>();
    // The room the chips need in mode 3, their summary form, plus a 10 px margin. The links are
    // laid out first and must leave this much free.
    const int reserve = m_chips.isEmpty() ? 0 : StreamChips::stripWidth(m_chips, 3) + 10;

    // Sets m_networkArea, which bounds the chips on the right, so it must run before their layout.
    paintLinks(painter, x, reserve);

    // Cleared on each paint, so chips that no longer fit can't be hovered or clicked.
    m_chipRects.clear();
    m_chipsArea = QRect();
    m_chipLayout = StreamChips::Layout();
    if (!m_chips.isEmpty()) {
        const int right = m_networkArea.isValid() ? m_networkArea.left() : width();
        m_chipLayout = StreamChips::layout(m_chips, right - x - 26, height(), m_lastChipMode);
        if (m_chipLayout.mode != 4) {
            // Handed to the next layout. Mode 4, in which nothing is drawn, is not remembered.
            m_lastChipMode = m_chipLayout.mode;
            // With right at 1000 and a strip of 200 px the chips start at 790 and end 10 px before
            // the links or the edge.
            const int x0 = right - m_chipLayout.stripWidth - 10;
            for (const QRect &chipRect : std::as_const(m_chipLayout.rects))
                m_chipRects << chipRect.translated(x0, 0);
            // The summary has one rectangle for all chips, so its hover index is 0.
            if (m_chipLayout.mode == 3) {
                StreamChips::paintSummary(painter, m_chips, m_chipRects.first(), m_hoveredChip == 0);
            } else {
                for (int i = 0; i < int(m_chipRects.size()); ++i)
                    StreamChips::paintChip(painter, m_chips.at(i), m_chipRects.at(i), m_chipLayout.mode,
                                           m_hoveredChip == i);
            }
            m_chipsArea = QRect(x0, 1, m_chipLayout.stripWidth, height() - 1);
        }
    }

    if (!m_message.isEmpty()) {
        // The message ends before the chips, else before the links, else near the right edge. With
        // x at 600 and chips from 900 the limit is 890 and the room 270 px.
        const int limit = m_chipsArea.isValid()     ? m_chipsArea.left() - 10
                          : m_networkArea.isValid() ? m_networkArea.left() - 10
                                                    : width() - 30;
        const int room = limit - x - 20;
        // In a smaller gap nothing is drawn, but the text is kept and appears if room opens up
        // before its time is over.
        if (room > 20) {
            painter.setFont(bold);
            painter.setPen(kMessageOrange);
            painter.drawText(QRect(x + 20, 1, room, height() - 1), Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetrics(bold).elidedText(m_message, Qt::ElideRight, room));
        }
    }
}

void StatusBarView::paintLinks(QPainter &painter, int x, int reserve)
{
    // Emptied before the early returns, so hidden links leave no rectangles that still react to
    // the mouse.
    m_links.clear();
    m_linkRects.clear();
    m_networkArea = QRect();
    m_linkLayout = netui::StatusLinkLayout();
    if (!m_networkMonitor || !m_showNetwork)
        return;
    const platform::net::NetworkMonitor &monitor = *m_networkMonitor;
    for (const netui::StatusLinkCell &cell :
         netui::statusLinkCells(monitor.adapters(), monitor.linkSlots(), monitor.now())) {
        if (cell.live)
            m_links << cell;
    }
    // In a bar 1200 px wide with x at 500 and a reserve of 120, the links get 1200 - 500 - 26 -
    // 120 = 554 px.
    m_linkLayout = netui::layoutStatusLinks(int(m_links.size()), width() - x - 26 - reserve, height(),
                                            QFontMetrics(netui::statusLabelFont()), QFontMetrics(tabularDigitsFont()),
                                            m_lastLinkMode);
    if (m_linkLayout.mode == 4) {
        // Keeps the list in step with the rectangles, of which there are none when nothing is
        // drawn.
        m_links.clear();
        return;
    }
    m_lastLinkMode = m_linkLayout.mode;
    const int x0 = width() - m_linkLayout.totalWidth - 10;
    for (int i = 0; i < int(m_links.size()); ++i) {
        const QRect cellRect = m_linkLayout.cellRects.at(i).translated(x0, 0);
        m_linkRects << cellRect;
        netui::paintStatusLinkCell(painter, m_links.at(i), cellRect, m_linkLayout.mode, m_hoveredLink == i);
    }
    if (m_linkLayout.unitRect.isValid())
        netui::paintStatusLinkUnit(painter, m_linkLayout.unitRect.translated(x0, 0));
    // Covers the gaps between the cells and the unit as well, so a click there still opens the
    // network window.
    m_networkArea = QRect(x0, 1, m_linkLayout.totalWidth, height() - 1);
}

int StatusBarView::linkAt(const QPoint &point) const
{
    if (!m_networkArea.contains(point))
        return -1;
    for (int i = 0; i < int(m_linkRects.size()); ++i) {
        if (m_linkRects.at(i).contains(point))
            return i;
    }
    return -1;
}

// In mode 3 a hit gives 0 for the summary, which is not the index of a particular chip; callers
// have to check the mode.
int StatusBarView::chipAt(const QPoint &point) const
{
    for (int i = 0; i < int(m_chipRects.size()); ++i) {
        if (m_chipRects.at(i).contains(point))
            return i;
    }
    return -1;
}

void StatusBarView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const int chip = chipAt(point);
    const int link = linkAt(point);
    setCursor(chip >= 0 || m_networkArea.contains(point) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Move events arrive in great numbers, so only a changed target causes a repaint.
    if (chip != m_hoveredChip || link != m_hoveredLink) {
        m_hoveredChip = chip;
        m_hoveredLink = link;
        update();
    }
}

void StatusBarView::leaveEvent(QEvent *)
{
    // No move event follows once the mouse has left, so the highlight would otherwise remain.
    if (m_hoveredChip >= 0 || m_hoveredLink >= 0) {
        m_hoveredChip = -1;
        m_hoveredLink = -1;
        update();
    }
}

void StatusBarView::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const int chip = chipAt(point);
    if (chip >= 0 && event->button() == Qt::LeftButton) {
        int slot = m_chips.value(chip).slot;
        if (m_chipLayout.mode == 3) {
            // The summary opens the first of the worst.
            const int worst = StreamChips::mostSevereLevel(m_chips);
            slot = -1;
            for (const StreamChips::Chip &c : std::as_const(m_chips)) {
                // Levels outside 1 to 3 count as 0 here. With worst at 2 and levels 0, 2, 2 the
                // second chip is chosen; if none matches, slot stays -1.
                if ((c.level >= 1 && c.level <= 3 ? c.level : 0) == worst) {
                    slot = c.slot;
                    break;
                }
            }
        }
        // A negative slot sends no signal, yet the click counts as handled.
        if (slot >= 0)
            Q_EMIT streamClicked(slot);
        event->accept();
        return;
    }
    if (chip < 0 && event->button() == Qt::LeftButton && m_networkArea.contains(point)) {
        Q_EMIT networkClicked();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool StatusBarView::event(QEvent *event)
{
    // Caught here because the tip depends on the position, while QWidget would show one fixed text
    // for the whole bar.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const int chip = chipAt(help->pos());
    if (chip >= 0) {
        QString tip = m_chips.value(chip).toolTip;
        // The summary stands for all chips, so their tips are joined with a blank line between
        // them.
        if (m_chipLayout.mode == 3) {
            QStringList tips;
            for (const StreamChips::Chip &c : std::as_const(m_chips))
                tips << c.toolTip;
            tip = tips.join(QStringLiteral("\n\n"));
        }
        // The rectangle makes Qt hide the tip as soon as the mouse leaves this chip.
        QToolTip::showText(help->globalPos(), tip, this, m_chipRects.at(chip));
    } else if (const int link = linkAt(help->pos()); link >= 0) {
        QToolTip::showText(help->globalPos(), m_links.value(link).toolTip, this, m_linkRects.at(link));
    } else if (m_networkArea.contains(help->pos())) {
        QToolTip::showText(help->globalPos(), tr("네트워크 상태 창 열기"), this, m_networkArea);
    } else {
        QToolTip::showText(help->globalPos(), m_rendererToolTip, this);
    }
    return true;
}

} // namespace kelm::ui
