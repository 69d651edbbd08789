/*
 * Works out where overlay channels, transitions, volume fades and fade-to-black stand at a given
 * time. A fade keeps its start time and start level, and the level is computed from the elapsed
 * time, so uneven ticks do not add up to an error. Switching an overlay on or off sets its phase,
 * and advancing it then moves the level until it is steady or reports that the caller must clear
 * it.
 */
#include "core/statesteps.h"

#include <algorithm>

namespace kelm {

bool overlayFades(const OverlaySettings &settings)
{
    return settings.effect != QLatin1String("Cut") && settings.effectDuration >= 1;
}

bool overlayChannelOn(OverlayChannel &channel, const OverlaySettings &settings, const QUuid &input, qint64 now)
{
    const bool onWithInput = channel.state == 1 && channel.input == input;
    if (onWithInput && channel.phase != 2)
        return false;
    // The same input caught while fading out keeps its level, say 0.4, and rises from there;
    // anything else starts at 0.
    if (!onWithInput)
        channel.level = 0.0;
    channel.input = input;
    channel.lastInput = input;
    channel.state = 1;
    channel.onAirSince = now;
    if (overlayFades(settings)) {
        channel.phase = 1;
        channel.phaseStart = now;
        channel.phaseFromLevel = channel.level;
    } else {
        channel.phase = 0;
        channel.level = 1.0;
    }
    return true;
}

OverlayOffStep overlayChannelOff(OverlayChannel &channel, const OverlaySettings &settings, qint64 now)
{
    if (channel.state == 0)
        return OverlayOffStep::Unchanged;
    if (channel.state == 1 && channel.phase == 2)
        return OverlayOffStep::Unchanged;
    // State 2 is cleared at once, whatever the effect.
    if (channel.state == 2 || !overlayFades(settings)) {
        clearOverlayChannel(channel);
        return OverlayOffStep::Cleared;
    }
    channel.phase = 2;
    channel.phaseStart = now;
    // A fade-in stopped at 0.3 with a duration of 1000 ms is gone after 300 ms, as the speed stays
    // that of a full fade.
    channel.phaseFromLevel = channel.level;
    return OverlayOffStep::FadingOut;
}

void clearOverlayChannel(OverlayChannel &channel)
{
    channel.input = QUuid();
    channel.state = 0;
    channel.phase = 0;
    channel.level = 0.0;
    channel.zoomed = false;
}

OverlayFadeStep advanceOverlayFade(OverlayChannel &channel, const OverlaySettings &settings, qint64 now)
{
    if (channel.phase != 1 && channel.phase != 2)
        return OverlayFadeStep::Steady;
    // The duration is read on every step, so a change takes effect in the middle of a fade.
    const double d = double(now - channel.phaseStart) / double(std::max(settings.effectDuration, 1));
    if (channel.phase == 1) {
        channel.level = std::min(channel.phaseFromLevel + d, 1.0);
        if (channel.level >= 1.0) {
            channel.phase = 0;
            return OverlayFadeStep::FadedIn;
        }
        return OverlayFadeStep::Moved;
    }
    channel.level = std::max(channel.phaseFromLevel - d, 0.0);
    // The phase stays 2 at zero, so FadedOut is reported again until the channel is cleared.
    return channel.level <= 0.0 ? OverlayFadeStep::FadedOut : OverlayFadeStep::Moved;
}

bool overlayAutoOffDue(OverlayChannel &channel, const OverlaySettings &settings, qint64 now)
{
    if (channel.state != 1) {
        channel.onAirSince = -1;
        return false;
    }
    // A channel without a start time counts from this first check.
    if (channel.onAirSince < 0)
        channel.onAirSince = now;
    return settings.autoOff > 0 && channel.phase != 2 && now - channel.onAirSince >= settings.autoOff;
}

double transitionPositionAt(const TransitionState &transition, qint64 now)
{
    // The remaining way takes the full duration: from 0.25 over 1000 ms, the position after 500 ms
    // is 0.625.
    const double p = double(now - transition.start) * (1.0 - transition.startPosition)
                         / double(std::max(transition.duration, 1))
                     + transition.startPosition;
    return p >= 1.0 ? p : std::max(p, 0.0);
}

VolumeFadePoint volumeFadeAt(double from, double to, qint64 start, int durationMs, qint64 now)
{
    // A duration of 0 or less finishes at once and avoids the division.
    const double c = durationMs <= 0 ? 1.0 : double(now - start) / double(durationMs);
    if (c >= 1.0)
        return {to, true};
    return {from + (to - from) * std::max(c, 0.0), false};
}

double fadeToBlackLevelAt(bool toBlack, double startLevel, qint64 start, int durationMs, qint64 now)
{
    const double step = double(now - start) / double(std::max(durationMs, 1));
    const double level = toBlack ? startLevel + step : startLevel - step;
    return std::clamp(level, 0.0, 1.0);
}

} // namespace kelm
