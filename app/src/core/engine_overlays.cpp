// The overlay channel state machine: in, out, clear, fades, auto-off and the scene item.
#include "core/engine.h"
#include "core/statesteps.h"

#include <algorithm>

namespace kelm {

// Phase 1 fades in and phase 2 fades out. When the settings call for no fade, the end state is set
// at once: full level for in, a cleared channel for out.
void Engine::startOverlayFade(int channel, int phase)
{
    OverlayChannel &ch = m_state.overlays[channel];
    if (overlayFades(m_state.overlaySettings[channel])) {
        ch.phase = phase;
        ch.phaseStart = nowMs();
        // The fade starts from the level shown now, so an overlay turned round at 0.4 goes on from
        // 0.4 without a jump.
        ch.phaseFromLevel = ch.level;
    } else if (phase == 1) {
        ch.phase = 0;
        ch.level = 1.0;
    } else {
        clearOverlay(channel);
    }
}

void Engine::overlayIn(int channel, const QUuid &key)
{
    OverlayChannel &ch = m_state.overlays[channel];
    // Read first, because overlayChannelOn gets the channel by reference and may replace its
    // input.
    const QUuid previous = ch.input;
    // Sets level, phase and the fade start, or returns false when the input is already on.
    if (!overlayChannelOn(ch, m_state.overlaySettings[channel], key, nowMs()))
        return;
    // Modules hear only of a real start; an input that was already on returned above.
    for (const auto &module : m_modules)
        module->overlayStarted(key);
    applyAutoPlayOnAir(key);
    QList<QUuid> offAir{key};
    // An input pushed off the channel by the new one may have to pause as well.
    if (!previous.isNull() && previous != key)
        offAir << previous;
    applyAutoPauseOffAir(offAir);
    fireOverlayEvents();
    markChanged(true);
}

void Engine::overlayOut(int channel)
{
    const OverlayChannel &ch = m_state.overlays[channel];
    if (ch.state == 0)
        return;
    // A previewed overlay is not on program, so it goes without a fade and without asking the
    // modules.
    if (ch.state == 2) {
        clearOverlay(channel);
    } else {
        // A title with an exit animation stays on; the title tick clears the channel later.
        const bool moduleEnds = std::any_of(m_modules.cbegin(), m_modules.cend(),
                                            [channel](const auto &module) { return module->overlayEnding(channel); });
        // A fade-out already running is not restarted, as that would reset its start time and
        // delay the end with every call.
        if (!moduleEnds && ch.phase != 2)
            startOverlayFade(channel, 2);
        fireOverlayEvents();
    }
    markChanged(true);
}

void Engine::clearOverlay(int channel)
{
    OverlayChannel &ch = m_state.overlays[channel];
    const QUuid input = ch.input;
    // Taken before the channel is cleared. Only state 1 is on program, so clearing a preview
    // (state 2) pauses nothing.
    const bool wasOnProgram = ch.state == 1 && !input.isNull();
    clearOverlayChannel(ch);
    if (wasOnProgram)
        applyAutoPauseOffAir({input});
    fireOverlayEvents();
    markChanged(true);
}

FunctionResult Engine::overlayInputIn(const FunctionCall &call, int channel)
{
    QString error;
    const QUuid key = resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    overlayIn(channel, key);
    return functionSucceeded();
}

FunctionResult Engine::overlayInputToggle(const FunctionCall &call, int channel)
{
    QString error;
    const QUuid key = resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    const OverlayChannel &ch = m_state.overlays[channel];
    // Takes the overlay out only if this very input is on and not already leaving. A previewed,
    // different or fading-out input is brought in instead.
    if (ch.state != 1 || ch.input != key || ch.phase == 2)
        overlayIn(channel, key);
    else
        overlayOut(channel);
    return functionSucceeded();
}

FunctionResult Engine::overlayInputLast(int channel)
{
    const OverlayChannel &ch = m_state.overlays[channel];
    // Takes out what is on or previewed; otherwise brings back the last input, provided it still
    // exists. With no such input the call succeeds and does nothing.
    if (ch.state == 2 || (ch.state == 1 && ch.phase != 2))
        overlayOut(channel);
    else if (const QUuid last = ch.lastInput; findInput(last))
        overlayIn(channel, last);
    return functionSucceeded();
}

FunctionResult Engine::overlayZoomToggle(int channel)
{
    OverlayChannel &ch = m_state.overlays[channel];
    if (m_state.overlaySettings[channel].type == 1 && ch.state != 0) {
        ch.zoomed = !ch.zoomed;
        markChanged(true);
    }
    return functionSucceeded();
}

FunctionResult Engine::previewOverlayInput(const FunctionCall &call, int channel)
{
    QString error;
    const QUuid key = resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    OverlayChannel &ch = m_state.overlays[channel];
    // A second call with the same input ends the preview.
    if (ch.state == 2 && ch.input == key) {
        clearOverlay(channel);
        return functionSucceeded();
    }
    // Saved before the channel is overwritten: a preview displaces an overlay that was on program,
    // and that input may then have to pause.
    const QUuid replaced = ch.state == 1 ? ch.input : QUuid();
    ch.input = key;
    ch.state = 2;
    ch.phase = 0;
    ch.level = 0.0;
    ch.lastInput = key;
    if (!replaced.isNull())
        applyAutoPauseOffAir({replaced});
    fireOverlayEvents();
    markChanged(true);
    return functionSucceeded();
}

SceneItem Engine::overlaySceneItem(int channel, const QUuid &key, double level, const QString &effect) const
{
    SceneItem item;
    item.number = channel + 1;
    item.input = key;
    item.level = level;
    item.effect = effect;
    const OverlaySettings &s = m_state.overlaySettings[channel];
    // Full screen and zoomed overlays return here, so they get no destination, crop or border.
    if (s.type != 1 || m_state.overlays[channel].zoomed)
        return item;
    // A picture in picture may be larger than the frame, hence 4 and not 1.
    const double w = std::clamp(s.zoomX, 0.0, 4.0);
    const double h = std::clamp(s.zoomY, 0.0, 4.0);
    // Pan moves the centre by half a frame per unit, and positive panY moves up. Zoom 0.5 without
    // pan gives x = y = 0.25; panX 1 gives x = 0.75, with the centre on the right edge.
    item.destination = QRectF(s.panX * 0.5 + 0.5 - w * 0.5, 0.5 - s.panY * 0.5 - h * 0.5, w, h);
    // Crops of 0.25 left and right leave a width of 0.5; crops that add up to more than 1 give 0,
    // not a negative size.
    item.crop = QRectF(s.cropLeft, s.cropTop, std::max(0.0, 1.0 - s.cropLeft - s.cropRight),
                       std::max(0.0, 1.0 - s.cropTop - s.cropBottom));
    if (s.borderThickness > 0) {
        item.borderColour = s.borderColour;
        item.borderThickness = s.borderThickness;
    }
    return item;
}

void Engine::tickOverlays(qint64 nowMs, bool &changed)
{
    for (int i = 0; i < overlayChannelCount; ++i) {
        // Auto-off runs first, so the loop below already sees a fade-out started here.
        if (overlayAutoOffDue(m_state.overlays[i], m_state.overlaySettings[i], nowMs))
            overlayOut(i);
    }
    for (int i = 0; i < overlayChannelCount; ++i) {
        switch (advanceOverlayFade(m_state.overlays[i], m_state.overlaySettings[i], nowMs)) {
        case OverlayFadeStep::Steady:
            break;
        case OverlayFadeStep::Moved:
        case OverlayFadeStep::FadedIn:
            changed = true;
            break;
        case OverlayFadeStep::FadedOut:
            // No need to set changed: clearOverlay marks the change itself.
            clearOverlay(i);
            break;
        }
    }
}

} // namespace kelm
