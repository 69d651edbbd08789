// The layout editor with real widgets: picking presets from the thumbnail grid, dragging inputs
// from its list onto the box map, the selected box's controls, the grid's style groups and
// rebuilds, and the box map's geometry, with the program picture showing each change.
#include "common/testmain.h"
#include "layoutuirig.h"

#include "news/newsmodule.h"
#include "ui/inputkeymime.h"
#include "ui/layouteditor/layoutboxmap.h"
#include "ui/layouteditor/layouteditor.h"
#include "ui/layouteditor/layoutoptions.h"
#include "ui/layouteditor/layoutui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTest>

using namespace kelm;
using layoutui::LayoutUiRig;
using ui::LayoutEditor;

namespace {

// Builds a LayoutEditor over the rig's engine, works it with mouse clicks, hand-made drag events
// and direct widget changes, then checks the result. A result shows up in up to three places: the
// text of the calls recorded in `calls`, the layout the engine now holds, and pixels of the
// program, map or thumbnails. Each test makes its own rig, so nothing carries over between tests.
// Box numbers are counted from 0 by the editor, map and rig but from 1 in the call text, so
// selected box 1 appears there as "2,...".
constexpr Qt::DropActions kActions = Qt::CopyAction | Qt::MoveAction;

// The editor keeps company with the engine of the base class: the base is constructed first, so
// the engine exists when the editor is given it, and the editor is destroyed before the base is.
struct EditorRig : LayoutUiRig
{
    LayoutEditor editor;

    explicit EditorRig(const QString &preset = QString())
        : LayoutUiRig(preset)
        , editor(*engine, key(1))
    {
        editor.resize(1180, 640);
        editor.show();
        // Drops whatever setup recorded, so a test can compare the whole list with the calls of
        // its own actions.
        calls.clear();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&editor); }
    template <class W>
    W *find(const char *name) const
    {
        // Gives null when no child has both this name and this widget type; the tests use the
        // result directly, so renaming a widget in the editor means renaming it here.
        return editor.findChild<W *>(QString::fromLatin1(name));
    }
    QListWidget *presets() const { return find<QListWidget>("layoutPresets"); }
    QListWidget *inputs() const { return find<QListWidget>("layoutInputs"); }
    ui::LayoutBoxMap *map() const { return find<ui::LayoutBoxMap>("layoutBoxMap"); }
    // Finds a thumbnail by its "preset,style" key. Group headers and padding cells carry no key,
    // so they never match one. The grid owns the item and drops it when it rebuilds, so look it up
    // again after a change rather than keeping the pointer.
    QListWidgetItem *presetItem(const QString &key) const
    {
        for (int i = 0; i < presets()->count(); ++i) {
            if (presets()->item(i)->data(LayoutEditor::PresetKeyRole).toString() == key)
                return presets()->item(i);
        }
        return nullptr;
    }
    void clickPreset(QListWidgetItem *item) const
    {
        // visualItemRect is in viewport coordinates, so an item scrolled out of sight would put
        // the click outside the viewport and nothing would be hit.
        presets()->scrollToItem(item);
        QTest::mouseClick(presets()->viewport(), Qt::LeftButton, {}, presets()->visualItemRect(item).center());
    }
    // The drag the editor's own input list makes for the row showing `key`.
    std::unique_ptr<QMimeData> dragFromList(const QUuid &key) const
    {
        for (int row = 0; row < inputs()->count(); ++row) {
            // mimeData hands over a newly allocated object, so the caller owns it and must keep it
            // alive until the last drag event has been sent.
            if (inputs()->item(row)->data(Qt::UserRole).toUuid() == key)
                return std::unique_ptr<QMimeData>(inputs()->model()->mimeData({inputs()->model()->index(row, 0)}));
        }
        return nullptr;
    }
    QPointF boxCentre(int n) const { return map()->boxRect(n).center(); }
    // Enter, move to the point, drop: what a drag from a list or a tile does to the map.
    bool dropAt(const QPointF &point, const QMimeData *mime) const
    {
        QDragEnterEvent enter(point.toPoint(), kActions, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(map(), &enter);
        // A widget that refuses the enter gets neither move nor drop, as in a real Qt drag, so a
        // refusal here counts as a failed drop.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(point.toPoint(), kActions, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(map(), &move);
        QDropEvent drop(point, kActions, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(map(), &drop);
        // The move's own answer is not looked at; past the enter, only the drop decides the
        // result.
        return drop.isAccepted();
    }
    // Call text writes keys without braces, so expected strings must be built with this form.
    QString keyText(const QUuid &key) const { return key.toString(QUuid::WithoutBraces); }
};

} // namespace

class LayoutEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With no preset chosen there is nothing to edit: the options and the input picker are
    // disabled, a drop is refused and the engine receives no call.
    void withoutPreset()
    {
        EditorRig rig;
        QVERIFY(rig.presets()->selectedItems().isEmpty());
        QVERIFY(!rig.editor.findChild<ui::LayoutOptions *>()->isEnabled());
        QVERIFY(!rig.find<QComboBox>("layoutBoxInput")->isEnabled());
        bool titled = false;
        // Goes through all labels by their text, so the prompt to choose a box may sit in
        // whichever label the editor uses.
        for (const QLabel *label : rig.editor.findChildren<QLabel *>())
            titled = titled || label->text() == QStringLiteral("상자를 고르세요");
        QVERIFY(titled);
        QVERIFY(!rig.dropAt(QPointF(256, 144), rig.dragFromList(rig.a).get()));
        QVERIFY(rig.calls.isEmpty());
    }

    // The way a new operator starts: pick a preset from the grid, then fill its boxes by
    // dragging inputs onto the map; the program shows each step.
    void pickPresetAndDragInputs()
    {
        EditorRig rig;
        QVERIFY(rig.exposed());
        QListWidgetItem *item = rig.presetItem(QStringLiteral("t11,bleed"));
        QVERIFY(item);
        rig.clickPreset(item);
        // Comparing the whole list, not just its last entry, also proves that one click sends
        // exactly one call.
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutSet|%1|t11,bleed").arg(rig.editedText())});
        QCOMPARE(rig.layout().preset, QStringLiteral("t11"));
        QCOMPARE(rig.layout().boxes.size(), 2);
        QVERIFY(rig.presetItem(QStringLiteral("t11,bleed"))->isSelected());
        QVERIFY(!rig.presetItem(QStringLiteral("t11,card"))->isSelected());
        QVERIFY(rig.editor.findChild<ui::LayoutOptions *>()->isEnabled());

        rig.calls.clear();
        QVERIFY(rig.dropAt(rig.boxCentre(1), rig.dragFromList(rig.a).get()));
        // The drop landed on box index 1, which the call names as 2.
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutSetBox|%1|2,%2").arg(rig.editedText(), rig.keyText(rig.a))});
        QCOMPARE(rig.editor.selectedBox(), 1);
        QCOMPARE(rig.slot(1), rig.a);
        // A finished drop must also clear the hover mark, or the map would go on highlighting a
        // drag that is over.
        QCOMPARE(rig.map()->hoverBox(), -1);
        const QImage afterA = rig.programAfter();
        // The program is 1920 wide and t11 splits it into halves, so x = 1500 falls in the right
        // box and x = 400 in the left. Input a shows as red and b as blue.
        QVERIFY(layoutui::near(rig.programAt(afterA, 1500, 540), Qt::red));

        // A tile's drag carries the same payload as the list's.
        std::unique_ptr<QMimeData> tileDrag(ui::inputKeyMimeData(rig.b));
        QVERIFY(rig.dropAt(rig.boxCentre(0), tileDrag.get()));
        QCOMPARE(rig.calls.last(), QStringLiteral("LayoutSetBox|%1|1,%2").arg(rig.editedText(), rig.keyText(rig.b)));
        QCOMPARE(rig.editor.selectedBox(), 0);
        const QImage afterB = rig.programAfter();
        QVERIFY(layoutui::near(rig.programAt(afterB, 400, 540), Qt::blue));
        // Filling the left box must leave the right one as it was.
        QVERIFY(layoutui::near(rig.programAt(afterB, 1500, 540), Qt::red));
        QCOMPARE(rig.find<QComboBox>("layoutBoxInput")->currentData().toUuid(), rig.b);

        // Another preset keeps the boxes' inputs by class.
        rig.calls.clear();
        rig.clickPreset(rig.presetItem(QStringLiteral("t11,card")));
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutSet|%1|t11,card").arg(rig.editedText())});
        // The part after the comma in the key picks the style: "card" is stored as 1.
        QCOMPARE(rig.layout().style, 1);
        QCOMPARE(rig.slot(0), rig.b);
        QCOMPARE(rig.slot(1), rig.a);
    }

    void dropsTheMapRefuses()
    {
        EditorRig rig(QStringLiteral("pm40"));
        QVERIFY(rig.exposed());
        const QRectF canvas = rig.map()->canvasRect();
        std::unique_ptr<QMimeData> drag = rig.dragFromList(rig.a);
        QDragEnterEvent enter(rig.boxCentre(0).toPoint(), kActions, drag.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.map(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(rig.boxCentre(0).toPoint(), kActions, drag.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.map(), &move);
        QCOMPARE(rig.map()->hoverBox(), 0);
        // pm40 leaves a gap between its two boxes; nothing is dropped there.
        const QPointF gap(canvas.left() + canvas.width() * 784.0 / 1920.0, canvas.top() + canvas.height() / 2);
        QCOMPARE(rig.map()->boxAt(gap), -1);
        // Goes straight to dropMime while box 0 is still marked as hovered, so the check that
        // follows shows that a refused drop clears the mark too.
        QVERIFY(!rig.map()->dropMime(gap, drag.get()));
        QCOMPARE(rig.map()->hoverBox(), -1);
        QMimeData text;
        // The text is a valid input key, but as plain text: the map goes by the payload's format,
        // not by whether its content could be read as a key.
        text.setText(rig.keyText(rig.a));
        QVERIFY(!rig.dropAt(rig.boxCentre(1), &text));
        QVERIFY(rig.calls.isEmpty());
    }

    void listOffersBoxCandidates()
    {
        // EditorRig makes its editor in the constructor, so the plain rig is used here to give b a
        // layout of its own before the editor exists.
        LayoutUiRig base;
        base.call(QStringLiteral("LayoutSet"), base.b.toString(QUuid::WithoutBraces), QStringLiteral("pip"), QStringLiteral("0"));
        LayoutEditor editor(*base.engine, base.key(1));
        auto *list = editor.findChild<QListWidget *>(QStringLiteral("layoutInputs"));
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        // Row numbers are the input's index plus one, hence inputs.at(1) beside "2". The edited
        // input, number 1, is not offered as a box of itself.
        QCOMPARE(shown, (QStringList{QStringLiteral("2  %1").arg(base.state().inputs.at(1).title), QStringLiteral("3  A"),
                                     QStringLiteral("5  C")}));
        QVERIFY(!list->item(1)->icon().isNull());
        // Dragging with no row selected yields no payload at all, rather than an empty one.
        std::unique_ptr<QMimeData> none(list->model()->mimeData({}));
        QVERIFY(!none);
    }

    void boxControls()
    {
        EditorRig rig(QStringLiteral("t11"));
        news::PersonEntry person;
        person.id = QStringLiteral("kim");
        person.name = QStringLiteral("김기자");
        person.affiliation = QStringLiteral("KBS");
        // Written straight into the engine's state, so no call is recorded; the people list must
        // hold the new person once the box is selected.
        rig.engine->mutableState().newsGraphics.people << person;
        rig.editor.selectBox(1);
        QComboBox *input = rig.find<QComboBox>("layoutBoxInput");
        QComboBox *people = rig.find<QComboBox>("layoutBoxPerson");
        // One person makes two entries, because index 0 is not a person; kim is therefore at index
        // 1.
        QCOMPARE(people->count(), 2);
        QCOMPARE(people->itemText(1), QStringLiteral("김기자 · KBS"));
        input->setCurrentIndex(input->findData(rig.c));
        QCOMPARE(rig.calls.last(), QStringLiteral("LayoutSetBox|%1|2,%2").arg(rig.editedText(), rig.keyText(rig.c)));
        QCOMPARE(rig.slot(1), rig.c);
        // The first entry empties the box: the call says "None" and the slot becomes a null key.
        input->setCurrentIndex(0);
        QCOMPARE(rig.calls.last(), QStringLiteral("LayoutSetBox|%1|2,None").arg(rig.editedText()));
        QVERIFY(rig.slot(1).isNull());

        people->setCurrentIndex(1);
        QCOMPARE(rig.calls.last(), QStringLiteral("LayoutBoxPerson|%1|2,kim").arg(rig.editedText()));
        QCOMPARE(rig.layout().boxes.at(1).person, QStringLiteral("kim"));
        rig.find<QComboBox>("layoutBoxFocus")->setCurrentIndex(1);
        QCOMPARE(rig.calls.last(), QStringLiteral("LayoutBoxFocus|%1|2,centre").arg(rig.editedText()));
        rig.find<QCheckBox>("layoutBoxTag")->setChecked(false);
        QCOMPARE(rig.calls.last(), QStringLiteral("LayoutNameTagsOff|%1|2").arg(rig.editedText()));

        // Reloading to what the engine holds sends nothing.
        rig.calls.clear();
        rig.editor.refresh();
        // Going to another box and back reloads the controls for each box. Setting a combo box or
        // check box from code emits the same change signals as a user's edit, so a reload that let
        // them through would send calls here.
        rig.editor.selectBox(0);
        rig.editor.selectBox(1);
        QVERIFY2(rig.calls.isEmpty(), qPrintable(rig.calls.join(QLatin1Char('\n'))));
        QCOMPARE(people->currentIndex(), 1);
        QCOMPARE(rig.find<QComboBox>("layoutBoxFocus")->currentData().toString(), QStringLiteral("centre"));
        QVERIFY(!rig.find<QCheckBox>("layoutBoxTag")->isChecked());
    }

    void materialBoxTag()
    {
        EditorRig rig(QStringLiteral("pm40"));
        rig.editor.selectBox(1);
        QCheckBox *tag = rig.find<QCheckBox>("layoutBoxTag");
        // A material box starts without a tag, and its tag cannot be switched on here.
        QVERIFY(!tag->isChecked());
        QVERIFY(!tag->isEnabled());
        rig.call(QStringLiteral("LayoutNameTagsOn"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"));
        // Reads the engine at once instead of waiting for the editor to notice the change through
        // the event loop.
        rig.editor.refresh();
        QVERIFY(tag->isChecked());
        QVERIFY(tag->isEnabled());
        rig.calls.clear();
        tag->setChecked(false);
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutNameTagsOff|%1|2").arg(rig.editedText())});
        QVERIFY(!tag->isChecked());
        // Switching the tag off works while it is on, but leaves the check box disabled again, so
        // it cannot be undone from this control.
        QVERIFY(!tag->isEnabled());
        rig.editor.selectBox(0);
        QVERIFY(tag->isEnabled());
    }

    // No refresh() here: the editor has to notice the engine's changes by itself. That happens
    // while events run, which is why the checks retry instead of reading once.
    void followsEngineChanges()
    {
        EditorRig rig;
        rig.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("g22,card"), QStringLiteral("0"));
        QTRY_VERIFY(rig.presetItem(QStringLiteral("g22,card"))->isSelected());
        QVERIFY(rig.editor.findChild<ui::LayoutOptions *>()->isEnabled());
        rig.editor.selectBox(3);
        rig.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("pip"), QStringLiteral("0"));
        // Index 3 was selected under g22. After the switch to pip the selection must end on 1,
        // neither staying at 3 nor falling back to 0.
        QTRY_COMPARE(rig.editor.selectedBox(), 1);
    }

    void styleGroupsStartRows()
    {
        EditorRig rig;
        QVERIFY(rig.exposed());
        QListWidget *grid = rig.presets();
        const int columns = ui::presetGridColumns(grid);
        int headers = 0;
        for (int i = 0; i < grid->count(); ++i) {
            QListWidgetItem *item = grid->item(i);
            // The grid holds three kinds of item: presets have a key, headers have no key but an
            // accessible text, and padding cells have neither. Presets are skipped here.
            if (item->data(LayoutEditor::PresetKeyRole).isValid())
                continue;
            // Headers and padding alike have no flags, so they can be neither selected nor
            // enabled.
            QCOMPARE(item->flags(), Qt::NoItemFlags);
            if (item->data(Qt::AccessibleTextRole).toString().isEmpty())
                continue;
            // A header opens a row when its index is a multiple of the column count: with 6
            // columns, index 12 starts the third row and 13 would not start any.
            QCOMPARE(i % columns, 0);
            ++headers;
        }
        // Without this count the loop would also pass on a grid that has no headers.
        QCOMPARE(headers, 4);
        // Clicking a header sends nothing.
        QListWidgetItem *header = grid->item(0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(header).center());
        QVERIFY(rig.calls.isEmpty());
    }

    // Tells a rebuild from a plain resize by the address of the first item, which changes when the
    // items are made anew. The old pointer is only compared, never followed, since its item may be
    // gone.
    void gridRebuildsOnlyForNewColumns()
    {
        EditorRig rig;
        QVERIFY(rig.exposed());
        QListWidget *grid = rig.presets();
        QListWidgetItem *first = grid->item(0);
        const int columns = ui::presetGridColumns(grid);
        rig.editor.resize(rig.editor.width() + 3, rig.editor.height());
        QCoreApplication::processEvents();
        // The second pass runs what the first one may have queued, so a delayed rebuild would show
        // up before the check.
        QCoreApplication::processEvents();
        QCOMPARE(ui::presetGridColumns(grid), columns);
        QCOMPARE(grid->item(0), first);
        rig.editor.resize(rig.editor.width() + 240, rig.editor.height());
        // The wider grid has room for more columns first and is rebuilt afterwards, so each is
        // waited for separately.
        QTRY_VERIFY(ui::presetGridColumns(grid) > columns);
        QTRY_VERIFY(grid->item(0) != first);
        QListWidgetItem *rebuilt = grid->item(0);
        QCoreApplication::processEvents();
        // One change of columns must lead to one rebuild; the grid then has to stay as it is.
        QCOMPARE(grid->item(0), rebuilt);
        // Padding depends on the column count, so headers must start rows again at the new width.
        for (int i = 0; i < grid->count(); ++i) {
            if (!grid->item(i)->data(Qt::AccessibleTextRole).toString().isEmpty())
                QCOMPARE(i % ui::presetGridColumns(grid), 0);
        }
    }

    // The map and the preset thumbnails draw the boxes' live pictures from the thumbnail provider;
    // other presets' thumbnails carry the current inputs by box class.
    void picturesOfTheBoxes()
    {
        EditorRig rig(QStringLiteral("t11"));
        QVERIFY(rig.exposed());
        rig.call(QStringLiteral("LayoutSetBox"), QStringLiteral("1"), QStringLiteral("1,%1").arg(rig.keyText(rig.a)));
        rig.editor.refresh();
        const QImage map = rig.map()->grab().toImage();
        const QPointF inBox1 = rig.map()->boxRect(0).center() + QPointF(0, 30);
        QVERIFY(layoutui::near(map.pixelColor(inBox1.toPoint()), Qt::red));
        QVERIFY(!layoutui::near(map.pixelColor((rig.map()->boxRect(1).center() + QPointF(0, 30)).toPoint()), Qt::red));
        // Shows that the red came by way of the thumbnail provider, which was asked for this
        // input.
        QVERIFY(rig.thumbnailAsks.value(rig.a) > 0);

        const QImage pm40 = rig.presetItem(QStringLiteral("pm40,bleed"))->icon().pixmap(QSize(100, 56)).toImage();
        // Samples at fractions of the image's own size, because an icon may return a pixmap
        // smaller than asked for. A fifth of the width is x = 20 of 100, well left of pm40's gap
        // at about 41.
        QVERIFY(layoutui::near(pm40.pixelColor(pm40.width() / 5, pm40.height() / 2), Qt::red));
        // The current preset's thumbnail carries the accent outline.
        const QImage current = rig.presetItem(QStringLiteral("t11,bleed"))->icon().pixmap(QSize(100, 56)).toImage();
        const QColor accent = rig.engine->module<news::NewsModule>()->newsTheme().accent;
        // Row 1 at mid width lies on the top edge, where the outline runs; pm40's thumbnail, not
        // being current, must lack it there.
        QVERIFY(layoutui::near(current.pixelColor(current.width() / 2, 1), accent));
        QVERIFY(!layoutui::near(pm40.pixelColor(pm40.width() / 2, 1), accent));
    }

    void mapGeometry()
    {
        EditorRig rig(QStringLiteral("t11"));
        // With no gap the two t11 boxes meet exactly at x = 960, which keeps the numbers below
        // simple.
        rig.call(QStringLiteral("LayoutGap"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"));
        rig.map()->setFixedSize(512, 288);
        const QRectF canvas = rig.map()->canvasRect();
        // A 512 x 288 map keeps 2 pixels free above and below, leaving a height of 284. At 16:9
        // the width is 284 * 16 / 9 = 504.8889, and centring gives a left edge of (512 - 504.8889)
        // / 2 = 3.5556, or 32/9.
        QVERIFY(qFuzzyCompare(canvas.left(), 32.0 / 9.0));
        QCOMPARE(canvas.top(), 2.0);
        QVERIFY(qAbs(canvas.width() - 504.8889) < 1e-3);
        QCOMPARE(canvas.height(), 284.0);
        QCOMPARE(rig.layout().boxes.at(1).rect, QRectF(960, 0, 960, 1080));
        const QRectF box = rig.map()->boxRect(1);
        // Box 1 starts halfway across: 3.5556 + 504.8889 / 2 = 256, and is 252.4444 wide.
        QVERIFY(qAbs(box.left() - 256) < 1e-3 && qAbs(box.top() - 2) < 1e-3);
        QVERIFY(qAbs(box.width() - 252.4444) < 1e-3 && qAbs(box.height() - 284) < 1e-3);
        // An index past the last box gives an empty rectangle, so callers need not check the count
        // first.
        QVERIFY(rig.map()->boxRect(2).isEmpty());
    }

    void laterBoxWinsWhereBoxesOverlap()
    {
        EditorRig rig(QStringLiteral("pip"));
        QVERIFY(rig.exposed());
        const QPointF inner = rig.boxCentre(1);
        // Makes sure that the boxes really overlap at this point; otherwise the click would prove
        // nothing about which one wins.
        QVERIFY(rig.map()->boxRect(0).contains(inner));
        QTest::mouseClick(rig.map(), Qt::LeftButton, {}, inner.toPoint());
        QCOMPARE(rig.editor.selectedBox(), 1);
        // The right button selects as well. The point lies near box 0's top left corner, clear of
        // the inset box.
        QTest::mouseClick(rig.map(), Qt::RightButton, {}, rig.map()->boxRect(0).topLeft().toPoint() + QPoint(20, 60));
        QCOMPARE(rig.editor.selectedBox(), 0);
        // Selecting a box is the editor's own state and sends nothing to the engine.
        QVERIFY(rig.calls.isEmpty());
    }

    void hoverFollowsTheDrag()
    {
        EditorRig rig(QStringLiteral("t11"));
        QVERIFY(rig.exposed());
        std::unique_ptr<QMimeData> drag = rig.dragFromList(rig.c);
        QDragEnterEvent enter(rig.boxCentre(0).toPoint(), kActions, drag.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.map(), &enter);
        // One enter is followed by a move over each box, so the mark has to pass from box 0 to box
        // 1 without the drag leaving the map.
        for (const int box : {0, 1}) {
            QDragMoveEvent move(rig.boxCentre(box).toPoint(), kActions, drag.get(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(rig.map(), &move);
            QVERIFY(move.isAccepted());
            QCOMPARE(rig.map()->hoverBox(), box);
        }
        // The box under the drag is outlined in orange; the other box is not.
        const QImage shot = rig.map()->grab().toImage();
        // Reads one pixel 2 in from the left edge at mid height. Orange such as (255, 165, 0)
        // passes with 255 - 0 > 80 and 165 > 80; pure red fails on green, and white or grey fails
        // on the difference.
        const auto orange = [&shot](const QRectF &r) {
            const QColor edge = shot.pixelColor(int(r.left() + 2), int(r.center().y()));
            return edge.red() - edge.blue() > 80 && edge.green() > 80;
        };
        QVERIFY(orange(rig.map()->boxRect(1)));
        QVERIFY(!orange(rig.map()->boxRect(0).adjusted(30, 0, 0, 0)));
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(rig.map(), &leave);
        QCOMPARE(rig.map()->hoverBox(), -1);
        // Hovering only marks a box; until something is dropped the layout is left alone.
        QVERIFY(rig.calls.isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it;
// without that the meta-object code would be missing at link time.
VASK_TEST_CLASS(LayoutEditorTest)
#include "tst_layouteditor.moc"
