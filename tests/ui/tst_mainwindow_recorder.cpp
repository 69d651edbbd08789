// The main window with the MP4 recorder behind it: the footer's figures while recording, the
// recording information window, and the recording settings that reach the recorder.
#include "common/testmain.h"
#include "media/recorderfixture.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/main/recordinginfodialog.h"
#include "ui/main/recordingsetupdialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace recordertest;

namespace {

// The window on the monitor rig's engine and a recorder on sources the test drives.
struct RecorderWindowRig
{
    // Members are built from top to bottom and destroyed in reverse, so the order matters: the
    // sandbox surrounds everything else, and the window comes after the engine and recorder it
    // uses.
    SettingsSandbox sandbox;
    monitortest::MonitorRig engineRig;
    QTemporaryDir folder;
    // Needs the folder's path while it is being built, so the folder must stay declared above it.
    Bench bench{folder.path()};
    std::unique_ptr<ui::MainWindow> window;

    // The recorder is made before the window, which takes a pointer to it. Recorder, engine and
    // window all start from the same settings, so a test can copy the engine's settings and change
    // single fields.
    RecorderWindowRig()
    {
        commandstest::installSettingsStore();
        // The flag is global, so it is cleared here in case it is still set when a rig is built.
        ui::operatorLocked = false;
        Settings settings = smallRecording(folder.path());
        settings.recordingConfigured = true;
        bench.recorder = std::make_unique<media::Recorder>(*engineRig.engine, std::make_unique<FakeSources>(bench.sources),
                                                           settings);
        QObject::connect(bench.recorder.get(), &media::Recorder::message,
                         [this](const QString &text) { bench.messages << text; });
        engineRig.engine->applySettings(settings);
        window = std::make_unique<ui::MainWindow>(*engineRig.engine, engineRig.cache.get(), engineRig.render.get(),
                                                  settings, bench.recorder.get());
    }
    // The window refers to the engine and the recorder, so it has to go before them. The reset
    // states that order outright instead of leaving it to the member list.
    ~RecorderWindowRig() { window.reset(); }

    QString recordTooltip() const { return window->findChild<ui::FooterBar *>("footerBar")->recordButton->toolTip(); }
};

// The frames per second of the footer's "녹화 중 %1 · %2 fps · 드롭 프레임 %3"; -1 without one.
double footerFps(const QString &tooltip)
{
    // Takes the whole number between the two separators: a tooltip containing " · 30 fps · " gives
    // 30. Without a match the result is -1, which fails a "greater than zero" check just as 0
    // does.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(" · ([0-9]+) fps · ")).match(tooltip);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

} // namespace

class MainWindowRecorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When this check fails Qt Test runs none of the test functions, so a missing libav shows up
    // as one clear reason and not as a series of recording failures.
    void initTestCase()
    {
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
    }

    void footerAndInformationFollowTheRecorder()
    {
        RecorderWindowRig rig;
        QString error;
        QVERIFY2(rig.bench.start(&error), qPrintable(error));
        QVERIFY(rig.engineRig.engine->state().recording);
        playProgramme(rig.bench, 1.6);
        // The footer catches up only as events are processed, so the check is repeated for a while
        // instead of being made once.
        QTRY_VERIFY2(footerFps(rig.recordTooltip()) > 0, qPrintable(rig.recordTooltip()));

        bool enabled = false;
        // The handler must be set up before the menu opens, because showRecordingMenu does not
        // come back until the popup is closed. The popup is therefore closed whether or not the
        // action was found.
        commandstest::whenModalOpens([&enabled](QWidget *popup) {
            auto *info = popup->findChild<QAction *>("recordingInfoAction");
            enabled = info && info->isEnabled();
            if (info)
                info->trigger();
            popup->close();
        });
        rig.window->showRecordingMenu();
        // The flag starts as false, so this also fails if the handler never ran or the action is
        // missing.
        QVERIFY(enabled);
        auto *dialog = rig.window->findChild<ui::RecordingInfoDialog *>("recordingInfoDialog");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        const QString file = rig.bench.recorder->currentInfo().file;
        // Only the opening lines are known beforehand. The frame count and the rate depend on
        // timing, so they are parsed below and only have to be above zero.
        QVERIFY2(dialog->text().startsWith("파일: " + file + "\n크기: 320x180"), qPrintable(dialog->text()));
        const QRegularExpressionMatch frames = QRegularExpression("기록한 프레임: ([0-9]+)").match(dialog->text());
        QVERIFY2(frames.hasMatch() && frames.captured(1).toInt() > 0, qPrintable(dialog->text()));
        const QRegularExpressionMatch rate = QRegularExpression("초당: ([0-9.]+)").match(dialog->text());
        QVERIFY2(rate.hasMatch() && rate.captured(1).toDouble() > 0, qPrintable(dialog->text()));

        QVERIFY(rig.bench.stop());
        QVERIFY(!rig.engineRig.engine->state().recording);
    }

    // Recording settings changed elsewhere (the settings window, a production) reach the
    // recorder, but only once it no longer records.
    void recordingSettingsReachTheRecorder()
    {
        RecorderWindowRig rig;
        Settings changed = rig.engineRig.engine->settings();
        changed.recordingStem = QStringLiteral("evening");
        changed.recordingBitrateMbps = 3;
        changed.recordingNewFileEvery = 5;
        rig.engineRig.engine->applySettings(changed);
        // An idle recorder has the new values as soon as applySettings returns, since no events
        // are processed in between.
        QCOMPARE(rig.bench.recorder->settings.recordingStem, QStringLiteral("evening"));
        QCOMPARE(rig.bench.recorder->settings.recordingBitrateMbps, 3);
        QCOMPARE(rig.bench.recorder->settings.recordingNewFileEvery, 5);

        QString error;
        QVERIFY2(rig.bench.start(&error), qPrintable(error));
        changed.recordingStem = QStringLiteral("late");
        rig.engineRig.engine->applySettings(changed);
        // The engine already holds "late" while the recorder keeps "evening" for the recording in
        // progress. The held change arrives with the stop below.
        QCOMPARE(rig.bench.recorder->settings.recordingStem, QStringLiteral("evening"));
        playProgramme(rig.bench, 0.3);
        QVERIFY(rig.bench.stop());
        QCOMPARE(rig.bench.recorder->settings.recordingStem, QStringLiteral("late"));
        // The file keeps the name it was started with. If nothing was saved, value(0) gives an
        // empty string and the check fails without reading past the list.
        QVERIFY2(QFileInfo(rig.bench.savedFiles().value(0)).fileName().startsWith("evening - "),
                 qPrintable(rig.bench.savedFiles().join(',')));
    }

    // The operator types another folder and file name into the recording setup: the next
    // recording is written there under that name, and the file reads back.
    void setupChangesWhereTheNextRecordingGoes()
    {
        RecorderWindowRig rig;
        // The test does not create this folder, and its name contains a space, so the recording
        // has to cope with both.
        const QString folder = rig.folder.filePath(QStringLiteral("evening shows"));
        bool seen = false;
        commandstest::whenModalOpens([&](QWidget *modal) {
            auto *dialog = qobject_cast<ui::RecordingSetupDialog *>(modal);
            // Some other dialog is closed at once so that the call which opened it can return. The
            // flag then stays false and the test fails instead of hanging.
            if (!dialog) {
                modal->close();
                return;
            }
            seen = true;
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("recFile"));
            // Selecting everything first makes the typed path replace the suggested one instead of
            // being added to it.
            QTest::keyClick(file, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(file, folder + QStringLiteral("/news.mp4"));
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        rig.window->showRecordingSetup(false);
        QVERIFY(seen);
        // The typed path is split in two: everything before the last slash becomes the folder, and
        // "news.mp4" loses its extension to become the stem "news".
        QCOMPARE(rig.bench.recorder->settings.recordingFolder, folder);
        QCOMPARE(rig.bench.recorder->settings.recordingStem, QStringLiteral("news"));
        // The engine must receive the change too, or its settings would disagree with those of the
        // recorder.
        QCOMPARE(rig.engineRig.engine->settings().recordingFolder, folder);

        QString error;
        QVERIFY2(rig.bench.start(&error), qPrintable(error));
        playProgramme(rig.bench, 1.0);
        QVERIFY(rig.bench.stop());
        const QFileInfo saved(rig.bench.savedFiles().value(0));
        QCOMPARE(saved.absolutePath(), folder);
        QVERIFY2(saved.fileName().startsWith(QStringLiteral("news - ")), qPrintable(saved.fileName()));
        QCOMPARE(mediatest::probeField(saved.filePath(), "v", "width"), QStringLiteral("320"));
        // This counts frames actually read from the file, so a file with a proper header but no
        // pictures would fail here.
        QVERIFY(mediatest::probeField(saved.filePath(), "v", "nb_read_frames", true).toInt() > 0);
    }
};

VASK_TEST_CLASS(MainWindowRecorderTest)
#include "tst_mainwindow_recorder.moc"
