// The Graphic group: which generated graphic a Graphic input shows, in which colours.
#include "core/engine.h"
#include "core/graphicscatalogue.h"
#include "core/kinds/sourcefunctionsmodule.h"

namespace kelm {
namespace {

// The initialisers are positional: graphicStyle holds the graphic's id and graphicPalette the
// palette's name. applyGraphicSelection writes the same four fields back.
graphics::Selection selectionOf(const InputItem &input)
{
    return graphics::Selection{input.graphicStyle, input.graphicPalette, input.graphicPrimary, input.graphicSecondary};
}

// Empty Input: the preview, then the program input, whichever first is a Graphic input.
InputItem *resolveGraphicInput(Engine &engine, const QString &text, QString *error)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        // The order decides: when both are Graphic inputs the preview is changed. An input of
        // another kind is passed over here, whereas one named in the call is refused.
        for (const QUuid &key : {engine.state().preview, engine.state().output}) {
            InputItem *input = key.isNull() ? nullptr : engine.findInputForWrite(key);
            if (input && input->type == InputKind::Graphic)
                return input;
        }
        *error = QStringLiteral("Neither the Preview nor the Program input is a Graphic input.");
        return nullptr;
    }
    // Fills `error` itself when the text names no input, so the null key is simply passed on.
    const QUuid key = engine.resolveInput(t, error);
    if (key.isNull())
        return nullptr;
    InputItem *input = engine.findInputForWrite(key);
    if (input->type != InputKind::Graphic) {
        *error = QStringLiteral("Input %1 is not a Graphic input.").arg(t);
        return nullptr;
    }
    return input;
}

// Writes a selection to the live input and is the one place here that does so, which keeps the
// title, the colour and the change notice in step.
void applyGraphicSelection(Engine &engine, InputItem &input, const graphics::Selection &selection)
{
    // Choosing what is already shown ends here, so it doesn't announce a change of the inputs.
    if (selectionOf(input) == selection)
        return;
    // A title the operator typed stays; the graphic's own name follows the graphic.
    if (input.title == graphics::nameOrDefault(input.graphicStyle))
        input.title = graphics::nameOrDefault(selection.graphicId);
    // From here the old id is gone, which is why the title was compared first. A title equal to
    // the old graphic's name has already taken the new one, and a title like "Opening" was left
    // alone.
    input.graphicStyle = selection.graphicId;
    input.graphicPalette = selection.paletteName;
    input.graphicPrimary = selection.primary;
    input.graphicSecondary = selection.secondary;
    // The input's general colour follows the graphic's primary colour, whichever function changed
    // it.
    input.colour = selection.primary;
    engine.markInputsChanged();
}

using GraphicEdit = std::function<FunctionResult(InputItem &, graphics::Selection &)>;

// Shared path of the three functions: find the input, let the edit change a copy of its selection,
// then apply the copy. The edit gets the live input as well, but should change only the selection;
// a write to the input would remain after a failure and skip the comparison in
// applyGraphicSelection.
FunctionResult editGraphic(Engine &engine, const FunctionCall &call, const GraphicEdit &edit)
{
    QString error;
    InputItem *input = resolveGraphicInput(engine, call.input, &error);
    if (!input)
        return functionFailed(error);
    graphics::Selection selection = selectionOf(*input);
    const FunctionResult result = edit(*input, selection);
    if (result.ok)
        applyGraphicSelection(engine, *input, selection);
    return result;
}

} // namespace

// The handlers hold a reference to the engine, so it must live as long as they can be called.
void registerGraphicFunctions(Engine &engine, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("SetGraphic"), [&engine](const FunctionCall &call) {
        return editGraphic(engine, call, [&call](InputItem &, graphics::Selection &selection) {
            const QString value = call.value.trimmed();
            if (value.isEmpty())
                return functionFailed(QStringLiteral("Value must be a graphic (e.g. studio.beams, or studio.beams|navy)."));
            QString error;
            // The current selection is passed in along with the text, as the text may name only
            // part of it.
            if (!graphics::parseGraphicOptions(value, &selection, nullptr, &error, selection))
                return functionFailed(error);
            return functionSucceeded();
        });
    });
    registry.add(QStringLiteral("SetGraphicPalette"), [&engine](const FunctionCall &call) {
        return editGraphic(engine, call, [&call](InputItem &, graphics::Selection &selection) {
            const graphics::Palette *palette = graphics::findPalette(call.value);
            // The refusal lists the known palettes, so the caller can correct the name without
            // another query.
            if (!palette) {
                QStringList names;
                for (const graphics::Palette &p : graphics::palettes())
                    names << p.name;
                return functionFailed(QStringLiteral("Unknown palette: %1. Palettes: %2")
                                          .arg(call.value.trimmed(), names.join(QStringLiteral(", "))));
            }
            // The name and both colours are replaced together; the name alone would not alter the
            // picture, which is drawn from the colours.
            selection.paletteName = palette->name;
            selection.primary = palette->primary;
            selection.secondary = palette->secondary;
            return functionSucceeded();
        });
    });
    registry.add(QStringLiteral("SetGraphicColour"), [&engine](const FunctionCall &call) {
        return editGraphic(engine, call, [&call](InputItem &, graphics::Selection &selection) {
            // Chooses the colour to change: an empty name, "Primary" or "1" means the primary, and
            // "Secondary", "Accent" or "2" the secondary. Other names are refused rather than
            // taken as the primary.
            const QString which = call.selectedName.trimmed();
            bool secondary = false;
            if (which.compare(QLatin1String("Secondary"), Qt::CaseInsensitive) == 0
                || which.compare(QLatin1String("Accent"), Qt::CaseInsensitive) == 0 || which == QLatin1String("2"))
                secondary = true;
            else if (!which.isEmpty() && which.compare(QLatin1String("Primary"), Qt::CaseInsensitive) != 0
                     && which != QLatin1String("1"))
                return functionFailed(QStringLiteral("SelectedName must be Primary or Secondary."));
            const QString value = call.value.trimmed();
            const QString notColour = QStringLiteral("Value must be a colour #RRGGBB.");
            // Refused here because the option built below would otherwise carry a key without a
            // value.
            if (value.isEmpty())
                return functionFailed(notColour);
            // Builds an option text with nothing before the bar, so it names a colour but no
            // graphic: the secondary colour #FF0000 becomes "|Secondary=#FF0000". This lets the
            // colour go through the same parser as SetGraphic.
            const QString option = (secondary ? QStringLiteral("|Secondary=%1") : QStringLiteral("|Primary=%1")).arg(value);
            QString error;
            if (!graphics::parseGraphicOptions(option, &selection, nullptr, &error, selection))
                return functionFailed(error.isEmpty() ? notColour : error);
            // A pair that is a built-in palette's keeps that palette's name.
            selection.paletteName = graphics::paletteForColours(selection.primary, selection.secondary);
            return functionSucceeded();
        });
    });
}

} // namespace kelm
