// Every way a new input enters the production keeps one set of rules, every AddInput route
// reaches the same kinds, and an input edit stores its copy only where the input still is.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/extras/extrasmodule.h"
#include "core/video/videofunctionsmodule.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

struct NewInputRig : testing::EngineRig
{
    NewInputRig()
    {
        addModule<VideoFunctionsModule>();
        addModule<ExtrasModule>();
    }
};

} // namespace

class NewInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNewInputTakesTheSameRules_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("type");
        QTest::addRow("colour") << "AddInput" << "Colour|Red" << int(InputKind::Colour);
        QTest::addRow("mix") << "AddInput" << "Mix" << int(InputKind::Mix);
        QTest::addRow("virtual set") << "AddInput" << "VirtualSet" << int(InputKind::VirtualSet);
        QTest::addRow("system sound") << "AddInput" << "AudioInput|System Audio" << int(InputKind::Audio);
        QTest::addRow("virtual input") << "CreateVirtualInput" << "" << int(InputKind::Virtual);
    }

    // With no preview and no program, the new input becomes both and the last added input.
    void everyNewInputTakesTheSameRules()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(int, type);
        NewInputRig rig;
        rig.addInput(QStringLiteral("Source"));
        const FunctionResult result = rig.call(function, QStringLiteral("Source"), value);
        QVERIFY2(result.ok, qPrintable(result.message));
        const InputItem &added = rig.state().inputs.constLast();
        QCOMPARE(added.type, type);
        QCOMPARE(rig.engine->lastAddedInput, added.key);
        QCOMPARE(rig.state().preview, added.key);
        QCOMPARE(rig.state().output, added.key);
    }

    // Sound that follows the picture starts muted while another input is on air.
    void newSoundOffAirStartsMuted()
    {
        NewInputRig rig;
        QVERIFY(rig.call("AddInput", {}, "Colour|Red").ok);
        QVERIFY(rig.call("AddInput", {}, "AudioInput|System Audio").ok);
        const InputItem &sound = rig.state().inputs.constLast();
        QVERIFY(sound.audioAuto);
        QVERIFY(sound.muted);
        QCOMPARE(rig.state().output, rig.key(1));
    }

    // AddInput from kept-apart fields reaches the modules' kinds as the function does.
    void fieldsReachEveryKind()
    {
        NewInputRig rig;
        const FunctionResult mix = rig.engine->addInputFromFields(QStringLiteral("Mix"), {});
        QVERIFY2(mix.ok, qPrintable(mix.message));
        const FunctionResult set = rig.engine->addInputFromFields(QStringLiteral("VirtualSet"), {});
        QVERIFY2(set.ok, qPrintable(set.message));
        QCOMPARE(rig.state().inputs.size(), 2);
        QCOMPARE(rig.engine->addInputFromFields(QStringLiteral("Nothing"), {}).message,
                 QStringLiteral("Input type not supported yet: Nothing"));
    }

    // A failed edit changes and announces nothing; an edit whose input went away meanwhile (as
    // a nested call may remove it) writes nowhere.
    void editStoresOnlyWhereTheInputStillIs()
    {
        testing::EngineRig rig;
        const QUuid first = rig.addInput(QStringLiteral("First"));
        const QUuid second = rig.addInput(QStringLiteral("Second"));
        QSignalSpy changed(rig.engine.get(), &Engine::inputsChanged);

        const FunctionResult refused = rig.engine->editInput(first, [](InputItem &input) {
            input.title = QStringLiteral("Changed");
            return functionFailed(QStringLiteral("no"));
        });
        QCOMPARE(refused.message, QStringLiteral("no"));
        QCOMPARE(rig.input(1).title, QStringLiteral("First"));
        QCOMPARE(changed.count(), 0);

        Engine &engine = *rig.engine;
        const FunctionResult gone = engine.editInput(first, [&engine](InputItem &input) {
            engine.mutableState().inputs.removeFirst();
            input.title = QStringLiteral("Changed");
            return functionSucceeded();
        });
        QVERIFY(gone.ok);
        QCOMPARE(rig.state().inputs.size(), 1);
        QCOMPARE(rig.state().inputs.constFirst().key, second);
        QCOMPARE(rig.state().inputs.constFirst().title, QStringLiteral("Second"));
        QCOMPARE(changed.count(), 0);

        QVERIFY(engine.editInput(second, [](InputItem &input) {
            input.title = QStringLiteral("Renamed");
            return functionSucceeded();
        }).ok);
        QCOMPARE(rig.state().inputs.constFirst().title, QStringLiteral("Renamed"));
        QCOMPARE(changed.count(), 1);
    }
};

VASK_TEST_CLASS(NewInputsTest)
#include "tst_newinputs.moc"
