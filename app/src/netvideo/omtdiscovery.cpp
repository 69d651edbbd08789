/*
 * Keeps three tables under one mutex: the names heard from the DNS-SD browser, the sources this
 * process publishes, and devices by key; lookups copy out of them. Browser callbacks are posted to
 * the object's own thread, where they update the heard names and signal a real change. While
 * acquire calls outnumber release calls, a timer browses again and drops names that have gone
 * silent. Signals are emitted and the browser is called with the mutex released, because it is not
 * recursive and a directly connected slot may call a lookup.
 */
#include "netvideo/omtdiscovery.h"

#include "netvideo/netvideolog.h"
#include "netvideo/omtwire.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

namespace kelm::omt {
namespace {

constexpr int kRefreshMs = 20000;
// Nine refresh rounds of 20 s fit in this time, so a source that misses a few answers stays
// listed.
constexpr qint64 kStaleMs = 180000;
// Announcements beyond this many names are dropped, so that a flood from the network cannot grow
// the list without bound.
constexpr qsizetype kMaxSources = 512;

// The fallback writes both parts, so nothing from an earlier split of the same entry remains when
// a name does not parse.
void splitName(OmtSourceInfo &info)
{
    if (!splitSourceName(info.name, &info.machineName, &info.sourceName)) {
        info.machineName = info.name;
        info.sourceName.clear();
    }
}

// An announced name that is not yet resolved still has port 0 and fails here.
bool usable(const OmtSourceInfo &info)
{
    return info.port != 0 && (!info.addresses.isEmpty() || !info.hostTarget.isEmpty());
}

} // namespace

// The TXT value may only change the case of the name: for "cam (a)" an n of "CAM (A)" is shown,
// while "Other" is ignored.
QString OmtSourceInfo::displayName() const
{
    const QString n = txt.value(QStringLiteral("n"));
    return !n.isEmpty() && n.compare(name, Qt::CaseInsensitive) == 0 ? n : name;
}

OmtDiscovery &OmtDiscovery::instance()
{
    static OmtDiscovery *discovery = [] {
        auto *made = new OmtDiscovery; // lives until the process ends
        // The first call may come from a worker thread, but the posted calls and the timer need a
        // thread whose event loop keeps running. Moving works here because the object still
        // belongs to the calling thread.
        if (QCoreApplication *app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *discovery;
}

OmtDiscovery::~OmtDiscovery()
{
    if (!m_browser)
        return;
    m_browser->stopBrowse();
    QList<int> handles;
    {
        QMutexLocker lock(&m_mutex);
        for (const Published &entry : std::as_const(m_published)) {
            if (entry.handle != 0)
                handles << entry.handle;
        }
    }
    for (int handle : std::as_const(handles))
        m_browser->unregisterService(handle);
}

void OmtDiscovery::setBrowserFactory(std::function<std::unique_ptr<ServiceBrowser>(QString *)> factory)
{
    // Clearing the tried flag lets the next ensureBrowser ask the new factory, even after an
    // earlier failure.
    m_browserFactory = std::move(factory);
    m_browser.reset();
    m_browserTried = false;
}

void OmtDiscovery::acquire()
{
    // The user count is changed on this object's thread alone, so it needs no lock. Calls posted
    // from one thread run in order, so its acquire is counted before its release.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &OmtDiscovery::acquire, Qt::QueuedConnection);
        return;
    }
    if (++m_users != 1)
        return;
    // The count stays raised when there is no browser, so the matching release still balances.
    if (!ensureBrowser())
        return;
    // The discovery lives until the process ends; the callbacks come on Avahi's thread.
    ServiceBrowser::Callbacks callbacks;
    // The name is captured by value, since the caller's reference may be gone when the posted call
    // runs.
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
    // The empty text clears an error left by an earlier attempt.
    setStatus(browsing ? QString() : error);
    if (!m_refreshTimer) {
        m_refreshTimer = new QTimer(this);
        m_refreshTimer->setInterval(kRefreshMs);
        connect(m_refreshTimer, &QTimer::timeout, this, &OmtDiscovery::refresh);
    }
    // After a failed browse the timer runs too, but refresh returns early because m_browsing is
    // false.
    m_refreshTimer->start();
}

bool OmtDiscovery::ensureBrowser()
{
    // A failure is remembered: later calls return false without asking the factory again, until
    // setBrowserFactory resets the flag.
    if (!m_browserTried) {
        m_browserTried = true;
        QString reason;
        m_browser = m_browserFactory ? m_browserFactory(&reason) : createServiceBrowser(&reason);
        if (!m_browser)
            setStatus(reason);
    }
    return m_browser != nullptr;
}

void OmtDiscovery::release()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &OmtDiscovery::release, Qt::QueuedConnection);
        return;
    }
    // A release without an acquire is ignored, so the count cannot go below 0.
    if (m_users <= 0 || --m_users > 0)
        return;
    if (m_refreshTimer)
        m_refreshTimer->stop();
    if (m_browser)
        m_browser->stopBrowse();
    // Names already heard stay listed. With the timer stopped they do not age out until a refresh
    // after the next acquire.
    QMutexLocker lock(&m_mutex);
    m_browsing = false;
}

QList<OmtSourceInfo> OmtDiscovery::sources() const
{
    QMutexLocker lock(&m_mutex);
    QMap<QString, OmtSourceInfo> merged;
    for (auto it = m_discovered.cbegin(); it != m_discovered.cend(); ++it)
        merged.insert(it.key(), it->info);
    for (const Published &entry : m_published) {
        const QString key = entry.info.name.toLower();
        const auto it = merged.find(key);
        // A resolved entry keeps what the network said and is only marked; an unresolved one gives
        // way to the published data.
        if (it == merged.end() || !usable(*it))
            merged.insert(key, entry.info);
        else
            it->ownPublished = true;
    }
    return merged.values();
}

// The output is written only on success, and may be null to ask merely whether the name is known.
bool OmtDiscovery::find(const QString &name, OmtSourceInfo *source) const
{
    QMutexLocker lock(&m_mutex);
    for (const Published &entry : m_published) {
        if (entry.info.name.compare(name, Qt::CaseInsensitive) == 0) {
            if (source)
                *source = entry.info;
            return true;
        }
    }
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

quint32 OmtDiscovery::publish(const OmtSourceInfo &source)
{
    Published entry{source, 0};
    splitName(entry.info);
    quint32 id;
    {
        QMutexLocker lock(&m_mutex);
        // Counting up before use makes the first id 1.
        id = ++m_lastPublishedId;
        // Entered before the registration, so the source can be found even without a browser or
        // with port 0.
        m_published.insert(id, entry);
    }
    if (ensureBrowser() && source.port != 0) {
        const QString name = source.name;
        const int handle = m_browser->registerService(
            name, QStringLiteral("_omt._tcp"), source.port, source.txt,
            [name](bool ok, const QString &message) {
                if (!ok)
                    qCWarning(lcOmt, "cannot publish %s: %s", qUtf8Printable(name), qUtf8Printable(message));
            });
        QMutexLocker lock(&m_mutex);
        // Looked up again by id, because the table was unlocked during the registration and an
        // iterator might no longer hold.
        if (const auto it = m_published.find(id); it != m_published.end())
            it->handle = handle;
    }
    Q_EMIT sourcesChanged();
    return id;
}

void OmtDiscovery::unpublish(quint32 id)
{
    int handle = 0;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_published.find(id);
        if (it == m_published.end())
            return;
        handle = it->handle;
        m_published.erase(it);
    }
    if (m_browser && handle != 0)
        m_browser->unregisterService(handle);
    // Posted, so the slots run on this object's thread and not inside the caller's unpublish.
    QMetaObject::invokeMethod(this, &OmtDiscovery::sourcesChanged, Qt::QueuedConnection);
}

void OmtDiscovery::registerDevice(const QString &key, const QStringList &addresses, quint16 port)
{
    QMutexLocker lock(&m_mutex);
    // A second registration under the same key replaces the addresses and port.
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

// Call with m_mutex held, and use the pointer only while it is held, since a removal would leave
// it dangling. Known names are still found when the list is full.
OmtDiscovery::Entry *OmtDiscovery::entryFor(const QString &name)
{
    const QString key = name.toLower();
    if (const auto it = m_discovered.find(key); it != m_discovered.end())
        return &*it;
    if (m_discovered.size() >= kMaxSources)
        return nullptr;
    return &m_discovered[key];
}

void OmtDiscovery::onServiceChanged(const QString &name, bool removed)
{
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        if (removed) {
            changed = m_discovered.remove(name.toLower()) > 0;
        } else if (Entry *entry = entryFor(name)) {
            // An entry just made by entryFor has an empty name, so a repeated announcement only
            // renews the time and signals nothing.
            changed = entry->info.name.isEmpty();
            entry->info.name = name;
            splitName(entry->info);
            entry->lastSeenMs = QDateTime::currentMSecsSinceEpoch();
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
        Entry *found = entryFor(name);
        if (!found)
            return;
        Entry &entry = *found;
        const OmtSourceInfo old = entry.info;
        entry.info.name = name;
        splitName(entry.info);
        entry.info.hostTarget = hostTarget;
        entry.info.port = port;
        entry.info.txt = txt;
        // An answer without addresses keeps the ones already known.
        if (!addresses.isEmpty())
            entry.info.addresses = addresses;
        entry.lastSeenMs = QDateTime::currentMSecsSinceEpoch();
        // Known names are resolved again in each refresh, so an unchanged answer must not signal.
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
    m_browser->refresh();
    // The answers come back as posted calls after this function has returned, so the sweep below
    // still judges by earlier rounds.
    for (const QString &name : std::as_const(names))
        m_browser->resolve(name);
    bool removed = false;
    {
        QMutexLocker lock(&m_mutex);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (auto it = m_discovered.begin(); it != m_discovered.end();) {
            // An age of exactly 180000 ms stays; 180001 ms goes.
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
