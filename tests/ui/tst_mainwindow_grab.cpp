// The documentation run of the main window: what it limits itself to and the example input it
// adds to an empty production.
#include "common/testmain.h"
#include "mainwindowrig.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using mainwindowtest::MainWindowRig;

class MainWindowGrabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyProductionGetsOneColourInput_data()
    {
        QTest::addColumn<QString>("only");
        QTest::addColumn<int>("inputs");
        QTest::addRow("everything") << QString() << 1;
        QTest::addRow("titles only") << QStringLiteral("titles") << 0;
        QTest::addRow("calls only") << QStringLiteral("call") << 0;
    }

    void emptyProductionGetsOneColourInput()
    {
        QFETCH(QString, only);
        QFETCH(int, inputs);
        MainWindowRig rig;
        rig.rig.engine->mutableState().inputs.clear();
        rig.rig.engine->markInputsChanged();
        kelm::ui::MainWindow &window = rig.makeSized(QSize(1600, 900));
        window.setInteractive(false);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("shots/doc"));
        qputenv("KELM_GRAB_ONLY", only.toUtf8());
        window.grabDocumentationScreens(target);
        qunsetenv("KELM_GRAB_ONLY");
        QVERIFY(QDir(target).exists());
        QCOMPARE(rig.rig.engine->state().inputs.size(), inputs);
    }
};

VASK_TEST_CLASS(MainWindowGrabTest)
#include "tst_mainwindow_grab.moc"
