/*
 * Keeps a row of slot tabs, the painted view and an event log in step with the stream monitor. The
 * monitor's updated signal, a tab click and selectSlot() all end in refresh(), which picks a slot
 * if none is selected and then brings tabs, buttons, note, log and view up to date. The selection
 * is the shared state: a negative value means none, and the view reads it from this window when it
 * paints. Settings and log are requested by signals that carry the slot.
 */
#include "ui/statusbar/streamhealthwindow.h"

#include "ui/main/streamstatuspanel.h"
#include "ui/net/networkmonitor.h"
#include "ui/statusbar/streamalerts.h"
#include "ui/statusbar/streamhealthview.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace kelm::ui {

namespace {

QIcon dotIcon(const QColor &colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return QIcon(pixmap);
}

} // namespace

StreamHealthWindow::StreamHealthWindow(StreamMonitor *monitor, platform::net::NetworkMonitor *network, QWidget *parent)
    : QDialog(parent)
    , m_monitor(monitor)
    , m_network(network)
{
    const QColor *colours = themeColours();
    setWindowTitle(tr("송출 상태"));
    setModal(false);
    QPalette background = palette();
    background.setColor(QPalette::All, QPalette::Window, colours[theme::WindowBackground]);
    setPalette(background);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    m_tabRow = new QHBoxLayout;
    m_tabRow->setSpacing(4);
    // The stretch stays last in the row; tabs are inserted before it and so gather on the left.
    m_tabRow->addStretch(1);
    layout->addLayout(m_tabRow);
    m_emptyLabel = new QLabel(tr("송출하고 있지 않습니다. 송출을 시작하면 목적지마다 탭이 생깁니다."), this);
    m_emptyLabel->setObjectName(QStringLiteral("streamHealthEmpty"));
    m_emptyLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colours[theme::SecondaryText].name()));
    layout->addWidget(m_emptyLabel);
    m_view = new StreamHealthView(m_monitor, this);
    layout->addWidget(m_view);
    m_srtNote = new QLabel(tr("SRT 지연·손실은 표시되지 않습니다"), this);
    m_srtNote->setObjectName(QStringLiteral("streamHealthSrtNote"));
    m_srtNote->setStyleSheet(QStringLiteral("color: %1;").arg(colours[theme::DimmedText].name()));
    m_srtNote->setToolTip(
        tr("VASK에 들어 있는 FFmpeg의 SRT는 지연·패킷 손실 통계를 내보내지 않아 보여 줄 수 없습니다."));
    layout->addWidget(m_srtNote);
    auto *caption = new QLabel(tr("기록"), this);
    caption->setFont(uiFont(12, true));
    layout->addWidget(caption);
    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("streamHealthLog"));
    m_log->setReadOnly(true);
    m_log->setMinimumHeight(110);
    m_log->setFont(uiFont(12));
    layout->addWidget(m_log, 1);

    auto *buttons = new QHBoxLayout;
    m_settingsButton = new QPushButton(tr("송출 설정..."), this);
    m_settingsButton->setObjectName(QStringLiteral("streamHealthSettings"));
    m_logButton = new QPushButton(tr("송출 로그..."), this);
    m_logButton->setObjectName(QStringLiteral("streamHealthLogButton"));
    m_logButton->setToolTip(tr("이 송출의 연결·FFmpeg 기록 (로그 파일 폴더도 거기서 엽니다)"));
    auto *close = new QPushButton(tr("닫기"), this);
    buttons->addWidget(m_settingsButton);
    buttons->addWidget(m_logButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // refresh() disables both buttons without a selection; the floor of 0 keeps -1 from being sent
    // as a slot.
    connect(m_settingsButton, &QPushButton::clicked, this,
            [this] { Q_EMIT settingsRequested(std::max(m_selectedSlot, 0)); });
    connect(m_logButton, &QPushButton::clicked, this, [this] { Q_EMIT logRequested(std::max(m_selectedSlot, 0)); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    if (m_monitor)
        connect(m_monitor, &StreamMonitor::updated, this, &StreamHealthWindow::refresh);
    resize(760, 680);
    refresh();
}

platform::net::NetworkMonitor *StreamHealthWindow::networkMonitor() const
{
    return m_network;
}

// Out-of-range numbers move to the nearest slot. A slot missing from usedSlots() may be chosen
// too, and refreshTabs() then gives it a tab.
void StreamHealthWindow::selectSlot(int slot)
{
    m_selectedSlot = std::clamp(slot, 0, StreamMonitor::slotCount - 1);
    refresh();
}

QString StreamHealthWindow::statusText(const StreamMonitor &monitor, int slot)
{
    const StreamMonitor::Slot &s = monitor.slot(slot);
    switch (s.lastState) {
    case 0:
        return tr("꺼짐");
    case 1:
        return tr("연결 중");
    case 3:
        return StreamAlerts::reconnectStatus(monitor, slot);
    case 4:
        // A stop by error reads as reason 7, whatever reason the slot's health holds.
        return StreamAlerts::reasonText(7);
    // Live and any unlisted state land here: warning severity names the reason, anything else
    // counts as normal.
    default:
        if (streamAlertSeverity(s.lastState, s.lastHealth.level, s.lastHealth.reason) == 1)
            return tr("불안정 · %1").arg(StreamAlerts::reasonText(s.lastHealth.reason));
        return tr("정상 · 송출 중");
    }
}

void StreamHealthWindow::refresh()
{
    if (!m_monitor)
        return;
    // Prefers a running slot, then one used earlier, and applies only while nothing is selected,
    // so streams starting or stopping do not move the user's choice.
    if (m_selectedSlot < 0) {
        const QList<int> active = m_monitor->activeSlots();
        const QList<int> seen = m_monitor->usedSlots();
        m_selectedSlot = !active.isEmpty() ? active.first() : !seen.isEmpty() ? seen.first() : -1;
    }
    refreshTabs();
    const bool selected = m_selectedSlot >= 0;
    m_emptyLabel->setVisible(!selected);
    m_view->setVisible(selected);
    m_settingsButton->setEnabled(selected);
    m_logButton->setEnabled(selected);
    bool srt = false;
    if (selected) {
        const StreamMonitor::Slot &s = m_monitor->slot(m_selectedSlot);
        srt = s.destination == QLatin1String("Custom SRT Server") || s.info.url.startsWith(QLatin1String("srt://"));
    }
    m_srtNote->setVisible(srt);
    refreshLog();
    // The view has no connection to the monitor itself, so the repaint must be requested here.
    m_view->update();
}

void StreamHealthWindow::refreshTabs()
{
    QList<int> listed = m_monitor->usedSlots();
    // A selected slot that is not among the used ones is listed as well, and sorting keeps the
    // tabs in slot order: used 0 and 3 with 1 selected gives 0, 1, 3.
    if (m_selectedSlot >= 0 && !listed.contains(m_selectedSlot)) {
        listed << m_selectedSlot;
        std::sort(listed.begin(), listed.end());
    }
    QStringList names;
    for (int slot : listed)
        names << StreamMonitor::slotTitle(m_monitor->slot(slot));
    // Rebuilt only when slots or titles differ from the last time. Updates that leave both alone
    // keep the buttons and go straight to the loop below, so hover and focus survive.
    if (listed != m_tabSlots || names != m_tabNames) {
        qDeleteAll(m_tabButtons);
        m_tabButtons.clear();
        m_tabSlots = listed;
        m_tabNames = names;
        for (int i = 0; i < listed.size(); ++i) {
            const int slot = listed.at(i);
            auto *button = new QPushButton(names.at(i).isEmpty() ? tr("송출 %1").arg(slot + 1) : names.at(i), this);
            button->setObjectName(QStringLiteral("streamHealthTab%1").arg(slot));
            button->setCheckable(true);
            button->setFixedHeight(28);
            button->setFont(uiFont(12, true));
            button->setToolTip(tr("송출 %1").arg(slot + 1));
            connect(button, &QPushButton::clicked, this, [this, slot] { selectSlot(slot); });
            m_tabRow->insertWidget(i, button);
            m_tabButtons << button;
        }
    }
    // Runs on each refresh, because health and selection change without altering the list. Buttons
    // and m_tabSlots share their index.
    for (int i = 0; i < m_tabButtons.size(); ++i) {
        QPushButton *button = m_tabButtons.at(i);
        const StreamMonitor::Slot &s = m_monitor->slot(m_tabSlots.at(i));
        button->setIcon(dotIcon(streamLevelColour(s.lastState == 0 ? 0 : s.lastHealth.level)));
        const bool checked = m_tabSlots.at(i) == m_selectedSlot;
        // Set explicitly, since a click toggles a checkable button by itself and would uncheck the
        // tab already selected.
        button->setChecked(checked);
        const QString style =
            checked ? QStringLiteral("QPushButton{background:%1;color:white;border:1px solid %1;border-radius:2px;"
                                     "padding:0 12px;}")
                          .arg(QStringLiteral("#7132f5"))
                    : QStringLiteral("QPushButton{border-radius:2px;padding:0 12px;}");
        // Setting a style sheet restyles the widget even when the text is the same, so the
        // comparison saves that on each update.
        if (button->styleSheet() != style)
            button->setStyleSheet(style);
    }
}

void StreamHealthWindow::refreshLog()
{
    if (m_selectedSlot < 0) {
        if (m_shownEventCount != 0) {
            m_shownEventCount = 0;
            m_log->clear();
        }
        return;
    }
    const QList<StreamMonitor::Event> &events = m_monitor->slot(m_selectedSlot).events;
    const qint64 newest = events.isEmpty() ? -1 : events.last().timeMs;
    // Count, slot and newest time together tell whether the shown text is current. A list that
    // loses its oldest entry while gaining one keeps its count, and the time reveals the change.
    // Replacing the text needlessly would lose scroll position and selection.
    if (int(events.size()) == m_shownEventCount && m_selectedSlot == m_shownLogSlot && newest == m_shownLastEventTime)
        return;
    m_shownEventCount = int(events.size());
    m_shownLogSlot = m_selectedSlot;
    m_shownLastEventTime = newest;
    QStringList lines;
    // Backwards, so the newest event is on top.
    for (auto event = events.crbegin(); event != events.crend(); ++event)
        lines << QStringLiteral("%1  %2").arg(event->at.toString(QStringLiteral("HH:mm:ss")), event->text);
    m_log->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace kelm::ui
