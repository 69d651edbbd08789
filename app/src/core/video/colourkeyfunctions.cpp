// The colour key of an input: one property at a time, a reset, and a chroma key found on the
// edges of the input's current picture. GUI thread.
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/pictureanalysis.h"
#include "core/valueparsing.h"
#include "core/video/pictureedit.h"
#include "core/video/videoregistrars.h"
#include "core/video/videocall.h"
#include "core/video/videovalues.h"

#include <array>

namespace kelm {
namespace {

// Whole-number properties; a row with several fields sets them all.
struct KeyNumber
{
    const char *name;
    // The first count entries are used; the rest are null member pointers and must not be
    // followed.
    std::array<int ColourKey::*, 3> fields;
    int count;
    int hi;
    const char *message; // %1 is the name as the caller wrote it
};

const std::array<KeyNumber, 7> kKeyNumbers{{
    {"ToleranceR", {&ColourKey::toleranceR}, 1, 255, "%1 must be 0 to 255."},
    {"ToleranceG", {&ColourKey::toleranceG}, 1, 255, "%1 must be 0 to 255."},
    {"ToleranceB", {&ColourKey::toleranceB}, 1, 255, "%1 must be 0 to 255."},
    {"Tolerance", {&ColourKey::toleranceR, &ColourKey::toleranceG, &ColourKey::toleranceB}, 3, 255, "%1 must be 0 to 255."},
    {"Chroma", {&ColourKey::chroma}, 1, 100, "%1 must be 0 to 100."},
    {"ChromaFilterAmount", {&ColourKey::chromaFilterAmount}, 1, 100, "%1 must be 0 to 100."},
    {"LumaKey", {&ColourKey::lumaKey}, 1, 255, "LumaKey must be 0 to 255."},
}};

struct KeySwitch
{
    const char *name;
    bool ColourKey::*field;
    const char *message;
};

const std::array<KeySwitch, 3> kKeySwitches{{
    {"Enabled", &ColourKey::enabled, "Enabled must be True or False."},
    {"ChromaFilter", &ColourKey::chromaFilter, "%1 must be True or False."},
    {"AntiAliasing", &ColourKey::antiAliasing, "%1 must be True or False."},
}};

// Reads a level as its word or as its digit: "Medium" and "1" both give 1. The digit is compared
// as text, so "01" is refused. *level is written on a match alone, which lets setKeyProperty pass
// the key's own field.
bool parseAntiAliasingLevel(const QString &value, int *level)
{
    static const std::array<const char *, 3> words{"Low", "Medium", "High"};
    for (int i = 0; i < int(words.size()); ++i) {
        if (sameName(value, words[size_t(i)]) || value == QString::number(i)) {
            *level = i;
            return true;
        }
    }
    return false;
}

// One property of the key; the target's key decides whether a fill input names the input itself.
QString setKeyProperty(const Engine &engine, ColourKey &key, const QUuid &target, const QString &name,
                       const QString &value)
{
    // The tables come first, then the properties that need code of their own. An empty return
    // means the property was set; otherwise the text is the failure message.
    for (const KeyNumber &row : kKeyNumbers) {
        if (!sameName(name, row.name))
            continue;
        int v = 0;
        // replace fills in the name where the message has a %1 and leaves fixed texts such as
        // LumaKey's alone.
        if (!parseIntInRange(value, 0, row.hi, &v))
            return QString::fromLatin1(row.message).replace(QLatin1String("%1"), name);
        // Tolerance has three fields, so "Tolerance,40" writes 40 to the R, G and B tolerances
        // together.
        for (int i = 0; i < row.count; ++i)
            key.*(row.fields[size_t(i)]) = v;
        return QString();
    }
    for (const KeySwitch &row : kKeySwitches) {
        if (!sameName(name, row.name))
            continue;
        bool on = false;
        if (!parseBoolValue(value, &on))
            return QString::fromLatin1(row.message).replace(QLatin1String("%1"), name);
        key.*(row.field) = on;
        return QString();
    }
    if (sameName(name, "Colour") || sameName(name, "Color")) {
        const QColor colour = parseColourText(value);
        if (!colour.isValid())
            return QStringLiteral("Invalid colour: %1").arg(value);
        // Rebuilt from red, green and blue to drop the alpha a parsed colour may carry; the key
        // colour is stored fully opaque.
        key.colour = QColor(colour.red(), colour.green(), colour.blue());
        return QString();
    }
    if (sameName(name, "AntiAliasingLevel")) {
        if (!parseAntiAliasingLevel(value, &key.antiAliasingLevel))
            return QStringLiteral("AntiAliasingLevel must be Low, Medium or High.");
        return QString();
    }
    if (sameName(name, "KeyFillInput")) {
        // An empty value or None removes the fill input, so "KeyFillInput," clears it.
        if (value.isEmpty() || sameName(value, "None")) {
            key.keyFillInput = QUuid();
            return QString();
        }
        QString error;
        const QUuid fill = engine.resolveInput(value, &error);
        if (fill.isNull())
            return error;
        // Compared after resolving, because the key identifies the input however the caller wrote
        // it.
        if (fill == target)
            return QStringLiteral("An input cannot be its own key.");
        key.keyFillInput = fill;
        return QString();
    }
    return QStringLiteral("Unknown colour key property: %1").arg(name);
}

// Tolerances, chroma, filter amount and anti-aliasing of the three automatic strengths.
struct AutoKeyStrength
{
    int chroma;
    int filterAmount;
    int tolerance;
};
// Ordered by strength 1 to 3 and read as chroma, filter amount, tolerance: strength 2 gives 40, 50
// and 60.
constexpr std::array<AutoKeyStrength, 3> kAutoKeyStrengths{{{25, 30, 40}, {40, 50, 60}, {55, 70, 80}}};

} // namespace

// Registers three functions whose handlers hold the engine by reference, so it must outlive them.
// Changes go through editInputPicture, with an edit that returns an empty text when it worked and
// a message when it did not.
void registerColourKeyFunctions(Engine &engine, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("SetColourKey"), [&engine](const FunctionCall &call) {
        PropertyValue p;
        if (!splitPropertyValue(call.value, &p))
            return functionFailed(QStringLiteral("Value must be \"<Property>,<value>\"."));
        return editInputPicture(engine, call, [&](PictureSettings &picture, const InputItem &input) {
            return setKeyProperty(engine, picture.key, input.key, p.name, p.value);
        });
    });

    registry.add(QStringLiteral("ColourKeyReset"), [&engine](const FunctionCall &call) {
        return editInputPicture(engine, call, [](PictureSettings &picture, const InputItem &) {
            // Clears tolerances, chroma, filter and anti-aliasing field by field. The Enabled
            // switch, the colour, LumaKey and the fill input keep their values; assigning a fresh
            // ColourKey here would lose them.
            ColourKey &key = picture.key;
            key.toleranceR = key.toleranceG = key.toleranceB = 0;
            key.chroma = key.chromaFilterAmount = key.antiAliasingLevel = 0;
            key.chromaFilter = key.antiAliasing = false;
            return QString();
        });
    });

    registry.add(QStringLiteral("ColourKeyAutoChroma"), [&engine](const FunctionCall &call) {
        int strength = 0;
        // The limits also guard the table lookup below: strength - 1 must stay within 0 to 2.
        if (!parseIntInRange(call.value, 1, 3, &strength))
            return functionFailed(QStringLiteral("Value must be 1, 2 or 3."));
        return editInputPicture(engine, call, [&engine, strength](PictureSettings &picture, const InputItem &input) {
            // Only the edge band is read, a bounded number of pixels whatever the picture's size.
            // A file that was not found leaves a transparent stand-in in the media cache: no picture.
            const QImage image = input.fileMissing ? QImage() : InputPictures::of(engine.services(), input.key);
            // Decided before the key is touched, so a missing picture leaves it as it was.
            if (image.isNull() || image.width() < 1 || image.height() < 1)
                return QStringLiteral("No picture to analyse for input %1.").arg(engine.inputNumber(input.key));
            const AutoKeyStrength &s = kAutoKeyStrengths[size_t(strength - 1)];
            ColourKey &key = picture.key;
            // Turns the key on and overwrites its chroma settings; lumaKey and keyFillInput stay
            // as they were.
            key.enabled = true;
            key.colour = borderKeyColour(image);
            key.chroma = s.chroma;
            key.chromaFilter = true;
            key.chromaFilterAmount = s.filterAmount;
            key.toleranceR = key.toleranceG = key.toleranceB = s.tolerance;
            key.antiAliasing = true;
            // Strengths 1, 2 and 3 become levels 0, 1 and 2, which SetColourKey calls Low, Medium
            // and High.
            key.antiAliasingLevel = strength - 1;
            return QString();
        });
    });
}

} // namespace kelm
