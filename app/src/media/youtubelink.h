// The grammar of YouTube links: bare ids, watch, short, shorts, live, embed and playlist links,
// and the start times they carry. Pure functions; GUI thread.
#pragma once

#include "core/youtubesettings.h"

#include <QList>
#include <QString>

class QUrlQuery;

namespace kelm {

struct YouTubeLink
{
    bool ok = false;
    QString error;     // English, shown as it is; empty when ok
    QString videoId;   // 11 characters; empty for a playlist-only link
    QString listId;    // 2 to 64 characters; empty without a list
    int index = 0;     // "index" of the query when 1 or more
    int startSeconds = 0;
    bool live = false;
    bool shorts = false;
    QString canonicalUrl;

    static YouTubeLink failed(const QString &error);
};

YouTubeLink parseYouTubeLink(const QString &text);
bool isYouTubeVideoId(const QString &text);
bool isYouTubeListId(const QString &text);
// The watch link of the video (with the list), or the playlist link without a video.
QString youTubeCanonicalUrl(const QString &videoId, const QString &listId);
// "start", "t" or "time_continue" of the query, else "t" of the fragment read as a query; 0 without.
int youTubeStartFromUrl(const QUrlQuery &query, const QString &fragment);
// Seconds of "90", "90s", "1m30s", "1:30" or "1:02:03" (at most 100 hours); -1 when not a time.
int parseYouTubeTime(const QString &text, bool *ok = nullptr);
// The oEmbed query address of an accepted link at the endpoint.
QString youTubeOEmbedUrl(const QString &endpoint, const YouTubeLink &link);
// "Off", "On", a truth word or a language code ("en_GB" gives on with "en-GB"); the out-values
// are written only when the value was understood.
bool parseYouTubeCaptions(const QString &value, bool *on, QString *language);
// "m:ss", or "h:mm:ss" from one hour on; a negative value counts as 0.
QString formatYouTubeTime(qint64 ms);
// One video of a YouTube list: a playlist-only link is refused, a list id in the link dropped.
bool parseYouTubeListItem(const QString &piece, YouTubeListItem *item = nullptr, QString *error = nullptr);
// Videos separated by "|": every non-empty piece one video, at least one.
bool parseYouTubeLinkList(const QString &text, QList<YouTubeListItem> *items = nullptr, QString *error = nullptr);

} // namespace kelm
