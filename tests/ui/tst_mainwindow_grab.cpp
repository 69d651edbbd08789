// The documentation run of the main window: what it limits itself to, the example input it adds
// to an empty production and the input settings pages it pictures last.
#include "common/testmain.h"
#include "mainwindowrig.h"
#include "ui/audio/toolsmenu.h"

#include <QMenu>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using mainwindowtest::MainWindowRig;

class MainWindowGrabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An unfiltered run adds inputs and writes the pictures listed in the test. A run limited to
    // titles or calls must leave the production empty and write none of them.
    void emptyProductionGetsOneColourInput_data()
    {
        QTest::addColumn<QString>("only");
        QTest::addColumn<int>("inputs"); // the example input and the input settings samples
        QTest::addColumn<bool>("outputDialogs");
        QTest::addRow("everything") << QString() << 5 << true;
        QTest::addRow("titles only") << QStringLiteral("titles") << 0 << false;
        QTest::addRow("calls only") << QStringLiteral("call") << 0 << false;
    }

    void emptyProductionGetsOneColourInput()
    {
        QFETCH(QString, only);
        QFETCH(int, inputs);
        QFETCH(bool, outputDialogs);
        MainWindowRig rig;
        // The rig comes with inputs, so they are removed and the change is announced before the
        // window is built on the engine.
        rig.rig.engine->mutableState().inputs.clear();
        rig.rig.engine->markInputsChanged();
        kelm::ui::MainWindow &window = rig.makeSized(QSize(1600, 900));
        window.setInteractive(false);
        QTemporaryDir folder;
        // Neither folder of this path exists yet, so the run has to create both.
        const QString target = folder.filePath(QStringLiteral("shots/doc"));
        qputenv("KELM_GRAB_ONLY", only.toUtf8());
        window.grabDocumentationScreens(target);
        // Unset before the checks, because a failing one returns at once and would leave the
        // filter set for the next row.
        qunsetenv("KELM_GRAB_ONLY");
        QVERIFY(QDir(target).exists());
        QCOMPARE(rig.rig.engine->state().inputs.size(), inputs);
        // All eleven pictures must be there or all must be missing, depending on the row. The file
        // name is given as the failure message.
        for (const char *file : {"streaming_settings.png", "streaming_settings_slot2.png", "streaming_quality.png",
                                 "multicorder.png", "recording_setup.png", "video_testcard.png",
                                 "input_settings_colour_adjust.png", "input_settings_position.png",
                                 "input_settings_layers.png", "input_settings_ai_camera.png", "input_settings_ndi.png"})
            QVERIFY2(QFile::exists(QDir(target).filePath(QLatin1String(file))) == outputDialogs, file);
    }

    // Callers find the entries they wire by object name, whatever language the texts are in.
    void toolsMenuEntriesAreFoundByObjectName()
    {
        monitortest::MonitorRig rig;
        // Built without a parent, so the pointer owns the menu.
        std::unique_ptr<QMenu> menu(kelm::ui::buildToolsMenu(*rig.engine, nullptr));
        QAction *diagnostics = kelm::ui::toolsMenuEntry(menu.get(), kelm::ui::toolsmenu::diagnostics);
        QVERIFY(diagnostics);
        QCOMPARE(diagnostics->text(), QStringLiteral("진단"));
        // In a freshly built menu this entry cannot be chosen yet.
        QVERIFY(!diagnostics->isEnabled());
        QAction *sources = kelm::ui::toolsMenuEntry(menu.get(), kelm::ui::toolsmenu::dataSources);
        QVERIFY(sources && sources != diagnostics);
        // The visible text must not work as a name, and a null menu must give null instead of a
        // crash.
        QVERIFY(!kelm::ui::toolsMenuEntry(menu.get(), QStringLiteral("진단")));
        QVERIFY(!kelm::ui::toolsMenuEntry(nullptr, kelm::ui::toolsmenu::diagnostics));
    }
};

VASK_TEST_CLASS(MainWindowGrabTest)
#include "tst_mainwindow_grab.moc"
