// DNS-SD browsing, resolving and registration for OMT discovery through the Avahi client library,
// on Avahi's own poll thread. Every call into Avahi from another thread holds the poll lock; the
// callbacks run on the poll thread, which already holds it.
#include "netvideo/omtdiscovery.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>
#include <avahi-common/thread-watch.h>

#include <QHash>
#include <QSet>
#include <atomic>
#include <map>
#include <utility>

namespace kelm::omt {
namespace {

// Bounds on what announcements from the network can make this side keep.
constexpr qsizetype kMaxPendingResolves = 64;
// Limits the names counted in m_seen and, separately, those with addresses in m_addresses; names
// already there go on being updated when it is reached.
constexpr qsizetype kMaxInstances = 512;
// Per name; the oldest address makes room for the newest.
constexpr qsizetype kMaxAddresses = 16;

QString avahiError(int code)
{
    return QStringLiteral("DNS-SD: %1").arg(QString::fromUtf8(avahi_strerror(code)));
}

// Runs browsing and registrations over one Avahi client and its poll thread, made when either
// first needs them and given up when the last of them ends. The callbacks find the object through
// their self argument, so the poll thread has to be stopped before the object or the client goes.
// The public methods take the poll lock and must not be called from the callbacks, whose thread
// already holds it.
class AvahiBrowser : public ServiceBrowser
{
public:
    ~AvahiBrowser() override
    {
        // Without the lock: stopping waits for the poll thread, which needs the lock to finish.
        if (m_poll)
            avahi_threaded_poll_stop(m_poll);
        // The poll thread has ended: nothing else touches Avahi now.
        for (auto &[handle, registration] : m_registrations)
            avahi_entry_group_free(registration.group);
        m_registrations.clear();
        freeClient();
    }

    bool browse(const QString &serviceType, Callbacks callbacks, QString *error) override
    {
        // Ends the old browse before the callbacks change, so its results cannot reach the new
        // ones. With registrations alive the poll thread keeps running, hence the lock below.
        stopBrowse();
        {
            // The poll thread reads them in its callbacks.
            Locker lock(m_poll);
            m_type = serviceType.toUtf8();
            m_callbacks = std::move(callbacks);
        }
        return startBrowser(error);
    }

    // Browses the last type again from nothing, also after stopBrowse, which keeps m_type. No
    // removals are reported for the names forgotten; serviceChanged comes anew for those the fresh
    // browser finds.
    bool refresh() override
    {
        if (m_type.isEmpty())
            return false;
        endBrowser();
        QString ignored;
        return startBrowser(&ignored);
    }

    // Asks on all interfaces and both IP versions; ignored while no browse is running.
    void resolve(const QString &name) override
    {
        Locker lock(m_poll);
        if (m_browser)
            startResolver(AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, name.toUtf8().constData(), nullptr);
    }

    // The client and its poll thread stay only while registrations need them.
    void stopBrowse() override
    {
        endBrowser();
        if (m_registrations.empty() && m_poll) {
            avahi_threaded_poll_stop(m_poll);
            freeClient();
        }
    }

    // Returns 0 on failure, otherwise a handle for unregisterService. Success only means the
    // request has gone to the daemon; done tells later, on the poll thread, whether the name was
    // established.
    int registerService(const QString &name, const QString &serviceType, int port, const QMap<QString, QString> &txt,
                        RegisterDone done) override
    {
        if (port < 1 || port > 65535)
            return 0;
        QString ignored;
        if (!ensureClient(&ignored))
            return 0;
        // Held until the entry is in m_registrations: onGroup looks the group up there, and an
        // answer arriving earlier would find nothing and done would not be called.
        Locker lock(m_poll);
        const int handle = ++m_lastHandle;
        AvahiEntryGroup *group = avahi_entry_group_new(m_client, &AvahiBrowser::onGroup, this);
        if (!group)
            return 0;
        AvahiStringList *record = nullptr;
        for (auto it = txt.cbegin(); it != txt.cend(); ++it)
            record = avahi_string_list_add_pair(record, it.key().toUtf8().constData(), it.value().toUtf8().constData());
        // Dots go, so "Cam 1.5" is announced as "Cam 15".
        const QByteArray label = QString(name).remove(QLatin1Char('.')).toUtf8();
        const int added = avahi_entry_group_add_service_strlst(group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                               AvahiPublishFlags(0), label.constData(),
                                                               serviceType.toUtf8().constData(), nullptr, nullptr,
                                                               uint16_t(port), record);
        avahi_string_list_free(record);
        if (added < 0 || avahi_entry_group_commit(group) < 0) {
            avahi_entry_group_free(group);
            return 0;
        }
        m_registrations[handle] = Registration{group, std::move(done)};
        return handle;
    }

    void unregisterService(int handle) override
    {
        {
            // The inner block releases the lock before the poll thread is stopped, which would
            // otherwise wait for a lock held here. An unknown handle changes nothing.
            Locker lock(m_poll);
            const auto it = m_registrations.find(handle);
            if (it == m_registrations.end())
                return;
            avahi_entry_group_free(it->second.group); // withdraws the service
            m_registrations.erase(it);
            if (m_browser || !m_registrations.empty())
                return;
        }
        avahi_threaded_poll_stop(m_poll);
        freeClient();
    }

private:
    struct Registration
    {
        AvahiEntryGroup *group = nullptr;
        RegisterDone done; // taken when the group settles
    };

    // Clears the counts and addresses too, so a following browser starts from zero; the callbacks
    // are not told.
    void endBrowser()
    {
        Locker lock(m_poll);
        // Resolvers first: a resolver's answer after its browser has gone has nobody to go to.
        for (AvahiServiceResolver *resolver : std::as_const(m_resolvers))
            avahi_service_resolver_free(resolver);
        m_resolvers.clear();
        if (m_browser)
            avahi_service_browser_free(m_browser);
        m_browser = nullptr;
        m_seen.clear();
        m_addresses.clear();
    }

    // The poll lock when the poll thread runs; nothing when it does not (yet).
    class Locker
    {
    public:
        // Not for the poll thread: it already holds this lock while it runs callbacks.
        explicit Locker(AvahiThreadedPoll *poll) : m_poll(poll)
        {
            if (m_poll)
                avahi_threaded_poll_lock(m_poll);
        }
        ~Locker()
        {
            if (m_poll)
                avahi_threaded_poll_unlock(m_poll);
        }
        Locker(const Locker &) = delete;
        Locker &operator=(const Locker &) = delete;

    private:
        AvahiThreadedPoll *m_poll;
    };

    // The client lives as long as the browser object, so that registrations outlast a browse;
    // a client the daemon dropped is made again.
    bool ensureClient(QString *error)
    {
        // Read without the poll lock while onClient may set it, hence the atomic.
        if (m_client && !m_clientFailed)
            return true;
        // Reached with no client or a failed one. Groups, resolvers and browser belong to the
        // client, so the pointers to them are dropped before it goes; their old handles are then
        // unknown to unregisterService.
        if (m_poll)
            avahi_threaded_poll_stop(m_poll);
        for (auto &[handle, registration] : m_registrations)
            avahi_entry_group_free(registration.group);
        m_registrations.clear();
        m_resolvers.clear(); // freed with the client
        m_browser = nullptr;
        freeClient();
        m_poll = avahi_threaded_poll_new();
        if (!m_poll) {
            *error = QStringLiteral("DNS-SD: cannot start the Avahi poll thread");
            return false;
        }
        int code = 0;
        // Reset before the client is made, since avahi_client_new can call onClient before it
        // returns and a failure reported then must stay.
        m_clientFailed = false;
        m_client = avahi_client_new(avahi_threaded_poll_get(m_poll), AvahiClientFlags(0), &AvahiBrowser::onClient,
                                    this, &code);
        if (!m_client) {
            *error = avahiError(code);
            freeClient();
            return false;
        }
        if (avahi_threaded_poll_start(m_poll) < 0) {
            *error = QStringLiteral("DNS-SD: cannot start the Avahi poll thread");
            freeClient();
            return false;
        }
        return true;
    }

    // The poll thread must not be running. The client goes first because it still uses the poll
    // object's watches; either may be null.
    void freeClient()
    {
        if (m_client)
            avahi_client_free(m_client);
        if (m_poll)
            avahi_threaded_poll_free(m_poll);
        m_client = nullptr;
        m_poll = nullptr;
    }

    bool startBrowser(QString *error)
    {
        if (!ensureClient(error))
            return false;
        Locker lock(m_poll);
        m_browser = avahi_service_browser_new(m_client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, m_type.constData(),
                                              nullptr, AvahiLookupFlags(0), &AvahiBrowser::onBrowse, this);
        if (!m_browser) {
            *error = avahiError(avahi_client_errno(m_client));
            return false;
        }
        return true;
    }

    static void onClient(AvahiClient *client, AvahiClientState state, void *self)
    {
        auto *browser = static_cast<AvahiBrowser *>(self);
        if (state != AVAHI_CLIENT_FAILURE)
            return;
        // Makes the next ensureClient build a new client. The error is read from the client
        // argument, as m_client may not be set yet when Avahi calls this from inside
        // avahi_client_new.
        browser->m_clientFailed = true;
        if (browser->m_callbacks.browseError)
            browser->m_callbacks.browseError(avahiError(avahi_client_errno(client)));
    }

    static void onGroup(AvahiEntryGroup *group, AvahiEntryGroupState state, void *self)
    {
        auto *browser = static_cast<AvahiBrowser *>(self);
        if (state != AVAHI_ENTRY_GROUP_ESTABLISHED && state != AVAHI_ENTRY_GROUP_COLLISION
            && state != AVAHI_ENTRY_GROUP_FAILURE)
            return;
        for (auto &[handle, registration] : browser->m_registrations) {
            if (registration.group != group || !registration.done)
                continue;
            // Taken out before the call, so it runs once even if the group changes state again
            // later.
            const RegisterDone done = std::exchange(registration.done, {});
            if (state == AVAHI_ENTRY_GROUP_ESTABLISHED)
                done(true, QString());
            else
                done(false, avahiError(avahi_client_errno(avahi_entry_group_get_client(group))));
            return;
        }
    }

    static void onBrowse(AvahiServiceBrowser *, AvahiIfIndex interface, AvahiProtocol protocol, AvahiBrowserEvent event,
                         const char *name, const char *, const char *domain, AvahiLookupResultFlags, void *self)
    {
        auto *browser = static_cast<AvahiBrowser *>(self);
        const QString instance = QString::fromUtf8(name ? name : "");
        switch (event) {
        case AVAHI_BROWSER_NEW:
            if (!browser->m_seen.contains(instance) && browser->m_seen.size() >= kMaxInstances)
                break;
            ++browser->m_seen[instance];
            if (browser->m_callbacks.serviceChanged)
                browser->m_callbacks.serviceChanged(instance, false);
            // Resolved per announcement, on the interface it came from, so each can add an address
            // of its own.
            browser->startResolver(interface, protocol, name, domain);
            break;
        case AVAHI_BROWSER_REMOVE:
            // A source announced on several interfaces goes only when the last one goes.
            if (!browser->m_seen.contains(instance))
                break;
            // Announced on two interfaces a name stands at 2: the first removal leaves 1 and
            // reports nothing, the second reaches 0, forgets its addresses and reports it gone.
            if (--browser->m_seen[instance] <= 0) {
                browser->m_seen.remove(instance);
                browser->m_addresses.remove(instance);
                if (browser->m_callbacks.serviceChanged)
                    browser->m_callbacks.serviceChanged(instance, true);
            }
            break;
        case AVAHI_BROWSER_FAILURE:
            if (browser->m_callbacks.browseError)
                browser->m_callbacks.browseError(avahiError(avahi_client_errno(browser->m_client)));
            break;
        default:
            break;
        }
    }

    // Poll thread or under the poll lock. Requests beyond the pending limit are dropped.
    void startResolver(AvahiIfIndex interface, AvahiProtocol protocol, const char *name, const char *domain)
    {
        if (m_resolvers.size() >= kMaxPendingResolves)
            return;
        // The answer cannot overtake the insert: it comes on the poll thread, which is either
        // running this or kept out by the lock.
        if (AvahiServiceResolver *resolver =
                avahi_service_resolver_new(m_client, interface, protocol, name, m_type.constData(), domain,
                                           AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), &AvahiBrowser::onResolved, this))
            m_resolvers.insert(resolver);
    }

    // Each resolver serves for one event. An answer brings one address, and known gathers those of
    // the answers so far for the name, so two answers with different addresses lead to calls with
    // one address and then with two.
    static void onResolved(AvahiServiceResolver *resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
                           const char *name, const char *, const char *, const char *hostName,
                           const AvahiAddress *address, uint16_t port, AvahiStringList *txt, AvahiLookupResultFlags,
                           void *self)
    {
        auto *browser = static_cast<AvahiBrowser *>(self);
        const QString instance = QString::fromUtf8(name ? name : "");
        const bool kept = browser->m_addresses.contains(instance) || browser->m_addresses.size() < kMaxInstances;
        if (event == AVAHI_RESOLVER_FOUND && browser->m_callbacks.serviceResolved && kept) {
            QList<QHostAddress> &known = browser->m_addresses[instance];
            if (address) {
                char text[AVAHI_ADDRESS_STR_MAX] = {};
                avahi_address_snprint(text, sizeof text, address);
                const QHostAddress found(QString::fromLatin1(text));
                if (!found.isNull() && !known.contains(found)) {
                    if (known.size() >= kMaxAddresses)
                        known.removeFirst();
                    known << found;
                }
            }
            QMap<QString, QString> record;
            for (AvahiStringList *item = txt; item; item = avahi_string_list_get_next(item)) {
                char *key = nullptr;
                char *value = nullptr;
                // Key and value are copies that go back through avahi_free. A key without a value
                // is kept with an empty one, and a repeated key overwrites the earlier entry.
                if (avahi_string_list_get_pair(item, &key, &value, nullptr) == 0) {
                    record.insert(QString::fromUtf8(key), QString::fromUtf8(value ? value : ""));
                    avahi_free(key);
                    avahi_free(value);
                }
            }
            browser->m_callbacks.serviceResolved(instance, QString::fromUtf8(hostName ? hostName : ""), port, known,
                                                 record);
        }
        // Also reached after a failure or timeout. Leaving the set first keeps endBrowser from
        // freeing the resolver again.
        browser->m_resolvers.remove(resolver);
        avahi_service_resolver_free(resolver);
    }

    QByteArray m_type;
    Callbacks m_callbacks;
    AvahiThreadedPoll *m_poll = nullptr;
    AvahiClient *m_client = nullptr;
    AvahiServiceBrowser *m_browser = nullptr;
    // Poll thread only (or under the poll lock).
    std::atomic<bool> m_clientFailed{false};
    QSet<AvahiServiceResolver *> m_resolvers;
    // Announcements per name not yet withdrawn; entries leave at 0.
    QHash<QString, int> m_seen;
    QHash<QString, QList<QHostAddress>> m_addresses;
    std::map<int, Registration> m_registrations;
    // Counted up before use, so the first handle is 1 and 0 is left to mean failure.
    int m_lastHandle = 0;
};

} // namespace

// Does not contact the daemon: a missing one shows up later as browse's error or as handle 0, so
// the argument goes unused.
std::unique_ptr<ServiceBrowser> createServiceBrowser(QString *)
{
    return std::make_unique<AvahiBrowser>();
}

} // namespace kelm::omt
