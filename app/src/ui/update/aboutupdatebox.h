// The update section of the About page: the running and the latest version, a check on demand,
// the install through the update dialog, and whether updates are checked at start-up. GUI thread.
#pragma once

#include "update/manifest.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kelm {
struct Settings;
}

namespace kelm::update {

struct CheckResult;
class ManifestFetcher;

class AboutUpdateBox : public QWidget
{
    Q_OBJECT

public:
    explicit AboutUpdateBox(QWidget *parent = nullptr);

    void loadFrom(const Settings &settings);
    void storeInto(Settings &settings) const;

    // Names the running activities that forbid installing now; empty for none.
    std::function<QString()> runningActivities;

private:
    QString activities() const;
    void onCheckClicked();
    void onCheckFinished(const CheckResult &result);
    void onInstallClicked();

    QLabel *m_latest = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_install = nullptr;
    QCheckBox *m_checkOnStartup = nullptr;
    ManifestFetcher *m_fetcher = nullptr;
    Manifest m_manifest;
    Need m_need = Need::None;
};

// Closes the main window and ends the event loop so that main hands the installer over; when the
// main window refuses to close, the pending install is dropped.
void quitForInstall();

} // namespace kelm::update
