// The stream health window: a tab per slot that streamed in this run (dot in its health colour),
// the health view of the selected slot, a note on SRT statistics and the slot's event log,
// newest first. Buttons ask for the slot's streaming settings and its stream log. Refreshes on
// every monitor sample, rebuilding tabs and log only when they changed. GUI thread.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kelm::platform::net {
class NetworkMonitor;
}

namespace kelm::ui {

class StreamHealthView;
class StreamMonitor;

class StreamHealthWindow : public QDialog
{
    Q_OBJECT

public:
    // The monitor outlives the window; the network monitor may vanish.
    StreamHealthWindow(StreamMonitor *monitor, platform::net::NetworkMonitor *network, QWidget *parent = nullptr);

    void selectSlot(int slot);
    int selectedSlot() const { return m_selectedSlot; }
    void refresh();

    platform::net::NetworkMonitor *networkMonitor() const;
    StreamHealthView *view() const { return m_view; }
    QList<int> tabSlots() const { return m_tabSlots; }

    // The status line of a slot: "꺼짐", "연결 중", the reconnect attempt, ...
    static QString statusText(const StreamMonitor &monitor, int slot);

Q_SIGNALS:
    void settingsRequested(int slot);
    void logRequested(int slot);

private:
    void refreshTabs();
    void refreshLog();

    StreamMonitor *m_monitor;
    QPointer<platform::net::NetworkMonitor> m_network;
    QHBoxLayout *m_tabRow = nullptr;
    QList<QPushButton *> m_tabButtons;
    QList<int> m_tabSlots;
    QStringList m_tabNames;
    StreamHealthView *m_view = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QLabel *m_srtNote = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QPushButton *m_settingsButton = nullptr;
    QPushButton *m_logButton = nullptr;
    int m_selectedSlot = -1;
    int m_shownEventCount = 0;
    int m_shownLogSlot = -1;
    qint64 m_shownLastEventTime = -1;
};

} // namespace kelm::ui
