/*
 * Drives the Quote row, verdict and picture functions through the engine's call entry point and
 * checks the reply, the stored quote and its revision. Each test builds its own QuoteRig, so edits
 * never carry over between tests, while the steps inside one test build on each other. run() packs
 * its arguments into a FunctionCall for the engine, and the test then reads the outcome from the
 * result, from quote() or from the input's revision. Row numbers in calls are text counted from 1,
 * while the items list is indexed from 0.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/quotes/quotelibrarymodule.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kelm;
using news::QuoteRow;
using news::QuoteTemplate;

namespace {

// Fields not passed here keep their QuoteRow defaults, so comparing a whole row also shows that
// its other compared fields were left alone.
QuoteRow row(const QString &label, const QString &value = {}, const QString &unit = {})
{
    QuoteRow r;
    r.label = label;
    r.value = value;
    r.unit = unit;
    return r;
}

QStringList labels(const QList<QuoteRow> &rows)
{
    QStringList out;
    for (const QuoteRow &r : rows)
        out << r.label;
    return out;
}

// Inputs: 1 Colour "Cam" (on preview), 2 Quote "Bars" (a bars card with rows A, B, C), 3 Quote
// "Speech". The recording folder, the only media folder, is a temporary folder.
// Constructed before the engine, which takes the folder's path.
struct MediaFolder
{
    // As a member of the first base it is built first and destroyed last, so the folder still
    // exists while the engine shuts down.
    QTemporaryDir media;
};

// The order of the bases matters: MediaFolder must come first, because the EngineRig initialiser
// already reads media.path().
struct QuoteRig : MediaFolder, testing::EngineRig
{
    QuoteRig() : EngineRig(withFolder(media.path()))
    {
        // The order of these calls gives the inputs their numbers, and the tests rely on Bars
        // being 2 and Speech being 3.
        addInput(QStringLiteral("Cam"));
        addInput(QStringLiteral("Bars"), InputKind::Quote);
        addInput(QStringLiteral("Speech"), InputKind::Quote);
        // Cam is not a Quote, so a call with an empty Input finds nothing on preview and has to
        // look further.
        engine->mutableState().preview = keys[0];
        quote(2).quoteTemplate = QuoteTemplate::Bars;
        quote(2).items = {row("A", "1"), row("B", "2"), row("C", "3")};
        addModule<QuoteLibraryModule>();
    }

    // Static because it runs while the base is being initialised, before the rig itself exists.
    static Settings withFolder(const QString &folder)
    {
        Settings s;
        s.recordingFolder = folder;
        return s;
    }

    // Returns a reference into the engine's state, so tests can also write their starting
    // conditions directly, without a function call.
    news::QuoteContent &quote(int n) { return input(n).quote.current; }

    FunctionResult run(const QString &function, const QString &value, const QString &selectedIndex = {},
                       const QString &inputText = QStringLiteral("Bars"))
    {
        // The origin is left at its default, which the picture tests depend on: such a call is
        // held to the media folders.
        FunctionCall call;
        call.function = function;
        call.input = inputText;
        call.value = value;
        call.selectedIndex = selectedIndex;
        return engine->executeCall(call);
    }
};

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data only fills the table for the
// slot of the same name, which then runs once per table row.
class QuoteLibraryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Refusals answer with their message and leave the quote and its revision alone.
    void refusals_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("selectedIndex");
        QTest::addColumn<QString>("message");
        const QString noRows = QStringLiteral(
            "The quote's template has no rows (number, bars, timeline, chat, comments and notice have).");
        // The range 1-3 in the messages follows from the three rows the rig puts on Bars.
        const QString move = QStringLiteral("Value must be \"from,to\" (rows 1-3).");
        QTest::addRow("not a quote") << "QuoteRows" << "Cam" << "x" << "" << "Input Cam is not a Quote input.";
        QTest::addRow("missing input") << "QuoteRows" << "Nope" << "x" << "" << "Input not found: Nope";
        QTest::addRow("rows on speech") << "QuoteRows" << "Speech" << "x|1" << "" << noRows;
        QTest::addRow("row line on speech") << "QuoteRowAdd" << "Speech" << "x|1" << "" << noRows;
        // Text that opens with a brace is parsed as JSON, so a cut object is refused with the
        // parser's reason instead of becoming a row labelled with the raw text.
        QTest::addRow("cut json") << "QuoteRowAdd" << "Bars" << "{\"value\": " << ""
                                  << "Value must be a row line or a JSON object (unterminated object).";
        QTest::addRow("bad json value") << "QuoteRowAdd" << "Bars" << "{\"value\": x}" << ""
                                        << "Value must be a row line or a JSON object (illegal number).";
        // Adding allows one place more than there are rows: with three rows, place 4 appends and 5
        // is refused. QuoteRowSet needs an existing row, so its limit is 3.
        QTest::addRow("add place 5") << "QuoteRowAdd" << "Bars" << "D|4" << "5" << "SelectedIndex must be a place 1-4.";
        QTest::addRow("add place x") << "QuoteRowAdd" << "Bars" << "D|4" << "x" << "SelectedIndex must be a place 1-4.";
        QTest::addRow("set 0") << "QuoteRowSet" << "Bars" << "D|4" << "0" << "SelectedIndex must be a row 1-3.";
        QTest::addRow("set 4") << "QuoteRowSet" << "Bars" << "D|4" << "4" << "SelectedIndex must be a row 1-3.";
        // Remove takes its row from Value, whereas set takes it from SelectedIndex.
        QTest::addRow("remove 4") << "QuoteRowRemove" << "Bars" << "4" << "" << "Value must be a row 1-3.";
        QTest::addRow("move one") << "QuoteRowMove" << "Bars" << "1" << "" << move;
        QTest::addRow("move three") << "QuoteRowMove" << "Bars" << "1,3,4" << "" << move;
        QTest::addRow("move 4") << "QuoteRowMove" << "Bars" << "1,4" << "" << move;
        QTest::addRow("steps") << "QuoteRowSteps" << "Bars" << "maybe" << "" << "Value must be On, Off, Auto or toggle.";
        QTest::addRow("verdict") << "QuoteVerdict" << "Bars" << "maybe" << ""
                                 << "Value must be true, mostlytrue, half, mostlyfalse, false or unproven.";
    }

    void refusals()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, selectedIndex);
        QFETCH(QString, message);
        QuoteRig rig;
        // A copy of the whole list, so the later comparison also catches a change to an input
        // other than the one addressed.
        const QList<InputItem> before = rig.state().inputs;
        // Created after the rig, so signals from setting it up are not counted.
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        const FunctionResult result = rig.run(function, value, selectedIndex, input);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(rig.state().inputs == before);
        QCOMPARE(changes.count(), 0);
    }

    void rowsReplaceAndLimit()
    {
        QuoteRig rig;
        const quint64 revision = rig.input(2).quote.revision;
        // Cells are trimmed, and empty or blank lines give no row: of the five pieces between the
        // line breaks only X and Y remain.
        QVERIFY(rig.run("QuoteRows", " X | 10 | % \n\n  \nY|20\r\n").ok);
        QCOMPARE(labels(rig.quote(2).items), (QStringList{"X", "Y"}));
        QCOMPARE(rig.quote(2).items.first().unit, QStringLiteral("%"));
        QVERIFY(rig.input(2).quote.revision > revision);
        QStringList many;
        // Gives R0 to R24, 25 rows and so one over the limit; arg() fills both places of %1.
        for (int i = 0; i < 25; ++i)
            many << QStringLiteral("R%1|%1").arg(i);
        const FunctionResult tooMany = rig.run("QuoteRows", many.join('\n'));
        QCOMPARE(tooMany.message, QStringLiteral("At most 24 rows."));
        // A list that is too long is refused as a whole, not cut to 24, so the earlier rows stay.
        QCOMPARE(labels(rig.quote(2).items), (QStringList{"X", "Y"}));
        // Now exactly 24 rows, which is accepted; the single add that follows would be the 25th.
        many.removeLast();
        QVERIFY(rig.run("QuoteRows", many.join('\n')).ok);
        QCOMPARE(rig.run("QuoteRowAdd", "Z|1").message, QStringLiteral("At most 24 rows."));
        QVERIFY(rig.run("QuoteRows", "").ok); // empty clears
        QVERIFY(rig.quote(2).items.isEmpty());
    }

    void addPlacesAndJson()
    {
        QuoteRig rig;
        // A successful add answers with the new row's place counted from 1: after A, B and C that
        // is 4.
        QCOMPARE(rig.run("QuoteRowAdd", "D|4").message, QStringLiteral("4"));
        // The place is trimmed before it is read, and the new row goes in front of the one that
        // held it.
        QCOMPARE(rig.run("QuoteRowAdd", "Top|0", " 1 ").message, QStringLiteral("1"));
        QCOMPARE(labels(rig.quote(2).items), (QStringList{"Top", "A", "B", "C", "D"}));
        // JSON numbers become text without trailing zeros, so 12.50 is stored as 12.5.
        QVERIFY(rig.run("QuoteRowAdd", "{\"value\": 12.50}").ok);
        QCOMPARE(rig.quote(2).items.last(), row(QString(), "12.5"));
        // Numbers keep six significant digits, so 1234567 turns into 1.23457e+06. The number 3 is
        // accepted as a label, and a side of 2 is stored as 1.
        QVERIFY(rig.run("QuoteRowAdd", "{\"value\": 1234567, \"label\": 3, \"unit\": true, \"side\": 2}").ok);
        QCOMPARE(rig.quote(2).items.last().value, QStringLiteral("1.23457e+06"));
        QCOMPARE(rig.quote(2).items.last().label, QStringLiteral("3"));
        QCOMPARE(rig.quote(2).items.last().unit, QString()); // neither a number nor a string
        QCOMPARE(rig.quote(2).items.last().side, 1);
        // A JSON object is taken on a card without rows too.
        QVERIFY(rig.run("QuoteRowAdd", "{\"text\": \"hi\"}", {}, "Speech").ok);
        QCOMPARE(rig.quote(3).items.size(), 1);
    }

    void setMergesAndKeepsIdenticalRowsQuiet()
    {
        QuoteRig rig;
        // Set merges into the row: only the note is given, so label B and value 2 must survive.
        QVERIFY(rig.run("QuoteRowSet", "{\"note\": \"source\"}", "2").ok);
        QuoteRow expected = row("B", "2");
        expected.note = QStringLiteral("source");
        QCOMPARE(rig.quote(2).items.at(1), expected);
        QVERIFY(rig.run("QuoteRowSet", "Bee", "2").ok);
        QCOMPARE(rig.quote(2).items.at(1).label, QStringLiteral("Bee"));
        QCOMPARE(rig.quote(2).items.at(1).note, QStringLiteral("source")); // outside the line's keys
        const quint64 revision = rig.input(2).quote.revision;
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        // The earlier line "Bee" had no value cell and left the value 2 in place, so this line
        // describes the row exactly as it stands and must cause neither a signal nor a new
        // revision.
        QVERIFY(rig.run("QuoteRowSet", "Bee|2", "2").ok);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(rig.input(2).quote.revision, revision);
    }

    void moves_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("order");
        // The target is the row's final place: taking A out of A, B, C leaves B, C, and putting it
        // third gives B, C, A.
        QTest::addRow("1,3") << "1,3" << QStringList{"B", "C", "A"};
        QTest::addRow("3,1") << " 3 , 1 " << QStringList{"C", "A", "B"};
        QTest::addRow("2,2") << "2,2" << QStringList{"A", "B", "C"};
    }

    void moves()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, order);
        QuoteRig rig;
        const quint64 revision = rig.input(2).quote.revision;
        QVERIFY(rig.run("QuoteRowMove", value).ok);
        QCOMPARE(labels(rig.quote(2).items), order);
        QVERIFY(rig.input(2).quote.revision > revision); // also when nothing moved
        QVERIFY(rig.run("QuoteRowRemove", "1").ok);
        QCOMPARE(rig.quote(2).items.size(), 2);
    }

    void rowSteps_data()
    {
        QTest::addColumn<int>("cardTemplate");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("after");
        // -1 is automatic, 0 off and 1 on. An empty value toggles, and toggling automatic flips
        // what the template does by itself: chat steps by row and goes to 0, bars does not and
        // goes to 1.
        QTest::addRow("toggle automatic chat") << int(QuoteTemplate::Chat) << -1 << "" << 0;
        QTest::addRow("toggle automatic bars") << int(QuoteTemplate::Bars) << -1 << "Toggle" << 1;
        QTest::addRow("AUTO") << int(QuoteTemplate::Bars) << 1 << "AUTO" << -1;
        QTest::addRow("true") << int(QuoteTemplate::Bars) << 0 << "true" << 1;
        QTest::addRow("0") << int(QuoteTemplate::Bars) << 1 << "0" << 0;
    }

    void rowSteps()
    {
        QFETCH(int, cardTemplate);
        QFETCH(int, before);
        QFETCH(QString, value);
        QFETCH(int, after);
        QuoteRig rig;
        // Template and step mode are set before the call, because the result of a toggle depends
        // on both.
        rig.quote(2).quoteTemplate = QuoteTemplate(cardTemplate);
        rig.quote(2).itemSteps = before;
        QVERIFY(rig.run("QuoteRowSteps", value).ok);
        QCOMPARE(rig.quote(2).itemSteps, after);
        // A card without row steps is one step.
        QCOMPARE(rig.input(2).quote.steps, rig.quote(2).usesItemSteps() ? 3 : 1);
    }

    void verdicts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("verdict");
        // The numbers are positions, counted from 0, in the list the refusal message gives: true
        // is 0, mostlytrue 1, mostlyfalse 3, unproven 5. Case, hyphens, underscores and blanks
        // make no difference.
        QTest::addRow("Mostly-True") << "Mostly-True" << 1;
        QTest::addRow("mostly_false") << " mostly_false " << 3;
        QTest::addRow("korean with blank") << QStringLiteral("대체로 사실") << 1;
        QTest::addRow("korean without") << QStringLiteral("대체로사실") << 1;
        QTest::addRow("unproven label") << QStringLiteral("판단 유보") << 5;
    }

    void verdicts()
    {
        QFETCH(QString, value);
        QFETCH(int, verdict);
        QuoteRig rig;
        QVERIFY(rig.run("QuoteVerdict", value).ok);
        QCOMPARE(rig.quote(2).verdict, verdict);
        const quint64 revision = rig.input(2).quote.revision;
        QVERIFY(rig.run("QuoteVerdict", value).ok); // the same: no change
        QCOMPARE(rig.input(2).quote.revision, revision);
    }

    // An empty Input takes the Quote on preview, then program, then program overlays, then
    // the first of the production.
    void emptyInputFindsAQuote()
    {
        QuoteRig rig;
        // Speech needs a template with rows, or the row lines sent to it below would be refused.
        rig.quote(3).quoteTemplate = QuoteTemplate::Notice;
        // The last argument replaces run()'s default of Bars with an empty Input.
        QVERIFY(rig.run("QuoteRows", "first", {}, {}).ok);
        QCOMPARE(rig.quote(2).items.size(), 1); // the first of the production
        // With its state at 1 this overlay counts as on program, so Speech is now chosen ahead of
        // Bars, although Bars comes first in the production.
        rig.engine->mutableState().overlays[4].input = rig.key(3);
        rig.engine->mutableState().overlays[4].state = 1;
        QVERIFY(rig.run("QuoteRows", "n1\nn2", {}, {}).ok);
        QCOMPARE(rig.quote(3).items.size(), 2);
        // The higher index goes first, so that index 1 still means Bars in the next line; only Cam
        // is left.
        rig.engine->mutableState().inputs.removeAt(2);
        rig.engine->mutableState().inputs.removeAt(1);
        QCOMPARE(rig.run("QuoteRows", "x", {}, {}).message, QStringLiteral("There is no Quote input."));
    }

    // A picture is stored as a JPEG of at most 1600 pixels; anything else fails; from the API
    // only files inside the media folders.
    void imageData()
    {
        QuoteRig rig;
        // Twice the permitted width, so the stored picture must be halved in both directions, from
        // 3200x800 to 1600x400.
        QImage big(3200, 800, QImage::Format_ARGB32);
        // JPEG has no transparency, so clear pixels need a background; the check below allows a
        // small difference because the format is lossy.
        big.fill(Qt::transparent);
        const QString picture = rig.media.filePath("post.png");
        QVERIFY(big.save(picture));
        QVERIFY(rig.run("QuotePostImage", " " + picture + " ").ok);
        const QImage stored = QImage::fromData(rig.quote(2).imageData, "JPEG");
        QCOMPARE(stored.size(), QSize(1600, 400));
        QVERIFY(qAbs(stored.pixelColor(10, 10).lightness() - 255) < 4); // drawn over white

        // Lies inside the media folder, so it passes the folder check and fails only when it is
        // decoded.
        QFile text(rig.media.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        QCOMPARE(rig.run("QuotePostImage", text.fileName()).message,
                 QStringLiteral("Value could not be read as a picture: %1").arg(text.fileName()));
        QTemporaryDir elsewhere;
        QVERIFY(QFile::copy(picture, elsewhere.filePath("post.png")));
        // The link itself is inside the media folder but its target is not, so the check has to
        // follow links rather than compare the path as written.
        QVERIFY(QFile::link(elsewhere.filePath("post.png"), rig.media.filePath("link.png")));
        for (const QString &outside : {elsewhere.filePath("post.png"), rig.media.filePath("link.png")}) {
            const FunctionResult refused = rig.run("QuotePostImage", outside);
            QVERIFY(!refused.ok);
            QVERIFY2(refused.message.contains("outside the media folders"), qPrintable(refused.message));
        }
        // Built by hand because run() cannot set the origin; with OriginUser the same outside file
        // is accepted.
        FunctionCall operatorCall;
        operatorCall.function = QStringLiteral("QuotePostImage");
        operatorCall.input = QStringLiteral("Bars");
        operatorCall.value = elsewhere.filePath("post.png");
        operatorCall.origin = OriginUser;
        QVERIFY(rig.engine->executeCall(operatorCall).ok);
        // An empty value removes the picture that the call before has just stored.
        QVERIFY(rig.run("QuotePostImage", "").ok);
        QVERIFY(rig.quote(2).imageData.isEmpty());

        // Only regular files: a pipe inside the media folders would block the read for ever.
        const QString pipe = rig.media.filePath("pipe.png");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(rig.run("QuotePostImage", pipe).message,
                 QStringLiteral("Value could not be read as a picture: %1").arg(pipe));
        // A folder is not a regular file either and gets the same answer as the pipe.
        QCOMPARE(rig.run("QuotePostImage", rig.media.path()).message,
                 QStringLiteral("Value could not be read as a picture: %1").arg(rig.media.path()));
    }

    void chatSides()
    {
        QuoteRig rig;
        // Must be set before the rows arrive, because the template decides what the cells mean:
        // for chat they are side, text and note, for bars label, value and unit.
        rig.quote(2).quoteTemplate = QuoteTemplate::Chat;
        // "me" and the Korean word for right both give side 1, "left" gives 0.
        QVERIFY(rig.run("QuoteRows", QStringLiteral("me|hello|14:10\nleft|hi\n오른쪽|yo")).ok);
        QCOMPARE(rig.quote(2).items.at(0).side, 1);
        QCOMPARE(rig.quote(2).items.at(1).side, 0);
        QCOMPARE(rig.quote(2).items.at(2).side, 1);
        QCOMPARE(rig.quote(2).items.at(0).text, QStringLiteral("hello"));
        QCOMPARE(rig.quote(2).items.at(0).note, QStringLiteral("14:10"));
        // Row 2 was on side 0, so this shows that a JSON side may be a word as well as a number,
        // here shortened to one letter.
        QVERIFY(rig.run("QuoteRowSet", "{\"side\": \"R\"}", "2").ok);
        QCOMPARE(rig.quote(2).items.at(1).side, 1);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file rather
// than in a header.
VASK_TEST_CLASS(QuoteLibraryTest)
#include "tst_quotelibrary.moc"
