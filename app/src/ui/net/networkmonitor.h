// The one watcher of the computer's network links. The status bar and the network window set a
// watcher bit while they are visible; while any bit is set a low-priority thread ("VASK network
// status") takes a snapshot a second and the monitor merges it here: rates, histories, error
// growth and the LAN/Wi-Fi link numbering (stored under a settings key). While the network window
// watches, a second thread ("VASK network probe") times a TCP connect from every usable link to
// the probe target every 5 s. Everything a viewer reads lives on the GUI thread and changes only
// there.
#pragma once

#include "platform/net/netbackend.h"
#include "platform/net/netrecords.h"
#include "platform/net/nettexts.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace kelm::platform::net {

// A counter's growth from a to b with the given width in bits; false for a reset or an unknown
// width. A wrapped counter counts when the growth is below half its range.
bool counterDelta(quint64 a, quint64 b, int widthBits, quint64 *delta);

class NetworkMonitor : public QObject
{
    Q_OBJECT

public:
    enum Watcher : int {
        WatchStatusBar = 1,
        WatchNetworkWindow = 2, // also runs the reachability probe
    };
    using BackendFactory = std::function<std::unique_ptr<Backend>()>;

    // The factory is called on the status thread at the first poll; empty: the system's back end.
    explicit NetworkMonitor(QObject *parent = nullptr, BackendFactory backendFactory = {});
    ~NetworkMonitor() override;

    void setWatchers(int bits, bool on);
    // Lists virtual and loopback adapters too; emits updated when it changed.
    void setShowVirtual(bool show);
    // Stores the key and loads the link numbering from it.
    void setLinkSlotsKey(const QString &key);
    // Forgets the numbering, numbers the present links again and stores it.
    void resetLinkSlots();
    // The adapters to show: no pseudo-interfaces, virtual ones only on request; real ones first,
    // then by kind and first-seen order.
    QList<AdapterInfo> listedAdapters() const;
    QString slotAdapterId(int slot) const;
    // The poll's answer: merged, links numbered, texts taken, updated emitted; ignored while
    // nobody watches.
    void applySnapshot(const Snapshot &snapshot);
    // Folds one snapshot into the tracked adapters: rates, histories, error growth, vanished links.
    void mergeSnapshot(const Snapshot &snapshot);

    const QList<AdapterInfo> &adapters() const { return m_adapters; }
    const std::array<QString, kLinkSlotCount> &linkSlots() const { return m_linkSlots; }
    qint64 lastUpdateMs() const { return m_lastUpdateMs; }
    // lastUpdateMs, or the clock now before the first snapshot.
    qint64 now() const;
    bool showVirtual() const { return m_showVirtual; }
    const QHash<QString, ProbeResult> &probeResults() const { return m_probeResults; }
    QString backendName() const { return m_backendName; }
    QString errorText() const { return m_errorText; }
    QString wifiNote() const { return m_wifiNote; }
    int watchers() const { return int(m_watchers); }

Q_SIGNALS:
    void updated();
    void probesUpdated();

private:
    struct Private;

    void applyWatchers();
    bool assignLinkSlots();
    void saveLinkSlots() const;
    void startProbe();
    void receiveProbe(const QList<ProbeResult> &results, bool stale);

    QList<AdapterInfo> m_adapters;
    qint64 m_lastUpdateMs = 0;
    qint32 m_nextOrder = 0;
    QHash<QString, ProbeResult> m_probeResults;
    quint32 m_watchers = 0;
    bool m_showVirtual = false;
    QString m_backendName;
    QString m_errorText;
    QString m_wifiNote;
    bool m_probeDue = false;
    std::array<QString, kLinkSlotCount> m_linkSlots;
    QString m_slotsKey;
    std::unique_ptr<Private> d;
};

} // namespace kelm::platform::net
