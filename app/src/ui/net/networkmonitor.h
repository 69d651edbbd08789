// The network monitor the status bar and the network window read: the machine's adapters with
// their link state, and the LAN slot list kept under a settings key. GUI thread.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace kelm::platform::net {

class NetworkMonitor : public QObject
{
    Q_OBJECT

public:
    struct Adapter
    {
        QString name;
        bool up = false;
        bool virtualOrLoopback = false;
    };

    explicit NetworkMonitor(QObject *parent = nullptr);

    // Lists virtual and loopback adapters too; emits updated when it changed.
    void setShowVirtual(bool show);
    bool showVirtual() const { return m_showVirtual; }
    // Stores the key and loads the slot list (a string list) from it.
    void setSlotsSettingsKey(const QString &key);
    QStringList lanSlots() const { return m_slots; }
    // The adapters of the last scan, virtual ones left out unless asked for.
    QList<Adapter> adapters() const;
    // A one-line summary for the status bar: the adapters that are up.
    QString summary() const;
    void refresh();

Q_SIGNALS:
    void updated();

private:
    bool m_showVirtual = false;
    QString m_slotsKey;
    QStringList m_slots;
    QList<Adapter> m_adapters;
    QTimer m_timer;
};

} // namespace kelm::platform::net
