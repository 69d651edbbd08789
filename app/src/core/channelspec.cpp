/*
 * Converts a channel choice between its 1-based text and the 0-based ChannelSpec, and lists the
 * choices for a device.
 */
#include "core/channelspec.h"

#include <QRegularExpression>
#include <algorithm>

namespace kelm::audio {

namespace {
constexpr int maxChannels = 32;
}

QString channelSpecText(const ChannelSpec &spec)
{
    if (spec.mono)
        return QString::number(spec.first + 1);
    return QStringLiteral("%1+%2").arg(spec.first + 1).arg(spec.first + 2);
}

bool parseChannelSpec(const QString &text, ChannelSpec *spec)
{
    QString compact = text.trimmed();
    // With the spaces gone, the "1 + 2" of channelPairChoices and the "1+2" of channelSpecText
    // read alike.
    compact.remove(QLatin1Char(' '));
    if (compact.isEmpty()) {
        *spec = ChannelSpec();
        return true;
    }
    if (compact.startsWith(QLatin1String("Ch"), Qt::CaseInsensitive))
        compact = compact.mid(2);
    static const QRegularExpression pairPattern(QStringLiteral("^(\\d{1,2})\\+(\\d{1,2})$"));
    static const QRegularExpression monoPattern(QStringLiteral("^(\\d{1,2})$"));
    const QRegularExpressionMatch pair = pairPattern.match(compact);
    if (pair.hasMatch()) {
        const int a = pair.captured(1).toInt();
        const int b = pair.captured(2).toInt();
        // Pairs start on an odd channel: "3+4" is stored as first 2, while "2+3" is refused.
        if (a < 1 || a % 2 == 0 || b != a + 1 || b > maxChannels)
            return false;
        *spec = ChannelSpec{a - 1, false};
        return true;
    }
    const QRegularExpressionMatch mono = monoPattern.match(compact);
    if (mono.hasMatch()) {
        const int n = mono.captured(1).toInt();
        if (n < 1 || n > maxChannels)
            return false;
        *spec = ChannelSpec{n - 1, true};
        return true;
    }
    return false;
}

// The count is held to 1..32, and the pair 1+2 is offered even for one channel. Five channels give
// 1+2 and 3+4, then 1 to 5: the loop stops at i = 4, as channel 5 has no partner.
QList<ChannelSpec> channelSpecChoices(int channels)
{
    const int m = std::clamp(channels, 1, maxChannels);
    QList<ChannelSpec> choices{ChannelSpec{0, false}};
    if (m > 3) {
        for (int i = 2; i + 1 < m; i += 2)
            choices << ChannelSpec{i, false};
    }
    for (int i = 0; i < m; ++i)
        choices << ChannelSpec{i, true};
    return choices;
}

} // namespace kelm::audio
