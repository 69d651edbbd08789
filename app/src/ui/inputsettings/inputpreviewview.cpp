/*
 * Draws one input over a checkerboard and keeps the rendered picture until something it depends on
 * changes. The timer calls look(), which compares current() with the state kept from the last
 * render and asks for a repaint when they differ. paintEvent() makes the same comparison, since
 * repaints also come for other reasons, and renders before it draws.
 */
#include "ui/inputsettings/inputpreviewview.h"

#include "core/engine.h"
#include "render/mediacache.h"
#include "render/video/cpupictures.h"
#include "ui/position/positiongeometry.h"
#include "ui/theme/theme.h"

#include <QPainter>

namespace kelm::ui {

InputPreviewView::InputPreviewView(Engine &engine, MediaCache *cache, const QUuid &key, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_cache(cache), m_key(key)
{
    setMinimumHeight(240);
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &InputPreviewView::look);
    m_timer.start();
}

InputPreviewView::~InputPreviewView() = default;

QRect InputPreviewView::pictureRect(QSize size, QSize output)
{
    // The designers laid over the preview use the same canvas.
    return designerCanvasRect(size, output.isEmpty() ? QSize(16, 9) : output).toRect();
}

void InputPreviewView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), themeColours()[1]);
    const QSize output = m_cache ? m_cache->outputSize() : QSize();
    const QRect picture = pictureRect(size(), output);
    painter.save();
    // The last squares can overhang the picture by up to 11 pixels; the clip cuts them off.
    painter.setClipRect(picture);
    constexpr int square = 12;
    for (int j = 0; picture.top() + j * square <= picture.bottom(); ++j) {
        for (int i = 0; picture.left() + i * square <= picture.right(); ++i) {
            const int grey = (i + j) % 2 == 0 ? 244 : 200;
            painter.fillRect(picture.left() + i * square, picture.top() + j * square, square, square,
                             QColor(grey, grey, grey));
        }
    }
    painter.restore();
    if (!m_cache || picture.isEmpty())
        return;
    // Taken once as a value, so the state stored in m_made is the one the picture was rendered
    // from.
    const Made made = current();
    if (m_picture.isNull() || !(made == m_made)) {
        if (!m_renderer)
            m_renderer = std::make_unique<video::CpuPictures>(*m_cache);
        m_renderer->setTargetSize(made.output);
        m_picture = m_renderer->inputPicture(m_key, made.inputs, made.mirrored, made.size);
        m_made = made;
        ++m_renders;
    }
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, m_picture);
    }
}

InputPreviewView::Made InputPreviewView::current() const
{
    const Scene scene = m_engine.previewScene();
    // The initialisers follow the order of the members of Made; size is filled in below because it
    // depends on the output size.
    Made made{scene.inputs, scene.mirroredInputs, m_cache->cacheSerial(), QSize(), m_cache->outputSize()};
    made.size = pictureRect(size(), made.output).size();
    return made;
}

void InputPreviewView::look()
{
    // A null picture counts as changed, so rendering is tried again at the next tick.
    if (isVisible() && m_cache && (m_picture.isNull() || !(current() == m_made)))
        update();
}

} // namespace kelm::ui
