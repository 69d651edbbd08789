// The Blank inputs of a new production that the first input added in the user interface
// takes the place of. GUI thread.
#include "core/engine.h"

#include <QSet>

namespace kelm {
namespace {

// Recording, streaming or showing the program anywhere: a placeholder on program stays.
bool placeholderProductionLive(const SwitcherState &state)
{
    if (state.recording || state.secondRecording || state.multiCorder || state.external || state.fullscreen)
        return true;
    // Stream states 1 to 3 count as live; a channel in any other state leaves the production
    // replaceable.
    for (const StreamChannelState &stream : state.streams) {
        if (stream.state >= 1 && stream.state <= 3)
            return true;
    }
    return false;
}

// An overlay channel counts whatever its state or level, and a layer counts even when it is not
// visible. Such a Blank is kept, because the swap hands over only the program and preview places.
bool placeholderShownElsewhere(const SwitcherState &state, const QUuid &key)
{
    for (const OverlayChannel &channel : state.overlays) {
        if (channel.input == key)
            return true;
    }
    for (const InputItem &input : state.inputs) {
        for (const VideoLayer &layer : input.video.layers) {
            if (layer.input == key)
                return true;
        }
    }
    return false;
}

bool isSwitchingFunctionName(const QString &function)
{
    static const QSet<QString> names{
        QStringLiteral("previewinput"), QStringLiteral("activeinput"), QStringLiteral("cut"),
        QStringLiteral("cutdirect"), QStringLiteral("quickplay"), QStringLiteral("fade"),
        QStringLiteral("zoom"), QStringLiteral("wipe"), QStringLiteral("slide"), QStringLiteral("fly"),
        QStringLiteral("crosszoom"), QStringLiteral("flyrotate"), QStringLiteral("cube"),
        QStringLiteral("cubezoom"), QStringLiteral("verticalwipe"), QStringLiteral("verticalslide"),
        QStringLiteral("merge"), QStringLiteral("wipereverse"), QStringLiteral("slidereverse"),
        QStringLiteral("verticalwipereverse"), QStringLiteral("verticalslidereverse"),
        QStringLiteral("barndoor"), QStringLiteral("rollerdoor"), QStringLiteral("alphafade"),
        QStringLiteral("snapshotinput"), QStringLiteral("setinputcollapsed"),
    };
    // The names are compared in lower case, so an entry added to the set with a capital would
    // never match. The prefixes take in numbered forms: " Stinger2 " becomes "stinger2" and
    // matches.
    const QString name = function.trimmed().toLower();
    return names.contains(name) || name.startsWith(QLatin1String("stinger"))
           || name.startsWith(QLatin1String("transition"));
}

} // namespace

void Engine::replacePlaceholderInput(const QUuid &added)
{
    const InputItem *fresh = findInput(added);
    if (!fresh || fresh->type == InputKind::Replay || fresh->type == InputKind::ReplayPreview)
        return;
    const bool live = placeholderProductionLive(m_state);

    QUuid chosen;
    // The index moves on only past a key that is kept, since removing one shifts the next into its
    // place. Keys skipped by the test below stay in the list and can be chosen by a later call.
    for (qsizetype i = 0; i < placeholderInputs.size();) {
        const QUuid key = placeholderInputs.at(i);
        const InputItem *holder = findInput(key);
        if (!holder || holder->type != InputKind::Blank) {
            placeholderInputs.removeAt(i);
            continue;
        }
        ++i;
        if (key == added || (live && m_state.output == key) || placeholderShownElsewhere(m_state, key))
            continue;
        chosen = key;
        break;
    }
    if (chosen.isNull())
        return;

    // Calls queued behind a transition that ends here run once the swap is complete.
    QueueHold hold(*this);
    // A transition that starts or ends on the chosen Blank is finished first, otherwise it would
    // go on naming a removed input. The two flags below are read after that, so they see the
    // program and preview it leaves behind.
    const TransitionState &running = m_state.transition;
    if (running.running && (running.from == chosen || running.to == chosen))
        finishTransition();

    const bool wasProgram = m_state.output == chosen;
    const bool wasPreview = m_state.preview == chosen;
    const int place = inputNumber(chosen) - 1;
    m_state.inputs.removeAt(place);
    forgetInputReferences(chosen);
    // The number is looked up again because the removal may have shifted the new input. With
    // Blanks at 1 and 2 and the new input at 3, place is 0, from becomes 1 and the input moves to
    // the front. The limit covers a Blank that was last in the list.
    const int from = inputNumber(added) - 1;
    m_state.inputs.move(from, std::min<int>(place, int(m_state.inputs.size()) - 1));
    if (wasProgram)
        m_state.output = added;
    if (wasPreview)
        m_state.preview = added;
    // This has to follow the handover above: an input that has just taken over program is on air
    // and must be unmuted.
    if (InputItem *item = findInputForWrite(added); item && item->hasAudio && item->audioAuto)
        item->muted = !isOnAir(m_state, added);
    placeholderInputs.removeAll(chosen);
    markInputsChanged();
}

// A call aimed at a Blank shows that it is in use, so it stops being a placeholder. Switching
// calls and calls without an input leave it replaceable.
void Engine::releasePlaceholderInput(const FunctionCall &call)
{
    if (call.input.trimmed().isEmpty() || isSwitchingFunctionName(call.function))
        return;
    const QUuid key = resolveInput(call.input);
    if (!key.isNull())
        placeholderInputs.removeAll(key);
}

} // namespace kelm
