/*
 * Turns a layout into layer slots and, when given time, into the motions leading there. Old slots
 * are first captured with their pictures' current positions, because writing the new slots
 * destroys them. New boxes then take over settings from the old box with the same source and are
 * placed through the framing helpers. With no duration the work ends there as a cut; otherwise
 * pairBoxes decides which pictures move, and the unpaired ones enter or leave. The results go to
 * the input's slots and stored layout, the runtime's transitions and the input's frame state.
 */
#include "layouts/applylayout.h"
#include "layouts/boxframing.h"
#include "layouts/layoutruntime.h"
#include "layouts/layoutsources.h"

#include "core/engine.h"
#include "news/newstheme.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace kelm::news {
namespace {

// One old slot as it looked before the slots are overwritten. The source is null when the slot was
// empty or the engine no longer finds its input, and hasSource is then false.
struct LayerSnapshot
{
    QUuid source;
    QString tagKey;
    InputPosition position;
    bool hasSource = false;
};

// The times below are written for a 600 ms change: with 300 ms, s is 0.5 and 420 becomes 210.
int scaled(double ms, double s) { return int(std::lround(ms * s)); }

// Compares edge with edge, one pixel of tolerance each, so a smaller box lying inside keep does
// not match.
bool nearlyWithin(const QRectF &r, const QRectF &keep)
{
    return std::abs(r.left() - keep.left()) <= 1 && std::abs(r.top() - keep.top()) <= 1
           && std::abs(r.right() - keep.right()) <= 1 && std::abs(r.bottom() - keep.bottom()) <= 1;
}

bool touchesEdge(const QRectF &r)
{
    return r.left() <= 0.5 || r.top() <= 0.5 || r.right() >= 1919.5 || r.bottom() >= 1079.5;
}

} // namespace

// Each pass runs over the whole new list before the next begins, so a name match cannot take an
// old entry that a later box matches by input. Old (A, Ann), (B, Bob) and new (B, none), (C, Ann)
// give 1, 0.
QList<int> pairBoxes(const QList<PairKey> &oldKeys, const QList<PairKey> &newKeys)
{
    QList<int> pairs(newKeys.size(), -1);
    QList<bool> taken(oldKeys.size(), false);
    const auto pass = [&](const auto &matches) {
        for (qsizetype j = 0; j < newKeys.size(); ++j) {
            if (pairs[j] >= 0)
                continue;
            for (qsizetype k = 0; k < oldKeys.size(); ++k) {
                if (!taken[k] && matches(oldKeys.at(k), newKeys.at(j))) {
                    pairs[j] = int(k);
                    taken[k] = true;
                    break;
                }
            }
        }
    };
    pass([](const PairKey &o, const PairKey &n) { return !n.key.isNull() && o.key == n.key; });
    pass([](const PairKey &o, const PairKey &n) { return !n.name.isEmpty() && o.name == n.name; });
    // The new name is not compared, so an empty box that names a person still continues an unnamed
    // empty one.
    pass([](const PairKey &o, const PairKey &n) { return n.key.isNull() && o.key.isNull() && o.name.isEmpty(); });
    return pairs;
}

void applyLayout(Engine &engine, LayoutRuntime &runtime, const NewsTheme &theme, InputItem &input,
                 const Layout &layout, int durationMs, int keepBox)
{
    const int d = durationMs;
    // Scale against 600 ms; a negative duration counts as zero.
    const double s = std::max(d, 0) / 600.0;
    const qint64 now = engine.nowMs();
    const Layout old = input.newsGraphics.layout;
    Layout next = layout;
    FrameState &F = runtime.frameFor(input.key);

    // Step 1: the first old box per source.
    QHash<QUuid, int> oldBoxOf;
    for (int i = 0; i < old.boxes.size() && i < 10; ++i) {
        const QUuid key = input.video.layers[size_t(i)].input;
        if (!key.isNull() && !oldBoxOf.contains(key))
            oldBoxOf.insert(key, i);
    }

    // Step 2: what the old slots show now, mid-motion included.
    QList<LayerSnapshot> snapshots;
    QList<PairKey> oldKeys;
    for (int i = 0; i < 10; ++i) {
        const VideoLayer &slot = input.video.layers[size_t(i)];
        // An empty slot is kept while it belongs to a box of the old layout, so that an empty new
        // box can continue it.
        if (!slot.visible || (i >= old.boxes.size() && slot.input.isNull()))
            continue;
        LayerSnapshot snap;
        snap.source = engine.findInput(slot.input) ? slot.input : QUuid();
        snap.hasSource = !snap.source.isNull();
        snap.tagKey = layerTagTexts(engine, input, i).at(0);
        snap.position = slot.position;
        // A change that interrupts another starts from where the picture is now, not from its
        // slot's final position, which would make it jump.
        if (const LayerTransition *t = runtime.transitionOf(input.key, i))
            snap.position = t->positionAt(slot.position, now);
        // Both lists grow together: an index returned by pairBoxes addresses either.
        snapshots.append(snap);
        oldKeys.append({snap.source, snap.tagKey});
    }

    // Steps 3 and 4: the new slots.
    const QSize outputSize = engine.settings().displayOutputSize;
    const double H = outputSize.isEmpty() ? 1080.0 : outputSize.height();
    std::array<VideoLayer, kLayerSlotCount> newSlots;
    QList<PairKey> newKeys;
    // Boxes past the tenth get no slot but stay in the stored layout.
    const int count = std::min(int(next.boxes.size()), 10);
    for (int j = 0; j < count; ++j) {
        LayoutBox &box = next.boxes[j];
        QUuid key = boxSource(next, j);
        const InputItem *source = engine.findInput(key);
        if (!source)
            key = QUuid();
        // Person, name tag and custom focus follow the source to its new box, not the box number.
        // A box of role 1 keeps the new layout's name tag.
        if (!key.isNull() && oldBoxOf.contains(key)) {
            const LayoutBox &was = old.boxes.at(oldBoxOf.value(key));
            box.person = was.person;
            if (box.role != 1)
                box.nameTag = was.nameTag;
            if (was.focus == 2) {
                box.focus = 2;
                box.focusPoint = was.focusPoint;
            }
        }
        const FramingGuide g = nameTagGeometry(box.role, box.rect, next.style, next.framing, int(next.boxes.size()));
        // A person's face goes on the eye line, moved away from the look side. A left half box 960
        // wide, with look room 57.6, aims at x = 480 - 57.6 = 422.4.
        const QPointF target = box.focus != 1 && g.isPerson
                                   ? QPointF(g.centreX - g.lookSide * g.lookRoom, g.eyeLine)
                                   : box.rect.center();
        InputPosition p = boxPicturePosition(box.rect, box.fit, effectiveFocus(box), target);
        if (box.border || next.style == 1) {
            // Border sizes are divided by the zoom: 3 at zoom 0.5 on a 2160-line output is stored
            // as 3 * 2 / 0.5 = 12. The floor prevents division by zero.
            const double zoom = std::max(p.zoomX, 0.001);
            p.border = true;
            p.borderColour = box.border ? theme.accent : QColor(0, 0, 0, 0);
            p.borderThickness = box.border ? 3 * (H / 1080) / zoom : 0.0;
            p.borderRadius = theme.radius * (H / 1080) / zoom;
        }
        VideoLayer &slot = newSlots[size_t(j)];
        slot.input = key;
        slot.visible = true;
        slot.position = p;
        slot.templatePosition = p;
        slot.hasTemplate = true;
        const QString name = !box.person.isEmpty() ? box.person : source ? source->newsGraphics.person : QString();
        newKeys.append({key, name});
    }

    // Step 5.
    runtime.dropTransitions(input.key);
    F.leaving.clear();

    // Step 6.
    const bool backgroundChanged = !old.preset.isEmpty()
                                   && (next.backgroundType != old.backgroundType
                                       || (next.backgroundType == 3 && next.backgroundInput != old.backgroundInput));
    // Read before the slots are replaced: the first filled box of role 1, else the first slot's
    // input.
    QUuid oldBlur;
    for (int i = 0; i < old.boxes.size() && i < 10; ++i) {
        if (old.boxes.at(i).role == 1 && !input.video.layers[size_t(i)].input.isNull()) {
            oldBlur = input.video.layers[size_t(i)].input;
            break;
        }
    }
    if (oldBlur.isNull())
        oldBlur = input.video.layers[0].input;

    // Step 7.
    input.video.layers = newSlots;
    // Tag states stay with the box number, unlike the settings above that follow the source.
    next.boxTagStates = old.boxTagStates;
    next.boxTagStates.resize(next.boxes.size());
    input.newsGraphics.layout = next;

    // A cut settles at once. A background fade already running is stopped only when the background
    // changes again.
    if (d <= 0) {
        F.holdUntil.fill(0);
        if (backgroundChanged)
            F.bgFadeStart = -1;
        F.settledAt = now;
        return;
    }

    // The transitions of one change share this number.
    const qint64 generation = runtime.changeCounter++;
    const QList<int> pairs = pairBoxes(oldKeys, newKeys);
    F.heldHideMs = std::max(1, scaled(120, s));
    F.heldShowMs = std::max(1, scaled(200, s));
    QList<bool> taken(snapshots.size(), false);
    for (int j = 0; j < count; ++j) {
        const VideoLayer &slot = newSlots[size_t(j)];
        const InputPosition &P = slot.position;
        LayerTransition T;
        T.input = input.key;
        T.layer = j;
        T.startMs = now;
        T.generation = generation;
        const int k = j < pairs.size() ? pairs.at(j) : -1;
        if (k < 0) {
            // An empty box has nothing to bring in, and the kept box appears without an entrance.
            if (slot.input.isNull() || j == keepBox)
                continue;
            F.holdUntil[size_t(j)] = now + d;
            if (next.enter == 1) {
                T.from = shiftedByPixels(P, edgeSlideOffset(positionPixelBox(P)));
                T.durationMs = scaled(420, s);
                T.motionKind = 2;
            } else {
                // Starts at 92 % size and transparent; in a 600 ms change it runs from 160 to 520
                // ms, inside the whole.
                T.from = scaledAboutVisibleCentre(P, 0.92);
                T.fromOpacity = 0.0;
                T.delayMs = scaled(160, s);
                T.durationMs = scaled(360, s);
                T.motionKind = 2;
            }
        } else {
            // Marked even when nothing moves, or the picture would also be listed as leaving
            // below.
            taken[k] = true;
            if (snapshots.at(k).position == P)
                continue;
            F.holdUntil[size_t(j)] = now + d;
            T.from = snapshots.at(k).position;
            T.durationMs = d;
            T.motionKind = 1;
            if (next.boxes.at(j).fit == 0)
                T.focus = effectiveFocus(next.boxes.at(j));
        }
        runtime.transitions.append(T);
    }

    // Without a kept box this rectangle is empty, which switches off the in-place case below.
    const QRectF keep = keepBox >= 0 && keepBox < 10 ? positionPixelBox(newSlots[size_t(keepBox)].position) : QRectF();
    for (qsizetype k = 0; k < snapshots.size(); ++k) {
        const LayerSnapshot &snap = snapshots.at(k);
        if (taken.at(k) || !snap.hasSource)
            continue;
        LeavingBox L;
        L.source = snap.source;
        L.from = snap.position;
        L.startMs = now;
        const QRectF r = positionPixelBox(L.from);
        // The picture replaced in the kept box stays where it is for the whole duration.
        if (!keep.isEmpty() && nearlyWithin(r, keep)) {
            L.to = L.from;
            L.durationMs = d;
            // Only a picture at the frame edge slides out, without fading; others shrink to 96 %.
            L.motionKind = 1;
        } else if (next.exit == 1 && touchesEdge(r)) {
            L.to = shiftedByPixels(L.from, edgeSlideOffset(r));
            L.durationMs = scaled(320, s);
            L.fade = false;
        } else {
            L.to = scaledAboutVisibleCentre(L.from, 0.96);
            L.durationMs = scaled(240, s);
        }
        F.leaving.append(L);
    }

    // The old background is recorded from the copy taken at the start, since the input already
    // holds the new layout.
    if (backgroundChanged) {
        F.oldBackground = old.backgroundType;
        F.oldStudio = old.backgroundInput;
        F.oldMaterial = oldBlur;
        F.bgFadeStart = now;
        F.bgFadeMs = d;
    }
    F.settledAt = now + d;
}

} // namespace kelm::news
