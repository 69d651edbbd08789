// The JSON form of a backdrop, read over a base and written with the keys that hold something.
#include "news/newstheme.h"

#include "core/quoterows.h"

#include <array>
#include <cmath>

namespace kelm::news {
namespace {

// Inclusive upper limits for reading, also quoted in the refusals. Writing does not clamp to them.
constexpr double kMaxOpacity = 0.6;
constexpr double kMaxDim = 0.9;
constexpr double kMaxBlur = 40.0;

// A key's position is the number stored in Backdrop::type, and writeBackdrop() compares against 5
// (input) and 6 (graphic), so reordering or inserting keys changes what existing values mean.
constexpr std::array<const char *, 7> kTypeKeys{"theme", "solid", "pattern", "photo", "transparent", "input",
                                                "graphic"};
// Position is the stored value here and in kToneKeys as well; "contour" is 8, for example.
constexpr std::array<const char *, 12> kPatternKeys{"diagonal", "dots",    "grid",    "radial", "linear",   "world",
                                                    "paper",    "maplines", "contour", "desk",   "halftone", "ruled"};
constexpr std::array<const char *, 4> kToneKeys{"auto", "light", "dark", "custom"};

// Returns false so that a caller can set the message and leave in one statement; a null error is
// accepted.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Ignores case and outer spaces, so " Photo " gives 3 among the types. A value that is not a
// string reads as empty text, matches no key and gives -1.
template <size_t N>
int keyIndex(const std::array<const char *, N> &keys, const QJsonValue &value)
{
    const QString word = value.toString().trimmed().toLower();
    for (size_t i = 0; i < N; ++i) {
        if (word == QLatin1String(keys[i]))
            return int(i);
    }
    return -1;
}

// A number outside the table falls back to the first key, so a type of -1 or 7 is written as
// "theme".
template <size_t N>
QString keyOf(const std::array<const char *, N> &keys, int value)
{
    return QLatin1String(keys[value >= 0 && size_t(value) < N ? size_t(value) : 0]);
}

// Empty text, null or a value of another type succeeds and leaves an invalid colour, which is how
// a colour is unset.
bool readColour(const QJsonValue &value, const char *key, QColor &colour, QString *error)
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) {
        colour = QColor();
        return true;
    }
    const QColor read(text);
    // QColor also understands names such as "red"; the test for # keeps those out.
    if (!text.startsWith(QLatin1Char('#')) || !read.isValid())
        return fail(error, QStringLiteral("%1 must be a colour #RRGGBB.").arg(QLatin1String(key)));
    colour = read.toRgb();
    return true;
}

// Takes JSON numbers only, so the string "0.5" is refused, and leaves number alone on failure.
bool readNumber(const QJsonValue &value, double high, double &number)
{
    const double d = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(d) || d < 0.0 || d > high)
        return false;
    number = d;
    return true;
}

// The scale sets the decimals kept: 0.12345 at 1000 becomes 123.45, then 123, then 0.123.
double rounded(double value, double scale)
{
    return std::round(value * scale) / scale;
}

} // namespace

// Changes a copy of base and assigns it at the very end, so a refusal leaves backdrop as it was,
// and backdrop and base may be the same object. Absent keys keep the base's value.
bool readBackdrop(const QJsonObject &object, Backdrop &backdrop, const Backdrop &base, QString *error)
{
    Backdrop w = base;
    const auto has = [&object](const char *key) { return object.contains(QLatin1String(key)); };
    const auto value = [&object](const char *key) { return object.value(QLatin1String(key)); };
    // The assignment inside the condition can put -1 into the copy, but the return that follows
    // discards it.
    if (has("type") && (w.type = keyIndex(kTypeKeys, value("type"))) < 0)
        return fail(error, QStringLiteral("background type must be theme, solid, pattern, photo, transparent, input "
                                          "or graphic."));
    if (has("pattern") && (w.pattern = keyIndex(kPatternKeys, value("pattern"))) < 0)
        return fail(error, QStringLiteral("pattern must be diagonal, dots, grid, radial, linear, world, paper, "
                                          "maplines, contour, desk, halftone or ruled."));
    if (has("tone") && (w.tone = keyIndex(kToneKeys, value("tone"))) < 0)
        return fail(error, QStringLiteral("tone must be auto, light, dark or custom."));
    if (has("opacity") && !readNumber(value("opacity"), kMaxOpacity, w.opacity))
        return fail(error, QStringLiteral("opacity must be 0 to %1.").arg(kMaxOpacity));
    if (has("dim") && !readNumber(value("dim"), kMaxDim, w.dim))
        return fail(error, QStringLiteral("dim must be 0 to %1.").arg(kMaxDim));
    if (has("blur") && !readNumber(value("blur"), kMaxBlur, w.blur))
        return fail(error, QStringLiteral("blur must be 0 to %1 px.").arg(kMaxBlur));
    for (const auto &[key, colour] : {std::pair{"base", &w.base}, {"ink", &w.ink}, {"text", &w.text},
                                      {"primary", &w.primary}, {"secondary", &w.secondary}}) {
        if (has(key) && !readColour(value(key), key, *colour, error))
            return false;
    }
    // These cannot fail: a value that is not a string reads as empty and so clears the base's
    // text.
    for (const auto &[key, text] : {std::pair{"imageFile", &w.imageFile}, {"imageUrl", &w.imageUrl},
                                    {"palette", &w.palette}, {"style", &w.style}}) {
        if (has(key))
            *text = value(key).toString().trimmed();
    }
    if (has("articlePhoto"))
        w.articlePhoto = value("articlePhoto").toBool();
    // Text that is not a valid id gives a null QUuid rather than a refusal.
    if (has("input"))
        w.input = QUuid::fromString(value("input").toString().trimmed());
    if (has("imageData") && !readInlinePicture(value("imageData"), "imageData", w.imageData, error))
        return false;
    backdrop = w;
    return true;
}

// A key left out here takes the base's value when read back, so an exact round trip needs a base
// in which the optional members are unset.
QJsonObject writeBackdrop(const Backdrop &backdrop, bool embedPictures)
{
    // QColor::name() yields #RRGGBB, so any alpha in the colours is not stored.
    QJsonObject object{
        {QLatin1String("type"), keyOf(kTypeKeys, backdrop.type)},
        {QLatin1String("base"), backdrop.base.name().toUpper()},
        {QLatin1String("pattern"), keyOf(kPatternKeys, backdrop.pattern)},
        {QLatin1String("ink"), backdrop.ink.name().toUpper()},
        {QLatin1String("opacity"), rounded(backdrop.opacity, 1000)},
        {QLatin1String("dim"), rounded(backdrop.dim, 1000)},
        {QLatin1String("blur"), rounded(backdrop.blur, 10)},
        {QLatin1String("tone"), keyOf(kToneKeys, backdrop.tone)},
    };
    for (const auto &[key, colour] : {std::pair{"text", &backdrop.text}, {"primary", &backdrop.primary},
                                      {"secondary", &backdrop.secondary}}) {
        // An invalid colour would be named #000000 and come back as real black, so an unset one is
        // omitted.
        if (colour->isValid())
            object.insert(QLatin1String(key), colour->name().toUpper());
    }
    for (const auto &[key, text] : {std::pair{"imageFile", &backdrop.imageFile}, {"imageUrl", &backdrop.imageUrl},
                                    {"palette", &backdrop.palette}}) {
        if (!text->isEmpty())
            object.insert(QLatin1String(key), *text);
    }
    if (backdrop.articlePhoto)
        object.insert(QLatin1String("articlePhoto"), true);
    // 5 is "input" and 6 is "graphic" in kTypeKeys; for other types the input id and the style are
    // not written, even when set.
    if (backdrop.type == 5)
        object.insert(QLatin1String("input"), backdrop.input.toString(QUuid::WithoutBraces));
    if (backdrop.type == 6)
        object.insert(QLatin1String("style"), backdrop.style);
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
    if (embedPictures && !backdrop.imageData.isEmpty())
        object.insert(QLatin1String("imageData"), QString::fromLatin1(backdrop.imageData.toBase64()));
    return object;
}

} // namespace kelm::news
