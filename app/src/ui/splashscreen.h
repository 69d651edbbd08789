// The start-up splash: a branded card with the version, the current start-up step and its
// progress; it steps aside for dialogs and closes shortly after the main window is up. GUI thread.
#pragma once

#include <QElapsedTimer>
#include <QRectF>
#include <QWidget>

namespace kelm::ui {

class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    // Builds, centres on the primary screen and shows itself at once; deletes itself when closed.
    explicit SplashScreen(const QString &versionText);
    ~SplashScreen() override;

    // The progress only rises, to at most 1; repaints and processes pending events other than input.
    void setProgress(const QString &statusText, double fraction);
    // Shows and raises the splash again when it had hidden itself for a dialog.
    void showAgain();
    // Progress 1; closes once the splash has been up 900 ms, then raises and activates mainWindow.
    void finish(QWidget *mainWindow);

    double progress() const { return m_progress; }
    QString statusText() const { return m_status; }
    bool hiddenForDialog() const { return m_hiddenForDialog; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_version;
    QString m_status;
    double m_progress = 0.0;
    bool m_hiddenForDialog = false;
    bool m_filtering = false;
    QElapsedTimer m_shown;
};

// False with the render benchmark ("bench"), with VASK_NO_SPLASH=1 and on the "offscreen" and
// "minimal" platforms.
bool splashEnabled(bool bench);

} // namespace kelm::ui
