/*
 * Shows the link cards of a network monitor and tells that monitor while somebody is watching. The
 * monitor's updated and probesUpdated signals both lead to refresh, which updates the cards and
 * then rebuilds the note from the probe target and the monitor's own texts. The constructor also
 * calls refresh once, so the window has content, and a card count to size itself by, before any
 * signal arrives. showEvent turns the watch on; hideEvent and the destructor turn it off.
 */
#include "ui/settings/networkwindow.h"

#include "platform/net/netprobe.h"
#include "ui/net/linkcards.h"
#include "ui/net/networkmonitor.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

namespace kelm::ui::netui {

namespace net = platform::net;

NetworkWindow::NetworkWindow(net::NetworkMonitor *monitor, QWidget *parent)
    : QDialog(parent)
    , m_monitor(monitor)
{
    setWindowTitle(tr("네트워크 상태"));
    setObjectName(QStringLiteral("networkWindow"));
    setModal(false);
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, themeColours()[theme::WindowBackground]);
    setPalette(windowPalette);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    m_scrollArea = new QScrollArea;
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cards = new LinkCards(monitor);
    m_scrollArea->setWidget(m_cards);
    column->addWidget(m_scrollArea, 1);

    auto *row = new QHBoxLayout;
    m_showVirtualBox = new QCheckBox(tr("가상·루프백 어댑터도 표시 (VPN·Hyper-V·가상 머신·블루투스 등)"));
    m_showVirtualBox->setObjectName(QStringLiteral("showVirtual"));
    // Set before toggled is connected below, so taking over the monitor's state does not write the
    // setting back.
    m_showVirtualBox->setChecked(monitor && monitor->showVirtual());
    auto *renumber = new QPushButton(tr("LAN 번호 다시 매기기"));
    renumber->setObjectName(QStringLiteral("renumberLinks"));
    renumber->setToolTip(tr("상태 표시줄의 LAN 1~4 번호를 잊고, 지금 있는 유선 연결에 이름 순서대로 다시 매깁니다"));
    row->addWidget(m_showVirtualBox);
    row->addStretch(1);
    row->addWidget(renumber);
    column->addLayout(row);

    m_noteLabel = new QLabel;
    m_noteLabel->setWordWrap(true);
    m_noteLabel->setStyleSheet(QStringLiteral("color: %1;").arg(themeColours()[theme::SecondaryText].name()));
    column->addWidget(m_noteLabel);

    connect(m_showVirtualBox, &QCheckBox::toggled, this, [this](bool on) {
        // m_monitor is a QPointer and becomes null once the monitor is destroyed, hence the test
        // at each use. The setting is stored either way.
        if (m_monitor)
            m_monitor->setShowVirtual(on);
        QSettings().setValue(QStringLiteral("network/showVirtual"), on);
    });
    connect(renumber, &QPushButton::clicked, this, [this] {
        if (m_monitor)
            m_monitor->resetLinkSlots();
    });
    if (monitor) {
        connect(monitor, &net::NetworkMonitor::updated, this, &NetworkWindow::refresh);
        connect(monitor, &net::NetworkMonitor::probesUpdated, this, &NetworkWindow::refresh);
    }
    refresh();
    // Counted after refresh. Height is 100 per card plus 224 for the rest, capped at 720: no card
    // counts as one and gives 324, four give 624, five or more give 720.
    const int cards = std::max(int(m_cards->shownAdapters().size()), 1);
    resize(760, std::min(100 * cards + 224, 720));
}

NetworkWindow::~NetworkWindow()
{
    // While the base class is being destroyed this class's hideEvent is no longer reached, so a
    // window destroyed while shown has to withdraw its watch here.
    if (m_monitor)
        m_monitor->setWatchers(net::NetworkMonitor::WatchNetworkWindow, false);
}

QString NetworkWindow::noteText() const
{
    return m_noteLabel->text();
}

void NetworkWindow::refresh()
{
    m_cards->refresh();
    const QString target = net::probeTarget();
    QStringList lines;
    if (target.isEmpty()) {
        lines << tr("지연은 재지 않습니다: 잴 곳이 설정되지 않았습니다 (통화 중계 서버 주소를 설정하면 그 서버에 TCP로 연결하는 "
                    "데 걸린 시간을 잽니다).");
    } else {
        lines << tr("지연: %1에 TCP로 연결하는 데 걸린 시간 — 각 연결의 주소에서, 5초마다, 이 창이 열려 있을 때만 잽니다 "
                    "(연결만 하고 바로 닫음, 다른 데이터는 보내지 않음). 실패하면 \"인터넷 안 됨\".")
                     .arg(target);
    }
    // The monitor's texts are added only when not empty, so the note gets no blank lines from
    // them.
    if (m_monitor && !m_monitor->wifiNote().isEmpty())
        lines << m_monitor->wifiNote();
    if (m_monitor && !m_monitor->errorText().isEmpty())
        lines << m_monitor->errorText();
    m_noteLabel->setText(lines.join(QLatin1Char('\n')));
}

void NetworkWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_monitor)
        m_monitor->setWatchers(net::NetworkMonitor::WatchNetworkWindow, true);
}

void NetworkWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_monitor)
        m_monitor->setWatchers(net::NetworkMonitor::WatchNetworkWindow, false);
}

} // namespace kelm::ui::netui
