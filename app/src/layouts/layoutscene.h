// Every layout input turned into ordinary layers of the scene being built: its background, the
// fading old background, its boxes (entering ones faded in), the leaving pictures and the name
// tags, under stable layer ids; and the size guides over the preview. GUI thread, while the
// engine builds a scene.
#pragma once

#include <QString>
#include <QUuid>

namespace kelm {
class Engine;
struct Scene;
struct SceneInput;
} // namespace kelm

namespace kelm::news {

class LayoutRuntime;

// A copy of the scene's picture of `source` at `progress` of its opacity, under the key made
// from `prefix` and the source; returns that key.
QUuid addDerivedSceneInput(Scene &scene, const QUuid &layoutInput, const QUuid &source, double progress,
                           const QString &prefix);
// The scene input drawn behind the boxes, or null for none.
QUuid addLayoutBackground(const Engine &engine, Scene &scene, const QUuid &layoutInput, int kind,
                          const QUuid &studio, const QUuid &blurSource, double progress, const QString &prefix);

void addLayoutLayers(const Engine &engine, const LayoutRuntime &runtime, Scene &scene);
void addLayoutGuides(const Engine &engine, const LayoutRuntime &runtime, Scene &scene);
// The running slot motions of one input put into its scene picture.
void applyLayerTransitions(const LayoutRuntime &runtime, const QUuid &key, SceneInput &picture, qint64 nowMs);

} // namespace kelm::news
