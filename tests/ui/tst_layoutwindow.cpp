// The ways to an input's layout: one layout window per input, the tile's layout menu and the
// news-layout section of the layers tab, each acting through the layout functions.
#include "common/testmain.h"
#include "layoutuirig.h"

#include "ui/inputmenus/tilemenus.h"
#include "ui/inputsettings/layerstab.h"
#include "ui/layouteditor/layouteditor.h"
#include "ui/layouteditor/layoutlayerspanel.h"
#include "ui/layouteditor/layoutoptions.h"
#include "ui/layouteditor/layoutwindow.h"
#include "ui/showonce.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace kelm;
using layoutui::LayoutUiRig;

namespace {

// The entry of that text in the menu or any of its submenus.
QAction *findAction(const QMenu *menu, const QString &text)
{
    // Searches depth first and returns the first match. Preset names occur under several style
    // groups, so a caller who wants one particular group has to start from that group's menu.
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction *inner = findAction(action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

// Null when no entry has that title, and also when the entry exists but opens no submenu.
QMenu *submenu(const QMenu *menu, const QString &title)
{
    QAction *action = findAction(menu, title);
    return action ? action->menu() : nullptr;
}

QString keyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

} // namespace

// Opens the window, builds the menus and creates the layers panel directly, triggers their
// entries, and compares the recorded calls and the resulting layout. Windows and panels that react
// to the engine do so through the event loop, so those checks use QTRY_VERIFY where an immediate
// check would come too early.
class LayoutWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneWindowPerInput()
    {
        LayoutUiRig rig(QStringLiteral("t11"));
        QWidget host;
        // QPointer turns null when the window is deleted, which is how the test sees it go without
        // touching freed memory.
        QPointer<ui::LayoutWindow> first = ui::showLayoutWindow(*rig.engine, rig.edited(), &host);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("화면 구성 - %1").arg(rig.state().inputs.at(0).title));
        QCOMPARE(first->size(), QSize(1180, 680));
        // A second request for the same input returns the window already open, while a request for
        // A opens another one.
        QCOMPARE(ui::showLayoutWindow(*rig.engine, rig.edited(), &host), first.data());
        QPointer<ui::LayoutWindow> other = ui::showLayoutWindow(*rig.engine, rig.a, &host);
        QVERIFY(other != first);
        // Clicks the first push button found in the window, which has to be the one that closes
        // it.
        first->findChild<QPushButton *>()->click();
        // Closing also deletes the window, but only once the event loop runs. After that it must
        // be gone from the lookup too, so that the next request builds a new one.
        QTRY_VERIFY(!first);
        QVERIFY(!ui::openWindow<ui::LayoutWindow>(rig.edited()));
        QPointer<ui::LayoutWindow> again = ui::showLayoutWindow(*rig.engine, rig.edited(), &host);
        QVERIFY(again && again->isVisible());
        // Both windows refer to the rig's engine, so they are deleted while it still exists.
        delete other.data();
        delete again.data();
    }

    // Nobody closes this window: removing the input from the engine is enough, again by way of the
    // event loop.
    void removedInputClosesItsWindow()
    {
        LayoutUiRig rig(QStringLiteral("pm40"));
        QPointer<ui::LayoutWindow> window = ui::showLayoutWindow(*rig.engine, rig.edited(), nullptr);
        QVERIFY(rig.call(QStringLiteral("RemoveInput"), rig.editedText()).ok);
        QTRY_VERIFY(!window);
    }

    void menuOfALayoutInput()
    {
        LayoutUiRig rig(QStringLiteral("t11,card"));
        QWidget tile;
        // The pointer is passed by reference. Starting from null, the call creates a menu and
        // stores it here.
        QMenu *menu = nullptr;
        ui::addLayoutMenu(menu, &tile, *rig.engine, rig.edited());
        QVERIFY(menu);
        QVERIFY(findAction(menu, QStringLiteral("화면 구성 편집...")));
        QMenu *presets = submenu(menu, QStringLiteral("뉴스 화면 구성 프리셋"));
        QVERIFY(presets);
        QCOMPARE(presets->actions().size(), 4);
        const QList<QAction *> groups = presets->actions();
        // The groups follow the order of the style choices, so index 1 is card, the style of this
        // rig, and its bold font marks it as the current one.
        QVERIFY(groups.at(1)->font().bold());
        QVERIFY(!groups.at(0)->font().bold());
        // t11 is ticked under the card group only; under bleed it sends that other style.
        QAction *cardT11 = findAction(groups.at(1)->menu(), QStringLiteral("1:1"));
        QAction *bleedT11 = findAction(groups.at(0)->menu(), QStringLiteral("1:1"));
        QVERIFY(cardT11->isChecked());
        QVERIFY(!bleedT11->isChecked());
        // Group 2 is standard margins, which leaves out single and pip and so has 10 entries.
        QCOMPARE(groups.at(2)->menu()->actions().size(), 10);
        rig.calls.clear();
        // Choosing a preset sends its name together with the style of the group it sits in, so the
        // same t11 entry changes card to bleed.
        bleedT11->trigger();
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutSet|%1|t11,bleed").arg(rig.editedText())});
        QCOMPARE(rig.layout().style, 0);
        delete menu;
    }

    // The menu cannot ask which input to use for studio. The fifth entry is therefore ticked to
    // show the current state but disabled, and the four before it stay unticked.
    void backgroundEntries()
    {
        LayoutUiRig rig(QStringLiteral("pm30"));
        rig.call(QStringLiteral("LayoutBackground"), QStringLiteral("1"), QStringLiteral("studio,%1").arg(keyText(rig.a)),
                 QStringLiteral("0"));
        QWidget tile;
        QMenu *menu = nullptr;
        ui::addLayoutMenu(menu, &tile, *rig.engine, rig.edited());
        QMenu *background = submenu(menu, QStringLiteral("배경"));
        QVERIFY(background);
        const QList<QAction *> entries = background->actions();
        QCOMPARE(entries.size(), 5);
        QCOMPARE(entries.last()->text(), QStringLiteral("스튜디오 (고른 입력)"));
        QVERIFY(entries.last()->isChecked());
        QVERIFY(!entries.last()->isEnabled());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!entries.at(i)->isChecked());
        rig.calls.clear();
        findAction(background, QStringLiteral("단색 (틈 색)"))->trigger();
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutBackground|%1|solid").arg(rig.editedText())});
        // 4 is the stored type for solid.
        QCOMPARE(rig.layout().backgroundType, 4);
        delete menu;
    }

    // The menu entries send toggling calls with an empty value, unlike the check boxes of the
    // options panel, which send an explicit off or on. The guides call has no input either, since
    // the switch is shared.
    void switchesAndRelease()
    {
        LayoutUiRig rig(QStringLiteral("t11"));
        rig.call(QStringLiteral("LayoutSetBox"), QStringLiteral("1"), QStringLiteral("1,%1").arg(keyText(rig.a)));
        QWidget tile;
        QMenu *menu = nullptr;
        ui::addLayoutMenu(menu, &tile, *rig.engine, rig.edited());
        QAction *tags = findAction(menu, QStringLiteral("이름표"));
        QAction *guides = findAction(menu, QStringLiteral("인물 크기 안내선 (미리보기)"));
        QVERIFY(tags->isChecked());
        QVERIFY(!guides->isChecked());
        rig.calls.clear();
        tags->trigger();
        guides->trigger();
        findAction(menu, QStringLiteral("뉴스 화면 구성 해제 (레이어는 그대로)"))->trigger();
        QCOMPARE(rig.calls, (QStringList{QStringLiteral("LayoutNameTagsOnOff|%1|").arg(rig.editedText()),
                                         QStringLiteral("LayoutSizeGuides||"),
                                         QStringLiteral("LayoutClear|%1|").arg(rig.editedText())}));
        QVERIFY(rig.layouts->layoutSizeGuidesOn());
        // Clearing empties the preset name, but the layer put into box 1 beforehand must still
        // hold A.
        QVERIFY(rig.layout().preset.isEmpty());
        QCOMPARE(rig.slot(0), rig.a);
        delete menu;
    }

    void menuPlacement()
    {
        LayoutUiRig rig(QStringLiteral("pip"));
        QWidget tile;
        // A has no layout, so the call must leave the pointer null and not create an empty menu.
        QMenu *none = nullptr;
        ui::addLayoutMenu(none, &tile, *rig.engine, rig.a);
        QVERIFY(!none);
        // A tile whose picture menu already has entries gets the layout entries in a submenu.
        QMenu *menu = new QMenu(&tile);
        menu->addAction(QStringLiteral("own"));
        QMenu *held = menu;
        ui::addLayoutMenu(held, &tile, *rig.engine, rig.edited());
        QCOMPARE(held, menu);
        // The entry that was there, then a separator, then one submenu: three actions in all, and
        // the menu itself is not replaced.
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 3);
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(actions.at(2)->text(), QStringLiteral("뉴스 화면 구성"));
        QVERIFY(findAction(actions.at(2)->menu(), QStringLiteral("화면 구성 편집...")));
        delete menu;
        // The tile's own picture menu carries them too.
        std::unique_ptr<QMenu> picture(ui::buildPictureMenu(&tile, *rig.engine, rig.state().inputs.at(0), false));
        QVERIFY(picture);
        QVERIFY(findAction(picture.get(), QStringLiteral("화면 구성 편집...")));
    }

    void layersPanelFollowsTheLayout()
    {
        LayoutUiRig rig;
        ui::LayersTab tab(rig.engine.get(), rig.edited(), nullptr);
        auto *panel = tab.findChild<ui::LayoutLayersPanel *>(QStringLiteral("newsLayoutPanel"));
        QVERIFY(panel);
        // The tab is never shown, so isVisible() would be false whatever the panel does.
        // isHidden() reads the panel's own flag and still tells the two cases apart.
        QVERIFY(panel->isHidden());
        rig.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("pm40"), QStringLiteral("0"));
        QVERIFY(panel->isHidden()); // at the next turn of the event loop
        QTRY_VERIFY(!panel->isHidden());
        auto *title = panel->findChild<QPushButton *>(QStringLiteral("newsLayoutPanelTitle"));
        // The title ends in a down arrow while the options are unfolded and in a right arrow when
        // they are folded.
        QVERIFY2(title->text().endsWith(QStringLiteral("  \u25BE")), qPrintable(title->text()));
        QVERIFY(title->text().startsWith(QStringLiteral("뉴스 화면 구성 옵션 · ")));
        QVERIFY(tab.preferredHeight() >= panel->preferredHeight());

        // Box 1 is filled before clearing so that the last check can tell that the layers survive.
        // The panel hides again because the input no longer has a preset, not because of the click
        // itself.
        rig.call(QStringLiteral("LayoutSetBox"), QStringLiteral("1"), QStringLiteral("1,%1").arg(keyText(rig.a)));
        rig.calls.clear();
        panel->findChild<QPushButton *>(QStringLiteral("newsLayoutClear"))->click();
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutClear|%1|").arg(rig.editedText())});
        QTRY_VERIFY(panel->isHidden());
        QCOMPARE(rig.slot(0), rig.a);
    }

    // The folded state is one setting, written as soon as it is toggled. A panel created
    // afterwards for another input reads it and starts folded.
    void foldingIsRememberedForEveryInput()
    {
        LayoutUiRig rig(QStringLiteral("pm40"));
        rig.call(QStringLiteral("LayoutSet"), keyText(rig.a), QStringLiteral("t11"), QStringLiteral("0"));
        ui::LayoutLayersPanel panel(*rig.engine, rig.edited());
        QVERIFY(panel.isExpanded());
        panel.toggleExpanded();
        QVERIFY(panel.options()->isHidden());
        QCOMPARE(QSettings().value(QStringLiteral("layers/newsOptionsExpanded")).toBool(), false);
        ui::LayoutLayersPanel other(*rig.engine, rig.a);
        QVERIFY(!other.isExpanded());
        QVERIFY(other.options()->isHidden());
        QVERIFY(other.findChild<QPushButton *>(QStringLiteral("newsLayoutPanelTitle"))->text().endsWith(QStringLiteral("  \u25B8")));

        // Folded options are not reloaded; unfolding reloads them at once.
        auto *framing = panel.options()->findChild<QComboBox *>(QStringLiteral("layoutFraming"));
        rig.call(QStringLiteral("LayoutFraming"), QStringLiteral("1"), QStringLiteral("CU"), QStringLiteral("0"));
        panel.refresh();
        // The engine already holds CU, but the folded options still show the old MCU because
        // refresh() skipped them.
        QCOMPARE(framing->currentData().toString(), QStringLiteral("MCU"));
        panel.toggleExpanded();
        QCOMPARE(framing->currentData().toString(), QStringLiteral("CU"));
        // Ending unfolded also puts the stored setting back to true, so later panels in this
        // process start unfolded.
        QCOMPARE(QSettings().value(QStringLiteral("layers/newsOptionsExpanded")).toBool(), true);
    }

    void titleOfAnUnknownPreset()
    {
        LayoutUiRig rig(QStringLiteral("pm40"));
        // Writes the name straight into the state, so no layout function gets to judge it.
        rig.engine->mutableState().inputs[0].newsGraphics.layout.preset = QStringLiteral("studio9");
        ui::LayoutLayersPanel panel(*rig.engine, rig.edited());
        QVERIFY(!panel.isHidden());
        // The arrow follows two spaces, so the part before them is the bare title. A name without
        // a known label is shown as it is stored.
        QCOMPARE(panel.findChild<QPushButton *>(QStringLiteral("newsLayoutPanelTitle"))->text().section(QStringLiteral("  "), 0, 0),
                 QStringLiteral("뉴스 화면 구성 옵션 · studio9"));
    }
};

VASK_TEST_CLASS(LayoutWindowTest)
#include "tst_layoutwindow.moc"
