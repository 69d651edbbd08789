#include "ui/statusbar/streamalerts.h"

#include "ui/main/panelbutton.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/theme/fonts.h"

#include <QPainter>

namespace kelm::ui {

namespace {

constexpr int kStreamLive = 2;
constexpr int kStreamReconnecting = 3;
constexpr int kStreamError = 4;

} // namespace

StreamAlerts::StreamAlerts(StreamMonitor &monitor, QObject *parent)
    : QObject(parent)
    , m_monitor(monitor)
{
    connect(&m_monitor, &StreamMonitor::updated, this, &StreamAlerts::evaluate);
    evaluate();
}

void StreamAlerts::evaluate()
{
    int level = 0;
    int alertSlot = -1;
    QString text;
    for (int slot = 0; slot < int(m_lastStates.size()); ++slot) {
        const StreamMonitor::Info &info = m_monitor.info(slot);
        const int before = m_lastStates.at(size_t(slot));
        m_lastStates.at(size_t(slot)) = info.state;
        if (info.state == kStreamLive && (before == kStreamReconnecting || before == kStreamError))
            Q_EMIT recovered(slot, tr("송출 %1이(가) 다시 연결되었습니다").arg(slot + 1));
        const int slotLevel = info.state == kStreamError ? 2 : info.state == kStreamReconnecting ? 1 : 0;
        if (slotLevel > level) {
            level = slotLevel;
            alertSlot = slot;
            text = slotLevel == 2 ? tr("송출 %1 실패: %2").arg(slot + 1).arg(info.lastError)
                                  : tr("송출 %1 다시 연결 중").arg(slot + 1);
        }
    }
    m_slot = alertSlot;
    m_text = text;
    if (level != m_level) {
        m_level = level;
        Q_EMIT levelChanged(level);
    }
}

StreamAlertBand::StreamAlertBand(StreamAlerts &alerts, QWidget *parent)
    : QWidget(parent)
    , m_alerts(alerts)
{
    m_lowerButton = new PanelButton(tr("비트레이트 낮추기"), this);
    m_detailsButton = new PanelButton(tr("자세히"), this);
    m_stopButton = new PanelButton(tr("송출 중지"), this);
    // Without an alert there is no slot: a stop for "no slot" would read as a stop of every stream.
    connect(m_lowerButton, &PanelButton::clicked, this, [this] {
        if (m_alerts.alertSlot() >= 0)
            Q_EMIT lowerBitrateClicked(m_alerts.alertSlot());
    });
    connect(m_detailsButton, &PanelButton::clicked, this, [this] {
        if (m_alerts.alertSlot() >= 0)
            Q_EMIT detailsClicked(m_alerts.alertSlot());
    });
    connect(m_stopButton, &PanelButton::clicked, this, [this] {
        if (m_alerts.alertSlot() >= 0)
            Q_EMIT stopClicked(m_alerts.alertSlot());
    });
    connect(&m_alerts, &StreamAlerts::levelChanged, this, [this](int level) {
        const bool shown = level != 0;
        update();
        if (shown != m_shown) {
            m_shown = shown;
            Q_EMIT shownChanged(shown);
        }
    });
}

void StreamAlertBand::resizeEvent(QResizeEvent *)
{
    int x = width() - 8;
    for (PanelButton *button : {m_stopButton, m_detailsButton, m_lowerButton}) {
        const int buttonWidth = button->preferredWidth();
        x -= buttonWidth;
        button->setGeometry(x, (height() - 26) / 2, buttonWidth, 26);
        x -= 6;
    }
}

void StreamAlertBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_alerts.level() >= 2 ? QColor(176, 30, 30) : QColor(190, 110, 10));
    painter.setPen(Qt::white);
    painter.setFont(uiFont(14, true));
    painter.drawText(rect().adjusted(12, 0, -360, 0), Qt::AlignLeft | Qt::AlignVCenter, m_alerts.alertText());
}

StreamToast::StreamToast(QWidget *parent)
    : QLabel(parent)
{
    setStyleSheet(QStringLiteral("background: rgba(30, 120, 60, 230); color: white; padding: 6px 12px;"
                                 "border-radius: 4px;"));
    setFont(uiFont(13, true));
    hide();
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(6000);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void StreamToast::showText(const QString &text)
{
    setText(text);
    resize(sizeHint());
    show();
    raise();
    update();
    m_hideTimer.start();
}

} // namespace kelm::ui
