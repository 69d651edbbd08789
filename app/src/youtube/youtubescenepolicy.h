// Keeps the embedded YouTube player unaltered in every scene the engine builds: nothing drawn in
// front of it, no colour, key, crop or border, and at least 200 output pixels a side. Only the
// scene changes, never the production, so a held-back overlay returns once the player goes.
// Rectangles are in 0-1 frame units. GUI thread, inside scene building.
#pragma once

#include "core/scene.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QUuid>
#include <QVarLengthArray>

#include <functional>

namespace kelm {

struct InputItem;

// Whether the input shows anything inside a rectangle of its own picture (0-1 units).
using YouTubeCoverTest = std::function<bool(const QUuid &key, const QRectF &pictureRect)>;

struct YouTubePlayerRect
{
    QRectF rect;
    QUuid key;
};
using YouTubePlayerRects = QVarLengthArray<YouTubePlayerRect, 8>;

// What every step of one policy run reads: the inputs' kinds, the output size and the cover test
// (empty: every geometric overlap covers).
class YouTubeScenePolicy
{
public:
    YouTubeScenePolicy(const QList<InputItem> &inputs, QSize outputSize, YouTubeCoverTest coverTest);

    bool hasPlayers() const { return !m_youTube.isEmpty(); }
    bool isYouTube(const QUuid &key) const;
    QSize outputSize() const { return m_output; }
    const YouTubeCoverTest &coverTest() const { return m_cover; }

private:
    QVarLengthArray<QUuid, 8> m_youTube;
    QSize m_output;
    YouTubeCoverTest m_cover;
};

// The whole policy, once per built scene; fills scene.overlaysHeldBack and scene.blockingPlayers.
void applyYouTubeScenePolicy(Scene &scene, const QList<InputItem> &inputs, QSize outputSize,
                             const YouTubeCoverTest &coverTest);

// The overlay pass over the main overlays or one sub-mix's.
void holdBackOverlaysOverPlayers(Scene &scene, QList<SceneItem> &overlays, const QUuid &mainInput,
                                 bool transitionInProgress, const YouTubeScenePolicy &policy);
// Appends the players the input shows, searching at most four levels below it; each input is
// searched once per depth and its players reused wherever else it is shown.
void collectYouTubePlayers(const Scene &scene, const YouTubeScenePolicy &policy, const QUuid &key,
                           const QRectF &parent, int depth, YouTubePlayerRects &players);

bool overlayCoversPlayer(const SceneItem &overlay, const QRectF &player, QSize outputSize,
                         const YouTubeCoverTest &coverTest);
bool layerCoversPlayer(const VideoLayer &layer, const QRectF &player, QSize outputSize,
                       const YouTubeCoverTest &coverTest);
// 0 stays in its rectangle, 1 slides across the rows, 2 down the columns, 3 anywhere.
int overlaySweepKind(const QString &transition);
// Raises the zoom to the 200-pixel minimum of the output; nothing for an empty size.
void enforcePlayerMinimumSize(double &zoomX, double &zoomY, QSize outputSize);
QRectF mapRectIntoParent(const QRectF &child, const QRectF &parent);

} // namespace kelm
