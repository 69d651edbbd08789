/*
 * Checks that termination signals end the program in an orderly way, first on the signal object
 * inside the test process and then on the real program while it records. The program runs use a
 * private home with a settings file written beforehand, wait until a recording is under way, send
 * the signal and then examine what is left on disk. One finds the recording through the log, the
 * other drives the program through its HTTP API. ffprobe judges the recordings, and the program
 * tests are skipped where the tools they need are not installed.
 */
#include "api/apicall.h"
#include "app/quitsignals.h"
#include "common/testmain.h"
#include "core/outputsconfig.h"
#include "programrun.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <csignal>

namespace {

// One ffprobe field of the first stream of a kind; empty when there is none.
QString probe(const QString &file, const QString &stream, const QString &field)
{
    // The stream argument is a kind such as "a" or "v", and ":0" picks its first stream. The csv
    // form without a section name can still end in a comma, so an output of "h264," comes back as
    // "h264". If ffprobe fails the result is empty, which later turns into 0 as a number.
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-select_streams", stream + ":0", "-show_entries",
                        QStringLiteral("stream=%1").arg(field), "-of", "csv=p=0", file});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).section('\n', 0, 0).trimmed().remove(',');
}

// Everything ffprobe complains about while it decodes the whole file.
QByteArray decodeErrors(const QString &file)
{
    // Counting frames forces ffprobe to decode the file to its end; at this log level standard
    // error then holds only errors, so an empty result means that none were reported.
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries", "stream=nb_read_frames", file});
    p.waitForFinished(120000);
    return p.readAllStandardError();
}

QString testRecordingFile(const QByteArray &log)
{
    const int at = log.indexOf("test recording: ");
    if (at < 0)
        return QString();
    const int end = log.indexOf('\n', at);
    // The marker is 16 characters long. In "test recording: /r/a.ts" plus a newline, at is 0 and
    // end is 23, so 7 characters from position 16 are taken: "/r/a.ts".
    return QString::fromUtf8(log.mid(at + 16, end - at - 16)).trimmed();
}

// A loopback port that nothing listens on now.
quint16 freePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose. The server is destroyed on return, which releases the port
    // for the program; a result of 0 means that listening failed.
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// The value of an attribute of the state document's recording element; empty when absent.
QString recordingAttribute(const QByteArray &state, const QString &name)
{
    // [^>]* keeps the match inside the opening tag, and the space before the name stops it from
    // matching the tail of a longer attribute name.
    const QRegularExpression pattern(QStringLiteral("<recording[^>]* %1=\"([^\"]*)\"").arg(name));
    return pattern.match(QString::fromUtf8(state)).captured(1);
}

} // namespace

class QuitSignalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalsBecomeOneRequest_data()
    {
        QTest::addColumn<int>("number");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGINT") << SIGINT;
        QTest::addRow("SIGHUP") << SIGHUP;
    }

    void signalsBecomeOneRequest()
    {
        QFETCH(int, number);
        {
            // The inner block ends the object's life before the handler is examined below.
            kelm::app::QuitSignals quit;
            // Must hold before raise(): with the default action still in place the signal would
            // kill the test program itself.
            QVERIFY(quit.installed());
            QSignalSpy requested(&quit, &kelm::app::QuitSignals::quitRequested);
            std::raise(number);
            // wait() only counts emissions that happen while it runs, so the request has to arrive
            // through the event loop after raise() has returned.
            QVERIFY(requested.wait(2000));
            QCOMPARE(requested.first().at(0).toInt(), number);
        }
        struct sigaction now = {};
        // A null new action only queries the current one.
        sigaction(number, nullptr, &now);
        QVERIFY(now.sa_handler == SIG_DFL); // put back once the object is gone
    }

    // The real program, recording, ended by a signal: it exits normally, the recording is
    // complete up to the signal and the last production is saved.
    void programEndsInOrder_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suffix");
        QTest::addRow("SIGTERM, transport stream") << SIGTERM << "FFMPEG" << "ts";
        QTest::addRow("SIGINT, MP4") << SIGINT << "MP4" << "mp4";
        QTest::addRow("SIGHUP, MP3") << SIGHUP << "MP3" << "mp3";
    }

    void programEndsInOrder()
    {
        QFETCH(int, number);
        QFETCH(QString, format);
        QFETCH(QString, suffix);
        if (QStandardPaths::findExecutable("ffprobe").isEmpty())
            QSKIP("ffprobe is not installed");
        ProgramHome home;
        const QString settingsDir = home.dir.filePath("settings");
        const QString folder = home.dir.filePath("recordings");
        {
            // The block destroys the QSettings object, which writes the file before the program
            // starts and reads it.
            QSettings ini(settingsDir + "/VASK/VASK.ini", QSettings::IniFormat);
            kelm::OutputsConfig outputs;
            outputs.recordingFormat = format;
            // Asks for a WAV beside the main recording; the transport stream row checks it at the
            // end.
            outputs.recordingWav = true;
            ini.setValue("outputs/config", outputs.toJson());
            ini.setValue("recording/folder", folder);
            ini.setValue("recording/configured", true);
            ini.setValue("display/outputSize", QSize(320, 180));
            ini.setValue("display/frameRate", 25.0);
        }
        QProcess program;
        // KELM_TEST_RECORD takes the place of a start command, as the API is switched off in this
        // run.
        program.setProcessEnvironment(home.environment(
            {{"VASK_SETTINGS_DIR", settingsDir}, {"KELM_TEST_RECORD", "1"}}));
        program.setWorkingDirectory(home.dir.path());
        program.start(VASK_BINARY, {"--no-api", "--audio-device", "none"});
        QVERIFY(program.waitForStarted());
        QString file;
        QDeadlineTimer deadline(60000);
        while (file.isEmpty() && !deadline.hasExpired() && program.state() == QProcess::Running) {
            // Serves as a 200 ms pause between looks at the log, and returns early if the program
            // ends.
            program.waitForFinished(200);
            file = testRecordingFile(home.logText());
        }
        QVERIFY2(!file.isEmpty(), home.logText().right(2000).constData());
        QVERIFY2(file.endsWith("." + suffix), qPrintable(file));
        // Five seconds: on a loaded machine the sanitizer program's mixer may fall a second
        // behind and jump ahead once, and the sound must still pass two seconds.
        QTest::qWait(5000);
        ::kill(pid_t(program.processId()), number);
        QVERIFY(program.waitForFinished(60000));
        // A process killed by the signal itself would be reported as CrashExit, so this shows that
        // the program handled it.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // For SIGTERM, number 15 on Linux, the expected text is "signal 15: closing".
        QVERIFY2(home.logText().contains(QByteArray(QByteArray("signal ") + QByteArray::number(number) + ": closing")),
                 home.logText().right(2000).constData());

        QVERIFY(QFile::exists(home.dir.filePath("data/VASK/VASK/LastPreset.vask")));
        const QByteArray errors = decodeErrors(file);
        QVERIFY2(errors.isEmpty(), errors.constData());
        // The audio stream is measured because all three formats have one; the MP3 has no picture.
        const double seconds = probe(file, "a", "duration").toDouble();
        QVERIFY2(seconds > 2.0, qPrintable(QString::number(seconds)));
        if (suffix != "mp3") {
            // A transport stream stores no frame count, so there a recognised codec name is
            // accepted instead.
            QVERIFY(probe(file, "v", "nb_frames").toInt() > 0 || probe(file, "v", "codec_name").size() > 0);
        }
        if (suffix == "ts") { // the side WAV is complete too
            // Cuts the two letters "ts" and keeps the dot, so "a.ts" becomes "a.wav".
            const QString wav = file.left(file.size() - 2) + "wav";
            QVERIFY2(probe(wav, "a", "duration").toDouble() > 2.0, qPrintable(wav));
        }
    }

    // An operator's run: the production has unsaved changes (the window's close would ask
    // whether to save them) and a recording runs, both through the HTTP API. SIGTERM ends it
    // within seconds with the recording playable and the production kept as the last one.
    void unsavedProductionEndsWithoutAQuestion()
    {
        if (QStandardPaths::findExecutable("ffprobe").isEmpty() || QStandardPaths::findExecutable("curl").isEmpty())
            QSKIP("ffprobe and curl are needed");
        ProgramHome home;
        const QString settingsDir = home.dir.filePath("settings");
        const QString folder = home.dir.filePath("recordings");
        const quint16 port = freePort();
        QVERIFY(port != 0);
        {
            QSettings ini(settingsDir + "/VASK/VASK.ini", QSettings::IniFormat);
            ini.setValue("recording/folder", folder);
            ini.setValue("recording/configured", true);
            ini.setValue("display/outputSize", QSize(320, 180));
            ini.setValue("display/frameRate", 25.0);
            ini.setValue("api/enabled", true);
            ini.setValue("api/port", port);
            ini.setValue("api/bindAddress", "127.0.0.1");
            ini.setValue("api/tcpEnabled", false);
        }
        QProcess program;
        program.setProcessEnvironment(home.environment({{"VASK_SETTINGS_DIR", settingsDir}}));
        program.setWorkingDirectory(home.dir.path());
        program.start(VASK_BINARY, {"--audio-device", "none"});
        QVERIFY(program.waitForStarted());
        const auto call = [port](const QString &function, const QString &value = {}) {
            return callApi(port, {{"Function", function}, {"Value", value}});
        };
        QDeadlineTimer deadline(90000);
        // A call without a function returns the state document, so status 200 shows that the
        // server is up. The loop also ends when the program exits or time runs out.
        while (callApi(port, {}).status != 200 && !deadline.hasExpired() && program.state() == QProcess::Running)
            program.waitForFinished(200);
        // Asks once more, because the loop may have ended for one of the other reasons.
        QVERIFY2(callApi(port, {}).status == 200, home.logText().right(2000).constData());

        // Adding an input changes the production without saving it, which is the condition this
        // test is about.
        QCOMPARE(call("AddInput", "Colour|red").status, 200); // not saved anywhere yet
        // The libraries may still load in the first seconds; the start is refused until then.
        while (call("StartRecording").status != 200 && !deadline.hasExpired())
            program.waitForFinished(200);
        QByteArray state = callApi(port, {}).body;
        // Five seconds, for the same reason as above.
        while (recordingAttribute(state, "duration").toDouble() < 5 && !deadline.hasExpired()) {
            program.waitForFinished(200);
            state = callApi(port, {}).body;
        }
        // Confirms that the recording is still running when the signal is sent, not merely that it
        // once started.
        QVERIFY2(state.contains(">True</recording>"), state.constData());
        const QString file = recordingAttribute(state, "filename1");
        QVERIFY(!file.isEmpty());

        QElapsedTimer toExit;
        toExit.start();
        ::kill(pid_t(program.processId()), SIGTERM);
        // The wait is longer than the 15 seconds allowed below, so a slow exit is reported with
        // its measured time while a hang still comes to an end.
        const bool ended = program.waitForFinished(30000);
        const qint64 exitMs = toExit.elapsed();
        qInfo("SIGTERM to exit with a recording running: %lld ms", exitMs);
        if (!ended) {
            // Done before the check below, because a failing QVERIFY2 returns from the function at
            // once.
            program.kill();
            program.waitForFinished(5000);
        }
        QVERIFY2(ended, "the program did not end after SIGTERM");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(exitMs < 15000, qPrintable(QString::number(exitMs)));

        const QByteArray errors = decodeErrors(file);
        QVERIFY2(errors.isEmpty(), errors.constData());
        const double seconds = probe(file, "a", "duration").toDouble();
        QVERIFY2(seconds > 2.0, qPrintable(QString::number(seconds)));
        // No format is set in this run's settings, so this also pins the codec of the default
        // recording format.
        QCOMPARE(probe(file, "v", "codec_name"), QString("h264"));
        QProcess ffprobe;
        // For the test log only; nothing is asserted on this output.
        ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,width,height,duration,nb_frames",
                                  "-of", "compact", file});
        ffprobe.waitForFinished(60000);
        qInfo("recording after SIGTERM: %s\n%s", qPrintable(file), ffprobe.readAllStandardOutput().constData());
        QFile last(home.dir.filePath("data/VASK/VASK/LastPreset.vask"));
        QVERIFY(last.open(QIODevice::ReadOnly));
        // The added input was never saved by a command, so finding it here shows that the exit
        // itself wrote the production.
        QVERIFY2(last.readAll().contains("<input key="), "the unsaved input is in the last production");
    }
};

VASK_TEST_CLASS(QuitSignalsTest)
#include "tst_quitsignals.moc"
