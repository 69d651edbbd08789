// DNS-SD browsing and resolving for OMT discovery through the Avahi client library, on Avahi's own
// poll thread. Every call into Avahi from another thread holds the poll lock.
#include "netvideo/omtdiscovery.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>
#include <avahi-common/thread-watch.h>

#include <QHash>
#include <QSet>

namespace kelm::omt {
namespace {

class AvahiBrowser : public ServiceBrowser
{
public:
    ~AvahiBrowser() override { stopBrowse(); }

    bool browse(const QString &serviceType, Callbacks callbacks, QString *error) override
    {
        stopBrowse();
        m_type = serviceType.toUtf8();
        m_callbacks = std::move(callbacks);
        m_poll = avahi_threaded_poll_new();
        if (!m_poll) {
            *error = QStringLiteral("DNS-SD: cannot start the Avahi poll thread");
            return false;
        }
        int code = 0;
        m_client = avahi_client_new(avahi_threaded_poll_get(m_poll), AvahiClientFlags(0), &AvahiBrowser::onClient,
                                    this, &code);
        if (!m_client) {
            *error = QStringLiteral("DNS-SD: %1").arg(QString::fromUtf8(avahi_strerror(code)));
            stopBrowse();
            return false;
        }
        m_browser = avahi_service_browser_new(m_client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, m_type.constData(),
                                              nullptr, AvahiLookupFlags(0), &AvahiBrowser::onBrowse, this);
        if (!m_browser) {
            *error = QStringLiteral("DNS-SD: %1").arg(QString::fromUtf8(avahi_strerror(avahi_client_errno(m_client))));
            stopBrowse();
            return false;
        }
        if (avahi_threaded_poll_start(m_poll) < 0) {
            *error = QStringLiteral("DNS-SD: cannot start the Avahi poll thread");
            stopBrowse();
            return false;
        }
        m_running = true;
        return true;
    }

    void resolve(const QString &name) override
    {
        if (!m_running)
            return;
        avahi_threaded_poll_lock(m_poll);
        startResolver(AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, name.toUtf8().constData(), nullptr);
        avahi_threaded_poll_unlock(m_poll);
    }

    void stopBrowse() override
    {
        if (m_poll && m_running)
            avahi_threaded_poll_stop(m_poll);
        m_running = false;
        // Resolvers and the browser go with the client.
        if (m_client)
            avahi_client_free(m_client);
        if (m_poll)
            avahi_threaded_poll_free(m_poll);
        m_client = nullptr;
        m_browser = nullptr;
        m_poll = nullptr;
        m_seen.clear();
        m_addresses.clear();
    }

private:
    static void onClient(AvahiClient *client, AvahiClientState state, void *self)
    {
        auto *browser = static_cast<AvahiBrowser *>(self);
        if (state == AVAHI_CLIENT_FAILURE && browser->m_callbacks.browseError)
            browser->m_callbacks.browseError(
                QStringLiteral("DNS-SD: %1").arg(QString::fromUtf8(avahi_strerror(avahi_client_errno(client)))));
    }

    static void onBrowse(AvahiServiceBrowser *, AvahiIfIndex interface, AvahiProtocol protocol, AvahiBrowserEvent event,
                         const char *name, const char *, const char *domain, AvahiLookupResultFlags, void *self)
    {
        auto *browser = static_cast<AvahiBrowser *>(self);
        const QString instance = QString::fromUtf8(name ? name : "");
        switch (event) {
        case AVAHI_BROWSER_NEW:
            ++browser->m_seen[instance];
            if (browser->m_callbacks.serviceChanged)
                browser->m_callbacks.serviceChanged(instance, false);
            browser->startResolver(interface, protocol, name, domain);
            break;
        case AVAHI_BROWSER_REMOVE:
            // A source announced on several interfaces goes only when the last one goes.
            if (--browser->m_seen[instance] <= 0) {
                browser->m_seen.remove(instance);
                browser->m_addresses.remove(instance);
                if (browser->m_callbacks.serviceChanged)
                    browser->m_callbacks.serviceChanged(instance, true);
            }
            break;
        case AVAHI_BROWSER_FAILURE:
            if (browser->m_callbacks.browseError)
                browser->m_callbacks.browseError(QStringLiteral("DNS-SD: %1").arg(
                    QString::fromUtf8(avahi_strerror(avahi_client_errno(browser->m_client)))));
            break;
        default:
            break;
        }
    }

    void startResolver(AvahiIfIndex interface, AvahiProtocol protocol, const char *name, const char *domain)
    {
        avahi_service_resolver_new(m_client, interface, protocol, name, m_type.constData(), domain, AVAHI_PROTO_UNSPEC,
                                   AvahiLookupFlags(0), &AvahiBrowser::onResolved, this);
    }

    static void onResolved(AvahiServiceResolver *resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
                           const char *name, const char *, const char *, const char *hostName,
                           const AvahiAddress *address, uint16_t port, AvahiStringList *txt, AvahiLookupResultFlags,
                           void *self)
    {
        auto *browser = static_cast<AvahiBrowser *>(self);
        if (event == AVAHI_RESOLVER_FOUND && browser->m_callbacks.serviceResolved) {
            const QString instance = QString::fromUtf8(name ? name : "");
            QList<QHostAddress> &known = browser->m_addresses[instance];
            if (address) {
                char text[AVAHI_ADDRESS_STR_MAX] = {};
                avahi_address_snprint(text, sizeof text, address);
                const QHostAddress found(QString::fromLatin1(text));
                if (!found.isNull() && !known.contains(found))
                    known << found;
            }
            QMap<QString, QString> record;
            for (AvahiStringList *item = txt; item; item = avahi_string_list_get_next(item)) {
                char *key = nullptr;
                char *value = nullptr;
                if (avahi_string_list_get_pair(item, &key, &value, nullptr) == 0) {
                    record.insert(QString::fromUtf8(key), QString::fromUtf8(value ? value : ""));
                    avahi_free(key);
                    avahi_free(value);
                }
            }
            browser->m_callbacks.serviceResolved(instance, QString::fromUtf8(hostName ? hostName : ""), port, known,
                                                 record);
        }
        avahi_service_resolver_free(resolver);
    }

    QByteArray m_type;
    Callbacks m_callbacks;
    AvahiThreadedPoll *m_poll = nullptr;
    AvahiClient *m_client = nullptr;
    AvahiServiceBrowser *m_browser = nullptr;
    bool m_running = false;
    // Poll thread only (or under the poll lock).
    QHash<QString, int> m_seen;
    QHash<QString, QList<QHostAddress>> m_addresses;
};

} // namespace

std::unique_ptr<ServiceBrowser> createServiceBrowser(QString *)
{
    return std::make_unique<AvahiBrowser>();
}

} // namespace kelm::omt
