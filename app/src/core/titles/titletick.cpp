/*
 * Advances titles, video lists and slide shows by one step, using the time passed in and what each
 * input remembers from earlier ticks. The results of all inputs gather in one outcome, which is
 * only added to here. Clearing overlay channels and notifying are left to the caller. An animation
 * begun by startTitleAnimation is ended by a later tick.
 */
#include "core/titles/titletick.h"

#include "core/engine.h"
#include "core/kinds/listitems.h"
#include "core/kinds/titleservices.h"
#include "core/switcherstate.h"
#include "core/titles/countdowntext.h"

namespace kelm {
namespace {

void tickTitle(const SwitcherState &state, InputItem &title, qint64 nowMs, TitleTickOutcome &out)
{
    bool running = false;
    for (TitleField &field : title.titleFields) {
        CountdownState &countdown = field.countdown;
        if (!countdown.enabled)
            continue;
        // Completion comes before the formatting below, so the final text appears in the same
        // tick. Leaving mode 1 makes the completion count once, and setting the elapsed time to
        // the full duration drops the overshoot of a late tick.
        if (countdown.mode == 1 && countdownFinished(countdown, nowMs)) {
            countdown.elapsedMs = countdown.duration;
            countdown.mode = 0;
            countdown.completed = true;
            out.changed = true;
            out.countdownsCompleted << title.key;
        }
        // Read after the completion step, so a countdown that just ended no longer counts as
        // running.
        running = running || countdown.mode == 1;
        QString text = formatCountdownText(countdown, nowMs);
        // Comparing first keeps ticks that show the same text from reporting a change.
        if (text != field.text) {
            field.text = std::move(text);
            out.changed = true;
        }
    }

    if (title.titleAnimation != 0) {
        // With a start of 1000 and a length of 500 the animation still runs at 1499 and ends at
        // 1500.
        if (nowMs - title.titleAnimationStart < title.titleAnimationMs) {
            out.animating = true;
        } else {
            const bool exit = title.titleAnimation == 2;
            const int channel = title.titleAnimationChannel;
            title.titleAnimation = 0;
            title.titleAnimationChannel = -1;
            ++title.titleAnimationRun;
            out.changed = true;
            // Another input may have taken the channel during the exit; it is cleared only while
            // it still holds this title.
            if (exit && channel >= 0 && channel < overlayChannelCount
                && state.overlays[size_t(channel)].input == title.key)
                out.channelsToClear << channel;
        }
    }

    // The template is looked up only for a title on air without a running countdown.
    if (!running && isOnAir(state, title.key)) {
        QString error;
        const titles::TemplatePtr found = titles::findTemplate(title, &error);
        running = found && titles::hasTicker(*found);
    }
    // Despite its name, titleOnAir is also true off air while a countdown runs. Otherwise it needs
    // the title on air with a template that has a ticker.
    if (running != title.titleOnAir) {
        title.titleOnAir = running;
        out.changed = true;
    }
}

// Acts only on the step from off air to on air, so a selection made while on air stays. Without an
// enabled entry the selection is left alone.
void tickVideoList(const SwitcherState &state, InputItem &list, qint64 nowMs, TitleTickOutcome &out)
{
    const bool onAir = isOnAir(state, list.key);
    if (onAir && !list.listOnAirSeen && list.autoFirst && !list.listItems.isEmpty()) {
        int first = -1;
        for (int i = 0; i < list.listItems.size() && first < 0; ++i) {
            if (listItemIsEnabled(list, i))
                first = i;
        }
        if (first >= 0 && first != list.selected) {
            selectListItem(list, first, nowMs);
            out.changed = true;
        }
    }
    list.listOnAirSeen = onAir;
}

void tickSlides(InputItem &slides, qint64 nowMs, TitleTickOutcome &out)
{
    // A start or stop restamps the time, so the first slide gets its full interval: started at
    // 10000 with 5 seconds, it is due to change at 15000.
    if (slides.playing != slides.slidePlayingSeen) {
        slides.slidePlayingSeen = slides.playing;
        slides.slideChangedAt = nowMs;
        return;
    }
    const qsizetype count = slides.listItems.size();
    if (!slides.playing || count < 2 || slides.slideSeconds <= 0
        || nowMs - slides.slideChangedAt < qint64(slides.slideSeconds) * 1000)
        return;
    // After the last slide a looping show returns to the first; otherwise it stops there and is
    // marked completed.
    if (slides.selected + 1 < count) {
        selectListItem(slides, slides.selected + 1, nowMs);
    } else if (slides.loop) {
        selectListItem(slides, 0, nowMs);
    } else {
        slides.playing = false;
        slides.completed = true;
    }
    out.changed = true;
}

} // namespace

int titleAnimationLength(const InputItem &title, int kind)
{
    QString error;
    const titles::TemplatePtr found = titles::findTemplate(title, &error);
    return found ? titles::animationLengthMs(*found, kind) : 0;
}

void tickTitlesAndLists(SwitcherState &state, qint64 nowMs, TitleTickOutcome &outcome)
{
    for (InputItem &input : state.inputs) {
        switch (input.type) {
        case InputKind::Title:
            tickTitle(state, input, nowMs, outcome);
            break;
        case InputKind::VideoList:
            tickVideoList(state, input, nowMs, outcome);
            break;
        case InputKind::Photos:
        case InputKind::PowerPoint:
            tickSlides(input, nowMs, outcome);
            break;
        default:
            break;
        }
    }
}

void startTitleAnimation(InputItem &title, int kind, qint64 nowMs)
{
    const int length = titleAnimationLength(title, kind);
    // With a length of 0 this also ends an animation still in progress. The run counter below
    // moves in either case.
    title.titleAnimation = length > 0 ? kind : 0;
    title.titleAnimationStart = nowMs;
    title.titleAnimationMs = length;
    ++title.titleAnimationRun;
    // An exit leaves the channel alone, because tickTitle needs it at the end to name the channel
    // to clear.
    if (kind == 1)
        title.titleAnimationChannel = -1;
}

} // namespace kelm
