/*
 * Exercises the engine's lists of shortcuts, scripts and activators, and the way a key press or a
 * direct call turns a shortcut into a function call. Each test builds its own rig, whose two
 * registered functions append what they receive to one list, so the checks read recorded calls
 * instead of engine internals. The inPreset flag separates production entries from global ones,
 * and it decides which entries run, survive a load or get saved. The last test feeds a whole
 * document through load and save to show that the split holds both ways.
 */
#include "common/enginerig.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "preset/productiondocument.h"
#include "preset/presetdocument.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

// A copy of the call's fields, kept so that they can be compared after the call has returned. The
// rig fills it by position and three members are strings, so swapping two of them would still
// compile and mix up the results.
struct ProbeCall
{
    QString input;
    QString value;
    QString duration;
    int origin = -1;
};

// An engine whose function "Probe" records its calls and "Broken" always fails.
struct ListsRig : testing::EngineRig
{
    QList<ProbeCall> calls;

    // Both functions capture this, so the rig must stay where it was built: a copy or a move would
    // leave them writing to the old object.
    ListsRig()
    {
        engine->registerFunction(QStringLiteral("Probe"), [this](const FunctionCall &call) {
            calls << ProbeCall{call.input, call.value, call.duration, call.origin};
            return functionSucceeded();
        });
        engine->registerFunction(QStringLiteral("Broken"), [this](const FunctionCall &call) {
            // The call is recorded before it fails, so a test can tell a binding that ran and
            // failed from one that did not run.
            calls << ProbeCall{call.input, call.value, call.duration, call.origin};
            return functionFailed(QStringLiteral("broken"));
        });
    }
};

// Sets only the fields the tests vary. Input and duration keep their defaults unless a test fills
// them in afterwards.
Shortcut listsShortcut(const QString &key, const QString &value, bool inPreset,
                       const QString &function = QStringLiteral("Probe"))
{
    Shortcut s;
    s.key = key;
    s.function = function;
    s.value = value;
    s.inPreset = inPreset;
    return s;
}

QStringList probeValues(const QList<ProbeCall> &calls)
{
    QStringList values;
    for (const ProbeCall &c : calls)
        values << c.value;
    return values;
}

} // namespace

class ListsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void productionShortcutHidesGlobal()
    {
        // Declared before the rig so that it is destroyed after it and covers the engine's whole
        // life.
        SettingsSandbox sandbox;
        ListsRig rig;
        // F1 is bound twice. The production binding wins, so one shortcut runs instead of two.
        rig.engine->setShortcuts({listsShortcut("F1", "global", false), listsShortcut("F1", "show", true),
                                  listsShortcut("F2", "other", false)});
        QCOMPARE(rig.engine->runShortcutsForKey(QStringLiteral("F1")), 1);
        QCOMPARE(probeValues(rig.calls), QStringList{"show"});

        // A new blank production has no shortcuts of its own: the global binding is back.
        rig.calls.clear();
        preset::newBlankProduction(*rig.engine);
        // Of the three shortcuts only "show" belonged to the production, which leaves the global
        // F1 and F2.
        QCOMPARE(rig.engine->shortcuts.size(), 2);
        QCOMPARE(rig.engine->runShortcutsForKey(QStringLiteral("F1")), 1);
        QCOMPARE(probeValues(rig.calls), QStringList{"global"});
    }

    void everyGlobalBindingRunsInOrder()
    {
        ListsRig rig;
        // The second binding fails, yet the third still runs and the returned count of 3 includes
        // the failure. The binding for "k" stays out because keys match by case.
        rig.engine->setShortcuts({listsShortcut("K", "1", false), listsShortcut("K", "2", false, "Broken"),
                                  listsShortcut("k", "lower", false), listsShortcut("K", "3", false)});
        QCOMPARE(rig.engine->runShortcutsForKey(QStringLiteral("K")), 3);
        QCOMPARE(probeValues(rig.calls), (QStringList{"1", "2", "3"}));
        QCOMPARE(rig.engine->runShortcutsForKey(QString()), 0);
        QCOMPARE(rig.engine->runShortcutsForKey(QStringLiteral("X")), 0);
    }

    void dynamicSlots()
    {
        ListsRig rig;
        // Slots count from 1 in the names and from 0 in the state: "DYNAMIC1" as value reads
        // dynamicValues[0], "v1", and "dynamic2" as input reads dynamicInputs[1], "in2". The case
        // of the name does not matter.
        rig.engine->mutableState().dynamicInputs = {"in1", "in2", "in3", "in4"};
        rig.engine->mutableState().dynamicValues = {"v1", "", "v3", "v4"};
        Shortcut s = listsShortcut("A", "DYNAMIC1", false);
        s.input = QStringLiteral("dynamic2");
        // A number here, but the function receives it as the text "750".
        s.duration = 750;
        QVERIFY(rig.engine->executeShortcut(s).ok);
        s.value = QStringLiteral("Dynamic2"); // an empty slot gives an empty text
        s.input = QStringLiteral("Dynamic5"); // not a slot: taken as written
        QVERIFY(rig.engine->executeShortcut(s).ok);
        QCOMPARE(rig.calls.size(), 2);
        QCOMPARE(rig.calls.at(0).input, QStringLiteral("in2"));
        QCOMPARE(rig.calls.at(0).value, QStringLiteral("v1"));
        QCOMPARE(rig.calls.at(0).duration, QStringLiteral("750"));
        QCOMPARE(rig.calls.at(1).input, QStringLiteral("Dynamic5"));
        QCOMPARE(rig.calls.at(1).value, QString());
    }

    void dynamicSlotsAreSetByFunctions()
    {
        ListsRig rig;
        rig.defaultOrigin = OriginUser;
        QVERIFY(rig.call("SetDynamicInput3", {}, QStringLiteral(" cam 2 ")).ok);
        QVERIFY(rig.call("setdynamicvalue4", {}, QStringLiteral("0.5")).ok);
        QVERIFY(rig.call("SetDynamicValue1", {}, QString()).ok);
        // There are four slots, so number 5 fails instead of writing past the end.
        QVERIFY(!rig.call("SetDynamicInput5", {}, QStringLiteral("x")).ok);
        QCOMPARE(rig.engine->state().dynamicInputs[2], QStringLiteral(" cam 2 ")); // stored as given
        QCOMPARE(rig.engine->state().dynamicValues[3], QStringLiteral("0.5"));
        QCOMPARE(rig.engine->state().dynamicValues[0], QString());
    }

    void callerOriginTravels()
    {
        ListsRig rig;
        rig.engine->setShortcuts({listsShortcut("F5", "x", false)});
        // Without an origin the key press counts as the user's.
        rig.engine->runShortcutsForKey(QStringLiteral("F5"));
        rig.engine->runShortcutsForKey(QStringLiteral("F5"), OriginApi);
        // Runs the shortcut directly, without the key lookup, and the origin must still reach the
        // function.
        rig.engine->executeShortcut(rig.engine->shortcuts.first(), OriginAutomation);
        QCOMPARE(rig.calls.size(), 3);
        QCOMPARE(rig.calls.at(0).origin, int(OriginUser));
        QCOMPARE(rig.calls.at(1).origin, int(OriginApi));
        QCOMPARE(rig.calls.at(2).origin, int(OriginAutomation));
    }

    void settersAnnounce()
    {
        ListsRig rig;
        QSignalSpy shortcutsSpy(rig.engine.get(), &Engine::shortcutsChanged);
        QSignalSpy scriptsSpy(rig.engine.get(), &Engine::scriptsChanged);
        QSignalSpy activatorsSpy(rig.engine.get(), &Engine::activatorsChanged);
        rig.engine->setShortcuts({});
        rig.engine->setScripts({ScriptDef{}});
        // Two entries, one signal: the setters announce the call, not each entry.
        rig.engine->setActivators({ActivatorDef{}, ActivatorDef{}});
        QCOMPARE(shortcutsSpy.count(), 1);
        QCOMPARE(scriptsSpy.count(), 1);
        QCOMPARE(activatorsSpy.count(), 1);
        QCOMPARE(rig.engine->scripts.size(), 1);
        QCOMPARE(rig.engine->activators.size(), 2);
    }

    // Loading keeps the global entries of all three lists and replaces the production's.
    void loadsKeepGlobalEntries()
    {
        ListsRig rig;
        ScriptDef globalScript;
        globalScript.name = QStringLiteral("global");
        ScriptDef oldScript;
        oldScript.name = QStringLiteral("old show");
        oldScript.inPreset = true;
        rig.engine->setScripts({globalScript, oldScript});
        ActivatorDef globalActivator;
        globalActivator.event = QStringLiteral("global");
        rig.engine->setActivators({globalActivator});
        rig.engine->setShortcuts({listsShortcut("G", "global", false), listsShortcut("G", "old", true)});

        preset::PresetDocument document;
        // inPreset is left unset on the script and the activator. The load itself has to mark them
        // as the production's, which the checks below rely on.
        ScriptDef newScript;
        newScript.name = QStringLiteral("new show");
        document.scripts = {newScript};
        ActivatorDef newActivator;
        newActivator.event = QStringLiteral("new");
        document.activators = {newActivator};
        document.shortcuts = {listsShortcut("G", "new", true)};
        // Loading three times shows that production entries are replaced, not added: otherwise
        // each list would grow beyond one global and one production entry.
        for (int round = 0; round < 3; ++round)
            preset::applyPresetDocument(*rig.engine, document, QString());

        QCOMPARE(rig.engine->scripts.size(), 2);
        QCOMPARE(rig.engine->scripts.at(0).name, QStringLiteral("global"));
        QCOMPARE(rig.engine->scripts.at(1).name, QStringLiteral("new show"));
        QVERIFY(rig.engine->scripts.at(1).inPreset);
        QCOMPARE(rig.engine->activators.size(), 2);
        QVERIFY(!rig.engine->activators.at(0).inPreset);
        QVERIFY(rig.engine->activators.at(1).inPreset);
        QCOMPARE(rig.engine->shortcuts.size(), 2);
        QCOMPARE(rig.engine->runShortcutsForKey(QStringLiteral("G")), 1);
        // "old" is gone, and "new" hides the global binding of the same key.
        QCOMPARE(probeValues(rig.calls), QStringList{"new"});

        // The way back: saving takes only the production's entries, one out of two in each list.
        const preset::PresetDocument saved = preset::toPresetDocument(*rig.engine);
        QCOMPARE(saved.scripts.size(), 1);
        QCOMPARE(saved.activators.size(), 1);
        QCOMPARE(saved.shortcuts.size(), 1);
    }
};

VASK_TEST_CLASS(ListsTest)
#include "tst_lists.moc"
