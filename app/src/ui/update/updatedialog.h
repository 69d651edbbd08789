// The one window through which the operator takes an update: what is offered and what changed,
// the download with its progress, the check of the file, and the hand-over at the program's end.
// GUI thread; the preparation runs on a thread of its own that the dialog waits for.
#pragma once

#include "platform/updateinstall.h"
#include "update/downloader.h"
#include "update/manifest.h"
#include "update/startupcheck.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QThread;

namespace kelm::update {

class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Context : int { Startup = 0, SettingsPage = 1 };
    enum class State : int { Offer = 0, Downloading = 1, Preparing = 2, Ready = 3, Failed = 4 };
    using Outcome = OfferOutcome;

    UpdateDialog(const Manifest &manifest, Need need, Context context, QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Valid once exec has returned.
    Outcome outcome() const { return m_outcome; }
    State state() const { return m_state; }

    // Esc and the close button do what the secondary button does.
    void reject() override;

    // Makes the prepared install from the verified file; runs on the prepare thread.
    std::function<platform::updateinstall::Prepared(const QString &installerPath)> prepareFunction;

Q_SIGNALS:
    void stateChanged(kelm::update::UpdateDialog::State state);

private:
    bool blocking() const;
    QString offerText() const;
    void setState(State state);
    void showFailure(const QString &info, const QString &detail);
    void startDownload();
    void startPrepare(const QString &installerPath);
    void onDownloadProgress(qlonglong received, qlonglong total, double bytesPerSecond);
    void onDownloadFinished(bool ok, const QString &pathOrError, Downloader::Failure failure);
    void onPrepared(const platform::updateinstall::Prepared &prepared);
    void onPrimaryClicked();
    void onSecondaryClicked();

    Manifest m_manifest;
    PlatformEntry m_entry;
    Need m_need;
    Context m_context;
    State m_state = State::Offer;
    Outcome m_outcome = Outcome::Continue;
    QString m_downloadFolder;
    bool m_allowLocal = false;
    Downloader *m_downloader = nullptr;
    platform::updateinstall::PendingInstall m_prepared;
    QPointer<QThread> m_prepareThread;

    QLabel *m_info = nullptr;
    QTextBrowser *m_notes = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_progressText = nullptr;
    QLabel *m_detail = nullptr;
    QPushButton *m_primary = nullptr;
    QPushButton *m_secondary = nullptr;
};

// "%1 MB" with one decimal.
QString formatMegabytes(qint64 bytes);

// The start-up offer over parent, never waited for: shown at once, deleted once closed;
// ended is called with its outcome.
UpdateDialog *showStartupUpdateDialog(const Manifest &manifest, Need need, bool autoAccept, QWidget *parent,
                                      std::function<void(OfferOutcome)> ended);

} // namespace kelm::update
