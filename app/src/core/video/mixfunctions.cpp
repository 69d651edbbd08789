// Inputs made from other inputs: Mix inputs (secondary mixes with their own preview and program),
// Virtual inputs that show another input, and settings copied from one input to another.
// GUI thread.
#include "core/engine.h"
#include "core/inputkinds.h"
#include "core/video/videoregistrars.h"
#include "core/video/videovalues.h"

#include <algorithm>

namespace kelm {
namespace {

constexpr int kMaxMixInputs = 15;

// Adds one Mix input unless the limit is reached. The count is taken from the inputs present at
// the call, so a removed mix makes room for a new one.
FunctionResult addMixInput(Engine &engine)
{
    const SwitcherState &state = engine.state();
    const auto mixes = int(std::count_if(state.inputs.cbegin(), state.inputs.cend(),
                                         [](const InputItem &item) { return item.type == InputKind::Mix; }));
    if (mixes >= kMaxMixInputs)
        return functionFailed(QStringLiteral("At most 15 Mix inputs."));

    InputItem item;
    item.type = InputKind::Mix;
    // With no Mix inputs yet the first is titled Mix2; with 14 present the last allowed one is
    // Mix16.
    item.title = QStringLiteral("Mix%1").arg(mixes + 2); // the main program is mix 1
    item.autoPlay = item.autoRestart = item.autoPause = item.audioAuto = false;
    // AsGiven goes with the four switches turned off above, so that they are taken as set here.
    return engine.insertInput(std::move(item), Engine::NewInputSwitches::AsGiven);
}

// Builds a new input that shows the source's picture with its own copy of the settings listed
// below, so later edits to one do not reach the other through these fields. Without a named input
// the source falls to whatever resolveInputOrPreview picks.
FunctionResult createVirtualInput(Engine &engine, const FunctionCall &call)
{
    QString error;
    const QUuid sourceKey = engine.resolveInputOrPreview(call.input, &error);
    if (sourceKey.isNull())
        return functionFailed(error);
    // A reference into the engine's own inputs, so everything needed is copied out of it before
    // insertInput changes the list.
    const InputItem &source = *engine.findInput(sourceKey);

    InputItem item;
    item.type = InputKind::Virtual;
    item.title = QStringLiteral("Virtual - ") + source.title;
    // Starts from defaults, so a picture setting that is not copied below keeps its default in the
    // new input. A setting added later has to be listed here to carry over.
    PictureSettings picture;
    const PictureSettings &from = source.video;
    picture.adjust = from.adjust;
    picture.cc = from.cc;
    picture.key = from.key;
    picture.position = from.position;
    picture.layers = from.layers;
    picture.effects = from.effects;
    // A virtual of a virtual shows the first source.
    picture.source = from.source.isNull() ? source.key : from.source;
    item.video.assign(picture);
    item.category = source.category;
    item.clickAction = source.clickAction;
    item.goAction = source.goAction;
    item.aspectRatio = source.aspectRatio;
    item.mirror = source.mirror;
    item.sharpen = source.sharpen;
    item.deinterlaceBlend = source.deinterlaceBlend;
    item.flattenLayers = source.flattenLayers;
    return engine.insertInput(std::move(item));
}

// The groups CopyInputSettings can copy.
struct CopyGroups
{
    bool layers = false;
    bool colour = false;
    bool effects = false;
};

// Empty on success; the first bad part ends the reading.
QString parseCopyGroups(const QString &text, CopyGroups *groups)
{
    // Empty parts are skipped, so "Layers||Effects" is accepted, and an empty text selects no
    // group. Groups read before a bad part stay set, so the result may be used only when the
    // returned text is empty.
    for (const QString &part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (sameName(name, "Layers"))
            groups->layers = true;
        else if (sameName(name, "Colour") || sameName(name, "Color"))
            groups->colour = true;
        else if (sameName(name, "Effects"))
            groups->effects = true;
        else if (sameName(name, "Triggers"))
            return QStringLiteral("Copying triggers is not available in this version.");
        else
            return QStringLiteral("Unknown settings group: %1").arg(part);
    }
    return QString();
}

// Copies the chosen groups from the input named in the Value to the call's input.
// "Camera,Layers|Effects" copies those two and leaves the colour settings alone. Source, groups
// and target are all checked before the edit starts, so a failure in any of them changes nothing.
FunctionResult copyInputSettings(Engine &engine, const FunctionCall &call)
{
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return functionFailed(QStringLiteral("Value must be \"<source input>,Layers|Colour|Effects\"."));
    QString error;
    const QUuid sourceKey = engine.resolveInput(call.value.left(comma).trimmed(), &error);
    if (sourceKey.isNull())
        return functionFailed(error);
    CopyGroups groups;
    error = parseCopyGroups(call.value.mid(comma + 1).trimmed(), &groups);
    if (!error.isEmpty())
        return functionFailed(error);
    // Held by value, so the edit below reads from a separate copy and not from the engine's
    // inputs.
    const PictureSettings from = engine.findInput(sourceKey)->video.pictureSettings();

    const QUuid targetKey = engine.resolveInputOrPreview(call.input, &error);
    if (targetKey.isNull())
        return functionFailed(error);
    // Copying onto itself succeeds without an edit, but only after the group names have been
    // checked.
    if (targetKey == sourceKey)
        return functionSucceeded();
    const auto copy = [&from, &groups, &targetKey](InputItem &target) {
        PictureSettings &to = target.video;
        if (groups.layers)
            to.layers = from.layers;
        if (groups.colour) {
            to.adjust = from.adjust;
            to.cc = from.cc;
            to.key = from.key;
            // The source may use the target as its key fill. Copied as it stands, the target would
            // be its own fill, so that link is cleared.
            if (to.key.keyFillInput == targetKey)
                to.key.keyFillInput = QUuid();
        }
        if (groups.effects)
            to.effects = from.effects;
        return functionSucceeded();
    };
    // The lambda works through references to locals of this function, so it must run before
    // editInput returns and must not be stored.
    return engine.editInput(targetKey, copy, Engine::InputChange::State);
}

} // namespace

// The handlers keep a reference to the engine, which must outlive the registry.
void registerMixFunctions(Engine &engine, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("CreateVirtualInput"), [&engine](const FunctionCall &call) {
        return createVirtualInput(engine, call);
    });
    registry.add(QStringLiteral("CopyInputSettings"), [&engine](const FunctionCall &call) {
        return copyInputSettings(engine, call);
    });
}

void registerMixKind(Engine &engine, InputKindRegistry &kinds)
{
    // Returns true even when the limit refuses the new mix; success or failure travels in *result.
    // The request's own fields are not used.
    kinds.addMaker({"Mix"}, [&engine](const AddInputRequest &, FunctionResult *result) {
        *result = addMixInput(engine);
        return true;
    });
}

} // namespace kelm
