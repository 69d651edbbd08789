// The program and preview scenes the compositor draws every frame. Built from the production
// state without changing it; inputs drawn plainly cost no allocation.
#include "core/engine.h"
#include "core/layergeometry.h"

#include <algorithm>

namespace kelm {
namespace {

// A fixed namespace gives the same overlay the same derived key in every frame.
const QUuid &overlayVirtualNamespace()
{
    static const QUuid ns(QStringLiteral("{6f1d5f1e-2b8c-4c55-9a5e-3c0f8d7b2a11}"));
    return ns;
}

int sceneAspectMode(const QString &aspectRatio)
{
    if (aspectRatio == QLatin1String("Normal"))
        return 1;
    if (aspectRatio == QLatin1String("Widescreen"))
        return 2;
    if (aspectRatio == QLatin1String("Anamorphic"))
        return 3;
    // Any other text, including an empty one, gives 0, which addVideoToScene treats as no aspect
    // change.
    return 0;
}

bool sceneHasAdjustments(const SceneInput &v, bool sharpen, bool deinterlaceBlend)
{
    static const PictureAdjust plainAdjust;
    static const ColourCorrection plainCorrection;
    if (sharpen || deinterlaceBlend || v.key.enabled || !v.masks.isEmpty() || !(v.adjust == plainAdjust))
        return true;
    if (v.cc.enabled) {
        // Switched-on correction with default values changes nothing. The flag is set equal on
        // both sides so that the comparison looks only at the values.
        ColourCorrection c = v.cc;
        c.enabled = plainCorrection.enabled;
        if (!(c == plainCorrection))
            return true;
    }
    return std::any_of(v.effects.cbegin(), v.effects.cend(), [](const VideoEffect &e) { return e.enabled; });
}

// Zoom 1, pan 0, no rotation, the full picture and no border.
bool sceneIsIdentityPosition(const InputPosition &p)
{
    // Crop limits count only while cropping is on. All comparisons are exact, so a zoom of 1.0001
    // already stops an input from being plain.
    const bool fullCrop = !p.crop || (p.cropX1 == 0.0 && p.cropY1 == 0.0 && p.cropX2 == 1.0 && p.cropY2 == 1.0);
    return p.zoomX == 1.0 && p.zoomY == 1.0 && p.panX == 0.0 && p.panY == 0.0 && p.rotateX == 0.0
           && p.rotateY == 0.0 && p.rotateZ == 0.0 && p.sourceRotation == 0 && !p.border && fullCrop;
}

} // namespace

// Shows the overlays staged in state 2 at full level, as they will look once on; overlays already
// on air in state 1 are left out.
Scene Engine::previewScene() const
{
    Scene scene;
    scene.input = m_state.preview;
    for (int i = 0; i < overlayChannelCount; ++i) {
        const OverlayChannel &ch = m_state.overlays[i];
        if (ch.state == 2 && !ch.input.isNull())
            scene.items.append(overlaySceneItem(i, ch.input, 1.0, QStringLiteral("Cut")));
    }
    for (const InputItem &item : m_state.inputs) {
        if (item.mirror)
            scene.mirroredInputs.append(item.key);
    }
    addVideoToScene(scene);
    addModuleSceneLayers(EngineModule::SceneStage::Preview, scene);
    return scene;
}

Scene Engine::programScene() const
{
    Scene scene;
    const TransitionState &t = m_state.transition;
    // During a transition the picture comes from its two ends and not from the output key.
    if (t.running) {
        scene.input = t.from;
        scene.target = t.to;
        scene.position = t.position;
        scene.effect = t.effect;
    } else {
        scene.input = m_state.output;
    }
    for (int i = 0; i < overlayChannelCount; ++i) {
        const OverlayChannel &ch = m_state.overlays[i];
        if (ch.input.isNull())
            continue;
        // A staged overlay borrows the transition's position as its level: at position 0.3 it is
        // drawn at 0.3. At 0 it is left out, like an overlay on air with level 0.
        if (ch.state == 1 && ch.level > 0.0)
            scene.items.append(overlaySceneItem(i, ch.input, ch.level, m_state.overlaySettings[i].effect));
        else if (ch.state == 2 && t.running && t.position > 0.0) // fades in with the transition
            scene.items.append(overlaySceneItem(i, ch.input, t.position, QStringLiteral("Fade")));
    }
    scene.fadeToBlackLevel = m_state.fadeToBlackLevel;
    for (const InputItem &item : m_state.inputs) {
        if (item.mirror)
            scene.mirroredInputs.append(item.key);
    }
    addVideoToScene(scene);
    addModuleSceneLayers(EngineModule::SceneStage::Program, scene);
    return scene;
}

// Adds entries for inputs that need more than plain drawing, then the mixes, then rewrites overlay
// items that need a derived input. The caller must have collected the overlay items first, because
// the later steps change and reorder them.
void Engine::addVideoToScene(Scene &scene) const
{
    const qint64 now = nowMs();
    const auto exists = [this](const QUuid &key) { return !key.isNull() && findInput(key) != nullptr; };
    const auto hasLayer = [&exists](const SceneInput &v) {
        return std::any_of(v.layers.cbegin(), v.layers.cend(),
                           [&exists](const VideoLayer &l) { return l.visible && exists(l.input); });
    };

    for (const InputItem &item : m_state.inputs) {
        const int aspect = sceneAspectMode(item.aspectRatio);
        const QUuid backdrop = backgroundInput(item);
        const SceneInput &video = item.video;
        // Source masks are the news module's to add below; an input that has some is never plain.
        if (aspect == 0 && backdrop.isNull() && video.pictureSource.isNull()
            && item.newsGraphics.source.masks.isEmpty()
            && !sceneHasAdjustments(video, item.sharpen, item.deinterlaceBlend)
            && sceneIsIdentityPosition(video.position) && !exists(video.source) && !hasLayer(video))
            continue;

        SceneInput si = video;
        si.sharpen = item.sharpen;
        si.deinterlaceBlend = item.deinterlaceBlend;
        si.aspectMode = aspect;
        // References to inputs that no longer exist are emptied in the copy only; the production
        // state keeps them.
        for (VideoLayer &layer : si.layers) {
            if (!layer.input.isNull() && !exists(layer.input))
                layer.input = QUuid();
        }
        if (!exists(si.source))
            si.source = QUuid();
        for (const auto &module : m_modules)
            module->animateSceneInput(item.key, si, now);
        // Set after the modules have run, so they neither see nor replace it.
        si.background = backdrop;
        // Tested again because the modules may have changed the copy and dead references are gone.
        // An input whose only difference was a missing source ends up plain and gets no entry.
        const bool plain = !sceneHasAdjustments(si, si.sharpen, si.deinterlaceBlend)
                           && sceneIsIdentityPosition(si.position) && si.aspectMode == 0 && !hasLayer(si)
                           && si.source.isNull() && si.pictureSource.isNull() && si.background.isNull();
        if (!plain)
            scene.inputs.insert(item.key, si);
    }

    for (const InputItem &item : m_state.inputs) {
        if (item.type != InputKind::Mix)
            continue;
        // Every mix is listed, even one without a valid active input, so that
        // applyMixTransitionsToScene finds them all.
        SceneSubMix sub;
        sub.mix = item.key;
        if (exists(item.video.active))
            sub.input = item.video.active;
        scene.subMixes.append(sub);
    }
    applyMixTransitionsToScene(scene);

    // Rotated or rounded picture-in-picture overlays are drawn through a derived input.
    for (SceneItem &it : scene.items) {
        // Items outside the channel numbers have no overlay settings to read, and an overlay
        // filling the frame keeps its direct drawing.
        if (it.number < 1 || it.number > overlayChannelCount || it.destination == QRectF(0, 0, 1, 1))
            continue;
        const OverlaySettings &s = m_state.overlaySettings[it.number - 1];
        if (s.rotateX == 0.0 && s.rotateY == 0.0 && s.rotateZ == 0.0 && s.borderRadius <= 0.0)
            continue;
        // An empty visible part has nothing to draw and would make the divisions below divide by
        // zero.
        const QRectF visible = it.crop.intersected(QRectF(0, 0, 1, 1));
        if (visible.isEmpty())
            continue;
        // The scale is that of the whole picture, of which the crop shows a part. Pan is twice the
        // distance of the picture's centre from the frame's centre, with up positive. An uncropped
        // overlay in the top right quarter gives sx and sy 0.5, panX (0.5 + 0.25 - 0.5) * 2 = 0.5
        // and panY (0.5 - 0.25) * 2 = 0.5.
        const double sx = it.destination.width() / visible.width();
        const double sy = it.destination.height() / visible.height();
        InputPosition p;
        p.zoomX = sx;
        p.zoomY = sy;
        p.panX = (it.destination.left() - visible.left() * sx + sx / 2 - 0.5) * 2;
        p.panY = (0.5 - (sy / 2 + it.destination.top() - visible.top() * sy)) * 2;
        p.rotateX = s.rotateX;
        p.rotateY = s.rotateY;
        p.rotateZ = s.rotateZ;
        p.cropX1 = visible.left();
        p.cropY1 = visible.top();
        p.cropX2 = visible.right();
        p.cropY2 = visible.bottom();
        if (s.borderThickness > 0 || s.borderRadius > 0) {
            p.border = true;
            p.borderColour = s.borderColour;
            // Divided by the zoom to make up for the scaling of the layer: a thickness of 4 at
            // zoom 0.5 becomes 8. The lower limit guards against a zoom near zero.
            p.borderThickness = s.borderThickness / std::max(sx, 0.001);
            p.borderRadius = s.borderRadius / std::max(sx, 0.001);
        }
        SceneInput virtualInput;
        virtualInput.layers[0].input = it.input;
        virtualInput.layers[0].position = p;
        const QUuid key = QUuid::createUuidV5(overlayVirtualNamespace(),
                                              QStringLiteral("overlay/%1/%2").arg(it.number).arg(it.input.toString()));
        scene.inputs.insert(key, virtualInput);
        // Placement, crop and border now live in the derived input, so the item itself fills the
        // frame; leaving them here would apply them twice.
        it.input = key;
        it.destination = QRectF(0, 0, 1, 1);
        it.crop = QRectF(0, 0, 1, 1);
        it.borderThickness = 0.0;
    }

    // Stingers that go under the overlays are moved to the bottom, keeping their order.
    const auto underOverlays = [this](const SceneItem &it) {
        // The range is tested before the settings are read, since an item may carry a number that
        // belongs to no channel.
        return it.number >= 9 && it.number <= overlayChannelCount
               && m_state.overlaySettings[it.number - 1].stingerUnderOverlays;
    };
    if (std::any_of(scene.items.cbegin(), scene.items.cend(), underOverlays)) {
        QList<SceneItem> ordered;
        ordered.reserve(scene.items.size());
        for (const SceneItem &it : std::as_const(scene.items)) {
            if (underOverlays(it))
                ordered.append(it);
        }
        for (const SceneItem &it : std::as_const(scene.items)) {
            if (!underOverlays(it))
                ordered.append(it);
        }
        scene.items = ordered;
    }

    addModuleSceneLayers(EngineModule::SceneStage::VideoFinished, scene);
    // Comes last so that the merge sees the finished inputs and its layer goes beneath everything
    // already in the list.
    mergeScene(scene);
}

// Turns a Merge between inputs with pictures in common into one moving layer, where each common
// picture travels from its old place to its new one. Without any, or at either end of the
// transition, the scene stays as it is.
void Engine::mergeScene(Scene &scene) const
{
    const QUuid from = scene.input;
    const QUuid to = scene.target;
    if (scene.effect != QLatin1String("Merge") || from.isNull() || to.isNull() || scene.position <= 0.0
        || scene.position >= 1.0)
        return;
    // Plain inputs have no entry and yield a default one here. These are copies, so the insertions
    // below cannot disturb them.
    const SceneInput a = scene.inputs.value(from);
    const SceneInput b = scene.inputs.value(to);
    const LayerGeometryMap la = detail::sceneLayerMap(a);
    const LayerGeometryMap lb = detail::sceneLayerMap(b);
    const bool toInA = la.contains(to);
    const bool fromInB = lb.contains(from);
    QList<QUuid> shared;
    // The order follows the incoming input's layers and each picture is taken once. The two ends
    // themselves are handled apart, as they travel to or from the full frame.
    for (const VideoLayer &layer : b.layers) {
        const QUuid &k = layer.input;
        if (layer.visible && !k.isNull() && k != from && k != to && la.contains(k) && !shared.contains(k))
            shared.append(k);
    }
    if (shared.isEmpty() && !toInA && !fromInB)
        return;

    const double pos = scene.position;
    SceneInput morph;
    for (const QUuid &k : std::as_const(shared))
        detail::insertMorphLayer(morph, k, layerGeometryOf(la, k), layerGeometryOf(lb, k), pos);
    // When each end contains the other, the incoming one growing to full size takes precedence.
    if (toInA)
        detail::insertMorphLayer(morph, to, layerGeometryOf(la, to), LayerPosition(), pos);
    else if (fromInB)
        detail::insertMorphLayer(morph, from, LayerPosition(), layerGeometryOf(lb, from), pos);

    const QUuid nothing = detail::mergeMorphKey(QStringLiteral("nothing"));
    scene.inputs.insert(nothing, SceneInput());
    // An end that lies inside the other is drawn by the moving layer, so its own side of the
    // transition is left empty.
    const QUuid newInput = fromInB ? nothing : detail::mergeCopy(scene, a, from, QStringLiteral("merge-a"), shared);
    const QUuid newTarget = toInA ? nothing : detail::mergeCopy(scene, b, to, QStringLiteral("merge-b"), shared);
    scene.input = newInput;
    scene.target = newTarget;

    // Built from both ends, so the key stays the same for the whole transition.
    const QUuid morphKey = detail::mergeMorphKey(QStringLiteral("morph/%1/%2").arg(from.toString(), to.toString()));
    scene.inputs.insert(morphKey, morph);
    SceneItem layer;
    layer.number = 0;
    layer.input = morphKey;
    layer.level = 1.0;
    layer.effect = QStringLiteral("Cut");
    // Placed first so that the overlays remain above the moving pictures.
    scene.items.prepend(layer);
}

} // namespace kelm
