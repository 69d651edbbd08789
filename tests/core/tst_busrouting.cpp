/*
 * Checks the audio bus names and the function SetOutputAudioProperty, which writes audio settings
 * of recordings, streams, external outputs, network outputs and the multi-corder. The first tests
 * pin the name lists and the two text parsers, matchNameInList and parseNumberedTarget. The
 * table-driven test then sends one text value per row through a fresh engine rig and compares the
 * answer, the outputs configuration and the number of outputsChanged signals. Two helpers turn the
 * configuration into text, one for a single field and one for a digest that shows whether anything
 * moved. The last test follows currentEngine() while rigs are created and destroyed.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/audiofn/audiofunctionsmodule.h"
#include "core/audiofn/audiovalues.h"
#include "core/audiofn/currentengine.h"
#include "core/busnames.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

// One field of the outputs configuration by a short name, as text.
QString outputField(const OutputsConfig &c, const QString &what)
{
    // The short names count from 1 as users do, the arrays from 0, so "stream5.audio" reads
    // streamSlots[4] and "external4.audio" reads external[3]. Numbers and switches become text
    // here so that one expected column can serve all kinds of field.
    const QHash<QString, QString> v{
        {"recording.audio", c.recordingAudio},
        {"recording.on", c.recordingAudioOn ? "true" : "false"},
        {"recording.delay", QString::number(c.recordingAudioDelayMs)},
        {"recording.wav", c.recordingWav ? "true" : "false"},
        {"recording2.audio", c.recorder2.audio},
        {"recording2.on", c.recorder2.audioOn ? "true" : "false"},
        {"recording2.delay", QString::number(c.recorder2.audioDelayMs)},
        {"recording2.wav", c.recorder2.wav ? "true" : "false"},
        {"stream1.audio", c.streaming.streamSlots[0].quality.audioChannels},
        {"stream5.audio", c.streaming.streamSlots[4].quality.audioChannels},
        {"external4.audio", c.external[3].audioChannels},
        {"external1.delay", QString::number(c.external[0].audioDelayMs)},
        {"output2.audio", c.net[1].audioChannels},
        {"multicorder.audio", c.multiCorder.audio},
        {"multicorder.wav", c.multiCorder.wav ? "true" : "false"},
    };
    // A misspelt field name in a data row yields "?" and fails the comparison, where an empty
    // default could pass for a real empty value.
    return v.value(what, QStringLiteral("?"));
}

// Every field the function may write, as one text.
QString outputsDigest(const OutputsConfig &c)
{
    // Two digests are only ever compared with each other, so it does no harm that some values
    // appear twice, once by short name and once in the loops below.
    QStringList parts;
    for (const char *f : {"recording.audio", "recording.on", "recording.delay", "recording.wav", "recording2.audio",
                             "recording2.on", "recording2.delay", "recording2.wav", "stream1.audio", "stream5.audio",
                             "external4.audio", "external1.delay", "output2.audio", "multicorder.audio", "multicorder.wav"})
        parts << outputField(c, f);
    // The loops reach the entries that have no short name, such as stream 2 or external 3. Without
    // them a refused call that still wrote to the wrong slot would go unnoticed.
    for (const auto &slot : c.streaming.streamSlots)
        parts << slot.quality.audioChannels;
    for (const auto &e : c.external)
        parts << e.audioChannels << QString::number(e.audioDelayMs);
    for (const auto &n : c.net)
        parts << n.audioChannels;
    // The values carry no labels. A difference between two digests proves a change, and its
    // position in the text tells which field it was.
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs that slot once
// per row. A new case therefore needs just a new row, as long as it fills the columns in their
// declared order.
class BusRoutingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void name_lists()
    {
        // The comparison goes element by element, so the order of these 18 names is fixed as well
        // as their spelling. The counts and positions checked further down build on it.
        const QStringList routing{"Master", "BusA", "BusB", "BusC", "BusD", "BusE", "BusF", "BusG", "MA",
                                  "MAB",    "MABC", "MABCDEFG", "AB", "CD", "ABCD", "DE", "FG", "DEFG"};
        QCOMPARE(audioBusRoutingNames(), routing);
        // The list starts with a leftover entry to prove that the call replaces the content. An
        // implementation that appended would return 19 names.
        QStringList filled{"stale"};
        audioBusRoutingNamesInto(filled);
        QCOMPARE(filled, routing);

        const QStringList sources = audioSourceChoiceNames();
        // The 18 routing names plus Input and None make 20. Master already belongs to the routing
        // names and must not be listed twice, although it is placed between the two additions.
        QCOMPARE(sources.size(), 20);
        QCOMPARE(sources.mid(0, 4), (QStringList{"Input", "Master", "None", "BusA"}));
        QCOMPARE(sources.count("Master"), 1);
        QCOMPARE(sources.last(), QStringLiteral("DEFG"));

        const QStringList choices = audioRoutingChoiceNames();
        // These are the 18 routing names without MABC and MABCDEFG. With those two gone AB moves
        // up to index 10, right after Master, the seven single buses, MA and MAB.
        QCOMPARE(choices.size(), 16);
        QVERIFY(choices.contains("MA") && choices.contains("MAB"));
        QVERIFY(!choices.contains("MABC") && !choices.contains("MABCDEFG"));
        QCOMPARE(choices.at(10), QStringLiteral("AB"));
    }

    void match_name_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        // Blanks around the text and its case are ignored, and the answer comes back in the list's
        // own spelling. A blank inside the name is not removed, so "Bus C" finds nothing.
        QTest::addRow("busc between blanks") << "  busc\t" << "BusC";
        QTest::addRow("blank inside") << "Bus C" << "";
        QTest::addRow("lower-case combination") << "mabcdefg" << "MABCDEFG";
        QTest::addRow("letter alone") << "C" << "";
        QTest::addRow("empty") << "" << "";
        // None is among the source choices but not among the routing names. A caller that wants to
        // accept it has to allow for it separately.
        QTest::addRow("none is no routing name") << "None" << "";
    }

    void match_name()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        QCOMPARE(matchNameInList(audioBusRoutingNames(), text), found);
    }

    void numbered_targets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("number");
        QTest::addRow("Stream3") << "Stream3" << 3;
        QTest::addRow("any case") << "sTREAM5" << 5;
        // 0 is the answer for failure, so a target numbered 0 cannot be told from one that does
        // not parse. Valid numbers here run from 1 to the maximum of 5 that the test passes in.
        QTest::addRow("0") << "Stream0" << 0;
        QTest::addRow("above the maximum") << "Stream6" << 0;
        QTest::addRow("no number") << "Stream" << 0;
        // QString::toInt would take "+2" and " 2" as 2, so the parser must be stricter than a
        // plain conversion. Leading zeros are still fine, as the last row shows with "02" giving
        // 2.
        QTest::addRow("sign") << "Stream+2" << 0;
        QTest::addRow("blank") << "Stream 2" << 0;
        QTest::addRow("other prefix") << "Output2" << 0;
        QTest::addRow("leading zero") << "Stream02" << 2;
    }

    void numbered_targets()
    {
        QFETCH(QString, target);
        QFETCH(int, number);
        QCOMPARE(parseNumberedTarget(target, QStringLiteral("Stream"), 5), number);
    }

    void output_audio_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");    // empty for a refusal
        QTest::addColumn<QString>("expected"); // the field's text, or the refusal
        // The refusal texts quote the permitted names. Building them from the same list functions
        // keeps the rows valid when a name is added, while the fixed wording around them is still
        // checked.
        const QString routing = audioBusRoutingNames().join(", ");
        const QString streams = audioRoutingChoiceNames().join(", ");
        const QString unknownTarget = "Unknown target %1 (Recording, Recording2, Stream1-5, External1-4, Output1-4, MultiCorder).";
        const QString format = "Value must be <target>,<property>,<value> (e.g. Recording,Channels,MAB).";
        const QString delay = "Delay must be a number of milliseconds from -2000 to 2000.";
        // The accepted rows mix case and blanks on purpose. " recording1 , channels , busg " shows
        // that each part is trimmed, that Recording1 means Recording, and that BusG is stored in
        // the list's spelling rather than as typed.
        QTest::addRow("channels in the list's spelling") << "Recording,Channels,mab" << "recording.audio" << "MAB";
        QTest::addRow("Recording1 and blanks") << " recording1 , channels , busg " << "recording.audio" << "BusG";
        QTest::addRow("recording switched off") << "Recording,Enabled,off" << "recording.on" << "false";
        QTest::addRow("recording delay") << "Recording,Delay,-150" << "recording.delay" << "-150";
        QTest::addRow("recording wav") << "Recording,WavRecord,1" << "recording.wav" << "true";
        // -2000 here and 2000 in the External1 row are the two ends of the permitted range and
        // both are accepted; 2001 further down is the first value beyond it.
        QTest::addRow("second recording delay -2000") << "recording2,delay,-2000" << "recording2.delay" << "-2000";
        QTest::addRow("second recording sound") << "Recording2,Channels,DEFG" << "recording2.audio" << "DEFG";
        QTest::addRow("second recording off") << "Recording2,Enabled,False" << "recording2.on" << "false";
        QTest::addRow("stream 5") << "Stream5,Channels,ab" << "stream5.audio" << "AB";
        QTest::addRow("external 4") << "External4,Channels,MABCDEFG" << "external4.audio" << "MABCDEFG";
        QTest::addRow("external delay") << "External1,Delay,2000" << "external1.delay" << "2000";
        QTest::addRow("network output") << "Output2,Channels,BusB" << "output2.audio" << "BusB";
        QTest::addRow("multi-corder None") << "MultiCorder,Channels,none" << "multicorder.audio" << "None";
        QTest::addRow("multi-corder wav") << "multicorder,wavrecord,ON" << "multicorder.wav" << "true";

        QTest::addRow("delay 2001") << "recording2,delay,2001" << "" << delay;
        QTest::addRow("delay 1.5") << "recording2,delay,1.5" << "" << delay;
        QTest::addRow("delay empty") << "Recording,Delay," << "" << delay;
        // The message names all four properties, including ones this target does not have. Delay
        // is thus refused for Stream3 although it stands in the list in brackets.
        QTest::addRow("stream delay") << "Stream3,Delay,100" << ""
                                      << "Unknown property Delay for Stream3 (Channels, Enabled, Delay, WavRecord).";
        QTest::addRow("output wav") << "Output1,WavRecord,true" << ""
                                    << "Unknown property WavRecord for Output1 (Channels, Enabled, Delay, WavRecord).";
        QTest::addRow("multi-corder delay") << "MultiCorder,Delay,0" << ""
                                            << "Unknown property Delay for MultiCorder (Channels, Enabled, Delay, WavRecord).";
        QTest::addRow("no such property") << "Recording,Volume,3" << ""
                                          << "Unknown property Volume for Recording (Channels, Enabled, Delay, WavRecord).";
        // A number past the end, the number 0 and a missing number end in the same refusal, which
        // repeats the target as given.
        QTest::addRow("stream 9") << "Stream9,Channels,Master" << "" << unknownTarget.arg("Stream9");
        QTest::addRow("stream 0") << "Stream0,Channels,Master" << "" << unknownTarget.arg("Stream0");
        QTest::addRow("external 5") << "External5,Channels,Master" << "" << unknownTarget.arg("External5");
        QTest::addRow("output without number") << "Output,Channels,Master" << "" << unknownTarget.arg("Output");
        QTest::addRow("multi-corder wav yes") << "MultiCorder,WavRecord,yes" << "" << "WavRecord must be True or False.";
        // The odd capital shows that the message repeats the property as the caller typed it,
        // while the lookup itself ignores case.
        QTest::addRow("recording enabled yes") << "Recording,eNabled,yes" << "" << "eNabled must be True or False.";
        QTest::addRow("two parts") << "Recording,Channels" << "" << format;
        QTest::addRow("four parts") << "Recording,Channels,A,B" << "" << format;
        QTest::addRow("empty") << "" << "" << format;
        // Streams accept the shorter list of 16 names and recordings the full 18, so MABC is valid
        // for one target and refused for another. Input is a source choice and fits neither list.
        QTest::addRow("stream takes no MABC") << "Stream1,Channels,MABC" << ""
                                              << QStringLiteral("MABC is not an audio choice here (%1).").arg(streams);
        QTest::addRow("recording takes no Input") << "Recording,Channels,Input" << ""
                                                  << QStringLiteral("Input is not an audio choice here (%1).").arg(routing);
    }

    // A valid call writes one field and announces the configuration; a refused one changes nothing.
    void output_audio()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // A new rig for each row keeps one row's write from becoming the next row's starting
        // point. An accepted row must also differ from the starting value, because a call that
        // changes nothing is not announced and the count of 1 would fail.
        testing::EngineRig rig;
        rig.addModule<AudioFunctionsModule>();
        QSignalSpy announced(rig.engine.get(), &Engine::outputsChanged);
        // Kept as text, the digest holds the state from before the call, whatever happens to the
        // settings afterwards.
        const QString before = outputsDigest(rig.engine->settings().outputs);
        const FunctionResult result = rig.call(QStringLiteral("SetOutputAudioProperty"), {}, value);
        // An empty field marks a row that must be refused, and expected then holds the message
        // instead of a field's text.
        if (field.isEmpty()) {
            QVERIFY(!result.ok);
            QCOMPARE(result.message, expected);
            QCOMPARE(outputsDigest(rig.engine->settings().outputs), before);
            QCOMPARE(announced.count(), 0);
            return;
        }
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(outputField(rig.engine->settings().outputs, field), expected);
        QCOMPARE(announced.count(), 1);
        // The same call again changes nothing and announces nothing.
        QVERIFY(rig.call(QStringLiteral("SetOutputAudioProperty"), {}, value).ok);
        QCOMPARE(announced.count(), 1);
    }

    // Dialogs without an engine reach the newest engine that still exists, or none.
    void current_engine()
    {
        // Held by pointer so that the test can destroy this rig in the middle of the function,
        // after the younger one has gone.
        auto first = std::make_unique<testing::EngineRig>();
        first->addModule<AudioFunctionsModule>();
        QCOMPARE(currentEngine(), first->engine.get());
        {
            // The inner block ends this rig's life before the next check, which must then fall
            // back to the older engine that is still there.
            testing::EngineRig second;
            second.addModule<AudioFunctionsModule>();
            QCOMPARE(currentEngine(), second.engine.get());
        }
        QCOMPARE(currentEngine(), first->engine.get());
        first.reset();
        // With the last rig gone the answer has to be null, not a pointer to a destroyed engine.
        // The third rig then shows that a new engine is picked up again after the list had run
        // empty.
        QCOMPARE(currentEngine(), nullptr);
        testing::EngineRig third;
        third.addModule<AudioFunctionsModule>();
        QCOMPARE(currentEngine(), third.engine.get());
    }
};

// The test class is defined in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included below, after the class. Without that include the class's meta-object would be missing
// at link time.
VASK_TEST_CLASS(BusRoutingTest)
#include "tst_busrouting.moc"
