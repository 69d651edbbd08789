// The named functions of the overlay channels: switching channels 1 to 8 and editing the
// settings of all sixteen.
#include "core/engine.h"
#include "core/overlayvalues.h"
#include "core/valueparsing.h"
#include "core/vocabulary.h"

namespace kelm {
namespace {

// How SetOverlayProperty turns the parsed number x into a stored setting. A new value here also
// needs a case in that handler's switch.
enum class OverlayPropertyStore {
    Double,     // the field takes x
    Zoom,       // zoom, zoomX and zoomY take x
    Truncated,  // an int field takes x without its fraction
    Per255,     // the field takes x / 255
};

// Numeric overlay properties: name, accepted range, failure message, the field written.
struct OverlayNumberProperty
{
    const char *name;
    // Both ends of the range are accepted, and x is tested as given, before any truncation or
    // scaling.
    double min;
    double max;
    const char *message; // "%1" is the property name as given
    OverlayPropertyStore store;
    // A row sets one of the two member pointers and leaves the other null. Truncated rows are
    // written through intField, Double and Per255 rows through field, so a row with the wrong pair
    // would write through a null member pointer.
    double OverlaySettings::*field;
    int OverlaySettings::*intField;
};

// Adding a numeric property takes only a row here, as long as one of the stores fits. The first
// row with a matching name wins.
const OverlayNumberProperty overlayNumberProperties[] = {
    {"Zoom", 0, 4, "Zoom must be 0-4.", OverlayPropertyStore::Zoom, &OverlaySettings::zoom, nullptr},
    {"ZoomX", 0, 4, "ZoomX must be 0-4.", OverlayPropertyStore::Double, &OverlaySettings::zoomX, nullptr},
    {"ZoomY", 0, 4, "ZoomY must be 0-4.", OverlayPropertyStore::Double, &OverlaySettings::zoomY, nullptr},
    {"PanX", -2, 2, "PanX must be -2..2.", OverlayPropertyStore::Double, &OverlaySettings::panX, nullptr},
    {"PanY", -2, 2, "PanY must be -2..2.", OverlayPropertyStore::Double, &OverlaySettings::panY, nullptr},
    {"CropLeft", 0, 1, "Crop must be 0-1.", OverlayPropertyStore::Double, &OverlaySettings::cropLeft, nullptr},
    {"CropTop", 0, 1, "Crop must be 0-1.", OverlayPropertyStore::Double, &OverlaySettings::cropTop, nullptr},
    {"CropRight", 0, 1, "Crop must be 0-1.", OverlayPropertyStore::Double, &OverlaySettings::cropRight, nullptr},
    {"CropBottom", 0, 1, "Crop must be 0-1.", OverlayPropertyStore::Double, &OverlaySettings::cropBottom, nullptr},
    {"BorderThickness", 0, 500, "BorderThickness must be 0-500.", OverlayPropertyStore::Double,
     &OverlaySettings::borderThickness, nullptr},
    {"BorderRadius", 0, 500, "BorderRadius must be 0-500.", OverlayPropertyStore::Double,
     &OverlaySettings::borderRadius, nullptr},
    {"RotateX", -360, 360, "%1 must be -360 to 360 degrees.", OverlayPropertyStore::Double,
     &OverlaySettings::rotateX, nullptr},
    {"RotateY", -360, 360, "%1 must be -360 to 360 degrees.", OverlayPropertyStore::Double,
     &OverlaySettings::rotateY, nullptr},
    {"RotateZ", -360, 360, "%1 must be -360 to 360 degrees.", OverlayPropertyStore::Double,
     &OverlaySettings::rotateZ, nullptr},
    {"AutoOff", 0, 86400000, "AutoOff must be milliseconds (0 = off).", OverlayPropertyStore::Truncated,
     nullptr, &OverlaySettings::autoOff},
    {"Alpha", 0, 255, "Alpha must be 0-255.", OverlayPropertyStore::Per255, &OverlaySettings::alpha, nullptr},
};

// Returns a pointer into the static table, or null for a name that is not numeric. Null is no
// error yet: the caller goes on to the colour and stinger properties.
const OverlayNumberProperty *findOverlayNumberProperty(const QString &name)
{
    for (const OverlayNumberProperty &p : overlayNumberProperties) {
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

// Ignores case; b is an optional second spelling of the same property.
bool isOverlayPropertyName(const QString &name, const char *a, const char *b = nullptr)
{
    return name.compare(QLatin1String(a), Qt::CaseInsensitive) == 0
           || (b && name.compare(QLatin1String(b), Qt::CaseInsensitive) == 0);
}

// The forms registered for each of the channels 1 to 8.
enum class OverlayForm { Toggle, In, Out, Off, Last, Zoom };
// The suffix follows the channel number in the function name, so "" gives OverlayInput3 and "In"
// gives OverlayInput3In.
const struct {
    const char *suffix;
    OverlayForm form;
} overlayFunctionForms[] = {
    {"", OverlayForm::Toggle}, {"In", OverlayForm::In},     {"Out", OverlayForm::Out},
    {"Off", OverlayForm::Off}, {"Last", OverlayForm::Last}, {"Zoom", OverlayForm::Zoom},
};

// Bounds both the registration loop and OverlayInputAllOff. The SetOverlay functions do not use it
// and accept channels up to 16.
constexpr int switchedOverlayChannels = 8; // channels 9 to 16 belong to the stingers

} // namespace

// Handlers return a failure before they write anything, so a refused call leaves the settings as
// they were and marks no change.
void Engine::registerOverlayFunctions()
{
    for (int n = 1; n <= switchedOverlayChannels; ++n) {
        // Names count from 1 and the state arrays from 0: OverlayInput3Off works on index 2.
        const int channel = n - 1;
        for (const auto &f : overlayFunctionForms) {
            const QString name = QStringLiteral("OverlayInput%1%2").arg(n).arg(QLatin1String(f.suffix));
            const OverlayForm form = f.form;
            // Channel and form are captured by value, since the handler runs long after the loop
            // variables are gone.
            registerFunction(name, [this, channel, form](const FunctionCall &call) {
                switch (form) {
                case OverlayForm::Toggle:
                    return overlayInputToggle(call, channel);
                case OverlayForm::In:
                    return overlayInputIn(call, channel);
                case OverlayForm::Out:
                    overlayOut(channel);
                    return functionSucceeded();
                case OverlayForm::Off:
                    // Off clears at once, while Out may fade or let a module end the overlay. The
                    // state test matters because clearOverlay fires events and marks a change even
                    // for an empty channel.
                    if (m_state.overlays[channel].state != 0)
                        clearOverlay(channel);
                    return functionSucceeded();
                case OverlayForm::Last:
                    return overlayInputLast(channel);
                case OverlayForm::Zoom:
                    return overlayZoomToggle(channel);
                }
                // Not reached for the six forms, which all return above; it gives the lambda a
                // result on every path.
                return functionSucceeded();
            });
        }
        registerFunction(QStringLiteral("PreviewOverlayInput%1").arg(n), [this, channel](const FunctionCall &call) {
            return previewOverlayInput(call, channel);
        });
    }

    // Cuts the switched channels without a fade and leaves the stinger channels alone.
    registerFunction(QStringLiteral("OverlayInputAllOff"), [this](const FunctionCall &) {
        for (int i = 0; i < switchedOverlayChannels; ++i) {
            if (m_state.overlays[i].state != 0)
                clearOverlay(i);
        }
        return functionSucceeded();
    });

    // The text "3,PiP" sets type 1 on index 2. Type 0 is full screen, and overlaySceneItem places
    // a box only for type 1.
    registerFunction(QStringLiteral("SetOverlayType"), [this](const FunctionCall &call) {
        QString rest;
        int n = 0;
        if (!parseOverlayChannelPrefix(call.value, &rest, &n))
            return functionFailed(QStringLiteral("Value must be \"<1-16>,Fullscreen|PictureInPicture\"."));
        int type = 0;
        if (rest.compare(QLatin1String("Fullscreen"), Qt::CaseInsensitive) == 0)
            type = 0;
        else if (rest.compare(QLatin1String("PictureInPicture"), Qt::CaseInsensitive) == 0
                 || rest.compare(QLatin1String("PiP"), Qt::CaseInsensitive) == 0)
            type = 1;
        else
            return functionFailed(QStringLiteral("Unknown overlay type: %1").arg(rest));
        m_state.overlaySettings[n - 1].type = type;
        // A zoom left over from before would make overlaySceneItem ignore the box, so a new type
        // starts unzoomed.
        m_state.overlays[n - 1].zoomed = false;
        markChanged();
        return functionSucceeded();
    });

    registerFunction(QStringLiteral("SetOverlayEffect"), [this](const FunctionCall &call) {
        QString rest;
        int n = 0;
        if (!parseOverlayChannelPrefix(call.value, &rest, &n))
            return functionFailed(QStringLiteral("Value must be \"<1-16>,<Effect>\"."));
        const QString effect = canonicalTransitionEffect(rest);
        // Stingers are transition effects too, but an overlay cannot use one to fade, so they get
        // the same failure as an unknown name.
        if (effect.isEmpty() || isStingerEffect(effect))
            return functionFailed(QStringLiteral("Unknown overlay effect: %1").arg(rest));
        int duration = -1; // none given: the slot keeps its duration
        // Checked before the slot is touched, so a bad duration does not leave a new effect with
        // the old duration.
        if (!parseOptionalMilliseconds(call.duration, &duration))
            return functionFailed(QStringLiteral("Duration must be a number of milliseconds."));
        OverlaySettings &s = m_state.overlaySettings[n - 1];
        s.effect = effect;
        if (duration >= 0)
            s.effectDuration = duration;
        markChanged();
        return functionSucceeded();
    });

    // Splits the text twice, first the channel and then property and value: "2,Alpha,51" gives
    // index 1, property Alpha and value 51. Numeric properties are looked up in the table, the
    // rest are handled by name.
    registerFunction(QStringLiteral("SetOverlayProperty"), [this](const FunctionCall &call) {
        const auto formatError = [] {
            return functionFailed(QStringLiteral("Value must be \"<1-16>,<Property>,<value>\"."));
        };
        QString rest;
        int n = 0;
        if (!parseOverlayChannelPrefix(call.value, &rest, &n))
            return formatError();
        PropertyValue split;
        if (!splitPropertyValue(rest, &split))
            return formatError();
        const QString &property = split.name;
        const QString &value = split.value;
        double x = 0;
        // A failed parse is not an error here, because colours, inputs and switches are not
        // numbers. Only the numeric branches test ok.
        const bool ok = parseNumber(value, &x);
        OverlaySettings &s = m_state.overlaySettings[n - 1];

        if (const OverlayNumberProperty *p = findOverlayNumberProperty(property)) {
            // Some messages hold %1, which becomes the property name as the caller typed it; in
            // the others the replace finds nothing.
            if (!ok || x < p->min || x > p->max)
                return functionFailed(QString::fromLatin1(p->message).replace(QLatin1String("%1"), property));
            switch (p->store) {
            case OverlayPropertyStore::Double:
                s.*(p->field) = x;
                break;
            case OverlayPropertyStore::Zoom:
                // The overall zoom overwrites both axes, since overlaySceneItem sizes the box from
                // zoomX and zoomY alone. To give the axes different values, set them after Zoom.
                s.zoom = s.zoomX = s.zoomY = x;
                break;
            case OverlayPropertyStore::Truncated:
                // The fraction is dropped, not rounded: 2.9 becomes 2.
                s.*(p->intField) = int(x);
                break;
            case OverlayPropertyStore::Per255:
                // Maps the 0-255 range to 0-1, so 51 is stored as 0.2.
                s.*(p->field) = x / 255.0;
                break;
            }
        } else if (isOverlayPropertyName(property, "BorderColour", "BorderColor")) {
            // Only hexadecimal text gets a "#", so colour names stay names.
            const QColor colour = parseColourText(value);
            if (!colour.isValid())
                return functionFailed(QStringLiteral("Invalid colour: %1").arg(value));
            s.borderColour = colour;
        } else if (isOverlayPropertyName(property, "StingerInput") || isOverlayPropertyName(property, "StingerCutPoint")
                   || isOverlayPropertyName(property, "StingerUnderOverlays")) {
            // n still counts from 1 here, so slot 9 is the first that passes and is Stinger 1.
            if (n < 9)
                return functionFailed(QStringLiteral("Stinger settings belong to slots 9-16 (Stinger 1-8)."));
            if (isOverlayPropertyName(property, "StingerInput")) {
                QUuid key;
                // An empty value is valid and leaves the key null, which removes the stinger's
                // input. Text that resolves to nothing is a failure instead.
                if (!value.isEmpty()) {
                    QString error;
                    key = resolveInput(value, &error);
                    if (key.isNull())
                        return functionFailed(error);
                }
                s.stingerInput = key;
            } else if (isOverlayPropertyName(property, "StingerCutPoint")) {
                // The upper limit of 600000 ms is ten minutes.
                if (!ok || x < 0 || x > 600000)
                    return functionFailed(QStringLiteral("StingerCutPoint must be milliseconds."));
                s.stingerCutPoint = int(x);
            } else {
                s.stingerUnderOverlays = isTrueText(value);
            }
        } else {
            return functionFailed(QStringLiteral("Unknown overlay property: %1").arg(property));
        }
        // Shared by all branches that wrote a setting.
        markChanged();
        return functionSucceeded();
    });
}

} // namespace kelm
