// SetReplayProperty on events named by id (tags, In and Out points, pasting into the current
// list), and the export folder an API caller may name.
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "core/controlinterfaces.h"
#include "replay/replayformat.h"
#include "replay/replaymodule.h"
#include "replay/replaysessionfile.h"
#include "replaytestrig.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

constexpr qint64 kByIdStart = 1'700'000'000'000;

// Both points are absolute milliseconds, not offsets from the start.
ReplayEvent byIdEvent(int id, qint64 inMs, qint64 outMs)
{
    ReplayEvent e;
    e.id = id;
    e.inMs = inMs;
    e.outMs = outMs;
    return e;
}

// Events 3 and 7 in list 1, event 5 in list 2 (index 1); channel A works on list 1.
struct ByIdFixture
{
    // Declared before the rig, which takes its path, and so removed after the engine is gone.
    QTemporaryDir dir;
    testing::EngineRig rig{replaytest::recordingInto(dir.path())};
    replay::ReplayModule &module = rig.addModule<replay::ReplayModule>();

    ByIdFixture()
    {
        rig.defaultOrigin = OriginUser;
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Replay||FrameRate=25p")).ok);
        replay().lists[0].events = {byIdEvent(3, kByIdStart + 1000, kByIdStart + 2000),
                                    byIdEvent(7, kByIdStart + 3000, kByIdStart + 4000)};
        // Event 5 starts before both events of list 1, so a paste into that list has to sort it to
        // the top. It is also selected here, which lets the tests see whether a move clears it and
        // a refusal keeps it.
        replay().lists[1].events = {byIdEvent(5, kByIdStart + 500, kByIdStart + 900)};
        replay().lists[1].selectedIds = {5};
        // One above the highest id in use; copies count on from here.
        replay().nextEventId = 8;
    }
    FunctionResult set(const QString &value)
    {
        return replaytest::channelCall(rig, QStringLiteral("SetReplayProperty"), value);
    }
    ReplayState &replay() { return rig.engine->mutableState().replay; }
    QList<int> ids(int list)
    {
        QList<int> out;
        for (const ReplayEvent &e : replay().lists[size_t(list)].events)
            out << e.id;
        return out;
    }
};

// Uses the replay code's own formatter, and the tests compare the points read back to the exact
// millisecond.
QString stamp(qint64 ms)
{
    return replay::formatEventTimestamp(ms);
}

} // namespace

class ReplayEventsByIdTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every refusal leaves the events as they were.
    void refusals_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addRow("no id") << "EventTags,a" << "Value must be \"EventTags,<id>,<value>\".";
        // The refusal repeats the property name in the spelling the caller used.
        QTest::addRow("id as typed") << "eventin,x,1" << "Value must be \"eventin,<id>,<value>\".";
        // The id is read with its blanks ignored but quoted with them, hence the double space in
        // the message.
        QTest::addRow("unknown id") << "EventOut, 42 ,2026-01-01T00:00:00" << "Event not found:  42 ";
        QTest::addRow("bad timecode") << "EventIn,3,yesterday" << "Value must be a timecode yyyy-MM-ddTHH:mm:ss.fff.";
        // A well-formed date, yet refused with the same message as unreadable text.
        QTest::addRow("zero timecode") << "EventIn,3,0001-01-01T00:00:00"
                                       << "Value must be a timecode yyyy-MM-ddTHH:mm:ss.fff.";
        QTest::addRow("paste mode") << "PasteEvents,Clone,3" << "Value must be \"PasteEvents,Copy|Move,<ids>\".";
        QTest::addRow("paste without ids") << "PasteEvents,Copy" << "Value must be \"PasteEvents,Copy|Move,<ids>\".";
        // Everything after the mode is one id list, commas included, so a single bad id refuses
        // the whole paste.
        QTest::addRow("paste bad ids") << "PasteEvents,Copy,3,x" << "Value must be \"PasteEvents,Copy|Move,<ids>\".";
        QTest::addRow("paste unknown") << "PasteEvents,Copy,40,41" << "No event with these IDs.";
        // Both events are already in the current list, so the move finds nothing to bring in.
        QTest::addRow("move within the list") << "PasteEvents,Move,3,7" << "No event with these IDs.";
    }
    void refusals()
    {
        QFETCH(QString, value);
        QFETCH(QString, message);
        ByIdFixture f;
        // Created after the fixture, so changes made during the setup are not counted.
        testing::ModuleChangeSpy changed(f.rig.engine.get(), replay::change::module, replay::change::changed);
        // A copy of all lists taken before the call, to compare against afterwards.
        const std::array<ReplayEventList, replayEventListCount> before = f.replay().lists;
        QCOMPARE(replaytest::refusal(f.set(value)), message);
        QCOMPARE(f.replay().lists[0].events.size(), before[0].events.size());
        QCOMPARE(f.ids(0), (QList<int>{3, 7}));
        QCOMPARE(f.replay().lists[0].events.at(0).inMs, before[0].events.at(0).inMs);
        QCOMPARE(f.replay().lists[1].selectedIds, QList<int>{5});
        QCOMPARE(f.replay().nextEventId, 8);
        QCOMPARE(changed.count(), 0);
    }

    void tagsAndPointsAreSavedWithTheSession()
    {
        ByIdFixture f;
        // Blank and empty tags between the semicolons are dropped.
        QVERIFY(f.set(QStringLiteral("EventTags,3,a; ;b;;")).ok);
        QCOMPARE(f.replay().lists[0].events.at(0).tags, (QStringList{"a", "b"}));

        // An In point after the Out point is kept as given; the next Out point follows it.
        QVERIFY(f.set(QStringLiteral("EventIn,0007,%1").arg(stamp(kByIdStart + 6000))).ok);
        // Points at row 1, not at event 7 as such. It serves while the order stays the same; the
        // re-sort below puts event 3 into that row.
        ReplayEvent *seven = &f.replay().lists[0].events[1];
        QCOMPARE(seven->inMs, kByIdStart + 6000);
        QCOMPARE(seven->outMs, kByIdStart + 4000);
        QVERIFY(f.set(QStringLiteral("EventOut,7,%1").arg(stamp(kByIdStart + 5000))).ok);
        // The requested Out point of +5000 lies before the In point of +6000, so it is raised to
        // the In point.
        QCOMPARE(seven->outMs, kByIdStart + 6000);

        // With AutoSort, an In point that moves before another event re-sorts the list.
        QVERIFY(f.set(QStringLiteral("EventIn,7,%1").arg(stamp(kByIdStart + 250))).ok);
        QCOMPARE(f.ids(0), (QList<int>{7, 3}));

        // A fresh state that knows just the session folder, so whatever it holds after opening was
        // read from the file.
        ReplayState onDisk;
        onDisk.session.folder = f.replay().session.folder;
        QVERIFY(replay::openSessionFile(onDisk));
        QCOMPARE(onDisk.lists[0].events.at(0).id, 7);
        QCOMPARE(onDisk.lists[0].events.at(0).inMs, kByIdStart + 250);
        // Event 3 is in row 1 after the re-sort, and its tags went with it.
        QCOMPARE(onDisk.lists[0].events.at(1).tags, (QStringList{"a", "b"}));
    }

    void pasteCopiesWithNewIds()
    {
        ByIdFixture f;
        // The same id twice gives two copies, both selected; the originals stay.
        QVERIFY(f.set(QStringLiteral("PasteEvents,copy,5;5")).ok);
        // The copies take the ids 8 and 9 and keep the In point of +500, ahead of +1000 and +3000.
        QCOMPARE(f.ids(0), (QList<int>{8, 9, 3, 7})); // sorted by In point: 5's In is earliest
        QCOMPARE(f.replay().lists[0].selectedIds, (QList<int>{8, 9}));
        QCOMPARE(f.ids(1), QList<int>{5});
        QCOMPARE(f.replay().nextEventId, 10);
    }

    void pasteMovesIntoTheCurrentChannelsList()
    {
        ByIdFixture f;
        f.replay().channelMode = QStringLiteral("B");
        f.replay().channels[1].listIndex = 25; // read as list 20
        // Blanks around the mode are ignored. The unknown id 40 is skipped because other ids are
        // found; a paste with unknown ids alone is refused.
        QVERIFY(f.set(QStringLiteral("PasteEvents, Move ,7 5 40")).ok);
        QCOMPARE(f.ids(19), (QList<int>{5, 7}));
        // The rows are sorted by In point, 5 before 7, but the selection keeps the order in which
        // the ids were given.
        QCOMPARE(f.replay().lists[19].selectedIds, (QList<int>{7, 5}));
        QCOMPARE(f.ids(0), QList<int>{3});
        QVERIFY(f.ids(1).isEmpty());
        QVERIFY(f.replay().lists[1].selectedIds.isEmpty()); // the moved event is no longer selected there
        QCOMPARE(f.replay().nextEventId, 8);
    }

    // Through the API an export writes only below the recording folder or the session folder;
    // the operator may choose any folder.
    void apiExportFolders_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("folder"); // below the temporary folder
        QTest::addColumn<bool>("accepted");
        QTest::addRow("api, empty") << int(OriginApi) << "" << true;
        QTest::addRow("api, inside recordings") << int(OriginApi) << "/Clips" << true;
        QTest::addRow("api, outside") << int(OriginApi) << "/../elsewhere" << false;
        // The first ".." cancels Clips and the second leaves the temporary folder, so comparing
        // just the start of the path would wrongly accept it.
        QTest::addRow("api, climbing out") << int(OriginApi) << "/Clips/../../x" << false;
        QTest::addRow("operator, outside") << int(OriginUser) << "/../elsewhere" << true;
    }
    void apiExportFolders()
    {
        QFETCH(int, origin);
        QFETCH(QString, folder);
        QFETCH(bool, accepted);
        ByIdFixture f;
        // Takes the place of the real export behind the engine: it writes no files and notes the
        // folder of each export that gets through.
        struct Control : ReplayControl
        {
            bool startRecording(QString *) override { return false; }
            void stopRecording() override {}
            bool exportEvents(const QList<ReplayEvent> &, const ReplayExportOptions &options, QString *) override
            {
                folders << options.folder;
                return true;
            }
            bool deleteAll(QString *) override { return true; }
            QStringList folders;
        } control;
        f.rig.engine->services().provide<ReplayControl>(&control);
        // Filled in by hand because the origin differs from row to row.
        FunctionCall call;
        call.function = QStringLiteral("ReplayExportAllEvents");
        call.value = folder.isEmpty() ? QString() : f.dir.path() + folder;
        call.origin = origin;
        const FunctionResult result = f.rig.engine->executeCall(call);
        // Withdrawn before the checks: a failing check returns at once, and the engine must not
        // keep a pointer to a local object that is gone.
        f.rig.engine->services().withdraw<ReplayControl>();
        QCOMPARE(result.ok, accepted);
        // A refused folder must be stopped before the export is even asked for.
        QCOMPARE(control.folders.size(), accepted ? 1 : 0);
        if (!accepted)
            QVERIFY2(result.message.startsWith(QLatin1String("Replay export folders set through the API must be inside")),
                     qPrintable(result.message));
    }
};

VASK_TEST_CLASS(ReplayEventsByIdTest)
#include "tst_replayeventsbyid.moc"
