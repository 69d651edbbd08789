// The output dialogs without a peer: their shared functions, and the streaming settings and
// quality dialogs with their profiles, their secrets and the merge of what they changed.
#include "common/testmain.h"
#include "core/streamservices.h"
#include "outputcontrolsrig.h"
#include "platform/secrets.h"
#include "ui/output/outputdialogs.h"
#include "ui/output/streamingqualitydialog.h"
#include "ui/output/streamingsettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using outputcontrolstest::answerNextQuestion;
using outputcontrolstest::OutputEngineRig;

namespace streamingdialogstest {

// Looks the child up by object name at any depth and gives null when the name or the type T does
// not match. The object names that the dialogs give their widgets are therefore part of what these
// tests rely on.
template <class T = QWidget>
T *named(const QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

} // namespace streamingdialogstest

using streamingdialogstest::named;

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". QFETCH and
// QTEST read the row's columns by name, so a column renamed there must be renamed in the test too.
class OutputDialogSharedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectComboText_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::addRow("exact") << false << "AAC" << 2 << "AAC";
        // The list holds "FFMPEG" at index 3. The match is case sensitive, so "ffmpeg" finds
        // nothing and the box stays on index 0, "first".
        QTest::addRow("case differs") << false << "ffmpeg" << 0 << "first";
        QTest::addRow("duplicate picks the first") << false << "twice" << 1 << "twice";
        // In an editable box an unknown text goes into the edit field while the index stays where
        // it was, so index and shown text disagree on purpose here.
        QTest::addRow("editable shows an unknown text") << true << "2750" << 0 << "2750";
    }
    void selectComboText()
    {
        QFETCH(bool, editable);
        QFETCH(QString, text);
        QComboBox box;
        box.setEditable(editable);
        box.addItems({"first", "twice", "AAC", "FFMPEG", "twice"});
        // The ui:: prefix is needed: inside this class the plain name would find the test slot,
        // which hides the free function.
        ui::selectComboText(&box, text);
        QTEST(box.currentIndex(), "index");
        QTEST(box.currentText(), "shown");
        // Five entries before and after: a text that is not in the list must not be added to it.
        QCOMPARE(box.count(), 5);
    }

    void formatDuration_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << qint64(0) << "00:00:00";
        // 3723900 ms is 1 h, 2 min, 3 s and 900 ms. The rest is cut off, not rounded up to
        // 01:02:04.
        QTest::addRow("seconds truncated") << qint64(3723900) << "01:02:03";
        QTest::addRow("negative") << qint64(-5000) << "00:00:00";
        // The hours grow past two digits instead of wrapping into days.
        QTest::addRow("a hundred hours") << qint64(100) * 3600000 << "100:00:00";
    }
    void formatDuration()
    {
        QFETCH(qint64, ms);
        QTEST(ui::formatDuration(ms), "text");
    }

    // Only "outputs/config" is written, and the stream key goes to the secret store, not the file.
    void savedConfigurationKeepsTheKeyOutOfTheFile()
    {
        SettingsSandbox sandbox;
        startup::installSettingsStorage();
        // An unrelated value, stored first so that the check after the save can show it was left
        // alone.
        QSettings().setValue(QStringLiteral("ui/other"), QStringLiteral("kept"));
        OutputsConfig config;
        config.streaming.streamSlots[0].url = QStringLiteral("rtmp://127.0.0.1/live");
        config.streaming.streamSlots[0].key = QStringLiteral("Sekr3t-Key-4417");
        ui::saveOutputsConfig(config);
        // Flushes the settings to the store, because the next checks read the files as text and
        // not through QSettings.
        QSettings().sync();
        QCOMPARE(QSettings().value(QStringLiteral("ui/other")).toString(), QStringLiteral("kept"));
        // Finding the address shows that the file really was written. Without this, the search for
        // the key below would also pass on an empty file.
        QVERIFY(SettingsSandbox::readText(sandbox.nativeStorePath()).contains("rtmp://127.0.0.1/live"));
        // No file holds the key in the clear (the file store seals it); the secret store gives it back.
        QVERIFY(sandbox.filesContaining("Sekr3t-Key-4417").isEmpty());
        // Secret names count slots from one: streamSlots[0] is stored as "outputs-stream-1-key".
        QCOMPARE(platform::secrets::read(QString(), QStringLiteral("outputs-stream-1-key")), QByteArray("Sekr3t-Key-4417"));
        // Loading puts the two halves together again, the address from the settings and the key
        // from the secret store.
        QCOMPARE(Settings::load().outputs.streaming.streamSlots[0].key, QStringLiteral("Sekr3t-Key-4417"));

        // Saving an empty key removes the secret instead of storing an empty one, so a cleared key
        // leaves no old entry behind.
        config.streaming.streamSlots[0].key.clear();
        ui::saveOutputsConfig(config);
        QVERIFY(!platform::secrets::exists(QString(), QStringLiteral("outputs-stream-1-key")));
    }
};

class StreamingSettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshConfigurationRows()
    {
        OutputEngineRig rig;
        StreamingSettingsDialog dialog(&rig.engine(), nullptr);
        // Needed for the isVisible() checks below, which are false for every child while the
        // dialog itself is hidden.
        dialog.show();
        auto *destination = named<QComboBox>(&dialog, "streamDestination");
        auto *url = named<QLineEdit>(&dialog, "streamUrl");
        auto *quality = named<QComboBox>(&dialog, "streamQuality");
        // Taken by type, not by name, so this relies on the "use first" box being the first check
        // box the search meets.
        auto *useFirst = dialog.findChild<QCheckBox *>();
        QCOMPARE(destination->currentText(), QStringLiteral("Custom RTMP Server"));
        QCOMPARE(destination->count(), streamDestinationNames(0).size());
        QVERIFY(url->isVisible());
        QVERIFY(!useFirst->isVisible());
        QVERIFY(quality->isEnabled());
        QCOMPARE(named<QLineEdit>(&dialog, "streamKey")->echoMode(), QLineEdit::PasswordEchoOnEdit);

        // Button names count from one, so this shows the slot with index 1. The later slots offer
        // two more destinations than the first, "None" among them, and "None" hides the address
        // and label fields.
        named<QPushButton>(&dialog, "streamSlot2")->click();
        QCOMPARE(destination->currentText(), QStringLiteral("None"));
        QCOMPARE(destination->count(), streamDestinationNames(0).size() + 2);
        QVERIFY(!url->isVisible());
        QVERIFY(!named<QLineEdit>(&dialog, "streamLabel")->isVisible());
        QVERIFY(useFirst->isVisible() && useFirst->isChecked());
        QVERIFY(!quality->isEnabled());
        // While the box that takes over the first slot's settings is checked, the quality list is
        // locked and shows the first slot's quality name.
        QCOMPARE(quality->currentText(), rig.engine().settings().outputs.streaming.streamSlots[0].quality.name);
    }

    void destinationFillsItsIngestAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("keyLabel");
        // Choosing a service fills in its ingest address when the field is empty or holds an rtmp
        // address, while an srt address that was typed stays. The key label reads "stream name or
        // key", and "stream ID" for the SRT server.
        QTest::addRow("empty") << "" << "YouTube Live" << "rtmp://a.rtmp.youtube.com/live2" << "스트림 이름 또는 키";
        QTest::addRow("rtmp replaced") << "rtmp://old/app" << "YouTube Live" << "rtmp://a.rtmp.youtube.com/live2"
                                       << "스트림 이름 또는 키";
        QTest::addRow("srt kept") << "srt://10.0.0.1:9000" << "YouTube Live" << "srt://10.0.0.1:9000"
                                  << "스트림 이름 또는 키";
        QTest::addRow("srt server") << "" << "Custom SRT Server" << "" << "스트림 ID";
    }
    void destinationFillsItsIngestAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, destination);
        OutputEngineRig rig;
        StreamingSettingsDialog dialog(&rig.engine(), nullptr);
        // The address goes in before the destination is chosen, because the choice decides by what
        // already stands in the field whether to replace it.
        named<QLineEdit>(&dialog, "streamUrl")->setText(typed);
        named<QComboBox>(&dialog, "streamDestination")->setCurrentText(destination);
        // streamingBlock() gives the state of the dialog as edited. Nothing has been saved at this
        // point.
        QTEST(dialog.streamingBlock().streamSlots[0].url, "url");
        QCOMPARE(dialog.streamingBlock().streamSlots[0].destination, destination);
        QStringList labels;
        // The label beside the key field is found by its text, so all label texts are gathered and
        // a failure prints the whole list.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        QFETCH(QString, keyLabel);
        QVERIFY2(labels.contains(keyLabel), qPrintable(labels.join('|')));
    }

    // The shown slot's start button stores the fields (trimmed), applies and saves, then starts
    // that slot alone; the key is in the secret store only.
    void shownSlotStartStoresAndStarts()
    {
        OutputEngineRig rig;
        StreamingSettingsDialog dialog(&rig.engine(), nullptr);
        // The address loses the blanks at its ends. The label also has inner runs of blanks
        // reduced to one: "  My   channel " becomes "My channel".
        named<QLineEdit>(&dialog, "streamUrl")->setText(QStringLiteral("  rtmp://127.0.0.1:1935/live  "));
        named<QLineEdit>(&dialog, "streamKey")->setText(QStringLiteral("Slot1-Key-8812"));
        named<QLineEdit>(&dialog, "streamLabel")->setText(QStringLiteral("  My   channel "));
        QPushButton *start = named<QPushButton>(&dialog, "streamSlotButton");
        QCOMPARE(start->text(), QStringLiteral("1 시작"));
        start->click();
        // The button says "1 start" to the operator, but the function gets the index 0. A single
        // entry in the list shows that no other slot was started.
        QCOMPARE(rig.callTexts(), QStringList{"StartStreaming 0"});
        const OutputsConfig::StreamSlot &slot = rig.engine().settings().outputs.streaming.streamSlots[0];
        QCOMPARE(slot.url, QStringLiteral("rtmp://127.0.0.1:1935/live"));
        QCOMPARE(slot.key, QStringLiteral("Slot1-Key-8812"));
        QCOMPARE(slot.label, QStringLiteral("My channel"));
        QCOMPARE(Settings::load().outputs.streaming.streamSlots[0].key, QStringLiteral("Slot1-Key-8812"));
        QVERIFY(rig.sandbox.filesContaining("Slot1-Key-8812").isEmpty());

        // Slot index 2 goes live, state 2. One running stream is enough to turn the common button
        // into "stop all", and the slot's own button takes the live colour.
        rig.setStream(2, 2);
        QCOMPARE(named<QPushButton>(&dialog, "streamAllButton")->text(), QStringLiteral("모두 정지"));
        QVERIFY(named<QPushButton>(&dialog, "streamSlot3")->styleSheet().contains(QColor(255, 45, 61).name()));
        // Its stops keep the controller's rule: refused while locked, else asked.
        ui::operatorLocked = true;
        named<QPushButton>(&dialog, "streamAllButton")->click();
        QCOMPARE(rig.calls.size(), 1);
        ui::operatorLocked = false;
        // Armed before the click, since the question opens inside the click and has to be answered
        // there. The answer is "yes".
        answerNextQuestion(QStringLiteral("예"));
        named<QPushButton>(&dialog, "streamAllButton")->click();
        // The blank at the end is part of the text: the function name is followed by an empty
        // slot, which means all streams.
        QCOMPARE(rig.callTexts().last(), QStringLiteral("StopStreaming "));
    }

    // Saving hands on only what the dialog changed: an address set through the API meanwhile
    // stays, in the engine and in the store.
    void saveKeepsChangesMadeMeanwhile()
    {
        OutputEngineRig rig;
        StreamingSettingsDialog dialog(&rig.engine(), nullptr);
        // The copy is taken after the dialog was built, so the dialog still holds the old values.
        // Writing its whole block back would undo the third slot's address and the 8 threads.
        OutputsConfig api = rig.engine().settings().outputs;
        api.streaming.streamSlots[2].destination = QStringLiteral("Custom RTMP Server");
        api.streaming.streamSlots[2].url = QStringLiteral("rtmp://api.example/live");
        api.streaming.threads = 8;
        // The change goes to the engine and to the store, because the loop below checks both after
        // the dialog's save.
        rig.engine().setOutputsConfig(api);
        ui::saveOutputsConfig(api);

        named<QLineEdit>(&dialog, "streamUrl")->setText(QStringLiteral("rtmp://127.0.0.1/one"));
        named<QPushButton>(&dialog, "streamSaveButton")->click();
        for (const OutputsConfig &config : {rig.engine().settings().outputs, Settings::load().outputs}) {
            QCOMPARE(config.streaming.streamSlots[0].url, QStringLiteral("rtmp://127.0.0.1/one"));
            QCOMPARE(config.streaming.streamSlots[2].url, QStringLiteral("rtmp://api.example/live"));
            QCOMPARE(config.streaming.threads, 8);
        }
    }

    void profilesKeepTheirOwnSettings()
    {
        OutputEngineRig rig;
        // The key is the name's bytes in hex, "D" being 44 and "e" 65. Names may hold a slash, as
        // the one below does, which QSettings would otherwise take as a group separator.
        QCOMPARE(streamingProfileKey(QStringLiteral("Default")),
                 QStringLiteral("outputs/streamingProfiles/44656661756c74"));
        StreamingSettingsDialog dialog(&rig.engine(), nullptr);
        auto *profiles = named<QComboBox>(&dialog, "streamProfile");
        named<QLineEdit>(&dialog, "streamKey")->setText(QStringLiteral("Default-Key-1"));

        QString proposed;
        // The handler is set up first because addProfile() does not return until its input dialog
        // closes. That also keeps "proposed" alive for the captured reference.
        commandstest::whenModalOpens([&proposed](QWidget *modal) {
            auto *question = qobject_cast<QInputDialog *>(modal);
            proposed = question->textValue();
            question->setTextValue(QStringLiteral(" 뉴스/저녁 "));
            question->accept();
        });
        dialog.addProfile();
        QCOMPARE(proposed, QStringLiteral("Default COPY"));
        // The blanks around the typed name are gone, the slash inside it is kept.
        QCOMPARE(profiles->currentText(), QStringLiteral("뉴스/저녁"));
        QCOMPARE(profiles->count(), 2);
        // The new profile's key is in no file in the clear.
        QVERIFY(QSettings().contains(streamingProfileKey(QStringLiteral("뉴스/저녁"))));
        QVERIFY(rig.sandbox.filesContaining("Default-Key-1").isEmpty());

        named<QLineEdit>(&dialog, "streamKey")->setText(QStringLiteral("Evening-Key-2"));
        // The box is moved first and then switchProfile() is called with the same index, so the
        // name shown and the profile loaded agree.
        profiles->setCurrentIndex(0);
        dialog.switchProfile(0); // writes "뉴스/저녁", loads "Default" (nothing stored: the screen stays)
        QCOMPARE(dialog.streamingBlock().profile, QStringLiteral("Default"));
        named<QLineEdit>(&dialog, "streamKey")->setText(QStringLiteral("Default-Key-3"));
        // Leaving "Default" stores what is on screen under that name, so the field must come back
        // with the key typed for the evening profile and not with Default-Key-3.
        profiles->setCurrentIndex(1);
        dialog.switchProfile(1);
        QCOMPARE(named<QLineEdit>(&dialog, "streamKey")->text(), QStringLiteral("Evening-Key-2"));
        // "Key-" occurs in all three test keys, so one search covers them.
        QVERIFY(!SettingsSandbox::readText(rig.sandbox.nativeStorePath()).contains("Key-"));

        dialog.deleteProfile();
        QCOMPARE(profiles->currentText(), QStringLiteral("Default"));
        QCOMPARE(profiles->count(), 1);
        QVERIFY(!QSettings().contains(streamingProfileKey(QStringLiteral("뉴스/저녁"))));
        // Deleting selects the remaining profile but does not reload the fields: the key of the
        // deleted profile still stands there, although Default-Key-3 was the last one typed under
        // "Default".
        QCOMPARE(named<QLineEdit>(&dialog, "streamKey")->text(), QStringLiteral("Evening-Key-2"));
    }
};

class StreamingQualityDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unchangedBlockKeepsItsName()
    {
        const OutputsConfig::StreamQuality initial;
        OutputsConfig::Streaming common;
        StreamingQualityDialog dialog(initial, common);
        QCOMPARE(dialog.quality(), initial);
        // The first check box is the strict CBR setting, as the check below confirms. It belongs
        // to all slots, so changing it must not turn the block's name into a custom one.
        dialog.findChildren<QCheckBox *>().first()->setChecked(true); // a shared setting only
        QCOMPARE(dialog.quality().name, initial.name);
        dialog.commonSettings(&common);
        QVERIFY(common.strictCbr);
        QCOMPARE(common.keyframeSec, 2.0);
    }

    void editedBlock_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("kbps");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<int>("expectedKbps");
        QTest::addRow("plain") << "1920x1080" << "6000" << QSize(1920, 1080) << 6000;
        QTest::addRow("upper case and blanks") << "1920 X 1080" << "6000" << QSize(1920, 1080) << 6000;
        QTest::addRow("doubled x") << "1920xx1080" << "6000" << QSize(1920, 1080) << 6000;
        // A size needs exactly two numbers, else it falls back to 1280x720. Bitrate is judged on
        // its own: 30 is raised to the minimum of 50.
        QTest::addRow("one number") << "1920" << "30" << QSize(1280, 720) << 50;
        // 15 is below the smallest side accepted, and "fast" is no number, so it ends at the
        // minimum bitrate as well.
        QTest::addRow("too small") << "15 x 15" << "fast" << QSize(1280, 720) << 50;
        QTest::addRow("three parts") << "1920 x 1080 x 3" << "6000" << QSize(1280, 720) << 6000;
    }
    void editedBlock()
    {
        QFETCH(QString, size);
        QFETCH(QString, kbps);
        QFETCH(QSize, expectedSize);
        QFETCH(int, expectedKbps);
        // Braces are needed here: with round brackets this line would declare a function instead
        // of a dialog.
        StreamingQualityDialog dialog{OutputsConfig::StreamQuality(), OutputsConfig::Streaming()};
        // The first line edit found has to be the size field. Editable combo boxes carry line
        // edits of their own, so the order of the widgets matters.
        dialog.findChild<QLineEdit *>()->setText(size);
        QComboBox *bitrate = dialog.findChildren<QComboBox *>().first();
        bitrate->setEditText(kbps);
        dialog.findChild<QComboBox *>(QStringLiteral("streamFormat"))->setCurrentText(QStringLiteral("HEVC"));
        const OutputsConfig::StreamQuality quality = dialog.quality();
        QCOMPARE(QSize(quality.width, quality.height), expectedSize);
        QCOMPARE(quality.videoKbps, expectedKbps);
        QCOMPARE(quality.format, QStringLiteral("HEVC"));
        // The name is built from the values after correction, not from the typed text. The "one
        // number" row gives "Custom HEVC 720p 50kbps AAC 128kbps".
        QCOMPARE(quality.name, QStringLiteral("Custom HEVC %1p %2kbps AAC 128kbps").arg(quality.height).arg(expectedKbps));
    }

    void unofferedValuesFallBack()
    {
        OutputsConfig::StreamQuality initial;
        // 100 is not among the audio rates on offer, and the dialog lands on 320 instead of the
        // nearest rate.
        initial.audioKbps = 100;
        initial.hardwareEncoder = false; // software list: "Low Latency HQ" is not in it
        OutputsConfig::Streaming common;
        common.keyframeSec = 3.5;
        StreamingQualityDialog dialog(initial, common);
        const OutputsConfig::StreamQuality quality = dialog.quality();
        QCOMPARE(quality.audioKbps, 320);
        QCOMPARE(quality.preset, x264PresetChoices().first());
        // The fallbacks alone make the block differ from the one passed in, so it gets a custom
        // name although nothing was edited.
        QVERIFY(quality.name.startsWith(QStringLiteral("Custom ")));
        dialog.commonSettings(&common);
        // An interval that is not offered is not rounded either: 3.5 becomes 0.5.
        QCOMPARE(common.keyframeSec, 0.5);
    }
};

// The Q_OBJECT classes live in a .cpp file, so moc's output for them has to be included at its
// end, or their meta-objects would be missing at link time.
VASK_TEST_CLASS(OutputDialogSharedTest)
VASK_TEST_CLASS(StreamingSettingsDialogTest)
VASK_TEST_CLASS(StreamingQualityDialogTest)
#include "tst_streamingdialogs.moc"
