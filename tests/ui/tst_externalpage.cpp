// The external output page: what each of the four outputs shows, the enabling rules, switching
// between outputs and the commit of the "external" entries.
#include "common/testmain.h"
#include "outputcontrolsrig.h"
#include "outputpagesrig.h"
#include "ui/output/externalsettingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

using namespace kelm;
using outputcontrolstest::OutputEngineRig;
using outputpagestest::findNamed;

class ExternalSettingsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A rate close enough to a list item takes the item's name: 29.975 is 0.005 away from 29.97
    // and within the 0.01 allowed. A rate that matches no item is written as the number with a
    // "p", without padding zeros.
    void frameRateLabels_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<QString>("label");
        QTest::addRow("59.94") << 59.94 << "NTSC 59.94p";
        QTest::addRow("within 0.01") << 29.975 << "NTSC 29.97p";
        QTest::addRow("50") << 50.0 << "PAL 50p";
        QTest::addRow("24 is no item") << 24.0 << "24p";
        QTest::addRow("shortest decimal") << 47.952 << "47.952p";
    }
    void frameRateLabels()
    {
        QFETCH(double, fps);
        QFETCH(QString, label);
        QCOMPARE(ui::ExternalSettingsPage::frameRateLabel(fps), label);
    }

    // One walk through the page: values loaded from the settings, the enabling rules on output 1,
    // edits on output 2, then the commit. The steps build on each other, so their order matters.
    // The selectors count from 1 and the settings from 0: external[1] is output 2.
    void outputsShownAndStored()
    {
        OutputEngineRig rig;
        Settings settings = rig.engine().settings();
        settings.displayFrameRate = 24;
        settings.displayOutputSize = QSize(1280, 720);
        settings.outputs.streaming.streamSlots[0].quality.width = 854;
        settings.outputs.streaming.streamSlots[0].quality.height = 480;
        // More than the page takes: the delay box shows 2000 further down, and 2000 is also what
        // gets stored.
        settings.outputs.external[1].audioDelayMs = 5000;
        // Spaces and small letters are cleaned up on loading, so the channel box finds its item
        // "MAB".
        settings.outputs.external[1].audioChannels = QStringLiteral(" mab ");
        settings.outputs.external[1].virtualSize = QStringLiteral("640x360");
        rig.engine().applySettings(settings);
        // The page gets the dialog and commits when it is accepted. The dialog is never shown
        // here, so the checks use isEnabled() and not visibility.
        QDialog settingsDialog;
        ui::ExternalSettingsPage *page = new ui::ExternalSettingsPage(&rig.engine(), &settingsDialog);
        const auto box = [page](const char *name) { return page->findChild<QComboBox *>(QLatin1String(name)); };
        // The page has one set of controls for all four outputs and a selector click refills them.
        // These pointers therefore stay good through the whole test but show whichever output is
        // selected.
        auto *virtualDevice = page->findChild<QCheckBox *>(QStringLiteral("externalVirtualDevice"));
        auto *renderer = page->findChild<QCheckBox *>(QStringLiteral("externalRenderer"));
        auto *delay = page->findChild<QSpinBox *>(QStringLiteral("externalAudioDelay"));
        QVERIFY(virtualDevice->isChecked());
        // 24 fps is no item: both boxes keep their first item.
        QCOMPARE(box("externalVirtualRate")->currentText(), QStringLiteral("PAL 50i"));
        QVERIFY(!box("externalVirtualRate")->isEnabled());
        // Stream 1's size, fixed while the streaming settings are used.
        QCOMPARE(box("externalVirtualSize")->currentText(), QStringLiteral("854x480"));
        QVERIFY(!box("externalVirtualSize")->isEnabled());
        // While the display settings are used, the renderer's size follows the display output,
        // 1280x720 here.
        QCOMPARE(box("externalRendererSize")->currentText(), QStringLiteral("1280x720"));
        QVERIFY(!box("externalDevice")->isEnabled());
        // The virtual device alone is enough to need audio. The channel box is disabled only when
        // both the device and the renderer are off, as checked below.
        QVERIFY(box("externalAudioChannels")->isEnabled());
        renderer->setChecked(true);
        QVERIFY(box("externalDevice")->isEnabled() && box("externalAlpha")->isEnabled());
        QVERIFY(!box("externalRendererSize")->isEnabled()); // the display settings are used
        // Once the renderer stops following the display settings, its own size and rate can be
        // chosen.
        page->findChild<QCheckBox *>(QStringLiteral("externalUseDisplay"))->setChecked(false);
        QVERIFY(box("externalRendererSize")->isEnabled() && box("externalRendererRate")->isEnabled());
        renderer->setChecked(false);
        virtualDevice->setChecked(false);
        QVERIFY(!box("externalAudioChannels")->isEnabled());

        page->findChild<QPushButton *>(QStringLiteral("externalSelector2"))->click();
        QVERIFY(!virtualDevice->isChecked());
        QCOMPARE(delay->value(), 2000);
        QCOMPARE(box("externalAudioChannels")->currentText(), QStringLiteral("MAB"));
        box("externalAlpha")->setCurrentText(QStringLiteral("Straight"));
        // Has to come before the size is set, because the size is fixed while the streaming
        // settings are used.
        page->findChild<QCheckBox *>(QStringLiteral("externalUseStreaming"))->setChecked(false);
        box("externalVirtualSize")->setCurrentText(QStringLiteral("1024x576"));
        // Away and back: the edits of output 2 are kept.
        page->findChild<QPushButton *>(QStringLiteral("externalSelector1"))->click();
        // Output 1 kept its own edit as well, the device switched off before the first selector
        // click.
        QVERIFY(!virtualDevice->isChecked());
        page->findChild<QPushButton *>(QStringLiteral("externalSelector2"))->click();
        QCOMPARE(box("externalAlpha")->currentText(), QStringLiteral("Straight"));
        QCOMPARE(box("externalVirtualSize")->currentText(), QStringLiteral("1024x576"));
        // The selected output's button is told apart only by this colour in its style sheet.
        QVERIFY(page->findChild<QPushButton *>(QStringLiteral("externalSelector2"))->styleSheet().contains("#7132f5"));

        settingsDialog.accept();
        // The commit need not be finished when accept() returns, so the first value is waited for
        // and the rest are read after it.
        QTRY_COMPARE(rig.engine().settings().outputs.external[1].audioDelayMs, 2000);
        const OutputsConfig &applied = rig.engine().settings().outputs;
        QVERIFY(!applied.external[0].virtualDevice);
        QCOMPARE(applied.external[1].virtualSize, QStringLiteral("1024x576"));
        QCOMPARE(applied.external[1].alpha, QStringLiteral("Straight"));
        QCOMPARE(applied.external[1].audioChannels, QStringLiteral("MAB"));
        // No device was chosen for output 2, and that is stored as the text "None", not as an
        // empty string.
        QCOMPARE(applied.external[1].device, QStringLiteral("None"));
        QCOMPARE(applied.external[0].virtualSize, QStringLiteral("1280x720")); // stream 1's size is not stored
        QVERIFY(rig.calls.isEmpty()); // no engine function
        // Loading the settings afresh shows that the commit was also saved, not just applied to
        // the running engine.
        QCOMPARE(Settings::load().outputs.external[1].audioDelayMs, 2000);
    }

    void cancelDiscards()
    {
        OutputEngineRig rig;
        QDialog settingsDialog;
        auto *page = new ui::ExternalSettingsPage(&rig.engine(), &settingsDialog);
        page->findChild<QCheckBox *>(QStringLiteral("externalVirtualDevice"))->setChecked(false);
        settingsDialog.reject();
        // Gives a commit that was queued in spite of the reject the chance to run, so that its
        // absence below means something.
        QCoreApplication::processEvents();
        QVERIFY(rig.engine().settings().outputs.external[0].virtualDevice);
        // Cancelling writes nothing at all: the key must be missing, not merely hold the old
        // values.
        QVERIFY(!QSettings().contains(QStringLiteral("outputs/config")));
    }
};

VASK_TEST_CLASS(ExternalSettingsPageTest)
#include "tst_externalpage.moc"
