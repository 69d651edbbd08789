/*
 * Checks the network and file layer of the update without any window: fetching the manifest,
 * downloading the installer, verifying it and looking after the download folder. A local HTTPS
 * fixture plays the server, and its route table decides status, body, headers, declared length and
 * whether it answers at all. Fetcher and downloader report through a finished signal that the
 * tests record with QSignalSpy, often checking whether it came during the call or later from the
 * event loop. The folder tests use POSIX calls for file modes and times.
 */
#include "common/testmain.h"
#include "update/httpsfixture.h"

#include "update/downloader.h"
#include "update/manifestfetcher.h"
#include "update/updateconfig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/time.h>

using namespace kelm::update;

namespace {

// Hash and size are taken from the payload, so the manifest describes it correctly. The three
// strings fill %1 to %3 in one pass, and the size then takes %4.
QByteArray manifestFor(const QUrl &download, const QByteArray &payload, const QString &latest = "999.0")
{
    const QByteArray sha = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
    return QStringLiteral(R"({"schema":1,"product":"VASK","latest":"%1","minimum":"0.0.1",
        "platforms":{"linux":{"url":"%2","sha256":"%3","size":%4}}})")
        .arg(latest, download.toString(), QString::fromLatin1(sha))
        .arg(payload.size())
        .toUtf8();
}

// Blocks until the check has ended in some result. The local flag comes without a default, so each
// call states whether a loopback address may be used.
CheckResult fetch(const QUrl &url, bool allowLocal, int timeoutMs = 5000)
{
    return checkNow(url, timeoutMs, allowLocal);
}

} // namespace

// The manifest fetch against a real TLS peer on loopback: only a trusted certificate and an
// allowed address give a manifest, and every failure ends in one classified result.
class ManifestFetchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tries one address in three stages: certificate not trusted, address not allowed, then both
    // in order. The request list must stay empty in the first two, which shows that the refusal
    // came before any HTTP request.
    void onlyTrustedAllowedServersAnswer()
    {
        HttpsFixture server;
        QVERIFY(server.ready());
        const QByteArray payload("installer");
        server.route("/m.json", {200, manifestFor(server.url("/a.run"), payload), {}, -1, false});

        // The certificate is not trusted yet: TLS refuses the peer before any byte is read.
        CheckResult result = fetch(server.url("/m.json"), true);
        // A failed TLS handshake counts as Offline, the same class as a server that cannot be
        // reached.
        QCOMPARE(result.outcome, CheckResult::Offline);
        QVERIFY(server.requests().isEmpty());

        // A loopback address needs the local flag, and is refused after start has returned.
        server.trust();
        // Used directly because the blocking fetch would hide when the signal comes. A result
        // emitted inside start would reach callers that have not finished setting up, so the count
        // must still be 0 after the call.
        ManifestFetcher fetcher;
        QSignalSpy finished(&fetcher, &ManifestFetcher::finished);
        fetcher.start(server.url("/m.json"), 5000, false);
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE(finished.count(), 1);
        result = finished.at(0).at(0).value<CheckResult>();
        QCOMPARE(result.outcome, CheckResult::UrlNotAllowed);
        QCOMPARE(result.error, QString("manifest URL not allowed: " + server.url("/m.json").toString()));
        QVERIFY(server.requests().isEmpty());

        result = fetch(server.url("/m.json"), true);
        QCOMPARE(result.outcome, CheckResult::Ok);
        QCOMPARE(result.manifest.latest, QStringLiteral("999.0"));
        QCOMPARE(result.httpStatus, 200);
    }

    // Each row gives an answer of the server and the result it must lead to. The error column
    // holds just the beginning of the message: "HTTP 404 " ends in a blank because more text
    // follows.
    void failuresAreClassified_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("errorStart");
        QTest::addRow("404") << 404 << QByteArray("gone") << QByteArray() << int(CheckResult::HttpError) << "HTTP 404 ";
        QTest::addRow("503") << 503 << QByteArray("busy") << QByteArray() << int(CheckResult::HttpError) << "HTTP 503 ";
        QTest::addRow("wrong product") << 200 << QByteArray(R"({"schema":1,"product":"Other","latest":"1","platforms":{}})")
                                       << QByteArray() << int(CheckResult::BadManifest) << "product is not VASK";
        // One byte over the limit: 262144 + 1 = 262145 blanks. Blanks are no JSON either, so the
        // message shows that the size was judged before any parsing.
        QTest::addRow("too large") << 200 << QByteArray(kMaxManifestBytes + 1, ' ') << QByteArray()
                                   << int(CheckResult::BadManifest) << "manifest larger than 262144 bytes";
        // The host name ends in .invalid, which is reserved and does not resolve. Following the
        // redirect would therefore end in a connection error; UrlNotAllowed shows that the target
        // was judged first.
        QTest::addRow("redirect off the list") << 302 << QByteArray() << QByteArray("https://elsewhere.invalid/m.json")
                                               << int(CheckResult::UrlNotAllowed)
                                               << "redirect to a URL that is not allowed: https://elsewhere.invalid/m.json";
    }

    void failuresAreClassified()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, location);
        QFETCH(int, outcome);
        QFETCH(QString, errorStart);
        HttpsFixture server;
        QVERIFY(server.ready());
        server.trust();
        // The fields are status, body, headers, declared length and silence. A length of -1 leaves
        // it to the real size of the body.
        HttpsFixture::Response response{status, body, {}, -1, false};
        if (!location.isEmpty())
            response.headers.append({"Location", location});
        server.route("/m.json", response);
        const CheckResult result = fetch(server.url("/m.json"), true);
        QCOMPARE(int(result.outcome), outcome);
        QVERIFY2(result.error.startsWith(errorStart), qPrintable(result.error));
        // The status is compared only for HttpError, where it is the reason for the failure.
        if (result.outcome == CheckResult::HttpError)
            QCOMPARE(result.httpStatus, status);
    }

    // The server accepts the connection but sends no answer, so the 300 ms limit must end the
    // fetch. The outcome is Timeout and not Offline, and the message repeats the limit.
    void silentServerTimesOut()
    {
        HttpsFixture server;
        QVERIFY(server.ready());
        server.trust();
        server.route("/m.json", {200, {}, {}, -1, true});
        const CheckResult result = fetch(server.url("/m.json"), true, 300);
        QCOMPARE(result.outcome, CheckResult::Timeout);
        QCOMPARE(result.error, QStringLiteral("no answer in 300 ms"));
    }

    // Both addresses are refused, so no network is involved and both results would come from the
    // event loop. The second start has to discard the first result while it is still waiting, or
    // the spy would count two.
    void newerStartDropsTheFirst()
    {
        ManifestFetcher fetcher;
        QSignalSpy finished(&fetcher, &ManifestFetcher::finished);
        fetcher.start(QUrl("http://127.0.0.1:9/a.json"), 5000, false);
        fetcher.start(QUrl("http://127.0.0.1:9/b.json"), 5000, false);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(0).value<CheckResult>().error.endsWith("b.json"));
        // Gives a late result of the first start time to show up before the count is taken again.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }
};

// The installer download: size and SHA-256 are proven before the file gets its final name, in a
// folder that only this user may enter; anything else leaves no file behind.
class DownloaderTest : public QObject
{
    Q_OBJECT

    static PlatformEntry entryFor(const QUrl &url, const QByteArray &payload)
    {
        return {url, QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex(), payload.size()};
    }

private Q_SLOTS:
    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<qint64>("contentLength");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("error");
        // Must stay equal to the payload in outcomes(), from which the manifest entry is made;
        // otherwise the expected hash in the error text would no longer match.
        const QByteArray payload(300000, 'p');
        QByteArray tampered = payload;
        // One changed byte keeps the length at 300000, so the size check passes and the hash has
        // to find it.
        tampered[1000] = 'q';
        const QString expected = QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex());
        const QString got = QString::fromLatin1(QCryptographicHash::hash(tampered, QCryptographicHash::Sha256).toHex());
        // The error text of this row is not compared: a successful finish carries the file path in
        // that place.
        QTest::addRow("verified") << payload << qint64(-1) << 200 << int(Downloader::Failure::None) << "";
        QTest::addRow("wrong hash") << tampered << qint64(-1) << 200 << int(Downloader::Failure::Hash)
                                    << QStringLiteral("SHA-256 %1, expected %2").arg(got, expected);
        // The announced length, 10 against 300000, is enough to refuse the download, as the
        // wording "server sends" shows.
        QTest::addRow("header length") << payload.left(10) << qint64(-1) << 200 << int(Downloader::Failure::Size)
                                       << "server sends 10 bytes, the manifest says 300000";
        // An error page must not be mistaken for a short file: the status decides, so the failure
        // is Network and not Size.
        QTest::addRow("404") << QByteArray("no") << qint64(-1) << 404 << int(Downloader::Failure::Network) << "HTTP 404";
    }

    // Runs one download per row and checks what the outcomes share, then what differs. No .part
    // file may remain and the folder must be private, whether the download succeeded or not.
    void outcomes()
    {
        QFETCH(QByteArray, served);
        QFETCH(qint64, contentLength);
        QFETCH(int, status);
        QFETCH(int, failure);
        QFETCH(QString, error);
        HttpsFixture server;
        QVERIFY(server.ready());
        server.trust();
        server.route("/VASK%20setup.run", {status, served, {}, contentLength, false});
        QTemporaryDir dir;
        // Neither level exists yet, so the downloader has to create the whole path.
        const QString folder = dir.filePath("nested/VASK-update");
        const QByteArray payload(300000, 'p');

        Downloader downloader;
        QSignalSpy finished(&downloader, &Downloader::finished);
        QSignalSpy progress(&downloader, &Downloader::progress);
        downloader.start(entryFor(server.url("/VASK%20setup.run"), payload), folder, true, 30000);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        // The signal carries three values: success, then the file path or the error text, then the
        // kind of failure.
        QCOMPARE(int(finished.at(0).at(2).value<Downloader::Failure>()), failure);
        const QString finalPath = QDir(folder).filePath("VASK_setup.run");
        QVERIFY(!QFile::exists(finalPath + ".part"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        // The mask drops the file type bits that st_mode also holds; 0700 leaves access to the
        // owner alone.
        QCOMPARE(info.st_mode & 0777, 0700u);
        if (failure == int(Downloader::Failure::None)) {
            QVERIFY(finished.at(0).at(0).toBool());
            QCOMPARE(finished.at(0).at(1).toString(), finalPath);
            QVERIFY(!progress.isEmpty());
            // The last progress report must reach the full 300000 bytes, or a progress bar would
            // stop short of its end.
            QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(payload.size()));
            return;
        }
        QVERIFY(!finished.at(0).at(0).toBool());
        QCOMPARE(finished.at(0).at(1).toString(), error);
        QVERIFY(!QFile::exists(finalPath));
    }

    // The local flag admits loopback addresses but no foreign host. The refusal comes after start
    // has returned, and the folder stays empty, so the address is judged before the .part file is
    // created.
    void refusedAddressWritesNothing()
    {
        QTemporaryDir dir;
        Downloader downloader;
        QSignalSpy finished(&downloader, &Downloader::finished);
        downloader.start(entryFor(QUrl("https://elsewhere.invalid/a.run"), "x"), dir.path(), true, 30000);
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(2).value<Downloader::Failure>(), Downloader::Failure::NotAllowed);
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("download URL not allowed: https://elsewhere.invalid/a.run"));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void cancelRemovesThePart()
    {
        HttpsFixture server;
        QVERIFY(server.ready());
        server.trust();
        // A silent answer keeps the download running until the test cancels it.
        server.route("/a.run", {200, {}, {}, -1, true});
        QTemporaryDir dir;
        Downloader downloader;
        QSignalSpy finished(&downloader, &Downloader::finished);
        // Cancelling with nothing running is allowed and must emit no signal.
        downloader.cancel();
        QCOMPARE(finished.count(), 0);
        downloader.start(entryFor(server.url("/a.run"), "payload"), dir.path(), true, 30000);
        // The partial file exists as soon as start returns, so the check after the cancel proves a
        // removal and not just an absence.
        QVERIFY(QFile::exists(dir.filePath("a.run.part")));
        downloader.cancel();
        // Unlike a refused address, a cancel reports before the call returns; no event loop runs
        // in between.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("cancelled"));
        QCOMPARE(finished.at(0).at(2).value<Downloader::Failure>(), Downloader::Failure::Cancelled);
        QVERIFY(!QFile::exists(dir.filePath("a.run.part")));
    }

    void verifyFileRemovesAMismatch()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.run");
        // The file is closed when the lambda returns, so the bytes are on disk before verifyFile
        // reads them.
        auto write = [&](const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        const PlatformEntry entry = entryFor(QUrl("https://x/a.run"), "abc");
        QString error;
        QVERIFY(write("abc"));
        QVERIFY(verifyFile(path, entry, &error));
        // Four bytes against three: the size is compared first, so the message speaks of the size
        // and not of the hash.
        QVERIFY(write("abcd"));
        QVERIFY(!verifyFile(path, entry, &error));
        QCOMPARE(error, QStringLiteral("size 4 bytes, expected 3"));
        QVERIFY(!QFile::exists(path));
        // The right size with a different last letter gets past the size check and fails on the
        // hash. The file has to be written again because the mismatch before removed it.
        QVERIFY(write("abd"));
        QVERIFY(!verifyFile(path, entry, &error));
        QVERIFY(error.startsWith("SHA-256 "));
        QVERIFY(!QFile::exists(path));
        // The file is already gone here, which gives an error of its own and not a mismatch.
        QVERIFY(!verifyFile(path, entry, &error));
        QCOMPARE(error, QString("cannot read " + path));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::addRow("plain") << "https://x/d/VASK-2.0.run" << "VASK-2.0.run";
        QTest::addRow("encoded blank") << "https://x/d/VASK%20setup.run" << "VASK_setup.run";
        // An address ending in a slash has no last segment, so a fixed name takes its place.
        QTest::addRow("folder") << "https://x/d/" << "VASK-update.bin";
        // Leading dots are dropped, so the download cannot become a hidden file.
        QTest::addRow("leading dots") << "https://x/..hidden" << "hidden";
        // Decoded, the segment reads a/../b. The part after the last slash is kept, so the result
        // is b and the file stays in the download folder.
        QTest::addRow("encoded slash cannot climb") << "https://x/a%2F..%2Fb" << "b";
    }

    void fileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(downloadFileName(QUrl(url)), name);
    }

    // Downloads go to an absolute private folder even when TMPDIR names a folder that is gone.
    void downloadFolderWithoutTheTemporaryFolder_data()
    {
        QTest::addColumn<QString>("tmpdir");
        QTest::addRow("missing folder") << "/nonexistent-vask-tmp";
        QTest::addRow("empty") << "";
        QTest::addRow("relative") << "tmp";
    }
    void downloadFolderWithoutTheTemporaryFolder()
    {
        QFETCH(QString, tmpdir);
        const QByteArray before = qgetenv("TMPDIR");
        // qgetenv returns an empty value for an unset variable as well as for an empty one, so
        // this flag is needed to restore the right one of the two.
        const bool had = qEnvironmentVariableIsSet("TMPDIR");
        qputenv("TMPDIR", tmpdir.toUtf8());
        const QString folder = downloadFolder();
        // Restored before the checks, since a failing QVERIFY returns at once and would leave the
        // changed value to later tests.
        if (had)
            qputenv("TMPDIR", before);
        else
            qunsetenv("TMPDIR");
        QVERIFY2(QDir::isAbsolutePath(folder), qPrintable(folder));
        // The folder may not lie below the unusable one. The empty row is exempt: there the prefix
        // is just "/", with which any absolute path begins.
        QVERIFY2(!folder.startsWith(tmpdir + QLatin1Char('/')) || tmpdir.isEmpty(), qPrintable(folder));
        QVERIFY(QFileInfo(folder).fileName().startsWith(QLatin1String("VASK-update-")));
    }

    void sweepRemovesOldDownloads()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("VASK-update");
        QVERIFY(QDir().mkpath(folder + "/old/inner"));
        // Creates the file if it is missing, then sets access and modification time to the given
        // number of seconds ago. An existing folder is just given the new times.
        auto age = [](const QString &path, qint64 secondsAgo) {
            if (!QFileInfo::exists(path)) {
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly))
                    return false;
            }
            const qint64 when = QDateTime::currentSecsSinceEpoch() - secondsAgo;
            const struct timeval times[2] = {{when, 0}, {when, 0}};
            return ::utimes(QFile::encodeName(path).constData(), times) == 0;
        };
        QVERIFY(age(folder + "/old.run", 601));
        QVERIFY(age(folder + "/new.run", 60));
        QVERIFY(age(folder + "/old/inner/x", 0));
        // The folder counts with its own age of 700 seconds, so it goes together with the file
        // inside that was made just now.
        QVERIFY(age(folder + "/old", 700));
        removeOldDownloads(folder, 600);
        // With a limit of 600 seconds, 601 and 700 are too old and 60 is not. Hidden entries are
        // listed too, so nothing can be left unnoticed.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"new.run"});
        // Once the last file has aged past the limit, the sweep removes it and then the empty
        // folder itself.
        QVERIFY(age(folder + "/new.run", 601));
        removeOldDownloads(folder, 600);
        QVERIFY(!QDir(folder).exists());
    }

    void privateFolderRefusesAStranger()
    {
        QTemporaryDir dir;
        // A link planted where the folder should be is not followed.
        QVERIFY(QFile::link(dir.path(), dir.filePath("planted")));
        // The link points to a folder of this same user, so it is refused for being a link and not
        // for its owner.
        QString error;
        QVERIFY(!makePrivateFolder(dir.filePath("planted"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QDir().mkpath(dir.filePath("open")));
        // Qt's hexadecimal flags give read, write and execute to everyone. Such a folder of the
        // user's own is accepted and narrowed to 0700, not refused.
        QVERIFY(QFile::setPermissions(dir.filePath("open"), QFileDevice::Permissions(0x7777)));
        QVERIFY(makePrivateFolder(dir.filePath("open"), &error));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(dir.filePath("open")).constData(), &info), 0);
        // The mask is wider than the one in outcomes(): 07777 also includes the set-user,
        // set-group and sticky bits, which must be clear.
        QCOMPARE(info.st_mode & 07777, 0700u);
    }
};

VASK_TEST_CLASS(ManifestFetchTest)
VASK_TEST_CLASS(DownloaderTest)

#include "tst_updatenetwork.moc"
