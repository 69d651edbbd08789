// The record of a YouTube input (kind 25): one video, one playlist, or a list of single videos
// that the input steps through itself, with the player's options and its last report.
// Plain values; GUI thread, like the input record that holds them.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace kelm {

// One video of a YouTube list input.
struct YouTubeListItem
{
    QString url;     // as entered, or the watch link of a bare id
    QString videoId; // never empty in a stored item
    int start = 0;   // seconds
    int end = 0;     // seconds; 0: to the end of the video
    bool live = false;
    QString title;
    QString author;

    friend bool operator==(const YouTubeListItem &, const YouTubeListItem &) = default;
};

namespace media {
// What the player page last reported; the page bridge fills it.
struct YouTubePlayerStatus
{
    bool ready = false;
    int state = -1; // the embedded player's state number
    bool buffering = false;
    bool live = false;
    int errorCode = 0;
    bool muted = false;
    int volume = 100;
    bool autoplayBlocked = false;

    friend bool operator==(const YouTubePlayerStatus &, const YouTubePlayerStatus &) = default;
};
} // namespace media

// Times are whole seconds of the video. Loop is the input record's `loop`.
// A list input (items not empty) has no playlist id and no index, and its current-video fields
// mirror the item at `entry`.
struct YouTubeInputSettings
{
    QString url; // as the operator gave it
    QString videoId;
    QString list;
    int index = 0; // 1-based position in the playlist, 0: none
    int start = 0;
    int end = 0; // 0: the end of the video
    bool playerMuted = false;
    int playerVolume = 100; // 0..100
    bool playOnPreview = false;
    int height = 720; // 720 or 1080
    bool liveHint = false;
    bool captionsOn = false;
    QString captionsLanguage; // empty: the player's default track
    QString videoTitle;
    QString author;
    QList<YouTubeListItem> items;
    int entry = 0; // current item of `items`
    bool autoNext = true;

    // Runtime state; never stored.
    int entrySerial = 0;        // one more each time a list input selects another item
    bool directControl = false; // the player shows its own controls
    media::YouTubePlayerStatus status;
    int nextRequests = 0;
    int previousRequests = 0;

    bool isList() const { return !items.isEmpty(); }
    QSize playerSize() const { return height < 1080 ? QSize(1280, 720) : QSize(1920, 1080); }
    // Makes item i (clamped) current and copies it into the current-video fields.
    void selectItem(int i);
    // Writes the current-video fields back into the item at `entry` (clamped).
    void storeCurrentItem();

    friend bool operator==(const YouTubeInputSettings &, const YouTubeInputSettings &) = default;
};

// "Off", "On" or the language code.
QString youTubeCaptionsText(bool on, const QString &language);
QString youTubeCaptionsText(const YouTubeInputSettings &settings);
// The display title: the video's title, else "YouTube <video id>", "YouTube <list id>" or "YouTube".
QString youTubeInputTitle(const YouTubeInputSettings &settings);
// The item's title, else "YouTube <video id>".
QString youTubeListItemTitle(const YouTubeListItem &item);
// What the player page is made with: a change reloads it. A list input changes its video through
// entrySerial instead, so its key leaves the video out.
QString youTubePlayerKey(const YouTubeInputSettings &settings);
// "unstarted", "ended", "playing", "paused", "buffering" or "cued".
QString youTubePlayerStateName(int state);

} // namespace kelm
