#include "ui/splashscreen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

constexpr int kSplashMinimumMs = 900;
constexpr int kSplashBarSteps = 1000;

} // namespace

SplashScreen::SplashScreen(const QString &versionText)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *title = new QLabel(QStringLiteral("VASK"), this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(32);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *version = new QLabel(versionText, this);
    m_step = new QLabel(this);
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, kSplashBarSteps);
    m_bar->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addStretch(1);
    layout->addWidget(m_step);
    layout->addWidget(m_bar);
    setFixedSize(480, 260);

    qApp->installEventFilter(this);
    m_filtering = true;
    m_shown.start();
    show();
    raise();
}

SplashScreen::~SplashScreen()
{
    if (m_filtering)
        qApp->removeEventFilter(this);
}

QString SplashScreen::stepText() const
{
    return m_step->text();
}

void SplashScreen::setStep(SplashScreen *splash, const QString &text, double fraction)
{
    if (!splash)
        return;
    splash->m_step->setText(text);
    splash->m_progress = std::max(splash->m_progress, std::min(fraction, 1.0));
    splash->m_bar->setValue(int(splash->m_progress * kSplashBarSteps + 0.5));
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SplashScreen::finish(SplashScreen *splash, QWidget *mainWindow)
{
    if (!splash)
        return;
    splash->m_progress = 1.0;
    splash->m_bar->setValue(kSplashBarSteps);
    if (splash->m_filtering) {
        qApp->removeEventFilter(splash);
        splash->m_filtering = false;
    }
    const int delay = int(std::max<qint64>(0, kSplashMinimumMs - splash->m_shown.elapsed()));
    QPointer<QWidget> window(mainWindow);
    QTimer::singleShot(delay, splash, [splash, window] {
        splash->close();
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
}

bool SplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog (the update offer, a message box) must not sit behind the splash.
    if (event->type() == QEvent::Show && watched != this && qobject_cast<QDialog *>(watched) && isVisible()) {
        m_hiddenForDialog = true;
        hide();
    }
    return QWidget::eventFilter(watched, event);
}

bool shouldShowSplash(bool bench)
{
    if (bench || qEnvironmentVariable("VASK_NO_SPLASH") == QLatin1String("1"))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace kelm::ui
