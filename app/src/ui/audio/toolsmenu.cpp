/*
 * Builds the tools menu from one table and finds its entries again by object name. Every entry
 * starts disabled; buildToolsMenu then looks up the audio bus entry and connects it, and callers
 * can do the same for others through toolsMenuEntry.
 */
#include "ui/audio/toolsmenu.h"

#include "ui/audio/audiobusmanager.h"

#include <QCoreApplication>
#include <QMenu>

namespace kelm::ui {

namespace {

struct ToolsEntry
{
    // Just the address is stored, so the string is first read when a menu is built, not during
    // static initialisation.
    const QString *objectName;
    const char *text;
};

const ToolsEntry kToolsEntries[] = {
    {&toolsmenu::dataSources, QT_TRANSLATE_NOOP("ToolsMenu", "데이터 소스 관리자")},
    {&toolsmenu::triggers, QT_TRANSLATE_NOOP("ToolsMenu", "트리거 관리자")},
    {&toolsmenu::audioBuses, QT_TRANSLATE_NOOP("ToolsMenu", "오디오 버스 관리자")},
    {&toolsmenu::webPages, QT_TRANSLATE_NOOP("ToolsMenu", "웹 페이지")},
    {&toolsmenu::diagnostics, QT_TRANSLATE_NOOP("ToolsMenu", "진단")},
};

} // namespace

QMenu *buildToolsMenu(Engine &engine, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("toolsMenu"));
    for (const ToolsEntry &entry : kToolsEntries) {
        QAction *action = menu->addAction(QCoreApplication::translate("ToolsMenu", entry.text));
        action->setObjectName(*entry.objectName);
        action->setEnabled(false);
    }
    // Used without a null check: the table must keep its audioBuses row.
    QAction *buses = toolsMenuEntry(menu, toolsmenu::audioBuses);
    buses->setEnabled(true);
    // engine and parent must outlive the menu.
    QObject::connect(buses, &QAction::triggered, menu, [&engine, parent] { showAudioBusManager(engine, parent); });
    return menu;
}

QAction *toolsMenuEntry(const QMenu *menu, const QString &objectName)
{
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->objectName() == objectName)
            return action;
    }
    return nullptr;
}

} // namespace kelm::ui
