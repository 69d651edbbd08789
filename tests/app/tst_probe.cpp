/*
 * Starts the built program as a child process with the option that probes the FFmpeg libraries,
 * and judges it by exit code, standard output and standard error. Success is exit code 0 with "ok"
 * and a newline; an unloadable library gives exit code 1 and a message naming the file. The cases
 * need FFmpeg libraries that the program can load on the machine running them.
 */
#include "common/testmain.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Runs the real program binary.
class ProgramTest : public QObject
{
    Q_OBJECT

private:
    static QProcess *run(const QString &program, const QStringList &args)
    {
        auto *p = new QProcess;
        p->start(program, args);
        return p;
    }

private Q_SLOTS:
    void probeLoadsFfmpeg()
    {
        QProcess p;
        p.start(VASK_BINARY, {"--probe-ffmpeg"});
        // waitForFinished() returns false on a timeout or a failed start, so a hanging probe fails
        // here after 30 seconds.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("ok\n"));
    }

    // The probe keeps no log: standard error stays free of the loader's lines unless the user asks
    // for them with QT_LOGGING_RULES, which wins over the program's own rules.
    void probeLogsNothingUnlessAsked_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("loaderLines");
        QTest::addRow("no rules") << QString() << false;
        QTest::addRow("asked for") << QStringLiteral("kelm.*.info=true;kelm.*.debug=true") << true;
    }
    void probeLogsNothingUnlessAsked()
    {
        QFETCH(QString, rules);
        QFETCH(bool, loaderLines);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables go, since QT_LOGGING_CONF names a rules file that could switch the lines
        // on just as well. The rest of the environment stays, as the program may need it to find
        // its libraries.
        env.remove("QT_LOGGING_RULES");
        env.remove("QT_LOGGING_CONF");
        if (!rules.isEmpty())
            env.insert("QT_LOGGING_RULES", rules);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(VASK_BINARY, {"--probe-ffmpeg"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // Logging must not leak into standard output, so the answer is the same in both rows.
        QCOMPARE(p.readAllStandardOutput(), QByteArray("ok\n"));
        const QByteArray err = p.readAllStandardError();
        if (loaderLines)
            QVERIFY2(err.contains("loading") && err.contains("FFmpeg ready:"), err.constData());
        else
            QVERIFY2(err.isEmpty(), err.constData());
    }

    void probeAnywhereAmongArguments()
    {
        QProcess p;
        // An unknown option and a file name come first; neither may stop the probe or turn the run
        // into a normal start.
        p.start(VASK_BINARY, {"--no-such-option", "some.vask", "--probe-ffmpeg"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("ok\n"));
    }

    // A broken copy of a library beside the program is the one loaded, and the probe says so.
    void probeReportsUnloadableLibraries()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath("vask");
        // The program is copied so that the broken library can lie beside it without touching the
        // build folder.
        QVERIFY(QFile::copy(VASK_BINARY, copy));
        QFile::setPermissions(copy, QFile::permissions(VASK_BINARY));
        QFile broken(dir.filePath("libavutil.so.57"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        // Closing writes the buffered bytes out before the child process looks at the file.
        broken.close();

        QProcess p;
        p.start(copy, {"--probe-ffmpeg"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        const QByteArray out = p.readAllStandardOutput();
        // The full path in the message proves that the file beside the copy was tried, and not one
        // installed on the system.
        const QByteArray expected = QByteArray("FFmpeg library ") + dir.filePath("libavutil.so.57").toUtf8() + " cannot be loaded";
        QVERIFY2(out.startsWith(expected), out.constData());
        // Unlike the "ok" answer, the failure text ends without a newline.
        QVERIFY(!out.endsWith('\n'));
    }
};

VASK_TEST_CLASS(ProgramTest)
#include "tst_probe.moc"
