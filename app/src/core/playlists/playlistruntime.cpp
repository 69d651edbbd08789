/*
 * Plays the selected list entry by entry. playListGoTo() puts an entry on the program or an
 * overlay channel and stores its deadline; playListTick() compares that deadline with the engine
 * clock and goes to the next entry or ends the list. Position, deadline and the overlay channel in
 * use live in the engine's SwitcherState, which the play-list functions change as well.
 */
#include "core/playlists/playlistruntime.h"

#include "core/engine.h"
#include "core/mediakinds.h"
#include "core/vocabulary.h"

namespace kelm {
namespace {

// Deadlines: -1 none (stopped or manual), -2 waiting for the media length.
constexpr qint64 kNoDeadline = -1;
constexpr qint64 kAwaitLength = -2;
// Time on air of an entry that has neither a duration nor timed media.
constexpr qint64 kOtherInputMs = 5000;

void takeOverlayOff(Engine &engine)
{
    SwitcherState &s = engine.mutableState();
    const int channel = s.playListOverlay;
    // Forgotten before the channel is switched off, so a second call does nothing.
    s.playListOverlay = -1;
    if (channel >= 0 && channel < overlayChannelCount)
        engine.overlayOut(channel);
}

// A text from a file or a caller names a function to run: only a known transition may.
QString transitionFunction(const QString &transition)
{
    const QString canonical = canonicalTransitionEffect(transition);
    return canonical.isEmpty() ? QStringLiteral("Cut") : canonical;
}

qint64 remainingDeadline(qint64 nowMs, qint64 length, qint64 from)
{
    // A length of 10000 started at 4000 ends 6000 ms from now. A start at or past the end expires
    // at once.
    return length - from > 0 ? nowMs + (length - from) : nowMs;
}

} // namespace

bool isPlayListDisplay(const QString &display)
{
    if (display == QLatin1String("Normal"))
        return true;
    if (!display.startsWith(QLatin1String("Overlay")))
        return false;
    bool ok = false;
    const int n = display.mid(7).toInt(&ok);
    // toInt() also accepts "01" or "+1"; comparing with the number written out leaves one spelling
    // for each channel.
    return ok && n >= 1 && n <= overlayChannelCount && display.mid(7) == QString::number(n);
}

// Creates a default list when there is none and repairs an index out of range. Adding or removing
// a list can invalidate the returned reference.
PlayList &selectedPlayList(Engine &engine)
{
    SwitcherState &s = engine.mutableState();
    if (s.playLists.isEmpty())
        s.playLists.append(PlayList());
    s.playListIndex = std::clamp(s.playListIndex, 0, int(s.playLists.size()) - 1);
    return s.playLists[s.playListIndex];
}

FunctionResult playListGoTo(Engine &engine, int n)
{
    const PlayList &list = selectedPlayList(engine);
    if (n < 0 || n >= list.items.size())
        return functionFailed(QStringLiteral("Play list item %1 does not exist.").arg(n));
    // Copied, since the overlay and transition calls below may change the list.
    const PlayListItem item = list.items.at(n);
    const bool manual = list.manual;
    // The previous entry's overlay goes off even if the new entry's input turns out to be gone.
    takeOverlayOff(engine);
    SwitcherState &s = engine.mutableState();
    s.playListItem = n;
    const qint64 now = engine.nowMs();
    InputItem *input = engine.findInputForWrite(item.input);
    if (!input) {
        // Already expired, so the next tick passes over this entry, in a manual list too.
        s.playListItemTime = now;
        engine.markChanged(true);
        return functionFailed(QStringLiteral("The input of play list item %1 was closed.").arg(n + 1));
    }
    const bool media = isTimedMediaKind(input->type);
    if (item.startEnabled && media)
        engine.seekInput(*input, item.start);
    // Without a start position the media carries on from where it stands, and only the rest of its
    // length counts.
    const qint64 startOffset = item.startEnabled ? item.start : input->position;
    const QString key = item.input.toString(QUuid::WithoutBraces);

    FunctionResult result = functionSucceeded();
    if (item.display == QLatin1String("Normal") || !isPlayListDisplay(item.display)) {
        const QString function = transitionFunction(item.transition);
        const QString duration = function == QLatin1String("Cut") ? QString() : QString::number(item.transitionDuration);
        result = engine.executeFunction(function, key, QString(), duration, QString(), QString(), OriginAutomation);
    } else {
        // "Overlay3" is channel index 2; the check above guarantees an index from 0 to 15.
        const int channel = item.display.mid(7).toInt() - 1;
        engine.overlayIn(channel, item.input);
        engine.mutableState().playListOverlay = channel;
    }

    // The transition may have run other calls: look the input up again.
    const InputItem *after = engine.findInput(item.input);
    // Manual comes before everything, then the entry's own duration, then the media length. The
    // deadline is set even when the transition failed, so an automatic list does not get stuck.
    qint64 deadline = kNoDeadline;
    if (manual)
        deadline = kNoDeadline;
    else if (item.duration > 0)
        deadline = now + item.duration;
    else if (after && isTimedMediaKind(after->type))
        deadline = after->duration > 0 ? remainingDeadline(now, after->duration, startOffset) : kAwaitLength;
    else
        deadline = now + kOtherInputMs;
    engine.mutableState().playListItemTime = deadline;
    engine.markChanged(true);
    return result;
}

void endPlayList(Engine &engine)
{
    // Must precede the reset, while the channel is still remembered.
    takeOverlayOff(engine);
    SwitcherState &s = engine.mutableState();
    s.playListRunning = false;
    s.playListItem = -1;
    s.playListItemTime = kNoDeadline;
    engine.markChanged(true);
}

void playListTick(Engine &engine, qint64 nowMs)
{
    SwitcherState &s = engine.mutableState();
    if (!s.playListRunning || s.playListItem < 0)
        return;
    const PlayList &list = selectedPlayList(engine);
    if (s.playListItemTime == kAwaitLength) {
        const InputItem *input = s.playListItem < list.items.size()
                                     ? engine.findInput(list.items.at(s.playListItem).input)
                                     : nullptr;
        // The media may have been playing while its length was unknown, so the present position is
        // used, not the entry's start. The new deadline is first tested on the next tick.
        if (input && input->duration > 0)
            s.playListItemTime = remainingDeadline(nowMs, input->duration, input->position);
        return;
    }
    // A negative deadline here means none: the entry stays until someone steps on.
    if (s.playListItemTime < 0 || s.playListItemTime > nowMs)
        return;
    int next = s.playListItem + 1;
    if (next >= list.items.size()) {
        // An empty list ends even when it loops, as there is no entry 0 to return to.
        if (!list.loop || list.items.isEmpty()) {
            endPlayList(engine);
            return;
        }
        next = 0;
    }
    playListGoTo(engine, next);
}

} // namespace kelm
