// The page a YouTube input plays in: the embedded player filling a black page, served from
// memory under an https origin of the program's own. GUI thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelm {
struct InputItem;
}

namespace kelm::media {

// The host of VASK_YOUTUBE_PAGE_ORIGIN when that is "https://<host>" (optionally with "/"),
// else the program's own name.
QString youtubePageHostName();
// The player page for "/player/youtube/" (also without the slash or as "index.html"); empty
// for any other path, leaving *contentType alone.
QByteArray youtubePageResource(const QString &path, QString *contentType);
// The page address of the input, its query carrying the player's settings; `language` ("hl") only
// when given.
QString youtubePlayerUrl(const InputItem &item, const QString &language);

} // namespace kelm::media
