// Network links as the back end reads them: the kinds, states and addresses of interfaces in a
// hand-made /sys/class/net tree, the default route of a routing-table fixture, the health and
// texts of tracked adapters, and the reachability probe against loopback peers (reached,
// refused, no answer, stopped).
#include "common/testmain.h"

#include "platform/net/netbackend.h"
#include "platform/net/netprobe.h"
#include "platform/net/nettexts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace netsnapshottest {

using namespace kelm::platform::net;

namespace {

// Creates the missing parent folders, so callers can write the files of a tree in any order, and
// ends the text with a line break as the kernel's files do. A failed open fails the running test
// but returns from this helper only.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(text + '\n');
}

// One row of kInterfaces. The values are kept as the kernel writes them, so the back end has to do
// its own parsing.
struct FakeInterface
{
    const char *name;
    int arpType;
    // Hexadecimal text. The lowest bit means the administrator has the interface up: 0x1003 has
    // it, 0x1002 does not.
    const char *flags;
    // "unknown" leaves the decision to the carrier file: lo and wg0 have one and count as Up,
    // wwan0 has none and counts as Down.
    const char *operstate;
    const char *driver; // nullptr: no device folder (a software interface)
    const char *extra;  // "wireless", "rfkill-off", "carrier", "wwan" or ""
};

// One interface folder as the kernel lays it out, with counters that grow with its index.
void makeInterface(const QString &root, const FakeInterface &f, int index)
{
    const QString dir = root + QLatin1Char('/') + QLatin1String(f.name);
    writeFile(dir + QStringLiteral("/type"), QByteArray::number(f.arpType));
    writeFile(dir + QStringLiteral("/ifindex"), QByteArray::number(index));
    writeFile(dir + QStringLiteral("/flags"), f.flags);
    writeFile(dir + QStringLiteral("/operstate"), f.operstate);
    // The same speed for all, in Mb/s. The back end should report 1000000000 bit/s for a link that
    // is Up and 0 for the others, although their file says 1000 too.
    writeFile(dir + QStringLiteral("/speed"), "1000");
    // Loopback gets the all-zero address, which the back end reports as empty. The others end in a
    // 0 followed by the index, so index 2 gives 02 and index 10 gives 010.
    writeFile(dir + QStringLiteral("/address"), f.arpType == 772 ? QByteArray("00:00:00:00:00:00")
                                                          : QByteArray("02:1a:2b:3c:4d:0") + QByteArray::number(index));
    // Index 3 gives 3000 bytes received and 1500 sent, so swapped directions or mixed-up
    // interfaces show in the checks.
    writeFile(dir + QStringLiteral("/statistics/rx_bytes"), QByteArray::number(1000 * index));
    writeFile(dir + QStringLiteral("/statistics/tx_bytes"), QByteArray::number(500 * index));
    // A device folder marks hardware. Without it docker0 and wg0 count as virtual, while lo is
    // reported as loopback and not as virtual.
    if (f.driver)
        writeFile(dir + QStringLiteral("/device/uevent"), QByteArray("DRIVER=") + f.driver);
    const QByteArray extra = f.extra;
    // This folder is what makes an interface Wi-Fi here, since wlan0 and eth0 share type 1.
    if (extra == "wireless" || extra == "rfkill-off")
        QDir().mkpath(dir + QStringLiteral("/wireless"));
    // Blocked by software and not by a hardware switch; one of the two is enough for the radio to
    // count as off.
    if (extra == "rfkill-off") {
        writeFile(dir + QStringLiteral("/phy80211/rfkill3/soft"), "1");
        writeFile(dir + QStringLiteral("/phy80211/rfkill3/hard"), "0");
    }
    if (extra == "carrier")
        writeFile(dir + QStringLiteral("/carrier"), "1");
    // Every interface has this file, so its mere presence says nothing; the DEVTYPE line has to be
    // read.
    writeFile(dir + QStringLiteral("/uevent"), extra == "wwan" ? "DEVTYPE=wwan" : "INTERFACE=x");
}

// The position counts: the tree is built with indexes from 1, and the test expects the snapshot in
// this same order. A row inserted in the middle shifts the index, counters and hardware address of
// those after it, which backend_reads_a_sys_tree_data names literally.
const FakeInterface kInterfaces[] = {
    {"lo", 772, "0x9", "unknown", nullptr, "carrier"},
    {"eth0", 1, "0x1003", "up", "e1000e", ""},
    {"eth1", 1, "0x1002", "down", "igb", ""},
    {"eth2", 1, "0x1003", "down", "r8169", ""},
    {"wlan0", 1, "0x1003", "up", "iwlwifi", "wireless"},
    {"wlan1", 1, "0x1003", "down", "ath9k", "rfkill-off"},
    {"docker0", 1, "0x1003", "up", nullptr, ""},
    {"usb0", 1, "0x1003", "up", "rndis_host", ""},
    {"wwan0", 519, "0x1091", "unknown", "qmi_wwan", "wwan"},
    {"wg0", 65534, "0x91", "unknown", nullptr, "carrier"},
};

// Addresses are hexadecimal with the bytes reversed: 0101A8C0 is 192.168.1.1. usb0 comes first but
// has metric 600 against 100 for eth0, so file order must not decide. The third route is a subnet
// and no default. The last has the best metric, 1, but its flags 0201 contain the reject bit 0200,
// so it must be passed over.
constexpr char kRouteTable[] =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "usb0\t00000000\t0102A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
    "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
    "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
    "eth2\t00000000\t00000000\t0201\t0\t0\t1\t00000000\t0\t0\t0\n";

// The first line is a default route through a gateway on eth2 with metric 0x400, that is 1024. The
// second also has an all-zero destination, but its flags contain the reject bit 200, so lo must
// not become a gateway interface.
constexpr char kIpv6Route[] =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fe800000000000000000000000000001 00000400 00000001 00000000 00000003     eth2\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

// A listening loopback socket; backlog 0 with one connection already waiting makes the kernel
// drop further connection attempts, so they stay unanswered.
struct LoopbackListener
{
    // The listening socket; closed by the destructor.
    int fd = -1;
    // In host byte order, as target prints it.
    quint16 port = 0;
    // The connection that fills the queue; stays -1 for a listener that is not full.
    int filler = -1;

    // Binds to port 0 so that the kernel picks a free port, which keeps test runs from colliding.
    // With full set, the one waiting place is taken before the constructor returns.
    explicit LoopbackListener(bool full)
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(fd, full ? 0 : 16);
        // The chosen port is known only after bind, so it is read back here. The filler below
        // connects with this same updated address.
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
        port = ntohs(address.sin_port);
        if (full) {
            // Non-blocking, so that the wait for the connection can be limited by poll instead of
            // hanging in connect.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
            // Waits up to 5 s until the filler is connected. Going on earlier could let a probe
            // take the free place and be reached.
            pollfd wait{filler, POLLOUT, 0};
            ::poll(&wait, 1, 5000);
        }
    }
    // Once the listener is closed, connections to its port are refused; the "closed" peer of
    // probe_outcomes relies on this.
    ~LoopbackListener()
    {
        if (filler >= 0)
            ::close(filler);
        ::close(fd);
    }
    QString target() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
};

// A request with an IPv4 address and an empty IPv6 one, matching the IPv4 target of
// LoopbackListener.
ProbeRequest loopbackRequest(const QString &id = QStringLiteral("lo"))
{
    return ProbeRequest{id, 0, QStringLiteral("127.0.0.1"), QString()};
}

} // namespace

// Most cases are tables whose _data function names the expected result. Fixtures replace the
// kernel's files, except in system_addresses_hold_loopback, which reads the running machine.
class NetSnapshotTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Many rows come in pairs that differ in one point, to pin down where a rule ends. An Ethernet
    // type alone gives Wired, but the words in the name or description can turn it into Wi-Fi or
    // mobile.
    void classification_data()
    {
        QTest::addColumn<uint>("ifType");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("isVirtual");
        QTest::addColumn<bool>("pseudo");
        QTest::addRow("ethernet") << 6u << "eth0" << "Intel Ethernet" << int(Wired) << false << false;
        QTest::addRow("ethernet named wi-fi") << 6u << "wlp2s0" << "Intel Wi-Fi 6 AX201" << int(WiFi) << false << false;
        QTest::addRow("ethernet rndis") << 6u << "usb0" << "Remote NDIS based device" << int(Mobile) << false << false;
        QTest::addRow("802.11 any name") << 71u << "x" << "y" << int(WiFi) << false << false;
        QTest::addRow("wwan type") << 243u << "wwan0" << "" << int(Mobile) << false << false;
        QTest::addRow("lte word") << 1u << "cell" << "Some LTE card" << int(Mobile) << false << false;
        // The letters LTE sit inside VOLTEX, so the word must stand alone to count as mobile.
        QTest::addRow("lte inside a word") << 1u << "cell" << "VOLTEX card" << int(Other) << false << false;
        QTest::addRow("vEthernet") << 6u << "vEthernet (WSL)" << "" << int(Wired) << true << false;
        // Case is ignored for this word, unlike gif0 below, where the upper-case form is not
        // recognised.
        QTest::addRow("vmware lower case") << 6u << "x" << "vmware adapter" << int(Wired) << true << false;
        QTest::addRow("utun3") << 1u << "utun3" << "" << int(Other) << true << false;
        // utun counts as virtual only when a number follows.
        QTest::addRow("utun without digits") << 1u << "utun" << "" << int(Other) << false << false;
        QTest::addRow("thunderbolt alias") << 6u << "Thunderbolt Bridge" << "" << int(Wired) << true << false;
        QTest::addRow("thunderbolt 1 alias") << 6u << "Thunderbolt 1" << "" << int(Wired) << true << false;
        // Thunderbolt is looked for in the alias only; the same words in the description leave a
        // real adapter real.
        QTest::addRow("thunderbolt description only") << 6u << "en5" << "Thunderbolt Bridge" << int(Wired) << false << false;
        QTest::addRow("gif0 pseudo") << 131u << "gif0" << "" << int(Other) << false << true;
        QTest::addRow("GIF0 not pseudo") << 131u << "GIF0" << "" << int(Other) << false << false;
        QTest::addRow("kernel debug") << 6u << "x" << "Microsoft Kernel Debug Network Adapter" << int(Wired) << false << true;
        // Virtual and pseudo are separate answers and can both be true; the kernel debug adapter
        // above is pseudo without being virtual.
        QTest::addRow("teredo") << 131u << "x" << "Teredo Tunneling Pseudo-Interface" << int(Other) << true << true;
    }
    // The three answers come from independent calls on the same names, so a wrong one does not
    // spoil the other two.
    void classification()
    {
        QFETCH(uint, ifType);
        QFETCH(QString, alias);
        QFETCH(QString, description);
        QTEST(classifyKind(ifType, alias, description), "kind");
        QTEST(isVirtualName(alias, description), "isVirtual");
        QTEST(isPseudoInterface(alias, description), "pseudo");
    }

    // The formatters run while the table is built; texts itself just compares. The numbers sit
    // close to rounding and unit limits.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("compact 9 999 400") << formatCompactRate(9999400) << "9999";
        // The unit is chosen with rounding in mind: 9999.4 thousand still fits as 9999, but 9999.6
        // would round to the five digits of 10000 and so becomes 10.0M.
        QTest::addRow("compact 9 999 600") << formatCompactRate(9999600) << "10.0M";
        // 99.96 million would read 100.0 with one decimal, so the decimal is dropped to stay
        // short.
        QTest::addRow("compact 99 960 000") << formatCompactRate(99960000) << "100M";
        QTest::addRow("compact 1e10") << formatCompactRate(1e10) << "10.0G";
        // A negative rate means unknown and is shown as a dash, unlike a true zero.
        QTest::addRow("compact unknown") << formatCompactRate(-1) << "-";
        QTest::addRow("bit rate 1 234 567") << formatBitRate(1234567) << "1.2 Mb/s";
        // 999 bit/s is 0.999 kb/s and rounds up to 1.
        QTest::addRow("bit rate 999") << formatBitRate(999) << "1 kb/s";
        QTest::addRow("bit rate 0") << formatBitRate(0) << "0 kb/s";
        QTest::addRow("bit rate 150 Mb/s") << formatBitRate(150e6) << "150 Mb/s";
        QTest::addRow("bit rate 2.5 Gb/s") << formatBitRate(2.5e9) << "2.50 Gb/s";
        // Both directions share one unit. With one side known, the unknown side is shown as 0.0;
        // dashes appear when both are unknown.
        QTest::addRow("pair send unknown") << formatRatePair(-1, 2e6) << "↑0.0 ↓2.0 Mb/s";
        QTest::addRow("pair both unknown") << formatRatePair(-1, -1) << "↑- ↓-";
        QTest::addRow("link 1e9") << formatLinkSpeed(1000000000ULL) << "1 Gb/s";
        QTest::addRow("link 2.5e9") << formatLinkSpeed(2500000000ULL) << "2.5 Gb/s";
        QTest::addRow("link 72.2e6") << formatLinkSpeed(72200000ULL) << "72.2 Mb/s";
        // From 100 up the decimal is dropped, so 866.7 becomes 867 while 72.2 keeps it.
        QTest::addRow("link 866.7e6") << formatLinkSpeed(866700000ULL) << "867 Mb/s";
        QTest::addRow("link 0") << formatLinkSpeed(0) << "-";
        QTest::addRow("band ch36") << wifiBand(36, 0) << "5 GHz";
        QTest::addRow("band ch1") << wifiBand(1, 0) << "2.4 GHz";
        QTest::addRow("band ch37") << wifiBand(37, 0) << "5 GHz";
        // Channels 181 and 21 lie outside the numbers taken for 2.4 and 5 GHz and so count as 6
        // GHz; 0 means unknown and gives no text.
        QTest::addRow("band ch181") << wifiBand(181, 0) << "6 GHz";
        QTest::addRow("band ch21") << wifiBand(21, 0) << "6 GHz";
        QTest::addRow("band ch0") << wifiBand(0, 0) << "";
        // A known frequency wins over the channel number: 149 alone would point to 5 GHz.
        QTest::addRow("band 2412 MHz") << wifiBand(149, 2412) << "2.4 GHz";
        // The results fit twice the distance from -100 dBm, kept within 0 to 100: -70 gives 60,
        // -30 would give 140 and becomes 100, -120 would give -40 and becomes 0. A level of 0
        // means no reading and gives -1.
        QTest::addRow("rssi -70") << QString::number(rssiToQuality(-70)) << "60";
        QTest::addRow("rssi -30") << QString::number(rssiToQuality(-30)) << "100";
        QTest::addRow("rssi -120") << QString::number(rssiToQuality(-120)) << "0";
        QTest::addRow("rssi 0") << QString::number(rssiToQuality(0)) << "-1";
        QTest::addRow("slot 0 long") << linkSlotLabel(0, false) << "LAN 1";
        QTest::addRow("slot 4 short") << linkSlotLabel(4, true) << "W";
        // There are five slots, 0 to 4; a number past the end gives an empty label.
        QTest::addRow("slot 5") << linkSlotLabel(5, false) << "";
        // Trailing zeros go only behind a decimal point: 2.50 becomes 2.5, but the 0 of 120 in the
        // last row has to stay.
        QTest::addRow("decimal trims") << kelm::formatDecimal(2.50, 2) << "2.5";
        QTest::addRow("decimal whole") << kelm::formatDecimal(1.0, 1) << "1";
        QTest::addRow("decimal no point") << kelm::formatDecimal(120, 0) << "120";
    }
    void texts()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    // Free slots hold an empty id. A plain search for an empty id would find slot 0 and treat a
    // free slot as an assigned adapter, so the answer must be -1.
    void slot_of_empty_id()
    {
        const QString slotIds[5] = {QString(), QStringLiteral("eth0"), QString(), QString(), QString()};
        QCOMPARE(slotOf(slotIds, QString()), -1);
        QCOMPARE(slotOf(slotIds, QStringLiteral("eth0")), 1);
    }

    // An Up adapter can still be a Warning, for want of a usable address or because of recent
    // errors. Being unplugged outranks the last known status, which stays Up in the "vanished"
    // row.
    void health_and_status_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("radioOff");
        QTest::addColumn<qint64>("errorAgeMs"); // -1: never
        QTest::addColumn<int>("health");
        QTest::addColumn<QString>("text");
        const QStringList good{QStringLiteral("192.168.1.5")};
        // Link-local addresses are given without any network behind them, so neither of these
        // counts, with or without the %7 scope ending.
        QTest::addRow("link-local only") << QStringList{"169.254.10.3", "fe80::1%7"} << int(Up) << true << int(Wired)
                                         << false << qint64(-1) << int(Warning) << "주소 없음";
        QTest::addRow("zero address") << QStringList{"0.0.0.0"} << int(Up) << true << int(Wired) << false << qint64(-1)
                                      << int(Warning) << "주소 없음";
        // Link-local IPv6 runs from fe80 to febf, so FE90 belongs to it; a test for the letters
        // fe80 alone would miss it, and so would one that minds case.
        QTest::addRow("upper-case link-local v6") << QStringList{"FE90::1"} << int(Up) << true << int(Wired) << false
                                                  << qint64(-1) << int(Warning) << "주소 없음";
        QTest::addRow("global v6") << QStringList{"2001:db8::5"} << int(Up) << true << int(Wired) << false << qint64(-1)
                                   << int(Good) << "연결됨";
        // The limit is inclusive: errors exactly 5000 ms old still warn, and one millisecond later
        // the adapter is Good again.
        QTest::addRow("errors 5000 ms ago") << good << int(Up) << true << int(Wired) << false << qint64(5000)
                                            << int(Warning) << "오류";
        QTest::addRow("errors 5001 ms ago") << good << int(Up) << true << int(Wired) << false << qint64(5001) << int(Good)
                                            << "연결됨";
        QTest::addRow("vanished") << good << int(Up) << false << int(Wired) << false << qint64(-1) << int(HealthDown)
                                  << "장치 분리됨";
        QTest::addRow("radio off") << good << int(Disabled) << true << int(WiFi) << true << qint64(-1)
                                   << int(HealthDisabled) << "Wi-Fi 꺼짐";
        QTest::addRow("wired disabled") << good << int(Disabled) << true << int(Wired) << false << qint64(-1)
                                        << int(HealthDisabled) << "사용 안 함";
        // The same Down status reads differently by kind: an unplugged cable for a wired adapter,
        // not connected for Wi-Fi.
        QTest::addRow("cable out") << good << int(Down) << true << int(Wired) << false << qint64(-1) << int(HealthDown)
                                   << "케이블 빠짐";
        QTest::addRow("wifi down") << good << int(Down) << true << int(WiFi) << false << qint64(-1) << int(HealthDown)
                                   << "연결 안 됨";
    }
    void health_and_status()
    {
        QFETCH(QStringList, addresses);
        QFETCH(qint64, errorAgeMs);
        // A fixed clock, so the ages in the table are exact: 5000 ms ago becomes 95000.
        const qint64 now = 100000;
        AdapterInfo adapter;
        // A colon occurs in IPv6 addresses and not in IPv4 ones, which is enough to sort them into
        // the two lists.
        for (const QString &address : std::as_const(addresses))
            (address.contains(QLatin1Char(':')) ? adapter.ipv6 : adapter.ipv4) << address;
        QFETCH(int, status);
        QFETCH(bool, present);
        QFETCH(int, kind);
        QFETCH(bool, radioOff);
        adapter.status = status;
        adapter.present = present;
        adapter.kind = kind;
        adapter.radioOff = radioOff;
        // -1 must stay -1 for "never"; subtracting it would give 100001, a time in the future.
        adapter.lastErrorGrowthMs = errorAgeMs < 0 ? -1 : now - errorAgeMs;
        QTEST(adapter.health(now), "health");
        QTEST(statusText(adapter, now), "text");
    }

    // Rates start as unknown, not as zero, while each history starts with a single 0.0 so that it
    // is not empty before the first measurement.
    void fresh_adapter_info()
    {
        const AdapterInfo info;
        QCOMPARE(info.rxBitsPerSecond, -1.0);
        QCOMPARE(info.txBitsPerSecond, -1.0);
        QCOMPARE(info.rxHistory, QList<double>{0.0});
        QCOMPARE(info.txHistory, QList<double>{0.0});
        QVERIFY(monotonicMs() > 0);
    }

    // One row for each entry of kInterfaces, with the hardware address in upper case and dashes.
    void backend_reads_a_sys_tree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("isVirtual");
        QTest::addColumn<bool>("isLoopback");
        QTest::addColumn<bool>("defaultRoute");
        QTest::addColumn<quint64>("speed");
        QTest::addColumn<QString>("mac");
        const quint64 gigabit = 1000000000ULL;
        QTest::addRow("lo") << "lo" << int(Other) << int(Up) << false << true << false << gigabit << "";
        QTest::addRow("eth0") << "eth0" << int(Wired) << int(Up) << false << false << true << gigabit << "02-1A-2B-3C-4D-02";
        // Down by the administrator is Disabled, while eth2 is switched on without a link and so
        // is Down.
        QTest::addRow("eth1 admin down") << "eth1" << int(Wired) << int(Disabled) << false << false << false << quint64(0)
                                         << "02-1A-2B-3C-4D-03";
        QTest::addRow("eth2 no carrier") << "eth2" << int(Wired) << int(Down) << false << false << false << quint64(0)
                                         << "02-1A-2B-3C-4D-04";
        QTest::addRow("wlan0") << "wlan0" << int(WiFi) << int(Up) << false << false << false << gigabit
                               << "02-1A-2B-3C-4D-05";
        // Its flags say up, yet the blocked radio makes it Disabled and not merely Down.
        QTest::addRow("wlan1 radio off") << "wlan1" << int(WiFi) << int(Disabled) << false << false << false
                                         << quint64(0) << "02-1A-2B-3C-4D-06";
        // Virtual does not change the kind: a software bridge of Ethernet type is still Wired.
        QTest::addRow("docker0 software") << "docker0" << int(Wired) << int(Up) << true << false << false << gigabit
                                          << "02-1A-2B-3C-4D-07";
        // Nothing in the type or the name says mobile here; the rndis_host driver does.
        QTest::addRow("usb0 tethering") << "usb0" << int(Mobile) << int(Up) << false << false << false << gigabit
                                        << "02-1A-2B-3C-4D-08";
        QTest::addRow("wwan0") << "wwan0" << int(Mobile) << int(Down) << false << false << false << quint64(0)
                               << "02-1A-2B-3C-4D-09";
        QTest::addRow("wg0 tunnel") << "wg0" << int(Other) << int(Up) << true << false << false << gigabit
                                    << "02-1A-2B-3C-4D-010";
    }
    // The whole tree is built again for each row and the snapshot searched for the row's
    // interface, so interfaces are always judged in the presence of the others.
    void backend_reads_a_sys_tree()
    {
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QString sys = tree.filePath(QStringLiteral("sys/class/net"));
        int index = 1;
        for (const FakeInterface &f : kInterfaces)
            makeInterface(sys, f, index++);
        writeFile(tree.filePath(QStringLiteral("route")), kRouteTable);
        writeFile(tree.filePath(QStringLiteral("ipv6_route")), kIpv6Route);
        // Two heading lines as in the kernel's file, then wlan0 with a level of -70.
        writeFile(tree.filePath(QStringLiteral("wireless")),
                  "Inter-| sta-|   Quality        |\n face | tus | link level noise |\n wlan0: 0000   70.  -70.  -256 0 0\n");
        LinuxNetSources sources;
        sources.sysClassNet = sys;
        sources.procNetRoute = tree.filePath(QStringLiteral("route"));
        sources.procNetIpv6Route = tree.filePath(QStringLiteral("ipv6_route"));
        sources.procNetWireless = tree.filePath(QStringLiteral("wireless"));
        // Replaces the query to the running system, whose own eth0 could otherwise lend its
        // addresses to the fixture.
        sources.addresses = [] {
            QHash<QString, InterfaceAddresses> table;
            table.insert(QStringLiteral("eth0"), {{QStringLiteral("192.168.1.10")}, {QStringLiteral("fe80::1%eth0")}});
            return table;
        };
        const Snapshot snapshot = makeBackend(sources)->snapshot();
        QVERIFY(snapshot.errorText.isEmpty());
        QVERIFY(snapshot.timeMs > 0);
        // Interfaces that are down, virtual or loopback are listed as well, none is filtered out
        // here.
        QCOMPARE(snapshot.adapters.size(), qsizetype(std::size(kInterfaces)));
        QFETCH(QString, name);
        // An interface that is not found stops the case at the check below, before the iterator is
        // used.
        const auto found = std::find_if(snapshot.adapters.cbegin(), snapshot.adapters.cend(),
                                        [&name](const AdapterState &a) { return a.id == name; });
        QVERIFY(found != snapshot.adapters.cend());
        QCOMPARE(found->alias, name);
        QTEST(found->kind, "kind");
        QTEST(found->status, "status");
        QTEST(found->isVirtual, "isVirtual");
        QTEST(found->isLoopback, "isLoopback");
        QTEST(found->isDefaultRoute, "defaultRoute");
        QTEST(found->receiveLinkSpeed, "speed");
        QTEST(found->mac, "mac");
        // Position 1 is eth0: index 2, 2000 bytes in and 1000 out, as makeInterface wrote them.
        const int position = int(found - snapshot.adapters.cbegin());
        QCOMPARE(found->ifIndex, quint32(position + 1)); // listed by interface index
        QCOMPARE(found->bytesIn, quint64(1000 * (position + 1)));
        QCOMPARE(found->bytesOut, quint64(500 * (position + 1)));
        // The address source gave addresses to eth0 alone. Its description is the driver name from
        // the device folder.
        if (name == QLatin1String("eth0")) {
            QCOMPARE(found->ipv4, QStringList{QStringLiteral("192.168.1.10")});
            QCOMPARE(found->ipv6, QStringList{QStringLiteral("fe80::1%eth0")});
            QVERIFY(found->hasGateway);
            QCOMPARE(found->description, QStringLiteral("e1000e"));
        }
        // The -70 from the wireless file becomes quality 60 by the same scale as in texts_data.
        // The tree holds no network name, and this is marked as hidden.
        if (name == QLatin1String("wlan0")) {
            QVERIFY(found->isWlan);
            QCOMPARE(found->rssiDbm, -70);
            QCOMPARE(found->signalQuality, 60);
            QVERIFY(found->ssidHidden);
        }
        if (name == QLatin1String("wlan1"))
            QVERIFY(found->radioOff);
    }

    // A missing folder must not look like a machine without interfaces: the list is empty in both,
    // and only the error text, beginning with the path, tells them apart.
    void backend_without_sys_folder_reports_why()
    {
        QTemporaryDir tree;
        LinuxNetSources sources;
        sources.sysClassNet = tree.filePath(QStringLiteral("missing"));
        sources.addresses = [] { return QHash<QString, InterfaceAddresses>(); };
        const Snapshot snapshot = makeBackend(sources)->snapshot();
        QVERIFY(snapshot.adapters.isEmpty());
        QVERIFY2(snapshot.errorText.startsWith(sources.sysClassNet), qPrintable(snapshot.errorText));
    }

    void default_route_from_tables_data()
    {
        QTest::addColumn<QByteArray>("ipv4");
        QTest::addColumn<QByteArray>("ipv6");
        QTest::addColumn<QString>("defaultInterface");
        QTest::addColumn<QStringList>("gateways");
        // eth0 wins with metric 100 over usb0 with 600, and the eth2 route with metric 1 is a
        // reject. eth2 still appears among the gateways because of its IPv6 route. The gateways
        // follow the order of the tables, not the metrics.
        QTest::addRow("lowest metric, reject skipped")
            << QByteArray(kRouteTable) << QByteArray(kIpv6Route) << "eth0" << QStringList{"usb0", "eth0", "eth2"};
        // A heading without routes counts as no IPv4 default, and the IPv6 table then decides.
        QTest::addRow("ipv6 only") << QByteArray("Iface\tDestination\n") << QByteArray(kIpv6Route) << "eth2"
                                   << QStringList{"eth2"};
        QTest::addRow("no default") << QByteArray() << QByteArray() << "" << QStringList{};
    }
    void default_route_from_tables()
    {
        QFETCH(QByteArray, ipv4);
        QFETCH(QByteArray, ipv6);
        const RouteFacts facts = readRouteFacts(ipv4, ipv6);
        QTEST(facts.defaultInterface, "defaultInterface");
        QTEST(facts.gatewayInterfaces, "gateways");
    }

    // Loopback is the one interface a test machine can be expected to have, so the check on real
    // data is limited to it.
    void system_addresses_hold_loopback()
    {
        const QHash<QString, InterfaceAddresses> table = systemAddresses();
        QVERIFY(table.value(QStringLiteral("lo")).ipv4.contains(QStringLiteral("127.0.0.1")));
        // The real back end sees the loopback interface Up with its counters.
        const Snapshot snapshot = makeBackend()->snapshot();
        const auto lo = std::find_if(snapshot.adapters.cbegin(), snapshot.adapters.cend(),
                                     [](const AdapterState &a) { return a.id == QLatin1String("lo"); });
        QVERIFY(lo != snapshot.adapters.cend());
        QVERIFY(lo->isLoopback);
        QCOMPARE(lo->status, int(Up));
        QVERIFY(lo->ipv4.contains(QStringLiteral("127.0.0.1")));
    }

    // The peer names are switches for probe_outcomes, which prepares the matching target, request
    // or stop flag.
    void probe_outcomes_data()
    {
        QTest::addColumn<QString>("peer"); // listening, closed, full, stopped, nameless, v6only
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QString>("error");
        QTest::addRow("reached") << "listening" << true << "";
        QTest::addRow("refused") << "closed" << false << "연결 거부";
        QTest::addRow("no answer") << "full" << false << "응답 없음";
        QTest::addRow("stopped") << "stopped" << false << "중단";
        QTest::addRow("no name") << "nameless" << false << "이름 확인 실패";
        QTest::addRow("family missing") << "v6only" << false << "주소 없음";
    }
    void probe_outcomes()
    {
        QFETCH(QString, peer);
        // "stopped" gets the full listener too: the peer would never answer, so an early return
        // can only come from the stop flag.
        LoopbackListener listener(peer == QLatin1String("full") || peer == QLatin1String("stopped"));
        QString target = listener.target();
        ProbeRequest request = loopbackRequest();
        std::atomic<quint8> stop{0};
        if (peer == QLatin1String("closed")) {
            // Destroyed at the end of this block, which leaves a port that was just in use and on
            // which nobody listens any more.
            LoopbackListener gone(false);
            target = gone.target();
        } else if (peer == QLatin1String("stopped")) {
            // Set before the call, so the probe finds the wish to stop already there.
            stop = 1;
        } else if (peer == QLatin1String("nameless")) {
            target.clear();
        } else if (peer == QLatin1String("v6only")) {
            // The request has just an IPv6 address while the target is IPv4, so there is no pair
            // of the same family to connect.
            request = ProbeRequest{QStringLiteral("x"), 0, QString(), QStringLiteral("::1")};
        }
        QElapsedTimer timer;
        timer.start();
        // 400 ms is the whole time allowed; the elapsed times below are measured against it.
        const QList<ProbeResult> results = probeReachability(target, {request}, 400, &stop);
        QCOMPARE(results.size(), qsizetype(1));
        const ProbeResult &result = results.first();
        QCOMPARE(result.id, request.id);
        QVERIFY(result.startedMs > 0);
        QTEST(result.reached, "reached");
        QTEST(result.errorText, "error");
        // A latency is given for a reached peer only; -1 keeps a failure from being read as a very
        // fast answer.
        if (result.reached)
            QVERIFY(result.latencyMs >= 0 && result.latencyMs < 400);
        else
            QCOMPARE(result.latencyMs, -1.0);
        // Ten milliseconds of slack for timer rounding. An earlier return would mean that the
        // probe gave up before its deadline.
        if (peer == QLatin1String("full"))
            QVERIFY(timer.elapsed() >= 390); // waited for the whole deadline
        if (peer == QLatin1String("stopped"))
            QVERIFY(timer.elapsed() < 300);
    }

    // The middle request cannot be used, and it must neither stop its neighbours nor vanish:
    // results are matched to requests by position, so it keeps its place with an error.
    void probe_keeps_request_order()
    {
        LoopbackListener listener(false);
        const QList<ProbeRequest> requests{loopbackRequest(QStringLiteral("a")),
                                           ProbeRequest{QStringLiteral("b"), 0, QStringLiteral("not an address"), QString()},
                                           loopbackRequest(QStringLiteral("c"))};
        // The stop flag is optional; a null pointer means the probe cannot be interrupted.
        const QList<ProbeResult> results = probeReachability(listener.target(), requests, 2000, nullptr);
        QCOMPARE(results.size(), qsizetype(3));
        QCOMPARE(results.at(0).id, QStringLiteral("a"));
        QVERIFY(results.at(0).reached);
        QCOMPARE(results.at(1).errorText, QStringLiteral("주소 없음"));
        QVERIFY(results.at(2).reached);
    }

    void probe_target_from_environment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("target");
        // Blanks are trimmed before the test for empty, so a variable of blanks does not become a
        // target that fails on every probe.
        QTest::addRow("blanks: none configured") << QByteArray("   ") << "";
        QTest::addRow("trimmed") << QByteArray(" 127.0.0.1:9 ") << "127.0.0.1:9";
    }
    void probe_target_from_environment()
    {
        QFETCH(QByteArray, variable);
        qputenv("KELM_NET_PROBE_TARGET", variable);
        const QString target = probeTarget();
        // Removed before the comparison, which may leave the function early, so the value cannot
        // reach a later case.
        qunsetenv("KELM_NET_PROBE_TARGET");
        QTEST(target, "target");
    }

    // Codes that mean the same to the user share a text, such as the two unreachable ones. An
    // unlisted code is shown by its number: EPERM is 1 on Linux.
    void probe_error_texts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addRow("address") << int(EADDRNOTAVAIL) << "주소를 쓸 수 없음";
        QTest::addRow("unreachable") << int(ENETUNREACH) << "경로 없음";
        QTest::addRow("host unreachable") << int(EHOSTUNREACH) << "경로 없음";
        QTest::addRow("timed out") << int(ETIMEDOUT) << "응답 없음";
        QTest::addRow("refused") << int(ECONNREFUSED) << "연결 거부";
        QTest::addRow("other") << int(EPERM) << "오류 1";
    }
    void probe_error_texts()
    {
        QFETCH(int, code);
        QTEST(probeErrorText(code), "text");
    }
};

VASK_TEST_CLASS(NetSnapshotTest)

} // namespace netsnapshottest

#include "tst_netsnapshot.moc"
