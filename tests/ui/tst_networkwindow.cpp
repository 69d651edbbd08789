// The network window and the status bar's link cells: the real loopback link with its address
// and a graph that moves while the test sends over it, the window's size, switch and note, the
// watcher bits of both viewers, and the texts and layout rules the cards and cells share.
#include "common/testmain.h"

#include "netrig.h"
#include "ui/net/linkcards.h"
#include "ui/settings/networkwindow.h"
#include "ui/statusbar/statusbarview.h"
#include "ui/statusbar/statuslinks.h"
#include "ui/statusbar/tabulartext.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace networkwindowtest {

using namespace netrig;
using namespace kelm::ui;

namespace {

// Sends over loopback for as long as it lives; each pump tops up what waits to be written.
struct LoopbackTraffic
{
    QTcpServer server;
    QTcpSocket client;
    // Null until the event loop has delivered the connection. The server is the parent of this
    // socket and deletes it.
    QTcpSocket *accepted = nullptr;

    // The lambdas keep a pointer to this object, so it has to stay where it was built. Connecting
    // is asynchronous and completes once the caller's event loop runs.
    LoopbackTraffic()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            accepted = server.nextPendingConnection();
            // What arrives is read and thrown away. Without that the buffers would fill up and the
            // traffic would come to a halt.
            QObject::connect(accepted, &QTcpSocket::readyRead, [this] { accepted->readAll(); });
        });
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    }
    void pump()
    {
        // The shift binds tighter than the comparison, so the limit is 1048576 bytes. A call adds
        // 262144 bytes at most, which keeps the waiting data below 1.25 MiB however often it is
        // made.
        if (client.state() == QAbstractSocket::ConnectedState && client.bytesToWrite() < 1 << 20)
            client.write(QByteArray(256 * 1024, 'x'));
    }
};

// Returns the element inside the cards' own list, not a copy. The loopback test relies on this
// when it works out a card's index from the address.
const AdapterInfo *shown(const netui::LinkCards &cards, const QString &id)
{
    for (const AdapterInfo &adapter : cards.shownAdapters()) {
        if (adapter.id == id)
            return &adapter;
    }
    return nullptr;
}

double largest(const QList<double> &history)
{
    // max_element on an empty list gives the end iterator, which must not be read, hence the
    // check.
    return history.isEmpty() ? 0.0 : *std::max_element(history.cbegin(), history.cend());
}

AdapterInfo infoOf(const AdapterState &state)
{
    AdapterInfo info;
    // Takes over what a back end reports. Whatever only an AdapterInfo has, such as the rates,
    // keeps its default until a test sets it.
    info = state;
    return info;
}

QList<AdapterState> wiredLinks(int count)
{
    QList<AdapterState> list;
    for (int i = 0; i < count; ++i)
        list << link(QStringLiteral("eth%1").arg(i));
    return list;
}

} // namespace

class NetworkWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The switch, the numbering and the probe target all outlive a test, the first two in the
    // settings and the last in the environment. Each test and data row starts without them.
    void init()
    {
        QSettings().remove(QStringLiteral("network/showVirtual"));
        QSettings().remove(QStringLiteral("network/lanSlots"));
        qunsetenv("KELM_NET_PROBE_TARGET");
    }

    void loopback_link_with_address_and_moving_graph()
    {
        NetworkMonitor monitor; // the system's back end
        monitor.setShowVirtual(true); // the loopback link is listed only on request
        // Declared after the monitor, so it is destroyed first and can still clear its watcher bit
        // there.
        netui::NetworkWindow window(&monitor);
        window.show();
        QVERIFY(monitor.watchers() & NetworkMonitor::WatchNetworkWindow);
        // The first poll runs on the monitor's thread, so the card appears some time after show().
        QTRY_VERIFY_WITH_TIMEOUT(shown(*window.cards(), QStringLiteral("lo")), 10000);
        const AdapterInfo *lo = shown(*window.cards(), QStringLiteral("lo"));
        QVERIFY(netui::addressText(*lo).contains(QStringLiteral("IPv4 127.0.0.1")));
        QCOMPARE(netui::linkLabel(monitor.linkSlots(), *lo), QStringLiteral("가상"));

        LoopbackTraffic traffic;
        const auto moved = [&] {
            // Each check also sends more, so the traffic lasts as long as the wait below.
            traffic.pump();
            // Looked up at every check, as polling may have replaced the list meanwhile.
            const AdapterInfo *now = shown(*window.cards(), QStringLiteral("lo"));
            // 100000 bit/s is far above the 8000 of the graph's smallest scale. The second
            // condition shuts out the unknown rate of -1 and a link that has gone quiet again.
            return now && largest(now->rxHistory) > 100000 && now->rxBitsPerSecond > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(moved(), 15000);
        // The card shows it: its graph is drawn with a scale above the 8 kb/s floor.
        const AdapterInfo *busy = shown(*window.cards(), QStringLiteral("lo"));
        QVERIFY(netui::rateGraphScale(busy->rxHistory, busy->txHistory) > 100000);
        // The position in the list is also the position of the card in the widget, counted from
        // the top.
        const int card = int(std::distance(window.cards()->shownAdapters().data(), busy));
        // Repeats the layout of the cards: 8 px above the first, 100 px per card, the graph 27 px
        // down inside it. For the first card the graph starts at y = 35, for the second at 135. It
        // ends 19 px before the right edge.
        const QRect graph(window.cards()->width() - 255, 8 + 100 * card + 6 + 21, 236, 36);
        const QImage picture = window.cards()->grab().toImage();
        // Its largest sample reaches near the top of the graph (the scale is 1.15 times it); the
        // monitor began this minute, so every sample lies right of the scale label.
        const QColor empty = themeColours()[theme::FieldBackground];
        bool climbs = false;
        // Looks at the upper half only. A peak drawn at 1 / 1.15 of the height, about 87 %, has to
        // pass through it, whereas a line along the bottom would not. The margins leave out the
        // frame, and the 70 px on the left the scale label.
        for (int y = graph.top() + 2; y < graph.center().y() && !climbs; ++y) {
            for (int x = graph.left() + 70; x < graph.right() - 1 && !climbs; ++x)
                climbs = picture.pixelColor(x, y) != empty;
        }
        QVERIFY2(climbs, "the rate line of the loopback card");
    }

    void first_height_by_number_of_links_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("height");
        // The cards need 100 px per link plus 82, and the window adds 142 to that. Without links
        // this would be 224, but the window does not open lower than for one link: 182 + 142 =
        // 324.
        QTest::addRow("none") << 0 << 324;
        QTest::addRow("one") << 1 << 324;
        // 3 * 100 + 82 + 142 = 524, between both limits.
        QTest::addRow("three") << 3 << 524;
        // 5 * 100 + 82 + 142 would be 724, so the upper limit of 720 applies.
        QTest::addRow("five") << 5 << 720;
    }
    void first_height_by_number_of_links()
    {
        QFETCH(int, links);
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        // Merged before the window is built, because the window takes its first height from the
        // links known at that time.
        monitor.mergeSnapshot(snapshotAt(monotonicMs(), wiredLinks(links)));
        netui::NetworkWindow window(&monitor);
        QCOMPARE(window.width(), 760);
        QTEST(window.height(), "height");
        // The cards ask for their full height even where the window is capped.
        QCOMPARE(window.cards()->minimumHeight(), 100 * links + 82);
    }

    void switch_note_and_watcher_bits()
    {
        auto script = std::make_shared<Script>();
        script->set({link(QStringLiteral("eth0")), virtualLink(QStringLiteral("veth1"))});
        NetworkMonitor monitor(nullptr, scripted(script));
        // On the heap, so that the test can destroy it while it is visible.
        auto *window = new netui::NetworkWindow(&monitor);
        window->show();
        // Two links are polled, but the virtual one stays hidden as long as the switch is off.
        QTRY_COMPARE(window->cards()->shownAdapters().size(), qsizetype(1));

        auto *box = window->findChild<QCheckBox *>(QStringLiteral("showVirtual"));
        box->click();
        // No wait here: a click must change the cards and the setting before it returns.
        QCOMPARE(window->cards()->shownAdapters().size(), qsizetype(2));
        QVERIFY(QSettings().value(QStringLiteral("network/showVirtual")).toBool());
        box->click();
        QCOMPARE(window->cards()->shownAdapters().size(), qsizetype(1));
        QCOMPARE(QSettings().value(QStringLiteral("network/showVirtual")).toBool(), false);

        // Without a configured target the note says that nothing is measured, on one line.
        QVERIFY(!window->noteText().contains(QLatin1Char('\n')));
        QVERIFY(window->noteText().contains(QStringLiteral("재지 않습니다")));
        qputenv("KELM_NET_PROBE_TARGET", "127.0.0.1:9");
        // The target is read from the environment again on refresh, so the note changes without a
        // new window.
        window->refresh();
        QVERIFY(window->noteText().startsWith(QStringLiteral("지연: 127.0.0.1:9에 TCP로")));
        QVERIFY(!window->noteText().contains(QLatin1Char('\n')));

        window->hide();
        // No viewer is left, so all bits are gone, not just that of the window.
        QCOMPARE(monitor.watchers(), 0);
        window->show();
        QCOMPARE(monitor.watchers(), int(NetworkMonitor::WatchNetworkWindow));
        delete window; // destroyed while visible: the bit goes as with hiding
        QCOMPARE(monitor.watchers(), 0);
    }

    void latency_line_data()
    {
        QTest::addColumn<bool>("probing");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("result"); // -1 none, 0 failed, 1 reached
        QTest::addColumn<double>("latency");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        // This row and the next carry a good result of 5 ms that must not be shown: a window that
        // is not probing, and a link that has vanished, come before any result.
        QTest::addRow("not probing") << false << true << 1 << 5.0 << "지연: -" << int(netui::LatencyTone::Quiet);
        QTest::addRow("vanished") << true << false << 1 << 5.0 << "지연: - (연결 안 됨)" << int(netui::LatencyTone::Quiet);
        QTest::addRow("waiting") << true << true << -1 << 0.0 << "지연: 측정 중…" << int(netui::LatencyTone::Quiet);
        // The number of decimals is chosen before rounding. 9.96 is below ten and gets one
        // decimal, which rounds it to 10.0; 10.4 gets none and becomes 10.
        QTest::addRow("9.96 ms") << true << true << 1 << 9.96 << "지연 10.0 ms" << int(netui::LatencyTone::Measured);
        QTest::addRow("10.4 ms") << true << true << 1 << 10.4 << "지연 10 ms" << int(netui::LatencyTone::Measured);
        // A failed probe has no latency, written as -1. Its error text goes into the brackets.
        QTest::addRow("refused") << true << true << 0 << -1.0 << "인터넷 안 됨 (연결 거부)"
                                 << int(netui::LatencyTone::Failure);
    }
    void latency_line()
    {
        QFETCH(int, result);
        QFETCH(double, latency);
        AdapterInfo adapter = infoOf(link(QStringLiteral("eth0")));
        QFETCH(bool, present);
        adapter.present = present;
        QHash<QString, ProbeResult> results;
        // With -1 nothing is inserted. A missing entry is what latencyText takes as still waiting,
        // unlike a failed one.
        if (result >= 0)
            results.insert(adapter.id, ProbeResult{adapter.id, result == 1, latency,
                                                   result == 1 ? QString() : QStringLiteral("연결 거부"), 1});
        QFETCH(bool, probing);
        netui::LatencyTone tone = netui::LatencyTone::Quiet;
        QTEST(netui::latencyText(results, probing, adapter, &tone), "text");
        QTEST(int(tone), "tone");
    }

    void link_texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("999 B") << netui::byteSizeText(999) << "999 B";
        QTest::addRow("1 kB") << netui::byteSizeText(1000) << "1 kB";
        // The unit is chosen before rounding: 999999 is below a million, so it stays in kB, and
        // 999.999 rounds to 1000.
        QTest::addRow("1000 kB") << netui::byteSizeText(999999) << "1000 kB";
        QTest::addRow("1.5 MB") << netui::byteSizeText(1500000) << "1.5 MB";
        QTest::addRow("2.00 GB") << netui::byteSizeText(2000000000ULL) << "2.00 GB";
        // This adapter is changed between the rows below. That works because each row turns it
        // into text at once and stores the text, so the order of these statements matters.
        AdapterInfo a = infoOf(link(QStringLiteral("eth0"), Wired, Up, {"10.0.0.2", "10.0.0.3"}));
        a.ipv6 = QStringList{"2001:db8::1", "2001:db8::2", "2001:db8::3"};
        a.mac = QStringLiteral("02-AA-BB-CC-DD-EE");
        // Three IPv6 addresses are set and two are expected, which keeps the line short.
        QTest::addRow("addresses") << netui::addressText(a)
                                   << "IPv4 10.0.0.2, 10.0.0.3 · IPv6 2001:db8::1, 2001:db8::2 · MAC 02-AA-BB-CC-DD-EE";
        QTest::addRow("no address") << netui::addressText(infoOf(link(QStringLiteral("x"), Wired, Up, {}))) << "주소 없음";
        a.receiveLinkSpeed = a.transmitLinkSpeed = 1000000000ULL;
        QTest::addRow("equal speeds") << netui::linkSpeedText(a) << "1 Gb/s";
        a.transmitLinkSpeed = 0;
        // A speed of 0 means unknown. The known one is then shown alone, without arrows, just like
        // two equal speeds.
        QTest::addRow("send speed unknown") << netui::linkSpeedText(a) << "1 Gb/s";
        a.transmitLinkSpeed = 300000000ULL;
        QTest::addRow("different speeds") << netui::linkSpeedText(a) << "↓1 Gb/s ↑300 Mb/s";
        AdapterInfo w = infoOf(link(QStringLiteral("wlan0"), WiFi));
        w.ssidHidden = true;
        w.signalQuality = 60;
        w.rssiDbm = -70;
        w.channel = 36;
        w.band = QStringLiteral("5 GHz");
        QTest::addRow("wifi") << netui::wifiText(w) << "SSID 이름 숨김 · 신호 60 % (-70 dBm) · 채널 36 · 5 GHz";
        const std::array<QString, 5> slotIds{QString(), QStringLiteral("eth0"), QString(), QString(), QString()};
        // eth0 sits at index 1, and labels count from 1. In the rows below, real links without a
        // slot get a plus sign, where a mobile link counts as LAN; virtual links get a word of
        // their own.
        QTest::addRow("label slot") << netui::linkLabel(slotIds, a) << "LAN 2";
        QTest::addRow("label mobile") << netui::linkLabel(slotIds, infoOf(link(QStringLiteral("usb0"), Mobile))) << "LAN +";
        QTest::addRow("label wifi") << netui::linkLabel(slotIds, w) << "Wi-Fi +";
        QTest::addRow("label virtual") << netui::linkLabel(slotIds, infoOf(virtualLink(QStringLiteral("v")))) << "가상";
        // The scale is 1.15 times the largest sample of both histories: 100000 * 1.15 = 115000.
        // With nothing but zeros, as in the next row, the floor of 8000 keeps it above zero.
        QTest::addRow("scale 100 000") << QString::number(netui::rateGraphScale({0, 100000}, {5})) << "115000";
        QTest::addRow("scale zeros") << QString::number(netui::rateGraphScale({0, 0}, {0})) << "8000";
    }
    void link_texts()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    void virtual_links_sort_last_and_totals_skip_vanished()
    {
        NetworkMonitor monitor(nullptr, scripted(std::make_shared<Script>()));
        monitor.setShowVirtual(true);
        monitor.mergeSnapshot(snapshotAt(1000, {virtualLink(QStringLiteral("a-virt")), link(QStringLiteral("b-other"), Other),
                                                link(QStringLiteral("c-wired"))}));
        // Gives out the numbers for the links merged above, by name: b-other gets LAN 1 and
        // c-wired LAN 2. The cards sort by these numbers, so the wired link does not come first as
        // it does in listedAdapters().
        monitor.resetLinkSlots();
        netui::LinkCards cards(&monitor);
        QStringList order;
        for (const AdapterInfo &adapter : cards.shownAdapters())
            order << adapter.id;
        QCOMPARE(order, (QStringList{"b-other", "c-wired", "a-virt"})); // LAN 1, LAN 2, then virtual
        cards.resize(760, cards.minimumHeight());
        // Grabbing paints the whole widget without showing it, so the drawing code runs once over
        // numbered and virtual cards.
        QVERIFY(!cards.grab().toImage().isNull());
    }

    void status_cells_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("tipStart");
        QTest::addRow("LAN 1 live") << 0 << true << "LAN 1 — eth0   ◆ 기본 경로";
        QTest::addRow("LAN 2 vanished") << 1 << false << "LAN 2 — eth1";
        QTest::addRow("LAN 3 empty") << 2 << false << "LAN 3 — 비어 있음";
        // Index 4 is the Wi-Fi slot. It has its own text when empty, as no wireless adapter is in
        // the list.
        QTest::addRow("Wi-Fi none") << 4 << false << "Wi-Fi — 무선 어댑터 없음\n\n숫자:";
    }
    void status_cells()
    {
        QFETCH(int, slot);
        AdapterInfo eth0 = infoOf(link(QStringLiteral("eth0")));
        eth0.isDefaultRoute = true;
        eth0.txBitsPerSecond = 12300000;
        eth0.rxBitsPerSecond = 5000;
        eth0.errorsIn = 7;
        // One second before the 10000 passed as the current time below, so the growth is recent
        // enough for a warning.
        eth0.lastErrorGrowthMs = 9000;
        AdapterInfo eth1 = infoOf(link(QStringLiteral("eth1")));
        eth1.present = false;
        const std::array<QString, 5> slotIds{QStringLiteral("eth0"), QStringLiteral("eth1"), QString(), QString(), QString()};
        const QList<netui::StatusLinkCell> cells = netui::statusLinkCells({eth0, eth1}, slotIds, 10000);
        // One cell per slot, although there are two adapters: empty slots get a cell with a
        // tooltip as well.
        QCOMPARE(cells.size(), qsizetype(5));
        const netui::StatusLinkCell &cell = cells.at(slot);
        QCOMPARE(cell.slot, slot);
        QTEST(cell.live, "live");
        QFETCH(QString, tipStart);
        QVERIFY2(cell.toolTip.startsWith(tipStart), qPrintable(cell.toolTip));
        QVERIFY(cell.toolTip.endsWith(QStringLiteral("클릭: 네트워크 상태 창 (연결별 그래프·지연)")));
        if (slot == 0) {
            QCOMPARE(cell.sendRate, QStringLiteral("12.3M"));
            // Rates in the cells are in kb/s without a unit, so 5000 bit/s is "5". From the
            // megabits on a letter is added, as in "12.3M".
            QCOMPARE(cell.receiveRate, QStringLiteral("5"));
            QCOMPARE(cell.health, int(Warning));
            QVERIFY(cell.defaultRoute);
            // Errors grew with an address: the rates line and the error line.
            QVERIFY(cell.toolTip.contains(QStringLiteral("보내기 12.3 Mb/s · 받기 5 kb/s\n오류 수가 늘고 있음")));
        }
    }

    void layout_modes_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("spare"); // over the width of mode 0, or -1: mode 2 just fits
        QTest::addColumn<int>("mode");
        // Going back to a wider mode takes more than the bare width. 30 px to spare are not enough
        // and 40 are, so the cells do not flicker between two modes while the width changes
        // slightly.
        QTest::addRow("stays at 2 with 30 px") << 2 << 30 << 2;
        QTest::addRow("rises with 40 px") << 2 << 40 << 0;
        // Giving up a mode needs no such margin: once it does not fit, the layout drops at once to
        // the widest mode that does.
        QTest::addRow("0 no longer fits") << 0 << -1 << 2;
        // Coming from mode 4, the exact width of mode 0 is enough.
        QTest::addRow("fresh") << 4 << 0 << 0;
    }
    void layout_modes()
    {
        QFETCH(int, previous);
        QFETCH(int, spare);
        const QFontMetrics label(netui::statusLabelFont());
        const QFontMetrics numbers(tabularDigitsFont());
        const int n = 2;
        const int unit = numbers.horizontalAdvance(QStringLiteral("kb/s")) + 1;
        // Each cell is followed by a gap of 4 px, except the last, hence the - 4. The unit is
        // written once behind all cells, and modes above 1 do without it.
        const int mode0 = n * (netui::statusCellWidth(0, label, numbers) + 4) - 4 + unit;
        const int mode2 = n * (netui::statusCellWidth(2, label, numbers) + 4) - 4;
        const int width = spare >= 0 ? mode0 + spare : mode2;
        const netui::StatusLinkLayout layout = netui::layoutStatusLinks(n, width, 30, label, numbers, previous);
        QTEST(layout.mode, "mode");
        QCOMPARE(layout.cellRects.size(), qsizetype(n));
        // A bar of 30 px gives cells of 25, one of 12 px gives 10 as checked below. The height
        // follows a low bar but is capped in a high one.
        QCOMPARE(layout.cellRects.at(0).height(), 25);
        QCOMPARE(layout.cellRects.at(1).x(), layout.cellWidth + 4);
        QCOMPARE(layout.unitRect.isValid(), layout.mode <= 1);
        // Without cells the result is mode 4, however much width there is and whatever the mode
        // was before.
        QCOMPARE(netui::layoutStatusLinks(0, 5000, 30, label, numbers, 0).mode, 4);
        QCOMPARE(netui::layoutStatusLinks(n, 5000, 12, label, numbers, 4).cellRects.at(0).height(), 10);
    }

    void tabular_digits_take_equal_cells()
    {
        const QFontMetrics metrics(tabularDigitsFont());
        // In many fonts a 1 is narrower than an 8. With equal cells the text does not jump
        // sideways as the rates change.
        QCOMPARE(tabularTextWidth(metrics, QStringLiteral("1")), tabularTextWidth(metrics, QStringLiteral("8")));
        const int digit = tabularTextWidth(metrics, QStringLiteral("0"));
        // Only digits take the fixed cell; the point and the letter keep their own width.
        QCOMPARE(tabularTextWidth(metrics, QStringLiteral("99.9M")),
                 3 * digit + metrics.horizontalAdvance(QLatin1Char('.')) + metrics.horizontalAdvance(QLatin1Char('M')));
    }

    void status_bar_shows_link_cells()
    {
        auto script = std::make_shared<Script>();
        AdapterState eth0 = link(QStringLiteral("eth0"));
        eth0.isDefaultRoute = true;
        script->set({eth0, link(QStringLiteral("wlan0"), WiFi), link(QStringLiteral("eth9"), Wired, Down)});
        NetworkMonitor monitor(nullptr, scripted(script));
        StatusBarView bar(nullptr, QStringLiteral("1080p30"));
        // Wide enough for the fullest layout, which the check for mode 0 relies on.
        bar.resize(1400, 22);
        bar.setNetworkMonitor(&monitor);
        // Setting the monitor does not make the bar a viewer. That takes being visible as well, so
        // a hidden bar causes no polling.
        QCOMPARE(monitor.watchers(), 0); // not on screen yet
        bar.show();
        QCOMPARE(monitor.watchers(), int(NetworkMonitor::WatchStatusBar));
        QTRY_COMPARE(bar.links().size(), qsizetype(2)); // the link that is down has no cell
        QCOMPARE(bar.links().at(0).label, QStringLiteral("LAN 1"));
        QCOMPARE(bar.links().at(1).label, QStringLiteral("Wi-Fi"));
        QCOMPARE(bar.linkLayout().mode, 0);
        QVERIFY(bar.networkArea().isValid());
        // QRect::right() is the last column inside, here 1389 of 1400, which leaves 10 px free at
        // the edge.
        QCOMPARE(bar.networkArea().right(), bar.width() - 11);
        for (const QRect &cell : bar.linkRects())
            QVERIFY(bar.networkArea().contains(cell));

        bar.setShowNetwork(false);
        QCOMPARE(monitor.watchers(), 0);
        // repaint() paints before it returns, so the checks below see the bar as drawn without the
        // links.
        bar.repaint();
        QVERIFY(bar.links().isEmpty());
        QVERIFY(!bar.networkArea().isValid());
        bar.setShowNetwork(true);
        bar.hide();
        // Hiding clears the bit although the links are switched on: both conditions have to hold
        // for the bar to watch.
        QCOMPARE(monitor.watchers(), 0);
    }
};

VASK_TEST_CLASS(NetworkWindowTest)

} // namespace networkwindowtest

#include "tst_networkwindow.moc"
