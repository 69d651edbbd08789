// What one field of a title shows: its text, colour, visibility, image source, ticker speed and
// text properties. GUI thread.
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/mediafolders.h"
#include "core/namelimits.h"
#include "core/settings.h"
#include "core/titles/titlecall.h"
#include "core/titles/titleproperties.h"
#include "core/titles/titleregistrars.h"
#include "core/titles/titlevalues.h"
#include "core/valueparsing.h"

#include <QFileInfo>
#include <QUrl>
#include <array>

namespace kelm {
namespace {

// -1 toggles, 0 hides, 1 shows.
struct VisibleForm
{
    const char *name;
    TitleFieldKind kind;
    int mode;
};

// Each kind has a toggle, an on and an off form; the mode alone tells them apart.
constexpr std::array<VisibleForm, 6> kVisibleForms{{
    {"SetTextVisible", TitleFieldText, -1},
    {"SetTextVisibleOn", TitleFieldText, 1},
    {"SetTextVisibleOff", TitleFieldText, 0},
    {"SetImageVisible", TitleFieldImage, -1},
    {"SetImageVisibleOn", TitleFieldImage, 1},
    {"SetImageVisibleOff", TitleFieldImage, 0},
}};

// `message` is the failure text for a Value that does not parse as a colour, so each form can show
// the notation it expects.
struct ColourForm
{
    const char *name;
    TitleFieldKind kind;
    const char *message;
};

// Both spellings behave alike. The SetText forms take text fields only, while SetColour and
// SetColor count colour fields by index but also accept a text field given by name.
constexpr std::array<ColourForm, 4> kColourForms{{
    {"SetTextColour", TitleFieldText, "Value must be a colour such as #FF0000."},
    {"SetTextColor", TitleFieldText, "Value must be a colour such as #FF0000."},
    {"SetColour", TitleFieldColour, "Value must be a colour such as #FFFF0000 (#AARRGGBB)."},
    {"SetColor", TitleFieldColour, "Value must be a colour such as #FFFF0000 (#AARRGGBB)."},
}};

// Stores Value as the text, or a number stepped from the field's present text when Value is an
// adjustment. The length limit is tested on Value as it was sent, before the field is looked up.
FunctionResult setText(Engine &engine, const FunctionCall &call)
{
    if (const QString tooLong = titleTextLengthError(QStringLiteral("Value (text)"), call.value); !tooLong.isEmpty())
        return functionFailed(tooLong);
    return withTitleField(engine, call, TitleFieldText, [&](InputItem &, TitleField &field) {
        QString text = call.value;
        QString stepped, error;
        // True means Value was taken as an adjustment: an error then fails the call, and otherwise
        // the stepped text replaces Value.
        if (applyNumberAdjustment(field.text, call.value, &stepped, &error)) {
            if (!error.isEmpty())
                return functionFailed(error);
            text = stepped;
        }
        // Fixed text ends the field's countdown altogether, format and stop included, so
        // StartCountdown fails on this field until SetCountdown is called again.
        field.countdown = CountdownState();
        setTitleFieldValue(field, text, engine.nowMs());
        return functionSucceeded();
    });
}

// Settles the source before the title is looked up: a web address is kept as given, an empty Value
// clears the image, and anything else must be an existing file.
FunctionResult setImage(Engine &engine, const FunctionCall &call)
{
    const QString value = call.value.trimmed();
    QString source;
    const QUrl url(value, QUrl::StrictMode);
    // The scheme test is needed because a Windows path such as C:/a.png can also parse as a URL,
    // with scheme "c"; it has to reach the file branch.
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
        source = value;
    } else if (!value.isEmpty()) {
        const QFileInfo file(value);
        // isFile is false for a folder as well as for a missing path, so both fail here.
        if (!file.isFile())
            return functionFailed(QStringLiteral("Image file not found: %1").arg(value));
        // Made absolute so that the stored source no longer depends on the working directory, and
        // so that the folder test below sees the full path.
        source = file.absoluteFilePath();
        // So that no caller can put any local file of this machine on air.
        if (engine.callChainFromApi(call) && !isInsideMediaFolders(engine, source))
            return functionFailed(
                QStringLiteral("Image file %1 is outside the media folders (the recording folder or the "
                               "production's folder).").arg(value));
    }
    return withTitleField(engine, call, TitleFieldImage, [&](InputItem &, TitleField &field) {
        field.text = source;
        return functionSucceeded();
    });
}

FunctionResult setTickerSpeed(Engine &engine, const FunctionCall &call)
{
    int speed = 0;
    // Both ends of the range are accepted, so 0 is a valid speed.
    if (!parseInteger(call.value, &speed) || speed < 0 || speed > 1000)
        return functionFailed(QStringLiteral("Value must be a ticker speed 0-1000."));
    return withTitleField(engine, call, TitleFieldText, [&](InputItem &, TitleField &field) {
        field.tickerSpeed = speed;
        return functionSucceeded();
    });
}

// Works on a field of any kind. withTitleField needs a kind, so the field is first looked up
// read-only to learn its own, which then passes the kind test there. The field must be found by
// SelectedName here; SelectedIndex alone is not enough.
FunctionResult setTitleProperty(Engine &engine, const FunctionCall &call)
{
    QString resolveError;
    const QUuid key = engine.resolveInputOrPreview(call.input, &resolveError);
    // A null key skips the lookup, so an unresolved input and a key without an input share the
    // failure below.
    const InputItem *item = key.isNull() ? nullptr : engine.findInput(key);
    if (!item)
        return functionFailed(resolveError.isEmpty() ? QStringLiteral("Input not found: %1").arg(call.input)
                                                     : resolveError);
    // withTitleInput tests this too, but the field list is read before that point, so the test has
    // to come here as well.
    if (item->type != InputKind::Title)
        return functionFailed(QStringLiteral("Input %1 is not a title.").arg(engine.inputNumber(key)));
    const int i = indexOfTitleField(*item, call.selectedName.trimmed());
    if (i < 0)
        return functionFailed(QStringLiteral("Title field not found: %1").arg(call.selectedName));
    const TitleFieldKind kind = item->titleFields.at(i).kind;
    return withTitleField(engine, call, kind, [&](InputItem &, TitleField &field) {
        // An empty error text means success. With any other text the call fails, and the edited
        // copy is not stored.
        const QString error = applyTitleProperty(field, call.value, engine.nowMs());
        return error.isEmpty() ? functionSucceeded() : functionFailed(error);
    });
}

} // namespace

// The lambdas keep the engine's address, so the engine must outlive their use. The table rows are
// copied into them.
void registerTitleFieldFunctions(Engine &engine, FunctionRegistry &registry)
{
    Engine *e = &engine;
    registry.add(QStringLiteral("SetText"), [e](const FunctionCall &call) { return setText(*e, call); });
    registry.add(QStringLiteral("SetImage"), [e](const FunctionCall &call) { return setImage(*e, call); });
    registry.add(QStringLiteral("SetTickerSpeed"), [e](const FunctionCall &call) { return setTickerSpeed(*e, call); });
    registry.add(QStringLiteral("SetTitleProperty"),
                 [e](const FunctionCall &call) { return setTitleProperty(*e, call); });
    for (const ColourForm &form : kColourForms) {
        registry.add(QLatin1String(form.name), [e, form](const FunctionCall &call) {
            // Parsed ahead of the title lookup, so a bad colour is reported even when the input or
            // field is wrong too.
            const QColor colour = parseColourText(call.value);
            if (!colour.isValid())
                return functionFailed(QLatin1String(form.message));
            return withTitleField(*e, call, form.kind, [&](InputItem &, TitleField &field) {
                field.colour = colour;
                return functionSucceeded();
            });
        });
    }
    for (const VisibleForm &form : kVisibleForms) {
        registry.add(QLatin1String(form.name), [e, form](const FunctionCall &call) {
            return withTitleField(*e, call, form.kind, [&](InputItem &, TitleField &field) {
                // Toggling depends on the present state, so two calls cancel out; the on and off
                // forms can be repeated without further effect.
                field.visible = form.mode < 0 ? !field.visible : form.mode == 1;
                return functionSucceeded();
            });
        });
    }
}

} // namespace kelm
