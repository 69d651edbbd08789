/*
 * Runs the play-list functions of an engine against a clock that the tests set by hand, and checks
 * the result of each call as well as the state it leaves. Each test builds its own PlayListRig, so
 * no play list or overlay carries over. A test changes the list through rig.call() or writes the
 * record directly through list() and item(), starts it, then moves it on with tickAt() or with an
 * entry function. It reads back the current entry, its deadline, the output or the overlay
 * channels. Entry numbers count from 0, input numbers from 1.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/listlimits.h"
#include "core/namelimits.h"
#include "core/playlists/playlistmodule.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

// Inputs: 1 Colour "Cam", 2 Video "Clip" (60 s), 3 Colour "Logo", 4 Video "New" (length not
// known yet). The selected list "Default" holds Cam, Clip and Logo, with the play-list functions
// and a function "Probe" that records the Input of its calls.
struct PlayListRig : testing::EngineRig
{
    QStringList probes;

    PlayListRig()
    {
        addInput(QStringLiteral("Cam"));
        addInput(QStringLiteral("Clip"), InputKind::Video);
        addInput(QStringLiteral("Logo"));
        addInput(QStringLiteral("New"), InputKind::Video);
        input(2).duration = 60000;
        // The lambda keeps the rig's address to reach probes, so a rig must stay where it was
        // built.
        engine->registerFunction(QStringLiteral("Probe"), [this](const FunctionCall &call) {
            probes << call.input;
            return functionSucceeded();
        });
        // The calls in the loop need the functions the module brings, so it is added first. Inputs
        // 1, 2 and 3 become entries 0, 1 and 2.
        addModule<PlayListModule>();
        for (int n : {1, 2, 3})
            call(QStringLiteral("PlayListAddItem"), QString::number(n));
    }

    // Goes through mutableState(), so a write here skips the checks that the functions make. The
    // list is looked up by playListIndex on each call: after PlayListNew or SelectPlayList this
    // gives another list.
    PlayList &list() { return engine->mutableState().playLists[engine->state().playListIndex]; }
    PlayListItem &item(int n) { return list().items[n]; }
    int current() const { return state().playListItem; }
    // For a timed entry this is the clock time in ms at which it ends. Two negative values are
    // markers: -1 when no end is set (a manual list, or one that has ended) and -2 while the
    // length of a video is not known.
    qint64 deadline() const { return state().playListItemTime; }
};

} // namespace

class PlayListsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusals_data()
    {
        // running picks the state in which the rule under test is the one that refuses. "0,1" is a
        // legal move in a stopped list, for example, so its row with running set can only be
        // refused because the list runs.
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString moveFormat = QStringLiteral("Value must be \"<item>,<-1|1>\" inside the list.");
        QTest::addRow("next stopped") << false << "NextPlayListEntry" << "" << "" << "The play list is not running.";
        QTest::addRow("previous stopped") << false << "PreviousPlayListEntry" << "" << "" << "The play list is not running.";
        QTest::addRow("select running") << true << "SelectPlayList" << "" << "Default" << "The play list cannot change while it runs.";
        // The name is looked up as written, so the message keeps its blanks and has two spaces
        // after the colon. PlayListNew differs: it trims " Default " before it compares and
        // reports the name.
        QTest::addRow("select unknown") << false << "SelectPlayList" << "" << " default " << "Play list not found:  default ";
        QTest::addRow("new running") << true << "PlayListNew" << "" << "" << "The play list is running.";
        QTest::addRow("new taken") << false << "PlayListNew" << "" << " Default " << "A play list named Default exists.";
        QTest::addRow("delete running") << true << "PlayListDelete" << "" << "" << "The play list is running.";
        QTest::addRow("add without input") << false << "PlayListAddItem" << "" << "" << "Input parameter is required.";
        QTest::addRow("add unknown input") << false << "PlayListAddItem" << "Nope" << "" << "Input not found: Nope";
        QTest::addRow("remove 3") << false << "PlayListRemoveItem" << "" << "3" << "Play list item 3 does not exist.";
        QTest::addRow("remove x") << false << "PlayListRemoveItem" << "" << " x" << "Play list item  x does not exist.";
        // StartPlayList puts entry 0 on air, so 0 is the entry that has to stay. Others may go
        // while the list runs, see editsWhileRunning().
        QTest::addRow("remove on air") << true << "PlayListRemoveItem" << "" << "0"
                                       << "The item on air cannot be removed while the play list runs.";
        QTest::addRow("move step 2") << false << "PlayListMoveItem" << "" << "0,2" << moveFormat;
        // Entry 2 is the last of three, so a step of 1 would take it to index 3.
        QTest::addRow("move off the end") << false << "PlayListMoveItem" << "" << "2,1" << moveFormat;
        QTest::addRow("move one part") << false << "PlayListMoveItem" << "" << "1" << moveFormat;
        QTest::addRow("move running") << true << "PlayListMoveItem" << "" << "0,1" << "The play list is running.";
        QTest::addRow("set without bar") << false << "PlayListSetItem" << "" << "0" << "Value must be \"<item>|<settings>\".";
        // An entry number out of range gets the format message here, not the "does not exist" text
        // of PlayListRemoveItem and PlayListSelectItem.
        QTest::addRow("set bad item") << false << "PlayListSetItem" << "" << "7|duration=1" << "Value must be \"<item>|<settings>\".";
        // Display names are matched with their case, unlike setting keys and transition names. The
        // message names the setting that failed, not the valid one before it.
        QTest::addRow("display case") << false << "PlayListSetItem" << "" << "0|duration=5000&display=overlay2"
                                      << "Invalid play list item setting display=overlay2";
        QTest::addRow("display 17") << false << "PlayListSetItem" << "" << "0|display=Overlay17"
                                    << "Invalid play list item setting display=Overlay17";
        QTest::addRow("negative start") << false << "PlayListSetItem" << "" << "0|start=-1"
                                        << "Invalid play list item setting start=-1";
        QTest::addRow("unknown key") << false << "PlayListSetItem" << "" << "0|colour=red"
                                     << "Invalid play list item setting colour=red";
        // Values are percent-decoded before they are checked: %20yes becomes " yes", and the
        // message shows that text with its blank.
        QTest::addRow("decoded value") << false << "PlayListSetItem" << "" << "0|startenabled=%20yes"
                                       << "Invalid play list item setting startenabled= yes";
        // A transition text names a function to run: only transitions may stand there.
        QTest::addRow("function as transition") << false << "PlayListSetItem" << "" << "0|transition=Probe"
                                                << "Invalid play list item setting transition=Probe";
        QTest::addRow("option format") << false << "PlayListSetOption" << "" << "loop" << "Value must be \"<option>,True|False\".";
        QTest::addRow("option bool") << false << "PlayListSetOption" << "" << "loop,yes" << "Value must be \"<option>,True|False\".";
        QTest::addRow("option name") << false << "PlayListSetOption" << "" << " Shuffle ,1" << "Unknown play list option:  Shuffle ";
        QTest::addRow("select item") << false << "PlayListSelectItem" << "" << "-1" << "Play list item -1 does not exist.";
    }

    void refusals()
    {
        QFETCH(bool, running);
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        PlayListRig rig;
        // Done before the copy and the spy below are made, so the changes of the start itself are
        // not counted against the refused call.
        if (running)
            QVERIFY(rig.call("StartPlayList").ok);
        // QList shares its data until one side writes, so this copy keeps the earlier lists even
        // if the call changes those of the engine.
        const QList<PlayList> before = rig.state().playLists;
        const int current = rig.current();
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        const FunctionResult result = rig.call(function, input, value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QCOMPARE(rig.state().playLists.size(), before.size());
        QCOMPARE(rig.state().playLists.first().items.size(), before.first().items.size());
        // Rows with a refused setting aim at entry 0, which must keep what it got when Cam was
        // added: display Normal and 5000 ms.
        QCOMPARE(rig.item(0).display, QStringLiteral("Normal"));
        QCOMPARE(rig.item(0).duration, qint64(5000));
        QCOMPARE(rig.current(), current);
        QCOMPARE(changes.count(), 0);
    }

    // Play lists and their items stop at their caps with a message; a long list name is refused.
    void playListsStopAtTheirCaps()
    {
        PlayListRig rig;
        // The result is verified on each turn, so a refusal before the cap ends the test instead
        // of looping forever.
        while (rig.list().items.size() < kMaxPlayListItems)
            QVERIFY(rig.call("PlayListAddItem", "1").ok);
        FunctionResult result = rig.call("PlayListAddItem", "1");
        QCOMPARE(result.message, QStringLiteral("A play list holds at most %1 entries.").arg(kMaxPlayListItems));
        QCOMPARE(rig.list().items.size(), kMaxPlayListItems);

        // Tried while there is one list, so the cap on lists cannot be the reason for the refusal.
        result = rig.call("PlayListNew", {}, QString(kMaxNameLength + 1, QLatin1Char('p')));
        QCOMPARE(result.message, QStringLiteral("A play list name may hold at most %1 characters.").arg(kMaxNameLength));
        while (rig.state().playLists.size() < kMaxPlayLists)
            QVERIFY(rig.call("PlayListNew").ok);
        result = rig.call("PlayListNew");
        QCOMPARE(result.message, QStringLiteral("A production holds at most %1 entries.").arg(kMaxPlayLists));
        QCOMPARE(rig.state().playLists.size(), kMaxPlayLists);
    }

    void startStopAndAlreadyRunning()
    {
        PlayListRig rig;
        // A new list is selected at once and has no entries, so the start that follows finds
        // nothing to play although Default holds three.
        rig.call("PlayListNew");
        QCOMPARE(rig.call("StartPlayList").message, QStringLiteral("The play list is empty."));
        QVERIFY(rig.call("SelectPlayList", {}, "Default").ok);
        QVERIFY(rig.call("StartPlayList").ok);
        QCOMPARE(rig.state().output, rig.key(1));
        const FunctionResult again = rig.call("StartPlayList");
        QVERIFY(again.ok);
        QCOMPARE(again.message, QStringLiteral("The play list is already running."));
        QCOMPARE(rig.current(), 0);
        QVERIFY(rig.call("StopPlayList").ok);
        QVERIFY(!rig.state().playListRunning);
        QCOMPARE(rig.current(), -1);
        QCOMPARE(rig.state().output, rig.key(1)); // what is on air stays
    }

    // An entry stays its own duration; 0 means 5 s for a camera and the rest of a video's
    // length from its start; an unknown length is waited for.
    void entryTimes()
    {
        PlayListRig rig;
        // The entry of Clip has no duration of its own, so its time comes from the length: 60000 -
        // 10000 = 50000 ms.
        rig.item(1).start = 10000;
        rig.item(1).startEnabled = true;
        rig.clock->setNowMs(1000);
        QVERIFY(rig.call("StartPlayList").ok);
        QCOMPARE(rig.deadline(), qint64(6000)); // Cam: 5 s
        // The deadline itself already counts as over: Cam starts at 1000 and stays 5000 ms, so
        // 5999 keeps it and 6000 moves on. The time of Clip runs from that tick and ends at 56000.
        rig.tickAt(5999);
        QCOMPARE(rig.current(), 0);
        rig.tickAt(6000);
        QCOMPARE(rig.current(), 1);
        QCOMPARE(rig.state().output, rig.key(2));
        QCOMPARE(rig.input(2).position, qint64(10000)); // sought to its start
        QCOMPARE(rig.deadline(), qint64(6000 + 50000)); // 60 s from 10 s
        rig.tickAt(55999);
        QCOMPARE(rig.current(), 1);
        rig.tickAt(56000);
        QCOMPARE(rig.current(), 2);

        // A video whose length comes later.
        PlayListRig later;
        later.list().items.clear();
        QVERIFY(later.call("PlayListAddItem", "New").ok);
        QCOMPARE(later.item(0).duration, qint64(0));
        QVERIFY(later.call("PlayListAddItem", "Cam").ok);
        // With the start switched off, the time left is counted from the position the video
        // reports.
        later.item(0).startEnabled = false;
        later.clock->setNowMs(100);
        QVERIFY(later.call("StartPlayList").ok);
        // While the marker -2 stands, a tick does not move the list on, however late it comes.
        QCOMPARE(later.deadline(), qint64(-2));
        later.tickAt(900000);
        QCOMPARE(later.current(), 0);
        // Position 2000 of 30000 leaves 28000 ms. They count from the tick that follows, not from
        // the report, which gives 1028000.
        later.engine->reportMediaPosition(later.key(4), 2000, 30000);
        later.tickAt(1000000);
        QCOMPARE(later.deadline(), qint64(1000000 + 28000));
        later.tickAt(1028000);
        QCOMPARE(later.current(), 1);
        // A fixed duration wins over a length.
        QVERIFY(later.call("PlayListSetItem", {}, "0|duration=1500").ok);
        // The clock still stands at 1028000 from the last tick, so entry 0 now ends at 1029500,
        // although its length is known.
        QVERIFY(later.call("PreviousPlayListEntry").ok);
        QCOMPARE(later.deadline(), qint64(1028000 + 1500));
    }

    // With clearOverlays the start takes every overlay off before the first entry goes on air.
    void clearOverlaysAtStart_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::addRow("kept") << false;
        QTest::addRow("cleared") << true;
    }

    void clearOverlaysAtStart()
    {
        QFETCH(bool, clear);
        PlayListRig rig;
        QVERIFY(rig.call("OverlayInput4In", "Logo").ok);
        QVERIFY(rig.call("PlayListSetOption", {}, clear ? "clearOverlays,1" : "clearOverlays,0").ok);
        QVERIFY(rig.call("StartPlayList").ok);
        const OverlayChannel &channel = rig.state().overlays[3];
        // Overlay 4 is index 3. A channel in phase 2 is fading out while its state is still 1, so
        // it counts as taken off. The clock does not move in this test, so a fade could not have
        // ended yet.
        QCOMPARE(channel.state == 1 && channel.phase != 2, !clear);
    }

    void manualListsMoveOnlyOnRequest()
    {
        PlayListRig rig;
        QVERIFY(rig.call("PlayListSetOption", {}, "MANUAL, true").ok);
        QVERIFY(rig.call("StartPlayList").ok);
        // Without a deadline even a tick long after the 5000 ms of Cam leaves entry 0 on air.
        QCOMPARE(rig.deadline(), qint64(-1));
        rig.tickAt(1000000);
        QCOMPARE(rig.current(), 0);
        QVERIFY(rig.call("NextPlayListEntry").ok);
        QCOMPARE(rig.current(), 1);
    }

    // Past the last entry the list ends (taking its overlay entry off) or starts again; before
    // the first it stays on entry 0 unless it loops.
    void endsAndLoops_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::addRow("no loop") << false;
        QTest::addRow("loop") << true;
    }

    void endsAndLoops()
    {
        QFETCH(bool, loop);
        PlayListRig rig;
        // Overlay3 is channel index 2 and entry 2 shows Logo, input 3, so the checks below look
        // for key(3) in overlays[2].
        rig.item(2).display = QStringLiteral("Overlay3");
        rig.list().loop = loop;
        QVERIFY(rig.call("StartPlayList").ok);
        QVERIFY(rig.call("PreviousPlayListEntry").ok);
        QCOMPARE(rig.current(), loop ? 2 : 0);
        // Together with beginFromSelected this makes the next start begin at entry 2 instead of 0.
        // The list is stopped in between, because a start while it runs changes nothing.
        QVERIFY(rig.call("PlayListSelectItem", {}, "2").ok);
        QVERIFY(rig.call("StopPlayList").ok);
        rig.list().beginFromSelected = true;
        QVERIFY(rig.call("StartPlayList").ok);
        QCOMPARE(rig.current(), 2);
        QCOMPARE(rig.state().overlays[2].input, rig.key(3));
        QCOMPARE(rig.state().overlays[2].state, 1);
        QCOMPARE(rig.state().playListOverlay, 2);
        QVERIFY(rig.call("NextPlayListEntry").ok);
        if (loop) {
            QCOMPARE(rig.current(), 0);
            QVERIFY(rig.state().playListRunning);
        } else {
            QCOMPARE(rig.current(), -1);
            QVERIFY(!rig.state().playListRunning);
            QCOMPARE(rig.deadline(), qint64(-1));
        }
        // Loop or not, the list gives up its overlay. The channel may be cleared already or still
        // be fading out, so the check below accepts both.
        QCOMPARE(rig.state().playListOverlay, -1);
        QVERIFY(rig.state().overlays[2].input.isNull() || rig.state().overlays[2].phase == 2);
    }

    // Adding or removing entries before the one on air keeps that entry current.
    void editsWhileRunning()
    {
        PlayListRig rig;
        QVERIFY(rig.call("StartPlayList").ok);
        QVERIFY(rig.call("NextPlayListEntry").ok);
        QCOMPARE(rig.current(), 1);
        // Value is the place to insert at. Logo at 0 shifts Clip from 1 to 2, and the current
        // entry follows it.
        QVERIFY(rig.call("PlayListAddItem", "Logo", "0").ok);
        QCOMPARE(rig.current(), 2);
        QCOMPARE(rig.item(2).input, rig.key(2));
        QVERIFY(rig.call("PlayListAddItem", "Logo", "99").ok); // clamped to the end
        QCOMPARE(rig.list().items.size(), 5);
        // The list is now Logo, Cam, Clip, Logo, Logo. Taking out Cam at 1 brings Clip back from 2
        // to 1.
        QVERIFY(rig.call("PlayListRemoveItem", {}, "1").ok);
        QCOMPARE(rig.current(), 1);
        QCOMPARE(rig.item(1).input, rig.key(2));
    }

    void itemSettings()
    {
        PlayListRig rig;
        // Blanks around the entry number and the case of keys and bools do not matter, and "fade"
        // is stored as "Fade".
        QVERIFY(rig.call("PlayListSetItem", {}, " 1 |Duration=5000&transition=fade&TransitionDuration=750"
                                                 "&startEnabled=FALSE&start=250&display=Overlay16").ok);
        const PlayListItem &item = rig.item(1);
        QCOMPARE(item.duration, qint64(5000));
        QCOMPARE(item.transition, QStringLiteral("Fade"));
        QCOMPARE(item.transitionDuration, 750);
        QVERIFY(!item.startEnabled);
        QCOMPARE(item.start, qint64(250));
        QCOMPARE(item.display, QStringLiteral("Overlay16"));
        // item refers into the list that this call reorders, so the check after it looks up entry
        // 0 again.
        QVERIFY(rig.call("PlayListMoveItem", {}, "1,-1").ok);
        QCOMPARE(rig.item(0).display, QStringLiteral("Overlay16"));
    }

    // A transition text that reached the record some other way (an old file, a hand-edited
    // record) never runs a function by name: the entry is cut instead.
    void unknownTransitionsCut()
    {
        PlayListRig rig;
        // Written straight into the record, because PlayListSetItem refuses this text.
        rig.item(0).transition = QStringLiteral("Probe");
        rig.item(1).transition = QStringLiteral("fade");
        rig.item(1).transitionDuration = 800;
        QVERIFY(rig.call("StartPlayList").ok);
        QVERIFY(rig.probes.isEmpty());
        QCOMPARE(rig.state().output, rig.key(1));
        QVERIFY(rig.call("NextPlayListEntry").ok);
        // Transition names ignore case when an entry starts, too. The clock stands still, so the
        // fade of 800 ms has to be running here.
        QVERIFY(rig.state().transition.running);
        QCOMPARE(rig.state().transition.to, rig.key(2));
    }

    void namesAndDeletion()
    {
        PlayListRig rig;
        QVERIFY(rig.call("PlayListNew").ok);
        QVERIFY(rig.call("PlayListNew").ok);
        QCOMPARE(rig.state().playLists.size(), 3);
        QCOMPARE(rig.state().playLists.at(1).name, QStringLiteral("PlayList2"));
        QCOMPARE(rig.state().playLists.at(2).name, QStringLiteral("PlayList3"));
        QCOMPARE(rig.state().playListIndex, 2);
        QVERIFY(rig.call("SelectPlayList", {}, "Default").ok);
        // The three calls take the lists from 3 to 2 to 1. The third removes the last one, and an
        // empty list named Default takes its place; having no entries, it cannot be the one the
        // rig filled.
        QVERIFY(rig.call("PlayListDelete").ok);
        QVERIFY(rig.call("PlayListDelete").ok);
        QVERIFY(rig.call("PlayListDelete").ok);
        QCOMPARE(rig.state().playLists.size(), 1);
        QCOMPARE(rig.state().playLists.first().name, QStringLiteral("Default"));
        QVERIFY(rig.state().playLists.first().items.isEmpty());
        QCOMPARE(rig.state().playListIndex, 0);
    }

    // An entry whose input was closed fails with its 1-based number; the next tick moves on.
    void closedInputIsPassedOver()
    {
        PlayListRig rig;
        QVERIFY(rig.call("StartPlayList").ok);
        rig.engine->mutableState().inputs.removeAt(1); // Clip
        rig.clock->setNowMs(2000);
        const FunctionResult result = rig.call("NextPlayListEntry");
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("The input of play list item 2 was closed."));
        // The call fails, yet the position has moved to entry 1. The tick at the same time, 2000,
        // therefore goes on to entry 2 instead of trying Clip again.
        QCOMPARE(rig.current(), 1);
        rig.tickAt(2000);
        QCOMPARE(rig.current(), 2);
        QCOMPARE(rig.state().output, rig.keys.at(2));
    }
};

VASK_TEST_CLASS(PlayListsTest)
#include "tst_playlists.moc"
