/*
 * Builds the menus that change or add graphic inputs, and registers the settings page and tile
 * menu of such inputs. The production is read while a menu is built, so ticks and starting colours
 * are a snapshot of that moment. Each handler captures copied strings and a plain engine pointer
 * instead of references to an input or catalogue entry; the engine therefore has to outlive the
 * connections. A click becomes a named engine function with string arguments, and the menus
 * themselves change no input directly.
 */
#include "ui/graphicpicker/graphicmenus.h"

#include "core/engine.h"
#include "core/graphicscatalogue.h"
#include "ui/callenginefunction.h"
#include "ui/graphicpicker/graphicpicker.h"
#include "ui/graphicpicker/graphictab.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/uiregistry.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QMenu>

namespace kelm::ui {
namespace {

// Free functions have no tr() of their own, so the text is looked up in the context of GraphicTab.
// The QT_TRANSLATE_NOOP around each literal must name that same context.
QString tabText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::GraphicTab", text);
}

// Adds one entry for the primary or the secondary colour. The connection has the menu as its
// context and so ends with it. The colour dialog starts from the colour the input had when the
// menu was built.
void addColourAction(QMenu *menu, QWidget *parent, Engine &engine, const QString &key, const QColor &colour,
                     bool secondary)
{
    QAction *action = menu->addAction(colourSwatchIcon(colour), secondary
                                                                    ? tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "보조 색..."))
                                                                    : tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "주 색...")));
    Engine *target = &engine;
    // The dialog is parented to the top-level window, not to the small widget the menu was opened
    // on. A null parent is allowed and leaves the dialog without one.
    QWidget *window = parent ? parent->window() : nullptr;
    QObject::connect(action, &QAction::triggered, menu, [target, window, key, colour, secondary] {
        const QString title = secondary ? tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "보조 색"))
                                        : tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "주 색"));
        QColor chosen = QColorDialog::getColor(colour, window, title);
        // An invalid colour is how QColorDialog reports a cancel; nothing is sent then.
        if (!chosen.isValid())
            return;
        // The colour is made opaque and sent as #rrggbb, so pure red arrives as "#ff0000".
        chosen.setAlpha(255);
        target->executeFunction(QStringLiteral("SetGraphicColour"), key, chosen.name(), QString(),
                                secondary ? QStringLiteral("Secondary") : QStringLiteral("Primary"), QString(),
                                OriginUser);
    });
}

} // namespace

// The input is read during this call only, so the reference need not stay valid while the menu is
// open; later clicks find the input by its key.
QMenu *buildGraphicInputMenu(QWidget *parent, Engine &engine, const InputItem &input)
{
    auto *menu = new QMenu(parent);
    const QString key = input.key.toString(QUuid::WithoutBraces);
    Engine *target = &engine;

    QMenu *styles = menu->addMenu(tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "그래픽")));
    styles->setObjectName(QStringLiteral("graphicStyleMenu"));
    for (int category : graphics::categories()) {
        QMenu *sub = styles->addMenu(graphics::categoryLabel(category));
        sub->setObjectName(QStringLiteral("graphicStyleMenu_") + graphics::categoryKey(category));
        for (const graphics::CatalogueEntry &entry : graphics::entriesInCategory(category)) {
            QAction *action = sub->addAction(graphics::displayName(entry.id));
            action->setCheckable(true);
            // The category title is marked as well, so the current style can be found without
            // opening each submenu: a category "News" would read "News  ✓". A style that matches
            // no entry leaves everything unticked.
            if (entry.id == input.graphicStyle) {
                action->setChecked(true);
                sub->setTitle(QStringLiteral("%1  ✓").arg(graphics::categoryLabel(category)));
            }
            // The handler runs long after the loop, so it needs its own copy of the id.
            const QString id = entry.id;
            QObject::connect(action, &QAction::triggered, menu, [target, key, id] {
                callEngineFunction(*target, QStringLiteral("SetGraphic"), key, id);
            });
        }
    }

    QMenu *palettes = menu->addMenu(tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "테마 색")));
    palettes->setObjectName(QStringLiteral("graphicPaletteMenu"));
    for (const graphics::Palette &palette : graphics::palettes()) {
        QAction *action = palettes->addAction(paletteSwatchIcon(palette.primary, palette.secondary, 16),
                                              graphics::paletteDisplayName(palette.name));
        action->setCheckable(true);
        // The tick follows the stored palette name, not the colours; a name that matches no
        // built-in palette ticks nothing.
        action->setChecked(palette.name == input.graphicPalette);
        const QString name = palette.name;
        QObject::connect(action, &QAction::triggered, menu, [target, key, name] {
            callEngineFunction(*target, QStringLiteral("SetGraphicPalette"), key, name);
        });
    }

    menu->addSeparator();
    addColourAction(menu, parent, engine, key, input.graphicPrimary, false);
    addColourAction(menu, parent, engine, key, input.graphicSecondary, true);
    return menu;
}

// The actions belong to the new submenu, but the connections are bound to context: once context is
// destroyed, a click does nothing.
QMenu *buildAddInputGraphicMenu(QMenu &menu, Engine &engine, QObject *context, std::function<void()> more)
{
    QMenu *graphicsMenu = menu.addMenu(tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "그래픽")));
    graphicsMenu->setObjectName(QStringLiteral("addInputGraphicMenu"));
    // QMenu hides action tooltips by default and a submenu does not inherit the setting, so it is
    // repeated for each category below.
    graphicsMenu->setToolTipsVisible(true);
    // Read once, so every entry of this menu adds its graphic with the same palette.
    const QString palette = graphics::defaultSettings().paletteName;
    Engine *target = &engine;
    for (int category : graphics::categories()) {
        QMenu *sub = graphicsMenu->addMenu(graphics::categoryLabel(category));
        sub->setObjectName(QStringLiteral("addInputGraphicMenu_") + graphics::categoryKey(category));
        sub->setToolTipsVisible(true);
        for (const graphics::CatalogueEntry &entry : graphics::entriesInCategory(category)) {
            QAction *action = sub->addAction(graphics::displayName(entry.id));
            action->setToolTip(graphics::description(entry.id));
            action->setData(entry.id);
            const QString id = entry.id;
            QObject::connect(action, &QAction::triggered, context, [target, id, palette] {
                // For id "a" and palette "b" the value is "Graphic|a|b". The two-argument arg()
                // fills both places in one pass, so a percent sign in the id cannot be taken for a
                // placeholder.
                target->executeFunction(QStringLiteral("AddInput"), QString(),
                                        QStringLiteral("Graphic|%1|%2").arg(id, palette), QString(), QString(),
                                        QString(), OriginUser);
            });
        }
    }
    graphicsMenu->addSeparator();
    QAction *pick = graphicsMenu->addAction(tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "그래픽 고르기...")));
    pick->setObjectName(QStringLiteral("addInputGraphicMore"));
    pick->setToolTip(
        tabText(QT_TRANSLATE_NOOP("kelm::ui::GraphicTab", "입력 추가 창의 색 > 그래픽: 미리보기와 테마 색을 보고 고릅니다.")));
    // An empty function is accepted; the entry is then shown but does nothing.
    QObject::connect(pick, &QAction::triggered, context, [more = std::move(more)] {
        if (more)
            more();
    });
    return graphicsMenu;
}

// Registers factories, not widgets: the GraphicTab is created when the make function is called,
// with the engine and input key of that context.
void installGraphicPickerUi(UiRegistry &registry)
{
    registry.addInputSettingsPage({
        .id = inputpage::graphic,
        .order = 10,
        .title = {"kelm::ui::InputSettingsDialog", QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "그래픽")},
        .kinds = {InputKind::Graphic},
        .make = [](const InputSettingsPageContext &context) -> QWidget * {
            auto *tab = new GraphicTab(context.engine, context.key);
            tab->setFixedHeight(310);
            return tab;
        },
        .place = InputSettingsPage::Content,
    });
    registry.addInputTileMenu(
        {QStringLiteral("graphic"), 0, {InputKind::Graphic}, wholeTileMenu(&buildGraphicInputMenu)});
}

} // namespace kelm::ui
