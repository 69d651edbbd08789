// The manual's pictures of the input settings pages: the test card, the sample production the run
// builds, one picture per page, and no settings window left open.
#include "common/testmain.h"
#include "core/video/videofunctionsmodule.h"
#include "news/newsmodule.h"
#include "tst_inputsettings_rig.h"
#include "ui/inputsettings/inputsettingshooks.h"
#include "ui/inputsettings/inputsettingsscreenshots.h"
#include "ui/inputsettings/inputsettingstabs.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using namespace kelm;
using inputsettingstest::SettingsRig;

// Checks pixel values and sizes, not whole reference pictures. The first test runs once per data
// row and writes a fresh test card each time. The second starts an engine with no inputs, installs
// the settings tabs, lets the capture build its sample production, then reads the result back from
// the engine and from the saved files. Pages are compared by least size only, so a change of
// layout or font does not break the test.
class InputSettingsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void testCardHasItsBarsAndRamp_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("background") << QPoint(10, 10) << QColor(30, 160, 60);
        QTest::addRow("first bar") << QPoint(240, 160) << QColor(192, 192, 192);
        QTest::addRow("fourth bar") << QPoint(600, 459) << QColor(0, 192, 0);
        // Together with the next row this pins the right edge of the last bar: x = 1044 is still
        // blue, x = 1045 is already background.
        QTest::addRow("last bar") << QPoint(1044, 300) << QColor(0, 0, 192);
        QTest::addRow("right of the bars") << QPoint(1045, 300) << QColor(30, 160, 60);
        QTest::addRow("ramp start") << QPoint(240, 500) << QColor(0, 0, 0);
        QTest::addRow("below the ramp") << QPoint(640, 560) << QColor(30, 160, 60);
    }
    void testCardHasItsBarsAndRamp()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        QTemporaryDir folder;
        const QString path = ui::writeTestCard(folder.path());
        QCOMPARE(path, folder.filePath(QStringLiteral("video_testcard.png")));
        const QImage card(path);
        QCOMPARE(card.size(), QSize(1280, 720));
        QCOMPARE(card.pixelColor(at), colour);
        QVERIFY(card.pixelColor(1040, 500).red() > 240); // the ramp ends white
    }

    // The rig begins with 0 inputs, so the four counted below can only come from the capture.
    void everyPagePicturedFromTheSample()
    {
        // Copied before the tabs are installed, because inputSettingsHooks() gives access to
        // shared state that would outlast this test.
        ui::InputSettingsHooks saved = ui::inputSettingsHooks();
        SettingsRig rig(0);
        rig.rig.addModule<VideoFunctionsModule>();
        rig.rig.addModule<news::NewsModule>();
        QWidget window;
        ui::installInputSettingsTabs(rig.engine(), nullptr, &window);
        QTemporaryDir folder;
        // This subfolder does not exist yet; the pictures can be read from it later only if the
        // capture creates it.
        const QString target = folder.filePath(QStringLiteral("shots"));
        ui::captureInputSettingsPages(&rig.engine(), nullptr, target, &window);

        QCOMPARE(rig.engine().state().inputs.size(), 4);
        QCOMPARE(rig.rig.input(4).type, InputKind::Ndi);
        const InputItem &c = rig.rig.input(3);
        // Layers are indexed from 0 and inputs numbered from 1, so layers[0] of input 3 is its
        // layer 1, showing input 1.
        QCOMPARE(c.video.layers[0].input, rig.rig.key(1));
        QCOMPARE(c.video.layers[1].input, rig.rig.key(2));
        QCOMPARE(c.video.layers[0].position.panX, -0.5);
        QCOMPARE(c.video.layers[1].position.zoomX, 0.4);
        QVERIFY(c.video.layers[1].position.border);
        QCOMPARE(rig.rig.input(1).video.effects.size(), 1);
        QCOMPARE(rig.rig.input(1).video.effects.first().cropY1, 0.62);
        QCOMPARE(rig.rig.input(1).newsGraphics.source.masks.size(), 2);

        for (const char *page : {"colour_adjust", "colour_key", "colour_correction", "effects", "position", "layers",
                                 "ai_camera", "news_source"}) {
            const QImage picture(QDir(target).filePath(QStringLiteral("input_settings_%1.png").arg(QLatin1String(page))));
            QVERIFY2(!picture.isNull(), page);
            QVERIFY2(picture.width() > 600 && picture.height() > 400, page);
        }
        // The NDI window is smaller than the pages, hence the lower limits. A missing file loads
        // as a null image of width 0 and fails here too.
        const QImage ndiWindow(QDir(target).filePath(QStringLiteral("input_settings_ndi.png")));
        QVERIFY(ndiWindow.width() > 360 && ndiWindow.height() > 100);
        QVERIFY(ui::openInputSettingsDialogs().isEmpty()
                || std::none_of(ui::openInputSettingsDialogs().cbegin(), ui::openInputSettingsDialogs().cend(),
                                [](QWidget *dialog) { return dialog->isVisible(); }));
        SettingsRig::closeAll();
        // Put back after closeAll, while the engine and window the tabs were installed with still
        // exist.
        ui::inputSettingsHooks() = saved;
    }
};

VASK_TEST_CLASS(InputSettingsShotsTest)
#include "tst_inputsettingsshots.moc"
