/*
 * Shows the latest frame of a web page host, letterboxed, and sends mouse and key events back to
 * that host in page pixels. attachHost() looks the host up at construction and then on a timer,
 * and the host's frameReady signal fills m_picture. The size of that picture drives both painting
 * and mapToPage(), so a click lands on what is seen under it. Events go out just while a host is
 * attached and the input's matching flag is on. The input is looked up by key at each use, and the
 * window closes once it is gone.
 */
#include "ui/inputmenus/browsercontrolwindow.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "media/webhosttable.h"
#include "ui/showonce.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

namespace kelm::ui {

namespace {

constexpr QSize kDefaultPageSize(1920, 1080);
constexpr QSize kInitialPictureArea(960, 540);
constexpr int kAttachIntervalMs = 500;
constexpr int kCheckerSize = 12;
constexpr int kStatusInset = 8;


int pressKind(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return platform::WebHost::RightDown;
    if (button == Qt::MiddleButton)
        return platform::WebHost::MiddleDown;
    // Buttons other than right and middle count as left. releaseKind() falls back the same way, so
    // that a press and its release stay a pair.
    return platform::WebHost::LeftDown;
}

int releaseKind(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return platform::WebHost::RightUp;
    if (button == Qt::MiddleButton)
        return platform::WebHost::MiddleUp;
    return platform::WebHost::LeftUp;
}

QString onOffText(bool on)
{
    // A free function has no tr() of its own; the class's one keeps these texts in the window's
    // translation context.
    return on ? BrowserControlWindow::tr("켜짐") : BrowserControlWindow::tr("꺼짐");
}

} // namespace

BrowserControlWindow::BrowserControlWindow(Engine &engine, const QUuid &key, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_engine(engine)
    , m_key(key)
{
    const InputItem *item = m_engine.findInput(m_key);
    setWindowTitle(tr("웹 브라우저 조작 - %1").arg(item ? item->title : QString()));
    // Without tracking, Qt reports moves just while a button is held, and the page would see no
    // hovering.
    setMouseTracking(true);
    // Qt then skips erasing the background, so paintEvent() must cover every pixel; its first fill
    // does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // No frame has arrived yet, so the shape comes from the input's media size or the default
    // page. A 1920 x 1080 page gives a picture of 960 x 540 and a window of 960 x 564; a square
    // page gives 540 x 540.
    const QSize picture = frameSize().scaled(kInitialPictureArea, Qt::KeepAspectRatio);
    resize(picture.width(), picture.height() + statusHeight);
    attachHost();
    // A web input re-creates its host when its source is rebuilt; the window follows it.
    m_attachTimer = new QTimer(this);
    m_attachTimer->setInterval(kAttachIntervalMs);
    connect(m_attachTimer, &QTimer::timeout, this, &BrowserControlWindow::attachHost);
    m_attachTimer->start();
    connect(&m_engine, &Engine::inputsChanged, this, [this] {
        if (!m_engine.findInput(m_key))
            close();
    });
    // Repaints the status line when the forwarding flags change. update() is overloaded, so the
    // version without arguments must be named.
    connect(&m_engine, &Engine::stateChanged, this, qOverload<>(&QWidget::update));
}

BrowserControlWindow::~BrowserControlWindow() = default;

platform::WebHost *BrowserControlWindow::host() const
{
    return m_host.data();
}

void BrowserControlWindow::attachHost()
{
    platform::WebHost *host = media::webHostForInput(m_key);
    // Runs on each timer tick, so a host already attached must end here, or each tick would
    // connect frameReady once more. When the lookup finds none, m_host stays as it is; as a
    // QPointer it turns null by itself if its host is destroyed.
    if (!host || host == m_host.data())
        return;
    // A replaced host may still be alive, and its late frames would overwrite those of the new
    // one.
    if (m_host)
        disconnect(m_host.data(), nullptr, this, nullptr);
    m_host = host;
    // The last picture stays until the new host draws.
    connect(host, &platform::WebHost::frameReady, this, [this](const QImage &frame) {
        m_picture = frame;
        update();
    });
}

QSize BrowserControlWindow::frameSize() const
{
    // Once a frame is there its own size counts, even where the input's media size differs,
    // because page points must match the picture shown.
    if (!m_picture.isNull())
        return m_picture.size();
    const InputItem *item = m_engine.findInput(m_key);
    if (!item)
        return kDefaultPageSize;
    const QSize page(item->media.width, item->media.height);
    // isEmpty() holds when either side is zero or less, so an input whose size is not yet known
    // gets the default.
    return page.isEmpty() ? kDefaultPageSize : page;
}

QRect BrowserControlWindow::pictureRect() const
{
    // At least one pixel of height remains when the window is lower than the status line.
    const QSize area(width(), qMax(1, height() - statusHeight));
    // A window of 1000 x 564 leaves 1000 x 540; a 16:9 frame then becomes 960 x 540 with bars of
    // 20 px left and right.
    const QSize scaled = frameSize().scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - scaled.width()) / 2, (area.height() - scaled.height()) / 2), scaled);
}

QPoint BrowserControlWindow::mapToPage(const QPointF &position) const
{
    const QPoint point(int(std::lround(position.x())), int(std::lround(position.y())));
    const QRect picture = pictureRect();
    // A point inside never maps below zero, so callers need to test just x to detect the outside.
    if (picture.isEmpty() || !picture.contains(point))
        return QPoint(-1, -1);
    const QSize frame = frameSize();
    // With a 1920 px wide frame shown 960 px wide from x = 20, window x 500 gives 1920 * 480 / 960
    // = 960. The offset is at most the picture width less one, so the result stays below the frame
    // width.
    const int x = int(double(frame.width()) * (point.x() - picture.left()) / picture.width());
    const int y = int(double(point.y() - picture.top()) * frame.height() / picture.height());
    return QPoint(x, y);
}

bool BrowserControlWindow::mouseReady() const
{
    const InputItem *item = m_engine.findInput(m_key);
    return m_host && item && item->media.mouse;
}

bool BrowserControlWindow::keyboardReady() const
{
    const InputItem *item = m_engine.findInput(m_key);
    return m_host && item && item->media.keyboard;
}

void BrowserControlWindow::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    const QPoint page = mapToPage(event->position());
    if (mouseReady() && page.x() >= 0)
        m_host->sendMouse(pressKind(event->button()), page, event->buttons(), event->modifiers(), 0);
}

void BrowserControlWindow::mouseReleaseEvent(QMouseEvent *event)
{
    QPoint page = mapToPage(event->position());
    if (page.x() < 0) {
        // A drag released outside the picture ends at the nearest edge of it.
        const QRect picture = pictureRect();
        const QPoint at(int(event->position().x()), int(event->position().y()));
        // QRect's right() and bottom() are the last pixels inside, so the clamped point passes the
        // contains() test. Without this the page would miss the release and go on as if the button
        // were held.
        page = mapToPage(QPointF(qBound(picture.left(), at.x(), picture.right()),
                                 qBound(picture.top(), at.y(), picture.bottom())));
    }
    if (mouseReady() && page.x() >= 0)
        m_host->sendMouse(releaseKind(event->button()), page, event->buttons(), event->modifiers(), 0);
}

void BrowserControlWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint page = mapToPage(event->position());
    if (mouseReady() && page.x() >= 0)
        m_host->sendMouse(platform::WebHost::MouseMove, page, event->buttons(), event->modifiers(), 0);
}

void BrowserControlWindow::wheelEvent(QWheelEvent *event)
{
    const QPoint page = mapToPage(event->position());
    // The vertical turn goes out in Qt's unit of an eighth of a degree, 120 for a usual wheel
    // notch; horizontal turning is not sent.
    if (mouseReady() && page.x() >= 0)
        m_host->sendMouse(platform::WebHost::Wheel, page, event->buttons(), event->modifiers(),
                          event->angleDelta().y());
    // Never scrolls a parent, also when nothing was sent.
    event->accept();
}

void BrowserControlWindow::leaveEvent(QEvent *event)
{
    // Moves over the bars or the status line send nothing, so the page learns that the pointer has
    // gone when it leaves the window.
    if (mouseReady())
        m_host->sendMouse(platform::WebHost::Leave, QPoint(0, 0), Qt::NoButton, Qt::NoModifier, 0);
    QWidget::leaveEvent(event);
}

// Uses m_host unchecked, so callers must have passed keyboardReady() first. A key without a
// virtual code goes out as 0, and its text still carries the character.
void BrowserControlWindow::forwardKey(QKeyEvent *event, bool pressed)
{
    const int virtualKey = windowsVirtualKey(event->key(), event->modifiers().testFlag(Qt::KeypadModifier));
    // Text goes with the press alone, so a release cannot enter it a second time.
    m_host->sendKey(pressed, virtualKey, pressed ? event->text() : QString(), event->modifiers(),
                    event->isAutoRepeat());
    event->accept();
}

void BrowserControlWindow::keyPressEvent(QKeyEvent *event)
{
    if (keyboardReady())
        forwardKey(event, true);
    else
        QWidget::keyPressEvent(event);
}

void BrowserControlWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (keyboardReady())
        forwardKey(event, false);
    else
        QWidget::keyReleaseEvent(event);
}

void BrowserControlWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(20, 22, 25));
    const QRect picture = pictureRect();
    if (m_picture.isNull()) {
        painter.setPen(QColor(141, 149, 158));
        // Tells a host that has not drawn yet from no host at all.
        painter.drawText(picture, Qt::AlignCenter,
                         m_host ? tr("페이지를 기다리는 중...") : tr("이 입력의 페이지가 아직 없습니다"));
    } else {
        // Transparent parts of the page show the checkerboard.
        painter.save();
        painter.setClipRect(picture);
        for (int y = picture.top(); y <= picture.bottom(); y += kCheckerSize) {
            for (int x = picture.left(); x <= picture.right(); x += kCheckerSize) {
                // The steps equal the cell size, so each step changes one quotient by exactly 1
                // and the colours alternate. From x = 20 the quotients are 1, 2, 3; the clip trims
                // the cells that overhang the picture.
                const bool odd = (x / kCheckerSize + y / kCheckerSize) % 2 != 0;
                painter.fillRect(QRect(x, y, kCheckerSize, kCheckerSize),
                                 odd ? QColor(58, 61, 66) : QColor(43, 46, 51));
            }
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, m_picture);
        painter.restore();
    }
    const QRect status(0, height() - statusHeight, width(), statusHeight);
    painter.fillRect(status, QColor(29, 33, 38));
    painter.setPen(QColor(200, 205, 210));
    const InputItem *item = m_engine.findInput(m_key);
    painter.drawText(status.adjusted(kStatusInset, 0, -kStatusInset, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("마우스: %1   키보드: %2   (입력 우클릭 메뉴에서 바꿈)")
                         .arg(onOffText(item && item->media.mouse), onOffText(item && item->media.keyboard)));
}

BrowserControlWindow *openBrowserControlWindow(Engine &engine, const QUuid &key, QWidget *parent)
{
    return showOnce<BrowserControlWindow>(key, [&] { return new BrowserControlWindow(engine, key, parent); });
}

} // namespace kelm::ui
