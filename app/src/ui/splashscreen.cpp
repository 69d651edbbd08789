/*
 * Shows a card during start-up and keeps it current although the caller has not yet returned to
 * the event loop. The constructor shows the window and starts its clock, setProgress() repaints at
 * once and lets pending events run, and finish() closes it after a delay. An application-wide
 * event filter hides the card when a dialog window appears, and it stays hidden until showAgain().
 * paintEvent() draws from m_status, m_progress and m_version.
 */
#include "ui/splashscreen.h"

#include "titles/appmark.h"
#include "ui/theme/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace kelm::ui {
namespace {

constexpr int kMinimumOnScreenMs = 900;
constexpr QSize kSize(520, 300);
const QColor kViolet(133, 91, 251);
const QColor kDeepViolet(91, 30, 207);

// The glow, rings, logo, name and subtitle above the footer.
void paintCard(QPainter &painter)
{
    // The centre is (100, 126), so even the smallest ring, radius 132, runs past the left edge;
    // the clip set in paintEvent() cuts it off.
    const QRectF logo(44, 70, 112, 112);
    const QPointF centre = logo.center();
    QRadialGradient glow(centre, 240);
    glow.setColorAt(0, QColor(133, 91, 251, 60));
    glow.setColorAt(1, QColor(133, 91, 251, 0));
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kSize)), glow);

    painter.setBrush(Qt::NoBrush);
    const std::pair<qreal, int> rings[] = {{132, 12}, {194, 10}, {256, 8}, {318, 6}}; // radius, alpha
    for (const auto &[radius, alpha] : rings) {
        painter.setPen(QPen(QColor(255, 255, 255, alpha), 1.2));
        painter.drawEllipse(centre, radius, radius);
    }
    paintAppMark(&painter, logo);

    QFont name = uiFont(62, true);
    name.setLetterSpacing(QFont::PercentageSpacing, 106);
    painter.setFont(name);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(182, 74, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VASK"));

    painter.setFont(uiFont(15));
    painter.setPen(QColor(167, 173, 182));
    painter.drawText(QRectF(186, 142, 320, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("SplashScreen", "라이브 방송 스위처"));
}

} // namespace

SplashScreen::SplashScreen(const QString &versionText)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_version(versionText)
    , m_status(QCoreApplication::translate("SplashScreen", "시작하는 중…"))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSize);
    setWindowTitle(QStringLiteral("VASK"));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kSize.width() / 2, kSize.height() / 2));

    // On the application object the filter sees the show events of dialogs created anywhere in the
    // program.
    qApp->installEventFilter(this);
    m_filtering = true;
    show();
    raise();
    m_shown.start();
    // Lets the window system's first events through before start-up goes on; user input stays
    // queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

SplashScreen::~SplashScreen()
{
    if (m_filtering)
        qApp->removeEventFilter(this);
}

void SplashScreen::setProgress(const QString &statusText, double fraction)
{
    m_status = statusText;
    // At 0.6, a call with 0.4 keeps 0.6 and one with 1.7 gives 1. A NaN fails both comparisons and
    // leaves the old value.
    m_progress = fraction > 1.0 ? 1.0 : std::max(m_progress, fraction);
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SplashScreen::finish(QWidget *mainWindow)
{
    m_progress = 1.0;
    repaint();
    // A dialog shown from here on no longer hides the splash.
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    // Called 300 ms after the splash appeared, this waits 600 ms; after 1200 ms it waits 0, and
    // the close still happens on a later turn of the event loop.
    const int delay = int(std::max<qint64>(0, kMinimumOnScreenMs - m_shown.elapsed()));
    // With the splash as context the timer dies with it, and the QPointer covers a main window
    // destroyed during the wait.
    QTimer::singleShot(delay, this, [this, window = QPointer<QWidget>(mainWindow)] {
        close();
        if (window) {
            window->raise();
            window->activateWindow();
        }
    });
}

void SplashScreen::showAgain()
{
    if (!m_hiddenForDialog)
        return;
    m_hiddenForDialog = false;
    show();
    raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool SplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog (the update offer, a message box) must not sit behind the splash.
    if (event->type() == QEvent::Show && watched != this && isVisible()) {
        const auto *dialog = qobject_cast<QDialog *>(watched);
        // A dialog embedded in another widget is no window of its own and leaves the splash up.
        if (dialog && dialog->isWindow()) {
            m_hiddenForDialog = true;
            hide();
        }
    }
    // The event is passed on, so the dialog still opens normally.
    return QWidget::eventFilter(watched, event);
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath clip;
    clip.addRoundedRect(card, 12, 12);
    painter.setClipPath(clip);
    painter.fillRect(rect(), QColor(17, 19, 23));
    paintCard(painter);

    const QRectF footer(0, 248, kSize.width(), 52);
    painter.fillRect(footer, QColor(23, 26, 31));
    painter.fillRect(QRectF(0, 248, kSize.width(), 1), QColor(38, 42, 49));
    if (m_progress > 0) {
        // The gradient spans the full width, not the filled part: at 0.5 the bar is 260 px long
        // and ends halfway between the two colours.
        QLinearGradient bar(0, 0, kSize.width(), 0);
        bar.setColorAt(0, kDeepViolet);
        bar.setColorAt(1, kViolet);
        painter.fillRect(QRectF(0, 248, m_progress * kSize.width(), 2), bar);
    }

    const QFont statusFont = uiFont(12);
    painter.setFont(statusFont);
    painter.setPen(QColor(196, 201, 208));
    // Leaves 388 px for the status (520 - 22 - 110), so a long text is elided before it reaches
    // the version at the right.
    const QRectF statusBox = footer.adjusted(22, 2, -110, 0);
    const QString status = QFontMetrics(statusFont).elidedText(m_status, Qt::ElideRight, int(statusBox.width()));
    painter.drawText(statusBox, Qt::AlignLeft | Qt::AlignVCenter, status);

    painter.setFont(uiFont(12, true));
    painter.setPen(QColor(244, 106, 110));
    painter.drawText(footer.adjusted(0, 2, -22, 0), Qt::AlignRight | Qt::AlignVCenter, m_version);

    // With the clip still on, the outer half of the outline would be cut off.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(255, 255, 255, 18), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card, 12, 12);
}

bool splashEnabled(bool bench)
{
    // An unset variable or a text that is no number reads as 0 and leaves the splash on.
    if (bench || qEnvironmentVariableIntValue("VASK_NO_SPLASH") == 1)
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace kelm::ui
