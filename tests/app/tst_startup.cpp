/*
 * Runs the built program as a child process and judges it from outside, by its exit code, console
 * output, log file, saved pictures and network answers. Most tests go through runProgram() with
 * one shared home, so they work in the same directory. initTestCase() has to succeed first,
 * because it fetches the help text that the help tests search. The update test starts the process
 * itself: ManifestServer feeds it an offer while apiAnswers() polls its HTTP port, both in the
 * test's single thread.
 */
#include "common/testmain.h"

#include "core/version.h"
#include "programrun.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

namespace {

// Stores the record as compact JSON where a run with --updated looks for it. A failed QVERIFY in
// here leaves only this helper, so the calling test is marked as failed but still goes on to its
// next line.
void writeRelaunchRecord(const QString &path, const QJsonObject &record)
{
    // QFile does not create missing folders, so the parent path has to exist before the open. The
    // file is flushed and closed when f goes out of scope, which is before the caller starts the
    // program.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

// A free loopback port, given back at once for the program to take.
quint16 freePort()
{
    // Port 0 lets the system pick a free port. If listen() fails, serverPort() is 0, which the
    // caller checks for. Two calls in a row may also return the same number, as the first port is
    // already released, so the caller compares them too.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Answers every request on a free loopback port with one update manifest offering 999.0.
class ManifestServer : public QTcpServer
{
public:
    explicit ManifestServer(const QString &minimum)
    {
        // Listening comes before the body is built, because the download address in the manifest
        // contains the port the system has just assigned. A failed listen shows up in the caller's
        // isListening() check.
        listen(QHostAddress::LocalHost, 0);
        m_body = QString::fromLatin1("{\"schema\":1,\"product\":\"VASK\",\"latest\":\"999.0\",\"minimum\":\"%1\","
                                     "\"notes\":{\"ko\":\"x\"},\"platforms\":{\"linux\":{\"url\":"
                                     "\"http://127.0.0.1:%2/VASK-999.run\",\"sha256\":\"%3\",\"size\":1}}}")
                     .arg(minimum, QString::number(serverPort()), QString(64, QLatin1Char('0')))
                     .toUtf8();
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request can arrive in several pieces. Peeking leaves the bytes in the
                    // buffer until the blank line that ends the headers is there, so a request
                    // split in two still gets one answer and counts once.
                    if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
                        return;
                    // Emptying the buffer keeps a later readyRead from finding the same headers
                    // and answering again.
                    socket->readAll();
                    ++requests;
                    socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/json\r\n"
                                  "Content-Length: "
                                  + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                    // Closes only after the pending bytes are written, so the answer is not cut
                    // off. The disconnected signal then deletes the socket.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/m.json").arg(serverPort())); }
    // Counts complete requests, not connections; the update test expects exactly one per program
    // start.
    int requests = 0;

private:
    QByteArray m_body;
};

// True once the HTTP API on port answers a request, any answer; false after timeoutMs.
bool apiAnswers(quint16 port, int timeoutMs)
{
    // One clock covers all attempts, so timeoutMs limits the whole wait and not a single
    // connection. A wait already under way when the time runs out can overrun it slightly.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // Each attempt takes a new socket, since connections are refused until the program has
        // opened its port.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) {
            socket.write("GET /api HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
            QByteArray answer;
            while (!answer.contains("\r\n") && clock.elapsed() < timeoutMs) {
                // ManifestServer lives in this same thread and answers only while events are
                // handled. Without this call the program could be left waiting for its manifest
                // while this loop waits for the program.
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                if (socket.waitForReadyRead(20))
                    answer += socket.readAll();
            }
            // The start of a status line is enough, so an error status such as 404 also proves
            // that the API is up.
            if (answer.startsWith("HTTP/1."))
                return true;
        }
        QTest::qWait(100);
    }
    return false;
}

} // namespace

// The command line and the start-up of the real program.
class StartupProgramTest : public QObject
{
    Q_OBJECT

    ProgramHome home;
    QString help; // the --help text with every run of white space made one blank

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home.dir.isValid());
        // The help is wrapped into lines and columns. With each run of white space reduced to one
        // blank, an option and its description can be found as one string wherever the lines
        // break.
        const ProgramRun run = runProgram(home, {"--help"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        help = QString::fromUtf8(run.out).simplified();
    }

    void helpListsEveryOption_data()
    {
        QTest::addColumn<QString>("entry");
        const struct { const char *option; const char *help; } rows[] = {
            {"--api-port <port>", "HTTP API port (default 8088; 8188 when another switcher holds 8088)."},
            {"--api-bind <address>", "HTTP API bind address (default 0.0.0.0)."},
            {"--no-api", "Do not start the HTTP and TCP APIs."},
            {"--tcp-port <port>", "TCP API port (default 8099; 8199 when another switcher holds 8099)."},
            {"--overlay-model <model>", "output | perScene (only output is implemented)."},
            {"--quit-after <seconds>", "Quit after N seconds (smoke tests)."},
            {"--renderer <name>", "rhi (default, GPU: D3D11 / Metal) | cpu (QPainter, diagnosis)."},
            {"--bench <seconds>", "Run the render benchmark for N seconds, then quit."},
            {"--bench-out <file>", "Benchmark result file."},
            {"--bench-upload", "Benchmark: re-upload every input every frame (video-like)."},
            {"--bench-readback", "Benchmark: read the Program frame back every frame."},
            {"--audio-device <device>",
             "Master output device: id or name, \"none\" = no device (mixing and recording continue)."},
            {"--record-folder <folder>", "Recording folder for this run (default Documents/VASKStorage)."},
            {"--grab-settings <folder>", "Development: save PNGs of the Settings window tabs to a folder."},
            {"--record-encoder <kind>",
             "Recording encoder for this run: hardware (default setting) | software (Qt Multimedia path)."},
            {"--stress <steps>", "Benchmark: the load test, video inputs per stage (e.g. 1,2,4,8)."},
            {"--stress-video <file>", "Load test: the clip every video input plays."},
            {"--stress-stream <url>", "Load test: an RTMP URL to stream to (once per stream)."},
            {"--stress-no-record", "Load test: no recording."},
            {"--stress-soak <minutes>", "Load test: keep the last stage running N minutes."},
            {"--stress-fps <rate>", "Load test: master frame rate for this run (e.g. 29.97, 59.94)."},
            {"--call-port <port>", "Video call guest page port for this run (default 8098)."},
            {"--call-relay <url>", "Video calls through this relay server for this run (key: KELM_CALL_RELAY_KEY)."},
            {"--language <code>",
             "UI language for this run: ko, en, ja, zh_CN, de, fr, es (default: Settings > Options)."},
            {"--update-url <url>", "Update manifest for this run (default https://"},
            {"--new-instance",
             "Development: start a separate VASK even when one runs (it neither hands its files to the running "
             "VASK nor takes any)."},
            {"[preset.vask]", ""},
            {"preset", "VASK preset (.vask) to open once VASK has started; handed to the VASK that already runs, if any."},
            {"VASK live video switcher", ""},
        };
        // Joins the two parts the way the simplified help shows them, for example "--no-api Do not
        // start the HTTP and TCP APIs." Trimming removes the trailing blank of rows without a
        // description. Entries are searched as substrings, so a row may stop early, as the one for
        // --update-url does.
        for (const auto &row : rows)
            QTest::addRow("%s", row.option) << QString(QString::fromUtf8(row.option) + ' ' + QString::fromUtf8(row.help)).trimmed();
    }

    void helpListsEveryOption()
    {
        QFETCH(QString, entry);
        QVERIFY2(help.contains(entry), qPrintable(help));
    }

    void helpHidesUpdated()
    {
        // The option is accepted, as later tests start the program with it, but it is kept out of
        // the help. The search does not hit "--update-url", which differs in the character after
        // "--update".
        QVERIFY(!help.contains("--updated"));
        QVERIFY(help.contains("development builds check only with this)."));
    }

    void versionOption()
    {
        const ProgramRun run = runProgram(home, {"--version"});
        QCOMPARE(run.exitCode, 0);
        // Compares the whole of standard output, so one extra line printed there fails the test.
        // The version comes from the program's own function and needs no change here when it is
        // raised.
        QCOMPARE(run.out, QByteArray("VASK " + kelm::appVersionString().toUtf8() + '\n'));
    }

    void commandLineErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addRow("unknown option") << QStringList{"--no-such-option"} << "Unknown option 'no-such-option'";
        // With a value attached, this option is reported as unknown, and the message names it
        // without the "=x".
        QTest::addRow("probe with a value") << QStringList{"--probe-ffmpeg=x"} << "Unknown option 'probe-ffmpeg'";
        QTest::addRow("missing value") << QStringList{"--quit-after"} << "Missing value after '--quit-after'";
    }

    void commandLineErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const ProgramRun run = runProgram(home, args);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    }

    // An update found at start-up never holds the start: without windows the offer is only
    // logged, and the API answers moments after the start, mandatory offer or not.
    void offeredUpdateDoesNotHoldTheStart_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("need");
        // The program's own version lies between the two minimums: above 0.0.1 the offer may be
        // declined, while below 999.0, which is also the version offered, it is mandatory.
        QTest::addRow("optional") << "0.0.1" << "optional";
        QTest::addRow("mandatory") << "999.0" << "mandatory";
    }
    void offeredUpdateDoesNotHoldTheStart()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, need);
        ManifestServer manifest(minimum);
        QVERIFY(manifest.isListening());
        const quint16 apiPort = freePort();
        const quint16 tcpPort = freePort();
        QVERIFY(apiPort != 0 && tcpPort != 0 && apiPort != tcpPort);
        QProcess program;
        // Turns the update check on for this run. With the environment left as it is, the check is
        // skipped, as quitAfterEndsTheRun() expects.
        program.setProcessEnvironment(home.environment({{"VASK_NO_UPDATE_CHECK", "0"}}));
        program.setWorkingDirectory(home.dir.path());
        program.start(VASK_BINARY, {"--new-instance", "--update-url", manifest.url().toString(), "--api-bind",
                                    "127.0.0.1", "--api-port", QString::number(apiPort), "--tcp-port",
                                    QString::number(tcpPort)});
        QVERIFY(program.waitForStarted(10000));
        // The result is only kept here and verified after the program has ended. A QVERIFY at this
        // point would leave the test before the shutdown below and without the error output that
        // explains the failure.
        const bool answered = apiAnswers(apiPort, 5000);
        program.terminate();
        // The program gets 15 seconds to end by itself after terminate() and is killed only then.
        // Its error output is read afterwards, when nothing more can be added to it.
        if (!program.waitForFinished(15000)) {
            program.kill();
            program.waitForFinished(5000);
        }
        const QByteArray err = program.readAllStandardError();
        QVERIFY2(answered, err.constData());
        QCOMPARE(manifest.requests, 1);
        const QByteArray logged = "Update 999.0 offered (" + need.toUtf8() + "); no window on the offscreen platform";
        QVERIFY2(err.contains(logged), err.constData());
    }

    void quitAfterEndsTheRun()
    {
        // No relaunch record exists at this point, so --updated has nothing to report or restore,
        // and "Updated from" must not appear below.
        const ProgramRun run = runProgram(home, {"--quit-after", "1", "--updated"});
        QVERIFY2(run.finished, run.err.constData());
        QCOMPARE(run.exitCode, 0);
        const QByteArray log = home.logText();
        const QByteArray banner = "[Start] VASK " + kelm::appVersionString().toUtf8() + ", Qt ";
        // The time stamp takes the first 24 bytes, so the banner's "[Start]" tag begins at index
        // 24. Any line logged before the banner would move it.
        QVERIFY2(log.indexOf(banner) == 24, log.constData()); // first line, after the time stamp
        QVERIFY2(run.err.contains("Update check skipped: VASK_NO_UPDATE_CHECK=1"), run.err.constData());
        QVERIFY(!run.err.contains("Updated from"));
        // Lines of the program's log categories read as before they had categories, in the file
        // and on the console: the tag, never the category's name.
        QVERIFY2(log.contains("[Info] Update check skipped: VASK_NO_UPDATE_CHECK=1\r\n"), log.constData());
        QVERIFY2(log.contains("[Info] [Render] compositor: "), log.constData());
        QVERIFY2(!log.contains("kelm.") && !run.err.contains("kelm."), run.err.constData());
    }

    // Quitting at once usually meets the FFmpeg probe child still running: the exit guard stops
    // it and the run still ends with the event loop's code.
    void quitAtOnce()
    {
        const ProgramRun run = runProgram(home, {"--quit-after", "0"});
        QVERIFY2(run.finished, run.err.constData());
        QCOMPARE(run.exitCode, 0);
    }

    // A library that does not load fails the probe child; the program itself runs on.
    void preloadReportsBrokenLibrary()
    {
        QTemporaryDir programDir;
        // The program runs as a copy in its own folder, so that the broken library can lie next to
        // it without touching the real build folder.
        const QString copy = programDir.filePath("vask");
        QVERIFY(QFile::copy(VASK_BINARY, copy));
        QFile::setPermissions(copy, QFile::permissions(VASK_BINARY));
        QFile broken(programDir.filePath("libavutil.so.57"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        // Closing writes the buffered text to disk before the program starts and tries to load the
        // file.
        broken.close();

        // The probe runs a second copy of the program, which a busy machine can take seconds to
        // start: wait for its report rather than for a fixed time.
        RunningProgram run(home, {"--quit-after", "120"}, {}, copy);
        const QByteArray report = "probe: FFmpeg library " + programDir.filePath("libavutil.so.57").toUtf8();
        // The 120 seconds given to --quit-after exceed this wait of 90, so the program cannot end
        // by itself while its report is still awaited. stop() then ends it early, and exit code 0
        // shows that the failed probe did not bring the program down.
        QVERIFY2(run.waitForMessage(report, 90000), run.messages().constData());
        run.stop();
        QCOMPARE(run.exitCode(), 0);
    }

    void languageOption_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("chosen");
        QTest::addRow("english") << "en" << "en";
        // A locale name with a script part is mapped to the catalogue's own name, so "zh-Hans-CN"
        // must be logged as "zh_CN".
        QTest::addRow("locale form") << "zh-Hans-CN" << "zh_CN";
        QTest::addRow("korean") << "ko" << "ko";
    }

    void languageOption()
    {
        QFETCH(QString, code);
        QFETCH(QString, chosen);
        const ProgramRun run = runProgram(home, {"--quit-after", "0", "--language", code});
        QCOMPARE(run.exitCode, 0);
        // The match stops after "system " because the language that follows depends on the machine
        // running the test.
        const QByteArray line = "UI language: " + chosen.toUtf8() + " (setting \"\", system ";
        QVERIFY2(run.err.contains(line), run.err.constData());
        QVERIFY(!run.err.contains("no translation catalogue"));
    }

    // The banner repeats the arguments: a stream key among them never reaches the log.
    void streamKeyMaskedInBanner()
    {
        // A home of its own keeps the output of the other runs out of the log examined here.
        ProgramHome own;
        const ProgramRun run = runProgram(own, {"--stress-stream", "rtmp://127.0.0.1/live/SECRETKEY", "--quit-after", "1"});
        QCOMPARE(run.exitCode, 0);
        const QByteArray log = own.logText();
        // The address up to its last slash must stay readable. This also proves that the arguments
        // were logged at all; otherwise the search for the key would pass on an empty log.
        QVERIFY2(log.contains("--stress-stream rtmp://127.0.0.1/live/"), log.constData());
        QVERIFY2(!log.contains("SECRETKEY"), log.constData());
        QVERIFY(!run.err.contains("SECRETKEY"));
    }

    void mainWindowPictures()
    {
        const QString shot = home.dir.filePath("main.png");
        // With a repeat of 2 the program numbers its pictures before the extension, so "main.png"
        // becomes "main_1.png" and "main_2.png". Both have to be written within the two seconds
        // before it quits.
        const ProgramRun run = runProgram(home, {"--quit-after", "2"}, VASK_BINARY,
                                          {{"KELM_GRAB_MAIN", shot}, {"KELM_GRAB_DELAY", "0"},
                                           {"KELM_GRAB_REPEAT", "2"}, {"KELM_GRAB_SIZE", "1280x720"}});
        QCOMPARE(run.exitCode, 0);
        for (const char *name : {"main_1.png", "main_2.png"}) {
            const QImage picture(home.dir.filePath(name));
            // An image is null when its file is missing as well as when it cannot be decoded, so
            // this covers both.
            QVERIFY2(!picture.isNull(), name);
            QCOMPARE(picture.size(), QSize(1280, 720));
        }
    }

    // The environment asks for hooks this build does not carry: the run says so and ends with 1.
    void unavailableHookEndsTheRun()
    {
        // The time limit keeps the run short even if the hook is ignored. Such a run would end
        // with 0, so the exit code tells the two cases apart.
        const ProgramRun run = runProgram(home, {"--quit-after", "5"}, VASK_BINARY,
                                          {{"KELM_GRAB_NETWORK", home.dir.filePath("net.png")}});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("KELM_GRAB_NETWORK: the network window is not available in this build"),
                 run.err.constData());
    }

    // The arguments of the run that updated come back: here they are what ends the run.
    void relaunchRestoresArguments()
    {
        writeRelaunchRecord(home.relaunchPath(),
                            {{"from", "0.1.28"},
                             {"to", kelm::appVersionString()},
                             {"args", QJsonArray{"--quit-after", "1"}},
                             {"written", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}});
        // Only --updated is passed. If the recorded "--quit-after 1" were not restored, nothing
        // would tell the program to quit and the finished check would fail.
        const ProgramRun run = runProgram(home, {"--updated"});
        QVERIFY2(run.finished, run.err.constData());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("Updated from 0.1.28, arguments of that run: --quit-after 1"), run.err.constData());
        // The record is used up by the run that reads it, so its arguments do not come back at a
        // later start.
        QVERIFY(!QFile::exists(home.relaunchPath()));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
VASK_TEST_CLASS(StartupProgramTest)
#include "tst_startup.moc"
