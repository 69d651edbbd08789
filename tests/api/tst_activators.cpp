/*
 * Checks the activator names, single replies, snapshot, change lines and tally string against one
 * known switcher state, and then the same behaviour over a TCP connection. ActivatorFixture builds
 * that state in an engine of its own, so a test may edit it freely without touching the next one.
 * The direct tests pass the engine to activatorReply, currentActivatorValues, ActivatorTracker or
 * TcpApiServer::tallyString. The last test runs server and clients on one thread, so its reads
 * must keep the event loop turning. Expected strings are written out by hand from the fixture, and
 * changing the fixture means working them out again.
 */
#include "common/testmain.h"
#include "api/activators.h"
#include "api/tcpapiserver.h"
#include "core/engine.h"

#include <QTcpSocket>
#include <QTest>

using namespace kelm;

namespace {

// Gives an input a fresh key, so that inputs with equal titles would still be told apart. The
// title matters too: the dynamic input of the fixture finds input 9 by the text "Cam 9".
InputItem activatorTestInput(int n)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = 1;
    item.title = QStringLiteral("Cam %1").arg(n);
    return item;
}

// Ten inputs; input 4 on program, input 2 on preview, bus C enabled at 50 %.
struct ActivatorFixture
{
    std::unique_ptr<Engine> engine;

    // The order counts. The settings go into the engine's constructor, so bus C gets its device
    // first, and key() looks inputs up in the engine, so the ten inputs must exist before a role
    // can name one.
    ActivatorFixture()
    {
        Settings settings;
        settings.setBusDevice(3, QStringLiteral("Speakers"));
        engine = std::make_unique<Engine>(std::make_shared<ManualClock>(), settings);
        // This reference stays in use while inputs are appended, which is fine because it refers
        // to the state as a whole and not to an element of the list.
        SwitcherState &state = engine->mutableState();
        for (int i = 1; i <= 10; ++i)
            state.inputs << activatorTestInput(i);
        state.output = key(4);
        state.preview = key(2);
        state.masterVolume = 35.0;
        // Bus B has the same volume as C but no device, so a reply of 0 for B and 0.5 for C can
        // come from nothing but the device.
        state.mixer.buses[1].volume = 50.0; // B, not enabled
        state.mixer.buses[2].volume = 50.0; // C
        // List positions start at 0 and input numbers at 1, so this is input 3. Its 150 percent
        // lies above the range of a reply and must come out as 1.
        state.inputs[2].volume = 150.0;
        state.inputs[2].hasAudio = true;
        // The mask counts buses differently from the bus list: C is bit 3 here, the number also
        // given to setBusDevice, but index 2 in mixer.buses.
        state.inputs[2].busMask = quint8(1u << 3);
        state.inputs[5].hasAudio = true;
        state.inputs[5].muted = true;
        state.overlays[2] = OverlayChannel{};
        // Overlay 3 shows input 7 with state 1, which tallies as 1 like program. Overlay 4 holds
        // input 8 with state 2, which tallies as 2 like preview.
        state.overlays[2].input = key(7);
        state.overlays[2].state = 1;
        state.overlays[3].input = key(8);
        state.overlays[3].state = 2;
        // The blanks around the title are deliberate: InputDynamic1 must still resolve to input 9.
        state.dynamicInputs[0] = QStringLiteral(" Cam 9 ");
    }
    // Takes the input number, from 1 up to the size of the list. A number outside that range
    // breaks the precondition of at().
    QUuid key(int n) const { return engine->state().inputs.at(n - 1).key; }
};

// Returns one line with its line end, or an empty array after five seconds, which then fails the
// caller's comparison. Waiting through the event loop lets the server in this same thread read and
// answer; a blocking wait on the socket would stall it.
QByteArray readActivatorLine(QTcpSocket &socket)
{
    if (!QTest::qWaitFor([&socket] { return socket.canReadLine(); }, 5000))
        return {};
    return socket.readLine();
}

} // namespace

class ActivatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins positions as well as names, since the table's order is also the order of snapshots and
    // change lines. Of the 85 entries 57 are per input, which leaves 28 global ones.
    void tableHoldsTheNamesInOrder()
    {
        const QList<ActivatorName> &table = activatorTable();
        QCOMPARE(table.size(), 85);
        QCOMPARE(table.first().name, QStringLiteral("Input"));
        QCOMPARE(table.at(8).name, QStringLiteral("InputBusAAudio"));
        QCOMPARE(table.at(15).name, QStringLiteral("Overlay1"));
        QCOMPARE(table.at(27).name, QStringLiteral("InputMix2"));
        QCOMPARE(table.at(58).name, QStringLiteral("MasterHeadphones"));
        QCOMPARE(table.at(60).name, QStringLiteral("BusAVolume"));
        QCOMPARE(table.last().name, QStringLiteral("ReplayQuadMode"));
        const auto perInput = std::count_if(table.cbegin(), table.cend(), [](const ActivatorName &e) { return e.perInput; });
        QCOMPARE(perInput, 57);
    }

    // A percentage becomes a fraction held between 0 and 1: 35 gives 0.35, 180 gives 1 and -5
    // gives 0.
    void levelTexts_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        QTest::addRow("full") << 100.0 << "1";
        QTest::addRow("none") << 0.0 << "0";
        QTest::addRow("35") << 35.0 << "0.35";
        QTest::addRow("above") << 180.0 << "1";
        QTest::addRow("below") << -5.0 << "0";
    }
    void levelTexts()
    {
        QFETCH(double, percent);
        QTEST(levelText(percent), "text");
    }

    // Without a usable number an activator falls back to its role: "Input" answers for input 4 on
    // program. An activator without a role, such as InputVolume, then answers "No Input". A global
    // one ignores the number for its value but repeats it in the reply, as in "MasterVolume 7
    // 0.35".
    void actsReplies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reply");
        QTest::addRow("name as the table writes it") << "inputpreview 3" << "ACTS OK InputPreview 3 0";
        QTest::addRow("preview input") << "InputPreview 2" << "ACTS OK InputPreview 2 1";
        QTest::addRow("program role") << "Input" << "ACTS OK Input 4 1";
        QTest::addRow("zero is the role") << "Input 0" << "ACTS OK Input 4 1";
        QTest::addRow("not a number is the role") << "Input x" << "ACTS OK Input 4 1";
        QTest::addRow("negative") << "Input -1" << "ACTS ER No Input";
        QTest::addRow("past the last input") << "Input 999" << "ACTS ER No Input";
        QTest::addRow("volume has no role") << "InputVolume" << "ACTS ER No Input";
        QTest::addRow("volume above 100") << "InputVolume 3" << "ACTS OK InputVolume 3 1";
        QTest::addRow("global with number") << "MasterVolume 7" << "ACTS OK MasterVolume 7 0.35";
        QTest::addRow("global alone") << "MasterVolume" << "ACTS OK MasterVolume 0.35";
        QTest::addRow("no name") << "" << "ACTS ER Invalid Activator";
        QTest::addRow("unknown") << "Foo 1" << "ACTS ER Invalid Activator";
        QTest::addRow("default") << "default" << "ACTS ER No Input";
        QTest::addRow("disabled bus") << "BusBVolume" << "ACTS OK BusBVolume 0";
        QTest::addRow("enabled bus") << "BusCVolume" << "ACTS OK BusCVolume 0.5";
        QTest::addRow("enabled bus unmuted") << "BusCAudio" << "ACTS OK BusCAudio 1";
        QTest::addRow("input on enabled bus") << "InputBusCAudio 3" << "ACTS OK InputBusCAudio 3 1";
        QTest::addRow("input audio muted") << "InputAudio 6" << "ACTS OK InputAudio 6 0";
        QTest::addRow("input audio") << "InputAudio 3" << "ACTS OK InputAudio 3 1";
        QTest::addRow("input without audio") << "InputAudio 1" << "ACTS OK InputAudio 1 0";
        // Overlay3 finds input 7 by itself because the overlay is on program. Overlay4 is in
        // preview, so it has no role to fall back on and needs the number 8, for which its value
        // is 0.
        QTest::addRow("overlay on program role") << "Overlay3" << "ACTS OK Overlay3 7 1";
        QTest::addRow("overlay on preview has no role") << "Overlay4" << "ACTS ER No Input";
        QTest::addRow("overlay preview value") << "Overlay4 8" << "ACTS OK Overlay4 8 0";
        QTest::addRow("dynamic role") << "InputDynamic1" << "ACTS OK InputDynamic1 9 1";
        QTest::addRow("empty dynamic") << "InputDynamic2" << "ACTS ER No Input";
        QTest::addRow("mix with number") << "InputMix5 2" << "ACTS OK InputMix5 2 0";
        QTest::addRow("mix without number") << "InputPreviewMix16" << "ACTS ER No Input";
        QTest::addRow("replay inactive") << "ReplayChannelAB" << "ACTS OK ReplayChannelAB 0";
        QTest::addRow("trailing blanks") << "Input   5  " << "ACTS OK Input 5 0";
    }
    void actsReplies()
    {
        QFETCH(QString, text);
        ActivatorFixture fixture;
        QTEST(activatorReply(*fixture.engine, text), "reply");
    }

    // The table has 57 per-input entries and the snapshot keeps 27 of them, so 30 mix entries drop
    // out. With ten inputs that makes 28 + 27 * 10 = 298 values.
    void snapshotLeavesOutMixes()
    {
        ActivatorFixture fixture;
        const QList<ActivatorValue> values = currentActivatorValues(*fixture.engine);
        QCOMPARE(values.size(), 28 + 27 * 10);
        QVERIFY(std::none_of(values.cbegin(), values.cend(),
                             [](const ActivatorValue &v) { return v.name.contains(QLatin1String("Mix")); }));
        QCOMPARE(values.first().name, QStringLiteral("Input"));
        // Values run name by name and within a name by input, so the tenth one is still "Input",
        // for input 10. A global value carries input 0.
        QCOMPARE(values.at(9).input, 10);
        QCOMPARE(values.last().input, 0);
    }

    // The tracker reports differences from its previous poll, so the first poll has nothing to
    // compare with and yields no lines.
    void changeLinesPutZeroFirst()
    {
        ActivatorFixture fixture;
        ActivatorTracker tracker;
        QVERIFY(tracker.poll(*fixture.engine).lines.isEmpty()); // only primes
        SwitcherState &state = fixture.engine->mutableState();
        state.output = fixture.key(5);
        state.preview = fixture.key(1);
        ActivatorTracker::Changes changes = tracker.poll(*fixture.engine);
        // Within one activator the value that falls to 0 comes before the one that rises to 1,
        // even against input order: preview moves from 2 to 1, and the line for 2 still comes
        // first.
        QCOMPARE(changes.lines, QStringList({"ACTS OK Input 4 0", "ACTS OK Input 5 1", "ACTS OK InputPreview 2 0",
                                             "ACTS OK InputPreview 1 1"}));
        QVERIFY(changes.tallyChanged);
        // One digit for each input: preview 1 gives 2, program 5 gives 1, and the overlays give 1
        // for input 7 and 2 for input 8.
        QCOMPARE(changes.tallyLine, QStringLiteral("TALLY OK 2000101200"));

        state.inputs << activatorTestInput(11);
        // Set before the first poll that sees input 11, so that the value is already 1 when it is
        // recorded. The later drop to 0 is then an ordinary change and gets its line.
        state.inputs.last().playing = true;
        changes = tracker.poll(*fixture.engine);
        QVERIFY(changes.lines.isEmpty()); // a new input is first seen, not reported
        QVERIFY(changes.tallyChanged);    // one more character
        state.inputs.last().playing = false;
        QCOMPARE(tracker.poll(*fixture.engine).lines, QStringList{"ACTS OK InputPlaying 11 0"});

        // Asks for the tally although nothing changed. The poll uses the flag up, so the following
        // one reports no tally again.
        tracker.forceTally = true;
        changes = tracker.poll(*fixture.engine);
        QVERIFY(changes.tallyChanged && changes.lines.isEmpty());
        QVERIFY(!tracker.poll(*fixture.engine).tallyChanged);
    }

    // While a transition runs, its target counts as program too, so inputs 1 and 4 both show 1.
    // The string stops at 1000 characters for 1200 inputs and is empty without inputs.
    void tallyString()
    {
        ActivatorFixture fixture;
        SwitcherState &state = fixture.engine->mutableState();
        state.transition.running = true;
        state.transition.to = fixture.key(1);
        QCOMPARE(TcpApiServer::tallyString(*fixture.engine), QStringLiteral("1201001200"));
        for (int i = 11; i <= 1200; ++i)
            state.inputs << activatorTestInput(i);
        QCOMPARE(TcpApiServer::tallyString(*fixture.engine).size(), 1000);
        state.inputs.clear();
        QCOMPARE(TcpApiServer::tallyString(*fixture.engine), QString());
    }

    // Over a real connection: ACTS answers, and subscribers get the cut's lines before the tally.
    void pushesOverTcp()
    {
        ActivatorFixture fixture;
        Engine &engine = *fixture.engine;
        engine.registerFunction(QStringLiteral("TestCut"), [&engine](const FunctionCall &call) {
            SwitcherState &state = engine.mutableState();
            // Preview must take the old program input before output is overwritten, otherwise both
            // would end on the new one. Cutting to 5 thus leaves 4 on preview.
            state.preview = state.output;
            state.output = *engine.inputKeyAt(call.input.toInt());
            engine.markChanged();
            return functionSucceeded();
        });
        TcpApiServer server(engine);
        QString error;
        // Port 0 lets the system choose a free port, which serverPort() then tells the clients.
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, true, &error), qPrintable(error));

        QTcpSocket watcher;
        QTcpSocket caller;
        for (QTcpSocket *socket : {&watcher, &caller}) {
            socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
            // Blocking is possible here because the system completes a connection to a listening
            // port by itself. The greeting does need the server to run, and reading it now keeps
            // later reads in step.
            QVERIFY(socket->waitForConnected(5000));
            QVERIFY(readActivatorLine(*socket).startsWith("VERSION OK "));
        }
        // Three commands in one write must be answered one by one and in order. Subscribing to
        // TALLY also sends the current tally at once, while subscribing to ACTS sends no values.
        watcher.write("ACTS Input\nSUBSCRIBE ACTS\nSUBSCRIBE TALLY\n");
        QCOMPARE(readActivatorLine(watcher), QByteArray("ACTS OK Input 4 1\r\n"));
        QCOMPARE(readActivatorLine(watcher), QByteArray("SUBSCRIBE OK ACTS Subscribed\r\n"));
        QCOMPARE(readActivatorLine(watcher), QByteArray("SUBSCRIBE OK TALLY Subscribed\r\n"));
        QCOMPARE(readActivatorLine(watcher), QByteArray("TALLY OK 0201001200\r\n"));

        caller.write("FUNCTION TestCut Input=5\n");
        QCOMPARE(readActivatorLine(caller), QByteArray("FUNCTION OK Completed\r\n"));
        for (const char *line : {"ACTS OK Input 4 0\r\n", "ACTS OK Input 5 1\r\n", "ACTS OK InputPreview 2 0\r\n",
                                 "ACTS OK InputPreview 4 1\r\n", "TALLY OK 0002101200\r\n"})
            QCOMPARE(readActivatorLine(watcher), QByteArray(line));

        // A change from elsewhere reaches subscribers through the coalesced push.
        engine.mutableState().masterVolume = 100.0;
        engine.mutableState().masterMuted = true;
        // Marked twice on purpose: the two lines must arrive once. A repeat would turn up in place
        // of the UNSUBSCRIBE answer read next.
        engine.markChanged();
        engine.markChanged();
        QCOMPARE(readActivatorLine(watcher), QByteArray("ACTS OK MasterVolume 1\r\n"));
        QCOMPARE(readActivatorLine(watcher), QByteArray("ACTS OK MasterAudio 0\r\n"));

        watcher.write("UNSUBSCRIBE ACTS\n");
        QCOMPARE(readActivatorLine(watcher), QByteArray("UNSUBSCRIBE OK ACTS Unsubscribed\r\n"));
        caller.write("FUNCTION TestCut Input=6\n");
        QCOMPARE(readActivatorLine(caller), QByteArray("FUNCTION OK Completed\r\n"));
        // With ACTS unsubscribed, the tally is the first line after the cut: 5 went to preview and
        // 6 to program. The short wait afterwards gives a stray line time to arrive.
        QCOMPARE(readActivatorLine(watcher), QByteArray("TALLY OK 0000211200\r\n"));
        QTest::qWait(50);
        QVERIFY(!watcher.canReadLine());
        QVERIFY(caller.bytesAvailable() == 0); // the caller never subscribed
    }
};

VASK_TEST_CLASS(ActivatorTest)
#include "tst_activators.moc"
