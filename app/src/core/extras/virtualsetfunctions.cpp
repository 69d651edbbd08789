// Virtual set inputs: AddInput "VirtualSet|<id>", camera shots chosen with SelectIndex or
// SetVirtualSetProperty Shot and moved there at the input's speed, and the inputs shown on the
// set's layers. GUI thread; times are engine clock ms.
#include "core/engine.h"
#include "core/inputkinds.h"
#include "core/extras/extrasregistrars.h"
#include "core/valueparsing.h"

#include <algorithm>

namespace kelm {

namespace {

// Null means either another kind of input or a set id that is not built in; callers treat both the
// same way. The pointer leads into a static list and stays valid.
const VirtualSetShape *shapeOf(const InputItem &input)
{
    return input.type == InputKind::VirtualSet ? findVirtualSetShape(input.media.set) : nullptr;
}

// Shots are numbered from 1 and the list from 0, so shot 2 reads entry 1. A number out of range
// gives the default camera, centred at 0.5, 0.5 with zoom 1, which shows the whole set.
VirtualSetCamera shotCamera(const VirtualSetShape &shape, int shot)
{
    return shot >= 1 && shot <= shape.shots.size() ? shape.shots.at(shot - 1) : VirtualSetCamera();
}

// Builds the complete input before handing it to the engine, so it first appears already at shot 1
// and not moving there.
FunctionResult addVirtualSetInput(Engine &engine, const QString &id)
{
    const VirtualSetShape *shape = findVirtualSetShape(id);
    if (!shape)
        return functionFailed(QStringLiteral("Virtual set not found: %1").arg(id));
    InputItem item;
    item.type = InputKind::VirtualSet;
    item.title = shape->name;
    // Has to be set before the camera is applied, since applyVirtualSetCamera looks the shape up
    // by this id. The shape's own id is stored, without blanks the caller may have typed around
    // it.
    item.media.set = shape->id;
    applyVirtualSetCamera(item, shotCamera(*shape, 1));
    return engine.insertInput(std::move(item));
}

// Wraps SelectIndex: a virtual set reads the value as a camera shot, and other inputs get the
// wrapped handler with the call unchanged.
FunctionResult selectShot(Engine &engine, ExtrasState &state, const FunctionCall &call,
                          const FunctionRegistry::Handler &inner)
{
    const QUuid key = engine.resolveInputOrPreview(call.input);
    const InputItem *input = key.isNull() ? nullptr : engine.findInput(key);
    // An input that cannot be resolved also goes to the wrapped handler, which then decides on the
    // reply.
    if (!input || input->type != InputKind::VirtualSet)
        return inner(call);
    const VirtualSetShape *shape = shapeOf(*input);
    int shot = 0;
    if (!shape || !parseIntInRange(call.value, 1, int(shape->shots.size()), &shot))
        return functionFailed(
            QStringLiteral("Value must be a camera shot 1-%1.").arg(shape ? shape->shots.size() : 4));
    moveVirtualSetCamera(engine, state, key, shot);
    return functionSucceeded();
}

// Input and Visible of one layer; `fields` is the Value split at commas.
FunctionResult setLayerProperty(Engine &engine, const QUuid &key, const VirtualSetShape &shape,
                                const QString &property, const QStringList &fields)
{
    // The fields are property, layer name, then the value, as in "Visible,screen,False".
    const QString layerName = fields.value(1).trimmed();
    const auto layer = std::find_if(shape.layers.cbegin(), shape.layers.cend(), [&layerName](const VirtualSetShapeLayer &l) {
        return l.name.compare(layerName, Qt::CaseInsensitive) == 0;
    });
    if (layer == shape.layers.cend())
        return functionFailed(QStringLiteral("This set has no layer %1.").arg(fields.value(1)));
    // The slot counts only layers that take an input. In the newsroom set "screen" is the second
    // layer but has slot 0, because "floor" before it is a picture. A picture layer gives -1, so
    // the slot may be used as an index only after takesInput has been checked.
    const int slot = int(shape.inputLayerNames().indexOf(layer->name));
    const bool isInput = property.compare(QLatin1String("Input"), Qt::CaseInsensitive) == 0;
    const bool isVisible = property.compare(QLatin1String("Visible"), Qt::CaseInsensitive) == 0;
    if (!isInput && !isVisible)
        return functionFailed(QStringLiteral("Value must be Speed / Shot / Input / Visible (see SetVirtualSetProperty)."));

    if (isInput) {
        if (!layer->takesInput)
            return functionFailed(QStringLiteral("Layer %1 is a picture of the set (no input).").arg(layer->name));
        // The value was split at every comma, so the rest is joined again to keep a reference that
        // contains commas whole: "Input,screen,News, late" gives "News, late".
        const QString reference = fields.mid(2).join(QLatin1Char(',')).trimmed();
        // Stays null for an empty reference or "None", and storing the null key empties the layer.
        QUuid shown;
        if (!reference.isEmpty() && reference.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0) {
            QString error;
            shown = engine.resolveInput(reference, &error);
            if (shown.isNull())
                return functionFailed(error);
            if (shown == key)
                return functionFailed(QStringLiteral("A Virtual Set cannot show itself."));
        }
        if (slot < kLayerSlotCount)
            engine.findInputForWrite(key)->video.layers[size_t(slot)].input = shown;
        engine.markChanged(true);
        return functionSucceeded();
    }

    bool visible = false;
    if (!parseBoolValue(fields.value(2), &visible))
        return functionFailed(QStringLiteral("Visible must be True or False."));
    InputItem *input = engine.findInputForWrite(key);
    if (layer->takesInput) {
        if (slot < kLayerSlotCount)
            input->video.layers[size_t(slot)].visible = visible;
        engine.markChanged(true);
        return functionSucceeded();
    }
    // A picture layer is drawn into the set's own picture: its source is made again.
    input->media.hidden.removeAll(layer->name);
    // The name was taken out just above, so hiding a layer twice still leaves one entry, and
    // showing it leaves none. The shape's spelling is used, whatever case the caller wrote.
    if (!visible)
        input->media.hidden << layer->name;
    engine.markInputsChanged();
    return functionSucceeded();
}

// Handles Speed and Shot itself, as they concern the whole set, and passes the remaining names to
// setLayerProperty, which also refuses unknown ones.
FunctionResult setVirtualSetProperty(Engine &engine, ExtrasState &state, const FunctionCall &call)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    const VirtualSetShape *shape = shapeOf(*engine.findInput(key));
    if (!shape)
        return functionFailed(QStringLiteral("Input %1 is not a Virtual Set.").arg(engine.inputNumber(key)));

    // Fields are read with value(), which gives an empty string for a missing one. "Speed" alone
    // therefore fails its check like a wrong code.
    const QStringList fields = call.value.split(QLatin1Char(','));
    const QString property = fields.value(0).trimmed();
    if (property.compare(QLatin1String("Speed"), Qt::CaseInsensitive) == 0) {
        // Only a negative result is an error; 0 is the valid code "C", a cut.
        if (virtualSetSpeedMs(fields.value(1)) < 0)
            return functionFailed(QStringLiteral("Speed must be F, M, S or C."));
        // Stored trimmed and in upper case, so " m" becomes "M". A move already running keeps the
        // duration it was started with.
        engine.findInputForWrite(key)->media.speed = fields.value(1).trimmed().toUpper();
        engine.markChanged(true);
        return functionSucceeded();
    }
    if (property.compare(QLatin1String("Shot"), Qt::CaseInsensitive) == 0) {
        int shot = 0;
        if (!parseIntInRange(fields.value(1), 1, int(shape->shots.size()), &shot))
            return functionFailed(QStringLiteral("Shot must be 1-%1.").arg(shape->shots.size()));
        moveVirtualSetCamera(engine, state, key, shot);
        return functionSucceeded();
    }
    return setLayerProperty(engine, key, *shape, property, fields);
}

} // namespace

// Places the set's picture and its input layers for one camera, at once and without marking the
// engine changed; callers do that where it is needed.
void applyVirtualSetCamera(InputItem &input, const VirtualSetCamera &camera)
{
    const VirtualSetShape *shape = findVirtualSetShape(input.media.set);
    if (!shape)
        return;
    input.video.position = virtualSetBackgroundPosition(camera);
    size_t slot = 0;
    for (const VirtualSetShapeLayer &layer : shape->layers) {
        // Picture layers use up no slot, which keeps the numbering equal to that of
        // inputLayerNames.
        if (!layer.takesInput)
            continue;
        if (slot >= input.video.layers.size())
            break;
        input.video.layers[slot++].position = virtualSetLayerPosition(layer, camera);
    }
}

// Starts a move from where the camera is now, or cuts straight to the shot when the speed has no
// duration. The shot number is not checked here, so callers check it first.
void moveVirtualSetCamera(Engine &engine, ExtrasState &state, const QUuid &key, int shot)
{
    InputItem *input = engine.findInputForWrite(key);
    const VirtualSetShape *shape = input ? shapeOf(*input) : nullptr;
    if (!shape)
        return;
    const qint64 now = engine.nowMs();
    // Remains the whole-set view if the shape has no shots; the clamp further down would otherwise
    // get 1 and 0 as its bounds.
    VirtualSetCamera current;
    const auto running = std::find_if(state.cameraMoves.cbegin(), state.cameraMoves.cend(),
                                      [&key](const VirtualSetCameraMove &m) { return m.input == key; });
    // A move interrupted half way continues from the point it has reached, so the picture does not
    // jump. At 500 ms of a 1000 ms move the progress is 0.5, and the new move starts from that
    // view.
    if (running != state.cameraMoves.cend())
        current = interpolateVirtualSetCamera(running->from, running->to,
                                              double(now - running->start) / std::max(1, running->duration));
    else if (!shape->shots.isEmpty())
        current = shotCamera(*shape, std::clamp(input->media.shot, 1, int(shape->shots.size())));
    // Drops the old move so that an input has at most one. This must follow the use of the
    // iterator above, which the removal invalidates.
    state.cameraMoves.removeIf([&key](const VirtualSetCameraMove &m) { return m.input == key; });

    // Holds the target from the start of the move, not its end. Once the move is over, it is the
    // shot the next one starts from.
    input->media.shot = shot;
    const VirtualSetCamera target = shotCamera(*shape, shot);
    const int duration = virtualSetSpeedMs(input->media.speed);
    // A cut gives 0 and an unknown stored code gives -1; both go to the target at once.
    if (duration > 0)
        state.cameraMoves << VirtualSetCameraMove{key, current, target, now, duration};
    else
        applyVirtualSetCamera(*input, target);
    engine.markChanged(true);
}

// Advances the running moves to nowMs. It returns true also on the pass that ends the last move,
// because that pass still changed the picture.
bool tickCameraMoves(Engine &engine, ExtrasState &state, qint64 nowMs)
{
    if (state.cameraMoves.isEmpty())
        return false;
    // Runs backwards so that removing an entry does not shift those still to be visited.
    for (qsizetype i = state.cameraMoves.size() - 1; i >= 0; --i) {
        const VirtualSetCameraMove move = state.cameraMoves.at(i);
        // May exceed 1 on a late frame: 1100 ms into a 1000 ms move gives 1.1. The interpolation
        // limits it to 1, so the final step lands on the target before the move is removed.
        const double progress = move.duration < 1 ? 1.0 : double(nowMs - move.start) / move.duration;
        InputItem *input = engine.findInputForWrite(move.input);
        if (input)
            applyVirtualSetCamera(*input, interpolateVirtualSetCamera(move.from, move.to, progress));
        if (!input || progress >= 1.0)
            state.cameraMoves.removeAt(i);
    }
    return true;
}

void registerVirtualSetFunctions(Engine &engine, FunctionRegistry &registry, ExtrasState &state)
{
    // There must be a handler to wrap, so SelectIndex has to be registered before this runs.
    if (registry.find(QStringLiteral("SelectIndex"))) {
        registry.wrap(QStringLiteral("SelectIndex"),
                      [&engine, &state](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
                          return selectShot(engine, state, call, inner);
                      });
    }
    registry.add(QStringLiteral("SetVirtualSetProperty"), [&engine, &state](const FunctionCall &call) {
        return setVirtualSetProperty(engine, state, call);
    });
}

void registerVirtualSetKind(Engine &engine, InputKindRegistry &kinds)
{
    kinds.addMaker({"VirtualSet"}, [&engine](const AddInputRequest &request, FunctionResult *result) {
        // An unknown id still returns true; the refusal travels in the result.
        const QString &id = request.rest;
        *result = addVirtualSetInput(engine, id.isEmpty() ? QString::fromLatin1(kDefaultVirtualSetId) : id);
        return true;
    });
}

} // namespace kelm
