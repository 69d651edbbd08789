/*
 * Checks the audio settings page, its AI group and the settings dialog by working real widgets. A
 * test loads a Settings record, reads or changes child widgets found by object name, saves into a
 * Settings record and compares the result. Some of these target records start with other values,
 * which shows that saving really overwrites them. The AI group's part travels as JSON text in
 * audioAi, so those tests parse it back with AiAudio::Settings::fromJson. Name dialogs block their
 * caller, so an answer has to be queued before the button is clicked.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/aiaudiosettings.h"
#include "core/settings.h"
#include "ui/audio/aiaudiosettingsgroup.h"
#include "ui/audio/alertstab.h"
#include "ui/audio/audiosettingspage.h"
#include "ui/settings/settingsdialog.h"
#include "ui/settings/settingspages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace kelm;
using namespace kelm::ui;

namespace {

// Searches the whole subtree by object name and type. A missing widget ends the run through
// qFatal, so callers use the result without a null check. Passing QWidget as W is enough when just
// the enabled state matters.
template <typename W>
W *pageChild(QWidget &parent, const char *name)
{
    W *w = parent.findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// The texts keep row order, so comparing the result with a list also checks the order of the
// kinds.
QStringList listTexts(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Answers the next name dialog with `text` once it is open.
void answerNameDialog(const QString &text)
{
    // A modal dialog runs its own event loop inside click(), so nothing after click() runs until
    // it closes. The zero timer is queued first and fires within that loop. The text is captured
    // by value because the caller's temporary is gone by then.
    QTimer::singleShot(0, qApp, [text] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // Inside the lambda a failed check leaves just the lambda: the failure is recorded, and
        // the null dialog is not touched.
        QVERIFY(dialog);
        dialog->setTextValue(text);
        dialog->accept();
    });
}

} // namespace

// The general audio page of the settings dialog and its AI audio group.
class AudioSettingsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsLoadAndSaveBack()
    {
        AudioSettingsPage page;
        page.load(Settings());
        // Passing the name as the message tells which check box failed, as one line covers them
        // all.
        for (const char *on : {"audio/autoMixing", "audio/showMasterMeter", "audio/showInputMeters", "audio/ftbIncludesAudio"})
            QVERIFY2(pageChild<QCheckBox>(page, on)->isChecked(), on);
        for (const char *off : {"audio/hideMixersByCategory", "audio/disableMixerScrollWheel", "audio/notificationSounds",
                                "audio/defaultSoloPFL", "audio/defaultMetersPreFader", "audio/voiceShortcuts"})
            QVERIFY2(!pageChild<QCheckBox>(page, off)->isChecked(), off);
        QCOMPARE(pageChild<QSpinBox>(page, "audio/defaultDelayMs")->value(), 0);
        QCOMPARE(pageChild<QComboBox>(page, "audio/gapHandling")->currentText(), QStringLiteral("Drop"));
        QCOMPARE(pageChild<QComboBox>(page, "audio/voiceSource")->currentText(), QStringLiteral("SystemMicrophone"));
        QCOMPARE(pageChild<QSlider>(page, "audio/voiceConfidence")->value(), 90);
        // The percentage label is found by its text, not by a name. One label reading "90 %" is
        // enough, and it has to match the slider value of 90 checked before.
        bool shown = false;
        for (QLabel *label : page.findChildren<QLabel *>())
            shown |= label->text() == QStringLiteral("90 %");
        QVERIFY(shown);

        // Every field of the page goes back into a record that held other values.
        Settings edited;
        edited.audioAutoMixing = false;
        edited.audioHideMixersByCategory = true;
        edited.audioDefaultDelayMs = 500;
        edited.audioGapHandling = QStringLiteral("Resample");
        edited.audioDefaultSoloPfl = true;
        edited.audioVoiceSource = QStringLiteral("BusA");
        edited.audioVoiceConfidence = 10;
        page.save(edited);
        // Some fields are compared with a fresh record and so follow a change of default. The ones
        // compared with literals pin the default itself.
        const Settings defaults;
        QCOMPARE(edited.audioAutoMixing, defaults.audioAutoMixing);
        QCOMPARE(edited.audioHideMixersByCategory, defaults.audioHideMixersByCategory);
        QCOMPARE(edited.audioDefaultDelayMs, defaults.audioDefaultDelayMs);
        QCOMPARE(edited.audioGapHandling, QStringLiteral("Drop"));
        QCOMPARE(edited.audioDefaultSoloPfl, false);
        QCOMPARE(edited.audioVoiceSource, QStringLiteral("SystemMicrophone"));
        QCOMPARE(edited.audioVoiceConfidence, 90);
        // The AI group was left at its defaults, so saving the page adds no AI text to the record.
        QVERIFY(edited.audioAi.isEmpty());
    }

    // Each input column has a partner with the value expected after one load and save, so a row
    // shows directly what the page normalises.
    void storedValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("gap");
        QTest::addColumn<QString>("savedGap");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("savedSource");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("savedDelay");
        QTest::addRow("as stored") << "Resample" << "Resample" << "BusC" << "BusC" << 120 << 120;
        QTest::addRow("gap in any case") << "rESAMPLE" << "Resample" << "Master" << "Master" << 0 << 0;
        QTest::addRow("unknown gap") << "Stretch" << "Drop" << "Headphones" << "Headphones" << 2000 << 2000;
        // The delay is clamped to 0..2000: 2500 comes back as 2000 here, and -5 comes back as 0 in
        // the next row. An unknown source falls back to the default entry.
        QTest::addRow("unknown source keeps the entry") << "" << "Drop" << "Mixer" << "SystemMicrophone" << 2500 << 2000;
        // The gap text is matched in any case, so "drop" becomes "Drop". The source is not: "busa"
        // counts as unknown and gives SystemMicrophone.
        QTest::addRow("source is case-sensitive") << "drop" << "Drop" << "busa" << "SystemMicrophone" << -5 << 0;
    }

    void storedValuesRoundTrip()
    {
        QFETCH(QString, gap);
        QFETCH(QString, source);
        QFETCH(int, delay);
        Settings stored;
        stored.audioGapHandling = gap;
        stored.audioVoiceSource = source;
        stored.audioDefaultDelayMs = delay;
        // The disabled controls keep what they were given.
        stored.audioVoiceShortcuts = true;
        stored.audioNotificationSounds = true;
        stored.audioVoiceConfidence = 75;
        stored.audioDefaultMetersPreFader = true;
        AudioSettingsPage page;
        page.load(stored);
        // Saving into a fresh record exposes a field that save() leaves out. It would show its
        // default, for example a confidence of 90 instead of 75.
        Settings saved;
        page.save(saved);
        // QTEST compares with the named column of the current row, which is why the expected
        // values are not fetched above.
        QTEST(saved.audioGapHandling, "savedGap");
        QTEST(saved.audioVoiceSource, "savedSource");
        QTEST(saved.audioDefaultDelayMs, "savedDelay");
        QCOMPARE(saved.audioVoiceShortcuts, true);
        QCOMPARE(saved.audioNotificationSounds, true);
        QCOMPARE(saved.audioVoiceConfidence, 75);
        QCOMPARE(saved.audioDefaultMetersPreFader, true);
    }

    void laterStageControlsAreDisabledAndFixedRowsHidden()
    {
        AudioSettingsPage page;
        page.resize(900, 1400);
        // The page has to be shown first. In a page that is not shown no child is visible, so the
        // hidden-row check would prove nothing and the group check would fail.
        page.show();
        page.load(Settings());
        for (const char *name : {"audio/notificationSounds", "audio/voiceShortcuts", "audio/voiceSource", "audio/voiceConfidence"})
            QVERIFY2(!pageChild<QWidget>(page, name)->isEnabled(), name);
        // The search stops at direct children because the AI group has push buttons of its own,
        // and its add button stays enabled.
        for (QPushButton *button : page.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            QVERIFY(!button->isEnabled()); // the voice test button
        QVERIFY(pageChild<QCheckBox>(page, "audio/autoMixing")->isEnabled());
        QCOMPARE(page.hiddenWidgets.size(), 8);
        for (QWidget *hidden : std::as_const(page.hiddenWidgets))
            QVERIFY(!hidden->isVisible());
        // The AI group sits across the page, below the rows.
        auto *group = page.findChild<AiAudioSettingsGroup *>(QStringLiteral("aiAudioGroup"));
        QVERIFY(group && group->isVisible());
        // geometry() is relative to the parent widget, so this comparison holds as long as the
        // group and the slider share a parent.
        QVERIFY(group->geometry().top() > pageChild<QSlider>(page, "audio/voiceConfidence")->geometry().bottom());
    }

    // The dialog's audio and alert pages are these editors: what they show is what the dialog returns.
    void settingsDialogUsesThePages()
    {
        // Both values differ from what the test sets later or are left alone on purpose: the delay
        // must pass through unchanged, the volume must arrive and then be replaced.
        Settings stored;
        stored.audioDefaultDelayMs = 250;
        stored.alertsVolumeDb = -40;
        testing::EngineRig rig(stored);
        SettingsDialog dialog(stored, *rig.engine);
        dialog.showPage(AudioPage);
        dialog.show();
        auto *page = dialog.findChild<AudioSettingsPage *>();
        QVERIFY(page && page->isVisible());
        for (QWidget *hidden : std::as_const(page->hiddenWidgets))
            QVERIFY(!hidden->isVisible());
        QCOMPARE(pageChild<QSpinBox>(*page, "audio/defaultDelayMs")->value(), 250);
        pageChild<QCheckBox>(*page, "audio/ftbIncludesAudio")->setChecked(false);
        auto *alerts = dialog.findChild<AlertsTab *>();
        QVERIFY(alerts);
        QCOMPARE(alerts->findChild<QDoubleSpinBox *>()->value(), -40.0);
        alerts->findChild<QDoubleSpinBox *>()->setValue(-35);
        // The result gathers edits from both pages, although just the audio page was brought to
        // the front.
        const Settings edited = dialog.storeInto();
        QCOMPARE(edited.audioDefaultDelayMs, 250);
        QVERIFY(!edited.audioFtbIncludesAudio);
        QCOMPARE(edited.alertsVolumeDb, -35.0);
        QVERIFY(edited.audioAi.isEmpty());
    }

    // A fresh installation keeps no AI text; comparing by value, not by touch.
    void aiGroupKeepsAnEmptyTextForTheDefaults()
    {
        AiAudioSettingsGroup group;
        Settings settings;
        group.load(settings);
        QCOMPARE(pageChild<QDoubleSpinBox>(group, "aiTarget")->value(), -20.0);
        QVERIFY(!pageChild<QCheckBox>(group, "aiAutomix")->isChecked());
        // The list starts with six kinds in this order. The tests below count on it: a new kind
        // lands in row 6.
        QCOMPARE(listTexts(pageChild<QListWidget>(group, "aiBgmTypes")),
                 (QStringList{"배경음악", "식전음악", "개회음악", "입장음악", "시상음악", "폐회음악"}));
        QCOMPARE(pageChild<QListWidget>(group, "aiBgmTypes")->currentRow(), 0);
        // The value goes to -18 and back to -20, so the control has been touched but equals its
        // default again. Saving must still leave the text empty.
        pageChild<QDoubleSpinBox>(group, "aiTarget")->setValue(-18);
        pageChild<QDoubleSpinBox>(group, "aiTarget")->setValue(-20);
        group.save(settings);
        QVERIFY(settings.audioAi.isEmpty());

        pageChild<QDoubleSpinBox>(group, "aiTarget")->setValue(-18);
        pageChild<QCheckBox>(group, "aiAutomix")->setChecked(true);
        group.save(settings);
        const AiAudio::Settings stored = AiAudio::Settings::fromJson(settings.audioAi);
        QCOMPARE(stored.targetLufs, -18.0);
        QVERIFY(stored.automix);

        // Once a text is stored, the defaults are written out in full.
        group.load(Settings());
        group.save(settings);
        QVERIFY(!settings.audioAi.isEmpty());
        QVERIFY(AiAudio::Settings::fromJson(settings.audioAi) == AiAudio::Settings());
    }

    void aiHintsFollowPresenceAndTarget()
    {
        AiAudioSettingsGroup group;
        group.load(Settings());
        auto *hint = pageChild<QLabel>(group, "aiAutoHint");
        // With the default target of -20 LUFS the hint names -26 LUFS, 6 below the target.
        QVERIFY2(hint->text().contains(QStringLiteral("18 LU")) && hint->text().contains(QStringLiteral("-26 LUFS")),
                 qPrintable(hint->text()));
        // The stronger presence narrows both figures: 18 LU becomes 12 LU, and the level moves
        // from 6 to 2 below the target, so -20 gives -22 LUFS.
        pageChild<QComboBox>(group, "aiPresence")->setCurrentIndex(4); // much more present
        QVERIFY2(hint->text().contains(QStringLiteral("12 LU")) && hint->text().contains(QStringLiteral("-22 LUFS")),
                 qPrintable(hint->text()));
        // The level follows the target one for one: 4 lower than -20 gives -24, and 2 below that
        // is -26 LUFS. The hint has to update without a reload.
        pageChild<QDoubleSpinBox>(group, "aiTarget")->setValue(-24);
        QVERIFY2(hint->text().contains(QStringLiteral("-26 LUFS")), qPrintable(hint->text()));
        Settings settings;
        group.save(settings);
        // The record holds the intent 2, not the combo index 4.
        QCOMPARE(AiAudio::Settings::fromJson(settings.audioAi).bgm.at(0).intent, 2);
    }

    void fixedModeCapsTheSpeakingLevel()
    {
        AiAudioSettingsGroup group;
        group.load(Settings());
        // Choosing the second mode also switches the stacked page, so the fixed-level controls are
        // the ones on view.
        pageChild<QComboBox>(group, "aiBgmMode")->setCurrentIndex(1);
        QCOMPARE(pageChild<QStackedWidget>(group, "aiBgmPages")->currentIndex(), 1);
        pageChild<QSpinBox>(group, "aiNormal")->setValue(50);
        pageChild<QSpinBox>(group, "aiSpeaking")->setValue(80);
        QCOMPARE(pageChild<QSpinBox>(group, "aiSpeaking")->value(), 80); // the control is not corrected
        // The hint uses the lower of the two levels, so a speaking level of 80 reads as the normal
        // 50. The decibels are 20 * log10(0.5), about -6.0.
        QCOMPARE(pageChild<QLabel>(group, "aiFixedHint")->text(), QStringLiteral("페이더 크기의 50 % (-6.0 dB) → 50 % (-6.0 dB)"));
        // Zero has no finite logarithm, so the hint shows minus infinity rather than a number.
        pageChild<QSpinBox>(group, "aiSpeaking")->setValue(0);
        QCOMPARE(pageChild<QLabel>(group, "aiFixedHint")->text(),
                 QStringLiteral("페이더 크기의 50 % (-6.0 dB) → 0 % (-\u221E dB)"));
        // The control counts in seconds and the record in milliseconds, so 2.5 is stored as 2500.
        pageChild<QDoubleSpinBox>(group, "aiDown")->setValue(2.5);
        Settings settings;
        group.save(settings);
        const AiAudio::BgmEntry entry = AiAudio::Settings::fromJson(settings.audioAi).bgm.at(0);
        QVERIFY(entry.fixedMode);
        QCOMPARE(entry.normal, 50.0);
        // The speaking level is stored in the field named duck.
        QCOMPARE(entry.duck, 0.0);
        QCOMPARE(entry.downMs, 2500);
    }

    void kindsAreAddedRenamedAndRemoved()
    {
        AiAudioSettingsGroup group;
        group.load(Settings());
        auto *list = pageChild<QListWidget>(group, "aiBgmTypes");
        // The surrounding blanks must be trimmed from the stored name. This call comes before
        // click(), which does not return until the dialog is answered.
        answerNameDialog(QStringLiteral("  Jingle  "));
        pageChild<QPushButton>(group, "aiBgmAdd")->click();
        QCOMPARE(list->count(), 7);
        QCOMPARE(list->currentRow(), 6);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Jingle"));
        QCOMPARE(pageChild<QComboBox>(group, "aiBgmMode")->currentIndex(), 0);
        QCOMPARE(pageChild<QComboBox>(group, "aiPresence")->currentData().toInt(), 0);
        QCOMPARE(pageChild<QDoubleSpinBox>(group, "aiLowest")->value(), -40.0);
        QCOMPARE(pageChild<QDoubleSpinBox>(group, "aiHighest")->value(), 6.0);
        // Switching the mode reveals the fixed levels a new kind starts with. For 30 % the hint
        // gives 20 * log10(0.3), about -10.5 dB.
        pageChild<QComboBox>(group, "aiBgmMode")->setCurrentIndex(1);
        QCOMPARE(pageChild<QSpinBox>(group, "aiNormal")->value(), 100);
        QCOMPARE(pageChild<QSpinBox>(group, "aiSpeaking")->value(), 30);
        QCOMPARE(pageChild<QDoubleSpinBox>(group, "aiHold")->value(), 2.0);
        QCOMPARE(pageChild<QLabel>(group, "aiFixedHint")->text(), QStringLiteral("페이더 크기의 100 % (0.0 dB) → 30 % (-10.5 dB)"));

        // A blank answer changes nothing; a new name keeps the kind's id.
        answerNameDialog(QStringLiteral("   "));
        pageChild<QPushButton>(group, "aiBgmRename")->click();
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Jingle"));
        answerNameDialog(QStringLiteral("Sting"));
        pageChild<QPushButton>(group, "aiBgmRename")->click();
        // Renaming keeps the kind in its row, so the entry read back at index 6 is still the added
        // one.
        QCOMPARE(list->currentRow(), 6);
        Settings settings;
        group.save(settings);
        const AiAudio::Settings saved = AiAudio::Settings::fromJson(settings.audioAi);
        QCOMPARE(saved.bgm.size(), 7);
        const AiAudio::BgmEntry added = saved.bgm.at(6);
        QCOMPARE(added.name, QStringLiteral("Sting"));
        QVERIFY(added.fixedMode);
        // The id of an added kind is "u" followed by eight more characters, whatever its name is.
        QVERIFY(added.id.size() == 9 && added.id.startsWith(QLatin1Char('u')));

        // Removing every kind leaves nothing to edit and stores an empty list.
        list->setCurrentRow(0);
        // One selection is enough for seven removals, because each removal selects the kind that
        // moves into row 0. After the last one no row is current.
        for (int i = 0; i < 7; ++i)
            pageChild<QPushButton>(group, "aiBgmRemove")->click();
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentRow(), -1);
        for (const char *name : {"aiBgmRename", "aiBgmRemove", "aiBgmMode", "aiBgmPages"})
            QVERIFY2(!pageChild<QWidget>(group, name)->isEnabled(), name);
        QVERIFY(pageChild<QPushButton>(group, "aiBgmAdd")->isEnabled());
        QVERIFY(pageChild<QLabel>(group, "aiAutoHint")->text().isEmpty());
        QVERIFY(pageChild<QLabel>(group, "aiFixedHint")->text().isEmpty());
        group.save(settings);
        QVERIFY(AiAudio::Settings::fromJson(settings.audioAi).bgm.isEmpty());
    }

    void removingSelectsTheKindThatMovedUp()
    {
        AiAudioSettingsGroup group;
        group.load(Settings());
        auto *list = pageChild<QListWidget>(group, "aiBgmTypes");
        list->setCurrentRow(2);
        // Marks the kind about to be removed with a lowest level of -12. If its values stayed in
        // the controls, the check for -40 after the removal would catch it.
        pageChild<QDoubleSpinBox>(group, "aiLowest")->setValue(-12);
        pageChild<QPushButton>(group, "aiBgmRemove")->click();
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("입장음악"));
        QCOMPARE(pageChild<QDoubleSpinBox>(group, "aiLowest")->value(), -40.0);
        // Five kinds are left, so row 4 is the last. No kind moves up into its place, and the
        // selection steps back to row 3.
        list->setCurrentRow(4);
        pageChild<QPushButton>(group, "aiBgmRemove")->click();
        QCOMPARE(list->currentRow(), 3); // the new last kind
    }
};

// The class uses Q_OBJECT inside a source file, so the moc output has to be included here for its
// meta-object to be defined.
VASK_TEST_CLASS(AudioSettingsPageTest)
#include "tst_audiosettingspage.moc"
