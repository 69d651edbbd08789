/*
 * Checks a stream's address against its type before it is opened, and joins hidden virtual set
 * entries into one text. streamAddressRefusal returns an empty string for acceptance and a message
 * for refusal; types that are not exempt or RTSP fall back on the scheme list of
 * isStreamUrlScheme.
 */
#include "core/inputstreamsettings.h"
#include "core/streamaddress.h"

#include <QUrl>

namespace kelm {

bool isStreamUrlScheme(const QString &scheme)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("rtmp"),
                                     QStringLiteral("rtmps"), QStringLiteral("rtmpt"), QStringLiteral("tcp"),
                                     QStringLiteral("udp"), QStringLiteral("rtp"), QStringLiteral("rtsp"),
                                     QStringLiteral("rtsps"), QStringLiteral("srt")};
    return schemes.contains(scheme.toLower());
}

QString streamAddressRefusal(const InputStreamSettings &settings)
{
    const QString type = settings.streamType.trimmed();
    // No address yet: nothing is opened (the stream says the address is missing).
    if (settings.url.trimmed().isEmpty())
        return QString();
    // These types take only a host and port from the address and build their own.
    if (type.startsWith(QLatin1String("SRT"), Qt::CaseInsensitive)
        || type.startsWith(QLatin1String("Transport Stream"), Qt::CaseInsensitive))
        return QString();
    const QString scheme = QUrl(settings.url.trimmed()).scheme().toLower();
    const bool rtsp = type.startsWith(QLatin1String("RTSP"), Qt::CaseInsensitive);
    if (rtsp ? scheme == QLatin1String("rtsp") || scheme == QLatin1String("rtsps") : isStreamUrlScheme(scheme))
        return QString();
    // Without a scheme the message quotes the text before the first colon, or the whole address if
    // it has none. Passing both values to one arg() call keeps a "%2" inside the type from being
    // replaced.
    return QStringLiteral("A stream of type %1 cannot open a \"%2:\" address.")
        .arg(type, scheme.isEmpty() ? settings.url.trimmed().section(QLatin1Char(':'), 0, 0) : scheme);
}

QString virtualSetHiddenText(const QStringList &hidden)
{
    return hidden.join(QLatin1Char('|'));
}

} // namespace kelm
