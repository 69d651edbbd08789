/*
 * Turns the capture target text of an input into something to grab, an X11 window id or a screen
 * rectangle, and keeps a DesktopGrabber running on it. The target is resolved once, in the
 * constructor; if that fails, the source only carries a status text, has no grabber and publishes
 * nothing. Otherwise pictures and errors come back through two callbacks on the grabber's thread,
 * which pad and publish the picture or set the status text. Destruction therefore ends that thread
 * first.
 */
#include "media/desktopcapturesource.h"

#include "core/inputitem.h"
#include "media/desktopgrabber.h"
#include "media/sourcepictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace kelm::media {
namespace {

// The context string here has to equal the one in each QT_TRANSLATE_NOOP below, because the marked
// text is looked up under it; with another context the untranslated text would show.
QString captureText(const char *text)
{
    return QCoreApplication::translate("kelm::media::DesktopCaptureSource", text);
}

// None gives an empty string, so the grabber's report of a recovery replaces the earlier error
// text.
QString grabErrorText(platform::GrabError error)
{
    switch (error) {
    case platform::GrabError::None:
        return QString();
    case platform::GrabError::WindowGone:
        return captureText(QT_TRANSLATE_NOOP("kelm::media::DesktopCaptureSource", "캡처하던 창이 닫혔습니다"));
    case platform::GrabError::Unreadable:
        return captureText(QT_TRANSLATE_NOOP("kelm::media::DesktopCaptureSource", "화면을 읽을 수 없습니다 (창이 최소화되었거나 화면 밖에 있습니다)"));
    case platform::GrabError::Unsupported:
        return captureText(QT_TRANSLATE_NOOP("kelm::media::DesktopCaptureSource", "이 화면의 픽셀 형식은 캡처할 수 없습니다"));
    }
    return QString();
}

// The display's area in the X screen, in device pixels; empty when there is no such display.
QRect displayArea(int number)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Display numbers count from 1 while the list counts from 0. A number out of range gives an
    // empty rectangle, which the constructor treats as a missing display.
    if (number < 1 || number > screens.size())
        return QRect();
    const QScreen *screen = screens.at(number - 1);
    const qreal ratio = screen->devicePixelRatio();
    const QRect logical = screen->geometry();
    return QRect(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                 QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
}

} // namespace

CaptureTarget parseCaptureTarget(const QString &target)
{
    CaptureTarget parsed;
    if (target.startsWith(QLatin1String("Window:"), Qt::CaseInsensitive)) {
        parsed.window = true;
        // Skips the 7 characters of "Window:". The rest is neither trimmed nor case-folded, since
        // the constructor compares it exactly.
        parsed.windowTitle = target.mid(7);
        return parsed;
    }
    if (target.startsWith(QLatin1String("Display"), Qt::CaseInsensitive)) {
        bool ok = false;
        // "Display2" gives 2. "Display1", "Display0" and "Displayx" all leave the default of 1, so
        // a malformed number means the first display rather than an error.
        const int number = target.mid(7).toInt(&ok, 10);
        if (ok && number >= 2)
            parsed.display = number;
    }
    return parsed;
}

DesktopCaptureSource::DesktopCaptureSource(const InputItem &item, const MediaContext &context, QObject *parent,
                                           double frameRate)
    : ExtraSource(item, context, parent)
{
    const QString targetText = item.media.target;
    const CaptureTarget target = parseCaptureTarget(targetText);
    // Without an X server (a Wayland session without X) nothing can be found.
    std::unique_ptr<platform::X11Capture> capture = platform::X11Capture::open();
    DesktopGrabber::Target grab;
    if (target.window) {
        // Without an X connection the list is empty, so the search below ends in the same status
        // text as a closed window.
        const QList<platform::CaptureWindow> windows = capture ? capture->windows() : QList<platform::CaptureWindow>();
        // When several windows share the title, the first in the list is taken. From then on the
        // grabber uses its id, so a later change of title does not end the capture.
        const auto found = std::find_if(windows.cbegin(), windows.cend(), [&](const platform::CaptureWindow &w) {
            return w.title == target.windowTitle;
        });
        if (found == windows.cend()) {
            setStatusText(captureText(QT_TRANSLATE_NOOP("kelm::media::DesktopCaptureSource", "창을 찾을 수 없습니다: %1")).arg(target.windowTitle));
            return;
        }
        grab.window = found->id;
    } else {
        grab.area = displayArea(target.display);
        // The area comes from Qt's screen list and can be found even without an X connection, so
        // both have to be checked.
        if (!capture || grab.area.isEmpty()) {
            setStatusText(captureText(QT_TRANSLATE_NOOP("kelm::media::DesktopCaptureSource", "디스플레이를 찾을 수 없습니다: %1")).arg(targetText));
            return;
        }
    }
    // The thread starts inside this constructor call, so a callback may run before m_grabber is
    // assigned; callbacks must not rely on it.
    m_grabber = std::make_unique<DesktopGrabber>(
        std::move(capture), grab, frameRate, [this](const QImage &picture) { publish(picture); },
        [this](platform::GrabError error) { setStatusText(grabErrorText(error)); });
}

DesktopCaptureSource::~DesktopCaptureSource()
{
    m_grabber.reset(); // before anything the capture thread touches goes
}

void DesktopCaptureSource::publish(const QImage &picture) const
{
    // Runs on the capture thread, once for each picture that was grabbed.
    publishImage(padToOutputAspect(picture, context().outputSize));
}

MediaSource *createDesktopCaptureSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    // A source is returned even when its target was not found; the caller learns of that only
    // through the status text.
    return new DesktopCaptureSource(item, setup.context, parent, setup.frameRate);
}

} // namespace kelm::media
