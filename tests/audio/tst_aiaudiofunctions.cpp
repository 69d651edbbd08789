#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/aiaudio/aiaudiomodule.h"
#include "core/enginemodule.h"
#include "core/functionregistry.h"
#include "core/inputkinds.h"
#include "core/settings.h"

#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;

namespace {

// Input 1 a microphone, 2 a camera with its sound device, 3 another program's sound, 4 silent.
struct AiRig;

// A stand-in for the sound-device and file kinds: "<type>|<device>" adds an Audio input on that
// device.
// Registered before the AI audio module, so that module's kind is asked first, as in the program.
class StandInAudioKind : public EngineModule
{
public:
    StandInAudioKind(Engine &engine, AiRig &rig) : EngineModule(engine), m_rig(rig) {}
    QString name() const override { return QStringLiteral("stand-in audio kind"); }
    void registerInputKinds(InputKindRegistry &kinds) override;

private:
    AiRig &m_rig;
};

struct AiRig : EngineRig
{
    QStringList addCalls; // the descriptions the stand-in kind received

    AiRig()
    {
        addInput(QStringLiteral("Mic"), InputKind::Audio);
        input(1).deviceId = QStringLiteral("alsa_input.usb");
        addInput(QStringLiteral("Camera"), InputKind::Capture);
        input(2).audioDeviceId = QStringLiteral("alsa_input.cam");
        addInput(QStringLiteral("Browser sound"), InputKind::Audio);
        input(3).deviceId = QStringLiteral("loopback:firefox");
        // Stops at 3: input 4 stays without audio, which the "Input 4 has no audio." checks rely
        // on.
        for (int n = 1; n <= 3; ++n)
            input(n).hasAudio = true;
        addInput(QStringLiteral("Still"), InputKind::Colour);
        engine->addModule(std::make_unique<StandInAudioKind>(*engine, *this));
        addModule<AiAudioModule>();
    }
};

// Defined after AiRig because the maker uses the rig's members and needs the complete type; the
// class above had only the forward declaration.
void StandInAudioKind::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addMaker({"AudioInput", "AudioCapture", "Video"}, [this](const AddInputRequest &request, FunctionResult *result) {
        // Joins type and rest again, so a test can compare the record with the whole AddInput
        // value. It is written before the failure check, so a failed add is recorded too.
        m_rig.addCalls << request.type + QLatin1Char('|') + request.rest;
        const QStringList parts = request.rest.split(QLatin1Char('|'));
        if (parts.value(0) == QLatin1String("fail")) {
            *result = functionFailed(QStringLiteral("No such device."));
            return true;
        }
        const QUuid key = m_rig.addInput(QStringLiteral("Added"), InputKind::Audio);
        m_rig.engine->mutableState().inputs.last().deviceId = parts.value(0);
        m_rig.engine->lastAddedInput = key;
        *result = functionSucceeded(QStringLiteral("added"));
        return true;
    });
}

} // namespace

class AiAudioFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row starts from the role MIC1, so a refused value expects MIC1 back, while an accepted
    // one expects its normal form: mic2 gives MIC2 and an empty value gives None.
    void set_audio_role_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("stored");
        const QString badValue = QStringLiteral("Value must be None, MIC1..MIC10 or BGM:<type>.");
        QTest::addRow("mic2") << "mic2" << "" << "MIC2";
        QTest::addRow("empty clears") << "" << "" << "None";
        QTest::addRow("MIC 11") << "MIC 11" << badValue << "MIC1";
        QTest::addRow("speaker") << "speaker" << badValue << "MIC1";
        QTest::addRow("English label stored as id") << "BGM:Opening music" << "" << "BGM:opening";
        // The message names jingle without the blank after the colon, so the name is trimmed
        // before the message is made.
        QTest::addRow("unknown kind") << "BGM: jingle" << "Unknown BGM type: jingle (Settings > Audio > AI audio)."
                                      << "MIC1";
    }

    void set_audio_role()
    {
        QFETCH(QString, value);
        AiRig rig;
        rig.input(1).audioRole = AiAudio::ChannelPick{1, 1, {}};
        const FunctionResult r = rig.call(QStringLiteral("SetAudioRole"), QStringLiteral("1"), value);
        QFETCH(QString, error);
        QCOMPARE(r.ok, error.isEmpty());
        if (!r.ok)
            QCOMPARE(r.message, error);
        QTEST(rig.input(1).audioRole.toText(), "stored");
    }

    void role_errors_come_before_the_input()
    {
        // Input 99 does not exist, but the bad role is reported first; only with a valid role does
        // the call get as far as input 4, which has no audio.
        AiRig rig;
        FunctionResult r = rig.call(QStringLiteral("SetAudioRole"), QStringLiteral("99"), QStringLiteral("BGM:jingle"));
        QCOMPARE(r.message, QStringLiteral("Unknown BGM type: jingle (Settings > Audio > AI audio)."));
        r = rig.call(QStringLiteral("SetAudioRole"), QStringLiteral("4"), QStringLiteral("MIC1"));
        QCOMPARE(r.message, QStringLiteral("Input 4 has no audio."));
        // A kind removed from the settings can no longer be named.
        Settings settings = rig.engine->settings();
        // This list replaces the built-in kinds instead of adding to them: jingle becomes valid,
        // matched without regard to case and stored as the settings spell it, and opening is
        // refused.
        settings.audioAi = QStringLiteral("{\"bgm\":[{\"id\":\"jingle\"}]}");
        rig.engine->applySettings(settings);
        QVERIFY(rig.call(QStringLiteral("SetAudioRole"), QStringLiteral("1"), QStringLiteral("bgm:JINGLE")).ok);
        QCOMPARE(rig.input(1).audioRole.bgmId, QStringLiteral("jingle"));
        QVERIFY(!rig.call(QStringLiteral("SetAudioRole"), QStringLiteral("1"), QStringLiteral("BGM:opening")).ok);
    }

    void ai_switches()
    {
        AiRig rig;
        const qint64 before = rig.engine->revision();
        // AudioAI flips the switch, so the second call, with the name in lower case, turns it off
        // again. AudioAIOn and AudioAIOff set a fixed state.
        QVERIFY(rig.call(QStringLiteral("AudioAI"), QStringLiteral("1")).ok);
        QVERIFY(rig.input(1).aiAudio);
        QVERIFY(rig.call(QStringLiteral("audioai"), QStringLiteral("1")).ok);
        QVERIFY(!rig.input(1).aiAudio);
        QVERIFY(rig.call(QStringLiteral("AudioAIOn"), QStringLiteral("1")).ok);
        const qint64 on = rig.engine->revision();
        QVERIFY(rig.call(QStringLiteral("AudioAIOn"), QStringLiteral("1")).ok);
        QVERIFY(rig.engine->revision() > on); // a change is signalled even when nothing moved
        QVERIFY(on > before);
        QVERIFY(rig.call(QStringLiteral("AudioAIOff"), QStringLiteral("1")).ok);
        QVERIFY(!rig.input(1).aiAudio);
        QCOMPARE(rig.call(QStringLiteral("AudioAIOn"), QStringLiteral("4")).message, QStringLiteral("Input 4 has no audio."));
    }

    void set_input_channels_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("stored");
        QTest::addRow("3+4 on a camera's device") << 2 << "3+4" << "" << "3+4";
        QTest::addRow("Ch5 on a microphone") << 1 << "Ch5" << "" << "5";
        // Fails on the value although input 99 does not exist either, so the value is parsed
        // first. No stored text is given, since there is no input to read it from.
        QTest::addRow("2+3 fails before the input")
            << 99 << "2+3" << "Value must be a channel pair 1+2, 3+4, ... or one channel 1, 2, ..." << "";
        // Input 3 has audio, but its loopback device is no capture device, so the selection is
        // refused and the default 1+2 stays.
        QTest::addRow("another program's sound") << 3 << "1" << "Input 3 is not an audio capture device." << "1+2";
        QTest::addRow("no audio") << 4 << "1" << "Input 4 has no audio." << "1+2";
    }

    void set_input_channels()
    {
        QFETCH(int, input);
        QFETCH(QString, value);
        QFETCH(QString, error);
        AiRig rig;
        const FunctionResult r = rig.call(QStringLiteral("SetAudioInputChannels"), QString::number(input), value);
        QCOMPARE(r.ok, error.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(r.message, error);
        QFETCH(QString, stored);
        if (input <= 4)
            QCOMPARE(audio::channelSpecText(rig.input(input).deviceChannels), stored);
    }

    void add_input_channels_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("passed");   // what the plain AddInput received, empty: not called
        QTest::addColumn<QString>("channels"); // of the added input
        QTest::addRow("microphone, channel 5") << "AudioInput|usb|Channels=5" << true << "AudioInput|usb" << "5";
        QTest::addRow("capture word, any case") << "audiocapture|usb| channels=3+4 " << true << "audiocapture|usb" << "3+4";
        QTest::addRow("loopback drops the selection")
            << "AudioInput|loopback:app|Channels=5" << true << "AudioInput|loopback:app" << "1+2";
        QTest::addRow("bad selection adds nothing") << "AudioInput|usb|Channels=2+3" << false << "" << "";
        // With two parts, Channels=3+4 stands where the device goes and is taken as one, so the
        // new input keeps the default 1+2.
        QTest::addRow("two parts go unchanged") << "AudioInput|Channels=3+4" << true << "AudioInput|Channels=3+4" << "1+2";
        QTest::addRow("other types go unchanged") << "Video|Channels=3" << true << "Video|Channels=3" << "1+2";
        // The plain add is tried and fails, so one call is recorded but there is no new input
        // whose channels could be compared.
        QTest::addRow("failed add stays failed") << "AudioInput|fail|Channels=3" << false << "AudioInput|fail" << "";
    }

    void add_input_channels()
    {
        QFETCH(QString, value);
        AiRig rig;
        const FunctionResult r = rig.call(QStringLiteral("AddInput"), QString(), value);
        QTEST(r.ok, "ok");
        QFETCH(QString, passed);
        QCOMPARE(rig.addCalls, passed.isEmpty() ? QStringList() : QStringList{passed});
        QFETCH(QString, channels);
        if (!channels.isEmpty()) {
            QCOMPARE(r.message, QStringLiteral("added"));
            QCOMPARE(audio::channelSpecText(rig.state().inputs.last().deviceChannels), channels);
        } else if (!r.ok && passed.isEmpty()) {
            QCOMPARE(r.message, QStringLiteral("Channels must be a channel pair 1+2, 3+4, ... or one channel 1, 2, ..."));
            QCOMPARE(rig.state().inputs.size(), 4);
        }
    }
};

VASK_TEST_CLASS(AiAudioFunctionsTest)
#include "tst_aiaudiofunctions.moc"
