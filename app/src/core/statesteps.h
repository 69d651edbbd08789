// How the timed fields of the production state move. Pure steps on the records; the engine
// adds what the steps cannot see (title exit animations, auto-play, trigger events, signals).
// All times are engine clock ms.
#pragma once

#include "core/overlaychannel.h"
#include "core/transitionstate.h"

namespace kelm {

// A channel fades when its effect is not "Cut" and lasts at least 1 ms; otherwise it cuts.
bool overlayFades(const OverlaySettings &settings);

// Puts `input` on the program. Returns false when it was already on and not fading out.
bool overlayChannelOn(OverlayChannel &channel, const OverlaySettings &settings, const QUuid &input, qint64 now);

enum class OverlayOffStep {
    Unchanged,   // already off, or already fading out
    FadingOut,
    Cleared,
};
// Takes a channel off the program (or off the preview) without a title exit animation.
OverlayOffStep overlayChannelOff(OverlayChannel &channel, const OverlaySettings &settings, qint64 now);

// Empties a channel; its last input stays.
void clearOverlayChannel(OverlayChannel &channel);

enum class OverlayFadeStep {
    Steady,      // no fade runs
    Moved,
    FadedIn,     // reached 1.0; the channel is steady now
    FadedOut,    // reached 0; the caller clears the channel
};
OverlayFadeStep advanceOverlayFade(OverlayChannel &channel, const OverlaySettings &settings, qint64 now);

// Keeps onAirSince and tells whether the channel is due to go off by itself now.
bool overlayAutoOffDue(OverlayChannel &channel, const OverlaySettings &settings, qint64 now);

// Position of a timed transition at `now`, not clamped above: 1 or more means complete.
double transitionPositionAt(const TransitionState &transition, qint64 now);

struct VolumeFadePoint
{
    double volume = 0.0;
    bool finished = false;
};
VolumeFadePoint volumeFadeAt(double from, double to, qint64 start, int durationMs, qint64 now);

// Fade-to-black level at `now`, moving towards 1 (black) or 0 from `startLevel`.
double fadeToBlackLevelAt(bool toBlack, double startLevel, qint64 start, int durationMs, qint64 now);

} // namespace kelm
