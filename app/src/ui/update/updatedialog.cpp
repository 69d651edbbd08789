/*
 * Takes the user through one update: offer, download, preparation and hand-over. setState moves
 * between the stages and sets which widgets show, and the two buttons act by the current state. A
 * successful download goes on to startPrepare, whose thread runs prepareFunction and reports back
 * to onPrepared on the GUI thread. At start-up the prepared install is then recorded at once and
 * the dialog accepts; from the settings page it waits in Ready for one more click. Callers read
 * outcome() when the dialog ends, so m_outcome is set before accept or done.
 */
#include "ui/update/updatedialog.h"

#include "core/version.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"
#include "update/pendinginstall.h"
#include "update/updateconfig.h"
#include "update/updatelog.h"
#include "platform/threadguard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace kelm::update {
namespace {

constexpr int kTransferTimeoutMs = 30000;
constexpr int kTestAcceptDelayMs = 1500;

// The product mark: a violet tile with a white dot and two fading rings.
class MarkIcon : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        // The shapes are given on a grid 256 units wide and scaled by u. For the 48 pixel mark, r
        // is 46 wide, so u is about 0.18: the corners get a radius of about 10.4 pixels and the
        // dot one of about 4.7.
        const double u = r.width() / 256.0;
        QLinearGradient gradient(r.topLeft(), r.bottomRight());
        gradient.setColorAt(0, QColor(133, 91, 251));
        gradient.setColorAt(1, QColor(91, 30, 207));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawRoundedRect(r, 57.6 * u, 57.6 * u);
        const QPointF centre = r.center();
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 26 * u, 26 * u);
        p.setBrush(Qt::NoBrush);
        QColor ring(Qt::white);
        ring.setAlphaF(0.85);
        p.setPen(QPen(ring, 20 * u));
        p.drawEllipse(centre, 62 * u, 62 * u);
        ring.setAlphaF(0.5);
        p.setPen(QPen(ring, 14 * u));
        p.drawEllipse(centre, 98 * u, 98 * u);
    }
};

QLabel *makeMutedLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ui::themeColours()[ui::theme::SecondaryText].name()));
    return label;
}

} // namespace

// Counts 1048576 bytes to the megabyte: 1572864 bytes give "1.5 MB". The download speed is
// formatted with it too.
QString formatMegabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(double(bytes) / 1048576.0, 0, 'f', 1);
}

// A platform that the manifest lacks gives a default m_entry with an empty url. The dialog still
// opens then, and startDownload reports the missing file.
UpdateDialog::UpdateDialog(const Manifest &manifest, Need need, Context context, QWidget *parent)
    : QDialog(parent)
    , m_manifest(manifest)
    , m_entry(manifest.platforms.value(platformKey()))
    , m_need(need)
    , m_context(context)
    , m_downloadFolder(downloadFolder())
    , m_allowLocal(updateConfiguration().allowLocal)
{
    const QString latest = manifest.latest;
    // Holds its own copy of the version, as it runs on the prepare thread. The member is public,
    // so a caller can put another function in its place until startPrepare copies it.
    prepareFunction = [latest](const QString &installerPath) {
        return platform::updateinstall::prepareInstall(installerPath, appVersionString(), latest);
    };

    setObjectName(QStringLiteral("updateDialog"));
    setWindowTitle(tr("VASK 업데이트"));
    setModal(true);
    setMinimumWidth(560);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 20, 22, 16);
    column->setSpacing(10);

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    auto *mark = new MarkIcon(this);
    mark->setFixedSize(48, 48);
    header->addWidget(mark, 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto *title = new QLabel(tr("VASK %1이(가) 나왔습니다").arg(latest), this);
    title->setObjectName(QStringLiteral("updateTitle"));
    title->setFont(ui::uiFont(17, true));
    titles->addWidget(title);
    QLabel *subtitle = makeMutedLabel(this);
    subtitle->setObjectName(QStringLiteral("updateSubtitle"));
    subtitle->setText(need == Need::Mandatory ? tr("지금 버전 %1 · 꼭 설치해야 하는 업데이트").arg(appVersionString())
                                              : tr("지금 버전 %1 · 선택 업데이트").arg(appVersionString()));
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    column->addLayout(header);

    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("updateInfo"));
    m_info->setWordWrap(true);
    m_info->setFont(ui::dialogFont());
    column->addWidget(m_info);

    auto *notesHeading = new QLabel(tr("바뀐 것"), this);
    notesHeading->setFont(ui::uiFont(12, true));
    column->addWidget(notesHeading);
    m_notes = new QTextBrowser(this);
    m_notes->setObjectName(QStringLiteral("updateNotes"));
    // A click on a link in the notes does not navigate or open anything.
    m_notes->setOpenLinks(false);
    m_notes->setFont(ui::dialogFont());
    m_notes->setMinimumHeight(130);
    // The catalogues translate "ko" to their own language code, so the notes follow the UI.
    const QString notes = notesForLanguage(manifest.notes, tr("ko")).trimmed();
    m_notes->setPlainText(notes.isEmpty() ? tr("(안내 없음)") : notes);
    column->addWidget(m_notes, 1);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("updateProgress"));
    // The bar counts thousandths of the file, so byte counts beyond the range of int do not matter
    // to it.
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(10);
    column->addWidget(m_bar);
    m_progressText = makeMutedLabel(this);
    m_progressText->setObjectName(QStringLiteral("updateProgressText"));
    column->addWidget(m_progressText);
    m_detail = makeMutedLabel(this);
    m_detail->setObjectName(QStringLiteral("updateDetail"));
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_detail);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_primary = new QPushButton(this);
    m_primary->setObjectName(QStringLiteral("updatePrimary"));
    m_primary->setMinimumSize(120, 32);
    m_primary->setDefault(true);
    m_primary->setAutoDefault(true);
    m_secondary = new QPushButton(this);
    m_secondary->setObjectName(QStringLiteral("updateSecondary"));
    m_secondary->setMinimumSize(120, 32);
    // Leaves Enter to the primary button, even while the secondary one has the focus.
    m_secondary->setAutoDefault(false);
    buttons->addWidget(m_primary);
    buttons->addWidget(m_secondary);
    column->addLayout(buttons);
    connect(m_primary, &QPushButton::clicked, this, &UpdateDialog::onPrimaryClicked);
    connect(m_secondary, &QPushButton::clicked, this, &UpdateDialog::onSecondaryClicked);

    setState(State::Offer);
}

// Destroying a QThread that still runs aborts the program, and the thread is a child of this
// dialog, so a running preparation is waited for. That can hold up the GUI thread until
// prepareFunction returns.
UpdateDialog::~UpdateDialog()
{
    if (m_downloader)
        m_downloader->cancel();
    if (m_prepareThread && m_prepareThread->isRunning())
        m_prepareThread->wait();
}

// True when the program may not go on without the update. The same mandatory update opened from
// the settings page does not block: it can be put off there, and offerText adds that the next
// start will insist on it.
bool UpdateDialog::blocking() const
{
    return m_need == Need::Mandatory && m_context == Context::Startup;
}

QString UpdateDialog::offerText() const
{
    // The program never runs the downloaded file itself: every text says that its folder opens.
    QString text;
    if (blocking()) {
        text = tr("이 업데이트를 설치해야 VASK를 쓸 수 있습니다. [지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 "
                  "설치 파일이 든 폴더를 엽니다. 그 파일로 설치하세요.");
    } else if (m_context == Context::Startup) {
        text = tr("[지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. [나중에]를 누르면 "
                  "지금 버전으로 시작합니다.");
    } else {
        text = tr("내려받아 확인한 다음 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치한 뒤 새 버전을 여세요.");
        if (m_need == Need::Mandatory)
            text += QLatin1Char(' ') + tr("다음에 시작할 때는 이 업데이트를 꼭 설치해야 합니다.");
    }
    if (platform::updateinstall::currentInstall().kind == platform::updateinstall::InstallKind::AllUsers)
        text += QLatin1Char(' ') + tr("모든 사용자용으로 설치되어 있어 설치할 때 관리자 권한을 묻습니다.");
    return text;
}

// The one place where m_state changes after construction. The visibility of the widgets is worked
// out anew from the state each time, so any state can follow any other. Failed leaves the info
// text alone, because showFailure has already set it.
void UpdateDialog::setState(State state)
{
    m_state = state;
    m_primary->setEnabled(true);
    m_bar->setVisible(state == State::Downloading || state == State::Preparing);
    m_progressText->setVisible(state == State::Downloading);
    m_detail->setVisible(state == State::Failed);
    m_primary->setVisible(state == State::Offer || state == State::Ready || state == State::Failed);
    // A preparation cannot be cancelled, so neither button shows while it runs.
    m_secondary->setVisible(state != State::Preparing);
    const QString leave = blocking() ? tr("종료") : tr("나중에");
    switch (state) {
    case State::Offer:
        m_info->setText(offerText());
        m_primary->setText(tr("지금 업데이트"));
        m_secondary->setText(leave);
        m_primary->setFocus();
        break;
    case State::Downloading:
        m_info->setText(tr("내려받는 중..."));
        m_secondary->setText(blocking() ? tr("취소하고 종료") : tr("취소"));
        // Sets the range again because Preparing changes it, and a retry after a failed
        // preparation comes back here.
        m_bar->setRange(0, 1000);
        m_bar->setValue(0);
        m_progressText->setText(QStringLiteral("%1 / %2").arg(formatMegabytes(0), formatMegabytes(m_entry.size)));
        break;
    case State::Preparing:
        m_info->setText(tr("내려받은 파일을 확인했습니다(크기·SHA-256). 설치를 준비하는 중..."));
        m_bar->setRange(0, 0);
        // A range of 0 to 0 makes the bar a busy indicator, as the preparation reports no
        // progress.
        break;
    case State::Ready:
        m_info->setText(tr("준비가 끝났습니다. [닫고 설치]를 누르면 VASK를 닫고 확인한 설치 파일이 든 폴더를 엽니다. "
                           "VASK가 그 파일을 직접 실행하지는 않습니다."));
        m_primary->setText(tr("닫고 설치"));
        m_secondary->setText(tr("나중에"));
        m_primary->setFocus();
        break;
    case State::Failed:
        m_primary->setText(tr("다시 시도"));
        m_secondary->setText(leave);
        m_primary->setFocus();
        break;
    }
    // Sent last, so that a listener finds the widgets already in the new state.
    Q_EMIT stateChanged(state);
}

void UpdateDialog::showFailure(const QString &info, const QString &detail)
{
    m_info->setText(info);
    m_detail->setText(detail);
    setState(State::Failed);
}

void UpdateDialog::startDownload()
{
    if (m_entry.url.isEmpty()) {
        showFailure(tr("이 운영체제용 파일이 목록에 없습니다."), platformKey());
        return;
    }
    // Made on the first download and kept for retries, so the signals are connected once and one
    // result calls its handler once.
    if (!m_downloader) {
        m_downloader = new Downloader(this);
        connect(m_downloader, &Downloader::progress, this, &UpdateDialog::onDownloadProgress);
        connect(m_downloader, &Downloader::finished, this, &UpdateDialog::onDownloadFinished);
    }
    // The state changes before the start, so that a failure reported from within start would not
    // be overwritten by Downloading.
    setState(State::Downloading);
    qCInfo(lcUpdateInstall, "downloading %s (%lld bytes)", qUtf8Printable(m_entry.url.toString()), m_entry.size);
    m_downloader->start(m_entry, m_downloadFolder, m_allowLocal, kTransferTimeoutMs);
}

void UpdateDialog::onDownloadProgress(qlonglong received, qlonglong total, double bytesPerSecond)
{
    // 50 MB of 200 MB gives 250 of the 1000 steps. An unknown or zero total leaves the bar at 0
    // instead of dividing by zero.
    m_bar->setValue(total > 0 ? int(qint64(received) * 1000 / qint64(total)) : 0);
    m_progressText->setText(QStringLiteral("%1 / %2 · %3/s")
                                .arg(formatMegabytes(received), formatMegabytes(total),
                                     formatMegabytes(qint64(bytesPerSecond))));
}

// On success pathOrError is the path of the verified file, which goes straight to the preparation;
// on failure it is the error text, shown as the detail below the explanation.
void UpdateDialog::onDownloadFinished(bool ok, const QString &pathOrError, Downloader::Failure failure)
{
    if (ok) {
        qCInfo(lcUpdateInstall, "%s verified (size %lld, SHA-256 %s)", qUtf8Printable(pathOrError), m_entry.size,
               m_entry.sha256.constData());
        startPrepare(pathOrError);
        return;
    }
    qCWarning(lcUpdateInstall, "download failed: %s", qUtf8Printable(pathOrError));
    QString info;
    switch (failure) {
    case Downloader::Failure::NotAllowed:
        info = tr("허용되지 않은 주소입니다. ") + updateDomain() + tr("의 https 주소만 받습니다.");
        break;
    case Downloader::Failure::Size:
        info = tr("내려받은 파일의 크기가 맞지 않습니다. 파일을 지웠습니다.");
        break;
    case Downloader::Failure::Hash:
        info = tr("내려받은 파일이 손상되었습니다(SHA-256이 맞지 않음). 파일을 지웠습니다.");
        break;
    case Downloader::Failure::Disk:
        info = tr("임시 폴더에 쓸 수 없습니다.");
        break;
    // Cancelling is the user's choice and shows no failure. An update that blocks the start ends
    // the dialog with Quit; otherwise the offer comes back and the download can be started again.
    case Downloader::Failure::Cancelled:
        if (blocking()) {
            m_outcome = Outcome::Quit;
            done(QDialog::Rejected);
        } else {
            setState(State::Offer);
        }
        return;
    case Downloader::Failure::Network:
    // None together with a failed download has no reason of its own and gets the general network
    // text.
    case Downloader::Failure::None:
        info = tr("내려받지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요.");
        break;
    }
    showFailure(info, pathOrError);
}

// Runs prepareFunction on its own thread, so that the window keeps painting meanwhile. The worker
// gets copies of the function and the path and writes only to the shared result, which the GUI
// thread reads after the thread has finished; no lock is needed.
void UpdateDialog::startPrepare(const QString &installerPath)
{
    setState(State::Preparing);
    auto result = std::make_shared<platform::updateinstall::Prepared>();
    QThread *thread = QThread::create(platform::guarded(
        lcUpdateInstall(), "update preparation", [prepare = prepareFunction, installerPath, result] {
            *result = prepare(installerPath);
        }));
    thread->setParent(this);
    m_prepareThread = thread;
    // With this dialog as the context, the handler runs on the GUI thread, and not at all once the
    // dialog is gone. deleteLater puts off the deletion until the event loop, and m_prepareThread
    // then becomes null by itself.
    connect(thread, &QThread::finished, this, [this, thread, result] {
        thread->deleteLater();
        onPrepared(*result);
    });
    thread->start(QThread::InheritPriority);
}

void UpdateDialog::onPrepared(const platform::updateinstall::Prepared &prepared)
{
    if (!prepared.ok) {
        qCWarning(lcUpdateInstall, "preparing failed: %s", qUtf8Printable(prepared.message));
        showFailure(tr("설치를 준비하지 못했습니다."), prepared.message);
        return;
    }
    m_prepared = {prepared.fromVersion, prepared.toVersion, prepared.installerPath, prepared.installFolder,
                  prepared.installKind};
    // At start-up the first click was consent enough: the install is recorded and the dialog
    // closes without showing Ready. From the settings page, closing the program needs a second
    // click.
    if (m_context == Context::Startup) {
        setPendingInstall(m_prepared);
        m_outcome = Outcome::Install;
        accept();
        return;
    }
    setState(State::Ready);
}

void UpdateDialog::onPrimaryClicked()
{
    switch (m_state) {
    case State::Offer:
    case State::Failed:
        // A retry downloads again from the beginning of the process, also when it was the
        // preparation that failed.
        startDownload();
        break;
    case State::Ready:
        setPendingInstall(m_prepared);
        m_outcome = Outcome::Install;
        accept();
        break;
    case State::Downloading:
    // The button is hidden in these states, but a click made by code, such as the one from
    // armAutoAccept, can still arrive and must do nothing.
    case State::Preparing:
        break;
    }
}

void UpdateDialog::onSecondaryClicked()
{
    switch (m_state) {
    case State::Downloading:
        // Leaves the state alone: onDownloadFinished decides on its Cancelled case whether to quit
        // or to return to the offer.
        m_downloader->cancel();
        break;
    case State::Preparing:
        // Esc and the close button also end up here through reject, so the dialog stays open until
        // the preparation is over.
        break;
    case State::Offer:
    case State::Ready:
    case State::Failed:
        // Turning the update down also drops any install recorded before, so that none is handed
        // over when the program ends.
        clearPendingInstall();
        m_outcome = blocking() ? Outcome::Quit : Outcome::Continue;
        // Calls done and not reject, which would lead back into this method without end.
        done(QDialog::Rejected);
        break;
    }
}

// Closing the window during a download therefore only cancels it; without a blocking update the
// dialog stays open and shows the offer again.
void UpdateDialog::reject()
{
    onSecondaryClicked();
}

namespace {

// The test switch presses the dialog's primary button once after a moment.
void armAutoAccept(UpdateDialog &dialog)
{
    // The timer belongs to the dialog and goes with it, so it cannot fire on a deleted one.
    auto *timer = new QTimer(&dialog);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &dialog, [dialog = &dialog] {
        if (auto *primary = dialog->findChild<QPushButton *>(QStringLiteral("updatePrimary")))
            primary->click();
    });
    timer->start(kTestAcceptDelayMs);
}

} // namespace

// Returns while the dialog is still open, so the result comes only through ended, which must hold
// a function. The returned pointer is good only until the dialog has closed and been deleted.
UpdateDialog *showStartupUpdateDialog(const Manifest &manifest, Need need, bool autoAccept, QWidget *parent,
                                      std::function<void(OfferOutcome)> ended)
{
    auto *dialog = new UpdateDialog(manifest, need, UpdateDialog::Context::Startup, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is still alive when finished is sent, as its deletion waits for the event loop,
    // so its outcome can be read here.
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, ended = std::move(ended)] { ended(dialog->outcome()); });
    // One press is enough at start-up: when download and preparation succeed, the dialog accepts
    // by itself.
    if (autoAccept)
        armAutoAccept(*dialog);
    dialog->show();
    return dialog;
}

} // namespace kelm::update
