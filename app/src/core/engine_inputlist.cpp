// The functions that rename, move, edit and remove inputs of the list, and the undo of removals.
// GUI thread.
#include "core/engine.h"
#include "core/namelimits.h"
#include "core/singlelinename.h"
#include "core/valueparsing.h"
#include "core/vocabulary.h"

#include <algorithm>

namespace kelm {
namespace {

// Adds, edits, moves, renames and removes inputs of the production's list, and brings removed ones
// back. New inputs go through insertInputs, which checks the room, prepares them and fills an
// empty output or preview. Changes to one input go through editInput, which works on a copy and
// writes it back on success. RemoveInput keeps the input and its place in removedInputs, where
// Undo takes the latest one, and forgetInputReferences clears the places in the state that still
// name the removed key.
QString inputListSpelling(const QStringList &names, const QString &text)
{
    for (const QString &name : names) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// Maps the on/off property names to InputItem members through member pointers, so a new switch
// needs just one more row. Names are matched without regard to case.
const struct InputSwitchProperty {
    const char *name;
    bool InputItem::*field;
} inputSwitchProperties[] = {
    {"AutoPlay", &InputItem::autoPlay},
    {"AutoRestart", &InputItem::autoRestart},
    {"AutoPause", &InputItem::autoPause},
    {"AudioAuto", &InputItem::audioAuto},
    {"Mirror", &InputItem::mirror},
    {"Sharpen", &InputItem::sharpen},
    {"DeinterlaceBlend", &InputItem::deinterlaceBlend},
    {"FlattenLayers", &InputItem::flattenLayers},
};

// Sets one property of the table on `item`; a failure changes nothing.
FunctionResult setInputListProperty(InputItem &item, const QString &whole)
{
    PropertyValue split;
    if (!splitPropertyValue(whole, &split))
        return functionFailed(QStringLiteral("Value must be \"<Property>,<value>\"."));
    const QString &property = split.name;
    const QString &value = split.value;
    const auto is = [&property](const char *name) {
        return property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };

    // The named choices are matched in any case but stored in the listed spelling, so "widescreen"
    // is kept as "Widescreen".
    if (is("ClickAction")) {
        const QString listed = inputListSpelling(clickActionNames(), value);
        if (listed.isEmpty())
            return functionFailed(QStringLiteral("Unknown click action: %1").arg(value));
        item.clickAction = listed;
    } else if (is("GoAction")) {
        const QString listed = inputListSpelling(goActionNames(), value);
        if (listed.isEmpty())
            return functionFailed(QStringLiteral("Unknown GO action: %1").arg(value));
        item.goAction = listed;
    } else if (is("AspectRatio")) {
        static const QStringList ratios = {QStringLiteral("Normal"), QStringLiteral("Widescreen"),
                                           QStringLiteral("Anamorphic"), QStringLiteral("Source")};
        const QString listed = inputListSpelling(ratios, value);
        if (listed.isEmpty())
            return functionFailed(QStringLiteral("Unknown aspect ratio: %1").arg(value));
        item.aspectRatio = listed;
    } else if (is("Category")) {
        int category = 0;
        if (!parseInteger(value, &category) || category < 0 || category > 7)
            return functionFailed(QStringLiteral("Category must be 0 (none) to 6, or 7 (AI Track)."));
        item.category = category;
    } else {
        // The value is parsed before the name is looked up, so the first message has to cover both
        // a bad value and an unknown property. Text such as "Mirror,maybe" ends there.
        bool on = false;
        if (!parseBoolean(value, &on))
            return functionFailed(QStringLiteral("Unknown input property or value: %1").arg(whole));
        const InputSwitchProperty *found = nullptr;
        for (const InputSwitchProperty &p : inputSwitchProperties) {
            if (is(p.name))
                found = &p;
        }
        if (!found)
            return functionFailed(QStringLiteral("Unknown input property: %1").arg(property));
        item.*(found->field) = on;
    }
    return functionSucceeded();
}

} // namespace

// Adds all the items or none: the room is checked for the whole group before the list is touched.
// An empty group succeeds without marking a change.
FunctionResult Engine::insertInputs(QList<InputItem> items, NewInputSwitches switches)
{
    if (items.isEmpty())
        return functionSucceeded();
    const FunctionResult room = checkInputRoom(int(items.size()));
    if (!room.ok)
        return room;
    for (InputItem &item : items) {
        // Keys already set are kept; the lookups by key further down need one on each item.
        if (item.key.isNull())
            item.key = QUuid::createUuid();
        // Titles made from file names, addresses and device names are cut, not refused, and
        // stay on one line.
        item.title = singleLineName(cappedName(item.title));
        // With other switches the item goes in as it was given, which PTZCreateVirtualInput uses
        // to keep the camera's settings. Modules run after the general options, so they can
        // override them.
        if (switches == NewInputSwitches::FromSettings) {
            applyNewInputOptions(item);
            for (const auto &module : m_modules)
                module->prepareNewInput(item);
        }
    }
    // Both keys are read now because the append below moves the items away.
    const QUuid first = items.constFirst().key;
    lastAddedInput = items.constLast().key;
    m_state.inputs.append(std::move(items));
    // Output and preview are filled independently. Adding three inputs to an empty production puts
    // the first of them in both; if the output is already set, just an empty preview is filled.
    if (m_state.output.isNull())
        m_state.output = first;
    if (m_state.preview.isNull())
        m_state.preview = first;
    // Read first: writing detaches an input list that a snapshot may share.
    for (qsizetype i = m_state.inputs.size() - 1; i >= 0; --i) {
        const InputItem &added = std::as_const(m_state.inputs).at(i);
        const QUuid key = added.key;
        // Runs after the output has been assigned, so a first input that went straight on air is
        // not muted by its automatic audio.
        if (added.hasAudio && added.audioAuto && !isOnAir(m_state, key))
            m_state.inputs[i].muted = true;
        // The walk starts at the end of the list and stops at the first added item, so inputs that
        // were there before are left alone.
        if (key == first)
            break;
    }
    markInputsChanged();
    return functionSucceeded();
}

FunctionResult Engine::insertInput(InputItem item, NewInputSwitches switches)
{
    return insertInputs(QList<InputItem>{std::move(item)}, switches);
}

// Runs the edit on a copy and writes it back when the edit succeeds, so a failing edit may leave
// its argument half changed without harm to the list.
FunctionResult Engine::editInput(QUuid key, const InputEdit &edit, InputChange change)
{
    const InputItem *found = findInput(key);
    if (!found)
        return functionFailed(QStringLiteral("Input not found: %1").arg(key.toString(QUuid::WithoutBraces)));
    InputItem edited = *found;
    const FunctionResult result = edit(edited);
    if (!result.ok)
        return result;
    // Looked up again: the edit may have run nested calls that changed the list.
    InputItem *target = findInputForWrite(key);
    if (!target)
        return result;
    *target = std::move(edited);
    // Callers choose how widely the change is announced: as a change of the input list or as a
    // general state change.
    if (change == InputChange::List)
        markInputsChanged();
    else
        markChanged(true);
    return result;
}

void Engine::forgetInputReferences(const QUuid &key)
{
    // Empty preview, output and overlay slots hold a null key too, so a null key would match all
    // of them.
    if (key.isNull())
        return;
    if (m_state.preview == key)
        m_state.preview = QUuid();
    if (m_state.output == key)
        m_state.output = QUuid();
    for (int i = 0; i < overlayChannelCount; ++i) {
        if (m_state.overlays[size_t(i)].input == key)
            clearOverlay(i);
        // Checked apart from the current input, because a channel can show another input and still
        // remember this one as its last.
        if (m_state.overlays[size_t(i)].lastInput == key)
            m_state.overlays[size_t(i)].lastInput = QUuid();
    }
    // The per-tick checks start afresh should the input come back through Undo.
    triggerWatches.remove(key);
}

void Engine::registerInputListFunctions()
{
    registerFunction(QStringLiteral("RemoveInput"), [this](const FunctionCall &call) {
        QString error;
        const QUuid key = resolveInput(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        // A module may take the removal over. Its result is then returned and nothing below runs,
        // so no undo entry is made here.
        for (const auto &module : m_modules) {
            FunctionResult result;
            if (module->removeInput(key, &result))
                return result;
        }
        // Calls queued behind a transition this removal ends run once the input is gone.
        QueueHold hold(*this);
        const TransitionState &transition = m_state.transition;
        // Ended before the index is worked out, because ending a transition can run nested calls
        // that shift or remove inputs.
        if (transition.running && (transition.from == key || transition.to == key))
            finishTransition();

        const int index = inputNumber(key) - 1;
        if (index < 0) // a nested call during the transition's end removed it already
            return functionFailed(QStringLiteral("Input not found: %1").arg(call.input.trimmed()));
        // Keeps a full copy with its 0-based place, taken before the item leaves the list. The
        // oldest entries drop out once the limit is passed.
        removedInputs.append(RemovedInput{m_state.inputs.at(index), index});
        while (removedInputs.size() > removedInputLimit)
            removedInputs.removeFirst();
        m_state.inputs.removeAt(index);
        forgetInputReferences(key);
        markInputsChanged();
        return functionSucceeded();
    });

    registerFunction(QStringLiteral("Undo"), [this](const FunctionCall &) {
        if (removedInputs.isEmpty())
            return functionFailed(QStringLiteral("Nothing to undo."));
        // A full production keeps the removed input for a later undo.
        const FunctionResult room = checkInputRoom(1);
        if (!room.ok)
            return room;
        RemovedInput last = removedInputs.takeLast();
        // The list may have shrunk since the removal, so the place is clamped: an input removed
        // from index 5 goes to the end, index 3, of a list that now holds three.
        const qsizetype at = std::min<qsizetype>(std::max(last.index, 0), m_state.inputs.size());
        m_state.inputs.insert(at, std::move(last.item));
        markInputsChanged();
        return functionSucceeded();
    });

    registerFunction(QStringLiteral("SetInputName"), [this](const FunctionCall &call) {
        QString error;
        const QUuid key = resolveInput(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        // Blanks are trimmed for this test alone; the title is stored exactly as the caller gave
        // it.
        if (call.value.trimmed().isEmpty())
            return functionFailed(QStringLiteral("Value (new name) is required."));
        if (holdsLineBreakOrNul(call.value))
            return functionFailed(QStringLiteral("Value (new name) must not hold line breaks or NUL characters."));
        if (const QString tooLong = nameLengthError(QStringLiteral("Value (new name)"), call.value); !tooLong.isEmpty())
            return functionFailed(tooLong);
        return editInput(key, [&call](InputItem &input) {
            input.title = call.value;
            return functionSucceeded();
        });
    });

    registerFunction(QStringLiteral("MoveInput"), [this](const FunctionCall &call) {
        QString error;
        const QUuid key = resolveInput(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        const int count = int(m_state.inputs.size());
        int position = 0;
        // Positions are 1-based for callers and 0-based in the list: "1" moves the input to index
        // 0. An empty list cannot get here, as no input would have been resolved.
        if (!parseInteger(call.value, &position) || position < 1 || position > count)
            return functionFailed(QStringLiteral("Value must be an input position 1-%1.").arg(count));
        const int from = inputNumber(key) - 1;
        if (from != position - 1)
            m_state.inputs.move(from, position - 1);
        markInputsChanged();
        return functionSucceeded();
    });

    registerFunction(QStringLiteral("SetInputProperty"), [this](const FunctionCall &call) {
        QString error;
        const QUuid key = resolveInput(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        return editInput(key, [&call](InputItem &input) { return setInputListProperty(input, call.value); });
    });
}

// A replaced production can bring none of its removed inputs back.
void Engine::clearInputUndoHistory()
{
    removedInputs.clear();
}

} // namespace kelm
