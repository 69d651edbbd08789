#include "media/youtubepage.h"

#include "core/inputitem.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

namespace kelm::media {

namespace {

const QLatin1String kOwnHost("com.kelm.vask");

} // namespace

QString youtubePageHostName()
{
    const QString origin = qEnvironmentVariable("VASK_YOUTUBE_PAGE_ORIGIN").trimmed();
    if (!origin.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return kOwnHost;
    const QUrl url(origin);
    const QString path = url.path();
    const QString host = url.host().toLower();
    if (!url.isValid() || host.isEmpty() || (!path.isEmpty() && path != QLatin1String("/")) || url.hasQuery())
        return kOwnHost;
    return host;
}

QByteArray youtubePageResource(const QString &path, QString *contentType)
{
    if (path != QLatin1String("/player/youtube/") && path != QLatin1String("/player/youtube")
        && path != QLatin1String("/player/youtube/index.html"))
        return QByteArray();
    QFile file(QStringLiteral(":/youtube/youtube-player.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    if (contentType)
        *contentType = QStringLiteral("text/html; charset=utf-8");
    return file.readAll();
}

QString youtubePlayerUrl(const InputItem &item, const QString &language)
{
    const YouTubeInputSettings &y = item.media.youTube;
    QUrlQuery query;
    const auto add = [&query](const char *key, const QString &value) { query.addQueryItem(QLatin1String(key), value); };
    if (!y.videoId.isEmpty())
        add("v", y.videoId);
    if (!y.list.isEmpty())
        add("list", y.list);
    if (y.index > 0)
        add("index", QString::number(y.index));
    if (y.start > 0)
        add("start", QString::number(y.start));
    if (y.end > 0)
        add("end", QString::number(y.end));
    if (y.playerMuted)
        add("mute", QStringLiteral("1"));
    if (y.playerVolume != 100)
        add("vol", QString::number(y.playerVolume));
    if (item.loop && y.items.isEmpty())
        add("loop", QStringLiteral("1"));
    if (y.liveHint)
        add("live", QStringLiteral("1"));
    if (y.captionsOn) {
        add("cc", QStringLiteral("1"));
        if (!y.captionsLanguage.isEmpty())
            add("cclang", y.captionsLanguage);
    }
    if (y.directControl)
        add("controls", QStringLiteral("1"));
    if (!language.isEmpty())
        add("hl", language);
    QUrl url(QStringLiteral("https://%1/player/youtube/").arg(youtubePageHostName()));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace kelm::media
