// The start-up splash: version, the current start-up step and its progress. GUI thread.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace kelm::ui {

class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    // Shows and raises itself at once; deletes itself when it closes.
    explicit SplashScreen(const QString &versionText);
    ~SplashScreen() override;

    // Each does nothing when splash is null.
    // The progress only rises, to at most 1; pending events other than user input are processed.
    static void setStep(SplashScreen *splash, const QString &text, double fraction);
    // Progress 1; closes once the splash has been up 900 ms, then brings mainWindow to the front.
    static void finish(SplashScreen *splash, QWidget *mainWindow);

    // Shows and raises the splash again when it had hidden itself for a dialog.
    void showAgain();

    double progress() const { return m_progress; }
    QString stepText() const;
    bool hiddenForDialog() const { return m_hiddenForDialog; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_step = nullptr;
    QProgressBar *m_bar = nullptr;
    double m_progress = 0.0;
    bool m_hiddenForDialog = false;
    bool m_filtering = false;
    QElapsedTimer m_shown;
};

// False with --bench, with VASK_NO_SPLASH=1 and on the "offscreen" and "minimal" platforms.
bool shouldShowSplash(bool bench);

} // namespace kelm::ui
