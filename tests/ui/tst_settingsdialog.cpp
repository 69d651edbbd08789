// The settings dialog frame and its own pages: import and export through an INI file, the
// defaults, the advanced toggle, what each page loads and stores, and what 확인 and 취소 do to
// the store, the engine and the window.
#include "common/testmain.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/settings/settingsdialog.h"
#include "ui/settings/settingspages.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace kelm;
using commandstest::whenModalOpens;

namespace {

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

// The dialog's own button, not one of the same text on a page that is not shown.
QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text && b->isVisibleTo(dialog))
            return b;
    }
    return nullptr;
}

// Answers the file dialog that the next click opens with path.
void chooseFile(const QString &path)
{
    whenModalOpens([path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept is protected
    });
}

// Presses the button of the message box that opens next, keeping its text.
void answerMessage(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    whenModalOpens([answer, text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        if (text)
            *text = box->text();
        QVERIFY(box->button(answer));
        box->button(answer)->click();
    });
}

void selectData(QComboBox *combo, const QVariant &data)
{
    combo->setCurrentIndex(combo->findData(data));
}

Shortcut binding(const char *key, const char *function, bool local)
{
    Shortcut shortcut;
    shortcut.key = QString::fromLatin1(key);
    shortcut.function = QString::fromLatin1(function);
    shortcut.inPreset = local;
    return shortcut;
}

} // namespace

class SettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void cleanup() { ui::setSettingsStorage({}); }

    // An export carries the edits not yet saved and no password; importing it into another
    // dialog brings them back, keeps that dialog's password and leaves its shortcuts alone.
    void exportThenImportRoundTrip()
    {
        SettingsSandbox sandbox;
        commandstest::installSettingsStore();
        testing::EngineRig rig;
        Settings stored;
        stored.apiPassword = QStringLiteral("first-secret");
        const QString file = sandbox.path() + "/out.ini";
        {
            ui::SettingsDialog dialog(stored, *rig.engine);
            selectData(child<QComboBox>(&dialog, "displayTheme"), QStringLiteral("navy"));
            child<QComboBox>(&dialog, "display/frameRate")->setCurrentIndex(2); // PAL 50p
            child<QSpinBox>(&dialog, "api/port")->setValue(9300);
            child<QLineEdit>(&dialog, "recording/folder")->setText(QStringLiteral("  /srv/recordings "));
            chooseFile(file);
            button(&dialog, "내보내기")->click();
        }
        {
            const QSettings ini(file, QSettings::IniFormat);
            QCOMPARE(ini.value("kelm/settingsVersion").toInt(), 1);
            QCOMPARE(ini.value("api/port").toInt(), 9300);
            QVERIFY(!ini.contains("api/password"));
            QVERIFY(!ini.allKeys().join(' ').contains("first-secret"));
        }

        Settings other;
        other.apiPassword = QStringLiteral("second-secret");
        other.shortcuts = {binding("F1", "Cut", false)};
        ui::SettingsDialog dialog(other, *rig.engine);
        chooseFile(file);
        button(&dialog, "가져오기")->click();
        const Settings imported = dialog.storeInto();
        QCOMPARE(imported.displayTheme, QStringLiteral("navy"));
        QCOMPARE(imported.displayFrameRate, 50.0);
        QCOMPARE(imported.apiPort, 9300);
        QCOMPARE(imported.recordingFolder, QStringLiteral("/srv/recordings"));
        QCOMPARE(imported.apiPassword, QStringLiteral("second-secret"));
        QCOMPARE(dialog.shortcuts(), other.shortcuts);
        QCOMPARE(imported.shortcuts, other.shortcuts);
    }

    void badImportChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("version 2") << QByteArray("[kelm]\nsettingsVersion=2\n[api]\nport=9400\n");
        QTest::addRow("no header") << QByteArray("[api]\nport=9400\n");
        QTest::addRow("not ini") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0garbage port=9400", 24);
    }

    void badImportChangesNothing()
    {
        QFETCH(QByteArray, content);
        SettingsSandbox sandbox;
        commandstest::installSettingsStore();
        testing::EngineRig rig;
        const QString file = sandbox.path() + "/bad.ini";
        SettingsSandbox::writeText(file, content);
        Settings stored;
        stored.apiPort = 9001;
        ui::SettingsDialog dialog(stored, *rig.engine);
        const Settings before = dialog.storeInto();
        QString warning;
        whenModalOpens([file, &warning](QWidget *modal) {
            auto *files = qobject_cast<QFileDialog *>(modal);
            QVERIFY(files);
            answerMessage(QMessageBox::Ok, &warning);
            files->selectFile(file);
            static_cast<QDialog *>(files)->accept();
        });
        button(&dialog, "가져오기")->click();
        QCOMPARE(warning, QStringLiteral("VASK 설정 파일이 아니거나 읽을 수 없습니다."));
        QVERIFY(dialog.storeInto() == before);
    }

    // 기본값 brings every page back to the installed values and keeps the production's own
    // shortcuts; nothing is saved by it.
    void defaultsKeepLocalShortcuts()
    {
        SettingsSandbox sandbox;
        testing::EngineRig rig;
        const Shortcut local = binding("F2", "Fade", true);
        rig.engine->setShortcuts({binding("F1", "Cut", false), local});
        Settings stored;
        stored.apiPort = 9001;
        stored.displayTheme = QStringLiteral("black");
        stored.shortcuts = {binding("F1", "Cut", false)};
        ui::SettingsDialog dialog(stored, *rig.engine);
        QCOMPARE(dialog.shortcuts().size(), 2);
        answerMessage(QMessageBox::No);
        button(&dialog, "기본값")->click();
        QCOMPARE(dialog.storeInto().apiPort, 9001);
        answerMessage(QMessageBox::Yes);
        button(&dialog, "기본값")->click();
        const Settings reset = dialog.storeInto();
        QCOMPARE(reset.apiPort, 8088);
        QCOMPARE(reset.displayTheme, QStringLiteral("graphite"));
        QVERIFY(reset.shortcuts.isEmpty());
        QCOMPARE(dialog.shortcuts(), QList<Shortcut>{local});
        QCOMPARE(Settings::load().apiPort, Settings().apiPort);
    }

    // 확인 saves the whole record and applies what changed: the theme at once, the frame rate,
    // folder and port in the store for the next start and in the engine's copy.
    void acceptAppliesThePages()
    {
        commandstest::WindowRig rig;
        ui::setTheme(QStringLiteral("graphite"));
        whenModalOpens([](QWidget *dialog) {
            selectData(child<QComboBox>(dialog, "displayTheme"), QStringLiteral("slate"));
            child<QComboBox>(dialog, "display/frameRate")->setCurrentIndex(0); // PAL 50i
            child<QLineEdit>(dialog, "recording/folder")->setText(QStringLiteral("/srv/shows"));
            child<QLineEdit>(dialog, "dataSources/folder")->setText(QStringLiteral(" /srv/tables "));
            child<QSpinBox>(dialog, "api/port")->setValue(8188);
            qobject_cast<QDialog *>(dialog)->accept();
        });
        rig.main().showSettingsDialog();
        const Settings saved = Settings::load();
        QCOMPARE(saved.displayTheme, QStringLiteral("slate"));
        QCOMPARE(saved.displayFrameRate, 25.0);
        QCOMPARE(saved.recordingFolder, QStringLiteral("/srv/shows"));
        QCOMPARE(saved.dataSourcesFolder, QStringLiteral("/srv/tables"));
        QCOMPARE(saved.apiPort, 8188);
        QCOMPARE(ui::currentThemeName(), QStringLiteral("slate"));
        QCOMPARE(rig.engine().settings().displayFrameRate, 25.0);
        QCOMPARE(rig.engine().settings().recordingFolder, QStringLiteral("/srv/shows"));
        QCOMPARE(rig.engine().settings().dataSourcesFolder, QStringLiteral("/srv/tables"));
        QCOMPARE(rig.main().settings().recordingFolder, QStringLiteral("/srv/shows"));
        QCOMPARE(rig.engine().settings().apiPort, 8188);
        QCOMPARE(rig.statusMessage(), QStringLiteral("일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다"));

        // Reopened, the page shows what was saved: 25 opens on "PAL 25p".
        whenModalOpens([](QWidget *dialog) {
            QCOMPARE(child<QComboBox>(dialog, "display/frameRate")->currentText(), QStringLiteral("PAL 25p"));
            QCOMPARE(child<QComboBox>(dialog, "displayTheme")->currentData().toString(), QStringLiteral("slate"));
            qobject_cast<QDialog *>(dialog)->reject();
        });
        rig.main().showSettingsDialog();
        ui::setTheme(QStringLiteral("graphite"));
    }

    void cancelAppliesNothing()
    {
        commandstest::WindowRig rig;
        const QString folderBefore = rig.engine().settings().recordingFolder;
        ui::setTheme(QStringLiteral("graphite"));
        whenModalOpens([](QWidget *dialog) {
            selectData(child<QComboBox>(dialog, "displayTheme"), QStringLiteral("navy"));
            child<QComboBox>(dialog, "display/frameRate")->setCurrentIndex(2);
            child<QLineEdit>(dialog, "recording/folder")->setText(QStringLiteral("/srv/other"));
            qobject_cast<QDialog *>(dialog)->reject();
        });
        rig.main().showSettingsDialog();
        const Settings saved = Settings::load();
        QCOMPARE(saved.displayTheme, Settings().displayTheme);
        QCOMPARE(saved.displayFrameRate, Settings().displayFrameRate);
        QVERIFY(saved.recordingFolder.isEmpty());
        QCOMPARE(ui::currentThemeName(), QStringLiteral("graphite"));
        QCOMPARE(rig.engine().settings().displayFrameRate, Settings().displayFrameRate);
        QCOMPARE(rig.engine().settings().recordingFolder, folderBefore);
    }

    void frameRateOpensOnItsEntry_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("kept");
        QTest::addRow("unknown 48") << 48.0 << "NTSC 59.94p" << 59.94;
        QTest::addRow("25") << 25.0 << "PAL 25p" << 25.0;
        QTest::addRow("29.97") << 29.97 << "NTSC 29.97p" << 29.97;
        QTest::addRow("23.976") << 23.976 << "FILM 23.98p" << 23.98;
        QTest::addRow("240") << 240.0 << "240p" << 240.0;
    }

    void frameRateOpensOnItsEntry()
    {
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QFETCH(double, kept);
        testing::EngineRig rig;
        Settings settings;
        settings.displayFrameRate = stored;
        ui::SettingsDialog dialog(settings, *rig.engine);
        QCOMPARE(child<QComboBox>(&dialog, "display/frameRate")->currentText(), shown);
        QCOMPARE(dialog.storeInto().displayFrameRate, kept);
    }

    // A display that is not attached stays chosen, and spin boxes off still store their values.
    void fullscreenDisplayAndPosition()
    {
        testing::EngineRig rig;
        Settings settings;
        settings.displayFullscreenDisplay = 7;
        settings.displayFullscreenW = 640;
        ui::SettingsDialog dialog(settings, *rig.engine);
        auto *display = child<QComboBox>(&dialog, "display/fullscreenDisplay");
        QCOMPARE(display->currentText(), QStringLiteral("7 (연결 안 됨)"));
        const Settings stored = dialog.storeInto();
        QCOMPARE(stored.displayFullscreenDisplay, 7);
        QCOMPARE(stored.displayFullscreenW, 640);
        QCOMPARE(display->itemData(1).toInt(), 1); // the first attached display follows 자동
    }

    void languageKeepsWhatWasNotChosen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("kept");
        QTest::addRow("system, untouched") << "" << "" << "";
        QTest::addRow("unknown, untouched") << "xx" << "" << "xx";
        QTest::addRow("system, chosen") << "" << "ja" << "ja";
        QTest::addRow("german to french") << "de" << "fr" << "fr";
    }

    void languageKeepsWhatWasNotChosen()
    {
        QFETCH(QString, stored);
        QFETCH(QString, choose);
        QFETCH(QString, kept);
        testing::EngineRig rig;
        Settings settings;
        settings.uiLanguage = stored;
        ui::SettingsDialog dialog(settings, *rig.engine);
        auto *combo = child<QComboBox>(&dialog, "ui/language");
        if (stored.isEmpty() || stored == "xx")
            QCOMPARE(combo->currentData().toString(), ui::uiLanguage());
        if (!choose.isEmpty())
            selectData(combo, choose);
        QCOMPARE(dialog.storeInto().uiLanguage, kept);
    }

    // The user name falls back to admin, the password keeps its blanks, and the address follows
    // the port even when a load sets the value it already had.
    void webControllerFields()
    {
        testing::EngineRig rig;
        Settings settings;
        settings.apiNoLoginPages = QStringLiteral("Tally|Telestrator");
        ui::SettingsDialog dialog(settings, *rig.engine);
        auto *address = child<QLabel>(&dialog, "webAddress");
        QVERIFY2(address->text().contains(":8088\">http://"), qPrintable(address->text()));
        child<QSpinBox>(&dialog, "api/port")->setValue(9555);
        QVERIFY(address->text().contains(":9555</a>"));
        child<QLineEdit>(&dialog, "api/username")->setText(QStringLiteral("   "));
        child<QLineEdit>(&dialog, "api/password")->setText(QStringLiteral(" pass "));
        auto *pages = child<QListWidget>(&dialog, "api/noLoginPages");
        pages->item(0)->setCheckState(Qt::Checked);
        const Settings stored = dialog.storeInto();
        QCOMPARE(stored.apiUsername, QStringLiteral("admin"));
        QCOMPARE(stored.apiPassword, QStringLiteral(" pass "));
        QCOMPARE(stored.apiNoLoginPages, QStringLiteral("Controller|Tally|Telestrator"));
        dialog.loadFrom(settings);
        QVERIFY(address->text().contains(":8088</a>"));
        // A load that leaves the port as it was still rebuilds the address.
        address->clear();
        dialog.loadFrom(settings);
        QVERIFY(address->text().contains(":8088</a>"));
    }

    // The example names the file the recorder would write now, with the stem of the record
    // loaded last, in the typed folder or the default one.
    void recordingExample()
    {
        testing::EngineRig rig;
        Settings settings;
        settings.recordingStem = QStringLiteral("morning");
        ui::SettingsDialog dialog(settings, *rig.engine);
        auto *example = child<QLabel>(&dialog, "recordingExample");
        const QString defaultFolder = Settings().effectiveRecordingFolder();
        QVERIFY2(example->text().startsWith(defaultFolder + "/morning - "), qPrintable(example->text()));
        QVERIFY(example->text().endsWith(".mp4"));
        child<QLineEdit>(&dialog, "recording/folder")->setText(QStringLiteral("/srv/rec"));
        QVERIFY(example->text().startsWith("/srv/rec/morning - "));
        settings.recordingStem = QStringLiteral("show");
        dialog.loadFrom(settings);
        QVERIFY2(example->text().startsWith(defaultFolder + "/show - "), qPrintable(example->text()));
        QCOMPARE(dialog.storeInto().recordingStem, QStringLiteral("show"));
    }

    // Refusing the question leaves the toggle off and the advanced widgets hidden; agreeing
    // shows them. Hidden or not, their values are stored.
    void advancedToggleAsksFirst()
    {
        testing::EngineRig rig;
        Settings settings;
        settings.optionsMultipleInstances = true;
        ui::SettingsDialog dialog(settings, *rig.engine);
        dialog.show();
        auto *toggle = child<QCheckBox>(&dialog, "advancedToggle");
        auto *instances = child<QCheckBox>(&dialog, "options/multipleInstances");
        QVERIFY(!instances->isVisible());
        QVERIFY(dialog.storeInto().optionsMultipleInstances);
        QCOMPARE(dialog.currentPage(), QString(ui::OptionsPage));
        answerMessage(QMessageBox::No);
        toggle->click();
        QVERIFY(!toggle->isChecked());
        QVERIFY(!instances->isVisible());
        answerMessage(QMessageBox::Yes);
        toggle->click();
        QVERIFY(toggle->isChecked());
        QVERIFY(instances->isVisible());
        toggle->click();
        QVERIFY(!instances->isVisible());
    }

    // Rows whose own pages are not in this version still edit their keys, in load and store.
    // A row without a page of its own edits its keys plainly; a page of its own (performance)
    // edits its fields; both store what was edited and load back what was stored.
    void keyRowsKeepTheirSettings()
    {
        testing::EngineRig rig;
        Settings settings;
        settings.performancePriority = QStringLiteral("High");
        settings.callPort = 9099;
        ui::SettingsDialog dialog(settings, *rig.engine);
        auto *priority = child<QComboBox>(&dialog, "priority");
        auto *port = child<QSpinBox>(&dialog, "call/port");
        QVERIFY(priority && port);
        QCOMPARE(priority->currentText(), QStringLiteral("High"));
        QCOMPARE(port->value(), 9099);
        priority->setCurrentText(QStringLiteral("Idle"));
        port->setValue(9100);
        Settings stored = dialog.storeInto();
        QCOMPARE(stored.performancePriority, QStringLiteral("Idle"));
        QCOMPARE(stored.callPort, 9100);
        dialog.loadFrom(settings);
        QCOMPARE(priority->currentText(), QStringLiteral("High"));
        QCOMPARE(port->value(), 9099);
    }

    void runningActivitiesNameWhatRuns()
    {
        testing::EngineRig rig;
        ui::SettingsDialog dialog(Settings(), *rig.engine);
        QCOMPARE(dialog.runningActivities(), QString());
        SwitcherState &state = rig.engine->mutableState();
        state.recording = true;
        state.streams[1].state = 2;
        state.streams[3].state = 3;
        state.streams[4].state = 4; // an error is not on air
        QCOMPARE(dialog.runningActivities(), QStringLiteral("녹화, 송출"));
        state.srtOutputs[2].running = true;
        state.fullscreen = true;
        QCOMPARE(dialog.runningActivities(), QStringLiteral("녹화, 송출, SRT 출력, 전체 화면 출력"));
    }
};

VASK_TEST_CLASS(SettingsDialogTest)
#include "tst_settingsdialog.moc"
