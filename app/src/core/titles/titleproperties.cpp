/*
 * Applies one property text to a title field. The text is split into name and value, then the name
 * is tried, ignoring case, against single properties and against tables that pair a name with a
 * member pointer; the first match stores the value or returns a message. Countdown properties
 * other than CountdownOff change the field's CountdownState and then rewrite the field text from
 * it. The switches come last, because their value is read as a boolean before their name is looked
 * up.
 */
#include "core/titles/titleproperties.h"
#include "core/titles/countdowntext.h"
#include "core/titles/titlevalues.h"
#include "core/valueparsing.h"

#include <algorithm>
#include <array>

namespace kelm {
namespace {

bool same(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Both bounds are allowed values. The message is returned for text that is no integer as well as
// for one out of range, so it has to be kept in step with lo and hi.
struct IntProperty
{
    const char *name;
    int TitleField::*member;
    int lo, hi;
    const char *message;
};

constexpr std::array<IntProperty, 3> kIntProperties{{
    {"FontSize", &TitleField::fontSize, 8, 144, "FontSize must be 8-144."},
    {"FontWeight", &TitleField::fontWeight, 100, 900, "FontWeight must be 100-900."},
    {"TickerSpeed", &TitleField::tickerSpeed, 0, 1000, "TickerSpeed must be 0-1000."},
}};

struct BoolProperty
{
    const char *name;
    bool TitleField::*member;
};

constexpr std::array<BoolProperty, 4> kBoolProperties{{
    {"Italic", &TitleField::italic},
    {"Underline", &TitleField::underline},
    {"Strikeout", &TitleField::strikeout},
    {"Visible", &TitleField::visible},
}};

// The member belongs to the CountdownState, not the field, and holds milliseconds.
struct TimeProperty
{
    const char *name;
    qint64 CountdownState::*member;
};

constexpr std::array<TimeProperty, 2> kTimeProperties{{
    {"CountdownDuration", &CountdownState::duration},
    {"CountdownStopTime", &CountdownState::stop},
}};

// Kept apart from BoolProperty because the member sits in the CountdownState and a change must
// also refresh the field text.
struct CountdownSwitch
{
    const char *name;
    bool CountdownState::*member;
};

constexpr std::array<CountdownSwitch, 2> kCountdownSwitches{{
    {"CountdownReverse", &CountdownState::reverse},
    {"CountdownShowWhenStopped", &CountdownState::showWhenStopped},
}};

// Compared with case, unlike property names: "MM:SS" is refused.
constexpr std::array<const char *, 5> kCountdownFormats{"HH:mm:ss", "mm:ss", "ss", "HH", "mm"};

// The spelling here is the one stored, so "left" is kept as "Left".
constexpr std::array<const char *, 4> kTickerDirections{"Left", "Right", "Top", "Bottom"};

} // namespace

QString applyTitleProperty(TitleField &field, const QString &value, qint64 nowMs)
{
    PropertyValue split;
    // Only the first comma splits, so "FontFamily,A, B" sets the family "A, B".
    if (!splitPropertyValue(value, &split))
        return QStringLiteral("Value must be \"<Property>,<value>\".");
    const QString &name = split.name;
    const QString &text = split.value;

    if (same(name, "FontFamily")) {
        field.fontFamily = text;
        return QString();
    }
    for (const IntProperty &p : kIntProperties) {
        if (!same(name, p.name))
            continue;
        // Parsed into a local, so a refused value does not reach the field.
        int v = 0;
        if (!parseIntInRange(text, p.lo, p.hi, &v))
            return QLatin1String(p.message);
        field.*p.member = v;
        return QString();
    }
    if (same(name, "LineSpacing")) {
        double v = 0;
        // A decimal comma works in spite of the split: "LineSpacing,1,5" leaves "1,5" as the
        // value, which is read as 1.5.
        if (!parseNumberInRange(text, 0.1, 2.0, &v, DecimalComma::Accepted))
            return QStringLiteral("LineSpacing must be 0.1-2.");
        field.lineSpacing = v;
        return QString();
    }
    if (same(name, "TickerDirection")) {
        for (const char *direction : kTickerDirections) {
            if (same(text, direction)) {
                field.tickerDirection = QLatin1String(direction);
                // Stamped also when the direction is the one already set.
                field.textChangedMs = nowMs;
                return QString();
            }
        }
        return QStringLiteral("TickerDirection must be Left, Right, Top or Bottom.");
    }
    if (same(name, "TickerType")) {
        if (!same(text, "Add") && !same(text, "Replace"))
            return QStringLiteral("TickerType must be Add or Replace.");
        // Stored as a boolean, true for Add. setTitleFieldValue reads it to decide whether a new
        // text is stamped.
        field.tickerType = same(text, "Add");
        return QString();
    }
    // A changed countdown shows its time at once, also while it is not enabled.
    const auto showCountdown = [&field, nowMs] {
        field.text = formatCountdownText(field.countdown, nowMs);
        return QString();
    };
    for (const TimeProperty &p : kTimeProperties) {
        if (!same(name, p.name))
            continue;
        // The time is read before the countdown is touched, so a bad time does not reset it.
        qint64 ms = 0;
        if (!parseTimeToMs(text, &ms))
            return QStringLiteral("%1 must be hh:mm:ss.").arg(name);
        // The first time given to a field without a countdown enables one from default state. A
        // format or switch set before that is dropped, so the time has to be sent first; on an
        // enabled countdown only the one member changes.
        if (!field.countdown.enabled) {
            field.countdown = CountdownState();
            field.countdown.enabled = true;
        }
        field.countdown.*p.member = ms;
        return showCountdown();
    }
    if (same(name, "CountdownFormat")) {
        if (std::find_if(kCountdownFormats.begin(), kCountdownFormats.end(),
                         [&text](const char *f) { return text == QLatin1String(f); }) == kCountdownFormats.end())
            return QStringLiteral("CountdownFormat must be HH:mm:ss, mm:ss, ss, HH or mm.");
        field.countdown.format = text;
        return showCountdown();
    }
    if (same(name, "CountdownOff")) {
        // The value is ignored, but the comma is still required: "CountdownOff,". The field keeps
        // the text it last showed.
        field.countdown = CountdownState();
        return QString();
    }
    // The value is judged before the name, so "Foo,bar" gets the message below while "Foo,True"
    // gets the one at the end.
    bool on = false;
    if (!parseBoolean(text, &on, BooleanDigits::Accepted))
        return QStringLiteral("Unknown title property or value: %1").arg(value);
    for (const BoolProperty &p : kBoolProperties) {
        if (same(name, p.name)) {
            field.*p.member = on;
            return QString();
        }
    }
    for (const CountdownSwitch &p : kCountdownSwitches) {
        if (same(name, p.name)) {
            field.countdown.*p.member = on;
            return showCountdown();
        }
    }
    return QStringLiteral("Unknown title property: %1").arg(name);
}

} // namespace kelm
