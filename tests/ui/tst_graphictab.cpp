// Generated graphics chosen from the operator's side on a real engine: the graphic input's
// settings page, its tile menu and the add-input menu and dialog page. Every change goes through
// the engine's own functions.
#include "common/enginerig.h"
#include "common/modalanswer.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/graphicscatalogue.h"
#include "core/kinds/sourcefunctionsmodule.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/graphicpicker/graphicmenus.h"
#include "ui/graphicpicker/graphicpicker.h"
#include "ui/graphicpicker/graphictab.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace kelm;
using namespace kelm::ui;

namespace {

// An engine with the graphic functions and one graphic input made by AddInput.
struct GraphicRig : testing::EngineRig
{
    // Calls executed after the constructor's own setup, in order. The recorder is connected last,
    // so the two inputs made there do not appear and a test starts with an empty list.
    QList<FunctionCall> calls;
    // The input's key rather than its number, so it still names the same input when the list
    // changes.
    QUuid graphic;

    // The description has the form kind|style|palette, or kind|style|primary|secondary with
    // colours written as "#101010". A test passes its own to start from another style or palette.
    explicit GraphicRig(const QString &description = QStringLiteral("Graphic|studio.beams|navy"))
    {
        defaultOrigin = OriginUser;
        addModule<SourceFunctionsModule>();
        addInput(QStringLiteral("Camera"));
        QVERIFY(call(QStringLiteral("AddInput"), {}, description).ok);
        // Read from the end of the list because AddInput has just appended the input there. The
        // camera was added before it, so the graphic is input 2.
        graphic = state().inputs.last().key;
        // The result is ignored, so a call is recorded whether it succeeded or failed;
        // pageFollowsTheInput needs this for its deleted input.
        QObject::connect(engine.get(), &Engine::functionExecuted,
                         [this](const FunctionCall &call, const FunctionResult &) { calls << call; });
    }
    // Looks the input up again on each call, so a test sees the current values. The pointer is
    // dereferenced, so the input must still be in the engine.
    const InputItem &item() const { return *engine->findInput(graphic); }
    // Without braces, which is the form the page's calls carry in their input field.
    QString keyText() const { return graphic.toString(QUuid::WithoutBraces); }
};

// Takes any widget, since the gallery is searched for both inside a settings page and inside the
// add-input window.
QListWidget *tabGallery(QWidget &owner)
{
    return owner.findChild<QListWidget *>(QStringLiteral("graphicGallery"));
}

// Finds the row by the id under Qt::UserRole and clicks the middle of it in viewport coordinates,
// so the owner must be shown and the item visible.
void clickGraphic(QWidget &owner, const QString &id)
{
    QListWidget *gallery = tabGallery(owner);
    for (int row = 0; row < gallery->count(); ++row) {
        if (gallery->item(row)->data(Qt::UserRole).toString() == id) {
            QTest::mouseClick(gallery->viewport(), Qt::LeftButton, {}, gallery->visualItemRect(gallery->item(row)).center());
            return;
        }
    }
    // QFAIL records the failure but returns from this helper alone; the calling test goes on to
    // its next check.
    QFAIL(qPrintable(QStringLiteral("no item ") + id));
}

// click() runs the connected code before it returns, so callers can check the engine on the next
// line.
void clickPalette(QWidget &owner, const QString &name)
{
    owner.findChild<QToolButton *>(QStringLiteral("graphicPalette_") + name)->click();
}

// Answers one dialog, so it is called again before each click that opens one. The colour is
// captured by value because the lambda runs after this function has returned.
void answerColourDialog(const QColor &colour)
{
    testing::answerNextModal<QColorDialog>([colour](QColorDialog *dialog) {
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
}

// Looks at the menu's own entries, not at those of its submenus, and needs the exact text. Returns
// null when nothing matches.
QAction *actionTitled(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class GraphicTabTest : public QObject
{
    Q_OBJECT

    ui::AddInputProviders m_previous;

private Q_SLOTS:
    // The add-input window's device lists stay empty: no test here asks Qt Multimedia.
    void initTestCase()
    {
        // The two functions return empty lists. The providers are shared by the whole program, so
        // the former ones are kept and put back in cleanupTestCase.
        ui::AddInputProviders quiet;
        quiet.audioInputs = [] { return QList<ui::AudioInputDevice>(); };
        quiet.cameras = [] { return QList<ui::CameraDevice>(); };
        m_previous = ui::setAddInputProviders(quiet);
    }
    void cleanupTestCase() { ui::setAddInputProviders(std::move(m_previous)); }

    // Style, palette and colour chosen on the page reach the input through SetGraphic,
    // SetGraphicPalette and SetGraphicColour.
    void pageEditsTheInputThroughItsFunctions()
    {
        GraphicRig rig;
        GraphicTab tab(*rig.engine, rig.graphic);
        tab.resize(760, 310);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        auto *picker = tab.findChild<GraphicPicker *>();
        // Nothing has been clicked yet: the page has read the input's own style when it was made.
        QCOMPARE(picker->selection().graphicId, QStringLiteral("studio.beams"));
        QVERIFY(picker->hasSelection());

        clickGraphic(tab, QStringLiteral("sports.stripes"));
        QCOMPARE(rig.item().graphicStyle, QStringLiteral("sports.stripes"));
        // The title follows the style: the input was titled after another graphic, and choosing a
        // new one renames it.
        QCOMPARE(rig.item().title, graphics::displayName(QStringLiteral("sports.stripes")));

        const graphics::Palette &emerald = *graphics::findPalette(QStringLiteral("emerald"));
        clickPalette(tab, emerald.name);
        QCOMPARE(rig.item().graphicPalette, emerald.name);
        QCOMPARE(rig.item().graphicPrimary, emerald.primary);
        QCOMPARE(rig.item().graphicSecondary, emerald.secondary);

        // The answer is registered first, since the click below opens the dialog and waits for it.
        answerColourDialog(QColor(0x12, 0x34, 0x56));
        tab.findChild<QPushButton *>(QStringLiteral("graphicSecondary"))->click();
        QCOMPARE(rig.item().graphicSecondary, QColor(0x12, 0x34, 0x56));
        // The primary is still emerald's, but together with #123456 it makes no palette, so the
        // engine changes the name to "custom".
        QCOMPARE(rig.item().graphicPalette, QStringLiteral("custom"));
        // Picking the palette's own colour back names the palette again.
        answerColourDialog(emerald.secondary);
        tab.findChild<QPushButton *>(QStringLiteral("graphicSecondary"))->click();
        QCOMPARE(rig.item().graphicPalette, emerald.name);

        // Four actions, four calls. The page also reacts to the changes it causes, and a fifth
        // entry would mean that it sent one of them back to the engine.
        QCOMPARE(rig.calls.size(), 4);
        const QStringList names{"SetGraphic", "SetGraphicPalette", "SetGraphicColour", "SetGraphicColour"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rig.calls.at(i).function, names.at(i));
            QCOMPARE(rig.calls.at(i).input, rig.keyText());
            QCOMPARE(rig.calls.at(i).origin, int(OriginUser));
        }
        // Entry 2 is the first colour change: selectedName tells which of the two colours is
        // meant, value holds the colour as "#rrggbb".
        QCOMPARE(rig.calls.at(2).selectedName, QStringLiteral("Secondary"));
        QCOMPARE(rig.calls.at(2).value, QStringLiteral("#123456"));
    }

    // The page follows changes made elsewhere; a page for a deleted input or for an input that
    // is no graphic sends what it is asked to and shows no error, and the picker stays put.
    void pageFollowsTheInput()
    {
        GraphicRig rig;
        GraphicTab tab(*rig.engine, rig.graphic);
        auto *picker = tab.findChild<GraphicPicker *>();
        // Changes the input past the page, in one call that sets style and palette together.
        QVERIFY(rig.call(QStringLiteral("SetGraphic"), rig.keyText(), QStringLiteral("news.waves|slate")).ok);
        // Waits, as the page need not have followed by the time the call returns.
        QTRY_COMPARE(picker->selection().graphicId, QStringLiteral("news.waves"));
        QCOMPARE(picker->selection().paletteName, QStringLiteral("slate"));

        // An input that is no graphic has no style to show, so the picker falls back to the
        // default settings. The change to the other input below must not reach this page either.
        GraphicTab other(*rig.engine, rig.key(1)); // the colour input
        auto *otherPicker = other.findChild<GraphicPicker *>();
        QCOMPARE(otherPicker->selection(), graphics::defaultSettings());
        QVERIFY(rig.call(QStringLiteral("SetGraphic"), rig.keyText(), QStringLiteral("sports.stripes")).ok);
        QCOMPARE(otherPicker->selection(), graphics::defaultSettings());

        // Takes the graphic input, the last in the list, straight out of the state;
        // markInputsChanged then tells the engine's listeners. The tab stays open on a key that no
        // longer names an input.
        rig.engine->mutableState().inputs.removeLast();
        rig.engine->markInputsChanged();
        tab.resize(760, 310);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // Drops the two SetGraphic calls made above, so that the count below belongs to the click
        // alone.
        rig.calls.clear();
        clickPalette(tab, QStringLiteral("crimson"));
        QCOMPARE(rig.calls.size(), 1);
        QCOMPARE(rig.calls.first().function, QStringLiteral("SetGraphicPalette"));
        // The engine has no input to read a palette from, so the picker must keep what was clicked
        // instead of jumping back.
        QCOMPARE(picker->selection().paletteName, QStringLiteral("crimson"));
    }

    // The tile menu marks the input's category and palette; a name that is no palette's marks
    // none; its entries change the input.
    void inputMenuShowsAndChangesTheChoice_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("markedCategory");
        QTest::addColumn<QString>("checkedPalette");
        // The expected palette is the name shown in the menu, not its id: "크림슨" for crimson. An
        // empty string in the next row means that no entry is checked.
        QTest::addRow("sports graphic in crimson") << "Graphic|sports.stripes|crimson" << "sports" << "크림슨";
        QTest::addRow("hand-picked colours") << "Graphic|news.waves|#101010|#202020" << "news" << "";
    }
    void inputMenuShowsAndChangesTheChoice()
    {
        QFETCH(QString, description);
        QFETCH(QString, markedCategory);
        QFETCH(QString, checkedPalette);
        GraphicRig rig(description);
        QWidget window;
        // The menu has two owners, the window and this pointer. It is declared after the window
        // and so destroyed first, which takes it out of the window's children before the window
        // deletes them.
        std::unique_ptr<QMenu> menu(buildGraphicInputMenu(&window, *rig.engine, rig.item()));
        QCOMPARE(menu->parent(), &window);
        auto *styles = menu->findChild<QMenu *>(QStringLiteral("graphicStyleMenu"));
        for (int category : graphics::categories()) {
            auto *sub = styles->findChild<QMenu *>(QStringLiteral("graphicStyleMenu_") + graphics::categoryKey(category));
            // A submenu shows its mark in the title, as two spaces and "✓". The loop compares each
            // category, so a mark on a second one fails as well.
            const bool marked = graphics::categoryKey(category) == markedCategory;
            QCOMPARE(sub->title(), marked ? graphics::categoryLabel(category) + QStringLiteral("  ✓")
                                          : graphics::categoryLabel(category));
        }
        auto *palettes = menu->findChild<QMenu *>(QStringLiteral("graphicPaletteMenu"));
        QStringList checked;
        for (QAction *action : palettes->actions()) {
            if (action->isChecked())
                checked << action->text();
        }
        QCOMPARE(checked, checkedPalette.isEmpty() ? QStringList() : QStringList{checkedPalette});

        // Triggering an entry calls the engine directly, so the input can be read on the next
        // line.
        actionTitled(palettes, QStringLiteral("슬레이트"))->trigger();
        QCOMPARE(rig.item().graphicPalette, QStringLiteral("slate"));
        auto *basic = styles->findChild<QMenu *>(QStringLiteral("graphicStyleMenu_basic"));
        // Relies on "studio.grid" being the first entry of the basic category; reordering the
        // catalogue there changes what this test picks.
        basic->actions().first()->trigger();
        QCOMPARE(rig.item().graphicStyle, QStringLiteral("studio.grid"));
        answerColourDialog(QColor(0x40, 0x50, 0x60));
        actionTitled(menu.get(), QStringLiteral("주 색..."))->trigger();
        QCOMPARE(rig.item().graphicPrimary, QColor(0x40, 0x50, 0x60));
        QCOMPARE(rig.calls.last().selectedName, QStringLiteral("Primary"));
    }

    // One click adds a graphic input in the first palette, whatever was used last; the last
    // entry hands over to the caller.
    void addInputMenuAddsAtOnce()
    {
        // The rig's own graphic uses slate, so if the menu reused the last palette the new input
        // would not be navy.
        GraphicRig rig(QStringLiteral("Graphic|studio.beams|slate"));
        QMenu menu;
        int more = 0;
        QObject context;
        QMenu *graphicsMenu = buildAddInputGraphicMenu(menu, *rig.engine, &context, [&more] { ++more; });
        QCOMPARE(graphicsMenu->objectName(), QStringLiteral("addInputGraphicMenu"));
        auto *sports = graphicsMenu->findChild<QMenu *>(QStringLiteral("addInputGraphicMenu_sports"));
        QAction *stripes = sports->actions().first();
        QCOMPARE(stripes->data().toString(), QStringLiteral("sports.stripes"));
        QCOMPARE(stripes->toolTip(), graphics::description(QStringLiteral("sports.stripes")));
        // Counted before the trigger, because the rig starts with two inputs and only the
        // difference matters.
        const int before = int(rig.state().inputs.size());
        stripes->trigger();
        QCOMPARE(int(rig.state().inputs.size()), before + 1);
        const InputItem &added = rig.state().inputs.last();
        QCOMPARE(added.type, int(InputKind::Graphic));
        QCOMPARE(added.graphicStyle, QStringLiteral("sports.stripes"));
        QCOMPARE(added.graphicPalette, graphics::palettes().first().name);
        // The whole description in one call, so the input is made in its final style and palette
        // and needs no follow-up call.
        QCOMPARE(rig.calls.last().value, QStringLiteral("Graphic|sports.stripes|navy"));
        graphicsMenu->findChild<QAction *>(QStringLiteral("addInputGraphicMore"))->trigger();
        // The last entry adds nothing by itself: it runs the caller's function, once.
        QCOMPARE(more, 1);
    }

    // The add-input window's graphic page starts with nothing chosen; a palette and a graphic
    // picked there make the new input's description.
    void addInputDialogPicksAGraphic()
    {
        // Declared before the dialog so that it outlives it, including whatever the dialog does
        // while it is destroyed.
        SettingsSandbox sandbox;
        InputSelectDialog dialog(0, nullptr);
        dialog.selectType(23);
        dialog.resize(900, 640);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *picker = dialog.findChild<GraphicPicker *>();
        QVERIFY(!picker->hasSelection());
        // Until a graphic is chosen, the page describes a plain black colour input.
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Colour|#000000"));
        // The palette comes before the graphic on purpose: it has to be remembered while nothing
        // is selected and then go into the description.
        clickPalette(dialog, QStringLiteral("crimson"));
        clickGraphic(dialog, QStringLiteral("news.waves"));
        // The test never presses this button; picking a graphic switches the page to graphic mode.
        QVERIFY(dialog.findChild<QAbstractButton *>(QStringLiteral("colourModeGraphic"))->isChecked());
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Graphic|news.waves|crimson"));
        // Passes the finished text to a real engine, which shows that AddInput accepts what the
        // dialog writes.
        GraphicRig rig;
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, dialog.inputDescription()).ok);
        QCOMPARE(rig.state().inputs.last().graphicPalette, QStringLiteral("crimson"));
    }
};

VASK_TEST_CLASS(GraphicTabTest)
#include "tst_graphictab.moc"
