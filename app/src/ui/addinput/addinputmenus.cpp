#include "ui/addinput/addinputmenus.h"

#include "core/engine.h"
#include "core/graphicscatalogue.h"
#include "ui/addinput/titlecatalogue.h"
#include "ui/callenginefunction.h"
#include "ui/titleeditor/titleeditor.h"

#include <QCoreApplication>
#include <QMenu>

namespace kelm::ui {

QMenu *addGraphicMenu(QMenu *menu, Engine &engine, QObject *receiver, std::function<void()> more)
{
    QMenu *graphics = menu->addMenu(QCoreApplication::translate("GraphicMenu", "그래픽"));
    graphics->setObjectName(QStringLiteral("addInputGraphicMenu"));
    graphics->setToolTipsVisible(true);
    const QString palette = graphics::defaultSettings().paletteName;
    Engine *target = &engine;
    for (const QString &id : graphics::graphicIds()) {
        QAction *entry = graphics->addAction(graphics::nameOrDefault(id));
        entry->setData(id);
        QObject::connect(entry, &QAction::triggered, receiver, [target, id, palette] {
            callEngineFunction(*target, QStringLiteral("AddInput"), QString(),
                               QStringLiteral("Graphic|%1|%2").arg(id, palette));
        });
    }
    graphics->addSeparator();
    QAction *pick = graphics->addAction(QCoreApplication::translate("GraphicMenu", "그래픽 고르기..."));
    pick->setObjectName(QStringLiteral("addInputGraphicMore"));
    pick->setToolTip(
        QCoreApplication::translate("GraphicMenu", "입력 추가 창의 색 > 그래픽: 미리보기와 테마 색을 보고 고릅니다."));
    QObject::connect(pick, &QAction::triggered, receiver, [more = std::move(more)] {
        if (more)
            more();
    });
    return graphics;
}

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
        QMenu *familyMenu = nullptr;
        for (const TitleChoice &choice : templates) {
            if (titleFamilyOf(choice) != family)
                continue;
            if (!familyMenu)
                familyMenu = titles->addMenu(literalMenuText(titleFamilyLabel(family)));
            QAction *entry = familyMenu->addAction(literalMenuText(choice.name));
            QObject::connect(entry, &QAction::triggered, parent, [target, parent, id = choice.id] {
                // The new title opens in the editor, so that its texts can be typed at once.
                const QUuid before = target->lastAddedInput;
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
