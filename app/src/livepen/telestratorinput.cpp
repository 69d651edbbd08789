/*
 * Creates telestrator inputs from option text and applies background, freeze and live changes to
 * existing ones. A new input is assembled in a local item and inserted only once its fields have
 * parsed, so a bad option leaves the engine's inputs untouched. Changes to an existing input go
 * through editPen(), which edits the settings by way of the engine and then tells the runtime's
 * listeners. Freezing and going live also replace the picture held by the input's document, before
 * the settings are edited.
 */
#include "livepen/telestratorinput.h"

#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/valueparsing.h"
#include "livepen/livepenmodule.h"
#include "livepen/vocabulary.h"

namespace kelm::livepen {
namespace {

// Emitted after the engine's own notice, for the tool bars that follow one pen.
FunctionResult changedPen(Engine &engine, const QUuid &input)
{
    // Without a runtime there is nobody to notify. The edit has already been made, so the result
    // is still success.
    if (Runtime *runtime = runtimeOf(engine))
        Q_EMIT runtime->changed(input);
    return functionSucceeded();
}

// Listeners are told only after the engine has accepted the edit; a failure is returned as it is,
// without a signal.
FunctionResult editPen(Engine &engine, const QUuid &input, const std::function<void(Settings &)> &change)
{
    const FunctionResult result = engine.editInput(input, [&change](InputItem &item) {
        change(item.livePen);
        return functionSucceeded();
    }, Engine::InputChange::State);
    if (!result.ok)
        return result;
    return changedPen(engine, input);
}

} // namespace

FunctionResult addTelestratorInput(Engine &engine, const QString &rest)
{
    InputItem item;
    item.type = InputKind::LivePen;
    item.title = displayName();
    Settings &pen = item.livePen;
    const QStringList fields = rest.split(QLatin1Char('|'));
    for (const QString &raw : fields) {
        const QString field = raw.trimmed();
        if (field.isEmpty())
            continue;
        // Only the first '=' separates, so "Name=A=B" sets the title to "A=B". A field without '='
        // is a key with an empty value. A '|' cannot be part of a value, since the split above
        // comes first.
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        const QString key = (eq < 0 ? field : field.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : field.mid(eq + 1).trimmed();
        const auto is = [&key](const char *name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is("Background")) {
            if (value.isEmpty() || value.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
                continue;
            QString error;
            // The name is resolved now and stored as an id, so the background input has to exist
            // before the telestrator is added.
            const QUuid background = engine.resolveInput(value, &error);
            if (background.isNull())
                return functionFailed(error);
            pen.background = background;
        } else if (is("Name") || is("Title")) {
            if (!value.isEmpty())
                item.title = value;
        } else if (is("Tool")) {
            if (!parseTool(value, pen.tool))
                return functionFailed(QStringLiteral("Unknown tool: %1").arg(value));
        } else if (is("Colour") || is("Color")) {
            if (!parseColour(value, pen.colour))
                return functionFailed(QStringLiteral("Invalid colour: %1").arg(value));
        } else if (is("Width")) {
            double width = 0;
            // Parsed into a local, so the pen keeps its default width unless the number passes.
            // Both 1 and 64 are accepted.
            if (!parseNumber(value, &width) || width < 1 || width > 64)
                return functionFailed(QStringLiteral("Width must be %1-%2.").arg(1).arg(64));
            pen.width = width;
        } else if (is("Fade")) {
            int fade = 0;
            if (!parseInteger(value, &fade) || fade < 0 || fade > 60)
                return functionFailed(QStringLiteral("Fade must be 0-60 seconds."));
            pen.fade = fade;
        } else if (is("SaveDrawing")) {
            // An empty value is refused first because parseSwitchValue() reads it as a toggle,
            // which would turn the option on here.
            if (value.isEmpty() || !parseSwitchValue(value, false, pen.saveDrawing))
                return functionFailed(QStringLiteral("SaveDrawing must be True or False."));
        } else {
            return functionFailed(QStringLiteral("Unknown Telestrator option: %1").arg(key));
        }
    }
    return engine.insertInput(std::move(item));
}

FunctionResult applyBackgroundRule(Engine &engine, const QUuid &input, const QString &value)
{
    const QString text = value.trimmed();
    // Stays null for an empty value or "None", and storing the null id removes the background.
    QUuid background;
    if (!text.isEmpty() && text.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0) {
        QString error;
        background = engine.resolveInput(text, &error);
        if (background.isNull())
            return functionFailed(error);
        // Compared after resolving, so the input is recognised by whatever text named it.
        if (background == input)
            return functionFailed(QStringLiteral("A Telestrator input cannot be its own background."));
    }
    return editPen(engine, input, [background](Settings &pen) { pen.background = background; });
}

FunctionResult applyFreezeRule(Engine &engine, const QUuid &input, const QString &value)
{
    const InputItem *telestrator = engine.findInput(input);
    if (!telestrator)
        return functionFailed(QStringLiteral("Input not found: %1").arg(input.toString(QUuid::WithoutBraces)));
    QUuid source;
    const QString text = value.trimmed();
    // Without a name the choice falls to the pen's background, then the output, then the preview.
    // A candidate counts only if the engine still finds it, and the output and preview are passed
    // over when they are this telestrator.
    if (text.isEmpty()) {
        const QUuid background = telestrator->livePen.background;
        const QUuid output = engine.state().output;
        const QUuid preview = engine.state().preview;
        if (!background.isNull() && engine.findInput(background))
            source = background;
        else if (!output.isNull() && output != input && engine.findInput(output))
            source = output;
        else if (!preview.isNull() && preview != input && engine.findInput(preview))
            source = preview;
        else
            return functionFailed(QStringLiteral("Value must name the input to freeze."));
    } else {
        QString error;
        source = engine.resolveInput(text, &error);
        if (source.isNull())
            return functionFailed(error);
    }
    // Covers a source given by name as well as one taken from the background.
    if (source == input)
        return functionFailed(QStringLiteral("A Telestrator input cannot freeze itself."));
    Runtime *runtime = runtimeOf(engine);
    // The runtime's picture of the source is preferred; the general input pictures are asked only
    // when it has none.
    QImage picture = runtime ? runtime->background(source) : QImage();
    if (picture.isNull())
        picture = InputPictures::of(engine.services(), source);
    if (picture.isNull())
        return functionFailed(QStringLiteral("Input %1 has no picture to freeze.").arg(engine.inputNumber(source)));
    const QSize output = engine.settings().displayOutputSize;
    // The picture is stretched to the output size without keeping its proportions, so a 4:3 source
    // fills a 16:9 output. An empty output size leaves it as it is.
    if (!output.isEmpty() && picture.size() != output)
        picture = picture.scaled(output, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Reached only with a picture in hand, so the failures above leave the earlier background and
    // the frozen state alone.
    documentForInput(engine, input).setBackground(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return editPen(engine, input, [source](Settings &pen) {
        pen.frozen = 1;
        pen.freezeSource = source;
    });
}

FunctionResult applyLiveRule(Engine &engine, const QUuid &input)
{
    // A null image takes the frozen picture out of the document. The pen's background and
    // freezeSource settings are kept; only the frozen flag is cleared.
    documentForInput(engine, input).setBackground(QImage());
    return editPen(engine, input, [](Settings &pen) { pen.frozen = 0; });
}

} // namespace kelm::livepen
