// The text form of one trigger, as the trigger functions take it: "trigger=OnOverlayIn&function=Cut".
#include "core/inputtrigger.h"
#include "core/valueparsing.h"

#include <QUrlQuery>
#include <algorithm>

namespace kelm::control {

// Works on a copy of the trigger: keys that are absent keep their present values, and a failure
// leaves the caller's trigger untouched. Unknown keys are ignored, and of a repeated key the last
// one counts.
bool parseTriggerDefinition(const QString &text, InputTrigger &trigger, QString &error)
{
    InputTrigger parsed = trigger;
    const auto invalid = [&error](const QString &key, const QString &value) {
        error = QStringLiteral("Invalid trigger %1: %2").arg(key, value);
        return false;
    };
    const QUrlQuery query(text);
    // Pairs are split before they are decoded, so "%26" in a value becomes "&" without starting a
    // new pair.
    const auto pairs = query.queryItems(QUrl::FullyDecoded);
    for (const auto &pair : pairs) {
        const QString key = pair.first.toLower();
        const QString &value = pair.second;
        if (key == QLatin1String("trigger")) {
            parsed.event = canonicalTriggerEvent(value);
            if (parsed.event.isEmpty()) {
                error = QStringLiteral("Unknown trigger: %1").arg(value);
                return false;
            }
        } else if (key == QLatin1String("function")) {
            parsed.function = value.trimmed();
        } else if (key == QLatin1String("input")) {
            const QString input = value.trimmed();
            // "Preview" and "0" are both stored as an empty input, the same as an empty value.
            const bool preview = input.compare(QLatin1String("Preview"), Qt::CaseInsensitive) == 0
                                 || input == QLatin1String("0");
            parsed.input = preview ? QString() : input;
        } else if (key == QLatin1String("duration")) {
            if (!parseInteger(value, &parsed.duration))
                return invalid(pair.first, value);
        } else if (key == QLatin1String("delay")) {
            if (!parseInteger(value, &parsed.delay))
                return invalid(pair.first, value);
        } else if (key == QLatin1String("value")) {
            parsed.value = value;
        } else if (key == QLatin1String("mix")) {
            // A mix below 1 is an error, unlike a negative duration or delay, which is corrected
            // further down.
            if (!parseInteger(value, &parsed.mix) || parsed.mix <= 0)
                return invalid(pair.first, value);
        } else if (key == QLatin1String("enabled")) {
            parsed.enabled = true; // only a false text disables
            // parseBoolean leaves its target alone when it can read neither, so the true set above
            // stands.
            parseBoolean(value, &parsed.enabled, BooleanDigits::Accepted);
        } else if (key == QLatin1String("time")) {
            if (!parseInteger(value, &parsed.time) || parsed.time < 0)
                return invalid(pair.first, value);
        }
    }
    // Checked after the pairs, so a text without a function passes when the trigger already has
    // one.
    if (parsed.function.isEmpty()) {
        error = QStringLiteral("Trigger Function is required.");
        return false;
    }
    // Out of range numbers are moved to the nearest bound: a duration of -5 becomes 0, a delay of
    // 45000 becomes 30000.
    parsed.duration = std::max(parsed.duration, 0);
    parsed.delay = std::clamp(parsed.delay, 0, 30000);
    trigger = parsed;
    return true;
}

// Writes the form parseTriggerDefinition takes; the capitals of the keys do not matter there,
// because it lowers them.
QString triggerDefinition(const InputTrigger &trigger)
{
    const auto pair = [](const char *key, const QString &value) -> QString {
        // Encoding the value as UTF-8 percent codes keeps its own "&" and "=" from being read as
        // separators: "a&b" becomes "a%26b".
        return QString::fromLatin1(key) + QLatin1Char('=') + QString::fromLatin1(value.toUtf8().toPercentEncoding());
    };
    QStringList pairs = {
        pair("Trigger", trigger.event),
        pair("Function", trigger.function),
        pair("Input", trigger.input),
        pair("Duration", QString::number(trigger.duration)),
        pair("Delay", QString::number(trigger.delay)),
        pair("Value", trigger.value),
        pair("Mix", QString::number(trigger.mix)),
        pair("Enabled", trigger.enabled ? QStringLiteral("True") : QStringLiteral("False")),
    };
    // When the pair is left out, the reader keeps the time of the trigger it starts from.
    if (trigger.time > 0)
        pairs << pair("Time", QString::number(trigger.time));
    return pairs.join(QLatin1Char('&'));
}

} // namespace kelm::control
