// Stream health on screen, driven by a scripted monitor on its own clock: which alert the band
// shows and for how long, its buttons and the recovery toast; the chips and their layout modes;
// the health window's tabs, log and cards; and the status bar's warnings and chip clicks.
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "ui/statusbar/statusbarview.h"
#include "ui/statusbar/streamalerts.h"
#include "ui/statusbar/streamchips.h"
#include "ui/statusbar/streamhealthview.h"
#include "ui/statusbar/streamhealthwindow.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/theme/fonts.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <array>

using namespace kelm;
using ui::StreamAlerts;
using ui::StreamChips;
using ui::StreamMonitor;

namespace streamhealthtest {

// Five slots named "RTMP A" .. "RTMP E", each with its own quality of 6000 + 160 kb/s, fed from
// snapshots the test edits; the engine's stream states follow the snapshots.
struct HealthRig
{
    Engine engine;
    std::array<StreamMonitor::Info, 5> next{};
    StreamMonitor monitor{&engine};
    StreamAlerts alerts{monitor};

    HealthRig()
    {
        Settings settings = engine.settings();
        for (int i = 0; i < 5; ++i) {
            OutputsConfig::StreamSlot &slot = settings.outputs.streaming.streamSlots[size_t(i)];
            slot.destination = QStringLiteral("Custom RTMP Server");
            slot.label = QString(QLatin1Char(char('A' + i)));
            slot.useStream1Quality = false;
            slot.quality.videoKbps = 6000;
            slot.quality.audioKbps = 160;
        }
        engine.applySettings(settings);
        monitor.setProvider([this](int slot) { return next[size_t(slot)]; });
    }

    // "slot:state[,kbps[,queue[,drops[,reconnects[,retryMs]]]]]"
    void setSlot(const QString &text)
    {
        const int slot = text.section(QLatin1Char(':'), 0, 0).toInt();
        const QStringList f = text.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
        StreamMonitor::Info info;
        info.state = f.at(0).toInt();
        info.bitrateKbps = f.value(1, QStringLiteral("-1")).toDouble();
        info.queuedFrames = f.value(2).toInt();
        info.droppedFrames = f.value(3).toLongLong();
        info.reconnects = f.value(4).toInt();
        info.retryInMs = f.value(5, QStringLiteral("-1")).toLongLong();
        next[size_t(slot)] = info;
    }

    void tick(qint64 ms)
    {
        for (int i = 0; i < 5; ++i)
            engine.mutableState().streams[size_t(i)].state = next[size_t(i)].state;
        monitor.tick(ms);
    }

    // Steps split by ";": "<ms> slot:... slot:..." ticks after setting those slots; "dismiss"
    // presses the band's close; "rec" starts a recording.
    void run(const QString &script)
    {
        for (const QString &step : script.split(QLatin1Char(';'))) {
            const QStringList tokens = step.simplified().split(QLatin1Char(' '));
            if (tokens.first() == QLatin1String("dismiss")) {
                alerts.dismissCurrent();
                continue;
            }
            if (tokens.first() == QLatin1String("rec")) {
                engine.mutableState().recording = true;
                continue;
            }
            for (const QString &slot : tokens.mid(1))
                setSlot(slot);
            tick(tokens.first().toLongLong());
        }
    }
};

StreamChips::Chip liveChip(const QString &name, qint64 dropped = 0, bool longUptime = false)
{
    StreamChips::Chip chip;
    chip.level = 1;
    chip.streamState = 2;
    chip.name = name;
    chip.rateText = QStringLiteral("900 kb/s");
    chip.dropped = dropped;
    chip.uptimeText = longUptime ? QStringLiteral("1:00:00") : QStringLiteral("00:05");
    chip.longUptime = longUptime;
    return chip;
}

} // namespace streamhealthtest

using namespace streamhealthtest;

class StreamHealthTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The verdict rules at the edges the operator notices ("time state kbps queue dropped").
    void rules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("targetKbps");
        QTest::addColumn<bool>("strictCbr");
        QTest::addColumn<QString>("verdicts");
        QTest::addRow("nothing sent in the first 5 s is fine") << "0 2 0; 2000 2 0" << 0 << false << "1/0 1/0";
        QTest::addRow("quiet from 10 s, unstable from 14 s, 16 kb/s clears")
            << "0 2 900; 10000 2 12; 13000 2 12; 14000 2 12; 15000 2 16; 19000 2 12; 23000 2 12" << 0 << false
            << "1/0 1/0 1/0 2/4 1/0 1/0 2/4";
        QTest::addRow("queue growing from 3 over three seconds")
            << "0 2 900 3; 1000 2 900 4; 2000 2 900 5" << 0 << false << "1/0 1/0 2/2";
        QTest::addRow("queue shrinking from 7 to 5") << "0 2 900 7; 1000 2 900 6; 2000 2 900 5" << 0 << false
                                                     << "1/0 1/0 1/0";
        QTest::addRow("one more dropped frame counts 5 s")
            << "0 2 900 0 120; 1000 2 900 0 121; 5999 2 900 0 121; 6000 2 900 0 121" << 0 << false
            << "1/0 2/3 2/3 1/0";
        QTest::addRow("75 %% of the target with strict CBR")
            << "0 2 4500; 5000 2 4500; 7000 2 4500; 8000 2 4500" << 6000 << true << "1/0 1/0 1/0 2/5";
        QTest::addRow("75 %% of the target without strict CBR")
            << "0 2 4500; 5000 2 4500; 8000 2 4500" << 6000 << false << "1/0 1/0 1/0";
        QTest::addRow("back from reconnecting the grace starts again")
            << "0 2 10; 5000 2 10; 9000 2 10; 10000 3; 11000 2 10; 15000 2 10" << 0 << false
            << "1/0 1/0 2/4 3/6 1/0 1/0";
    }
    void rules()
    {
        QFETCH(QString, script);
        QFETCH(int, targetKbps);
        QFETCH(bool, strictCbr);
        ui::StreamHealthRules rules;
        QStringList verdicts;
        for (const QString &step : script.split(QLatin1Char(';'))) {
            const QStringList f = step.simplified().split(QLatin1Char(' '));
            StreamMonitor::Info info;
            info.state = f.at(1).toInt();
            info.bitrateKbps = f.value(2, QStringLiteral("-1")).toDouble();
            info.queuedFrames = f.value(3).toInt();
            info.droppedFrames = f.value(4).toLongLong();
            const ui::StreamHealth verdict = rules.assess(info, f.at(0).toLongLong(), targetKbps, strictCbr);
            verdicts << QStringLiteral("%1/%2").arg(verdict.level).arg(verdict.reason);
        }
        QTEST(verdicts.join(QLatin1Char(' ')), "verdicts");
    }

    void platformNames_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("platform");
        QTest::addRow("YouTube") << "YouTube Live RTMPS" << "YouTube";
        QTest::addRow("Facebook") << "Facebook Live" << "Facebook";
        QTest::addRow("lower case stays") << "youtube live" << "youtube live";
        QTest::addRow("custom SRT") << "Custom SRT Server" << "SRT";
        QTest::addRow("other") << "Twitch" << "Twitch";
    }
    void platformNames()
    {
        QFETCH(QString, service);
        QTEST(ui::streamPlatformName(service), "platform");
    }

    // The alert after a script of samples (see HealthRig::run): kind/slot/others, title, detail.
    void alertChoice_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addRow("two unstable: the first by slot, with the others part")
            << "1000 0:2,900,8 1:2,900,8" << "1/0/1" << "송출 불안정 · RTMP A 외 1곳"
            << "인터넷이 보내는 속도를 못 따라갑니다 · 대기열 8/10";
        QTest::addRow("the second goes down and takes the band alone")
            << "1000 0:2,900,8 1:2,900,8; 2000 1:3,-1,0,0,1,4200" << "2/1/0"
            << "송출 끊김 · RTMP B — 다시 연결 중 (1번째 시도) · 5초 뒤" << "다른 송출은 계속됩니다 · 끊긴 지 0:00";
        QTest::addRow("the slot on screen keeps a tie")
            << "1000 2:2,900,8; 2000 0:2,900,8" << "1/2/1" << "송출 불안정 · RTMP C 외 1곳" << "*";
        QTest::addRow("an unstable alert stays 3 s") << "1000 0:2,900,8; 2000 0:2,900,0; 3000 0:2,900,0"
                                                     << "1/0/0" << "송출 불안정 · RTMP A" << "*";
        QTest::addRow("and goes after 3 s") << "1000 0:2,900,8; 2000 0:2,900,0; 4000 0:2,900,0" << "0/-1/0"
                                            << "" << "";
        QTest::addRow("it goes at once when its stream stops") << "1000 0:2,900,8; 2000 0:0" << "0/-1/0" << ""
                                                               << "";
        QTest::addRow("dismissed: hidden with the other unstable slot")
            << "1000 0:2,900,8 1:2,900,8; dismiss" << "0/-1/0" << "" << "";
        QTest::addRow("dismissed: a change of reason keeps it hidden")
            << "1000 0:2,900,8; dismiss; 2000 0:2,900,0,5" << "0/-1/0" << "" << "";
        QTest::addRow("dismissed: one going down brings the band back")
            << "1000 0:2,900,8 1:2,900,8; dismiss; 2000 1:3,-1,0,0,3,0" << "2/1/0"
            << "송출 끊김 · RTMP B — 다시 연결 중 (3번째 시도) · 1초 뒤" << "다른 송출은 계속됩니다 · 끊긴 지 0:00";
        QTest::addRow("dismissed: unstable again after being good")
            << "1000 0:2,900,8; dismiss; 2000 0:2,900,0; 3000 0:2,900,8" << "1/0/0" << "송출 불안정 · RTMP A"
            << "*";
        QTest::addRow("third attempt, retry in 4.2 s")
            << "1000 0:2,900; 2000 0:3,-1,0,0,0; 3000 0:3,-1,0,0,3,4200" << "2/0/0"
            << "송출 끊김 · RTMP A — 다시 연결 중 (3번째 시도) · 5초 뒤" << "끊긴 지 0:01";
        QTest::addRow("stopped by an error") << "1000 0:4" << "2/0/0" << "송출 끊김 · RTMP A — 오류로 멈춤"
                                             << "끊긴 지 0:00";
        QTest::addRow("recording running, the only stream down")
            << "rec; 1000 0:2,900; 5000 0:3; 9000 0:3" << "2/0/0" << "*" << "녹화는 계속됩니다 · 끊긴 지 0:04";
        QTest::addRow("recording and another stream go on")
            << "rec; 1000 0:3 1:2,900" << "2/0/0" << "*" << "녹화와 다른 송출은 계속됩니다 · 끊긴 지 0:00";
        QTest::addRow("no data: rate against the target")
            << "0 0:2,10; 5000 0:2,10; 9000 0:2,10" << "1/0/0" << "송출 불안정 · RTMP A"
            << "데이터가 거의 나가지 않습니다 · 전송률 10 kb/s / 목표 6.2 Mb/s";
        QTest::addRow("drops of the last 10 s") << "1000 0:2,900,0,0; 2000 0:2,900,0,7" << "1/0/0" << "*"
                                                << "프레임이 끊기고 있습니다 · 최근 10초 끊긴 프레임 7";
        QTest::addRow("connecting is no alert") << "1000 0:1" << "0/-1/0" << "" << "";
    }
    void alertChoice()
    {
        QFETCH(QString, script);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        HealthRig rig;
        rig.run(script);
        const StreamAlerts::Alert &alert = rig.alerts.alert();
        QTEST(QStringLiteral("%1/%2/%3").arg(alert.kind).arg(alert.slot).arg(alert.others), "alert");
        if (title != QLatin1String("*"))
            QCOMPARE(alert.title, title);
        if (detail != QLatin1String("*"))
            QCOMPARE(alert.detail, detail);
    }

    void recommendedRate_data()
    {
        QTest::addColumn<int>("video");
        QTest::addColumn<int>("recommended");
        QTest::addRow("6000") << 6000 << 4500;
        QTest::addRow("900") << 900 << 500;
        QTest::addRow("400") << 400 << 500;
        QTest::addRow("halves round up: 1000") << 1000 << 1000; // 750 / 500 = 1.5
    }
    void recommendedRate()
    {
        QFETCH(int, video);
        QTEST(StreamAlerts::recommendedKbps(video), "recommended");
    }

    // Tool tips of both kinds, the band signal only once per change, and the recovery text.
    void alertTextsAndRecovery()
    {
        HealthRig rig;
        QSignalSpy changes(&rig.alerts, &StreamAlerts::bandChanged);
        QSignalSpy recovered(&rig.alerts, &StreamAlerts::recovered);
        rig.run("1000 0:2,900,8");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(rig.alerts.alert().toolTip,
                 "송출 1 · RTMP A\n판단 규칙: 보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)");
        QCOMPARE(rig.alerts.alert().recommendedKbps, 4500);
        rig.run("1000 0:2,900,8"); // the same picture: no signal
        QCOMPARE(changes.count(), 1);
        rig.engine.mutableState().streams[0].text = QStringLiteral("Connection refused");
        rig.setSlot("0:3");
        rig.tick(2000);
        QCOMPARE(rig.alerts.alert().toolTip, "송출 1 · RTMP A\n마지막 오류: Connection refused");
        rig.engine.mutableState().streams[0].text.clear();
        rig.run("44000 0:2,900");
        QCOMPARE(rig.alerts.alert().kind, 0); // gone in the same sample
        QCOMPARE(recovered.count(), 1);
        QCOMPARE(recovered.at(0).at(0).toInt(), 0);
        QCOMPARE(recovered.at(0).at(1).toString(), "RTMP A 다시 연결됨 · 끊겨 있던 시간 0:42");
    }

    // The band's buttons follow the kind, name the alert's slot, and the close button dismisses.
    void bandButtons()
    {
        HealthRig rig;
        ui::StreamAlertBand band(rig.alerts);
        band.resize(1200, 42);
        QSignalSpy shown(&band, &ui::StreamAlertBand::shownChanged);
        QSignalSpy lower(&band, &ui::StreamAlertBand::lowerBitrateClicked);
        QSignalSpy details(&band, &ui::StreamAlertBand::detailsClicked);
        QSignalSpy stop(&band, &ui::StreamAlertBand::stopClicked);
        auto *lowerButton = band.findChild<QPushButton *>("streamBandLower");
        auto *detailsButton = band.findChild<QPushButton *>("streamBandDetails");
        auto *stopButton = band.findChild<QPushButton *>("streamBandStop");
        auto *closeButton = band.findChild<QPushButton *>("streamBandClose");
        QVERIFY(lowerButton && detailsButton && stopButton && closeButton);

        rig.run("1000 3:2,900,8");
        QCOMPARE(shown.count(), 1);
        QVERIFY(shown.at(0).at(0).toBool());
        QVERIFY(!lowerButton->isHidden() && !detailsButton->isHidden() && !closeButton->isHidden());
        QVERIFY(stopButton->isHidden());
        QVERIFY(lowerButton->toolTip().contains("권장: 비디오 4500 kb/s"));
        // Lined up from the right edge, close outermost; the texts end left of them.
        QCOMPARE(closeButton->geometry(), QRect(1200 - 10 - 26, 8, 26, 26));
        QCOMPARE(detailsButton->geometry().right(), closeButton->geometry().left() - 7);
        QCOMPARE(band.textRight(), lowerButton->geometry().left() - 12);
        lowerButton->click();
        detailsButton->click();
        QCOMPARE(lower.count(), 1);
        QCOMPARE(lower.at(0).at(0).toInt(), 3);
        QCOMPARE(details.at(0).at(0).toInt(), 3);
        band.grab();

        closeButton->click();
        QCOMPARE(rig.alerts.alert().kind, 0);
        QCOMPARE(shown.count(), 2);
        QVERIFY(!shown.at(1).at(0).toBool());

        rig.run("2000 3:3,-1,0,0,1");
        QVERIFY(!stopButton->isHidden() && !detailsButton->isHidden());
        QVERIFY(lowerButton->isHidden() && closeButton->isHidden());
        stopButton->click();
        QCOMPARE(stop.count(), 1);
        QCOMPARE(stop.at(0).at(0).toInt(), 3);
        rig.alerts.dismissCurrent(); // a down alert stays
        QCOMPARE(rig.alerts.alert().kind, 2);
        band.grab();
    }

    void toast()
    {
        ui::StreamToast toast;
        toast.showText(QStringLiteral("RTMP A 다시 연결됨 · 끊겨 있던 시간 0:42"));
        QVERIFY(toast.isVisible());
        const int advance = QFontMetrics(ui::uiFont(13, true)).horizontalAdvance(toast.text());
        QCOMPARE(toast.size(), QSize(advance + 54, 34));
        toast.showText(QStringLiteral("RTMP B 다시 연결됨 · 끊겨 있던 시간 0:05"));
        QCOMPARE(toast.text(), QStringLiteral("RTMP B 다시 연결됨 · 끊겨 있던 시간 0:05"));
        toast.grab();
        QTest::mouseClick(&toast, Qt::LeftButton);
        QVERIFY(!toast.isVisible());
    }

    // One live chip narrowed step by step, and widened again with and without 40 px to spare.
    void chipModes()
    {
        const QList<StreamChips::Chip> one{liveChip(QStringLiteral("RTMP A"))};
        const int w0 = StreamChips::stripWidth(one, 0);
        const int w1 = StreamChips::stripWidth(one, 1);
        const int w2 = StreamChips::stripWidth(one, 2);
        const int w3 = StreamChips::stripWidth(one, 3);
        QVERIFY(w0 > w1 && w1 > w2 && w2 > w3 && w3 > 0);
        QCOMPARE(StreamChips::layout(one, w0, 22, 0).mode, 0);
        QCOMPARE(StreamChips::layout(one, w0 - 1, 22, 0).mode, 1);
        QCOMPARE(StreamChips::layout(one, w1 - 1, 22, 1).mode, 2);
        QCOMPARE(StreamChips::layout(one, w2 - 1, 22, 2).mode, 3);
        QCOMPARE(StreamChips::summaryText(one), QStringLiteral("RTMP A"));
        const StreamChips::Layout none = StreamChips::layout(one, w3 - 1, 22, 3);
        QCOMPARE(none.mode, 4);
        QVERIFY(none.rects.isEmpty());
        QCOMPARE(StreamChips::layout(one, w2 + 30, 22, 3).mode, 3);
        QCOMPARE(StreamChips::layout(one, w2 + 40, 22, 3).mode, 2);
        const StreamChips::Layout summary = StreamChips::layout(one, w3, 22, 3);
        QCOMPARE(summary.rects, QList<QRect>{QRect(0, 3, w3, 17)});

        // Figures that grow keep the width until the template no longer holds them.
        QCOMPARE(StreamChips::chipWidth(liveChip("A", 9999), 0), StreamChips::chipWidth(liveChip("A", 0), 0));
        QVERIFY(StreamChips::chipWidth(liveChip("A", 12345), 0) > StreamChips::chipWidth(liveChip("A", 0), 0));
        QVERIFY(StreamChips::chipWidth(liveChip("A", 0, true), 0) > StreamChips::chipWidth(liveChip("A", 0), 0));
        QCOMPARE(StreamChips::chipWidth(liveChip("A", 0, true), 1), StreamChips::chipWidth(liveChip("A", 0), 1));
    }

    // Chips built from the monitor: state labels, badge and parts by state, the tool tip.
    void chipsFromTheMonitor()
    {
        HealthRig rig;
        rig.run("1000 0:2,900 1:1 2:2,900,8; 9000 0:2,900 1:1 2:2,900,8 4:2,900; 10000 4:3,-1,0,0,1; 13000 4:3,-1,0,0,1");
        const QList<StreamChips::Chip> chips = StreamChips::build(rig.monitor, nullptr);
        QCOMPARE(chips.size(), 4);
        QCOMPARE(chips.at(0).stateLabel, QString());
        QCOMPARE(chips.at(1).stateLabel, QStringLiteral("연결 중"));
        QCOMPARE(chips.at(2).stateLabel, QStringLiteral("불안정"));
        QCOMPARE(chips.at(3).stateLabel, QStringLiteral("다시 연결 중 0:03"));
        QCOMPARE(chips.at(3).rateText, QStringLiteral("-"));
        QCOMPARE(StreamChips::mostSevereLevel(chips), 3);
        QCOMPARE(StreamChips::summaryText(chips), QStringLiteral("송출 4곳"));
        // A reconnecting chip has no badge, rate, drops or time: dot, name and state only.
        QCOMPARE(StreamChips::chipWidth(chips.at(3), 0), StreamChips::chipWidth(chips.at(3), 2));
        QCOMPARE(chips.at(0).toolTip, QStringLiteral("송출 1 · RTMP A\n상태: 정상\n전송률 900 kb/s / 목표 6.2 Mb/s\n"
                                                     "끊긴 프레임 0 (최근 1분 0)\n대기열 0/10\n회선: -\n다시 연결: 0번\n"
                                                     "클릭: 송출 상태 창"));
        QVERIFY(chips.at(3).toolTip.contains(QStringLiteral("\n다시 연결: 1번\n")));
        QImage picture(900, 22, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        const StreamChips::Layout layout = StreamChips::layout(chips, 900, 22, 0);
        for (int i = 0; i < int(chips.size()); ++i)
            StreamChips::paintChip(painter, chips.at(i), layout.rects.value(i), layout.mode, i == 0);
        StreamChips::paintSummary(painter, chips, QRect(0, 3, 100, 17), true);
    }

    // Opened before anything streamed: empty; a stream adds its tab and is selected; a chosen
    // slot stays chosen; the log lists events newest first; SRT destinations get the note.
    void healthWindow()
    {
        HealthRig rig;
        ui::StreamHealthWindow window(&rig.monitor, nullptr);
        auto *empty = window.findChild<QLabel *>("streamHealthEmpty");
        auto *settings = window.findChild<QPushButton *>("streamHealthSettings");
        auto *logButton = window.findChild<QPushButton *>("streamHealthLogButton");
        auto *log = window.findChild<QPlainTextEdit *>("streamHealthLog");
        auto *srt = window.findChild<QLabel *>("streamHealthSrtNote");
        QVERIFY(!empty->isHidden());
        QVERIFY(!settings->isEnabled() && !logButton->isEnabled());
        QVERIFY(window.tabSlots().isEmpty());

        rig.run("1000 0:1 3:2,900; 2000 0:2,900 3:2,900");
        QCOMPARE(window.tabSlots(), (QList<int>{0, 3}));
        QCOMPARE(window.selectedSlot(), 0);
        QVERIFY(empty->isHidden());
        window.selectSlot(3);
        auto *tab3 = window.findChild<QPushButton *>("streamHealthTab3");
        QVERIFY(tab3->isChecked());
        QVERIFY(tab3->styleSheet().contains("#7132f5"));
        QVERIFY(!window.findChild<QPushButton *>("streamHealthTab0")->isChecked());
        rig.run("3000 0:3");
        QCOMPARE(window.selectedSlot(), 3);
        QSignalSpy logs(&window, &ui::StreamHealthWindow::logRequested);
        logButton->click();
        QCOMPARE(logs.at(0).at(0).toInt(), 3);

        window.selectSlot(0);
        const QStringList lines = log->toPlainText().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith(QStringLiteral("  끊김 — 다시 연결 중")));
        QVERIFY(lines.at(2).endsWith(QStringLiteral("  연결 시작")));
        QVERIFY(srt->isHidden());
        rig.next[0].url = QStringLiteral("srt://127.0.0.1:9000");
        rig.tick(4000);
        QVERIFY(!srt->isHidden());
        rig.next[0].url = QStringLiteral("SRT://127.0.0.1:9000");
        rig.tick(5000);
        QVERIFY(srt->isHidden());
        window.grab();
    }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("status");
        QTest::addRow("off") << "1000 0:0" << "꺼짐";
        QTest::addRow("connecting") << "1000 0:1" << "연결 중";
        QTest::addRow("live") << "1000 0:2,900" << "정상 · 송출 중";
        QTest::addRow("unstable") << "1000 0:2,900,8" << "불안정 · 인터넷이 보내는 속도를 못 따라갑니다";
        QTest::addRow("reconnecting") << "1000 0:2,900; 2000 0:3,-1,0,0,2,1500"
                                      << "다시 연결 중 (2번째 시도) · 2초 뒤";
        QTest::addRow("stopped by an error") << "1000 0:4" << "오류로 멈춤";
    }
    void statusTexts()
    {
        QFETCH(QString, script);
        HealthRig rig;
        rig.run(script);
        QTEST(ui::StreamHealthWindow::statusText(rig.monitor, 0), "status");
    }

    // The header names the server, never the key or login in the address.
    void destinationText_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("text");
        QTest::addRow("key in the path") << "rtmp://a.rtmp.youtube.com/live2/abcd-Secret-Key"
                                         << "송출 3 · rtmp://a.rtmp.youtube.com";
        QTest::addRow("login, port and query") << "rtmps://user:Pa55@ingest.example.org:443/app/key?auth=x"
                                               << "송출 3 · rtmps://ingest.example.org";
        QTest::addRow("srt with passphrase") << "srt://127.0.0.1:9000?passphrase=0123456789"
                                             << "송출 3 · srt://127.0.0.1";
        QTest::addRow("no address") << "" << "송출 3";
        QTest::addRow("not an address") << "Sekr3t" << "송출 3";
    }
    void destinationText()
    {
        QFETCH(QString, url);
        QTEST(ui::StreamHealthView::destinationText(2, url), "text");
    }

    // Queue colours, a stopped stream's cards, and the graph's scale.
    void cards()
    {
        const QColor red = QColor(255, 45, 61).lighter(135);
        const QColor orange(238, 136, 14);
        const struct
        {
            const char *slot;
            QColor colour;
        } queues[] = {{"0:2,900,8", red}, {"0:2,900,3", orange}, {"0:2,900,2", QColor()}};
        for (const auto &queue : queues) {
            HealthRig rig;
            rig.run(QStringLiteral("1000 ") + QLatin1String(queue.slot));
            QCOMPARE(ui::StreamHealthView::cards(rig.monitor, 0, nullptr).at(2).colour, queue.colour);
        }
        HealthRig rig;
        rig.run("1000 0:2,6000; 2000 0:2,6000,0,3; 3000 0:0");
        const QList<ui::StreamHealthView::Card> cards = ui::StreamHealthView::cards(rig.monitor, 0, nullptr);
        QCOMPARE(cards.size(), 6);
        QCOMPARE(cards.at(0).value, QStringLiteral("-"));
        QCOMPARE(cards.at(0).sub, QStringLiteral("목표 6.2 Mb/s"));
        QCOMPARE(cards.at(1).value, QStringLiteral("3"));
        QCOMPARE(cards.at(1).colour, orange);
        QCOMPARE(cards.at(2).value, QStringLiteral("0/10"));
        QCOMPARE(cards.at(4).value, QStringLiteral("-"));
        QCOMPARE(cards.at(5).value, QStringLiteral("-"));
        QCOMPARE(cards.at(5).sub, QStringLiteral("네트워크 정보 없음"));
        // max(6160 x 1.25, 6000 x 1.15)
        QCOMPARE(ui::StreamHealthView::graphScaleKbps(rig.monitor, 0), 7700.0);
        ui::StreamHealthWindow window(&rig.monitor, nullptr);
        window.view()->grab(); // header, cards and graph of a stopped stream
    }

    // Five seconds over a limit warn, the sixth at or under it clears; off shows nothing but counts.
    void statusBarWarnings()
    {
        ui::StatusBarView bar(nullptr, QStringLiteral("1080p29.97"));
        for (int second = 0; second < 4; ++second)
            bar.takeSample(40, 80);
        QCOMPARE(bar.warningText(), QString());
        bar.takeSample(40, 80);
        QCOMPARE(bar.warningText(), QString()); // alerts off
        bar.setGpuCpuAlerts(true);
        QCOMPARE(bar.warningText(), QStringLiteral("GPU 경고: 렌더 시간 40 ms  CPU 경고: 80 %"));
        bar.takeSample(30, 80);
        QCOMPARE(bar.warningText(), QStringLiteral("CPU 경고: 80 %"));
    }

    // Chips on the bar: a left click opens the chip's slot, a right click nothing; in summary
    // mode the first of the worst.
    void statusBarChips()
    {
        HealthRig rig;
        ui::StatusBarView bar(nullptr, QStringLiteral("1080p29.97"));
        bar.setStreamMonitor(&rig.monitor);
        bar.resize(1900, 22);
        rig.run("1000 1:2,900 3:3,-1,0,0,1");
        bar.grab();
        QCOMPARE(bar.chips().size(), 2);
        QCOMPARE(bar.chipLayout().mode, 0);
        QSignalSpy clicks(&bar, &ui::StatusBarView::streamClicked);
        QTest::mouseClick(&bar, Qt::RightButton, {}, bar.chipRects().at(0).center());
        QCOMPARE(clicks.count(), 0);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.chipRects().at(0).center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        // Narrowed until only the summary fits: it opens the first slot of the worst level.
        for (int width = 1900; width > 200 && bar.chipLayout().mode != 3; width -= 10) {
            bar.resize(width, 22);
            bar.grab();
        }
        QCOMPARE(bar.chipLayout().mode, 3);
        QCOMPARE(bar.chipRects().size(), 1);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.chipRects().at(0).center());
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(clicks.last().at(0).toInt(), 3);
    }
};

VASK_TEST_CLASS(StreamHealthTest)
#include "tst_streamhealth.moc"
