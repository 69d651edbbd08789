#include "audio/mixparams.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/controlinterfaces.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "core/mediafn/soundinputs.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;

namespace {

// A rig with the media group: input 1 a video with sound, 2 a colour, 3 a capture with sound.
struct MediaRig : EngineRig
{
    // The tests address these inputs by number, counting from 1 in the order they are added here,
    // or by title. Adding one in between would shift the numbers in the expected messages.
    MediaRig()
    {
        addModule<MediaFunctionsModule>();
        addInput(QStringLiteral("Clip"), InputKind::Video);
        addInput(QStringLiteral("Red"), InputKind::Colour);
        addInput(QStringLiteral("Camera"), InputKind::Capture);
        input(1).hasAudio = true;
        input(3).hasAudio = true;
        // Calls without an input fall back to the preview, so they reach the clip.
        engine->mutableState().preview = key(1);
    }
};

// Counts the calls and reports nothing back to the engine. A test has to call setRecordingActive
// itself to play the recorder's part. Since isRecording stays false even after a start, an answer
// such as "Already recording." has to come from the engine's own state.
struct FakeRecorder : RecordingControl
{
    int starts = 0;
    int stops = 0;
    bool accept = true;
    QString refusal;

    // The reason is written only on a refusal, and error must then point to a string. An empty
    // refusal leaves the caller without a reason, which one test uses on purpose.
    bool startRecording(QString *error) override
    {
        ++starts;
        if (!accept)
            *error = refusal;
        return accept;
    }
    void stopRecording() override { ++stops; }
    bool isRecording() const override { return false; }
};

// The fields a failed media call must leave alone.
struct SoundAndPlayback
{
    // The whole list is copied, so a change to any compared field of any input shows up, not only
    // to sound or playback.
    QList<InputItem> inputs;
    double masterVolume;
    double masterGainDb;
    bool masterMuted;
    bool masterFading;

    // The numbers and flags have no default values, so a field added to this struct must be
    // initialised here too.
    explicit SoundAndPlayback(const SwitcherState &s)
        : inputs(s.inputs), masterVolume(s.masterVolume), masterGainDb(s.masterGainDb), masterMuted(s.masterMuted),
          masterFading(s.masterFading)
    {
    }
    // Compares member by member, so a new member joins the check by itself.
    bool operator==(const SoundAndPlayback &) const = default;
};

} // namespace

class MediaFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A bad value fails with its own text before the input is looked at (input 99 does not
    // exist), and nothing changes, not even the revision.
    void badValuesFailBeforeTheInputIsResolved_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString volume = QStringLiteral("Value must be 0-100.");
        // One text covers both parts of a fade value, whichever part is wrong.
        const QString fade = QStringLiteral("Value must be \"<volume 0-100>,<milliseconds>\".");
        const QString position = QStringLiteral("Value must be a position in milliseconds.");
        const QString rate = QStringLiteral("Value must be a playback rate 0.1-4.");
        QTest::addRow("volume above") << "SetVolume" << "100.5" << volume;
        QTest::addRow("volume below") << "SetVolume" << "-1" << volume;
        QTest::addRow("volume text") << "SetVolume" << "abc" << volume;
        QTest::addRow("volume inf") << "SetVolume" << "inf" << volume;
        // NaN compares false with both limits, so a check written as "below 0 or above 100" would
        // let it through. It needs its own refusal.
        QTest::addRow("volume nan") << "SetVolume" << "nan" << volume;
        QTest::addRow("volume empty") << "SetVolume" << "" << volume;
        // Only a point separates decimals; the comma does not pass as a decimal sign or as a
        // second part.
        QTest::addRow("volume comma decimal") << "SetVolume" << "50,5" << volume;
        QTest::addRow("master volume") << "SetMasterVolume" << "101" << volume;
        QTest::addRow("balance") << "SetBalance" << "1.01" << "Value must be -1 to 1.";
        QTest::addRow("gain") << "SetMasterGain" << "25" << "Value must be 0-24 (dB).";
        QTest::addRow("gain negative") << "SetMasterGain" << "-0.1" << "Value must be 0-24 (dB).";
        QTest::addRow("rate low") << "SetRate" << "0.09" << rate;
        QTest::addRow("rate high") << "SetRate" << "4.01" << rate;
        QTest::addRow("position negative") << "SetPosition" << "-5" << position;
        // A valid finite number, but far too large for a 64-bit position, so it must be refused
        // before it is converted.
        QTest::addRow("position overflows the field") << "SetPosition" << "1e300" << position;
        // The largest signed 64-bit value is about 9.22e18, so 9.3e18 lies just outside. It guards
        // the edge that the much larger value above would miss.
        QTest::addRow("position just past the field") << "SetPosition" << "9.3e18" << position;
        QTest::addRow("fade one part") << "SetVolumeFade" << "50" << fade;
        QTest::addRow("fade three parts") << "SetVolumeFade" << "50,2000,1" << fade;
        QTest::addRow("fade negative time") << "SetVolumeFade" << "50,-1" << fade;
        QTest::addRow("fade volume above") << "SetVolumeFade" << "150,100" << fade;
        // Five thousand million does not fit in 32 bits, where a signed value ends at 2147483647.
        // A plain conversion would wrap round to some other time.
        QTest::addRow("fade time overflows the field") << "SetVolumeFade" << "50,5000000000" << fade;
        QTest::addRow("fade time as exponent") << "SetVolumeFade" << "50,5e9" << fade;
        QTest::addRow("fade time fractional") << "SetVolumeFade" << "50,10.5" << fade;
        // An empty part is an error; it does not mean "keep the present volume" or 0.
        QTest::addRow("master fade empty volume") << "SetMasterVolumeFade" << ",100" << fade;
        QTest::addRow("master fade overflow") << "SetMasterVolumeFade" << "10,5000000000" << fade;
    }
    void badValuesFailBeforeTheInputIsResolved()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        MediaRig rig;
        const SoundAndPlayback before(rig.state());
        // Read after the rig is built, so that only the call under test can move it.
        const qint64 revision = rig.engine->revision();
        // The rig has three inputs. If the input were looked up first, the message would be about
        // a missing input and not about the value.
        const FunctionResult result = rig.call(function, QStringLiteral("99"), value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(SoundAndPlayback(rig.state()) == before);
        QCOMPARE(rig.engine->revision(), revision);
    }

    void goodValuesAreStored_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("expected");
        QTest::addRow("volume 100") << "SetVolume" << "100" << 100.0;
        // Blanks around the number are ignored, while an empty value is refused in the test above.
        QTest::addRow("volume 0 with blanks") << "SetVolume" << " 0 " << 0.0;
        QTest::addRow("volume any case name") << "setvolume" << "37.5" << 37.5;
        QTest::addRow("balance -1") << "SetBalance" << "-1" << -1.0;
        QTest::addRow("rate 0.1") << "SetRate" << "0.1" << 0.1;
        QTest::addRow("rate 4") << "SetRate" << "4" << 4.0;
        QTest::addRow("master gain 24") << "SetMasterGain" << "24" << 24.0;
        QTest::addRow("master volume") << "SETMASTERVOLUME" << "12" << 12.0;
    }
    void goodValuesAreStored()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(double, expected);
        MediaRig rig;
        // Connected after the rig is set up, so that the count below holds the one call only.
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        const FunctionResult result = rig.call(function, QStringLiteral("1"), value);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.message, QStringLiteral("Function completed successfully."));
        const InputItem &in = rig.state().inputs.at(0);
        const SwitcherState &s = rig.state();
        // The rows spell function names in mixed case on purpose, so the name is lowered before it
        // is compared.
        const QString f = function.toLower();
        // Picks the field the function should have written. Names without a branch end at
        // masterVolume, so a row for another function needs a branch of its own or it is checked
        // against the wrong field.
        const double stored = f == "setvolume"       ? in.volume
                              : f == "setbalance"    ? in.balance
                              : f == "setrate"       ? in.rate
                              : f == "setmastergain" ? s.masterGainDb
                                                     : s.masterVolume;
        QCOMPARE(stored, expected);
        QCOMPARE(changes.count(), 1);
    }

    void setPositionRoundsAndStaysInsideTheMedia_data()
    {
        // The rows below wrap their numbers in qint64 because QTest wants the type of the column,
        // and a bare literal would be an int.
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("position");
        // The media is 2000 ms long, so a request for 2500 ends at 2000.
        QTest::addRow("past the end") << qint64(2000) << "2500" << qint64(2000);
        // A duration of 0 means the length is not known, so there is no end to clamp to and 2500
        // stays.
        QTest::addRow("length unknown") << qint64(0) << "2500" << qint64(2500);
        QTest::addRow("rounded up") << qint64(0) << "12.6" << qint64(13);
        QTest::addRow("rounded down") << qint64(0) << "12.4" << qint64(12);
        // A double holds 1e18 exactly, so the stored position can be compared without a tolerance.
        QTest::addRow("huge but fits") << qint64(0) << "1e18" << qint64(1000000000000000000LL);
    }
    void setPositionRoundsAndStaysInsideTheMedia()
    {
        QFETCH(qint64, duration);
        QFETCH(QString, value);
        QFETCH(qint64, position);
        MediaRig rig;
        rig.input(1).duration = duration;
        // Set so that the checks can see the seek clear completed while it leaves playing as it
        // was.
        rig.input(1).completed = true;
        rig.input(1).playing = true;
        QSignalSpy seeks(rig.engine.get(), &Engine::mediaSeekRequested);
        QVERIFY(rig.call("SetPosition", "1", value).ok);
        QCOMPARE(rig.input(1).position, position);
        QVERIFY(!rig.input(1).completed);
        QVERIFY(rig.input(1).playing);
        QCOMPARE(seeks.count(), 1);
        // The second argument of the signal is the new position. It must be the clamped and
        // rounded one, not the one asked for.
        QCOMPARE(seeks.at(0).at(1).toLongLong(), position);
    }

    void playRewindsOnlyACompletedInput()
    {
        MediaRig rig;
        QSignalSpy seeks(rig.engine.get(), &Engine::mediaSeekRequested);
        // Halfway through and not completed: Play has to go on from 700 and ask for no seek.
        rig.input(1).position = 700;
        QVERIFY(rig.call("Play", "1").ok);
        QVERIFY(rig.input(1).playing);
        QCOMPARE(rig.input(1).position, 700);
        QCOMPARE(seeks.count(), 0);

        rig.input(1).playing = false;
        rig.input(1).completed = true;
        // Starts as true so that the check below also fails if the handler did not run.
        bool playingAtSeek = true;
        // Sender and receiver live in the same thread, so the handler runs inside the call and
        // sees the state at the moment of the seek.
        connect(rig.engine.get(), &Engine::mediaSeekRequested, this,
                [&] { playingAtSeek = rig.state().inputs.at(0).playing; });
        QVERIFY(rig.call("PlayPause", "1").ok);
        QCOMPARE(seeks.count(), 1);
        QCOMPARE(seeks.at(0).at(1).toLongLong(), 0);
        QVERIFY(!playingAtSeek); // the seek comes before playing starts
        QVERIFY(rig.input(1).playing);
        QCOMPARE(rig.input(1).position, 0);

        // The input is playing now, so the same function pauses it.
        QVERIFY(rig.call("PlayPause", "1").ok);
        QVERIFY(!rig.input(1).playing);
        rig.input(1).playing = true;
        rig.input(1).position = 400;
        QVERIFY(rig.call("Restart", "1").ok);
        QCOMPARE(rig.input(1).position, 0);
        QVERIFY(rig.input(1).playing); // Restart leaves playing alone
        // One seek came from playing the completed input, the other from Restart. The pause and
        // the first Play added none.
        QCOMPARE(seeks.count(), 2);
    }

    void switchesSetOrToggleTheirField_data()
    {
        // In each row before and after differ, so a function that does nothing fails the row.
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::addRow("loop toggles on") << "Loop" << "loop" << false << true;
        QTest::addRow("loop toggles off") << "Loop" << "loop" << true << false;
        QTest::addRow("loop on") << "LoopOn" << "loop" << false << true;
        QTest::addRow("loop off") << "LoopOff" << "loop" << true << false;
        QTest::addRow("auto play off") << "AutoPlayOff" << "autoPlay" << true << false;
        QTest::addRow("auto pause on") << "AutoPauseOn" << "autoPause" << false << true;
        QTest::addRow("auto restart on") << "AutoRestartOn" << "autoRestart" << false << true;
        QTest::addRow("auto restart off") << "AutoRestartOff" << "autoRestart" << true << false;
        QTest::addRow("audio toggles mute") << "Audio" << "muted" << false << true;
        // The audio functions speak of sound and the field of muting, so on and off are reversed:
        // AudioOn clears muted and AudioOff sets it.
        QTest::addRow("audio on unmutes") << "AudioOn" << "muted" << true << false;
        QTest::addRow("audio off mutes") << "AudioOff" << "muted" << false << true;
        QTest::addRow("audio auto toggles") << "AudioAuto" << "audioAuto" << true << false;
        QTest::addRow("audio auto on") << "AudioAutoOn" << "audioAuto" << false << true;
        QTest::addRow("solo toggles") << "Solo" << "solo" << false << true;
        QTest::addRow("solo off") << "SoloOff" << "solo" << true << false;
    }
    void switchesSetOrToggleTheirField()
    {
        QFETCH(QString, function);
        QFETCH(QString, field);
        QFETCH(bool, before);
        QFETCH(bool, after);
        // Maps the field names of the rows to members of InputItem, so one test body serves all
        // switches. A name that is not in the table gives a null member pointer, which must not be
        // used, so a new row may need an entry here.
        static const QHash<QString, bool InputItem::*> fields{
            {"loop", &InputItem::loop},   {"autoPlay", &InputItem::autoPlay}, {"autoPause", &InputItem::autoPause},
            {"autoRestart", &InputItem::autoRestart}, {"muted", &InputItem::muted},
            {"audioAuto", &InputItem::audioAuto}, {"solo", &InputItem::solo}};
        bool InputItem::*member = fields.value(field);
        MediaRig rig;
        rig.input(1).*member = before;
        QVERIFY(rig.call(function, "Clip").ok);
        QCOMPARE(rig.input(1).*member, after);
    }

    // Media functions refuse inputs without media, audio functions inputs without sound; the
    // number in the message is the input's place in the list.
    void wrongKindsOfInputAreRefused_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        QTest::addRow("play colour") << "Play" << "" << "2" << "Input 2 is not a media file input.";
        // The camera has sound but no file to play, so sound alone does not make an input
        // playable.
        QTest::addRow("play capture") << "Play" << "" << "3" << "Input 3 is not a media file input.";
        // Given by title, yet the message names the input by its number, 3.
        QTest::addRow("rate capture") << "SetRate" << "2" << "Camera" << "Input 3 is not a media file input.";
        QTest::addRow("loop colour") << "LoopOn" << "" << "Red" << "Input 2 is not a media file input.";
        QTest::addRow("audio off colour") << "AudioOff" << "" << "2" << "Input 2 has no audio.";
        // 50 is a good volume, so the refusal can only come from the input.
        QTest::addRow("volume colour") << "SetVolume" << "50" << "2" << "Input 2 has no audio.";
        QTest::addRow("fade colour") << "SetVolumeFade" << "50,100" << "2" << "Input 2 has no audio.";
        QTest::addRow("missing input") << "Pause" << "" << "7" << "Input not found: 7";
        // For an input that cannot be found there is no number to show, and the message repeats
        // the text as given.
        QTest::addRow("missing title") << "SoloOn" << "" << "Nobody" << "Input not found: Nobody";
    }
    void wrongKindsOfInputAreRefused()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, input);
        QFETCH(QString, message);
        MediaRig rig;
        const SoundAndPlayback before(rig.state());
        const FunctionResult result = rig.call(function, input, value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(SoundAndPlayback(rig.state()) == before);
    }

    // The service other groups edit sound inputs with: a failing edit leaves the input as it
    // was, even when it changed fields before it failed.
    void audioInputEditsCommitOnlyOnSuccess()
    {
        MediaRig rig;
        FunctionCall call;
        call.input = QStringLiteral("Camera");
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        // Changes two fields and then fails. If the edit worked directly on the stored input, both
        // changes would remain, so the checks below look at the gain and the mute flag.
        const FunctionResult refused = withSoundInput(*rig.engine, call, [](InputItem &input) {
            input.gainDb = 12.0;
            input.muted = true;
            return functionFailed(QStringLiteral("Gain is locked."));
        });
        QCOMPARE(refused.message, QStringLiteral("Gain is locked."));
        QCOMPARE(rig.input(3).gainDb, 0.0);
        QVERIFY(!rig.input(3).muted);
        // A refused edit sends no signal either. The successful one further down sends exactly
        // one.
        QCOMPARE(changes.count(), 0);

        const FunctionResult done = withSoundInput(*rig.engine, call, [](InputItem &input) {
            input.gainDb = 6.0;
            return functionSucceeded(QStringLiteral("Gain set."));
        });
        QCOMPARE(done.message, QStringLiteral("Gain set."));
        QCOMPARE(rig.input(3).gainDb, 6.0);
        QCOMPARE(changes.count(), 1);

        call.input = QStringLiteral("Red");
        bool ran = false;
        // The colour input is turned down before the edit is called. The flag shows that, since
        // the message alone would not.
        const FunctionResult silent = withSoundInput(*rig.engine, call, [&ran](InputItem &) {
            ran = true;
            return functionSucceeded();
        });
        QCOMPARE(silent.message, QStringLiteral("Input 2 has no audio."));
        QVERIFY(!ran);
    }

    void emptyInputMeansThePreview()
    {
        MediaRig rig;
        rig.input(1).playing = true;
        QVERIFY(rig.call("Pause").ok);
        QVERIFY(!rig.input(1).playing);
        // An input of only blanks counts as empty and also means the preview.
        QVERIFY(rig.call("AudioOff", " ").ok);
        QVERIFY(rig.input(1).muted);

        // With a null key there is nothing to fall back to, and the call fails with its own
        // message instead of picking some input.
        rig.engine->mutableState().preview = QUuid();
        const FunctionResult result = rig.call("Pause");
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("No input in Preview."));
    }

    void inputVolumeFadeMovesWithTheClock()
    {
        MediaRig rig;
        // Sets the time before the fade begins, because the fade counts from the clock at the
        // moment of the call.
        rig.tickAt(10000);
        QVERIFY(rig.call("SetVolumeFade", "1", "50,2000").ok);
        rig.tickAt(11000);
        // From 100 to 50 in 2000 ms: after 1000 ms half the way is done, 100 - 25 = 75.
        QCOMPARE(rig.input(1).volume, 75.0);
        QVERIFY(rig.input(1).volumeFading);
        rig.tickAt(12000);
        QCOMPARE(rig.input(1).volume, 50.0);
        QVERIFY(!rig.input(1).volumeFading);

        // A new fade starts from the volume reached so far.
        QVERIFY(rig.call("SetVolumeFade", "1", "100,1000").ok);
        rig.tickAt(12500);
        // From 50 to 100 in 1000 ms, started at 12000: 500 ms later it stands at 75.
        QCOMPARE(rig.input(1).volume, 75.0);
        QVERIFY(rig.call("SetVolumeFade", "1", "0,500").ok);
        rig.tickAt(12750);
        // The new fade replaces the running one and starts from 75. Half of its 500 ms have
        // passed, which leaves 37.5.
        QCOMPARE(rig.input(1).volume, 37.5);

        // SetVolume stops the fade where it puts the volume.
        QVERIFY(rig.call("SetVolume", "1", "90").ok);
        // The replaced fade would have ended at 13000 with volume 0, so a tick after that time
        // shows that it is really gone.
        rig.tickAt(13500);
        QCOMPARE(rig.input(1).volume, 90.0);
        QVERIFY(!rig.input(1).volumeFading);
    }

    void fadeStepsAdvanceTheRevisionWithoutStateChanged()
    {
        MediaRig rig;
        QVERIFY(rig.call("SetVolumeFade", "1", "0,0").ok); // reaches its target on the next tick
        // Connected after the call, whose own signal is not of interest here. Only the fade step
        // must stay silent.
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        const qint64 revision = rig.engine->revision();
        rig.tickAt(5);
        QCOMPARE(rig.input(1).volume, 0.0);
        // Readers that compare revisions still learn of the new volume, although no signal tells
        // them.
        QVERIFY(rig.engine->revision() > revision);
        QCOMPARE(changes.count(), 0);
        const qint64 still = rig.engine->revision();
        rig.tickAt(10);
        QCOMPARE(rig.engine->revision(), still); // no fade, no step
    }

    void masterFadeKeepsGoingThroughAGainChange()
    {
        MediaRig rig;
        QVERIFY(rig.call("SetMasterVolumeFade", {}, "0,1000").ok);
        rig.tickAt(250);
        // From 100 to 0 in 1000 ms: a quarter of the time takes away a quarter of the volume.
        QCOMPARE(rig.state().masterVolume, 75.0);
        // Changing the gain in the middle must neither stop the fade nor restart it. At 500 ms the
        // volume is 50, just as without the change.
        QVERIFY(rig.call("SetMasterGain", {}, "6").ok);
        rig.tickAt(500);
        QCOMPARE(rig.state().masterVolume, 50.0);
        QCOMPARE(rig.state().masterGainDb, 6.0);
        QVERIFY(rig.call("SetMasterVolume", {}, "80").ok);
        // The fade would have reached 0 at this time. The volume stays at 80 because setting it
        // directly ended the fade.
        rig.tickAt(1000);
        QCOMPARE(rig.state().masterVolume, 80.0);
        QVERIFY(!rig.state().masterFading);
    }

    // What the audio mixer is given follows the functions: fader gain, mute and the master.
    void mixerParametersFollowVolumeAndMute()
    {
        MediaRig rig;
        // Works the parameters out again from the current state on each call, so every check sees
        // the effect of the function called just before it.
        const auto inputGain = [&] {
            return audio::inputMixParams(rig.state(), rig.engine->settings()).value(rig.key(1));
        };
        // The left gain at full volume and centred balance, kept as the measure for the later
        // checks.
        const float full = inputGain().gainLeft;
        QVERIFY(full > 0.0f);
        QCOMPARE(inputGain().audible, 1.0f);

        QVERIFY(rig.call("SetVolume", "1", "50").ok);
        QVERIFY(inputGain().gainLeft < full);
        QVERIFY(inputGain().gainLeft > 0.0f);
        QVERIFY(rig.call("SetVolume", "1", "0").ok);
        QCOMPARE(inputGain().gainLeft, 0.0f);

        // Back to full volume, so that the balance check below can compare with the first gain.
        QVERIFY(rig.call("SetVolume", "1", "100").ok);
        QVERIFY(rig.call("AudioOff", "1").ok);
        // Muting shows in audible, while the volume shows in the gains.
        QCOMPARE(inputGain().audible, 0.0f);
        QVERIFY(rig.call("AudioOn", "1").ok);
        QCOMPARE(inputGain().audible, 1.0f);

        QVERIFY(rig.call("SetBalance", "1", "1").ok);
        QCOMPARE(inputGain().gainLeft, 0.0f);
        // Balance 1 silences the left side and leaves the right one at its full centred gain; it
        // does not boost it.
        QCOMPARE(inputGain().gainRight, full);

        const float masterFull = audio::masterMixParams(rig.state(), false).gain;
        QVERIFY(rig.call("SetMasterGain", {}, "6").ok);
        QVERIFY(audio::masterMixParams(rig.state(), false).gain > masterFull);
        QVERIFY(rig.call("SetMasterVolume", {}, "0").ok);
        QCOMPARE(audio::masterMixParams(rig.state(), false).gain, 0.0f);
        QVERIFY(rig.call("MasterAudioOff").ok);
        QVERIFY(rig.state().masterMuted);
        // The form without On or Off toggles, so it takes back the mute set just before.
        QVERIFY(rig.call("MasterAudio").ok);
        QVERIFY(!rig.state().masterMuted);
    }

    void recordingStartsAndStopsThroughTheRecorder()
    {
        MediaRig rig;
        FakeRecorder recorder;
        // No recorder has been provided yet, so the start fails with a message of its own.
        const FunctionResult none = rig.call("StartRecording");
        QVERIFY(!none.ok);
        QCOMPARE(none.message, QStringLiteral("Recording is not available."));

        // The engine gets a pointer to a local object, and the test keeps ownership.
        rig.engine->services().provide<RecordingControl>(&recorder);
        QVERIFY(rig.call("StartRecording").ok);
        QCOMPARE(recorder.starts, 1);
        QVERIFY(!rig.state().recording); // the recorder reports the start itself

        // Plays the recorder's report. From here on the engine counts as recording, so another
        // start succeeds without reaching the recorder.
        rig.engine->setRecordingActive(true, QStringLiteral("show.mp4"));
        const FunctionResult again = rig.call("StartRecording");
        QVERIFY(again.ok);
        QCOMPARE(again.message, QStringLiteral("Already recording."));
        QCOMPARE(recorder.starts, 1);

        // The toggle looks at the engine's state, finds a recording and asks for a stop.
        QVERIFY(rig.call("StartStopRecording").ok);
        QCOMPARE(recorder.stops, 1);
        // The fake does not report its stop, so the test does. Stopping again is then harmless and
        // does not reach the recorder.
        rig.engine->setRecordingActive(false, {});
        const FunctionResult idle = rig.call("StopRecording");
        QVERIFY(idle.ok);
        QCOMPARE(idle.message, QStringLiteral("Not recording."));
        QCOMPARE(recorder.stops, 1);
    }

    void refusedRecordingStartsSayWhy_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("message");
        QTest::addRow("with a reason") << "Disk full." << "Disk full.";
        // When the recorder gives no reason, a general text takes its place, so the user does not
        // get an empty message.
        QTest::addRow("without a reason") << "" << "Recording could not be started.";
    }
    void refusedRecordingStartsSayWhy()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, message);
        MediaRig rig;
        FakeRecorder recorder;
        recorder.accept = false;
        recorder.refusal = refusal;
        rig.engine->services().provide<RecordingControl>(&recorder);
        const FunctionResult result = rig.call("StartStopRecording");
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
    }

    void stopWithoutRecorderClearsTheFlag()
    {
        MediaRig rig;
        // Sets the flag directly, with no recorder provided. Nobody could report the stop, so
        // StopRecording has to clear the flag itself and announce it once.
        rig.engine->mutableState().recording = true;
        QSignalSpy recordings(rig.engine.get(), &Engine::recordingChanged);
        QVERIFY(rig.call("StopRecording").ok);
        QVERIFY(!rig.state().recording);
        QCOMPARE(recordings.count(), 1);
    }

    void mixerToggleOnlyAsksForThePanel()
    {
        MediaRig rig;
        QSignalSpy toggles(rig.engine.get(), &Engine::audioMixerToggleRequested);
        const qint64 revision = rig.engine->revision();
        QVERIFY(rig.call("AudioMixerShowHide").ok);
        QCOMPARE(toggles.count(), 1);
        // Showing the panel is not part of the switcher's state, so the revision stays the same.
        QCOMPARE(rig.engine->revision(), revision);
    }

    // Media calls on the replay inputs go to the replay channel they show.
    void replayInputsPassMediaCallsToTheirChannel()
    {
        MediaRig rig;
        const QUuid a = rig.addInput(QStringLiteral("Replay A"), InputKind::Replay);
        const QUuid b = rig.addInput(QStringLiteral("Replay B"), InputKind::ReplayPreview);
        // The input exists, but the replay state does not know of one yet, so the call is refused.
        const FunctionResult none = rig.call("Play", "Replay A");
        QCOMPARE(none.message, QStringLiteral("There is no Instant Replay input."));

        // Ties each input to its channel. The key of the input, not its title, decides where a
        // call goes.
        ReplayState &replay = rig.engine->mutableState().replay;
        replay.hasInput = true;
        replay.inputAKey = a;
        replay.inputBKey = b;
        QStringList forwarded;
        // Takes the place of the replay function and notes the name and the channel it is called
        // with.
        rig.engine->functions().add(QStringLiteral("ReplayPlayPause"), [&](const FunctionCall &call) {
            forwarded << call.function + QLatin1Char(':') + call.channel;
            return functionSucceeded();
        });
        QVERIFY(rig.call("playpause", "Replay B").ok);
        // PlayPause on the second replay input arrives as the matching replay function with
        // channel B.
        QCOMPARE(forwarded, QStringList{"ReplayPlayPause:B"});

        const FunctionResult loop = rig.call("LoopOn", "Replay A");
        QVERIFY(!loop.ok);
        // Loop is not passed on, so the call is refused. The rig starts with three inputs, which
        // makes this one number 4.
        QCOMPARE(loop.message, QStringLiteral("Input 4 is a replay channel: use the Replay functions."));
        // Restart and SetPosition there belong to the replay module (the replay API tests).
    }
};

VASK_TEST_CLASS(MediaFunctionsTest)
#include "tst_mediafunctions.moc"
