// The network window: the machine's adapters and their link state, kept current while it is
// open. GUI thread.
#pragma once

#include <QDialog>
#include <QPointer>

class QTableWidget;

namespace kelm::platform::net {
class NetworkMonitor;
}

namespace kelm::ui::netui {

class NetworkWindow : public QDialog
{
    Q_OBJECT

public:
    NetworkWindow(platform::net::NetworkMonitor *monitor, QWidget *parent = nullptr);

private:
    void refresh();

    QPointer<platform::net::NetworkMonitor> m_monitor;
    QTableWidget *m_table = nullptr;
};

} // namespace kelm::ui::netui
