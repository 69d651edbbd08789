// The material list window and the box menu against the real layout functions: one window per
// layout input, the list as the engine keeps it, its buttons, reordering, drops of tiles and
// files, the fade time and the program-drop setting; the menu's entries per box.
#include "common/testmain.h"
#include "materialrig.h"
#include "ui/layouteditor/layoutboxmap.h"
#include "ui/layouteditor/layouteditor.h"
#include "ui/layouteditor/layoutwindow.h"
#include "ui/layouteditor/materialboxes.h"
#include "ui/layouteditor/materialinstall.h"
#include "ui/layouteditor/materialboxmenu.h"
#include "ui/layouteditor/materiallistwindow.h"
#include "ui/layouteditor/sourcepopup.h"
#include "ui/showonce.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using materialtest::MaterialRig;

namespace materiallisttest {

// Ties one material list window to the rig's engine. The box number in prepare() counts from 1 and
// the index in open() from 0, so open(1) shows the list that prepare(…, 2, …) filled.
struct MaterialWindowRig : MaterialRig
{
    QWidget page;
    // Becomes null by itself when the window is destroyed, so a test can watch it to see the
    // window close.
    QPointer<MaterialListWindow> window;

    MaterialWindowRig() { page.show(); }
    // The body of a destructor runs before the members and the base are destroyed, so the window
    // goes while the page and the engine it was opened on still exist. Deleting a null pointer
    // does nothing, which covers a test that opened no window or saw it close.
    ~MaterialWindowRig()
    {
        delete window.data();
    }

    // Box n's list holds cameras of the given numbers; the box shows the one at `select` (0: none).
    void prepare(const QString &preset, int box, const QList<int> &cameras, int select)
    {
        setLayout(preset);
        for (int n : cameras)
            addMaterial(box, key(n));
        // `select` is a position in the list, not a camera number: with cameras {1, 14} and select
        // 2 the box shows input 14. A failed QVERIFY here returns from prepare() only, and the
        // test itself runs on.
        if (select)
            QVERIFY(call(QStringLiteral("LayoutMaterialSelect"), studioText(), QStringLiteral("%1,%2").arg(box).arg(select)).ok);
    }
    // Must run before list(), button(), position(), rows() or dropOnList(), which all go through
    // `window` without a null check.
    MaterialListWindow &open(int box)
    {
        window = openMaterialListWindow(*engine, studio, box, &page);
        return *window;
    }
    // The children are found by object name, so renaming one in the window's code makes these
    // lookups return null.
    QListWidget *list() const { return window->findChild<QListWidget *>(QStringLiteral("materialList")); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(QLatin1String(name)); }
    QString position() const { return window->findChild<QLabel *>(QStringLiteral("materialPosition"))->text(); }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // The camera number fills both the input number and the title: row(1, 2) gives "1.  2  Camera
    // 2". It therefore fits only inputs that are titled "Camera" plus their own number.
    QString row(int n, int camera) const { return QStringLiteral("%1.  %2  Camera %2").arg(n).arg(camera); }

    // A drag from outside the list dropped onto its viewport; whether the drop was taken.
    bool dropOnList(const QMimeData &mime)
    {
        // An item view receives its drag and drop events on the viewport, not on the list widget
        // itself.
        QWidget *viewport = list()->viewport();
        const QPoint at = viewport->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        // As in a real drag, a refused enter event means that no drop follows.
        if (!enter.isAccepted())
            return false;
        // sendEvent() delivers at once, so the accepted flag can be read right after it.
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    }
};

// Separators appear as "-" instead of being left out, so an index in the returned list is also the
// index in menu->actions().
QStringList materialMenuTexts(const QMenu *menu)
{
    QStringList out;
    for (const QAction *action : menu->actions())
        out << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return out;
}

} // namespace materiallisttest

using materiallisttest::MaterialWindowRig;
using materiallisttest::materialMenuTexts;

// A slot whose name ends in _data supplies the rows for the slot of the same name without that
// ending, which then runs once per row.
class MaterialListWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneWindowPerInput()
    {
        MaterialWindowRig rig;
        // Only box 3 gets a list, so the rows compared below can come only from the box that the
        // second call switches to.
        rig.prepare(QStringLiteral("remote12"), 3, {1, 2}, 0);
        MaterialListWindow &first = rig.open(0);
        QCOMPARE(first.windowTitle(), QStringLiteral("자료 목록 - Studio"));
        QCOMPARE(first.currentBox(), 0);
        QCOMPARE(first.parentWidget(), &rig.page);
        QVERIFY(first.testAttribute(Qt::WA_DeleteOnClose));
        // Asking again for the same input returns the open window and moves it to the requested
        // box, index 2, which the chooser shows as box 3. The different parent passed here does
        // not lead to a second window.
        MaterialListWindow *again = openMaterialListWindow(*rig.engine, rig.studio, 2, nullptr);
        QCOMPARE(again, &first);
        QCOMPARE(first.currentBox(), 2);
        QCOMPARE(rig.rows(), (QStringList{rig.row(1, 1), rig.row(2, 2)}));
        QCOMPARE(rig.window->findChild<QComboBox *>(QStringLiteral("materialBox"))->currentText(),
                 QStringLiteral("상자 3 · 원격"));
    }

    void closesWhenTheLayoutIsCleared()
    {
        MaterialWindowRig rig;
        rig.prepare(QStringLiteral("pm30"), 2, {1}, 0);
        rig.open(1);
        QVERIFY(rig.call(QStringLiteral("LayoutClear"), rig.studioText()).ok);
        // A window with WA_DeleteOnClose is destroyed from the event loop, so the check keeps
        // processing events until the pointer is null.
        QTRY_VERIFY(rig.window.isNull());
        QVERIFY(!openWindow<MaterialListWindow>(rig.studio));
        QVERIFY(!openMaterialListWindow(*rig.engine, rig.studio, 0, &rig.page)); // nothing to edit now
    }

    void buttonsFollowTheList_data()
    {
        QTest::addColumn<QList<int>>("cameras");
        // Position of the shown entry counted from 1, or 0 when the box shows nothing from its
        // list.
        QTest::addColumn<int>("select");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::addRow("empty") << QList<int>() << 0 << QStringLiteral("0 / 0") << false << false;
        QTest::addRow("first of three") << QList<int>{1, 2, 3} << 1 << QStringLiteral("1 / 3") << false << true;
        QTest::addRow("last of three") << QList<int>{1, 2, 3} << 3 << QStringLiteral("3 / 3") << true << false;
        // Camera 2 is entry 1 of its list, so the position reads "1 / 1", and with one entry there
        // is nowhere to step to.
        QTest::addRow("single entry on air") << QList<int>{2} << 1 << QStringLiteral("1 / 1") << false << false;
        // With an unlisted input in the box the position is a dash, and both step buttons stay
        // usable because the list still has entries to go to.
        QTest::addRow("shows another input") << QList<int>{1, 2} << 0 << QStringLiteral("\u2013 / 2") << true << true;
    }
    void buttonsFollowTheList()
    {
        QFETCH(QList<int>, cameras);
        QFETCH(int, select);
        QFETCH(QString, position);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        MaterialWindowRig rig;
        rig.prepare(QStringLiteral("pm30"), 2, cameras, select);
        // The row with cameras but no selection needs a box that shows something outside its list:
        // input 3 goes into box 2, whose list holds 1 and 2.
        if (!select && !cameras.isEmpty())
            QVERIFY(rig.call(QStringLiteral("LayoutSetBox"), rig.studioText(), QStringLiteral("2,") + MaterialRig::text(rig.key(3))).ok);
        rig.open(1);
        QCOMPARE(rig.list()->count(), cameras.size());
        QCOMPARE(rig.position(), position);
        QCOMPARE(rig.button("materialPrev")->isEnabled(), previous);
        QCOMPARE(rig.button("materialNext")->isEnabled(), next);
        QCOMPARE(rig.button("materialRemove")->isEnabled(), !cameras.isEmpty());
        QVERIFY(rig.button("materialAddFiles")->isEnabled());
        QVERIFY(rig.button("materialAddInput")->isEnabled());
        // The bold entry is the one the box shows. With select 0 no index satisfies i + 1 ==
        // select, so no row may be bold.
        for (int i = 0; i < rig.list()->count(); ++i)
            QCOMPARE(rig.list()->item(i)->font().bold(), i + 1 == select);
    }

    void elevenEntries()
    {
        MaterialWindowRig rig;
        // The rig starts with three cameras and the studio as input 4, so the eight new inputs get
        // the numbers 5 to 12.
        rig.addInputs(8, QStringLiteral("Still"));
        QList<int> all;
        // Input 4 is skipped because it is the studio whose layout is being edited. Three cameras
        // and eight stills make the eleven entries.
        for (int n : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12})
            all << n;
        rig.setLayout(QStringLiteral("pm30"));
        for (int n : all)
            rig.addMaterial(2, rig.key(n));
        // Entry 11 is the row with index 10, the one expected to be bold below.
        QVERIFY(rig.call(QStringLiteral("LayoutMaterialSelect"), rig.studioText(), QStringLiteral("2,11")).ok);
        rig.open(1);
        QCOMPARE(rig.list()->count(), 11);
        QCOMPARE(rig.position(), QStringLiteral("11 / 11"));
        QVERIFY(rig.list()->item(10)->font().bold());
    }

    void buttonsRunTheMaterialFunctions()
    {
        MaterialWindowRig rig;
        rig.prepare(QStringLiteral("pm30"), 2, {1, 2, 3}, 1);
        rig.open(1);
        rig.button("materialNext")->click();
        QCOMPARE(rig.shown(2), rig.key(2));
        QCOMPARE(rig.position(), QStringLiteral("2 / 3"));
        rig.button("materialPrev")->click();
        QCOMPARE(rig.shown(2), rig.key(1));
        // Emitting the signal stands for a double click. Item 2 is the third entry, and it must
        // reach both the box and the program.
        emit rig.list()->itemDoubleClicked(rig.list()->item(2));
        QCOMPARE(rig.shown(2), rig.key(3));
        QCOMPARE(rig.programShows(2), rig.key(3));
        QVERIFY(rig.list()->item(2)->font().bold());
        // The current row and the shown entry are separate: camera 3 is in the box while row 0,
        // camera 1, is the one that gets removed.
        rig.list()->setCurrentRow(0);
        rig.button("materialRemove")->click();
        QCOMPARE(rig.materials(2), (QList<QUuid>{rig.key(2), rig.key(3)}));
        // The remaining entries are renumbered from 1, so camera 2 moves from row 2 to row 1.
        QCOMPARE(rig.rows(), (QStringList{rig.row(1, 2), rig.row(2, 3)}));
        QCOMPARE(rig.list()->currentRow(), 0);
        // Marks the end of the calls sent so far, so that calls(from) returns only what follows.
        const qsizetype from = rig.sent.size();
        // Row -1 means no current row. removeCurrent() is called directly and must then send
        // nothing.
        rig.list()->setCurrentRow(-1);
        rig.window->removeCurrent();
        QCOMPARE(rig.calls(from), QStringList());
    }

    void reorderByDragging_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("before"); // the model's destination row
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<int>>("order");
        // A model move names the row to insert before, counted while the moved row is still in
        // place. Moving row 0 before row 3 therefore ends at index 2, sent as "2,1,3": box 2, from
        // position 1 to position 3.
        QTest::addRow("row 1 below row 3") << 0 << 3 << QStringLiteral("2,1,3") << QList<int>{2, 3, 1, 5};
        // Going up needs no such correction: row 2 before row 0 becomes position 3 to position 1.
        QTest::addRow("row 3 to the top") << 2 << 0 << QStringLiteral("2,3,1") << QList<int>{3, 1, 2, 5};
    }
    void reorderByDragging()
    {
        QFETCH(int, from);
        QFETCH(int, before);
        QFETCH(QString, value);
        QFETCH(QList<int>, order);
        MaterialWindowRig rig;
        // Titled to match its number because row() builds the expected text from the number alone.
        rig.addInput(QStringLiteral("Camera 5")); // input 5
        rig.prepare(QStringLiteral("pm30"), 2, {1, 2, 3, 5}, 1);
        rig.open(1);
        const qsizetype sentBefore = rig.sent.size();
        // The list's internal move ends in the same model call.
        QVERIFY(rig.list()->model()->moveRow(QModelIndex(), from, QModelIndex(), before));
        // The comparison is with the whole list of calls since the move, so a second command sent
        // by the following refresh would fail it too.
        QTRY_COMPARE(rig.calls(sentBefore), QStringList{QStringLiteral("LayoutMaterialMove ") + value});
        QList<QUuid> expected;
        QStringList rows;
        // rows.size() is read before the new text is appended, which gives row numbers from 1. For
        // the order 2, 3, 1, 5 the third text is "3.  1  Camera 1".
        for (int n : order) {
            expected << rig.key(n);
            rows << rig.row(int(rows.size()) + 1, n);
        }
        QCOMPARE(rig.materials(2), expected);
        QCOMPARE(rig.rows(), rows);
    }

    void dropsOfTilesAndFiles()
    {
        MaterialWindowRig rig;
        rig.prepare(QStringLiteral("pm30"), 2, {1}, 1);
        rig.open(1);
        // A tile already listed: the engine refuses it, no popup.
        QMimeData listed;
        MaterialRig::addKey(listed, rig.key(1));
        // The drop counts as taken even though the list does not change, so the return value alone
        // does not tell whether something was added.
        QVERIFY(rig.dropOnList(listed));
        QCOMPARE(rig.materials(2), QList<QUuid>{rig.key(1)});
        QVERIFY(!rig.window->findChild<SourcePopup *>());
        // A new tile is appended and not put on air.
        QMimeData tile;
        MaterialRig::addKey(tile, rig.key(2));
        QVERIFY(rig.dropOnList(tile));
        QCOMPARE(rig.materials(2), (QList<QUuid>{rig.key(1), rig.key(2)}));
        QCOMPARE(rig.shown(2), rig.key(1));
        // Two image files: two new inputs at the end of the list and one popup for both.
        const qsizetype inputs = rig.state().inputs.size();
        auto files = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("a.png")), rig.imageFile(QStringLiteral("b.png"))});
        QVERIFY(rig.dropOnList(*files));
        QCOMPARE(rig.state().inputs.size(), inputs + 2);
        // Entries 0 and 1 are the two cameras, so the first of the new images is at index 2.
        const QList<QUuid> list = rig.materials(2);
        QCOMPARE(list.size(), 4);
        QCOMPARE(rig.engine->findInput(list.at(2))->type, InputKind::Image);
        QCOMPARE(rig.list()->count(), 4);
        // The search covers the whole window, so a popup for each file would show up here as two.
        const QList<SourcePopup *> popups = rig.window->findChildren<SourcePopup *>();
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.first()->findChild<QLabel *>()->text(), QStringLiteral("새 입력 2개 · 출처 (선택)"));
        popups.first()->close();
        // Text is refused and consumed.
        QMimeData text;
        // The mime data holds the URL of a text file, not plain text, so the refusal depends on
        // the kind of file.
        text.setUrls({QUrl::fromLocalFile(rig.plainFile(QStringLiteral("notes.txt")))});
        QVERIFY(!rig.dropOnList(text));
        QCOMPARE(rig.materials(2).size(), 4);
    }

    void filesChosenInTheDialogAreDropped()
    {
        MaterialWindowRig rig;
        rig.prepare(QStringLiteral("pm30"), 2, {}, 0);
        rig.open(1);
        auto files = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("c.png"))});
        // Calls the window's drop handler directly with file URLs, so no file dialog has to be
        // answered.
        QVERIFY(rig.window->dropMaterials(files.get()));
        QCOMPARE(rig.materials(2).size(), 1);
        QCOMPARE(rig.shown(2), QUuid()); // appended, not on air
        // The dash stands for a box that shows none of its listed entries, here because it shows
        // nothing at all.
        QCOMPARE(rig.position(), QStringLiteral("\u2013 / 1"));
        // Null mime data is a valid argument and is reported as not taken.
        QVERIFY(!rig.window->dropMaterials(nullptr));
    }

    void inputMenuOffersPlainInputs()
    {
        MaterialWindowRig rig;
        const QUuid other = rig.addInput(QStringLiteral("Other layout"));
        // Giving this input a layout of its own keeps it out of the menu, as the studio is kept
        // out. Only the three cameras remain.
        QVERIFY(rig.call(QStringLiteral("LayoutSet"), MaterialRig::text(other), QStringLiteral("t11")).ok);
        rig.prepare(QStringLiteral("pm30"), 2, {}, 0);
        rig.open(1);
        auto *menu = rig.button("materialAddInput")->menu();
        // The menu is not popped up here, so the signal that comes before showing is emitted by
        // hand and the entries are read after it.
        emit menu->aboutToShow();
        QCOMPARE(materialMenuTexts(menu), (QStringList{"1  Camera 1", "2  Camera 2", "3  Camera 3"}));
        menu->actions().at(1)->trigger();
        QCOMPARE(rig.materials(2), QList<QUuid>{rig.key(2)});
        QCOMPARE(rig.rows(), QStringList{rig.row(1, 2)});
    }

    void fadeTimeAndProgramDropSetting()
    {
        MaterialWindowRig rig;
        rig.prepare(QStringLiteral("pm30"), 2, {}, 0);
        rig.open(1);
        auto *fade = rig.window->findChild<QSpinBox *>(QStringLiteral("materialFade"));
        QCOMPARE(fade->value(), 300);
        QCOMPARE(fade->maximum(), 3000);
        fade->setValue(1200);
        // QSpinBox::setValue() does not emit editingFinished(), so the end of the edit is
        // signalled by hand before the stored value is read.
        emit fade->editingFinished();
        QCOMPARE(rig.studioItem().newsGraphics.layout.materialFade, 1200);
        auto *asks = rig.window->findChild<QCheckBox *>(QStringLiteral("materialProgramAsks"));
        QVERIFY(!asks->isChecked());
        asks->setChecked(true);
        // The setting is read through a free function, so it does not belong to this window or its
        // layout.
        QVERIFY(programDropAsks());
        // A refresh must show the stored values again and not fall back to the initial ones.
        rig.window->refresh();
        QVERIFY(asks->isChecked());
        QCOMPARE(fade->value(), 1200);
    }

    void boxMenuEntries()
    {
        MaterialWindowRig rig;
        // Image inputs 5 to 14: the ten most recent media inputs, the last first.
        for (int n = 1; n <= 10; ++n)
            rig.addInput(QStringLiteral("Still %1").arg(n), InputKind::Image);
        rig.prepare(QStringLiteral("pm30"), 1, {1, 14}, 2);
        QMenu menu;
        addMaterialBoxMenu(&menu, &rig.page, *rig.engine, rig.studio);
        auto *boxes = menu.findChild<QMenu *>(QStringLiteral("materialBoxMenu"));
        QVERIFY(boxes);
        QCOMPARE(boxes->title(), QStringLiteral("자료 상자"));
        // Box 1 shows the second of its two entries, hence "(2 / 2)". A box with an empty list has
        // no count in its title.
        QCOMPARE(materialMenuTexts(boxes), (QStringList{"상자 1 · 사람  (2 / 2)", "상자 2 · 자료"}));
        QMenu *first = boxes->actions().at(0)->menu();
        // A list entry reads position, input number, title: "2. 14  Still 10" is the second entry
        // and holds input 14.
        QStringList expected{"◀ 이전", "다음 ▶", "-", "1. 1  Camera 1", "2. 14  Still 10", "-", "최근 이미지·영상"};
        // The stills start at input 5, so the title number is n - 4: input 13 is "Still 9" and
        // input 7 is "Still 3".
        for (int n = 13; n >= 7; --n) // the eight recent ones less the listed 14
            expected << QStringLiteral("%1  Still %2").arg(n).arg(n - 4);
        expected << "-" << "자료 목록...";
        QCOMPARE(materialMenuTexts(first), expected);
        // Index 4 is the second list entry, the one in the box. Index 3 is the first entry, and
        // index 6 is the heading, which is disabled because it only labels what follows.
        QVERIFY(first->actions().at(4)->isChecked());
        QVERIFY(!first->actions().at(3)->isChecked());
        QVERIFY(!first->actions().at(6)->isEnabled());
        // Box 2 has an empty list: only the recent inputs and the window.
        QMenu *second = boxes->actions().at(1)->menu();
        QCOMPARE(materialMenuTexts(second).first(), QStringLiteral("-"));
        QCOMPARE(materialMenuTexts(second).at(1), QStringLiteral("최근 이미지·영상"));
        // A separator, the heading, eight recent inputs, another separator and the window entry
        // make 12.
        QCOMPARE(materialMenuTexts(second).size(), 1 + 1 + 8 + 2);

        first->actions().at(0)->trigger(); // previous
        QCOMPARE(rig.shown(1), rig.key(1));
        second->actions().at(2)->trigger(); // the most recent image, shown without joining the list
        QCOMPARE(rig.shown(2), rig.key(14));
        QVERIFY(rig.materials(2).isEmpty());
        second->actions().constLast()->trigger();
        // Handing the window to the rig makes sure it is deleted before the engine.
        rig.window = openWindow<MaterialListWindow>(rig.studio);
        QVERIFY(rig.window);
        QCOMPARE(rig.window->currentBox(), 1);
    }

    // The program hands the operations to the tile's layout menu and the editor's box map.
    void installedIntoTheLayoutEditor()
    {
        MaterialWindowRig rig;
        rig.prepare(QStringLiteral("pm30"), 2, {1}, 1);
        // Installs functions that are shared by the whole process, so addLayoutMenu() and the box
        // map below pick them up without being passed anything.
        installMaterialOperations();
        QMenu *menu = nullptr;
        // The menu pointer starts as null and is set by this call. The test then owns the menu and
        // deletes it.
        addLayoutMenu(menu, &rig.page, *rig.engine, rig.studio);
        QVERIFY(menu);
        QVERIFY(menu->findChild<QMenu *>(QStringLiteral("materialBoxMenu")));
        delete menu;

        LayoutEditor editor(*rig.engine, rig.studio);
        editor.resize(1200, 800);
        editor.show();
        auto *map = editor.findChild<LayoutBoxMap *>(QStringLiteral("layoutBoxMap"));
        QVERIFY(map);
        // Lets the pending show and layout events run, so that the map has its final size before a
        // box rectangle is read.
        QCoreApplication::processEvents();
        const QRectF box = map->boxRect(1);
        QVERIFY(!box.isEmpty());
        auto files = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("map.png"))});
        QVERIFY(map->dropMime(box.center(), files.get()));
        QCOMPARE(rig.materials(2).size(), 2);
        // A drop on the box map adds the file and also shows it, unlike a drop on the list window,
        // which only appends.
        QCOMPARE(rig.shown(2), rig.materials(2).constLast());
        QCOMPARE(map->findChildren<SourcePopup *>().size(), 1);
        // Empty functions undo the installation, since it would otherwise stay in force for the
        // tests that run after this one.
        setLayoutBoxFileDrop({});
        setMaterialBoxMenuEntries({});
    }

    void noBoxMenuWithoutALayout()
    {
        MaterialWindowRig rig;
        QMenu menu;
        addMaterialBoxMenu(&menu, &rig.page, *rig.engine, rig.studio);
        QVERIFY(menu.actions().isEmpty());
        // The rig's own inputs, three cameras and the studio, do not count as media, so the list
        // of recent ones is empty.
        QCOMPARE(recentMediaInputs(*rig.engine, 8), QList<QUuid>());
    }
};

VASK_TEST_CLASS(MaterialListWindowTest)
#include "tst_materiallistwindow.moc"
