// The control group of functions: trigger editing, tally and PTZ settings of an input, scripts,
// key presses, activator feedback and PTZ cameras, with the PTZ rules for preview and program.
// GUI thread.
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/listlimits.h"
#include "core/valueparsing.h"

#include <QRegularExpression>
#include <cmath>

namespace kelm {
namespace {

// Registers the handlers that callers reach by function name, and moves PTZ cameras when preview
// or program changes. The list-editing handlers check their text, then pass a small edit to
// editCallInput, which finds the input and lets editInput try the edit on a copy, so a refused
// edit leaves the list untouched. The PTZ commands share runPtzFunction, which works on the camera
// input behind a virtual one. The two PTZ rules share ptzPreviewKey, so applyPtzPreviewRule has to
// see a new preview before applyPtzProgramRule can tell that the camera has already moved.
const char *const controlPtzDeviceTypeNames[] = {
    "None", "Virtual PTZ", "Panasonic CGI PTZ", "PTZ Optics VISCA UDP", "Sony CGI PTZ",
    "Sony VISCA over IP", "Test PTZ", "UVC PTZ", "iSmart VISCA UDP", "PTZ Optics ZCAM",
};

const char *const controlPtzCommandNames[] = {
    "PTZMoveUp", "PTZMoveDown", "PTZMoveLeft", "PTZMoveRight", "PTZMoveUpLeft", "PTZMoveUpRight",
    "PTZMoveDownLeft", "PTZMoveDownRight", "PTZMoveStop", "PTZZoomIn", "PTZZoomOut", "PTZZoomStop",
    "PTZFocusNear", "PTZFocusFar", "PTZFocusStop", "PTZFocusAuto", "PTZFocusManual", "PTZHome",
    "PTZCreateVirtualInput", "PTZUpdateVirtualInput", "PTZMoveToVirtualInputPosition",
    "PTZMoveToVirtualInputPositionByIndex",
};

FunctionResult triggerRowMissing(int row)
{
    return functionFailed(QStringLiteral("Trigger row %1 does not exist.").arg(row));
}

ControlDevices::PtzPosition storedPtzPosition(const InputItem &input)
{
    ControlDevices::PtzPosition position;
    position.valid = input.ptzHasPosition;
    position.pan = input.ptzPan;
    position.tilt = input.ptzTilt;
    position.zoom = input.ptzZoom;
    return position;
}

// The input keeps whole numbers, so each axis is rounded to the nearest one, halves away from
// zero: a pan of 12.6 is stored as 13 and a tilt of -2.5 as -3.
void storePtzPosition(InputItem &input, const ControlDevices::PtzPosition &position)
{
    input.ptzHasPosition = true;
    input.ptzPan = int(std::lround(position.pan));
    input.ptzTilt = int(std::lround(position.tilt));
    input.ptzZoom = int(std::lround(position.zoom));
}

// Applies one "property,value" text to the input. Each branch validates before it assigns, so a
// failure leaves the input as it was. A leading comma is refused because it would mean an empty
// property name.
FunctionResult setControlProperty(InputItem &input, const QString &whole)
{
    PropertyValue split;
    if (!splitPropertyValue(whole, &split) || whole.startsWith(QLatin1Char(',')))
        return functionFailed(QStringLiteral("Value must be \"property,value\"."));
    const QString &property = split.name;
    const QString &value = split.value;
    const auto is = [&property](const char *name) {
        return property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("TallyPort")) {
        // "None" in any case clears the port, so the rest of the program sees an empty name and
        // not the word itself.
        input.tallyComPort = value.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 ? QString() : value;
    } else if (is("TallyNumber")) {
        int n = 0;
        if (!parseInteger(value, &n) || n < 1 || n > 1000)
            return functionFailed(QStringLiteral("Tally number must be 1-1000."));
        input.tallyNumber = n;
    } else if (is("PtzDevice")) {
        QString listed;
        // The table's spelling is stored, not the caller's. runPtzFunction compares the device
        // with "None" case-sensitively, so a stored "none" would pass there as a real device.
        for (const char *name : controlPtzDeviceTypeNames) {
            if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                listed = QLatin1String(name);
        }
        if (listed.isEmpty())
            return functionFailed(QStringLiteral("Unknown PTZ device type: %1").arg(value));
        input.ptzDevice = listed;
    } else if (is("PtzAddress")) {
        input.ptzAddress = value;
    } else if (is("PtzSpeed") || is("PtzZoomSpeed")) {
        // Both speeds share one range check; the property name then picks which field receives the
        // number.
        double speed = 0.0;
        if (!parseNumberInRange(value, 0.0, 1.0, &speed))
            return functionFailed(QStringLiteral("Speed must be 0-1."));
        (is("PtzSpeed") ? input.ptzSpeed : input.ptzZoomSpeed) = speed;
    } else if (is("PtzAlwaysShowPreviewImage")) {
        // There is no failure path here: text that isTrueText does not accept switches the option
        // off.
        input.ptzAlwaysShowPreviewImage = isTrueText(value);
    } else {
        return functionFailed(QStringLiteral("Unknown input control property: %1").arg(property));
    }
    return functionSucceeded();
}

} // namespace

// Resolves the call's input first and returns the resolver's own error text when there is none.
// The edit runs before this returns, which is why the handlers below can capture their locals by
// reference.
FunctionResult Engine::editCallInput(const FunctionCall &call, const InputEdit &edit)
{
    QString error;
    const QUuid key = resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    return editInput(key, edit);
}

void Engine::registerControlFunctions()
{
    const auto add = [this](const char *name, Handler handler) {
        registerFunction(QLatin1String(name), std::move(handler));
    };
    // Shared by ScriptStart and ScriptStartDynamic. Both must check that a ScriptRunner is
    // registered before they call it, because the lookup result is used here directly.
    const auto startScript = [this](const ScriptDef &script) {
        QString error;
        if (!m_services.find<ScriptRunner>()->start(script, &error))
            return functionFailed(error);
        return functionSucceeded();
    };

    add("ScriptStart", [this, startScript](const FunctionCall &call) {
        const QString name = call.value.trimmed();
        if (name.isEmpty())
            return functionFailed(QStringLiteral("Value (script name) is required."));
        const ScriptDef *found = nullptr;
        // Two passes over the list give scripts with inPreset set precedence over the others. With
        // "Intro" present in both groups, the first pass finds the inPreset one and the second
        // pass cannot replace it. The name must match in case, and among equals the earliest in
        // the list wins.
        for (bool production : {true, false}) {
            for (const ScriptDef &script : std::as_const(scripts)) {
                if (!found && script.inPreset == production && script.name == name)
                    found = &script;
            }
        }
        if (!found)
            return functionFailed(QStringLiteral("Script not found: %1").arg(name));
        if (!m_services.find<ScriptRunner>())
            return functionFailed(QStringLiteral("Scripting is not available."));
        // Passes a copy, because found points into the scripts list and would dangle if the list
        // were replaced while the script starts.
        return startScript(ScriptDef(*found));
    });
    add("ScriptStop", [this](const FunctionCall &call) {
        const QString name = call.value.trimmed();
        if (name.isEmpty())
            return functionFailed(QStringLiteral("Value (script name) is required."));
        ScriptRunner *runner = m_services.find<ScriptRunner>();
        if (!runner)
            return functionFailed(QStringLiteral("Scripting is not available."));
        runner->stop(name);
        return functionSucceeded();
    });
    add("ScriptStopAll", [this](const FunctionCall &) {
        // Having no runner counts as success here, since nothing can be running. ScriptStop, in
        // contrast, reports the missing runner.
        if (ScriptRunner *runner = m_services.find<ScriptRunner>())
            runner->stopAll();
        return functionSucceeded();
    });
    add("ScriptStartDynamic", [this, startScript](const FunctionCall &call) {
        // Also refused for triggers an API chain made: caller-supplied code never runs as the operator.
        if (callChainFromApi(call))
            return functionFailed(QStringLiteral("ScriptStartDynamic is disabled from the API for security."));
        if (call.value.trimmed().isEmpty())
            return functionFailed(QStringLiteral("Value (script code) is required."));
        if (!m_services.find<ScriptRunner>())
            return functionFailed(QStringLiteral("Scripting is not available."));
        // Decides the language from the start of the code. After optional white space, "Function="
        // or "Sleep" followed by a blank, in any case, means WebScripting; the rest is JavaScript.
        // So "sleep 500" is WebScripting, while "let a = 1;" is JavaScript. Later lines are not
        // looked at.
        static const QRegularExpression lineForm(QStringLiteral("^\\s*(Function=|Sleep\\s)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        ScriptDef script;
        // ScriptStopDynamic stops the script by this same name, so the two texts must stay equal.
        script.name = QStringLiteral("Dynamic");
        script.code = call.value;
        script.language = lineForm.match(call.value).hasMatch() ? QStringLiteral("WebScripting")
                                                                : QStringLiteral("JavaScript");
        script.inPreset = false;
        return startScript(script);
    });
    add("ScriptStopDynamic", [this](const FunctionCall &) {
        if (ScriptRunner *runner = m_services.find<ScriptRunner>())
            runner->stop(QStringLiteral("Dynamic"));
        return functionSucceeded();
    });
    add("KeyPress", [this](const FunctionCall &call) {
        const QString key = call.value.trimmed();
        if (key.isEmpty())
            return functionFailed(QStringLiteral("Value (key) is required."));
        // The shortcuts' calls carry the caller's origin: an API chain never runs them as the operator.
        if (runShortcutsForKey(key, callChainFromApi(call) ? int(OriginApi) : call.origin) > 0)
            return functionSucceeded();
        return functionFailed(QStringLiteral("No shortcut uses the key %1.").arg(key));
    });
    add("ActivatorRefresh", [this](const FunctionCall &) {
        // Without control devices there is no feedback to refresh, and the call still succeeds.
        if (ControlDevices *devices = m_services.find<ControlDevices>())
            devices->refreshActivatorFeedback();
        return functionSucceeded();
    });

    add("TriggerAdd", [this](const FunctionCall &call) {
        InputTrigger trigger;
        // A blank value is allowed and adds a trigger with its default settings, to be filled in
        // later through TriggerEdit.
        if (!call.value.trimmed().isEmpty()) {
            QString error;
            if (!control::parseTriggerDefinition(call.value, trigger, error))
                return functionFailed(error);
        }
        control::bindTriggerTarget(*this, trigger);
        // Records who made the trigger. A call that reaches this point indirectly from the API is
        // also marked OriginApi, so the trigger does not pass for one the operator made.
        trigger.creatorOrigin = callChainFromApi(call) ? OriginApi : OriginUser;
        return editCallInput(call, [&trigger](InputItem &input) {
            // The limit is tested against the size the list would have after the append, inside
            // the edit, where the input's current triggers are at hand.
            if (const QString full = listLimitError(QStringLiteral("An input"), input.triggers.size() + 1,
                                                    kMaxTriggersPerInput);
                !full.isEmpty())
                return functionFailed(full);
            input.triggers.append(trigger);
            return functionSucceeded();
        });
    });
    add("TriggerEdit", [this](const FunctionCall &call) {
        // Splits at the first bar, so the trigger text may hold further bars: "2|a|b" edits row 2
        // with the definition "a|b". Rows count from 0.
        const int bar = call.value.indexOf(QLatin1Char('|'));
        int row = 0;
        if (bar < 0 || !parseInteger(call.value.left(bar), &row))
            return functionFailed(QStringLiteral("Value must be \"<row>|<trigger>\"."));
        InputTrigger trigger;
        QString error;
        if (!control::parseTriggerDefinition(call.value.mid(bar + 1), trigger, error))
            return functionFailed(error);
        control::bindTriggerTarget(*this, trigger);
        // The whole row is replaced, so the origin is set anew: a trigger edited through the API
        // counts as made by the API from then on.
        trigger.creatorOrigin = callChainFromApi(call) ? OriginApi : OriginUser;
        return editCallInput(call, [&trigger, row](InputItem &input) {
            // The row can be checked only here, once the input and its trigger count are known.
            if (row < 0 || row >= input.triggers.size())
                return triggerRowMissing(row);
            input.triggers[row] = trigger;
            return functionSucceeded();
        });
    });
    add("TriggerRemove", [this](const FunctionCall &call) {
        int row = 0;
        if (!parseInteger(call.value, &row))
            return functionFailed(QStringLiteral("Value must be the trigger row (from 0)."));
        return editCallInput(call, [row](InputItem &input) {
            if (row < 0 || row >= input.triggers.size())
                return triggerRowMissing(row);
            input.triggers.removeAt(row);
            return functionSucceeded();
        });
    });
    add("TriggerMove", [this](const FunctionCall &call) {
        const QStringList parts = call.value.split(QLatin1Char(','));
        int row = 0;
        int direction = 0;
        // Exactly two fields are accepted, and the step is one row up (-1) or down (1).
        if (parts.size() != 2 || !parseInteger(parts[0], &row) || !parseInteger(parts[1], &direction)
            || (direction != -1 && direction != 1))
            return functionFailed(QStringLiteral("Value must be \"<row>,<-1|1>\"."));
        return editCallInput(call, [row, direction](InputItem &input) {
            const int other = row + direction;
            const int count = int(input.triggers.size());
            // Both rows must exist, so with three triggers row 0 cannot move by -1 and row 2
            // cannot move by 1. Nothing wraps around.
            if (row < 0 || row >= count || other < 0 || other >= count)
                return functionFailed(QStringLiteral("Trigger row cannot move there."));
            input.triggers.swapItemsAt(row, other);
            return functionSucceeded();
        });
    });
    add("SetInputControlProperty", [this](const FunctionCall &call) {
        const QString value = call.value;
        return editCallInput(call, [&value](InputItem &input) { return setControlProperty(input, value); });
    });

    for (const char *name : controlPtzCommandNames) {
        // Each handler keeps its own copy of the name, because one runPtzFunction serves the whole
        // table and branches on that name.
        const QString function = QLatin1String(name);
        registerFunction(function, [this, function](const FunctionCall &call) {
            return runPtzFunction(call, function);
        });
    }
}

// Runs one PTZ command for the input or, when the call resolves to it, the preview. The checks
// shared by all commands come first: the input, its camera, the camera's device type and the
// control service. The commands for virtual inputs follow, and what remains goes to the device as
// a plain movement, zoom, focus or home command.
FunctionResult Engine::runPtzFunction(const FunctionCall &call, const QString &function)
{
    QString error;
    const QUuid key = resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    const InputItem *input = findInput(key);
    // A virtual input holds a position, not a camera of its own, so commands go to the input named
    // in ptzVirtualOf. An ordinary input is its own camera.
    const QUuid cameraKey = input->ptzVirtualOf.isNull() ? key : input->ptzVirtualOf;
    const InputItem *camera = findInput(cameraKey);
    // The camera can be removed from the list while its virtual inputs stay, so this lookup can
    // fail although the input itself was found.
    if (!camera)
        return functionFailed(QStringLiteral("The camera input of this PTZ virtual input was closed."));
    if (camera->ptzDevice == QLatin1String("None"))
        return functionFailed(QStringLiteral("Input %1 has no PTZ device (Input Settings > PTZ).")
                                  .arg(inputNumber(cameraKey)));
    ControlDevices *controlDevices = m_services.find<ControlDevices>();
    if (!controlDevices)
        return functionFailed(QStringLiteral("PTZ control is not available."));

    const bool isVirtual = !input->ptzVirtualOf.isNull();
    const auto notVirtual = [this, key]() {
        return functionFailed(QStringLiteral("Input %1 is not a PTZ virtual input.").arg(inputNumber(key)));
    };

    if (function == QLatin1String("PTZCreateVirtualInput")) {
        // Counts the camera's existing virtual inputs for the title: with two present, a camera
        // titled "Stage" yields "Stage - PTZ 3".
        int siblings = 0;
        for (const InputItem &item : std::as_const(m_state.inputs))
            siblings += item.ptzVirtualOf == cameraKey ? 1 : 0;
        // The new input starts as a copy of the camera with a fresh key. Triggers, tally and the
        // PTZ address, speeds and preview option are then put back to defaults, so they are not
        // duplicated from the camera.
        const InputItem defaults;
        InputItem created = *camera;
        created.key = QUuid::createUuid();
        created.title = QStringLiteral("%1 - PTZ %2").arg(camera->title).arg(siblings + 1);
        created.triggers = defaults.triggers;
        created.tallyComPort = defaults.tallyComPort;
        created.tallyNumber = defaults.tallyNumber;
        created.ptzAddress = defaults.ptzAddress;
        created.ptzSpeed = defaults.ptzSpeed;
        created.ptzZoomSpeed = defaults.ptzZoomSpeed;
        created.ptzAlwaysShowPreviewImage = defaults.ptzAlwaysShowPreviewImage;
        created.ptzDevice = camera->ptzDevice;
        // Points at the camera even when the command was given on a virtual input, so virtual
        // inputs do not chain to one another.
        created.ptzVirtualOf = cameraKey;
        storePtzPosition(created, controlDevices->ptzPosition(cameraKey));
        created.playing = false;
        // The copy keeps the camera's switches and sound settings.
        return insertInput(std::move(created), NewInputSwitches::AsGiven);
    }
    if (function == QLatin1String("PTZUpdateVirtualInput")) {
        if (!isVirtual)
            return notVirtual();
        // Reads the camera's position, not the one stored in the virtual input, and then
        // overwrites the stored one with it.
        const ControlDevices::PtzPosition position = controlDevices->ptzPosition(cameraKey);
        return editInput(key, [&position](InputItem &virtualInput) {
            storePtzPosition(virtualInput, position);
            return functionSucceeded();
        });
    }
    if (function == QLatin1String("PTZMoveToVirtualInputPosition")) {
        if (!isVirtual)
            return notVirtual();
        return controlDevices->ptzMoveTo(cameraKey, storedPtzPosition(*input));
    }
    if (function == QLatin1String("PTZMoveToVirtualInputPositionByIndex")) {
        int index = 0;
        if (!parseInteger(call.value, &index) || index < 0 || index > 100)
            return functionFailed(QStringLiteral("Value must be the virtual input index 0-100."));
        // The index counts this camera's virtual inputs in list order, from 0. In the order
        // virtual A, camera, virtual B, index 1 moves to B. Reordering or removing inputs
        // therefore changes what an index means.
        int seen = 0;
        for (const InputItem &item : std::as_const(m_state.inputs)) {
            if (item.ptzVirtualOf != cameraKey)
                continue;
            if (seen++ == index)
                return controlDevices->ptzMoveTo(cameraKey, storedPtzPosition(item));
        }
        return functionFailed(QStringLiteral("Input %1 has no PTZ virtual input %2.")
                                  .arg(inputNumber(cameraKey))
                                  .arg(index));
    }

    // A blank value leaves -1, which lies outside the accepted range 0-1 and so cannot be mistaken
    // for a speed given by the caller. The check applies to each command that gets this far, even
    // PTZHome.
    double speed = -1.0; // the device's own default
    if (!call.value.trimmed().isEmpty() && !parseNumberInRange(call.value, 0.0, 1.0, &speed))
        return functionFailed(QStringLiteral("Value must be a speed 0-1."));
    return controlDevices->ptzCommand(cameraKey, function, speed);
}

// Moves the camera to the stored position of a virtual input when it becomes the preview. Repeated
// calls with the same preview do nothing, so a camera steered by hand afterwards is not pulled
// back.
void Engine::applyPtzPreviewRule()
{
    const QUuid preview = m_state.preview;
    if (preview == ptzPreviewKey)
        return;
    // Recorded before the other checks, so ordinary inputs and an empty preview count as well.
    // Going from a virtual input to another input and back then moves the camera again.
    ptzPreviewKey = preview;
    const InputItem *input = findInput(preview);
    ControlDevices *controlDevices = m_services.find<ControlDevices>();
    if (input && !input->ptzVirtualOf.isNull() && controlDevices)
        controlDevices->ptzMoveTo(input->ptzVirtualOf, storedPtzPosition(*input));
}

// Covers a virtual input that goes to program directly, without having been the preview. The test
// uses the key the preview rule last recorded, not the current preview in the state.
void Engine::applyPtzProgramRule(const QUuid &program)
{
    const InputItem *input = findInput(program);
    ControlDevices *controlDevices = m_services.find<ControlDevices>();
    // An input that came through the preview has moved its camera there already.
    if (input && !input->ptzVirtualOf.isNull() && controlDevices && program != ptzPreviewKey)
        controlDevices->ptzMoveTo(input->ptzVirtualOf, storedPtzPosition(*input));
}

} // namespace kelm
