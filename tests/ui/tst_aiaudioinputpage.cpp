/*
 * Checks the AI tab of an audio input against a real engine, with fixed device lists in place of
 * the sound server. A rig builds four inputs and records the functions the engine executes, so a
 * test can tell a user's edit, which must send one call, from a refresh, which must send none.
 * Tests either act on the page and read the engine's record, or change the record and watch the
 * page follow. Controls are found by object name, so those names are part of what the tests rely
 * on.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/aiaudio/aiaudiomodule.h"
#include "core/aiaudiosettings.h"
#include "core/audiofn/audiofunctionsmodule.h"
#include "core/channelspec.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/audio/aiaudioinputpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// "Mic" an audio device with sound, "Loop" another program's sound, "Cam" a camera without an
// audio device, "File" a media file. Every call is recorded.
struct AiPageRig : testing::EngineRig
{
    // One entry per executed function, as name, space, value. A function without a value leaves a
    // trailing space, which is why a test expects "AudioAIOn ".
    QStringList calls;

    AiPageRig()
    {
        // Modules come before the inputs and calls, since they bring the functions the page sends.
        defaultOrigin = OriginUser;
        addModule<AudioFunctionsModule>();
        addModule<AiAudioModule>();
        addInput(QStringLiteral("Mic"), InputKind::Audio);
        input(1).deviceId = QStringLiteral("alsa_input.two");
        addInput(QStringLiteral("Loop"), InputKind::Audio);
        input(2).deviceId = QStringLiteral("loopback:1234");
        addInput(QStringLiteral("Cam"), InputKind::Capture);
        addInput(QStringLiteral("File"), InputKind::Video);
        // Set on all four inputs, so a difference between them in the tests comes from kind and
        // device, not from this flag.
        for (InputItem &item : engine->mutableState().inputs)
            item.hasAudio = true;
        // Connected last, so nothing done while building the rig is recorded. Calls a test makes
        // itself through the engine are recorded as well and count in the expected totals.
        QObject::connect(engine.get(), &Engine::functionExecuted, [this](const FunctionCall &call, const FunctionResult &) {
            calls << call.function + QLatin1Char(' ') + call.value;
        });
    }

    // Input numbers start at 1, in the order the constructor adds them: 1 is Mic, 4 is File.
    QString id(int n) const { return key(n).toString(QUuid::WithoutBraces); }
};

// Returns null when no combo box has that object name; callers use the result directly.
QComboBox *aiCombo(QWidget &page, const char *name)
{
    return page.findChild<QComboBox *>(QLatin1String(name));
}

// What a user's pick does: the index changes, then the activated signal.
void pickItem(QComboBox *box, int index)
{
    // Qt emits activated only for user interaction, so setting the index alone would not look like
    // a pick. The index goes first so that a slot reading currentIndex() sees the new row. The
    // signal is sent even if the row was already current, as when "없음" is picked twice.
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// Item texts in row order, so one comparison covers wording, order and count.
QStringList aiComboTexts(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// The AI tab of an input's audio settings window and its role chooser.
class AiAudioInputPageTest : public QObject
{
    Q_OBJECT

    AddInputProviders m_previous;

private Q_SLOTS:
    // Devices of one, two and four channels; the sound server is never asked.
    void initTestCase()
    {
        AddInputProviders providers;
        // The last number is the one the channel choices follow: "Four In" has 2 and 4 there and
        // is offered as four channels.
        providers.audioInputs = [] {
            return QList<AudioInputDevice>{{QStringLiteral("alsa_input.mono"), QStringLiteral("Mono"), 48000, 1, 1},
                                           {QStringLiteral("alsa_input.two"), QStringLiteral("Desk"), 48000, 2, 2},
                                           {QStringLiteral("alsa_input.four"), QStringLiteral("Four In"), 48000, 2, 4}};
        };
        // The providers are shared by the whole process, so the former set is kept for
        // cleanupTestCase() to put back.
        m_previous = setAddInputProviders(providers);
    }

    void cleanupTestCase() { setAddInputProviders(m_previous); }

    void signedDbText_data()
    {
        // The sign is chosen after rounding to one decimal: -0.049 rounds to zero and gets no
        // minus, while 0.05 becomes +0.1. Negative values use the minus sign U+2212, not the ASCII
        // hyphen.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("negative") << -3.24 << QStringLiteral("\u22123.2 dB");
        QTest::addRow("positive") << 6.0 << QStringLiteral("+6.0 dB");
        QTest::addRow("tiny") << 0.04 << QStringLiteral("0.0 dB");
        QTest::addRow("tiny negative") << -0.049 << QStringLiteral("0.0 dB");
        QTest::addRow("edge") << 0.05 << QStringLiteral("+0.1 dB");
    }

    void signedDbText()
    {
        QFETCH(double, value);
        QTEST(aiSignedDbText(value), "text");
    }

    // The switch sends its function; the engine's answer shows without a second call.
    void switchSendsOnlyUserChanges()
    {
        AiPageRig rig;
        AiAudioInputPage page(rig.engine.get(), rig.key(1));
        auto *box = page.findChild<QCheckBox *>(QStringLiteral("aiEnabled"));
        QVERIFY(!box->isChecked());
        // click() takes the path of a user's click, unlike setChecked(), which would not emit
        // clicked.
        box->click();
        QCOMPARE(rig.calls, QStringList{QStringLiteral("AudioAIOn ")});
        QVERIFY(rig.input(1).aiAudio);
        QVERIFY(box->isChecked());
        // Switched off behind the page's back; this is the second recorded call. The box follows
        // on a later event-loop turn, hence the wait.
        QVERIFY(rig.call(QStringLiteral("AudioAIOff"), rig.id(1)).ok);
        QTRY_VERIFY(!box->isChecked());
        QCOMPARE(rig.calls.size(), 2); // the refresh sent nothing
    }

    void rolesAreOneValue()
    {
        AiPageRig rig;
        AiAudioInputPage page(rig.engine.get(), rig.key(1));
        QComboBox *mic = aiCombo(page, "aiMicRole");
        QComboBox *bgm = aiCombo(page, "aiBgmRole");
        // Row 0 is "없음" and rows 1 to 10 are the microphones, so a row number equals its
        // microphone number: row 3 sends MIC3.
        QCOMPARE(mic->count(), 11);
        QCOMPARE(aiComboTexts(bgm).mid(0, 3), (QStringList{"없음", "배경음악", "식전음악"}));
        pickItem(mic, 3);
        QCOMPARE(rig.calls.last(), QStringLiteral("SetAudioRole MIC3"));
        QCOMPARE(rig.input(1).audioRole.toText(), QStringLiteral("MIC3"));
        // "없음" of the other box leaves the role alone and the boxes in step with it.
        pickItem(bgm, 0);
        // Still the one call from picking MIC3: choosing "없음" for music must not erase a
        // microphone role.
        QCOMPARE(rig.calls.size(), 1);
        QCOMPARE(mic->currentIndex(), 3);
        pickItem(bgm, 1);
        QCOMPARE(rig.calls.last(), QStringLiteral("SetAudioRole BGM:background"));
        // A music role replaces the microphone role, as the record holds only one; the microphone
        // box falls back to row 0 once the page has refreshed.
        QTRY_COMPARE(mic->currentIndex(), 0);
        pickItem(mic, 0);
        QCOMPARE(rig.calls.size(), 2);
        QCOMPARE(bgm->currentIndex(), 1);
        // Now the music box owns the role, so its "없음" does clear it.
        pickItem(bgm, 0);
        QCOMPARE(rig.calls.last(), QStringLiteral("SetAudioRole None"));
        QCOMPARE(rig.input(1).audioRole.kind, int(AiAudio::ChannelPick::None));
        // A record beyond the list shows the last microphone.
        rig.input(1).audioRole = {AiAudio::ChannelPick::Microphone, 14, {}};
        // The record was written directly, so the engine has to be told before the page can
        // notice. Microphone 14 lies past the ten offered and is shown as row 10.
        rig.engine->markChanged(true);
        QTRY_COMPARE(mic->currentIndex(), 10);
    }

    // A kind removed from the settings shows as its own item, which sends nothing; a renamed kind
    // keeps its selection.
    void kindsFollowTheSettings()
    {
        AiPageRig rig;
        // The role refers to the kind by its id "opening", not by its shown name, which is what
        // lets the selection survive a rename.
        rig.input(1).audioRole = {AiAudio::ChannelPick::Music, 0, QStringLiteral("opening")};
        AiAudioInputPage page(rig.engine.get(), rig.key(1));
        QComboBox *bgm = aiCombo(page, "aiBgmRole");
        QCOMPARE(bgm->currentText(), QStringLiteral("개회음악"));
        AiAudio::Settings ai;
        // Entry 2 of the default list is the "opening" kind; only its name changes here.
        ai.bgm[2].name = QStringLiteral("Fanfare");
        Settings settings = rig.engine->settings();
        settings.audioAi = ai.toJson();
        rig.engine->applySettings(settings);
        // Compared without waiting: the box must be up to date when applySettings() returns.
        QCOMPARE(bgm->currentText(), QStringLiteral("Fanfare"));
        ai.bgm.removeAt(2);
        settings.audioAi = ai.toJson();
        rig.engine->applySettings(settings);
        QCOMPARE(bgm->currentText(), QStringLiteral("(설정에 없는 종류)"));
        // The stand-alone item comes after the offered kinds, so their rows do not shift.
        QCOMPARE(bgm->currentIndex(), bgm->count() - 1);
        pickItem(bgm, bgm->count() - 1);
        QVERIFY(rig.calls.isEmpty());
    }

    void deviceChannelsOnlyForLiveDevices_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("shown");
        QTest::addRow("audio device") << 1 << true;
        QTest::addRow("other program's sound") << 2 << false;
        QTest::addRow("camera without audio") << 3 << false;
        QTest::addRow("media file") << 4 << false;
    }

    void deviceChannelsOnlyForLiveDevices()
    {
        QFETCH(int, input);
        AiPageRig rig;
        AiAudioInputPage page(rig.engine.get(), rig.key(input));
        // isVisible() is false for any child of a hidden window, so without show() the row
        // expecting a visible box would fail.
        page.show();
        QTEST(aiCombo(page, "aiDeviceChannels")->isVisible(), "shown");
    }

    // A device that is not there, or has one channel, still offers the choices of a stereo one; a
    // stored choice the device does not offer is kept as its own item.
    void channelChoices_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("stored"); // first channel of a stored pair, 0-based
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("info");
        // Pairs are listed before single channels. A stored 0-based 0 is the pair 1+2, row 0; with
        // four channels a stored 2 is the pair 3+4, row 1. "four in" finds "Four In" by name
        // regardless of case. For the device that is gone, a stored 4 is 5+6, added behind the
        // three stereo choices as row 3.
        QTest::addRow("stereo") << "alsa_input.two" << 0 << QStringList{"채널 1+2", "채널 1", "채널 2"} << 0
                                << "이 장치: 2채널";
        QTest::addRow("four channels, by name") << "four in" << 2
                                                << QStringList{"채널 1+2", "채널 3+4", "채널 1", "채널 2", "채널 3", "채널 4"}
                                                << 1 << "이 장치: 4채널";
        QTest::addRow("mono") << "alsa_input.mono" << 0 << QStringList{"채널 1+2", "채널 1", "채널 2"} << 0
                              << "이 장치: 1채널";
        QTest::addRow("missing, 5+6 stored") << "alsa_input.gone" << 4
                                             << QStringList{"채널 1+2", "채널 1", "채널 2", "채널 5+6"} << 3
                                             << "장치를 찾을 수 없습니다";
    }

    void channelChoices()
    {
        QFETCH(QString, device);
        QFETCH(int, stored);
        QFETCH(QString, info);
        AiPageRig rig;
        rig.input(1).deviceId = device;
        // The false makes this a pair starting at the stored channel rather than a single channel.
        rig.input(1).deviceChannels = {stored, false};
        AiAudioInputPage page(rig.engine.get(), rig.key(1));
        QComboBox *channels = aiCombo(page, "aiDeviceChannels");
        QTEST(aiComboTexts(channels), "items");
        QTEST(channels->currentIndex(), "selected");
        bool shown = false;
        // The info label is looked up by its text among all labels of the page.
        for (QLabel *label : page.findChildren<QLabel *>())
            shown |= label->text() == info;
        QVERIFY2(shown, qPrintable(info));
        // Row 2 exists in all data rows and is never the stored choice, so picking it is a real
        // change. The item's data is both the value sent and the text form of the resulting
        // record.
        pickItem(channels, 2);
        QCOMPARE(rig.calls, QStringList{QStringLiteral("SetAudioInputChannels ") + channels->itemData(2).toString()});
        QCOMPARE(channels->currentIndex(), 2);
        QCOMPARE(audio::channelSpecText(rig.input(1).deviceChannels), channels->itemData(2).toString());
    }

    void liveLine_data()
    {
        QTest::addColumn<bool>("ai");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<float>("gain");
        QTest::addColumn<bool>("flag"); // speech for a microphone, ducked for music
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("path");
        QTest::addRow("off") << false << "MIC1" << false << -3.24f << true << "AI 꺼짐: 소리를 바꾸지 않습니다" << "";
        QTest::addRow("no role") << true << "None" << false << 0.0f << false << "역할이 없어 AI가 동작하지 않습니다" << "";
        QTest::addRow("microphone speaking") << true << "MIC2" << false << -3.24f << true
                                             << "AI 게인 \u22123.2 dB \u00B7 말소리 감지"
                                             << "출력에 나갑니다: 말하면 BGM을 줄입니다";
        QTest::addRow("muted microphone") << true << "MIC2" << true << 0.04f << false
                                          << "AI 게인 0.0 dB \u00B7 조용함 (게인 유지)"
                                          << "BGM을 줄이지 않습니다: 음소거되어 있습니다";
        QTest::addRow("music ducked") << true << "BGM:background" << false << -9.0f << true
                                      << "AI 단계 \u22129.0 dB \u00B7 말소리 아래로 줄임" << "";
        QTest::addRow("music idle") << true << "BGM:background" << false << 1.5f << false
                                    << "AI 단계 +1.5 dB \u00B7 말소리 없음" << "";
    }

    void liveLine()
    {
        QFETCH(bool, ai);
        QFETCH(QString, role);
        QFETCH(bool, muted);
        QFETCH(float, gain);
        QFETCH(bool, flag);
        AiPageRig rig;
        InputItem &mic = rig.input(1);
        mic.aiAudio = ai;
        // Writes the parsed role straight into the input, so no function call is involved.
        QVERIFY(AiAudio::parseChannelPick(role, &mic.audioRole));
        mic.muted = muted;
        // Volume and automatic mixing are held constant, leaving mute as the only reason a
        // microphone's sound may not reach the output.
        mic.volume = 100;
        mic.audioAuto = false;
        AiAudioInputPage page(rig.engine.get(), rig.key(1));
        // The live values arrive with the meters.
        mic.aiGainDb = gain;
        // Both flags get the same value; the role decides which one the page reads, speech for a
        // microphone and ducking for music.
        mic.aiSpeech = flag;
        mic.aiDucked = flag;
        mic.meterF1 = mic.meterF2 = 0.3f;
        // The new values were set after the page was built, so this signal is what brings them in.
        // The labels are read right after it, so the page must update within the signal.
        Q_EMIT rig.engine->metersChanged();
        QTEST(page.findChild<QLabel *>(QStringLiteral("aiLive"))->text(), "live");
        QTEST(page.findChild<QLabel *>(QStringLiteral("aiOutputPath"))->text(), "path");
    }
};

VASK_TEST_CLASS(AiAudioInputPageTest)
#include "tst_aiaudioinputpage.moc"
