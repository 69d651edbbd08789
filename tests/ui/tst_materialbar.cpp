// The material bar of a layout input against the real layout functions: when it shows, which
// box it starts on, the place it reads, and stepping a box's list from it, which the program
// scene follows.
#include "common/testmain.h"
#include "layoutuirig.h"
#include "materialrig.h"
#include "ui/inputsettings/layerstab.h"
#include "ui/layouteditor/materialbar.h"
#include "ui/layouteditor/materiallistwindow.h"
#include "ui/showonce.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using materialtest::MaterialRig;

namespace materialbartest {

// Puts a bar on a page over the engine rig. The bar is made in the constructor body because the
// base has to build the engine first. On the way out the page, a member, is destroyed before the
// base and takes its child bar along, so the bar never outlives the engine it refers to.
struct MaterialBarRig : MaterialRig
{
    QWidget page;
    MaterialBar *bar = nullptr;

    MaterialBarRig()
    {
        bar = new MaterialBar(*engine, studio, &page);
        // The page must be on screen, since isVisible() is true for a child only when its parents
        // are shown too. The bar has to hide itself explicitly to stay hidden after this.
        page.show();
    }
    // The children are found by object name. Renaming one in the bar makes findChild() return
    // null, and these helpers use the result without a check.
    QComboBox *box() const { return bar->findChild<QComboBox *>(QStringLiteral("materialBarBox")); }
    QPushButton *button(const char *name) const { return bar->findChild<QPushButton *>(QLatin1String(name)); }
    QString position() const { return bar->findChild<QLabel *>(QStringLiteral("materialBarPosition"))->text(); }
    // The item data carries the box index counted from 0, while the item text shows the number
    // counted from 1.
    int chosenBox() const { return box()->currentData().toInt(); }
    // The engine's signals reach the bar one event-loop turn later.
    void settle() { QCoreApplication::processEvents(); }
};

} // namespace materialbartest

using materialbartest::MaterialBarRig;

// Two ways of counting meet in these tests. The bar's chosen box is an index from 0, while the
// engine's layout functions and the rig's helpers take box numbers from 1, so index 1 in the bar
// goes with "2" in a call. The bar's own text and visibility are waited for with QTRY, because it
// hears of engine changes only when events are processed.
class MaterialBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsOnceALayoutIsSet_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("tips");
        // The bar starts on the first box with the material role: index 1 in pm30, where a person
        // box comes first, and index 0 in mp70. remote12 has no material box, so it falls back to
        // the first box of all.
        QTest::addRow("first material box") << QStringLiteral("pm30") << 1
                                            << QStringList{"상자 1 · 사람", "상자 2 · 자료"};
        QTest::addRow("material first") << QStringLiteral("mp70") << 0 << QStringList{"상자 1 · 자료", "상자 2 · 사람"};
        QTest::addRow("no material box") << QStringLiteral("remote12") << 0
                                         << QStringList{"상자 1 · 사람", "상자 2 · 원격", "상자 3 · 원격"};
    }
    void showsOnceALayoutIsSet()
    {
        QFETCH(QString, preset);
        QFETCH(int, box);
        QFETCH(QStringList, tips);
        MaterialBarRig rig;
        QVERIFY(rig.bar->isHidden());
        rig.setLayout(preset);
        QTRY_VERIFY(rig.bar->isVisible());
        QCOMPARE(rig.chosenBox(), box);
        QStringList texts;
        QStringList shownTips;
        // The rows show bare numbers to keep the bar narrow in text; number and role together are
        // found in each row's tooltip, so both are collected.
        for (int i = 0; i < rig.box()->count(); ++i) {
            texts << rig.box()->itemText(i);
            shownTips << rig.box()->itemData(i, Qt::ToolTipRole).toString();
        }
        QCOMPARE(shownTips, tips);
        QCOMPARE(texts.first(), QStringLiteral("1"));
        // The tooltip of the closed combo box names the chosen box, so it has to change along with
        // the choice.
        QCOMPARE(rig.box()->toolTip(), QStringLiteral("자료 목록을 넘길 상자: ") + tips.at(box));
        // Clearing the layout leaves no boxes to step through, and the bar hides again.
        QVERIFY(rig.call(QStringLiteral("LayoutClear"), rig.studioText()).ok);
        QTRY_VERIFY(rig.bar->isHidden());
    }

    void readsThePlaceInTheList_data()
    {
        QTest::addColumn<int>("listed"); // cameras 1..listed
        QTest::addColumn<int>("select"); // LayoutMaterialSelect index, 0 none
        QTest::addColumn<bool>("removeListed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("steps");
        QTest::addRow("empty list") << 0 << 0 << false << QStringLiteral("0 / 0") << false;
        // The en dash stands for a box whose shown input is not in its list. Stepping stays
        // possible then, as the list still has entries to go to.
        QTest::addRow("shown outside the list") << 3 << 0 << false << QStringLiteral("\u2013 / 3") << true;
        QTest::addRow("second of three") << 3 << 2 << false << QStringLiteral("2 / 3") << true;
        // Inputs that no longer exist do not count, so a list of two removed cameras reads "0 / 0"
        // and cannot be stepped, just like an empty one.
        QTest::addRow("only removed inputs") << 2 << 1 << true << QStringLiteral("0 / 0") << false;
    }
    void readsThePlaceInTheList()
    {
        QFETCH(int, listed);
        QFETCH(int, select);
        QFETCH(bool, removeListed);
        QFETCH(QString, text);
        QFETCH(bool, steps);
        MaterialBarRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        // Empties box 2 first, so that a listed camera is on show there only if the row selects
        // one. Otherwise an input placed by the preset could turn the dash into a number.
        QVERIFY(rig.call(QStringLiteral("LayoutSetBox"), rig.studioText(), QStringLiteral("2,None")).ok);
        for (int n = 1; n <= listed; ++n)
            rig.addMaterial(2, rig.key(n));
        // The argument is the box number and the place in its list, both from 1: "2,2" shows the
        // second material in box 2 and gives "2 / 3".
        if (select)
            QVERIFY(rig.call(QStringLiteral("LayoutMaterialSelect"), rig.studioText(), QStringLiteral("2,%1").arg(select)).ok);
        if (removeListed) {
            for (int n = listed; n >= 1; --n)
                QVERIFY(rig.call(QStringLiteral("RemoveInput"), MaterialRig::text(rig.key(n))).ok);
        }
        // Lets the pending engine signals arrive before the text is read, so that an earlier text
        // which happens to match is not taken for the result.
        rig.settle();
        QTRY_COMPARE(rig.position(), text);
        QCOMPARE(rig.button("materialBarPrev")->isEnabled(), steps);
        QCOMPARE(rig.button("materialBarNext")->isEnabled(), steps);
        // The list button must work even with an empty list, since stepping is the only thing that
        // needs entries.
        QVERIFY(rig.button("materialBarOpen")->isEnabled());
    }

    void stepsTheBoxOnProgram()
    {
        MaterialBarRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        for (int n = 1; n <= 3; ++n)
            rig.addMaterial(2, rig.key(n));
        QVERIFY(rig.call(QStringLiteral("LayoutMaterialSelect"), rig.studioText(), QStringLiteral("2,1")).ok);
        QTRY_COMPARE(rig.position(), QStringLiteral("1 / 3"));
        // Remembers the length of the call log, so that the next check sees only what the click
        // sent and not the setup.
        const qsizetype from = rig.sent.size();
        rig.button("materialBarNext")->click();
        // One click makes exactly one call, with the bar's box index 1 turned into box number 2.
        QCOMPARE(rig.calls(from), QStringList{QStringLiteral("LayoutMaterialNext 2")});
        QCOMPARE(rig.sent.constLast().input, rig.studioText());
        // Both the layout's box and the program scene have moved by the time click() returns; only
        // the bar's label needs a turn of the event loop.
        QCOMPARE(rig.shown(2), rig.key(2));
        QCOMPARE(rig.programShows(2), rig.key(2));
        QTRY_COMPARE(rig.position(), QStringLiteral("2 / 3"));
        rig.button("materialBarNext")->click();
        QCOMPARE(rig.programShows(2), rig.key(3));
        QTRY_COMPARE(rig.position(), QStringLiteral("3 / 3"));
        // At the end the engine refuses the step and nothing changes.
        rig.button("materialBarNext")->click();
        // The button stays enabled at the last entry and still sends the call. The engine is the
        // one that says no, so the log gets an entry that is not ok.
        QCOMPARE(rig.sent.constLast().function, QStringLiteral("LayoutMaterialNext"));
        QVERIFY(!rig.sent.constLast().ok);
        QCOMPARE(rig.programShows(2), rig.key(3));
        // Going back from "3 / 3" must land on 2, which also shows that the refused step did not
        // move the place.
        rig.button("materialBarPrev")->click();
        QCOMPARE(rig.calls(rig.sent.size() - 1), QStringList{QStringLiteral("LayoutMaterialPrev 2")});
        QCOMPARE(rig.programShows(2), rig.key(2));
        QTRY_COMPARE(rig.position(), QStringLiteral("2 / 3"));
    }

    // The composed program picture: box 2 of a person + material layout changes colour.
    void programPictureFollowsTheSteps()
    {
        layoutui::LayoutUiRig rig(QStringLiteral("pm30"));
        // Puts the layout on program by writing the state directly, which tells nobody, so
        // markChanged() has to follow.
        rig.engine->mutableState().output = rig.edited();
        rig.engine->markChanged();
        for (const QUuid &key : {rig.a, rig.b, rig.c})
            QVERIFY(rig.call(QStringLiteral("LayoutMaterialAdd"), rig.editedText(), QStringLiteral("2,") + key.toString(QUuid::WithoutBraces)).ok);
        QVERIFY(rig.call(QStringLiteral("LayoutMaterialSelect"), rig.editedText(), QStringLiteral("2,1")).ok);
        QWidget page;
        // Made after the layout and its list exist, so the bar has to pick up box 2 from the
        // present state and not from a later change. The page is declared after the rig and
        // therefore goes first.
        auto *bar = new MaterialBar(*rig.engine, rig.edited(), &page);
        page.show();
        // The sampled point lies in box 2. With inputs a, b and c listed in that order, the steps
        // go from red to blue to green and back to blue.
        QVERIFY(layoutui::near(rig.programAt(rig.programAfter(), 1232, 506), Qt::red));
        auto *next = bar->findChild<QPushButton *>(QStringLiteral("materialBarNext"));
        next->click();
        QVERIFY(layoutui::near(rig.programAt(rig.programAfter(), 1232, 506), Qt::blue));
        next->click();
        QVERIFY(layoutui::near(rig.programAt(rig.programAfter(), 1232, 506), Qt::green));
        bar->findChild<QPushButton *>(QStringLiteral("materialBarPrev"))->click();
        QVERIFY(layoutui::near(rig.programAt(rig.programAfter(), 1232, 506), Qt::blue));
    }

    void keepsTheChosenBoxWhileItExists()
    {
        MaterialBarRig rig;
        rig.setLayout(QStringLiteral("remote12"));
        QTRY_VERIFY(rig.bar->isVisible());
        // Row 2 is box 3, so the material is added to box number 3 below. The text "– / 1" then
        // shows that the bar reads that box's list and that the refresh kept the choice.
        rig.box()->setCurrentIndex(2);
        rig.addMaterial(3, rig.key(1));
        QTRY_COMPARE(rig.position(), QStringLiteral("\u2013 / 1"));
        QCOMPARE(rig.chosenBox(), 2);
        rig.setLayout(QStringLiteral("pm30")); // box 3 is gone
        // pm30 has two boxes, so index 2 no longer exists. The choice falls to the first box, not
        // to the material box at index 1 on which a new bar would start.
        QTRY_COMPARE(rig.box()->count(), 2);
        QCOMPARE(rig.chosenBox(), 0);
    }

    void offersAtMostTenBoxes()
    {
        MaterialBarRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        // The boxes are added straight to the engine's record, beyond what the preset gives. No
        // signal follows from that, so refresh() is called by hand.
        InputItem &item = rig.input(4);
        while (item.newsGraphics.layout.boxes.size() < 12)
            item.newsGraphics.layout.boxes << news::LayoutBox();
        rig.bar->refresh();
        // Twelve boxes exist but only ten are offered, the last row being index 9 with the text
        // "10".
        QCOMPARE(rig.box()->count(), 10);
        QCOMPARE(rig.box()->itemText(9), QStringLiteral("10"));
    }

    // The layers tab of the input settings window hosts the bar among its template buttons.
    void layersTabHoldsTheBar()
    {
        MaterialRig rig;
        LayersTab tab(rig.engine.get(), rig.studio, nullptr);
        tab.show();
        auto *bar = tab.findChild<MaterialBar *>(QStringLiteral("materialBar"));
        QVERIFY(bar);
        // The tab is already shown at this point, so the bar is hidden because no layout is set
        // and not because its parent is.
        QVERIFY(bar->isHidden());
        rig.setLayout(QStringLiteral("pm30"));
        QTRY_VERIFY(bar->isVisible());
        QPushButton *exportButton = nullptr;
        QPushButton *addButton = nullptr;
        // The neighbours are recognised by their visible text among the direct children of the
        // bar's parent. Changing a button's wording therefore breaks this search, and both
        // pointers are checked before use.
        for (QPushButton *button : bar->parentWidget()->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
            if (button->text() == QStringLiteral("내보내기"))
                exportButton = button;
            if (button->text() == QStringLiteral("추가"))
                addButton = button;
        }
        QVERIFY(exportButton && addButton);
        // The three widgets share one parent, so their geometries can be compared: export, then
        // the bar, then add, with no overlap.
        QVERIFY(exportButton->geometry().right() < bar->geometry().left());
        QVERIFY(bar->geometry().right() < addButton->geometry().left());
    }

    void listButtonOpensTheBoxWindow()
    {
        MaterialBarRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        QTRY_VERIFY(rig.bar->isVisible());
        // The window opens on the bar's chosen box, index 1 for pm30, and belongs to the window
        // that holds the bar rather than to the bar itself.
        rig.button("materialBarOpen")->click();
        QPointer<MaterialListWindow> window = openWindow<MaterialListWindow>(rig.studio);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->currentBox(), 1);
        QCOMPARE(window->parentWidget(), &rig.page);
        window->close();
        // Closing has to delete the window, not just hide it. The deletion is deferred, so the
        // test waits for the pointer to clear.
        QTRY_VERIFY(window.isNull());
    }
};

VASK_TEST_CLASS(MaterialBarTest)
#include "tst_materialbar.moc"
