/*
 * Turns mouse and pen input into strokes on one live pen input and shows them over its background
 * picture. The canvas maps pointer positions to document points and hands them to one stroke
 * tracker; a tick from the render engine, or from a timer without one, then compares the document
 * and background with what was last painted and asks for a repaint when they differ. The window
 * wraps that canvas with the toolbar, and a registry keyed by input lets the toggle find an open
 * window. Windows delete themselves on close, so the registry holds guarded pointers.
 */
#include "ui/livepen/drawingwindow.h"

#include "core/engine.h"
#include "livepen/livepencanvas.h"
#include "livepen/livepenmodule.h"
#include "livepen/vocabulary.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/livepen/pentools.h"
#include "ui/livepen/toolbar.h"
#include "ui/theme/fonts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPointingDevice>
#include <QScreen>
#include <QTabletEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

namespace kelm::ui::livepenui {
namespace {

QHash<QUuid, QPointer<DrawingWindow>> &openWindows()
{
    static QHash<QUuid, QPointer<DrawingWindow>> windows;
    return windows;
}

// The drawing surface: strokes from the mouse and the pen go straight into the document.
class CanvasView : public QWidget
{
public:
    CanvasView(Engine &engine, MediaCache &cache, const QUuid &input, QWidget *parent)
        : QWidget(parent), m_engine(engine), m_cache(cache), m_input(input)
    {
        setMinimumSize(320, 180);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TabletTracking);
        setMouseTracking(false);
        setCursor(Qt::CrossCursor);
    }

    // Repaints when the document's revision moved, while it is animating, or when the background's
    // marker changed. The marker counts on even ticks alone, so a moving background repaints at
    // half the tick rate. A change seen on an odd tick is not lost: with marker 5 stored, 6 read
    // at tick 7 and nothing else new, nothing is stored, and tick 8 still finds the difference and
    // repaints.
    void onFrameTick()
    {
        const livepen::Runtime *runtime = livepen::runtimeOf(m_engine);
        const livepen::Document *document = runtime ? runtime->findDocument(m_input) : nullptr;
        const qint64 revision = document ? document->revision() : 0;
        qint64 marker = 0;
        canvasBackground(m_engine, m_cache, m_input, &marker);
        const bool animating = document && document->isAnimating(m_engine.nowMs());
        ++m_ticks;
        if (revision != m_revision || animating || (marker != m_marker && m_ticks % 2 == 0)) {
            m_revision = revision;
            m_marker = marker;
            update();
        }
    }

protected:
    // Starts a stroke for a press inside the picture, unless the pen is down. The right button
    // sets the flag that the pen's eraser end sets, and -1.0 takes the place of the pressure a
    // mouse does not have.
    void mousePressEvent(QMouseEvent *event) override
    {
        double point[2];
        if (m_tablet || !toDocumentPoint(event->position(), rect(), outputSizeOf(m_engine), point))
            return;
        if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
            return;
        m_tracker.begin(m_engine, m_input, QPointF(point[0], point[1]), -1.0, event->button() == Qt::RightButton);
        update();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_tablet || !m_tracker.isDrawing())
            return;
        double point[2];
        toDocumentPoint(event->position(), rect(), outputSizeOf(m_engine), point);
        m_tracker.move(m_engine, QPointF(point[0], point[1]), -1.0);
        update();
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (m_tablet || !m_tracker.isDrawing())
            return;
        m_tracker.end(m_engine);
        update();
    }
    // A press outside the picture starts nothing, but moves are passed on without that test, so a
    // stroke begun inside continues when the pen crosses the edge.
    void tabletEvent(QTabletEvent *event) override
    {
        double point[2] = {0, 0};
        const bool inside = toDocumentPoint(event->position(), rect(), outputSizeOf(m_engine), point);
        switch (event->type()) {
        case QEvent::TabletPress:
            if (!inside)
                return;
            // Held from press to release so that the mouse handlers stay out of the pen's stroke;
            // both feed the same tracker.
            m_tablet = true;
            m_tracker.begin(m_engine, m_input, QPointF(point[0], point[1]), event->pressure(),
                            event->pointerType() == QPointingDevice::PointerType::Eraser);
            break;
        case QEvent::TabletMove:
            if (m_tracker.isDrawing())
                m_tracker.move(m_engine, QPointF(point[0], point[1]), event->pressure());
            break;
        case QEvent::TabletRelease:
            m_tracker.end(m_engine);
            m_tablet = false;
            break;
        default:
            break;
        }
        // Qt sends a mouse event in place of a tablet event that was not accepted, so accepting
        // keeps the pen out of the mouse handlers.
        event->accept();
        update();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(11, 12, 14));
        const QRectF target = fitRect(rect(), outputSizeOf(m_engine));
        const QImage background = canvasBackground(m_engine, m_cache, m_input);
        if (background.isNull()) {
            painter.fillRect(target, QColor(27, 30, 36));
            painter.setPen(QColor(38, 42, 49));
            // Fifteen upright and eight level lines cut the area into 16 by 9 cells; at 1280 wide
            // the upright ones stand 80 pixels apart.
            for (int i = 1; i <= 15; ++i)
                painter.drawLine(QPointF(target.left() + target.width() * i / 16, target.top()),
                                 QPointF(target.left() + target.width() * i / 16, target.bottom()));
            for (int i = 1; i <= 8; ++i)
                painter.drawLine(QPointF(target.left(), target.top() + target.height() * i / 9),
                                 QPointF(target.right(), target.top() + target.height() * i / 9));
        } else {
            // Filtering is for a picture that is really resized: 1920 into 1280 is smoothed, while
            // a width that differs by a pixel or less is drawn unfiltered.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(target.width() - background.width()) > 1);
            painter.drawImage(target, background);
        }
        const livepen::Runtime *runtime = livepen::runtimeOf(m_engine);
        if (const livepen::Document *document = runtime ? runtime->findDocument(m_input) : nullptr) {
            // The strokes are a picture of their own that repaints only what changed since.
            const QSize size = target.size().toSize();
            // The strokes are drawn unscaled, so their picture must match the target's size; after
            // a resize a new one is made and starts from nothing.
            if (!m_strokes || m_strokes->size() != size)
                m_strokes = std::make_unique<livepen::LivePenCanvas>(size);
            m_strokes->update(*document, m_engine.nowMs());
            painter.drawImage(target.topLeft(), m_strokes->image());
        }
        const InputItem *item = m_engine.findInput(m_input);
        if (item && item->livePen.frozen) {
            const QString text = QCoreApplication::translate("LivePen", "정지 화면");
            painter.setFont(uiFont(12, true));
            const int w = painter.fontMetrics().horizontalAdvance(text);
            // Starting 26 plus the text width from the right and being 18 wider than the text, the
            // badge keeps an 8 pixel margin to the picture's edge.
            const QRectF badge(target.right() - w - 26, target.top() + 8, w + 18, 22);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(200, 34, 43, 220));
            painter.drawRoundedRect(badge, 4, 4);
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, text);
        }
    }

private:
    Engine &m_engine;
    MediaCache &m_cache;
    QUuid m_input;
    StrokeTracker m_tracker;
    std::unique_ptr<livepen::LivePenCanvas> m_strokes;
    bool m_tablet = false;
    // Without a document the tick reads revision 0, which differs from -1, so the first tick
    // repaints.
    qint64 m_revision = -1;
    qint64 m_marker = 0;
    qint64 m_ticks = 0;
};

} // namespace

DrawingWindow::DrawingWindow(Engine &engine, MediaCache &cache, RenderEngine *render, const QUuid &input, QWidget *parent)
    : QWidget(parent, Qt::Window), m_engine(engine), m_cache(cache), m_input(input)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const InputItem *item = engine.findInput(input);
    setWindowTitle(QCoreApplication::translate("LivePen", "%1 그리기 창 - %2")
                       .arg(livepen::displayName(), item ? item->title : QString()));
    resize(1280, 780);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *strip = new QWidget(this);
    QPalette stripPalette = strip->palette();
    stripPalette.setColor(QPalette::Window, QColor(17, 18, 22));
    strip->setPalette(stripPalette);
    strip->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 6, 6, 6);
    m_toolbar = new Toolbar(engine, strip, false, false);
    m_toolbar->setPenInput(input);
    m_toolbar->refresh();
    row->addWidget(m_toolbar);
    row->addStretch();
    auto *hints = new QLabel(QCoreApplication::translate(
                                 "LivePen", "1-9 색 · Z 실행 취소 · Y 다시 실행 · C 모두 지우기 · L 레이저 · F 정지 화면 · Esc 창으로"),
                             strip);
    hints->setStyleSheet(QStringLiteral("color: #8c9099;"));
    row->addWidget(hints);
    layout->addWidget(strip);
    auto *canvas = new CanvasView(engine, cache, input, this);
    m_canvas = canvas;
    layout->addWidget(canvas, 1);
    connect(m_toolbar, &Toolbar::windowRequested, this, &DrawingWindow::showDisplayMenu);
    // The canvas is the context object of both connections, so no tick reaches the lambda once the
    // canvas is gone.
    if (render) {
        connect(render, &RenderEngine::frameTick, canvas, [canvas] { canvas->onFrameTick(); });
    } else {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, canvas, [canvas] { canvas->onFrameTick(); });
        timer->start(16);
    }
    connect(&engine, &Engine::inputsChanged, this, [this] {
        if (!m_engine.findInput(m_input))
            close();
    });
    openWindows().insert(input, this);
}

// The guarded pointer still holds this window here, because it is cleared later, in the base
// destructors. An entry pointing at another window for the same input is left alone, or that
// window could no longer be found.
DrawingWindow::~DrawingWindow()
{
    const auto found = openWindows().constFind(m_input);
    if (found != openWindows().constEnd() && (found->isNull() || found->data() == this))
        openWindows().remove(m_input);
}

// Entries are collected in screen order, so an entry's place is the index showFullScreenOn
// expects, while its label counts from one. Dismissing the menu returns null, which matches no
// entry (indexOf gives -1), and the window stays as it is.
void DrawingWindow::showDisplayMenu()
{
    QMenu menu(this);
    QAction *windowed = menu.addAction(QCoreApplication::translate("LivePen", "창으로 보기"));
    windowed->setCheckable(true);
    windowed->setChecked(!isFullScreen());
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QAction *> entries;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        QAction *entry = menu.addAction(QCoreApplication::translate("LivePen", "전체 화면: 디스플레이 %1 (%2, %3x%4)")
                                            .arg(i + 1)
                                            .arg(screen->name())
                                            .arg(screen->geometry().width())
                                            .arg(screen->geometry().height()));
        entry->setCheckable(true);
        entry->setChecked(isFullScreen() && this->screen() == screen);
        entries.append(entry);
    }
    QAction *chosen = menu.exec(QCursor::pos());
    if (chosen == windowed)
        showNormal();
    else if (const qsizetype index = entries.indexOf(chosen); index >= 0)
        showFullScreenOn(this, int(index));
}

void DrawingWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        showNormal();
        return;
    }
    if (event->key() == Qt::Key_F11) {
        if (isFullScreen())
            showNormal();
        else
            showFullScreen();
        return;
    }
    // Auto-repeated presses are kept from the shortcuts, so holding Z does not undo stroke after
    // stroke.
    if (!event->isAutoRepeat() && handleShortcutKey(m_engine, m_input, event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A stroke still being drawn would stay open in the document after the window and its tracker are
// gone, so it is ended first. The lookup skips this when the window closes because its input was
// removed.
void DrawingWindow::closeEvent(QCloseEvent *event)
{
    if (m_engine.findInput(m_input)) {
        if (livepen::Runtime *runtime = livepen::runtimeOf(m_engine)) {
            livepen::Document &document = runtime->document(m_input);
            if (document.activeStrokeCount() > 0)
                document.endAllStrokes(m_engine.nowMs());
        }
    }
    QWidget::closeEvent(event);
}

// The screen list is read afresh, since a display can vanish between the menu and this call. The
// native handle is null until the window has been created; the geometry then still places the
// window on the chosen screen, so it is set before going full screen.
void showFullScreenOn(QWidget *window, int index)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size()) {
        window->showNormal();
        return;
    }
    QScreen *screen = screens.at(index);
    if (QWindow *native = window->windowHandle())
        native->setScreen(screen);
    window->setGeometry(screen->geometry());
    window->showFullScreen();
    window->raise();
    window->activateWindow();
}

DrawingWindow *openDrawingWindow(const QUuid &input)
{
    return openWindows().value(input).data();
}

// Closing leads to deletion through WA_DeleteOnClose, so the pointer must not be kept afterwards.
// An input the engine does not know opens nothing.
void toggleDrawingWindow(Engine &engine, MediaCache &cache, RenderEngine *render, const QUuid &input, QWidget *parent)
{
    if (DrawingWindow *open = openDrawingWindow(input)) {
        open->close();
        return;
    }
    if (!engine.findInput(input))
        return;
    auto *window = new DrawingWindow(engine, cache, render, input, parent);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace kelm::ui::livepenui
