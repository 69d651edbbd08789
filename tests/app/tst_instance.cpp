/*
 * Tests the single-instance guard: how the key is derived, the one-line JSON request and its
 * limits, and the hand-over between processes. A Guard that acquires its key becomes primary and
 * listens on a local socket; a later one becomes secondary, and sendRequest() passes its files to
 * the primary, which emits requested. Sockets live in a runtime folder that the tests redirect
 * into a temporary one. Tests that need a guard take a fresh key, so they do not meet each other's
 * locks or sockets.
 */
#include "common/scopedenv.h"
#include "common/testmain.h"
#include "app/instanceguard.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelm::platform::instance;
using Outcome = Guard::Outcome;

namespace {

using kelm::testing::ScopedEnv;

// Linux lists the threads of the process under /proc/self/task, with the name in comm. The kernel
// keeps at most 15 characters of it; "VASK instance" has 13 and so arrives whole.
bool threadNamedExists(const QByteArray &name)
{
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile comm(tasks.next() + QStringLiteral("/comm"));
        // A thread may end between the listing and the open. Its file then fails to open and is
        // skipped. The kernel ends the name with a newline, hence the trim.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return true;
    }
    return false;
}

// A client that speaks to the listener directly; returns what came back before it closed.
QByteArray rawExchange(const QString &key, const QByteArray &bytes, bool *closedByServer = nullptr)
{
    QString error;
    QLocalSocket socket;
    socket.connectToServer(socketPath(runtimeFolder(&error), key));
    if (!socket.waitForConnected(2000))
        return "not connected";
    socket.write(bytes);
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    // Runs until the listener closes the connection or 10 seconds have passed. The short waits let
    // the loop look at the state and the clock again even when nothing arrives.
    while (socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < 10000) {
        socket.waitForReadyRead(100);
        answer += socket.readAll();
    }
    // Picks up bytes that came in together with the close, after the last read in the loop.
    answer += socket.readAll();
    // Tells a close by the listener from the loop running out of time, which an empty answer alone
    // would not show.
    if (closedByServer)
        *closedByServer = socket.state() != QLocalSocket::ConnectedState;
    return answer;
}

} // namespace

// Runs the guard within one process: two Guard objects on one key stand for two starts of the
// program, and rawExchange() stands for a client that does not keep to the protocol.
class InstanceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held from initTestCase() to cleanupTestCase(), so that lock and socket files go to the run
    // folder in m_dir and not to the one of the user's session.
    std::unique_ptr<ScopedEnv> m_runtime;

    // The process id separates test programs running at the same time, the counter separates the
    // calls within this one.
    QString uniqueKey() const
    {
        static int counter = 0;
        return serverName(QStringLiteral("test|%1").arg(getpid()), QStringLiteral("/k/%1").arg(++counter));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath("run")));
        m_runtime = std::make_unique<ScopedEnv>("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath("run")));
    }

    void cleanupTestCase() { m_runtime.reset(); }

    // Fixed results for fixed input. Two starts find each other only by computing the same key, so
    // a change in the derivation would keep a new build from meeting a running older one.
    void knownKeys()
    {
        QCOMPARE(serverName(QStringLiteral("/home/ana|uid 1000"), QString()), QStringLiteral("VASK-27299c86632843b8"));
        QCOMPARE(serverName(QStringLiteral("/home/ana|uid 1000"), QStringLiteral("/srv/Vask/")),
                 QStringLiteral("VASK-26f08e48981171af"));
    }

    // Different spellings of one folder must give one key, or two programs could run on the same
    // settings. Letter case is ignored too, so folders that differ only in case share a key.
    void settingsFolderForms_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        const QString root = m_dir.path();
        QTest::addRow("case") << root + "/Settings" << root + "/settings" << true;
        QTest::addRow("trailing separator") << root + "/settings" << root + "/settings/" << true;
        QTest::addRow("dot dot") << root + "/x/../settings" << root + "/settings" << true;
        QTest::addRow("relative") << QStringLiteral("settings") << root + "/settings" << true;
        QTest::addRow("other folder") << root + "/settings" << root + "/settings2" << false;
        // No settings folder is a case of its own and does not match a named one.
        QTest::addRow("none") << QString() << root + "/settings" << false;
    }

    void settingsFolderForms()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        const QString cwd = QDir::currentPath();
        // The relative row is resolved against the current folder: "settings" becomes settings
        // inside m_dir. The old folder is set again before the checks, because a failing check
        // returns from the function at once.
        QDir::setCurrent(m_dir.path());
        const QString a = serverName(QStringLiteral("/home/ana|uid 1000"), first);
        const QString b = serverName(QStringLiteral("/home/ana|uid 1000"), second);
        QDir::setCurrent(cwd);
        QVERIFY(QRegularExpression(QStringLiteral("^VASK-[0-9a-f]{16}$")).match(a).hasMatch());
        QCOMPARE(a == b, same);
    }

    void sessionBaseParts()
    {
        // The home path is brought to one form: lower case, doubled separators merged, the last
        // one dropped. "/Home//Ana/" becomes "/home/ana".
        const ScopedEnv home("HOME", "/Home//Ana/");
        {
            const ScopedEnv session("XDG_SESSION_ID", "c7");
            QCOMPARE(sessionBase(), QStringLiteral("/home/ana|uid %1|session c7").arg(geteuid()));
        }
        // With an empty session id the session part is left out altogether, separator included.
        const ScopedEnv noSession("XDG_SESSION_ID", QByteArray());
        QCOMPARE(sessionBase(), QStringLiteral("/home/ana|uid %1").arg(geteuid()));
    }

    void encoding_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("line");
        QTest::addRow("come to the front") << QStringList() << QByteArray("{\"files\":[],\"vask\":1}\n");
        QTest::addRow("paths kept as they are")
            << QStringList{"/srv/shows/뉴스 \"A\".vask", "/tmp/b.vask"}
            << QByteArray("{\"files\":[\"/srv/shows/\xEB\x89\xB4\xEC\x8A\xA4 \\\"A\\\".vask\",\"/tmp/b.vask\"],\"vask\":1}\n");
    }

    void encoding()
    {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, line);
        QCOMPARE(encodeRequest(files), line);
        Request back;
        // The newline ends the request on the socket and is not part of what parseRequest() takes,
        // so it is cut off before parsing.
        QVERIFY(parseRequest(line.chopped(1), &back));
        QCOMPARE(back.files, files);
    }

    void parsing_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("files");
        QStringList many;
        for (int i = 0; i < 65; ++i)
            many << QStringLiteral("/p/%1.vask").arg(i);
        // Builds request lines from lists without the closing newline. The rows with 64 and 65
        // files sit on both sides of the limit.
        const auto lineOf = [](const QStringList &files) { return encodeRequest(files).chopped(1); };
        QTest::addRow("white space around") << QByteArray(" \t{\"files\":[\"/a.vask\"],\"vask\":1} \r") << true << QStringList{"/a.vask"};
        QTest::addRow("members in other order") << QByteArray("{\"vask\":1,\"files\":[]}") << true << QStringList();
        QTest::addRow("64 files") << lineOf(many.mid(0, 64)) << true << many.mid(0, 64);
        QTest::addRow("65 files") << lineOf(many) << false << QStringList();
        QTest::addRow("number element") << QByteArray("{\"files\":[\"/a\",3],\"vask\":1}") << false << QStringList();
        QTest::addRow("empty element") << QByteArray("{\"files\":[\"\"],\"vask\":1}") << false << QStringList();
        QTest::addRow("vask 2") << QByteArray("{\"files\":[],\"vask\":2}") << false << QStringList();
        QTest::addRow("vask as text") << QByteArray("{\"files\":[],\"vask\":\"1\"}") << false << QStringList();
        QTest::addRow("vask missing") << QByteArray("{\"files\":[]}") << false << QStringList();
        QTest::addRow("files not an array") << QByteArray("{\"files\":\"/a\",\"vask\":1}") << false << QStringList();
        QTest::addRow("array document") << QByteArray("[1]") << false << QStringList();
        QTest::addRow("broken JSON") << QByteArray("{\"files\":[") << false << QStringList();
        // Trailing spaces are valid around JSON, as the first row shows, so this line is refused
        // for its length alone.
        QTest::addRow("over the byte limit")
            << QByteArray("{\"files\":[\"/a\"],\"vask\":1}") + QByteArray(kMaxRequestBytes, ' ') << false << QStringList();
    }

    void parsing()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        QFETCH(QStringList, files);
        Request request;
        // A marker value shows that a refused line leaves the caller's request as it was, without
        // a half-filled list.
        request.files = QStringList{"untouched"};
        QCOMPARE(parseRequest(line, &request), valid);
        QCOMPARE(request.files, valid ? files : QStringList{"untouched"});
    }

    // Follows one key through its owners. A guard that has not acquired yet reports Failed, the
    // first to acquire becomes primary, and the other stays secondary as long as that one holds
    // the key.
    void secondGuardOnOneKeyIsSecondary()
    {
        const QString key = uniqueKey();
        auto first = std::make_unique<Guard>(key);
        QCOMPARE(first->outcome(), Outcome::Failed);
        QString error;
        QCOMPARE(first->acquire(&error), Outcome::Primary);
        QVERIFY(threadNamedExists("VASK instance"));
        QVERIFY(QFileInfo(socketPath(m_dir.filePath("run"), key)).exists());

        Guard second(key);
        QCOMPARE(second.acquire(&error), Outcome::Secondary);
        QCOMPARE(first->acquire(&error), Outcome::Primary); // acquiring again undoes and redoes
        QCOMPARE(second.acquire(&error), Outcome::Secondary);

        // Destroying the primary frees the key, and the guard that was secondary can take it over
        // by acquiring again.
        first.reset();
        QCOMPARE(second.acquire(&error), Outcome::Primary);
        second.stop();
        // The OS thread may outlive QThread::wait() by a moment before it leaves /proc.
        QTRY_VERIFY(!threadNamedExists("VASK instance"));
    }

    void handOverReachesPrimary_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addRow("come to the front") << QStringList();
        QTest::addRow("two presets") << QStringList{"/srv/쇼 1.vask", "/srv/show 2.vask"};
    }

    void handOverReachesPrimary()
    {
        QFETCH(QStringList, files);
        const QString key = uniqueKey();
        Guard primary(key);
        QCOMPARE(primary.acquire(), Outcome::Primary);
        QThread *emittedOn = nullptr;
        connect(&primary, &Guard::requested, this, [&emittedOn] { emittedOn = QThread::currentThread(); });
        QSignalSpy spy(&primary, &Guard::requested);

        QString error;
        QVERIFY2(sendRequest(key, files, kHandOverTimeoutMs, &error), qPrintable(error));
        // The signal may have come while sendRequest() was still running. wait() looks for a
        // further one, so the count has to be tested first or the test would time out.
        QVERIFY(spy.count() == 1 || spy.wait(5000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<Request>().files, files);
        QCOMPARE(emittedOn, QThread::currentThread());
    }

    void refusedRequests_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("errorStart");
        QStringList many;
        for (int i = 0; i < 65; ++i)
            many << QStringLiteral("/p/%1.vask").arg(i);
        QTest::addRow("65 files") << many << "refused: error";
        // 64 paths of 5,003 characters make 320,192 bytes before any JSON around them. The number
        // of files is within its limit, so the size is what gets this refused.
        QStringList huge;
        for (int i = 0; i < 64; ++i)
            huge << QStringLiteral("/p/") + QString(5000, QLatin1Char('a'));
        QTest::addRow("over 262,144 bytes") << huge << QString();
        QTest::addRow("empty path") << QStringList{QString()} << "refused: error";
    }

    void refusedRequests()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, errorStart);
        const QString key = uniqueKey();
        Guard primary(key);
        QCOMPARE(primary.acquire(), Outcome::Primary);
        QSignalSpy spy(&primary, &Guard::requested);
        QString error;
        QVERIFY(!sendRequest(key, files, kHandOverTimeoutMs, &error));
        QVERIFY2(error.startsWith(errorStart), qPrintable(error));
        // Waits a while to show that a refused request does not reach the program as a signal.
        QVERIFY(!spy.wait(300));
        // The listener still serves the next request.
        QVERIFY2(sendRequest(key, {"/ok.vask"}, kHandOverTimeoutMs, &error), qPrintable(error));
        QVERIFY(spy.count() == 1 || spy.wait(5000));
    }

    void listenerReadsOnlyTheFirstLine()
    {
        const QString key = uniqueKey();
        Guard primary(key);
        QCOMPARE(primary.acquire(), Outcome::Primary);
        QSignalSpy spy(&primary, &Guard::requested);
        // Both requests go out in one write. The first is answered and the bytes after its newline
        // are ignored, so one connection carries one request.
        QCOMPARE(rawExchange(key, "  {\"files\":[\"/a.vask\"],\"vask\":1}  \n{\"files\":[\"/b.vask\"],\"vask\":1}\n"),
                 QByteArray("ok\n"));
        QVERIFY(spy.count() == 1 || spy.wait(5000));
        QVERIFY(!spy.wait(200));
        QCOMPARE(spy.first().first().value<Request>().files, QStringList{"/a.vask"});
        QCOMPARE(rawExchange(key, "nonsense\n"), QByteArray("error\n"));
    }

    // Overlong lines and silent clients are cut off without an answer.
    void listenerDropsBadClients()
    {
        const QString key = uniqueKey();
        Guard primary(key);
        QCOMPARE(primary.acquire(), Outcome::Primary);
        bool closed = false;
        // The line runs past the limit without a newline, so the listener has to give up by
        // counting bytes instead of waiting for the end of the line.
        QCOMPARE(rawExchange(key, QByteArray(kMaxRequestBytes + 4096, 'x'), &closed), QByteArray());
        QVERIFY(closed);
        closed = false;
        QCOMPARE(rawExchange(key, "{\"files\":[", &closed), QByteArray()); // then silence past the time limit
        // Holds only while the listener's time limit is shorter than the 10 seconds rawExchange()
        // waits. A longer limit there needs a longer wait here.
        QVERIFY(closed);
    }

    void differentKeysAreIndependent()
    {
        const QString keyA = uniqueKey();
        const QString keyB = uniqueKey();
        Guard a(keyA);
        Guard b(keyB);
        QCOMPARE(a.acquire(), Outcome::Primary);
        QCOMPARE(b.acquire(), Outcome::Primary);
        QSignalSpy spyA(&a, &Guard::requested);
        QSignalSpy spyB(&b, &Guard::requested);
        QString error;
        QVERIFY2(sendRequest(keyB, {"/b.vask"}, kHandOverTimeoutMs, &error), qPrintable(error));
        QVERIFY(spyB.count() == 1 || spyB.wait(5000));
        // Gives a wrongly routed request time to show up on the first guard before its absence
        // counts.
        QVERIFY(!spyA.wait(200));
        QCOMPARE(spyB.first().first().value<Request>().files, QStringList{"/b.vask"});
    }

    // The owner ended between the lock test and the connection: the sender gives up in time
    // and the next acquire takes over, also past a socket file the old owner left behind.
    void ownerGoneBeforeHandOver()
    {
        const QString key = uniqueKey();
        QString error;
        // Nobody listens on this key, so the short limit of 300 ms keeps the failure quick.
        QVERIFY(!sendRequest(key, {}, 300, &error));
        QVERIFY2(error.startsWith(QStringLiteral("no answer on %1: ").arg(key)), qPrintable(error));

        // A plain file takes the place of the old socket. Binding a local socket to a path that
        // exists fails, so acquire() has to clear it first; the request at the end shows that the
        // new socket works.
        QFile leftover(socketPath(m_dir.filePath("run"), key));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        Guard guard(key);
        QCOMPARE(guard.acquire(&error), Outcome::Primary);
        QVERIFY2(sendRequest(key, {}, kHandOverTimeoutMs, &error), qPrintable(error));
    }

    // A folder of our own with loose permissions is repaired, while a link, a plain file or a
    // folder of another user is refused. Giving a folder away needs root, so that row is added for
    // root alone.
    void fallbackFolder_data()
    {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<bool>("usable");
        QTest::addRow("made fresh") << "" << true;
        QTest::addRow("too open, ours") << "chmod777" << true;
        QTest::addRow("symbolic link") << "symlink" << false;
        QTest::addRow("plain file") << "file" << false;
        if (geteuid() == 0)
            QTest::addRow("another user's") << "chown" << false;
    }

    // Without XDG_RUNTIME_DIR the folder lives in the shared temp folder and must be ours alone.
    void fallbackFolder()
    {
        QFETCH(QString, prepare);
        QFETCH(bool, usable);
        QTemporaryDir tmp;
        const ScopedEnv noRuntime("XDG_RUNTIME_DIR", QByteArray());
        // Qt takes its temp folder from TMPDIR, so the fallback folder is made inside tmp and not
        // in the real shared one.
        const ScopedEnv tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
        const QString expected = tmp.filePath(QStringLiteral("vask-%1").arg(geteuid()));
        const QByteArray path = QFile::encodeName(expected);
        if (prepare == QLatin1String("chmod777")) {
            // The mode given to mkdir() is narrowed by the umask; the separate chmod() makes sure
            // the folder really is open to everyone.
            QVERIFY(::mkdir(path.constData(), 0700) == 0 && ::chmod(path.constData(), 0777) == 0);
        } else if (prepare == QLatin1String("symlink")) {
            QVERIFY(QDir().mkpath(tmp.filePath("elsewhere")));
            QVERIFY(QFile::link(tmp.filePath("elsewhere"), expected));
        } else if (prepare == QLatin1String("file")) {
            QFile file(expected);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (prepare == QLatin1String("chown")) {
            QVERIFY(::mkdir(path.constData(), 0700) == 0 && ::chown(path.constData(), 65534, 65534) == 0);
        }
        QString error;
        const QString folder = runtimeFolder(&error);
        // Without a usable folder the guard reports Failed with an error text. It claims neither
        // role, so the caller can tell this from another program running.
        if (!usable) {
            QVERIFY(folder.isEmpty());
            QVERIFY(error.contains(expected));
            Guard guard(uniqueKey());
            QCOMPARE(guard.acquire(&error), Outcome::Failed);
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(folder, expected);
        struct stat info{};
        // lstat() does not follow a link, so the mode read is that of the folder itself. The mask
        // keeps the permission bits and drops the file type.
        QCOMPARE(::lstat(path.constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
        Guard guard(uniqueKey());
        QCOMPARE(guard.acquire(&error), Outcome::Primary);
    }
};

VASK_TEST_CLASS(InstanceTest)
#include "tst_instance.moc"
