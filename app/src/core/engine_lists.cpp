// The shortcut, activator and script lists, and the running of shortcuts. GUI thread.
#include "core/engine.h"

#include <QRegularExpression>

namespace kelm {
namespace {

// "Dynamic1" to "Dynamic4" in any case stand for the production's dynamic slots.
QString shortcutDynamicText(const QString &text, const std::array<QString, dynamicSlotCount> &dynamicSlots)
{
    static const QRegularExpression pattern(QStringLiteral("^Dynamic([1-4])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return text;
    return dynamicSlots[size_t(match.captured(1).toInt() - 1)];
}

} // namespace

void Engine::setShortcuts(const QList<Shortcut> &list)
{
    shortcuts = list;
    ++m_listsSerial;
    Q_EMIT shortcutsChanged();
}

void Engine::setActivators(const QList<ActivatorDef> &list)
{
    activators = list;
    ++m_listsSerial;
    Q_EMIT activatorsChanged();
}

void Engine::setScripts(const QList<ScriptDef> &list)
{
    scripts = list;
    ++m_listsSerial;
    Q_EMIT scriptsChanged();
}

FunctionResult Engine::executeShortcut(const Shortcut &shortcut, int origin)
{
    return executeFunction(shortcut.function, shortcutDynamicText(shortcut.input, m_state.dynamicInputs),
                           shortcutDynamicText(shortcut.value, m_state.dynamicValues),
                           QString::number(shortcut.duration), QString(), QString(), origin);
}

int Engine::runShortcutsForKey(const QString &key, int origin)
{
    if (key.isEmpty())
        return 0;
    QList<Shortcut> bound;
    bool productionBinds = false;
    for (const Shortcut &shortcut : std::as_const(shortcuts)) {
        if (shortcut.key == key) {
            bound << shortcut;
            productionBinds = productionBinds || shortcut.inPreset;
        }
    }
    // The copy keeps the loop safe when a shortcut's call replaces the list.
    int ran = 0;
    for (const Shortcut &shortcut : std::as_const(bound)) {
        if (productionBinds && !shortcut.inPreset)
            continue;
        executeShortcut(shortcut, origin);
        ++ran;
    }
    return ran;
}

} // namespace kelm
