/*
 * Builds the merged view of remote devices from the account's pairing list, the relay's live
 * table, LAN probe results and preview pictures. Account calls go through sendRequest and their
 * replies end in applyPairingReply or applyRevokeReply, while relay table changes reach
 * relayDevicesChanged, which starts probes and forgets devices that left. Each source keeps its
 * own container keyed by device id, and nothing merged is stored: deviceInfo and devices combine
 * them on demand. Watchers and wanted ids decide whether a table change starts a probe, and
 * previews are kept just while somebody watches.
 */
#include "call/devicedirectory.h"

#include "call/callvocabulary.h"
#include "call/deviceprobe.h"
#include "call/relayclient.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QSettings>

#include <algorithm>

namespace kelm::call {

namespace {

// Set by the constructor and cleared by the destructor, so instance() returns null while no
// directory exists.
DeviceDirectory *g_directory = nullptr;

QString signInNeeded()
{
    return QCoreApplication::translate("kelm::call::DeviceDirectory", "VASK 계정 로그인이 필요합니다.");
}

// Missing or wrongly typed JSON values become empty strings or 0, so a malformed entry still
// yields a record; applyPairingReply then drops it by its id. The name has its whitespace runs
// collapsed before the cut to 40 characters.
PairedDevice pairedFrom(const QJsonObject &entry)
{
    PairedDevice device;
    device.id = entry.value(QLatin1String("id")).toString();
    device.name = entry.value(QLatin1String("name")).toString().simplified().left(40);
    device.kind = entry.value(QLatin1String("kind")).toString();
    device.platform = entry.value(QLatin1String("platform")).toString();
    device.app = entry.value(QLatin1String("app")).toString();
    device.appVersion = entry.value(QLatin1String("app_version")).toString();
    device.createdAt = entry.value(QLatin1String("created_at")).toInteger();
    device.lastSeenAt = entry.value(QLatin1String("last_seen_at")).toInteger();
    return device;
}

} // namespace

DeviceDirectory::DeviceDirectory(RelayClient *relay, QObject *parent)
    : QObject(parent)
    , m_relay(relay)
    , m_probe(new DeviceProbe(this))
{
    // These defaults do not read the settings yet: the first markKnown does, so setKnownStore can
    // still replace them before anything is loaded.
    m_loadKnown = [] { return QSettings().value(QStringLiteral("devices/known")).toStringList(); };
    m_storeKnown = [](const QStringList &ids) { QSettings().setValue(QStringLiteral("devices/known"), ids); };
    g_directory = this;
    if (relay) {
        connect(relay, &RelayClient::devicesChanged, this, &DeviceDirectory::relayDevicesChanged);
        connect(relay, &RelayClient::devicePreview, this, &DeviceDirectory::storePreview);
    }
    connect(m_probe, &DeviceProbe::reached, this, &DeviceDirectory::probeReached);
    connect(m_probe, &DeviceProbe::finished, this, &DeviceDirectory::probeFinished);
}

DeviceDirectory::~DeviceDirectory()
{
    // A directory created later has taken over the pointer; destroying the older one must not
    // clear it.
    if (g_directory == this)
        g_directory = nullptr;
}

DeviceDirectory *DeviceDirectory::instance()
{
    return g_directory;
}

void DeviceDirectory::setRequestFunction(RequestFunction request)
{
    m_request = std::move(request);
}

// Resetting the loaded flag makes the next markKnown read from the new store. Ids known just to
// the old store count as new again and are announced.
void DeviceDirectory::setKnownStore(LoadKnown load, StoreKnown store)
{
    m_loadKnown = std::move(load);
    m_storeKnown = std::move(store);
    m_knownLoaded = false;
    m_known.clear();
}

// Callers check m_request first, since calling an empty std::function throws. The request function
// has to call its reply exactly once, because the pending count that holds back automatic
// refreshes depends on it.
void DeviceDirectory::sendRequest(const QString &path,
                                  std::function<void(int, const QString &, const QJsonObject &)> handle)
{
    // Raised before the call, so a reply delivered synchronously still finds a count to lower.
    ++m_pendingRequests;
    Q_EMIT changed();
    // A reply may arrive after the directory is gone. The handlers capture a plain `this`, which
    // is valid because this pointer is tested before they run.
    const QPointer<DeviceDirectory> self(this);
    m_request(path, QJsonObject(), [self, handle](int status, const QString &error, const QJsonObject &body) {
        if (!self)
            return;
        // Lowered before the handler, so slots on the changed() it emits already see the request
        // as done.
        --self->m_pendingRequests;
        handle(status, error, body);
    });
}

// Without a request function this just sets the sign-in hint; the PIN and list already held stay
// as they are.
void DeviceDirectory::refresh()
{
    if (!m_request) {
        m_message =
            QCoreApplication::translate("kelm::call::DeviceDirectory", "VASK 계정에 로그인하면 기기 PIN이 나옵니다.");
        Q_EMIT changed();
        return;
    }
    sendRequest(QStringLiteral("/api/app/pairing"), [this](int status, const QString &error, const QJsonObject &body) {
        applyPairingReply(status, error, body);
    });
}

// The reply is read like a pairing reply, so it replaces the device list along with the PIN.
// Without a request function, refresh() supplies the hint.
void DeviceDirectory::newPin()
{
    if (!m_request) {
        refresh();
        return;
    }
    sendRequest(QStringLiteral("/api/app/pairing/pin"),
                [this](int status, const QString &error, const QJsonObject &body) {
                    applyPairingReply(status, error, body);
                });
}

void DeviceDirectory::revoke(const QString &id)
{
    // The id becomes part of the request path: only the paired-device form may get there.
    if (!m_request || !isValidPairedDeviceId(id))
        return;
    sendRequest(QStringLiteral("/api/app/pairing/devices/%1/revoke").arg(id),
                [this, id](int status, const QString &error, const QJsonObject &body) {
                    applyRevokeReply(id, status, error, body);
                });
}

// Status 200 replaces the PIN and list as a whole. Other statuses keep both and change the
// message, so a passing network failure does not empty the view. Status 0 is treated as no
// connection; a 500 with an empty error text shows "500" in the message.
void DeviceDirectory::applyPairingReply(int status, const QString &error, const QJsonObject &body)
{
    if (status == 200) {
        m_message.clear();
        // Not reset afterwards: setWatcher uses it to fetch the list automatically just until the
        // first success.
        m_loaded = true;
        m_pin = body.value(QLatin1String("pin")).toString();
        m_paired.clear();
        for (const QJsonValue &entry : body.value(QLatin1String("devices")).toArray()) {
            PairedDevice device = pairedFrom(entry.toObject());
            if (isValidPairedDeviceId(device.id))
                m_paired.append(std::move(device));
        }
        // markKnown emits deviceRegistered, and a slot may call back and change m_paired; the loop
        // therefore runs over a copy, which is cheap through implicit sharing.
        const QList<PairedDevice> paired = m_paired;
        for (const PairedDevice &device : paired)
            markKnown(device.id, device.name);
        Q_EMIT changed();
        return;
    }
    if (status == 0)
        m_message =
            QCoreApplication::translate("kelm::call::DeviceDirectory", "계정 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.");
    else if (status == 401 || error == QLatin1String("invalid_grant") || error == QLatin1String("not_signed_in"))
        m_message = signInNeeded();
    else if (status == 429)
        m_message =
            QCoreApplication::translate("kelm::call::DeviceDirectory", "요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.");
    else
        m_message =
            QCoreApplication::translate("kelm::call::DeviceDirectory", "계정 서버 오류 (%1)")
                .arg(error.isEmpty() ? QString::number(status) : error.left(80));
    Q_EMIT changed();
}

// A 404 counts as already revoked, so the device is dropped here and at the relay just as for 200.
// Other failures leave it in the list and set a message.
void DeviceDirectory::applyRevokeReply(const QString &id, int status, const QString &error, const QJsonObject &body)
{
    if (status == 200 || status == 404) {
        if (m_relay)
            m_relay->revokeDevice(id);
        m_paired.removeIf([&id](const PairedDevice &device) { return device.id == id; });
        Q_EMIT revoked(id);
    }
    // A 404 passed to applyPairingReply would show a server error, so the list is fetched anew
    // instead.
    if (status == 404)
        refresh();
    else
        applyPairingReply(status, error, body);
}

// Announces an id the first time it is seen, whether it came from the account or the relay; the
// stored ids keep it quiet after a restart.
void DeviceDirectory::markKnown(const QString &id, const QString &name)
{
    if (!m_knownLoaded) {
        const QStringList stored = m_loadKnown ? m_loadKnown() : QStringList();
        m_known = QSet<QString>(stored.cbegin(), stored.cend());
        m_knownLoaded = true;
    }
    if (m_known.contains(id))
        return;
    m_known.insert(id);
    // The stored list is cut by sort order, not by age: with 203 ids, mid(3) keeps the last 200.
    // m_known itself is not cut, so ids left out stay known for this run.
    QStringList sorted(m_known.cbegin(), m_known.cend());
    std::sort(sorted.begin(), sorted.end());
    if (sorted.size() > kMaxKnown)
        sorted = sorted.mid(sorted.size() - kMaxKnown);
    if (m_storeKnown)
        m_storeKnown(sorted);
    Q_EMIT deviceRegistered(id, name);
}

bool DeviceDirectory::relayHolds(const QString &id) const
{
    return m_relay && m_relay->devices().contains(id);
}

void DeviceDirectory::relayDevicesChanged()
{
    // Iterates over a copy, because markKnown emits a signal whose slots may cause the relay's
    // table to change.
    const QHash<QString, RelayDevice> table = m_relay ? m_relay->devices() : QHash<QString, RelayDevice>();
    QSet<QString> current;
    bool unpaired = false;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        current.insert(it.key());
        const bool isPaired = std::any_of(m_paired.cbegin(), m_paired.cend(),
                                          [&](const PairedDevice &device) { return device.id == it.key(); });
        unpaired = unpaired || !isPaired;
        markKnown(it.key(), it->name);
        if (!m_watchers.isEmpty() || m_wanted.contains(it.key()))
            probeDevice(it.key());
    }
    // Devices in the previous table but not in this one lose their live state. Removing the probe
    // key matters most: a device returning with the same addresses would otherwise not be probed
    // again.
    for (const QString &gone : std::as_const(m_relayIds)) {
        if (current.contains(gone))
            continue;
        m_localStates.remove(gone);
        m_lanAddresses.remove(gone);
        m_probeKeys.remove(gone);
        m_previews.remove(gone);
        m_previewTimes.remove(gone);
        m_probe->cancel(gone);
    }
    m_relayIds = current;
    // A device the relay knows but the pairing list lacks suggests the list is out of date. The
    // pending check keeps a burst of table changes from stacking requests.
    if (unpaired && m_request && m_pendingRequests == 0)
        refresh();
    Q_EMIT changed();
}

void DeviceDirectory::probeDevice(const QString &id)
{
    if (!m_relay)
        return;
    const RelayDevice device = m_relay->devices().value(id);
    const QString key = QStringLiteral("%1|%2|%3")
                            .arg(QString::number(device.probePort), device.probeId,
                                 device.probeAddresses.join(QLatin1Char(',')));
    const auto known = m_probeKeys.constFind(id);
    if (known != m_probeKeys.cend() && *known == key)
        return;
    m_probeKeys.insert(id, key);
    if (device.probePort > 0 && !device.probeAddresses.isEmpty()) {
        // Set before the probe starts, because a connection may fail at once and its result must
        // not be overwritten by "probing".
        m_localStates.insert(id, 1);
        m_probe->probe(id, device.probeAddresses, device.probePort, device.probeId, m_probeTimeoutMs);
    } else {
        m_localStates.insert(id, 3);
    }
}

void DeviceDirectory::probeReached(const QString &device, const QString &address)
{
    if (relayHolds(device))
        m_lanAddresses.insert(device, address);
}

void DeviceDirectory::probeFinished(const QString &device, bool local)
{
    // A refused probe reports through the event loop, where cancel() cannot withdraw it, so the
    // result may come after the device left the table.
    if (!relayHolds(device))
        return;
    m_localStates.insert(device, local ? 2 : 3);
    if (!local)
        m_lanAddresses.remove(device);
    Q_EMIT changed();
}

void DeviceDirectory::storePreview(const QString &id, const QByteArray &jpeg)
{
    // Previews were cleared when the last watcher left; a late one must not bring them back.
    if (m_watchers.isEmpty())
        return;
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // Together with the fixed "jpeg" format this keeps the reader from choosing another decoder by
    // content.
    reader.setDecideFormatFromContent(false);
    // The header's size first: a small file may still announce a huge picture.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPreviewSide || size.height() > kMaxPreviewSide)
        return;
    const QImage picture = reader.read();
    if (picture.isNull() || picture.width() > kMaxPreviewSide || picture.height() > kMaxPreviewSide)
        return;
    m_previews.insert(id, picture);
    m_previewTimes.insert(id, QDateTime::currentDateTime());
    Q_EMIT previewChanged(id);
}

// The pointer serves just as an identity and is not dereferenced. Work happens when the set turns
// from empty to non-empty or back: with two watchers, adding the second or removing the first
// returns early.
void DeviceDirectory::setWatcher(const void *watcher, bool on)
{
    const bool wasEmpty = m_watchers.isEmpty();
    if (on)
        m_watchers.insert(watcher);
    else
        m_watchers.remove(watcher);
    if (wasEmpty == m_watchers.isEmpty())
        return;
    const bool watching = !m_watchers.isEmpty();
    if (m_relay)
        m_relay->setWatching(watching);
    if (watching) {
        // While nobody watched, table changes probed just the wanted devices, so the others are
        // caught up here.
        reprobe();
        if (!m_loaded && m_request && m_pendingRequests == 0)
            refresh();
    } else {
        m_previews.clear();
        m_previewTimes.clear();
    }
    Q_EMIT watchingChanged(watching);
}

// Newly wanted devices are probed now if the relay holds them, otherwise when relayDevicesChanged
// sees them arrive. Devices no longer wanted keep their results.
void DeviceDirectory::setWantedDevices(const QSet<QString> &ids)
{
    if (ids == m_wanted)
        return;
    const QSet<QString> added = ids - m_wanted;
    m_wanted = ids;
    if (!m_relay)
        return;
    for (const QString &id : added) {
        if (relayHolds(id))
            probeDevice(id);
    }
}

void DeviceDirectory::reprobe()
{
    if (!m_relay)
        return;
    const QList<QString> ids = m_relay->devices().keys();
    for (const QString &id : ids) {
        // Forgetting the key gets past the same-key test in probeDevice, which would otherwise
        // skip an unchanged device.
        m_probeKeys.remove(id);
        probeDevice(id);
    }
    Q_EMIT changed();
}

// Pairing data is filled in first, then the relay's live values replace it. An offline device
// keeps the defaults, such as battery -1 and localState 0; an unknown id gives a record holding
// just that id.
DeviceInfo DeviceDirectory::deviceInfo(const QString &id) const
{
    DeviceInfo info;
    info.id = id;
    for (const PairedDevice &device : m_paired) {
        if (device.id != id)
            continue;
        info.name = device.name;
        info.kind = device.kind;
        info.platform = device.platform;
        info.app = device.app;
    }
    if (!relayHolds(id))
        return info;
    const RelayDevice device = m_relay->devices().value(id);
    info.online = true;
    info.name = device.name;
    info.kind = device.kind;
    info.platform = device.platform;
    info.app = device.app;
    info.battery = device.battery;
    info.charging = device.charging;
    info.net = device.network;
    info.sending = device.sending;
    info.input = device.input;
    info.canPreview = device.hasPreview;
    info.omtName = device.omtName;
    info.omtPort = device.omtPort;
    info.addresses = device.probeAddresses;
    info.localState = m_localStates.value(id, 0);
    info.preview = m_previews.value(id);
    info.previewTime = m_previewTimes.value(id);
    info.lanAddress = m_lanAddresses.value(id);
    return info;
}

// Joins paired and relay ids without duplicates. The kind is tested on the merged record, since
// the relay's kind may replace the paired one.
QList<DeviceInfo> DeviceDirectory::devices(const QString &kind) const
{
    QStringList ids;
    for (const PairedDevice &device : m_paired) {
        if (!ids.contains(device.id))
            ids.append(device.id);
    }
    if (m_relay) {
        for (auto it = m_relay->devices().cbegin(); it != m_relay->devices().cend(); ++it) {
            if (!ids.contains(it.key()))
                ids.append(it.key());
        }
    }
    QList<DeviceInfo> records;
    for (const QString &id : std::as_const(ids)) {
        DeviceInfo info = deviceInfo(id);
        if (kind.isEmpty() || info.kind == kind)
            records.append(std::move(info));
    }
    // Online devices come first, then names in locale order; the stable sort leaves paired devices
    // with equal names in list order.
    std::stable_sort(records.begin(), records.end(), [](const DeviceInfo &a, const DeviceInfo &b) {
        if (a.online != b.online)
            return a.online;
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return records;
}

} // namespace kelm::call
