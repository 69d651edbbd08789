/*
 * Turns a property name and a value text into one write on a PictureAdjust. A table gives each
 * property its kind, target field, limits and failure text; the setter finds the row by name,
 * parses the text as the kind asks and writes through the row's member pointer. Parsing goes into
 * a local first, so a refused value never reaches the adjust.
 */
#include "core/video/colouradjust.h"
#include "core/video/videocall.h"
#include "core/valueparsing.h"

namespace kelm {
namespace {

enum class AdjustKind { Integer, Switch, Range };

// The kind decides which member pointer is set: number for Integer, flag for Switch, neither for
// Range. The setter follows the pointer without a null check, so a new row must keep the two in
// step. lo and hi are inclusive and count for Integer alone.
struct AdjustProperty
{
    const char *name;
    AdjustKind kind;
    int PictureAdjust::*number = nullptr;
    bool PictureAdjust::*flag = nullptr;
    int lo = 0, hi = 0;
    const char *failure = nullptr; // %1: the property as the caller wrote it
};

const AdjustProperty kAdjustProperties[] = {
    {"Red", AdjustKind::Integer, &PictureAdjust::red, nullptr, -255, 255, "%1 must be -255 to 255."},
    {"Green", AdjustKind::Integer, &PictureAdjust::green, nullptr, -255, 255, "%1 must be -255 to 255."},
    {"Blue", AdjustKind::Integer, &PictureAdjust::blue, nullptr, -255, 255, "%1 must be -255 to 255."},
    {"Saturation", AdjustKind::Integer, &PictureAdjust::saturation, nullptr, -100, 400, "Saturation must be -100 to 400."},
    {"BlackStretch", AdjustKind::Integer, &PictureAdjust::blackStretch, nullptr, 0, 255, "%1 must be 0 to 255."},
    {"WhiteStretch", AdjustKind::Integer, &PictureAdjust::whiteStretch, nullptr, 0, 255, "%1 must be 0 to 255."},
    {"Alpha", AdjustKind::Integer, &PictureAdjust::alpha, nullptr, 0, 255, "%1 must be 0 to 255."},
    {"Premultiplied", AdjustKind::Switch, nullptr, &PictureAdjust::premultiplied, 0, 0, "%1 must be True or False."},
    {"Rec601To709", AdjustKind::Switch, nullptr, &PictureAdjust::rec601to709, 0, 0, "%1 must be True or False."},
    {"Range", AdjustKind::Range, nullptr, nullptr, 0, 0, "Range must be 0-255 or 16-235."},
};

// The two ranges a picture's levels may span: (black, white).
constexpr std::pair<const char *, std::pair<int, int>> kRanges[] = {{"0-255", {0, 255}}, {"16-235", {16, 235}}};

FunctionResult adjustFailure(const AdjustProperty &row, const QString &property)
{
    // QString::arg warns when the text has no place marker, so fixed texts such as Saturation's
    // are returned as they are.
    const QString text = QLatin1String(row.failure);
    return functionFailed(text.contains(QLatin1String("%1")) ? text.arg(property) : text);
}

} // namespace

FunctionResult setColourAdjustProperty(PictureAdjust &adjust, const QString &property, const QString &value)
{
    for (const AdjustProperty &row : kAdjustProperties) {
        if (property.compare(QLatin1String(row.name), Qt::CaseInsensitive) != 0)
            continue;
        switch (row.kind) {
        case AdjustKind::Integer: {
            int number = 0;
            if (!parseIntInRange(value, row.lo, row.hi, &number))
                return adjustFailure(row, property);
            adjust.*(row.number) = number;
            return functionSucceeded();
        }
        case AdjustKind::Switch: {
            bool on = false;
            if (!parseBoolValue(value, &on))
                return adjustFailure(row, property);
            adjust.*(row.flag) = on;
            return functionSucceeded();
        }
        case AdjustKind::Range:
            for (const auto &[text, levels] : kRanges) {
                // The text must match exactly once trimmed. Range has no field of its own:
                // "16-235" puts 16 in blackStretch and 235 in whiteStretch, replacing values set
                // there by name.
                if (value.trimmed() == QLatin1String(text)) {
                    adjust.blackStretch = levels.first;
                    adjust.whiteStretch = levels.second;
                    return functionSucceeded();
                }
            }
            return adjustFailure(row, property);
        }
    }
    return functionFailed(QStringLiteral("Unknown colour adjust property: %1").arg(property));
}

} // namespace kelm
