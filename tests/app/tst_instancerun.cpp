/*
 * Starts the real program as separate processes and follows the single-instance step through their
 * log output and exit codes. A first process is started and waited for, then a second one in the
 * same home either hands its preset over and ends, or runs on its own. The log texts are the
 * interface here, so rewording them in the program breaks these tests. Each test makes its own
 * ProgramHome, which keeps its processes apart from those of other tests.
 */
#include "common/testmain.h"
#include "programrun.h"

#include <QTest>

namespace {

// The start logs this once the single-instance step is behind it.
const QByteArray kStarted = "UI language:";

} // namespace

// One running program per user and settings folder; later starts hand their presets to it.
class InstanceRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartHandsPresetToFirst()
    {
        ProgramHome home;
        RunningProgram first(home, {});
        // The first process must be past its single-instance step before the second starts;
        // otherwise either of them could become the primary.
        QVERIFY2(first.waitForMessage(kStarted), first.messages().constData());

        // The second start gets the bare name show.vask, yet the messages hold the full path. The
        // path is completed before the hand-over, since the receiving process may have another
        // current folder.
        const QString preset = home.dir.filePath("show.vask");
        const ProgramRun second = runProgram(home, {"show.vask"});
        QVERIFY2(second.finished, second.err.constData());
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(second.err.contains(QByteArray("VASK runs already: " + preset.toUtf8() + " handed to it")), second.err.constData());
        // The second process ends before its start gets as far as the language message, so it does
        // not load a user interface just to pass a file on.
        QVERIFY(!second.err.contains(kStarted));
        QVERIFY2(first.waitForMessage(QByteArray("Handed over by a second VASK: " + preset.toUtf8())), first.messages().constData());
        // The queue hands it on to the main window once the start has ended.
        QVERIFY2(first.waitForMessage(QByteArray("Shell open: Open " + preset.toUtf8() + " from the system")), first.messages().constData());

        // A start without a preset sends an empty list, which asks the running program to show
        // itself.
        const ProgramRun front = runProgram(home, {});
        QCOMPARE(front.exitCode, 0);
        QVERIFY2(front.err.contains("VASK runs already: \"come to the front\" handed to it"), front.err.constData());
        QVERIFY(first.waitForMessage("Handed over by a second VASK: come to the front"));
    }

    void automatedRunsStandAlone_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode"); // -2: still running, stopped by the test
        QTest::addRow("quit-after") << QStringList{"--quit-after", "1"} << 0;
        QTest::addRow("new-instance") << QStringList{"--new-instance"} << -2;
        QTest::addRow("bench") << QStringList{"--bench", "1"} << 0;
        QTest::addRow("grab-settings") << QStringList{"--grab-settings", "shots"} << -2;
    }

    // Such a run neither hands its preset over nor takes one.
    void automatedRunsStandAlone()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        ProgramHome home;
        RunningProgram first(home, {});
        QVERIFY2(first.waitForMessage(kStarted), first.messages().constData());

        // The preset is added so that there is something to hand over; without it a wrong
        // hand-over of the file could go unnoticed.
        RunningProgram second(home, args + QStringList{"alone.vask"});
        QVERIFY2(second.waitForMessage(kStarted), second.messages().constData());
        if (exitCode == -2) {
            // Half a second past the start message shows that the process keeps running. These two
            // modes do not end by themselves within the test, so it stops them.
            QTest::qWait(500);
            QVERIFY(second.running());
            second.stop();
        } else {
            QVERIFY(second.waitForEnd(20000));
            QCOMPARE(second.exitCode(), exitCode);
        }
        QVERIFY2(!second.messages().contains("VASK runs already"), second.messages().constData());
        // Leaves time for a late message to reach the first log before its absence is checked.
        QTest::qWait(200);
        QVERIFY2(!first.messages().contains("Handed over"), first.messages().constData());
    }

    // The settings folder is part of the key, so two folders give two independent programs in one
    // home. A third start on settings-b must then reach the second process and leave the first
    // alone.
    void settingsFoldersRunSideBySide()
    {
        ProgramHome home;
        RunningProgram a(home, {}, {{"VASK_SETTINGS_DIR", home.dir.filePath("settings-a")}});
        QVERIFY2(a.waitForMessage(kStarted), a.messages().constData());
        RunningProgram b(home, {}, {{"VASK_SETTINGS_DIR", home.dir.filePath("settings-b")}});
        QVERIFY2(b.waitForMessage(kStarted), b.messages().constData());
        QVERIFY(a.running());
        QVERIFY(b.running());
        QVERIFY2(!b.messages().contains("VASK runs already"), b.messages().constData());
        // Starting beside another program is a normal case and must not log a message of the
        // single-instance step.
        QVERIFY2(!b.messages().contains("Single instance:"), b.messages().constData());

        // The same folder again finds the second one.
        const ProgramRun c = runProgram(home, {"b.vask"}, VASK_BINARY, {{"VASK_SETTINGS_DIR", home.dir.filePath("settings-b")}});
        QCOMPARE(c.exitCode, 0);
        QVERIFY(b.waitForMessage(QByteArray("Handed over by a second VASK: " + home.dir.filePath("b.vask").toUtf8())));
        QTest::qWait(200);
        QVERIFY(!a.messages().contains("Handed over"));
    }
};

VASK_TEST_CLASS(InstanceRunTest)
#include "tst_instancerun.moc"
