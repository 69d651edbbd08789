/*
 * Covers recording and output start-up from the main window without real devices: engine functions
 * are replaced through the rig's standIn, and the tests read which calls arrived and what the
 * status bar says. Settings are prepared before the window is built where a test depends on them.
 * The text helpers for durations and recording state are checked directly, with no window.
 */
#include "common/testmain.h"
#include "media/outputs/recordinglog.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/main/recordingsetupdialog.h"
#include "ui/main/recordingtexts.h"
#include "ui/operatorlock.h"

#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

using namespace kelm;
using namespace commandstest;

// The outputs started at launch, the record button and its setup, and the recording texts.
class MainWindowOutputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void hms_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << qint64(0) << "00:00:00";
        // 65999 ms is cut down to 65 whole seconds, not rounded up to 66, giving one minute and
        // five.
        QTest::addRow("minute and five") << qint64(65999) << "00:01:05";
        // 25 h, 3 min and 9 s make 90189 s; hours run on past 24 instead of starting again at
        // zero.
        QTest::addRow("hours") << qint64(((25 * 60 + 3) * 60 + 9) * 1000) << "25:03:09";
        // A negative duration is shown as zero.
        QTest::addRow("negative") << qint64(-5000) << "00:00:00";
    }

    void hms()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(media::recordingDurationText(ms), text);
    }

    void recordingTextsHoldTimeRateAndDrops()
    {
        // Here the duration is in seconds, not milliseconds. The rate of 59.94 is shown rounded as
        // 60, followed by the 3 drops.
        const ui::RecordingTexts on = ui::recordingTexts(true, 65, 59.94, 3);
        QCOMPARE(on.main, QStringLiteral("00:01:05 60 3"));
        QVERIFY(on.detail.isEmpty());
        QCOMPARE(on.status, QStringLiteral("녹화 00:01:05"));
        // When not recording, the texts are empty even though a duration is passed in.
        const ui::RecordingTexts off = ui::recordingTexts(false, 65, 60, 0);
        QVERIFY(off.main.isEmpty() && off.status.isEmpty());
    }

    void firstRecordOpensTheSetupThenStarts()
    {
        WindowRig rig;
        // The replaced function leaves the recording state off, which is why the second toggle
        // below starts again instead of stopping.
        rig.standIn("StartRecording");
        const QString folder = rig.sandbox.path() + "/takes";
        whenModalOpens([folder](QWidget *modal) {
            auto *dialog = qobject_cast<QDialog *>(modal);
            QVERIFY(dialog);
            // The one path is split on accept: its directory becomes the folder and the file name
            // without .mp4 the stem.
            dialog->findChild<QLineEdit *>(QStringLiteral("recFile"))->setText(folder + QStringLiteral("/show.mp4"));
            dialog->accept();
        });
        rig.main().toggleRecording();
        QCOMPARE(rig.callNames(), QStringList{"StartRecording"});
        QVERIFY(rig.engine().settings().recordingConfigured);
        QCOMPARE(rig.engine().settings().recordingFolder, folder);
        QCOMPARE(rig.engine().settings().recordingStem, QStringLiteral("show"));
        // The choice must also reach QSettings, not just the engine's current settings.
        QCOMPARE(QSettings().value("recording/folder").toString(), folder);
        QVERIFY(QSettings().value("recording/configured").toBool());
        rig.main().toggleRecording(); // now set up: starts at once
        QCOMPARE(rig.callNames(), QStringList({"StartRecording", "StartRecording"}));
    }

    void stopWithoutConfirmationAndSetupWhileRecording()
    {
        Settings settings;
        // With confirmation off, stopping opens no question, so the last toggle can reach the
        // engine directly.
        settings.optionsConfirmRecording = false;
        WindowRig rig(settings);
        rig.standIn("StopRecording");
        rig.engine().mutableState().recording = true;
        rig.main().showRecordingSetup(false);
        QCOMPARE(rig.statusMessage(), QStringLiteral("녹화 중에는 녹화 설정을 바꿀 수 없습니다"));
        ui::operatorLocked = true;
        rig.main().toggleRecording();
        QCOMPARE(rig.statusMessage(), QStringLiteral("잠금 상태에서는 녹화를 멈출 수 없습니다"));
        // Both refusals, the setup while recording and the stop while locked, end in the window
        // without an engine call.
        QVERIFY(rig.calls.isEmpty());
        ui::operatorLocked = false;
        rig.main().toggleRecording();
        QCOMPARE(rig.callNames(), QStringList{"StopRecording"});
    }

    void configuredOutputsStartAndReportFailures()
    {
        Settings settings;
        settings.optionsStartExternal = true;
        settings.optionsStartSrt = true;
        // Indexes count from zero: entries 1 and 3 are passed to the engine as "1" and "3", while
        // the message calls the last one output 4.
        settings.outputs.net[1].srt = true;
        settings.outputs.net[3].srt = true;
        WindowRig rig(settings);
        rig.engine().setOutputsConfig(settings.outputs);
        rig.standIn("StartExternal", functionFailed("No device."));
        rig.standIn("StartSRTOutput", functionFailed("Port taken."));
        rig.main().startConfiguredOutputs();
        // The external output is tried within the call itself, so its failure is visible at once;
        // the SRT starts are waited for below.
        QCOMPARE(rig.statusMessage(), QStringLiteral("외부 출력을 시작하지 못했습니다: No device."));
        QTRY_COMPARE(rig.calls.size(), 3);
        QCOMPARE(rig.calls.at(1).value, QStringLiteral("1"));
        QCOMPARE(rig.calls.at(2).value, QStringLiteral("3"));
        // A later failure replaces the earlier one on the status bar, and the failed external
        // start did not hold back the SRT outputs.
        QCOMPARE(rig.statusMessage(), QStringLiteral("SRT 출력 4을 시작하지 못했습니다: Port taken."));
        // Leaves time for a repeated attempt to show up as a fourth call.
        QTest::qWait(700);
        QCOMPARE(rig.calls.size(), 3); // each output is tried once
    }
};

VASK_TEST_CLASS(MainWindowOutputsTest)
#include "tst_mainwindow_commands_outputs.moc"
