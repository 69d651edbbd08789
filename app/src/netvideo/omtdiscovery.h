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

    // By lower-case name.
    QList<OmtSourceInfo> sources() const;
    // A source of that name (ignoring case) with a port and an address or host.
    bool find(const QString &name, OmtSourceInfo *source) const;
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
    struct Device
    {
        QStringList addresses;
        quint16 port = 0;
    };

    OmtDiscovery() = default;
    void setStatus(const QString &text);
    void refresh();
    Entry &entryFor(const QString &name);

    mutable QMutex m_mutex;
    QMap<QString, Entry> m_discovered; // by lower-case name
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
