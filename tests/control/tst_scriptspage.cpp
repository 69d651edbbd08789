// The scripts page and the script edit dialog: adding, editing and removing scripts, the
// check on "저장" with its marked line, start and stop on the runner, and the list through the
// settings dialog and a reopened dialog.
#include "common/enginerig.h"
#include "common/modalanswer.h"
#include "common/testmain.h"
#include "control/scriptingmodule.h"
#include "control/scriptlist.h"
#include "control/scriptrunner.h"
#include "ui/settings/scripteditdialog.h"
#include "ui/settings/scriptspage.h"
#include "ui/settings/settingsdialog.h"
#include "ui/settings/settingspages.h"
#include "ui/uiregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTest>

using kelm::ScriptDef;
using kelm::control::ScriptingModule;
using kelm::testing::EngineRig;
using kelm::testing::answerNextModal;
using kelm::ui::ScriptEditDialog;
using kelm::ui::ScriptsPage;

namespace {

// Matches the whole label exactly and returns the first hit, or null when no button carries it.
// Callers click the result at once, so a label changed in the page or dialog has to be changed
// here too.
QPushButton *button(const QWidget &parent, const QString &text)
{
    for (QPushButton *candidate : parent.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Fills the dialog's fields that are given, presses "저장" when asked, then closes it.
struct DialogInput
{
    // Null leaves the name the dialog came up with, while an empty string that is not null is
    // typed in.
    QString name;
    QString code;
    int language = -1; // combo index
    // Unlike the other fields this one is applied every time, so leaving it at false clears the
    // check box, even for a script that had it set.
    bool local = false;
    bool save = true;
};

// Call this before the click that opens the dialog. The handler runs after this function has
// returned, which is why it holds its own copy of the input.
void answerEditDialog(const DialogInput &input)
{
    answerNextModal<ScriptEditDialog>([input](ScriptEditDialog *dialog) {
        if (!input.name.isNull())
            dialog->findChild<QLineEdit *>()->setText(input.name);
        if (!input.code.isNull())
            dialog->findChild<QPlainTextEdit *>()->setPlainText(input.code);
        if (input.language >= 0)
            dialog->findChild<QComboBox *>()->setCurrentIndex(input.language);
        dialog->findChild<QCheckBox *>()->setChecked(input.local);
        if (input.save)
            button(*dialog, QStringLiteral("저장"))->click();
        // Saving and closing are separate buttons, so the dialog is closed here whether or not it
        // was saved.
        button(*dialog, QStringLiteral("닫기"))->click();
    });
}

// Row 0 is the fixed "Dynamic" row, so the script at index n of page.scripts() sits in table row n
// + 1.
QStringList rowNames(const ScriptsPage &page)
{
    auto *table = page.findChild<QTableWidget *>();
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, 0)->text();
    return names;
}

ScriptDef namedScript(const QString &name, const QString &code)
{
    ScriptDef def;
    def.name = name;
    def.code = code;
    return def;
}

} // namespace

// Slots that need an engine build their own EngineRig, so no script or running state passes from
// one test to the next. A slot ending in _data supplies the rows for the slot of the same name.
class ScriptsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void runningTimeText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::addRow("none") << qint64(-1) << "Stopped";
        QTest::addRow("zero") << qint64(0) << "Running 00:00:00";
        // The odd 999 ms show that part seconds are cut off, not rounded: 65,999 ms gives 65 s,
        // shown as 00:01:05.
        QTest::addRow("65 s") << qint64(65'999) << "Running 00:01:05";
        QTest::addRow("1 h 1 min 1 s") << qint64(3'661'000) << "Running 01:01:01";
        // Hours do not wrap into days: 360,000 s is 100 h, and the hour field simply grows to
        // three digits.
        QTest::addRow("100 h") << qint64(360'000'000) << "Running 100:00:00";
    }
    void runningTimeText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(kelm::ui::scriptRunningText(ms), text);
        // Only the -1 row gets here: a null first argument must read the same as a negative
        // running time.
        if (ms < 0)
            QCOMPARE(kelm::ui::scriptStatusText(nullptr, "A"), text);
    }

    // Add, edit and remove through the page's buttons and the edit dialog.
    void pageAddsEditsAndRemovesScripts()
    {
        EngineRig rig;
        rig.addModule<ScriptingModule>();
        ScriptsPage page(*rig.engine, nullptr);
        auto *table = page.findChild<QTableWidget *>();
        QCOMPARE(rowNames(page), QStringList{"Dynamic"});
        QCOMPARE(table->item(0, 0)->foreground().color(), QColor(153, 153, 153));

        // The null name keeps the dialog's suggestion, which is how this script ends up as
        // "Script1".
        answerEditDialog({QString(), "API.Function(\"Cut\")"});
        button(page, "추가")->click();
        table->setCurrentCell(0, 0);
        answerEditDialog({QString(), "Sleep(1)"}); // "편집" on the Dynamic row makes a new script too
        button(page, "편집")->click();
        QCOMPARE(rowNames(page), (QStringList{"Dynamic", "Script1", "Script2"}));
        // Index 0 is the first real script, since page.scripts() leaves "Dynamic" out.
        QCOMPARE(page.scripts().at(0).code, QStringLiteral("API.Function(\"Cut\")"));

        answerEditDialog({"Ignored", "lost", -1, false, false}); // closed without "저장"
        button(page, "추가")->click();
        QCOMPARE(page.scripts().size(), 2);

        table->setCurrentCell(1, 0);
        // Four things are checked at once: the spaces around the name are trimmed, combo index 1
        // is "WebScripting", the check box sets inPreset, and an inPreset script gets a bold name.
        answerEditDialog({"  Renamed  ", "Function=Cut", 1, true});
        button(page, "편집")->click();
        const ScriptDef edited = page.scripts().at(0);
        QCOMPARE(edited.name, QStringLiteral("Renamed"));
        QCOMPARE(edited.language, QStringLiteral("WebScripting"));
        QVERIFY(edited.inPreset);
        QVERIFY(table->item(1, 0)->font().bold());
        QVERIFY(!table->item(2, 0)->font().bold());

        // The names in use are now "Renamed" and "Script2", so the lowest free number is 1. The
        // new script still goes to the end of the list, at index 2.
        answerEditDialog({}); // the gap left by "Script1" is taken first
        button(page, "추가")->click();
        QCOMPARE(page.scripts().at(2).name, QStringLiteral("Script1"));

        // Row 2 is "Script2". Answering No must leave all three scripts, and the row stays
        // selected, so the second click below asks about the same script.
        table->setCurrentCell(2, 0);
        answerNextModal<QMessageBox>([](QMessageBox *box) {
            QVERIFY(box->text().contains("\"Script2\""));
            box->button(QMessageBox::No)->click();
        });
        button(page, "제거")->click();
        QCOMPARE(page.scripts().size(), 3);
        answerNextModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        button(page, "제거")->click();
        QCOMPARE(rowNames(page), (QStringList{"Dynamic", "Renamed", "Script1"}));
    }

    void startStopButtonRunsTheSelectedScript()
    {
        EngineRig rig;
        auto &module = rig.addModule<ScriptingModule>();
        // "Waiter" sleeps for a minute so that it is still running when the checks look at it;
        // "Broken" fails to parse and never gets to run.
        rig.engine->setScripts({namedScript("Waiter", "Sleep(60000)"), namedScript("Broken", "var = ;")});
        ScriptsPage page(*rig.engine, nullptr);
        auto *table = page.findChild<QTableWidget *>();
        // The pointer is kept because the label switches between "시작" and "중지", so a later lookup
        // by text could miss it. The page is never shown, hence isHidden(): isVisible() would be
        // false whatever the page decided.
        QPushButton *startStop = button(page, "시작");
        QVERIFY(startStop && startStop->isHidden());

        table->setCurrentCell(0, 0); // Dynamic, not running: nothing to start
        QVERIFY(startStop->isHidden());
        table->setCurrentCell(1, 0);
        QVERIFY(!startStop->isHidden());
        startStop->click();
        QVERIFY(module.runner().isRunning("Waiter"));
        QCOMPARE(startStop->text(), QStringLiteral("중지"));
        QVERIFY(table->item(1, 1)->text().startsWith("Running "));
        startStop->click();
        // The script need not have ended when the click returns, so the state is polled. One
        // second is far less than the 60 s sleep, so this passes only if stopping breaks into the
        // sleep.
        QTRY_VERIFY_WITH_TIMEOUT(!module.runner().isRunning("Waiter"), 1000);
        QTRY_COMPARE(startStop->text(), QStringLiteral("시작"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Stopped"));

        table->setCurrentCell(2, 0);
        // The answer is queued first because the click on a script with a syntax error brings up
        // the message box.
        answerNextModal<QMessageBox>([](QMessageBox *box) {
            QVERIFY(box->text().startsWith("Error Line 1:"));
            box->accept();
        });
        startStop->click();
        QVERIFY(!module.runner().isRunning("Broken"));

        // The page offers no way to start "Dynamic", so the runner is called directly. Once it
        // runs, selecting its row brings the button back, as a stop button.
        QVERIFY(module.runner().start(namedScript("Dynamic", "Sleep(60000)"), nullptr));
        table->setCurrentCell(0, 0);
        QVERIFY(!startStop->isHidden());
        QCOMPARE(startStop->text(), QStringLiteral("중지"));
        button(page, "모두 중지")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!module.runner().isRunning("Dynamic"), 1000);
        QVERIFY(page.findChild<QPlainTextEdit *>()->toPlainText().contains("Stopping Script \"Dynamic\""));
    }

    void editDialogChecksOnSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("markedLine"); // 0: none
        QTest::addRow("good") << "Good" << 0 << "Sleep(1)" << true << "저장됨" << 0;
        QTest::addRow("blank name") << "   " << 0 << "" << false << "이름을 정하세요 (\"Dynamic\"은 쓸 수 없습니다)." << 0;
        QTest::addRow("reserved name") << "Dynamic" << 0 << "" << false << "이름을 정하세요 (\"Dynamic\"은 쓸 수 없습니다)."
                                       << 0;
        // The reserved name is compared with case, so only the exact spelling "Dynamic" is
        // refused.
        QTest::addRow("lower case is allowed") << "dynamic" << 0 << "" << true << "저장됨" << 0;
        QTest::addRow("bad line still saves") << "Lines" << 1 << "Function=Cut\n\nnonsense" << true
                                              << "Line 3: expected \"Function=...\" or \"Sleep <ms>\"." << 3;
        // The expected text ends at the colon because the check is a prefix match, leaving the
        // engine's own wording out of the test.
        QTest::addRow("js syntax error") << "Js" << 0 << "var a;\nvar = ;" << true << "Error Line 2:" << 2;
    }
    void editDialogChecksOnSave()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(bool, saved);
        QFETCH(QString, status);
        QFETCH(int, markedLine);
        // A language the dialog does not know must fall back to "JavaScript" in the combo box.
        ScriptDef unknownLanguage = namedScript("Start", "");
        unknownLanguage.language = "Lua";
        ScriptEditDialog dialog(unknownLanguage);
        auto *languageBox = dialog.findChild<QComboBox *>();
        QCOMPARE(languageBox->currentData().toString(), QStringLiteral("JavaScript"));
        dialog.findChild<QLineEdit *>()->setText(name);
        languageBox->setCurrentIndex(language);
        auto *editor = dialog.findChild<QPlainTextEdit *>();
        editor->setPlainText(code);
        dialog.save();
        QCOMPARE(dialog.isSaved(), saved);
        // The status label is found by elimination: it is the one with text that is neither field
        // caption. Another label with text in the dialog could be taken for it, as the last match
        // wins.
        QLabel *statusLabel = nullptr;
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (!label->text().isEmpty() && label->text() != "이름" && label->text() != "언어")
                statusLabel = label;
        }
        QVERIFY(statusLabel);
        QVERIFY2(statusLabel->text().startsWith(status), qPrintable(statusLabel->text()));
        const QList<QTextEdit::ExtraSelection> marks = editor->extraSelections();
        QCOMPARE(marks.size(), markedLine > 0 ? 1 : 0);
        if (markedLine > 0) {
            QCOMPARE(marks.first().cursor.block().blockNumber(), markedLine - 1);
            // Any typing must drop the mark, since the text it pointed at may have changed.
            editor->insertPlainText("x");
            QVERIFY(editor->extraSelections().isEmpty());
        }
    }

    // The list goes through the settings dialog into "scripting/list" and a reopened dialog; the
    // production's own scripts reach the engine but never the settings.
    void listSurvivesSaveAndReopen()
    {
        EngineRig rig;
        rig.addModule<ScriptingModule>();
        ScriptDef local = namedScript("Local", "Sleep(1)");
        local.inPreset = true;
        rig.engine->setScripts({local});

        kelm::ui::installSettingsUi(kelm::ui::uiRegistry());
        // Declared outside the block so that the settings outlive the first dialog, which is
        // destroyed before the second one is built.
        kelm::Settings stored;
        {
            kelm::ui::SettingsDialog dialog(rig.engine->settings(), *rig.engine);
            dialog.showPage(kelm::ui::ScriptingPage);
            auto *page = dialog.findChild<ScriptsPage *>();
            QVERIFY(page);
            QCOMPARE(rowNames(*page), (QStringList{"Dynamic", "Local"}));
            // The check box stays clear, so this script belongs to the settings, while "Local"
            // belongs to the production.
            answerEditDialog({"Global", "Function=Cut\nSleep 100", 1});
            button(*page, "추가")->click();
            stored = dialog.storeInto();
            dialog.accept();
        }
        // Only "Global" is written to the settings, yet the engine holds both scripts after the
        // dialog is accepted.
        QCOMPARE(kelm::scriptsFromJson(stored.scriptingList).size(), 1);
        QCOMPARE(rig.engine->scripts.size(), 2);

        // The store keeps "scripting/list" as text like every key of its table (the settings
        // store's own tests); the reopened dialog starts from what was stored.
        const kelm::Settings reread = stored;
        rig.engine->applySettings(reread);
        kelm::ui::SettingsDialog reopened(reread, *rig.engine);
        auto *page = reopened.findChild<ScriptsPage *>();
        // "Local" was in the list first, but after the settings are applied again the settings'
        // script comes ahead of the production's.
        QCOMPARE(rowNames(*page), (QStringList{"Dynamic", "Global", "Local"}));
        const ScriptDef global = page->scripts().at(0);
        QCOMPARE(global.code, QStringLiteral("Function=Cut\nSleep 100"));
        QCOMPARE(global.language, QStringLiteral("WebScripting"));
        QVERIFY(!global.inPreset);
        QVERIFY(page->scripts().at(1).inPreset);
    }
};

VASK_TEST_CLASS(ScriptsPageTest)
#include "tst_scriptspage.moc"
