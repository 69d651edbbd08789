/*
 * Runs title functions and ticks against a clock set by hand and checks what they leave in the
 * countdown, animation, slide and list fields of an input. Functions work with the time on the
 * clock when they are called, and ticks carry running countdowns, animations and slide shows
 * forward, so a test sets the time, calls, ticks and reads the state back. Each test run builds a
 * rig of its own, so no engine state carries over. The title renderer is installed outside the
 * engine, so tests that need animations create the fake one before the rig, and its destructor
 * clears it again.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/kinds/titleservices.h"
#include "core/titles/titlefunctionsmodule.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

// Templates the seam knows: "lower" enters in 400 ms and leaves in 600 ms, "ticker" has a
// ticker element and no animation, "plain" neither.
struct FakeTemplates
{
    FakeTemplates()
    {
        titles::Renderer r;
        // An int has four bytes on the usual platforms, enough for the three names. The pointers
        // made from it serve for subtraction in the lambdas below and must not be read through,
        // because no TitleTemplate lives there.
        const auto token = std::make_shared<int>(0);
        r.findTemplate = [token](const InputItem &item, QString *error) -> titles::TemplatePtr {
            static const QStringList known{"lower", "ticker", "plain"};
            // The position in the list is the template's number: "lower" 0, "ticker" 1, "plain" 2.
            // The lambdas below depend on this order.
            const qsizetype i = known.indexOf(item.titleTemplate);
            if (i < 0) {
                *error = QStringLiteral("Title template not found: %1").arg(item.titleTemplate);
                return nullptr;
            }
            // The template's identity is the address inside the token: one byte per known name.
            return titles::TemplatePtr(token, reinterpret_cast<const TitleTemplate *>(
                                                  reinterpret_cast<const char *>(token.get()) + i));
        };
        const auto index = [token](const TitleTemplate &t) {
            return reinterpret_cast<const char *>(&t) - reinterpret_cast<const char *>(token.get());
        };
        r.animationLengthMs = [index](const TitleTemplate &t, int kind) {
            // Kind 1 is the entrance and the other kind the exit, the same numbers titleAnimation
            // holds. The 0 for the other templates means that nothing plays.
            return index(t) == 0 ? (kind == 1 ? 400 : 600) : 0;
        };
        r.hasTicker = [index](const TitleTemplate &t) { return index(t) == 1; };
        titles::installRenderer(std::move(r));
    }
    // Puts an empty renderer back. Tests declare this object before the rig, so the rig and its
    // engine are destroyed first and do not outlive the renderer they used.
    ~FakeTemplates() { titles::installRenderer({}); }
};

// Title "Clock" (input 1, on preview) with the text fields Headline.Text and Time.Text, a
// Colour input "Cam", and a function "Probe" that counts its calls.
struct CountdownRig : testing::EngineRig
{
    int probes = 0;

    CountdownRig()
    {
        addInput(QStringLiteral("Clock"), InputKind::Title);
        addInput(QStringLiteral("Cam"));
        for (const char *name : {"Headline.Text", "Time.Text"}) {
            TitleField f;
            f.name = QString::fromLatin1(name);
            input(1).titleFields << f;
        }
        input(1).titleTemplate = QStringLiteral("lower");
        // run() names no input, and the tests expect its calls to act on this title, so it has to
        // be the one on preview.
        engine->mutableState().preview = keys[0];
        engine->registerFunction(QStringLiteral("Probe"), [this](const FunctionCall &) {
            ++probes;
            return functionSucceeded();
        });
        addModule<TitleFunctionsModule>();
    }

    FunctionResult run(const QString &function, const QString &value = {}, const QString &field = "Time.Text")
    {
        FunctionCall call;
        call.function = function;
        call.value = value;
        call.selectedName = field;
        return engine->executeCall(call);
    }
    TitleField &time() { return input(1).titleFields[1]; }
    const CountdownState &countdown() { return time().countdown; }
};

} // namespace

class TitleCountdownsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusals_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        const QString noCountdown = QStringLiteral("Title field %1 has no countdown (SetCountdown first).");
        const QString time = QStringLiteral("Value must be a time hh:mm:ss.");
        for (const char *f : {"StartCountdown", "StopCountdown", "PauseCountdown", "SuspendCountdown"})
            QTest::addRow("%s without countdown", f) << f << "" << "Headline.Text" << noCountdown.arg("Headline.Text");
        QTest::addRow("change without countdown") << "ChangeCountdown" << "00:01:00" << "Headline.Text"
                                                  << noCountdown.arg("Headline.Text");
        QTest::addRow("unknown field") << "SetCountdown" << "00:05:00" << "Time"
                                       << "Title field not found: Time (use the full name, e.g. Headline.Text).";
        QTest::addRow("set bad time") << "SetCountdown" << "five" << "Time.Text" << time;
        QTest::addRow("set negative") << "SetCountdown" << "-1:00" << "Time.Text" << time;
        // This field has no countdown either, yet the message is about the time: the value is
        // checked first. With a good value, as in the "change without countdown" row, the missing
        // countdown is reported.
        QTest::addRow("change bad time") << "ChangeCountdown" << "" << "Time.Text" << time;
        QTest::addRow("adjust abc") << "AdjustCountdown" << "abc" << "Time.Text"
                                    << "Value must be a number of seconds (negative to subtract).";
        // Qt's number parsing accepts "inf" as a double, so parsing alone does not refuse it; the
        // value must be finite too.
        QTest::addRow("adjust inf") << "AdjustCountdown" << "inf" << "Time.Text"
                                    << "Value must be a number of seconds (negative to subtract).";
        // The blanks around the name are trimmed before it is looked up, as the message shows.
        QTest::addRow("animation name") << "TitleBeginAnimation" << " Fly " << ""
                                        << "This title has no animation Fly (TransitionIn, TransitionOut).";
    }

    void refusals()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(QString, message);
        CountdownRig rig;
        const QList<InputItem> before = rig.state().inputs;
        const FunctionResult result = rig.run(function, value, field);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(rig.state().inputs == before);
    }

    // A five-minute countdown shows its time while it runs, completes on the tick that reaches
    // its end, shows the zero time and fires its completion trigger exactly once.
    void fiveMinutesCompleteOnce()
    {
        CountdownRig rig;
        InputTrigger trigger;
        trigger.event = QStringLiteral("OnCountdownCompleted");
        trigger.function = QStringLiteral("Probe");
        rig.input(1).triggers << trigger;
        // With a start at 1000 instead of 0, the clock and the elapsed time differ: the end falls
        // at 1000 + 300000 = 301000.
        rig.clock->setNowMs(1000);
        QVERIFY(rig.run("SetCountdown", "00:05:00").ok);
        // A countdown that is set but not started shows the zero time unless
        // CountdownShowWhenStopped is on.
        QCOMPARE(rig.time().text, QStringLiteral("00:00:00"));
        QVERIFY(rig.run("StartCountdown").ok);
        QCOMPARE(rig.time().text, QStringLiteral("00:05:00"));
        QVERIFY(rig.input(1).titleOnAir);
        rig.tickAt(1500);
        QCOMPARE(rig.time().text, QStringLiteral("00:05:00")); // whole seconds round up
        rig.tickAt(2000);
        QCOMPARE(rig.time().text, QStringLiteral("00:04:59"));
        // 299999 ms have passed and 1 ms is left, which still rounds up to a full second.
        rig.tickAt(300999);
        QCOMPARE(rig.time().text, QStringLiteral("00:00:01"));
        QCOMPARE(rig.probes, 0);
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        // Exactly 300000 ms have passed, and reaching the duration is enough to complete. Mode
        // goes back to 0 while elapsedMs keeps the full 300000, so completed is what tells this
        // state from a plain stop.
        rig.tickAt(301000);
        QCOMPARE(rig.countdown().mode, 0);
        QVERIFY(rig.countdown().completed);
        QCOMPARE(rig.countdown().elapsedMs, qint64(300000));
        QCOMPARE(rig.time().text, QStringLiteral("00:00:00"));
        QVERIFY(!rig.input(1).titleOnAir);
        QCOMPARE(rig.probes, 1);
        QCOMPARE(changes.count(), 1);
        for (qint64 t : {301040, 302000, 400000})
            rig.tickAt(t);
        QCOMPARE(rig.probes, 1);
        QCOMPARE(changes.count(), 1); // nothing changes while it stands
        // A completed countdown starts again from zero.
        QVERIFY(rig.run("PauseCountdown").ok);
        // The clock stands at 400000 and elapsedMs was 300000, so the full time shows only if the
        // restart drops both the old progress and the old start.
        QCOMPARE(rig.time().text, QStringLiteral("00:05:00"));
        QVERIFY(!rig.countdown().completed);
    }

    void showWhenStoppedAndReverse()
    {
        CountdownRig rig;
        QVERIFY(rig.run("SetCountdown", "1:30").ok);
        FunctionCall property;
        property.function = QStringLiteral("SetTitleProperty");
        property.selectedName = QStringLiteral("Time.Text");
        property.value = QStringLiteral("CountdownShowWhenStopped,True");
        QVERIFY(rig.engine->executeCall(property).ok);
        QCOMPARE(rig.time().text, QStringLiteral("00:01:30"));
        property.value = QStringLiteral("CountdownReverse,True");
        QVERIFY(rig.engine->executeCall(property).ok);
        QVERIFY(rig.run("StartCountdown").ok);
        // Reverse counts up: after 10 s the field shows the elapsed 00:00:10, not the remaining
        // 00:01:20.
        rig.tickAt(10000);
        QCOMPARE(rig.time().text, QStringLiteral("00:00:10"));
    }

    // Pause toggles and resumes where it stood; Suspend only ever pauses.
    void pauseResumeAndSuspend()
    {
        CountdownRig rig;
        QVERIFY(rig.run("SetCountdown", "00:01:00").ok);
        QVERIFY(rig.run("PauseCountdown").ok); // stopped: starts
        QCOMPARE(rig.countdown().mode, 1);
        // No tick runs between start and pause, so the pause has to work out the elapsed 10000 ms
        // from the clock itself.
        rig.clock->setNowMs(10000);
        QVERIFY(rig.run("PauseCountdown").ok);
        QCOMPARE(rig.countdown().mode, 2);
        QCOMPARE(rig.countdown().elapsedMs, qint64(10000));
        rig.clock->setNowMs(50000);
        QVERIFY(rig.run("SuspendCountdown").ok);
        QCOMPARE(rig.countdown().mode, 2);
        QVERIFY(rig.run("PauseCountdown").ok);
        QCOMPARE(rig.countdown().mode, 1);
        // 10000 ms from before the pause plus 5000 since the resume at 50000 make 15000, which
        // leaves 45 s of the minute. The 40 s spent paused do not count.
        rig.tickAt(55000);
        QCOMPARE(rig.time().text, QStringLiteral("00:00:45"));
        QVERIFY(rig.run("SuspendCountdown").ok);
        QCOMPARE(rig.countdown().mode, 2);
        QVERIFY(rig.run("StopCountdown").ok);
        QCOMPARE(rig.countdown().elapsedMs, qint64(0));
        QCOMPARE(rig.countdown().mode, 0);
    }

    // Each row starts from a paused 60 s countdown with the given elapsed time. AdjustCountdown
    // moves the remaining time, positive seconds adding to it, while ChangeCountdown replaces the
    // duration and leaves the elapsed time alone.
    void adjustAndChange_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("elapsedAfter");
        QTest::addColumn<bool>("completed");
        // With nothing elapsed there is no progress to take back, so the 30 s go onto the
        // duration: 60000 + 30000 = 90000.
        QTest::addRow("adjust lengthens") << qint64(0) << "AdjustCountdown" << "30" << qint64(90000) << qint64(0) << false;
        QTest::addRow("adjust subtracts") << qint64(0) << "AdjustCountdown" << "-30" << qint64(60000) << qint64(30000) << false;
        // A comma works as the decimal sign. The 1.5 s are taken off the elapsed time, 20000 -
        // 1500 = 18500, and the duration stays.
        QTest::addRow("adjust fraction") << qint64(20000) << "AdjustCountdown" << "1,5" << qint64(60000) << qint64(18500) << false;
        // -0.0005 s is half a millisecond, which rounds to a whole one instead of vanishing.
        QTest::addRow("adjust rounds half away") << qint64(0) << "AdjustCountdown" << "-0.0005" << qint64(60000) << qint64(1) << false;
        // The elapsed time may pass the duration, here 90000 of 60000, and the adjustment itself
        // does not complete the countdown.
        QTest::addRow("adjust past the end") << qint64(0) << "AdjustCountdown" << "-90" << qint64(60000) << qint64(90000) << false;
        // The 40000 ms already passed lie beyond the new end at 30000, so the change marks the
        // countdown completed at once, unlike an adjustment past the end.
        QTest::addRow("change shorter") << qint64(40000) << "ChangeCountdown" << "00:00:30" << qint64(30000) << qint64(40000) << true;
        QTest::addRow("change longer") << qint64(40000) << "ChangeCountdown" << "2:00" << qint64(120000) << qint64(40000) << false;
    }

    void adjustAndChange()
    {
        QFETCH(qint64, elapsed);
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(qint64, duration);
        QFETCH(qint64, elapsedAfter);
        QFETCH(bool, completed);
        CountdownRig rig;
        QVERIFY(rig.run("SetCountdown", "00:01:00").ok);
        rig.time().countdown.elapsedMs = elapsed;
        rig.time().countdown.mode = 2;
        QVERIFY(rig.run(function, value).ok);
        QCOMPARE(rig.countdown().duration, duration);
        QCOMPARE(rig.countdown().elapsedMs, elapsedAfter);
        QCOMPARE(rig.countdown().completed, completed);
        QCOMPARE(rig.countdown().mode, 2);
        // The tick does not touch a countdown that does not run.
        const CountdownState before = rig.countdown();
        rig.tickAt(1000000);
        QCOMPARE(rig.countdown(), before);
    }

    void zeroDurationNeverCompletes()
    {
        CountdownRig rig;
        // A duration of 0 means a countdown without an end: an hour later it still runs, although
        // the elapsed time is far past the duration.
        QVERIFY(rig.run("SetCountdown", "0").ok);
        QVERIFY(rig.run("StartCountdown").ok);
        rig.tickAt(3600000);
        QCOMPARE(rig.countdown().mode, 1);
        QVERIFY(!rig.countdown().completed);
        QCOMPARE(rig.time().text, QStringLiteral("00:00:00"));
        QVERIFY(rig.input(1).titleOnAir); // a running countdown runs the title wherever it is
    }

    // A title with a 600 ms exit stays on its program channel for 600 ms; on a preview-only
    // channel it goes at once.
    void exitAnimationHoldsTheOverlay()
    {
        FakeTemplates templates;
        CountdownRig rig;
        rig.clock->setNowMs(1000);
        // Puts input 1 into the first overlay at 1000. The 400 ms entrance therefore ends at 1400,
        // and the tick at exactly that time already clears it.
        QVERIFY(rig.engine->executeFunction("OverlayInput1In", "1", {}, {}, {}, {}, OriginApi).ok);
        QCOMPARE(rig.input(1).titleAnimation, 1);
        QCOMPARE(rig.input(1).titleAnimationMs, 400);
        rig.tickAt(1399);
        QCOMPARE(rig.input(1).titleAnimation, 1);
        rig.tickAt(1400);
        QCOMPARE(rig.input(1).titleAnimation, 0);

        rig.clock->setNowMs(5000);
        QVERIFY(rig.engine->executeFunction("OverlayInput1Out", {}, {}, {}, {}, {}, OriginApi).ok);
        QCOMPARE(rig.input(1).titleAnimation, 2);
        QCOMPARE(rig.input(1).titleAnimationChannel, 0);
        // Asking again keeps the running exit.
        QVERIFY(rig.engine->executeFunction("OverlayInput1Out", {}, {}, {}, {}, {}, OriginApi).ok);
        QCOMPARE(rig.input(1).titleAnimationStart, qint64(5000));
        const qint64 revision = rig.engine->revision();
        rig.tickAt(5599);
        QCOMPARE(rig.state().overlays[0].input, rig.key(1));
        QCOMPARE(rig.state().overlays[0].state, 1);
        QVERIFY(rig.engine->revision() > revision); // scenes rebuild every frame of the exit
        rig.tickAt(5600);
        QCOMPARE(rig.state().overlays[0].state, 0);
        QCOMPARE(rig.input(1).titleAnimation, 0);
        QCOMPARE(rig.input(1).titleAnimationChannel, -1);

        QVERIFY(rig.engine->executeFunction("PreviewOverlayInput2", "1", {}, {}, {}, {}, OriginApi).ok);
        // State 2 is an overlay on preview only, 1 one on program and 0 one that is off. The Out
        // call takes it to 0 directly, with no tick in between, although "lower" has an exit.
        QCOMPARE(rig.state().overlays[1].state, 2);
        QVERIFY(rig.engine->executeFunction("OverlayInput2Out", {}, {}, {}, {}, {}, OriginApi).ok);
        QCOMPARE(rig.state().overlays[1].state, 0);
    }

    void beginAnimation_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("animation");
        QTest::addColumn<int>("length");
        QTest::addRow("out") << "lower" << "transitionout" << 2 << 600;
        QTest::addRow("in") << "lower" << "TRANSITIONIN" << 1 << 400;
        // The call succeeds even when there is nothing to play; animation and length are then 0.
        QTest::addRow("no exit") << "plain" << "TransitionOut" << 0 << 0;
        QTest::addRow("no template") << "gone" << "TransitionIn" << 0 << 0;
    }

    void beginAnimation()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, value);
        QFETCH(int, animation);
        QFETCH(int, length);
        FakeTemplates templates;
        CountdownRig rig;
        rig.input(1).titleTemplate = templateName;
        // Each call raises the run counter by one, also in the rows where nothing plays.
        const quint64 run = rig.input(1).titleAnimationRun;
        QVERIFY(rig.run("TitleBeginAnimation", value, {}).ok);
        QCOMPARE(rig.input(1).titleAnimation, animation);
        QCOMPARE(rig.input(1).titleAnimationMs, length);
        QCOMPARE(rig.input(1).titleAnimationRun, run + 1);
    }

    // A ticker title runs while it is on air and stops when it leaves.
    void tickerRunsOnAir()
    {
        FakeTemplates templates;
        CountdownRig rig;
        rig.input(1).titleTemplate = QStringLiteral("ticker");
        // On preview alone a ticker stands still, while a running countdown would run the title
        // there.
        rig.tickAt(10);
        QVERIFY(!rig.input(1).titleOnAir);
        QVERIFY(rig.engine->cutDirect(rig.key(1)).ok);
        rig.tickAt(20);
        QVERIFY(rig.input(1).titleOnAir);
        QVERIFY(rig.engine->cutDirect(rig.key(2)).ok);
        rig.tickAt(30);
        QVERIFY(!rig.input(1).titleOnAir);
    }

    // A slide show moves on every slideSeconds and stops after the last slide unless it loops.
    void slideShowAdvances_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::addRow("stops") << false;
        QTest::addRow("loops") << true;
    }

    void slideShowAdvances()
    {
        QFETCH(bool, loop);
        CountdownRig rig;
        rig.addInput(QStringLiteral("Stills"), InputKind::Photos);
        InputItem &photos = rig.input(3);
        photos.listItems = {"a.jpg", "b.jpg", "c.jpg"};
        photos.slideSeconds = 5;
        photos.loop = loop;
        photos.playing = true;
        rig.tickAt(1000); // playing seen: the interval starts now
        QCOMPARE(rig.input(3).slideChangedAt, qint64(1000));
        rig.tickAt(5999);
        QCOMPARE(rig.input(3).selected, 0);
        rig.tickAt(6000);
        QCOMPARE(rig.input(3).selected, 1);
        rig.tickAt(11000);
        QCOMPARE(rig.input(3).selected, 2);
        // The third interval ends on the last slide. With loop the show goes round to slide 0 and
        // keeps playing; without it, slide 2 stays, playing goes off and completed is set.
        rig.tickAt(16000);
        QCOMPARE(rig.input(3).selected, loop ? 0 : 2);
        QCOMPARE(rig.input(3).playing, loop);
        QCOMPARE(rig.input(3).completed, !loop);
    }

    // A VideoList that comes on air with autoFirst goes to its first enabled entry, once.
    void videoListAutoFirst()
    {
        CountdownRig rig;
        rig.addInput(QStringLiteral("Clips"), InputKind::VideoList);
        InputItem &list = rig.input(3);
        list.listItems = {"a.mp4", "b.mp4", "c.mp4"};
        // One flag for three entries: the first is disabled, and an entry without a flag counts as
        // enabled, so the first enabled one is index 1.
        list.listItemEnabled = {false};
        list.selected = 2;
        list.autoFirst = true;
        rig.tickAt(10);
        QCOMPARE(rig.input(3).selected, 2);
        QVERIFY(rig.engine->cutDirect(rig.key(3)).ok);
        rig.tickAt(20);
        QCOMPARE(rig.input(3).selected, 1);
        rig.input(3).selected = 2;
        rig.tickAt(30);
        QCOMPARE(rig.input(3).selected, 2); // only when it comes on air
    }
};

VASK_TEST_CLASS(TitleCountdownsTest)
#include "tst_titlecountdowns.moc"
