// Countdown triggers on a manual clock: "OnCountdownTime" and "OnCountdownRemaining" are queued
// once, in the frame whose elapsed time passes them; the memory behind them keeps its entries in
// a long show and across opening a preset, so nothing fires twice.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/formats/formatsmodule.h"
#include "core/titles/titlefunctionsmodule.h"
#include "preset/presetdocument.h"
#include "preset/productiondocument.h"

#include <QTest>

using namespace kelm;

namespace {

// Title inputs whose text fields carry countdowns, and a function "Probe" that records the
// Value of each call it gets with the clock time it ran at.
struct TriggerRig : testing::EngineRig
{
    QList<QPair<QString, qint64>> fired; // (trigger value, engine ms)

    TriggerRig()
    {
        engine->registerFunction(QStringLiteral("Probe"), [this](const FunctionCall &call) {
            fired << qMakePair(call.value, clock->nowMs());
            return functionSucceeded();
        });
        addModule<TitleFunctionsModule>();
        addModule<FormatsModule>();
    }

    // A title with `fields` text fields "F1.Text" ... each holding a countdown of `durationMs`.
    QUuid addCountdownTitle(const QString &title, int fields, qint64 durationMs)
    {
        const QUuid key = addInput(title, InputKind::Title);
        for (int i = 1; i <= fields; ++i) {
            TitleField field;
            field.name = QStringLiteral("F%1.Text").arg(i);
            field.countdown.enabled = true;
            field.countdown.duration = durationMs;
            field.countdown.format = QStringLiteral("mm:ss");
            input(int(keys.size())).titleFields << field;
        }
        return key;
    }
    void addTrigger(int n, const QString &event, int time, const QString &value, bool enabled = true, int delay = 0)
    {
        InputTrigger trigger;
        trigger.event = event;
        trigger.function = QStringLiteral("Probe");
        trigger.value = value;
        trigger.time = time;
        trigger.enabled = enabled;
        trigger.delay = delay;
        input(n).triggers << trigger;
    }
    FunctionResult countdown(const QString &function, int n, const QString &field = QStringLiteral("F1.Text"),
                             const QString &value = {})
    {
        return call(function, QString::number(n), value, {}, field, {}, OriginUser);
    }
    int firedCount(const QString &value) const
    {
        int n = 0;
        for (const auto &f : fired)
            n += f.first == value;
        return n;
    }
    const CountdownTriggerWatch &watch() const { return engine->module<FormatsModule>()->countdownWatch(); }
};

} // namespace

class CountdownTriggersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A 60 s countdown started at 1000 ms, ticked every 100 ms to 65 s: when each trigger ran.
    void firesOnceAtItsFrame_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qint64>("firesAt"); // engine ms; -1 never
        QTest::addRow("time 10 s") << "OnCountdownTime" << 10000 << true << qint64(11000);
        QTest::addRow("time between frames") << "OnCountdownTime" << 10050 << true << qint64(11100);
        QTest::addRow("time 0 never") << "OnCountdownTime" << 0 << true << qint64(-1);
        QTest::addRow("time at the end") << "OnCountdownTime" << 60000 << true << qint64(61000);
        QTest::addRow("time past the end") << "OnCountdownTime" << 60001 << true << qint64(-1);
        QTest::addRow("remaining 5 s") << "OnCountdownRemaining" << 5000 << true << qint64(56000);
        QTest::addRow("remaining 0 at the end") << "OnCountdownRemaining" << 0 << true << qint64(61000);
        QTest::addRow("remaining whole length never") << "OnCountdownRemaining" << 60000 << true << qint64(-1);
        QTest::addRow("completed") << "OnCountdownCompleted" << 0 << true << qint64(61000);
        QTest::addRow("disabled") << "OnCountdownTime" << 10000 << false << qint64(-1);
    }
    void firesOnceAtItsFrame()
    {
        QFETCH(QString, event);
        QFETCH(int, time);
        QFETCH(bool, enabled);
        QFETCH(qint64, firesAt);
        TriggerRig rig;
        rig.addCountdownTitle(QStringLiteral("Clock"), 1, 60000);
        rig.addTrigger(1, event, time, QStringLiteral("probe"), enabled);
        rig.clock->setNowMs(1000);
        QVERIFY(rig.countdown("StartCountdown", 1).ok);
        for (qint64 t = 1000; t <= 65000; t += 100)
            rig.tickAt(t);
        if (firesAt < 0) {
            QCOMPARE(rig.fired.size(), 0);
        } else {
            QCOMPARE(rig.fired.size(), 1);
            QCOMPARE(rig.fired.first().second, firesAt);
        }
    }

    void delayIsClampedWhenQueued_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<qint64>("due");
        QTest::addRow("long") << 40000 << qint64(11000 + 30000);
        QTest::addRow("negative") << -5 << qint64(11000);
        QTest::addRow("short") << 250 << qint64(11250);
    }
    void delayIsClampedWhenQueued()
    {
        QFETCH(int, delay);
        QFETCH(qint64, due);
        TriggerRig rig;
        rig.addCountdownTitle(QStringLiteral("Clock"), 1, 60000);
        rig.addTrigger(1, QStringLiteral("OnCountdownTime"), 10000, QStringLiteral("late"), true, delay);
        rig.clock->setNowMs(1000);
        QVERIFY(rig.countdown("StartCountdown", 1).ok);
        rig.tickAt(10900);
        rig.engine->triggerQueue.clear();
        rig.fired.clear();
        rig.tickAt(11000); // queued here, and run at once when due now
        if (due > 11000) {
            QCOMPARE(rig.engine->triggerQueue.size(), 1);
            QCOMPARE(rig.engine->triggerQueue.first().event, QStringLiteral("OnCountdownTime"));
            rig.tickAt(due - 1);
            QVERIFY(rig.fired.isEmpty());
            rig.tickAt(due);
        }
        QCOMPARE(rig.fired.size(), 1);
        QCOMPARE(rig.fired.first(), qMakePair(QStringLiteral("late"), due));
    }

    // Restarting from zero is a step backwards: nothing in that frame, then the triggers again.
    void restartFiresAgainOnlyAfterPassingAnew()
    {
        TriggerRig rig;
        rig.addCountdownTitle(QStringLiteral("Clock"), 1, 60000);
        rig.addTrigger(1, QStringLiteral("OnCountdownTime"), 2000, QStringLiteral("two"));
        rig.addTrigger(1, QStringLiteral("OnCountdownCompleted"), 0, QStringLiteral("done"));
        QVERIFY(rig.countdown("StartCountdown", 1).ok);
        for (qint64 t = 0; t <= 61000; t += 500)
            rig.tickAt(t);
        QCOMPARE(rig.firedCount("two"), 1);
        QCOMPARE(rig.firedCount("done"), 1);
        rig.clock->setNowMs(70000);
        QVERIFY(rig.countdown("StartCountdown", 1).ok); // completed: starts over from zero
        for (qint64 t = 70000; t <= 71500; t += 500)
            rig.tickAt(t);
        QCOMPARE(rig.firedCount("two"), 1);
        rig.tickAt(72000);
        QCOMPARE(rig.firedCount("two"), 2);
        for (qint64 t = 72500; t <= 131000; t += 500)
            rig.tickAt(t);
        QCOMPARE(rig.firedCount("done"), 2);
    }

    void largeStepsFireNothing_data()
    {
        QTest::addColumn<qint64>("step");
        QTest::addColumn<int>("fired");
        QTest::addRow("1499 ms") << qint64(1499) << 1;
        QTest::addRow("1500 ms") << qint64(1500) << 0;
        QTest::addRow("a stall") << qint64(20000) << 0;
    }
    void largeStepsFireNothing()
    {
        QFETCH(qint64, step);
        TriggerRig rig;
        rig.addCountdownTitle(QStringLiteral("Clock"), 1, 60000);
        rig.addTrigger(1, QStringLiteral("OnCountdownTime"), 10000, QStringLiteral("t"));
        rig.addTrigger(1, QStringLiteral("OnCountdownRemaining"), 50000, QStringLiteral("r"));
        QVERIFY(rig.countdown("StartCountdown", 1).ok);
        rig.tickAt(9999);
        rig.tickAt(9999 + step);
        QTEST(rig.firedCount("t"), "fired");
        QTEST(rig.firedCount("r"), "fired");
    }

    // Paused countdowns stand still; fields of inputs without countdown triggers still move the
    // memory on, so a trigger added later fires only for time still to come.
    void pausedAndLateTriggers()
    {
        TriggerRig rig;
        rig.addCountdownTitle(QStringLiteral("Clock"), 1, 60000);
        QVERIFY(rig.countdown("StartCountdown", 1).ok);
        for (qint64 t = 0; t <= 20000; t += 500)
            rig.tickAt(t);
        rig.addTrigger(1, QStringLiteral("OnCountdownTime"), 5000, QStringLiteral("early"));
        rig.addTrigger(1, QStringLiteral("OnCountdownTime"), 21000, QStringLiteral("late"));
        rig.clock->setNowMs(20600);
        QVERIFY(rig.countdown("PauseCountdown", 1).ok);
        for (qint64 t = 20600; t <= 30000; t += 500)
            rig.tickAt(t);
        QCOMPARE(rig.fired.size(), 0);
        rig.clock->setNowMs(30000);
        QVERIFY(rig.countdown("PauseCountdown", 1).ok); // resumes with 20600 elapsed
        for (qint64 t = 30000; t <= 31000; t += 100)
            rig.tickAt(t);
        QCOMPARE(rig.firedCount("early"), 0);
        QCOMPARE(rig.firedCount("late"), 1);
        QCOMPARE(rig.fired.first().second, qint64(30400));
    }

    // 600 countdowns in a long show, then the same production opened from its preset document:
    // every trigger runs exactly once, and the memory holds every live field.
    void sixHundredCountdownsAndAPresetFireOnce()
    {
        TriggerRig rig;
        for (int i = 1; i <= 60; ++i) {
            rig.addCountdownTitle(QStringLiteral("Title %1").arg(i), 10, 3000 + i * 10);
            rig.addTrigger(i, QStringLiteral("OnCountdownTime"), 1000, QStringLiteral("time"));
            rig.addTrigger(i, QStringLiteral("OnCountdownRemaining"), 500, QStringLiteral("remaining"));
            rig.addTrigger(i, QStringLiteral("OnCountdownCompleted"), 0, QStringLiteral("done"));
        }
        for (int i = 1; i <= 60; ++i) {
            for (int f = 1; f <= 10; ++f)
                QVERIFY(rig.countdown("StartCountdown", i, QStringLiteral("F%1.Text").arg(f)).ok);
        }
        for (qint64 t = 0; t <= 20000; t += 40)
            rig.tickAt(t);
        QCOMPARE(rig.firedCount("time"), 600);
        QCOMPARE(rig.firedCount("remaining"), 600);
        QCOMPARE(rig.firedCount("done"), 600);
        QCOMPARE(rig.watch().memorySize(), 600);

        const preset::PresetDocument document = preset::toPresetDocument(*rig.engine);
        preset::applyPresetDocument(*rig.engine, document, QString());
        QCOMPARE(rig.state().inputs.size(), 60);
        for (qint64 t = 20000; t <= 40000; t += 40)
            rig.tickAt(t);
        QCOMPARE(rig.fired.size(), 1800);
        QCOMPARE(rig.watch().memorySize(), 600);
    }

    // Removed inputs and renamed fields leave the memory at once; a renamed field starts from
    // where its countdown stands, not from nothing.
    void goneFieldsAreForgotten()
    {
        TriggerRig rig;
        rig.addCountdownTitle(QStringLiteral("A"), 2, 60000);
        rig.addCountdownTitle(QStringLiteral("B"), 1, 60000);
        rig.addTrigger(1, QStringLiteral("OnCountdownTime"), 10000, QStringLiteral("a"));
        QVERIFY(rig.countdown("StartCountdown", 1).ok);
        rig.tickAt(0);
        QCOMPARE(rig.watch().memorySize(), 3);
        rig.engine->mutableState().inputs.removeLast();
        rig.tickAt(100);
        QCOMPARE(rig.watch().memorySize(), 2);
        for (qint64 t = 200; t <= 9900; t += 100)
            rig.tickAt(t);
        rig.input(1).titleFields[0].name = QStringLiteral("Renamed.Text");
        rig.tickAt(10000); // first sight of the new name: nothing
        QCOMPARE(rig.watch().memorySize(), 2);
        QCOMPARE(rig.fired.size(), 0);
        rig.input(1).titleFields[0].countdown.enabled = false;
        rig.tickAt(10100);
        QCOMPARE(rig.watch().memorySize(), 1);
    }
};

VASK_TEST_CLASS(CountdownTriggersTest)
#include "tst_countdowntriggers.moc"
