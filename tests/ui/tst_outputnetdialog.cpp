// The network dialog of one output: encoder presets, read-back of its fields and the warning
// about an SRT listener open to every interface.
#include "common/testmain.h"
#include "outputcontrolsrig.h"
#include "outputpagesrig.h"
#include "ui/output/outputnetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace kelm;
using outputcontrolstest::OutputEngineRig;
using outputpagestest::findNamed;

// Each test builds the dialog from a NetOutput entry without showing it, finds the widgets by
// object name and then looks at what settings() returns or at the warning label. The object names
// and the Korean title are therefore part of what is tested: renaming a widget breaks these tests
// even if the dialog behaves the same.
class OutputNetDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presets_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("video");
        QTest::addColumn<int>("audio");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("items");
        // The label is derived from the three numbers. From 1000 kbps up the video rate is written
        // in mbps, with a decimal only where one is needed, so 2000 gives "2mbps" and 2500 gives
        // "2.5mbps", while 800 stays "800kbps".
        QTest::addRow("first preset") << "H264" << 2000 << 128 << "H264 2mbps AAC 128kbps" << 13;
        QTest::addRow("fractional megabits") << "H264" << 2500 << 128 << "H264 2.5mbps AAC 128kbps" << 13;
        QTest::addRow("kilobits under 1000") << "HEVC" << 800 << 64 << "HEVC 800kbps AAC 64kbps" << 13;
        // 3000 with 160 matches none of the 13 listed presets. It has to appear as an extra entry,
        // because falling back to a listed one would change the stored rates as soon as the dialog
        // is accepted.
        QTest::addRow("written elsewhere, kept as a 14th item") << "H264" << 3000 << 160 << "H264 3mbps AAC 160kbps" << 14;
    }
    void presets()
    {
        QFETCH(QString, codec);
        QFETCH(int, video);
        QFETCH(int, audio);
        QFETCH(QString, shown);
        QFETCH(int, items);
        OutputsConfig::NetOutput entry;
        entry.srtCodec = codec;
        entry.srtVideoKbps = video;
        entry.srtAudioKbps = audio;
        // The first argument counts outputs from 0 while the title counts from 1, so index 1 reads
        // "Output 2".
        ui::OutputNetDialog dialog(1, entry);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("출력 설정 - Output 2"));
        auto *preset = findNamed<QComboBox>(&dialog, QStringLiteral("netSrtPreset"));
        QCOMPARE(preset->count(), items);
        QCOMPARE(preset->currentText(), shown);
        // Read back before anything is touched, so opening the dialog and pressing OK cannot alter
        // the encoder numbers, including those of the 14th item.
        const OutputsConfig::NetOutput back = dialog.settings();
        QCOMPARE(back.srtCodec, codec);
        QCOMPARE(back.srtVideoKbps, video);
        QCOMPARE(back.srtAudioKbps, audio);
        // Any listed preset reads back as its numbers.
        preset->setCurrentText(QStringLiteral("HEVC 1.5mbps AAC 128kbps"));
        QCOMPARE(dialog.settings().srtCodec, QStringLiteral("HEVC"));
        QCOMPARE(dialog.settings().srtVideoKbps, 1500);
        QCOMPARE(dialog.settings().srtAudioKbps, 128);
    }

    void fieldsReadBack()
    {
        OutputsConfig::NetOutput entry;
        // Stray spaces and lower case must still find the list entry "BusA", and the read-back
        // further down returns the entry's own spelling instead of the stored one.
        entry.audioChannels = QStringLiteral("  busa ");
        // Spaces can be part of a pass phrase, so this field must come back untrimmed, unlike the
        // host and the stream id.
        entry.srtPassphrase = QStringLiteral(" kept as typed ");
        entry.srtKeyframeSec = 4.5;
        entry.srtSplitStereo = true;
        ui::OutputNetDialog dialog(0, entry);
        QCOMPARE(findNamed<QComboBox>(&dialog, QStringLiteral("netAudioChannels"))->currentText(), QStringLiteral("BusA"));
        auto *passphrase = findNamed<QLineEdit>(&dialog, QStringLiteral("netSrtPassphrase"));
        QCOMPARE(passphrase->echoMode(), QLineEdit::PasswordEchoOnEdit);
        findNamed<QLineEdit>(&dialog, QStringLiteral("netSrtHost"))->setText(QStringLiteral("  peer.local  "));
        findNamed<QLineEdit>(&dialog, QStringLiteral("netSrtStreamId"))->setText(QStringLiteral(" #!::r=live "));
        findNamed<QComboBox>(&dialog, QStringLiteral("netSrtKeyLength"))->setCurrentText(QStringLiteral("16"));
        // QSpinBox clamps to its range, so 70000 becomes the maximum 65535, the highest port there
        // is.
        findNamed<QSpinBox>(&dialog, QStringLiteral("netSrtPort"))->setValue(70000);
        const OutputsConfig::NetOutput back = dialog.settings();
        QCOMPARE(back.audioChannels, QStringLiteral("BusA"));
        QCOMPARE(back.srtHost, QStringLiteral("peer.local"));
        QCOMPARE(back.srtStreamId, QStringLiteral("#!::r=live"));
        QCOMPARE(back.srtPassphrase, QStringLiteral(" kept as typed "));
        QCOMPARE(back.srtKeyLength, 16);
        QCOMPARE(back.srtPort, 65535);
        // Fields the dialog does not edit pass through.
        QCOMPARE(back.srtKeyframeSec, 4.5);
        QVERIFY(back.srtSplitStereo);
        QVERIFY(!findNamed<QComboBox>(&dialog, QStringLiteral("netOmtQuality"))->isEnabled());
    }

    // A listener on every interface without a pass phrase says so while it is being set up.
    void openListenerWarned_data()
    {
        QTest::addColumn<bool>("srt");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<bool>("warned");
        // The other rows each change one condition of this one: a pass phrase is set, the type is
        // not a listener, or SRT is off. Each change alone must be enough to keep the warning
        // away.
        QTest::addRow("listener without pass phrase") << true << "Listener" << "" << true;
        QTest::addRow("listener with pass phrase") << true << "Listener" << "ten chars!!" << false;
        QTest::addRow("caller") << true << "Caller" << "" << false;
        QTest::addRow("SRT off") << false << "Listener" << "" << false;
    }
    void openListenerWarned()
    {
        QFETCH(bool, srt);
        QFETCH(QString, type);
        QFETCH(QString, passphrase);
        QFETCH(bool, warned);
        OutputsConfig::NetOutput entry;
        entry.srtPort = 9123;
        ui::OutputNetDialog dialog(0, entry);
        auto *warning = findNamed<QLabel>(&dialog, QStringLiteral("netSrtExposure"));
        // isHidden() tells whether the label itself was hidden. isVisible() would be false in
        // every row, since the dialog is never shown.
        QVERIFY(warning->isHidden());
        // Set the way an operator would: the switch, the type, then the pass phrase.
        findNamed<QCheckBox>(&dialog, QStringLiteral("netSrt"))->setChecked(srt);
        findNamed<QComboBox>(&dialog, QStringLiteral("netSrtType"))->setCurrentText(type);
        findNamed<QLineEdit>(&dialog, QStringLiteral("netSrtPassphrase"))->setText(passphrase);
        QCOMPARE(!warning->isHidden(), warned);
        // The text has to name the port taken from the entry, so that the operator knows which one
        // is open.
        if (warned)
            QVERIFY2(warning->text().contains(QStringLiteral("9123")), qPrintable(warning->text()));
    }
};

// The .moc include that follows brings in the meta-object code of the class above, which Q_OBJECT
// needs when a class is defined in a .cpp file.
VASK_TEST_CLASS(OutputNetDialogTest)
#include "tst_outputnetdialog.moc"
