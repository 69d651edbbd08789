/*
 * Converts an input's AI audio role to text and back. parseChannelPick tries the empty and "None"
 * forms, then a microphone, then music, and writes *pick only once the whole text is accepted.
 */
#include "core/channelpick.h"

#include <QRegularExpression>

namespace kelm::AiAudio {

QString ChannelPick::toText() const
{
    if (kind == Microphone)
        return QStringLiteral("MIC%1").arg(micNumber);
    if (kind == Music)
        return QStringLiteral("BGM:") + bgmId;
    return QStringLiteral("None");
}

bool parseChannelPick(const QString &text, ChannelPick *pick)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0) {
        *pick = ChannelPick();
        return true;
    }
    // At most two digits match, so "MIC100" fails here, while "MIC0" and "MIC11" match and fail
    // the range test.
    static const QRegularExpression micPattern(QStringLiteral("^MIC\\s*[:]?\\s*(\\d{1,2})$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch mic = micPattern.match(trimmed);
    if (mic.hasMatch()) {
        const int number = mic.captured(1).toInt();
        if (number < 1 || number > maxMicNumber)
            return false;
        *pick = ChannelPick{ChannelPick::Microphone, number, QString()};
        return true;
    }
    if (trimmed.startsWith(QLatin1String("BGM"), Qt::CaseInsensitive)) {
        // The colon is optional and the spaces around it are dropped: "bgm : calm" and "BGMcalm"
        // both give "calm". The id keeps its letter case.
        QString kind = trimmed.mid(3).trimmed();
        if (kind.startsWith(QLatin1Char(':')))
            kind = kind.mid(1).trimmed();
        if (kind.isEmpty())
            return false;
        *pick = ChannelPick{ChannelPick::Music, 0, kind};
        return true;
    }
    return false;
}

} // namespace kelm::AiAudio
