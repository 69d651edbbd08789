/*
 * Drives the main window and its settings dialog on a test engine and checks where a change ends
 * up: the saved store, the engine, the window's own copy and the status bar. Because the dialog
 * blocks while it is open, a test first arms a polled step that edits and closes it, then makes
 * the call that shows it, and checks only after that call has returned. The remaining tests cover
 * the command line of a restarted instance, the pictures taken of the settings pages, the
 * single-instance tool windows, and the footer and pause commands. Tests that need the whole
 * window build a WindowRig, whose sandbox and call list start fresh; the others make do with a
 * dialog and an engine.
 */
#include "app/i18n.h"
#include "common/testmain.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/main/shortcutpad.h"
#include "ui/main/topbar.h"
#include "ui/operatorlock.h"
#include "ui/settings/languagerestart.h"
#include "ui/settings/networkwindow.h"
#include "ui/settings/settingsdialog.h"
#include "ui/settings/settingsgrab.h"
#include "ui/settings/settingspages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace kelm;
using namespace commandstest;

namespace {

// Accepts the settings dialog once `edit` has changed it.
void editSettingsDialog(std::function<void(QWidget *)> edit)
{
    // Must be called before the window opens its dialog: the poll timer then fires inside the
    // dialog's own event loop. The edit is captured by value, so it is still there when the timer
    // runs later.
    whenModalOpens([edit](QWidget *modal) {
        auto *dialog = qobject_cast<ui::SettingsDialog *>(modal);
        QVERIFY(dialog);
        edit(dialog);
        dialog->accept();
    });
}

// Samples every third pixel in both directions and compares it with the top left one, so a 9 by 9
// picture is judged by 9 pixels. Detail that falls wholly between the samples goes unseen. The
// image must not be null, since pixel (0, 0) is read first.
bool oneFlatColour(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace

// The settings dialog, what its acceptance applies, and the restart for a new language.
class MainWindowSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Makes QStandardPaths hand out its test locations for configuration and data, away from the
    // user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pageNamesInRowOrder()
    {
        const QStringList names = ui::SettingsDialog::pageNames();
        QCOMPARE(names.size(), 19);
        QCOMPARE(names, ui::settingsPageNames());
        QCOMPARE(names.at(1), QStringLiteral("출력 / NDI / OMT / SRT"));
        // The row is looked up by page id and then read from the names, so ids and names have to
        // keep the same order.
        QCOMPARE(names.at(ui::settingsPageIds().indexOf(ui::AboutPage)), QStringLiteral("정보"));
        QCOMPARE(names.at(18), QStringLiteral("AI 연결"));
    }

    // A round trip through the widgets must lose nothing. The stored values differ in kind, and
    // 29.97 would expose a field that rounds to whole frames.
    void untouchedDialogGivesTheSameSettings()
    {
        SettingsSandbox sandbox;
        testing::EngineRig rig;
        Settings stored;
        stored.apiPort = 9001;
        stored.displayFrameRate = 29.97;
        stored.recordingStem = QStringLiteral("morning");
        stored.uiLanguage = QStringLiteral("de");
        stored.apiPassword = QStringLiteral("hunter2");
        ui::SettingsDialog dialog(stored, *rig.engine);
        QVERIFY(dialog.storeInto() == stored);
        // Widgets are found by object name, so renaming one breaks the lookup. One changed box
        // must show up in the returned settings.
        dialog.findChild<QCheckBox *>("options/startSrt")->setChecked(true);
        QVERIFY(dialog.storeInto().optionsStartSrt);
    }

    // The engine holds both bindings while the settings hold only F1. The dialog must list two and
    // not three: F1 from the settings, then F2, which only the production has; the engine's copy
    // of F1 is not repeated.
    void dialogEditsTheShortcutList()
    {
        SettingsSandbox sandbox;
        testing::EngineRig rig;
        Shortcut own{"F2", "Cut", {}, {}, 500, false, true};
        Shortcut fade;
        fade.key = QStringLiteral("F1");
        fade.function = QStringLiteral("Fade");
        rig.engine->setShortcuts({fade, own});
        // The settings' bindings first, then only the production's own from the engine.
        Settings settings;
        settings.shortcuts = {fade};
        ui::SettingsDialog dialog(settings, *rig.engine);
        const QList<Shortcut> list = dialog.shortcuts();
        QCOMPARE(list.size(), 2);
        QVERIFY(list.at(1).inPreset); // the production's binding keeps its flag
        QCOMPARE(dialog.storeInto().shortcuts.size(), 1); // and never reaches the store
    }

    // Only what changed is applied; the password tells the API, the port asks for a restart.
    void acceptanceAppliesTheChange()
    {
        WindowRig rig;
        QSignalSpy api(&rig.main(), &ui::MainWindow::apiSettingsChanged);
        // The password field is recognised by its echo mode instead of a name, so each field that
        // hides its text gets the same value.
        editSettingsDialog([](QWidget *dialog) {
            const QList<QLineEdit *> fields = dialog->findChildren<QLineEdit *>();
            for (QLineEdit *field : fields) {
                if (field->echoMode() == QLineEdit::Password)
                    field->setText(QStringLiteral("s3cret"));
            }
        });
        rig.main().showSettingsDialog(ui::WebControllerPage);
        QCOMPARE(api.count(), 1);
        QCOMPARE(api.at(0).at(0).value<Settings>().apiPassword, QStringLiteral("s3cret"));
        // An empty status bar shows that a new password takes effect without the restart notice.
        QVERIFY(rig.statusMessage().isEmpty());
        QCOMPARE(Settings::load().apiPassword, QStringLiteral("s3cret"));

        // A change the engine made on its own survives a dialog that did not touch it.
        Settings engineSettings = rig.engine().settings();
        // Changes the engine behind the window's back, so the window's own copy no longer matches.
        // Writing that whole copy back after the next dialog would undo this value.
        engineSettings.recordingStem = QStringLiteral("engine-own");
        rig.engine().applySettings(engineSettings);
        editSettingsDialog([](QWidget *dialog) { dialog->findChild<QSpinBox *>("api/port")->setValue(9100); });
        rig.main().showSettingsDialog();
        // Still the one signal from the password: a new port is announced through the status bar
        // and not through the API signal.
        QCOMPARE(api.count(), 1);
        QCOMPARE(rig.statusMessage(), QStringLiteral("일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다"));
        QCOMPARE(rig.engine().settings().apiPort, 9100);
        QCOMPARE(rig.engine().settings().recordingStem, QStringLiteral("engine-own"));
        // Engine and window must agree on the new port although it takes effect only after a
        // restart.
        QCOMPARE(rig.main().settings().apiPort, 9100);
    }

    void cancelledDialogChangesNothing()
    {
        WindowRig rig;
        // The port is edited before the dialog is rejected, so there is a real change to throw
        // away. The rig starts from default settings, which is why the checks compare with a
        // default-made object.
        whenModalOpens([](QWidget *dialog) {
            dialog->findChild<QSpinBox *>("api/port")->setValue(9200);
            qobject_cast<QDialog *>(dialog)->reject();
        });
        rig.main().showSettingsDialog();
        QCOMPARE(Settings::load().apiPort, Settings().apiPort);
        QCOMPARE(rig.engine().settings().apiPort, Settings().apiPort);
    }

    // The expected list is the old one without the program name and without any language option,
    // followed by one --new-instance. For vask --language en --no-api, the name goes, the option
    // takes its value "en" with it, and --no-api stays in front of --new-instance.
    void restartArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("restart");
        QTest::addRow("plain") << QStringList{"vask", "show.vask"} << QStringList{"show.vask", "--new-instance"};
        QTest::addRow("option and value") << QStringList{"vask", "--language", "en", "--no-api"}
                                          << QStringList{"--no-api", "--new-instance"};
        QTest::addRow("single dash") << QStringList{"vask", "-language", "ja"} << QStringList{"--new-instance"};
        // Here the value is part of the option, so the next argument is a production file and has
        // to survive.
        QTest::addRow("with equals") << QStringList{"vask", "--language=de", "a.vask"}
                                     << QStringList{"a.vask", "--new-instance"};
        // With nothing after the option there is no value to skip, and the list must not be read
        // past its end.
        QTest::addRow("value missing") << QStringList{"vask", "--language"} << QStringList{"--new-instance"};
        // The flag is already there and must not appear twice.
        QTest::addRow("already separate") << QStringList{"vask", "--new-instance"} << QStringList{"--new-instance"};
    }

    void restartArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, restart);
        QCOMPARE(ui::restartArguments(arguments), restart);
    }

    void postponedLanguageChangeIsTold()
    {
        WindowRig rig;
        // The services are handed in as functions and stay set for the whole process until they
        // are replaced.
        ui::setLanguageServices(&i18n::chooseLanguage, &i18n::translateFor);
        qputenv("KELM_TEST_LANGUAGE_PROMPT", "1");
        editSettingsDialog([](QWidget *dialog) {
            auto *combo = dialog->findChild<QComboBox *>("ui/language");
            // Selects by the language code stored with the entry, which does not depend on how the
            // language is named on screen.
            combo->setCurrentIndex(combo->findData(QStringLiteral("ja")));
        });
        rig.main().showSettingsDialog();
        // Variable and services are put back before the checks, because a failing QCOMPARE leaves
        // the function at once and would pass them on to later tests.
        qunsetenv("KELM_TEST_LANGUAGE_PROMPT");
        ui::setLanguageServices({}, {});
        QCOMPARE(rig.statusMessage(), QStringLiteral("언어는 다음에 시작할 때 바뀝니다"));
        QVERIFY(!ui::restartRequested());
    }

    void grabWritesEveryPage()
    {
        SettingsSandbox sandbox;
        testing::EngineRig rig;
        const QString folder = sandbox.path() + "/shots";
        const QStringList files = ui::grabSettingsPages(folder, *rig.engine, nullptr);
        // One picture per page, numbered from 01 with two digits, so 19 pages end at
        // settings_19.png.
        QCOMPARE(files.size(), 19);
        QVERIFY(files.first().endsWith("/settings_01.png"));
        QVERIFY(files.last().endsWith("/settings_19.png"));
        for (const QString &file : files) {
            const QImage image(file);
            // The null check has to come first, as the colour test reads a pixel straight away. A
            // picture of a single colour counts as a page that was not drawn.
            QVERIFY2(!image.isNull() && !oneFlatColour(image), qPrintable(file));
        }
    }

    void toolWindowsAreOneEach()
    {
        WindowRig rig;
        rig.main().showShortcutPad();
        rig.main().showShortcutPad();
        QCOMPARE(rig.main().findChildren<ui::ShortcutPadDialog *>().size(), 1);
        rig.main().showNetworkWindow();
        rig.main().showNetworkWindow();
        QCOMPARE(rig.main().findChildren<ui::netui::NetworkWindow *>().size(), 1);
        // Closing deletes it; the next request makes a new one.
        rig.main().findChild<ui::netui::NetworkWindow *>()->close();
        // Waits with an event loop, since the window is not expected to be gone the moment close()
        // returns.
        QTRY_COMPARE(rig.main().findChildren<ui::netui::NetworkWindow *>().size(), 0);
        rig.main().showNetworkWindow();
        QCOMPARE(rig.main().findChildren<ui::netui::NetworkWindow *>().size(), 1);
    }

    void snapshotSaysSavedOnlyWhenItCanBe()
    {
        WindowRig rig;
        rig.main().takeSnapshot();
        QCOMPARE(rig.statusMessage(), QStringLiteral("스냅샷을 문서/VASK/Snapshots 폴더에 저장했습니다"));
        // A file where the snapshots folder should be: the picture could not be written.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The folder from the first snapshot has to go before a plain file can take its name; with
        // that file in place no Snapshots folder can be made below it.
        QVERIFY(QDir(documents + "/VASK").removeRecursively());
        SettingsSandbox::writeText(documents + "/VASK", "not a folder");
        rig.main().takeSnapshot();
        // Only the start is compared because the reason that follows can vary.
        QVERIFY2(rig.statusMessage().startsWith(QStringLiteral("스냅샷을 저장하지 못했습니다: ")),
                 qPrintable(rig.statusMessage()));
        // A write that fails in the background, after the answer, reaches the status bar too.
        Q_EMIT rig.engineRig.render->snapshotFailed(QStringLiteral("/tmp/x.png"));
        QCOMPARE(rig.statusMessage(), QStringLiteral("스냅샷 파일을 쓰지 못했습니다: /tmp/x.png"));
    }

    void footerButtonsRunTheirCommands()
    {
        WindowRig rig;
        auto *footer = rig.main().findChild<ui::FooterBar *>();
        QVERIFY(footer);
        // The lock is a global shared by the whole process; the second click releases it again.
        footer->lockButton->click();
        QVERIFY(ui::operatorLocked);
        footer->lockButton->click();
        QVERIFY(!ui::operatorLocked);
        // The failing answer has a text of its own, so finding exactly that text in the status bar
        // shows that the window passes on the engine's error unchanged.
        rig.standIn("StartPlayList", functionFailed("The play list is empty."));
        footer->playListButton->click();
        QCOMPARE(rig.statusMessage(), QStringLiteral("The play list is empty."));
        // The state is written directly, so markChanged has to announce it. The colour is read
        // right after, without waiting for events.
        rig.engine().mutableState().playListRunning = true;
        rig.engine().markChanged();
        QCOMPARE(footer->playListButton->backgroundColour(), QColor(192, 32, 32));
        // The starting mode is remembered instead of assumed; the click only has to flip it.
        const bool basic = rig.main().isBasicMode();
        rig.main().findChild<ui::TopBar *>()->modeButton->click();
        QCOMPARE(rig.main().isBasicMode(), !basic);
    }

    // With nothing playing no call may be made at all. With inputs 1 and 3 playing there are
    // exactly two calls, in input order, each naming its input by key without braces.
    void pauseReachesOnlyPlayingInputs()
    {
        WindowRig rig;
        rig.standIn("Pause");
        rig.main().pauseAllInputs();
        QVERIFY(rig.calls.isEmpty());
        rig.engineRig.input(1).playing = true;
        rig.engineRig.input(3).playing = true;
        rig.main().pauseAllInputs();
        QCOMPARE(rig.callNames(), QStringList({"Pause", "Pause"}));
        QCOMPARE(rig.calls.at(0).input, rig.engineRig.key(1).toString(QUuid::WithoutBraces));
        QCOMPARE(rig.calls.at(1).input, rig.engineRig.key(3).toString(QUuid::WithoutBraces));
    }
};

VASK_TEST_CLASS(MainWindowSettingsTest)
#include "tst_mainwindow_commands_settings.moc"
