// The stream health window: one row per stream slot with its state, bitrate and text, and the
// network summary; buttons ask for the slot's settings or its log. GUI thread.
#pragma once

#include <QPointer>
#include <QWidget>

class QListWidget;

namespace kelm::platform::net {
class NetworkMonitor;
}

namespace kelm::ui {

class StreamMonitor;

class StreamHealthWindow : public QWidget
{
    Q_OBJECT

public:
    StreamHealthWindow(StreamMonitor *monitor, platform::net::NetworkMonitor *network, QWidget *parent = nullptr);

    void selectSlot(int slot);
    int selectedSlot() const;

Q_SIGNALS:
    void settingsRequested(int slot);
    void logRequested(int slot);

private:
    void refresh();

    QPointer<StreamMonitor> m_monitor;
    QPointer<platform::net::NetworkMonitor> m_network;
    QListWidget *m_list = nullptr;
};

} // namespace kelm::ui
