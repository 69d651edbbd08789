/*
 * Exercises the functions that move inputs between preview and program: cuts, timed transitions,
 * the four transition buttons, stepping through the preview, and fullscreen. Tests set the
 * starting state directly or by earlier calls, call functions by name and then read the state. The
 * clock is not moved here, so a transition is checked as it starts, or once a zero duration or a
 * Cut has ended it. Refused calls are checked by their message, and in several cases by the state
 * they must leave alone.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/vocabulary.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

// Inputs "Camera 1" to "Camera 3" and nothing on preview or program.
struct SwitchRig : testing::EngineRig
{
    // The settings reach the engine when it is built, so a test can choose its options beforehand.
    explicit SwitchRig(const Settings &settings = Settings())
        : EngineRig(settings)
    {
        // keys[n - 1] belongs to input number n, so keys[2] is "Camera 3".
        addInputs(3, QStringLiteral("Camera"));
    }
};

QStringList stingerNames()
{
    QStringList names;
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("Stinger%1").arg(n);
    return names;
}

} // namespace

class SwitchingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows pair a function name with the transition flag its registry entry must carry. Cut is
    // listed by hand because the list of effect names used here leaves it out. SetFader and
    // FadeToBlack belong to the names without the flag, as do the functions that only store button
    // settings.
    void registryNamesAndFlags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("transition");
        const QStringList flagged{"ActiveInput", "CutDirect", "Cut", "QuickPlay", "Transition1", "Transition2",
                                  "Transition3", "Transition4"};
        for (const QString &name : flagged + transitionEffectNamesWithoutCut())
            QTest::addRow("%s", qPrintable(name)) << name << true;
        const QStringList plain{"PreviewInput", "PreviewInputNext", "PreviewInputPrevious", "SetFader",
                                "FadeToBlack", "Fullscreen", "FullscreenOn", "FullscreenOff",
                                "SetTransitionEffect1", "SetTransitionEffect4", "SetTransitionDuration1",
                                "SetTransitionDuration4"};
        for (const QString &name : plain)
            QTest::addRow("%s", qPrintable(name)) << name << false;
    }
    // The lookup is given the lower case name, while the entry must return the spelling of the
    // row. A bare engine is enough, since the registry needs no inputs.
    void registryNamesAndFlags()
    {
        QFETCH(QString, name);
        QFETCH(bool, transition);
        Engine engine(std::make_shared<ManualClock>());
        const Engine::FunctionEntry entry = engine.lookupFunctionEntry(name.toLower());
        QVERIFY(entry.handler);
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.transition, transition);
    }

    // The call is made in upper case, so effect and id must come from the registry and not from
    // the caller's spelling. Index 0 marks a transition that no button started; Transition2, for
    // example, gives index 2.
    void everyEffectFunctionStartsItsEffect()
    {
        for (const QString &effect : transitionEffectNamesWithoutCut()) {
            // Each pass leaves its transition running, so the next effect needs a rig of its own.
            SwitchRig rig;
            rig.engine->mutableState().preview = rig.keys[1];
            const FunctionResult r = rig.call(effect.toUpper(), "", "", "800");
            QVERIFY2(r.ok, qPrintable(effect));
            const TransitionState &t = rig.state().transition;
            QVERIFY2(t.running, qPrintable(effect));
            QCOMPARE(t.effect, effect);
            QCOMPARE(t.id, effect);
            QCOMPARE(t.duration, 800);
            QCOMPARE(t.index, 0);
        }
    }

    // Names are given in lower case with blanks around them, and the button must store the proper
    // spelling.
    void everyEffectNameIsAcceptedForTheButtons()
    {
        SwitchRig rig;
        const QStringList names = transitionEffectNames() + stingerNames();
        // 20 effect names and 8 stingers. The loop below would pass just as well with a shorter
        // list, so the count is checked on its own.
        QCOMPARE(names.size(), 28);
        for (int button = 1; button <= 4; ++button) {
            for (const QString &effect : names) {
                const FunctionResult r = rig.call(QStringLiteral("SetTransitionEffect%1").arg(button), "",
                                                  " " + effect.toLower() + " ");
                QVERIFY2(r.ok, qPrintable(effect));
                // Buttons are numbered from 1 but stored from 0.
                QCOMPARE(rig.state().transitionButtons[size_t(button - 1)].effect, effect);
            }
        }
    }

    // "Stinger9" is one past the last stinger, and an empty value is no effect either.
    void unknownEffectNamesTheValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addRow("unknown") << "Sparkle";
        QTest::addRow("blanks kept in the message") << " Sparkle ";
        QTest::addRow("stinger out of range") << "Stinger9";
        QTest::addRow("empty") << "";
    }
    // The message repeats the value exactly as given, blanks included, although blanks are ignored
    // when a name is matched. Button 2 must keep its default effect.
    void unknownEffectNamesTheValue()
    {
        QFETCH(QString, value);
        SwitchRig rig;
        const FunctionResult r = rig.call("SetTransitionEffect2", "", value);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QString("Unknown transition effect: %1").arg(value));
        QCOMPARE(rig.state().transitionButtons[1].effect, QString("Merge"));
    }

    void durationTexts_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("duration"); // the transition's (effects) or the button's
        QTest::addRow("effect empty is the default") << "Wipe" << "" << true << 500;
        QTest::addRow("effect trimmed") << "Wipe" << " 700 " << true << 700;
        QTest::addRow("effect letters") << "Wipe" << "abc" << false << 0;
        QTest::addRow("effect negative") << "Wipe" << "-5" << false << 0;
        QTest::addRow("effect decimal") << "Wipe" << "2.5" << false << 0;
        QTest::addRow("effect inf") << "Wipe" << "inf" << false << 0;
        QTest::addRow("button decimal") << "SetTransitionDuration1" << "2.5" << false << 0;
        QTest::addRow("button nan") << "SetTransitionDuration1" << "nan" << false << 0;
        QTest::addRow("button empty") << "SetTransitionDuration1" << "" << false << 0;
        QTest::addRow("button zero") << "SetTransitionDuration1" << "0" << true << 0;
        QTest::addRow("button value") << "SetTransitionDuration3" << " 1500" << true << 1500;
    }
    void durationTexts()
    {
        QFETCH(QString, function);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, duration);
        SwitchRig rig;
        rig.engine->mutableState().preview = rig.keys[1];
        // Effect functions take the time from the duration argument and button functions from the
        // value, so the start of the name decides where the text goes.
        const bool effect = !function.startsWith("Set");
        const FunctionResult r = effect ? rig.call(function, "", "", text) : rig.call(function, "", text);
        QCOMPARE(r.ok, ok);
        if (!ok) {
            QCOMPARE(r.message, effect ? QString("Duration must be a number of milliseconds.")
                                       : QString("Value must be a duration in milliseconds."));
            QVERIFY(!rig.state().transition.running);
            // The duration of a refused row is a filler and must not be compared.
            return;
        }
        if (effect) {
            QCOMPARE(rig.state().transition.duration, duration);
        } else {
            // The last character of the name is the button: "SetTransitionDuration3" gives 3,
            // which is stored at index 2.
            const int button = function.right(1).toInt();
            QCOMPARE(rig.state().transitionButtons[size_t(button - 1)].duration, duration);
        }
    }

    // With no time to run, the swap is finished inside the call: program and preview have changed
    // places without a tick, and no transition is left running.
    void effectWithZeroDurationCuts()
    {
        SwitchRig rig;
        rig.engine->mutableState().output = rig.keys[0];
        rig.engine->mutableState().preview = rig.keys[1];
        QVERIFY(rig.call("Fade", "", "", "0").ok);
        QVERIFY(!rig.state().transition.running);
        QCOMPARE(rig.state().output, rig.keys[1]);
        QCOMPARE(rig.state().preview, rig.keys[0]);
    }

    void buttonsAndQuickPlayUseTheirSettings()
    {
        Settings settings;
        settings.optionsQuickPlayEffect = "BarnDoor";
        settings.optionsQuickPlayDuration = 900;
        SwitchRig rig(settings);
        // Only the preview is filled. An empty program does not stop a transition from starting.
        rig.engine->mutableState().preview = rig.keys[0];
        QVERIFY(rig.call("QuickPlay").ok);
        QCOMPARE(rig.state().transition.effect, QString("BarnDoor"));
        QCOMPARE(rig.state().transition.duration, 900);
        QCOMPARE(rig.state().transition.id, QString("QuickPlay"));

        // Default settings give button 2 the effect Merge and 1000 ms. The input named in the call
        // becomes the target although the preview is empty.
        SwitchRig buttons;
        QVERIFY(buttons.call("Transition2", "Camera 3").ok);
        const TransitionState &t = buttons.state().transition;
        QCOMPARE(t.effect, QString("Merge"));
        QCOMPARE(t.duration, 1000);
        QCOMPARE(t.id, QString("Transition2"));
        QCOMPARE(t.index, 2);
        QCOMPARE(t.to, buttons.keys[2]);

        // With no input named, the target is the preview, which is empty here. A name that matches
        // nothing gets a different message, so a caller can tell the two apart.
        SwitchRig noPreview;
        const FunctionResult r = noPreview.call("Transition1");
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QString("No input in Preview."));
        const FunctionResult missing = noPreview.call("Transition1", "Camera 9");
        QCOMPARE(missing.message, QString("Input not found: Camera 9"));
    }

    // The three inputs form a ring: next from 3 gives 1, and previous from 1 gives 3. With an
    // empty preview, next begins at the first input and previous at the last.
    void relativePreview_data()
    {
        QTest::addColumn<int>("preview"); // 1-based, 0 none
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("expected");
        QTest::addRow("next wraps") << 3 << "PreviewInputNext" << 1;
        QTest::addRow("next") << 1 << "PreviewInputNext" << 2;
        QTest::addRow("next with none") << 0 << "PreviewInputNext" << 1;
        QTest::addRow("previous wraps") << 1 << "PreviewInputPrevious" << 3;
        QTest::addRow("previous") << 3 << "PreviewInputPrevious" << 2;
        QTest::addRow("previous with none") << 0 << "PreviewInputPrevious" << 3;
    }
    void relativePreview()
    {
        QFETCH(int, preview);
        QFETCH(QString, function);
        QFETCH(int, expected);
        SwitchRig rig;
        // For 0 the preview stays null as the rig made it; keys[-1] would be out of range.
        if (preview > 0)
            rig.engine->mutableState().preview = rig.keys[preview - 1];
        QVERIFY(rig.call(function).ok);
        QCOMPARE(rig.engine->inputNumber(rig.state().preview), expected);
    }

    // SwitchRig would add three inputs, so the plain rig is used. With nothing to step to, the
    // call must fail.
    void relativePreviewWithoutInputs()
    {
        testing::EngineRig rig;
        const FunctionResult r = rig.call("PreviewInputNext");
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QString("No inputs."));
    }

    // ActiveInput and CutDirect put the named input on program without the swap that Cut makes, so
    // Camera 2 stays on preview throughout. PreviewInput has no default and needs an input.
    void previewAndDirectCut()
    {
        SwitchRig rig;
        QVERIFY(rig.call("PreviewInput", "2").ok);
        QCOMPARE(rig.state().preview, rig.keys[1]);
        const FunctionResult empty = rig.call("PreviewInput");
        QCOMPARE(empty.message, QString("Input parameter is required."));

        QVERIFY(rig.call("ActiveInput", "Camera 3").ok);
        QCOMPARE(rig.state().output, rig.keys[2]);
        QCOMPARE(rig.state().preview, rig.keys[1]); // untouched
        QVERIFY(rig.call("cutdirect", "1").ok);
        QCOMPARE(rig.state().output, rig.keys[0]);
        QCOMPARE(rig.state().preview, rig.keys[1]);
    }

    // Cut without an input swaps the two. With an input named, that input goes to program and the
    // old program to preview: after the first swap program is Camera 2, so cutting to 3 leaves 2
    // on preview, and Camera 1 is on neither.
    void cutSwapsProgramAndPreview()
    {
        SwitchRig rig;
        const FunctionResult none = rig.call("Cut");
        QVERIFY(!none.ok);
        QCOMPARE(none.message, QString("No input in Preview."));

        rig.engine->mutableState().output = rig.keys[0];
        rig.engine->mutableState().preview = rig.keys[1];
        QVERIFY(rig.call("Cut").ok);
        QCOMPARE(rig.state().output, rig.keys[1]);
        QCOMPARE(rig.state().preview, rig.keys[0]);

        QVERIFY(rig.call("Cut", "3").ok);
        QCOMPARE(rig.state().output, rig.keys[2]);
        QCOMPARE(rig.state().preview, rig.keys[1]);
    }

    // The fade runs from Camera 1 to Camera 2, and Cut finishes it at once. A further swap would
    // bring Camera 1 back and undo what the operator was waiting for.
    void cutDuringATransitionOnlyEndsIt()
    {
        SwitchRig rig;
        rig.engine->mutableState().output = rig.keys[0];
        rig.engine->mutableState().preview = rig.keys[1];
        QVERIFY(rig.call("Fade", "", "", "1000").ok);
        QVERIFY(rig.call("Cut").ok);
        QVERIFY(!rig.state().transition.running);
        QCOMPARE(rig.state().output, rig.keys[1]); // no second swap
        QCOMPARE(rig.state().preview, rig.keys[0]);

        // With an input named, the transition completes and the cut still happens.
        QVERIFY(rig.call("Fade", "3", "", "1000").ok);
        QVERIFY(rig.call("Cut", "1").ok);
        // Program goes from Camera 2 to 3 as the fade completes, then to 1 by the cut. The preview
        // therefore ends with Camera 3, which was on program just before the cut.
        QCOMPARE(rig.state().output, rig.keys[0]);
        QCOMPARE(rig.state().preview, rig.keys[2]);
    }

    // Fullscreen toggles, while the On and Off forms ask for a fixed state. Listeners are told
    // only of real changes: two toggles give 2 signals, Off while already off adds none, and On
    // twice adds one.
    void fullscreenForms()
    {
        SwitchRig rig;
        QSignalSpy state(rig.engine.get(), &Engine::stateChanged);
        QVERIFY(rig.call("Fullscreen").ok);
        QVERIFY(rig.state().fullscreen);
        QVERIFY(rig.call("Fullscreen").ok);
        QVERIFY(!rig.state().fullscreen);
        QCOMPARE(state.count(), 2);
        QVERIFY(rig.call("FullscreenOff").ok);
        QCOMPARE(state.count(), 2); // no change, no notification
        QVERIFY(rig.call("FullscreenOn").ok);
        QVERIFY(rig.call("FullscreenOn").ok);
        QVERIFY(rig.state().fullscreen);
        QCOMPARE(state.count(), 3);
    }
};

VASK_TEST_CLASS(SwitchingTest)
#include "tst_switching.moc"
