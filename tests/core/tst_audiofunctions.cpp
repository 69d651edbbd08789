/*
 * Drives the audio functions by name through a test rig and compares the outcome with tables of
 * expected values. Refusal rows must give an exact message and leave a digest of the audio state
 * and the engine revision unchanged. Effect rows run one or more calls in order, then read a
 * single field back through a short name and expect a higher revision. Fades are stepped by hand
 * with a settable clock, so a tick must come before a fading volume is read. The remaining tests
 * cover the defaults of a new input, the test for an enabled bus and the parsing of truth words
 * and ranged numbers.
 */
#include "common/audiobusrig.h"
#include "common/testmain.h"
#include "core/audiofn/audioinput.h"
#include "core/audiofn/audiovalues.h"
#include "core/video/videocall.h"
#include "core/valueparsing.h"

#include <QTest>

using namespace kelm;

namespace {

// Input 1 feeds no mix at first and is soloed.
struct AudioRig : testing::AudioBusRig
{
    // These values are chosen so that a change shows: routing rows can see a mix being added to an
    // empty route, and the "solo off" row can see the flag drop. If input 1 started on the Master,
    // turning that route on would prove nothing.
    AudioRig()
    {
        input(1).toMaster = false;
        input(1).busMask = 0;
        input(1).solo = true;
    }

    // Runs "Function|Input|Value" texts in order; the first failure ends the run.
    FunctionResult run(const QStringList &calls)
    {
        // Starting from success means an empty list of calls counts as a successful run.
        FunctionResult last = functionSucceeded();
        for (const QString &text : calls) {
            // The separator also cuts inside values, so a value that itself contains "|" can't be
            // passed this way and has to go through call() directly. value() gives an empty string
            // for a missing part, so a short text still makes a valid call with empty arguments.
            const QStringList f = text.split(QLatin1Char('|'));
            last = call(f.value(0), f.value(1), f.value(2));
            if (!last.ok)
                break;
        }
        // On failure this is the result of the call that failed, so its message tells which step
        // of a longer row went wrong.
        return last;
    }
};

// The words are compared as text with the expected column, so they must stay lower case like the
// rows.
QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The default format keeps six significant digits and drops trailing zeros: 40.0 gives "40" and
// 12.5 gives "12.5". Integers and masks go through the same path, so 16 gives "16". A difference
// beyond the sixth digit doesn't show in probe() or audioDigest().
QString num(double v)
{
    return QString::number(v);
}

// One field of the audio state by a short name: "A.volume" (bus A), "1.gain" (input 1), "M.gate" (Master).
QString probe(const SwitcherState &s, const QString &what)
{
    // This is read before the owner is looked at, so the state needs at least one input even when
    // a bus or the Master is asked for.
    const InputItem &i = s.inputs.at(0);
    // Buses are stored without the Master, so A is index 0 and D is index 3. That differs from the
    // per-input volumes further down, where index 0 is the Master. The lambda has no range check;
    // it relies on the A to G test before it is called.
    const auto bus = [&s](QChar letter) -> const audio::BusState & { return s.mixer.buses[size_t(letter.unicode() - 'A')]; };
    // For "A.volume" the section after the dot is "volume". The text must not be empty, since its
    // first character is taken next.
    const QString field = what.section(QLatin1Char('.'), 1);
    const QChar owner = what.at(0);
    if (owner >= QLatin1Char('A') && owner <= QLatin1Char('G')) {
        const audio::BusState &b = bus(owner);
        const QHash<QString, QString> v{{"volume", num(b.volume)},   {"muted", flag(b.muted)}, {"gain", num(b.gainDb)},
                                        {"send", flag(b.sendToMaster)}, {"solo", flag(b.solo)}, {"fading", flag(b.volumeFade.active)}};
        // An unknown field gives "?", which no row expects, so a misspelt name fails the
        // comparison instead of passing by chance.
        return v.value(field, QStringLiteral("?"));
    }
    // M lies outside A to G, so it falls through to here. The Master's values come from three
    // places: the state itself, the mixer and the mixer's processing record. Band 10 is index 9.
    if (owner == QLatin1Char('M')) {
        const audio::ChannelProcessing &p = s.mixer.processing;
        const QHash<QString, QString> v{{"muted", flag(s.masterMuted)}, {"solo", flag(s.mixer.solo)},
                                        {"phones", num(s.headphonesVolume)}, {"postMaster", flag(s.mixer.headphonesPostMaster)},
                                        {"gate", flag(p.gate)}, {"eq10", num(p.eqDb[9])}, {"ratio", num(p.compressorRatio)}};
        return v.value(field, QStringLiteral("?"));
    }
    // The digit of the owner isn't parsed: whatever is neither a bus letter nor M reads the first
    // input, so "2.gain" would also give the gain of input 1. Channels and bands count from 1 in
    // the names and from 0 in the arrays. In busVolume the Master has index 0 and bus D index 4.
    const QHash<QString, QString> v{
        {"toMaster", flag(i.toMaster)}, {"mask", num(i.busMask)},           {"solo", flag(i.solo)},
        {"pfl", flag(i.soloPFL)},       {"gain", num(i.gainDb)},            {"chgain2", num(i.channelGainDb[1])},
        {"chvol1", num(i.channelVolume[0])}, {"bus0", num(i.busVolume[0])}, {"busD", num(i.busVolume[4])},
        {"mix1", num(i.channelMixer[0])}, {"mix2", num(i.channelMixer[1])}, {"eq1", num(i.eqDb[0])},
        {"eq3", num(i.eqDb[2])},        {"compressor", flag(i.compressor)}, {"ratio", num(i.compressorRatio)},
        {"threshold", num(i.compressorThresholdDb)}, {"gateDb", num(i.gateThresholdDb)}, {"delay", num(i.delayMs)},
        {"mode", num(i.channelMode)},   {"phones", num(i.headphonesVolume)}, {"visible", flag(i.stripVisible)},
        {"prefader", flag(i.metersPreFader)}, {"autoGain", flag(i.autoGain)}};
    return v.value(field, QStringLiteral("?"));
}

// Every audio field the functions may write, as one text: equal texts, nothing changed.
QString audioDigest(const SwitcherState &s)
{
    QStringList parts;
    // The loop takes in the inputs a refused call didn't name, so a write to the wrong input shows
    // too, and an added or removed input changes the length of the text.
    for (const InputItem &i : s.inputs) {
        parts << flag(i.toMaster) << num(i.busMask) << flag(i.solo) << flag(i.soloPFL) << num(i.gainDb)
              << num(i.channelMode) << num(i.delayMs) << num(i.headphonesVolume) << flag(i.stripVisible)
              << flag(i.metersPreFader) << flag(i.autoGain) << flag(i.eq) << flag(i.compressor) << flag(i.gate)
              << num(i.compressorRatio) << num(i.compressorThresholdDb) << num(i.gateThresholdDb);
        // The arrays are written out in full because a refused channel or band call could
        // otherwise alter an element next to the one it names.
        for (double d : i.channelVolume) parts << num(d);
        for (double d : i.channelGainDb) parts << num(d);
        for (double d : i.channelMixer) parts << num(d);
        for (double d : i.busVolume) parts << num(d);
        for (double d : i.eqDb) parts << num(d);
    }
    // The fade's active flag belongs here as well: a fade that was wrongly started leaves the
    // volume as it is until the next tick, so the volume alone would not give it away.
    for (const audio::BusState &b : s.mixer.buses) {
        parts << num(b.volume) << flag(b.muted) << num(b.gainDb) << flag(b.sendToMaster) << flag(b.solo)
              << flag(b.volumeFade.active);
    }
    const audio::ChannelProcessing &p = s.mixer.processing;
    parts << flag(s.masterMuted) << flag(s.mixer.solo) << num(s.headphonesVolume) << flag(s.mixer.headphonesPostMaster)
          << flag(p.eq) << flag(p.gate) << flag(p.compressor) << flag(p.autoGain) << num(p.compressorRatio);
    for (double d : p.eqDb) parts << num(d);
    // The blank keeps neighbouring values apart. Without it "1" and "23" would read the same as
    // "12" and "3".
    return parts.join(QLatin1Char(' '));
}

} // namespace

// QTest runs the private slots as tests and calls a slot with the _data ending first to fill the
// table for the slot of the same name. The tests build their rig or engine inside the slot, so
// rows don't see each other's changes and can be added or moved freely.
class AudioFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows rely on the rig's setup: input 1 has two-channel audio, input 2 has none and input
    // 9 doesn't exist. Buses A and D have a device, B has none and C has an empty one. A new row
    // that expects a message must pass every check that comes before the one it is meant for.
    void refusals_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString volume = "Value must be 0-100.", gain = "Value must be 0-24 (dB).";
        const QString notBus = "Value must be a bus: M, A, B, C, D, E, F or G.";
        // arg() returns a new string and leaves this one alone, so the same template serves the
        // rows for B and C.
        const QString off = "Audio bus %1 is not enabled (Settings > Audio Outputs).";
        const QString fade = "Value must be \"<volume 0-100>,<milliseconds>\".";
        const QString format = "Value must be \"<Property>,<value>\".";
        QTest::addRow("bus volume above 100") << "SetBusAVolume" << "" << "100.5" << volume;
        // "inf" and "nan" may be read as numbers by a text-to-double conversion, so they test that
        // the range check turns them down instead of storing a volume that would spoil later
        // arithmetic.
        QTest::addRow("bus volume inf") << "SetBusAVolume" << "" << "inf" << volume;
        QTest::addRow("bus volume nan") << "SetBusAVolume" << "" << "nan" << volume;
        QTest::addRow("bus volume empty") << "SetBusAVolume" << "" << "" << volume;
        // The decimal sign is a point. A comma is not taken as one, and the text isn't cut at it
        // to give 4 either.
        QTest::addRow("bus volume with a comma") << "SetBusAVolume" << "" << "4,5" << volume;
        QTest::addRow("volume of bus without device") << "SetBusBVolume" << "" << "40" << off.arg("B");
        QTest::addRow("bus gain above 24") << "SetBusAGain" << "" << "24.5" << gain;
        QTest::addRow("gain of bus with empty device") << "SetBusCGain" << "" << "3" << off.arg("C");
        QTest::addRow("fade without length") << "SetBusAVolumeFade" << "" << "50" << fade;
        QTest::addRow("fade of negative length") << "SetBusAVolumeFade" << "" << "50,-1" << fade;
        QTest::addRow("fade to 101") << "SetBusAVolumeFade" << "" << "101,100" << fade;
        // The length is held up to 2147483647 ms, the value the longest_fade test uses. 5e9 is
        // beyond that, and it must be refused before it is turned into an integer that can't hold
        // it.
        QTest::addRow("fade longer than the record holds") << "SetBusAVolumeFade" << "" << "50,5e9" << fade;
        QTest::addRow("fade of 1e300 ms") << "SetBusAVolumeFade" << "" << "50,1e300" << fade;
        QTest::addRow("fade of bus without device") << "SetBusBVolumeFade" << "" << "50,100" << off.arg("B");
        QTest::addRow("route to bus without device") << "AudioBusOn" << "1" << "B" << off.arg("B");
        QTest::addRow("route to no bus") << "AudioBus" << "1" << "X" << notBus;
        QTest::addRow("route to bus H") << "AudioBus" << "1" << "BusH" << notBus;
        // An empty value stands for the Master, so the bus check passes and the missing sound is
        // the reason given.
        QTest::addRow("route of input without sound") << "AudioBusOn" << "2" << "" << "Input 2 has no audio.";
        QTest::addRow("route of missing input") << "AudioBusOn" << "9" << "A" << "Input not found: 9";
        // Both the bus and the input are wrong here, and the expected message fixes the order: the
        // value is checked first. The gain row for input 9 and the property row without a comma
        // hold the same rule.
        QTest::addRow("bad bus before missing input") << "AudioBusOn" << "9" << "Q" << notBus;
        QTest::addRow("mute of no bus") << "BusXAudio" << "" << "" << notBus;
        QTest::addRow("mute of bus without device") << "BusXAudioOff" << "" << "C" << off.arg("C");
        QTest::addRow("bus B switch without device") << "BusBAudio" << "" << "" << off.arg("B");
        // M is a valid bus for mute and solo but has no send to itself, so this function has its
        // own message, which leaves M out.
        QTest::addRow("Master sent to itself") << "BusXSendToMaster" << "" << "M" << "Value must be a bus A-G.";
        QTest::addRow("Master by name sent") << "BusXSendToMaster" << "" << "Master" << "Value must be a bus A-G.";
        QTest::addRow("send of bus without device") << "BusXSendToMasterOn" << "" << "C" << off.arg("C");
        QTest::addRow("solo of no bus") << "BusXSolo" << "" << "Z" << notBus;
        QTest::addRow("headphones below 0") << "SetHeadphonesVolume" << "" << "-1" << volume;
        QTest::addRow("input gain above 24") << "SetGain" << "1" << "25" << gain;
        QTest::addRow("bad gain before missing input") << "SetGain" << "9" << "25" << gain;
        QTest::addRow("channel volume above 100") << "SetVolumeChannel2" << "1" << "101" << volume;
        QTest::addRow("channel gain without sound") << "SetGainChannel1" << "2" << "3" << "Input 2 has no audio.";
        QTest::addRow("bus mixer without comma") << "SetVolumeBusMixer" << "1" << "A80"
                                                 << "Value must be \"<bus>,<volume 0-100>\" (e.g. A,80).";
        QTest::addRow("bus mixer bus H") << "SetVolumeBusMixer" << "1" << "H,80" << "Bus must be M, A, B, C, D, E, F or G.";
        QTest::addRow("bus mixer above 100") << "SetVolumeBusMixer" << "1" << "A,101" << volume;
        QTest::addRow("bus mixer bus without device") << "SetVolumeBusMixerB" << "1" << "50" << off.arg("B");
        QTest::addRow("channel mixer without comma") << "SetVolumeChannelMixer" << "1" << "150"
                                                     << "Value must be \"<channel>,<volume 0-100>\" (e.g. 1,80).";
        QTest::addRow("channel mixer channel x") << "SetVolumeChannelMixer" << "1" << "x,50" << "Channel must be 1-16.";
        // Two limits apply in turn. Channel 17 fails the fixed range of 1 to 16. Channel 3 passes
        // it and then fails because this input has two channels, which gives the other message.
        // Channel 16 in the function name takes the second path too.
        QTest::addRow("channel mixer channel 17") << "SetVolumeChannelMixer" << "1" << "17,50" << "Channel must be 1-16.";
        QTest::addRow("channel mixer channel 3")
            << "SetVolumeChannelMixer" << "1" << "3,50" << "Input audio has 2 channels (channel 3 does not exist).";
        QTest::addRow("channel mixer 16")
            << "SetVolumeChannelMixer16" << "1" << "50" << "Input audio has 2 channels (channel 16 does not exist).";
        QTest::addRow("channel mixer below 0") << "SetVolumeChannelMixer1" << "1" << "-5" << volume;
        QTest::addRow("property without comma") << "SetInputAudioProperty" << "1" << "EQReset" << format;
        QTest::addRow("property without comma, no input") << "SetInputAudioProperty" << "9" << "EQ" << format;
        QTest::addRow("band 11") << "SetInputAudioProperty" << "1" << "EQBand11,0" << "EQ band must be EQBand1-EQBand10.";
        QTest::addRow("band without number") << "SetInputAudioProperty" << "1" << "EQBand,3" << "EQ band must be EQBand1-EQBand10.";
        QTest::addRow("band gain 13") << "SetInputAudioProperty" << "1" << "EQBand2,13" << "EQ band gain must be -12 to 12 (dB).";
        QTest::addRow("ratio 0.5") << "SetInputAudioProperty" << "1" << "CompressorRatio,0.5" << "Compressor ratio must be 1-20.";
        QTest::addRow("threshold 1") << "SetInputAudioProperty" << "1" << "CompressorThreshold,1"
                                     << "Compressor threshold must be -60 to 0 (dB).";
        QTest::addRow("gate -101") << "SetInputAudioProperty" << "1" << "GateThreshold,-101"
                                   << "Gate threshold must be -100 to 0 (dB).";
        // The property exists but "yes" is no truth word, so the message leaves open which of the
        // two was wrong.
        QTest::addRow("compressor yes") << "SetInputAudioProperty" << "1" << "Compressor,yes"
                                        << "Unknown audio property or value: Compressor,yes";
        QTest::addRow("channel mode stereo") << "SetInputAudioProperty" << "1" << "ChannelMode,Stereo"
                                             << "ChannelMode must be All or SeparateMono.";
        QTest::addRow("delay 2000.5") << "SetInputAudioProperty" << "1" << "Delay,2000.5" << "Delay must be 0-2000 (ms).";
        QTest::addRow("delay -1") << "SetInputAudioProperty" << "1" << "Delay,-1" << "Delay must be 0-2000 (ms).";
        QTest::addRow("phones 101") << "SetInputAudioProperty" << "1" << "HeadphonesVolume,101" << "HeadphonesVolume must be 0-100.";
        // With a readable truth word the value can't be to blame, so the message names the
        // property alone. In the next row "loud" is unreadable as well, and the message quotes the
        // whole text.
        QTest::addRow("unknown with truth") << "SetInputAudioProperty" << "1" << "Mute,1" << "Unknown audio property: Mute";
        QTest::addRow("unknown without truth") << "SetInputAudioProperty" << "1" << "Mute,loud"
                                               << "Unknown audio property or value: Mute,loud";
        QTest::addRow("property without sound") << "SetInputAudioProperty" << "2" << "EQ,on" << "Input 2 has no audio.";
        // Inputs accept this property with the value All, so the row shows that the Master has a
        // smaller set of properties.
        QTest::addRow("master channel mode") << "SetMasterAudioProperty" << "" << "ChannelMode,All"
                                             << "Unknown master audio property: ChannelMode";
        QTest::addRow("master post fader maybe") << "SetMasterAudioProperty" << "" << "HeadphonesPostMasterFader,maybe"
                                                 << "Value must be \"HeadphonesPostMasterFader,True|False\".";
        QTest::addRow("master band 0") << "SetMasterAudioProperty" << "" << "EQBand0,1" << "EQ band must be EQBand1-EQBand10.";
        // "01" would read as the number 1, but truth words are matched as text, so it doesn't
        // switch the gate on.
        QTest::addRow("master gate 01") << "SetMasterAudioProperty" << "" << "Gate,01" << "Unknown audio property or value: Gate,01";
    }

    // Each refusal names its reason in the system's own words and leaves the production alone.
    void refusals()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        AudioRig rig;
        // Both readings are taken after the rig is set up, so its own changes to input 1 don't
        // count as a change made by the call.
        const QString before = audioDigest(rig.state());
        const qint64 revision = rig.engine->revision();
        const FunctionResult result = rig.call(function, input, value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QCOMPARE(audioDigest(rig.state()), before);
        // The digest can't show a write that puts back the same value, but a raised revision would
        // still announce a change to whoever watches the engine. A refusal must not do that.
        QCOMPARE(rig.engine->revision(), revision);
    }

    // Calls are written as "Function|Input|Value". An empty input picks the preview input, which
    // is input 1 in this rig. A row whose expected value equals the starting value needs an
    // earlier call that moves it away first, as in the rows that turn something off.
    void effects_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addRow("empty bus routes the preview input to the Master") << QStringList{"AudioBusOn||"} << "1.toMaster" << "true";
        QTest::addRow("route off by the name Master") << QStringList{"AudioBusOn||", "AudioBusOff|1|master"} << "1.toMaster" << "false";
        // Bus n is bit n of the mask, with A as 1, so bus D gives 1 << 4 = 16. Bit 0 is not used
        // for the Master, which has its own flag.
        QTest::addRow("busd toggles bus D on") << QStringList{"AudioBus|1|busd"} << "1.mask" << "16";
        // The second call finds the same input by the text "Mic" and the same bus by "D" instead
        // of "busd", so the bit goes from 0 to 16 and back to 0.
        QTest::addRow("toggle twice") << QStringList{"AudioBus|1|busd", "AudioBus|Mic|D"} << "1.mask" << "0";
        // A is bit 1 and D is bit 4: 2 + 16 = 18. The second call must add its bit and keep the
        // first, and the blanks around "d" are ignored.
        QTest::addRow("two buses") << QStringList{"AudioBusOn|1|A", "AudioBusOn|1| d "} << "1.mask" << "18";
        QTest::addRow("BusAAudio mutes A") << QStringList{"BusAAudio||"} << "A.muted" << "true";
        QTest::addRow("BusAAudio twice") << QStringList{"BusAAudio||", "BusAAudio||"} << "A.muted" << "false";
        QTest::addRow("BusXAudioOff M mutes the Master") << QStringList{"BusXAudioOff||M"} << "M.muted" << "true";
        QTest::addRow("BusXAudioOff d mutes D") << QStringList{"BusXAudioOff||d"} << "D.muted" << "true";
        QTest::addRow("BusXAudioOn busD unmutes") << QStringList{"BusXAudioOff||d", "BusXAudioOn||busD"} << "D.muted" << "false";
        QTest::addRow("send A on") << QStringList{"BusXSendToMasterOn||A"} << "A.send" << "true";
        QTest::addRow("send A toggled twice") << QStringList{"BusXSendToMaster||A", "BusXSendToMaster||A"} << "A.send" << "false";
        QTest::addRow("Master solo") << QStringList{"BusXSoloOn||Master"} << "M.solo" << "true";
        QTest::addRow("bus A solo") << QStringList{"BusXSoloOn||a"} << "A.solo" << "true";
        QTest::addRow("bus volume 40") << QStringList{"SetBusAVolume|| 40 "} << "A.volume" << "40";
        QTest::addRow("bus volume 0") << QStringList{"SetBusDVolume||0"} << "D.volume" << "0";
        QTest::addRow("bus gain 12.5") << QStringList{"SetBusDGain||12.5"} << "D.gain" << "12.5";
        // This volume is held as a whole number, so 33.5 is rounded up to 34. Bus and channel
        // volumes keep their fraction, as the row with 55.5 shows.
        QTest::addRow("headphones 33.5 stored as 34") << QStringList{"SetHeadphonesVolume||33.5"} << "M.phones" << "34";
        QTest::addRow("solo off for inputs") << QStringList{"SoloAllOff||"} << "1.solo" << "false";
        // Solo and PFL are separate flags, and clearing all solos must leave PFL as it was set.
        QTest::addRow("solo off keeps PFL") << QStringList{"SoloPFLOn|1|", "SoloAllOff||"} << "1.pfl" << "true";
        QTest::addRow("solo off for the Master") << QStringList{"BusXSoloOn||M", "SoloAllOff||"} << "M.solo" << "false";
        QTest::addRow("solo off for buses") << QStringList{"BusXSoloOn||A", "SoloAllOff||"} << "A.solo" << "false";
        QTest::addRow("PFL toggled") << QStringList{"SoloPFL||"} << "1.pfl" << "true";
        QTest::addRow("PFL off") << QStringList{"SoloPFL||", "SoloPFLOff|1|"} << "1.pfl" << "false";
        QTest::addRow("gain 6") << QStringList{"SetGain|1|6"} << "1.gain" << "6";
        QTest::addRow("channel 2 gain") << QStringList{"SetGainChannel2|1|3"} << "1.chgain2" << "3";
        QTest::addRow("channel 1 volume") << QStringList{"SetVolumeChannel1|1|55.5"} << "1.chvol1" << "55.5";
        // A volume for the Master needs no device, while the same function for bus B is refused
        // without one.
        QTest::addRow("bus mixer Master whatever the devices") << QStringList{"SetVolumeBusMixer|1|Master,70"} << "1.bus0" << "70";
        QTest::addRow("bus mixer d with blanks") << QStringList{"SetVolumeBusMixer|1| d , 20"} << "1.busD" << "20";
        QTest::addRow("bus mixer M by name") << QStringList{"SetVolumeBusMixerM|1|10"} << "1.bus0" << "10";
        QTest::addRow("channel mixer 2") << QStringList{"SetVolumeChannelMixer|1|2,30"} << "1.mix2" << "30";
        QTest::addRow("channel mixer 1 by name") << QStringList{"SetVolumeChannelMixer1|1|0"} << "1.mix1" << "0";
        QTest::addRow("eqband3") << QStringList{"SetInputAudioProperty|1|eqband3,-4.5"} << "1.eq3" << "-4.5";
        // Band 1 is raised to 5 first so that the reset to 0 can be seen. The comma is still
        // required when nothing follows it; "EQReset" alone is refused.
        QTest::addRow("EQReset with nothing after the comma")
            << QStringList{"SetInputAudioProperty|1|EQBand1,5", "SetInputAudioProperty|1|EQReset,"} << "1.eq1" << "0";
        QTest::addRow("compressor on") << QStringList{"SetInputAudioProperty|1|Compressor,on"} << "1.compressor" << "true";
        QTest::addRow("auto gain 1") << QStringList{"SetInputAudioProperty|1| AutoGain , 1"} << "1.autoGain" << "true";
        QTest::addRow("ratio 20") << QStringList{"SetInputAudioProperty|1|CompressorRatio, 20"} << "1.ratio" << "20";
        QTest::addRow("threshold -60") << QStringList{"SetInputAudioProperty|1|compressorthreshold,-60"} << "1.threshold" << "-60";
        QTest::addRow("gate -100") << QStringList{"SetInputAudioProperty|1|GateThreshold,-100"} << "1.gateDb" << "-100";
        // The delay is kept in whole milliseconds, so 1999.5 becomes 2000, which is still the
        // upper limit.
        QTest::addRow("delay 1999.5 rounds up") << QStringList{"SetInputAudioProperty|1|Delay,1999.5"} << "1.delay" << "2000";
        QTest::addRow("separate mono") << QStringList{"SetInputAudioProperty|1|ChannelMode,separatemono"} << "1.mode" << "1";
        QTest::addRow("hidden from the mixer") << QStringList{"SetInputAudioProperty|1|VisibleInMixer,False"} << "1.visible" << "false";
        QTest::addRow("meters before the fader") << QStringList{"SetInputAudioProperty|1|MetersPreFader,1"} << "1.prefader" << "true";
        QTest::addRow("input headphones") << QStringList{"SetInputAudioProperty|1|HeadphonesVolume,25"} << "1.phones" << "25";
        QTest::addRow("phones after the master fader")
            << QStringList{"SetMasterAudioProperty||HeadphonesPostMasterFader,TRUE"} << "M.postMaster" << "true";
        QTest::addRow("master gate") << QStringList{"SetMasterAudioProperty||Gate,On"} << "M.gate" << "true";
        QTest::addRow("master band 10") << QStringList{"SetMasterAudioProperty||EQBand10,-12"} << "M.eq10" << "-12";
        QTest::addRow("master ratio") << QStringList{"SetMasterAudioProperty||compressorratio,4"} << "M.ratio" << "4";
    }

    // Each call writes its one field, and the engine learns of it.
    void effects()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        AudioRig rig;
        // In a row with several calls this covers the run as a whole: the revision has to be
        // higher at the end than before the first call.
        const qint64 revision = rig.engine->revision();
        const FunctionResult result = rig.run(calls);
        // QVERIFY2 leaves the slot on failure, so the field isn't compared after a broken run, and
        // the log shows the function's own message.
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.message, QStringLiteral("Function completed successfully."));
        QCOMPARE(probe(rig.state(), field), expected);
        QVERIFY(rig.engine->revision() > revision);
    }

    // A fade starts from the volume the bus has, moves at the ticks only, and a plain volume ends it.
    void bus_fades()
    {
        AudioRig rig;
        // The clock is set before the fade is asked for, because the fade counts its time from
        // here: start 1000, length 2000, end 3000.
        rig.tickAt(1000);
        QVERIFY(rig.call("SetBusAVolume", {}, "80").ok);
        QVERIFY(rig.call("SetBusAVolumeFade", {}, "0,2000").ok);
        QCOMPARE(probe(rig.state(), "A.volume"), QStringLiteral("80"));
        const qint64 before = rig.engine->revision();
        rig.tickAt(1500);
        // 500 of 2000 ms have passed, a quarter of the way from 80 to 0, so 80 - 20 = 60. At 2000
        // half has passed, which gives 40.
        QCOMPARE(probe(rig.state(), "A.volume"), QStringLiteral("60"));
        QVERIFY(rig.engine->revision() > before);
        rig.tickAt(2000);
        QCOMPARE(probe(rig.state(), "A.volume"), QStringLiteral("40"));
        rig.tickAt(3000);
        QCOMPARE(probe(rig.state(), "A.volume"), QStringLiteral("0"));
        // Reaching the target must also clear the active flag, or later ticks would go on treating
        // the bus as fading.
        QCOMPARE(probe(rig.state(), "A.fading"), QStringLiteral("false"));

        QVERIFY(rig.call("SetBusDVolumeFade", {}, "50,1000").ok);
        rig.tickAt(3500);
        // Bus D has not been set before, so it starts from 100. The fade began at 3000, and after
        // half of its 1000 ms it stands at 100 - 25 = 75.
        QCOMPARE(probe(rig.state(), "D.volume"), QStringLiteral("75"));
        QVERIFY(rig.call("SetBusDVolume", {}, "40").ok);
        QCOMPARE(probe(rig.state(), "D.fading"), QStringLiteral("false"));
        // The old fade would have ended at 4000 with 50. Reading 40 well after that shows that the
        // plain volume cancelled it for good.
        rig.tickAt(5000);
        QCOMPARE(probe(rig.state(), "D.volume"), QStringLiteral("40"));

        // No length: the target at the next tick.
        QVERIFY(rig.call("SetBusAVolumeFade", {}, "30,0").ok);
        // Even with no length the call itself doesn't touch the volume, which is still 0 from the
        // first fade. A zero length must also not lead to a division by zero at the tick.
        QCOMPARE(probe(rig.state(), "A.volume"), QStringLiteral("0"));
        rig.tickAt(5001);
        QCOMPARE(probe(rig.state(), "A.volume"), QStringLiteral("30"));
    }

    // The longest fade the record holds runs without overflowing its arithmetic.
    void longest_fade()
    {
        AudioRig rig;
        QVERIFY(rig.call("SetBusAVolumeFade", {}, "0,2147483647").ok);
        // Half of 2147483647 is 1073741823, rounded down. Multiplying that by a volume step of 100
        // doesn't fit in 32 bits, so this point of the fade would expose integer arithmetic that
        // is too narrow.
        rig.tickAt(qint64(2147483647) / 2);
        // The halved time is a hair short of the true middle, so the volume lies slightly above 50
        // and is rounded before the comparison.
        QCOMPARE(qRound(rig.state().mixer.buses[0].volume), 50);
        QVERIFY(rig.state().mixer.buses[0].volumeFade.active);
    }

    // The default bus goes to either the mask or the Master flag. "BusA" has a device and gives
    // bit 1, so the mask is 2 and the Master is off. A bus without a device or an unknown name
    // falls back to the Master, so a new input is still heard.
    void new_input_defaults_data()
    {
        QTest::addColumn<QString>("defaultBus");
        QTest::addColumn<int>("defaultDelayMs");
        QTest::addColumn<bool>("toMaster");
        QTest::addColumn<int>("busMask");
        QTest::addColumn<int>("delayMs");
        QTest::addRow("bus D with a device feeds D only") << "D" << 0 << false << 16 << 0;
        QTest::addRow("bus C without a device goes to the Master") << "C" << 0 << true << 0 << 0;
        QTest::addRow("the Master") << "M" << 120 << true << 0 << 120;
        QTest::addRow("no bus name") << "Q" << 0 << true << 0 << 0;
        // A delay from the settings is pulled into 0 to 2000 without an error, while the same
        // value given to SetInputAudioProperty is refused.
        QTest::addRow("delay capped at 2000") << "BusA" << 5000 << false << 2 << 2000;
        QTest::addRow("negative delay is 0") << "M" << -40 << true << 0 << 0;
    }

    // An input added by AddInput takes its routing, delay and switches from the audio settings.
    void new_input_defaults()
    {
        QFETCH(QString, defaultBus);
        QFETCH(int, defaultDelayMs);
        QFETCH(bool, toMaster);
        QFETCH(int, busMask);
        QFETCH(int, delayMs);
        // The settings must be complete before the rig is built from them. That is why this test
        // uses the plain EngineRig with its own settings instead of AudioRig.
        Settings settings = testing::AudioBusRig::busSettings();
        settings.audioDefaultBus = defaultBus;
        settings.audioDefaultDelayMs = defaultDelayMs;
        settings.audioDefaultSoloPfl = true;
        settings.audioDefaultMetersPreFader = true;
        testing::EngineRig rig(settings);
        rig.addModule<AudioFunctionsModule>();
        // The value holds a "|" of its own, so it is passed straight to call().
        const FunctionResult added = rig.call("AddInput", {}, "Colour|red");
        QVERIFY2(added.ok, qPrintable(added.message));
        // A new input goes to the end of the list. The check above has to come first: after a
        // failed call, last() would give some older input and the comparisons would mislead.
        const InputItem &input = rig.state().inputs.last();
        QCOMPARE(input.toMaster, toMaster);
        QCOMPARE(int(input.busMask), busMask);
        QCOMPARE(input.delayMs, delayMs);
        QVERIFY(input.soloPFL);
        QVERIFY(input.metersPreFader);
    }

    // The device list is split at "|" and bus n uses entry n, counted from 1. Six separators
    // therefore put "Desk G" at bus 7.
    void bus_enabled_data()
    {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<int>("bus");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("named device") << "Desk" << 1 << true;
        QTest::addRow("none in capitals") << "NONE" << 1 << false;
        QTest::addRow("blank entry") << "Desk|  " << 2 << false;
        QTest::addRow("last bus") << "||||||Desk G" << 7 << true;
        QTest::addRow("the Master is no bus") << "Desk" << 0 << false;
        // The list has an eighth entry with a name, so the refusal comes from the upper limit of
        // seven buses and not from a missing device.
        QTest::addRow("bus 8") << "a|b|c|d|e|f|g|h" << 8 << false;
    }

    void bus_enabled()
    {
        QFETCH(QString, devices);
        QFETCH(int, bus);
        QFETCH(bool, enabled);
        Settings settings;
        settings.audioBusDevices = devices;
        Engine engine(std::make_shared<ManualClock>(), settings);
        QCOMPARE(audioBusEnabled(engine, bus), enabled);
    }

    // The two columns are independent: "1" is both a truth word and a number in range, "01" is
    // just a number and "on" just a truth word.
    void value_readers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("truth"); // -1 not a truth word
        QTest::addColumn<bool>("inRange"); // a number in -12..12
        QTest::addRow("on between blanks") << " on " << 1 << false;
        QTest::addRow("TRUE") << "TRUE" << 1 << false;
        QTest::addRow("Off") << "Off" << 0 << false;
        QTest::addRow("yes") << "yes" << -1 << false;
        QTest::addRow("1") << "1" << 1 << true;
        QTest::addRow("01") << "01" << -1 << true;
        QTest::addRow("0") << "0" << 0 << true;
        QTest::addRow("empty") << "" << -1 << false;
        QTest::addRow("-12 edge") << "-12" << -1 << true;
        QTest::addRow("12.0001") << "12.0001" << -1 << false;
        QTest::addRow("exponent") << " 1e1 " << -1 << true;
        QTest::addRow("decimal comma") << "1,5" << -1 << false;
        QTest::addRow("infinity") << "inf" << -1 << false;
        QTest::addRow("nan") << "nan" << -1 << false;
    }

    // The truth words every function reads, and numbers in a range.
    void value_readers()
    {
        QFETCH(QString, text);
        QFETCH(int, truth);
        QFETCH(bool, inRange);
        bool a = false;
        QCOMPARE(parseBoolValue(text, &a), truth >= 0);
        if (truth >= 0)
            QCOMPARE(int(a), truth);
        // 99 lies outside the range, so no accepted text could produce it. If it is still there
        // after a refusal, the reader left the caller's variable alone, and callers can keep a
        // default in it.
        double v = 99.0;
        QCOMPARE(parseNumberInRange(text, -12.0, 12.0, &v), inRange);
        if (!inRange)
            QCOMPARE(v, 99.0);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated .moc has to be included after its
// definition. Without it the class has no meta-object code, and QTest finds the slots through
// that.
VASK_TEST_CLASS(AudioFunctionsTest)
#include "tst_audiofunctions.moc"
