/*
 * Turns pasted text into a checked YouTubeLink and builds the addresses derived from it.
 * parseYouTubeLink takes a bare id or a URL, narrows it by scheme, host and path, and validates
 * the ids before it fills in the start time and canonical URL. The list functions run each piece
 * through that same parser, so a list accepts the same video links as a single input. Refusals
 * travel as error texts, and results are handed out only after everything has passed.
 */
#include "media/youtubelink.h"

#include "core/valueparsing.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace kelm {

namespace {

const QLatin1String kMainDomain("youtube.com");
const QLatin1String kShortDomain("youtu.be");
const QLatin1String kEmbedDomain("youtube-nocookie.com");
const QLatin1String kOrigin("https://www.youtube.com");
// 100 hours of 3600 seconds; the limit itself is still accepted.
constexpr int kMaxSeconds = 360000;

QString queryValue(const QUrlQuery &query, const char *key)
{
    return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

} // namespace

YouTubeLink YouTubeLink::failed(const QString &error)
{
    YouTubeLink link;
    link.error = error;
    return link;
}

bool isYouTubeVideoId(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    return pattern.match(text).hasMatch();
}

bool isYouTubeListId(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{2,64}$"));
    return pattern.match(text).hasMatch();
}

QString youTubeCanonicalUrl(const QString &videoId, const QString &listId)
{
    // Without a video the list id is taken as present; parseYouTubeLink has refused links with
    // neither before it calls this.
    if (videoId.isEmpty())
        return kOrigin + QStringLiteral("/playlist?list=") + listId;
    QString url = kOrigin + QStringLiteral("/watch?v=") + videoId;
    if (!listId.isEmpty())
        url += QStringLiteral("&list=") + listId;
    return url;
}

int parseYouTubeTime(const QString &text, bool *ok)
{
    if (ok)
        *ok = false;
    const QString t = text.trimmed().toLower();
    // Needed before the patterns: every group of the units pattern is optional, so an empty text
    // would match it as 0 seconds.
    if (t.isEmpty())
        return -1;
    // A fraction is cut off, not rounded: "90.7s" gives 90.
    static const QRegularExpression plain(QStringLiteral("^(\\d+)(?:\\.\\d+)?s?$"));
    static const QRegularExpression units(QStringLiteral("^(?:(\\d+)h)?(?:(\\d+)m)?(?:(\\d+)s)?$"));
    static const QRegularExpression clock(QStringLiteral("^(?:(\\d+):)?(\\d{1,2}):(\\d{1,2})$"));
    qint64 seconds = -1;
    if (const auto m = plain.match(t); m.hasMatch()) {
        seconds = m.captured(1).toLongLong();
    } else if (const auto m = units.match(t); m.hasMatch()) {
        // Groups that did not take part read as 0, so "1m30s" is 0 + 60 + 30 = 90.
        seconds = m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong();
    } else if (const auto m = clock.match(t); m.hasMatch()) {
        const bool hours = !m.captured(1).isEmpty();
        const qint64 minutes = m.captured(2).toLongLong();
        const qint64 secs = m.captured(3).toLongLong();
        // Minutes may pass 59 only without an hour part: "75:30" is 4530 seconds, while "1:75:30"
        // is refused.
        if (secs > 59 || (hours && minutes > 59))
            return -1;
        seconds = m.captured(1).toLongLong() * 3600 + minutes * 60 + secs;
    }
    // Digit runs too long for a number read as 0 above; a long run is never a real time.
    if (seconds < 0 || seconds > kMaxSeconds || t.size() > 16)
        return -1;
    if (ok)
        *ok = true;
    return int(seconds);
}

int youTubeStartFromUrl(const QUrlQuery &query, const QString &fragment)
{
    // The first key with a readable time wins. An unreadable one does not end the search: with
    // "start=abc&t=90" the result is 90.
    for (const char *key : {"start", "t", "time_continue"}) {
        const QString value = queryValue(query, key);
        bool ok = false;
        const int seconds = value.isEmpty() ? -1 : parseYouTubeTime(value, &ok);
        if (ok)
            return seconds;
    }
    const QString t = queryValue(QUrlQuery(fragment), "t");
    bool ok = false;
    const int seconds = t.isEmpty() ? -1 : parseYouTubeTime(t, &ok);
    // An explicit time of 0 and no time at all both come out as 0; callers cannot tell them apart.
    return ok ? seconds : 0;
}

YouTubeLink parseYouTubeLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return YouTubeLink::failed(QStringLiteral("Paste a YouTube link."));
    YouTubeLink link;
    if (isYouTubeVideoId(trimmed)) {
        link.ok = true;
        link.videoId = trimmed;
        link.canonicalUrl = youTubeCanonicalUrl(trimmed, QString());
        return link;
    }
    // Lets links pasted without a scheme through, such as a short link that begins with its host.
    const QUrl url(trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return YouTubeLink::failed(QStringLiteral("Not a web link: %1").arg(trimmed));
    QString host = url.host(QUrl::FullyDecoded).toLower();
    for (const char *label : {"www.", "m.", "music.", "gaming."}) {
        if (host.startsWith(QLatin1String(label))) {
            host.remove(0, int(qstrlen(label)));
            break;
        }
    }
    if (host != kShortDomain && host != kMainDomain && host != kEmbedDomain)
        return YouTubeLink::failed(QStringLiteral("Not a YouTube link: %1").arg(url.host(QUrl::FullyDecoded)));
    const QStringList parts = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QUrlQuery query(url);
    QString videoId;
    if (host == kShortDomain) {
        // A short link without a path gives an empty id here, which the checks below refuse unless
        // the query names a list.
        videoId = parts.value(0);
    } else {
        if (parts.isEmpty())
            return YouTubeLink::failed(QStringLiteral("The link has no video: %1").arg(trimmed));
        // Only the keyword is lower-cased; the id after it keeps its case, which is significant.
        const QString keyword = parts.at(0).toLower();
        static const QStringList secondPart{"shorts", "live", "embed", "v", "e"};
        static const QStringList notVideos{"channel", "c", "user", "results", "feed", "hashtag"};
        if (keyword == QLatin1String("watch")) {
            videoId = queryValue(query, "v");
        } else if (secondPart.contains(keyword)) {
            videoId = parts.value(1);
            link.shorts = keyword == QLatin1String("shorts");
            link.live = keyword == QLatin1String("live");
            // "videoseries" has 11 letters of the allowed set and would pass as a video id. In an
            // embed link it stands for a playlist, so it is cleared and the "list" value has to
            // carry the link.
            if (keyword == QLatin1String("embed") && videoId == QLatin1String("videoseries"))
                videoId.clear();
        } else if (keyword != QLatin1String("playlist")) {
            if (keyword.startsWith(QLatin1Char('@')) || notVideos.contains(keyword))
                return YouTubeLink::failed(
                    QStringLiteral("Channel, search and feed pages are not videos: paste a video, live or playlist link."));
            return YouTubeLink::failed(QStringLiteral("Not a YouTube video, live or playlist link: %1").arg(trimmed));
        }
    }
    const QString listId = queryValue(query, "list");
    // An empty id is let through at this point because a playlist link, or a watch link with only
    // a list, is valid.
    if (!videoId.isEmpty() && !isYouTubeVideoId(videoId))
        return YouTubeLink::failed(QStringLiteral("Not a valid YouTube video id: %1").arg(videoId));
    if (!listId.isEmpty() && !isYouTubeListId(listId))
        return YouTubeLink::failed(QStringLiteral("Not a valid YouTube playlist id: %1").arg(listId));
    if (videoId.isEmpty() && listId.isEmpty())
        return YouTubeLink::failed(QStringLiteral("The link has no video: %1").arg(trimmed));
    link.ok = true;
    link.videoId = videoId;
    link.listId = listId;
    bool indexOk = false;
    const int index = queryValue(query, "index").toInt(&indexOk);
    // A missing, non-numeric, zero or negative index becomes 0, which means none.
    link.index = indexOk && index >= 1 ? index : 0;
    link.startSeconds = youTubeStartFromUrl(query, url.fragment(QUrl::FullyDecoded));
    link.canonicalUrl = youTubeCanonicalUrl(videoId, listId);
    return link;
}

QString youTubeOEmbedUrl(const QString &endpoint, const YouTubeLink &link)
{
    // The canonical URL is encoded whole, so its own "?", "&" and "=" stay inside the single "url"
    // value and do not end it.
    return endpoint + QStringLiteral("?url=") + QString::fromLatin1(QUrl::toPercentEncoding(link.canonicalUrl))
        + QStringLiteral("&format=json");
}

bool parseYouTubeCaptions(const QString &value, bool *on, QString *language)
{
    const QString text = value.trimmed();
    // "On" and "Off" are truth words too: on without a language is the player's default track.
    if (bool truth = false; parseBoolValue(text, &truth)) {
        *on = truth;
        language->clear();
        return true;
    }
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})?$"));
    if (!code.match(text).hasMatch())
        return false;
    QString normal = text;
    normal.replace(QLatin1Char('_'), QLatin1Char('-'));
    const qsizetype dash = normal.indexOf(QLatin1Char('-'));
    // Only the part before the dash is lower-cased: "EN_gb" becomes "en-gb" and "en_GB" becomes
    // "en-GB". Without a dash the whole code is the primary part.
    const qsizetype primary = dash < 0 ? normal.size() : dash;
    *on = true;
    *language = normal.left(primary).toLower() + normal.mid(primary);
    return true;
}

QString formatYouTubeTime(qint64 ms)
{
    // Part seconds are dropped: 59999 ms shows as "0:59", and 3723000 ms is 3723 s, shown as
    // "1:02:03".
    const qint64 total = std::max<qint64>(ms, 0) / 1000;
    const qint64 hours = total / 3600;
    const qint64 minutes = total / 60 % 60;
    const qint64 seconds = total % 60;
    if (hours >= 1)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(seconds, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

bool parseYouTubeListItem(const QString &piece, YouTubeListItem *item, QString *error)
{
    const QString trimmed = piece.trimmed();
    const YouTubeLink link = parseYouTubeLink(trimmed);
    QString refusal = link.error;
    // A playlist link parses well but has no single video to play as an entry, so it gets a
    // refusal of its own.
    if (link.ok && link.videoId.isEmpty())
        refusal = QStringLiteral("A YouTube list takes videos; this is a playlist link (add it as a YouTube input of "
                                 "its own): %1")
                      .arg(trimmed);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    if (item) {
        *item = YouTubeListItem();
        // A bare id is stored as a full watch link; a pasted link stays as typed, so it may still
        // carry a list id that the item itself does not hold.
        item->url = isYouTubeVideoId(trimmed) ? youTubeCanonicalUrl(link.videoId, QString()) : trimmed;
        item->videoId = link.videoId;
        item->start = link.startSeconds;
        item->live = link.live;
    }
    return true;
}

bool parseYouTubeLinkList(const QString &text, QList<YouTubeListItem> *items, QString *error)
{
    // Pieces are gathered locally and copied out at the end, so *items keeps its old content when
    // a later piece is refused.
    QList<YouTubeListItem> parsed;
    for (const QString &part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (part.trimmed().isEmpty())
            continue;
        YouTubeListItem item;
        // The first refused piece fails the whole list, and its text is the one reported.
        if (!parseYouTubeListItem(part, &item, error))
            return false;
        parsed.append(item);
    }
    if (parsed.isEmpty()) {
        if (error)
            *error = QStringLiteral("A YouTube list needs at least one video link.");
        return false;
    }
    if (items)
        *items = parsed;
    return true;
}

} // namespace kelm
