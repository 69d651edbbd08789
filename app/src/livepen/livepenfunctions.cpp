// The LivePen functions: tool, colour, width, fade and pen options of a telestrator input, a
// stroke from text, undo, redo, clear, freeze and live, the background, drawing on the monitors
// and the drawing window. Every call finds its input and document anew.
#include "core/engine.h"
#include "core/valueparsing.h"
#include "livepen/livepenmodule.h"
#include "livepen/telestratorinput.h"
#include "livepen/vocabulary.h"

#include <cmath>

namespace kelm::livepen {
namespace {

// Shared by switchSetting and setLaser, whose values are read by the same switch parser.
const QString kSwitchRefusal = QStringLiteral("Value must be True or False (empty = toggle).");

// The call's telestrator: the named one, else the first telestrator found on preview, on
// program, on a program overlay (channel 16 down to 1), or in the input list.
QUuid resolveTelestratorInput(const Engine &engine, const QString &text, QString *error)
{
    // A name of nothing but spaces counts as no name and starts the search.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        const SwitcherState &state = engine.state();
        // The order of this list is the priority, since the first telestrator in it wins. An input
        // may appear more than once, which changes nothing because the loop below returns at the
        // first match.
        QList<QUuid> candidates{state.preview, state.output};
        // Indexes run from 0, so channel 16 is index 15. Only channels whose state is 1 add their
        // input.
        for (int channel = overlayChannelCount - 1; channel >= 0; --channel) {
            if (state.overlays[size_t(channel)].state == 1)
                candidates.append(state.overlays[size_t(channel)].input);
        }
        for (const InputItem &input : state.inputs)
            candidates.append(input.key);
        // A null or outdated key needs no check of its own: isTelestrator answers false when it is
        // given a null input.
        for (const QUuid &key : std::as_const(candidates)) {
            if (isTelestrator(engine.findInput(key)))
                return key;
        }
        *error = QStringLiteral("There is no Telestrator (Live Pen) input.");
        return QUuid();
    }
    const QUuid key = engine.resolveInput(trimmed, error);
    if (key.isNull())
        return key;
    // An input that was named but is of another kind is refused. The search above does not step
    // in, so a call never draws on a pen other than the one it named.
    if (!isTelestrator(engine.findInput(key))) {
        *error = QStringLiteral("Input %1 is not a Telestrator (Live Pen) input.").arg(trimmed);
        return QUuid();
    }
    return key;
}

using PenHandler = std::function<FunctionResult(Engine &, const QUuid &, const FunctionCall &)>;

// The common ending of calls that alter a document directly. Those bypass editInput, so the engine
// is marked as changed here, and the runtime then tells its listeners which input to look at
// again.
FunctionResult succeededWithChange(Engine &engine, const QUuid &input)
{
    engine.markChanged(true);
    if (Runtime *runtime = runtimeOf(engine))
        Q_EMIT runtime->changed(input);
    return functionSucceeded();
}

// Changes the settings record; `change` answers false (with *error) to refuse.
FunctionResult editSettings(Engine &engine, const QUuid &input,
                            const std::function<bool(Settings &, QString *error)> &change)
{
    // A refusal from `change` becomes the failed result of the edit, with its text taken from
    // `error`, and that result goes back to the caller as it is.
    const FunctionResult result = engine.editInput(input, [&change](InputItem &item) {
        QString error;
        if (!change(item.livePen, &error))
            return functionFailed(error);
        return functionSucceeded();
    }, Engine::InputChange::State);
    if (!result.ok)
        return result;
    // Reached only after a successful edit, so a refused value sends no signal.
    if (Runtime *runtime = runtimeOf(engine))
        Q_EMIT runtime->changed(input);
    return functionSucceeded();
}

// Builds a handler around one Document method that answers whether it did something. With a
// refusal text, an answer of false fails the call; with a null one the answer is ignored, so
// LivePenClear succeeds on an empty drawing too. The handler keeps only the pointer to the text,
// which therefore has to be a string literal or live as long.
PenHandler documentStep(bool (Document::*step)(), const char *refusal)
{
    return [step, refusal](Engine &engine, const QUuid &input, const FunctionCall &) {
        Document &document = documentForInput(engine, input);
        if (!(document.*step)() && refusal)
            return functionFailed(QLatin1String(refusal));
        return succeededWithChange(engine, input);
    };
}

// Builds a handler for one bool of the settings. The field is passed both as the current state and
// as the place for the result, so an empty value flips it: pressure on becomes pressure off.
PenHandler switchSetting(bool Settings::*field)
{
    return [field](Engine &engine, const QUuid &input, const FunctionCall &call) {
        return editSettings(engine, input, [&](Settings &pen, QString *error) {
            if (!parseSwitchValue(call.value, pen.*field, pen.*field)) {
                *error = kSwitchRefusal;
                return false;
            }
            return true;
        });
    };
}

// Besides the tool itself this keeps lastTool, the drawing tool to return to after the eraser or
// the laser. Choosing Arrow and then Eraser leaves tool at Eraser and lastTool at Arrow, which
// setColour and setLaser later restore.
FunctionResult setTool(Engine &engine, const QUuid &input, const FunctionCall &call)
{
    return editSettings(engine, input, [&](Settings &pen, QString *error) {
        // Parsed into a local first, so the settings are written only once the name is known to be
        // valid.
        int tool = 0;
        if (!parseTool(call.value, tool)) {
            *error = QStringLiteral("Value must be Pen, Highlighter, Arrow, Line, Ellipse, Rectangle, Eraser or Laser.");
            return false;
        }
        pen.tool = tool;
        if (tool != Tool::Eraser && tool != Tool::Laser)
            pen.lastTool = tool;
        return true;
    });
}

// Treats the laser as a switch although it is stored as a tool. Asking for the state the pen is
// already in succeeds and alters nothing.
FunctionResult setLaser(Engine &engine, const QUuid &input, const FunctionCall &call)
{
    return editSettings(engine, input, [&](Settings &pen, QString *error) {
        bool on = false;
        // There is no separate laser flag, so the current state an empty value toggles is worked
        // out from the tool.
        if (!parseSwitchValue(call.value, pen.tool == Tool::Laser, on)) {
            *error = kSwitchRefusal;
            return false;
        }
        if (on && pen.tool != Tool::Laser) {
            // Coming from the eraser, lastTool already holds the drawing tool and must stay.
            // Arrow, Eraser, laser on, laser off thus ends at Arrow and not at Eraser.
            if (pen.tool != Tool::Eraser)
                pen.lastTool = pen.tool;
            pen.tool = Tool::Laser;
        } else if (!on && pen.tool == Tool::Laser) {
            // A lastTool that is itself Laser would leave the laser on, so Pen is used in its
            // place.
            pen.tool = pen.lastTool == Tool::Laser ? Tool::Pen : pen.lastTool;
        }
        return true;
    });
}

FunctionResult setColour(Engine &engine, const QUuid &input, const FunctionCall &call)
{
    return editSettings(engine, input, [&](Settings &pen, QString *error) {
        if (!parseColour(call.value, pen.colour)) {
            *error = QStringLiteral("Value must be #RRGGBB, a palette number 1-9 or a palette name.");
            return false;
        }
        // Picking a colour while erasing means going back to drawing, so the remembered tool
        // returns. The laser is left selected.
        if (pen.tool == Tool::Eraser)
            pen.tool = pen.lastTool;
        return true;
    });
}

// A leading sign makes the number a step from the current width, so "-3" means three narrower and
// is not a negative width. Results outside 1 to 64 are brought to the nearer limit and are not
// refused.
FunctionResult setWidth(Engine &engine, const QUuid &input, const FunctionCall &call)
{
    return editSettings(engine, input, [&](Settings &pen, QString *error) {
        const QString text = call.value.trimmed();
        double number = 0;
        if (!parseNumber(text, &number)) {
            *error = QStringLiteral("Value must be a width %1-%2 or +n / -n.").arg(1).arg(64);
            return false;
        }
        // From a width of 6, "+2" gives 8 and "-10" gives -4, which ends as 1. A plain "80" ends
        // as 64.
        const bool relative = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
        const double width = relative ? pen.width + number : number;
        // Must come before the clamp: std::clamp hands a NaN through unchanged, and it would then
        // stay in the settings and spoil every later relative step.
        if (!std::isfinite(width)) {
            *error = QStringLiteral("Value must be a width %1-%2 or +n / -n.").arg(1).arg(64);
            return false;
        }
        pen.width = std::clamp(width, 1.0, 64.0);
        return true;
    });
}

// Unlike the width, a value out of range is refused and not clamped: "61" fails and the old fade
// stays.
FunctionResult setFade(Engine &engine, const QUuid &input, const FunctionCall &call)
{
    return editSettings(engine, input, [&](Settings &pen, QString *error) {
        int seconds = 0;
        if (!parseInteger(call.value, &seconds) || seconds < 0 || seconds > 60) {
            *error = QStringLiteral("Value must be 0-60 seconds (0 = off).");
            return false;
        }
        pen.fade = seconds;
        return true;
    });
}

// Adds one finished stroke without touching the stored pen. Empty tool, colour or width fields
// take the pen's current value, so "Arrow;;8;0.1,0.2;0.5,0.6" draws an arrow of width 8 in the
// current colour. Everything is checked before addStroke, so a bad field leaves the drawing as it
// was.
FunctionResult drawFromText(Engine &engine, const QUuid &input, const FunctionCall &call)
{
    // The split keeps empty fields, so the positions hold. Four is the minimum: three pen fields
    // and one point.
    const QStringList fields = call.value.split(QLatin1Char(';'));
    if (fields.size() < 4)
        return functionFailed(QStringLiteral("Value must be \"Tool;Colour;Width;x,y;x,y;...\"."));
    const InputItem *item = engine.findInput(input);
    if (!item)
        return functionFailed(QStringLiteral("There is no Telestrator (Live Pen) input."));
    // A copy, so what the text overrides lasts for this stroke only.
    Settings pen = item->livePen;
    const QString toolText = fields.at(0).trimmed();
    if (!toolText.isEmpty() && !parseTool(toolText, pen.tool))
        return functionFailed(QStringLiteral("Unknown tool: %1").arg(toolText));
    // Checked after the tool field is applied, because an empty field can bring in the eraser or
    // laser from the pen's own settings.
    if (pen.tool == Tool::Eraser || pen.tool == Tool::Laser)
        return functionFailed(QStringLiteral("LivePenDraw draws strokes and shapes (not the eraser or the laser)."));
    const QString colourText = fields.at(1).trimmed();
    if (!colourText.isEmpty() && !parseColour(colourText, pen.colour))
        return functionFailed(QStringLiteral("Invalid colour: %1").arg(colourText));
    const QString widthText = fields.at(2).trimmed();
    if (!widthText.isEmpty()) {
        double width = 0;
        if (!parseNumber(widthText, &width) || width < 1 || width > 64)
            return functionFailed(QStringLiteral("Width must be %1-%2.").arg(1).arg(64));
        pen.width = width;
    }
    QList<Point> points;
    // Points start at the fourth field. Empty ones are skipped, so a trailing semicolon does no
    // harm.
    for (qsizetype i = 3; i < fields.size(); ++i) {
        const QString field = fields.at(i).trimmed();
        if (field.isEmpty())
            continue;
        const QStringList parts = field.split(QLatin1Char(','));
        // The pressure stays at -1 for a point given as x,y only.
        double x = 0, y = 0, pressure = -1;
        // The count is tested first, so that at() is never asked for a part that is not there.
        const bool read = (parts.size() == 2 || parts.size() == 3) && parseNumber(parts.at(0), &x)
                          && parseNumber(parts.at(1), &y) && (parts.size() == 2 || parseNumber(parts.at(2), &pressure));
        // Points may lie up to half a picture outside the edges: an x of 1.4 is accepted, 1.6 is
        // refused.
        if (!read || x < -0.5 || x > 1.5 || y < -0.5 || y > 1.5)
            return functionFailed(QStringLiteral("Invalid point: %1 (x,y[,pressure], 0..1)").arg(field));
        points.append(Point{float(x), float(y), float(pressure), 0});
    }
    // A freehand stroke can be a single point, while a shape needs two to span it.
    if (points.isEmpty() || (isShapeTool(pen.tool) && points.size() < 2))
        return functionFailed(QStringLiteral("Not enough points for %1.").arg(toolName(pen.tool)));
    // A shape is defined by its first and last point, so of five points given, the middle three
    // are dropped.
    if (isShapeTool(pen.tool))
        points = {points.constFirst(), points.constLast()};
    // A return of 0 means that the stroke was not added.
    if (documentForInput(engine, input).addStroke(pen, points, engine.nowMs()) == 0)
        return functionFailed(QStringLiteral("The drawing is full."));
    return succeededWithChange(engine, input);
}

// The mode lives in the runtime and not in the input's settings, so editSettings is not used. The
// runtime sends drawingModeChanged itself when the mode really changes.
FunctionResult setDrawingMode(Engine &engine, const QUuid &input, int mode) // 0 off, 1 on, 2 switch
{
    Runtime *runtime = runtimeOf(engine);
    if (runtime)
        runtime->setDrawingMode(input, mode == 2 ? !runtime->isDrawingMode(input) : mode == 1);
    engine.markChanged(true);
    return functionSucceeded();
}

// One row of the table below. The handler receives an input already resolved to a telestrator.
struct PenFunction
{
    const char *name;
    PenHandler handler;
};

} // namespace

void LivePenModule::registerFunctions(FunctionRegistry &registry)
{
    // Both spellings of the colour function share one handler.
    const PenFunction functions[] = {
        {"LivePenClear", documentStep(&Document::clear, nullptr)},
        {"LivePenUndo", documentStep(&Document::undo, "Nothing to undo.")},
        {"LivePenRedo", documentStep(&Document::redo, "Nothing to redo.")},
        {"LivePenDraw", &drawFromText},
        {"LivePenTool", &setTool},
        {"LivePenLaser", &setLaser},
        {"LivePenColour", &setColour},
        {"LivePenColor", &setColour},
        {"LivePenWidth", &setWidth},
        {"LivePenFade", &setFade},
        {"LivePenPressure", switchSetting(&Settings::pressure)},
        {"LivePenSmoothing", switchSetting(&Settings::smoothing)},
        {"LivePenSaveDrawing", switchSetting(&Settings::saveDrawing)},
        {"LivePenBackground",
         [](Engine &engine, const QUuid &input, const FunctionCall &call) {
             return applyBackgroundRule(engine, input, call.value);
         }},
        {"LivePenFreeze",
         [](Engine &engine, const QUuid &input, const FunctionCall &call) {
             return applyFreezeRule(engine, input, call.value);
         }},
        {"LivePenLive", [](Engine &engine, const QUuid &input, const FunctionCall &) { return applyLiveRule(engine, input); }},
        {"LivePenFreezeToggle",
         [](Engine &engine, const QUuid &input, const FunctionCall &call) {
             // The current frozen flag picks the direction. The call's value matters only when
             // freezing.
             const InputItem *item = engine.findInput(input);
             if (item && item->livePen.frozen)
                 return applyLiveRule(engine, input);
             return applyFreezeRule(engine, input, call.value);
         }},
        {"LivePenDrawingOn", [](Engine &engine, const QUuid &input, const FunctionCall &) { return setDrawingMode(engine, input, 1); }},
        {"LivePenDrawingOff", [](Engine &engine, const QUuid &input, const FunctionCall &) { return setDrawingMode(engine, input, 0); }},
        {"LivePenDrawingOnOff", [](Engine &engine, const QUuid &input, const FunctionCall &) { return setDrawingMode(engine, input, 2); }},
        {"LivePenWindowShowHide",
         [](Engine &engine, const QUuid &input, const FunctionCall &) {
             // Only sends the request; success does not say that a window opened or closed.
             if (Runtime *runtime = runtimeOf(engine))
                 Q_EMIT runtime->windowToggleRequested(input);
             return functionSucceeded();
         }},
    };
    // The stored functions hold this reference, so the engine has to outlive them. The handler is
    // copied into each one because the table is local to this method.
    Engine &e = engine();
    for (const PenFunction &function : functions) {
        registry.add(QLatin1String(function.name), [&e, handler = function.handler](const FunctionCall &call) {
            QString error;
            // Resolved at each call and not at registration, so an empty input follows whatever is
            // on preview or program at that moment.
            const QUuid input = resolveTelestratorInput(e, call.input, &error);
            if (input.isNull())
                return functionFailed(error);
            return handler(e, input, call);
        });
    }
}

} // namespace kelm::livepen
