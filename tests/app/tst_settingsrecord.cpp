/*
 * Checks the Settings record purely in memory: its defaults, equality and copying, the merging of
 * edits and some text helpers. Nothing here loads or saves, so no sandbox is needed. The table
 * tests pair a _data method with the test of the same name, which Qt Test runs once for each row.
 */
#include "common/testmain.h"

#include "core/settings.h"

#include <QStandardPaths>
#include <QTest>

using kelm::Settings;

class SettingsRecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both sides are wrapped in QVariant so that one table and one comparison can serve flags,
    // numbers, text and sizes. A changed default must be changed here too, on purpose.
    void defaults_data()
    {
        QTest::addColumn<QVariant>("actual");
        QTest::addColumn<QVariant>("expected");
        const Settings s;
        QTest::addRow("apiEnabled") << QVariant(s.apiEnabled) << QVariant(true);
        QTest::addRow("apiPort") << QVariant(s.apiPort) << QVariant(8088);
        QTest::addRow("apiBindAddress") << QVariant(s.apiBindAddress) << QVariant("0.0.0.0");
        QTest::addRow("apiUsername") << QVariant(s.apiUsername) << QVariant("admin");
        QTest::addRow("apiPassword") << QVariant(s.apiPassword) << QVariant(QString());
        QTest::addRow("apiTcpPort") << QVariant(s.apiTcpPort) << QVariant(8099);
        QTest::addRow("displayOutputSize") << QVariant(s.displayOutputSize) << QVariant(QSize(1920, 1080));
        QTest::addRow("displayFrameRate") << QVariant(s.displayFrameRate) << QVariant(59.94);
        QTest::addRow("displayTheme") << QVariant(s.displayTheme) << QVariant("graphite");
        // name() gives lower-case #rrggbb text, so the expected colour has to be written in lower
        // case.
        QTest::addRow("displayPreviewColour") << QVariant(s.displayPreviewColour.name()) << QVariant("#1fe06a");
        QTest::addRow("displayOutputColour") << QVariant(s.displayOutputColour.name()) << QVariant("#ff2d3d");
        QTest::addRow("displayAspect") << QVariant(s.displayAspect) << QVariant("Widescreen");
        QTest::addRow("displayInputSize") << QVariant(s.displayInputSize) << QVariant("208x156");
        QTest::addRow("displayFullscreenW") << QVariant(s.displayFullscreenW) << QVariant(1920);
        QTest::addRow("optionsQuickPlayEffect") << QVariant(s.optionsQuickPlayEffect) << QVariant("Fade");
        QTest::addRow("defaultTransitionDuration") << QVariant(s.defaultTransitionDuration) << QVariant(500);
        QTest::addRow("optionsStartMaximised") << QVariant(s.optionsStartMaximised) << QVariant(true);
        QTest::addRow("optionsConfirmInputClose") << QVariant(s.optionsConfirmInputClose) << QVariant(false);
        QTest::addRow("audioGapHandling") << QVariant(s.audioGapHandling) << QVariant("Drop");
        QTest::addRow("audioVoiceSource") << QVariant(s.audioVoiceSource) << QVariant("SystemMicrophone");
        QTest::addRow("audioVoiceConfidence") << QVariant(s.audioVoiceConfidence) << QVariant(90);
        QTest::addRow("audioOutputChannels") << QVariant(s.audioOutputChannels) << QVariant("1 + 2");
        QTest::addRow("audioHeadphonesDevice") << QVariant(s.audioHeadphonesDevice) << QVariant("none");
        QTest::addRow("audioDefaultBus") << QVariant(s.audioDefaultBus) << QVariant("M");
        QTest::addRow("alertsVolumeDb") << QVariant(s.alertsVolumeDb) << QVariant(-50.0);
        QTest::addRow("callPort") << QVariant(s.callPort) << QVariant(8098);
        QTest::addRow("callHttps") << QVariant(s.callHttps) << QVariant(true);
        QTest::addRow("callGuestResolution") << QVariant(s.callGuestResolution) << QVariant("1280x720");
        QTest::addRow("performanceDisableWindowsUpdate") << QVariant(s.performanceDisableWindowsUpdate) << QVariant(true);
        QTest::addRow("performanceOutputFormat") << QVariant(s.performanceOutputFormat) << QVariant("UYVY");
        QTest::addRow("performanceVideoRenderer") << QVariant(s.performanceVideoRenderer) << QVariant("VMR9");
        QTest::addRow("decodersFfmpegExtensions") << QVariant(s.decodersFfmpegExtensions) << QVariant("*.mov,*.qt,*.mxf,*.mp4");
        QTest::addRow("recordingStem") << QVariant(s.recordingStem) << QVariant("capture");
        QTest::addRow("recordingAudioKbps") << QVariant(s.recordingAudioKbps) << QVariant(384);
        QTest::addRow("recordingProfile") << QVariant(s.recordingProfile) << QVariant("H264Baseline");
        QTest::addRow("recordingMemoryBuffer") << QVariant(s.recordingMemoryBuffer) << QVariant(10);
        QTest::addRow("controllersGamepad") << QVariant(s.controllersGamepad) << QVariant(true);
        // size() returns qsizetype, and the expected zero is given the same type so that both
        // variants hold the same kind of value.
        QTest::addRow("shortcuts") << QVariant(s.shortcuts.size()) << QVariant(qsizetype(0));
        QTest::addRow("aiServices") << QVariant(s.aiServices.size()) << QVariant(qsizetype(0));
        QTest::addRow("switcherOverlayModel") << QVariant(int(s.switcherOverlayModel)) << QVariant(0);
        // A shortcut has its own default of 1000, separate from the 500 of
        // defaultTransitionDuration. The store tests expect the same 1000 for a stored shortcut
        // without a usable duration.
        QTest::addRow("shortcut duration") << QVariant(kelm::Shortcut().duration) << QVariant(1000);
    }

    void defaults()
    {
        QFETCH(QVariant, actual);
        QFETCH(QVariant, expected);
        QCOMPARE(actual, expected);
    }

    void equalityAndCopies()
    {
        Settings a;
        QVERIFY(a == Settings());
        Settings b = a;
        QVERIFY(a == b);
        b.defaultTransitionDuration = 900; // not a stored setting: left out of equality
        QVERIFY(a == b);
        // The change lies deep inside the outputs, in a list held by one array element, so
        // equality has to compare nested members and the copy must not share them with the
        // original.
        b.outputs.multiView[1].viewSlots = {"Cam"};
        QVERIFY(a != b);
        // Resetting b first leaves the frame rate as the one difference, so the inequality below
        // cannot come from the multiview change above.
        b = a;
        b.displayFrameRate = qQNaN();
        Settings c = b;
        QVERIFY(!(b == c)); // NaN is never equal
    }

    // A copy's change leaves the original's map alone; defaults equal missing entries.
    void aiChoicesShareAndCompare()
    {
        Settings a;
        a.aiServices["text/openai"] = {false, "", "", ""};
        QVERIFY(a == Settings()); // an entry at its defaults equals no entry
        Settings b = a;
        b.aiServices["text/openai"].enabled = true;
        QVERIFY(a != b);
        QCOMPARE(a.aiServices.value("text/openai").enabled, false);
        // The comparison is also called directly: an empty map and a map with one enabled entry
        // must differ, which shows that absent entries are taken as defaults and not skipped.
        QVERIFY(!kelm::ai::Catalogue::sameServiceSettings({}, b.aiServices));
    }

    // A member goes into the target only where edited differs from base. That lets a value set for
    // this run survive when the user changes something else.
    void mergeChanges()
    {
        Settings target;
        target.apiPort = 7000; // given on the command line for this run
        target.displayTheme = "navy";
        Settings base;
        Settings edited = base;
        // Here base and edited are equal, so the target keeps 7000 and navy although both of them
        // hold 8088 and graphite.
        Settings::mergeChanges(target, base, edited);
        QCOMPARE(target.apiPort, 7000);
        QCOMPARE(target.displayTheme, QStringLiteral("navy"));

        // 9000 differs from the base's 8088 and therefore replaces the 7000 in the target. The
        // theme was not edited, so navy stays.
        edited.apiPort = 9000;
        // A change inside the outputs has to come through as well, not just changes to top-level
        // members.
        edited.outputs.recorder2.enabled = true;
        edited.shortcuts = {kelm::Shortcut{"F2", "Fade", "", "", 500, false, false}};
        Settings::mergeChanges(target, base, edited);
        QCOMPARE(target.apiPort, 9000);
        QCOMPARE(target.displayTheme, QStringLiteral("navy"));
        QVERIFY(target.outputs.recorder2.enabled);
        QCOMPARE(target.shortcuts.size(), 1);
    }

    // The label is the height, a p and the rate with at most two decimals and no trailing zeros:
    // 23.976 is rounded to 23.98, and 30.0 is shown as 30.
    void videoFormatLabel_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("label");
        QTest::addRow("59.94") << 59.94 << QSize(1920, 1080) << "1080p59.94";
        QTest::addRow("30") << 30.0 << QSize(1920, 1080) << "1080p30";
        QTest::addRow("50") << 50.0 << QSize(1920, 1080) << "1080p50";
        QTest::addRow("23.976") << 23.976 << QSize(1920, 1080) << "1080p23.98";
        QTest::addRow("720") << 59.94 << QSize(1280, 720) << "720p59.94";
    }

    void videoFormatLabel()
    {
        QFETCH(double, rate);
        QFETCH(QSize, size);
        QFETCH(QString, label);
        Settings s;
        s.displayFrameRate = rate;
        s.displayOutputSize = size;
        QCOMPARE(s.videoFormatLabel(), label);
    }

    void smallHelpers()
    {
        Settings s;
        // A folder of blanks counts as not set and gives the default below the documents folder; a
        // real path is used with its outer blanks removed.
        s.recordingFolder = "   ";
        QCOMPARE(s.effectiveRecordingFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/VASKStorage");
        s.recordingFolder = "  /srv/rec ";
        QCOMPARE(s.effectiveRecordingFolder(), QStringLiteral("/srv/rec"));
        QCOMPARE(kelm::call::callQualityName(2), QStringLiteral("Amber"));
        // Numbers on either side of the named range give empty text.
        QCOMPARE(kelm::call::callQualityName(0), QString());
        QCOMPARE(kelm::call::callQualityName(4), QString());
        bool ok = true;
        // Outer blanks and letter case do not matter for the match.
        QCOMPARE(kelm::parseOverlayModel(" PERSCENE ", &ok), kelm::OverlayModel::PerScene);
        QVERIFY(ok);
        // A near miss is not matched. The result falls back to Output, and ok turns false so that
        // the caller can tell a fallback from a real choice of Output.
        QCOMPARE(kelm::parseOverlayModel("scenes", &ok), kelm::OverlayModel::Output);
        QVERIFY(!ok);
        // Names that are not current themes can still map to a related one, so the result here is
        // slate and not the general default graphite.
        QCOMPARE(Settings::themeNameOrDefault("charcoal7"), QStringLiteral("slate"));
        QCOMPARE(Settings::themeNameOrDefault("RichMahogany"), QStringLiteral("mahogany"));
    }
};

VASK_TEST_CLASS(SettingsRecordTest)
#include "tst_settingsrecord.moc"
