/*
 * Edits a scene so that YouTube players are shown plain, large enough and uncovered. Each player's
 * own picture settings are reset first, then layers above a player within one input are switched
 * off, and last the overlays of the main output and of each sub mix are tested and removed if they
 * cover a player. The order matters, because each step measures the rectangles the earlier ones
 * left. Rectangles are fractions of a frame, and a nested player is found by mapping its rectangle
 * outwards through its parents. Covering is decided by geometry first, then by the optional pixel
 * test.
 */
#include "youtube/youtubescenepolicy.h"

#include "core/inputitem.h"

#include <QHash>

#include <algorithm>

namespace kelm {

namespace {

// Applied to width and height separately, in output pixels, and converted to a fraction of the
// frame where used.
constexpr double kMinimumPlayerPixels = 200.0;
// Depths 0 to 4 are searched. The limit also ends the recursion when inputs show each other in a
// circle.
constexpr int kMaxPlayerDepth = 4;
constexpr int kOverlaysTested = 8; // stingers (9-16) are never held back

const QRectF kWholeFrame(0, 0, 1, 1);

// Also guards the divisions by width and height further down.
bool positive(const QRectF &r)
{
    return r.width() > 0 && r.height() > 0;
}

// Half an output pixel off every side, so that pictures that only touch the player do not count.
QRectF shrinkByHalfPixel(const QRectF &r, QSize output)
{
    // At 1920 pixels wide this is about 0.00026 a side. With no known output size a tiny fixed
    // margin still separates touching edges.
    const double dx = output.width() > 0 ? 0.5 / output.width() : 0.000001;
    const double dy = output.height() > 0 ? 0.5 / output.height() : 0.000001;
    return r.adjusted(dx, dy, -dx, -dy);
}

// The part of a grown rectangle that meets the player lies outside the picture itself: a border.
bool borderMeetsPlayer(const QRectF &picture, const QRectF &grown, const QRectF &player)
{
    if (!grown.intersects(player))
        return false;
    // If the shared area lies wholly inside the picture, the border is not what meets the player,
    // and the caller goes on to test the picture itself.
    return !picture.contains(grown.intersected(player));
}

void clearCrop(InputPosition &p)
{
    p.cropX1 = p.cropY1 = 0.0;
    p.cropX2 = p.cropY2 = 1.0;
}

// Places the cropped part within the layer's full rectangle: a layer at x 0.5 with width 0.5,
// cropped to its right half, is visible from x 0.75 with width 0.25.
QRectF layerVisibleRect(const InputPosition &p)
{
    const QRectF whole = positionDestination(p);
    const QRectF c = positionCropRect(p);
    return QRectF(whole.x() + c.x() * whole.width(), whole.y() + c.y() * whole.height(), c.width() * whole.width(),
                  c.height() * whole.height());
}

// One overlay number can be held back in the main output and again in a mix, yet is listed once.
void addOnce(QList<int> &list, int value)
{
    if (!list.contains(value))
        list.append(value);
}

void addOnce(QList<QUuid> &list, const QUuid &value)
{
    if (!list.contains(value))
        list.append(value);
}

// The players an input shows, in its own frame, remembered per input and depth for one policy
// run: an input shown in many places is searched once.
class PlayerSearch
{
public:
    PlayerSearch(const Scene &scene, const YouTubeScenePolicy &policy) : m_scene(scene), m_policy(policy) {}

    // Appends the players found under key, mapped into parent. A player ends the search at once;
    // other inputs are searched in their own frame through the memo and the results mapped
    // afterwards, so one cached list serves differing placements.
    void collect(const QUuid &key, const QRectF &parent, int depth, YouTubePlayerRects &out)
    {
        if (key.isNull() || depth > kMaxPlayerDepth)
            return;
        const auto si = m_scene.inputs.constFind(key);
        const bool hasEntry = si != m_scene.inputs.cend();
        if (m_policy.isYouTube(key)) {
            // A player without a scene entry is drawn plainly and fills its parent.
            const QRectF own = hasEntry ? positionDestination(si->position) : kWholeFrame;
            out.append({mapRectIntoParent(own, parent), key});
            return;
        }
        // A mix may have no entry in scene.inputs, so it is recognised by its sub mix record as
        // well.
        const bool isMix = std::any_of(m_scene.subMixes.cbegin(), m_scene.subMixes.cend(),
                                       [&key](const SceneSubMix &m) { return m.mix == key; });
        if (!hasEntry && !isMix)
            return; // drawn plainly: shows nothing but its own picture
        // This reference points into the memo and is used up before another search can insert,
        // since an insert may move the stored values.
        const YouTubePlayerRects &local = localPlayers(key, depth);
        for (const YouTubePlayerRect &p : local)
            out.append({mapRectIntoParent(p.rect, parent), p.key});
    }

private:
    const YouTubePlayerRects &localPlayers(const QUuid &key, int depth)
    {
        // Depth belongs to the key because the depth limit changes the answer: at depth 4 an
        // input's children are cut off, while at depth 1 they are searched.
        const QPair<QUuid, int> memoKey(key, depth);
        const auto found = m_memo.constFind(memoKey);
        if (found != m_memo.cend())
            return *found;
        // Gathered in a local list and stored at the end, because the recursive calls below insert
        // into the same memo.
        YouTubePlayerRects players;
        for (const SceneSubMix &m : m_scene.subMixes) {
            // A mix with a target set is in transition and contributes no players from its input,
            // matching how holdBackOverlays treats the main input.
            if (m.mix == key && m.target.isNull())
                collect(m.input, kWholeFrame, depth + 1, players);
        }
        const auto si = m_scene.inputs.constFind(key);
        if (si != m_scene.inputs.cend()) {
            if (!si->background.isNull())
                collect(si->background, kWholeFrame, depth + 1, players);
            if (m_policy.isYouTube(si->source))
                players.append({positionDestination(si->position), si->source});
            for (const VideoLayer &layer : si->layers) {
                if (layer.visible && !layer.input.isNull())
                    collect(layer.input, positionDestination(layer.position), depth + 1, players);
            }
        }
        return *m_memo.insert(memoKey, players);
    }

    const Scene &m_scene;
    const YouTubeScenePolicy &m_policy;
    QHash<QPair<QUuid, int>, YouTubePlayerRects> m_memo;
};

// Walks the overlays in list order, testing each against the main input's players and those of the
// overlays kept before it. A kept overlay then adds its own players for the later ones; a removed
// one adds none. The search must have been made for this scene, with its inputs and sub mixes
// unchanged since.
void holdBackOverlays(Scene &scene, QList<SceneItem> &overlays, const QUuid &mainInput, bool transitionInProgress,
                      const YouTubeScenePolicy &policy, PlayerSearch &search)
{
    const QSize output = policy.outputSize();
    YouTubePlayerRects players;
    if (!transitionInProgress)
        search.collect(mainInput, kWholeFrame, 0, players);

    // On a 1280 pixel wide output the minimum is 200 / 1280 = 0.15625 of the frame. Outputs
    // narrower than 200 pixels are capped at the full frame.
    const double minW = output.width() > 0 ? std::min(kMinimumPlayerPixels / output.width(), 1.0) : 0.0;
    const double minH = output.height() > 0 ? std::min(kMinimumPlayerPixels / output.height(), 1.0) : 0.0;
    // The index advances only past overlays that stay, because removal moves the next one into the
    // current slot.
    for (qsizetype i = 0; i < overlays.size();) {
        const SceneItem &entry = overlays.at(i);
        // Overlays with other numbers skip the test, but the players they show are still collected
        // below.
        if (entry.number >= 1 && entry.number <= kOverlaysTested) {
            const auto blocking = std::find_if(players.cbegin(), players.cend(), [&](const YouTubePlayerRect &p) {
                return overlayCoversPlayer(entry, p.rect, output, policy.coverTest());
            });
            if (blocking != players.cend()) {
                // The number is read before removeAt, after which entry no longer refers to this
                // overlay.
                addOnce(scene.overlaysHeldBack, entry.number);
                addOnce(scene.blockingPlayers, blocking->key);
                overlays.removeAt(i);
                continue;
            }
        }
        // An overlay that is itself a player loses its crop and grows about its centre up to the
        // minimum size. The enlarged rectangle is the one recorded, so later overlays are tested
        // against what will be shown.
        if (policy.isYouTube(entry.input)) {
            SceneItem &player = overlays[i];
            player.crop = kWholeFrame;
            if (output.width() > 0 && output.height() > 0) {
                QRectF d = player.destination;
                const QPointF centre = d.center();
                if (d.width() < minW)
                    d.setWidth(minW);
                if (d.height() < minH)
                    d.setHeight(minH);
                d.moveCenter(centre);
                player.destination = d;
            }
            players.append({player.destination, player.input});
        } else if (positive(entry.destination)) {
            // The destination holds just the cropped part, while nested players are placed
            // relative to the full picture, so the full picture's rectangle is worked out. With
            // destination x 0.5 and width 0.25 showing the right half, the whole is 0.5 wide and
            // starts at 0.25.
            const QRectF v = entry.crop.intersected(kWholeFrame);
            if (positive(v)) {
                const QRectF &d = entry.destination;
                const double w = d.width() / v.width();
                const double h = d.height() / v.height();
                const QRectF whole(d.x() - w * v.x(), d.y() - v.y() * h, w, h);
                search.collect(entry.input, whole, 1, players);
            }
        }
        ++i;
    }
}

} // namespace

YouTubeScenePolicy::YouTubeScenePolicy(const QList<InputItem> &inputs, QSize outputSize, YouTubeCoverTest coverTest)
    : m_output(outputSize), m_cover(std::move(coverTest))
{
    for (const InputItem &item : inputs) {
        if (item.type == InputKind::YouTube)
            m_youTube.append(item.key);
    }
}

bool YouTubeScenePolicy::isYouTube(const QUuid &key) const
{
    return !key.isNull() && std::find(m_youTube.cbegin(), m_youTube.cend(), key) != m_youTube.cend();
}

// A child at x 0.25 in a parent at x 0.5 with width 0.5 lands at 0.5 + 0.25 * 0.5 = 0.625.
QRectF mapRectIntoParent(const QRectF &child, const QRectF &parent)
{
    return QRectF(parent.x() + child.x() * parent.width(), parent.y() + child.y() * parent.height(),
                  child.width() * parent.width(), child.height() * parent.height());
}

// Zoom is treated as a share of the frame and is only ever raised, up to 1 at most. For 1280x720
// the floors are 0.15625 and about 0.278; with no output size both values stay as they are.
void enforcePlayerMinimumSize(double &zoomX, double &zoomY, QSize outputSize)
{
    if (outputSize.width() <= 0 || outputSize.height() <= 0)
        return;
    zoomX = std::max(zoomX, std::min(kMinimumPlayerPixels / outputSize.width(), 1.0));
    zoomY = std::max(zoomY, std::min(kMinimumPlayerPixels / outputSize.height(), 1.0));
}

// Tells where an overlay may pass while it appears: 0 within its destination, 1 along its rows, 2
// along its columns, 3 anywhere. Names not listed fall to 3, so an unknown transition is judged by
// the widest area.
int overlaySweepKind(const QString &transition)
{
    static const QStringList inPlace{QString(), QStringLiteral("Fade"), QStringLiteral("Cut"),
                                     QStringLiteral("AlphaFade"), QStringLiteral("Wipe"),
                                     QStringLiteral("WipeReverse"), QStringLiteral("VerticalWipe"),
                                     QStringLiteral("VerticalWipeReverse")};
    if (transition.isEmpty() || inPlace.contains(transition))
        return 0;
    if (transition == QLatin1String("Slide") || transition == QLatin1String("SlideReverse"))
        return 1;
    if (transition == QLatin1String("VerticalSlide") || transition == QLatin1String("VerticalSlideReverse"))
        return 2;
    return 3;
}

bool overlayCoversPlayer(const SceneItem &overlay, const QRectF &player, QSize outputSize,
                         const YouTubeCoverTest &coverTest)
{
    // Written as a negated comparison so that a level that is not a number is rejected too.
    if (!(overlay.level > 0) || overlay.input.isNull())
        return false;
    const QRectF r = shrinkByHalfPixel(player, outputSize);
    const QRectF &d = overlay.destination;
    const int w = outputSize.width(), h = outputSize.height();
    // Border pixels belong to no input, so a border reaching the player counts without asking the
    // pixel test.
    if (overlay.borderThickness > 0 && w > 0 && h > 0) {
        const double gx = overlay.borderThickness / w, gy = overlay.borderThickness / h;
        if (borderMeetsPlayer(d, d.adjusted(-gx, -gy, gx, gy), r))
            return true;
    }
    // The transition matters only below full level; a settled overlay is judged at its destination
    // alone.
    const int kind = overlay.level < 1 ? overlaySweepKind(overlay.effect) : 0;
    QRectF area = d;
    if (kind == 1)
        area = QRectF(0, d.y(), 1, d.height());
    else if (kind == 2)
        area = QRectF(d.x(), 0, d.width(), 1);
    else if (kind == 3)
        area = kWholeFrame;
    // An empty destination also has to leave here, because its size is a divisor below.
    if (!area.intersects(r) || !positive(d))
        return false;
    if (!coverTest)
        return true;

    const QRectF c = overlay.crop.intersected(kWholeFrame);
    QRectF region;
    if (kind == 3) {
        // With an unpredictable path, any visible part of the picture might cross the player, so
        // the whole crop is tested.
        region = c;
    } else {
        QRectF frame = d.intersected(r);
        // In a horizontal slide any column may pass the player, but only the rows level with it:
        // the full width is kept and the height cut to the player's. The vertical case swaps the
        // axes.
        if (kind == 1)
            frame = QRectF(d.x(), r.y(), d.width(), r.height()).intersected(d);
        else if (kind == 2)
            frame = QRectF(r.x(), d.y(), r.width(), d.height()).intersected(d);
        // Converts from output to picture coordinates. For an uncropped overlay at (0.5, 0) sized
        // 0.5 by 0.5, the scale is 2, so a frame starting at x 0.75 with width 0.25 becomes a
        // region at x 0.5 with width 0.5.
        const double sx = c.width() / d.width(), sy = c.height() / d.height();
        region = QRectF(c.x() + (frame.x() - d.x()) * sx, c.y() + (frame.y() - d.y()) * sy, frame.width() * sx,
                        frame.height() * sy);
    }
    region = region.intersected(kWholeFrame);
    if (!positive(region))
        return false;
    return coverTest(overlay.input, region);
}

bool layerCoversPlayer(const VideoLayer &layer, const QRectF &player, QSize outputSize,
                       const YouTubeCoverTest &coverTest)
{
    const InputPosition &p = layer.position;
    const QRectF r = shrinkByHalfPixel(player, outputSize);
    const QRectF l = positionDestination(p);
    // The mapping back to picture coordinates below assumes an upright rectangle, so a rotated
    // layer is judged by its destination alone, without the pixel test.
    if (p.rotateX != 0.0 || p.rotateY != 0.0 || p.rotateZ != 0.0)
        return l.intersects(r);
    const QRectF v = layerVisibleRect(p);
    if (p.border && p.borderThickness > 0) {
        const double gx = p.borderThickness / std::max(outputSize.width() < 2 ? 1 : outputSize.width(), 1);
        const double gy = p.borderThickness / std::max(outputSize.height() < 2 ? 1 : outputSize.height(), 1);
        if (borderMeetsPlayer(v, v.adjusted(-gx, -gy, gx, gy), r))
            return true;
    }
    if (!v.intersects(r) || !positive(l))
        return false;
    if (!coverTest)
        return true;
    // The overlap is taken from the visible part but expressed relative to the full rectangle,
    // because the region handed to the test is a fraction of the uncropped picture.
    const QRectF i = v.intersected(r);
    const QRectF region = QRectF((i.x() - l.x()) / l.width(), (i.y() - l.y()) / l.height(), i.width() / l.width(),
                                 i.height() / l.height())
                              .intersected(kWholeFrame);
    if (!positive(region))
        return false;
    return coverTest(layer.input, region);
}

// Each call starts with an empty memo, so it sees the scene as it is now.
void collectYouTubePlayers(const Scene &scene, const YouTubeScenePolicy &policy, const QUuid &key,
                           const QRectF &parent, int depth, YouTubePlayerRects &players)
{
    PlayerSearch search(scene, policy);
    search.collect(key, parent, depth, players);
}

void holdBackOverlaysOverPlayers(Scene &scene, QList<SceneItem> &overlays, const QUuid &mainInput,
                                 bool transitionInProgress, const YouTubeScenePolicy &policy)
{
    PlayerSearch search(scene, policy);
    holdBackOverlays(scene, overlays, mainInput, transitionInProgress, policy, search);
}

namespace {

// The player's own picture settings go; its place and size (at least the minimum) stay.
void showPlayerUnaltered(SceneInput &si, QSize output)
{
    // A default-constructed entry supplies the neutral values, so the reset follows any change to
    // those defaults.
    const SceneInput plain;
    si.adjust = plain.adjust;
    si.cc = plain.cc;
    si.key = plain.key;
    si.masks.clear();
    clearCrop(si.position);
    si.position.border = false;
    enforcePlayerMinimumSize(si.position.zoomX, si.position.zoomY, output);
    si.layers = plain.layers;
    si.effects.clear();
    si.sharpen = false;
    si.deinterlaceBlend = false;
    si.aspectMode = 0;
    si.source = QUuid();
}

// False means the entry no longer changes anything, and the caller erases it. A background or a
// picture source keeps it alive, as showPlayerUnaltered leaves both in place.
bool stillNeeded(const SceneInput &si)
{
    return si.hasAdjustments() || !isIdentityPosition(si.position) || si.aspectMode != 0 || si.hasAssignedLayer()
           || !si.background.isNull() || !si.pictureSource.isNull();
}

// Layers above a YouTube layer of the same input that cover it are switched off.
void clearLayersAbovePlayers(SceneInput &si, const YouTubeScenePolicy &policy)
{
    // Slots run from bottom to top. A player layer that covers a lower player is switched off like
    // any other, and the visibility check then skips it when its own turn comes.
    for (int k = 0; k < kLayerSlotCount; ++k) {
        VideoLayer &slot = si.layers[size_t(k)];
        if (!slot.visible || !policy.isYouTube(slot.input))
            continue;
        // Crop and size are settled before the rectangle is measured, so the layers above are
        // tested against the player's final extent.
        slot.position.crop = false;
        clearCrop(slot.position);
        enforcePlayerMinimumSize(slot.position.zoomX, slot.position.zoomY, policy.outputSize());
        const QRectF player = positionDestination(slot.position);
        for (int j = k + 1; j < kLayerSlotCount; ++j) {
            VideoLayer &above = si.layers[size_t(j)];
            if (above.visible && !above.input.isNull()
                && layerCoversPlayer(above, player, policy.outputSize(), policy.coverTest()))
                above.visible = false;
        }
    }
}

} // namespace

void applyYouTubeScenePolicy(Scene &scene, const QList<InputItem> &inputs, QSize outputSize,
                             const YouTubeCoverTest &coverTest)
{
    const YouTubeScenePolicy policy(inputs, outputSize, coverTest);
    if (!policy.hasPlayers())
        return;

    for (const InputItem &item : inputs) {
        if (item.type != InputKind::YouTube)
            continue;
        const auto found = scene.inputs.find(item.key);
        if (found == scene.inputs.end())
            continue;
        showPlayerUnaltered(*found, outputSize);
        // Erasing is possible here because the loop runs over the input list, not over
        // scene.inputs.
        if (!stillNeeded(*found))
            scene.inputs.erase(found);
    }

    // Only entries with a YouTube layer are written, so the others keep sharing their data.
    QList<QUuid> withPlayerLayers;
    // Keys are gathered first and the entries edited in a second loop, because non-const access to
    // scene.inputs may detach it and invalidate these iterators.
    for (auto it = scene.inputs.cbegin(); it != scene.inputs.cend(); ++it) {
        if (std::any_of(it->layers.cbegin(), it->layers.cend(),
                        [&policy](const VideoLayer &l) { return l.visible && policy.isYouTube(l.input); }))
            withPlayerLayers.append(it.key());
    }
    for (const QUuid &key : std::as_const(withPlayerLayers))
        clearLayersAbovePlayers(scene.inputs[key], policy);

    // Created only after the entries have been edited, since the memo is never refreshed. It can
    // then serve the main output and the mixes alike, because holding back overlays leaves inputs
    // and sub mixes untouched.
    PlayerSearch search(scene, policy);
    // A target that is set means a transition is running, and the main input's players are then
    // left out of the test.
    holdBackOverlays(scene, scene.items, scene.input, !scene.target.isNull(), policy, search);
    for (const SceneSubMix &mix : std::as_const(scene.subMixes)) {
        const auto overlays = scene.mixItems.find(mix.mix);
        if (overlays != scene.mixItems.end())
            holdBackOverlays(scene, *overlays, mix.input, !mix.target.isNull(), policy, search);
    }
    // Sorted once at the end, because the main output and the mixes append their numbers in turn.
    std::sort(scene.overlaysHeldBack.begin(), scene.overlaysHeldBack.end());
}

} // namespace kelm
