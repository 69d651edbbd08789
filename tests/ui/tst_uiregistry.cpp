// What the UI folders register, read back through the windows that show it: the pages of the
// input settings window by input kind, the settings dialog's pages, the Tools menu, the tile
// menus and the add-input forms, each in the order the program has always shown them.
#include "common/enginerig.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "tst_inputsettings_rig.h"
#include "ui/addinput/addinputforms.h"
#include "ui/settings/settingsdialog.h"
#include "ui/settings/settingspages.h"
#include "ui/uiregistry.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::SettingsRig;

namespace {

// The settings window's rows in order. This list and kInputPageTitles run in parallel, 13 entries
// each, so a new page needs an entry at the same index in both. The positions matter below: layers
// is at index 6 and newsSource is last.
const QStringList kInputPageIds{"general", "colourAdjust", "colourKey", "colourCorrection", "effects",
                                "position", "layers",      "triggers",  "tally",            "ptz",
                                "advanced", "aiCamera",    "newsSource"};
const QStringList kInputPageTitles{"일반", "컬러 조정", "컬러 키",  "색상 보정", "효과", "위치",     "레이어",
                                   "트리거", "탈리 조명", "PTZ", "고급", "AI 카메라", "출처·가림"};

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

class UiRegistryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // lastPage is static and outlives a window. The loop in inputSettingsPagesByKind leaves it at
    // newsSource, while the next data row expects a window that opens on its first page, so it is
    // emptied before each test function and row.
    void init() { InputSettingsDialog::lastPage.clear(); }
    // A failing QCOMPARE or QVERIFY returns from the test at once; Qt Test still calls cleanup, so
    // windows left open by a failed row do not reach the next one.
    void cleanup() { SettingsRig::closeAll(); }

    // The content column decides two checks: the text of the content button, and whether the
    // window opens on the general page (empty text) or on the content (no page id).
    void inputSettingsPagesByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("content"); // the content button's text; empty: none
        QTest::addRow("colour") << int(InputKind::Colour) << QString();
        QTest::addRow("video") << int(InputKind::Video) << QString();
        QTest::addRow("graphic") << int(InputKind::Graphic) << QStringLiteral("그래픽");
        QTest::addRow("NDI") << int(InputKind::Ndi) << QStringLiteral("NDI®");
        QTest::addRow("news bar") << int(InputKind::NewsBar) << QStringLiteral("내용");
        QTest::addRow("quote") << int(InputKind::Quote) << QStringLiteral("내용");
        QTest::addRow("call, whose page this program lacks") << int(InputKind::VideoCall) << QString();
        QTest::addRow("telestrator") << int(InputKind::LivePen) << QString();
    }
    void inputSettingsPagesByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, content);
        QStringList registered;
        // Asks the registry first and the window afterwards, so a failure shows whether the
        // registration or the dialog that displays it is wrong.
        for (const InputSettingsPage *page : uiRegistry().inputSettingsPages(kind, InputSettingsPage::List))
            registered << page->id;
        QCOMPARE(registered, kInputPageIds);

        SettingsRig rig(1, kind);
        InputSettingsDialog *dialog = rig.open(1);
        QVERIFY(dialog);
        QCOMPARE(dialog->pageIds(), kInputPageIds);
        QCOMPARE(dialog->pageNames(), kInputPageTitles);
        QCOMPARE(listTexts(dialog->findChild<QListWidget *>(QStringLiteral("inputSettingsTabs"))), kInputPageTitles);
        auto *button = dialog->findChild<QPushButton *>(QStringLiteral("inputSettingsContent"));
        // A missing button and a button without text both count as an empty string. The colour row
        // expects that, the NDI row expects "NDI®".
        QCOMPARE(button ? button->text() : QString(), content);
        // The content view has no page id of its own: with a content button the current id starts
        // empty, otherwise the window starts on the general page.
        QCOMPARE(dialog->currentPageId(), content.isEmpty() ? QString(inputpage::general) : QString());

        // Every id leads to its own row, and the window remembers the page by its id.
        for (const QString &id : kInputPageIds) {
            QVERIFY(dialog->showPage(id));
            QCOMPARE(dialog->currentPageId(), id);
            QCOMPARE(InputSettingsDialog::lastPage, id);
        }
        // An unknown id is refused and the view stays where the loop left it, on newsSource.
        QVERIFY(!dialog->showPage(QStringLiteral("nothing")));
        QCOMPARE(dialog->currentPageId(), kInputPageIds.constLast());
    }

    void aPageForSomeKindsOnly()
    {
        // uiRegistry() is one object shared by the whole test program, so a copy is kept here and
        // assigned back at the end; otherwise the extra page would show up in the lists the other
        // tests compare.
        const UiRegistry saved = uiRegistry();
        InputSettingsPage page;
        page.id = QStringLiteral("onlyColour");
        page.order = 55; // between the position and layers pages
        page.title = {nullptr, "Colour only"};
        // The page is limited to one kind. The test opens one input of that kind and one of
        // another to see it appear and stay away.
        page.kinds = {InputKind::Colour};
        uiRegistry().addInputSettingsPage(page);
        SettingsRig rig(2, InputKind::Colour);
        // The rig starts with two colour inputs; turning the second into a video input lets one
        // rig cover both cases.
        rig.rig.input(2).type = InputKind::Video;
        QStringList withPage = kInputPageIds;
        // position is at index 5 and layers at 6, so inserting at 6 puts the new page between
        // them, as its order of 55 asks.
        withPage.insert(6, page.id);
        QCOMPARE(rig.open(1)->pageIds(), withPage);
        QCOMPARE(rig.open(2)->pageIds(), kInputPageIds);
        // The registry hands out its pages as pointers, so the windows are closed before the
        // assignment replaces the pages.
        SettingsRig::closeAll();
        uiRegistry() = saved;
    }

    void settingsDialogPages()
    {
        // As with the input pages, ids and titles are parallel lists and must keep the same length
        // and order. about is entry 15 counted from 0, which the row check below relies on.
        const QStringList ids{"display",    "outputs",       "options",  "performance", "decoders",
                              "recording",  "externalOutput", "audio",   "audioOutput", "webController",
                              "tally",      "shortcutKeys",  "activators", "scripting", "alerts",
                              "about",      "call",          "devices",  "ai"};
        const QStringList titles{"디스플레이", "출력 / NDI / OMT / SRT", "옵션",     "성능",     "디코더",
                                 "녹화",       "외부 출력",              "오디오",   "오디오 출력", "웹 컨트롤러",
                                 "탈리 조명",  "단축키",                 "액티베이터", "스크립팅", "경고",
                                 "정보",       "영상 통화",              "내 기기",  "AI 연결"};
        QCOMPARE(settingsPageIds(), ids);
        QCOMPARE(settingsPageNames(), titles);

        // Locals are destroyed in reverse order, so the dialog goes first, then the engine it
        // holds a reference to, then the sandbox. Keep this order of declaration.
        SettingsSandbox sandbox;
        testing::EngineRig rig;
        SettingsDialog dialog(rig.engine->settings(), *rig.engine);
        QCOMPARE(dialog.pageIds(), ids);
        QCOMPARE(listTexts(dialog.findChild<QListWidget *>(QStringLiteral("settingsPageList"))), titles);
        // A new dialog opens on the options page, which is row 2 and not the top of the list.
        QCOMPARE(dialog.currentPage(), QString(OptionsPage));
        dialog.showPage(AboutPage);
        QCOMPARE(dialog.currentPage(), QString(AboutPage));
        // Checks that showPage also moves the selection in the list, not just the page beside it.
        QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("settingsPageList"))->currentRow(), 15);
        // An unknown id leaves the dialog on the page it was showing.
        dialog.showPage(QStringLiteral("nothing"));
        QCOMPARE(dialog.currentPage(), QString(AboutPage));
    }

    void menusAndForms()
    {
        QStringList tools, toolTitles;
        for (const ToolsMenuEntry *entry : uiRegistry().toolsMenuEntries()) {
            tools << entry->id;
            toolTitles << entry->title.text();
        }
        QCOMPARE(tools, (QStringList{"triggers", "diagnostics"}));
        QCOMPARE(toolTitles, (QStringList{"트리거 관리자", "진단"}));

        QStringList tileMenus;
        // Walks the kind numbers 0 to 29 and skips those without a menu. Number and id are joined,
        // as in "23 livePen", so an entry moved to another kind fails too. An entry for kind 30 or
        // higher would need a larger bound.
        for (int kind = 0; kind < 30; ++kind) {
            if (const InputTileMenuEntry *menu = uiRegistry().inputTileMenu(kind))
                tileMenus << QStringLiteral("%1 %2").arg(kind).arg(menu->id);
        }
        QCOMPARE(tileMenus, (QStringList{"23 livePen", "28 graphic", "29 ndi"}));

        QList<int> forms;
        // The types are visited in ascending order, so the expected list must be ascending; a type
        // that gains or loses its form changes it.
        for (AddInputType type = 0; type < kAddInputTypeCount; ++type) {
            if (hasInputForm(type))
                forms << type;
        }
        QCOMPARE(forms, (QList<int>{2, 4, 5, 6, 7, 9, 10, 17, 18, 19, 24, 25}));
    }
};

VASK_TEST_CLASS(UiRegistryTest)
#include "tst_uiregistry.moc"
