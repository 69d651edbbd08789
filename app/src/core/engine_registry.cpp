// The registry of named functions and the order in which the groups fill it.
#include "core/engine.h"
#include "core/vocabulary.h"

#include <algorithm>

namespace kelm {

void Engine::registerFunction(const QString &name, Handler handler, bool transition)
{
    m_registry.insert(name.toLower(), FunctionEntry{name, std::move(handler), transition});
}

Engine::FunctionEntry Engine::lookupFunctionEntry(const QString &key) const
{
    return m_registry.value(key);
}

QStringList Engine::functionNames()
{
    const auto clock = std::make_shared<ManualClock>();
    Engine scratch(clock, Settings());
    QStringList names;
    names.reserve(scratch.m_registry.size());
    for (const FunctionEntry &entry : std::as_const(scratch.m_registry))
        names << entry.name;
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

void Engine::registerFunctions()
{
    registerCoreFunctions();

    // Later groups may wrap or replace names an earlier group registered: the order matters.
    using Registrar = void (Engine::*)();
    static constexpr Registrar groups[] = {
        &Engine::registerMediaFunctions,      &Engine::registerAudioFunctions,
        &Engine::registerPresetFunctions,     &Engine::registerOutputFunctions,
        &Engine::registerTitleFunctions,      &Engine::registerInputTypeFunctions,
        &Engine::registerDataSourceFunctions, &Engine::registerControlFunctions,
        &Engine::registerVideoFunctions,      &Engine::registerExtrasFunctions,
        &Engine::registerReplayFunctions,     &Engine::registerAudio2Functions,
        &Engine::registerCallFunctions,       &Engine::registerCommentFunctions,
        &Engine::registerShellFunctions,      &Engine::registerYouTubeFunctions,
        &Engine::registerAiFunctions,         &Engine::registerAiAudioFunctions,
        &Engine::registerLivePenFunctions,    &Engine::registerNewsFunctions,
        &Engine::registerLayoutFunctions,     &Engine::registerNewsGfxFunctions,
        &Engine::registerQuoteCardFunctions,  &Engine::registerQuoteLibraryFunctions,
        &Engine::registerGraphicFunctions,    &Engine::registerNdiFunctions,
    };
    for (Registrar group : groups)
        (this->*group)();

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
