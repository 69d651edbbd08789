// The non-modal "네트워크 상태" window: the link cards in a scroll area, the switch that lists
// virtual and loopback adapters too, the LAN renumbering and a note on the latency measurement.
// While it is shown it asks the network monitor to poll and to probe; hidden or destroyed it
// withdraws that request. GUI thread.
#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QScrollArea;

namespace kelm::platform::net {
class NetworkMonitor;
}

namespace kelm::ui::netui {

class LinkCards;

class NetworkWindow : public QDialog
{
    Q_OBJECT

public:
    NetworkWindow(platform::net::NetworkMonitor *monitor, QWidget *parent = nullptr);
    ~NetworkWindow() override;

    void refresh();
    LinkCards *cards() const { return m_cards; }
    QString noteText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<platform::net::NetworkMonitor> m_monitor;
    LinkCards *m_cards = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QCheckBox *m_showVirtualBox = nullptr;
    QLabel *m_noteLabel = nullptr;
};

} // namespace kelm::ui::netui
