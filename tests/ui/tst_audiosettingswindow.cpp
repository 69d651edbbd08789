/*
 * Runs the audio settings windows, the bus manager, the level meters and the engine dialog against
 * real objects and checks both directions of control. Where an engine is involved, a rig records
 * the functions it executes, so a test can move a slider and compare the resulting calls and
 * state. In the other direction a test calls a function and waits for the widgets to follow, since
 * some refreshes come later through the event loop. Windows are held in QPointer, which turns null
 * once a closed window has been deleted.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/audiofn/audiofunctionsmodule.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "audio/audioengine.h"
#include "ui/audio/audiobusmanager.h"
#include "ui/audio/audioenginedialog.h"
#include "ui/audio/toolsmenu.h"
#include "ui/audio/audiosettingswindow.h"
#include "ui/audio/levelbar.h"
#include "ui/audio/levelmeterpair.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QDial>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// "Mic 1" and "Mic 2" with sound, "Card" without; bus C has a device. Every call is recorded.
struct AudioWindowRig : testing::EngineRig
{
    // Filled from the engine's signal, so it holds calls made by a window as well as those a test
    // makes through call().
    QList<FunctionCall> calls;

    // Static because it is called for the base constructor's argument, before this object's own
    // members exist.
    static Settings windowSettings()
    {
        Settings s;
        // The bars separate one device per bus in the order A, B, C. Here the first two are empty
        // and the third is set, so only C has a device.
        s.audioBusDevices = QStringLiteral("||default");
        return s;
    }

    AudioWindowRig()
        : EngineRig(windowSettings())
    {
        defaultOrigin = OriginUser;
        addModule<MediaFunctionsModule>();
        addModule<AudioFunctionsModule>();
        // The order fixes the numbers used by the tests: the two microphones are inputs 1 and 2,
        // "Card" is input 3.
        addInputs(2, QStringLiteral("Mic"), InputKind::Audio);
        addInput(QStringLiteral("Card"));
        // Sound is switched on by hand for the first two inputs. Input 3 stays without, for the
        // tests that expect it to be refused or left out.
        input(1).hasAudio = true;
        input(2).hasAudio = true;
        QObject::connect(engine.get(), &Engine::functionExecuted,
                         [this](const FunctionCall &call, const FunctionResult &) { calls << call; });
    }

    // "function input:value" of every call.
    QStringList sent() const
    {
        // A gain set on an input reads "SetGain <id>:12.5". Master functions have no input, so the
        // colon follows the blank: "SetMasterGain :3".
        QStringList out;
        for (const FunctionCall &call : calls)
            out << call.function + QLatin1Char(' ') + call.input + QLatin1Char(':') + call.value;
        return out;
    }
    // The calls carry input ids without braces, so expected strings are built with the same form.
    QString id(int n) const { return key(n).toString(QUuid::WithoutBraces); }
};

// The window's slider whose range is (minimum, maximum), the n-th such from the top.
QSlider *audioSlider(QWidget *window, int minimum, int maximum, int n = 0)
{
    // The sliders are told apart by range. The count is lowered just for sliders that match,
    // because && stops earlier for the others: n = 2 gives the third match. With too few matches
    // the result is null.
    for (QSlider *slider : window->findChildren<QSlider *>()) {
        if (slider->minimum() == minimum && slider->maximum() == maximum && n-- == 0)
            return slider;
    }
    return nullptr;
}

// Compares the whole text and returns the first match, or null if there is none.
QCheckBox *audioCheckBox(QWidget *window, const QString &text)
{
    for (QCheckBox *box : window->findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// Returns the first button with this exact text. Where a text can occur more than once, pass the
// enclosing panel instead of the window to narrow the search.
QPushButton *audioButton(QWidget *window, const QString &text)
{
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class AudioSettingsWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneWindowPerInputAndNoneWithoutSound()
    {
        AudioWindowRig rig;
        QPointer<AudioSettingsWindow> first = showAudioSettings(*rig.engine, rig.key(1), nullptr);
        QVERIFY(first);
        // A second request for the same input returns the window that is already open, not a new
        // one.
        QCOMPARE(showAudioSettings(*rig.engine, rig.key(1), nullptr), first.data());
        QVERIFY(!showAudioSettings(*rig.engine, rig.key(3), nullptr));
        QPointer<AudioSettingsWindow> master = showMasterAudioSettings(*rig.engine, nullptr);
        QCOMPARE(showMasterAudioSettings(*rig.engine, nullptr), master.data());
        // The master has fewer tabs than an input, and no dial.
        QCOMPARE(master->tabs()->count(), 5);
        QCOMPARE(first->tabs()->count(), 9);
        QCOMPARE(first->tabs()->tabText(AudioSettingsWindow::Ai), QStringLiteral("AI"));
        QVERIFY(!master->findChild<QDial *>());
        QCOMPARE(first->windowTitle(), QStringLiteral("오디오 설정: 1 Mic 1"));
        // Removing the input closes its window.
        QVERIFY(rig.call(QStringLiteral("RemoveInput"), rig.id(1)).ok);
        // The window is not expected to be gone when the call returns, so the test runs the event
        // loop until the pointer turns null.
        QTRY_VERIFY(!first);
        master->close();
        QTRY_VERIFY(!master);
    }

    void controlsSendAtOnce()
    {
        AudioWindowRig rig;
        QPointer<AudioSettingsWindow> window = showAudioSettings(*rig.engine, rig.key(2), nullptr);
        QVERIFY(rig.calls.isEmpty()); // building and the first refresh send nothing
        // The slider counts tenths of a decibel: 125 is 12.5 dB, and the range 0..240 covers 0 to
        // 24 dB.
        audioSlider(window, 0, 240)->setValue(125);
        QCOMPARE(rig.state().inputs[1].gainDb, 12.5);
        window->findChild<QComboBox *>(QStringLiteral("audioChannelMode"))->setCurrentIndex(1);
        QCOMPARE(rig.state().inputs[1].channelMode, 1);
        // The dial uses whole units, so 80 is sent unscaled, unlike the sliders in tenths.
        window->findChild<QDial *>()->setValue(80);
        QCOMPARE(rig.state().inputs[1].headphonesVolume, 80.0);
        // Switching on and off are two functions without a value, not one function with a flag.
        audioCheckBox(window, QStringLiteral("솔로 PFL"))->setChecked(true);
        audioCheckBox(window, QStringLiteral("솔로 PFL"))->setChecked(false);
        audioSlider(window, -120, 120, 2)->setValue(25); // EQ band 3
        QCOMPARE(rig.state().inputs[1].eqDb[2], 2.5);
        // The ratio is in tenths too: 40 gives 4.0, and the range 10..200 covers 1 to 20.
        audioSlider(window, 10, 200)->setValue(40);
        QCOMPARE(rig.state().inputs[1].compressorRatio, 4.0);
        const QString id = rig.id(2);
        const QStringList expected{QString("SetGain " + id + ":12.5"),
                                   QString("SetInputAudioProperty " + id + ":ChannelMode,SeparateMono"),
                                   QString("SetInputAudioProperty " + id + ":HeadphonesVolume,80"),
                                   QString("SoloPFLOn " + id + ":"),
                                   QString("SoloPFLOff " + id + ":"),
                                   QString("SetInputAudioProperty " + id + ":EQBand3,2.5"),
                                   QString("SetInputAudioProperty " + id + ":CompressorRatio,4")};
        // Comparing the whole list proves the order and that each change sent exactly one call.
        QCOMPARE(rig.sent(), expected);
        window->close();
    }

    void refreshFollowsTheEngineAndSendsNothing()
    {
        AudioWindowRig rig;
        QPointer<AudioSettingsWindow> window = showAudioSettings(*rig.engine, rig.key(1), nullptr);
        QVERIFY(rig.call(QStringLiteral("SetInputAudioProperty"), rig.id(1), QStringLiteral("ChannelMode,SeparateMono")).ok);
        QVERIFY(rig.call(QStringLiteral("SetInputAudioProperty"), rig.id(1), QStringLiteral("CompressorThreshold,-30")).ok);
        QVERIFY(rig.call(QStringLiteral("SetGain"), rig.id(1), QStringLiteral("6")).ok);
        // These three calls are the test's own. A window that answered a change with a call of its
        // own would raise the count.
        QCOMPARE(rig.calls.size(), 3);
        // The refresh comes later, so the first check waits. Once the threshold has arrived (-30
        // dB in tenths is -300), the others are read without waiting, which relies on one refresh
        // updating them all.
        QTRY_COMPARE(audioSlider(window, -600, 0)->value(), -300);
        QCOMPARE(audioSlider(window, 0, 240)->value(), 60);
        QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("audioChannelMode"))->currentIndex(), 1);
        QLabel *channelOne = nullptr; // on the separate-mono panel
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("채널 1 볼륨"))
                channelOne = label;
        }
        // isVisibleTo asks whether the label would show together with the window. It is true here
        // because the channel mode is now SeparateMono.
        QVERIFY(channelOne && channelOne->isVisibleTo(window));
        window->close();
    }

    void masterWindowSendsMasterFunctions()
    {
        AudioWindowRig rig;
        QPointer<AudioSettingsWindow> window = showMasterAudioSettings(*rig.engine, nullptr);
        audioSlider(window, 0, 240)->setValue(30);
        audioCheckBox(window, QStringLiteral("헤드폰에 마스터 페이더 적용"))->setChecked(true);
        audioSlider(window, -1000, 0)->setValue(-400);
        // The gate reset goes to the bottom of the range.
        audioButton(audioSlider(window, -1000, 0)->parentWidget(), QStringLiteral("재설정"))->click();
        // The gate slider also counts in tenths: -400 is sent as -40, and the reset to -1000 as
        // -100. The input part is empty throughout.
        QCOMPARE(rig.sent(), QStringList({"SetMasterGain :3", "SetMasterAudioProperty :HeadphonesPostMasterFader,True",
                                          "SetMasterAudioProperty :GateThreshold,-40",
                                          "SetMasterAudioProperty :GateThreshold,-100"}));
        QCOMPARE(rig.state().masterGainDb, 3.0);
        QVERIFY(rig.state().mixer.headphonesPostMaster);
        window->close();
    }

    void busRowsFollowTheBusDevices()
    {
        AudioWindowRig rig;
        QPointer<AudioSettingsWindow> window = showAudioSettings(*rig.engine, rig.key(1), nullptr);
        // M has a row although the device list has no entry for it. C has one because its device
        // is set, and A has none.
        QVERIFY(audioButton(window, QStringLiteral("M")) && audioButton(window, QStringLiteral("C")));
        QVERIFY(!audioButton(window, QStringLiteral("A")));
        QVERIFY(audioButton(window, QStringLiteral("M"))->isChecked()); // sent to the master
        audioButton(window, QStringLiteral("C"))->click();
        // Bit 3 of the routing mask stands for bus C.
        QVERIFY(rig.state().inputs[0].busMask & (1 << 3));
        QVERIFY(audioButton(window, QStringLiteral("C"))->isChecked());
        // The row of bus C holds more than one slider from 0 to 100. The send level is the second
        // of them, hence the index 1.
        QSlider *send = audioSlider(audioButton(window, QStringLiteral("C"))->parentWidget(), 0, 100, 1);
        QVERIFY(send);
        send->setValue(40);
        // The first recorded call is the routing click on C, so it is skipped.
        QCOMPARE(rig.sent().mid(1), QStringList({QString("SetVolumeBusMixerC " + rig.id(1) + ":40")}));
        Settings settings = rig.engine->settings();
        settings.audioBusDevices = QStringLiteral("default||default");
        // Giving bus A a device adds its row at once, without a wait and without reopening the
        // window.
        rig.engine->applySettings(settings);
        QVERIFY(audioButton(window, QStringLiteral("A")));
        window->close();
    }

    void meterPairShowsPreAndPost()
    {
        // The four levels are left and right before the fader, then left and right after it. The
        // lambdas capture by reference, so both variables must outlive the meter.
        std::array<float, 4> levels{1.0f, 0.5f, 1.0f, 0.0f};
        bool muted = true;
        LevelMeterPair pair([&] { return levels; }, [&] { return muted; });
        pair.resize(92, 230);
        const QImage image = pair.grab().toImage();
        // The area is 58 wide, so the second pair of bars starts 29 further right. Within a pair
        // the offsets 6 and 15 hit the left and the right bar.
        const QRect area(30, 22, 58, 200);
        // Pre left full and unmuted: red at the top; post left muted: blue; post right empty.
        QCOMPARE(image.pixelColor(area.left() + 6, area.top() + 1), QColor(217, 58, 47));
        QCOMPARE(image.pixelColor(area.left() + 29 + 6, area.top() + 1), QColor(42, 124, 220));
        QCOMPARE(image.pixelColor(area.left() + 29 + 15, area.bottom() - 1), QColor(11, 13, 15));
        // 0.5 (about -6 dBFS) reaches the -6 mark: 90 % of the height.
        const int sixDb = area.top() + area.height() - 1 - int(std::lround(area.height() * meterFraction(0.5f)));
        QCOMPARE(image.pixelColor(area.left() + 15, sixDb + 2), QColor(240, 140, 26));
        QCOMPARE(image.pixelColor(area.left() + 15, sixDb - 3), QColor(11, 13, 15));
    }
};

class AudioBusManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsToggleRoutingAndFollowTheEngine()
    {
        AudioWindowRig rig;
        std::unique_ptr<QMenu> menu(buildToolsMenu(*rig.engine, nullptr));
        QAction *entry = toolsMenuEntry(menu.get(), toolsmenu::audioBuses);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QPointer<AudioBusManagerDialog> dialog = showAudioBusManager(*rig.engine, nullptr);
        // The second trigger and the direct call must both find the open dialog instead of
        // creating another.
        entry->trigger();
        QCOMPARE(showAudioBusManager(*rig.engine, nullptr), dialog.data()); // one window
        auto *table = dialog->findChild<QTableWidget *>();
        QCOMPARE(table->columnCount(), 4); // input, M, C, gear
        QCOMPARE(table->rowCount(), 2);    // the inputs with sound
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("M"));
        QCOMPARE(table->item(0, 2)->text(), QString());
        // Column 0 holds the input's name, so toggling it sends nothing.
        dialog->toggleCell(0, 0);
        QVERIFY(rig.calls.isEmpty());
        // Input 1 starts on the master alone. These toggles add bus C and take the master away, so
        // the two cells swap their state.
        dialog->toggleCell(0, 2);
        dialog->toggleCell(0, 1);
        QCOMPARE(rig.sent(), QStringList({QString("AudioBus " + rig.id(1) + ":C"), QString("AudioBus " + rig.id(1) + ":M")}));
        // The table follows the engine with a delay. The wait for the C cell also covers the M
        // cell checked right after.
        QTRY_COMPARE(table->item(0, 2)->text(), QStringLiteral("C"));
        QCOMPARE(table->item(0, 1)->text(), QString());
        // The gear opens the input's window on its bus mixer tab.
        dialog->toggleCell(1, 3);
        // This returns the window the gear opened, so its current tab is the one the gear chose.
        QPointer<AudioSettingsWindow> window = showAudioSettings(*rig.engine, rig.key(2), nullptr);
        QCOMPARE(window->tabs()->currentIndex(), int(AudioSettingsWindow::BusMixer));
        // The filter keeps the audio devices; a camera filter leaves an empty table.
        dialog->findChild<QComboBox *>()->setCurrentIndex(2);
        QCOMPARE(table->rowCount(), 0);
        window->close();
        dialog->close();
        QTRY_VERIFY(!dialog);
    }
};

class AudioEngineDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An engine that was never started: stopped, no output device, the inputs' rings listed.
    void stoppedEngineWithoutDevices()
    {
        // Declared before the dialog, which keeps a pointer to it, so the engine is destroyed
        // after the dialog.
        media::AudioEngine audio;
        auto ring = audio.mixer().addInputBuffered(QUuid::createUuid(), QStringLiteral("Mic 1"), audio::blockFrames,
                                                   audio::ringCapacity, false);
        AudioEngineDialog dialog(&audio);
        // The state label has no name to search for, so this relies on it being the dialog's first
        // label.
        auto *state = dialog.findChildren<QLabel *>().at(0);
        QCOMPARE(state->text(), QStringLiteral("멈춤"));
        QVERIFY(state->styleSheet().contains(QStringLiteral("#ff2d3d")));
        auto *table = dialog.findChild<QTableWidget *>();
        // The rows are the mixer, the output and one for the input ring added above.
        QCOMPARE(table->rowCount(), 3);
        const auto rowText = [table](int row) {
            QStringList texts;
            for (int c = 0; c < 4; ++c)
                texts << table->item(row, c)->text();
            return texts;
        };
        QCOMPARE(rowText(0), QStringList({"믹서", "0", "0 / 0", "0 ms"}));
        QCOMPARE(rowText(1), QStringList({"출력 (장치 없음)", "0", "0 / 0", "0 ms"}));
        QCOMPARE(rowText(2).first(), QStringLiteral("Mic 1"));
        QTableWidgetItem *kept = table->item(0, 0);
        dialog.refresh();
        // Comparing the item pointers, not the texts, shows that a refresh does not rebuild the
        // row.
        QCOMPARE(table->item(0, 0), kept); // items are reused, only their texts change
    }
};

// The single moc include below serves all three classes, because moc writes the meta-objects of
// one source file into one output.
VASK_TEST_CLASS(AudioSettingsWindowTest)
VASK_TEST_CLASS(AudioEngineDialogTest)
VASK_TEST_CLASS(AudioBusManagerTest)
#include "tst_audiosettingswindow.moc"
