/*
 * Shows the live picture of one input in a window of its own, which toggleInputPreview opens or
 * closes. A timer compares the input's frame serial with the one last painted and asks for a
 * repaint only when they differ. The window closes on a left click, on Esc or when its input is
 * removed, and deletes itself then; the table of open previews holds QPointers, which become null
 * by themselves.
 */
#include "ui/window/inputpreviewwindow.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "render/framesource.h"
#include "ui/window/windowmemory.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace kelm::ui {

namespace {

// About 15 checks a second, which is also the highest rate at which new frames are shown.
constexpr int kChangeCheckMs = 66;

QHash<QUuid, QPointer<InputPreviewWindow>> &openPreviews()
{
    static QHash<QUuid, QPointer<InputPreviewWindow>> previews;
    return previews;
}

} // namespace

InputPreviewWindow::InputPreviewWindow(Engine &engine, FrameSource &frames, const QUuid &key, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_engine(engine)
    , m_frames(frames)
    , m_key(key)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Promises Qt that paintEvent fills every pixel, so the background is not erased first; the
    // black fill there keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(640, 360);
    setMinimumSize(160, 90);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("클릭하면 닫힙니다"));
    windowmemory::setWindowKey(this, QStringLiteral("InputPreviewWindow"));
    updateTitle();
    m_changeTimer.setInterval(kChangeCheckMs);
    connect(&m_changeTimer, &QTimer::timeout, this, &InputPreviewWindow::checkPicture);
    m_changeTimer.start();
    // Both the number and the title can change with the list of inputs, so the window title is
    // made anew.
    connect(&m_engine, &Engine::inputsChanged, this, [this] {
        if (m_engine.findInput(m_key))
            updateTitle();
        else
            close();
    });
}

void InputPreviewWindow::updateTitle()
{
    // The input's title goes in last, so a "%1" typed in it stays as it is.
    if (const InputItem *input = m_engine.findInput(m_key))
        setWindowTitle(tr("입력 미리보기: %1 %2").arg(m_engine.inputNumber(m_key)).arg(inputDisplayTitle(*input)));
    else
        setWindowTitle(tr("입력 미리보기"));
}

void InputPreviewWindow::checkPicture()
{
    if (m_frames.serial(m_key) != m_paintedSerial)
        update();
}

void InputPreviewWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Taken before the picture: a frame arriving between the two would cause one repaint too many,
    // not a missed one.
    m_paintedSerial = m_frames.serial(m_key);
    const QImage &picture = m_frames.image(m_key);
    if (picture.isNull())
        return;
    // Fits the picture in whole and centres it. An 800x600 picture in a 640x360 window becomes
    // 480x360 with a black bar of 80 pixels on either side.
    const QSize scaled = picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                       scaled.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

void InputPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InputPreviewWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        close();
}

InputPreviewWindow *toggleInputPreview(Engine &engine, FrameSource &frames, const QUuid &key, QWidget *parent)
{
    auto &previews = openPreviews();
    if (const QPointer<InputPreviewWindow> open = previews.value(key); open) {
        open->close();
        // The closed window is deleted only later, so its entry would still look open to a toggle
        // that follows at once.
        previews.remove(key);
        return nullptr;
    }
    auto *window = new InputPreviewWindow(engine, frames, key, parent);
    previews.insert(key, window);
    window->show();
    window->raise();
    return window;
}

} // namespace kelm::ui
