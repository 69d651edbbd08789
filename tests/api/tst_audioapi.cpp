/*
 * Calls the audio functions over HTTP with curl and checks what they leave behind in the state
 * document, the outputs configuration and the mixed sound. AudioApiRig adds a listening server to
 * the shared audio rig, and stateAttribute picks single values out of the XML. Refused calls must
 * change nothing, while accepted ones are followed through mixing passes to peaks and meters. A
 * state document is a snapshot, so a test fetches it again after calls or mixing before it looks
 * at new values.
 */
#include "api/apicall.h"
#include "api/apiserver.h"
#include "audio/busmixrig.h"
#include "common/audiobusrig.h"
#include "common/testmain.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace kelm;

namespace {

// The audio rig with the HTTP API listening on loopback; curl is the caller.
struct AudioApiRig : testing::AudioBusRig
{
    // Declared in the derived rig, so it is destroyed before the engine of the base rig that it
    // was built on.
    std::unique_ptr<ApiServer> server;

    // The base rig is complete by now, so its engine can be used. A failed listen ends the
    // program, since no test here could go on without the server.
    AudioApiRig()
    {
        server = std::make_unique<ApiServer>(*engine);
        QString error;
        if (!server->listen(QStringLiteral("127.0.0.1"), 0, &error))
            qFatal("%s", qPrintable(error));
    }

    // Input comes before value here, the other way round from callReplayFunction. A bus call that
    // needs no input passes {} in the middle.
    HttpAnswer api(const QString &function, const QString &input = {}, const QString &value = {})
    {
        return callApi(server->port(), {{"Function", function}, {"Input", input}, {"Value", value}});
    }

    // A request without any function answers with the whole state as XML.
    QByteArray stateDocument() { return callApi(server->port(), {}).body; }
};

// The attribute of the first element of that name in the state document; "-" when absent.
QString stateAttribute(const QByteArray &xml, const QString &element, const QString &attribute)
{
    // An empty or broken document ends the loop through hasError() and gives "-" as well. Read as
    // a number that is 0, so a check for a meter above some level fails instead of passing by
    // accident.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
            const QXmlStreamAttributes attributes = reader.attributes();
            return attributes.hasAttribute(attribute) ? attributes.value(attribute).toString() : QStringLiteral("-");
        }
    }
    return QStringLiteral("-");
}

} // namespace

class AudioApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The values sit just outside or far beyond the limits: 100.5 for a volume up to 100, and 5e9
    // milliseconds, more than a 32-bit int holds, next to a legal volume of 10. Buses B and C have
    // no device in this rig, which is why they are refused by name.
    void refusals_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString off = "Audio bus %1 is not enabled (Settings > Audio Outputs).";
        QTest::addRow("bus without device") << "AudioBusOn" << "1" << "B" << off.arg("B");
        QTest::addRow("bus volume out of range") << "SetBusAVolume" << "" << "100.5" << "Value must be 0-100.";
        QTest::addRow("bus gain out of range") << "SetBusDGain" << "" << "1e300" << "Value must be 0-24 (dB).";
        QTest::addRow("fade longer than the record") << "SetBusAVolumeFade" << "" << "10,5e9"
                                                     << "Value must be \"<volume 0-100>,<milliseconds>\".";
        QTest::addRow("mute of bus C") << "BusXAudioOff" << "" << "C" << off.arg("C");
        QTest::addRow("not a bus") << "BusXSolo" << "" << "Q" << "Value must be a bus: M, A, B, C, D, E, F or G.";
        QTest::addRow("input without sound") << "SetGain" << "2" << "3" << "Input 2 has no audio.";
        QTest::addRow("property without comma") << "SetInputAudioProperty" << "1" << "EQ"
                                                << "Value must be \"<Property>,<value>\".";
        QTest::addRow("master property") << "SetMasterAudioProperty" << "" << "Delay,10"
                                         << "Unknown master audio property: Delay";
        QTest::addRow("output target") << "SetOutputAudioProperty" << "" << "Stream9,Channels,Master"
                                       << "Unknown target Stream9 (Recording, Recording2, Stream1-5, External1-4, "
                                          "Output1-4, MultiCorder).";
        QTest::addRow("output choice") << "SetOutputAudioProperty" << "" << "Recording,Channels,Input"
                                       << "Input is not an audio choice here (Master, BusA, BusB, BusC, BusD, BusE, "
                                          "BusF, BusG, MA, MAB, MABC, MABCDEFG, AB, CD, ABCD, DE, FG, DEFG).";
    }

    // Through the HTTP API a refused call answers its message and the state document stays as it was.
    void refusals()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        AudioApiRig rig;
        const QByteArray before = rig.stateDocument();
        // Makes sure that a real state document came back. Two empty bodies would also compare
        // equal below.
        QVERIFY(before.contains("<audio>"));
        // A copy, not a reference, so that it keeps the configuration from before the call.
        const OutputsConfig outputs = rig.engine->settings().outputs;
        const HttpAnswer answer = rig.api(function, input, value);
        // A curl run that fails reports status 0 and passes this line, so it is the message
        // comparison that proves the server answered.
        QVERIFY(answer.status != 200);
        QCOMPARE(QString::fromUtf8(answer.body), message);
        QCOMPARE(rig.stateDocument(), before);
        QVERIFY(rig.engine->settings().outputs == outputs);
    }

    // Calls through curl change what the mixer does, and the state document shows the flags and meters.
    void calls_reach_the_mixer()
    {
        AudioApiRig rig;
        // Declared after the rig, so it goes before the engine it refers to.
        vasktest::BusMixRig mixer(*rig.engine, rig.key(1));
        for (const auto &[function, value] : QList<std::pair<QString, QString>>{
                 {"AudioBusOn", "A"}, {"AudioBusOn", "D"}, {"SetBusAVolume", "50"}, {"BusXAudioOff", "D"}}) {
            const HttpAnswer answer = rig.api(function, "Mic", value);
            QVERIFY2(answer.status == 200, answer.body.constData());
        }
        // The calls change settings; peaks and meters follow from mixing. The passes therefore
        // come first, then storeMeters(), and the document last.
        for (int pass = 0; pass < 500; ++pass)
            mixer.mix(1);
        mixer.storeMeters();
        QByteArray doc = rig.stateDocument();
        // The document does not repeat the 50 that was set: 0.5 to the fourth power is 0.0625,
        // shown as 6.25 percent.
        QCOMPARE(stateAttribute(doc, "busA", "volume"), QStringLiteral("6.25"));
        // The limit fits that gain: a source above 0.4, as bus D shows, times 0.0625 is above
        // 0.025.
        QVERIFY(stateAttribute(doc, "busA", "meterF1").toDouble() > 0.02);
        // A muted bus still meters what reaches it, and plays nothing.
        QCOMPARE(stateAttribute(doc, "busD", "muted"), QStringLiteral("True"));
        QVERIFY(stateAttribute(doc, "busD", "meterF1").toDouble() > 0.4);
        // Peaks are indexed with Master at 0, A at 1 and D at 4.
        QCOMPARE(mixer.peak(4), 0.0f);
        QVERIFY(mixer.peak(1) > 0.03f);
        QCOMPARE(stateAttribute(doc, "busB", "volume"), QStringLiteral("-")); // no device, not listed
        // D stays listed although it is muted, and Master remains beside the two buses that were
        // added.
        QCOMPARE(stateAttribute(doc, "input", "audiobusses"), QStringLiteral("M,A,D"));
        QVERIFY(stateAttribute(doc, "master", "meterF1").toDouble() > 0.4);

        // A muted Master plays nothing; bus A at 0 meters nothing.
        QCOMPARE(rig.api("BusXAudioOff", {}, "M").status, 200);
        QCOMPARE(rig.api("SetBusAVolume", {}, "0").status, 200);
        for (int pass = 0; pass < 600; ++pass)
            mixer.mix(1);
        QCOMPARE(mixer.peak(0), 0.0f);
        QCOMPARE(mixer.peak(1), 0.0f);
        mixer.storeMeters();
        doc = rig.stateDocument();
        QCOMPARE(stateAttribute(doc, "master", "muted"), QStringLiteral("True"));
        QCOMPARE(stateAttribute(doc, "busA", "volume"), QStringLiteral("0"));
        // Unlike the mute of bus D, which left its meter running, a volume of 0 brings the meter
        // to 0: it is measured after the volume and before the mute.
        QCOMPARE(stateAttribute(doc, "busA", "meterF1"), QStringLiteral("0"));
    }

    // The sound of a recording chosen through the API is what the outputs configuration then holds.
    void output_sound_through_the_api()
    {
        AudioApiRig rig;
        // Target and choice are accepted in any of these spellings, with blanks after the commas,
        // but stored in their fixed form: "mab" becomes "MAB" and "busd" becomes "BusD".
        QCOMPARE(rig.api("SetOutputAudioProperty", {}, "recording, channels, mab").status, 200);
        QCOMPARE(rig.engine->settings().outputs.recordingAudio, QStringLiteral("MAB"));
        QCOMPARE(rig.api("SetOutputAudioProperty", {}, "Stream2,Channels,busd").status, 200);
        // Stream numbers start at 1 and slots at 0, so Stream2 is slot 1.
        QCOMPARE(rig.engine->settings().outputs.streaming.streamSlots[1].quality.audioChannels, QStringLiteral("BusD"));
    }
};

VASK_TEST_CLASS(AudioApiTest)
#include "tst_audioapi.moc"
