/*
 * Cuts over-long texts and words the refusal of them; each public pair hands its own limit to the
 * same two helpers.
 */
#include "core/namelimits.h"

namespace kelm {
namespace {

QString cappedText(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    // The limit must be at least 1, because the last kept unit is looked at: a high surrogate
    // there is dropped too, leaving 255 units instead of 256.
    qsizetype length = limit;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString lengthError(const QString &what, const QString &text, int limit)
{
    if (text.size() <= limit)
        return {};
    return QStringLiteral("%1 may hold at most %2 characters.").arg(what).arg(limit);
}

} // namespace

QString cappedName(const QString &text)
{
    return cappedText(text, kMaxNameLength);
}

QString nameLengthError(const QString &what, const QString &text)
{
    return lengthError(what, text, kMaxNameLength);
}

QString cappedTitleText(const QString &text)
{
    return cappedText(text, kMaxTitleTextLength);
}

QString titleTextLengthError(const QString &what, const QString &text)
{
    return lengthError(what, text, kMaxTitleTextLength);
}

} // namespace kelm
