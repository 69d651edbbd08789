// The Ndi group: which NDI source an NDI input receives, and its receive options.
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/kinds/switchvalue.h"
#include "core/ndisource.h"
#include "core/kinds/sourcefunctionsmodule.h"

namespace kelm {
namespace {

using NdiEdit = std::function<FunctionResult(InputItem &)>;

// The has-audio flag follows the receive option after every change.
FunctionResult withNdiInput(Engine &engine, const FunctionCall &call, const NdiEdit &edit)
{
    // Resolves the input, runs the edit and announces the change only when the edit succeeded.
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    InputItem *input = engine.findInputForWrite(key);
    if (input->type != InputKind::Ndi)
        return functionFailed(QStringLiteral("Input %1 is not an NDI input.").arg(engine.inputNumber(key)));
    // The edit works directly on the record from findInputForWrite, with no copy to throw away as
    // in withListInput. An edit must therefore make its checks before it changes anything.
    const FunctionResult result = edit(*input);
    if (result.ok) {
        input->hasAudio = input->media.ndiAudio;
        engine.markChanged(true);
        engine.markInputsChanged();
    }
    return result;
}

FunctionResult selectSourceByName(InputItem &input, const QString &text)
{
    // Taken before setNdiSource overwrites the settings, because the comparison below needs the
    // old label.
    const QString before = ndiSourceLabel(input.media);
    if (!setNdiSource(input.media, text))
        return functionFailed(QStringLiteral("NDI source must be \"MACHINE (Source)\" or host:port."));
    // A title equal to the old label was not chosen by hand, so it follows the source. With the
    // old label "PC (Cam 1)", a title "PC (Cam 1)" changes along, while "Guest" stays.
    if (input.title == before)
        input.title = ndiSourceLabel(input.media);
    return functionSucceeded();
}

// Ties a function name to the bool it switches; the member pointer lets a single lambda serve all
// the rows.
struct NdiSwitch
{
    const char *name;
    bool InputStreamSettings::*field;
};

constexpr NdiSwitch kSwitches[] = {
    {"SetNDILowBandwidth", &InputStreamSettings::ndiLowBandwidth},
    {"SetNDIAudioOnly", &InputStreamSettings::ndiAudioOnly},
    {"SetNDIAudio", &InputStreamSettings::ndiAudio},
    {"SetNDILowLatency", &InputStreamSettings::ndiLowLatency},
};

} // namespace

void registerNdiFunctions(Engine &engine, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("NDISelectSourceByName"), [&engine](const FunctionCall &call) {
        return withNdiInput(engine, call, [&call](InputItem &input) { return selectSourceByName(input, call.value); });
    });
    registry.add(QStringLiteral("NDISelectSourceByIndex"), [&engine](const FunctionCall &call) {
        return withNdiInput(engine, call, [&engine, &call](InputItem &input) {
            bool ok = false;
            const int index = call.value.trimmed().toInt(&ok);
            // Source numbers start at 0, unlike the entry numbers of lists. With 2 sources, 0 and
            // 1 are accepted and 2 is refused.
            if (!ok || index < 0)
                return functionFailed(QStringLiteral("Value must be the source number (0 = the first NDI source)."));
            const QStringList names = NdiSourceNames::in(engine.services());
            if (index >= names.size())
                return functionFailed(QStringLiteral("There is no NDI source %1 (%2 found on the network).")
                                          .arg(index)
                                          .arg(names.size()));
            // Takes the same way as a selection by name, so the title follows the source here too.
            return selectSourceByName(input, names.at(index));
        });
    });
    for (const NdiSwitch &entry : kSwitches) {
        registry.add(QLatin1String(entry.name), [&engine, entry](const FunctionCall &call) {
            return withNdiInput(engine, call, [&call, entry](InputItem &input) {
                InputStreamSettings &media = input.media;
                bool on = false;
                // The current setting is passed along because an empty Value toggles it. Unknown
                // text is refused before anything is written.
                if (!readSwitchValue(call.value, media.*entry.field, &on))
                    return functionFailed(QStringLiteral("Value must be On or Off."));
                // Turning audio only on while audio is off sets both flags; withNdiInput then
                // copies ndiAudio to hasAudio, so the input counts as having sound.
                media.*entry.field = on;
                // Sound only implies sound; no sound ends sound only.
                if (entry.field == &InputStreamSettings::ndiAudioOnly && on)
                    media.ndiAudio = true;
                if (entry.field == &InputStreamSettings::ndiAudio && !on)
                    media.ndiAudioOnly = false;
                return functionSucceeded();
            });
        });
    }
}

} // namespace kelm
