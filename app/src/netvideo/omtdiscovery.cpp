#include "netvideo/omtdiscovery.h"

#include "netvideo/omtwire.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

namespace kelm::omt {
namespace {

constexpr int kRefreshMs = 20000;
constexpr qint64 kStaleMs = 180000;

void splitName(OmtSourceInfo &info)
{
    const qsizetype open = info.name.indexOf(QLatin1Char('('));
    if (open >= 1 && info.name.contains(QLatin1Char(')'))) {
        info.machineName = info.name.left(open).trimmed();
        info.sourceName = info.name.mid(open + 1);
        if (info.sourceName.endsWith(QLatin1Char(')')))
            info.sourceName.chop(1);
    } else {
        info.machineName = info.name;
        info.sourceName.clear();
    }
}

bool usable(const OmtSourceInfo &info)
{
    return info.port != 0 && (!info.addresses.isEmpty() || !info.hostTarget.isEmpty());
}

} // namespace

QString OmtSourceInfo::displayName() const
{
    const QString n = txt.value(QStringLiteral("n"));
    return !n.isEmpty() && n.compare(name, Qt::CaseInsensitive) == 0 ? n : name;
}

OmtDiscovery &OmtDiscovery::instance()
{
    static OmtDiscovery *discovery = [] {
        auto *made = new OmtDiscovery; // lives until the process ends
        if (QCoreApplication *app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *discovery;
}

OmtDiscovery::~OmtDiscovery()
{
    if (m_browser)
        m_browser->stopBrowse();
}

void OmtDiscovery::setBrowserFactory(std::function<std::unique_ptr<ServiceBrowser>(QString *)> factory)
{
    m_browserFactory = std::move(factory);
    m_browser.reset();
    m_browserTried = false;
}

void OmtDiscovery::acquire()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &OmtDiscovery::acquire, Qt::QueuedConnection);
        return;
    }
    if (++m_users != 1)
        return;
    if (!m_browserTried) {
        m_browserTried = true;
        QString reason;
        m_browser = m_browserFactory ? m_browserFactory(&reason) : createServiceBrowser(&reason);
        if (!m_browser) {
            setStatus(reason);
            return;
        }
    }
    if (!m_browser)
        return;
    // The discovery lives until the process ends; the callbacks come on Avahi's thread.
    ServiceBrowser::Callbacks callbacks;
    callbacks.serviceChanged = [this](const QString &name, bool removed) {
        QMetaObject::invokeMethod(this, [this, name, removed] { onServiceChanged(name, removed); },
                                  Qt::QueuedConnection);
    };
    callbacks.serviceResolved = [this](const QString &name, const QString &host, quint16 port,
                                       const QList<QHostAddress> &addresses, const QMap<QString, QString> &txt) {
        QMetaObject::invokeMethod(this, [this, name, host, port, addresses, txt] {
            onServiceResolved(name, host, port, addresses, txt);
        }, Qt::QueuedConnection);
    };
    callbacks.browseError = [this](const QString &error) {
        QMetaObject::invokeMethod(this, [this, error] { setStatus(error); }, Qt::QueuedConnection);
    };
    QString error;
    const bool browsing = m_browser->browse(QStringLiteral("_omt._tcp"), std::move(callbacks), &error);
    {
        QMutexLocker lock(&m_mutex);
        m_browsing = browsing;
    }
    setStatus(browsing ? QString() : error);
    if (!m_refreshTimer) {
        m_refreshTimer = new QTimer(this);
        m_refreshTimer->setInterval(kRefreshMs);
        connect(m_refreshTimer, &QTimer::timeout, this, &OmtDiscovery::refresh);
    }
    m_refreshTimer->start();
}

void OmtDiscovery::release()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &OmtDiscovery::release, Qt::QueuedConnection);
        return;
    }
    if (m_users <= 0 || --m_users > 0)
        return;
    if (m_refreshTimer)
        m_refreshTimer->stop();
    if (m_browser)
        m_browser->stopBrowse();
    QMutexLocker lock(&m_mutex);
    m_browsing = false;
}

QList<OmtSourceInfo> OmtDiscovery::sources() const
{
    QMutexLocker lock(&m_mutex);
    QList<OmtSourceInfo> list;
    for (const Entry &entry : m_discovered)
        list << entry.info;
    return list;
}

bool OmtDiscovery::find(const QString &name, OmtSourceInfo *source) const
{
    QMutexLocker lock(&m_mutex);
    for (const Entry &entry : m_discovered) {
        if (entry.info.name.compare(name, Qt::CaseInsensitive) == 0 && usable(entry.info)) {
            if (source)
                *source = entry.info;
            return true;
        }
    }
    return false;
}

QString OmtDiscovery::status() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

void OmtDiscovery::registerDevice(const QString &key, const QStringList &addresses, quint16 port)
{
    QMutexLocker lock(&m_mutex);
    m_devices.insert(key, Device{addresses, port});
}

void OmtDiscovery::removeDevice(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    m_devices.remove(key);
}

bool OmtDiscovery::lookupDevice(const QString &key, QStringList *addresses, quint16 *port) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_devices.constFind(key);
    if (it == m_devices.constEnd())
        return false;
    if (addresses)
        *addresses = it->addresses;
    if (port)
        *port = it->port;
    return true;
}

OmtDiscovery::Entry &OmtDiscovery::entryFor(const QString &name)
{
    return m_discovered[name.toLower()];
}

void OmtDiscovery::onServiceChanged(const QString &name, bool removed)
{
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        if (removed) {
            changed = m_discovered.remove(name.toLower()) > 0;
        } else {
            Entry &entry = entryFor(name);
            changed = entry.info.name.isEmpty();
            entry.info.name = name;
            splitName(entry.info);
            entry.lastSeenMs = QDateTime::currentMSecsSinceEpoch();
        }
    }
    if (changed)
        Q_EMIT sourcesChanged();
}

void OmtDiscovery::onServiceResolved(const QString &name, const QString &hostTarget, quint16 port,
                                     const QList<QHostAddress> &addresses, const QMap<QString, QString> &txt)
{
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        Entry &entry = entryFor(name);
        const OmtSourceInfo old = entry.info;
        entry.info.name = name;
        splitName(entry.info);
        entry.info.hostTarget = hostTarget;
        entry.info.port = port;
        entry.info.txt = txt;
        if (!addresses.isEmpty())
            entry.info.addresses = addresses;
        entry.lastSeenMs = QDateTime::currentMSecsSinceEpoch();
        changed = old.name.isEmpty() || old.port != port || old.addresses != entry.info.addresses
                  || old.hostTarget != hostTarget || old.txt != txt;
    }
    if (changed)
        Q_EMIT sourcesChanged();
}

void OmtDiscovery::setStatus(const QString &text)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_status == text)
            return;
        m_status = text;
    }
    Q_EMIT statusChanged();
}

void OmtDiscovery::refresh()
{
    QStringList names;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_browser || !m_browsing)
            return;
        for (const Entry &entry : std::as_const(m_discovered))
            names << entry.info.name;
    }
    for (const QString &name : std::as_const(names))
        m_browser->resolve(name);
    bool removed = false;
    {
        QMutexLocker lock(&m_mutex);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (auto it = m_discovered.begin(); it != m_discovered.end();) {
            if (now - it->lastSeenMs > kStaleMs) {
                it = m_discovered.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
    }
    if (removed)
        Q_EMIT sourcesChanged();
}

} // namespace kelm::omt
