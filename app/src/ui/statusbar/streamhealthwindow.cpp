#include "ui/statusbar/streamhealthwindow.h"

#include "ui/net/networkmonitor.h"
#include "ui/statusbar/streammonitor.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace kelm::ui {

StreamHealthWindow::StreamHealthWindow(StreamMonitor *monitor, platform::net::NetworkMonitor *network, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_monitor(monitor)
    , m_network(network)
{
    setWindowTitle(tr("송출 상태"));
    resize(520, 320);
    auto *layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    auto *settings = new QPushButton(tr("송출 설정..."), this);
    auto *log = new QPushButton(tr("로그..."), this);
    buttons->addStretch(1);
    buttons->addWidget(settings);
    buttons->addWidget(log);
    layout->addLayout(buttons);
    connect(settings, &QPushButton::clicked, this, [this] { Q_EMIT settingsRequested(selectedSlot()); });
    connect(log, &QPushButton::clicked, this, [this] { Q_EMIT logRequested(selectedSlot()); });
    if (m_monitor)
        connect(m_monitor, &StreamMonitor::updated, this, &StreamHealthWindow::refresh);
    refresh();
}

void StreamHealthWindow::selectSlot(int slot)
{
    if (slot >= 0 && slot < m_list->count() - 1)
        m_list->setCurrentRow(slot);
}

int StreamHealthWindow::selectedSlot() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < StreamMonitor::slotCount ? row : 0;
}

void StreamHealthWindow::refresh()
{
    const int current = m_list->currentRow();
    m_list->clear();
    for (int slot = 0; slot < StreamMonitor::slotCount; ++slot) {
        const StreamMonitor::Info info = m_monitor ? m_monitor->info(slot) : StreamMonitor::Info();
        QString line = tr("송출 %1: 상태 %2").arg(slot + 1).arg(info.state);
        if (info.bitrateKbps >= 0)
            line += tr(" · %1 kb/s").arg(info.bitrateKbps, 0, 'f', 0);
        if (!info.lastError.isEmpty())
            line += QStringLiteral(" · ") + info.lastError;
        m_list->addItem(line);
    }
    m_list->addItem(m_network ? m_network->summary() : QString());
    m_list->setCurrentRow(current);
}

} // namespace kelm::ui
