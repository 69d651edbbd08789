/*
 * Polls the network links on one worker thread, times connections on another, and folds both
 * answers into state that only the monitor's own thread changes. The watcher bits drive it all:
 * the first bit starts polling, the last one to go stops it and drops the tracked adapters, and
 * the network window's bit alone controls the probe. Each snapshot is posted back, merged into
 * rates and histories, and then used to number the links, in that order because numbering needs
 * the fresh presence marks. Workers never touch the members directly; they post results through
 * queued calls. The destructor must end both threads before the private state goes, since their
 * lambdas hold raw pointers into it.
 */
#include "ui/net/networkmonitor.h"

#include "platform/net/netprobe.h"
#include "platform/net/nettexts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace kelm::platform::net {

namespace {

constexpr int kPollMs = 1000;
constexpr int kProbeEveryMs = 5000;
constexpr int kProbeDeadlineMs = 3000;
constexpr qint64 kLongestIntervalMs = 10000;
constexpr int kHistoryLength = 60;
constexpr quint64 kErrorGrowthMinimum = 5;

// An unknown rate arrives as -1 and is stored as 0, so a history has no negative values. The
// oldest samples leave once there are more than 60, which at one poll a second is about a minute.
void pushSample(QList<double> &history, double value)
{
    history.append(std::max(value, 0.0));
    while (history.size() > kHistoryLength)
        history.removeFirst();
}

bool isPseudo(const AdapterInfo &adapter)
{
    return isPseudoInterface(adapter.alias, adapter.description);
}

// Names in reading order, case ignored, runs of digits compared as numbers ("eth2" before
// "eth10"); the system collator cannot be relied on for the numbers.
bool naturalLess(const QString &a, const QString &b)
{
    // Both names are walked in step, each with its own index because digit runs may differ in
    // length. For "eth2" and "eth10" the letters match, then the runs "2" and "10" are compared by
    // length, 1 < 2, so "eth2" comes first.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && a.at(i).isDigit())
                ++i;
            while (j < b.size() && b.at(j).isDigit())
                ++j;
            // Leading zeros do not count; then the longer run is the larger number.
            QStringView numberA = QStringView(a).mid(startA, i - startA);
            QStringView numberB = QStringView(b).mid(startB, j - startB);
            while (numberA.size() > 1 && numberA.front() == QLatin1Char('0'))
                numberA = numberA.mid(1);
            while (numberB.size() > 1 && numberB.front() == QLatin1Char('0'))
                numberB = numberB.mid(1);
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (const int order = numberA.compare(numberB); order != 0)
                return order < 0;
            // Equal numbers, even when written "02" and "2", leave both indexes behind their runs
            // and the comparison goes on from there.
            continue;
        }
        const QChar ca = a.at(i).toCaseFolded();
        const QChar cb = b.at(j).toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // One name is used up here, so the one with less text left sorts first: "eth" before "eth0".
    // Equal remainders give false, as a strict ordering for the sort requires.
    return a.size() - i < b.size() - j;
}

// Skips self-assigned 169.254 addresses, which reach only the local segment. An empty result means
// the link has no IPv4 address to probe from.
QString firstIpv4ForProbe(const QStringList &addresses)
{
    for (const QString &address : addresses) {
        if (!address.startsWith(QLatin1String("169.254.")))
            return address;
    }
    return QString();
}

// Skips link-local addresses starting with fe8 and unique local ones starting with fc or fd, since
// neither is routed on the public internet. The result is empty when no other address is left.
QString firstIpv6ForProbe(const QStringList &addresses)
{
    for (const QString &address : addresses) {
        const QString lower = address.toLower();
        if (!lower.startsWith(QLatin1String("fe8")) && !lower.startsWith(QLatin1String("fd"))
            && !lower.startsWith(QLatin1String("fc")))
            return address;
    }
    return QString();
}

} // namespace

bool counterDelta(quint64 a, quint64 b, int widthBits, quint64 *delta)
{
    if (b >= a) {
        *delta = b - a;
        return true;
    }
    // A width of 64 is left out because shifting a 64-bit value by 64 is undefined. With 32 bits,
    // a = 4294967000 and b = 500 give a wrapped growth of 796, which is accepted. A reset from
    // 1000 to 0 would give 4294966296, more than half the range, and is refused.
    if (widthBits >= 1 && widthBits <= 63) {
        const quint64 range = quint64(1) << widthBits;
        if (a < range && b < range) {
            const quint64 wrapped = b + range - a;
            if (wrapped < range / 2) {
                *delta = wrapped;
                return true;
            }
        }
    }
    return false;
}

// What the two worker threads need, kept apart from the state viewers read. The workers and the
// poll timer live on their threads, while probeTimer and the two bool flags are used only on the
// monitor's thread.
struct NetworkMonitor::Private
{
    QThread statusThread;
    QThread probeThread;
    QObject *statusWorker = nullptr;
    QTimer *pollTimer = nullptr;
    QObject *probeWorker = nullptr;
    QTimer probeTimer;
    BackendFactory backendFactory;
    std::unique_ptr<Backend> backend; // made, used and destroyed on statusThread
    std::function<void()> poll;       // statusThread: one snapshot, posted to the monitor
    // Shared by both sides: the monitor's thread sets it to end a probe, and the probe thread
    // reads it during and after the run.
    std::atomic<quint8> probeStop{0};
    // Keeps at most one probe queued or running; set when it is posted and cleared when its answer
    // arrives.
    bool probeInFlight = false;
    bool polling = false;
};

NetworkMonitor::NetworkMonitor(QObject *parent, BackendFactory backendFactory)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->backendFactory = std::move(backendFactory);
    d->statusThread.setObjectName(QStringLiteral("VASK network status"));
    d->probeThread.setObjectName(QStringLiteral("VASK network probe"));
    // The workers have no parent because Qt refuses to move an object that has one to another
    // thread. The timer is a child of its worker, so it moves along with it.
    d->statusWorker = new QObject;
    d->pollTimer = new QTimer(d->statusWorker);
    d->pollTimer->setInterval(kPollMs);
    d->statusWorker->moveToThread(&d->statusThread);
    Private *p = d.get();
    // The back end is made here rather than in the constructor so that it is created on the status
    // thread, which also uses and destroys it.
    d->poll = [this, p] {
        if (!p->backend)
            p->backend = p->backendFactory ? p->backendFactory() : makeBackend();
        Snapshot snapshot = p->backend->snapshot();
        // The destructor stops this timer before the monitor goes, so the monitor is alive here;
        // a posted answer still pending at its end is dropped with it.
        QMetaObject::invokeMethod(this, [this, snapshot = std::move(snapshot)] { applySnapshot(snapshot); },
                                  Qt::QueuedConnection);
    };
    // Naming the worker as the context makes the lambda run on the status thread, where the worker
    // lives.
    connect(d->pollTimer, &QTimer::timeout, d->statusWorker, [p] { p->poll(); });
    d->probeWorker = new QObject;
    d->probeWorker->moveToThread(&d->probeThread);
    d->statusThread.start(QThread::LowPriority);
    d->probeThread.start(QThread::LowPriority);
    d->probeTimer.setInterval(kProbeEveryMs);
    connect(&d->probeTimer, &QTimer::timeout, this, &NetworkMonitor::startProbe);
}

NetworkMonitor::~NetworkMonitor()
{
    // Raised first so that a probe still running is told to stop before its thread is waited for
    // below.
    d->probeStop = 1;
    d->probeTimer.stop();
    Private *p = d.get();
    // A timer may be stopped only from its own thread, and the back end must die on the thread
    // that made it. The call blocks, so no poll can start after it returns; it needs the status
    // thread's event loop to be still running.
    QMetaObject::invokeMethod(
        d->statusWorker,
        [p] {
            p->pollTimer->stop();
            p->backend.reset();
        },
        Qt::BlockingQueuedConnection);
    d->statusThread.quit();
    d->probeThread.quit();
    // Both threads must have finished before the workers are deleted from here and before the
    // private state, with the stop flag a probe reads, is freed.
    d->statusThread.wait();
    d->probeThread.wait();
    delete d->statusWorker;
    delete d->probeWorker;
}

qint64 NetworkMonitor::now() const
{
    return m_lastUpdateMs > 0 ? m_lastUpdateMs : monotonicMs();
}

// Several bits can be set or cleared in one call. Setting a bit that is already set changes
// nothing, so repeated calls from a viewer do not restart timers or clear histories.
void NetworkMonitor::setWatchers(int bits, bool on)
{
    const quint32 before = m_watchers;
    if (on)
        m_watchers |= quint32(bits);
    else
        m_watchers &= ~quint32(bits);
    if (m_watchers != before)
        applyWatchers();
}

// Brings the two timers in line with the watcher bits. Polling depends on whether any bit is set
// and the probe on the network window's bit only, so closing that window while the status bar
// still watches ends the probe but keeps the histories.
void NetworkMonitor::applyWatchers()
{
    const bool pollingWanted = m_watchers != 0;
    if (pollingWanted != d->polling) {
        d->polling = pollingWanted;
        Private *p = d.get();
        QMetaObject::invokeMethod(
            d->statusWorker,
            [p, pollingWanted] {
                if (pollingWanted) {
                    // The timer would first fire after a full second, so one poll is run at once
                    // to give a new viewer its data quickly.
                    p->pollTimer->start();
                    p->poll();
                } else {
                    p->pollTimer->stop();
                }
            },
            Qt::QueuedConnection);
        if (!pollingWanted) {
            // Histories start afresh when a viewer returns; the numbering stays.
            m_adapters.clear();
            // Zero means no snapshot yet, which makes now() fall back to the clock.
            m_lastUpdateMs = 0;
            m_nextOrder = 0;
        }
    }
    if (m_watchers & WatchNetworkWindow) {
        if (!d->probeTimer.isActive()) {
            d->probeStop = 0;
            d->probeTimer.start();
            // Without adapters there is nothing to probe yet, so the mark stays and the next
            // applied snapshot starts the first round. It also stays when an earlier probe is
            // still in flight, because startProbe() then returns before clearing it.
            m_probeDue = true;
            if (!m_adapters.isEmpty())
                startProbe();
        }
    } else if (d->probeTimer.isActive()) {
        d->probeTimer.stop();
        d->probeStop = 1;
        m_probeResults.clear();
        m_probeDue = false;
        // Tells viewers that the results were just emptied.
        Q_EMIT probesUpdated();
    }
}

void NetworkMonitor::setShowVirtual(bool show)
{
    if (show == m_showVirtual)
        return;
    m_showVirtual = show;
    Q_EMIT updated();
}

void NetworkMonitor::setLinkSlotsKey(const QString &key)
{
    // An empty key keeps the current numbering in memory and turns saving off, because
    // saveLinkSlots() checks the same key.
    m_slotsKey = key;
    if (key.isEmpty())
        return;
    std::array<QString, kLinkSlotCount> loaded;
    const QStringList entries = QSettings().value(key).toStringList();
    for (const QString &entry : entries) {
        // Entries look like "2=id", with numbers counted from 1, so this one fills index 1. Only
        // the first "=" splits, so an id may contain more of them. Entries with a number out of
        // range, an empty id or an id already loaded are skipped.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals < 1)
            continue;
        bool ok = false;
        const int number = entry.left(equals).toInt(&ok, 10);
        const QString id = entry.mid(equals + 1);
        if (!ok || number < 1 || number > kLinkSlotCount || id.isEmpty()
            || std::find(loaded.begin(), loaded.end(), id) != loaded.end())
            continue;
        loaded[number - 1] = id;
    }
    m_linkSlots = loaded;
}

// All slots are emptied before assigning, so the present links take the lowest numbers in the
// order they were first seen, and a link that is away loses its number.
void NetworkMonitor::resetLinkSlots()
{
    for (QString &slot : m_linkSlots)
        slot.clear();
    assignLinkSlots();
    saveLinkSlots();
    Q_EMIT updated();
}

QList<AdapterInfo> NetworkMonitor::listedAdapters() const
{
    QList<AdapterInfo> listed;
    for (const AdapterInfo &adapter : m_adapters) {
        // Filtering happens on reading, not on merging, so showing virtual adapters needs no new
        // snapshot and their histories are already there.
        if (isPseudo(adapter) || (!m_showVirtual && (adapter.isVirtual || adapter.isLoopback)))
            continue;
        listed.append(adapter);
    }
    std::stable_sort(listed.begin(), listed.end(), [](const AdapterInfo &a, const AdapterInfo &b) {
        const bool aReal = !a.isVirtual && !a.isLoopback;
        const bool bReal = !b.isVirtual && !b.isLoopback;
        if (aReal != bReal)
            return aReal;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.order < b.order;
    });
    return listed;
}

QString NetworkMonitor::slotAdapterId(int slot) const
{
    return slot >= 0 && slot < kLinkSlotCount ? m_linkSlots[size_t(slot)] : QString();
}

void NetworkMonitor::applySnapshot(const Snapshot &snapshot)
{
    // An answer posted just before the last watcher left can still arrive; merging it would refill
    // the list that was cleared.
    if (m_watchers == 0)
        return;
    mergeSnapshot(snapshot);
    if (assignLinkSlots())
        saveLinkSlots();
    m_backendName = snapshot.backendName;
    m_errorText = snapshot.errorText;
    m_wifiNote = snapshot.wifiNote;
    Q_EMIT updated();
    // Catches up on a probe that was due before any adapter was known.
    if (m_probeDue && (m_watchers & WatchNetworkWindow))
        startProbe();
}

void NetworkMonitor::mergeSnapshot(const Snapshot &snapshot)
{
    const qint64 now = snapshot.timeMs >= 1 ? snapshot.timeMs : monotonicMs();
    QSet<QString> seen;
    QList<AdapterState> fresh;
    for (const AdapterState &state : snapshot.adapters) {
        // Adapters are matched by id, so an empty id cannot be tracked, and of several with the
        // same id the first one counts.
        if (state.id.isEmpty() || seen.contains(state.id))
            continue;
        seen.insert(state.id);
        AdapterInfo *known = nullptr;
        for (AdapterInfo &tracked : m_adapters) {
            if (tracked.id == state.id)
                known = &tracked;
        }
        if (!known) {
            // New adapters are held back until the whole snapshot is read, so that their order
            // numbers can follow their names.
            fresh.append(state);
            continue;
        }
        AdapterInfo &b = *known;
        double rx = -1;
        double tx = -1;
        const qint64 interval = now - b.lastSampleMs;
        // No rate is computed after an absence, for a time that did not advance, or over a gap
        // longer than 10 s; it stays at -1, meaning unknown.
        if (b.present && interval >= 1 && interval <= kLongestIntervalMs) {
            const int width = state.counterBits;
            quint64 bytesIn = 0, bytesOut = 0, errorsIn = 0, errorsOut = 0, packetsIn = 0, packetsOut = 0;
            // Bytes become bits per second: 1250000 bytes in 1000 ms are 10000000 bit/s. A counter
            // that was reset leaves the rate unknown instead of giving a huge value.
            if (counterDelta(b.bytesIn, state.bytesIn, width, &bytesIn))
                rx = double(bytesIn) * 8.0 * 1000.0 / double(interval);
            if (counterDelta(b.bytesOut, state.bytesOut, width, &bytesOut))
                tx = double(bytesOut) * 8.0 * 1000.0 / double(interval);
            if (counterDelta(b.errorsIn, state.errorsIn, width, &errorsIn)
                && counterDelta(b.errorsOut, state.errorsOut, width, &errorsOut)) {
                const quint64 errors = errorsIn + errorsOut;
                const bool packetsKnown = counterDelta(b.packetsIn, state.packetsIn, width, &packetsIn)
                                          && counterDelta(b.packetsOut, state.packetsOut, width, &packetsOut);
                // At least 0.5 % of all packets of the step were errors.
                if (errors >= kErrorGrowthMinimum
                    && (!packetsKnown || errors * 1000 >= 5 * (packetsIn + packetsOut + errors)))
                    b.lastErrorGrowthMs = now;
            }
        }
        b.rxBitsPerSecond = rx;
        b.txBitsPerSecond = tx;
        pushSample(b.rxHistory, rx);
        pushSample(b.txHistory, tx);
        // The old counters are overwritten only now, after the deltas above have read them.
        b = state;
        b.present = true;
        b.lastSampleMs = now;
    }

    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const AdapterState &a, const AdapterState &b) { return naturalLess(a.alias, b.alias); });
    for (const AdapterState &state : std::as_const(fresh)) {
        AdapterInfo added;
        added = state;
        added.present = true;
        // The order number grows with each new adapter and is not reused while polling goes on, so
        // a later arrival sorts behind the earlier ones of its kind.
        added.order = m_nextOrder++;
        added.lastSampleMs = now;
        m_adapters.append(added);
    }

    // Runs backwards because removeAt() shifts the entries behind the removed one, which have
    // already been handled.
    for (qsizetype i = m_adapters.size() - 1; i >= 0; --i) {
        AdapterInfo &adapter = m_adapters[i];
        if (seen.contains(adapter.id))
            continue;
        if (adapter.isVirtual || adapter.isLoopback || isPseudo(adapter)) {
            m_adapters.removeAt(i);
            continue;
        }
        // A real link that went away stays, marked, so its card and number do not jump.
        adapter.present = false;
        adapter.rxBitsPerSecond = -1;
        adapter.txBitsPerSecond = -1;
        // Zero samples keep the histories of an absent link moving in step with the others.
        pushSample(adapter.rxHistory, 0);
        pushSample(adapter.txHistory, 0);
    }
    m_lastUpdateMs = now;
}

// Gives a number to each present real link that has none and returns true when the table changed,
// so that the caller saves only then. Links that already hold a slot are never moved.
bool NetworkMonitor::assignLinkSlots()
{
    QSet<QString> presentIds;
    for (const AdapterInfo &adapter : std::as_const(m_adapters)) {
        if (adapter.present)
            presentIds.insert(adapter.id);
    }
    QList<const AdapterInfo *> byOrder;
    for (const AdapterInfo &adapter : std::as_const(m_adapters))
        byOrder.append(&adapter);
    std::stable_sort(byOrder.begin(), byOrder.end(),
                     [](const AdapterInfo *a, const AdapterInfo *b) { return a->order < b->order; });
    bool changed = false;
    for (const AdapterInfo *adapter : std::as_const(byOrder)) {
        if (!adapter->present || adapter->isVirtual || adapter->isLoopback || isPseudo(*adapter) || adapter->id.isEmpty()
            || slotOf(m_linkSlots.data(), adapter->id) >= 0)
            continue;
        // Wi-Fi has the single slot kWifiSlot; other kinds share the slots below it. The two
        // groups cannot take each other's numbers.
        const int first = adapter->kind == WiFi ? kWifiSlot : 0;
        const int last = adapter->kind == WiFi ? kWifiSlot : kWifiSlot - 1;
        int chosen = -1;
        for (int slot = first; slot <= last && chosen < 0; ++slot) {
            if (m_linkSlots[size_t(slot)].isEmpty())
                chosen = slot;
        }
        // A vanished link gives its number away only when no number is free.
        for (int slot = first; slot <= last && chosen < 0; ++slot) {
            if (!presentIds.contains(m_linkSlots[size_t(slot)]))
                chosen = slot;
        }
        // Every slot of the group belongs to a present link, so this one stays without a number
        // until a later snapshot finds room.
        if (chosen < 0)
            continue;
        m_linkSlots[size_t(chosen)] = adapter->id;
        changed = true;
    }
    return changed;
}

void NetworkMonitor::saveLinkSlots() const
{
    if (m_slotsKey.isEmpty())
        return;
    QStringList entries;
    // Written as number=id counted from 1, the form setLinkSlotsKey() reads back. With no slot
    // filled the key is removed instead of storing an empty list.
    for (int slot = 0; slot < kLinkSlotCount; ++slot) {
        if (!m_linkSlots[size_t(slot)].isEmpty())
            entries << QStringLiteral("%1=%2").arg(slot + 1).arg(m_linkSlots[size_t(slot)]);
    }
    QSettings settings;
    if (entries.isEmpty())
        settings.remove(m_slotsKey);
    else
        settings.setValue(m_slotsKey, entries);
}

void NetworkMonitor::startProbe()
{
    // A timer tick during a running probe is dropped, not queued, so slow rounds cannot pile up.
    if (!(m_watchers & WatchNetworkWindow) || d->probeInFlight)
        return;
    m_probeDue = false;
    const QString target = probeTarget();
    QList<ProbeRequest> requests;
    for (const AdapterInfo &adapter : listedAdapters()) {
        if (!adapter.present || adapter.status != Up || adapter.isLoopback)
            continue;
        // A link that is up but has no usable address gets its failed result here, without a round
        // trip to the probe thread.
        if (!hasUsableAddress(adapter)) {
            m_probeResults.insert(adapter.id, ProbeResult{adapter.id, false, -1,
                                                          QCoreApplication::translate("QObject", "주소 없음"),
                                                          monotonicMs()});
            continue;
        }
        requests.append(ProbeRequest{adapter.id, adapter.ifIndex, firstIpv4ForProbe(adapter.ipv4),
                                     firstIpv6ForProbe(adapter.ipv6)});
    }
    // Without a configured target nothing leaves the machine.
    if (requests.isEmpty() || target.isEmpty()) {
        // The results entered above for links without an address still have to reach the viewers.
        Q_EMIT probesUpdated();
        return;
    }
    d->probeInFlight = true;
    std::atomic<quint8> *stop = &d->probeStop;
    QMetaObject::invokeMethod(
        d->probeWorker,
        [this, stop, target, requests] {
            // Blocks the probe thread, not the GUI. The stop flag is read right afterwards, so
            // results of a probe that was cancelled on the way are marked stale.
            const QList<ProbeResult> results = probeReachability(target, requests, kProbeDeadlineMs, stop);
            const bool stale = stop->load() != 0;
            QMetaObject::invokeMethod(this, [this, results, stale] { receiveProbe(results, stale); },
                                      Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void NetworkMonitor::receiveProbe(const QList<ProbeResult> &results, bool stale)
{
    // Cleared before the stale check; otherwise a cancelled probe would keep any later one from
    // starting.
    d->probeInFlight = false;
    // Late results must not refill the table that was emptied when the network window stopped
    // watching.
    if (stale || !(m_watchers & WatchNetworkWindow))
        return;
    for (const ProbeResult &result : results)
        m_probeResults.insert(result.id, result);
    Q_EMIT probesUpdated();
}

} // namespace kelm::platform::net
