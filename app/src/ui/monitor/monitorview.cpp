// The monitor's construction, geometry, refresh rules, mouse handling, painting and the overlay
// image of the window path.
#include "ui/monitor/monitorview.h"

#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "render/compositor.h"
#include "render/renderengine.h"
#include "ui/audio/alertsmonitor.h"
#include "ui/callenginefunction.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>
#include <cmath>

namespace kelm::ui {
namespace {

constexpr int kHeaderHeight = 24;
constexpr int kFrame = 2;
constexpr int kStripHeight = 28;
// Icons repeat every 24 pixels and are 18 wide. The hit margin of 3 on each side fills the 6-pixel
// gap exactly, so neighbouring hit areas touch without overlapping. Changing one of these three
// values means checking the others.
constexpr int kIconStep = 24;
constexpr int kIconSize = 18;
constexpr int kIconHitMargin = 3;

// size fitted into area keeping its aspect ratio, centred with integer halves.
QRect fitCentred(const QSize &size, const QRect &area)
{
    // For example, 16:9 in an area of 400 by 300 becomes 400 by 225, with an offset of 75 / 2 = 37
    // from the top; the odd pixel stays at the bottom.
    const QSize fitted = size.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.left() + (area.width() - fitted.width()) / 2,
                 area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

QString highlightKeyOf(const QRectF &box, const QString &label, const QColor &colour)
{
    // An empty key means no highlight, and refreshOverlay relies on that. Label and colour are
    // part of the key, so changing either also rebuilds the image.
    if (box.isEmpty())
        return QString();
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(QString::number(box.x(), 'g', -1), QString::number(box.y(), 'g', -1),
             QString::number(box.width(), 'g', -1), QString::number(box.height(), 'g', -1), label,
             colour.name(QColor::HexArgb));
}

} // namespace

// Decides once which path this monitor uses. With a native window from the compositor, m_container
// is set and the aids travel as an overlay image; without one it stays null and paintEvent draws
// everything.
MonitorView::MonitorView(Kind kind, Engine &engine, RenderEngine &renderEngine, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_engine(engine)
    , m_renderEngine(renderEngine)
    , m_playbackBar(kind == Program, engine)
{
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Makes Qt send the hover events that event() uses to highlight the header icons.
    setAttribute(Qt::WA_Hover);

    // On the window path the strip is part of the overlay image, so refreshOverlay is enough for
    // it. On the CPU path the preview repaints its strip here, while the program strip follows
    // with the repaint on framesReady.
    connect(&m_engine, &Engine::playbackProgress, this, [this] {
        refreshOverlay();
        if (isProgram())
            updateHeader();
        else if (!m_container)
            update(bottomStripArea());
    });

    if (Compositor *c = compositor(); c) {
        if (QWindow *window = c->createMonitorWindow(kind == Preview ? 1 : 0)) {
            m_monitorWindow = window;
            // Both the native window and its container let the mouse through, so clicks on the
            // picture reach this widget's handlers. Without this the badges' buttons and the
            // playback strip would not respond.
            window->setFlag(Qt::WindowTransparentForInput);
            m_container = QWidget::createWindowContainer(window, this);
            m_container->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_container->setFocusPolicy(Qt::NoFocus);
        }
    }
    // Only the CPU path needs a repaint for each rendered frame, since the native window shows the
    // picture by itself.
    if (!m_container)
        connect(&m_renderEngine, &RenderEngine::framesReady, this, qOverload<>(&QWidget::update));

    connect(&m_engine, &Engine::stateChanged, this, [this] {
        updateHeader();
        refreshOverlay();
    });
    connect(&m_engine, &Engine::inputsChanged, this, qOverload<>(&QWidget::update));
    connect(&m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (!change.is(coveragechange::module, coveragechange::overlayStatus))
            return;
        refreshOverlay();
        update();
    });

    // Alerts are followed on the program monitor only. The text is stored, then both paths are
    // told: the overlay image and the painted widget.
    if (isProgram()) {
        auto *alerts = new AlertsMonitor(m_engine, this);
        connect(alerts, &AlertsMonitor::alertChanged, this, [this](const QString &text) {
            m_alertText = text;
            refreshOverlay();
            update();
        });
    }
}

Compositor *MonitorView::compositor() const
{
    return m_renderEngine.compositor();
}

// The maxima keep the size from going negative on a tiny widget. A widget of 640 by 410 gives an
// area at (2, 26) of 636 by 382.
QRect MonitorView::videoArea() const
{
    return QRect(kFrame, kHeaderHeight + kFrame, std::max(width() - 2 * kFrame, 0),
                 std::max(height() - kHeaderHeight - 2 * kFrame, 0));
}

QRect MonitorView::pictureRect() const
{
    return fitCentred(QSize(16, 9), videoArea());
}

QRect MonitorView::bottomStripArea() const
{
    const QRect area = videoArea();
    // An area lower than 28 pixels is taken up by the strip entirely. With the 382-pixel area
    // above, the strip starts at y = 26 + 354 = 380.
    const int h = std::min(area.height(), kStripHeight);
    return QRect(area.left(), area.top() + area.height() - h, area.width(), h);
}

QWindow *MonitorView::renderWindow() const
{
    return m_monitorWindow.data();
}

QStringList MonitorView::headerIconNames() const
{
    // The position in this list is the icon's place counted from the right edge, so reordering it
    // moves the icons. Settings comes first and is thus rightmost on both monitors.
    if (isProgram())
        return {QStringLiteral("settings")};
    return {QStringLiteral("settings"), QStringLiteral("safeArea"), QStringLiteral("waveform"), QStringLiteral("position")};
}

QRect MonitorView::headerIconRectAt(int index) const
{
    return QRect(width() - kIconStep * index - kIconStep, 3, kIconSize, kIconSize);
}

QRect MonitorView::headerIconRect(const QString &name) const
{
    const int index = headerIconNames().indexOf(name);
    return index < 0 ? QRect() : headerIconRectAt(index);
}

QString MonitorView::iconAt(const QPoint &point) const
{
    const QStringList names = headerIconNames();
    for (int i = 0; i < names.size(); ++i) {
        const int m = kIconHitMargin;
        if (headerIconRectAt(i).adjusted(-m, -m, m, m).contains(point))
            return names.at(i);
    }
    return QString();
}

void MonitorView::setHeaderIconActive(const QString &name, bool on)
{
    // Leaving early when the state already matches keeps a name from being listed twice.
    if (m_activeIcons.contains(name) == on)
        return;
    if (on)
        m_activeIcons << name;
    else
        m_activeIcons.removeAll(name);
    updateHeader();
}

void MonitorView::updateHeader()
{
    update(QRect(0, 0, width(), kHeaderHeight));
}

// On the CPU path refreshOverlay returns at once, and the guide appears with the next paintEvent.
void MonitorView::setGuide(const QString &guide)
{
    m_guide = guide;
    refreshOverlay();
}

void MonitorView::setHighlight(const QRectF &box, const QColor &colour, const QString &label)
{
    if (box == m_highlightRect && colour == m_highlightColour && label == m_highlightLabel)
        return;
    m_highlightRect = box;
    m_highlightColour = colour;
    m_highlightLabel = label;
    refreshOverlay();
    update(videoArea());
}

void MonitorView::setOverlayPainter(OverlayPainter painter, const QString &key)
{
    m_overlayPainter = std::move(painter);
    // The painter is tested after the move, hence through the member. The key is the only sign of
    // a changed drawing: a new painter with the old key does not rebuild the overlay image.
    m_painterKey = m_overlayPainter ? key : QString();
    refreshOverlay();
    if (!m_container)
        update(videoArea());
}

const ScreenCoverage &MonitorView::coverage() const
{
    return screenCoverage(m_engine, isProgram());
}

void MonitorView::runFunction(const QString &function)
{
    callEngineFunction(m_engine, function);
}

void MonitorView::turnOverlaysOff(const QList<int> &overlays)
{
    for (int n : overlays)
        runFunction(QStringLiteral("OverlayInput%1Off").arg(n));
}

void MonitorView::stripChanged()
{
    refreshOverlay();
    update(bottomStripArea());
}

// Gathers everything drawn over the picture into keys, compares them with those of the last image,
// and only on a difference paints a new image and hands it to the compositor. It is cheap enough
// to call after any change.
void MonitorView::refreshOverlay()
{
    Compositor *c = compositor();
    if (!m_monitorWindow || !c)
        return;
    const bool fadeToBlack = isProgram() && m_engine.state().fadeToBlack;
    const qreal ratio = m_container ? m_container->devicePixelRatioF() : 1.0;
    const QRect area = videoArea();
    // The image is sized in device pixels: 636 by 382 at a ratio of 1.5 gives 954 by 573.
    const QSize pixelSize(int(std::lround(area.width() * ratio)), int(std::lround(area.height() * ratio)));
    // The image starts at the corner of the video area, not of the widget, so the strip is
    // shifted: (2, 380) becomes (0, 354).
    const QRect strip = bottomStripArea().translated(-area.topLeft());
    const QString playbackKey = m_playbackBar.stateKey(strip);
    const QString highlightKey = highlightKeyOf(m_highlightRect, m_highlightLabel, m_highlightColour);
    const QRect rect = fitCentred(QSize(16, 9), QRect(QPoint(0, 0), area.size()));
    QString coverKey;
    // The number of active overlays is included so that the notice is redrawn when only that
    // number changes.
    if (!coverNoticeRect(rect).isEmpty())
        coverKey = coverMessage() + QString::number(coverage().overlaysOn.size());

    // Whatever is drawn below needs a part in this comparison; otherwise its change would leave
    // the old image on screen.
    if (fadeToBlack == m_cachedFadeToBlack && pixelSize == m_cachedPixelSize && m_guide == m_cachedGuide
        && m_alertText == m_cachedAlert && playbackKey == m_cachedPlaybackKey && highlightKey == m_cachedHighlightKey
        && coverKey == m_cachedCoverKey && m_painterKey == m_cachedPainterKey)
        return; // the compositor keeps the last image
    m_cachedFadeToBlack = fadeToBlack;
    m_cachedPixelSize = pixelSize;
    m_cachedGuide = m_guide;
    m_cachedAlert = m_alertText;
    m_cachedPlaybackKey = playbackKey;
    m_cachedHighlightKey = highlightKey;
    m_cachedCoverKey = coverKey;
    m_cachedPainterKey = m_painterKey;

    const bool guides = !isProgram() && !m_guide.isEmpty() && m_guide != QLatin1String("None");
    const bool anything = fadeToBlack || guides || !m_alertText.isEmpty() || !playbackKey.isEmpty()
                          || !highlightKey.isEmpty() || !coverKey.isEmpty() || m_overlayPainter;
    // A null image removes the overlay. The caches were already updated, so this is not repeated
    // until something changes.
    if (!anything || pixelSize.isEmpty()) {
        c->setWindowImage(m_monitorWindow, QImage());
        return;
    }
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, painting uses the same logical coordinates as the widget, and the paint
    // methods serve both paths. The fill is needed because a new QImage holds uninitialised
    // pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        if (fadeToBlack)
            paintFadeToBlackBanner(p, rect);
        if (guides) {
            // Guides are preview-only and the fade-to-black layer program-only, so the guides
            // land on transparent pixels: writing their colour directly is the same picture,
            // and thin translucent lines blended over are many times slower to rasterise.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            paintGuides(p, rect);
            // The layers that follow may lie over the guides and must blend, so normal composition
            // is restored.
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        drawAlertBadge(p, rect, m_alertText);
        paintHighlight(p, rect);
        paintCoverNotice(p, rect);
        if (m_overlayPainter)
            m_overlayPainter(p, rect);
        m_playbackBar.paint(p, strip);
    }
    c->setWindowImage(m_monitorWindow, image);
}

// Areas are tried in a fixed order: badges, off buttons, header icons, then the playback strip.
// The first match ends the handling, so order decides where areas overlap.
void MonitorView::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // A copy is taken because coverage() returns a reference, and switching overlays off below
        // can change what it refers to while the list is being walked.
        const ScreenCoverage cover = coverage();
        if (m_youTubeBadgeRect.contains(point) && !cover.youTubeKeys.isEmpty()) {
            // The offer of a graphics area beside the player belongs to the YouTube inputs' UI,
            // which this build does not have yet: the badge explains itself through its tool tip.
            return;
        }
        if (m_overlayBadgeRect.contains(point)) {
            showOverlayMenu();
            return;
        }
        const QRect picture = pictureRect();
        // A topCover of 0 means that no single overlay is to be switched off; with 2, the function
        // called is OverlayInput2Off.
        if (offButtonRect(picture, 0).contains(point) && cover.topCover > 0) {
            runFunction(QStringLiteral("OverlayInput%1Off").arg(cover.topCover));
            return;
        }
        if (offButtonRect(picture, 1).contains(point)) {
            turnOverlaysOff(cover.overlaysOn);
            return;
        }
    }
    // This stands outside the left-button block, so any mouse button triggers a header icon.
    if (const QString icon = iconAt(point); !icon.isEmpty()) {
        Q_EMIT headerIconClicked(icon);
        return;
    }
    if (event->button() == Qt::LeftButton && m_playbackBar.mousePress(point, bottomStripArea())) {
        stripChanged();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MonitorView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_playbackBar.mouseMove(event->position().toPoint(), bottomStripArea())) {
        stripChanged();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void MonitorView::mouseReleaseEvent(QMouseEvent *event)
{
    // The bar first gets the release point as a last move, so a drag ends where the button was let
    // go. The result is ignored because mouseRelease decides whether the bar was in use.
    m_playbackBar.mouseMove(event->position().toPoint(), bottomStripArea());
    if (m_playbackBar.mouseRelease()) {
        stripChanged();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

bool MonitorView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QString hovered = iconAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        // Hover moves arrive often; the header is repainted only when the pointer enters another
        // icon or leaves one.
        if (hovered != m_hoveredIcon) {
            m_hoveredIcon = hovered;
            updateHeader();
        }
        break;
    }
    case QEvent::HoverLeave:
        if (!m_hoveredIcon.isEmpty()) {
            m_hoveredIcon.clear();
            updateHeader();
        }
        break;
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        // Badges and the cover notice have priority over the strip. Their area stays empty, while
        // a strip tip gets the strip's rectangle, so Qt hides it once the pointer leaves there.
        QString text = toolTipText(help->pos());
        QRect area;
        if (text.isEmpty()) {
            area = bottomStripArea();
            text = m_playbackBar.toolTipAt(help->pos(), area);
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this, area);
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void MonitorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The native window does not follow the layout by itself; it is moved to the new video area
    // before the overlay is rebuilt for the new size.
    if (m_container)
        m_container->setGeometry(videoArea());
    refreshOverlay();
}

void MonitorView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintHeader(p);
    paintTallyFrame(p);
    if (m_container)
        return; // the native window covers the video area
    const QRect area = videoArea();
    // Black fills the bars beside the picture and also the whole area when there is no picture
    // yet.
    p.fillRect(area, Qt::black);
    Compositor *c = compositor();
    const QImage *image = c ? c->cpuImage(!isProgram()) : nullptr;
    if (image && !image->isNull() && area.height() >= 1) {
        // The fit uses the image's own proportions, and the layers get this target so that they
        // line up with the picture. They are drawn in the same order as in refreshOverlay; keep
        // the two in step.
        const QRect target = fitCentred(image->size(), area);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, *image);
        if (isProgram() && m_engine.state().fadeToBlack)
            paintFadeToBlackBanner(p, target);
        if (!isProgram() && !m_guide.isEmpty() && m_guide != QLatin1String("None"))
            paintGuides(p, target);
        drawAlertBadge(p, target, m_alertText);
        paintHighlight(p, target);
        paintCoverNotice(p, target);
        if (m_overlayPainter)
            m_overlayPainter(p, target);
    }
    // The strip is painted last and outside the image test, so it lies on top and appears even
    // without a picture.
    m_playbackBar.paint(p, bottomStripArea());
}

} // namespace kelm::ui
