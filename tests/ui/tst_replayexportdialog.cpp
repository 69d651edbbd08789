/*
 * Tests the replay export dialog from its event counts to the finished video file. The simpler
 * tests write events straight into the replay state, while those that really export first record
 * footage, so that the event covers times that exist on disk. The export goes on after the button
 * click returns, so these tests watch the manager's signals and wait for the finished signal
 * before checking the final status. State must be in place before the dialog is built, because its
 * counts and default choice come from it.
 */
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "replayuirig.h"
#include "ui/replay/replayexportdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::replay;
using replayui::ReplayUiRig;
using replayui::child;
using replayui::makeEvent;

namespace {

// "<codec>,<frames>" of the file's video stream as ffprobe counts them.
QString probeVideo(const QString &file)
{
    // The output is one bare CSV line such as "mjpeg,50". Frames are counted by reading the
    // stream, not taken from the file header.
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                            "stream=codec_name,nb_read_frames", "-of", "csv=p=0", file});
    // The text returned here has no "mjpeg," prefix, so the caller's check fails and prints it as
    // the reason.
    if (!probe.waitForFinished(60000))
        return QStringLiteral("timed out");
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// A rig with real recorded footage, for tests whose export must have frames to read.
struct ExportRig : ReplayUiRig
{
    // Start and end of the recorded footage in milliseconds; both stay 0 until recordAnEvent fills
    // them from the reader.
    qint64 firstMs = 0;
    qint64 lastMs = 0;

    // count slots of camera 1 recorded, and one event over all of them in list 1, selected.
    void recordAnEvent(int count)
    {
        addSession();
        QVERIFY(rig.call("ReplayStartRecording").ok);
        recordSlots(count);
        QVERIFY(rig.call("ReplayStopRecording").ok);
        // The rescan comes after recording has stopped, so that the reader knows the new footage
        // before it is asked for its time range.
        manager.reader().rescan();
        manager.reader().timeRange(&firstMs, &lastMs);
        QVERIFY(lastMs > firstMs);
        ReplayEventList &list = mutableReplay().lists[0];
        // The event takes its bounds from the reader, so it lies wholly inside the footage. The
        // check above makes sure its out point is after its in point, as an event with an earlier
        // out point counts as open and would not be exported.
        list.events << makeEvent(1, firstMs, lastMs);
        list.selectedIds << 1;
    }
};

} // namespace

class ReplayExportDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The counts come from the list of the shown channel; open events are not exported.
    void countsFollowTheShownList_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("selectedText");
        QTest::addColumn<QString>("allText");
        QTest::addColumn<bool>("selectedChecked");
        // Channel A shows list 0, where the selected id 9 matches no event, so the selected count
        // is 0 and "all" is preselected. Channel B shows list 4, whose single event is selected,
        // so both counts are 1 and "selected" is preselected.
        QTest::addRow("AB shows channel A's list") << "AB" << "선택 (0)" << "모두 (2)" << false;
        QTest::addRow("A") << "A" << "선택 (0)" << "모두 (2)" << false;
        QTest::addRow("B shows channel B's list") << "B" << "선택 (1)" << "모두 (1)" << true;
    }
    void countsFollowTheShownList()
    {
        QFETCH(QString, mode);
        QFETCH(QString, selectedText);
        QFETCH(QString, allText);
        QFETCH(bool, selectedChecked);
        SettingsSandbox sandbox;
        ReplayUiRig r;
        r.addSession();
        ReplayState &replay = r.mutableReplay();
        // Event 2 ends before it starts (3000 to 2500) and counts as open. Event 3 has equal in
        // and out points and still counts as complete, which gives 2 of the 3 events.
        replay.lists[0].events << makeEvent(1, 1000, 2000) << makeEvent(2, 3000, 2500) << makeEvent(3, 4000, 4000);
        replay.lists[0].selectedIds << 9; // no such event
        replay.lists[4].events << makeEvent(4, 1000, 2000);
        replay.lists[4].selectedIds << 4;
        replay.channels[1].listIndex = 4;
        // The mode is part of the function name, for example ReplaySelectChannelAB. It must run
        // before the dialog is built, which takes its counts from the shown channel.
        QVERIFY(r.rig.call("ReplaySelectChannel" + mode).ok);
        ReplayExportDialog dialog(r.engine(), &r.manager, nullptr);
        QCOMPARE(child<QRadioButton>(&dialog, "exportSelected")->text(), selectedText);
        QCOMPARE(child<QRadioButton>(&dialog, "exportAll")->text(), allText);
        QCOMPARE(child<QRadioButton>(&dialog, "exportSelected")->isChecked(), selectedChecked);
        QCOMPARE(child<QRadioButton>(&dialog, "exportAll")->isChecked(), !selectedChecked);
    }

    // The choices become the engine's export settings, the export runs with progress to its
    // end, and ffprobe reads the file it wrote.
    void exportsTheSelectedEventWithProgress()
    {
        SettingsSandbox sandbox;
        ExportRig r;
        r.recordAnEvent(50);
        ReplayExportDialog dialog(r.engine(), &r.manager, nullptr);
        dialog.show();
        QCOMPARE(child<QLineEdit>(&dialog, "exportFolder")->text(), QDir::toNativeSeparators(r.replay().session.folder));
        QVERIFY(child<QRadioButton>(&dialog, "exportSelected")->isChecked());
        const QString out = r.dir.filePath("out");
        // The blanks must be trimmed, or the file would not be found in the plain folder below.
        // The test does not create that folder; the export has to.
        child<QLineEdit>(&dialog, "exportFolder")->setText("  " + out + "  ");
        child<QLineEdit>(&dialog, "exportName")->setText("goal");
        auto *quality = child<QComboBox>(&dialog, "exportQuality");
        // Looked up by the stored key, which is also what the engine's option holds; the visible
        // label is translated.
        quality->setCurrentIndex(quality->findData("Avi"));
        QCOMPARE(quality->currentText(), QStringLiteral("AVI (모션 JPEG, 재압축 없음)"));
        auto *channels = child<QComboBox>(&dialog, "exportAudioChannels");
        channels->setCurrentIndex(channels->findText("4"));
        child<QCheckBox>(&dialog, "exportSeparate")->setChecked(false);

        // Both spies must exist before the click, since signals sent during it would otherwise be
        // missed.
        QSignalSpy progress(&r.manager, &ReplayManager::exportProgress);
        QSignalSpy finished(&r.manager, &ReplayManager::exportFinished);
        auto *button = child<QPushButton>(&dialog, "exportButton");
        button->click();
        const ReplayExportOptions &options = r.replay().exportOptions;
        QCOMPARE(options.name, QStringLiteral("goal"));
        QCOMPARE(options.quality, QStringLiteral("Avi"));
        QCOMPARE(options.audioChannels, 4);
        QVERIFY(!options.separate);
        auto *status = child<QLabel>(&dialog, "exportStatus");
        // A short export may already have ended here, so the running state is checked only while
        // no finished signal has come.
        if (finished.isEmpty()) {
            QCOMPARE(status->text(), QStringLiteral("내보내는 중..."));
            QVERIFY(!button->isEnabled());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        // The signal carries a success flag and then a text: the part shown after the status
        // prefix on success, the reason on failure.
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(status->text(), QStringLiteral("완료: ") + finished.first().at(1).toString());
        QCOMPARE(child<QProgressBar>(&dialog, "exportProgress")->value(), 100);
        QVERIFY(button->isEnabled());
        const QStringList files = QDir(out).entryList({"*.avi"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString probed = probeVideo(QDir(out).filePath(files.first()));
        QVERIFY2(probed.startsWith("mjpeg,"), qPrintable(probed));
        // Takes the number after the first comma. Fifty slots were recorded and 40 frames are
        // enough, so the test does not depend on an exact count; text that is not a number becomes
        // 0 and fails.
        QVERIFY2(probed.section(',', 1).toInt() >= 40, qPrintable(probed));
    }

    // Cancel during an export stops it and keeps the dialog open for its end; with nothing
    // running it closes the dialog.
    void cancelStopsARunningExport()
    {
        SettingsSandbox sandbox;
        ExportRig r;
        // Far more slots than the other test records, so that the export is still running when
        // cancel is pressed; the isExporting check below confirms it.
        r.recordAnEvent(400);
        ReplayExportDialog dialog(r.engine(), &r.manager, nullptr);
        dialog.show();
        child<QLineEdit>(&dialog, "exportFolder")->setText(r.dir.filePath("out"));
        auto *quality = child<QComboBox>(&dialog, "exportQuality");
        quality->setCurrentIndex(quality->findData("Avi"));
        QSignalSpy finished(&r.manager, &ReplayManager::exportFinished);
        child<QPushButton>(&dialog, "exportButton")->click();
        QVERIFY(r.manager.isExporting());
        child<QPushButton>(&dialog, "exportCancel")->click();
        QVERIFY(dialog.isVisible());
        // Cancel only asks the export to stop. The end arrives later through the same finished
        // signal as a normal one, and only then are the status, the bar and the button settled.
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        QCOMPARE(child<QLabel>(&dialog, "exportStatus")->text(), QStringLiteral("실패: Export cancelled."));
        QCOMPARE(child<QProgressBar>(&dialog, "exportProgress")->value(), 0);
        QVERIFY(child<QPushButton>(&dialog, "exportButton")->isEnabled());
        // The same button now closes the dialog, because no export is running any more.
        child<QPushButton>(&dialog, "exportCancel")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // An export that cannot start says why, and the dialog stays ready.
    void refusedStartIsShown()
    {
        SettingsSandbox sandbox;
        ReplayUiRig r;
        r.addSession();
        r.mutableReplay().lists[0].events << makeEvent(1, 3000, 2000); // still open
        ReplayExportDialog dialog(r.engine(), &r.manager, nullptr);
        // The refusal is known at once, so the status can be read right after the click without
        // waiting for a signal.
        child<QPushButton>(&dialog, "exportButton")->click();
        QCOMPARE(child<QLabel>(&dialog, "exportStatus")->text(), QStringLiteral("실패: There are no events to export."));
        QVERIFY(child<QPushButton>(&dialog, "exportButton")->isEnabled());
        // Without a manager cancel only closes.
        ReplayExportDialog alone(r.engine(), static_cast<QObject *>(nullptr));
        // Shown first, so that being hidden afterwards can only come from the cancel click.
        alone.show();
        child<QPushButton>(&alone, "exportCancel")->click();
        QVERIFY(!alone.isVisible());
    }
};

// The moc output is included after the class because the Q_OBJECT class lives in this source file.
VASK_TEST_CLASS(ReplayExportDialogTest)
#include "tst_replayexportdialog.moc"
