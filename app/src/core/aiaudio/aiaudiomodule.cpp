/*
 * Registers functions that set an input's audio role, AI audio flag and device channels, and a
 * maker that takes a channel selection from the end of an audio device's description. The role and
 * channel functions parse their value first, then hand a small edit to withAudioInput, which finds
 * the input, applies the edit and stores the result. The maker adds the input through the engine
 * from the shortened description and then sets the channels on the input that was added.
 */
#include "core/aiaudio/aiaudiomodule.h"

#include "core/aiaudiosettings.h"
#include "core/engine.h"
#include "core/inputkinds.h"
#include "core/functionregistry.h"

#include <array>

namespace kelm {

namespace {

using InputEdit = std::function<QString(InputItem &, int number)>;

// The call's input (empty: the preview input), which must have sound; a non-empty text from
// `edit` fails the call with the input unchanged.
FunctionResult withAudioInput(Engine &engine, const FunctionCall &call, const InputEdit &edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    InputItem *input = key.isNull() ? nullptr : engine.findInputForWrite(key);
    // The resolver's own error text takes precedence; the fixed text covers a key that resolves
    // but has no writable input.
    if (!input)
        return functionFailed(error.isEmpty() ? QStringLiteral("Input not found.") : error);
    const int number = engine.inputNumber(key);
    if (!input->hasAudio)
        return functionFailed(QStringLiteral("Input %1 has no audio.").arg(number));
    // The edit runs on a copy, so an edit that fails halfway leaves nothing behind in the stored
    // input.
    InputItem changed = *input;
    error = edit(changed, number);
    if (!error.isEmpty())
        return functionFailed(error);
    *input = changed;
    engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult setAudioRole(Engine &engine, const FunctionCall &call)
{
    AiAudio::ChannelPick pick;
    if (!AiAudio::parseChannelPick(call.value, &pick))
        return functionFailed(QStringLiteral("Value must be None, MIC1..MIC%1 or BGM:<type>.").arg(AiAudio::maxMicNumber));
    if (pick.kind == AiAudio::ChannelPick::Music) {
        // Callers may write a kind's id or one of its names in any case. The role stores the
        // list's own id, so renaming the kind later does not detach the input.
        const QString id = AiAudio::cachedSettings(engine.settings()).resolveBgmId(pick.bgmId);
        if (id.isEmpty())
            return functionFailed(QStringLiteral("Unknown BGM type: %1 (Settings > Audio > AI audio).").arg(pick.bgmId));
        pick.bgmId = id;
    }
    return withAudioInput(engine, call, [&pick](InputItem &input, int) {
        input.audioRole = pick;
        return QString();
    });
}

FunctionResult setAudioInputChannels(Engine &engine, const FunctionCall &call)
{
    audio::ChannelSpec spec;
    if (!audio::parseChannelSpec(call.value, &spec))
        return functionFailed(QStringLiteral("Value must be a channel pair 1+2, 3+4, ... or one channel 1, 2, ..."));
    return withAudioInput(engine, call, [&spec](InputItem &input, int number) {
        // withAudioInput only ensures that the input has sound; device channels also need a
        // capture device behind it.
        if (!input.hasMicrophone())
            return QStringLiteral("Input %1 is not an audio capture device.").arg(number);
        input.deviceChannels = spec;
        return QString();
    });
}

// "AudioInput|<device>|...|Channels=<selection>": the description without its last field adds
// the input, and the selection is stored on it afterwards.
bool addInputWithChannels(Engine &engine, const AddInputRequest &request, FunctionResult *result)
{
    // For "AudioInput|Mic|Channels=3+4" the rest splits into "Mic" and "Channels=3+4". A lone
    // "Channels=" field names no device, so it is not taken here. False leaves *result untouched.
    QStringList parts = request.rest.split(QLatin1Char('|'));
    if (parts.size() < 2 || !parts.last().trimmed().startsWith(QLatin1String("Channels="), Qt::CaseInsensitive))
        return false;
    // 9 is the length of "Channels=", so "Channels=3+4" gives "3+4". Taking the field out of parts
    // also makes the description passed on one field shorter, so a nested call for the same type
    // cannot go on forever.
    const QString selection = parts.takeLast().trimmed().mid(9);
    audio::ChannelSpec spec;
    // Parsed before the add, so a bad selection does not leave a new input behind.
    if (!audio::parseChannelSpec(selection, &spec)) {
        *result = functionFailed(QStringLiteral("Channels must be a channel pair 1+2, 3+4, ... or one channel 1, 2, ..."));
        return true;
    }
    *result = engine.addInputFromDescription(request.type + QLatin1Char('|') + parts.join(QLatin1Char('|')), request.fromApi);
    // A failed add gives null here, which skips the edit and leaves the add's own error in
    // *result.
    const InputItem *added = result->ok ? engine.findInput(engine.lastAddedInput) : nullptr;
    if (added && added->hasMicrophone()) {
        engine.editInput(added->key, [&spec](InputItem &input) {
            input.deviceChannels = spec;
            return functionSucceeded();
        });
    }
    return true;
}

// AudioAI toggles, AudioAIOn sets, AudioAIOff clears.
const std::array<std::pair<const char *, int>, 3> aiSwitches{{{"AudioAI", 2}, {"AudioAIOn", 1}, {"AudioAIOff", 0}}};

} // namespace

void AiAudioModule::registerFunctions(FunctionRegistry &registry)
{
    // The stored lambdas refer to the engine itself, so they must not be called once it is gone.
    Engine &e = engine();
    registry.add(QStringLiteral("SetAudioRole"), [&e](const FunctionCall &call) { return setAudioRole(e, call); });
    for (const auto &[name, mode] : aiSwitches) {
        registry.add(QString::fromLatin1(name), [&e, mode = mode](const FunctionCall &call) {
            return withAudioInput(e, call, [mode](InputItem &input, int) {
                // Mode 2 flips the present flag; otherwise 1 gives true and 0 gives false.
                input.aiAudio = mode == 2 ? !input.aiAudio : mode == 1;
                return QString();
            });
        });
    }
    registry.add(QStringLiteral("SetAudioInputChannels"),
                 [&e](const FunctionCall &call) { return setAudioInputChannels(e, call); });
}

void AiAudioModule::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addMaker({"AudioInput", "AudioCapture"}, [this](const AddInputRequest &request, FunctionResult *result) {
        return addInputWithChannels(engine(), request, result);
    });
}

} // namespace kelm
