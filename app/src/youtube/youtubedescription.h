// The AddInput descriptions of YouTube inputs: "YouTube|<link>|<Key=Value>...|Title=<text>" for
// one link, "YouTubeList|<link>|<link>...|<Key=Value>..." for a list of videos, and the builders
// that write them back. Messages are English and returned by AddInput as they are. GUI thread.
#pragma once

#include "core/youtubesettings.h"

#include <QString>
#include <QStringList>

namespace kelm {

struct InputItem;

// 1 applied, 0 unknown key, -1 bad value (*error set).
int applyYouTubeOption(const QString &key, const QString &value, YouTubeInputSettings &settings, bool &loop,
                       bool listMode, QString *error);
// The text after "YouTube|" or "YouTubeList|"; on success `out` is a whole new YouTube input.
bool parseYouTubeDescription(const QString &rest, InputItem &out, QString *error);
bool parseYouTubeListDescription(const QString &rest, InputItem &out, QString *error);

// The player options both descriptions share, each "|Key=Value".
QString youTubePlayerOptions(const YouTubeInputSettings &settings);
QString youTubeDescription(const QString &link, const YouTubeInputSettings &settings, bool loop);
QString youTubeListDescription(const QStringList &links, const YouTubeInputSettings &settings, bool loop);

} // namespace kelm
