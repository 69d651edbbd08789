// Documentation screenshots: the window photographs its own screens into a folder.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "replay/replaymanager.h"
#include "ui/inputsettings/inputsettingsscreenshots.h"
#include "ui/monitor/monitorview.h"
#include "ui/output/outputscreenshots.h"
#include "ui/replay/replayscreenshots.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

namespace kelm::ui {

namespace {

constexpr int kGrabGuideSettleMs = 400;

QString guideFileName(QString guide)
{
    guide.replace(QLatin1Char('/'), QLatin1Char('-'));
    guide.replace(QLatin1Char(':'), QLatin1Char('x'));
    guide.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("safearea_%1.png").arg(guide);
}

void settleForGrab(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

void MainWindow::saveGrab(QWidget *widget, const QString &folder, const QString &name)
{
    widget->show();
    QCoreApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name), "PNG");
    widget->close();
}

void MainWindow::grabDocumentationScreens(const QString &folder)
{
    // The examples added below must never overwrite the operator's last production.
    m_grabMode = true;
    m_autosaveTimer.stop();
    QDir().mkpath(folder);
    const QString only = qEnvironmentVariable("KELM_GRAB_ONLY");
    // The call, title and add-input screens belong to areas this build does not have yet.
    if (only == QLatin1String("call") || only == QLatin1String("titles"))
        return;

    if (m_previewMonitor) {
        for (const QString &guide : {QStringLiteral("SMPTE/EBU with 4:3"), QStringLiteral("GRID 3"),
                                    QStringLiteral("Vertical 9:16")}) {
            m_previewMonitor->setGuide(guide);
            settleForGrab(kGrabGuideSettleMs);
            // From the screen, so that a picture the GPU draws in its own window is included.
            if (QScreen *screen = m_previewMonitor->screen()) {
                const QPoint topLeft = m_previewMonitor->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
                screen->grabWindow(0, topLeft.x(), topLeft.y(), m_previewMonitor->width(), m_previewMonitor->height())
                    .save(QDir(folder).filePath(guideFileName(guide)), "PNG");
            }
        }
        m_previewMonitor->setGuide(QStringLiteral("None"));
    }
    if (m_outputUi)
        captureOutputDialogs(&m_engine, folder, this);

    const QString video = qEnvironmentVariable("KELM_GRAB_VIDEO");
    if (!video.isEmpty())
        m_engine.executeFunction(QStringLiteral("AddInput"), {}, QStringLiteral("Video|") + video, {}, {}, {}, OriginUser);
    if (m_engine.state().inputs.isEmpty())
        m_engine.executeFunction(QStringLiteral("AddInput"), {}, QStringLiteral("Colour|#2060c0"), {}, {}, {},
                                 OriginUser);
    QCoreApplication::processEvents();
    captureInputSettingsPages(&m_engine, m_mediaCache, folder, this);
    // Last: it may add the replay input, which the pictures above must not show.
    replay::grabReplayScreenshots(m_engine, m_replayManager, folder, this);
}

} // namespace kelm::ui
