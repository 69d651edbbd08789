// The switcher's view of paired remote devices: the account's pairing list and PIN, the relay's
// live device table, the LAN probe of each device and its latest preview, merged per device.
// GUI thread only; the request function must deliver every reply there.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace kelm::call {

// Holds the state behind the merged device view and announces changes to it by signals. Account
// replies, relay updates and probe results each fill their own members, and readers receive a
// DeviceInfo combined at the moment of asking. The request function has to be installed before
// account calls can do anything beyond setting a message. Listeners take changed() as a cue to
// read again, since it carries no data.
class DeviceProbe;
class RelayClient;

// One entry of the account's pairing list; it says nothing about whether the device is online.
struct PairedDevice
{
    QString id;
    QString name;
    QString kind;
    QString platform;
    QString app;
    QString appVersion;
    qint64 createdAt = 0;
    qint64 lastSeenAt = 0; // seconds since the epoch
};

// A snapshot by value: it does not follow later changes, so ask again after changed() or
// previewChanged().
struct DeviceInfo
{
    QString id;
    QString name;
    QString kind;
    QString platform;
    QString app;
    bool online = false;
    // Stays -1 while the relay does not hold the device.
    int battery = -1;
    bool charging = false;
    QString net;
    QString sending;
    QString input;
    bool canPreview = false;
    int localState = 0; // 0 none, 1 probing, 2 on the LAN, 3 not on the LAN
    QImage preview;
    QDateTime previewTime;
    QString omtName;
    int omtPort = 0;
    // The address whose greeting matched, unlike `addresses`, which holds what the device
    // announced without any test.
    QString lanAddress;
    QStringList addresses;
};

class DeviceDirectory : public QObject
{
    Q_OBJECT

public:
    using ReplyFunction = std::function<void(int status, const QString &error, const QJsonObject &body)>;
    using RequestFunction = std::function<void(const QString &path, const QJsonObject &body, ReplyFunction reply)>;
    using LoadKnown = std::function<QStringList()>;
    using StoreKnown = std::function<void(const QStringList &)>;

    // Limits the stored list, not the set in memory.
    static constexpr int kMaxKnown = 200;
    // In pixels, for width and height separately: 1280x1280 passes, 1281x10 does not.
    static constexpr int kMaxPreviewSide = 1280;

    DeviceDirectory(RelayClient *relay, QObject *parent = nullptr);
    ~DeviceDirectory() override;

    static DeviceDirectory *instance();

    void setRequestFunction(RequestFunction request);
    // Where "devices/known" is kept; the constructor installs the settings store.
    void setKnownStore(LoadKnown load, StoreKnown store);

    void refresh();
    void newPin();
    void revoke(const QString &id);
    QList<DeviceInfo> devices(const QString &kind = QString()) const;
    DeviceInfo deviceInfo(const QString &id) const;
    // A watcher must be switched off before it goes away; a forgotten one keeps the relay watching
    // and previews stored.
    void setWatcher(const void *watcher, bool on);
    void setWantedDevices(const QSet<QString> &ids);
    void reprobe();

    const QString &pin() const { return m_pin; }
    const QString &message() const { return m_message; }
    const QList<PairedDevice> &pairedDevices() const { return m_paired; }
    int pendingRequests() const { return m_pendingRequests; }
    bool isLoaded() const { return m_loaded; }
    bool hasWatchers() const { return !m_watchers.isEmpty(); }
    // Refers to the live table, so copy it if it must outlast a return to the event loop.
    const QHash<QString, QString> &reachedAddresses() const { return m_lanAddresses; }
    DeviceProbe *probe() const { return m_probe; }

Q_SIGNALS:
    void changed();
    void previewChanged(const QString &id);
    void watchingChanged(bool on);
    void deviceRegistered(const QString &id, const QString &name);
    void revoked(const QString &id);

private:
    void sendRequest(const QString &path, std::function<void(int, const QString &, const QJsonObject &)> handle);
    void applyPairingReply(int status, const QString &error, const QJsonObject &body);
    void applyRevokeReply(const QString &id, int status, const QString &error, const QJsonObject &body);
    void markKnown(const QString &id, const QString &name);
    void relayDevicesChanged();
    void probeDevice(const QString &id);
    void probeReached(const QString &device, const QString &address);
    void probeFinished(const QString &device, bool local);
    void storePreview(const QString &id, const QByteArray &jpeg);
    bool relayHolds(const QString &id) const;

    // Turns null by itself when the relay client is destroyed, hence the null tests before each
    // use.
    QPointer<RelayClient> m_relay;
    RequestFunction m_request;
    LoadKnown m_loadKnown;
    StoreKnown m_storeKnown;
    QSet<QString> m_known;
    bool m_knownLoaded = false;
    QString m_pin;
    QList<PairedDevice> m_paired;
    QString m_message;
    int m_pendingRequests = 0;
    bool m_loaded = false;
    QSet<const void *> m_watchers;
    QHash<QString, QImage> m_previews;
    QHash<QString, QDateTime> m_previewTimes;
    // Holds the localState codes of DeviceInfo; an absent id reads as 0.
    QHash<QString, int> m_localStates;
    // The port, probe id and addresses last tried per device, compared to avoid repeated probes.
    QHash<QString, QString> m_probeKeys;
    QHash<QString, QString> m_lanAddresses;
    QSet<QString> m_wanted;
    DeviceProbe *m_probe = nullptr;
    // Covers a whole attempt, not each address.
    int m_probeTimeoutMs = 1500;
    // The ids of the previous relay table, needed to find the devices that left.
    QSet<QString> m_relayIds;
};

} // namespace kelm::call
