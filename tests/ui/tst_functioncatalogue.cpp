// The function catalogue read from the program's resources and the picker that offers it: the
// parameter text in key order, the generated transition entries ahead of the document's, lookups
// that ignore case, greyed functions the engine does not provide, a click that chooses, and the
// list of the document's texts that the translation tools read.
#include "common/testmain.h"
#include "ui/settings/functioncatalogue.h"
#include "ui/settings/functioncataloguetexts.h"
#include "ui/settings/functionpicker.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

using kelm::ui::FunctionCatalogueEntry;
using kelm::ui::FunctionPickerDialog;

namespace {

// Counts exact, case-sensitive matches over the whole catalogue. A name may occur more than once
// there, which the case-insensitive lookup by name cannot show.
int countNamed(const QString &name)
{
    int count = 0;
    for (const FunctionCatalogueEntry &entry : kelm::ui::functionCatalogue())
        count += entry.name == name ? 1 : 0;
    return count;
}

// The function name of every item of the list, in order.
QStringList itemNames(const QListWidget *list)
{
    QStringList names;
    // The name comes from the item's user data, not from its text: the text of a function the
    // engine lacks carries a suffix, so comparing texts would miss those items.
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->data(Qt::UserRole).toString();
    return names;
}

// Notes every text asked for in one context and translates none of them.
class RecordingTranslator : public QTranslator
{
public:
    // Only the pointer is kept, so the context string must outlive the translator; a string
    // literal does.
    explicit RecordingTranslator(const char *context) : m_context(context) {}

    // A translator with nothing loaded counts as empty, and installTranslator() then returns
    // false. Answering false here lets the install succeed and be checked.
    bool isEmpty() const override { return false; }

    // Called for lookups in every context, so the context is compared before the text is noted.
    // The null string returned means "no translation": Qt goes on to the next translator and in
    // the end to the source text, so recording does not alter what the caller gets. The method is
    // const, which is why the set is mutable.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, m_context) == 0)
            asked.insert(QString::fromUtf8(sourceText));
        return QString();
    }

    mutable QSet<QString> asked;

private:
    const char *m_context;
};

} // namespace

class FunctionCatalogueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a document and the names the engine registers, then three lists that run in
    // parallel, one element per expected entry. The first row writes its keys as Input, Duration,
    // Mix and expects Duration, Input, Mix: the order of the keys decides, not the order in the
    // document.
    void parsesEntries_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QList<bool>>("implemented");
        QTest::addRow("parameters in key order")
            << QByteArray(R"([{"name":"Mixed","category":"Audio","summary_ko":"s","params":{
                 "Input":{"meaning":"i"},"Duration":{"meaning":"d"},"Mix":{"meaning":"m"}}}])")
            << QStringList{"Mixed"} << QStringList{"Mixed"} << QStringList{"Duration: d \u00b7 Input: i \u00b7 Mix: m"}
            << QList<bool>{true};
        QTest::addRow("registered name in another case")
            << QByteArray(R"([{"name":"PreviewInput","category":"Input","summary_ko":"s","params":{}}])")
            << QStringList{"previewinput"} << QStringList{"PreviewInput"} << QStringList{QString()}
            << QList<bool>{true};
        QTest::addRow("name the engine lacks")
            << QByteArray(R"([{"name":"Nowhere","category":"Input","summary_ko":"s","params":{}}])")
            << QStringList{"PreviewInput"} << QStringList{"Nowhere"} << QStringList{QString()} << QList<bool>{false};
        // The number 7 yields an entry with no name that counts as not implemented, instead of
        // being dropped, so later entries keep their position in the document. The Cut object
        // shows that category, summary and parameters may be absent.
        QTest::addRow("element that is no object stays, empty")
            << QByteArray(R"([7,{"name":"Cut"}])") << QStringList{"Cut"} << QStringList{QString(), "Cut"}
            << QStringList{QString(), QString()} << QList<bool>{false, true};
        // A valid document whose top level is an object gives an empty list, just as text that
        // does not parse does; neither is reported in any other way here.
        QTest::addRow("document that is no array") << QByteArray(R"({"name":"Cut"})") << QStringList{"Cut"}
                                                   << QStringList() << QStringList() << QList<bool>();
        QTest::addRow("broken document") << QByteArray("[{") << QStringList() << QStringList() << QStringList()
                                         << QList<bool>();
    }

    void parsesEntries()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, registered);
        // The registered names are handed in, so this test depends neither on the engine's real
        // functions nor on the resource document.
        const QList<FunctionCatalogueEntry> entries = kelm::ui::parseFunctionCatalogue(json, registered);
        QStringList names, parameters;
        QList<bool> implemented;
        // Splitting the entries into one list per field lets each field be compared whole, which
        // also checks the number of entries.
        for (const FunctionCatalogueEntry &entry : entries) {
            names << entry.name;
            parameters << entry.parameters;
            implemented << entry.implemented;
        }
        QTEST(names, "names");
        QTEST(parameters, "parameters");
        QTEST(implemented, "implemented");
    }

    void theCatalogueHoldsTheGeneratedEntriesThenTheDocument()
    {
        const QList<FunctionCatalogueEntry> &catalogue = kelm::ui::functionCatalogue();
        // The total is 19 generated entries, at indexes 0 to 18, plus 1061 from the document. A
        // function added to either side changes this number, and a new generated entry also moves
        // the indexes used below.
        QCOMPARE(catalogue.size(), 1080);
        QCOMPARE(catalogue.first().name, QStringLiteral("Fade"));
        QCOMPARE(catalogue.at(18).name, QStringLiteral("AlphaFade"));
        // Generated entries list bare parameter names, whereas document entries use "key: meaning"
        // pieces. This difference is why the check of the pieces further down starts at index 19.
        QCOMPARE(catalogue.at(18).parameters, QStringLiteral("Input, Duration"));
        QCOMPARE(catalogue.at(19).name, QStringLiteral("ActivatorRefresh"));
        QCOMPARE(catalogue.last().name, QStringLiteral("TitleGuestPrevious"));
        // Fade appears once among the generated entries and again in the document. Both are kept,
        // so code that looks a function up by name must settle which of the two it means.
        QCOMPARE(countNamed(QStringLiteral("Fade")), 2);
        QCOMPARE(countNamed(QStringLiteral("Cut")), 1);
        QStringList categories;
        // Collects each category at its first appearance, so the comparison fixes the order as
        // well as the set. Moving entries within the document can therefore fail this test
        // although no category was added or removed.
        for (const FunctionCatalogueEntry &entry : catalogue) {
            if (!categories.contains(entry.category))
                categories << entry.category;
        }
        QCOMPARE(categories, QStringList({"Transition", "General", "Audio", "Output", "Title", "Input", "Overlay",
                                          "PlayList", "Scripting", "Replay", "NDI", "OMT", "PTZ", "Preset",
                                          "DataSources", "Browser", "Comments", "LivePen", "NewsGraphics"}));
        // Every entry names its parameters by their call keys, which the trigger editor looks for.
        const QRegularExpression piece(QStringLiteral("^(Input|Value|Duration|Mix|Channel|SelectedName|SelectedIndex): "));
        // Starts behind the generated entries: their "Input, Duration" has no colon after the key
        // and would not match the pattern.
        for (qsizetype i = 19; i < catalogue.size(); ++i) {
            const FunctionCatalogueEntry &entry = catalogue.at(i);
            QVERIFY2(!entry.summary.isEmpty(), qPrintable(entry.name));
            // Splitting an empty string gives one empty piece, which would fail the match, so
            // functions without parameters are passed over first.
            if (entry.parameters.isEmpty())
                continue;
            // The separator is the one the parser puts between parameters. A meaning that itself
            // contained it would be cut in two, and its second half would fail for want of a key.
            for (const QString &text : entry.parameters.split(QStringLiteral(" \u00b7 ")))
                QVERIFY2(piece.match(text).hasMatch(), qPrintable(entry.name + QLatin1String(": ") + text));
        }
    }

    // A description is the summary, then a line feed and the parameter text; the line feed is left
    // out when there are no parameters. Unknown and empty names give an empty string.
    void describesFunctions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // This is the text of the generated Fade entry, recognisable by its parameters without
        // meanings. Of the two entries named Fade the lookup must return the first, whatever the
        // case of the letters.
        const QString fade = QStringLiteral("이 효과로 전환\nInput, Duration");
        QTest::addRow("generated entry first") << "Fade" << fade;
        QTest::addRow("lower case") << "fade" << fade;
        QTest::addRow("capitals") << "FADE" << fade;
        QTest::addRow("with parameters")
            << "LivePenColour"
            << QStringLiteral("그리기 색을 바꾼다\nInput: 대상 그리기 입력 (생략하면 Preview, Output, 첫 번째 그리기 입력 순)"
                              " \u00b7 Value: 색: #RRGGBB, 팔레트 번호 1-9 또는 팔레트 이름");
        QTest::addRow("no parameters, no line feed") << "SoloAllOff" << QStringLiteral("모든 입력의 솔로를 끈다");
        QTest::addRow("unknown") << "NoSuchFunction" << QString();
        QTest::addRow("empty") << "" << QString();
    }

    void describesFunctions()
    {
        QFETCH(QString, name);
        QTEST(kelm::ui::functionDescription(name), "description");
    }

    // The translation tools read the document's texts from a list in the code, not from the JSON:
    // a text the document gains and the list lacks would stay Korean in every language
    // (tools/make-function-catalogue-texts.py writes the list again).
    void everyDocumentTextIsListedForTranslation()
    {
        QFile file(QStringLiteral(":/spec/functions.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        RecordingTranslator recorder("FunctionCatalogue");
        QVERIFY(QCoreApplication::installTranslator(&recorder));
        // The document is parsed here afresh, while the recorder is installed, so that the parser
        // asks for each text now. No engine names are passed because only the texts matter.
        const QList<FunctionCatalogueEntry> entries = kelm::ui::parseFunctionCatalogue(file.readAll(), {});
        // Taken off before the list is read and before the first check that could leave the
        // function, so the set holds just what the parser asked for.
        QCoreApplication::removeTranslator(&recorder);
        // Guards the comparisons below: if the document failed to parse, no text would be asked
        // for and the first loop would pass without checking anything.
        QVERIFY(entries.size() > 1000);
        const QSet<QString> asked = recorder.asked;
        // One known summary shows that the parser really asks in the context the recorder listens
        // to.
        QVERIFY(asked.contains(QStringLiteral("모든 입력의 솔로를 끈다")));

        const QStringList listed = kelm::ui::functionCatalogueTexts();
        const QSet<QString> inList(listed.cbegin(), listed.cend());
        QCOMPARE(inList.size(), listed.size()); // no text twice
        // The two loops check both directions: the first finds texts the list lacks, the second
        // finds listed texts that the document has dropped.
        for (const QString &text : asked)
            QVERIFY2(inList.contains(text), qPrintable(QLatin1String("not listed: ") + text));
        for (const QString &text : inList)
            QVERIFY2(asked.contains(text), qPrintable(QLatin1String("no longer in the document: ") + text));
    }
};

// Drives the real dialog through its child widgets, which are found by object name. Renaming one
// of those objects in the dialog leaves a null pointer here and breaks these tests.
class FunctionPickerTest : public QObject
{
    Q_OBJECT

private:
    // Bundles a dialog with the widgets the tests touch. The dialog must stay the first member:
    // members are initialised in the order of declaration, and the others search it for their
    // values. The pointers belong to the dialog and end with it.
    struct Picker
    {
        FunctionPickerDialog dialog;
        QListWidget *categories;
        QListWidget *functions;
        QLineEdit *search;
        QLabel *description;

        explicit Picker(const QString &current)
            : dialog(current),
              categories(dialog.findChild<QListWidget *>(QStringLiteral("functionCategories"))),
              functions(dialog.findChild<QListWidget *>(QStringLiteral("functionList"))),
              search(dialog.findChild<QLineEdit *>(QStringLiteral("functionSearch"))),
              description(dialog.findChild<QLabel *>(QStringLiteral("functionDescription")))
        {
        }

        // Finds the first item with exactly this name among those listed now, so the result
        // depends on the category and search text in force; null when they leave the function out.
        QListWidgetItem *item(const QString &name) const
        {
            for (int row = 0; row < functions->count(); ++row) {
                if (functions->item(row)->data(Qt::UserRole).toString() == name)
                    return functions->item(row);
            }
            return nullptr;
        }
    };

    // Returns a pointer into the catalogue itself, valid only as long as that list exists, or null
    // when the engine provides every function.
    static const FunctionCatalogueEntry *unimplementedEntry()
    {
        for (const FunctionCatalogueEntry &entry : kelm::ui::functionCatalogue()) {
            if (!entry.implemented)
                return &entry;
        }
        return nullptr;
    }

private Q_SLOTS:
    void opensOnTheCurrentFunction_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("currentRow"); // -1: none
        QTest::addColumn<QString>("description");
        // Rows count from 0, so 19 is the twentieth item of the Transition list. The highlight
        // lands on the later Fade, yet the description is the generated entry's, because the
        // lookup by name returns the first match.
        QTest::addRow("Fade: its later item") << "Fade" << "Transition" << 19 << "이 효과로 전환\nInput, Duration";
        // Finding the category ignores case but highlighting an item needs the exact name, so
        // "fade" opens the right category with nothing highlighted and no description.
        QTest::addRow("fade: category only") << "fade" << "Transition" << -1 << QString();
        // A name that is not in the catalogue opens on the entry for all categories, as an empty
        // one does.
        QTest::addRow("unknown") << "NoSuchFunction" << "모두" << -1 << QString();
        QTest::addRow("empty") << "" << "모두" << -1 << QString();
    }

    void opensOnTheCurrentFunction()
    {
        QFETCH(QString, current);
        QFETCH(int, currentRow);
        Picker picker(current);
        QCOMPARE(picker.dialog.windowTitle(), QStringLiteral("기능 선택"));
        QTEST(picker.categories->currentItem()->text(), "category");
        QCOMPARE(picker.functions->currentRow(), currentRow);
        QTEST(picker.description->text(), "description");
        // The name passed in is kept as it stands, even when unknown or in another case, until the
        // user picks something else.
        QCOMPARE(picker.dialog.selectedFunction, current);
    }

    void searchesNamesAndSummariesInAnyCase()
    {
        Picker picker{QString()};
        // The blanks around the word and its mixed case must not matter. With no current function
        // the dialog opens on all categories, so both Fade entries are found.
        picker.search->setText(QStringLiteral("  fADe "));
        const QStringList shown = itemNames(picker.functions);
        QCOMPARE(shown.count(QStringLiteral("Fade")), 2);
        QVERIFY(shown.contains(QStringLiteral("FadeToBlack")));
        QVERIFY(!shown.contains(QStringLiteral("Cut")));
        // A Korean word of a summary finds its functions too.
        picker.search->setText(QStringLiteral("헤드폰"));
        QCOMPARE(itemNames(picker.functions), QStringList{QStringLiteral("SetHeadphonesVolume")});
        // A category narrows the search; the highlighted function stays only where it is listed.
        picker.search->clear();
        // Highlighting alone already sets the selected function and its description; no click is
        // needed. The search was cleared first because Cut would not be listed otherwise.
        picker.functions->setCurrentItem(picker.item(QStringLiteral("Cut")));
        QCOMPARE(picker.dialog.selectedFunction, QStringLiteral("Cut"));
        QCOMPARE(picker.description->text(), kelm::ui::functionDescription(QStringLiteral("Cut")));
        picker.categories->setCurrentRow(1); // Transition
        QCOMPARE(picker.functions->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("Cut"));
        picker.categories->setCurrentRow(2); // General
        // Cut is not a General function, so the highlight is dropped and does not move to another
        // item.
        QCOMPARE(picker.functions->currentItem(), nullptr);
        QCOMPARE(picker.functions->count(), 13);
    }

    void aClickChoosesAnImplementedFunction()
    {
        Picker picker(QStringLiteral("Fade"));
        // The list must be shown before the click so that its items are laid out and have real
        // positions.
        picker.dialog.show();
        // Opening on Fade selected the Transition category, which would go on narrowing the search
        // below.
        picker.categories->setCurrentRow(0); // every category
        picker.search->setText(QStringLiteral("PreviewInput"));
        QListWidgetItem *item = picker.item(QStringLiteral("PreviewInput"));
        QVERIFY(item);
        QVERIFY(item->flags() & Qt::ItemIsEnabled);
        QTest::mouseClick(picker.functions->viewport(), Qt::LeftButton, {},
                          picker.functions->visualItemRect(item).center());
        // A single click both stores the name and accepts the dialog, with no separate
        // confirmation.
        QCOMPARE(picker.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(picker.dialog.selectedFunction, QStringLiteral("PreviewInput"));
    }

    void functionsTheEngineLacksAreGreyAndCannotBeChosen()
    {
        const FunctionCatalogueEntry *missing = unimplementedEntry();
        // Which functions are missing depends on the engine, so the test looks for one at run time
        // and skips when there is none.
        if (!missing)
            QSKIP("the engine provides every catalogue function");
        Picker picker{QString()};
        picker.dialog.show();
        picker.search->setText(missing->name);
        QListWidgetItem *item = picker.item(missing->name);
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("%1 (미구현)").arg(missing->name));
        // Both flags must be off: an item that is merely not selectable could still look
        // available, and one that is merely disabled would keep its selectable flag.
        QVERIFY(!(item->flags() & (Qt::ItemIsEnabled | Qt::ItemIsSelectable)));
        QTest::mouseClick(picker.functions->viewport(), Qt::LeftButton, {},
                          picker.functions->visualItemRect(item).center());
        // Tried as well as the single click, since a double click raises separate signals in a
        // list widget. Neither may close the dialog or set a function.
        QTest::mouseDClick(picker.functions->viewport(), Qt::LeftButton, {},
                           picker.functions->visualItemRect(item).center());
        QVERIFY(picker.dialog.isVisible());
        QVERIFY(picker.dialog.selectedFunction.isEmpty());
    }
};

VASK_TEST_CLASS(FunctionCatalogueTest)
VASK_TEST_CLASS(FunctionPickerTest)
#include "tst_functioncatalogue.moc"
