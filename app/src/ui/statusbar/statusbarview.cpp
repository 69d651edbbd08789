#include "ui/statusbar/statusbarview.h"

#include "render/renderengine.h"
#include "ui/net/networkmonitor.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelm::ui {

namespace {

constexpr int kStatsRepaintMs = 1000;
constexpr double kLowFpsShare = 0.9; // below this share of the target rate the figure turns orange

QString streamStateText(int state)
{
    switch (state) {
    case 1:
        return QCoreApplication::translate("kelm::ui::StatusBarView", "연결 중");
    case 2:
        return QCoreApplication::translate("kelm::ui::StatusBarView", "송출 중");
    case 3:
        return QCoreApplication::translate("kelm::ui::StatusBarView", "다시 연결 중");
    case 4:
        return QCoreApplication::translate("kelm::ui::StatusBarView", "오류");
    default:
        return QString();
    }
}

} // namespace

StatusBarView::StatusBarView(RenderEngine *renderEngine, const QString &videoFormatLabel, QWidget *parent)
    : QWidget(parent)
    , m_renderEngine(renderEngine)
    , m_videoFormat(videoFormatLabel)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_clearTimer.setSingleShot(true);
    connect(&m_clearTimer, &QTimer::timeout, this, [this] {
        m_message.clear();
        update();
    });
    m_statsTimer.setInterval(kStatsRepaintMs);
    connect(&m_statsTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_statsTimer.start();
}

void StatusBarView::showMessage(const QString &text, int milliseconds)
{
    m_message = text;
    m_clearTimer.start(qMax(0, milliseconds));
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
    if (m_networkMonitor)
        disconnect(m_networkMonitor, nullptr, this, nullptr);
    m_networkMonitor = monitor;
    if (monitor)
        connect(monitor, &platform::net::NetworkMonitor::updated, this, qOverload<>(&QWidget::update));
    update();
}

void StatusBarView::setStreamMonitor(StreamMonitor *monitor)
{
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
    update();
}

void StatusBarView::setGpuCpuAlerts(bool on)
{
    if (on == m_gpuCpuAlerts)
        return;
    m_gpuCpuAlerts = on;
    update();
}

void StatusBarView::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[theme::StatusBarBackground]);
    painter.setFont(uiFont(11));
    const QFontMetrics metrics = painter.fontMetrics();
    int right = width() - 8;
    auto placeRight = [&](const QString &text, const QColor &colour) {
        const int textWidth = metrics.horizontalAdvance(text);
        const QRect area(right - textWidth, 0, textWidth, height());
        painter.setPen(colour);
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, text);
        right -= textWidth + 14;
        return area;
    };
    placeRight(m_videoFormat, colours[theme::SecondaryText]);
    if (m_renderEngine) {
        const double measured = m_renderEngine->measuredFps();
        const bool low = m_gpuCpuAlerts && measured > 0 && measured < m_renderEngine->fps() * kLowFpsShare;
        placeRight(tr("%1 fps · 렌더 %2 ms").arg(measured, 0, 'f', 1).arg(m_renderEngine->renderMs(), 0, 'f', 1),
                   low ? QColor(238, 136, 14) : colours[theme::SecondaryText]);
    }
    m_networkRect = QRect();
    if (m_showNetwork && m_networkMonitor)
        m_networkRect = placeRight(m_networkMonitor->summary(), colours[theme::SecondaryText]);
    m_streamRects.clear();
    if (m_streamMonitor) {
        for (int slot = StreamMonitor::slotCount - 1; slot >= 0; --slot) {
            const QString state = streamStateText(m_streamMonitor->info(slot).state);
            if (!state.isEmpty())
                m_streamRects.append({slot, placeRight(tr("송출 %1 %2").arg(slot + 1).arg(state), colours[theme::Text])});
        }
    }
    if (!m_recordingText.isEmpty())
        placeRight(m_recordingText, QColor(255, 45, 61));
    painter.setPen(colours[theme::Text]);
    painter.drawText(QRect(8, 0, qMax(0, right - 8), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(m_message, Qt::ElideRight, qMax(0, right - 8)));
}

void StatusBarView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (m_networkRect.contains(point)) {
        Q_EMIT networkClicked();
        return;
    }
    for (const auto &[slot, area] : std::as_const(m_streamRects)) {
        if (area.contains(point)) {
            Q_EMIT streamClicked(slot);
            return;
        }
    }
}

} // namespace kelm::ui
