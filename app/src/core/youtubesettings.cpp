/*
 * Moves a list input's current video between its item and the flat fields, and derives texts from
 * the settings: captions, titles, the player key and state names. selectItem overwrites the flat
 * fields without saving them, so edits to the current item last only if storeCurrentItem runs
 * first. The text functions change nothing.
 */
#include "core/youtubesettings.h"

#include <algorithm>

namespace kelm {

void YouTubeInputSettings::selectItem(int i)
{
    // std::clamp needs an upper bound not below the lower one, and an empty list would give -1.
    if (items.isEmpty())
        return;
    entry = std::clamp(i, 0, int(items.size()) - 1);
    const YouTubeListItem &item = items.at(entry);
    url = item.url;
    videoId = item.videoId;
    start = item.start;
    end = item.end;
    liveHint = item.live;
    videoTitle = item.title;
    author = item.author;
    // A list input plays single videos, so no playlist id or position may remain.
    list.clear();
    index = 0;
}

void YouTubeInputSettings::storeCurrentItem()
{
    if (items.isEmpty())
        return;
    entry = std::clamp(entry, 0, int(items.size()) - 1);
    YouTubeListItem &item = items[entry];
    item.url = url;
    item.videoId = videoId;
    item.start = start;
    item.end = end;
    item.live = liveHint;
    item.title = videoTitle;
    item.author = author;
}

QString youTubeCaptionsText(bool on, const QString &language)
{
    if (!on)
        return QStringLiteral("Off");
    return language.isEmpty() ? QStringLiteral("On") : language;
}

QString youTubeCaptionsText(const YouTubeInputSettings &settings)
{
    return youTubeCaptionsText(settings.captionsOn, settings.captionsLanguage);
}

QString youTubeInputTitle(const YouTubeInputSettings &settings)
{
    // Trimmed first, so a title of blanks falls through to the ids.
    const QString title = settings.videoTitle.trimmed();
    if (!title.isEmpty())
        return title;
    if (!settings.videoId.isEmpty())
        return QStringLiteral("YouTube ") + settings.videoId;
    if (!settings.list.isEmpty())
        return QStringLiteral("YouTube ") + settings.list;
    return QStringLiteral("YouTube");
}

QString youTubeListItemTitle(const YouTubeListItem &item)
{
    const QString title = item.title.trimmed();
    return title.isEmpty() ? QStringLiteral("YouTube ") + item.videoId : title;
}

QString youTubePlayerKey(const YouTubeInputSettings &settings)
{
    // With height 720 and captions off, a list gives "list|720|Off"; video "abc" at 1080 from
    // second 30 gives "abc||0|1080|30|0|Off". Volume and mute are left out, so changing them keeps
    // the key.
    const QString controls = settings.directControl ? QStringLiteral("|controls") : QString();
    const QString captions = youTubeCaptionsText(settings);
    if (settings.isList())
        return QStringLiteral("list|%1|%2%3").arg(QString::number(settings.height), captions, controls);
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7%8")
        .arg(settings.videoId, settings.list, QString::number(settings.index), QString::number(settings.height),
             QString::number(settings.start), QString::number(settings.end), captions, controls);
}

QString youTubePlayerStateName(int state)
{
    switch (state) {
    case 0: return QStringLiteral("ended");
    case 1: return QStringLiteral("playing");
    case 2: return QStringLiteral("paused");
    case 3: return QStringLiteral("buffering");
    case 5: return QStringLiteral("cued");
    // Covers -1, the value before any report, and numbers not listed.
    default: return QStringLiteral("unstarted");
    }
}

} // namespace kelm
