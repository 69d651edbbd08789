// The page a YouTube input plays in: the embedded player filling a black page, with the bridge
// script inlined. VASK_YOUTUBE_PAGE_ORIGIN (read at each use) says where it is served: by default
// (and for "local" or "noreferrer", which sends no referrer) from the loopback page server; for an
// https origin from memory under its host; or from a whole page address. The player
// API script comes from the video site, or from VASK_YOUTUBE_PLAYER_API (an https address, or http
// on the loopback address only). GUI thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelm {
struct InputItem;
}

namespace kelm::media {

// A resource as UTF-8 text; empty when it cannot be opened.
QString readTextResource(const QString &path);
// The page with the bridge script in place of its marker.
QString youTubePlayerPage();
// The page for "/player/youtube/" (also without the slash or as "index.html"); empty for any
// other path, leaving *contentType alone. The request handler of memory serving and of the server.
QByteArray youTubePageResponse(const QString &path, QString *contentType);
// The host of an https origin value without a path, lower-cased; else the program's own.
QString youTubePageOriginHost();
// "http://...", "file:..." or "https://" with a path longer than "/".
bool isYouTubePageAddress(const QString &value);
// Starts the loopback page server on first use: its page address, empty when it cannot listen.
QString youTubePageServerUrl();
// The page address of the input, its query carrying the player's settings; "hl" only when
// `language` is given.
QString youTubePlayerPageUrl(const InputItem &item, const QString &language);
// Where the page loads the player API script from.
QString youTubePlayerApiUrl();

} // namespace kelm::media
