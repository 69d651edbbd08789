/*
 * Drives the replay event lists through named function calls and compares the rows, the selection
 * and the refusal text afterwards. A fixture builds an engine with a replay pair in a temporary
 * folder and writes five known events straight into the state; the tests then set a selection,
 * make calls and read that same state back. Parsing, insertion and sorting are also tested alone,
 * without an engine. Rows and selection are separate id sequences: a selection can stand in
 * another order than the rows, and several expected results depend on that difference.
 */
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "replaytestrig.h"
#include "replay/replayeventlist.h"
#include "replay/replayevents.h"
#include "replay/replaymodule.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// In milliseconds. Times are written as offsets from it, so event 3 runs from +3000 to +3500.
constexpr qint64 kEventsStart = 1'700'000'000'000;

QString idText(const QList<int> &ids)
{
    QStringList parts;
    for (const int id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

QList<int> idsOf(const QList<ReplayEvent> &events)
{
    QList<int> ids;
    for (const ReplayEvent &event : events)
        ids << event.id;
    return ids;
}

// Turns a table cell into a selection. An empty cell gives an empty list because empty parts are
// skipped; a part that is no number would become id 0, so the cells must hold plain numbers.
QList<int> idList(const QString &text)
{
    QList<int> ids;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << part.toInt();
    return ids;
}

// A replay pair at 25 frames per second with list 1 holding the events 0 to 4, one second apart,
// each half a second long, AutoSort off so hand order stays; nothing selected.
struct EventsFixture
{
    // Has to stand before the rig, whose initialiser uses the path. Members are destroyed in
    // reverse order, so the folder also outlives the engine that records into it.
    QTemporaryDir dir;
    testing::EngineRig rig{replaytest::recordingInto(dir.path())};
    replay::ReplayModule &module = rig.addModule<replay::ReplayModule>();

    EventsFixture()
    {
        rig.defaultOrigin = OriginUser;
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Replay||FrameRate=25p")).ok);
        module.setReplayRecording(true, kEventsStart, QString());
        module.setReplayRecording(false, 0, QString());
        // The 60 s span covers all five events; the last one ends 4.5 s after the start.
        module.setReplayRecordedSpan(kEventsStart, kEventsStart + 60'000);
        replay().options.autoSort = false;
        for (int id = 0; id < 5; ++id) {
            ReplayEvent event;
            event.id = id;
            event.inMs = kEventsStart + 1000 * id;
            event.outMs = event.inMs + 500;
            replay().lists[0].events << event;
        }
        // The events above were appended directly, so the counter must be moved past ids 0 to 4 by
        // hand. The duplicate and copy tests rely on 5 being the next new id.
        replay().nextEventId = 5;
    }
    FunctionResult call(const QString &function, const QString &value = {}, const QString &channel = {})
    {
        return replaytest::channelCall(rig, function, value, channel);
    }
    // Direct access to the engine's state, used both to prepare a case and to check it without
    // going through a call.
    ReplayState &replay() { return rig.engine->mutableState().replay; }
    ReplayEventList &list(int n = 0) { return replay().lists[size_t(n)]; }
    QString sessionFile() const { return rig.state().replay.session.folder + QStringLiteral("/replay-events.xml"); }
};

} // namespace

class ReplayEventsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventIdLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("ids");
        // Commas, semicolons, bars and blanks all separate ids, and leading zeros are decimal
        // padding: 0004 is 4.
        QTest::addRow("mixed separators") << QStringLiteral(" 1, 2;3|0004  5") << true << QStringLiteral("1,2,3,4,5");
        // The parser leaves repeats in; the selecting call drops them, as the row "by id" shows
        // with 0003,3;1 giving 3,1.
        QTest::addRow("repeats kept") << QStringLiteral("3,3") << true << QStringLiteral("3,3");
        QTest::addRow("letter") << QStringLiteral("1,x") << false << QString();
        QTest::addRow("negative") << QStringLiteral("-1") << false << QString();
        QTest::addRow("empty") << QString() << false << QString();
        QTest::addRow("only separators") << QStringLiteral(" ,;| ") << false << QString();
    }
    void eventIdLists()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, ids);
        // Starts as the opposite of the expected result, so a parser that forgets to set the flag
        // fails the comparison.
        bool read = !ok;
        QCOMPARE(idText(replay::parseEventIdList(text, &read)), ids);
        QCOMPARE(read, ok);
    }

    void insertionKeepsArrivalOrderOnEqualInPoints()
    {
        ReplayState state;
        auto event = [](int id, qint64 in) {
            ReplayEvent e;
            e.id = id;
            e.inMs = in;
            return e;
        };
        state.options.autoSort = true;
        // The return value is the row the event got. Event 0 at 200 takes row 0, event 1 at 100
        // goes before it, and events 2 and 3, also at 100, go to rows 1 and 2, behind their
        // equals.
        QCOMPARE(replay::insertEvent(state, 3, event(0, 200)), 0);
        QCOMPARE(replay::insertEvent(state, 3, event(1, 100)), 0);
        QCOMPARE(replay::insertEvent(state, 3, event(2, 100)), 1);
        QCOMPARE(replay::insertEvent(state, 3, event(3, 100)), 2); // after both equal ones
        QCOMPARE(idText(idsOf(state.lists[3].events)), QStringLiteral("1,2,3,0"));
        state.options.autoSort = false;
        // Without AutoSort the event is appended, although its In point of 50 is the earliest of
        // all.
        QCOMPARE(replay::insertEvent(state, 3, event(4, 50)), 4);

        // The newest event is the latest In point, wherever it stands; the later row on a tie.
        state.lists[3].events = {event(0, 300), event(1, 900), event(2, 100), event(3, 900), event(4, 200)};
        // Events 1 and 3 both start at 900, in rows 1 and 3; the later row wins.
        QCOMPARE(replay::lastEventIndex(state.lists[3]), 3);
        replay::sortEventsByIn(state.lists[3]);
        // The sort must be stable: events 1 and 3 tie at 900 and keep their earlier order.
        QCOMPARE(idText(idsOf(state.lists[3].events)), QStringLiteral("2,4,0,1,3"));
    }

    // Each row starts from the events 0..4 in list 1 with the given selection (ids in order).
    void listOperations_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("selectedBefore");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("eventsAfter");
        QTest::addColumn<QString>("selectedAfter");
        const QString all = QStringLiteral("0,1,2,3,4");
        // An empty message means the call must succeed. The rows expected afterwards come as a
        // QString so that the unchanged list can be shared between cases.
        auto row = [&](const char *name, const char *function, const char *value, const char *before,
                       const char *message, const QString &events, const char *after) {
            QTest::addRow("%s", name) << QString::fromLatin1(function) << QString::fromLatin1(value)
                                      << QString::fromLatin1(before) << QString::fromLatin1(message) << events
                                      << QString::fromLatin1(after);
        };
        row("first", "ReplaySelectFirstEvent", "", "3", "", all, "0");
        row("last", "ReplaySelectLastEvent", "", "", "", all, "4");
        row("next without selection", "ReplaySelectNextEvent", "", "", "", all, "0");
        row("next on the final", "ReplaySelectNextEvent", "", "4", "", all, "4");
        row("previous without selection", "ReplaySelectPreviousEvent", "", "", "", all, "4");
        row("previous at the top", "ReplaySelectPreviousEvent", "", "0", "", all, "0");
        // The step starts from id 3, the first in the selection, and not from the topmost selected
        // row; starting from 1 would give 2.
        row("next follows the first selected id", "ReplaySelectNextEvent", "", "3,1", "", all, "4");
        // Id 9 is not in the list, so the step starts from 1, the first id that is.
        row("stale ids skipped", "ReplaySelectNextEvent", "", "9,1", "", all, "2");
        row("all", "ReplaySelectAllEvents", "", "2", "", all, "0,1,2,3,4");
        row("scroll from nothing", "ReplayScrollSelectedEvent", " 3 ", "", "", all, "3");
        // Ten rows up from row 2 would be row -8, so the selection stops at row 0.
        row("scroll clamps", "ReplayScrollSelectedEvent", "-10", "2", "", all, "0");
        row("scroll out of range", "ReplayScrollSelectedEvent", "11", "2", "Value must be -10 to 10.", all, "2");
        row("scroll not a number", "ReplayScrollSelectedEvent", "1.5", "2", "Value must be -10 to 10.", all, "2");
        row("by id", "ReplaySelectEventsByID", "0003,3;1", "", "", all, "3,1");
        row("by id none in list", "ReplaySelectEventsByID", "7,8", "2", "No event with these IDs in the current list.", all, "2");
        row("by id bad", "ReplaySelectEventsByID", "3,a", "2", "Value must be event IDs (e.g. 0001,0003).", all, "2");
        row("move up", "ReplayMoveSelectedEventUp", "", "2", "", QStringLiteral("0,2,1,3,4"), "2");
        row("move up at the top", "ReplayMoveSelectedEventUp", "", "0", "", all, "0");
        row("move down at the bottom", "ReplayMoveSelectedEventDown", "", "4", "", all, "4");
        row("move without selection", "ReplayMoveSelectedEventDown", "", "", "No event is selected.", all, "");
        // The event that moves up into the deleted row becomes selected, so a repeated delete goes
        // on down the list.
        row("delete selected picks the row after", "ReplayDeleteSelectedEvent", "", "1", "", QStringLiteral("0,2,3,4"), "2");
        // No row follows the deleted ones, so the selection falls back to the new final row.
        row("delete the final two", "ReplayDeleteSelectedEvent", "", "3,4", "", QStringLiteral("0,1,2"), "2");
        // Event 0 decides the new selection although 3 was selected first: the row after 0 holds
        // 1, while the row after 3 would give 4.
        row("delete by selection order", "ReplayDeleteSelectedEvent", "", "3,0", "", QStringLiteral("1,2,4"), "1");
        row("delete last keeps selection", "ReplayDeleteLastEvent", "", "1", "", QStringLiteral("0,1,2,3"), "1");
        row("delete nothing selected", "ReplayDeleteSelectedEvent", "", "", "No event is selected.", all, "");
        // Both copies go together behind row 3, the lowest selected one, instead of each behind
        // its original, and they become the new selection.
        row("duplicate selected", "ReplayDuplicateSelectedEvent", "", "1,3", "", QStringLiteral("0,1,2,3,5,6,4"), "5,6");
        row("duplicate last", "ReplayDuplicateLastEvent", "", "", "", QStringLiteral("0,1,2,3,4,5"), "5");
        // The value is a list index from 0, so "0" names list 1. Unlike a duplicate, a copy leaves
        // the selection on the original.
        row("copy to own list", "ReplayCopySelectedEvent", "0", "2", "", QStringLiteral("0,1,2,3,4,5"), "2");
        row("move to own list", "ReplayMoveSelectedEvent", "0", "2", "", all, "2");
        // Moved events leave the selection as well, and no neighbour is selected in their place as
        // it would be after a delete.
        row("move to list 2", "ReplayMoveSelectedEvent", "1", "1,2", "", QStringLiteral("0,3,4"), "");
        row("copy to a bad list", "ReplayCopyLastEvent", "20", "", "Value must be an event list 0-19.", all, "");
        row("copy nothing selected", "ReplayCopySelectedEvent", "3", "", "No event is selected.", all, "");
    }
    void listOperations()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, selectedBefore);
        QFETCH(QString, message);
        QFETCH(QString, eventsAfter);
        QFETCH(QString, selectedAfter);
        EventsFixture f;
        // Written past the calls, so that a row can also start from ids that are not in the list.
        f.list().selectedIds = idList(selectedBefore);
        const FunctionResult result = f.call(function, value);
        QCOMPARE(replaytest::refusal(result), message);
        QCOMPARE(result.ok, message.isEmpty());
        QCOMPARE(idText(idsOf(f.list().events)), eventsAfter);
        QCOMPARE(idText(f.list().selectedIds), selectedAfter);
    }

    void copiesGetNewIdsAndMovesKeepTheirs()
    {
        EventsFixture f;
        // Selected against the row order on purpose: the copies must still come out as 5 for event
        // 1 and 6 for event 3.
        f.list().selectedIds = {3, 1};
        f.replay().options.autoSort = true;
        QVERIFY(f.call(QStringLiteral("ReplayCopySelectedEvent"), QStringLiteral("4")).ok);
        QCOMPARE(idText(idsOf(f.list(4).events)), QStringLiteral("5,6")); // list order, new ids
        QCOMPARE(f.list(4).events.at(0).inMs, kEventsStart + 1000);
        QVERIFY(f.list(4).selectedIds.isEmpty());
        QVERIFY(f.call(QStringLiteral("ReplayMoveLastEvent"), QStringLiteral("4")).ok);
        QCOMPARE(idText(idsOf(f.list(4).events)), QStringLiteral("5,6,4")); // placed by In point
        QCOMPARE(idText(idsOf(f.list().events)), QStringLiteral("0,1,2,3"));
        // Two copies took the ids 5 and 6; the move took none.
        QCOMPARE(f.replay().nextEventId, 7);
    }

    void changesOfEventsAreSavedAndSelectionsOnlyNotify()
    {
        EventsFixture f;
        // Removed first, so that a file found later can only come from the calls below.
        QFile::remove(f.sessionFile());
        testing::ModuleChangeSpy changed(f.rig.engine.get(), replay::change::module, replay::change::changed);
        QVERIFY(f.call(QStringLiteral("ReplaySelectAllEvents")).ok);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!QFile::exists(f.sessionFile()));
        QVERIFY(f.call(QStringLiteral("ReplayMoveSelectedEvent"), QStringLiteral("0")).ok);
        QVERIFY(!QFile::exists(f.sessionFile())); // a move to the own list writes nothing
        QVERIFY(f.call(QStringLiteral("ReplayMoveSelectedEventUp")).ok); // at the top: nothing moves
        QVERIFY(QFile::exists(f.sessionFile()));
        // One notification came from the selection, so the two move calls together added just one.
        QCOMPARE(changed.count(), 2);
    }

    void theListIsTheOneTheChannelShows()
    {
        EventsFixture f;
        f.replay().channelMode = QStringLiteral("A");
        f.replay().channels[1].listIndex = 2;
        // Event 4 now stands in both lists, so the checks below can tell which of the two lists
        // the call worked on.
        f.list(2).events = {f.list().events.at(4)};
        QVERIFY(f.call(QStringLiteral("ReplaySelectFirstEvent"), {}, QStringLiteral("B")).ok);
        QCOMPARE(idText(f.list(2).selectedIds), QStringLiteral("4"));
        QVERIFY(f.list().selectedIds.isEmpty());
        QCOMPARE(f.call(QStringLiteral("ReplaySelectFirstEvent"), {}, QStringLiteral("C")).message,
                 QStringLiteral("Channel must be A, B, Current or empty."));
        f.list(2).events.clear();
        // The lower-case name is taken as B. Had the call fallen back to list 1, it would have
        // succeeded, since that list still holds its events.
        QCOMPARE(f.call(QStringLiteral("ReplaySelectAllEvents"), {}, QStringLiteral("b")).message,
                 QStringLiteral("The event list is empty."));
    }

    void deletingThePendingEventEndsTheMarkIn()
    {
        EventsFixture f;
        // Makes event 4 look like one begun with Mark In. It also has the latest In point, so it
        // is the one deleted next, and the pending id must go back to -1, meaning none.
        f.replay().openEventId = 4;
        QVERIFY(f.call(QStringLiteral("ReplayDeleteLastEvent")).ok);
        QCOMPARE(f.replay().openEventId, -1);
        QCOMPARE(f.call(QStringLiteral("ReplayMarkOut")).message, QStringLiteral("There is no event started with Mark In."));
    }
};

VASK_TEST_CLASS(ReplayEventsTest)
#include "tst_replayevents.moc"
