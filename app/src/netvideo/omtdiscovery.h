// Where OMT sources are: the sources DNS-SD announces under "_omt._tcp" (browsed while the
// discovery has users) and the devices the call service registers. Lives on the main thread;
// acquire and release from other threads are posted there; the lookups run on any thread.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace kelm::omt {

struct OmtSourceInfo
{
    QString name;        // as announced: "MACHINE (Source)"
    QString machineName; // the whole name when it has not that form
    QString sourceName;
    QString hostTarget;
    quint16 port = 0; // 0 until resolved
    QList<QHostAddress> addresses;
    QMap<QString, QString> txt;
    bool ownPublished = false;

    QString displayName() const;
};

// What discovery needs of DNS-SD. The callbacks may come on any thread.
class ServiceBrowser
{
public:
    struct Callbacks
    {
        std::function<void(const QString &name, bool removed)> serviceChanged;
        std::function<void(const QString &name, const QString &hostTarget, quint16 port,
                           const QList<QHostAddress> &addresses, const QMap<QString, QString> &txt)>
            serviceResolved;
        std::function<void(const QString &error)> browseError;
    };
    virtual ~ServiceBrowser() = default;
    // True when browsing started; else the reason in error.
    virtual bool browse(const QString &serviceType, Callbacks callbacks, QString *error) = 0;
    virtual void resolve(const QString &name) = 0;
    virtual void stopBrowse() = 0;
    // Browses again with the last service type and callbacks, so that every present instance
    // is announced anew; false when that did not start.
    virtual bool refresh() { return false; }
    // A handle above 0 when the registration started, else 0; done is called once, on any
    // thread, when it is in place or has failed.
    using RegisterDone = std::function<void(bool ok, const QString &message)>;
    virtual int registerService(const QString &name, const QString &serviceType, int port,
                                const QMap<QString, QString> &txt, RegisterDone done)
    {
        Q_UNUSED(name) Q_UNUSED(serviceType) Q_UNUSED(port) Q_UNUSED(txt) Q_UNUSED(done)
        return 0;
    }
    virtual void unregisterService(int handle) { Q_UNUSED(handle) }
};

// The DNS-SD client of this system; null with the reason when none can be had.
std::unique_ptr<ServiceBrowser> createServiceBrowser(QString *reason);

class OmtDiscovery : public QObject
{
    Q_OBJECT

public:
    static OmtDiscovery &instance();
    ~OmtDiscovery() override;

    void acquire();
    void release();

    // Announced sources merged with those this process publishes, by lower-case name.
    QList<OmtSourceInfo> sources() const;
    // A published source of that name (ignoring case), else an announced one with a port and an
    // address or host.
    bool find(const QString &name, OmtSourceInfo *source) const;
    // This process's own source under its name and port, registered at DNS-SD when it can be;
    // the id for unpublish (above 0). Main thread.
    quint32 publish(const OmtSourceInfo &source);
    void unpublish(quint32 id);
    QString status() const;

    // Device keys compare exactly.
    void registerDevice(const QString &key, const QStringList &addresses, quint16 port);
    void removeDevice(const QString &key);
    bool lookupDevice(const QString &key, QStringList *addresses, quint16 *port) const;

    // From the browser, on the main thread.
    void onServiceChanged(const QString &name, bool removed);
    void onServiceResolved(const QString &name, const QString &hostTarget, quint16 port,
                           const QList<QHostAddress> &addresses, const QMap<QString, QString> &txt);

    // Replaces the DNS-SD client made at the first use (tests); call while there are no users.
    void setBrowserFactory(std::function<std::unique_ptr<ServiceBrowser>(QString *)> factory);

Q_SIGNALS:
    void sourcesChanged();
    void statusChanged();

private:
    struct Entry
    {
        OmtSourceInfo info;
        qint64 lastSeenMs = 0;
    };
    struct Published
    {
        OmtSourceInfo info;
        int handle = 0; // the browser's registration, 0 for none
    };
    struct Device
    {
        QStringList addresses;
        quint16 port = 0;
    };

    OmtDiscovery() = default;
    void setStatus(const QString &text);
    void refresh();
    // Null when the name is new and the list is full.
    Entry *entryFor(const QString &name);
    bool ensureBrowser();

    mutable QMutex m_mutex;
    QMap<QString, Entry> m_discovered; // by lower-case name
    QMap<quint32, Published> m_published;
    quint32 m_lastPublishedId = 0;
    QMap<QString, Device> m_devices;
    QString m_status;
    bool m_browsing = false;
    int m_users = 0;
    bool m_browserTried = false;
    std::unique_ptr<ServiceBrowser> m_browser;
    std::function<std::unique_ptr<ServiceBrowser>(QString *)> m_browserFactory;
    QTimer *m_refreshTimer = nullptr;
};

} // namespace kelm::omt
