/*
 * Checks the functions that start, stop and route the outputs: streams, SRT, MultiCorder, external
 * output, output sources, overlay masks and recording log notes. A call goes through the engine to
 * the media functions module, which reads the engine's state and asks an OutputControl service to
 * act. Here that service is a fake that writes down requests and can refuse them, but does not
 * report back, so tests set the running states themselves. Many tests are tables whose rows give a
 * call, its message and the requests expected. Signal counts and the engine's revision show
 * whether a call changed anything.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/controlinterfaces.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "core/mediafn/outputvalues.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;

namespace {

// Records what the handlers ask of the output manager; refuses the starts listed in `refuse`
// (index -> error text; the multi-corder and external output are -1 and -2).
struct FakeOutputs : OutputControl
{
    // Requests in the order they came, including refused ones, since each start is noted before it
    // is answered.
    QStringList calls;
    // Streams and SRT outputs share the same numbers here, so an entry for 3 refuses both stream 3
    // and SRT output 3.
    QHash<int, QString> refuse;

    // Accepts unless n is listed, and leaves *error alone when it accepts. A listed n may carry an
    // empty text, which makes the handler supply its own message.
    bool answer(int n, QString *error)
    {
        if (!refuse.contains(n))
            return true;
        *error = refuse.value(n);
        return false;
    }
    bool startStreaming(int n, QString *error) override
    {
        calls << QStringLiteral("startStreaming %1").arg(n);
        return answer(n, error);
    }
    // Stopping is only noted. The engine's state for the channel stays as it was, which lets
    // stoppingStreams tell a request from a state change.
    void stopStreaming(int n) override { calls << QStringLiteral("stopStreaming %1").arg(n); }
    bool startMultiCorder(QString *error) override
    {
        calls << QStringLiteral("startMultiCorder");
        return answer(-1, error);
    }
    void stopMultiCorder() override { calls << QStringLiteral("stopMultiCorder"); }
    bool startSrtOutput(int n, QString *error) override
    {
        calls << QStringLiteral("startSrtOutput %1").arg(n);
        return answer(n, error);
    }
    void stopSrtOutput(int n) override { calls << QStringLiteral("stopSrtOutput %1").arg(n); }
    bool startExternal(QString *error) override
    {
        calls << QStringLiteral("startExternal");
        return answer(-2, error);
    }
    void stopExternal() override { calls << QStringLiteral("stopExternal"); }
};

// An engine with the media functions module and three cameras. The fake belongs to the rig and is
// handed over by pointer, so tests read its calls directly.
struct OutputRig : EngineRig
{
    FakeOutputs outputs;

    // Without the control no output service is registered, and the handlers must cope on their
    // own.
    explicit OutputRig(bool withControl = true)
    {
        addModule<MediaFunctionsModule>();
        addInputs(3, QStringLiteral("Camera"));
        if (withControl)
            engine->services().provide<OutputControl>(&outputs);
    }
    // Changes a copy of the configuration and hands it back whole, so the other slots keep their
    // values. The slot runs from 0 to 4 and is not checked.
    void setDestination(int slot, const QString &name)
    {
        OutputsConfig config = engine->settings().outputs;
        config.streaming.streamSlots[size_t(slot)].destination = name;
        engine->setOutputsConfig(config);
    }
    const OutputsConfig::StreamSlot &slot(int n) const { return engine->settings().outputs.streaming.streamSlots[size_t(n)]; }
};

} // namespace

class OutputFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The count is 5 for streams and 4 for SRT outputs, and valid numbers run from 0 to count - 1.
    // Empty text parses to -1, meaning all; -2 is only this table's mark for a refusal.
    void channelIndexes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index"); // -2: refused
        QTest::addRow("empty is all") << "" << 5 << -1;
        QTest::addRow("blank is all") << "  " << 5 << -1;
        QTest::addRow("first") << "0" << 5 << 0;
        QTest::addRow("last stream") << " 4 " << 5 << 4;
        QTest::addRow("past streams") << "5" << 5 << -2;
        // -1 stands for "all" in the parsed result, yet it may not be typed as a value.
        QTest::addRow("minus one") << "-1" << 5 << -2;
        QTest::addRow("last srt") << "3" << 4 << 3;
        QTest::addRow("past srt") << "4" << 4 << -2;
        QTest::addRow("text") << "one" << 5 << -2;
        QTest::addRow("decimal") << "1.0" << 5 << -2;
    }
    void channelIndexes()
    {
        QFETCH(QString, value);
        QFETCH(int, count);
        QFETCH(int, index);
        // 99 is no valid result, so a parser that succeeds without writing the index is caught.
        int parsed = 99;
        QString error;
        QCOMPARE(parseOutputChannelIndex(value, count, &parsed, &error), index != -2);
        // The message gives the last valid number, not the count: with 5 channels it reads "from 0
        // to 4".
        if (index == -2)
            QCOMPARE(error, QStringLiteral("Value must be a number from 0 to %1 (empty = all).").arg(count - 1));
        else
            QCOMPARE(parsed, index);
    }

    // A single digit from 0 to 4 before the first comma picks the slot. Anything else makes the
    // whole text the value of slot 0.
    void streamSlotValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::addRow("slot and text") << "1, rtmp://a/b " << 1 << "rtmp://a/b";
        QTest::addRow("blank around the digit") << " 4 ,key" << 4 << "key";
        QTest::addRow("no slot") << " abc " << 0 << "abc";
        QTest::addRow("slot 7 is text") << "7,abc" << 0 << "7,abc";
        QTest::addRow("two digits is text") << "12,abc" << 0 << "12,abc";
        // Only the ends of the text are trimmed; a line break inside it survives.
        QTest::addRow("line break kept") << "2,a\nb" << 2 << "a\nb";
        // An empty text after the comma still counts as a value, so a caller can clear a field of
        // one slot.
        QTest::addRow("empty text clears") << "3," << 3 << "";
        // Only the first comma separates; later ones belong to the text.
        QTest::addRow("comma in the text") << "0,a,b" << 0 << "a,b";
    }
    void streamSlotValues()
    {
        QFETCH(QString, value);
        QFETCH(int, slot);
        QFETCH(QString, text);
        const StreamSlotValue parsed = parseStreamSlotValue(value);
        QCOMPARE(parsed.slot, slot);
        QCOMPARE(parsed.text, text);
    }

    // Every bad value is refused before anything is asked of the outputs.
    void badValuesChangeNothing_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString streams = QStringLiteral("Value must be a number from 0 to 4 (empty = all).");
        const QString srt = QStringLiteral("Value must be a number from 0 to 3 (empty = all).");
        const QString property = QStringLiteral("Value must be \"<Output1-4|Fullscreen1-2>,Overlays,<0-65535>\".");
        QTest::addRow("stream 5") << "StartStreaming" << "5" << streams;
        QTest::addRow("stream -1") << "StartStreaming" << "-1" << streams;
        QTest::addRow("stop stream x") << "StopStreaming" << "x" << streams;
        QTest::addRow("toggle stream 9") << "StartStopStreaming" << "9" << streams;
        QTest::addRow("srt 4") << "StartSRTOutput" << "4" << srt;
        QTest::addRow("stop srt 4") << "StopSRTOutput" << "4" << srt;
        // The output number is part of the function name. Outputs 5, 6 and 8 are refused by
        // number, whatever source the value names.
        QTest::addRow("output 5") << "SetOutput5" << "Preview" << "Output 5 does not exist (Outputs 1-4).";
        QTest::addRow("output 6") << "SetOutput6" << "" << "Output 6 does not exist (Outputs 1-4).";
        QTest::addRow("output 8") << "setoutput8" << "Output" << "Output 8 does not exist (Outputs 1-4).";
        QTest::addRow("source word") << "SetOutput2" << "Program" << "Value must be Output, Preview, MultiView, MultiView2, Replay, Mix or Input.";
        // A trailing number is refused after Output and Preview, while MultiView2, Mix2 and Input3
        // are valid forms.
        QTest::addRow("number after output") << "SetOutput2" << "Output2" << "Value must be Output, Preview, MultiView, MultiView2, Replay, Mix or Input.";
        QTest::addRow("number after preview") << "SetOutputFullscreen" << "Preview 1" << "Value must be Output, Preview, MultiView, MultiView2, Replay, Mix or Input.";
        // A new rig has no replay input; fullscreenSourcesAndMixes adds one and the same call then
        // works.
        QTest::addRow("replay without input") << "SetOutputFullscreen2" << "Replay" << "Replay is not available (no Instant Replay input).";
        QTest::addRow("mix 2") << "SetOutput3" << "Mix2" << "Mix 2 does not exist (no Mix inputs).";
        QTest::addRow("input without one") << "SetOutput4" << "Input" << "Input is required for the Input source.";
        // Input0 counts as giving no number, so the error asks for an input; Input9 is a number
        // and fails only in the lookup.
        QTest::addRow("input 0 is not a number") << "SetOutput4" << "Input0" << "Input is required for the Input source.";
        QTest::addRow("input 9") << "SetOutput4" << "Input9" << "Input not found: 9";
        QTest::addRow("two parts") << "SetOutputProperty" << "Output1,Overlays" << property;
        QTest::addRow("four parts") << "SetOutputProperty" << "Output1,Overlays,1,2" << property;
        QTest::addRow("output 5 property") << "SetOutputProperty" << "Output5,Overlays,1" << property;
        QTest::addRow("fullscreen 3") << "SetOutputProperty" << "Fullscreen3,Overlays,1" << "Fullscreen 3 does not exist (1-2).";
        // The property name is trimmed before it is compared and shown.
        QTest::addRow("other property") << "SetOutputProperty" << "Output1, Alpha ,1" << "Unknown output property: Alpha";
        QTest::addRow("mask too big") << "SetOutputProperty" << "Output1,Overlays,65536" << "Overlays must be a mask 0-65535.";
        QTest::addRow("mask negative") << "SetOutputProperty" << "Output1,Overlays,-1" << "Overlays must be a mask 0-65535.";
        // The mask must be a plain decimal number, so hexadecimal text is refused.
        QTest::addRow("mask text") << "SetOutputProperty" << "Output1,Overlays,0x3" << "Overlays must be a mask 0-65535.";
        QTest::addRow("log note idle") << "WriteDurationToRecordingLog" << "Goal" << "Not recording.";
    }
    void badValuesChangeNothing()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        OutputRig rig;
        // The spies, the revision and a copy of the routes are taken before the call, so that they
        // show what the call itself changed.
        QSignalSpy outputs(rig.engine.get(), &Engine::outputsChanged);
        QSignalSpy notes(rig.engine.get(), &Engine::recordingLogNote);
        const auto routes = rig.state().outputRoutes;
        const qint64 revision = rig.engine->revision();
        const FunctionResult result = rig.call(function, {}, value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        // The fake would accept any start, so an empty list proves that the value was refused
        // before the request was made.
        QVERIFY(rig.outputs.calls.isEmpty());
        QCOMPARE(outputs.count(), 0);
        QCOMPARE(notes.count(), 0);
        QCOMPARE(rig.engine->revision(), revision);
        // Most rows aim at a single route, but all are compared so that a write to the wrong one
        // shows up too.
        for (size_t i = 0; i < routes.size(); ++i) {
            QCOMPARE(rig.state().outputRoutes[i].source, routes[i].source);
            QCOMPARE(rig.state().outputRoutes[i].overlays, routes[i].overlays);
        }
    }

    void startingOneStream()
    {
        OutputRig rig;
        QVERIFY(rig.call("StartStreaming", {}, "2").ok);
        // Plays the part of the output manager reporting stream 2 live (state 2). Without it the
        // second call would ask for a start again.
        rig.engine->setStreamState(2, 2, {});
        const FunctionResult again = rig.call("StartStreaming", {}, "2");
        QVERIFY(again.ok);
        QCOMPARE(again.message, QStringLiteral("Stream 2 is already running."));
        // A refusal with no text gets the handler's own message; the one with text, for stream 4
        // below, is passed on unchanged.
        rig.outputs.refuse.insert(3, QString());
        const FunctionResult refused = rig.call("StartStreaming", {}, "3");
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message, QStringLiteral("Stream 3 could not be started."));
        rig.outputs.refuse.insert(4, QStringLiteral("Bad key."));
        QCOMPARE(rig.call("StartStreaming", {}, "4").message, QStringLiteral("Bad key."));
        // "startStreaming 2" appears once: the repeated call succeeded without reaching the output
        // manager.
        QCOMPARE(rig.outputs.calls, (QStringList{"startStreaming 2", "startStreaming 3", "startStreaming 4"}));
    }

    // Starting every stream: slots that are not set up and running channels are skipped.
    void startingAllStreams_data()
    {
        QTest::addColumn<QStringList>("destinations"); // five slots
        QTest::addColumn<int>("running");              // a live channel, or -1
        QTest::addColumn<QList<int>>("refused");       // with the error "no"
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("calls");
        const QStringList none{"None", "None", "None", "None", "None"};
        const QString done = QStringLiteral("Function completed successfully.");
        QTest::addRow("nothing set up") << none << -1 << QList<int>() << false
                                        << "No stream destination is set up (Streaming Settings)." << QStringList();
        // A live channel is enough for success, even with no destination set up and nothing to
        // start.
        QTest::addRow("nothing set up, one live") << none << 2 << QList<int>() << true << done << QStringList();
        QTest::addRow("two set up") << QStringList{"Custom RTMP Server", "None", "YouTube", "None", "None"} << -1
                                    << QList<int>() << true << done
                                    << QStringList{"startStreaming 0", "startStreaming 2"};
        // One stream started, so the call succeeds, and its message still names the one that did
        // not: "3: no".
        QTest::addRow("one of two refused")
            << QStringList{"None", "Custom RTMP Server", "None", "Custom RTMP Server", "None"} << -1 << QList<int>{3} << true
            << "3: no" << QStringList{"startStreaming 1", "startStreaming 3"};
        // With no stream started the call fails, and the errors are joined in slot order.
        QTest::addRow("all refused") << QStringList{"A", "B", "None", "None", "None"} << -1 << QList<int>{0, 1} << false
                                     << "0: no; 1: no" << QStringList{"startStreaming 0", "startStreaming 1"};
        QTest::addRow("running skipped") << QStringList{"A", "B", "None", "None", "None"} << 0 << QList<int>() << true
                                         << done << QStringList{"startStreaming 1"};
        // Only the exact word "None" marks an unused slot, so "none" is taken as a destination and
        // started.
        QTest::addRow("none is case sensitive") << QStringList{"none", "None", "None", "None", "None"} << -1
                                                << QList<int>() << true << done << QStringList{"startStreaming 0"};
    }
    void startingAllStreams()
    {
        QFETCH(QStringList, destinations);
        QFETCH(int, running);
        QFETCH(QList<int>, refused);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(QStringList, calls);
        OutputRig rig;
        // All five slots are written, so the row does not depend on the default destinations.
        for (int i = 0; i < 5; ++i)
            rig.setDestination(i, destinations.at(i));
        if (running >= 0)
            rig.engine->setStreamState(running, 2, {});
        for (int n : refused)
            rig.outputs.refuse.insert(n, QStringLiteral("no"));
        // No value means all streams, the path that joins the refusals into one message.
        const FunctionResult result = rig.call("StartStreaming");
        QCOMPARE(result.ok, ok);
        QCOMPARE(result.message, message);
        QCOMPARE(rig.outputs.calls, calls);
    }

    void stoppingStreams()
    {
        OutputRig rig;
        // Stream 1 is live (state 2) and stream 3 has failed (state 4) with an error text; the
        // other three are idle.
        rig.engine->setStreamState(1, 2, {});
        rig.engine->setStreamState(3, 4, QStringLiteral("Connection refused"));
        QSignalSpy outputs(rig.engine.get(), &Engine::outputsChanged);
        QVERIFY(rig.call("StopStreaming").ok);
        // The live channel is asked to stop; the failed one has nothing running and is cleared here.
        QCOMPARE(rig.outputs.calls, QStringList{"stopStreaming 1"});
        // Still live: the handler leaves this state to the output manager, and the fake does not
        // report the stop.
        QCOMPARE(rig.state().streams[1].state, 2);
        QCOMPARE(rig.state().streams[3].state, 0);
        QVERIFY(rig.state().streams[3].text.isEmpty());
        // The one signal comes from clearing stream 3. The request for stream 1 changes no state
        // by itself.
        QCOMPARE(outputs.count(), 1);
        QVERIFY(rig.call("StopStreaming", {}, "0").ok); // nothing ran: still a success
    }

    // With no output manager nobody would report the end of a running output, so the stop
    // functions must clear the states themselves.
    void stoppingWithoutOutputManagerClearsTheStates()
    {
        OutputRig rig(false);
        rig.engine->setStreamState(0, 2, {});
        rig.engine->setSrtOutputState(1, true, QStringLiteral("sending"));
        rig.engine->setMultiCorderActive(true);
        rig.engine->setExternalOutputActive(true);
        // Stream 0 is live, so the toggle acts as a stop; the MultiCorder toggle below works the
        // same way.
        QVERIFY(rig.call("StartStopStreaming").ok);
        QVERIFY(rig.call("StopSRTOutput", {}, "1").ok);
        QVERIFY(rig.call("StartStopMultiCorder").ok);
        QVERIFY(rig.call("StopExternal").ok);
        const SwitcherState &s = rig.state();
        QCOMPARE(s.streams[0].state, 0);
        QVERIFY(!s.srtOutputs[1].running);
        QVERIFY(s.srtOutputs[1].text.isEmpty());
        QVERIFY(!s.multiCorder);
        QVERIFY(!s.external);

        // Everything is off by now, so these starts cannot end early as "already running" and
        // reach the check for the service.
        const FunctionResult streams = rig.call("StartStreaming", {}, "0");
        QCOMPARE(streams.message, QStringLiteral("Streaming is not available."));
        QCOMPARE(rig.call("StartMultiCorder").message, QStringLiteral("MultiCorder is not available."));
        QCOMPARE(rig.call("StartExternal").message, QStringLiteral("External output is not available."));
        QCOMPARE(rig.call("StartSRTOutput").message, QStringLiteral("SRT output is not available."));
    }

    // The multi-corder, the external output and SRT outputs answer alike.
    void switchedOutputs_data()
    {
        // "on" puts the outputs in the running state before the call, "refuse" makes the fake turn
        // down starts, and an empty "call" means that no request may be made.
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("call");
        const QString done = QStringLiteral("Function completed successfully.");
        QTest::addRow("mc start") << "StartMultiCorder" << "" << false << false << true << done << "startMultiCorder";
        // Asking for a state the output is already in is a success with a note, not an error, and
        // sends no request.
        QTest::addRow("mc start on") << "StartMultiCorder" << "" << true << false << true << "MultiCorder is already recording." << "";
        QTest::addRow("mc refused") << "StartStopMultiCorder" << "" << false << true << false << "MultiCorder could not be started." << "startMultiCorder";
        QTest::addRow("mc stop") << "StartStopMultiCorder" << "" << true << false << true << done << "stopMultiCorder";
        QTest::addRow("mc stop off") << "StopMultiCorder" << "" << false << false << true << "MultiCorder is not recording." << "";
        QTest::addRow("ext start") << "StartExternal" << "" << false << false << true << done << "startExternal";
        QTest::addRow("ext start on") << "StartExternal" << "" << true << false << true << "External output is already on." << "";
        QTest::addRow("ext refused") << "StartStopExternal" << "" << false << true << false << "External output could not be started." << "startExternal";
        QTest::addRow("ext stop off") << "StopExternal" << "" << false << false << true << "External output is off." << "";
        QTest::addRow("ext stop") << "StartStopExternal" << "" << true << false << true << done << "stopExternal";
        // An empty value starts the first SRT output, whereas an empty StartStreaming goes through
        // all the streams.
        QTest::addRow("srt empty is first") << "StartSRTOutput" << "" << false << false << true << done << "startSrtOutput 0";
        // The value counts from 0 but the message from 1: value 2 is "SRT output 3". Stream
        // messages use the number as given.
        QTest::addRow("srt running") << "StartSRTOutput" << "2" << true << false << true << "SRT output 3 is already running." << "";
        QTest::addRow("srt refused") << "StartStopSRTOutput" << "3" << false << true << false << "SRT output 4 could not be started." << "startSrtOutput 3";
        QTest::addRow("srt stop") << "StartStopSRTOutput" << "1" << true << false << true << done << "stopSrtOutput 1";
        QTest::addRow("srt stop idle") << "StopSRTOutput" << "" << false << false << true << "SRT output 1 is not running." << "";
    }
    void switchedOutputs()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(bool, on);
        QFETCH(bool, refuse);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(QString, call);
        OutputRig rig;
        // Turns an empty value into output 0, as the function does, so that the setup below
        // touches the channel the row calls.
        const int srt = value.isEmpty() ? 0 : value.toInt();
        // All three kinds are switched on, whichever the row tests, so the setup needs no case for
        // each function.
        if (on) {
            rig.engine->setMultiCorderActive(true);
            rig.engine->setExternalOutputActive(true);
            rig.engine->setSrtOutputState(srt, true, {});
        }
        if (refuse) {
            // The empty texts make the handlers answer with their own "could not be started"
            // messages.
            rig.outputs.refuse.insert(-1, QString());
            rig.outputs.refuse.insert(-2, QString());
            rig.outputs.refuse.insert(srt, QString());
        }
        const FunctionResult result = rig.call(function, {}, value);
        QCOMPARE(result.ok, ok);
        QCOMPARE(result.message, message);
        QCOMPARE(rig.outputs.calls, call.isEmpty() ? QStringList() : QStringList{call});
    }

    void streamLoginFields()
    {
        OutputRig rig;
        QSignalSpy outputs(rig.engine.get(), &Engine::outputsChanged);
        const qint64 revision = rig.engine->revision();
        // The blank after the comma is dropped and the URL keeps its case, yet the upper-case
        // scheme is still recognised and selects the SRT destination.
        QVERIFY(rig.call("StreamingSetURL", {}, "1, SRT://example.net:9000").ok);
        QCOMPARE(rig.slot(1).url, QStringLiteral("SRT://example.net:9000"));
        QCOMPARE(rig.slot(1).destination, QStringLiteral("Custom SRT Server"));
        // No slot and no text: this sets an empty URL on slot 0, whose destination becomes the
        // RTMP one.
        QVERIFY(rig.call("StreamingSetURL", {}, "").ok);
        QCOMPARE(rig.slot(0).destination, QStringLiteral("Custom RTMP Server"));
        rig.setDestination(2, QStringLiteral("YouTube"));
        QVERIFY(rig.call("StreamingSetURL", {}, "2,srt://other").ok);
        QCOMPARE(rig.slot(2).destination, QStringLiteral("YouTube")); // a named service stays
        QCOMPARE(rig.slot(2).url, QStringLiteral("srt://other"));

        // Drops the signals of the URL calls so that the count below covers the key alone.
        outputs.clear();
        QVERIFY(rig.call("StreamingSetKey", {}, "3,abc-123").ok);
        // Trimmed, this equals the stored key, so it must not signal again.
        QVERIFY(rig.call("StreamingSetKey", {}, "3, abc-123 ").ok);
        QCOMPARE(outputs.count(), 1); // the same key twice changes nothing the second time
        QVERIFY(rig.call("StreamingSetUsername", {}, "4,anna").ok);
        // The password has a comma of its own; cutting at each comma would store only "pa".
        QVERIFY(rig.call("StreamingSetPassword", {}, "4,pa,ss").ok);
        QCOMPARE(rig.slot(3).key, QStringLiteral("abc-123"));
        QCOMPARE(rig.slot(4).username, QStringLiteral("anna"));
        QCOMPARE(rig.slot(4).password, QStringLiteral("pa,ss"));
        QCOMPARE(rig.engine->revision(), revision); // configuration, not production state
    }

    // Stream keys and passwords never reach the outputs configuration text.
    void streamSecretsStayOutOfTheConfigurationDocument()
    {
        OutputRig rig;
        QVERIFY(rig.call("StreamingSetKey", {}, "1,live_7f3Kq9").ok);
        QVERIFY(rig.call("StreamingSetPassword", {}, "1,hunter22").ok);
        // The user name is expected in the text. Finding it shows that the slot really is written
        // out, so the missing key and password are not just a missing slot.
        QVERIFY(rig.call("StreamingSetUsername", {}, "1,anna").ok);
        const QString json = rig.engine->settings().outputs.toJson();
        QVERIFY(!json.contains(QStringLiteral("live_7f3Kq9")));
        QVERIFY(!json.contains(QStringLiteral("hunter22")));
        QVERIFY(json.contains(QStringLiteral("anna")));
    }

    void outputSources()
    {
        OutputRig rig;
        QSignalSpy outputs(rig.engine.get(), &Engine::outputsChanged);
        // A mask other than the default, to show that changing the source keeps the overlays of
        // the route.
        rig.engine->mutableState().outputRoutes[2].overlays = 5;
        QVERIFY(rig.call("SetOutput3", {}, "Preview").ok);
        // Output n uses route n - 1, so SetOutput3 writes outputRoutes[2].
        const OutputRoute &three = rig.state().outputRoutes[2];
        QCOMPARE(three.source, 1);
        QCOMPARE(three.mix, 1);
        QVERIFY(three.input.isNull());
        QCOMPARE(three.overlays, 5u);
        QCOMPARE(outputs.count(), 1);
        // Name and value are matched without regard to case or outer blanks, so this sets the same
        // source again.
        QVERIFY(rig.call("setoutput3", {}, " preview ").ok);
        QCOMPARE(outputs.count(), 1); // no change, no signal

        QVERIFY(rig.call("SetOutput2", {}, "Input3").ok);
        // Source 6 is Input, and the number in "Input3" is stored as the key of that input, not as
        // its position.
        QCOMPARE(rig.state().outputRoutes[1].source, 6);
        QCOMPARE(rig.state().outputRoutes[1].input, rig.key(3));
        // SetOutputExternal2 writes the same route as SetOutput2. The value has no number, so the
        // input comes from the Input field.
        QVERIFY(rig.call("SetOutputExternal2", "Camera 1", "Input").ok);
        QCOMPARE(rig.state().outputRoutes[1].input, rig.key(1));
        QVERIFY(rig.call("SetOutput2", "2", "Input 3").ok); // the Input field wins over the number
        QCOMPARE(rig.state().outputRoutes[1].input, rig.key(2));
        QVERIFY(rig.call("SetOutput4", {}, "MultiView2").ok);
        QCOMPARE(rig.state().outputRoutes[3].source, 3);
        QCOMPARE(rig.state().outputRoutes[0].source, 0); // output 1 is never touched
    }

    void fullscreenSourcesAndMixes()
    {
        // The two fullscreen outputs follow the four numbered ones: routes 4 and 5.
        OutputRig rig;
        // Mix 2 is the first number that needs a Mix input, and the rig has only cameras.
        const FunctionResult mix2 = rig.call("SetOutputFullscreen", {}, "Mix", {}, {}, "2");
        QCOMPARE(mix2.message, QStringLiteral("Mix 2 does not exist (no Mix inputs)."));
        const FunctionResult word = rig.call("SetOutputFullscreen", {}, "Mix", {}, {}, "two");
        QCOMPARE(word.message, QStringLiteral("Mix must be a number."));
        // Zero, negative and empty numbers all fall back to mix 1, the one that needs no Mix
        // input; only text such as "two" is an error.
        for (const char *mix : {"1", "0", "-3", ""}) {
            QVERIFY(rig.call("SetOutputFullscreen", {}, "Mix", {}, {}, mix).ok);
            QCOMPARE(rig.state().outputRoutes[4].mix, 1);
            QCOMPARE(rig.state().outputRoutes[4].source, 5);
        }
        QCOMPARE(rig.state().fullscreenSourceName, QStringLiteral("Mix"));

        QVERIFY(!rig.call("SetOutputFullscreen2", {}, "Replay").ok);
        // The flag alone makes Replay available; the same call failed just before it.
        rig.engine->mutableState().replay.hasInput = true;
        QVERIFY(rig.call("SetOutputFullscreen2", {}, "Replay").ok);
        QCOMPARE(rig.state().outputRoutes[5].source, 4);
        QCOMPARE(rig.state().fullscreenSourceName, QStringLiteral("Mix")); // names fullscreen 1
        QVERIFY(rig.call("SetOutputFullscreen", {}, "MultiView").ok);
        QCOMPARE(rig.state().fullscreenSourceName, QStringLiteral("MultiView"));
    }

    void overlayMasks_data()
    {
        // Each row names a target, its route index and the mask to store. Output1-4 are routes 0-3
        // and Fullscreen1-2 are routes 4-5.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("route");
        QTest::addColumn<uint>("mask");
        QTest::addRow("output 1") << "Output1,Overlays,3" << 0 << 3u;
        QTest::addRow("blanks and case") << "fullscreen 2, overlays ,0" << 5 << 0u;
        // 65535 sets all sixteen bits, which is already the mask of a new route, so this row
        // expects no signal.
        QTest::addRow("output 4 all") << " OUTPUT4 ,Overlays, 65535" << 3 << 65535u;
        QTest::addRow("fullscreen 1") << "Fullscreen1,Overlays,256" << 4 << 256u;
    }
    void overlayMasks()
    {
        QFETCH(QString, value);
        QFETCH(int, route);
        QFETCH(uint, mask);
        OutputRig rig;
        QSignalSpy outputs(rig.engine.get(), &Engine::outputsChanged);
        QVERIFY(rig.call("SetOutputProperty", {}, value).ok);
        QCOMPARE(rig.state().outputRoutes[size_t(route)].overlays, quint32(mask));
        QCOMPARE(outputs.count(), mask == 65535u ? 0 : 1); // the default mask is no change
    }

    void recordingLogNotesOnlyWhileRecording()
    {
        OutputRig rig;
        // Without this the call fails with "Not recording.", as badValuesChangeNothing checks.
        rig.engine->setRecordingActive(true, {});
        QSignalSpy notes(rig.engine.get(), &Engine::recordingLogNote);
        QVERIFY(rig.call("WriteDurationToRecordingLog", {}, " Goal 1 ").ok);
        QCOMPARE(notes.count(), 1);
        QCOMPARE(notes.at(0).at(0).toString(), QStringLiteral(" Goal 1 ")); // not trimmed
        // A line break in a note would start a forged line of the recording log.
        QVERIFY(rig.call("WriteDurationToRecordingLog", {}, "Goal\r\n00:00:00 Recording stopped").ok);
        // The carriage return and the line feed each become a space, hence the two blanks after
        // "Goal".
        QCOMPARE(notes.at(1).at(0).toString(), QStringLiteral("Goal  00:00:00 Recording stopped"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated .moc must be included after the
// class definition.
VASK_TEST_CLASS(OutputFunctionsTest)
#include "tst_outputfunctions.moc"
