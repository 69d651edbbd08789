/*
 * Checks that a trigger aimed at a numbered input keeps aiming at that same input while the list
 * changes, and that definition text survives a round trip. The target tests store a trigger on
 * input 1 through the public functions, move or remove inputs, fire the event and look at which
 * input reached preview. The text tests write a trigger out, compare the exact string and parse it
 * again. The last test pins down which event names count as implemented.
 */
#include "common/testmain.h"
#include "controlrig.h"

#include <QTest>

using namespace kelm;
using kelm::testing::ControlRig;

// Triggers that name their target input by number, and what moving and removing inputs does
// to them; the definition text the settings window sends.
class TriggerTargetsTest : public QObject
{
    Q_OBJECT

private:
    // Input 1 of five carries an OnCompletion trigger that puts `target` on preview.
    static void addPreviewTrigger(ControlRig &rig, const QString &target, const char *function = "TriggerAdd")
    {
        // The target goes in unescaped, so callers pass it percent-encoded where needed, as in
        // Camera%202.
        const QString definition = QStringLiteral("Trigger=OnCompletion&Function=PreviewInput&Input=%1").arg(target);
        // TriggerEdit wants the index of the trigger in front of the definition; "0|" replaces the
        // first one.
        const QString value = QByteArray(function) == "TriggerAdd" ? definition : QStringLiteral("0|") + definition;
        // A failing QVERIFY leaves only this helper, not the test that called it; the failure is
        // still recorded.
        QVERIFY(rig.call(QLatin1String(function), rig.keys[0].toString(QUuid::WithoutBraces), value).ok);
    }

    static void fire(ControlRig &rig)
    {
        // Clearing preview first means a trigger without a target leaves a null key, which is what
        // hits = 0 expects.
        rig.engine->mutableState().preview = QUuid();
        rig.engine->fireInputEvent(rig.keys[0], QStringLiteral("OnCompletion"));
        // The tick runs whatever the event left in the queue.
        rig.engine->tick();
    }

private Q_SLOTS:
    void numberedTargetFollowsItsInput_data()
    {
        QTest::addColumn<QStringList>("steps"); // "move <n> <to>", "remove <n>", "undo"
        QTest::addColumn<int>("hits");          // 1-based input of the original list on preview; 0 none
        QTest::addColumn<int>("shownNumber");   // what the operator reads as the target afterwards
        QTest::addRow("nothing moved") << QStringList{} << 3 << 3;
        QTest::addRow("target moved to the front") << QStringList{"move 3 1"} << 3 << 1;
        // The order becomes 5 1 2 3 4, so original input 3 now reads as number 4.
        QTest::addRow("another moved before it") << QStringList{"move 5 1"} << 3 << 4;
        // The order becomes 1 3 4 5 2, so input 3 reads as number 2.
        QTest::addRow("another moved after it") << QStringList{"move 2 5"} << 3 << 2;
        QTest::addRow("an input before it removed") << QStringList{"remove 2"} << 3 << 2;
        QTest::addRow("an input after it removed") << QStringList{"remove 4"} << 3 << 3;
        // The input that slides into its old number is never hit instead.
        QTest::addRow("the target removed") << QStringList{"remove 3"} << 0 << 0;
        // Undo has to bring the input back under its old key, or the stored target would no longer
        // find it.
        QTest::addRow("the target removed and brought back") << QStringList{"remove 3", "undo"} << 3 << 3;
    }
    void numberedTargetFollowsItsInput()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, hits);
        QFETCH(int, shownNumber);
        // Adding and editing both have to tie the number to the input, so each row runs once
        // through either function.
        for (const char *function : {"TriggerAdd", "TriggerEdit"}) {
            ControlRig rig(5);
            // An edit needs a trigger to replace; this Fade becomes index 0.
            if (QByteArray(function) == "TriggerEdit")
                rig.addTrigger(rig.keys[0], "OnCompletion", "Fade");
            addPreviewTrigger(rig, QStringLiteral("3"), function);
            for (const QString &step : steps) {
                const QStringList words = step.split(QLatin1Char(' '));
                // Steps name inputs by their original number and are sent as keys, so an earlier
                // step cannot shift what a later one means. The second number of a move is a plain
                // position.
                const auto keyText = [&](int n) { return rig.keys[n - 1].toString(QUuid::WithoutBraces); };
                if (words[0] == QLatin1String("move"))
                    QVERIFY(rig.call("MoveInput", keyText(words[1].toInt()), words[2]).ok);
                else if (words[0] == QLatin1String("remove"))
                    QVERIFY(rig.call("RemoveInput", keyText(words[1].toInt())).ok);
                else
                    QVERIFY(rig.call("Undo").ok);
            }
            fire(rig);
            QCOMPARE(rig.state().preview, hits > 0 ? rig.keys[hits - 1] : QUuid());
            // Looked up again after the steps, since the list has changed since the trigger was
            // added.
            const InputTrigger &stored = rig.engine->findInput(rig.keys[0])->triggers.first();
            QCOMPARE(control::triggerTargetNumber(*rig.engine, stored.input), shownNumber);
        }
    }

    void targetsThatNameNoInputByNumberStayAsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("stored");
        // Preview is stored as an empty target, the form the parser gives it.
        QTest::addRow("preview") << "Preview" << "";
        // The rig has five inputs, so 9 matches none and is kept as text.
        QTest::addRow("number past the end") << "9" << "9";
        QTest::addRow("program") << "-1" << "-1";
        QTest::addRow("a title") << "Camera%202" << "Camera 2";
    }
    void targetsThatNameNoInputByNumberStayAsWritten()
    {
        QFETCH(QString, written);
        ControlRig rig(5);
        addPreviewTrigger(rig, written);
        QTEST(rig.engine->findInput(rig.keys[0])->triggers.first().input, "stored");
    }

    void definitionText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::addRow("default") << "" << 0 << true
                                 << "Trigger=OnCompletion&Function=Fade&Input=&Duration=500&Delay=0&Value=&Mix=1&Enabled=True";
        // Time is written only when it is not 0; the default row has no such key.
        QTest::addRow("time, disabled") << "" << 1500 << false
                                        << "Trigger=OnCompletion&Function=Fade&Input=&Duration=500&Delay=0&Value=&Mix=1&Enabled=False&Time=1500";
        // Blank, &, =, | and + are escaped because they would split or alter the definition; ~ _ .
        // and - stay as they are.
        QTest::addRow("reserved characters") << "a b&c=d|e+f~g_h.i-j" << 0 << true
                                             << "Trigger=OnCompletion&Function=Fade&Input=&Duration=500&Delay=0&Value=a%20b%26c%3Dd%7Ce%2Bf~g_h.i-j&Mix=1&Enabled=True";
        // Text is encoded as UTF-8 bytes, three for each of these two syllables.
        QTest::addRow("Hangul") << "자막" << 0 << true
                                << "Trigger=OnCompletion&Function=Fade&Input=&Duration=500&Delay=0&Value=%EC%9E%90%EB%A7%89&Mix=1&Enabled=True";
    }
    void definitionText()
    {
        QFETCH(QString, value);
        InputTrigger trigger;
        trigger.value = value;
        QFETCH(int, time);
        trigger.time = time;
        QFETCH(bool, enabled);
        trigger.enabled = enabled;
        const QString text = control::triggerDefinition(trigger);
        QTEST(text, "text");
        // What the text says, the engine reads back unchanged.
        InputTrigger read;
        // In the rows with an empty value, "Value=" must overwrite this and not leave it standing.
        read.value = QStringLiteral("stale");
        QString error;
        QVERIFY2(control::parseTriggerDefinition(text, read, error), qPrintable(error));
        QCOMPARE(read, trigger);
    }

    void implementedEvents()
    {
        // Names the engine lists but does not raise. The loop demands that every other listed name
        // is implemented, so a newly listed event must either work or be added here.
        const QStringList waiting = {"OnCallConnected", "OnCallDisconnected", "OnZoomActiveSpeaker",
                                     "OnZoomActiveSpeakerWhileInOutput", "OnZoomActiveSpeakerSelf",
                                     "OnReplayEventsCompleted"};
        for (const QString &event : control::triggerEventNames())
            QCOMPARE(control::isImplementedTriggerEvent(event), !waiting.contains(event));
        QVERIFY(!control::isImplementedTriggerEvent(QStringLiteral("oncompletion"))); // matched with case
        QVERIFY(!control::isImplementedTriggerEvent(QString()));
    }
};

VASK_TEST_CLASS(TriggerTargetsTest)
#include "tst_triggertargets.moc"
