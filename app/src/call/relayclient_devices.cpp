// The paired devices the relay lists: their records, previews and start and stop commands.
#include "call/relayclient.h"

namespace kelm::call {

namespace {

// This many bytes encode to 87384 Base64 characters; the text limit below comes to 87388.
constexpr qsizetype kMaxPreviewBytes = 65536;
// Base64 of kMaxPreviewBytes with room for padding: longer texts are not decoded at all.
constexpr qsizetype kMaxPreviewText = (kMaxPreviewBytes + 2) / 3 * 4 + 4;

// A value that is not a string gives an empty one. The length counts UTF-16 units.
QString cut(const QJsonValue &value, qsizetype length)
{
    return value.toString().left(length);
}

int boundedInt(const QJsonValue &value, int fallback, int low, int high)
{
    if (!value.isDouble())
        return fallback;
    // Bounded as a double before the cast, because converting a huge number to int would be
    // undefined. For the battery 150 becomes 100 and 57.9 becomes 57; a missing value gives the
    // fallback.
    return int(qBound(double(low), value.toDouble(), double(high)));
}

QJsonObject command(const char *type, const QString &device, const QString &input)
{
    return QJsonObject{{QStringLiteral("t"), QLatin1String(type)},
                       {QStringLiteral("id"), device},
                       {QStringLiteral("input"), input}};
}

} // namespace

RelayDevice parseRelayDevice(const QJsonObject &object)
{
    RelayDevice device;
    const QString id = object.value(QLatin1String("id")).toString();
    // A long id is refused, not cut: a shortened one would no longer name the device in commands.
    // Callers recognise the refusal by the empty id.
    if (!id.startsWith(QLatin1String("pd_")) || id.size() > 48)
        return device;
    device.id = id;
    device.app = cut(object.value(QLatin1String("app")), 32);
    device.name = object.value(QLatin1String("name")).toString().simplified().left(40);
    // The name falls back to the app and then to the id, so it is not left empty; the app must
    // therefore be read first. A name of blanks counts as empty after simplified().
    if (device.name.isEmpty())
        device.name = device.app.isEmpty() ? id : device.app;
    device.kind = object.value(QLatin1String("kind")).toString();
    device.platform = cut(object.value(QLatin1String("platform")), 16);
    device.version = cut(object.value(QLatin1String("version")), 32);
    device.battery = boundedInt(object.value(QLatin1String("battery")), -1, -1, 100);
    device.charging = object.value(QLatin1String("charging")).toBool();
    device.network = cut(object.value(QLatin1String("net")), 16);
    device.hasPreview = object.value(QLatin1String("preview")).toBool();
    const QJsonObject probe = object.value(QLatin1String("probe")).toObject();
    device.probePort = boundedInt(probe.value(QLatin1String("port")), 0, 0, 65535);
    const QJsonArray addresses = probe.value(QLatin1String("addrs")).toArray();
    // The first four entries count whatever they hold: one that is not a string becomes an empty
    // address and still takes a place.
    for (qsizetype i = 0; i < addresses.size() && i < 4; ++i)
        device.probeAddresses.append(addresses.at(i).toString().left(64));
    device.probeId = cut(probe.value(QLatin1String("id")), 64);
    device.sending = cut(object.value(QLatin1String("sending")), 16);
    device.input = cut(object.value(QLatin1String("input")), 64);
    const QJsonValue since = object.value(QLatin1String("since"));
    device.since = since.isDouble() ? since.toInteger() : 0;
    const QJsonObject omt = object.value(QLatin1String("omt")).toObject();
    device.omtName = omt.value(QLatin1String("name")).toString().simplified().left(80);
    const double omtPort = omt.value(QLatin1String("port")).toDouble();
    // Outside the range the port becomes 0 instead of the nearest bound: 80 and 70000 both give 0.
    // The comparison is done on the double, before the cast.
    device.omtPort = omtPort >= 1024 && omtPort <= 65535 ? int(omtPort) : 0;
    return device;
}

void RelayClient::requestDevices()
{
    // handleWelcome() calls this on each connection, which restores a list or watch that was asked
    // for while offline.
    if (m_state != RelayOnline || !m_devicesSupported)
        return;
    if (m_deviceListWanted || m_watching)
        send(QJsonObject{{QStringLiteral("t"), QStringLiteral("devices")}});
    if (m_watching)
        send(QJsonObject{{QStringLiteral("t"), QStringLiteral("watch")}, {QStringLiteral("on"), true}});
}

void RelayClient::setDeviceListWanted(bool wanted)
{
    const bool turnedOn = wanted && !m_deviceListWanted;
    m_deviceListWanted = wanted;
    // Asks just when the wish turns on, and not while watching, since the list was then requested
    // already. Turning it off sends nothing.
    if (turnedOn && !m_watching)
        requestDevices();
}

void RelayClient::setWatching(bool on)
{
    if (on == m_watching)
        return;
    // Stored even while offline; requestDevices() sends it after the next welcome.
    m_watching = on;
    if (m_state != RelayOnline || !m_devicesSupported)
        return;
    // Watching needs the list as a starting point; it is skipped when already wanted.
    if (on && !m_deviceListWanted)
        send(QJsonObject{{QStringLiteral("t"), QStringLiteral("devices")}});
    send(QJsonObject{{QStringLiteral("t"), QStringLiteral("watch")}, {QStringLiteral("on"), on}});
}

void RelayClient::revokeDevice(const QString &id)
{
    if (m_state == RelayOnline && m_devicesSupported)
        send(QJsonObject{{QStringLiteral("t"), QStringLiteral("device-revoke")}, {QStringLiteral("id"), id}});
    // Removed at once without waiting for the relay. A later "device-gone" for the id finds
    // nothing and emits no second signal.
    if (m_devices.remove(id))
        Q_EMIT devicesChanged();
}

void RelayClient::clearDevices()
{
    if (m_devices.isEmpty())
        return;
    m_devices.clear();
    Q_EMIT devicesChanged();
}

bool RelayClient::startDevice(const QString &device, const QString &input, const QString &room,
                              const QString &password, const QString &kind)
{
    if (m_state != RelayOnline || !m_devicesSupported || !m_devices.contains(device) || password.isEmpty())
        return false;
    const auto opened = m_openedRooms.constFind(room);
    // m_openedRooms holds the password each room was opened with. After a password change the
    // start is refused until the room is open under the new one, or the device would be sent a
    // password that does not fit.
    if (opened == m_openedRooms.cend() || *opened != password)
        return false;
    QJsonObject start = command("device-start", device, input);
    start.insert(QStringLiteral("room"), room);
    start.insert(QStringLiteral("password"), password);
    start.insert(QStringLiteral("kind"), kind);
    send(start);
    // True means the command was handed to send(); a failure reported by the relay arrives later
    // as deviceStartFailed.
    return true;
}

bool RelayClient::startDeviceOmt(const QString &device, const QString &input)
{
    // This way of sending uses no room, so neither a password nor an opened room is checked, but
    // the input must be named.
    if (m_state != RelayOnline || !m_devicesSupported || !m_deviceOmtSupported || !m_devices.contains(device)
        || input.isEmpty())
        return false;
    QJsonObject start = command("device-start", device, input);
    start.insert(QStringLiteral("kind"), QStringLiteral("screen"));
    start.insert(QStringLiteral("transport"), QStringLiteral("omt"));
    send(start);
    return true;
}

void RelayClient::stopDevice(const QString &device, const QString &input)
{
    if (m_state == RelayOnline && m_devicesSupported)
        send(command("device-stop", device, input));
}

void RelayClient::handleDeviceList(const QJsonObject &message)
{
    QHash<QString, RelayDevice> listed;
    for (const QJsonValue &entry : message.value(QLatin1String("list")).toArray()) {
        RelayDevice device = parseRelayDevice(entry.toObject());
        // At 256 devices new ids are skipped, while a repeated id still replaces its earlier
        // record: the last one wins.
        if (device.id.isEmpty() || (listed.size() >= kMaxDevices && !listed.contains(device.id)))
            continue;
        listed.insert(device.id, std::move(device));
    }
    // Built aside and compared field by field, so an unchanged list emits nothing. Devices absent
    // from the new list disappear with the replacement.
    if (listed == m_devices)
        return;
    m_devices = std::move(listed);
    Q_EMIT devicesChanged();
}

void RelayClient::handleDevice(const QJsonObject &message)
{
    RelayDevice device = parseRelayDevice(message.value(QLatin1String("device")).toObject());
    if (device.id.isEmpty())
        return;
    const auto stored = m_devices.constFind(device.id);
    // The limit stops additions alone; a full table still takes updates of devices it holds.
    if (stored == m_devices.cend() && m_devices.size() >= kMaxDevices)
        return;
    if (stored != m_devices.cend() && *stored == device)
        return;
    m_devices.insert(device.id, std::move(device));
    Q_EMIT devicesChanged();
}

void RelayClient::handlePreview(const QJsonObject &message)
{
    const QString id = message.value(QLatin1String("id")).toString();
    const QString text = message.value(QLatin1String("jpeg")).toString();
    // The length is tested before decoding, so an oversized text costs no decoding work.
    if (!m_devices.contains(id) || text.size() > kMaxPreviewText)
        return;
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The text limit leaves room for a few bytes over 65536, hence the second size check. One
    // invalid character discards the whole preview instead of yielding a damaged image.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() > kMaxPreviewBytes)
        return;
    Q_EMIT devicePreview(id, decoded.decoded);
}

} // namespace kelm::call
