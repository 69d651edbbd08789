#include "ui/net/networkmonitor.h"

#include <QNetworkInterface>
#include <QSettings>

namespace kelm::platform::net {

namespace {

constexpr int kScanMs = 5000;

} // namespace

NetworkMonitor::NetworkMonitor(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kScanMs);
    connect(&m_timer, &QTimer::timeout, this, &NetworkMonitor::refresh);
    m_timer.start();
    refresh();
}

void NetworkMonitor::setShowVirtual(bool show)
{
    if (show == m_showVirtual)
        return;
    m_showVirtual = show;
    Q_EMIT updated();
}

void NetworkMonitor::setSlotsSettingsKey(const QString &key)
{
    m_slotsKey = key;
    m_slots = QSettings().value(key).toStringList();
}

QList<NetworkMonitor::Adapter> NetworkMonitor::adapters() const
{
    QList<Adapter> shown;
    for (const Adapter &adapter : m_adapters) {
        if (m_showVirtual || !adapter.virtualOrLoopback)
            shown << adapter;
    }
    return shown;
}

QString NetworkMonitor::summary() const
{
    QStringList up;
    for (const Adapter &adapter : adapters()) {
        if (adapter.up)
            up << adapter.name;
    }
    return up.isEmpty() ? tr("네트워크 없음") : tr("네트워크: %1").arg(up.join(QStringLiteral(", ")));
}

void NetworkMonitor::refresh()
{
    QList<Adapter> found;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        Adapter adapter;
        adapter.name = interface.humanReadableName();
        adapter.up = interface.flags().testFlag(QNetworkInterface::IsUp)
                     && interface.flags().testFlag(QNetworkInterface::IsRunning);
        adapter.virtualOrLoopback = interface.flags().testFlag(QNetworkInterface::IsLoopBack)
                                    || interface.type() == QNetworkInterface::Virtual;
        found << adapter;
    }
    m_adapters = found;
    Q_EMIT updated();
}

} // namespace kelm::platform::net
