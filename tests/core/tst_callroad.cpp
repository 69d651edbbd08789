/*
 * Checks the engine's road from a function call to its answer, along with the counters and signals
 * that report changes. Calls are given by name, input text and mix text; the tests pin how these
 * are cleaned up, resolved to an input key and answered, failures included. Further tests cover
 * the order of the change signals, input lookups by number, title and key, a handler that calls
 * another function while it holds an input, and the refusal of calls from a foreign thread. The
 * engines run on a ManualClock and most start from a list of numbered inputs.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "core/vocabulary.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

// The key is new on each call, so two inputs with the same title stay distinct. The
// duplicate-title test depends on that.
InputItem makeInput(const QString &title, int type = 1)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = type;
    item.title = title;
    return item;
}

// Fills the list directly, without markInputsChanged(), and assigns neither preview nor output.
// Tests that expect "No input in Preview." rely on the latter; others set the keys themselves.
std::unique_ptr<Engine> engineWithInputs(int count)
{
    auto engine = std::make_unique<Engine>(std::make_shared<ManualClock>());
    // Counting from 1 makes the title agree with the input's number: "Input 3" is number 3 and
    // sits at index 2.
    for (int i = 1; i <= count; ++i)
        engine->mutableState().inputs << makeInput(QStringLiteral("Input %1").arg(i));
    return engine;
}

} // namespace

class CallRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both counters begin at 1, and the exact values in the next two tests, such as 2 after one
    // change, are counted from there.
    void freshEngineCounters()
    {
        Engine engine(std::make_shared<ManualClock>());
        QCOMPARE(engine.revision(), 1);
        QCOMPARE(engine.stateSerial(), 1);
    }

    void overlayModelIsForcedToOutput()
    {
        Settings perScene;
        perScene.switcherOverlayModel = OverlayModel::PerScene;
        // The warning comes from the constructor, so it has to be announced to Qt Test beforehand.
        // Should it not appear, the test fails, which makes this line a check of its own.
        QTest::ignoreMessage(QtWarningMsg, "overlayModel=perScene is not implemented, using output");
        Engine engine(std::make_shared<ManualClock>(), perScene);
        QCOMPARE(engine.settings().switcherOverlayModel, OverlayModel::Output);

        QSignalSpy state(&engine, &Engine::stateChanged);
        QSignalSpy settings(&engine, &Engine::settingsChanged);
        // Both signals write to one list because their relative order matters, and two separate
        // spies could not show it. Listeners to settingsChanged run after those of stateChanged.
        QStringList order;
        connect(&engine, &Engine::stateChanged, [&] { order << "state"; });
        connect(&engine, &Engine::settingsChanged, [&] { order << "settings"; });
        engine.applySettings(perScene); // silently, no warning
        QCOMPARE(engine.settings().switcherOverlayModel, OverlayModel::Output);
        QCOMPARE(order, (QStringList{"state", "settings"}));
        // One applySettings() counts as a single step for both counters, although it emits two
        // signals.
        QCOMPARE(engine.revision(), 2);
        QCOMPARE(engine.stateSerial(), 2);
    }

    void changeNotification()
    {
        Engine engine(std::make_shared<ManualClock>());
        QSignalSpy state(&engine, &Engine::stateChanged);
        // The argument decides whether the change concerns the state. With false the revision
        // alone goes from 1 to 2; with true the revision goes to 3, the serial to 2, and
        // stateChanged is emitted once.
        engine.markChanged(false);
        QCOMPARE(engine.revision(), 2);
        QCOMPARE(engine.stateSerial(), 1);
        QCOMPARE(state.count(), 0);
        engine.markChanged(true);
        QCOMPARE(engine.revision(), 3);
        QCOMPARE(engine.stateSerial(), 2);
        QCOMPARE(state.count(), 1);

        QStringList order;
        connect(&engine, &Engine::inputsChanged, [&] { order << "inputs"; });
        connect(&engine, &Engine::stateChanged, [&] { order << "state"; });
        // inputsChanged comes first, so whoever follows the input list is told before the general
        // stateChanged goes out.
        engine.markInputsChanged();
        QCOMPARE(order, (QStringList{"inputs", "state"}));
    }

    void dispatchAnswers_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("mix");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");

        QTest::addRow("empty name") << "" << "" << "" << false << "Function parameter is required.";
        QTest::addRow("blank name") << "   " << "" << "" << false << "Function parameter is required.";
        QTest::addRow("unknown") << "Nope" << "" << "" << false << "No suitable Function could be found.";
        // Blanks around the name and its case do not matter. The same trimming turns the name of
        // three blanks above into an empty one with its own message.
        QTest::addRow("blanks and case") << "  snapshotINPUT " << "1" << "" << true << "Function completed successfully.";
        QTest::addRow("mix 0 with blanks is main") << "SnapshotInput" << "2" << " 0 " << true << "Function completed successfully.";
        // 0 stands for the preview and -1 for the program. Neither is set in this engine, so each
        // fails with a message of its own instead of "Input not found".
        QTest::addRow("no preview") << "SnapshotInput" << "0" << "" << false << "No input in Preview.";
        QTest::addRow("empty means preview") << "SnapshotInput" << "  " << "" << false << "No input in Preview.";
        QTest::addRow("no program") << "SnapshotInput" << "-1" << "" << false << "No input in Output.";
        // -1 is the last negative number with a meaning. -2 is treated like an unknown input, as
        // is 9, one past the eight inputs.
        QTest::addRow("minus two") << "SnapshotInput" << "-2" << "" << false << "Input not found: -2";
        QTest::addRow("past the end") << "SnapshotInput" << "9" << "" << false << "Input not found: 9";
        QTest::addRow("unknown title") << "SnapshotInput" << "Camera 9" << "" << false << "Input not found: Camera 9";
        // "2" is a well-formed mix that does not exist here, while "x" below is no mix number at
        // all; the two failures are kept apart in their messages.
        QTest::addRow("secondary mix absent") << "Cut" << "" << "2" << false << "Mix 2 not found.";
        QTest::addRow("bad mix") << "Cut" << "" << "x" << false
                                 << "Mix must be 0 (main) or the number of a Mix input (1-15).";
    }

    void dispatchAnswers()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, mix);
        QFETCH(bool, ok);
        QFETCH(QString, message);

        auto engine = engineWithInputs(8);
        QSignalSpy executed(engine.get(), &Engine::functionExecuted);
        QSignalSpy snapshots(engine.get(), &Engine::inputSnapshotRequested); // stands in for the renderer
        const FunctionResult result = engine->executeFunction(function, input, QString(), QString(),
                                                              QString(), mix, OriginApi);
        QCOMPARE(result.ok, ok);
        QCOMPARE(result.message, message);
        QCOMPARE(executed.count(), 1); // failures are announced too
        // The signal's second argument is the result, and it must carry the same message that the
        // caller got back.
        QCOMPARE(executed.at(0).at(1).value<FunctionResult>().message, message);
    }

    void inputResolution_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number"); // expected 1-based input, 0 for failure

        QTest::addRow("plain number") << "3" << 3;
        QTest::addRow("leading zeros") << "007" << 7;
        QTest::addRow("blanks") << "  2 " << 2;
        QTest::addRow("plus sign") << "+4" << 4;
        QTest::addRow("title") << "Input 5" << 5;
        QTest::addRow("title is case-sensitive") << "input 5" << 0;
        // 0 gives 6 and -1 gives 1 because the test makes inputs[5] the preview and inputs[0] the
        // output.
        QTest::addRow("preview") << "0" << 6;
        QTest::addRow("program") << "-1" << 1;
        // Input 7 bears the title "5", yet the text finds input 5: numbers are tried before
        // titles.
        QTest::addRow("number wins over a numeric title") << "5" << 5;
        QTest::addRow("duplicate title takes the first") << "Twin" << 2;
    }

    void inputResolution()
    {
        QFETCH(QString, text);
        QFETCH(int, number);

        auto engine = engineWithInputs(8);
        auto &inputs = engine->mutableState().inputs;
        // Indexes count from 0, so these are inputs 2 and 4. The lookup for "Twin" has to stop at
        // 2.
        inputs[1].title = QStringLiteral("Twin");
        inputs[3].title = QStringLiteral("Twin");
        inputs[6].title = QStringLiteral("5"); // input 7 titled "5"
        engine->mutableState().preview = inputs[5].key;
        engine->mutableState().output = inputs[0].key;

        QString error;
        const QUuid key = engine->resolveInput(text, &error);
        if (number == 0) {
            QVERIFY(key.isNull());
            // The message quotes the text without its outer blanks, which is why the expectation
            // trims it too.
            QCOMPARE(error, QStringLiteral("Input not found: %1").arg(text.trimmed()));
        } else {
            QCOMPARE(engine->inputNumber(key), number);
        }
    }

    void resolutionByKey()
    {
        auto engine = engineWithInputs(3);
        const QUuid key = engine->state().inputs.at(2).key;
        // A key is understood with and without braces, so callers may pass either common spelling
        // of a UUID.
        QCOMPARE(engine->resolveInput(key.toString()), key);
        QCOMPARE(engine->resolveInput(key.toString(QUuid::WithoutBraces)), key);

        // A removed input's key falls through to the titles and then fails.
        engine->mutableState().inputs.removeLast();
        QString error;
        QVERIFY(engine->resolveInput(key.toString(), &error).isNull());
        QCOMPARE(error, QStringLiteral("Input not found: %1").arg(key.toString()));
        // resolveInput() itself refuses empty text. SnapshotInput answers a blank input from the
        // preview, so that default is applied outside this method.
        QVERIFY(engine->resolveInput(QString(), &error).isNull());
        QCOMPARE(error, QStringLiteral("Input parameter is required."));
    }

    void lookupHelpers()
    {
        // Failed lookups answer with an empty result or 0 and need a check before use. Input
        // numbers run from 1 to the size of the list, so with three inputs both 0 and 4 lie
        // outside.
        auto engine = engineWithInputs(3);
        QVERIFY(!engine->findInput(QUuid()));
        QCOMPARE(engine->inputNumber(QUuid::createUuid()), 0);
        QVERIFY(!engine->inputKeyAt(0));
        QVERIFY(!engine->inputKeyAt(4));
        QCOMPARE(*engine->inputKeyAt(3), engine->state().inputs.at(2).key);
    }

    // A handler that runs a nested call which grows the input list must not write through
    // a pointer taken before it.
    void writeAccessSurvivesNestedCalls()
    {
        auto engine = engineWithInputs(2);
        const QUuid key = engine->state().inputs.at(0).key;
        engine->registerFunction("GrowList", [e = engine.get()](const FunctionCall &) {
            // Appending 200 items to a list of two forces it to move to larger storage. A plain
            // pointer or reference to an input taken earlier would then point at freed memory.
            for (int i = 0; i < 200; ++i)
                e->mutableState().inputs << makeInput(QStringLiteral("grown"));
            e->markInputsChanged();
            return functionSucceeded();
        });
        engine->registerFunction("Rename", [e = engine.get(), key](const FunctionCall &call) {
            // InputRef is made from the engine and the key before the nested call, and must still
            // lead to the right input after the list has moved.
            InputRef input(*e, key);
            e->executeFunction("GrowList", "", "", "", "", "", OriginUser);
            // The test belongs after the nested call and before the write, since a nested function
            // may also remove the input.
            if (!input)
                return functionFailed("gone");
            input->title = call.value;
            return functionSucceeded();
        });
        QVERIFY(engine->executeFunction("Rename", "", "Renamed", "", "", "", OriginUser).ok);
        // Looking the input up afresh proves that the title reached the live list and not an old
        // copy. The size of 202 is the 2 original inputs plus the 200 grown ones.
        QCOMPARE(engine->findInput(key)->title, QStringLiteral("Renamed"));
        QCOMPARE(engine->state().inputs.size(), 202);
    }

    void callsFromAnotherThreadAreRefused()
    {
#ifdef QT_NO_DEBUG
        Engine engine(std::make_shared<ManualClock>());
        FunctionResult result;
        // The thread writes result through a reference, and the test reads it only after wait()
        // has returned, so the two never touch it at the same time. QThread::create() leaves the
        // object to the caller, hence the delete.
        QThread *thread = QThread::create([&] {
            result = engine.executeFunction("Snapshot", "", "", "", "", "", OriginApi);
        });
        // Registered before the thread starts, as the message may arrive at once. The refusal is
        // logged as critical and also returned as a failed result.
        QTest::ignoreMessage(QtCriticalMsg, "Snapshot called off the engine thread; refused");
        thread->start();
        thread->wait();
        delete thread;
        QVERIFY(!result.ok);
#else
        QSKIP("debug builds assert instead");
#endif
    }
};

VASK_TEST_CLASS(CallRoadTest)
#include "tst_callroad.moc"
