/*
 * Drives the update user interface through QtTest: the start-up check, the update dialog and the
 * About page's box. UpdateServer::offer publishes a manifest and a download over local HTTPS and
 * points the update configuration at them; the tests then click widgets found by object name and
 * compare texts, states and the recorded pending install. Configuration, TMPDIR, start-up offer
 * and URL handler are shared by the whole process, so helpers and cleanup functions reset them.
 * The expected texts are the Korean ones on screen, and the platform is expected to be linux.
 */
#include "common/testmain.h"
#include "update/httpsfixture.h"

#include "core/settings.h"
#include "core/version.h"
#include "ui/update/aboutupdatebox.h"
#include "ui/update/updatedialog.h"
#include "update/downloader.h"
#include "update/manifestfetcher.h"
#include "update/pendinginstall.h"
#include "update/startupcheck.h"
#include "update/updateconfig.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace kelm::update;

namespace {

// Stands in for the desktop's file manager: records every folder the program asks to open.
class FolderOpener : public QObject
{
    Q_OBJECT

public:
    // Qt invokes the handler by slot name, so the method must stay a slot called "open". While
    // this object lives, a file URL passed to QDesktopServices::openUrl lands in the list and no
    // window appears.
    FolderOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler registration is process-wide and refers to this object, so it must be gone
    // before the object is.
    ~FolderOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// A local update server offering 999.0 with a download whose manifest hash is right or not.
// The configuration of the run points at it, and its certificate is trusted while it lives.
struct UpdateServer
{
    HttpsFixture https;
    QByteArray payload = QByteArray(200000, 'i');

    UpdateServer() { https.trust(); }
    bool ready() const { return https.ready(); }

    // Publishes manifest and file, then makes them current; a second call replaces the first
    // offer. The minimum picks the kind of update: 0.0.1 lies below the running version and gives
    // an optional one, 999.0 lies above it and gives a mandatory one. The doubled backslashes put
    // a JSON newline escape into the notes, so the dialog receives text with blank edges to trim.
    void offer(bool rightHash, const QString &minimum = "0.0.1", const QString &latest = "999.0",
               const QString &platform = "linux", const QString &notes = "  \\n고친 것\\n  ")
    {
        // The wrong hash describes other bytes of the same length, so the size check passes and
        // the hash check alone has to catch the file.
        const QByteArray described = rightHash ? payload : QByteArray(payload.size(), 'x');
        const QByteArray sha = QCryptographicHash::hash(described, QCryptographicHash::Sha256).toHex();
        // The six strings go in with one arg call, which fills %1 to %6 in a single pass; the size
        // then takes the one marker left, %7.
        https.route("/m.json",
                    {200,
                     QStringLiteral(R"({"schema":1,"product":"VASK","latest":"%1","minimum":"%2","notes":{"ko":"%6"},
                        "platforms":{"%3":{"url":"%4","sha256":"%5","size":%7}}})")
                         .arg(latest, minimum, platform, https.url("/VASK-999.run").toString(), QString::fromLatin1(sha),
                              notes)
                         .arg(payload.size())
                         .toUtf8(),
                     {},
                     -1,
                     false});
        https.route("/VASK-999.run", {200, payload, {}, -1, false});
        setUpdateConfiguration(makeUpdateConfiguration(https.url("/m.json").toString(), true, false, "", ""));
    }
};

// The download folder lies in the temporary folder: each test class gets its own.
struct OwnTemporaryFolder
{
    QTemporaryDir dir;
    // Read by the member initialiser, which runs before the constructor body overwrites TMPDIR.
    // The folder above is created earlier still, so it lies in the previous temporary location.
    QByteArray previous = qgetenv("TMPDIR");
    OwnTemporaryFolder() { qputenv("TMPDIR", QFile::encodeName(dir.path())); }
    ~OwnTemporaryFolder() { qputenv("TMPDIR", previous); }
};

// Fetches the offered manifest with a blocking check that allows local addresses. The outcome is
// not passed on: after a failed check the caller just gets whatever manifest the result holds. The
// fetch also adds a request to the server's list.
Manifest parsed(UpdateServer &server)
{
    const CheckResult result = checkNow(server.https.url("/m.json"), 5000, true);
    return result.manifest;
}

// Searches the whole widget tree below the parent. The result is null when no widget has that type
// and object name, and callers use it directly, so renaming a widget in the dialog or box means
// renaming it here too.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The program shows the start-up offer without blocking; the check waits here for its answer.
OfferOutcome answerStartupOffer(const Manifest &manifest, Need need, bool autoAccept)
{
    // The callback has to arrive while exec is running, since a quit before exec has no effect and
    // the loop would then wait without end. Capturing the locals by reference works because this
    // function does not return before the callback has run.
    QEventLoop loop;
    OfferOutcome outcome{};
    showStartupUpdateDialog(manifest, need, autoAccept, nullptr, [&](OfferOutcome ended) {
        outcome = ended;
        loop.quit();
    });
    loop.exec();
    return outcome;
}

} // namespace

// The start-up check against a local update server: a newer version opens the update dialog; a
// wrong hash is refused with a clear message and nothing is handed over; a verified file is
// handed to the operator by opening its folder, once, when the program ends.
class StartupUpdateTest : public QObject
{
    Q_OBJECT

    OwnTemporaryFolder m_temp;

private Q_SLOTS:
    // With this hook in place checkAtStart returns after the dialog has been answered, so the
    // tests can compare its result directly.
    void initTestCase() { setStartupOffer(&answerStartupOffer); }

    void cleanupTestCase()
    {
        // Both settings outlive the class: the hook would make a later start-up check block, and
        // the configuration names a server that has already been destroyed.
        setStartupOffer({});
        setUpdateConfiguration({});
    }

    // checkAtStart blocks until the dialog is answered, so everything that touches the dialog
    // happens in a timer callback. The texts are copied out there and compared after the call,
    // when the dialog has been closed.
    void wrongHashIsRefused()
    {
        UpdateServer server;
        QVERIFY(server.ready());
        server.offer(false);
        FolderOpener opener;

        // Drives the modal dialog from inside its own loop: take the offer, then read the failure.
        QString title;
        QString notes;
        QString info;
        QString detail;
        QElapsedTimer deadline;
        deadline.start();
        QTimer driver;
        // Each tick does at most one step. Without a modal dialog it does nothing; an empty title
        // means the offer has not been taken yet; after that the ticks wait for Failed, read the
        // message and close.
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<UpdateDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (title.isEmpty()) {
                title = child<QLabel>(dialog, "updateTitle")->text();
                notes = child<QTextBrowser>(dialog, "updateNotes")->toPlainText();
                child<QPushButton>(dialog, "updatePrimary")->click();
            } else if (dialog->state() == UpdateDialog::State::Failed) {
                info = child<QLabel>(dialog, "updateInfo")->text();
                detail = child<QLabel>(dialog, "updateDetail")->text();
                child<QPushButton>(dialog, "updateSecondary")->click();
            } else if (deadline.elapsed() > 20000) {
                // A dialog stuck in some other state is closed after 20 seconds, so the
                // comparisons below fail and the run does not hang.
                dialog->done(QDialog::Rejected);
            }
        });
        driver.start(20);
        kelm::Settings settings;
        // 0 is the answer when no update was prepared; the verified download in the next test
        // gives 1.
        QCOMPARE(checkAtStart(settings), 0);
        QCOMPARE(title, QStringLiteral("VASK 999.0이(가) 나왔습니다"));
        QCOMPARE(notes, QStringLiteral("고친 것"));
        QCOMPARE(info, QStringLiteral("내려받은 파일이 손상되었습니다(SHA-256이 맞지 않음). 파일을 지웠습니다."));
        QVERIFY2(detail.startsWith("SHA-256 "), qPrintable(detail));
        // A refused file must leave no pending install, which is why installPrepared then has
        // nothing to open.
        QVERIFY(pendingInstall().installerPath.isEmpty());
        installPrepared();
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(QDir(downloadFolder()).entryList(QDir::Files).isEmpty());
        // The exact list also shows that the failed download was not repeated: one manifest
        // request, then one file request.
        QCOMPARE(server.https.requests(), QStringList({"/m.json", "/VASK-999.run"}));
    }

    void verifiedFileIsHandedOverOnce()
    {
        UpdateServer server;
        QVERIFY(server.ready());
        // The minimum equals 999.0, so the running version is too old and the update is mandatory.
        server.offer(true, "999.0");
        FolderOpener opener;
        // The test switch presses the primary button itself; the mandatory offer then closes
        // with Install once the file is verified and prepared.
        qputenv("VASK_UPDATE_TEST_ACCEPT", "1");
        QTimer guard; // a dialog stuck on a failure would otherwise wait for ever
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<UpdateDialog *>(QApplication::activeModalWidget()))
                dialog->done(QDialog::Rejected);
        });
        guard.start(30000);
        kelm::Settings settings;
        settings.updateCheckOnStartup = false; // a mandatory update is offered regardless
        const int answer = checkAtStart(settings);
        // Unset before the first comparison, because a failing QCOMPARE leaves the function at
        // once and the variable would then answer the dialogs of later tests.
        qunsetenv("VASK_UPDATE_TEST_ACCEPT");
        QCOMPARE(answer, 1);
        const QString installer = QDir(downloadFolder()).filePath("VASK-999.run");
        QCOMPARE(pendingInstall().installerPath, installer);
        QCOMPARE(pendingInstall().toVersion, QStringLiteral("999.0"));
        // The first call opens the folder and clears the pending install; the second finds none,
        // so the list below holds one URL. That URL is the download folder and not the installer,
        // which the operator starts by hand.
        installPrepared();
        installPrepared();
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(downloadFolder())});
        QVERIFY(pendingInstall().installerPath.isEmpty());
    }

    // Switched off, the check still sweeps old downloads and sends nothing.
    void disabledCheckOnlySweeps()
    {
        UpdateServer server;
        QVERIFY(server.ready());
        server.offer(true, "999.0");
        // Replaces the configuration that offer has just set with the same one plus the switch in
        // the last argument. The blanks around the 1 check that they do not stop it from counting
        // as switched off.
        setUpdateConfiguration(makeUpdateConfiguration(server.https.url("/m.json").toString(), true, false, "", " 1 "));
        QString error;
        QVERIFY2(makePrivateFolder(downloadFolder(), &error), qPrintable(error));
        QFile old(QDir(downloadFolder()).filePath("VASK-1.run"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // setFileTime needs an open file, so it comes before close. At 601 seconds the file is old
        // enough for the sweep.
        QVERIFY(old.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-601), QFileDevice::FileModificationTime));
        old.close();
        QCOMPARE(checkAtStart(kelm::Settings()), 0);
        QVERIFY(!old.exists());
        QVERIFY(server.https.requests().isEmpty());
    }

    // No dialog may open here: nothing would answer it, and answerStartupOffer would keep its loop
    // running.
    void optionalOfferFollowsTheSetting()
    {
        UpdateServer server;
        QVERIFY(server.ready());
        server.offer(true);
        kelm::Settings settings;
        settings.updateCheckOnStartup = false;
        // Neither the optional offer nor a manifest without this system's download opens a window.
        QCOMPARE(checkAtStart(settings), 0);
        // The optional offer is now wanted by the setting, but its manifest lists a download for
        // windows alone.
        server.offer(true, "999.0", "999.0", "windows");
        settings.updateCheckOnStartup = true;
        QCOMPARE(checkAtStart(settings), 0);
        // Both checks fetched the manifest, even with the setting off, because a mandatory update
        // can be recognised only from its content. Neither went on to the file.
        QCOMPARE(server.https.requests().size(), 2);
    }
};

// The dialog's states outside the start-up path: the About page's flow with its Ready step, a
// preparation that Esc cannot interrupt, and the cancel of a blocking offer.
class UpdateDialogTest : public QObject
{
    Q_OBJECT

    OwnTemporaryFolder m_temp;

private Q_SLOTS:
    void cleanupTestCase() { setUpdateConfiguration({}); }

    void noDownloadForThisSystem()
    {
        // Built by hand without platforms or notes, so no server is needed. The click must reach
        // Failed before it returns, as no event loop runs between it and the comparison; the
        // detail line names the platform key that was looked up.
        Manifest manifest;
        manifest.latest = QStringLiteral("999.0");
        UpdateDialog dialog(manifest, Need::Optional, UpdateDialog::Context::SettingsPage);
        QCOMPARE(child<QTextBrowser>(&dialog, "updateNotes")->toPlainText(), QStringLiteral("(안내 없음)"));
        child<QPushButton>(&dialog, "updatePrimary")->click();
        QCOMPARE(dialog.state(), UpdateDialog::State::Failed);
        QCOMPARE(child<QLabel>(&dialog, "updateInfo")->text(), QStringLiteral("이 운영체제용 파일이 목록에 없습니다."));
        QCOMPARE(child<QLabel>(&dialog, "updateDetail")->text(), QStringLiteral("linux"));
        QCOMPARE(child<QPushButton>(&dialog, "updatePrimary")->text(), QStringLiteral("다시 시도"));
    }

    // Follows the About page's flow through Downloading, Preparing and Ready. Unlike the start-up
    // offer with its test switch, the dialog stays at Ready until a button is pressed.
    void settingsPageWaitsForTheOperator()
    {
        UpdateServer server;
        QVERIFY(server.ready());
        server.offer(true);
        const Manifest manifest = parsed(server);
        QVERIFY(!manifest.platforms.isEmpty());

        UpdateDialog dialog(manifest, Need::Optional, UpdateDialog::Context::SettingsPage);
        // Holds the preparation at a known point so that Preparing can be observed. The blocked
        // function must run outside the GUI thread: on it, acquire would wait for a release that
        // the same thread performs further down.
        QSemaphore release;
        // The original function is kept and called after the semaphore, so the real preparation
        // still decides whether Ready is reached.
        auto prepare = dialog.prepareFunction;
        dialog.prepareFunction = [prepare, &release](const QString &path) {
            release.acquire();
            return prepare(path);
        };
        dialog.open();
        child<QPushButton>(&dialog, "updatePrimary")->click();
        QCOMPARE(dialog.state(), UpdateDialog::State::Downloading);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.state(), UpdateDialog::State::Preparing, 10000);
        dialog.reject(); // Esc while preparing changes nothing
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.state(), UpdateDialog::State::Preparing);
        release.release();
        QTRY_COMPARE(dialog.state(), UpdateDialog::State::Ready);
        QCOMPARE(child<QPushButton>(&dialog, "updatePrimary")->text(), QStringLiteral("닫고 설치"));
        QVERIFY(child<QLabel>(&dialog, "updateInfo")->text().contains("폴더를 엽니다"));
        child<QPushButton>(&dialog, "updateSecondary")->click(); // "나중에"
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.outcome(), OfferOutcome::Continue);
        // Choosing "later" leaves nothing pending although the file was downloaded and prepared,
        // so ending the program opens no folder.
        QVERIFY(pendingInstall().installerPath.isEmpty());
    }

    void cancellingABlockingOfferQuits_data()
    {
        QTest::addColumn<bool>("blocking");
        QTest::addRow("mandatory at start-up") << true;
        QTest::addRow("optional") << false;
    }

    // Cancels a running download under both needs. A mandatory offer leaves no way on without the
    // update, so cancelling closes the dialog with Quit; an optional one goes back to Offer and
    // can be started again.
    void cancellingABlockingOfferQuits()
    {
        QFETCH(bool, blocking);
        UpdateServer server;
        QVERIFY(server.ready());
        server.offer(true);
        const Manifest manifest = parsed(server);
        // Set after the manifest was read: the last field makes the server keep silent, so the
        // download is still running when the cancel arrives.
        server.https.route("/VASK-999.run", {200, {}, {}, -1, true});
        UpdateDialog dialog(manifest, blocking ? Need::Mandatory : Need::Optional, UpdateDialog::Context::Startup);
        dialog.open();
        auto *secondary = child<QPushButton>(&dialog, "updateSecondary");
        QCOMPARE(secondary->text(), blocking ? QStringLiteral("종료") : QStringLiteral("나중에"));
        child<QPushButton>(&dialog, "updatePrimary")->click();
        // The same button changes its meaning with the state: quit or later before the download,
        // cancel during it, with quitting added when the offer is mandatory.
        QCOMPARE(secondary->text(), blocking ? QStringLiteral("취소하고 종료") : QStringLiteral("취소"));
        secondary->click();
        if (blocking) {
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.outcome(), OfferOutcome::Quit);
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.state(), UpdateDialog::State::Offer);
            QCOMPARE(child<QPushButton>(&dialog, "updatePrimary")->text(), QStringLiteral("지금 업데이트"));
        }
        // Checked straight after the click, so the cancel itself has to remove the partial file
        // and may not leave that to the event loop.
        QVERIFY(!QFile::exists(QDir(downloadFolder()).filePath("VASK-999.run.part")));
    }
};

// The About page's update box against a local server: what each answer shows, and that a running
// activity keeps the install button disabled.
class AboutUpdateBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { setUpdateConfiguration({}); }

    void showsEachAnswer()
    {
        UpdateServer server;
        QVERIFY(server.ready());
        AboutUpdateBox box;
        // The box must be shown, since isVisible is false for a child of a hidden window and the
        // checks on the install button would mean nothing.
        box.show();
        QString activity = QStringLiteral("녹화");
        // The box asks through this function, so changing the string takes effect at the next
        // check. A non-empty name blocks the install and appears in the status text.
        box.runningActivities = [&activity] { return activity; };
        auto *check = child<QPushButton>(&box, "checkForUpdates");
        auto *install = child<QPushButton>(&box, "installUpdate");
        auto *status = child<QLabel>(&box, "updateStatus");
        auto *latest = child<QLabel>(&box, "latestVersion");
        QCOMPARE(latest->text(), QStringLiteral("확인 전"));
        // The check button is disabled while a check runs, so its return to enabled marks the end.
        // A QVERIFY that fails in here leaves just the lambda, and the test goes on with the next
        // line.
        auto checkAndWait = [&] {
            check->click();
            QVERIFY(!check->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(check->isEnabled(), 15000);
        };

        server.offer(true, "999.0");
        checkAndWait();
        QCOMPARE(latest->text(), QStringLiteral("999.0 (꼭 설치해야 함)"));
        QVERIFY(install->isVisible() && !install->isEnabled());
        QCOMPARE(status->text(), QStringLiteral("녹화 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요."));

        // An empty string means that nothing is running, so the same mandatory offer can now be
        // installed.
        activity.clear();
        checkAndWait();
        QVERIFY(install->isVisible() && install->isEnabled());
        QCOMPARE(status->text(), QStringLiteral("새 버전이 있습니다."));

        // An offer equal to the running version counts as up to date: nothing is newer, and the
        // install button disappears.
        server.offer(true, "0.0.1", kelm::appVersionString());
        checkAndWait();
        QCOMPARE(latest->text(), kelm::appVersionString());
        QCOMPARE(status->text(), QStringLiteral("최신 버전입니다."));
        QVERIFY(!install->isVisible());

        server.offer(true, "0.0.1", "999.0", "windows");
        checkAndWait();
        QCOMPARE(status->text(), QStringLiteral("이 운영체제용 파일이 아직 없습니다."));
        QVERIFY(!install->isVisible());

        // After a failed check the version shown by the earlier one must not remain, so the label
        // returns to unknown.
        server.https.route("/m.json", {500, "boom", {}, -1, false});
        checkAndWait();
        QCOMPARE(latest->text(), QStringLiteral("알 수 없음"));
        QVERIFY2(status->text().startsWith("업데이트 목록을 읽을 수 없습니다 (HTTP 500"), qPrintable(status->text()));

        server.https.close(); // nobody listens any more
        checkAndWait();
        // Only the start is compared, because the text in the brackets comes from the failed
        // connection.
        QVERIFY2(status->text().startsWith(updateDomain() + "에 연결할 수 없습니다 ("), qPrintable(status->text()));
    }

    // A main window that refuses to close keeps the program running, with nothing left to hand over.
    void refusedCloseDropsThePendingInstall()
    {
        class StayingWindow : public QMainWindow
        {
        protected:
            void closeEvent(QCloseEvent *event) override { event->ignore(); }
        };
        StayingWindow window;
        window.show();
        // Filled by hand, so this test needs neither a server nor a download. quitForInstall has
        // to drop it when the window ignores the close, or a later normal exit would still hand
        // the installer over.
        kelm::platform::updateinstall::PendingInstall pending;
        pending.installerPath = QStringLiteral("/tmp/VASK-999.run");
        setPendingInstall(pending);
        quitForInstall();
        QVERIFY(window.isVisible());
        QVERIFY(pendingInstall().installerPath.isEmpty());
    }

    // Carries the value false through the check box and back: loadFrom sets the box, and storeInto
    // writes its state into a separate Settings object.
    void checkBoxFollowsTheSetting()
    {
        AboutUpdateBox box;
        kelm::Settings in;
        in.updateCheckOnStartup = false;
        box.loadFrom(in);
        kelm::Settings out;
        box.storeInto(out);
        QVERIFY(!out.updateCheckOnStartup);
    }
};

// The moc output is included below because the Q_OBJECT classes are defined in this source file,
// and it must come after them.
VASK_TEST_CLASS(StartupUpdateTest)
VASK_TEST_CLASS(UpdateDialogTest)
VASK_TEST_CLASS(AboutUpdateBoxTest)

#include "tst_updatedialog.moc"
