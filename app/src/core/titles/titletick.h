// The per-frame step of titles and lists: countdowns complete and refresh their texts, title
// animations end, titles learn whether they run, VideoLists coming on air go to their first
// enabled entry and slide shows advance. GUI thread, inside the engine tick.
#pragma once

#include <QList>
#include <QUuid>

namespace kelm {

struct InputItem;
struct SwitcherState;

struct TitleTickOutcome
{
    bool changed = false;   // the caller notifies once
    bool animating = false; // a title animation still runs: rebuild the scenes this frame
    QList<int> channelsToClear;          // overlay channels whose title's exit just ended
    QList<QUuid> countdownsCompleted;    // one entry per countdown that completed this tick
};

void tickTitlesAndLists(SwitcherState &state, qint64 nowMs, TitleTickOutcome &outcome);

// The template's entrance (1) or exit (2) length in ms; 0 without a template or such animation.
int titleAnimationLength(const InputItem &title, int kind);
// Starts an entrance (1) or exit (2) animation at nowMs with the template's length for it; with
// no template or no such animation nothing plays. An entrance forgets the exit's channel.
void startTitleAnimation(InputItem &title, int kind, qint64 nowMs);

} // namespace kelm
