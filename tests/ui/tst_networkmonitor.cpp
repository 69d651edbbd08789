// The network monitor: rates and histories from consecutive snapshots (growth, wrapped and reset
// counters, odd intervals), error growth, vanished and duplicate adapters, the LAN/Wi-Fi
// numbering and its stored form, the viewers' watcher bits, and a probe run against a loopback
// server through the monitor's own threads.
#include "common/testmain.h"

#include "netrig.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace networkmonitortest {

using namespace netrig;

namespace {

// The settings entry under which these tests let a monitor keep its numbering. Monitors get it
// through setLinkSlotsKey, and init() clears it.
const QString kSlotsKey = QStringLiteral("network/lanSlots");

QStringList slotsOf(const NetworkMonitor &monitor)
{
    // The five slots are turned into a list so that one QCOMPARE can check them together and print
    // the differing entry. A free slot shows up as an empty string.
    return QStringList(monitor.linkSlots().cbegin(), monitor.linkSlots().cend());
}

// Gives the address of an element in the monitor's own list, or nullptr for an unknown id. A later
// merge may rebuild that list, so the tests look an adapter up again after merging instead of
// keeping the pointer.
const AdapterInfo *tracked(const NetworkMonitor &monitor, const QString &id)
{
    for (const AdapterInfo &adapter : monitor.adapters()) {
        if (adapter.id == id)
            return &adapter;
    }
    return nullptr;
}

} // namespace

// Every test builds its own monitor over a scripted back end. Most call mergeSnapshot with
// invented times, which makes rates exact and needs no event loop; the watcher tests let the
// monitor poll by itself and wait for its results.
class NetworkMonitorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each test function and each data row, so a numbering written by
    // one cannot be read by the next.
    void init() { QSettings().remove(kSlotsKey); }

    void rates_between_two_snapshots_data()
    {
        QTest::addColumn<quint64>("before");
        QTest::addColumn<quint64>("after");
        QTest::addColumn<int>("counterBits");
        QTest::addColumn<qint64>("intervalMs");
        QTest::addColumn<double>("rate");
        // Counters are in bytes and rates in bits per second: (6000 - 5000) * 8 / 1 s = 8000.
        QTest::addRow("growth") << quint64(5000) << quint64(6000) << 64 << qint64(1000) << 8000.0;
        QTest::addRow("half a second") << quint64(0) << quint64(1000) << 64 << qint64(500) << 16000.0;
        // 0xFFFFFF9C is 100 below 2^32, so the counter ran 100 bytes to the wrap and 900 after it:
        // 1000 bytes in one second, or 8000 bit/s.
        QTest::addRow("32-bit wrap") << quint64(0xFFFFFF9CULL) << quint64(900) << 32 << qint64(1000) << 8000.0;
        // Taken as a wrap this would be 2^31 + 5 bytes, more than half the range of a 32-bit
        // counter. Such a step counts as a reset, and the rate is unknown, written as -1.
        QTest::addRow("wrap beyond half range") << quint64(0x80000000ULL) << quint64(5) << 32 << qint64(1000) << -1.0;
        QTest::addRow("64-bit decrease is a reset") << quint64(6000) << quint64(10) << 64 << qint64(1000) << -1.0;
        QTest::addRow("no interval") << quint64(0) << quint64(1000) << 64 << qint64(0) << -1.0;
        QTest::addRow("interval too long") << quint64(0) << quint64(1000) << 64 << qint64(10001) << -1.0;
        // Ten seconds is the longest interval that still gives a rate: 10000 bytes * 8 / 10 s =
        // 8000. One millisecond more, as in the row above, makes it unknown.
        QTest::addRow("interval at the limit") << quint64(0) << quint64(10000) << 64 << qint64(10000) << 8000.0;
    }
    void rates_between_two_snapshots()
    {
        QFETCH(quint64, before);
        QFETCH(quint64, after);
        QFETCH(int, counterBits);
        QFETCH(qint64, intervalMs);
        QFETCH(double, rate);
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        AdapterState state = link(QStringLiteral("eth0"));
        state.counterBits = counterBits;
        // Both directions get the same counters, so each row checks the receive and the send
        // calculation at once.
        state.bytesIn = before;
        state.bytesOut = before;
        // The first snapshot has nothing to be compared with. It sets the base for the second one
        // and leaves a 0 in the history.
        monitor.mergeSnapshot(snapshotAt(1000, {state}));
        state.bytesIn = after;
        state.bytesOut = after;
        monitor.mergeSnapshot(snapshotAt(1000 + intervalMs, {state}));
        const AdapterInfo *eth0 = tracked(monitor, QStringLiteral("eth0"));
        QVERIFY(eth0);
        QCOMPARE(eth0->rxBitsPerSecond, rate);
        QCOMPARE(eth0->txBitsPerSecond, rate);
        // An unknown rate is stored as 0 in the history, after the first sample's 0.
        QCOMPARE(eth0->rxHistory, (QList<double>{0.0, std::max(rate, 0.0)}));
        // The raw counter is taken over even where no rate could be worked out, since the next
        // snapshot has to be measured from it.
        QCOMPARE(eth0->bytesIn, after);
        QCOMPARE(monitor.lastUpdateMs(), 1000 + intervalMs);
    }

    // 70 snapshots against a limit of 60: the oldest samples must drop out at the front, including
    // the 0 of the first snapshot.
    void history_keeps_sixty_samples()
    {
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        AdapterState state = link(QStringLiteral("eth0"));
        for (int i = 0; i < 70; ++i) {
            // 125 bytes more per second give 125 * 8 = 1000 bit/s, the value expected at the end
            // of the history.
            state.bytesIn = quint64(i) * 125;
            monitor.mergeSnapshot(snapshotAt(1000 + 1000 * i, {state}));
        }
        const AdapterInfo *eth0 = tracked(monitor, QStringLiteral("eth0"));
        QCOMPARE(eth0->rxHistory.size(), qsizetype(60));
        QCOMPARE(eth0->txHistory.size(), qsizetype(60));
        QCOMPARE(eth0->rxHistory.last(), 1000.0);
    }

    void error_growth_data()
    {
        QTest::addColumn<quint64>("errors");
        QTest::addColumn<quint64>("packets");
        QTest::addColumn<bool>("warning");
        // No packets at all, so no share of errors could excuse these four: a growth below five is
        // ignored whatever the ratio.
        QTest::addRow("4 errors") << quint64(4) << quint64(0) << false;
        // Five errors are enough in number, so from here the ratio to the packets decides.
        // Together with the next row this places the limit between 0.25 % and 0.55 %. addRow
        // formats its text like printf, hence the doubled percent sign.
        QTest::addRow("5 of 900 packets (0.55 %%)") << quint64(5) << quint64(900) << true;
        QTest::addRow("5 of 2000 packets (0.25 %%)") << quint64(5) << quint64(2000) << false;
    }
    void error_growth()
    {
        QFETCH(quint64, errors);
        QFETCH(quint64, packets);
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        AdapterState state = link(QStringLiteral("eth0"));
        // The base snapshot. Errors count by their growth since the previous snapshot, not by
        // their total.
        monitor.mergeSnapshot(snapshotAt(1000, {state}));
        state.errorsIn = errors;
        state.packetsIn = packets;
        monitor.mergeSnapshot(snapshotAt(2000, {state}));
        const AdapterInfo *eth0 = tracked(monitor, QStringLiteral("eth0"));
        QFETCH(bool, warning);
        // The growth is stamped with the time of the snapshot that showed it, and health() is then
        // asked for that same moment.
        QCOMPARE(eth0->lastErrorGrowthMs == 2000, warning);
        QCOMPARE(eth0->health(2000) == Warning, warning);
    }

    void vanished_and_returning_adapters()
    {
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        AdapterState eth0 = link(QStringLiteral("eth0"));
        eth0.bytesIn = 100;
        const AdapterState docker = virtualLink(QStringLiteral("docker0"));
        monitor.mergeSnapshot(snapshotAt(1000, {eth0, docker}));
        QCOMPARE(monitor.adapters().size(), qsizetype(2));
        // Copied as a number, because the entry behind the pointer may be replaced by the merges
        // below.
        const int order = tracked(monitor, QStringLiteral("eth0"))->order;

        // Gone: the real link stays, marked, with a 0 sample; the virtual one is dropped.
        monitor.mergeSnapshot(snapshotAt(2000, {}));
        QCOMPARE(monitor.adapters().size(), qsizetype(1));
        const AdapterInfo *gone = tracked(monitor, QStringLiteral("eth0"));
        QVERIFY(!gone->present);
        // -1 marks the rate as unknown while the history gets a 0, so the graph moves on without a
        // negative value. lastSampleMs stays at the last snapshot that contained the link.
        QCOMPARE(gone->rxBitsPerSecond, -1.0);
        QCOMPARE(gone->rxHistory, (QList<double>{0.0, 0.0}));
        QCOMPARE(gone->lastSampleMs, 1000);
        QCOMPARE(gone->health(2000), int(HealthDown));

        // Back with a counter that grew meanwhile: no rate spike for the absence.
        eth0.bytesIn = 1000000;
        // Only two seconds have passed since the last real sample, so the limit on the interval
        // would not help here. Measured across the gap, the rate would be (1000000 - 100) * 8 / 2
        // s, about 4 Mbit/s.
        monitor.mergeSnapshot(snapshotAt(3000, {eth0}));
        const AdapterInfo *back = tracked(monitor, QStringLiteral("eth0"));
        QVERIFY(back->present);
        QCOMPARE(back->rxBitsPerSecond, -1.0);
        QCOMPARE(back->order, order); // its place and number are kept
    }

    void duplicate_ids_and_first_seen_order()
    {
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        AdapterState first = link(QStringLiteral("eth10"));
        AdapterState copy = link(QStringLiteral("eth10"));
        copy.alias = QStringLiteral("second copy");
        // Six entries become four: the second eth10 and the one with an empty id are left out.
        monitor.mergeSnapshot(snapshotAt(1000, {first, copy, link(QStringLiteral("eth2")), link(QString()),
                                                link(QStringLiteral("ETH3")), link(QStringLiteral("eth02x"))}));
        QCOMPARE(monitor.adapters().size(), qsizetype(4));
        // New adapters are numbered by name, case ignored and digits compared as numbers.
        QCOMPARE(tracked(monitor, QStringLiteral("eth2"))->order, 0);
        // 02 equals 2 as a number, so the trailing x puts this one after eth2; both come before 3
        // and 10.
        QCOMPARE(tracked(monitor, QStringLiteral("eth02x"))->order, 1);
        QCOMPARE(tracked(monitor, QStringLiteral("ETH3"))->order, 2);
        QCOMPARE(tracked(monitor, QStringLiteral("eth10"))->order, 3);
        // Of two entries with the same id the first one counts, so the alias of the copy must not
        // appear.
        QCOMPARE(tracked(monitor, QStringLiteral("eth10"))->alias, QStringLiteral("eth10"));
    }

    void listed_adapters_order_and_filter()
    {
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        AdapterState loopback = link(QStringLiteral("lo"), Other);
        loopback.isLoopback = true;
        // Made by the same call as c-other apart from its name, yet it is expected in neither of
        // the two lists below.
        AdapterState pseudo = link(QStringLiteral("gif0"), Other);
        monitor.mergeSnapshot(snapshotAt(1000, {link(QStringLiteral("a-wifi"), WiFi), virtualLink(QStringLiteral("b-virt")),
                                                link(QStringLiteral("c-other"), Other), link(QStringLiteral("d-wired")),
                                                loopback, pseudo}));
        // Asks the monitor anew at each call, so it can be used before and after the switch.
        const auto ids = [&monitor] {
            QStringList out;
            for (const AdapterInfo &a : monitor.listedAdapters())
                out << a.id;
            return out;
        };
        QCOMPARE(ids(), (QStringList{"d-wired", "a-wifi", "c-other"}));
        QSignalSpy updated(&monitor, &NetworkMonitor::updated);
        monitor.setShowVirtual(true); // announced even while nobody polls
        QCOMPARE(updated.size(), 1);
        // Virtual links come after the real ones, and the loopback link after those.
        QCOMPARE(ids(), (QStringList{"d-wired", "a-wifi", "c-other", "b-virt", "lo"}));
    }

    void link_numbering()
    {
        auto script = std::make_shared<Script>();
        NetworkMonitor monitor(nullptr, scripted(script));
        monitor.setLinkSlotsKey(kSlotsKey);
        const QList<AdapterState> wired{link(QStringLiteral("e1")), link(QStringLiteral("e2")),
                                        link(QStringLiteral("e3")), link(QStringLiteral("e4")),
                                        link(QStringLiteral("e5"))};
        QList<AdapterState> now = wired;
        now << link(QStringLiteral("w1"), WiFi) << link(QStringLiteral("w2"), WiFi) << link(QStringLiteral("m1"), Mobile)
            << virtualLink(QStringLiteral("v1"));
        // The script reports the same links as the snapshot applied by hand, so a poll started by
        // the watcher cannot bring in a different list.
        script->set(now);
        monitor.setWatchers(NetworkMonitor::WatchStatusBar, true);
        monitor.applySnapshot(snapshotAt(monotonicMs(), now));
        // Four LAN numbers for the first four wired links; the mobile link and the fifth wait; the
        // first Wi-Fi link takes the Wi-Fi slot and the second never a LAN one.
        QCOMPARE(slotsOf(monitor), (QStringList{"e1", "e2", "e3", "e4", "w1"}));
        // The stored form is "number=id" counted from 1, while slot indexes count from 0. The
        // Wi-Fi slot, index 4, is therefore stored as 5.
        QCOMPARE(QSettings().value(kSlotsKey).toStringList(), (QStringList{"1=e1", "2=e2", "3=e3", "4=e4", "5=w1"}));

        // e2 goes away: its number goes to the next waiting link in first-seen order.
        now.removeAt(1);
        script->set(now);
        monitor.applySnapshot(snapshotAt(monotonicMs(), now));
        // e5 and m1 were both waiting, and e5 comes first. Index 1 is the slot shown as LAN 2,
        // which e2 has left.
        QCOMPARE(monitor.slotAdapterId(1), QStringLiteral("e5"));
        // An index outside the five slots gives an empty string.
        QCOMPARE(monitor.slotAdapterId(7), QString());

        // A new monitor reads the stored numbering back.
        NetworkMonitor again(nullptr, scripted(script));
        again.setLinkSlotsKey(kSlotsKey);
        // The second monitor has not polled yet, so its slots can come from nowhere but the
        // settings.
        QCOMPARE(slotsOf(again), slotsOf(monitor));
    }

    void stored_numbering_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("slotIds");
        // "2=B" pushes A out of slot 2, which makes A free again, so "3=A" can place it. In the
        // next row A still holds slot 2 and the second entry is ignored.
        QTest::addRow("later entry replaces") << QStringList{"2=A", "2=B", "3=A"} << QStringList{"", "B", "A", "", ""};
        QTest::addRow("id placed once") << QStringList{"2=A", "3=A"} << QStringList{"", "A", "", "", ""};
        // Skipped are entries without "=", without a number or id, with a number that is not one,
        // or outside 1 to 5. "01=D" is valid because the number is read as an integer.
        QTest::addRow("bad entries skipped")
            << QStringList{"A", "=A", "0=A", "6=B", "x=C", "1=", "5=W", "01=D"} << QStringList{"D", "", "", "", "W"};
    }
    void stored_numbering()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, slotIds);
        // The entry must be there before setLinkSlotsKey, which reads it.
        QSettings().setValue(kSlotsKey, stored);
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        monitor.setLinkSlotsKey(kSlotsKey);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(monitor.slotAdapterId(i), slotIds.at(i));
    }

    void reset_numbering_without_links_removes_the_key()
    {
        QSettings().setValue(kSlotsKey, QStringList{"1=gone"});
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        monitor.setLinkSlotsKey(kSlotsKey);
        QSignalSpy updated(&monitor, &NetworkMonitor::updated);
        // With no adapters to number, the reset leaves nothing to store, so the key goes away
        // instead of staying with the old "1=gone". Viewers are told once.
        monitor.resetLinkSlots();
        QCOMPARE(updated.size(), 1);
        QVERIFY(!QSettings().contains(kSlotsKey));
        QCOMPARE(monitor.slotAdapterId(0), QString());
    }

    void watchers_start_and_stop_polling_and_probing()
    {
        // Listens on a free port chosen by the system, so that a probe has something to connect to
        // without leaving the machine.
        QTcpServer peer;
        QVERIFY(peer.listen(QHostAddress::LocalHost));
        qputenv("KELM_NET_PROBE_TARGET", QByteArray("127.0.0.1:") + QByteArray::number(peer.serverPort()));
        auto script = std::make_shared<Script>();
        // 169.254.x.x is a link-local address, which a system gives itself when it gets no other.
        // It does not count as an address here, so this link gets an error text instead of a
        // connection attempt.
        AdapterState noAddress = link(QStringLiteral("e2"), Wired, Up, {QStringLiteral("169.254.3.3")});
        script->set({link(QStringLiteral("e1"), Wired, Up, {QStringLiteral("127.0.0.1")}), noAddress});
        NetworkMonitor monitor(nullptr, scripted(script));
        QSignalSpy probes(&monitor, &NetworkMonitor::probesUpdated);

        // Nothing is polled before a viewer watches.
        QVERIFY(monitor.adapters().isEmpty());
        QCOMPARE(script->polls, 0);

        monitor.setWatchers(NetworkMonitor::WatchStatusBar, true);
        // The poll runs on another thread. The QTRY macros keep the event loop going until its
        // result has been delivered.
        QTRY_COMPARE(monitor.adapters().size(), qsizetype(2));
        QCOMPARE(monitor.backendName(), QStringLiteral("scripted"));
        QVERIFY(monitor.probeResults().isEmpty()); // the bar alone never probes

        monitor.setWatchers(NetworkMonitor::WatchNetworkWindow, true);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.probeResults().value(QStringLiteral("e1")).reached, 10000);
        const ProbeResult reached = monitor.probeResults().value(QStringLiteral("e1"));
        QVERIFY(reached.latencyMs >= 0);
        // Read without another wait: once e1 has its result, that of e2 must be there too.
        QCOMPARE(monitor.probeResults().value(QStringLiteral("e2")).errorText, QStringLiteral("주소 없음"));

        // Closing the window stops probing and forgets the results; polling goes on.
        probes.clear();
        // The spy was emptied just before, so the one signal counted next comes from closing the
        // window. It must arrive within the call, as no event loop runs in between.
        monitor.setWatchers(NetworkMonitor::WatchNetworkWindow, false);
        QCOMPARE(probes.size(), 1);
        QVERIFY(monitor.probeResults().isEmpty());
        QCOMPARE(monitor.adapters().size(), qsizetype(2));

        // The last viewer gone: the list empties and numbering of first sight restarts.
        monitor.setWatchers(NetworkMonitor::WatchStatusBar, false);
        QVERIFY(monitor.adapters().isEmpty());
        QCOMPARE(monitor.lastUpdateMs(), 0);
        // The environment belongs to the whole process, so the target is taken away again for the
        // tests that follow.
        qunsetenv("KELM_NET_PROBE_TARGET");
    }

    void without_a_target_nothing_is_probed()
    {
        qunsetenv("KELM_NET_PROBE_TARGET");
        auto script = std::make_shared<Script>();
        // The link is up and has an address, so that the missing target is the one reason not to
        // probe it.
        script->set({link(QStringLiteral("e1"), Wired, Up, {QStringLiteral("127.0.0.1")})});
        NetworkMonitor monitor(nullptr, scripted(script));
        QSignalSpy probes(&monitor, &NetworkMonitor::probesUpdated);
        monitor.setWatchers(NetworkMonitor::WatchNetworkWindow, true);
        // The signal comes even when there is nothing to probe. Waiting for it makes the check
        // below mean that a round has passed, not that it has yet to start.
        QTRY_VERIFY(!probes.isEmpty());
        QVERIFY(monitor.probeResults().isEmpty());
    }
};

VASK_TEST_CLASS(NetworkMonitorTest)

} // namespace networkmonitortest

#include "tst_networkmonitor.moc"
