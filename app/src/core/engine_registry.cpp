// The engine's own named functions and its access to the registry.
#include "core/engine.h"
#include "core/vocabulary.h"


namespace kelm {

void Engine::registerFunction(const QString &name, Handler handler, bool transition)
{
    m_registry.add(name, std::move(handler), transition);
}

Engine::FunctionEntry Engine::lookupFunctionEntry(const QString &key) const
{
    const FunctionEntry *entry = m_registry.find(key);
    return entry ? *entry : FunctionEntry();
}

// The engine's own functions; the modules add theirs as they are added.
void Engine::registerFunctions()
{
    registerCoreFunctions();
    registerControlFunctions();

    // The four dynamic slots that shortcuts read as "Dynamic1".."Dynamic4": stored as given.
    for (int slot = 0; slot < dynamicSlotCount; ++slot) {
        const QString number = QString::number(slot + 1);
        registerFunction(QStringLiteral("SetDynamicInput") + number, [this, slot](const FunctionCall &call) {
            m_state.dynamicInputs[size_t(slot)] = call.value;
            markChanged();
            return functionSucceeded();
        });
        registerFunction(QStringLiteral("SetDynamicValue") + number, [this, slot](const FunctionCall &call) {
            m_state.dynamicValues[size_t(slot)] = call.value;
            markChanged();
            return functionSucceeded();
        });
    }
}

} // namespace kelm
