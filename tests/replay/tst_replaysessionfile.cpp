/*
 * Checks how the events and options of a replay session are stored as XML, in a file with a backup
 * beside it in the session folder. Some tests work on bytes in memory, writing a state and reading
 * it into another; the rest go through the disk, where saving, falling back to the backup and
 * refusing unsuitable files come in. One rule runs through the reading tests: odd values inside a
 * sound document are repaired or dropped, but a damaged or foreign document is refused and leaves
 * the state alone.
 */
#include "common/testmain.h"
#include "replay/replayeventlist.h"
#include "replay/replaysessionfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kelm;

namespace {

// Two lists with events that use every field; options away from their defaults.
ReplayState filledReplay(const QString &folder)
{
    // The folder matters to the tests that go to disk. The tests in memory pass a path that is
    // never opened.
    ReplayState replay;
    replay.session.folder = folder;
    // One above the highest event id below, 11, as the reader would work it out itself.
    replay.nextEventId = 12;
    replay.options.preRollSec = 5;
    // 60 is the upper limit for a roll, so it must come back uncut.
    replay.options.postRollSec = 60;
    replay.options.doubleClickPlay = true;
    replay.options.autoSort = false;
    replay.options.continuePlayback = true;
    replay.options.playEventsToOutput = false;
    replay.options.idDigits = 3;
    replay.options.musicFile = QStringLiteral("/music/bed one.wav");
    // The second tag holds characters that XML must escape.
    replay.options.tags = {QStringLiteral("Goal"), QStringLiteral("Save & <Miss>")};
    replay.options.showLiveSources = true;
    replay.options.previewAllAngles = true;
    replay.options.audioBelow100 = false;
    replay.options.onlyVideoOnMultiView = true;
    replay.options.listNames[0] = QStringLiteral("Goals");
    // Indexes 0 and 19 are the two ends of the array, so a slip by one in the list numbers shows
    // up.
    replay.options.listNames[19] = QStringLiteral("Last \"list\"");

    ReplayEvent first;
    first.id = 3;
    // These times in milliseconds need more than 32 bits; reading them into an int would spoil
    // them.
    first.inMs = 1715000000123;
    first.outMs = 1715000004567;
    // A third has no exact decimal form. It is written as 0.333333, so the test that reads it back
    // compares with a tolerance.
    first.speed = 1.0 / 3.0;
    first.cameras = 0b101;
    first.text = QStringLiteral("Header; then goal");
    first.angleTexts[0] = QStringLiteral("wide");
    first.angleTexts[7] = QStringLiteral("tight");
    first.tags = {QStringLiteral("Goal"), QStringLiteral("VAR")};
    // An event that is still open: out time, speed and cameras keep their defaults, which the file
    // shows as -1, -1 and 0.
    ReplayEvent open;
    open.id = 11;
    open.inMs = 1715000009000;
    replay.lists[0].events = {first, open};
    // Selected so that the read can prove the opposite: the selection is not part of the file.
    replay.lists[0].selectedIds = {11};
    ReplayEvent other;
    other.id = 7;
    other.inMs = 1715000001000;
    other.outMs = 1715000002000;
    other.speed = 0.5;
    // All 32 bits are set. The value 4294967295 does not fit a signed int, so it must be written
    // and read as unsigned.
    other.cameras = 0xFFFFFFFFu;
    replay.lists[19].events = {other};
    return replay;
}

// The closing tag is fixed, so another root passed in must also open a replaySession element; it
// can change the attributes alone.
QByteArray sessionDocument(const QByteArray &optionsAndLists, const QByteArray &root = "<replaySession version=\"1\">")
{
    return "<?xml version=\"1.0\"?>" + root + optionsAndLists + "</replaySession>";
}

// True when the whole array was taken. The file is closed on return, which flushes it before a
// test opens the path again.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class ReplaySessionFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenStateReadsBackWhole()
    {
        const ReplayState written = filledReplay(QStringLiteral("/unused"));
        ReplayState read;
        // The file holds neither of these two values. They are set first so that the end of the
        // test can show that reading leaves them in place.
        read.session.folder = QStringLiteral("/kept");
        read.channelMode = QStringLiteral("B");
        QString message;
        QVERIFY2(replay::readSessionXml(replay::writeSessionXml(written), read, &message), qPrintable(message));

        QCOMPARE(read.nextEventId, 12);
        const ReplayOptions &o = read.options;
        QCOMPARE(o.preRollSec, 5);
        QCOMPARE(o.postRollSec, 60);
        QVERIFY(o.doubleClickPlay && !o.autoSort && o.continuePlayback && !o.playEventsToOutput);
        QCOMPARE(o.idDigits, 3);
        QCOMPARE(o.musicFile, QStringLiteral("/music/bed one.wav"));
        QCOMPARE(o.tags, written.options.tags);
        QVERIFY(o.showLiveSources && o.previewAllAngles && !o.audioBelow100 && o.onlyVideoOnMultiView);
        QCOMPARE(o.listNames, written.options.listNames);
        // Goes through the empty lists as well, so an event that lands in the wrong list is
        // caught.
        for (int list = 0; list < replayEventListCount; ++list) {
            const QList<ReplayEvent> &a = written.lists[size_t(list)].events;
            const QList<ReplayEvent> &b = read.lists[size_t(list)].events;
            // The sizes come first: a mismatch ends the test here, before the loop could index
            // past the shorter list.
            QCOMPARE(b.size(), a.size());
            for (qsizetype i = 0; i < a.size(); ++i) {
                QCOMPARE(b[i].id, a[i].id);
                QCOMPARE(b[i].inMs, a[i].inMs);
                QCOMPARE(b[i].outMs, a[i].outMs);
                // The written 0.333333 is about 0.0000003 away from a third, well inside the
                // limit.
                QVERIFY(qAbs(b[i].speed - a[i].speed) < 1e-5);
                QCOMPARE(b[i].cameras, a[i].cameras);
                QCOMPARE(b[i].text, a[i].text);
                QCOMPARE(b[i].angleTexts, a[i].angleTexts);
                QCOMPARE(b[i].tags, a[i].tags);
            }
            // List 0 was written with event 11 selected, and that selection does not come back.
            QVERIFY(read.lists[size_t(list)].selectedIds.isEmpty());
        }
        // Only the file's fields change.
        QCOMPARE(read.session.folder, QStringLiteral("/kept"));
        QCOMPARE(read.channelMode, QStringLiteral("B"));
    }

    void documentShape()
    {
        ReplayState replay = filledReplay(QStringLiteral("/unused"));
        // The state is compared elsewhere; this test pins the text itself, which existing files
        // and their readers depend on.
        const QByteArray xml = replay::writeSessionXml(replay);
        QVERIFY(xml.startsWith("<?xml version=\"1.0\""));
        QVERIFY(xml.contains("<replaySession version=\"1\" nextEventId=\"12\">"));
        // The document is indented by one space per level, and switches are written as True and
        // False.
        QVERIFY(xml.contains("\n <options preRoll=\"5\" postRoll=\"60\" doubleClickPlay=\"True\" autoSort=\"False\""));
        QVERIFY(xml.contains("speed=\"0.333333\""));
        QVERIFY(xml.contains("cameras=\"4294967295\""));
        QVERIFY(xml.contains("<angle number=\"8\" text=\"tight\"/>"));
        // The tags of an event share one attribute and are joined by semicolons.
        QVERIFY(xml.contains("tags=\"Goal;VAR\""));
        // All lists are written, although two alone hold events. The space in the pattern keeps
        // the enclosing lists element out of the count.
        QCOMPARE(xml.count("<list "), qsizetype(replayEventListCount));
        // An event without tags has no tags attribute at all.
        QVERIFY(xml.contains("<event id=\"11\" in=\"1715000009000\" out=\"-1\" speed=\"-1\" cameras=\"0\" text=\"\"/>"));
    }

    // Texts from callers may hold characters XML cannot carry: they are left out, so the file reads back.
    void forbiddenCharactersAreDropped()
    {
        ReplayState replay;
        ReplayEvent event;
        // XML 1.0 forbids most control characters even in escaped form. A hex escape in C++ takes
        // every hex digit that follows, so the character after \x01 must not be one; the
        // exclamation mark ends it.
        event.text = QStringLiteral("Goal\x01!");
        // Nothing but a forbidden character: the angle text comes back empty.
        event.angleTexts[2] = QStringLiteral("\x0b");
        replay.lists[0].events = {event};
        replay.options.listNames[0] = QStringLiteral("L\x02");
        replay.options.tags = {QStringLiteral("t\x1f")};
        ReplayState read;
        QString message;
        // Without the dropping, the writer would produce a document that its own reader refuses.
        QVERIFY2(replay::readSessionXml(replay::writeSessionXml(replay), read, &message), qPrintable(message));
        QCOMPARE(read.lists[0].events[0].text, QStringLiteral("Goal!"));
        QCOMPARE(read.lists[0].events[0].angleTexts[2], QString());
        QCOMPARE(read.options.listNames[0], QStringLiteral("L"));
        QCOMPARE(read.options.tags, QStringList{QStringLiteral("t")});
    }

    void oversizedFilesAreNotRead()
    {
        QTemporaryDir dir;
        ReplayState replay;
        replay.session.folder = dir.path();
        QFile file(dir.path() + QStringLiteral("/replay-events.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sets the length without writing any data, so the test stays quick and needs hardly any
        // disk space.
        QVERIFY(file.resize(65 * 1024 * 1024)); // sparse
        file.close();
        QString message;
        QVERIFY(!replay::openSessionFile(replay, &message));
        // The content is all zero bytes, yet the message is about the size and not the format: the
        // size is judged before the parser sees anything.
        QCOMPARE(message, QStringLiteral("Replay session file is too large."));
    }

    // A session folder named by a production may hold anything under the session file's name:
    // only a regular file is read, and never more than the cap, whatever size it reports.
    void hostileSessionFilesAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // Opening a FIFO for reading normally waits until a writer appears, so a plain open would
        // hang here.
        QTest::addRow("a FIFO without a writer") << "fifo" << "Replay session file cannot be read (not a regular file).";
        // This device never reaches an end, so reading until the end of the file would not finish.
        QTest::addRow("a link to the zero device") << "zero" << "Replay session file cannot be read (not a regular file).";
        QTest::addRow("a folder") << "folder" << "Replay session file cannot be read (not a regular file).";
    }
    void hostileSessionFilesAreRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        ReplayState replay;
        replay.session.folder = dir.path();
        const QString path = dir.path() + QStringLiteral("/replay-events.xml");
        // encodeName turns the path into the bytes that the system call expects.
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(QDir().mkpath(path));
        // Has to be set before the call that logs. Qt Test also fails the test if the warning does
        // not come, so this checks the log line as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Replay session file .* refused")));
        // Holds the message that was produced; the name message is taken by the expected text of
        // the row.
        QString read;
        QVERIFY(!replay::openSessionFile(replay, &read));
        QCOMPARE(read, message);
    }

    // Lists and tags past their caps are cut when read, and times are kept within the clock's
    // range so that no length of an event overflows; the cap on adding is told in words.
    void countsAndTimesAreBounded()
    {
        QByteArray events;
        // Ids and times run from 0 to 5002, three events more than the list may hold.
        for (int i = 0; i < replay::kMaxEventsPerList + 3; ++i)
            events += "<event id=\"" + QByteArray::number(i) + "\" in=\"" + QByteArray::number(i) + "\"/>";
        QByteArray tags;
        for (int i = 0; i < replay::kMaxSessionTags + 5; ++i)
            tags += "<tag>t" + QByteArray::number(i) + "</tag>";
        // The second list has one event that spans the whole 64-bit range. Its length, out minus
        // in, would overflow if the times were kept as written.
        const QByteArray body = "<tags>" + tags + "</tags><lists><list index=\"0\">" + events
                                + "</list><list index=\"1\"><event id=\"90000\" in=\"-9223372036854775808\" "
                                  "out=\"9223372036854775807\"/></list></lists>";
        ReplayState replay;
        QString message;
        // The three events that are cut off are told in a single warning with their count.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("3 events past 5000 in a list")));
        QVERIFY2(replay::readSessionXml(sessionDocument(body), replay, &message), qPrintable(message));
        QCOMPARE(replay.lists[0].events.size(), replay::kMaxEventsPerList);
        QCOMPARE(replay.options.tags.size(), replay::kMaxSessionTags);
        const ReplayEvent &extreme = replay.lists[1].events.at(0);
        // The lowest time is raised to 0 and the highest lowered to the cap, so the difference
        // always fits.
        QCOMPARE(extreme.inMs, 0);
        QCOMPARE(extreme.outMs, replay::kMaxEventTimeMs);
        // The first list is full after the read, so one more entry is refused. The second holds a
        // single event, and an empty text means there is room.
        QCOMPARE(replay::eventListFullError(replay.lists[0], 1),
                 QStringLiteral("An event list holds at most 5000 entries."));
        QVERIFY(replay::eventListFullError(replay.lists[1], 1).isEmpty());
    }

    void attributesReadDefensively_data()
    {
        QTest::addColumn<QByteArray>("body");
        // A small code: the first word picks the comparison in the test, the others are the
        // expected values. "rolls 60 0" expects a pre-roll of 60 and a post-roll of 0.
        QTest::addColumn<QString>("check");
        // Rolls are kept within 0-60: 75 is cut to 60 and -5 raised to 0.
        QTest::addRow("pre-roll above 60") << QByteArray("<options preRoll=\"75\" postRoll=\"-5\"/>") << "rolls 60 0";
        // Text in place of a number gives 0, and so does the missing post-roll.
        QTest::addRow("pre-roll text") << QByteArray("<options preRoll=\"x\"/>") << "rolls 0 0";
        QTest::addRow("id digits 5") << QByteArray("<options idDigits=\"5\"/>") << "digits 4";
        // True is read in any case, but the digit 1 does not count as true in the file.
        QTest::addRow("lower-case true, 1 is false")
            << QByteArray("<options doubleClickPlay=\"true\" autoSort=\"1\"/>") << "switches true false";
        QTest::addRow("no options element") << QByteArray("<lists/>") << "switches false true";
        // A speed that cannot be used becomes -1, the value for no speed set. Qt converts "nan" to
        // a number without an error, so the range check has to catch it.
        QTest::addRow("speed above 1 and text")
            << QByteArray("<lists><list index=\"0\"><event id=\"1\" speed=\"1.5\"/><event id=\"2\" speed=\"abc\"/>"
                          "<event id=\"3\" speed=\"nan\"/></list></lists>")
            << "speeds -1 -1 -1";
        // 4294967296 is one more than 32 bits can hold, and the event gets no cameras. A missing
        // out time reads as -1, an open event.
        QTest::addRow("cameras beyond 32 bits, missing out")
            << QByteArray("<lists><list index=\"0\"><event id=\"1\" cameras=\"4294967296\"/></list></lists>")
            << "event 0 -1";
        // Events are dropped when they stand directly under the root, in list 20 past the last
        // index, or in a list whose index is no number. Angle 9 is dropped as well, and angle 2
        // lands at index 1.
        QTest::addRow("events outside a list are dropped")
            << QByteArray("<event id=\"40\"/><lists><list index=\"20\"><event id=\"41\"/></list>"
                          "<list index=\"x\"><event id=\"42\"/></list><list index=\"2\"><event id=\"5\">"
                          "<angle number=\"9\" text=\"no\"/><angle number=\"2\" text=\"yes\"/></event></list></lists>")
            << "only 5";
        // The root says 3, but an event with id 9 is there, so the next id is raised to 10 and ids
        // cannot repeat.
        QTest::addRow("next id from events")
            << QByteArray("<lists><list index=\"0\"><event id=\"9\"/><event id=\"0\"/></list></lists>") << "next 10";
        // Blank tags vanish. "a;b" stays one tag, because the tag list uses an element for each
        // and is not split at semicolons.
        QTest::addRow("vocabulary tags trimmed")
            << QByteArray("<tags><tag>  Goal </tag><tag> </tag><tag>a;b</tag></tags>") << "tags";
    }

    void attributesReadDefensively()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, check);
        ReplayState replay;
        // Set against the default on purpose: the row without an options element expects true, so
        // missing options go back to their defaults and do not keep what the state held.
        replay.options.autoSort = false;
        QString message;
        // This root has no version attribute, and the document is accepted all the same.
        QVERIFY2(replay::readSessionXml(sessionDocument(body, "<replaySession nextEventId=\"3\">"), replay, &message),
                 qPrintable(message));
        const QStringList words = check.split(u' ');
        const ReplayOptions &o = replay.options;
        const QList<ReplayEvent> &events = replay.lists[0].events;
        if (words[0] == u"rolls") {
            QCOMPARE(o.preRollSec, words[1].toInt());
            QCOMPARE(o.postRollSec, words[2].toInt());
        } else if (words[0] == u"digits") {
            QCOMPARE(o.idDigits, 4);
        } else if (words[0] == u"switches") {
            QCOMPARE(o.doubleClickPlay, words[1] == u"true");
            QCOMPARE(o.autoSort, words[2] == u"true");
        } else if (words[0] == u"speeds") {
            QCOMPARE(events.size(), 3);
            for (const ReplayEvent &event : events)
                QCOMPARE(event.speed, -1.0);
        } else if (words[0] == u"event") {
            QCOMPARE(events.size(), 1);
            QCOMPARE(events[0].cameras, 0u);
            QCOMPARE(events[0].outMs, -1);
        } else if (words[0] == u"only") {
            // Counts over all lists, so an event that was moved to another list instead of being
            // dropped would show.
            int total = 0;
            for (const ReplayEventList &list : replay.lists)
                total += int(list.events.size());
            QCOMPARE(total, 1);
            QCOMPARE(replay.lists[2].events[0].id, 5);
            QCOMPARE(replay.lists[2].events[0].angleTexts[1], QStringLiteral("yes"));
            // Worked out from event 5 alone: the dropped events 40 to 42 do not raise the next id.
            QCOMPARE(replay.nextEventId, 6);
        } else if (words[0] == u"next") {
            QCOMPARE(replay.nextEventId, 10);
        } else if (words[0] == u"tags") {
            QCOMPARE(o.tags, (QStringList{QStringLiteral("Goal"), QStringLiteral("a;b")}));
        }
    }

    void refusedDocumentsLeaveTheStateAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addRow("empty") << QByteArray() << "Not a replay session file.";
        QTest::addRow("not xml") << QByteArray("just text") << "Not a replay session file.";
        // Sound XML with another root is told as a foreign file. Damage is reported just for a
        // document that starts as a session.
        QTest::addRow("other root") << QByteArray("<preset/>") << "Not a replay session file.";
        QTest::addRow("truncated") << QByteArray("<replaySession><lists><list index=\"0\"><event id=\"1\"/>")
                                   << "Replay session file is damaged: ";
        // A tag may hold text alone; an element inside it is an error of the document and not
        // something to skip.
        QTest::addRow("element inside a tag") << QByteArray("<replaySession><tags><tag>a<b/></tag></tags></replaySession>")
                                              << "Replay session file is damaged: ";
    }

    void refusedDocumentsLeaveTheStateAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Starts from a filled state, because an empty one could not show whether a refused read
        // had cleared it.
        ReplayState replay = filledReplay(QStringLiteral("/x"));
        QString error;
        QVERIFY(!replay::readSessionXml(bytes, replay, &error));
        // Only the beginning is compared, since the message for damage goes on with details after
        // the colon.
        QVERIFY2(error.startsWith(message), qPrintable(error));
        // The truncated row holds one complete event before the text breaks off. The two old
        // events are still here, so nothing may reach the state before the whole document has been
        // read.
        QCOMPARE(replay.lists[0].events.size(), 2);
        QCOMPARE(replay.nextEventId, 12);
        QCOMPARE(replay.options.preRollSec, 5);
        // The message is optional, and a refusal has to work without a place to put it.
        QVERIFY(!replay::readSessionXml(bytes, replay, nullptr)); // no message pointer
    }

    void saveKeepsTheVersionBefore()
    {
        QTemporaryDir dir;
        // Neither of the two folders exists yet; saving creates them.
        const QString folder = dir.path() + QStringLiteral("/new/session");
        ReplayState replay = filledReplay(folder);
        QVERIFY(replay::saveSessionFile(replay));
        const QString path = folder + QStringLiteral("/replay-events.xml");
        QVERIFY(QFile::exists(path));
        // The first save replaces nothing, so there is no backup.
        QVERIFY(!QFile::exists(path + QStringLiteral(".backup")));

        // Three saves carry the ids 12, 20 and 30. Afterwards the file holds 30 and the backup 20:
        // one version back, with 12 gone.
        replay.nextEventId = 20;
        QVERIFY(replay::saveSessionFile(replay));
        replay.nextEventId = 30;
        QVERIFY(replay::saveSessionFile(replay));
        ReplayState fromBackup;
        QFile backup(path + QStringLiteral(".backup"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QVERIFY(replay::readSessionXml(backup.readAll(), fromBackup));
        QCOMPARE(fromBackup.nextEventId, 20);

        // With both files sound, the main file wins over the backup.
        ReplayState opened;
        opened.session.folder = folder;
        QVERIFY(replay::openSessionFile(opened));
        QCOMPARE(opened.nextEventId, 30);
    }

    void openFallsBackToTheBackup()
    {
        QTemporaryDir dir;
        ReplayState replay = filledReplay(dir.path());
        const QString path = dir.path() + QStringLiteral("/replay-events.xml");

        // Neither file exists. The call returns false but leaves the message alone, which sets a
        // new folder apart from a damaged file.
        ReplayState none;
        none.session.folder = dir.path();
        QString message = QStringLiteral("unchanged");
        QVERIFY(!replay::openSessionFile(none, &message));
        QCOMPARE(message, QStringLiteral("unchanged"));

        // A file cut short while it was written: the backup's events come back.
        QVERIFY(writeFile(path + QStringLiteral(".backup"), replay::writeSessionXml(replay)));
        const QByteArray whole = replay::writeSessionXml(replay);
        // Half of the document starts properly and then breaks off, so the main file counts as
        // damaged and the backup is tried.
        QVERIFY(writeFile(path, whole.left(whole.size() / 2)));
        ReplayState opened;
        opened.session.folder = dir.path();
        QVERIFY(replay::openSessionFile(opened, &message));
        QCOMPARE(opened.lists[0].events.size(), 2);

        // Both damaged: refused with the backup's message, state untouched.
        QVERIFY(writeFile(path + QStringLiteral(".backup"), "<other/>"));
        ReplayState refused;
        refused.session.folder = dir.path();
        QVERIFY(!replay::openSessionFile(refused, &message));
        // The main file is cut short and would be reported as damaged; this text belongs to the
        // backup, the last file tried.
        QCOMPARE(message, QStringLiteral("Not a replay session file."));
        QCOMPARE(refused.nextEventId, 0);

        // Only the backup there.
        QVERIFY(QFile::remove(path));
        QVERIFY(writeFile(path + QStringLiteral(".backup"), replay::writeSessionXml(replay)));
        ReplayState onlyBackup;
        onlyBackup.session.folder = dir.path();
        QVERIFY(replay::openSessionFile(onlyBackup));
        QCOMPARE(onlyBackup.nextEventId, 12);
    }

    void withoutAFolderNothingIsReadOrWritten()
    {
        ReplayState replay;
        // Saving without a folder has nothing to do and reports success, so a caller need not
        // check for a session first. Opening returns false, as nothing was read.
        QVERIFY(replay::saveSessionFile(replay));
        QVERIFY(!replay::openSessionFile(replay));
        QCOMPARE(replay::sessionFilePath(replay.session), QString());
    }

    void aFailedSaveNamesTheFile()
    {
        QTemporaryDir dir;
        ReplayState replay = filledReplay(dir.path());
        const QString path = dir.path() + QStringLiteral("/replay-events.xml");
        // A folder in the file's place cannot be replaced by a file, even by root.
        QVERIFY(QDir().mkpath(path));
        QString message;
        QVERIFY(!replay::saveSessionFile(replay, &message));
        // The path is shown with the separators of the platform.
        QCOMPARE(message, QStringLiteral("Replay session file cannot be written: %1").arg(QDir::toNativeSeparators(path)));
        // The folder is still in place: the failed save neither removed it nor moved it away to
        // make room.
        QVERIFY(QFileInfo(path).isDir());
    }
};

// As the Q_OBJECT class is declared in this .cpp file, its moc output has to be included after it.
VASK_TEST_CLASS(ReplaySessionFileTest)
#include "tst_replaysessionfile.moc"
