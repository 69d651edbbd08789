/*
 * Translates the AI camera settings between text and numbers, and works out where a subject should
 * stand in the picture for a given layer. Text goes through one table: setAiCameraProperty finds
 * the row by name, applyProperty parses the value by the row's form, and the result reaches the
 * caller's record only once the whole value has been accepted. The framing half turns layer
 * fractions or canvas pixels into an AiCameraTarget, and there values out of range are pulled to
 * the nearest limit instead of being refused. The two halves meet in applyAiCameraTarget, which
 * the "Target" property uses too.
 */
#include "vision/aicameravalues.h"

#include "core/valueparsing.h"

#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>

namespace kelm::vision {
namespace {

// Shots are stored as their index in the list of names. Counting from 0 in the order CloseUp,
// Bust, Medium, Full, Custom gives 4, so this must follow a change to that list.
constexpr int kShotCustom = 4;

// The result is the position of the match in `names`, so reordering a list changes the meaning of
// stored numbers. The alias is tried first and yields aliasValue; without a match *value is not
// written, which lets callers pass a settings field directly.
bool parseAiCameraName(const QStringList &names, const QString &text, int *value,
                       const char *alias = nullptr, int aliasValue = -1)
{
    const QString trimmed = text.trimmed();
    if (alias && trimmed.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) {
        *value = aliasValue;
        return true;
    }
    for (int i = 0; i < names.size(); ++i) {
        if (trimmed.compare(names.at(i), Qt::CaseInsensitive) == 0) {
            *value = i;
            return true;
        }
    }
    return false;
}

// A value above the upper bound becomes it, else one below the lower bound becomes that.
double clampHighFirst(double value, double low, double high)
{
    return value > high ? high : value < low ? low : value;
}

// Both ends belong to the range. NaN fails the comparisons and so counts as outside.
bool inRange(double value, double low, double high)
{
    return value >= low && value <= high;
}

// The form decides which of a row's pointers applyProperty follows and how it reads low and high.
enum class Form {
    Choice,   // a name of one of the lists
    Real,     // a number in [low, high]
    Headroom, // -1 to high; a negative value stands for the shot's own
    MaxZoom,  // 0, or low to high
    Whole,    // a base-10 whole number in [low, high]
    Target,   // the five Custom target values at once
};

// A row must fill the pointers its form uses, because applyProperty follows them without a check:
// parse and whole for Choice, whole for Whole, real for the three number forms. Target needs none
// of them.
struct Property
{
    const char *name;
    const char *alias;
    Form form;
    double low;
    double high;
    bool (*parse)(const QString &, int *); // Choice
    int AiCameraSettings::*whole;          // Choice, Whole
    double AiCameraSettings::*real;        // Real, Headroom, MaxZoom
    const char *error;
};

// The row order is the order aiCameraPropertyNames reports. The array size must match the number
// of rows: a size left too large would add rows whose name is null. The limits are repeated in the
// message texts, so change both together.
const std::array<Property, 16> kProperties{{
    {"Mode", nullptr, Form::Choice, 0, 0, &parseAiCameraMode, &AiCameraSettings::mode, nullptr,
     "Mode must be Auto, Digital or PTZ."},
    {"Shot", nullptr, Form::Choice, 0, 0, &parseAiCameraShot, &AiCameraSettings::shot, nullptr,
     "Shot must be CloseUp, Bust, Medium, Full or Custom."},
    {"Headroom", nullptr, Form::Headroom, -1.0, 0.4, nullptr, nullptr, &AiCameraSettings::headroom,
     "Headroom must be 0 to 0.4 (fraction of the frame height), or -1 for the shot's own."},
    {"LeadRoom", nullptr, Form::Real, 0.0, 0.3, nullptr, nullptr, &AiCameraSettings::leadRoom,
     "LeadRoom must be 0 to 0.3 (fraction of the frame width)."},
    {"MaxZoom", nullptr, Form::MaxZoom, 1.0, 4.0, nullptr, nullptr, &AiCameraSettings::maxZoom,
     "MaxZoom must be 0 (auto) or 1 to 4."},
    {"DeadZone", nullptr, Form::Real, 0.0, 0.3, nullptr, nullptr, &AiCameraSettings::deadZone,
     "DeadZone must be 0 to 0.3 (fraction of the frame)."},
    {"Response", nullptr, Form::Real, 0.3, 4.0, nullptr, nullptr, &AiCameraSettings::response,
     "Response must be 0.3 to 4 seconds."},
    {"Subject", nullptr, Form::Choice, 0, 0, &parseAiCameraSubject, &AiCameraSettings::subject, nullptr,
     "Subject must be Largest, Centre or Group."},
    {"OnAir", nullptr, Form::Choice, 0, 0, &parseAiCameraOnAir, &AiCameraSettings::onAir, nullptr,
     "OnAir must be Hold or Slow."},
    {"AutoResume", nullptr, Form::Whole, 0, 3600, nullptr, &AiCameraSettings::autoResume, nullptr,
     "AutoResume must be 0 (off) to 3600 seconds."},
    {"TargetHead", nullptr, Form::Real, 0.02, 0.9, nullptr, nullptr, &AiCameraSettings::targetHead,
     "TargetHead must be 0.02 to 0.9 (head height crown to chin / picture height)."},
    {"TargetEyeLine", nullptr, Form::Real, 0.0, 0.95, nullptr, nullptr, &AiCameraSettings::targetEyeLine,
     "TargetEyeLine must be 0 (from the headroom) to 0.95."},
    {"TargetCentreX", "TargetCenterX", Form::Real, 0.05, 0.95, nullptr, nullptr, &AiCameraSettings::targetCentreX,
     "TargetCentreX must be 0.05 to 0.95."},
    {"TargetLookRoom", nullptr, Form::Real, 0.0, 0.3, nullptr, nullptr, &AiCameraSettings::targetLookRoom,
     "TargetLookRoom must be 0 to 0.3 (fraction of the picture width)."},
    {"TargetLookSide", nullptr, Form::Whole, -1, 1, nullptr, &AiCameraSettings::targetLookSide, nullptr,
     "TargetLookSide must be -1 (looking left), 0 (either way) or 1 (looking right)."},
    {"Target", nullptr, Form::Target, 0, 0, nullptr, nullptr, nullptr,
     "Target must be \"<head 0.02-0.9>,<eye line 0-0.95>[,<centre x 0.05-0.95>[,<look room 0-0.3>"
     "[,<look side -1|0|1>]]]\"."},
}};

// "<head>,<eye line>[,<centre x>[,<look room>[,<look side>]]]": all five values or none.
bool parseTarget(const QString &text, AiCameraTarget *target)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // The head and the eye line are required, so a single number is refused, as is a sixth part.
    if (parts.size() < 2 || parts.size() > 5)
        return false;
    struct Range
    {
        double low, high;
    };
    // In the order of the text, with the same limits as the five single Target rows of
    // kProperties; the two places must be kept in step.
    static constexpr std::array<Range, 5> kRanges{{{0.02, 0.9}, {0.0, 0.95}, {0.05, 0.95}, {0.0, 0.3}, {-1.0, 1.0}}};
    std::array<double, 5> values{0.0, 0.0, 0.5, 0.0, 0.0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        double v = 0.0;
        if (!parseNumber(parts.at(i), &v) || !inRange(v, kRanges[size_t(i)].low, kRanges[size_t(i)].high))
            return false;
        values[size_t(i)] = v;
    }
    // The look side is read as a real number like the others, so 0.5 passes the range check and is
    // stopped here, before the cast to int would turn it into 0.
    if (values[4] != std::trunc(values[4]))
        return false;
    *target = {values[0], values[1], values[2], values[3], int(values[4])};
    return true;
}

// Writes the property's value into `s`; false when the text is refused.
bool applyProperty(const Property &row, AiCameraSettings &s, const QString &value)
{
    switch (row.form) {
    case Form::Choice:
        // The parser writes straight into the field that the row's member pointer selects.
        return row.parse(value, &(s.*(row.whole)));
    case Form::Whole: {
        int n = 0;
        if (!parseInteger(value, &n) || n < int(row.low) || n > int(row.high))
            return false;
        s.*(row.whole) = n;
        return true;
    }
    case Form::Target: {
        AiCameraTarget target;
        if (!parseTarget(value, &target))
            return false;
        // This also switches the shot to Custom, which setting TargetHead or another single target
        // value does not do.
        applyAiCameraTarget(s, target);
        return true;
    }
    case Form::Real:
    case Form::Headroom:
    case Form::MaxZoom:
        break;
    }
    double number = 0.0;
    // MaxZoom starts at 0 here instead of at its row's low of 1, so that 0 (auto) gets through to
    // the next check.
    if (!parseNumber(value, &number) || !inRange(number, row.form == Form::MaxZoom ? 0.0 : row.low, row.high))
        return false;
    // Closes the gap between auto and the lowest real zoom: 0 and 1 are accepted, 0.5 is refused.
    if (row.form == Form::MaxZoom && number > 0.0 && number < row.low)
        return false;
    // Any accepted negative number means the shot's own headroom, so -0.3 is stored as -1 and the
    // settings hold a single form of it.
    if (row.form == Form::Headroom && number < 0.0)
        number = -1.0;
    s.*(row.real) = number;
    return true;
}

// Returns false in every case, so that a caller can report and leave in one statement; a null
// `error` drops the message.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QString aiCameraModeName(int mode) { return aiCameraValueName(aiCameraModeNames(), mode); }
QString aiCameraShotName(int shot) { return aiCameraValueName(aiCameraShotNames(), shot); }
QString aiCameraSubjectName(int subject) { return aiCameraValueName(aiCameraSubjectNames(), subject); }
QString aiCameraOnAirName(int onAir) { return aiCameraValueName(aiCameraOnAirNames(), onAir); }

bool parseAiCameraMode(const QString &text, int *value) { return parseAiCameraName(aiCameraModeNames(), text, value); }
bool parseAiCameraShot(const QString &text, int *value)
{
    // The 0 is the index of CloseUp and must follow it if the list of shots is reordered.
    return parseAiCameraName(aiCameraShotNames(), text, value, "Close-Up", 0);
}
bool parseAiCameraSubject(const QString &text, int *value)
{
    // The 1 is the index of Centre, under the same condition.
    return parseAiCameraName(aiCameraSubjectNames(), text, value, "Center", 1);
}
bool parseAiCameraOnAir(const QString &text, int *value) { return parseAiCameraName(aiCameraOnAirNames(), text, value); }

const QStringList &aiCameraPropertyNames()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The language makes this initialisation happen once even when several threads
    // arrive together. Aliases are not listed.
    static const QStringList names = [] {
        QStringList list;
        for (const Property &row : kProperties)
            list << QLatin1String(row.name);
        return list;
    }();
    return names;
}

bool setAiCameraProperty(AiCameraSettings &settings, const QString &property, const QString &value, QString *error)
{
    const QString name = property.trimmed();
    for (const Property &row : kProperties) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) != 0
            && !(row.alias && name.compare(QLatin1String(row.alias), Qt::CaseInsensitive) == 0))
            continue;
        // Work is done on a copy, so that a refused value cannot leave the caller's settings half
        // changed.
        AiCameraSettings changed = settings;
        if (!applyProperty(row, changed, value))
            return fail(error, QString::fromLatin1(row.error));
        settings = changed;
        return true;
    }
    return fail(error, QStringLiteral("Unknown AI camera property: %1 (%2)")
                           .arg(name, aiCameraPropertyNames().join(QLatin1String(", "))));
}

void applyAiCameraTarget(AiCameraSettings &settings, const AiCameraTarget &target)
{
    settings.shot = kShotCustom;
    settings.targetHead = target.head;
    settings.targetEyeLine = target.eyeLine;
    settings.targetCentreX = target.centreX;
    settings.targetLookRoom = target.lookRoom;
    settings.targetLookSide = target.lookSide;
}

int lookSideForLayer(const InputPosition &layer)
{
    const QRectF r = positionDestination(layer);
    const QRectF c = positionCropRect(layer);
    // The middle of the part that remains after cropping, in canvas fractions. An uncropped layer
    // at x 0 with width 0.5 gives 0 + 0.5 * 0.5 = 0.25, so the result is 1. Exactly 0.45 or 0.55
    // still counts as the middle.
    const double x = r.x() + r.width() * c.center().x();
    return x < 0.45 ? 1 : x > 0.55 ? -1 : 0;
}

namespace {

// A look room needs a side to lie on: a box in the middle drops it.
void settleLookSide(const InputPosition &layer, AiCameraTarget &t)
{
    // Run this after lookRoom has its final value. It leaves room and side either both set or both
    // zero: no room means no side, and no side takes the room away.
    t.lookSide = t.lookRoom > 0 ? lookSideForLayer(layer) : 0;
    if (t.lookSide == 0)
        t.lookRoom = 0;
}

} // namespace

AiCameraTarget targetFromLayerFractions(const InputPosition &layer, double head, double eyeLine, double centreX,
                                        double lookRoom)
{
    const QRectF c = positionCropRect(layer);
    AiCameraTarget t;
    // Sizes only shrink with the crop, while positions also move by its corner. With a crop from
    // 0.25 and 0.5 wide, the middle of the visible part, 0.5, becomes 0.25 + 0.5 * 0.5 = 0.5 of
    // the picture.
    t.head = clampHighFirst(c.height() * head, 0.02, 0.9);
    t.eyeLine = clampHighFirst(c.top() + c.height() * eyeLine, 0.0, 0.95);
    t.centreX = clampHighFirst(c.left() + c.width() * centreX, 0.05, 0.95);
    t.lookRoom = clampHighFirst(c.width() * lookRoom, 0.0, 0.3);
    settleLookSide(layer, t);
    return t;
}

AiCameraTarget targetFromCanvasPixels(const InputPosition &layer, QSizeF canvas, double eyeY, double head,
                                      double faceX, double lookRoom)
{
    // Where the whole picture lands: canvas fractions map onto picture fractions through it.
    const QRectF r = positionDestination(layer);
    // An empty canvas counts as one pixel and an empty destination as a tiny one, so nothing below
    // divides by zero; the clamps bring the large quotients back into range.
    const double w = std::max(canvas.width(), 1.0);
    const double h = std::max(canvas.height(), 1.0);
    const double rw = std::max(r.width(), 1e-6);
    const double rh = std::max(r.height(), 1e-6);
    AiCameraTarget t;
    t.head = clampHighFirst(head / h / rh, 0.02, 0.9);
    // From pixels to canvas fraction to picture fraction. On a canvas 1080 high, with the picture
    // starting at 0.5 and 0.5 high, eyeY 756 gives 0.7, then (0.7 - 0.5) / 0.5 = 0.4.
    t.eyeLine = clampHighFirst((eyeY / h - r.y()) / rh, 0.0, 0.95);
    t.centreX = clampHighFirst((faceX / w - r.x()) / rw, 0.05, 0.95);
    t.lookRoom = clampHighFirst(lookRoom / w / rw, 0.0, 0.3);
    settleLookSide(layer, t);
    return t;
}

} // namespace kelm::vision
