#include "ui/settings/networkwindow.h"

#include "ui/net/networkmonitor.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui::netui {

NetworkWindow::NetworkWindow(platform::net::NetworkMonitor *monitor, QWidget *parent)
    : QDialog(parent)
    , m_monitor(monitor)
{
    setWindowTitle(tr("네트워크"));
    setObjectName(QStringLiteral("networkWindow"));
    m_table = new QTableWidget(0, 2);
    m_table->setHorizontalHeaderLabels({tr("어댑터"), tr("상태")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_table, 1);
    resize(420, 300);
    if (m_monitor)
        connect(m_monitor, &platform::net::NetworkMonitor::updated, this, &NetworkWindow::refresh);
    refresh();
}

void NetworkWindow::refresh()
{
    const QList<platform::net::NetworkMonitor::Adapter> adapters =
        m_monitor ? m_monitor->adapters() : QList<platform::net::NetworkMonitor::Adapter>();
    m_table->setRowCount(int(adapters.size()));
    for (int row = 0; row < adapters.size(); ++row) {
        const auto &adapter = adapters.at(row);
        m_table->setItem(row, 0, new QTableWidgetItem(adapter.name));
        m_table->setItem(row, 1, new QTableWidgetItem(adapter.up ? tr("연결됨") : tr("끊김")));
    }
}

} // namespace kelm::ui::netui
