// ChangeInputSource: an input takes a new source (file, device, address ...) and keeps its key,
// its place, its audio, picture and trigger settings. The new source is read by the AddInput
// chain into a scratch input that is taken back out of the list. GUI thread.
#include "core/engine.h"
#include "core/extras/extrasregistrars.h"

#include <QFileInfo>
#include <QSet>
#include <QSignalBlocker>

namespace kelm {

namespace {

// The AddInput type word a bare path or argument of an input of this kind is read with.
QString typeWordOfKind(int kind)
{
    switch (kind) {
    case InputKind::Colour: return QStringLiteral("Colour");
    case InputKind::Image: return QStringLiteral("Image");
    case InputKind::Capture: return QStringLiteral("Camera");
    case InputKind::Audio: return QStringLiteral("AudioInput");
    case InputKind::Title: return QStringLiteral("Title");
    case InputKind::Photos: return QStringLiteral("Photos");
    case InputKind::ImageSequence: return QStringLiteral("ImageSequence");
    case InputKind::Stream: return QStringLiteral("Stream");
    case InputKind::PowerPoint: return QStringLiteral("PowerPoint");
    case InputKind::Browser: return QStringLiteral("Browser");
    case InputKind::YouTube: return QStringLiteral("YouTube");
    case InputKind::Graphic: return QStringLiteral("Graphic");
    default: return QStringLiteral("Video");
    }
}

// The operator's own title stays; a title that only named the old source follows the new one.
bool titleNamesSource(const InputItem &old)
{
    if (old.file.isEmpty() && old.deviceName.isEmpty())
        return true;
    if (!old.file.isEmpty() && old.title == QFileInfo(old.file).fileName())
        return true;
    return !old.deviceName.isEmpty() && old.title == old.deviceName;
}

// What of the new record replaces the old: what the source is, and nothing the operator set.
void takeSource(InputItem &into, const InputItem &from, bool newTitle)
{
    into.type = from.type;
    into.colour = from.colour;
    into.file = from.file;
    into.deviceId = from.deviceId;
    into.deviceName = from.deviceName;
    into.audioDeviceId = from.audioDeviceId;
    into.size = from.size;
    into.fps = from.fps;
    into.duration = from.duration;
    into.hasAudio = from.hasAudio;

    into.titleTemplate = from.titleTemplate;
    into.titleFields = from.titleFields;
    into.titlePresets = from.titlePresets;
    into.titlePresetIndex = from.titlePresetIndex;
    into.guest = from.guest;
    into.titleAnimation = from.titleAnimation;
    into.titleAnimationStart = from.titleAnimationStart;
    into.titleAnimationMs = from.titleAnimationMs;
    into.titleAnimationChannel = from.titleAnimationChannel;
    into.titleAnimationRun = from.titleAnimationRun;

    into.listItems = from.listItems;
    into.listItemEnabled = from.listItemEnabled;
    into.selected = from.selected;
    into.autoNext = from.autoNext;
    into.autoFirst = from.autoFirst;
    into.slideSeconds = from.slideSeconds;
    into.slideEffect = from.slideEffect;
    into.slideEffectMs = from.slideEffectMs;
    into.disableThumbnails = from.disableThumbnails;
    into.folder = from.folder;
    into.sourceFile = from.sourceFile;
    into.audioFile = from.audioFile;

    into.media = from.media;
    into.graphicStyle = from.graphicStyle;
    into.graphicPalette = from.graphicPalette;
    into.graphicPrimary = from.graphicPrimary;
    into.graphicSecondary = from.graphicSecondary;

    into.playing = false;
    into.completed = false;
    into.position = 0;
    into.statusText.clear();
    into.fileMissing = false;
    if (newTitle)
        into.title = from.title;
    if (from.type == InputKind::Photos || from.type == InputKind::PowerPoint)
        into.loop = from.loop;
}

FunctionResult swapInputSource(Engine &engine, const FunctionCall &call)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    const InputItem old = *engine.findInput(key);
    const int number = engine.inputNumber(key);
    if (old.type == InputKind::Virtual || old.type == InputKind::Mix)
        return functionFailed(QStringLiteral("Input %1 has no source to change.").arg(number));

    QString description = call.value.trimmed();
    if (description.isEmpty())
        return functionFailed(
            QStringLiteral("Value must be the new source (AddInput form, e.g. Video|C:\\clip.mp4)."));
    if (description.section(QLatin1Char('|'), 0, 0).trimmed().compare(QLatin1String("Mix"), Qt::CaseInsensitive) == 0)
        return functionFailed(QStringLiteral("A Mix is not a source."));
    if (!description.contains(QLatin1Char('|')))
        description = typeWordOfKind(old.type) + QLatin1Char('|') + description;

    SwitcherState &state = engine.mutableState();
    const QUuid preview = state.preview;
    const QUuid program = state.output;
    const QUuid lastAdded = engine.lastAddedInput;
    const QSet<QUuid> keysBefore = [&state] {
        QSet<QUuid> keys;
        keys.reserve(state.inputs.size());
        for (const InputItem &item : std::as_const(state.inputs))
            keys << item.key;
        return keys;
    }();

    FunctionCall add = call;
    add.function = QStringLiteral("AddInput");
    add.value = description;
    add.input.clear();
    const Engine::FunctionEntry entry = engine.lookupFunctionEntry(QStringLiteral("addinput"));
    if (!entry.handler)
        return functionFailed(QStringLiteral("No suitable Function could be found."));
    FunctionResult added;
    {
        // No widget may see the scratch input; the blocking state before is restored, not cleared.
        const QSignalBlocker blocker(&engine);
        added = entry.handler(add);
    }
    if (!added.ok)
        return added;

    // Everything the chain appended comes out again, so a description that made no input or
    // several leaves the list as it was.
    QList<InputItem> appended;
    for (qsizetype i = state.inputs.size() - 1; i >= 0; --i) {
        if (!keysBefore.contains(state.inputs.at(i).key))
            appended.prepend(state.inputs.takeAt(i));
    }
    state.preview = preview;
    state.output = program;
    engine.lastAddedInput = lastAdded;
    if (appended.size() != 1 || !engine.findInput(key)) {
        if (!appended.isEmpty())
            engine.markInputsChanged();
        return functionFailed(QStringLiteral("The new source could not be read."));
    }

    takeSource(*engine.findInputForWrite(key), appended.constFirst(), titleNamesSource(old));
    engine.markInputsChanged();
    return functionSucceeded();
}

} // namespace

void registerChangeSourceFunction(Engine &engine, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("ChangeInputSource"),
                 [&engine](const FunctionCall &call) { return swapInputSource(engine, call); });
}

} // namespace kelm
