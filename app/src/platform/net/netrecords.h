// The values the network monitor passes between its back end, its probe thread and the windows
// that show network health: one interface per snapshot, one tracked adapter, probe requests and
// answers. Plain copyable values; they cross threads only by being copied into queued calls.
// Every time here is in the monotonicMs base; 0 or less means "never".
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelm::platform::net {

enum LinkKind : int { Wired = 0, WiFi = 1, Mobile = 2, Other = 3 };
enum LinkStatus : int { Up = 0, Down = 1, Disabled = 2 };
enum LinkHealth : int { Good = 0, HealthDown = 1, HealthDisabled = 2, Warning = 3 };

// Milliseconds on one process-wide clock started at the first call, plus 1, so a real stamp is
// never 0. Any thread.
qint64 monotonicMs();

// What the back end reports for one interface in one snapshot.
struct AdapterState
{
    QString id; // the interface name; compared exactly
    QString alias;
    QString description;
    int kind = Other;
    int status = Down;
    bool isVirtual = false;
    bool isLoopback = false;
    quint32 ifIndex = 0;
    quint64 receiveLinkSpeed = 0; // bits per second, 0 unknown or not Up
    quint64 transmitLinkSpeed = 0;
    QStringList ipv4;
    QStringList ipv6; // link-local ones carry "%" and the interface name
    QString mac;      // "AA-BB-..", empty without a hardware address
    bool isDefaultRoute = false;
    bool hasGateway = false;
    quint64 bytesIn = 0;
    quint64 bytesOut = 0;
    qint32 counterBits = 64;
    quint64 errorsIn = 0;
    quint64 errorsOut = 0;
    quint64 packetsIn = 0;
    quint64 packetsOut = 0;
    bool isWlan = false;
    bool radioOff = false;
    QString ssid;
    bool ssidHidden = false;
    qint32 rssiDbm = 0; // 0 unknown
    qint32 signalQuality = -1;
    qint32 channel = 0;
    QString band;
};

// One tracked adapter as the monitor keeps it: the last state plus what the monitor derives.
struct AdapterInfo : AdapterState
{
    AdapterInfo() = default;
    AdapterInfo &operator=(const AdapterState &state)
    {
        static_cast<AdapterState &>(*this) = state;
        return *this;
    }

    bool present = true;
    qint32 order = 0;
    double rxBitsPerSecond = -1; // -1 unknown
    double txBitsPerSecond = -1;
    QList<double> rxHistory{0.0}; // oldest first, at most 60, unknown stored as 0
    QList<double> txHistory{0.0};
    qint64 lastErrorGrowthMs = -1;
    qint64 lastSampleMs = 0;

    // A LinkHealth value at the time now.
    int health(qint64 now) const;
};

struct Snapshot
{
    qint64 timeMs = 0;
    QList<AdapterState> adapters; // in the order the system lists them
    QString errorText;            // why the interface list could not be read
    QString backendName;
    QString wifiNote;
};

struct ProbeRequest
{
    QString id;
    quint32 ifIndex = 0; // 0: the socket is not tied to an interface
    QString ipv4;
    QString ipv6;
};

struct ProbeResult
{
    QString id;
    bool reached = false;
    double latencyMs = -1;
    QString errorText; // the reason, translated, when not reached
    qint64 startedMs = 0;
};

// An IPv4 address outside 169.254/16 and 0.0.0.0, or an IPv6 address outside fe80::/10.
bool hasUsableAddress(const AdapterInfo &adapter);
// The translated one-word state the cards and tool tips show.
QString statusText(const AdapterInfo &adapter, qint64 now);

// A recent error growth keeps an adapter in Warning for this long.
constexpr qint64 kErrorGrowthHoldMs = 5000;

} // namespace kelm::platform::net

Q_DECLARE_METATYPE(kelm::platform::net::Snapshot)
Q_DECLARE_METATYPE(kelm::platform::net::ProbeResult)
