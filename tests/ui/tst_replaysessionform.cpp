/*
 * Drives the replay session form in its two modes. As a page of the add-input dialog, its choices
 * become one description string, from which the engine makes the replay input pair. In Configure
 * mode it is filled from an existing session, and applyChanges() sends the engine only the
 * differences. The tests find widgets by object name, pick items by their visible label and then
 * read the result from the engine state, QSettings or the files on disk. Each test that builds a
 * form creates the settings sandbox first, so that it outlives the rig and the form.
 */
#include "common/modalanswer.h"
#include "common/modulechangespy.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "replay/replaymodule.h"
#include "replay/replayreader.h"
#include "replay/replaysessionfile.h"
#include "replayuirig.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/replay/replaysessionform.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>

using namespace kelm;
using namespace kelm::replay;
using replayui::ReplayUiRig;

namespace {

// Never returns null: an unknown name ends the whole test program with that name in the message,
// so callers use the result unchecked.
QComboBox *box(QWidget *form, const char *name)
{
    auto *found = form->findChild<QComboBox *>(QLatin1String(name));
    if (!found)
        qFatal("no combo box %s", name);
    return found;
}

// Picks the item whose label is text, as the operator does.
void pick(QComboBox *combo, const QString &text)
{
    // findText() matches the whole label and its case by default, so "200" cannot pick a longer
    // number that contains it.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// The label must exist, since the result of findChild() is used unchecked.
QString labelText(QWidget *form, const char *name)
{
    return form->findChild<QLabel *>(QLatin1String(name))->text();
}

// Writes a one-byte file. Its folder must already exist, because opening a QFile does not create
// one.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class ReplaySessionFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The add-input dialog's device pages stay empty: no test here asks Qt Multimedia.
    void initTestCase()
    {
        ui::AddInputProviders quiet;
        quiet.audioInputs = [] { return QList<ui::AudioInputDevice>(); };
        quiet.cameras = [] { return QList<ui::CameraDevice>(); };
        // The call hands back the providers it replaces; they are kept until cleanupTestCase()
        // restores them.
        m_previous = ui::setAddInputProviders(quiet);
    }
    void cleanupTestCase() { ui::setAddInputProviders(std::move(m_previous)); }

    void textsOfTheDiskFigures_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("time");
        // Four cameras at 288 Mbps write 1152 Mbit, or 144 MB, each second. 144 GB therefore lasts
        // 1000 seconds, which is 16 minutes and 40 seconds.
        QTest::addRow("144 GB free at 4 x 288 Mbps") << qint64(144'000'000'000LL / 144'000'000) << "00:16:40";
        QTest::addRow("nothing") << qint64(0) << "00:00:00";
        // 360,061 seconds are 100 hours, 1 minute and 1 second. The hours neither wrap into days
        // nor get cut to two digits.
        QTest::addRow("hours past two digits") << qint64(100 * 3600 + 61) << "100:01:01";
    }
    void textsOfTheDiskFigures()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, time);
        QCOMPARE(recordableTimeText(seconds), time);
        // The figures are decimal gigabytes: 9,949,999,999 bytes are 9.95 GB less one byte and
        // show as 9.9, where binary units would give about 9.3. The larger value below shows
        // without a decimal.
        QCOMPARE(sessionSpaceText(9'949'999'999LL), QStringLiteral("9.9"));
        QCOMPARE(sessionSpaceText(12'345'678'901LL), QStringLiteral("12"));
        QCOMPARE(sessionSpaceText(0), QStringLiteral("0.0"));
    }

    // The add-input dialog's replay page opens with nothing chosen, so OK stays off.
    void newSessionStartsWithNothingChosen()
    {
        SettingsSandbox sandbox;
        // The recent folders have to be in the settings before the dialog builds its form.
        QSettings().setValue("replay/recentFolders", QStringList{"/shows/one", "/shows/two"});
        ReplayUiRig r;
        ui::InputSelectDialog dialog(int(r.rig.state().inputs.size()), nullptr, &r.engine());
        dialog.selectType(16);
        auto *form = dialog.findChild<ReplaySessionForm *>();
        QVERIFY(form);
        QVERIFY(!dialog.findChild<QPushButton *>("okButton")->isEnabled());
        QVERIFY(dialog.inputDescription().isEmpty());
        QComboBox *folder = box(form, "replayFolder");
        // Index 0 is the entry for no folder, so two recent folders make three items and the
        // second of them sits at index 2.
        QCOMPARE(folder->currentIndex(), 0);
        QCOMPARE(folder->count(), 3);
        QCOMPARE(folder->itemData(2).toString(), QStringLiteral("/shows/two"));
        // Without a folder there is no disk to measure: the label ends without a time, and the
        // space reads "0 GB" rather than the measured "0.0 GB" seen further down.
        QCOMPARE(labelText(form, "replayRecordableTime"), QStringLiteral("카메라 4대 @ 288 Mbps 기준 녹화 가능 시간"));
        QCOMPARE(labelText(form, "replaySessionSpace"), QStringLiteral("이 세션이 쓰는 디스크 공간 0 GB"));
        QVERIFY(!form->findChild<QPushButton *>("replayDeleteAll")->isEnabled());
        // Cameras offer none, the outputs, clips and the live inputs only, numbered as in the production.
        QStringList cameras;
        for (int i = 0; i < box(form, "replayCamera1")->count(); ++i)
            cameras << box(form, "replayCamera1")->itemText(i);
        // The numbers jump from 1 to 3 because input 2 is not offered. Cam B keeps its own number
        // instead of taking its place in this list.
        QCOMPARE(cameras, (QStringList{"없음", "출력 1", "출력 2", "출력 3", "출력 4", "클립", "1 Cam A", "3 Cam B"}));

        // A folder that does not exist yet takes its figures from the nearest existing parent.
        form->selectFolder(r.dir.filePath("not/there/yet"));
        QVERIFY(dialog.findChild<QPushButton *>("okButton")->isEnabled());
        // The free space depends on the machine, so only the form of the time is checked, with two
        // or more digits for the hours.
        QVERIFY(labelText(form, "replayRecordableTime").contains(QRegularExpression(" \\d{2,}:\\d\\d:\\d\\d$")));
        // This figure may arrive only after the event loop has run, so it is polled instead of
        // read once.
        QTRY_COMPARE(labelText(form, "replaySessionSpace"), QStringLiteral("이 세션이 쓰는 디스크 공간 0.0 GB"));
        QVERIFY(form->findChild<QPushButton *>("replayDeleteAll")->isEnabled());
    }

    // From the dialog to a recording replay: the description the form writes makes the input
    // pair, and both chosen cameras record.
    void addInputDialogMakesARecordingReplay()
    {
        SettingsSandbox sandbox;
        ReplayUiRig r;
        const QString folder = r.dir.filePath("Final");
        {
            ui::InputSelectDialog dialog(int(r.rig.state().inputs.size()), nullptr, &r.engine());
            dialog.selectType(16);
            auto *form = dialog.findChild<ReplaySessionForm *>();
            // chooseFolder() also enters the path in the recent folders, which are checked after
            // the dialog has closed.
            form->chooseFolder(folder);
            pick(box(form, "replayResolution"), "720x480");
            pick(box(form, "replayFrameRate"), "PAL 50p");
            pick(box(form, "replayQuality"), "SQ");
            pick(box(form, "replayCamera1"), "1 Cam A");
            pick(box(form, "replayCamera2"), "3 Cam B");
            pick(box(form, "replayCamera3"), "출력 2");
            pick(box(form, "replayEventDuration"), "1000");
            // The description spells out every option, including those left alone: the unused
            // cameras are written as None and the untouched transitions as Fade,500. Inputs are
            // named by key, not by the number shown in the list.
            QCOMPARE(dialog.inputDescription(),
                     QStringLiteral("Replay|%1|Resolution=720x480|FrameRate=50p|Quality=SQ|Buffer=1|AutoDelete=False|"
                                    "Camera1=%2|Camera2=%3|Camera3=Output2|Camera4=None|Camera5=None|Camera6=None|"
                                    "Camera7=None|Camera8=None|AudioSource=Camera1|MasterChannels=Master|"
                                    "InTransition=Fade,500|OutTransition=Fade,500|EventTransition=Fade,1000|"
                                    "MatchSpeed=False")
                         .arg(folder, r.camera1.toString(QUuid::WithoutBraces),
                              r.camera2.toString(QUuid::WithoutBraces)));
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Accepting the dialog adds nothing by itself. It only yields a description and a
            // position, and this call makes the inputs from them.
            const FunctionResult added = ui::addInputAt(r.engine(), dialog.inputDescription(), dialog.position());
            QVERIFY2(added.ok, qPrintable(added.message));
        }
        const ReplayState &replay = r.replay();
        QVERIFY(replay.hasInput);
        QCOMPARE(replay.session.folder, folder);
        QCOMPARE(replay.session.resolution, QSize(720, 480));
        // The array counts from 0 while the description counts from 1, so cameras[0] holds
        // Camera1.
        QCOMPARE(replay.session.cameras[0].input, r.camera1);
        QCOMPARE(replay.session.cameras[1].input, r.camera2);
        QCOMPARE(replay.session.cameras[2].kind, ReplayCameraSource::Output);
        QCOMPARE(replay.session.eventTransition.durationMs, 1000);
        // Both titles take the last part of the folder path, here "Final", followed by the channel
        // letter.
        QCOMPARE(r.engine().findInput(replay.inputAKey)->title, QStringLiteral("Final - A"));
        QCOMPARE(r.engine().findInput(replay.inputBKey)->title, QStringLiteral("Final - B"));
        QCOMPARE(QSettings().value("replay/recentFolders").toStringList(), QStringList{folder});

        QVERIFY(r.rig.call("ReplayStartRecording").ok);
        r.recordSlots(12);
        QVERIFY(r.rig.call("ReplayStopRecording").ok);
        // A separate reader on the folder shows what really reached the disk, independent of the
        // engine's own state.
        ReplayReader reader(folder);
        reader.rescan();
        // Both ends start at 0, so a folder without frames fails the check that last is greater
        // than first.
        qint64 first = 0;
        qint64 last = 0;
        reader.timeRange(&first, &last);
        QVERIFY(last > first);
        for (int camera : {1, 2}) {
            const FrameRef frame = reader.findFrame(camera, last);
            // A negative segment means that no frame was found for this camera.
            QVERIFY2(frame.segment >= 0, qPrintable(QString::number(camera)));
            QCOMPARE(reader.readFrame(camera, frame).size(), QSize(720, 480));
        }
    }

    // A browsed folder already in the list is selected, not added again, and moves to the front
    // of a recent list that never grows past ten.
    void recentFoldersStayUniqueAndShort()
    {
        SettingsSandbox sandbox;
        QStringList recent;
        for (int n = 1; n <= 10; ++n)
            recent << QStringLiteral("/shows/%1").arg(n);
        QSettings().setValue("replay/recentFolders", recent);
        ReplayUiRig r;
        ReplaySessionForm form(r.engine(), ReplaySessionForm::NewSession);
        QSignalSpy changed(&form, &ReplaySessionForm::changed);
        form.chooseFolder("/shows/7");
        QCOMPARE(box(&form, "replayFolder")->count(), 11);
        // Index 0 is the empty entry, so "/shows/7" sits at index 7. The box keeps its order and
        // its 11 items; only the stored list is reordered.
        QCOMPARE(box(&form, "replayFolder")->currentIndex(), 7);
        QCOMPARE(changed.count(), 1);
        QStringList expected = recent;
        // "/shows/7" is the seventh stored folder, at index 6, and moves to the front while the
        // others keep their order.
        expected.move(6, 0);
        QCOMPARE(QSettings().value("replay/recentFolders").toStringList(), expected);
        form.chooseFolder("/shows/new");
        // A folder the box did not hold goes in directly below the empty entry.
        QCOMPARE(box(&form, "replayFolder")->currentIndex(), 1);
        // The new folder would make eleven, so the last one, "/shows/10", drops out and ten
        // remain.
        expected.prepend("/shows/new");
        expected.removeLast();
        QCOMPARE(QSettings().value("replay/recentFolders").toStringList(), expected);
        QCOMPARE(form.config().folder, QStringLiteral("/shows/new"));
    }

    // In the configure dialog the form sends exactly what changed, and the engine takes it.
    void configureModeSendsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        // The number of settings that differ, each of which must cause exactly one replay change
        // in the engine.
        QTest::addColumn<int>("calls");
        QTest::addRow("nothing") << "" << 0;
        QTest::addRow("event transition duration only") << "eventDuration" << 1;
        QTest::addRow("quality and buffer") << "qualityBuffer" << 2;
        QTest::addRow("camera 2 and audio source") << "cameraAudio" << 2;
    }
    void configureModeSendsOnlyWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(int, calls);
        SettingsSandbox sandbox;
        ReplayUiRig r;
        r.addSession();
        ReplaySessionForm form(r.engine(), ReplaySessionForm::Configure);
        // Filling the form must not count as a change in itself; the row "nothing" expects no call
        // after it.
        form.setConfig(r.replay().session);
        // The folder and resolution are fixed once the session exists, while the quality can still
        // be changed.
        QVERIFY(!box(&form, "replayFolder")->isEnabled());
        QVERIFY(!box(&form, "replayResolution")->isEnabled());
        QVERIFY(box(&form, "replayQuality")->isEnabled());
        if (change == "eventDuration") {
            pick(box(&form, "replayEventDuration"), "200");
        } else if (change == "qualityBuffer") {
            pick(box(&form, "replayQuality"), "LQ");
            pick(box(&form, "replayBuffer"), "3");
        } else if (change == "cameraAudio") {
            pick(box(&form, "replayCamera2"), "3 Cam B");
            pick(box(&form, "replayAudioSource"), "마스터");
        }
        // This has to be a copy, because applyChanges() alters the session in place; after, below,
        // is a reference to the changed one.
        const ReplaySessionConfig before = r.replay().session;
        testing::ModuleChangeSpy replayChanged(&r.engine(), replay::change::module, replay::change::changed);
        // applyChanges() returns an error text, which is empty when the engine took everything.
        QCOMPARE(form.applyChanges(), QString());
        QCOMPARE(replayChanged.count(), calls);
        const ReplaySessionConfig &after = r.replay().session;
        QCOMPARE(after.eventTransition.durationMs, change == "eventDuration" ? 200 : 500);
        // The effect and duration belong to one setting, so changing the duration must carry the
        // old effect along.
        QCOMPARE(after.eventTransition.effect, before.eventTransition.effect);
        QCOMPARE(after.inTransition.durationMs, 500);
        QCOMPARE(after.quality, change == "qualityBuffer" ? QStringLiteral("LQ") : QStringLiteral("HQ"));
        QCOMPARE(after.bufferSec, change == "qualityBuffer" ? 3 : 1);
        // Camera 2 has no input in the rig's session, so a null key is the unchanged value in the
        // other rows.
        QCOMPARE(after.cameras[1].input, change == "cameraAudio" ? r.camera2 : QUuid());
        QCOMPARE(after.cameras[0].input, r.camera1);
        QCOMPARE(after.audioSource, change == "cameraAudio" ? QStringLiteral("Master") : QStringLiteral("Camera1"));
        QCOMPARE(after.folder, before.folder);
    }

    // A duration the list lacks is added on loading; a storage entry that is no volume's root
    // shows as the session folder, and accepting the storage dialog sends it back to the session.
    void loadedValuesOutsideTheListsSurvive()
    {
        SettingsSandbox sandbox;
        ReplayUiRig r;
        r.addSession();
        QVERIFY(r.rig.call("SetReplayProperty", {}, "OutTransition,Wipe,750").ok);
        QVERIFY(r.rig.call("SetReplayProperty", {}, "Storage2,/no/such/drive").ok);
        ReplaySessionForm form(r.engine(), ReplaySessionForm::Configure);
        form.setConfig(r.replay().session);
        QCOMPARE(box(&form, "replayOutDuration")->currentText(), QStringLiteral("750"));
        QCOMPARE(box(&form, "replayOutEffect")->currentData().toString(), QStringLiteral("Wipe"));
        QCOMPARE(form.config().outTransition.durationMs, 750);

        // Created after setConfig(), so that only the storage dialog is counted and not the
        // loading.
        QSignalSpy changed(&form, &ReplaySessionForm::changed);
        testing::answerNextModal<QDialog>([](QDialog *storage) {
            // The first entry stands for the session folder. The unknown path "/no/such/drive"
            // falls back to it.
            QCOMPARE(storage->findChild<QComboBox *>("storageCamera2")->currentIndex(), 0);
            QCOMPARE(storage->findChild<QComboBox *>("storageCamera2")->currentText(), QStringLiteral("세션"));
            storage->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        form.findChild<QPushButton *>("replayStorage")->click();
        QCOMPARE(changed.count(), 1);
        testing::ModuleChangeSpy replayChanged(&r.engine(), replay::change::module, replay::change::changed);
        QCOMPARE(form.applyChanges(), QString());
        // Only the storage entry differs from the session now. The 750 ms transition was loaded as
        // it stands and is not sent again.
        QCOMPARE(replayChanged.count(), 1);
        // Storage also counts from 0, so this is the Storage2 set above; an empty entry is how the
        // session folder is stored.
        QVERIFY(r.replay().session.storage[1].isEmpty());
        QCOMPARE(r.replay().session.outTransition.durationMs, 750);
    }

    // Deleting a new session's data removes its recordings and its events but keeps its options.
    void deleteAllOfANewSessionKeepsTheOptions()
    {
        SettingsSandbox sandbox;
        ReplayUiRig r;
        const QString folder = r.dir.filePath("Old");
        QDir().mkpath(folder + "/data");
        {
            ReplayState old;
            old.session.folder = folder;
            old.options.tags = QStringList{"goal", "foul"};
            old.lists[3].events << replayui::makeEvent(7, 1000, 2000);
            old.lists[3].selectedIds << 7;
            // One past the highest id in use, so a new event could not take the id 7 again.
            old.nextEventId = 8;
            QVERIFY(saveSessionFile(old));
        }
        // Two recording files, one in the folder and one in its data subfolder, and a third file
        // that is not a recording and has to survive.
        touch(folder + "/stream-1.mjpg");
        touch(folder + "/data/stream-1.idx");
        touch(folder + "/keep.txt");
        ReplaySessionForm form(r.engine(), ReplaySessionForm::NewSession);
        form.selectFolder(folder);
        QString question;
        // Set before the click, which does not return until the question has been answered.
        testing::answerNextModal<QMessageBox>([&question](QMessageBox *box) {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        form.findChild<QPushButton *>("replayDeleteAll")->click();
        // The question has to name the folder in the platform's own notation, with backslashes on
        // Windows.
        QVERIFY(question.contains(QDir::toNativeSeparators(folder)));
        QVERIFY(!QFile::exists(folder + "/stream-1.mjpg"));
        QVERIFY(!QFile::exists(folder + "/data/stream-1.idx"));
        QVERIFY(QFile::exists(folder + "/keep.txt"));
        // A fresh state that knows only the folder, so its events, counter and tags can come only
        // from the file.
        ReplayState reread;
        reread.session.folder = folder;
        QVERIFY(openSessionFile(reread));
        QVERIFY(reread.lists[3].events.isEmpty());
        // With the events gone, ids start from 0 again.
        QCOMPARE(reread.nextEventId, 0);
        QCOMPARE(reread.options.tags, (QStringList{"goal", "foul"}));
    }

private:
    ui::AddInputProviders m_previous;
};

VASK_TEST_CLASS(ReplaySessionFormTest)
#include "tst_replaysessionform.moc"
