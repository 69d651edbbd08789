/*
 * Runs the main window's preset commands against a rigged engine and checks what the operator
 * would notice: files on disk, status bar messages, menu entries and the functions the engine was
 * asked to run. Most tests save a production to the rig's sandbox, alter the live state or the
 * files, then open again and compare. Dialogs block the command that opens them, so their answers
 * are registered with whenModalOpens before that command is called. Status texts are compared
 * literally, so rewording one in the window means changing it here too.
 */
#include "common/testmain.h"
#include "media/memorybudget.h"
#include "preset/missingfiles.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/fileopen/openqueue.h"
#include "ui/main/missingfilesdialog.h"
#include "ui/main/presetcommands.h"
#include "ui/operatorlock.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

using namespace kelm;
using namespace commandstest;

// New, open, save, the recent list and the autosave of the last production.
class MainWindowPresetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode moves QStandardPaths to separate test locations, so the autosaved file does not
    // land among the user's real data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Deleting the file between calls turns it into a probe: if it exists again, the last autosave
    // wrote it.
    void autosaveRewritesOnlyAChangedProduction()
    {
        WindowRig rig;
        const QString last = preset::lastPresetPath();
        // The first autosave writes although the test has changed nothing, which sets the baseline
        // for the comparison after it.
        rig.main().autosaveLastPreset();
        QVERIFY(QFileInfo(last).isFile());
        QVERIFY(QFile::remove(last));
        rig.main().autosaveLastPreset(); // nothing changed: not written again
        QVERIFY(!QFileInfo(last).exists());
        // The title is edited in place, then announced through markInputsChanged; the next
        // autosave must take this as a change and write.
        rig.engineRig.input(2).title = QStringLiteral("Guest");
        rig.engine().markInputsChanged();
        rig.main().autosaveLastPreset();
        QVERIFY(QFileInfo(last).isFile());
        QVERIFY(SettingsSandbox::readText(last).contains("Guest"));
    }

    // A failed write must not count as saved, otherwise the unchanged production would be skipped
    // on the next attempt and never reach the disk.
    void failedAutosaveIsReportedAndRetried()
    {
        WindowRig rig;
        const QString last = preset::lastPresetPath();
        // A folder where the file should be: every write fails until it is gone.
        QVERIFY(QDir().mkpath(last));
        rig.main().autosaveLastPreset();
        QVERIFY2(rig.statusMessage().startsWith(QStringLiteral("마지막 프리셋 자동 저장 실패: ")),
                 qPrintable(rig.statusMessage()));
        // Clearing the message first means the next check can only be met by a second attempt that
        // fails and reports again.
        rig.clearStatusMessage();
        rig.main().autosaveLastPreset();
        QVERIFY(rig.statusMessage().startsWith(QStringLiteral("마지막 프리셋 자동 저장 실패: ")));
        QVERIFY(QDir(last).removeRecursively());
        // No edit was made since the failures, so this write happens purely because the production
        // is still unsaved.
        rig.main().autosaveLastPreset();
        QVERIFY(QFileInfo(last).isFile());
    }

    // With interactive mode off, even the first autosave, which otherwise always writes, leaves no
    // file.
    void automatedRunsNeverAutosave()
    {
        WindowRig rig;
        rig.main().setInteractive(false);
        rig.main().autosaveLastPreset();
        QVERIFY(!QFileInfo::exists(preset::lastPresetPath()));
    }

    // Each row gives the list before, the path used and the list expected after, newest first.
    void recentList_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("after");
        QTest::addRow("first") << QStringList() << "/a.vask" << QStringList{"/a.vask"};
        QTest::addRow("again to the top") << QStringList{"/b.vask", "/a.vask"} << "/a.vask"
                                          << QStringList{"/a.vask", "/b.vask"};
        // Paths are compared with their letter case, so /a.vask does not replace /A.vask and both
        // stay listed.
        QTest::addRow("letter case differs") << QStringList{"/A.vask"} << "/a.vask" << QStringList{"/a.vask", "/A.vask"};
        QStringList ten;
        for (int i = 1; i <= 10; ++i)
            ten << QStringLiteral("/%1.vask").arg(i);
        // Starting from /1 to /10, the first nine are kept and /new is put in front: ten entries
        // again, with /10 dropped from the end.
        QStringList pushed = ten.mid(0, 9);
        pushed.prepend(QStringLiteral("/new.vask"));
        QTest::addRow("eleventh pushes the oldest out") << ten << "/new.vask" << pushed;
    }

    void recentList()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(QStringList, after);
        QCOMPARE(ui::withRecentPreset(before, path), after);
    }

    void savingAndOpeningFillTheRecentMenu()
    {
        WindowRig rig;
        const QString show = rig.sandbox.path() + QStringLiteral("/show.vask");
        // Sets the target file that savePreset writes to; the status message below then names it.
        rig.engine().presetPath = show;
        QVERIFY(rig.main().savePreset());
        QCOMPARE(rig.statusMessage(), QStringLiteral("프리셋을 저장했습니다: show.vask"));
        const QString gone = rig.sandbox.path() + QStringLiteral("/gone.vask");
        // The file for this entry is never created. Since show is added after it, show must head
        // the list and appear once, even if it was listed before.
        rig.main().addRecentPreset(gone);
        rig.main().addRecentPreset(show);
        QCOMPARE(QSettings().value("presets/recent").toStringList(), QStringList({show, gone}));

        QMenu menu;
        rig.main().fillRecentPresetsMenu(&menu);
        QCOMPARE(menu.actions().size(), 2);
        QVERIFY(menu.actions().at(0)->isEnabled());
        QVERIFY(!menu.actions().at(1)->isEnabled()); // its file was never there

        // Changes the live title so that reopening the file has a visible effect: the stored
        // "Camera 1" must come back.
        rig.engineRig.input(1).title = QStringLiteral("Changed");
        rig.engine().markInputsChanged();
        // Marks the edit as saved; otherwise opening another production would first ask about
        // unsaved changes and block in a dialog.
        rig.presets->markProductionSaved();
        menu.actions().at(0)->trigger();
        QCOMPARE(rig.engineRig.state().inputs.at(0).title, QStringLiteral("Camera 1"));
        QCOMPARE(rig.statusMessage(), QStringLiteral("프리셋을 열었습니다: show.vask"));
    }

    // The lock keeps the production: no open, no last production, no recent entry.
    void lockRefusesReplacingTheProduction()
    {
        // Both a saved file and an autosave exist before the lock is set, so the refusals below
        // come from the lock and not from a lack of something to open.
        WindowRig rig;
        const QString show = rig.sandbox.path() + QStringLiteral("/locked.vask");
        rig.engine().presetPath = show;
        QVERIFY(rig.main().savePreset());
        rig.main().autosaveLastPreset();
        ui::operatorLocked = true;
        rig.main().openPreset();
        QCOMPARE(rig.statusMessage(), QStringLiteral("잠금 상태에서는 프리셋을 열 수 없습니다"));
        rig.main().openLastPreset();
        QCOMPARE(rig.statusMessage(), QStringLiteral("잠금 상태에서는 마지막 프리셋을 열 수 없습니다"));
        QMenu menu;
        rig.main().fillRecentPresetsMenu(&menu);
        // Nothing in the menu can be triggered while locked, although the saved file is there on
        // disk.
        QCOMPARE(menu.actions().size(), 1);
        QVERIFY(!menu.actions().at(0)->isEnabled());
        // The refusal happens in the window, before the engine is asked to run either function.
        QVERIFY(!rig.callNames().contains("OpenPreset") && !rig.callNames().contains("LastPreset"));
    }

    // An empty list still yields one entry, a disabled text, so the menu does not open blank.
    void emptyRecentMenu()
    {
        WindowRig rig;
        QMenu menu;
        rig.main().fillRecentPresetsMenu(&menu);
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().at(0)->text(), QStringLiteral("(최근 프리셋 없음)"));
        QVERIFY(!menu.actions().at(0)->isEnabled());
    }

    // Only the operator is asked about missing files; an API open takes them offline.
    void missingFilesAreAskedOnlyOfTheOperator()
    {
        // The production is saved while the picture exists and the picture is deleted afterwards,
        // so the file refers to a path that is no longer there.
        WindowRig rig;
        const QString picture = rig.sandbox.path() + QStringLiteral("/logo.png");
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        QVERIFY(rig.engine().executeFunction("AddInput", {}, "Image|" + picture, {}, {}, {}, OriginUser).ok);
        const QString show = rig.sandbox.path() + QStringLiteral("/missing.vask");
        rig.engine().presetPath = show;
        QVERIFY(rig.main().savePreset());
        QVERIFY(QFile::remove(picture));
        int asked = 0;
        // The counter shows which of the two opens raised the dialog: still 0 after the API call,
        // 1 after the operator's. Accepting without searching a folder leaves the input offline.
        whenModalOpens([&asked](QWidget *modal) {
            ++asked;
            QCOMPARE(modal->objectName(), QStringLiteral("missingFilesDialog"));
            qobject_cast<QDialog *>(modal)->accept();
        });
        // The same file and function as the operator's open; OriginApi is what suppresses the
        // question.
        const FunctionResult api = rig.engine().executeFunction("OpenPreset", {}, show, {}, {}, {}, OriginApi);
        QVERIFY(api.ok);
        QCOMPARE(asked, 0);
        QVERIFY(rig.engineRig.state().inputs.last().fileMissing);

        QVERIFY(rig.main().openPresetFile(show));
        QCOMPARE(asked, 1);
        // The status text differs from the plain success message, so the operator learns that
        // inputs are offline even though the open succeeded.
        QCOMPARE(rig.statusMessage(), QStringLiteral("프리셋을 열었습니다. 찾지 못한 파일의 입력은 오프라인입니다."));
    }

    // The operator's open of a production past the media memory budget says why on the status
    // bar and leaves the live production, its file name and the file as they were.
    void productionPastTheMemoryBudgetIsNotOpened()
    {
        WindowRig rig;
        auto &budget = rig.engineRig.addModule<media::MemoryBudgetModule>();
        const QString picture = rig.sandbox.path() + QStringLiteral("/logo.png");
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        // Three equal pictures make the demand easy to count against the budget set below.
        for (int i = 0; i < 3; ++i)
            QVERIFY(rig.engine().executeFunction("AddInput", {}, "Image|" + picture, {}, {}, {}, OriginUser).ok);
        const QString show = rig.sandbox.path() + QStringLiteral("/pictures.vask");
        rig.engine().presetPath = show;
        QVERIFY(rig.main().savePreset());
        QFile stored(show);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // Keeps the file's bytes to prove at the end that the refused open did not rewrite it.
        const QByteArray bytes = stored.readAll();
        stored.close();

        // Leaves the live production one input shorter than the stored one, so a replacement would
        // show in the input count.
        QVERIFY(rig.engine().executeFunction("RemoveInput", "1", {}, {}, {}, {}, OriginUser).ok);
        // Saving under another name gives the live production its own path and leaves no unsaved
        // changes to ask about.
        const QString live = rig.sandbox.path() + QStringLiteral("/live.vask");
        rig.engine().presetPath = live;
        QVERIFY(rig.main().savePreset());
        // Room for two pictures at the current display size: of the stored three, two fit and one
        // does not, which is the "(1)" expected in the message.
        budget.setBudget(2 * media::MemoryBudgetModule::inputCost(InputKind::Image,
                                                                  rig.engine().settings().displayOutputSize));
        const qsizetype inputs = rig.engineRig.state().inputs.size();

        // Has to be registered before the open. It also acts as a check, since Qt Test fails the
        // test if the expected warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("pictures\\.vask was not opened")));
        QVERIFY(!rig.main().openPresetFile(show));
        QVERIFY2(rig.statusMessage().startsWith(QStringLiteral("OpenPreset 실패: Not enough memory to open the "
                                                                "production")),
                 qPrintable(rig.statusMessage()));
        QVERIFY(rig.statusMessage().contains(QStringLiteral("Inputs that do not fit (1): input ")));
        QCOMPARE(rig.engineRig.state().inputs.size(), inputs);
        QCOMPARE(rig.engine().presetPath, live);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), bytes);
    }

    // Moves the picture instead of deleting it; its file name stays the same, so searching the new
    // folder can find it.
    void missingFilesFoundInAFolderAreRelinked()
    {
        WindowRig rig;
        const QString picture = rig.sandbox.path() + QStringLiteral("/logo.png");
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        QVERIFY(rig.engine().executeFunction("AddInput", {}, "Image|" + picture, {}, {}, {}, OriginUser).ok);
        const QString show = rig.sandbox.path() + QStringLiteral("/moved.vask");
        rig.engine().presetPath = show;
        QVERIFY(rig.main().savePreset());
        const QString elsewhere = rig.sandbox.path() + QStringLiteral("/media");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::rename(picture, elsewhere + QStringLiteral("/logo.png")));
        whenModalOpens([elsewhere](QWidget *modal) {
            auto *dialog = qobject_cast<ui::MissingFilesDialog *>(modal);
            QVERIFY(dialog);
            // The result is the number of files found, here the one picture; accepting then
            // applies the new path to the input.
            QCOMPARE(dialog->searchFolder(elsewhere), 1);
            dialog->accept();
        });
        QVERIFY(rig.main().openPresetFile(show));
        const InputItem &image = rig.engineRig.state().inputs.last();
        QVERIFY(!image.fileMissing);
        QCOMPARE(image.file, elsewhere + QStringLiteral("/logo.png"));
        // With nothing left missing, the ordinary success message appears instead of the offline
        // one.
        QCOMPARE(rig.statusMessage(), QStringLiteral("프리셋을 열었습니다: moved.vask"));
    }

    // The recording flag is set directly in the state, so no output has to run. The same call is
    // refused and then accepted with just that flag changed.
    void newPresetIsRefusedWhileRecording()
    {
        WindowRig rig;
        rig.engine().mutableState().recording = true;
        rig.main().newPreset();
        QCOMPARE(rig.statusMessage(), QStringLiteral("녹화 중에는 새 프리셋을 만들 수 없습니다"));
        QVERIFY(!rig.callNames().contains("NewPreset"));
        rig.engine().mutableState().recording = false;
        rig.main().newPreset();
        QCOMPARE(rig.callNames(), QStringList{"NewPreset"});
    }

    // Without an autosave the command reports that there is nothing to open and does not call the
    // engine: the final list holds a single LastPreset, from the second attempt.
    void lastPresetNeedsAnAutosave()
    {
        WindowRig rig;
        rig.main().openLastPreset();
        QCOMPARE(rig.statusMessage(), QStringLiteral("자동 저장된 마지막 프리셋이 아직 없습니다"));
        rig.main().autosaveLastPreset();
        rig.main().openLastPreset();
        QCOMPARE(rig.statusMessage(), QStringLiteral("마지막으로 자동 저장된 프리셋을 열었습니다"));
        QCOMPARE(rig.callNames(), QStringList{"LastPreset"});
    }

    // The announced edit makes the production unsaved, so newPreset must ask first; closing the
    // box counts as cancel and has to leave the edited title in place.
    void cancellingTheUnsavedQuestionChangesNothing()
    {
        WindowRig rig;
        rig.engineRig.input(1).title = QStringLiteral("Unsaved");
        rig.engine().markInputsChanged();
        whenModalOpens([](QWidget *box) { box->close(); }); // neither save nor discard
        rig.main().newPreset();
        QVERIFY(rig.calls.isEmpty());
        QCOMPARE(rig.engineRig.state().inputs.at(0).title, QStringLiteral("Unsaved"));
    }

    void severalFilesFromTheSystemOpenTheLast()
    {
        WindowRig rig;
        const QString show = rig.sandbox.path() + QStringLiteral("/evening.vask");
        rig.engine().presetPath = show;
        QVERIFY(rig.main().savePreset());
        ui::fileopen::ShellRequest request;
        request.path = show;
        // Two files skipped plus the one opened give the 3 named in the status message.
        request.skipped = 2;
        request.startup = true;
        QVERIFY(rig.main().handleShellRequest(request));
        QCOMPARE(rig.statusMessage(),
                 QStringLiteral("프리셋 3개를 한꺼번에 열려고 해서 마지막 파일만 열었습니다: evening.vask"));
    }
};

VASK_TEST_CLASS(MainWindowPresetsTest)
#include "tst_mainwindow_commands.moc"
