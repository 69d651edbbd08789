/*
 * Lets the user check for a new version from the settings and start its install. A click on the
 * check button starts the fetcher, whose finished signal leads to onCheckFinished; that keeps the
 * manifest and the need, and decides whether the install button shows. The install button opens
 * UpdateDialog with the kept values, and when the dialog ends with Install, quitForInstall runs
 * from the event loop to close the program. Running activities are asked for after the check and
 * again at the click, since one may have begun in between.
 */
#include "ui/update/aboutupdatebox.h"

#include "core/settings.h"
#include "core/version.h"
#include "platform/updateinstall.h"
#include "ui/update/updatedialog.h"
#include "update/manifestfetcher.h"
#include "update/pendinginstall.h"
#include "update/updateconfig.h"
#include "update/updatelog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kelm::update {
namespace {

constexpr int kCheckTimeoutMs = 10000;

} // namespace

AboutUpdateBox::AboutUpdateBox(QWidget *parent)
    : QWidget(parent)
    , m_fetcher(new ManifestFetcher(this))
{
    setObjectName(QStringLiteral("aboutUpdateBox"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("지금 버전:"), new QLabel(appVersionString(), this));
    m_latest = new QLabel(tr("확인 전"), this);
    m_latest->setObjectName(QStringLiteral("latestVersion"));
    form->addRow(tr("최신 버전:"), m_latest);
    column->addLayout(form);

    auto *row = new QHBoxLayout;
    m_check = new QPushButton(tr("업데이트 확인"), this);
    m_check->setObjectName(QStringLiteral("checkForUpdates"));
    m_install = new QPushButton(tr("지금 업데이트..."), this);
    m_install->setObjectName(QStringLiteral("installUpdate"));
    // Stays hidden until a check has filled m_manifest and m_need, which onInstallClicked hands to
    // the dialog.
    m_install->hide();
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("updateStatus"));
    m_status->setWordWrap(true);
    row->addWidget(m_check);
    row->addWidget(m_install);
    row->addWidget(m_status, 1);
    column->addLayout(row);

    m_checkOnStartup = new QCheckBox(tr("시작할 때 업데이트 확인"), this);
    m_checkOnStartup->setObjectName(QStringLiteral("checkOnStartup"));
    m_checkOnStartup->setToolTip(tr("끄면 선택 업데이트를 시작할 때 알리지 않습니다. 꼭 설치해야 하는 업데이트는 이 칸과 "
                                    "상관없이 시작할 때마다 확인합니다(인터넷이 없으면 확인하지 않고 그대로 시작)."));
    column->addWidget(m_checkOnStartup);

    connect(m_fetcher, &ManifestFetcher::finished, this, &AboutUpdateBox::onCheckFinished);
    connect(m_check, &QPushButton::clicked, this, &AboutUpdateBox::onCheckClicked);
    connect(m_install, &QPushButton::clicked, this, &AboutUpdateBox::onInstallClicked);
}

// A click on the check box changes nothing in the settings until storeInto is called.
void AboutUpdateBox::loadFrom(const Settings &settings)
{
    m_checkOnStartup->setChecked(settings.updateCheckOnStartup);
}

void AboutUpdateBox::storeInto(Settings &settings) const
{
    settings.updateCheckOnStartup = m_checkOnStartup->isChecked();
}

// An unset runningActivities counts as nothing running, so the install is then not held back.
QString AboutUpdateBox::activities() const
{
    return runningActivities ? runningActivities() : QString();
}

void AboutUpdateBox::onCheckClicked()
{
    // Keeps a second click from starting another check; onCheckFinished enables the button again
    // for every outcome.
    m_check->setEnabled(false);
    // Takes away the offer of an earlier check, since a failed check leaves the old m_manifest and
    // m_need in place.
    m_install->hide();
    m_status->setText(tr("확인하는 중..."));
    const UpdateConfiguration configuration = updateConfiguration();
    const QUrl url = configuration.url.isEmpty() ? defaultManifestUrl() : configuration.url;
    m_fetcher->start(url, kCheckTimeoutMs, configuration.allowLocal);
}

void AboutUpdateBox::onCheckFinished(const CheckResult &result)
{
    m_check->setEnabled(true);
    if (result.outcome != CheckResult::Ok) {
        qCInfo(lcUpdate, "check (Settings): %s: %s", qUtf8Printable(outcomeName(result.outcome)),
               qUtf8Printable(result.error));
        m_latest->setText(tr("알 수 없음"));
        if (result.outcome == CheckResult::Offline || result.outcome == CheckResult::Timeout)
            m_status->setText(updateDomain() + tr("에 연결할 수 없습니다 (%1)").arg(result.error));
        else
            m_status->setText(tr("업데이트 목록을 읽을 수 없습니다 (%1)").arg(result.error));
        return;
    }
    m_manifest = result.manifest;
    m_need = needFor(appVersionString(), m_manifest);
    const bool hasDownload = m_manifest.platforms.contains(platformKey());
    qCInfo(lcUpdate, "check (Settings): running %s, latest %s, minimum %s -> %s", qUtf8Printable(appVersionString()),
           qUtf8Printable(m_manifest.latest), qUtf8Printable(m_manifest.minimum), qUtf8Printable(needName(m_need)));
    if (m_need == Need::None) {
        m_latest->setText(m_manifest.latest);
        m_status->setText(tr("최신 버전입니다."));
        return;
    }
    m_latest->setText(m_need == Need::Mandatory ? tr("%1 (꼭 설치해야 함)").arg(m_manifest.latest) : m_manifest.latest);
    // The list can name a newer version without a file for this platform; the version is still
    // shown, but no install is offered.
    if (!hasDownload) {
        m_status->setText(tr("이 운영체제용 파일이 아직 없습니다."));
        return;
    }
    // Only an installed copy, or one whose manifest address is overridden, gets the button; others
    // are pointed to the download site. While an activity runs, the button shows but is disabled,
    // and it stays so until the next check.
    if (platform::updateinstall::currentInstall().installed || updateConfiguration().urlOverridden) {
        const QString running = activities();
        m_install->show();
        m_install->setEnabled(running.isEmpty());
        m_status->setText(running.isEmpty() ? tr("새 버전이 있습니다.")
                                            : tr("%1 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요.").arg(running));
        return;
    }
    m_status->setText(tr("설치한 VASK가 아니라서(개발 빌드) 자동으로 바꾸지 않습니다. ") + updateDomain()
                      + tr("에서 내려받으세요."));
}

void AboutUpdateBox::onInstallClicked()
{
    const QString running = activities();
    if (!running.isEmpty()) {
        m_install->setEnabled(false);
        m_status->setText(tr("%1 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요.").arg(running));
        return;
    }
    QWidget *top = window();
    UpdateDialog dialog(m_manifest, m_need, UpdateDialog::Context::SettingsPage, top);
    dialog.exec();
    if (dialog.outcome() != OfferOutcome::Install)
        return;
    // Ends the settings dialog first, without accepting it, so that it is no longer open when the
    // main window is asked to close.
    if (auto *settingsDialog = qobject_cast<QDialog *>(top))
        settingsDialog->reject();
    // Runs once control is back in an event loop, after this handler has returned. The context is
    // qApp, so the call still comes if this box is deleted together with the settings dialog.
    QTimer::singleShot(0, qApp, &quitForInstall);
}

void quitForInstall()
{
    QMainWindow *mainWindow = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<QMainWindow *>(widget); candidate && candidate->isVisible())
            mainWindow = candidate;
    }
    // close() returns false when the window refuses, and the program then goes on running. Without
    // a visible main window there is nothing to ask, so the program ends at once.
    if (!mainWindow || mainWindow->close()) {
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
        return;
    }
    clearPendingInstall();
}

} // namespace kelm::update
