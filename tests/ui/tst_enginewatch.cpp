/*
 * Drives an engine watcher by emitting the engine's change signals by hand and counting how often
 * its callback runs. A wanted signal only marks the watcher as pending; the callback runs when the
 * event loop turns, or at once on a flush. The tests therefore look at the count and the pending
 * flag right after a signal, and again after letting the loop run. Where no call is expected they
 * first wait for a short time or for the pending flag to clear, since a late call would otherwise
 * go unnoticed.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "ui/enginewatch.h"

#include <QTest>
#include <QWidget>
#include <memory>

using namespace kelm;
using namespace kelm::ui;

// The coalesced engine watcher: many engine changes in one turn make one call on the next,
// only of the signals asked for, none while its widget is hidden, and, following one input, only
// when that input's record changed.
class EngineWatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The calls column is the number expected per turn, so it is 1 or 0 however many signals are
    // told. Rows that tell only the signal that was not asked for expect 0.
    void coalescesOneTurnIntoOneCall_data()
    {
        QTest::addColumn<int>("sources");
        QTest::addColumn<int>("stateChanges");
        QTest::addColumn<int>("inputChanges");
        QTest::addColumn<int>("calls");
        QTest::addRow("state, many") << int(EngineWatch::StateChanges) << 5 << 0 << 1;
        QTest::addRow("inputs, many") << int(EngineWatch::InputChanges) << 0 << 3 << 1;
        QTest::addRow("both, mixed") << int(EngineWatch::AllChanges) << 2 << 2 << 1;
        QTest::addRow("inputs asked, state told") << int(EngineWatch::InputChanges) << 4 << 0 << 0;
        QTest::addRow("state asked, inputs told") << int(EngineWatch::StateChanges) << 0 << 4 << 0;
        QTest::addRow("nothing told") << int(EngineWatch::AllChanges) << 0 << 0 << 0;
    }

    void coalescesOneTurnIntoOneCall()
    {
        QFETCH(int, sources);
        QFETCH(int, stateChanges);
        QFETCH(int, inputChanges);
        QFETCH(int, calls);
        testing::EngineRig rig;
        QObject owner;
        int called = 0;
        auto *watch = new EngineWatch(*rig.engine, &owner, sources, [&called] { ++called; });
        // Emits the signals without changing the engine: a watcher that follows no input calls on
        // the signal alone and does not look for a real difference.
        const auto tell = [&] {
            for (int i = 0; i < stateChanges; ++i)
                Q_EMIT rig.engine->stateChanged();
            for (int i = 0; i < inputChanges; ++i)
                Q_EMIT rig.engine->inputsChanged();
        };
        tell();
        QCOMPARE(called, 0); // never inside the code that changed the engine
        // A signal of the wrong kind must not even mark the watcher: four state changes told to an
        // input watcher leave it not pending.
        QCOMPARE(watch->pending(), calls > 0);
        // Spins the event loop until the queued call is done; comparing the count before that
        // would still see 0.
        QTRY_COMPARE(watch->pending(), false);
        QCOMPARE(called, calls);
        // The next turn's changes make a call of their own.
        tell();
        QTRY_VERIFY(!watch->pending());
        // The count runs on over both turns, so a watcher that fired only once in its life would
        // show 1 here and not 2.
        QCOMPARE(called, 2 * calls);
    }

    // The two ways to end a pending change early: flush makes the waiting call now, forget drops
    // it. Either way nothing may be left over for the next turn.
    void flushRunsAndForgetDrops()
    {
        testing::EngineRig rig;
        QObject owner;
        int called = 0;
        auto *watch = new EngineWatch(*rig.engine, &owner, EngineWatch::AllChanges, [&called] { ++called; });
        watch->flush(); // nothing waiting: no call
        QCOMPARE(called, 0);
        Q_EMIT rig.engine->stateChanged();
        watch->flush();
        QCOMPARE(called, 1);
        QTest::qWait(10);
        QCOMPARE(called, 1); // the flushed call is not made again
        Q_EMIT rig.engine->inputsChanged();
        watch->forget();
        QTest::qWait(10);
        QCOMPARE(called, 1);
        // Marks a change without any engine signal. It also shows that forget dropped only the
        // waiting call and did not switch the watcher off.
        watch->markChanged();
        QTRY_COMPARE(called, 2);
    }

    void noCallAfterTheEngineIsGone()
    {
        // Held by pointer so that the engine can be destroyed while the watcher and its owner live
        // on.
        auto rig = std::make_unique<testing::EngineRig>();
        QObject owner;
        int called = 0;
        auto *watch = new EngineWatch(*rig->engine, &owner, EngineWatch::AllChanges, [&called] { ++called; });
        Q_EMIT rig->engine->stateChanged();
        QVERIFY(watch->pending());
        rig.reset();
        // Destroying the engine cancels the waiting call. Marking and flushing after that must do
        // nothing, since a callback would normally go on to read the engine.
        QVERIFY(!watch->pending());
        watch->markChanged();
        watch->flush();
        QTest::qWait(10);
        QCOMPARE(called, 0);
    }

    void skipsChangesWhileHiddenOrAskedTo()
    {
        testing::EngineRig rig;
        QWidget page;
        int called = 0;
        bool busy = false;
        auto *watch = new EngineWatch(*rig.engine, &page, EngineWatch::StateChanges, [&called] { ++called; });
        watch->skipWhileHidden(&page);
        watch->skipWhen([&busy] { return busy; });
        // The page has not been shown yet, so this change is skipped.
        Q_EMIT rig.engine->stateChanged();
        QTest::qWait(10);
        QCOMPARE(called, 0);
        page.show();
        Q_EMIT rig.engine->stateChanged();
        QTRY_COMPARE(called, 1);
        // The condition holds only while the signal is emitted and is false again before the loop
        // turns. That no call follows shows it is asked when the change arrives, and that a
        // skipped change is not made up for later.
        busy = true;
        Q_EMIT rig.engine->stateChanged();
        busy = false;
        QTest::qWait(10);
        QCOMPARE(called, 1);
        page.hide();
        Q_EMIT rig.engine->stateChanged();
        QTest::qWait(10);
        QCOMPARE(called, 1);
    }

    void followingAnInputCallsOnlyWhenItsRecordChanged()
    {
        testing::EngineRig rig;
        rig.addInputs(2, QStringLiteral("Camera"));
        QObject owner;
        int called = 0;
        auto *watch = new EngineWatch(*rig.engine, &owner, EngineWatch::AllChanges, [&called] { ++called; });
        // The record as it is now is what later changes are compared with, so the first turn, with
        // nothing edited, makes no call.
        watch->followInput(rig.keys.at(0));
        const auto turn = [&rig] {
            Q_EMIT rig.engine->inputsChanged();
            QTest::qWait(0);
            QCoreApplication::processEvents();
        };
        turn(); // nothing of the input changed
        QTRY_VERIFY(!watch->pending());
        QCOMPARE(called, 0);
        // This is the input that is not followed. The signal does not say which input changed, so
        // the watcher has to find out by comparing.
        rig.engine->mutableState().inputs[1].title = QStringLiteral("Other");
        turn();
        QTRY_VERIFY(!watch->pending());
        QCOMPARE(called, 0);
        rig.engine->mutableState().inputs[0].title = QStringLiteral("Renamed");
        turn();
        QTRY_COMPARE(called, 1);
        // The renamed record is now the one compared with, so the same title does not count as a
        // change again.
        turn();
        QTRY_VERIFY(!watch->pending());
        QCOMPARE(called, 1);
        rig.engine->mutableState().inputs.removeFirst(); // its removal is a change too
        turn();
        QTRY_COMPARE(called, 2);
        // The followed input is still missing, as it was a turn ago, and that is no new change.
        turn();
        QTRY_VERIFY(!watch->pending());
        QCOMPARE(called, 2);
    }
};

VASK_TEST_CLASS(EngineWatchTest)
#include "tst_enginewatch.moc"
