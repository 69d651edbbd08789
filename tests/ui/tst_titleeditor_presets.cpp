/*
 * Drives the title editor's preset list and guest row through their widgets and checks what
 * reaches the engine. Tests of the editor build a rig first and then a TitleEditor on the rig's
 * engine and key, so an action can start from either side: a click on a widget found by object
 * name, or an engine call such as SetText. Results are read from the input item, the title fields
 * and the widgets. Message boxes and file dialogs are modal and hold up the click that opens them,
 * so their answer has to be queued before that click.
 */
#include "common/testmain.h"
#include "ui/titleeditorrig.h"

#include "core/inputitem.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

using namespace kelm;
using namespace titleeditortest;

namespace {

// Queues a click on `button` for the next message box, so it has to be called before the action
// that opens the box. The box must offer that standard button, because button() gives null
// otherwise. `text` is filled when the box appears, not when this function returns, so the string
// it points to has to live until then.
void answerMessage(QMessageBox::StandardButton button, QString *text = nullptr)
{
    testing::answerNextModal<QMessageBox>([button, text](QMessageBox *box) {
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

// A file that cannot be opened gives an empty array, just like an empty file. Where the difference
// matters the caller checks that the file exists first, as the round trip does for its
// spreadsheet.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file and compares the number of bytes taken with the number given. The QFile
// is closed when the function returns, so the next reader, here the editor or LibreOffice, finds
// the buffered bytes on disk.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Row texts from top to bottom, so one comparison covers number, order and wording.
QStringList listTexts(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// LibreOffice without a window, with a profile of its own in `profile`; converts `file` into
// `outDir` as `target` ("fods", or "csv:<filter>:<options>") and answers what it printed.
QByteArray convertWithOffice(const QString &profile, const QString &file, const QString &target, const QString &outDir,
                             const QString &inFilter = QString())
{
    // The separate UserInstallation keeps the run apart from a LibreOffice the user may have open,
    // which would otherwise take over the request, and from that user's settings.
    QStringList args{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo")};
    // Without a filter LibreOffice detects the type of the file itself. The CSV needs one because
    // separator, quote and encoding cannot be read from the file with certainty; the .fods on the
    // way back does not.
    if (!inFilter.isEmpty())
        args << QStringLiteral("--infilter=") + inFilter;
    args << QStringLiteral("--convert-to") << target << QStringLiteral("--outdir") << outDir << file;
    QProcess office;
    // Error output has to be part of the answer, because the caller searches it for the reason why
    // a file could not be loaded.
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(QStringLiteral("soffice"), args);
    // The limits are milliseconds: 30 seconds to start and 240 to finish. If the start fails, the
    // second wait is skipped. After kill() the short wait lets the process end before the QProcess
    // is destroyed. The failure comes back as text, so callers judge success by whether the output
    // file exists.
    if (!office.waitForStarted(30'000) || !office.waitForFinished(240'000)) {
        office.kill();
        office.waitForFinished(10'000);
        return "LibreOffice did not finish: " + office.errorString().toUtf8();
    }
    return office.readAll();
}

// Comma, double quote, UTF-8, from the first line; the same when written.
const QString kOfficeCsvIn = QStringLiteral("Text - txt - csv (StarCalc):44,34,76,1");
// The part before the first colon is the file extension, the next the name of the export filter
// and the last its options. 44 and 34 are the character codes of the comma and the double quote.
const QString kOfficeCsvOut = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1");

} // namespace

// Qt Test runs the private slots one by one. A slot with a partner ending in _data, here csvLine
// and personAdd, runs once for each row its partner adds.
class TitleEditorPresetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A cell is quoted when it holds a comma, a double quote or a line break, and a quote inside
    // it is doubled: say "hi" becomes "say ""hi""", while the x after it stays bare.
    void csvLine_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("line");
        QTest::addRow("comma") << QStringList{"Kim", "Reporter, Seoul"} << "Kim,\"Reporter, Seoul\"";
        QTest::addRow("quote") << QStringList{"say \"hi\"", "x"} << "\"say \"\"hi\"\"\",x";
        QTest::addRow("line break") << QStringList{"one\ntwo"} << "\"one\ntwo\"";
        // Separators stand between cells, so three empty cells give two commas, and empty cells
        // get no quotes.
        QTest::addRow("empty cells") << QStringList{"", "", ""} << ",,";
    }
    void csvLine()
    {
        QFETCH(QStringList, cells);
        QTEST(ui::csvLine(cells), "line");
    }

    // "+" stores the fields in order, a click on a row fills the fields again, "−" removes the
    // chosen row and "지우기" asks before it clears.
    void presetButtons()
    {
        TitleEditorRig rig(QStringLiteral("kelm.lowerthird.blue"));
        ui::TitleEditor editor(rig.engine(), rig.key);
        editor.show();
        auto *list = child<QListWidget>(&editor, "titlePresets");
        auto *text = child<QPlainTextEdit>(&editor, "titleText");
        const QString key = rig.key.toString();
        QVERIFY(rig.rig.call(QStringLiteral("SetText"), key, QStringLiteral("Kim"), {}, QStringLiteral("Headline.Text")).ok);
        // The description is emptied on purpose: an empty field must keep its place in the row, or
        // the cells after it would fill the wrong fields later.
        QVERIFY(rig.rig.call(QStringLiteral("SetText"), key, QString(), {}, QStringLiteral("Description.Text")).ok);
        click(&editor, "titlePresetAdd");
        QVERIFY(rig.rig.call(QStringLiteral("SetText"), key, QStringLiteral("Lee"), {}, QStringLiteral("Headline.Text")).ok);
        click(&editor, "titlePresetAdd");
        // The list joins the cells with a comma and a space, so the empty description shows as the
        // gap in "Kim, , #ff2d7ff9". The test never sets the third cell; it comes from the title
        // as created.
        QCOMPARE(listTexts(list), (QStringList{"Kim, , #ff2d7ff9", "Lee, , #ff2d7ff9"}));

        // An item view takes mouse events on its viewport, and visualItemRect() answers in the
        // viewport's coordinates, so the click must go there and not to the list itself. The
        // headline is "Lee" at this moment, which makes "Kim" below proof that row 0 was applied.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(rig.field(QStringLiteral("Headline.Text")).text, QStringLiteral("Kim"));
        QCOMPARE(text->toPlainText(), QStringLiteral("Kim"));

        list->setCurrentRow(1);
        click(&editor, "titlePresetRemove");
        QCOMPARE(listTexts(list), QStringList{"Kim, , #ff2d7ff9"});
        list->setCurrentRow(-1);
        click(&editor, "titlePresetRemove"); // nothing chosen: nothing removed
        QCOMPARE(rig.item().titlePresets.size(), 1);

        // The click does not return until the box is closed, so the answer is queued first. "No"
        // must leave the one remaining row in place.
        answerMessage(QMessageBox::No);
        click(&editor, "titlePresetClear");
        QCOMPARE(rig.item().titlePresets.size(), 1);
        QString asked;
        answerMessage(QMessageBox::Yes, &asked);
        click(&editor, "titlePresetClear");
        QCOMPARE(asked, QStringLiteral("타이틀 프리셋을 모두 지울까요?"));
        QVERIFY(rig.item().titlePresets.isEmpty());
        QCOMPARE(list->count(), 0);
    }

    // The rows go out as CSV, one row is edited in LibreOffice (read as CSV, saved as a
    // spreadsheet, changed, written back as CSV) and they come in again: a cell with a line break,
    // quotes and commas keeps its place, and only the edited cell differs.
    void presetsRoundTripThroughLibreOffice()
    {
        // Checked before anything is built, so a machine without LibreOffice reports a skip and
        // not a failure.
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice is not installed");
        TitleEditorRig rig(QStringLiteral("kelm.lowerthird.blue"));
        QTemporaryDir dir;
        const QString key = rig.key.toString();
        // Each of the first two rows carries something CSV has to escape: a comma, then quotes and
        // a line break. The third is plain and is the one edited later. Rows have two cells here
        // because "+" adds the third from the title.
        const QList<QStringList> rows{{"Kim", "Reporter, Seoul"}, {"Lee \"Jay\"", "Line one\nLine two"},
                                      {"Park", "Anchor"}};
        ui::TitleEditor editor(rig.engine(), rig.key);
        editor.show();
        // "+" stores what the title holds at that moment, so both fields are set before each
        // click.
        for (const QStringList &row : rows) {
            QVERIFY(rig.rig.call(QStringLiteral("SetText"), key, row[0], {}, QStringLiteral("Headline.Text")).ok);
            QVERIFY(rig.rig.call(QStringLiteral("SetText"), key, row[1], {}, QStringLiteral("Description.Text")).ok);
            click(&editor, "titlePresetAdd");
        }
        const QString exported = dir.filePath(QStringLiteral("presets.csv"));
        answerFile(exported);
        click(&editor, "titlePresetExport");
        // Rows end with CR LF, while the line break inside a cell stays a bare LF. That difference
        // is visible only in the raw bytes, so the file is not compared line by line.
        QCOMPARE(readAll(exported), QByteArray("Kim,\"Reporter, Seoul\",#ff2d7ff9\r\n"
                                               "\"Lee \"\"Jay\"\"\",\"Line one\nLine two\",#ff2d7ff9\r\n"
                                               "Park,Anchor,#ff2d7ff9\r\n"));

        // LibreOffice keeps the base name and changes the extension: presets.csv becomes
        // sheets/presets.fods and then back/presets.csv. The separate folders keep the last step
        // from overwriting the exported file.
        const QString profile = dir.filePath(QStringLiteral("office-profile"));
        const QString sheets = dir.filePath(QStringLiteral("sheets"));
        const QString back = dir.filePath(QStringLiteral("back"));
        const QString sheet = sheets + QStringLiteral("/presets.fods");
        const QByteArray printed = convertWithOffice(profile, exported, QStringLiteral("fods"), sheets, kOfficeCsvIn);
        // Only this one message leads to a skip, since it shows that the spreadsheet part is
        // absent. For any other reason the check below fails and prints what LibreOffice said.
        if (!QFile::exists(sheet) && printed.contains("source file could not be loaded"))
            QSKIP("LibreOffice has no spreadsheet component here (libreoffice-calc-nogui)");
        QVERIFY2(QFile::exists(sheet), printed.constData());
        QByteArray content = readAll(sheet);
        // A .fods file is plain XML, so a cell can be changed by replacing bytes. The count makes
        // sure that the replacement touches exactly one cell. The new text holds a comma, so
        // LibreOffice has to quote it on the way back.
        QCOMPARE(content.count("<text:p>Anchor</text:p>"), 1);
        content.replace("<text:p>Anchor</text:p>", "<text:p>Anchor, Busan</text:p>");
        QVERIFY(writeAll(sheet, content));
        const QString written = back + QStringLiteral("/presets.csv");
        const QByteArray wrote = convertWithOffice(profile, sheet, kOfficeCsvOut, back);
        QVERIFY2(QFile::exists(written), wrote.constData());

        // Importing appends, so the old rows have to go first; otherwise the comparison would see
        // six rows and not three.
        answerMessage(QMessageBox::Yes);
        click(&editor, "titlePresetClear");
        answerFile(written);
        click(&editor, "titlePresetImport");
        QCOMPARE(rig.item().titlePresets,
                 (QList<QStringList>{{"Kim", "Reporter, Seoul", "#ff2d7ff9"},
                                     {"Lee \"Jay\"", "Line one\nLine two", "#ff2d7ff9"},
                                     {"Park", "Anchor, Busan", "#ff2d7ff9"}}));
        // The edited row fills the title.
        auto *list = child<QListWidget>(&editor, "titlePresets");
        // The last description set by the test was "Anchor", so the longer text in the field shows
        // that the click applied the imported row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QCOMPARE(rig.field(QStringLiteral("Description.Text")).text, QStringLiteral("Anchor, Busan"));
    }

    // A file's byte-order mark is dropped, a header line is an ordinary row, importing appends,
    // and a file without a line is refused with the engine's message.
    void importFiles()
    {
        TitleEditorRig rig(QStringLiteral("kelm.lowerthird.blue"));
        QTemporaryDir dir;
        ui::TitleEditor editor(rig.engine(), rig.key);
        const QString withMark = dir.filePath(QStringLiteral("mark.csv"));
        // The first three bytes are the UTF-8 byte-order mark. The N after them is no hexadecimal
        // digit, so the last escape ends where it should; a letter from A to F there would be read
        // as part of it.
        QVERIFY(writeAll(withMark, "\xEF\xBB\xBFName,Role\r\n\r\n  Kim , Anchor  \r\n"));
        answerFile(withMark);
        click(&editor, "titlePresetImport");
        answerFile(withMark);
        click(&editor, "titlePresetImport");
        // The blank line in the middle becomes a row with one empty cell. Spaces at the ends of a
        // line are dropped but those beside the comma stay, so "  Kim , Anchor  " gives "Kim " and
        // " Anchor". Two imports of three rows make six.
        const QList<QStringList> once{{"Name", "Role"}, {""}, {"Kim ", " Anchor"}};
        QCOMPARE(rig.item().titlePresets, once + once);
        QCOMPARE(child<QListWidget>(&editor, "titlePresets")->item(0)->text(), QStringLiteral("Name, Role"));

        const QString empty = dir.filePath(QStringLiteral("empty.csv"));
        // Line breaks alone count as no line at all, unlike the blank line between two filled ones
        // above.
        QVERIFY(writeAll(empty, "\n\n"));
        QString shown;
        // The message box opens within the same click as the file dialog, so both answers have to
        // be waiting before it.
        answerMessage(QMessageBox::Ok, &shown);
        answerFile(empty);
        click(&editor, "titlePresetImport");
        QCOMPARE(shown, QStringLiteral("Value must hold at least one CSV line."));
        // The refused import leaves the six earlier rows untouched.
        QCOMPARE(rig.item().titlePresets.size(), 6);
    }

    // Without rows export and clear are off and open nothing. The dialog opens in the Documents
    // folder even before it exists, a name without an extension is written as .csv, and a file
    // that cannot be written says so.
    void exportDialog()
    {
        TitleEditorRig rig(QStringLiteral("kelm.lowerthird.blue"));
        ui::TitleEditor editor(rig.engine(), rig.key);
        auto *exportButton = child<QPushButton>(&editor, "titlePresetExport");
        QVERIFY(!exportButton->isEnabled());
        QVERIFY(!child<QPushButton>(&editor, "titlePresetClear")->isEnabled());
        // A disabled button ignores the click, so no dialog may be open afterwards.
        click(&editor, "titlePresetExport");
        QVERIFY(!QApplication::activeModalWidget());
        click(&editor, "titlePresetAdd");
        QVERIFY(exportButton->isEnabled());
        QVERIFY(child<QPushButton>(&editor, "titlePresetClear")->isEnabled());

        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        // The folder is noted before the dialog is rejected, and rejecting it means this step
        // writes no file.
        QString opened;
        testing::answerNextModal<QFileDialog>([&opened](QFileDialog *dialog) {
            opened = dialog->directory().absolutePath();
            dialog->reject();
        });
        click(&editor, "titlePresetExport");
        QCOMPARE(opened, QDir(documents).absolutePath());

        QTemporaryDir dir;
        answerFile(dir.filePath(QStringLiteral("names")));
        click(&editor, "titlePresetExport");
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("names.csv"))));

        // A link into a folder that does not exist: no file can be made there, not even by root.
        const QString broken = dir.filePath(QStringLiteral("broken.csv"));
        // link() takes the target first and the name of the link second.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing/presets.csv")), broken));
        QString shown;
        answerMessage(QMessageBox::Ok, &shown);
        answerFile(broken);
        click(&editor, "titlePresetExport");
        QCOMPARE(shown, QStringLiteral("파일에 쓸 수 없습니다: %1").arg(QDir::toNativeSeparators(broken)));
    }

    // The guest row lists the production's people; choosing one fills the name tag on program,
    // the arrows step round the list, and the title's own name becomes a person once.
    void guests()
    {
        TitleEditorRig rig(QStringLiteral("vask.news.name.affil"));
        ui::TitleEditor editor(rig.engine(), rig.key);
        editor.show();
        auto *row = child<QWidget>(&editor, "titleGuestRow");
        auto *combo = child<QComboBox>(&editor, "titleGuests");
        auto *note = child<QLabel>(&editor, "titleGuestNote");
        QVERIFY(row->isVisible());
        // With no people in the production the row stays visible but its controls are off, and the
        // note gives the reason.
        QVERIFY(!combo->isEnabled());
        QVERIFY(!child<QWidget>(&editor, "titleGuestNext")->isEnabled());
        QCOMPARE(note->text(), QStringLiteral("인물 목록이 비어 있습니다"));

        // The people are added while the editor is open, so note and combo have to follow the
        // engine by themselves. The three entries cover the label forms: without "display"
        // affiliation and title are joined as "KBSAnchor", "{title}" leaves just the title, and an
        // empty "display" leaves the name without a separator.
        for (const char *person : {R"({"id":"ann","name":"Ann","affiliation":"KBS","title":"Anchor"})",
                                   R"({"id":"bo","name":"Bo","affiliation":"MBC","title":"Reporter","display":"{title}"})",
                                   R"({"id":"cy","name":"Cy","display":""})"})
            QVERIFY(rig.rig.call(QStringLiteral("PersonAdd"), {}, QLatin1String(person)).ok);
        QCOMPARE(note->text(), QStringLiteral("3명"));
        QVERIFY(combo->isEnabled());
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("Ann · KBSAnchor"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Bo · Reporter"));
        QCOMPARE(combo->itemText(2), QStringLiteral("Cy"));
        // Adding people chooses nobody.
        QCOMPARE(combo->currentIndex(), -1);

        const QImage before = rig.program();
        // activated() is sent for a user's choice and not for setCurrentIndex(), so the test emits
        // it to act as the user.
        Q_EMIT combo->activated(1);
        QCOMPARE(rig.item().guest, QStringLiteral("bo"));
        QCOMPARE(rig.field(QStringLiteral("Name.Text")).text, QStringLiteral("Bo"));
        QCOMPARE(rig.field(QStringLiteral("Affiliation.Text")).text, QStringLiteral("MBC"));
        QCOMPARE(rig.field(QStringLiteral("Title.Text")).text, QStringLiteral("Reporter"));
        QCOMPARE(child<QPlainTextEdit>(&editor, "titleText")->toPlainText(), QStringLiteral("Bo"));
        QCOMPARE(combo->currentIndex(), 1);
        QVERIFY(rig.program() != before);

        // From "bo" at index 1 the first step reaches "cy" and the second wraps to "ann". One step
        // back from there wraps to "cy" again.
        click(&editor, "titleGuestNext");
        click(&editor, "titleGuestNext");
        QCOMPARE(rig.item().guest, QStringLiteral("ann"));
        click(&editor, "titleGuestPrevious");
        QCOMPARE(rig.item().guest, QStringLiteral("cy"));
        QCOMPARE(combo->currentIndex(), 2);

        // A guest chosen elsewhere moves the combo but leaves the text being typed alone.
        auto *text = child<QPlainTextEdit>(&editor, "titleText");
        QApplication::setActiveWindow(&editor);
        text->setFocus();
        // The focus may arrive some event loop turns after the request. Without it the editor
        // would have no typing to protect, and the check below would test something else.
        QTRY_VERIFY(text->hasFocus());
        const QString typed = text->toPlainText();
        QVERIFY(rig.rig.call(QStringLiteral("TitleGuestSelect"), rig.key.toString(), QStringLiteral("ann")).ok);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(text->toPlainText(), typed);
    }

    // A name is checked in the editor before the engine is asked. A valid one becomes a person
    // made of the title's three fields, and that person is chosen as the title's guest.
    void addGuestFromTitle()
    {
        TitleEditorRig rig(QStringLiteral("vask.news.name.affil"));
        ui::TitleEditor editor(rig.engine(), rig.key);
        // The log has to exist before the first click, so that a PersonAdd sent for a refused name
        // would show up in it.
        CallLog log(rig.engine());
        auto *note = child<QLabel>(&editor, "titleGuestNote");
        const QString key = rig.key.toString();
        // A failing QVERIFY returns from the lambda alone: the failure is recorded, but the test
        // goes on with its next line.
        const auto setText = [&](const char *field, const QString &text) {
            QVERIFY(rig.rig.call(QStringLiteral("SetText"), key, text, {}, QLatin1String(field)).ok);
        };
        // Two spaces count as no name.
        setText("Name.Text", QStringLiteral("  "));
        click(&editor, "titleGuestAdd");
        QCOMPARE(note->text(), QStringLiteral("이름을 먼저 적어 주세요."));
        // Eleven letters, one more than the limit.
        setText("Name.Text", QStringLiteral("Abcdefghijk"));
        click(&editor, "titleGuestAdd");
        QCOMPARE(note->text(), QStringLiteral("인물 목록의 이름은 10자까지입니다."));
        QVERIFY(!log.functions().contains(QStringLiteral("PersonAdd")));

        setText("Name.Text", QStringLiteral("Choi"));
        setText("Affiliation.Text", QStringLiteral("SBS"));
        setText("Title.Text", QStringLiteral("Editor"));
        click(&editor, "titleGuestAdd");
        const QList<news::PersonEntry> &people = rig.engine().state().newsGraphics.people;
        QCOMPARE(people.size(), 1);
        QCOMPARE(people[0].name, QStringLiteral("Choi"));
        QCOMPARE(people[0].affiliation, QStringLiteral("SBS"));
        QCOMPARE(people[0].title, QStringLiteral("Editor"));
        QCOMPARE(rig.item().guest, people[0].id);
        QCOMPARE(child<QComboBox>(&editor, "titleGuests")->currentText(), QStringLiteral("Choi · SBSEditor"));
        QCOMPARE(note->text(), QStringLiteral("1명"));

        // The same name and lines again picks that person instead of adding a second.
        click(&editor, "titleGuestAdd");
        QCOMPARE(people.size(), 1);
        QCOMPARE(log.functions().count(QStringLiteral("PersonAdd")), 1);
    }

    // PersonAdd answers with the person's id, made when the object has none, and refuses an id
    // that is taken or malformed and a value that is no object.
    void personAdd_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addRow("own id") << R"({"id":"kim.1","name":"Kim"})" << true << "kim.1";
        QTest::addRow("made id") << R"({"name":"Lee"})" << true << "p_";
        QTest::addRow("taken id") << R"({"id":"ann","name":"Ann again"})" << false
                                  << "Person ann already exists (PersonUpdate changes it).";
        QTest::addRow("bad id") << R"({"id":"a b","name":"X"})" << false
                                << "Person id must be 1-40 letters, digits, '_', '.' or '-'.";
        QTest::addRow("no object") << "[1]" << false << "Value must be a JSON object (not an object).";
    }
    void personAdd()
    {
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        TitleEditorRig rig(QStringLiteral("vask.news.name.affil"));
        // "ann" is there before every row, which is what makes "taken id" collide. The list
        // therefore ends with two people after success and one after a refusal.
        QVERIFY(rig.rig.call(QStringLiteral("PersonAdd"), {}, QStringLiteral(R"({"id":"ann","name":"Ann"})")).ok);
        const FunctionResult result = rig.rig.call(QStringLiteral("PersonAdd"), {}, value);
        QCOMPARE(result.ok, ok);
        QVERIFY2(result.message.startsWith(message), qPrintable(result.message));
        const QList<news::PersonEntry> &people = rig.engine().state().newsGraphics.people;
        QCOMPARE(people.size(), ok ? 2 : 1);
        if (ok)
            QCOMPARE(people.constLast().id, result.message);
    }

    // A title whose template has no name a guest can fill shows no guest row.
    void noGuestRowWithoutName()
    {
        TitleEditorRig rig;
        ui::TitleEditor editor(rig.engine(), rig.key);
        editor.show();
        // isHidden() tells whether the row itself was hidden. A check for not being visible would
        // also pass if the editor around it were not on screen.
        QVERIFY(child<QWidget>(&editor, "titleGuestRow")->isHidden());
    }
};

VASK_TEST_CLASS(TitleEditorPresetsTest)
#include "tst_titleeditor_presets.moc"
