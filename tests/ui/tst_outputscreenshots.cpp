// The manual's pictures of the output dialogs: every picture written at its size and with its
// controls drawn, nothing shown or applied, and a missing folder skipped quietly.
#include "common/testmain.h"
#include "outputcontrolsrig.h"
#include "ui/output/outputscreenshots.h"
#include "ui/output/streamingsettingsdialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using outputcontrolstest::OutputEngineRig;

namespace outputscreenshotstest {

// A picture of an empty window has one or two colours; one with its texts and frames many more.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace outputscreenshotstest

class OutputScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDialogPictured_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size"); // invalid: the dialog's own size, at least 250 x 200
        QTest::addRow("streaming settings") << "streaming_settings.png" << QSize(698, 443);
        QTest::addRow("streaming settings, slot 2") << "streaming_settings_slot2.png" << QSize(698, 443);
        QTest::addRow("streaming quality") << "streaming_quality.png" << QSize();
        QTest::addRow("multi-corder") << "multicorder.png" << QSize(820, 520);
        QTest::addRow("recording setup") << "recording_setup.png" << QSize();
        QTest::addRow("output network") << "output_settings.png" << QSize();
        QTest::addRow("outputs page") << "outputs_page.png" << QSize();
        QTest::addRow("external output page") << "external_page.png" << QSize(860, 520);
    }
    void everyDialogPictured()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        OutputEngineRig rig;
        QWidget window;
        QTemporaryDir folder;
        ui::captureOutputDialogs(&rig.engine(), folder.path(), &window);
        const QImage picture(folder.filePath(file));
        QVERIFY2(!picture.isNull(), qPrintable(file));
        if (size.isValid())
            QCOMPARE(picture.size(), size);
        else
            QVERIFY2(picture.width() >= 250 && picture.height() >= 200,
                     qPrintable(QStringLiteral("%1: %2 x %3").arg(file).arg(picture.width()).arg(picture.height())));
        const int colours = outputscreenshotstest::colourCount(picture);
        QVERIFY2(colours >= 24, qPrintable(QStringLiteral("%1: %2 colours").arg(file).arg(colours)));
        QVERIFY(window.findChildren<QDialog *>().isEmpty());
    }

    // The run shows no window and leaves every streaming setting and profile as it found them.
    void nothingShownOrApplied()
    {
        OutputEngineRig rig;
        Settings settings = rig.engine().settings();
        settings.outputs.streaming.streamSlots[1].destination = QStringLiteral("Custom RTMP Server");
        settings.outputs.streaming.streamSlots[1].url = QStringLiteral("rtmp://127.0.0.1/live");
        rig.engine().applySettings(settings);
        const OutputsConfig::Streaming before = rig.engine().settings().outputs.streaming;
        const OutputsConfig::Streaming storedBefore = Settings::load().outputs.streaming;
        QWidget window;
        QTemporaryDir folder;
        bool shown = false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            shown = shown || widget->isVisible();
        QVERIFY(!shown);
        ui::captureOutputDialogs(&rig.engine(), folder.path(), &window);
        for (QWidget *widget : QApplication::topLevelWidgets())
            shown = shown || widget->isVisible();
        QVERIFY(!shown);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 8);
        QVERIFY(rig.engine().settings().outputs.streaming == before);
        QVERIFY(Settings::load().outputs.streaming == storedBefore);
        QSettings store;
        store.beginGroup(QStringLiteral("outputs/streamingProfiles"));
        QVERIFY(store.allKeys().isEmpty());
        QVERIFY(rig.calls.isEmpty());
    }

    // A folder that does not exist: no file, no folder made, no question, no fault.
    void missingFolderSkipped()
    {
        OutputEngineRig rig;
        QTemporaryDir base;
        const QString missing = base.filePath(QStringLiteral("missing/shots"));
        QWidget window;
        ui::captureOutputDialogs(&rig.engine(), missing, &window);
        QVERIFY(!QDir(missing).exists());
        QVERIFY(window.findChildren<QDialog *>().isEmpty());
    }
};

VASK_TEST_CLASS(OutputScreenshotsTest)
#include "tst_outputscreenshots.moc"
