/*
 * Advances the runtime state of every input that has a layout, once per engine tick. tickLayouts
 * drops stale state, runs tickTags for inputs whose tags may have changed and stores the resulting
 * tag states in the layout, then matches the box cameras and resolves the frames. The order
 * matters, as tickTags leaves the fitted texts and timers in FrameState that resolveFrame turns
 * into tag rectangles and opacities. Engine revisions remembered in the runtime let quiet ticks
 * skip most of this work.
 */
#include "layouts/layouttick.h"
#include "layouts/boxframing.h"
#include "layouts/layoutcalls.h"
#include "layouts/layoutruntime.h"
#include "layouts/layoutsources.h"

#include "core/engine.h"
#include "core/functioncall.h"
#include "news/newsmodule.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kelm::news {
namespace {

constexpr int kShowMs = 320;
constexpr int kHideMs = 160;

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

// Where the tag of a box stands: its left edge and the bottom line it sits on.
QPointF tagAnchor(const LayoutBox &box, int style)
{
    // In the last case the left edge stays at 96 or more and the bottom line at 996 or less: a box
    // from the left edge down to 1080 gives (96, 996).
    const QRectF &r = box.rect;
    if (style == 1 || box.role == 2)
        return QPointF(r.left() + 16, r.bottom() - 16);
    if (style == 2)
        return QPointF(std::max(96.0, r.left() + 24), r.bottom());
    return QPointF(std::max(96.0, r.left() + 24), std::min(1012.0, r.bottom()) - 16);
}

// Steps 3.3 to 3.10 for one layout input: the tag states of its boxes.
QList<BoxTagState> tickTags(const LayoutCalls &calls, const InputItem &input, FrameState &st, qint64 now,
                            bool onProgram, bool &needsFrame)
{
    const Engine &engine = calls.engine;
    const Layout &layout = input.newsGraphics.layout;
    const int count = int(layout.boxes.size());
    int shownCount = 0;
    // Counts the boxes that show a live input and are not role 1; tag rule 0 hides tags by time
    // only while this is at most one.
    for (int i = 0; i < std::min(count, 10); ++i) {
        const VideoLayer &slot = input.video.layers[size_t(i)];
        shownCount += layout.boxes.at(i).role != 1 && slot.visible && inputExists(engine, slot.input) ? 1 : 0;
    }
    // Rule 2 allows timed hiding for any number of boxes. A negative settledAt means no start time
    // yet, and off program the tags stay up.
    const bool mayHide = (layout.tagRule == 2 || (layout.tagRule == 0 && shownCount <= 1)) && onProgram
                         && st.settledAt >= 0;
    // With settledAt 10000 and 5 seconds the tags hide at 15000. Widening before the
    // multiplication keeps the product out of int range limits.
    const qint64 hideAt = st.settledAt + qint64(layout.tagSeconds) * 1000;
    const bool autoHide = mayHide && now >= hideAt;
    bool moving = false;
    QList<BoxTagState> states(count);
    const NewsModule *news = engine.module<NewsModule>();
    for (int j = 0; j < kLayoutSlots; ++j) {
        const VideoLayer &slot = input.video.layers[size_t(j)];
        const QStringList texts = layerTagTexts(engine, input, j);
        if (slot.input != st.tagKeys[size_t(j)] || texts.at(0) != st.tagKeyTexts[size_t(j)]) {
            st.tagKeys[size_t(j)] = slot.input;
            st.tagKeyTexts[size_t(j)] = texts.at(0);
            if (!slot.input.isNull())
                st.settledAt = std::max(st.settledAt, now);
        }
        const QRectF r = positionPixelBox(slot.position);
        // The same test as in tagAnchor, so the text limit leaves its 16 or 24 pixel inset on both
        // sides: a 960 wide box gives 928 or 912.
        const bool narrow = layout.style == 1 || (j < count && layout.boxes.at(j).role == 2);
        const double limit = std::max(40.0, r.width() - (narrow ? 32 : 48));
        // The fit is kept until a text or the limit changes, so measuring does not run on every
        // tick.
        if (texts != st.fitTexts[size_t(j)] || limit != st.fitLimits[size_t(j)]) {
            st.fitTexts[size_t(j)] = texts;
            st.fitLimits[size_t(j)] = limit;
            st.fittedTags[size_t(j)] = fitNameTag(texts.at(1), texts.at(2), texts.at(3), limit, calls.runtime.measurer);
        }
        const NameTagFit &fitted = st.fittedTags[size_t(j)];
        // A held tag is kept down until this time. It counts as moving so that ticks go on and the
        // end of the hold is noticed.
        const bool held = now < st.holdUntil[size_t(j)];
        if (held)
            moving = true;
        const bool visible = layout.nameTags && j < count && layout.boxes.at(j).nameTag && slot.visible
                             && inputExists(engine, slot.input) && (!fitted.name.isEmpty() || !fitted.secondLine.isEmpty())
                             && !autoHide;
        const bool show = visible && !held;
        TagTimer &timer = st.tagTimers[size_t(j)];
        // The timer restarts only when the tag flips. A tag going down during a hold uses the
        // hold's hide time, and heldTag remembers this so that its return uses the hold's show
        // time.
        if (show != timer.shown) {
            timer.shown = show;
            timer.since = now;
            timer.showMs = st.heldTag[size_t(j)] ? st.heldShowMs : kShowMs;
            timer.hideMs = held ? st.heldHideMs : kHideMs;
            st.heldTag[size_t(j)] = !show && held;
        }
        // Waits for the longer of the two times whichever way the tag is going; a negative since
        // means it has never flipped.
        if (timer.since >= 0 && now - timer.since < std::max(timer.showMs, timer.hideMs))
            moving = true;
        if (j < count) {
            BoxTagState &state = states[j];
            // Stores visible rather than show, so a tag that is down only for a hold is still
            // reported as shown.
            state.tagShown = visible;
            state.tagWidth = fitted.width;
            state.tagTwoLines = fitted.stacked;
            const InputItem *shown = engine.findInput(slot.input);
            if (news && shown && !(shown->newsGraphics.source == SourceInfo())) {
                const SourceCreditLayout credit = news->newsSourceCredit(slot.input);
                state.hasCredit = !credit.isEmpty();
                state.creditWidth = credit.width;
            }
        }
    }
    if (moving)
        needsFrame = true;
    // 0 makes the next tick run again, hideAt wakes it for the timed hiding, and the maximum
    // leaves it to a change of revision, air or theme.
    st.wakeAt = moving ? 0 : mayHide && now < hideAt ? hideAt : std::numeric_limits<qint64>::max();
    return states;
}

// Step 7 for one layout input: the frame that render and the state document read.
void resolveFrame(const Engine &engine, const InputItem &input, FrameState &st, qint64 now, LayoutRuntime &runtime,
                  bool &needsFrame)
{
    // The frame is built from scratch and replaces the old one at the end. It reads the fits and
    // timers left by tickTags, even when that step was skipped this tick.
    const Layout &L = input.newsGraphics.layout;
    const int count = int(L.boxes.size());
    LayoutFrameState F;
    F.background = L.backgroundType;
    F.colour = L.backgroundColour;
    F.fading = st.bgFadeStart >= 0;
    F.fadingFrom = F.fading ? st.oldBackground : 0;
    F.dividers = L.divider;
    for (int q = 0; q < std::min(count, 10); ++q) {
        const VideoLayer &slot = input.video.layers[size_t(q)];
        // Hidden slots add nothing, so positions in boxRects and framingGuides match each other
        // but not the box numbers; a tag carries its own in tag.box.
        if (!slot.visible)
            continue;
        const LayoutBox &box = L.boxes.at(q);
        F.boxRects.append(box.rect);
        F.framingGuides.append(nameTagGeometry(box.role, box.rect, L.style, L.framing, count));
        const NameTagFit &fitted = st.fittedTags[size_t(q)];
        const TagTimer &timer = st.tagTimers[size_t(q)];
        // The layout's own tag region is always open.
        const double p = 1.0;
        // A shown tag whose stored progress is still 0 starts its entrance now. Progress is then
        // stored as 1, so the restart does not repeat on later ticks.
        if (st.tagProgress[size_t(q)] <= 0 && p > 0 && timer.shown)
            st.tagTimers[size_t(q)] = {true, now, kShowMs, kHideMs};
        st.tagProgress[size_t(q)] = p;
        if ((fitted.name.isEmpty() && fitted.secondLine.isEmpty()) || timer.since < 0)
            continue;
        const TagTimer &t = st.tagTimers[size_t(q)];
        const double elapsed = double(now - t.since);
        LayoutTag tag;
        tag.box = q;
        tag.kind = box.role == 1 ? 2 : box.role == 2 ? 1 : 0;
        double c = 1;
        if (t.shown) {
            // Scales the three stages to the show time. At 320 ms s is 1, and after 200 ms inFast
            // is 1, inSlow about 0.83 and inLate 0.4. The minimum of 1 avoids dividing by zero.
            const double s = std::max(t.showMs, 1) / 320.0;
            tag.inFast = unit(elapsed / (160 * s));
            tag.inSlow = unit(elapsed / (240 * s));
            tag.inLate = unit((elapsed - 120 * s) / (200 * s));
            if (elapsed < t.showMs)
                F.animating = true;
        } else {
            // A hiding tag loses opacity along the easing curve and is left out of the frame once
            // nothing remains.
            c = 1 - motionEase(3, elapsed / std::max(t.hideMs, 1));
            if (c <= 0)
                continue;
            F.animating = true;
        }
        tag.opacity = c * p;
        if (tag.opacity <= 0)
            continue;
        // The anchor is the tag's bottom left corner, so the height is taken off to get the top.
        const QPointF at = tagAnchor(box, L.style);
        tag.rect = QRectF(at.x(), at.y() - fitted.height, fitted.width, fitted.height);
        tag.name = fitted.name;
        tag.line = fitted.secondLine;
        tag.nameSize = fitted.nameSize;
        tag.lineSize = fitted.secondSize;
        tag.twoLines = fitted.stacked;
        tag.nameWidth = fitted.nameWidth;
        tag.hScale = fitted.scale;
        F.tags.append(tag);
        F.tagArea = F.tagArea.isNull() ? tag.rect : F.tagArea.united(tag.rect);
    }
    // The flag in the runtime makes the next tick resolve again without a new revision, so the
    // final resting state is also written after the last moving frame.
    if (F.animating || F.fading) {
        needsFrame = true;
        runtime.animating = true;
    }
    st.frame = F;
}

// What the AI camera of the input was last asked and what it holds: asked again only on a change.
QString cameraKey(const QString &value, const InputItem &shown)
{
    // Seventeen significant digits tell any two different doubles apart, so even the smallest
    // change of a target gives a new key.
    const vision::AiCameraSettings &c = shown.aiCamera;
    return value + QStringLiteral("|%1|%2|%3,%4,%5,%6,%7")
                       .arg(c.enabled)
                       .arg(c.shot)
                       .arg(c.targetHead, 0, 'g', 17)
                       .arg(c.targetEyeLine, 0, 'g', 17)
                       .arg(c.targetCentreX, 0, 'g', 17)
                       .arg(c.targetLookRoom, 0, 'g', 17)
                       .arg(c.targetLookSide);
}

// Step 6: the AI camera of each person shown in a box frames them for that box; a source shown
// in several boxes follows the first of them, program layouts first.
void matchBoxCameras(Engine &engine, LayoutRuntime &runtime, const QList<QUuid> &layoutInputs, double w, double h)
{
    QList<QUuid> matched;
    for (const QUuid &key : layoutInputs) {
        FrameState &st = runtime.frameFor(key);
        for (int j = 0; j < kLayoutSlots; ++j) {
            // Looked up afresh for every box, since the call sent for the previous box may have
            // changed the production.
            const InputItem *input = engine.findInput(key);
            if (!input || j >= std::min(int(input->newsGraphics.layout.boxes.size()), 10))
                break;
            const Layout &layout = input->newsGraphics.layout;
            const VideoLayer &slot = input->video.layers[size_t(j)];
            const LayoutBox &box = layout.boxes.at(j);
            const InputItem *shown = slot.visible ? engine.findInput(slot.input) : nullptr;
            if (!shown || box.role == 1 || matched.contains(slot.input))
                continue;
            // Claimed before the key comparison, so a source whose camera needs no new request
            // still belongs to its first box.
            matched.append(slot.input);
            // The guide is in 1920 by 1080 units and is scaled to the output below: an eye line of
            // 400 becomes 266.667 at a height of 720.
            const FramingGuide a = nameTagGeometry(box.role, positionPixelBox(slot.position), layout.style,
                                                   layout.framing, int(layout.boxes.size()));
            const QString value = QStringLiteral("%1,%2,%3,%4,%5")
                                      .arg(j + 1)
                                      .arg(a.eyeLine * h / 1080, 0, 'f', 3)
                                      .arg(a.headSize * h / 1080, 0, 'f', 3)
                                      .arg(a.centreX * w / 1920, 0, 'f', 3)
                                      .arg(a.lookRoom * w / 1920, 0, 'f', 3);
            if (cameraKey(value, *shown) == st.cameraKeys[size_t(j)])
                continue;
            // Copied because slot refers into the input, which must not be relied on after the
            // call.
            const QUuid source = slot.input;
            FunctionCall call;
            call.function = QStringLiteral("AICameraMatchBox");
            call.input = key.toString(QUuid::WithoutBraces);
            call.value = value;
            call.origin = 2;
            // The key kept afterwards is built from the settings as the call left them, so a
            // change the call makes itself does not cause another request.
            engine.dispatchCall(call);
            // A refusal (no AI camera on that input) is asked again once its settings change.
            if (const InputItem *after = engine.findInput(source))
                runtime.frameFor(key).cameraKeys[size_t(j)] = cameraKey(value, *after);
        }
    }
}

} // namespace

bool showsOnProgram(const Engine &engine, const QUuid &key)
{
    const SwitcherState &state = engine.state();
    QList<QUuid> candidates{state.output};
    if (state.transition.running)
        candidates << state.transition.from << state.transition.to;
    for (const QUuid &candidate : candidates) {
        if (candidate.isNull())
            continue;
        if (candidate == key)
            return true;
        // Looks one level deep: an input shown only inside a layout that itself sits in a slot is
        // not found.
        if (const InputItem *input = engine.findInput(candidate)) {
            for (const VideoLayer &slot : input->video.layers) {
                if (slot.visible && slot.input == key)
                    return true;
            }
        }
    }
    // An overlay counts only in state 1 with a level above 0.
    for (const OverlayChannel &channel : state.overlays) {
        if (channel.input == key && channel.state == 1 && channel.level > 0)
            return true;
    }
    return false;
}

void tickLayouts(const LayoutCalls &calls, qint64 now, bool &needsFrame)
{
    Engine &engine = calls.engine;
    LayoutRuntime &runtime = calls.runtime;
    // Step 1.
    for (auto it = runtime.frames.begin(); it != runtime.frames.end();) {
        const InputItem *input = engine.findInput(it.key());
        if (!input || input->newsGraphics.layout.preset.isEmpty())
            it = runtime.frames.erase(it);
        else
            ++it;
    }
    // Finished slot motions retire.
    const qsizetype before = runtime.transitions.size();
    // Comparing the sizes asks for one more frame on the tick when the last motion is removed, so
    // its end position gets drawn.
    runtime.transitions.removeIf([now](const LayerTransition &t) { return t.isFinished(now); });
    if (!runtime.transitions.isEmpty() || runtime.transitions.size() != before)
        needsFrame = true;

    const NewsTheme theme = calls.theme();
    const QString themeKey = theme.accent.name() + QString::number(theme.radius, 'g', 6);
    const QSize output = engine.settings().displayOutputSize;
    const double h = output.isEmpty() ? 1080 : output.height();

    QList<QUuid> layoutInputs;
    for (const InputItem &item : engine.state().inputs) {
        if (item.newsGraphics.layout.preset.isEmpty())
            continue;
        const QUuid key = item.key;
        layoutInputs.append(key);
        FrameState &st = runtime.frameFor(key);
        // State that has no theme key yet only records the current one, so its first tick is not
        // taken for a theme change.
        const bool themeChanged = !st.themeKey.isEmpty() && st.themeKey != themeKey;
        st.themeKey = themeKey;
        st.leaving.removeIf([now](const LeavingBox &b) { return now - b.startMs >= b.durationMs; });
        if (!st.leaving.isEmpty())
            needsFrame = true;
        // The frame is requested before the end is tested, so the tick that ends the fade still
        // draws the background without it.
        if (st.bgFadeStart >= 0) {
            needsFrame = true;
            if (now - st.bgFadeStart >= st.bgFadeMs)
                st.bgFadeStart = -1;
        }
        const bool onProgram = showsOnProgram(engine, key);
        const bool airChanged = onProgram != st.wasOnProgram;
        // On coming to air the hide clock starts over and tags already shown replay their
        // entrance. The maximum keeps a settledAt that lies later than now.
        if (onProgram && !st.wasOnProgram) {
            st.settledAt = std::max(st.settledAt, now);
            for (TagTimer &timer : st.tagTimers) {
                if (timer.shown)
                    timer = {true, now, kShowMs, kHideMs};
            }
        }
        st.wasOnProgram = onProgram;

        // Without a change of the production, of the air or of a timer the tags stay as they are.
        if (!themeChanged && !airChanged && st.keptRevision == engine.revision() && now < st.wakeAt)
            continue;
        const InputItem *current = engine.findInput(key);
        const QList<BoxTagState> states = tickTags(calls, *current, st, now, onProgram, needsFrame);
        st.keptRevision = engine.revision();
        // Equal states are not written, which spares the engine an edit on ticks that change
        // nothing.
        if (!themeChanged && states == current->newsGraphics.layout.boxTagStates)
            continue;
        // The runtime's own view of the layout: stored as state, not as an edit of the list.
        engine.editInput(key, [&](InputItem &input) {
            Layout &layout = input.newsGraphics.layout;
            layout.boxTagStates = states;
            if (themeChanged) {
                for (int i = 0; i < std::min(int(layout.boxes.size()), 10); ++i) {
                    InputPosition &p = input.video.layers[size_t(i)].position;
                    if (!p.border)
                        continue;
                    // The radius grows with the output height and is divided by the zoom: height
                    // 2160, theme radius 8 and zoom 0.5 give 32. The lower bound avoids a division
                    // by zero.
                    p.borderRadius = (h / 1080) * theme.radius / std::max(p.zoomX, 0.001);
                    if (layout.boxes.at(i).border)
                        p.borderColour = theme.accent;
                }
            }
            return functionSucceeded();
        }, Engine::InputChange::State);
        // Read again after the edit, so that a revision raised by this write does not make the
        // next tick redo the tags.
        runtime.frameFor(key).keptRevision = engine.revision();
    }
    if (layoutInputs.isEmpty())
        return;

    const QUuid preview = engine.state().preview;
    // Program layouts come first, then the preview, then the rest; the stable sort keeps
    // production order within a rank. matchBoxCameras relies on this, as the first box to show a
    // source gets its camera.
    const auto rank = [&](const QUuid &key) { return showsOnProgram(engine, key) ? 0 : key == preview ? 1 : 2; };
    std::stable_sort(layoutInputs.begin(), layoutInputs.end(),
                     [&](const QUuid &a, const QUuid &b) { return rank(a) < rank(b); });

    if (engine.revision() != runtime.cameraRevision) {
        matchBoxCameras(engine, runtime, layoutInputs, output.isEmpty() ? 1920 : output.width(), h);
        // Taken after the calls, so revisions raised by the requests themselves do not start
        // another round.
        runtime.cameraRevision = engine.revision();
    }

    // The animating flag still holds the result of the last resolve here. It is cleared only after
    // this test, and resolveFrame sets it again while something moves.
    if (engine.revision() == runtime.lastRevision && !runtime.animating && !needsFrame)
        return;
    runtime.lastRevision = engine.revision();
    runtime.animating = false;
    for (const QUuid &key : std::as_const(layoutInputs)) {
        if (const InputItem *input = engine.findInput(key))
            resolveFrame(engine, *input, runtime.frameFor(key), now, runtime, needsFrame);
    }
}

} // namespace kelm::news
