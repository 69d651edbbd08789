/*
 * Checks how an engine hands work to a module plugged into it: function registration, tick steps,
 * scene layers, making and removing inputs, call hooks and the end of media. The recording module
 * keeps what it was asked and gives answers that a test sets through its public fields. The rig
 * builds the engine on a manual clock, gives it the module and keeps a plain pointer for reading
 * the records. Tests drive the engine by function name, by tick or by media event, then compare
 * the module's records with the engine's state.
 */
#include "common/testmain.h"
#include "core/engine.h"

#include <QRegularExpression>
#include <QTest>

using namespace kelm;

namespace {

// Records every hook the engine calls, and answers some of them.
class RecordingModule : public EngineModule
{
public:
    using EngineModule::EngineModule;
    QString name() const override { return QStringLiteral("recording"); }

    void registerFunctions(FunctionRegistry &registry) override
    {
        // Registered in mixed case but called as "modulehello" in one test, so the lookup has to
        // ignore case. The value "you" gives "hello you".
        registry.add(QStringLiteral("ModuleHello"), [](const FunctionCall &call) {
            return functionSucceeded(QStringLiteral("hello ") + call.value);
        });
    }
    void tick(TickStage stage, qint64, bool &changed) override
    {
        // Kept as a number so that a test can compare the whole sequence of a frame with one list.
        stages << int(stage);
        // The flag is passed on from step to step, so a true that is already there must survive;
        // plain assignment would wipe out a change reported earlier.
        changed = changed || changeOnTick;
    }
    void addSceneLayers(SceneStage stage, Scene &scene) const override
    {
        SceneItem item;
        // The stage's number is the index, so each stage leaves an item with its own key. There
        // are three keys: a stage numbered above 2 would need another one.
        item.input = layerKeys[int(stage)];
        scene.items.append(item);
    }
    void registerInputKinds(InputKindRegistry &kinds) override
    {
        // A maker returns true once it has settled the request, with the outcome in result, and
        // false to leave the request to others. The two failure texts differ so that a test can
        // see whether fromApi follows the origin of the call.
        kinds.addMaker({"Pair"}, [](const AddInputRequest &request, FunctionResult *result) {
            if (request.type != QLatin1String("Pair"))
                return false;
            *result = functionFailed(request.fromApi ? QStringLiteral("pair from api") : QStringLiteral("pair"));
            return true;
        });
        // Returning true claims the kind even when error is set: "Fake" alone makes AddInput fail
        // with this text, while "fake|Studio" leaves "Studio" in rest, which becomes the title.
        kinds.addReader({"Fake"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
            if (request.rest.isEmpty())
                error = QStringLiteral("Fake needs a name.");
            item.title = request.rest;
            return true;
        });
    }
    // A test looks for this 42 on a new input, which shows that the hook ran and that nothing
    // overwrote its value later.
    void prepareNewInput(InputItem &item) const override { item.volume = 42; }
    bool removeInput(const QUuid &key, FunctionResult *result) override
    {
        // False leaves the removal to the engine; true ends it with the result written here, so
        // the input stays. keptInput is null until a test sets it, so before that no input with a
        // real key is held back.
        if (key != keptInput)
            return false;
        *result = functionFailed(QStringLiteral("kept"));
        return true;
    }
    QString refuseCall(const FunctionCall &call) const override
    {
        // An empty string lets the call go on; any other text stops it and becomes the message of
        // the result.
        return call.value == QLatin1String("refuse") ? QStringLiteral("refused by the module") : QString();
    }
    // Both hooks write to the same list, so a test can check their order across several calls.
    void beforeCall(const FunctionCall &call, const QUuid &, const QUuid &) override { calls << "before " + call.function; }
    void afterCall(const FunctionCall &call, const QUuid &, const QUuid &) override { calls << "after " + call.function; }
    bool mediaCompleted(InputItem &input) override
    {
        // Recorded before answering, so the list grows whether or not the module takes the event.
        completed << input.key;
        return takeCompletion;
    }

    QList<int> stages;
    bool changeOnTick = false;
    // Random keys that belong to no input, so finding one in a scene proves that addSceneLayers
    // put it there.
    std::array<QUuid, 3> layerKeys{QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
    QUuid keptInput;
    QStringList calls;
    QList<QUuid> completed;
    bool takeCompletion = false;
};

// Claims a name the engine has already.
class ClaimingModule : public EngineModule
{
public:
    using EngineModule::EngineModule;
    QString name() const override { return QStringLiteral("claiming"); }
    void registerFunctions(FunctionRegistry &registry) override
    {
        // The text "mine" tells who answered: if Cut ever returns it, the second registration has
        // replaced the first.
        registry.add(QStringLiteral("Cut"), [](const FunctionCall &) { return functionFailed(QStringLiteral("mine")); });
    }
};

struct ModuleRig
{
    // Declared before engine because members are initialised in this order and the engine is built
    // from the clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{clock};
    // Not owned: the engine holds the module, so this pointer is good only as long as the engine
    // lives.
    RecordingModule *module = nullptr;

    ModuleRig()
    {
        engine.addModule(std::make_unique<RecordingModule>(engine));
        module = engine.module<RecordingModule>();
    }
    // Puts the arguments in the engine's order, where input comes before value, and passes the
    // three that no test here needs as empty strings.
    FunctionResult call(const QString &function, const QString &value = QString(), int origin = OriginUser,
                        const QString &input = QString())
    {
        return engine.executeFunction(function, input, value, QString(), QString(), QString(), origin);
    }
    bool hasItem(const Scene &scene, const QUuid &key) const
    {
        return std::any_of(scene.items.cbegin(), scene.items.cend(), [&key](const SceneItem &i) { return i.input == key; });
    }
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name without that ending.
class EngineModulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void functionsJoinTheRegistryButCannotTakeANameAgain()
    {
        ModuleRig rig;
        QCOMPARE(rig.call(QStringLiteral("modulehello"), QStringLiteral("you")).message, QStringLiteral("hello you"));
        QVERIFY(rig.engine.functions().refused().isEmpty());
        // Must come before addModule, which triggers the warning. The test also fails if the
        // warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("function Cut is registered already")));
        rig.engine.addModule(std::make_unique<ClaimingModule>(rig.engine));
        QCOMPARE(rig.engine.functions().refused(), QStringList{QStringLiteral("Cut")});
        QVERIFY(rig.call(QStringLiteral("AddInput"), QStringLiteral("Blank")).ok);
        QVERIFY(rig.call(QStringLiteral("Cut")).message != QStringLiteral("mine"));
    }

    void tickStepsRunInTheirStagesEveryFrame()
    {
        ModuleRig rig;
        using S = EngineModule::TickStage;
        // The order one frame must follow; a missing, repeated or swapped stage breaks the
        // comparison.
        const QList<int> frame{int(S::AfterOverlays), int(S::AfterAnimations), int(S::AfterFadeToBlack),
                               int(S::WithTriggers), int(S::AfterTriggers), int(S::AfterFrame)};
        rig.engine.tick();
        QCOMPARE(rig.module->stages, frame);

        // A step that reports a change advances the revision without a state notification.
        const qint64 revision = rig.engine.revision();
        const qint64 serial = rig.engine.stateSerial();
        rig.module->changeOnTick = true;
        rig.engine.tick();
        QVERIFY(rig.engine.revision() > revision);
        QCOMPARE(rig.engine.stateSerial(), serial);
    }

    void sceneLayersGoToTheirScenes()
    {
        ModuleRig rig;
        QVERIFY(rig.call(QStringLiteral("AddInput"), QStringLiteral("Blank")).ok);
        const auto &keys = rig.module->layerKeys;
        using S = EngineModule::SceneStage;
        const Scene preview = rig.engine.previewScene();
        const Scene program = rig.engine.programScene();
        QVERIFY(rig.hasItem(preview, keys[int(S::Preview)]));
        QVERIFY(!rig.hasItem(preview, keys[int(S::Program)]));
        QVERIFY(rig.hasItem(program, keys[int(S::Program)]));
        QVERIFY(!rig.hasItem(program, keys[int(S::Preview)]));
        // Unlike the other two stages, this one has to reach both scenes.
        QVERIFY(rig.hasItem(preview, keys[int(S::VideoFinished)]));
        QVERIFY(rig.hasItem(program, keys[int(S::VideoFinished)]));
    }

    void addInputAsksTheModules_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // The message is compared only for rows that fail, so it stays empty here.
        QTest::addRow("parsed") << "fake|Studio" << int(OriginUser) << true << QString();
        QTest::addRow("parser error") << "Fake" << int(OriginUser) << false << "Fake needs a name.";
        QTest::addRow("made by the module") << "Pair|x" << int(OriginUser) << false << "pair";
        QTest::addRow("made from the api") << "Pair|x" << int(OriginApi) << false << "pair from api";
        // Neither the maker nor the reader takes this kind, so the engine's own message comes
        // through.
        QTest::addRow("nobody's") << "Unknown|x" << int(OriginUser) << false << "Input type not supported yet: Unknown";
    }
    void addInputAsksTheModules()
    {
        QFETCH(QString, description);
        QFETCH(int, origin);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        ModuleRig rig;
        const FunctionResult result = rig.call(QStringLiteral("AddInput"), description, origin);
        QCOMPARE(result.ok, ok);
        if (!ok)
            QCOMPARE(result.message, message);
        // A failed AddInput must leave no input behind, whichever step refused it.
        QCOMPARE(rig.engine.state().inputs.size(), ok ? 1 : 0);
        if (ok) {
            QCOMPARE(rig.engine.state().inputs.at(0).title, QStringLiteral("Studio"));
            QCOMPARE(rig.engine.state().inputs.at(0).volume, 42); // the module's defaults for new inputs
        }
    }

    void removalAndTheRoadAskTheModules()
    {
        ModuleRig rig;
        QVERIFY(rig.call(QStringLiteral("AddInput"), QStringLiteral("Blank")).ok);
        QVERIFY(rig.call(QStringLiteral("AddInput"), QStringLiteral("Blank")).ok);
        // Only the first input is held, so the same function is refused for input 1 and works for
        // input 2.
        rig.module->keptInput = rig.engine.state().inputs.at(0).key;
        QCOMPARE(rig.call(QStringLiteral("RemoveInput"), {}, OriginUser, QStringLiteral("1")).message, QStringLiteral("kept"));
        QCOMPARE(rig.engine.state().inputs.size(), 2);
        QVERIFY(rig.call(QStringLiteral("RemoveInput"), {}, OriginUser, QStringLiteral("2")).ok);
        QCOMPARE(rig.engine.state().inputs.size(), 1);

        // The calls above went through the hooks too; clearing leaves just the three calls below
        // in the list.
        rig.module->calls.clear();
        QCOMPARE(rig.call(QStringLiteral("ModuleHello"), QStringLiteral("refuse")).message,
                 QStringLiteral("refused by the module"));
        QVERIFY(rig.call(QStringLiteral("ModuleHello"), QStringLiteral("x")).ok);
        QCOMPARE(rig.call(QStringLiteral("NoSuchFunction")).ok, false);
        // Only a call that succeeded is followed by the after hook.
        QCOMPARE(rig.module->calls, (QStringList{"before ModuleHello", "before ModuleHello", "after ModuleHello",
                                                 "before NoSuchFunction"}));
    }

    void aModuleCanTakeTheEndOfMedia()
    {
        ModuleRig rig;
        QVERIFY(rig.call(QStringLiteral("AddInput"), QStringLiteral("Blank")).ok);
        const QUuid key = rig.engine.state().inputs.at(0).key;
        rig.module->takeCompletion = true;
        rig.engine.onMediaCompleted(key);
        QCOMPARE(rig.module->completed, QList<QUuid>{key});
        // The module took the event, so the engine must not have set its own flag.
        QVERIFY(!rig.engine.findInput(key)->completed);
        rig.module->takeCompletion = false;
        // The same event for the same input, now declined, so the different outcome comes from the
        // module's answer alone.
        rig.engine.onMediaCompleted(key);
        QVERIFY(rig.engine.findInput(key)->completed);
    }
};

VASK_TEST_CLASS(EngineModulesTest)
#include "tst_enginemodules.moc"
