// The stream health monitor and the status panel that shows it: the verdicts and events of a
// scripted stream on the monitor's own clock, the formatting of rates and times, the panel's
// layouts, tool tip and clicks, and a real RTMP stream whose server dies and comes back.
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "media/outputs/outputmanager.h"
#include "media/mediafixture.h"
#include "media/streamfixture.h"
#include "ui/main/streamstatuspanel.h"
#include "ui/mainwindow.h"
#include "ui/statusbar/streammonitor.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <limits>

using namespace kelm;
using ui::StreamMonitor;

namespace streammonitortest {

// One step of a script: "time state kbps queued dropped [status text]"; missing figures are -1
// for the rate and 0 for the counters.
struct Step
{
    qint64 timeMs = 0;
    StreamMonitor::Info info;
    QString status;
};

// simplified() removes the blank that is left in front of a step after splitting at ";". Time and
// state must be present, the rest may be missing: "10000 3" gives rate -1, queue 0, drops 0 and no
// status. A status must be a single word and needs all five figures before it, as in "2000 4 -1 0
// 0 refused".
Step parseStep(const QString &text)
{
    const QStringList f = text.simplified().split(QLatin1Char(' '));
    Step step;
    step.timeMs = f.at(0).toLongLong();
    step.info.state = f.at(1).toInt();
    const QString kbps = f.value(2, QStringLiteral("-1"));
    // "nan" becomes a real NaN, which compares false with every limit, so a row can show that such
    // a rate triggers nothing.
    step.info.bitrateKbps =
        kbps == QLatin1String("nan") ? std::numeric_limits<double>::quiet_NaN() : kbps.toDouble();
    step.info.queuedFrames = f.value(3).toInt();
    step.info.droppedFrames = f.value(4).toLongLong();
    step.status = f.value(5);
    return step;
}

// An engine whose stream states the test sets, and a monitor fed from a snapshot it edits.
struct ScriptRig
{
    // The engine is declared before the monitor because the monitor is built with its address, and
    // it is destroyed after it for the same reason.
    Engine engine;
    StreamMonitor::Info next;
    StreamMonitor monitor{&engine};

    ScriptRig()
    {
        // Slot 0 gets the snapshot the test edits, all others an untouched default one. The lambda
        // holds this, so the rig must stay where it was built.
        monitor.setProvider([this](int slot) { return slot == 0 ? next : StreamMonitor::Info(); });
    }
    // Sets the state in both places the monitor can read it, the engine and the snapshot, so they
    // cannot disagree, and then ticks at the given time without waiting. The other fields of next
    // keep what the test last put there.
    void at(qint64 ms, int state)
    {
        engine.mutableState().streams[0].state = state;
        next.state = state;
        monitor.tick(ms);
    }
    // Unlike at(), this replaces the whole snapshot, so nothing carries over from the step before.
    // The status text is set before the tick, because the event written during the tick quotes it.
    void step(const QString &text)
    {
        const Step parsed = parseStep(text);
        next = parsed.info;
        engine.mutableState().streams[0].text = parsed.status;
        at(parsed.timeMs, parsed.info.state);
    }
    QStringList events() const
    {
        QStringList texts;
        for (const StreamMonitor::Event &event : monitor.slot(0).events)
            texts << event.text;
        return texts;
    }
};

// A live production whose output manager streams one slot to a real nginx on loopback.
struct NginxStreamRig
{
    streamtest::NginxPeer nginx;
    SettingsSandbox sandbox;
    streamtest::LiveProduction live;
    // The manager holds references into live, so it is declared last and destroyed first.
    media::OutputManager manager{*live.production.engine, live.renderEngine, live.audioEngine, live.outputFrames};

    NginxStreamRig()
    {
        live.production.addModule<MediaFunctionsModule>();
        // Offering the manager as the output service is what lets StartStreaming and
        // StopStreaming, called by name, reach it.
        engine().services().provide<OutputControl>(&manager);
    }
    // Runs before the members are destroyed, so the engine no longer knows the manager by the time
    // it goes away.
    ~NginxStreamRig() { engine().services().withdraw<OutputControl>(); }
    Engine &engine() { return *live.production.engine; }

    // Starts nginx and points the slot at it with the key.
    bool setUp(int slotIndex, const QString &key, QString *why)
    {
        // nginx has to run first, as the address below needs its port.
        if (!nginx.start(why))
            return false;
        Settings settings = engine().settings();
        // A small picture keeps the encoding work of these tests low.
        settings.displayOutputSize = QSize(320, 180);
        OutputsConfig::StreamSlot &slot = settings.outputs.streaming.streamSlots[size_t(slotIndex)];
        slot.destination = QStringLiteral("Custom RTMP Server");
        slot.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.rtmpPort());
        slot.key = key;
        streamtest::useSmallQuality(slot);
        engine().applySettings(settings);
        return true;
    }
    // Goes the same way as an operator's call, by function name with the slot index as text. True
    // means the call was accepted; whether the stream came up has to be read from its state
    // afterwards.
    bool call(const QString &function, int slotIndex)
    {
        return engine()
            .executeFunction(function, {}, QString::number(slotIndex), {}, {}, {}, OriginUser)
            .ok;
    }
};

} // namespace streammonitortest

using namespace streammonitortest;

// Stream states are 0 off, 1 connecting, 2 live, 3 reconnecting and 4 stopped by an error. A
// verdict is a level, 0 off, 1 good, 2 unstable or connecting, 3 down, with a reason: 0 none, 1
// connecting, 2 queue, 3 drops, 4 no data, 5 low rate, 6 reconnecting, 7 error stop.
class StreamMonitorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idleAtStart()
    {
        Engine engine;
        StreamMonitor monitor(&engine);
        // The timer does not run until a slot is in use, so an idle monitor costs nothing.
        QVERIFY(!monitor.isTicking());
        QVERIFY(monitor.activeSlots().isEmpty());
        for (int slot = 0; slot < StreamMonitor::slotCount; ++slot)
            QVERIFY(monitor.slot(slot).events.isEmpty());
    }

    // Connecting, live, unstable and steady again, a 12 s outage with its recovery, an error
    // stop, and the slot switched off: the verdicts and the log the operator reads.
    void scriptedStreamLog()
    {
        ScriptRig rig;
        QSignalSpy recovered(&rig.monitor, &StreamMonitor::recovered);
        rig.at(1000, 1);
        QCOMPARE(rig.monitor.slot(0).lastHealth, (ui::StreamHealth{2, 1}));
        QVERIFY(rig.monitor.isTicking());
        rig.next.bitrateKbps = 700;
        rig.at(2000, 2);
        QCOMPARE(rig.monitor.slot(0).lastHealth, (ui::StreamHealth{1, 0}));
        // A queue of 8 makes the stream unstable in the same tick. Emptying it in the next one
        // logs "stable again", with no outage in between.
        rig.next.queuedFrames = 8;
        rig.at(3000, 2);
        QCOMPARE(rig.monitor.slot(0).lastHealth, (ui::StreamHealth{2, 2}));
        rig.next.queuedFrames = 0;
        rig.at(4000, 2);
        // Set before the tick that sees state 3, so that the "down" event can quote it.
        rig.engine.mutableState().streams[0].text = QStringLiteral("Connection refused");
        rig.next.reconnects = 1;
        rig.at(5000, 3);
        QCOMPARE(StreamMonitor::reconnectAttempt(rig.monitor.slot(0)), 1);
        // A second tick in the same state adds no event. The outage runs from the first one, 5000,
        // to 17000, which makes the 12000 ms reported and the "0:12" in the log.
        rig.at(11000, 3);
        rig.engine.mutableState().streams[0].text.clear();
        rig.at(17000, 2);
        QCOMPARE(recovered.count(), 1);
        // The signal carries the slot index and then the length of the outage in ms.
        QCOMPARE(recovered.at(0).at(0).toInt(), 0);
        QCOMPARE(recovered.at(0).at(1).toLongLong(), 12000);
        rig.engine.mutableState().streams[0].text = QStringLiteral("Broken pipe");
        rig.at(18000, 4);
        // The error stop is logged once, however many ticks it lasts.
        rig.at(19000, 4);
        QVERIFY(rig.monitor.isTicking()); // an error stop is still in use
        rig.at(20000, 0);
        QVERIFY(!rig.monitor.isTicking());
        QCOMPARE(rig.events(),
                 QStringList({"연결 시작", "송출 시작",
                              "불안정: 보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)", "다시 안정됨",
                              "끊김 — 다시 연결 중 (Connection refused)", "다시 연결됨 · 끊겨 있던 시간 0:12",
                              "오류로 멈춤 (Broken pipe)", "송출 정지"}));
        // "Used" outlives the stream: the slot is off and the timer has stopped, but the slot
        // stays listed so its log can still be read.
        QVERIFY(rig.monitor.slot(0).used);
        QCOMPARE(rig.monitor.usedSlots(), QList<int>{0});
    }

    // Drops counted from a counter that starts again, merged into one point per tick time, and
    // an event log that keeps only the newest 200.
    void historyAndEventLimit()
    {
        ScriptRig rig;
        rig.next.droppedFrames = 5;
        rig.at(1000, 2);
        rig.next.droppedFrames = 9;
        rig.at(2000, 2);
        rig.next.droppedFrames = 3; // the writer started again
        // The second tick at 2000 adds to the point already there. The counter went from 9 down to
        // 3, which is taken as a new start, so all 3 count: 9 - 5 = 4, then 3, makes 7 in this
        // point and 5 + 4 + 3 = 12 in total.
        rig.at(2000, 2);
        const StreamMonitor::Slot &slot = rig.monitor.slot(0);
        QCOMPARE(slot.history.size(), size_t(2));
        QCOMPARE(slot.history.back().droppedDelta, qint64(4 + 3));
        QCOMPARE(slot.droppedTotal, qint64(5 + 4 + 3));
        // The window looks back 1000 ms from 2000, and the result leaves out the 5 drops of the
        // tick exactly 1000 ms back.
        QCOMPARE(StreamMonitor::droppedInWindow(slot, 2000, 1000), qint64(7));
        QCOMPARE(slot.lastHealth, (ui::StreamHealth{2, 3}));
        // Every tick changes the state and so logs an event, 260 in all at the rising times 3000
        // to 3259. That is more than the log holds, and the last one is a connect.
        for (int i = 0; i < 130; ++i) {
            rig.at(3000 + 2 * i, 0);
            rig.at(3001 + 2 * i, 1);
        }
        QCOMPARE(rig.monitor.slot(0).events.size(), StreamMonitor::eventLimit);
        QCOMPARE(rig.monitor.slot(0).events.last().text, QStringLiteral("연결 시작"));
    }

    // The verdict rules on one slot, a snapshot per step ("time state kbps queued dropped";
    // steps split by ";"), and the verdict after each step as level/reason.
    void verdictRules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("targetKbps");
        QTest::addColumn<bool>("strictCbr");
        QTest::addColumn<QString>("verdicts");
        QTest::addRow("queue of 8 at once") << "0 2 900 8 0" << 0 << false << "2/2";
        // Five frames are not enough at once, but they are when the queue has stood for 2000 ms.
        QTest::addRow("queue of 5 standing 2 s") << "0 2 900 5 0; 1000 2 900 5 0; 2000 2 900 5 0" << 0 << false
                                                 << "1/0 1/0 2/2";
        // The queue is still above 3 after 2 s, but it fell from 6 to 4, so the stream is catching
        // up and stays good.
        QTest::addRow("queue draining") << "0 2 900 6 0; 1000 2 900 6 0; 2000 2 900 4 0" << 0 << false
                                        << "1/0 1/0 1/0";
        // The dip to 2 at 1000 holds the verdict back. At 4000 the stream still counts as good,
        // although the queue has stood at 5 since 2000, and it turns unstable at 5000.
        QTest::addRow("queue dipped under 3")
            << "0 2 900 5 0; 1000 2 900 2 0; 2000 2 900 5 0; 3000 2 900 5 0; 4000 2 900 5 0; 5000 2 900 5 0" << 0
            << false << "1/0 1/0 1/0 1/0 1/0 2/2";
        // The first live snapshot sets the base, so a counter that already stands at 40 is no new
        // drop.
        QTest::addRow("drops before going live") << "0 2 900 0 40; 1000 2 900 0 40" << 0 << false << "1/0 1/0";
        // Three drops arrive at 1000. They still count at 5999, 4999 ms later, and are forgotten
        // at exactly 5000 ms.
        QTest::addRow("drops remembered 5 s") << "0 2 900 0 40; 1000 2 900 0 43; 5999 2 900 0 43; 6000 2 900 0 43"
                                              << 0 << false << "1/0 2/3 2/3 1/0";
        // The first 5 s live are a grace period, so the quiet time starts at 5000. 8999 is one ms
        // short of the 4000 needed, 9000 reaches it.
        QTest::addRow("no data after 5 s live and 4 s quiet") << "0 2 10; 5000 2 10; 8999 2 10; 9000 2 10" << 0
                                                              << false << "1/0 1/0 1/0 2/4";
        // A single snapshot of 50 kb/s at 7000 ends the quiet time. It starts again at 8000, so
        // the verdict comes at 12000.
        QTest::addRow("no data interrupted counts again")
            << "0 2 10; 5000 2 10; 7000 2 50; 8000 2 10; 11999 2 10; 12000 2 10" << 0 << false
            << "1/0 1/0 1/0 1/0 1/0 2/4";
        // 700 is below four fifths of 1000. After the same 5 s of grace the low rate must last
        // 3000 ms, from 5000 to 8000.
        QTest::addRow("low rate, strict CBR") << "0 2 700; 5000 2 700; 7999 2 700; 8000 2 700" << 1000 << true
                                              << "1/0 1/0 1/0 2/5";
        QTest::addRow("low rate, CBR not strict") << "0 2 700; 5000 2 700; 8000 2 700" << 1000 << false
                                                  << "1/0 1/0 1/0";
        // Exactly 800 of 1000 is not below the limit.
        QTest::addRow("four fifths of the target is enough") << "0 2 800; 5000 2 800; 8000 2 800" << 1000 << true
                                                      << "1/0 1/0 1/0";
        QTest::addRow("no target, no rate rule") << "0 2 700; 5000 2 700; 8000 2 700" << 0 << true << "1/0 1/0 1/0";
        // At 9000 the 4 s without data are up and the drop counter goes from 0 to 1 in the same
        // snapshot; the drop is the reason given.
        QTest::addRow("drops outrank no data") << "0 2 10; 5000 2 10; 9000 2 10 0 1" << 0 << false << "1/0 1/0 2/3";
        QTest::addRow("no data outranks low rate") << "0 2 10; 5000 2 10; 9000 2 10" << 1000 << true
                                                   << "1/0 1/0 2/4";
        // Live again at 11000, so the grace ends at 16000 and the 4 s of quiet at 20000. The time
        // spent live before the break does not count.
        QTest::addRow("reconnect starts the timers again")
            << "0 2 10; 5000 2 10; 9000 2 10; 10000 3; 11000 2 10; 16000 2 10; 19999 2 10; 20000 2 10" << 0 << false
            << "1/0 1/0 2/4 3/6 1/0 1/0 1/0 2/4";
        // -1 means no figure. Taken as a number it would lie below both rate limits and give a
        // false alarm.
        QTest::addRow("rate unknown") << "0 2 -1; 5000 2 -1; 10000 2 -1" << 1000 << true << "1/0 1/0 1/0";
        QTest::addRow("rate not a number") << "0 2 nan; 5000 2 nan; 10000 2 nan" << 1000 << true << "1/0 1/0 1/0";
        QTest::addRow("connecting, error, off") << "0 1; 1000 4; 2000 0" << 0 << false << "2/1 3/7 0/0";
        QTest::addRow("unknown state judged as live") << "0 9 900 8 0" << 0 << false << "2/2";
    }
    void verdictRules()
    {
        QFETCH(QString, script);
        QFETCH(int, targetKbps);
        QFETCH(bool, strictCbr);
        // One object for the whole script, because it remembers the timers and the last counter
        // between steps. Each row starts with a new one.
        ui::StreamHealthRules rules;
        QStringList verdicts;
        for (const QString &text : script.split(QLatin1Char(';'))) {
            const Step step = parseStep(text);
            const ui::StreamHealth verdict = rules.assess(step.info, step.timeMs, targetKbps, strictCbr);
            verdicts << QStringLiteral("%1/%2").arg(verdict.level).arg(verdict.reason);
        }
        QTEST(verdicts.join(QLatin1Char(' ')), "verdicts");
    }

    // The event log and recoveries of one slot through a script of snapshots ("time state kbps
    // queued dropped [status text]"; steps split by ";").
    void eventRules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("recoveries"); // "slot:ms" of each recovered()
        // At 10000 the quiet time is up too, but the drops of 9000 are remembered until 14000 and
        // outrank it. When they expire the level stays 2 and only the reason changes, and that is
        // enough for a new event.
        QTest::addRow("unstable for drops, then for no data")
            << "1000 2 10; 6000 2 10; 9000 2 10 0 5; 10000 2 10 0 5; 14000 2 10 0 5"
            << QStringList{"송출 시작", "불안정: 최근 5초 안에 버린 프레임이 있음",
                           "불안정: 데이터가 나가지 않음 (4초 넘게 16 kb/s 미만)"}
            << "";
        // Passing through "connecting" ends the outage without a recovery: the log shows a plain
        // start and the signal is not sent.
        QTest::addRow("down, connecting, live")
            << "0 2 900; 1000 3; 2000 1; 3000 2 900"
            << QStringList{"송출 시작", "끊김 — 다시 연결 중", "송출 시작"} << "";
        // The error stop does not restart the outage clock. It runs from 1000 to 5000, so the
        // recovery reports 4000 ms.
        QTest::addRow("reconnecting turns into an error stop")
            << "0 2 900; 1000 3; 2000 4 -1 0 0 refused; 5000 2 900"
            << QStringList{"송출 시작", "끊김 — 다시 연결 중", "오류로 멈춤 (refused)",
                           "다시 연결됨 · 끊겨 있던 시간 0:04"}
            << "0:4000";
        // Going down replaces the unstable spell, so no "stable again" is logged for it after the
        // return.
        QTest::addRow("unstable, down, live")
            << "0 2 900 8; 1000 3; 3000 2 900"
            << QStringList{"송출 시작", "불안정: 보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)",
                           "끊김 — 다시 연결 중", "다시 연결됨 · 끊겨 있던 시간 0:02"}
            << "0:2000";
        QTest::addRow("connecting, then off") << "0 1; 1000 0" << QStringList{"연결 시작", "송출 정지"} << "";
    }
    void eventRules()
    {
        QFETCH(QString, script);
        ScriptRig rig;
        QSignalSpy recovered(&rig.monitor, &StreamMonitor::recovered);
        for (const QString &step : script.split(QLatin1Char(';')))
            rig.step(step);
        // Compares the whole log in order, so a missing line fails as surely as an extra one.
        QTEST(rig.events(), "events");
        QStringList recoveries;
        for (const QList<QVariant> &signal : recovered)
            recoveries << QStringLiteral("%1:%2").arg(signal.at(0).toInt()).arg(signal.at(1).toLongLong());
        QTEST(recoveries.join(QLatin1Char(' ')), "recoveries");
        // -1 marks that no outage is running. A start time left behind here would make the next
        // recovery report too long a gap.
        if (rig.monitor.slot(0).lastHealth.level != 3)
            QCOMPARE(rig.monitor.slot(0).downSince, qint64(-1));
    }

    void formatting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The texts are made while the rows are built, so the test itself just compares two
        // strings. The duration leaves its first figure unpadded, "1:05", while the clock pads the
        // minutes to "01:05".
        QTest::addRow("duration 65 s") << ui::formatStreamDuration(65000) << "1:05";
        QTest::addRow("duration an hour") << ui::formatStreamDuration(3600000) << "1:00:00";
        QTest::addRow("duration negative") << ui::formatStreamDuration(-5) << "0:00";
        QTest::addRow("clock 65 s") << ui::formatStreamClock(65000) << "01:05";
        QTest::addRow("clock an hour") << ui::formatStreamClock(3723000) << "1:02:03";
        QTest::addRow("rate 999.4") << ui::formatStreamRate(999.4) << "999 kb/s";
        // The unit is chosen after rounding: 999.4 rounds to 999 and stays in kb/s, 999.5 rounds
        // to 1000 and becomes "1.0 Mb/s" instead of "1000 kb/s".
        QTest::addRow("rate 999.5") << ui::formatStreamRate(999.5) << "1.0 Mb/s";
        QTest::addRow("rate 120000") << ui::formatStreamRate(120000) << "120 Mb/s";
        QTest::addRow("rate unknown") << ui::formatStreamRate(-1) << "-";
        QTest::addRow("platform YouTube") << ui::streamPlatformName("YouTube - RTMPS") << "YouTube";
        // The known names are matched with their case, and a name that is not recognised comes
        // back unchanged.
        QTest::addRow("platform in lower case") << ui::streamPlatformName("youtube - RTMPS") << "youtube - RTMPS";
        QTest::addRow("platform custom") << ui::streamPlatformName("Custom RTMP Server") << "RTMP";
    }
    void formatting()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Three streams: compact rows at 60 px, tall rows at 100 px; two at 20 px: one summary line
    // with the worst colour. The tool tip names the server without its key; a click names the slot.
    void panelLayoutsTooltipAndClick()
    {
        Engine engine;
        Settings settings = engine.settings();
        OutputsConfig::StreamSlot &first = settings.outputs.streaming.streamSlots[0];
        first.destination = QStringLiteral("Custom RTMP Server");
        // The key stands in the path and a token in the query, so the tool tip has to cut the
        // address after the port.
        first.url = QStringLiteral("rtmp://127.0.0.1:1935/live/Sekr3t-Key?auth=x");
        first.label = QStringLiteral("Main");
        engine.applySettings(settings);
        ui::StreamStatusPanel panel(&engine);
        panel.resize(200, 60);
        // Slots 0, 2 and 4 are in use, leaving gaps, so that a row number cannot be mistaken for a
        // slot index below.
        for (int slot : {0, 2, 4})
            engine.mutableState().streams[size_t(slot)].state = 2;
        // The panel takes its rows from the monitor, so a changed engine state shows up after a
        // tick.
        panel.monitor()->tick();
        QCOMPARE(panel.rows().size(), 3);
        // Mode 1 is the summary line, 2 the compact rows and 3 the tall rows. The height picks it
        // for the number of rows there are.
        QCOMPARE(panel.layoutMode(), 2);
        panel.resize(200, 100);
        QCOMPARE(panel.layoutMode(), 3);
        const QString tip = panel.rows().first().tooltip;
        QVERIFY2(tip.startsWith("송출 1: Custom RTMP Server · Main\n상태: 정상\n주소: rtmp://127.0.0.1:1935\n"), qPrintable(tip));
        QVERIFY(!tip.contains("Sekr3t"));
        QVERIFY(tip.endsWith("클릭: 송출 설정 열기"));

        QSignalSpy clicks(&panel, &ui::StreamStatusPanel::streamClicked);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.rowRect(1).center());
        QCOMPARE(clicks.count(), 1);
        // The second row belongs to slot 2, and the signal names the slot, not the row.
        QCOMPARE(clicks.at(0).at(0).toInt(), 2);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(5, 99)); // below the rows
        QCOMPARE(clicks.count(), 1);

        engine.mutableState().streams[2].state = 3;
        engine.mutableState().streams[4].state = 0;
        panel.monitor()->tick();
        panel.resize(200, 20);
        QCOMPARE(panel.layoutMode(), 1);
        QCOMPARE(ui::streamLevelColour(3), QColor(255, 45, 61));
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(100, 8));
        // A click on the summary line names slot 0, the first one in use, although slot 2 is the
        // one in trouble.
        QCOMPARE(clicks.last().at(0).toInt(), 0);
        panel.grab(); // all three paint paths without a fault
    }

    // A real stream through the engine's StartStreaming: the status panel shows it live with its
    // rate, the server killed turns the slot to reconnecting within 2 s, and the server back
    // brings the slot live with a recovery.
    void serverLossAndReturn()
    {
        QString why;
        // A machine without nginx skips the test, while libav that is not ready fails it.
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
        NginxStreamRig rig;
        QVERIFY2(rig.setUp(1, QStringLiteral("monitor-test"), &why), qPrintable(why));
        Engine &engine = rig.engine();
        media::OutputManager &manager = rig.manager;
        streamtest::NginxPeer &nginx = rig.nginx;
        StreamMonitor monitor(&engine);
        // The rate is passed on only while live, else as -1, so an old figure is neither shown nor
        // judged. Queue and drops stay at their defaults.
        monitor.setProvider([&manager](int n) {
            const media::StreamStatus s = manager.streamInfo(n);
            StreamMonitor::Info info;
            info.state = s.state;
            info.bitrateKbps = s.state == 2 ? s.kbps : -1;
            info.reconnects = s.retries;
            info.url = s.displayUrl;
            return info;
        });
        QSignalSpy recovered(&monitor, &StreamMonitor::recovered);
        ui::StreamStatusPanel panel(&engine);
        // The panel is given the test's own monitor, so both show the same ticks.
        panel.setMonitor(&monitor);
        // value(0) gives an empty row while the list is empty, which lets the waiting checks ask
        // before the first row exists.
        const auto panelRow = [&panel] { return panel.rows().value(0); };

        QVERIFY(rig.call(QStringLiteral("StartStreaming"), 1));
        // The waiting macros keep the event loop running, and that is what lets the monitor tick
        // on its timer. The state turns live before there is a rate, so the rate gets a wait of
        // its own.
        QTRY_COMPARE_WITH_TIMEOUT(monitor.slot(1).lastState, 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.slot(1).info.bitrateKbps > 0, 10000);
        QTRY_VERIFY(panelRow().bitrateKbps > 0);
        QCOMPARE(panel.rows().size(), 1);
        QCOMPARE(panelRow().slot, 1);
        QCOMPARE(panelRow().state, 2);
        nginx.kill();
        QElapsedTimer lost;
        lost.start();
        // The wait is longer than the 2 s that are allowed, so that a slow change is reported with
        // its measured time and not as a bare timeout.
        QTRY_COMPARE_WITH_TIMEOUT(monitor.slot(1).lastState, 3, 15000);
        qInfo("reconnect state shown %lld ms after the server died", lost.elapsed());
        QVERIFY2(lost.elapsed() <= 2000, qPrintable(QString::number(lost.elapsed())));
        QCOMPARE(monitor.slot(1).lastHealth, (ui::StreamHealth{3, 6}));
        QCOMPARE(panelRow().state, 3);
        // Just the beginning is compared, since the error text in brackets depends on how the
        // connection broke.
        QVERIFY(monitor.slot(1).events.last().text.startsWith(QStringLiteral("끊김 — 다시 연결 중")));

        // The slot's address is not touched, so the stream can come back only if nginx listens on
        // the same port again.
        QVERIFY2(nginx.start(&why), qPrintable(why));
        QTRY_COMPARE_WITH_TIMEOUT(monitor.slot(1).lastState, 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(recovered.count(), 1, 5000);
        QCOMPARE(recovered.at(0).at(0).toInt(), 1);
        QVERIFY(recovered.at(0).at(1).toLongLong() > 0);
        QVERIFY(rig.call(QStringLiteral("StopStreaming"), 1));
    }

    // The main window's own monitor reads the output manager through the provider it installs:
    // live with its rate, encoder and the address without its key; with the server gone,
    // reconnecting with the attempt counted and the next one already scheduled in that tick.
    void mainWindowProviderReadsTheOutputManager()
    {
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
        NginxStreamRig rig;
        QVERIFY2(rig.setUp(0, QStringLiteral("Provider-Key-7731"), &why), qPrintable(why));
        Engine &engine = rig.engine();
        {
            // The inner block destroys the window before the rig, whose engine and output manager
            // it was given.
            ui::MainWindow window(engine, rig.live.production.cache.get(), &rig.live.renderEngine, engine.settings(),
                                  nullptr);
            window.setInteractive(false);
            window.setOutputs(&rig.manager, &rig.live.outputFrames);
            StreamMonitor *monitor = window.findChild<StreamMonitor *>();
            QVERIFY(monitor);
            QVERIFY(rig.call(QStringLiteral("StartStreaming"), 0));
            QTRY_COMPARE_WITH_TIMEOUT(monitor->slot(0).lastState, 2, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(monitor->info(0).bitrateKbps > 0, 10000);
            const StreamMonitor::Info live0 = monitor->info(0);
            QVERIFY(!live0.encoder.isEmpty());
            QVERIFY2(live0.url.startsWith(QStringLiteral("rtmp://127.0.0.1:")), qPrintable(live0.url));
            QVERIFY2(!live0.url.contains(QStringLiteral("Provider-Key-7731")), qPrintable(live0.url));
            // -1 means that no retry is scheduled, as it must be while the stream is live.
            QCOMPARE(live0.retryInMs, qint64(-1));

            rig.nginx.kill();
            QTRY_COMPARE_WITH_TIMEOUT(monitor->slot(0).lastState, 3, 15000);
            const StreamMonitor::Info down = monitor->info(0);
            QCOMPARE(down.bitrateKbps, -1.0);
            QVERIFY(down.reconnects >= 1);
            // The time left has to lie between 0 and the full delay. A -1 here would mean the slot
            // shows as reconnecting before its next attempt is planned.
            QVERIFY2(down.retryInMs >= 0 && down.retryInMs <= media::OutputManager::reconnectDelayMs,
                     qPrintable(QString::number(down.retryInMs)));
            QVERIFY(!down.lastError.isEmpty());
            QVERIFY(rig.call(QStringLiteral("StopStreaming"), 0));
        }
    }
};

VASK_TEST_CLASS(StreamMonitorTest)
#include "tst_streammonitor.moc"
