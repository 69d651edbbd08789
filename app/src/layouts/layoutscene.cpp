/*
 * Rewrites the scene picture of each layout input as at most ten ordinary layers, from back to
 * front: background, fading old background, boxes, leaving pictures, name tags. Parts that need
 * their own opacity or effects become extra scene inputs, stored under ids made from the layout's
 * key and a prefix, and the layers then refer to those ids. Motions, fades and tag areas are read
 * from the LayoutRuntime, which is not changed here. The size guides are a separate scene item,
 * added only for a scene whose input is a layout.
 */
#include "layouts/layoutscene.h"
#include "layouts/layoutruntime.h"
#include "layouts/layoutsources.h"

#include "core/engine.h"
#include "core/scene.h"
#include "core/video/positionrect.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace kelm::news {
namespace {

// Names no input: the blurred background's composite is drawn from its two layers alone.
const QUuid &compositeSourceKey()
{
    static const QUuid key(QStringLiteral("{7c2d4e61-9b3a-4f50-8e17-2a6b5d9c3f22}"));
    return key;
}

// The clamp keeps an easing that overshoots from leaving the range 0 to alpha. Rounded to nearest:
// 255 at 0.5 gives 128.
int scaledAlpha(int alpha, double factor) { return int(std::lround(alpha * std::clamp(factor, 0.0, 1.0))); }

VideoLayer fullFrameLayer(const QUuid &key)
{
    VideoLayer layer;
    layer.input = key;
    return layer;
}

} // namespace

QUuid addDerivedSceneInput(Scene &scene, const QUuid &layoutInput, const QUuid &source, double progress,
                           const QString &prefix)
{
    // The prefix keeps copies of one source apart, so the same input can fade in one box and leave
    // another with a different opacity in each.
    const QUuid key = layoutLayerId(prefix + QLatin1Char('/') + source.toString(QUuid::WithoutBraces), layoutInput);
    SceneInput copy = scene.inputs.value(source);
    // The copy lives under a new key, so it has to name the input whose picture it shows; a source
    // that is itself such a copy passes its own on.
    if (copy.pictureSource.isNull())
        copy.pictureSource = source;
    // Scales the opacity the source already has: alpha 128 at progress 0.5 gives 64.
    copy.adjust.alpha = scaledAlpha(copy.adjust.alpha, progress);
    scene.inputs.insert(key, copy);
    return key;
}

QUuid addLayoutBackground(const Engine &engine, Scene &scene, const QUuid &layoutInput, int kind,
                          const QUuid &studio, const QUuid &blurSource, double progress, const QString &prefix)
{
    switch (kind) {
    case 1:
    case 4: {
        const QUuid picture = layoutLayerId(layoutInput, kind == 1 ? 0 : 1);
        // At full opacity the layer id itself will do, and no copy is put into the scene.
        return progress >= 1 ? picture : addDerivedSceneInput(scene, layoutInput, picture, progress, prefix);
    }
    case 3:
        // A layout chosen as its own studio would contain itself, so it gets no background.
        if (!inputExists(engine, studio) || studio == layoutInput)
            return QUuid();
        return addDerivedSceneInput(scene, layoutInput, studio, progress, prefix);
    case 2: {
        if (!inputExists(engine, blurSource))
            return QUuid();
        const QUuid blurKey = layoutLayerId(prefix + QStringLiteral("-blur"), layoutInput);
        SceneInput blur = scene.inputs.value(blurSource);
        if (blur.pictureSource.isNull())
            blur.pictureSource = blurSource;
        // The blurred copy drops the source's own position and layers but keeps its other
        // adjustments; the blur runs after the effects it already has.
        blur.position = InputPosition();
        blur.layers = {};
        VideoEffect effect;
        effect.type = 0;
        effect.name = QStringLiteral("GaussianBlur");
        effect.enabled = true;
        effect.strength = 0.6;
        blur.effects.append(effect);
        blur.adjust.alpha = scaledAlpha(blur.adjust.alpha, progress);
        scene.inputs.insert(blurKey, blur);
        const QUuid tint = addDerivedSceneInput(scene, layoutInput, layoutLayerId(layoutInput, 2), progress,
                                                prefix + QStringLiteral("-tint"));
        // Blur and tint are joined into one picture so that the background takes a single one of
        // the ten layers. Both already carry the progress in their alpha, so the composite needs
        // no fade of its own.
        SceneInput composite;
        composite.pictureSource = compositeSourceKey();
        composite.layers[0].input = blurKey;
        composite.layers[1].input = tint;
        const QUuid key = layoutLayerId(prefix + QStringLiteral("-blurbg"), layoutInput);
        scene.inputs.insert(key, composite);
        return key;
    }
    default:
        return QUuid();
    }
}

void applyLayerTransitions(const LayoutRuntime &runtime, const QUuid &key, SceneInput &picture, qint64 nowMs)
{
    // Goes through the motions in start order, each starting from the position the one before it
    // left, so the order of the list matters when a slot has several.
    for (const LayerTransition &t : runtime.transitions) {
        if (t.input != key || t.layer < 0 || t.layer >= kLayerSlotCount)
            continue;
        InputPosition &position = picture.layers[size_t(t.layer)].position;
        position = t.positionAt(position, nowMs);
    }
}

void addLayoutLayers(const Engine &engine, const LayoutRuntime &runtime, Scene &scene)
{
    const qint64 now = engine.nowMs();
    const QSize output = engine.settings().displayOutputSize;
    const double w = output.isEmpty() ? 1920 : output.width();
    const double h = output.isEmpty() ? 1080 : output.height();
    for (const InputItem &P : engine.state().inputs) {
        const Layout &L = P.newsGraphics.layout;
        if (L.preset.isEmpty())
            continue;
        // Without a frame state there are no fades, leaving pictures or tags, only the background
        // and the boxes.
        const auto found = runtime.frames.constFind(P.key);
        const FrameState *st = found == runtime.frames.cend() ? nullptr : &found.value();
        SceneInput S;
        if (const auto in = scene.inputs.constFind(P.key); in != scene.inputs.cend()) {
            // A picture the scene already holds is taken as it is; the motions are applied only to
            // one built here.
            S = *in;
        } else {
            S.assign(P.video);
            for (VideoLayer &slot : S.layers) {
                // An emptied slot is skipped when the boxes are collected.
                if (!inputExists(engine, slot.input))
                    slot.input = QUuid();
            }
            applyLayerTransitions(runtime, P.key, S, now);
        }

        QList<VideoLayer> bg, bgold, boxes, leave, tags;
        const int count = std::min(int(L.boxes.size()), 10);
        // The source of a blurred background is the first existing input among the material boxes'
        // slots, then the layout's material list, then all slots.
        QUuid source;
        for (int i = 0; i < count && source.isNull(); ++i) {
            if (L.boxes.at(i).role == 1 && inputExists(engine, P.video.layers[size_t(i)].input))
                source = P.video.layers[size_t(i)].input;
        }
        for (qsizetype i = 0; i < L.material.size() && source.isNull(); ++i) {
            if (inputExists(engine, L.material.at(i)))
                source = L.material.at(i);
        }
        for (int i = 0; i < kLayerSlotCount && source.isNull(); ++i) {
            if (inputExists(engine, P.video.layers[size_t(i)].input))
                source = P.video.layers[size_t(i)].input;
        }
        if (const QUuid k = addLayoutBackground(engine, scene, P.key, L.backgroundType, L.backgroundInput, source, 1.0,
                                                QStringLiteral("bg"));
            !k.isNull())
            bg.append(fullFrameLayer(k));
        if (st && st->bgFadeStart >= 0 && st->bgFadeMs > 0) {
            // The old background lies above the new one and fades out, so the new one is drawn at
            // full opacity from the start.
            const double u = 1 - motionEase(1, double(now - st->bgFadeStart) / st->bgFadeMs);
            if (u > 0) {
                const QUuid k = addLayoutBackground(engine, scene, P.key, st->oldBackground, st->oldStudio,
                                                    st->oldMaterial, u, QStringLiteral("bgold"));
                if (!k.isNull())
                    bgold.append(fullFrameLayer(k));
            }
        }
        for (int i = 0; i < kLayerSlotCount; ++i) {
            const VideoLayer &slot = S.layers[size_t(i)];
            if (!slot.visible || slot.input.isNull())
                continue;
            double o = 1;
            if (const LayerTransition *t = runtime.transitionOf(P.key, i))
                o = t->opacityAt(now);
            VideoLayer layer = slot;
            // Only a slot that is still fading in needs a copy; afterwards its layer points
            // straight at the source again.
            if (o < 1) {
                const QString name = QStringLiteral("enter%1").arg(i);
                layer.input = addDerivedSceneInput(scene, P.key, slot.input, o, name);
            }
            boxes.append(layer);
        }
        if (st) {
            for (qsizetype j = 0; j < st->leaving.size(); ++j) {
                const LeavingBox &box = st->leaving.at(j);
                // A duration below 1 counts as finished, which also avoids dividing by zero. A box
                // of 300 ms is at 0.5 after 150 ms. Finished boxes are skipped here but stay in
                // the list.
                const double t = box.durationMs < 1 ? 1.0
                                                    : std::clamp(double(now - box.startMs) / box.durationMs, 0.0, 1.0);
                if (!inputExists(engine, box.source) || t >= 1)
                    continue;
                const double e = motionEase(box.motionKind, t);
                VideoLayer layer;
                layer.position = interpolatePosition(box.from, box.to, e);
                layer.input = addDerivedSceneInput(scene, P.key, box.source, box.fade ? 1 - e : 1.0,
                                                   QStringLiteral("leave%1").arg(j));
                leave.append(layer);
            }
            const QRectF &bounds = st->frame.tagArea;
            if (!st->frame.tags.isEmpty() && bounds.isValid() && !bounds.isEmpty()) {
                const QRectF r(bounds.left() * w / 1920, bounds.top() * h / 1080, bounds.width() * w / 1920,
                               bounds.height() * h / 1080);
                // Scaled to output pixels and rounded outwards, so no tag edge is cut: on a
                // 1280x720 output, 100 to 500 becomes 66.7 to 333.3 and is widened to 66 to 334.
                const double left = std::floor(r.left()), top = std::floor(r.top());
                VideoLayer layer = fullFrameLayer(layoutLayerId(P.key, 3));
                setFromPixelRect(layer.position, QRectF(left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top),
                                 int(w), int(h));
                tags.append(layer);
            }
        }

        // Over ten layers, the leaving pictures go first, from the front of their list, then the
        // old background, the tags and the background, and last the boxes from the end. With 1
        // background, 1 old background, 8 boxes, 2 leaving and 1 tag layer, 13 in all, both
        // leaving pictures and the old background go; tags and background stay.
        auto total = [&] { return bg.size() + bgold.size() + boxes.size() + leave.size() + tags.size(); };
        while (total() > 10 && !leave.isEmpty())
            leave.removeFirst();
        for (QList<VideoLayer> *list : {&bgold, &tags, &bg}) {
            if (total() > 10)
                list->clear();
        }
        while (total() > 10)
            boxes.removeLast();
        // From here on a layer's index no longer equals its slot number: the background comes
        // first and empty or hidden slots are left out. Anything that works by slot has to run
        // before this.
        S.layers = {};
        int next = 0;
        for (const QList<VideoLayer> *list : {&bg, &bgold, &boxes, &leave, &tags}) {
            for (const VideoLayer &layer : *list)
                S.layers[size_t(next++)] = layer;
        }
        scene.inputs.insert(P.key, S);
    }
}

void addLayoutGuides(const Engine &engine, const LayoutRuntime &runtime, Scene &scene)
{
    if (!runtime.sizeGuides)
        return;
    const InputItem *input = engine.findInput(scene.input);
    if (!input || input->newsGraphics.layout.preset.isEmpty())
        return;
    SceneItem item;
    item.number = 0;
    item.input = layoutLayerId(scene.input, 4);
    item.level = 1.0;
    item.effect = QStringLiteral("Cut");
    scene.items.append(item);
}

} // namespace kelm::news
