/*
 * Builds the submenu of title templates, grouped by family, and wires its entries. Picking a
 * template runs AddInput on the engine and opens the title editor on the new input; the last entry
 * runs the callable handed in. The entries keep a plain pointer to the engine, which has to
 * outlive them.
 */
#include "ui/addinput/addinputmenus.h"

#include "core/engine.h"
#include "ui/addinput/titlecatalogue.h"
#include "ui/callenginefunction.h"
#include "ui/titleeditor/titleeditor.h"

#include <QCoreApplication>
#include <QMenu>

namespace kelm::ui {

namespace titleui {

namespace {

QString literalMenuText(QString text)
{
    // A single "&" would mark a shortcut letter instead of showing itself.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

QMenu *addTitleTemplateMenu(QMenu *menu, Engine &engine, QWidget *parent, std::function<void()> more)
{
    QMenu *titles = menu->addMenu(QCoreApplication::translate("TitleUi", "타이틀"));
    titles->setObjectName(QStringLiteral("addInputTitleMenu"));
    const QList<TitleChoice> templates = builtInTitles();
    Engine *target = &engine;
    for (const QString &family : titleFamilyKeys()) {
        // Made at the first template that matches, so a family without templates gets no submenu.
        QMenu *familyMenu = nullptr;
        for (const TitleChoice &choice : templates) {
            if (titleFamilyOf(choice) != family)
                continue;
            if (!familyMenu)
                familyMenu = titles->addMenu(literalMenuText(titleFamilyLabel(family)));
            QAction *entry = familyMenu->addAction(literalMenuText(choice.name));
            // With parent as context the connection ends when parent is destroyed; the id is
            // copied because the list of templates ends with this function.
            QObject::connect(entry, &QAction::triggered, parent, [target, parent, id = choice.id] {
                // The new title opens in the editor, so that its texts can be typed at once.
                const QUuid before = target->lastAddedInput;
                // Success alone is not enough: an unchanged lastAddedInput means there is no new
                // title to open.
                if (callEngineFunction(*target, QStringLiteral("AddInput"), QString(), QStringLiteral("Title|") + id).ok
                    && target->lastAddedInput != before)
                    openTitleEditor(*target, target->lastAddedInput, parent);
            });
        }
    }
    titles->addSeparator();
    QAction *moreEntry = titles->addAction(QCoreApplication::translate("TitleUi", "더 보기..."));
    QObject::connect(moreEntry, &QAction::triggered, parent, [more = std::move(more)] {
        if (more)
            more();
    });
    return titles;
}

} // namespace titleui
} // namespace kelm::ui
