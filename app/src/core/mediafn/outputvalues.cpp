/*
 * Turns the Value text of an output call into a channel index, or into a slot and its text. The
 * index parser refuses bad text with a message, while the slot parser cannot fail.
 */
#include "core/mediafn/outputvalues.h"
#include "core/streamservices.h"

#include <QRegularExpression>

namespace kelm {

bool parseOutputChannelIndex(const QString &value, int count, int *index, QString *error)
{
    const QString text = value.trimmed();
    if (text.isEmpty()) {
        *index = -1;
        return true;
    }
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (ok && n >= 0 && n < count) {
        *index = n;
        return true;
    }
    *error = QStringLiteral("Value must be a number from 0 to %1 (empty = all).").arg(count - 1);
    return false;
}

StreamSlotValue parseStreamSlotValue(const QString &value)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9])\\s*,(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(value);
    if (match.hasMatch()) {
        const int slot = match.captured(1).toInt();
        // A digit beyond the last slot is not taken as a prefix: "7,abc" goes whole to slot 0.
        if (slot < streamChannelCount)
            return {slot, match.captured(2).trimmed()};
    }
    return {0, value.trimmed()};
}

} // namespace kelm
