/*
 * Turns short texts into an audio role or a device channel choice, tolerant of case and spacing.
 * Both parsers treat empty text as the default value and return true once they have filled the out
 * parameter. On false they have not touched it, so a caller can keep its earlier value. The
 * patterns are static and therefore built only once.
 */
#include "preset/audioparsers.h"

#include <QRegularExpression>

namespace kelm::AiAudio {

bool parseChannelPick(const QString &text, ChannelPick *pick)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0) {
        *pick = ChannelPick();
        return true;
    }
    // Two digits at most keep toInt far from overflow. "mic: 3" gives 3; "MIC0" and "MIC11" match
    // but fail the range test, and "MIC100" does not match and reaches the final false.
    static const QRegularExpression micPattern(QStringLiteral("^MIC\\s*[:]?\\s*(\\d{1,2})$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch mic = micPattern.match(trimmed);
    if (mic.hasMatch()) {
        const int number = mic.captured(1).toInt();
        if (number < 1 || number > 10)
            return false;
        *pick = ChannelPick{ChannelPick::Microphone, number, QString()};
        return true;
    }
    if (trimmed.startsWith(QLatin1String("BGM"), Qt::CaseInsensitive)) {
        // The prefix and then one optional colon are removed, with trimming after each, so "BGM:
        // Intro" and "bgm Intro" both give "Intro". The name keeps its case.
        QString name = trimmed.mid(3).trimmed();
        if (name.startsWith(QLatin1Char(':')))
            name = name.mid(1).trimmed();
        if (name.isEmpty())
            return false;
        *pick = ChannelPick{ChannelPick::Music, 0, name};
        return true;
    }
    return false;
}

} // namespace kelm::AiAudio

namespace kelm::audio {

bool parseChannelSpec(const QString &text, ChannelSpec *spec)
{
    QString compact = text.trimmed();
    // Inner spaces go before matching, so "Ch 3 + 4" is read as "3+4".
    compact.removeIf([](QChar c) { return c.isSpace(); });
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
        // A pair starts on an odd channel and takes the next one: "3+4" is stored as first 2,
        // while "2+3" and "3+5" are refused. The last valid pair is "31+32".
        if (a < 1 || a % 2 == 0 || b != a + 1 || b > 32)
            return false;
        *spec = ChannelSpec{a - 1, false};
        return true;
    }
    const QRegularExpressionMatch mono = monoPattern.match(compact);
    if (mono.hasMatch()) {
        // "5" is stored as first 4 with the mono flag set; the flag is all that tells "1" from
        // "1+2".
        const int n = mono.captured(1).toInt();
        if (n < 1 || n > 32)
            return false;
        *spec = ChannelSpec{n - 1, true};
        return true;
    }
    return false;
}

} // namespace kelm::audio
