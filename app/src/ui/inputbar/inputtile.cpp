/*
 * Works out the geometry, the colours and the reasons to repaint for one input's tile.
 * setTileWidth derives the measures from a single width, areaRect turns them into rectangles, and
 * hitTest checks points against those same rectangles, so a button moved in one place moves in
 * both. Engine signals take two paths: a changed look repaints the whole tile, while meters,
 * badges and thumbnails repaint only their own part. The input's record is looked up by key
 * whenever it is needed and may be gone, so each use allows for null.
 */
#include "ui/inputbar/inputtile.h"

#include "core/busnames.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "livepen/livepenmodule.h"
#include "livepen/runtime.h"
#include "render/compositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/inputbar/categories.h"
#include "ui/theme/theme.h"

#include <QMimeData>
#include <cmath>

namespace kelm::ui {

namespace {

constexpr int kMinWidth = 208;
constexpr int kMaxWidth = 400;
// Positions scale by m_w / 208, but the button height stays at 19. Two rows with a unit above,
// between and below them make 1 + 19 + 1 + 19 + 1 = 41, which is stripHeight.
constexpr int kGrid = 208; // the button strip is laid out on a 208-unit grid and scaled
constexpr int kButtonHeight = 19;

struct StripButton
{
    TileArea area;
    int row; // 0 upper, 1 lower
    int gridX;
    int gridWidth;
};

// Columns start at 92 because four numbered buttons, 22 wide at a pitch of 23, fill 0 to 91 in
// each row. An entry must not overlap another in its row, since hitTest takes the first match.
constexpr StripButton kStripButtons[] = {
    {TileArea::Go, 0, 92, 33},    {TileArea::Cut, 0, 126, 33},          {TileArea::Loop, 0, 160, 24},
    {TileArea::Play, 0, 185, 23}, {TileArea::Audio, 1, 92, 67},         {TileArea::PreviewWindow, 1, 160, 24},
    {TileArea::Settings, 1, 185, 23},
};

} // namespace

InputTile::InputTile(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, const QUuid &key,
                     QWidget *parent, int width)
    : QWidget(parent)
    , m_engine(engine)
    , m_mediaCache(mediaCache)
    , m_renderEngine(renderEngine)
    , m_key(key)
{
    // Qt no longer clears the background before a paint, so painting has to cover every pixel it
    // is asked to repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events then arrive only while a button is held, which is all the drag detection needs.
    setMouseTracking(false);
    const InputItem *item = input();
    // Must come before setTileWidth, whose applySize picks the widget's width from m_collapsed.
    m_collapsed = item && item->collapsed;
    setTileWidth(width);
    // State changes come at mouse rate while the T-bar moves: only tiles that look different repaint.
    m_look = currentLook();
    connect(&m_engine, &Engine::stateChanged, this, &InputTile::refreshLook);
    connect(&m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(coveragechange::module, coveragechange::overlayStatus))
            refreshLook();
    });
    // A settings change bypasses the look comparison, because Look holds no settings; busEnabled,
    // for one, depends on them.
    connect(&m_engine, &Engine::settingsChanged, this, qOverload<>(&QWidget::update));
    // Pictures are refreshed by the bar, at most once a frame and only where they changed.
    connect(&m_engine, &Engine::metersChanged, this, [this] {
        const InputItem *item = input();
        if (!m_collapsed && item && item->hasAudio)
            update(meterRect());
    });
    // A telestrator's badge shows its drawing mode and stroke count, which live outside the
    // engine's state.
    if (item && item->type == InputKind::LivePen) {
        if (livepen::Runtime *runtime = livepen::runtimeOf(m_engine)) {
            const auto repaintIfOurs = [this](const QUuid &key) {
                if (key == m_key && !m_collapsed)
                    update(pictureRect());
            };
            connect(runtime, &livepen::Runtime::changed, this, repaintIfOurs);
            connect(runtime, &livepen::Runtime::drawingModeChanged, this, repaintIfOurs);
        }
    }
}

// Uses the same rounding as setTileWidth but does not clamp: a width outside 208 to 400 gives a
// height that no tile takes.
int InputTile::heightFor(int width)
{
    return int(std::lround(width * 9.0 / 16.0)) + stripHeight;
}

const InputItem *InputTile::input() const
{
    return m_engine.findInput(m_key);
}

void InputTile::setTileWidth(int width)
{
    // At 208 the side column is 22 and the picture 117 high; at 300 they are 92 / 16 + 22 = 27
    // (integer division) and 168.75 rounded to 169; at 400 they are 34 and 225. The steps below
    // read these three values, so they come first.
    m_w = qBound(kMinWidth, width, kMaxWidth);
    m_s = (m_w - kMinWidth) / 16 + 22;
    m_h = int(std::lround(m_w * 9.0 / 16.0));
    // The compositor belongs to the render engine, not to this tile, so the size set here is not
    // private to it. Either pointer may be null.
    if (m_renderEngine && m_renderEngine->compositor())
        m_renderEngine->compositor()->setThumbnailSize(thumbnailSize());
    m_thumbnailStale = true;
    applySize();
}

QSize InputTile::thumbnailSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(int(std::lround(m_w * ratio)), int(std::lround(m_h * ratio)));
}

void InputTile::applySize()
{
    // Collapsing changes the width only, for example from 230 to 26, so a collapsed tile stays as
    // tall as its neighbours.
    setFixedSize(m_collapsed ? collapsedWidth : m_s + m_w, m_h + stripHeight);
    update();
}

void InputTile::refreshCollapsed()
{
    const InputItem *item = input();
    const bool collapsed = item && item->collapsed;
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    applySize();
}

void InputTile::setBasicMode(bool basic)
{
    m_basic = basic;
    update();
}

void InputTile::setDropTarget(bool on)
{
    if (on == m_dropTarget)
        return;
    m_dropTarget = on;
    update();
}

void InputTile::refreshPicture(bool compositorPictures)
{
    // Nothing is recorded for a skipped tile, so a later call compares the serials again.
    if (m_collapsed || !isVisible())
        return;
    const quint64 serial = m_mediaCache ? m_mediaCache->serial(m_key) : 0;
    // Compositor pictures are repainted without looking at the serial. Marking the thumbnail stale
    // is what separates this repaint from one that may reuse the kept image.
    if (compositorPictures || serial != m_paintedSerial) {
        m_thumbnailStale = true;
        update(pictureRect());
    }
}

// Anything a whole repaint shows from the engine's state has to be entered here, or refreshLook
// will miss its change. Without a record, only number, tally and overlays are filled and the rest
// keeps its defaults.
InputTile::Look InputTile::currentLook() const
{
    Look look;
    const InputItem *item = input();
    const SwitcherState &state = m_engine.state();
    look.number = m_engine.inputNumber(m_key);
    look.tally = m_key == state.output ? 1 : m_key == state.preview ? 2 : 0;
    for (int n = 1; n <= 8; ++n) {
        const OverlayChannel &channel = state.overlays[size_t(n - 1)];
        // Channels count from 1 and the arrays from 0. Being held back replaces the channel's own
        // state with 3, so a change in either one alters the look.
        if (!m_key.isNull() && channel.input == m_key)
            look.overlays[size_t(n - 1)] = overlayHeldBack(m_engine, n) ? 3 : channel.state;
    }
    if (!item)
        return look;
    look.title = inputDisplayTitle(*item);
    look.status = item->statusText;
    look.category = item->category;
    look.type = item->type;
    // One bit for each switch: an input that is playing and has audio, with the rest off, gives 1
    // + 4 = 5.
    look.flags = int(item->playing) | int(item->loop) << 1 | int(item->hasAudio) << 2 | int(item->muted) << 3
                 | int(item->toMaster) << 4 | int(item->collapsed) << 5;
    look.busMask = item->busMask;
    return look;
}

void InputTile::refreshLook()
{
    Look look = currentLook();
    if (look == m_look)
        return;
    m_look = std::move(look);
    update();
}

// Program wins over preview and preview over category. The mark is valid only when a tally colour
// has displaced the category colour from the background; otherwise the background already shows
// the category.
InputTile::Colours InputTile::tileColours() const
{
    const InputItem *item = input();
    const int category = item ? item->category : 0;
    const QColor mark = category > 0 ? Categories::colour(category) : QColor();
    const SwitcherState &state = m_engine.state();
    if (!m_key.isNull() && m_key == state.output)
        return {programColour(), programTextColour(), mark};
    if (!m_key.isNull() && m_key == state.preview)
        return {previewColour(), previewTextColour(), mark};
    if (category > 0)
        return {mark, textColourOn(mark), QColor()};
    const QColor *colours = themeColours();
    return {colours[theme::NeutralTileHeader], colours[theme::Text], QColor()};
}

bool InputTile::playsMedia() const
{
    const InputItem *item = input();
    if (!item)
        return false;
    using namespace InputKind;
    switch (item->type) {
    case Video:
    case VideoList:
    case Photos:
    case ImageSequence:
    case PowerPoint:
    case YouTube:
        return true;
    default:
        return false;
    }
}

bool InputTile::busButtons() const
{
    const InputItem *item = input();
    return item && item->hasAudio && item->isAudioOnly();
}

// Number 1 is the master and needs no device of its own. The others are looked up from a
// zero-based index, so button 2 asks for bus 1.
bool InputTile::busEnabled(int number) const
{
    return number == 1 || audio::isBusDeviceAssigned(m_engine.settings(), number - 1);
}

// Both edges are rounded, rather than the left edge and the width, so that rounding errors do not
// add up along the row. At width 400, GO (92, 33) runs from 177 to 240 and Cut starts at 242.
QRect InputTile::stripRect(int gridX, int gridWidth, int y) const
{
    const int left = int(std::lround(double(gridX) * m_w / kGrid));
    const int right = int(std::lround(double(gridX + gridWidth) * m_w / kGrid));
    return QRect(m_s + left, y, qMax(1, right - left), kButtonHeight);
}

QRect InputTile::pictureRect() const
{
    return m_collapsed ? QRect() : QRect(m_s, 0, m_w, m_h);
}

QRect InputTile::meterRect() const
{
    return QRect(m_s + m_w - 9, 3, 7, m_h - 6);
}

QRect InputTile::titleRect() const
{
    const int H = m_h + stripHeight;
    const int column = m_collapsed ? collapsedWidth : m_s;
    int bottom = m_collapsed ? H - 6 : H - 24;
    // A mark takes space from the foot of the title. At width 208 (H = 158) the bottom moves from
    // 134 to 158 - 23 - 14 - 4 = 117, leaving a height of 93 instead of 110.
    if (tileColours().mark.isValid())
        bottom = (m_collapsed ? H - 22 : H - 23 - (m_s - 8)) - 4;
    return QRect(0, 24, column, bottom < 25 ? 0 : bottom - 24);
}

// Gives an empty rectangle for an area that does not exist in the present state, such as any
// button of a collapsed tile or a number outside 1 to 8. Basic mode is not considered here;
// hitTest filters for it.
QRect InputTile::areaRect(TileArea area, int number) const
{
    if (m_collapsed)
        return area == TileArea::Picture ? rect() : QRect();
    const int H = m_h + stripHeight;
    switch (area) {
    case TileArea::Picture:
        return QRect(0, 0, m_s + m_w, m_h);
    case TileArea::Close:
        return QRect(0, H - 20, m_s, 20);
    case TileArea::Overlay:
    case TileArea::Bus:
        if (number < 1 || number > 8)
            return QRect();
        return number <= 4 ? stripRect((number - 1) * 23, 22, m_h + 1) : stripRect((number - 5) * 23, 22, m_h + 21);
    case TileArea::None:
        return QRect();
    default:
        break;
    }
    for (const StripButton &button : kStripButtons) {
        if (button.area == area)
            return stripRect(button.gridX, button.gridWidth, m_h + 1 + 20 * button.row);
    }
    return QRect();
}

InputTile::Hit InputTile::hitTest(const QPoint &point) const
{
    if (m_collapsed)
        return rect().contains(point) ? Hit{TileArea::Picture, 0} : Hit{};
    if (areaRect(TileArea::Close).contains(point))
        return {TileArea::Close, 0};
    if (areaRect(TileArea::Picture).contains(point))
        return {TileArea::Picture, 0};
    // The side column reaches below the picture, down to the close button, and that lower part
    // also counts as Picture.
    if (QRect(0, 0, m_s, height() - 20).contains(point))
        return {TileArea::Picture, 0};
    // Overlay and bus buttons share the same rectangles, so the input decides which of the two a
    // point means.
    const TileArea numbered = busButtons() ? TileArea::Bus : TileArea::Overlay;
    for (int n = 1; n <= (m_basic ? 4 : 8); ++n) {
        if (areaRect(numbered, n).contains(point))
            return {numbered, n};
    }
    for (const StripButton &button : kStripButtons) {
        if (!areaRect(button.area).contains(point))
            continue;
        const bool basicGone = button.area == TileArea::Loop || button.area == TileArea::Play
                               || button.area == TileArea::Audio || button.area == TileArea::Settings;
        // The rectangle still exists for a button that basic mode or the input type rules out, so
        // the hit is dropped here and a click does nothing.
        if (m_basic && basicGone)
            return {};
        if ((button.area == TileArea::Loop || button.area == TileArea::Play) && !playsMedia())
            return {};
        return {button.area, 0};
    }
    return {};
}

} // namespace kelm::ui
