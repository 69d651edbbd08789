/*
 * Checks why an input is or is not heard in an output. Each row starts from a new Road, one input
 * sent to Master at unity, applies its change and compares the code and the reason text from
 * diagnoseInputAudibility. Code 0 means audible; the others name a stage on the way, from the
 * input's own state through Master or a bus to an output. The last tests cover the conversion from
 * percent to dB and the audible flag of inputAiParams, which must follow the same state.
 */
#include "audio/aiaudio.h"
#include "audio/audibility.h"
#include "audio/mixparams.h"
#include "common/testmain.h"
#include "core/settings.h"
#include "core/switcherstate.h"

#include <QTest>
#include <functional>

using namespace kelm;
using namespace kelm::audio;

namespace {

// One audible input in Master at unity; each case changes what it needs.
struct Road
{
    SwitcherState state;
    Settings settings;
    InputItem input;

    Road()
    {
        input.key = QUuid::createUuid();
        input.hasAudio = true;
        input.muted = false;
        // Follow is off so that the transition state does not matter unless a case turns it on.
        input.audioAuto = false;
        input.toMaster = true;
    }
};

using Change = std::function<void(Road &)>;

// Bus n is bit n of busMask, and bus 1 is bus A. The mixer's list counts from 0, so bus 1 is
// buses[0].
void inBusOnly(Road &r, int bus)
{
    r.input.toMaster = false;
    r.input.busMask = quint8(1u << bus);
}

} // namespace

// Makes the std::function usable as a QTest column, so each row carries its own change.
Q_DECLARE_METATYPE(Change)

class AudibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reasons_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::addRow("heard in Master") << Change([](Road &) {}) << 0 << "";
        QTest::addRow("no audio") << Change([](Road &r) { r.input.hasAudio = false; }) << 1 << "no audio";
        QTest::addRow("muted") << Change([](Road &r) { r.input.muted = true; }) << 2 << "muted";
        // With audioAuto also set, the same mute is reported as code 4 instead of 2.
        QTest::addRow("muted and following") << Change([](Road &r) {
            r.input.muted = true;
            r.input.audioAuto = true;
        }) << 4 << "not audible now (Follow / transition)";
        QTest::addRow("routed nowhere") << Change([](Road &r) { r.input.toMaster = false; }) << 3 << "routed nowhere";
        QTest::addRow("faded out by a transition") << Change([](Road &r) {
            r.input.audioAuto = true;
            r.state.transition.running = true;
            r.state.transition.from = r.input.key;
            r.state.transition.to = QUuid::createUuid();
            r.state.transition.position = 0.999;
        }) << 4 << "not audible now (Follow / transition)";
        // The figures in the last row show a fourth-power fader curve: 10 gives 0.0001 and 25
        // gives about 0.0039, below and above the 0.001 that an audible input must reach.
        QTest::addRow("fader at 10") << Change([](Road &r) { r.input.volume = 10; }) << 5 << "fader down";
        QTest::addRow("fader at 25") << Change([](Road &r) { r.input.volume = 25; }) << 0 << "";
        QTest::addRow("Master send down") << Change([](Road &r) { r.input.busVolume[0] = 0; }) << 5
                                          << "Master send down";
        QTest::addRow("Master muted") << Change([](Road &r) { r.state.masterMuted = true; }) << 6 << "Master muted";
        QTest::addRow("Master down") << Change([](Road &r) { r.state.masterVolume = 0; }) << 6 << "Master down";
        QTest::addRow("faded to black with the sound") << Change([](Road &r) { r.state.fadeToBlackLevel = 1.0; })
                                                       << 6 << "Master down";
        QTest::addRow("faded to black, sound kept") << Change([](Road &r) {
            r.state.fadeToBlackLevel = 1.0;
            r.settings.audioFtbIncludesAudio = false;
        }) << 0 << "";
        // Code 8 has two texts: without a device the bus is skipped and the input counts as not
        // routed, while a bus set to enabled is named as feeding no output until Master, a
        // recording or a net output takes it.
        QTest::addRow("bus without a device is skipped") << Change([](Road &r) { inBusOnly(r, 2); }) << 8
                                                         << "not routed to an output";
        QTest::addRow("bus with its own device") << Change([](Road &r) {
            inBusOnly(r, 1);
            r.settings.setBusDevice(1, QStringLiteral("Desk"));
        }) << 0 << "";
        QTest::addRow("bus feeding nothing") << Change([](Road &r) {
            inBusOnly(r, 1);
            r.settings.setBusDevice(1, QStringLiteral("enabled"));
        }) << 8 << "bus A feeds no output";
        QTest::addRow("bus sending to Master") << Change([](Road &r) {
            inBusOnly(r, 1);
            r.settings.setBusDevice(1, QStringLiteral("enabled"));
            r.state.mixer.buses[0].sendToMaster = true;
        }) << 0 << "";
        QTest::addRow("bus recorded") << Change([](Road &r) {
            inBusOnly(r, 3);
            r.settings.setBusDevice(3, QStringLiteral("enabled"));
            r.settings.outputs.recordingAudio = QStringLiteral("BusC");
        }) << 0 << "";
        // The channels text CD names buses C and D; bus 4 is D, so the SRT output carries it.
        QTest::addRow("bus on an SRT output") << Change([](Road &r) {
            inBusOnly(r, 4);
            r.settings.setBusDevice(4, QStringLiteral("enabled"));
            r.settings.outputs.net[2].srt = true;
            r.settings.outputs.net[2].audioChannels = QStringLiteral("CD");
        }) << 0 << "";
        QTest::addRow("bus muted") << Change([](Road &r) {
            inBusOnly(r, 2);
            r.settings.setBusDevice(2, QStringLiteral("Desk"));
            r.state.mixer.buses[1].muted = true;
        }) << 7 << "bus B muted or down";
        // One route that is heard is enough, even with the send to Master at 0.
        QTest::addRow("Master send down but bus A heard") << Change([](Road &r) {
            r.input.busVolume[0] = 0;
            r.input.busMask = 1u << 1;
            r.settings.setBusDevice(1, QStringLiteral("Desk"));
        }) << 0 << "";
        // Both routes fail here, and the one through Master gives the code and the text.
        QTest::addRow("Master reason wins over a bus") << Change([](Road &r) {
            r.state.masterMuted = true;
            r.input.busMask = 1u << 1;
            r.settings.setBusDevice(1, QStringLiteral("Desk"));
            r.state.mixer.buses[0].muted = true;
        }) << 6 << "Master muted";
        // Neither fader counts as down alone, but the product 0.0256 * 0.0209 is below 0.001.
        QTest::addRow("too quiet") << Change([](Road &r) {
            r.input.volume = 40;           // 0.0256
            r.state.masterVolume = 38;     // 0.0209 -> 0.00053
        }) << 9 << "too quiet in the output";
    }

    void reasons()
    {
        QFETCH(Change, change);
        QFETCH(int, code);
        QFETCH(QString, reason);
        Road road;
        change(road);
        const AudibilityReport report = diagnoseInputAudibility(road.state, road.settings, road.input);
        QCOMPARE(report.code, code);
        QCOMPARE(report.reason, reason);
        QCOMPARE(report.audible, code == 0);
        if (code == 0)
            QVERIFY(report.level >= 0.001);
    }

    void percent_to_db()
    {
        // Zero and negative percent give the floor of -90, where a logarithm has no value. Above
        // that it is 20 log10(p / 100): 30 percent gives about -10.46 dB.
        QCOMPARE(percentToDb(0), -90.0);
        QCOMPARE(percentToDb(-5), -90.0);
        QCOMPARE(percentToDb(100), 0.0);
        QVERIFY(std::abs(percentToDb(30) + 10.4576) < 1e-3);
    }

    // A microphone counts as on air for the automix only when it is heard.
    void microphone_on_air_follows_audibility()
    {
        Road road;
        road.input.aiAudio = true;
        road.input.audioRole.kind = AiAudio::ChannelPick::Microphone;
        QVERIFY(inputAiParams(road.state, road.settings, road.input, AiAudio::Settings()).audible);
        // Nothing else changes between the two checks, so the flag must come from the Master
        // state.
        road.state.masterMuted = true;
        QVERIFY(!inputAiParams(road.state, road.settings, road.input, AiAudio::Settings()).audible);
    }
};

VASK_TEST_CLASS(AudibilityTest)
#include "tst_audibility.moc"
