// The road of one call, and input lookup and resolution.
#include "core/engine.h"
#include "core/corelog.h"
#include "core/valueparsing.h"

#include <QDebug>

namespace kelm {
namespace {

// Runs function calls on the engine's own thread and finds the inputs they name. executeCall
// surrounds dispatchCall with the module hooks, the placeholder handling, the functionExecuted
// signal and the trigger queue. dispatchCall sends a call for another mix to executeForMix, and
// passes a main-mix call, meaning an empty mix or "0", through the modules' refusals to its
// registered handler. The lookups all read m_state.inputs, where an input's number is its position
// counted from 1, so numbers shift when the list changes while keys do not.
bool isMainMix(const QString &mix)
{
    const QString m = mix.trimmed();
    return m.isEmpty() || m == QLatin1String("0");
}

FunctionResult wrongThread()
{
    return functionFailed(QStringLiteral("The engine can only be called from its own thread."));
}

} // namespace

FunctionResult Engine::executeFunction(const QString &function, const QString &input, const QString &value,
                                       const QString &duration, const QString &selectedName,
                                       const QString &mix, int origin)
{
    FunctionCall call;
    call.function = function;
    call.input = input;
    call.value = value;
    call.duration = duration;
    call.selectedName = selectedName;
    call.mix = mix;
    call.origin = origin;
    return executeCall(call);
}

FunctionResult Engine::executeCall(const FunctionCall &call)
{
    // Callers on other threads must hop to the engine's thread first; refusing here keeps a
    // wrong caller from corrupting the production in a release build.
    Q_ASSERT_X(onEngineThread(), "Engine::executeCall", "called off the engine thread");
    if (!onEngineThread()) {
        qCCritical(lcCore, "%s called off the engine thread; refused", qPrintable(call.function));
        // A call refused here reaches no module hook, sends no functionExecuted and does not run
        // the trigger queue.
        return wrongThread();
    }

    // Taken before the handler can change the state; afterCall gets the same old preview and
    // program as beforeCall, so a module can compare.
    const qsizetype inputsBefore = m_state.inputs.size();
    const QUuid previewBefore = m_state.preview;
    const QUuid programBefore = m_state.output;
    const bool uiAddInput = !placeholderInputs.isEmpty() && call.origin == OriginUser
                            && call.mix.trimmed().isEmpty()
                            && call.function.trimmed().compare(QLatin1String("AddInput"), Qt::CaseInsensitive) == 0;

    // This runs before any refusal is known, so a module cannot count on an afterCall for each
    // beforeCall.
    for (const auto &module : m_modules)
        module->beforeCall(call, previewBefore, programBefore);
    const FunctionResult result = dispatchCall(call);
    if (result.ok) {
        for (const auto &module : m_modules)
            module->afterCall(call, previewBefore, programBefore);
        if (!placeholderInputs.isEmpty()) {
            if (uiAddInput) {
                // Only when the list grew by exactly one does lastAddedInput stand in for the
                // placeholder.
                if (m_state.inputs.size() == inputsBefore + 1)
                    replacePlaceholderInput(lastAddedInput);
            } else {
                releasePlaceholderInput(call);
            }
        }
    }
    // Sent for failed calls too, and before the queued triggers run, so listeners hear of this
    // call first.
    Q_EMIT functionExecuted(call, result);
    runTriggerQueue();
    return result;
}

FunctionResult Engine::dispatchCall(const FunctionCall &call)
{
    Q_ASSERT_X(onEngineThread(), "Engine::dispatchCall", "called off the engine thread");
    if (!onEngineThread())
        return wrongThread();

    const QString name = call.function.trimmed();
    if (name.isEmpty())
        return functionFailed(QStringLiteral("Function parameter is required."));
    // Leaves before the refusal loop and the registry lookup below, so neither applies here to
    // calls for other mixes.
    if (!isMainMix(call.mix))
        return executeForMix(call);
    for (const auto &module : m_modules) {
        // The first module that gives a reason stops the call; later ones are not asked.
        const QString refusal = module->refuseCall(call);
        if (!refusal.isEmpty())
            return functionFailed(refusal);
    }
    const FunctionEntry *entry = m_registry.find(name);
    if (!entry || !entry->handler)
        return functionFailed(QStringLiteral("No suitable Function could be found."));
    // Copy the handler: a nested call may re-register or the registry may rehash under it.
    const Handler handler = entry->handler;
    return handler(call);
}

// The pointer leads into the input list, so it must not be kept across a change to that list.
const InputItem *Engine::findInput(const QUuid &key) const
{
    if (key.isNull())
        return nullptr;
    for (const InputItem &item : m_state.inputs) {
        if (item.key == key)
            return &item;
    }
    return nullptr;
}

// Meant for callers about to write, since the loop can copy the list even when the key is not
// found. A pointer taken earlier from findInput may then lead to the old copy.
InputItem *Engine::findInputForWrite(const QUuid &key)
{
    if (key.isNull())
        return nullptr;
    for (InputItem &item : m_state.inputs) { // non-const iteration detaches the shared list
        if (item.key == key)
            return &item;
    }
    return nullptr;
}

int Engine::inputNumber(const QUuid &key) const
{
    if (key.isNull())
        return 0;
    for (qsizetype i = 0; i < m_state.inputs.size(); ++i) {
        if (m_state.inputs.at(i).key == key)
            return int(i + 1);
    }
    return 0;
}

const QUuid *Engine::inputKeyAt(int n) const
{
    if (n < 1 || n > m_state.inputs.size())
        return nullptr;
    return &m_state.inputs.at(n - 1).key;
}

// Tries a number, then a key, then a title. An input titled "3" therefore cannot be reached by
// that title, because the text is read as a position first.
QUuid Engine::resolveInput(const QString &text, QString *error) const
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return QUuid();
    };
    const QString t = text.trimmed();
    if (t.isEmpty())
        return fail(QStringLiteral("Input parameter is required."));

    if (int n = 0; parseInteger(t, &n)) {
        // 0 means Preview and -1 Output; other numbers are positions, so -2 ends as not found.
        if (n == 0)
            return m_state.preview.isNull() ? fail(QStringLiteral("No input in Preview.")) : m_state.preview;
        if (n == -1)
            return m_state.output.isNull() ? fail(QStringLiteral("No input in Output.")) : m_state.output;
        if (const QUuid *key = inputKeyAt(n))
            return *key;
        return fail(QStringLiteral("Input not found: %1").arg(t));
    }
    const QUuid asKey = QUuid::fromString(t);
    // A well-formed key that no input has is not an error yet; the text is still tried as a title.
    if (!asKey.isNull() && findInput(asKey))
        return asKey;
    for (const InputItem &item : m_state.inputs) {
        // Exact and case-sensitive; among equal titles the first in the list wins.
        if (item.title == t)
            return item.key;
    }
    return fail(QStringLiteral("Input not found: %1").arg(t));
}

QUuid Engine::resolveInputOrPreview(const QString &text, QString *error) const
{
    // Empty text becomes "0", so with nothing in Preview the error speaks of Preview and not of a
    // missing parameter.
    return resolveInput(text.trimmed().isEmpty() ? QStringLiteral("0") : text, error);
}

} // namespace kelm
