/*
 * Drives the recording setup dialog through its child widgets, without opening it, and compares
 * what it shows with what settings() gives back. Each dialog starts from recordingSettings or a
 * changed copy, is altered through its list, combo boxes and edits, and is then read back as a new
 * Settings. The object names tie the two sides together: a widget renamed in the dialog is no
 * longer found here. The file extension by codec and the MP3 text come from free functions and are
 * checked without a dialog.
 */
#include "common/testmain.h"
#include "ui/main/recordingformats.h"
#include "ui/main/recordingsetupdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// shownRows reports what it finds in this order, so the expected lists below must name their rows
// in the same order.
const QStringList kRecordingRows{"recAviFile", "recCodec",    "recQuality", "recProfile", "recBitrate",
                                 "recSize",    "recRate",     "recHardware", "recAudioBitrate", "mp3Bitrate",
                                 "mp3Note",    "recFault",    "recNewFile"};

QStringList shownRows(RecordingSetupDialog &dialog)
{
    auto *form = dialog.findChild<QFormLayout *>();
    QStringList shown;
    for (const QString &name : kRecordingRows) {
        auto *field = dialog.findChild<QWidget *>(name);
        // A field that does not exist counts as not shown. The form is asked about the row because
        // the dialog is never opened here, and isVisible would be false for each widget.
        if (field && form->isRowVisible(field))
            shown << name;
    }
    // These two are asked for their own hidden flag and added last, so they close the expected
    // lists.
    for (const char *name : {"recWav", "recSource"}) {
        if (!dialog.findChild<QWidget *>(QLatin1String(name))->isHidden())
            shown << QLatin1String(name);
    }
    return shown;
}

// Folder and stem are stored apart; the dialog joins them and adds the extension, so "/rec",
// "show" and MP4 appear as "/rec/show.mp4".
Settings recordingSettings(const QString &format, bool audioOn)
{
    Settings settings;
    settings.recordingFolder = QStringLiteral("/rec");
    settings.recordingStem = QStringLiteral("show");
    settings.outputs.recordingFormat = format;
    settings.outputs.recordingAudioOn = audioOn;
    return settings;
}

} // namespace

// Which rows the recording setup shows for each format, the sound lock of MP3 recordings, the
// file's extension and the information text of an MP3 recording.
class RecordingFormatsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFollowTheFormat_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("aviFile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("shown");
        const QStringList common{"recSize", "recRate", "recHardware", "recAudioBitrate"};
        const QStringList tail{"recFault", "recNewFile", "recWav", "recSource"};
        // AVI and MKV share row 0 of the list, and the recAviFile choice tells them apart. The
        // other formats carry "AVI" in that column too, to show that it has no effect on them.
        QTest::addRow("AVI") << 0 << "AVI" << "AVI" << "/rec/show.avi"
                             << QStringList{"recAviFile"} + common + tail;
        QTest::addRow("MKV") << 0 << "MKV" << "MKV" << "/rec/show.mkv"
                             << QStringList{"recAviFile"} + common + tail;
        QTest::addRow("MP4") << 3 << "AVI" << "MP4" << "/rec/show.mp4"
                             << QStringList{"recProfile", "recBitrate"} + common + tail;
        QTest::addRow("FFMPEG") << 4 << "AVI" << "FFMPEG" << "/rec/show.ts"
                                << QStringList{"recCodec", "recBitrate"} + common + tail;
        QTest::addRow("high quality AVI") << 5 << "AVI" << "HQAVI" << "/rec/show.avi"
                                          << QStringList{"recQuality"} + common + tail;
        // MP3 leaves out common and tail altogether, so recWav and recSource have to be hidden as
        // well.
        QTest::addRow("MP3") << 6 << "AVI" << "MP3" << "/rec/show.mp3" << QStringList{"mp3Bitrate", "mp3Note"};
    }
    void rowsFollowTheFormat()
    {
        QFETCH(int, row);
        QFETCH(QString, aviFile);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QStringList, shown);
        // Starts as MP4, so the other formats are reached by a real change. The codec and the AVI
        // file type are set while MP4 makes no use of them, and must still count once their own
        // row is selected; MPEG-2 is what gives FFMPEG its ".ts".
        RecordingSetupDialog dialog(recordingSettings(QStringLiteral("MP4"), true), QString());
        dialog.findChild<QComboBox *>(QStringLiteral("recCodec"))->setCurrentText(QStringLiteral("MPEG-2"));
        dialog.findChild<QComboBox *>(QStringLiteral("recAviFile"))->setCurrentText(aviFile);
        dialog.findChild<QListWidget *>()->setCurrentRow(row);
        QCOMPARE(dialog.formatName(), name);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("recFile"))->text(), file);
        QCOMPARE(shownRows(dialog), shown);
        QCOMPARE(dialog.settings().outputs.recordingFormat, name);
    }

    // The codec is left empty where the format settles the extension by itself; for FFMPEG the
    // codec decides, so ProRes gives mov and H.264 gives mp4.
    void extensionByFormatAndCodec_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("extension");
        QTest::addRow("MP4") << "MP4" << "" << "mp4";
        QTest::addRow("MKV") << "MKV" << "" << "mkv";
        QTest::addRow("HQAVI") << "HQAVI" << "" << "avi";
        QTest::addRow("MP3 in small letters") << "mp3" << "" << "mp3";
        QTest::addRow("FFMPEG ProRes") << "FFMPEG" << "ProRes" << "mov";
        QTest::addRow("FFMPEG H.264") << "FFMPEG" << "H.264" << "mp4";
    }
    void extensionByFormatAndCodec()
    {
        QFETCH(QString, format);
        QFETCH(QString, codec);
        QFETCH(QString, extension);
        QCOMPARE(recordingFileExtension(format, codec), extension);
    }

    void mp3LocksTheSoundOn()
    {
        RecordingSetupDialog dialog(recordingSettings(QStringLiteral("MP4"), false), QString());
        auto *audioOn = dialog.findChild<QCheckBox *>(QStringLiteral("recAudioOn"));
        auto *choice = dialog.findChild<QWidget *>(QStringLiteral("recAudioChoice"));
        auto *formats = dialog.findChild<QListWidget *>();
        QVERIFY(!audioOn->isChecked());
        QVERIFY(!choice->isEnabled());
        // The Format constants serve as row numbers of the list. Selecting MP3 ticks the box and
        // disables it, and the audio source, which follows the box, becomes available.
        formats->setCurrentRow(FormatMp3);
        QVERIFY(audioOn->isChecked());
        QVERIFY(!audioOn->isEnabled());
        QVERIFY(choice->isEnabled());
        QCOMPARE(audioOn->toolTip(), QStringLiteral("MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다"));
        QVERIFY(!dialog.settings().outputs.recordingAudioOn); // the operator's own choice is what is stored
        // Leaving MP3 must undo the whole lock: the tick, the disabled state and the tooltip.
        formats->setCurrentRow(FormatMp4);
        QVERIFY(!audioOn->isChecked());
        QVERIFY(audioOn->isEnabled());
        QVERIFY(audioOn->toolTip().isEmpty());

        formats->setCurrentRow(FormatMp3);
        dialog.findChild<QPushButton *>(QStringLiteral("recWav"))->setChecked(true);
        // A fresh Settings, so the format and the WAV switch found below were put there by
        // applyRecordingSetup. The sound switch is off although the format is MP3, because the
        // lock changes the display and not the stored choice.
        Settings settings;
        applyRecordingSetup(dialog.settings(), settings);
        QCOMPARE(settings.outputs.recordingFormat, QStringLiteral("MP3"));
        QVERIFY(!settings.outputs.recordingAudioOn);
        QVERIFY(settings.outputs.recordingWav);
        QVERIFY(settings.recordingConfigured);
    }

    void emptyFileStaysEmptyAndWavButtonLightsUp()
    {
        Settings settings = recordingSettings(QStringLiteral("MP4"), true);
        RecordingSetupDialog dialog(settings, QString());
        auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("recFile"));
        file->clear();
        // A format change normally rewrites the file's extension; with nothing typed there is no
        // name to extend, and the field must not turn into ".mp3".
        dialog.findChild<QListWidget *>()->setCurrentRow(FormatMp3);
        QCOMPARE(file->text(), QString());
        auto *wav = dialog.findChild<QPushButton *>(QStringLiteral("recWav"));
        wav->setChecked(true);
        QCOMPARE(wav->styleSheet(), QStringLiteral("background:#0b6b1c;color:white;font-weight:bold"));
        wav->setChecked(false);
        QVERIFY(wav->styleSheet().isEmpty());
    }

    // Recording 2 keeps its own format, name and switch, records into recording 1's folder and
    // has no fault-tolerant or new-file rows; switching back shows recording 1 as it was.
    void secondRecordingKeepsItsOwnFields()
    {
        RecordingSetupDialog dialog(recordingSettings(QStringLiteral("MP4"), true), QString());
        auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("recFile"));
        auto *enabled = dialog.findChild<QCheckBox *>(QStringLiteral("recEnabled"));
        auto *form = dialog.findChild<QFormLayout *>();
        QVERIFY(enabled->isHidden());
        QVERIFY(form->isRowVisible(dialog.findChild<QWidget *>(QStringLiteral("recFault"))));
        dialog.selectRecording(2);
        QVERIFY(!enabled->isHidden());
        QVERIFY(!form->isRowVisible(dialog.findChild<QWidget *>(QStringLiteral("recFault"))));
        QVERIFY(!form->isRowVisible(dialog.findChild<QWidget *>(QStringLiteral("recNewFile"))));
        // recordingSettings leaves recording 2 at its defaults, so the name shown is the default
        // stem "capture" in recording 1's folder.
        QCOMPARE(file->text(), QDir::toNativeSeparators(QStringLiteral("/rec/capture.mp4")));
        enabled->setChecked(true);
        dialog.findChild<QComboBox *>(QStringLiteral("recAviFile"))->setCurrentText(QStringLiteral("MKV"));
        dialog.findChild<QListWidget *>()->setCurrentRow(FormatAvi);
        // The folder typed here is dropped and the stem kept: recording 2 stores "second", and the
        // folder stays "/rec".
        file->setText(QStringLiteral("/elsewhere/second.mkv"));
        // The list counts from 0 and the stored source from 1, so index 2 is kept as source 3.
        dialog.findChild<QComboBox *>(QStringLiteral("recSource"))->setCurrentIndex(2);
        // Switching has to take in the edits to recording 2 before the fields are filled with
        // recording 1, or they would be lost.
        dialog.selectRecording(1);
        QCOMPARE(file->text(), QDir::toNativeSeparators(QStringLiteral("/rec/show.mp4")));
        QCOMPARE(dialog.formatName(), QStringLiteral("MP4"));

        const Settings result = dialog.settings();
        QCOMPARE(result.recordingFolder, QStringLiteral("/rec"));
        QCOMPARE(result.recordingStem, QStringLiteral("show"));
        QCOMPARE(result.outputs.recordingSource, 1);
        const OutputsConfig::SecondRecording &second = result.outputs.recorder2;
        QVERIFY(second.enabled);
        QCOMPARE(second.format, QStringLiteral("MKV"));
        QCOMPARE(second.stem, QStringLiteral("second"));
        QCOMPARE(second.source, 3);
    }

    // What a loaded recording shows and what is stored back, for values at the edges.
    void storedValuesRoundTrip()
    {
        Settings settings = recordingSettings(QStringLiteral("HQAVI"), true);
        // For this format the codec setting holds the quality, which is why it shows up in
        // recQuality.
        settings.outputs.recordingCodec = QStringLiteral("SQ");
        // Values the dialog does not keep: source 9 comes back as 4, a delay of 5000 ms as 2000
        // and a bitrate of 7 as 1.
        settings.outputs.recordingSource = 9;
        // Matched without the blanks and without regard to case, so " busb " selects BusB.
        settings.outputs.recordingAudio = QStringLiteral(" busb ");
        settings.outputs.recordingAudioDelayMs = 5000;
        settings.recordingBitrateMbps = 7;
        RecordingSetupDialog dialog(settings, QString());
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("recQuality"))->currentText(), QStringLiteral("SQ"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("recAudioChoice"))->currentText(), QStringLiteral("BusB"));
        // Nothing but an extension, so the stem is empty and the default "capture" is stored in
        // its place.
        dialog.findChild<QLineEdit *>(QStringLiteral("recFile"))->setText(QStringLiteral("/rec/.avi"));
        const Settings result = dialog.settings();
        QCOMPARE(result.outputs.recordingFormat, QStringLiteral("HQAVI"));
        QCOMPARE(result.outputs.recordingCodec, QStringLiteral("SQ"));
        QCOMPARE(result.outputs.recordingSource, 4);
        QCOMPARE(result.outputs.recordingAudioDelayMs, 2000);
        QCOMPARE(result.recordingBitrateMbps, 1);
        QCOMPARE(result.recordingStem, QStringLiteral("capture"));
        QVERIFY(result.recordingConfigured);
    }

    void mp3InformationText_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("text");
        QTest::addRow("stereo") << 2
                                << "파일: /rec/100% live.mp3\n형식: MP3 192 kb/s 스테레오(2채널) (소리만, 영상 없음)\n"
                                   "오디오: Master   오디오 지연: 40 밀리초\n경과: 01:02:03   파일 크기: 1500 KB\n"
                                   "기록한 샘플: 158760000   버린 샘플: 12";
        QTest::addRow("mono") << 1
                              << "파일: /rec/100% live.mp3\n형식: MP3 192 kb/s 모노(1채널) (소리만, 영상 없음)\n"
                                 "오디오: Master   오디오 지연: 40 밀리초\n경과: 01:02:03   파일 크기: 1500 KB\n"
                                 "기록한 샘플: 158760000   버린 샘플: 12";
    }
    void mp3InformationText()
    {
        QFETCH(int, channels);
        QFETCH(QString, text);
        Mp3RecordingStatus status;
        status.fileName = QStringLiteral("/rec/100% live.mp3");
        status.bitrateKbps = 192;
        status.channels = channels;
        status.audioSource = QStringLiteral("Master");
        status.audioDelayMs = 40;
        // 3723 seconds and 999 milliseconds: the leftover is cut off, not rounded up, so the text
        // says 01:02:03 and not 01:02:04.
        status.elapsedMs = (3600 + 2 * 60 + 3) * 1000 + 999;
        status.samplesWritten = 158760000;
        status.samplesDropped = 12;
        // 1536000 bytes divided by 1024 are the 1500 KB of the text.
        status.fileBytes = 1536000;
        QCOMPARE(mp3InfoText(status), text);
    }
};

VASK_TEST_CLASS(RecordingFormatsTest)
#include "tst_recordingformats.moc"
