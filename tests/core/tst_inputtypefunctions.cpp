/*
 * Drives the functions for list, photo, browser, OMT and delay inputs through a test engine and
 * checks the answers and the state they leave behind. A test builds its own rig, sets input fields
 * directly, calls a function by name and then reads the message or the input back. Where a slot
 * has a partner ending in _data, Qt Test runs the partner first to fill a table and then runs the
 * slot once per row. Item numbers in a function's value count from 1, while selected,
 * listHighlights and listItemEnabled count from 0, so item "3" is index 2.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/addinputfiles.h"
#include "core/kinds/inputtypesmodule.h"
#include "core/listlimits.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// Inputs: 1 VideoList [a, b, c], 2 Photos [p, q, r], 3 Colour, 4 Browser, 5 OMT, 6 Video
// Delay, 7 Title (on preview). The recording folder, the only export folder of the API, is
// a temporary folder.
struct ListRig : testing::EngineRig
{
    // The folder has to be inside the settings before the base class is built, so it is passed
    // through settingsWith in the initializer. By default it is empty, and a test that needs a
    // folder passes one.
    explicit ListRig(const QString &exportFolder = QString()) : EngineRig(settingsWith(exportFolder))
    {
        // The order of these calls gives the inputs their numbers. Tests address them by number or
        // by title, so inserting a call in between would shift the numbers in the rows and
        // expected messages.
        addInput(QStringLiteral("Clips"), InputKind::VideoList);
        addInput(QStringLiteral("Stills"), InputKind::Photos);
        addInput(QStringLiteral("Cam"));
        addInput(QStringLiteral("Web"), InputKind::Browser);
        addInput(QStringLiteral("Remote"), InputKind::Omt);
        addInput(QStringLiteral("Delay"), InputKind::VideoDelay);
        addInput(QStringLiteral("Lower"), InputKind::Title);
        // None of these files is created. The tests that use them compare the entries as text.
        input(1).listItems = {"/m/a.mp4", "/m/b.mp4", "/m/c.mp4"};
        input(2).listItems = {"/m/p.jpg", "/m/q.jpg", "/m/r.jpg"};
        // A call with an empty Input can then land on the title, as the "select on a title" row
        // needs.
        engine->mutableState().preview = key(7);
        addModule<InputTypeFunctionsModule>();
    }

    // Static because it runs while the base class is still being constructed, when there is no
    // finished object to call it on.
    static Settings settingsWith(const QString &folder)
    {
        Settings s;
        s.recordingFolder = folder;
        return s;
    }
};

// Lets a row write "a" for "/m/a.mp4". Only the last suffix is dropped, so "x.y.mp4" would give
// "x.y".
QStringList names(const QStringList &paths)
{
    QStringList out;
    for (const QString &p : paths)
        out << QFileInfo(p).completeBaseName();
    return out;
}

} // namespace

class InputTypeFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every refusal answers with its own message and leaves the production as it was, without
    // a change signal.
    void refusals_data()
    {
        // The columns must be in the order in which the rows stream their values, and QFETCH in
        // refusals() looks them up by these names.
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // The upper bound in both messages is the length of the list, which is 3 for inputs 1 and
        // 2 of a new rig.
        const QString item3 = QStringLiteral("Value must be an item number 1-3.");
        const QString move3 = QStringLiteral("Value must be \"<from>,<to>\" item numbers 1-3.");
        // The input is given by its title, but the message names it by number: "Cam" was added
        // third.
        QTest::addRow("not a list") << "NextItem" << "Cam" << "" << "Input 3 is not a List, Photos or PowerPoint input.";
        QTest::addRow("missing input") << "NextItem" << "Nope" << "" << "Input not found: Nope";
        // 0 and 4 lie just outside the range 1-3 on either side. The fraction 1.5 is refused too,
        // not rounded to a neighbouring item.
        QTest::addRow("select 0") << "SelectIndex" << "1" << "0" << item3;
        QTest::addRow("select 4") << "SelectIndex" << "1" << "4" << item3;
        QTest::addRow("select fraction") << "SelectIndex" << "1" << "1.5" << item3;
        // The empty Input resolves to input 7, the title on preview, so the refusal is about pages
        // and not about item numbers.
        QTest::addRow("select on a title") << "SelectIndex" << "" << "1" << "This title has no pages.";
        QTest::addRow("remove 4") << "ListRemove" << "1" << "4" << item3;
        QTest::addRow("enable empty") << "ListItemEnable" << "1" << "" << item3;
        QTest::addRow("highlight x") << "ListItemHighlight" << "2" << "x" << item3;
        // The value needs exactly two parts. One part, three parts, a part that is no number and a
        // number past the end share one message.
        QTest::addRow("move one part") << "ListMoveItem" << "1" << "2" << move3;
        QTest::addRow("move x") << "ListMoveItem" << "1" << "2,x" << move3;
        QTest::addRow("move three parts") << "ListMoveItem" << "1" << "1,2,3" << move3;
        QTest::addRow("move out of range") << "ListMoveItem" << "1" << "1,4" << move3;
        QTest::addRow("property name") << "SetListProperty" << "1" << "Shuffle,True"
                                       << "Value must be \"AutoNext|AutoFirst|DisableThumbnails,True|False\".";
        // A new rig has no highlights, so there is nothing to select.
        QTest::addRow("no highlight") << "ListItemSelectHighlighted" << "1" << "" << "No highlighted item.";
        QTest::addRow("add missing file") << "ListAdd" << "1" << "/no/such.mp4" << "File not found: /no/such.mp4";
        // The value is a single blank, which counts as no value. The "navigate empty" row relies
        // on the same rule.
        QTest::addRow("export without file") << "ListExport" << "1" << " " << "Value (M3U file) is required.";
        // Checked before the input is looked for.
        QTest::addRow("seconds 3601") << "SetPictureTransition" << "Nope" << "3601"
                                      << "Value must be seconds 0-3600 (0 = next on demand only).";
        // "Nope" matches no input, so getting the effect message and not "Input not found" proves
        // the order of the checks. The next row gets the same kind of message with an input that
        // exists.
        QTest::addRow("stinger effect") << "SetPictureEffect" << "Nope" << "Stinger1" << "Unknown picture effect: Stinger1";
        QTest::addRow("unknown effect") << "SetPictureEffect" << "2" << "Wobble" << "Unknown picture effect: Wobble";
        // One past the upper limit of 60000.
        QTest::addRow("effect ms") << "SetPictureEffectDuration" << "Nope" << "60001" << "Value must be milliseconds 0-60000.";
        QTest::addRow("omt source") << "OMTSelectSourceByName" << "Nope" << "host:1234"
                                    << "Value must be \"HOST (Name)\" or omt://host:port.";
        // In this row and the next two the input exists but has the wrong kind, and the message
        // states its number and the kind that is needed.
        QTest::addRow("delay on a camera") << "VideoDelayStartRecording" << "Cam" << "" << "Input 3 is not a Video Delay input.";
        QTest::addRow("browser on omt") << "BrowserBack" << "Remote" << "" << "Input 5 is not a Web Browser input.";
        QTest::addRow("omt on browser") << "SetOMTAudioOnly" << "Web" << "On" << "Input 4 is not an OMT input.";
        // Only the words On and Off count, though deviceKinds() shows that lower case "off" and an
        // empty value are accepted.
        QTest::addRow("omt yes") << "SetOMTLowBandwidth" << "Remote" << "yes" << "Value must be On or Off.";
        QTest::addRow("omt quality") << "SetOMTSuggestedQuality" << "Remote" << "Best"
                                     << "Value must be Default, Low, Medium or High.";
        QTest::addRow("navigate empty") << "BrowserNavigate" << "Web" << " " << "Value must be a URL.";
        // rig.call without an origin stands for a request from the API, which is why the rule for
        // API addresses applies here.
        QTest::addRow("navigate to a file") << "BrowserNavigate" << "Web" << "/etc/passwd"
                                            << "A web page from the API must be an http or https address.";
    }

    void refusals()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ListRig rig;
        // This is a copy and not a reference, so it keeps the inputs as they were before the call.
        const SwitcherState before = rig.state();
        // Created after the rig is set up, so signals from adding the inputs are not counted.
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        const FunctionResult result = rig.call(function, input, value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(rig.state().inputs == before.inputs);
        QCOMPARE(changes.count(), 0);
    }

    void emptyListsRefuseSteps_data()
    {
        QTest::addColumn<QString>("function");
        // Both kinds of step are covered: those that change the current entry and those that only
        // move the highlight.
        for (const char *f : {"NextItem", "PreviousPicture", "ListItemHighlightNext", "ListItemHighlightPrevious"})
            QTest::addRow("%s", f) << f;
    }

    void emptyListsRefuseSteps()
    {
        QFETCH(QString, function);
        ListRig rig;
        // Input 2 stays a Photos input, so the kind check passes and the refusal comes from the
        // empty list alone.
        rig.input(2).listItems.clear();
        QCOMPARE(rig.call(function, "2").message, QStringLiteral("The list is empty."));
    }

    // Photos always wrap; a VideoList wraps only while it loops and otherwise stays at its ends
    // with only its entry timer restarted.
    void navigation_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("after");
        // With three entries the indexes run from 0 to 2, so the step after 2 gives 0 and the step
        // before 0 gives 2. loop is false in both Photos rows to show that it has no say there.
        QTest::addRow("photos next wraps") << 2 << false << 2 << "NextPicture" << 0;
        QTest::addRow("photos previous wraps") << 2 << false << 0 << "PreviousItem" << 2;
        // At index 2 there is no next entry and loop is off, so the call succeeds and selected
        // stays 2.
        QTest::addRow("list stays at the end") << 1 << false << 2 << "NextItem" << 2;
        QTest::addRow("list stays at the start") << 1 << false << 0 << "PreviousItem" << 0;
        QTest::addRow("looping list wraps") << 1 << true << 2 << "NextItem" << 0;
        // The rows mix the Item and Picture names over both kinds of input, since a step does not
        // depend on which name is used.
        QTest::addRow("looping list wraps back") << 1 << true << 0 << "PreviousPicture" << 2;
        QTest::addRow("middle") << 1 << false << 1 << "NextItem" << 2;
    }

    void navigation()
    {
        QFETCH(int, input);
        QFETCH(bool, loop);
        QFETCH(int, selected);
        QFETCH(QString, function);
        QFETCH(int, after);
        ListRig rig;
        rig.input(input).loop = loop;
        rig.input(input).selected = selected;
        // Not zero, so that a restart of the entry can be told from a position left alone.
        rig.input(input).position = 4000;
        // A fixed clock makes the time stamp checked below exact.
        rig.clock->setNowMs(7000);
        QVERIFY(rig.call(function, QString::number(input)).ok);
        QCOMPARE(rig.input(input).selected, after);
        QCOMPARE(rig.input(input).slideChangedAt, qint64(7000));
        // A VideoList that changed entry starts it from the beginning.
        QCOMPARE(rig.input(input).position, input == 1 && after != selected ? 0 : 4000);
        // The index that was left is recorded only on a real move: the "middle" row goes from 1 to
        // 2 and records 1, while a list that stays at its end keeps the initial -1.
        QCOMPARE(rig.input(input).previousSelected, after != selected ? selected : -1);
    }

    // Empty Input: the first VideoList, not the preview title.
    void emptyInputTakesTheFirstVideoList()
    {
        ListRig rig;
        // With a colour on preview there is no title to take, so the empty Input falls through to
        // input 1. Item 3 then becomes index 2.
        rig.engine->mutableState().preview = rig.key(3);
        QVERIFY(rig.call("SelectIndex", "", "3").ok);
        QCOMPARE(rig.input(1).selected, 2);
    }

    // Edits of the entries keep the current file current where each edit says it should.
    void edits_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selectedAfter");
        // The last entry is current and gets removed, so index 2 no longer exists and selected
        // drops to 1, the new last entry.
        QTest::addRow("remove the current") << "ListRemove" << "3" << 2 << QStringList{"a", "b"} << 1;
        // c was current at index 2. Removing b in front of it shifts it to 1, and selected
        // follows.
        QTest::addRow("remove before current") << "ListRemove" << "2" << 2 << QStringList{"a", "c"} << 1;
        // The index stays 0 and now means b, the entry that moved up into the gap.
        QTest::addRow("remove first at 0") << "ListRemove" << "1" << 0 << QStringList{"b", "c"} << 0;
        // Blanks around the numbers are ignored. The current file a moves from index 0 to 2 and
        // selected goes with it.
        QTest::addRow("move 1,3") << "ListMoveItem" << " 1 , 3 " << 0 << QStringList{"b", "c", "a"} << 2;
        // c is put in front of the current file a, which is pushed from index 0 to 1.
        QTest::addRow("move 3,1") << "ListMoveItem" << "3,1" << 0 << QStringList{"c", "a", "b"} << 1;
        // Moving an entry to its own place succeeds and changes nothing.
        QTest::addRow("move onto itself") << "ListMoveItem" << "2,2" << 1 << QStringList{"a", "b", "c"} << 1;
    }

    void edits()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(int, selected);
        QFETCH(QStringList, items);
        QFETCH(int, selectedAfter);
        ListRig rig;
        rig.input(1).selected = selected;
        // The flag list may be shorter than the entry list, and an entry without a flag counts as
        // enabled.
        rig.input(1).listItemEnabled = {true, false}; // b is disabled, c has no flag
        rig.input(1).listHighlights = {1};
        QVERIFY(rig.call(function, "1", value).ok);
        QCOMPARE(names(rig.input(1).listItems), items);
        QCOMPARE(rig.input(1).selected, selectedAfter);
        // b's flag travels with it.
        const int b = int(names(rig.input(1).listItems).indexOf("b"));
        // In the row that removes b, indexOf returns -1, so i != b holds for each index and both
        // remaining entries must be enabled. An index past the end of the flags also passes as
        // enabled.
        for (int i = 0; i < rig.input(1).listItems.size(); ++i)
            QCOMPARE(i >= rig.input(1).listItemEnabled.size() || rig.input(1).listItemEnabled[i], i != b);
    }

    void shuffleKeepsCurrentFileAndFlags()
    {
        ListRig rig;
        QStringList many;
        for (int i = 0; i < 12; ++i)
            many << QStringLiteral("/m/%1.mp4").arg(i);
        rig.input(1).listItems = many;
        rig.input(1).listItemEnabled = {true, false, true, false}; // the rest have no flag
        // The current file is itself disabled, so its place and its flag have to survive together.
        rig.input(1).selected = 3;
        rig.input(1).listHighlights = {2};
        QSet<QStringList> orders;
        // Each round shuffles the result of the round before. With 12 entries, chance alone would
        // hardly ever give the same order six times.
        for (int round = 0; round < 6; ++round) {
            QVERIFY(rig.call("ListShuffle", "1").ok);
            const InputItem &list = rig.input(1);
            QCOMPARE(list.listItems.size(), 12);
            // The set ignores order and the size check above rules out duplicates, so together
            // they prove that the result is a permutation.
            QCOMPARE(QSet<QString>(list.listItems.cbegin(), list.listItems.cend()),
                     QSet<QString>(many.cbegin(), many.cend()));
            // The current file may land on another index, and selected must point to wherever it
            // went.
            QCOMPARE(list.listItems.at(list.selected), QStringLiteral("/m/3.mp4"));
            QCOMPARE(list.listItemEnabled.size(), 12);
            for (int i = 0; i < 12; ++i) {
                // Traces each entry back to its place before the first shuffle. Places 1 and 3
                // were disabled, and places 4 to 11 had no flag, so they must now hold an explicit
                // true.
                const int original = int(many.indexOf(list.listItems.at(i)));
                QCOMPARE(list.listItemEnabled.at(i), original != 1 && original != 3);
            }
            // A highlight is an index, and after a shuffle the old index would mean a different
            // file.
            QVERIFY(list.listHighlights.isEmpty());
            orders.insert(list.listItems);
        }
        QVERIFY(orders.size() > 1); // fresh orders, not one fixed permutation
        // An empty list can be shuffled without an error, unlike the steps, which refuse it.
        rig.input(1).listItems.clear();
        rig.input(1).listItemEnabled.clear();
        QVERIFY(rig.call("ListShuffle", "1").ok);
        QVERIFY(rig.input(1).listItems.isEmpty());
    }

    void highlight()
    {
        ListRig rig;
        // With the last entry current and no highlight yet, the first step highlights index 2. The
        // second one stays there, because the highlight does not wrap.
        rig.input(1).selected = 2;
        QVERIFY(rig.call("ListItemHighlightNext", "1").ok);
        QCOMPARE(rig.input(1).listHighlights, QList<int>{2});
        QVERIFY(rig.call("ListItemHighlightNext", "1").ok);
        QCOMPARE(rig.input(1).listHighlights, QList<int>{2});
        QVERIFY(rig.call("ListItemHighlightPrevious", "1").ok);
        QCOMPARE(rig.input(1).listHighlights, QList<int>{1});
        // The flags were empty, so they are first filled up to three and then index 1 is flipped
        // to false.
        QVERIFY(rig.call("ListItemToggleHighlighted", "1").ok);
        QCOMPARE(rig.input(1).listItemEnabled, (QList<bool>{true, false, true}));
        // Entry 1 has just been disabled, yet it can still be selected by hand.
        QVERIFY(rig.call("ListItemSelectHighlighted", "1").ok);
        QCOMPARE(rig.input(1).selected, 1);
        QCOMPARE(rig.input(1).listHighlights, QList<int>{1}); // the highlight stays
        // Nothing highlighted: succeeds, only the flags reach the entry count.
        rig.input(2).listHighlights.clear();
        QVERIFY(rig.call("ListItemToggleHighlighted", "2").ok);
        QCOMPARE(rig.input(2).listItemEnabled, (QList<bool>{true, true, true}));
    }

    // ListAdd expands an M3U for a VideoList only; a Photos input takes the file itself.
    void addExpandsPlayListsForVideoLists()
    {
        QTemporaryDir dir;
        for (const char *name : {"x.mp4", "y.mp4"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile m3u(dir.filePath("show.m3u"));
        QVERIFY(m3u.open(QIODevice::WriteOnly));
        m3u.write("#EXTM3U\nx.mp4\ny.mp4\n");
        // Closing writes the buffered text to disk, so ListAdd can read the lines while m3u is
        // still in scope.
        m3u.close();
        ListRig rig;
        // Only two flags for three entries: c needs one filled in before x and y are added,
        // otherwise the flags would no longer line up with their entries.
        rig.input(1).listItemEnabled = {true, false};
        QVERIFY(rig.call("ListAdd", "1", m3u.fileName()).ok);
        QCOMPARE(names(rig.input(1).listItems), (QStringList{"a", "b", "c", "x", "y"}));
        QCOMPARE(rig.input(1).listItemEnabled, (QList<bool>{true, false, true, true, true}));
        QCOMPARE(rig.input(1).selected, 0);
        QVERIFY(rig.call("ListAdd", "2", m3u.fileName()).ok);
        // The play list's own path is the new last entry, and its lines are not read into the
        // list.
        QCOMPARE(rig.input(2).listItems.last(), QFileInfo(m3u.fileName()).absoluteFilePath());
    }

    // A list that would pass its cap is refused whole with a message, whichever road grows it.
    void listsStopAtTheirCaps()
    {
        QTemporaryDir dir;
        QFile clip(dir.filePath("x.mp4"));
        QVERIFY(clip.open(QIODevice::WriteOnly));
        clip.close();
        // Writes a play list that repeats the same clip, so one file on disk is enough for a list
        // of any length. The file is closed when m3u goes out of scope, and an empty string is
        // returned if it can't be opened.
        const auto playList = [&dir](const char *name, int lines) {
            QFile m3u(dir.filePath(QLatin1String(name)));
            if (!m3u.open(QIODevice::WriteOnly))
                return QString();
            m3u.write("#EXTM3U\n");
            for (int i = 0; i < lines; ++i)
                m3u.write("x.mp4\n");
            return m3u.fileName();
        };
        const QString full = QStringLiteral("A list holds at most %1 entries.").arg(kMaxListItems);
        ListRig rig(QDir::tempPath()); // the play lists' files are media the API may add
        // Taken before the refused AddInput, to show that no half-filled input is left behind.
        const qsizetype inputs = rig.state().inputs.size();
        // A play list of a million lines is read only up to the first entry past the cap.
        FunctionResult result = rig.call("AddInput", {}, "List|" + playList("huge.m3u", 1'000'000));
        QCOMPARE(result.message, full);
        QCOMPARE(rig.state().inputs.size(), inputs);
        // The cap is inclusive: a play list with exactly kMaxListItems entries is accepted, and
        // the new input is the last one.
        QVERIFY(rig.call("AddInput", {}, "List|" + playList("cap.m3u", kMaxListItems)).ok);
        QCOMPARE(rig.state().inputs.last().listItems.size(), kMaxListItems);

        // Input 1 already holds three entries, so this fills it exactly to the cap and the single
        // clip after it is one too many.
        QVERIFY(rig.call("ListAdd", "1", playList("rest.m3u", kMaxListItems - 3)).ok);
        QCOMPARE(rig.input(1).listItems.size(), kMaxListItems);
        result = rig.call("ListAdd", "1", clip.fileName());
        QCOMPARE(result.message, full);
        QCOMPARE(rig.input(1).listItems.size(), kMaxListItems);

        // Triggers follow the same pattern with their own cap: the first kMaxTriggersPerInput
        // calls succeed and the next one is refused with the count unchanged.
        for (int i = 0; i < kMaxTriggersPerInput; ++i)
            QVERIFY(rig.call("TriggerAdd", "3", "").ok);
        result = rig.call("TriggerAdd", "3", "");
        QCOMPARE(result.message, QStringLiteral("An input holds at most %1 entries.").arg(kMaxTriggersPerInput));
        QCOMPARE(rig.input(3).triggers.size(), kMaxTriggersPerInput);
    }

    // The operator may name any file; a missing suffix becomes .m3u. The file reads back as the list.
    void exportWritesAnM3uThatReadsBack()
    {
        QTemporaryDir dir;
        QStringList files;
        // One name contains a blank, to check that a path with blanks survives writing and
        // reading.
        for (const char *name : {"one.mp4", "two words.mp4", "drei.mp4"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            files << f.fileName();
        }
        ListRig rig;
        rig.input(1).listItems = files;
        rig.input(1).listItemEnabled = {true, false};
        // OriginUser marks the call as coming from the operator, so the path is accepted although
        // this rig has no export folder.
        QVERIFY(rig.call("ListExport", "1", dir.filePath("show"), {}, {}, {}, OriginUser).ok);
        QFile written(dir.filePath("show.m3u"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readLine().startsWith("#EXTM3U"));
        QCOMPARE(expandListEntry(written.fileName()), files); // disabled entries too
        // Missing parent folders are not created, so the write fails. The message shows the path
        // with the suffix already added.
        const QString blocked = dir.filePath("no/such/folder/show");
        QCOMPARE(rig.call("ListExport", "1", blocked, {}, {}, {}, OriginUser).message,
                 QStringLiteral("Cannot write %1.m3u").arg(blocked));
    }

    // From the API only .m3u/.m3u8 files inside the export folder, never through a link and
    // never over a file of another kind.
    void exportFromTheApiStaysInTheExportFolder_data()
    {
        QTest::addColumn<QString>("target"); // relative to the export folder; "../" leaves it
        QTest::addColumn<bool>("written");
        // Without a suffix the file becomes show.m3u, so it passes the check on the suffix.
        QTest::addRow("inside") << "show" << true;
        QTest::addRow("m3u8 in a sub-folder") << "sub/show.m3u8" << true;
        QTest::addRow("other suffix") << "notes.txt" << false;
        QTest::addRow("outside") << "../show.m3u" << false;
        // The link lies in the export folder and has an accepted suffix, so only following it to
        // its target reveals that the write would leave the folder.
        QTest::addRow("link to outside") << "link.m3u" << false;
    }

    void exportFromTheApiStaysInTheExportFolder()
    {
        QFETCH(QString, target);
        QFETCH(bool, written);
        QTemporaryDir root;
        // root is the parent of the export folder, so files placed directly in it are outside but
        // still removed with the temporary folder.
        QVERIFY(QDir(root.path()).mkpath("export/sub"));
        const QString folder = root.filePath("export");
        QFile outsideFile(root.filePath("victim.txt"));
        QVERIFY(outsideFile.open(QIODevice::WriteOnly));
        outsideFile.write("keep");
        outsideFile.close();
        QFile notes(folder + "/notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("keep");
        notes.close();
        QVERIFY(QFile::link(outsideFile.fileName(), folder + "/link.m3u"));
        ListRig rig(folder);
        const QString path = folder + '/' + target;
        const FunctionResult result = rig.call("ListExport", "1", path);
        QCOMPARE(result.ok, written);
        if (written) {
            // Repeats the suffix rule of the export: "show" is looked for as show.m3u, while
            // "sub/show.m3u8" keeps its name.
            QFile file(QFileInfo(path).suffix().isEmpty() ? path + ".m3u" : path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().startsWith("#EXTM3U"));
        }
        // Checked for each row, so a successful export must leave both files alone as well.
        for (const QString &kept : {outsideFile.fileName(), notes.fileName()}) {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("keep"));
        }
        // This is where the "../show.m3u" row would have written.
        QVERIFY(!QFile::exists(root.filePath("show.m3u")));
    }

    // The end of an entry's media moves to the next enabled entry, from the start when looping.
    void completion_data()
    {
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<bool>("autoNext");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("playing");
        QTest::addRow("next enabled") << QList<bool>{true, true, true} << true << false << 0 << 1 << true;
        // b is disabled and c has no flag, which counts as enabled, so the step goes from index 0
        // to 2.
        QTest::addRow("skips disabled") << QList<bool>{true, false} << true << false << 0 << 2 << true;
        // After b there is only the disabled c and loop is off, so playback stops and b stays
        // current.
        QTest::addRow("stops at the end") << QList<bool>{false, true, false} << true << false << 1 << 1 << false;
        // The search goes past c, round to a and back to b, the only enabled entry, which keeps
        // playing.
        QTest::addRow("loops to itself") << QList<bool>{false, true, false} << true << true << 1 << 1 << true;
        QTest::addRow("loops to the start") << QList<bool>{true, true, true} << true << true << 2 << 0 << true;
        // With autoNext off the list stops even though loop is on.
        QTest::addRow("autoNext off") << QList<bool>{} << false << true << 0 << 0 << false;
    }

    void completion()
    {
        QFETCH(QList<bool>, enabled);
        QFETCH(bool, autoNext);
        QFETCH(bool, loop);
        QFETCH(int, selected);
        QFETCH(int, after);
        QFETCH(bool, playing);
        ListRig rig;
        // A reference into the engine's state, so the lines below set up the real input and not a
        // copy.
        InputItem &list = rig.input(1);
        list.listItemEnabled = enabled;
        list.autoNext = autoNext;
        list.loop = loop;
        list.selected = selected;
        list.playing = true;
        // Position equal to duration is the state of an entry that has just played to its end.
        list.position = 9000;
        list.duration = 9000;
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        rig.engine->onMediaCompleted(rig.key(1));
        QCOMPARE(rig.input(1).selected, after);
        QCOMPARE(rig.input(1).playing, playing);
        QCOMPARE(rig.input(1).completed, !playing);
        // Only a move to another entry starts it from its beginning.
        QCOMPARE(rig.input(1).position, after != selected ? 0 : 9000);
        // The end of an entry is reported as one change, whether the list moves on or stops.
        QCOMPARE(changes.count(), 1);
    }

    // ListPlayOut cuts to the entry unless the input is already on air.
    void playOut()
    {
        ListRig rig;
        // No entry is named in the call, so the highlighted index 2 is played and not the current
        // index 0.
        rig.input(1).listHighlights = {2};
        rig.input(1).position = 5000;
        QSignalSpy seeks(rig.engine.get(), &Engine::mediaSeekRequested);
        QVERIFY(rig.call("ListPlayOut", "1").ok);
        QCOMPARE(rig.state().output, rig.key(1));
        QCOMPARE(rig.input(1).selected, 2);
        QVERIFY(rig.input(1).playing);
        QCOMPARE(seeks.count(), 1);

        // A second rig, so that nothing is on air from the first half. Being shown in an overlay
        // counts as on air, so input 2 must stay there and not be cut to the output.
        ListRig overlay;
        QVERIFY(overlay.call("OverlayInput1In", "2").ok);
        QVERIFY(overlay.call("ListPlayOut", "2").ok);
        QVERIFY(overlay.state().output != overlay.key(2));
        QCOMPARE(overlay.state().overlays[0].input, overlay.key(2));
    }

    void deviceKinds()
    {
        ListRig rig;
        // Refers to the live settings of input 5, so the checks below see what the calls changed.
        InputStreamSettings &omt = rig.input(5).media;
        omt.omtSource = "HOST (Old)";
        // A title that differs from the source name belongs to the user and must survive a change
        // of source.
        rig.input(5).title = "My camera";
        QVERIFY(rig.call("OMTSelectSourceByName", "5", "omt://10.0.0.5").ok);
        QCOMPARE(omt.omtSource, QStringLiteral("omt://10.0.0.5"));
        QCOMPARE(rig.input(5).title, QStringLiteral("My camera"));
        // A title that only named the source follows the new one.
        rig.input(5).title = omt.omtSource;
        // Set so that its removal can be seen: the device belongs to the old source and must not
        // be kept with the new one.
        omt.omtDevice = "dev";
        QVERIFY(rig.call("OMTSelectSourceByName", "5", "HOST (New)").ok);
        QCOMPARE(rig.input(5).title, QStringLiteral("HOST (New)"));
        QVERIFY(omt.omtDevice.isEmpty());
        QVERIFY(rig.call("SetOMTLowBandwidth", "5", "").ok);
        QVERIFY(omt.omtLowBandwidth);
        QVERIFY(rig.call("SetOMTLowBandwidth", "5", "off").ok);
        QVERIFY(!omt.omtLowBandwidth);
        // Case is ignored on input, but the stored value uses the fixed spelling.
        QVERIFY(rig.call("SetOMTSuggestedQuality", "5", "mEdium").ok);
        QCOMPARE(omt.omtQuality, QStringLiteral("Medium"));
        // One call ends with recording off, so a new delay input is expected to be recording
        // already.
        QVERIFY(rig.call("VideoDelayStartStopRecording", "6").ok);
        QVERIFY(!rig.input(6).media.delayRecording);
        QVERIFY(rig.call("BrowserNavigate", "4", "example.org/page").ok);
        QCOMPARE(rig.input(4).media.url, QStringLiteral("http://example.org/page"));
        // Reloads are counted, so two in a row remain two separate requests where a plain flag
        // would merge them.
        QVERIFY(rig.call("BrowserReload", "4").ok && rig.call("BrowserReload", "4").ok);
        QCOMPARE(rig.input(4).media.browserReloadCount, 2);
    }
};

// The moc output is included at the end because the Q_OBJECT class is defined in this .cpp and its
// generated code needs the full definition above it.
VASK_TEST_CLASS(InputTypeFunctionsTest)
#include "tst_inputtypefunctions.moc"
