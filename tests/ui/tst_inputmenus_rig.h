// Helpers of the input menu and per-input window tests: menus as lists of entry texts, entries
// by label, and stand-in engine functions. Test thread only.
#pragma once

#include "core/engine.h"
#include "tst_mainwindow_commands_rig.h" // whenModalOpens

#include <QAction>
#include <QMenu>
#include <functional>

namespace inputmenustest {

// One text per entry: "-" a separator, "label >" a submenu, "[x] label" / "[ ] label" a
// checkable entry, with " (off)" for a disabled one.
inline QStringList menuEntries(const QMenu *menu)
{
    QStringList entries;
    if (!menu)
        return entries;
    for (const QAction *action : menu->actions()) {
        QString text;
        if (action->isSeparator())
            text = QStringLiteral("-");
        else if (action->menu())
            text = action->text() + QStringLiteral(" >");
        else if (action->isCheckable())
            text = (action->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + action->text();
        else
            text = action->text();
        if (!action->isSeparator() && !action->isEnabled())
            text += QStringLiteral(" (off)");
        entries << text;
    }
    return entries;
}

// The first entry with that label, in submenus too; null when there is none.
inline QAction *menuEntry(const QMenu *menu, const QString &label)
{
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == label && !action->menu())
            return action;
        if (action->menu()) {
            if (QAction *inner = menuEntry(action->menu(), label))
                return inner;
        }
    }
    return nullptr;
}

// Puts handler in place of the engine's function of that name, or adds it when there is none.
inline void standIn(kelm::Engine &engine, const QString &name, kelm::FunctionRegistry::Handler handler)
{
    if (!engine.functions().replace(name, handler, false))
        engine.functions().add(name, std::move(handler));
}

} // namespace inputmenustest
