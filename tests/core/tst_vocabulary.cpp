/*
 * Pins the fixed words of the core: result messages, input kind names, effect and action lists,
 * and the function each tile action calls. Everything tested is a plain value or a free function,
 * so no engine is built and no slot depends on another. Kinds have two sets of names, one for
 * documents and one for presets, and the tests show where these differ and where a preset name
 * does not read back to the kind it came from.
 */
#include "common/testmain.h"
#include "core/functionresult.h"
#include "core/vocabulary.h"

#include <QTest>

using namespace kelm;

class VocabularyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void functionResults()
    {
        // A default result counts as a success, but without the standard message that
        // functionSucceeded fills in.
        const FunctionResult plain;
        QVERIFY(plain.ok && !plain.queued && plain.message.isEmpty());
        QCOMPARE(functionSucceeded("").message, QStringLiteral("Function completed successfully."));
        QCOMPARE(functionSucceeded(QString()).message, defaultSuccessMessage());
        // Only an empty or null text is replaced by the default; a single blank is kept as it is.
        QCOMPARE(functionSucceeded(" ").message, QStringLiteral(" "));
        // A failure gets no default text, so an empty message stays empty.
        const FunctionResult failed = functionFailed("");
        QVERIFY(!failed.ok && !failed.queued && failed.message.isEmpty());
        const FunctionResult queued = queuedFunctionResult();
        // Queued results are ok as well, so a caller that needs to know whether the work is done
        // must also look at queued.
        QVERIFY(queued.ok && queued.queued);
        QCOMPARE(queued.message, QStringLiteral("Function queued (transition in progress)."));
        QVERIFY(!functionSucceeded("x").queued);
    }

    void inputKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("readBack"); // kind read from the preset name, -1 when none

        QTest::addRow("blank") << 0 << "Blank" << "Blank" << 0;
        QTest::addRow("camera") << 4 << "Capture" << "Camera" << 4;
        QTest::addRow("audio") << 5 << "Audio" << "AudioInput" << 5;
        QTest::addRow("title") << 6 << "GT" << "Title" << 6;
        QTest::addRow("bars") << 7 << "Colour" << "ColourBars" << 7;
        QTest::addRow("virtual set") << 21 << "VirtualSet" << "VirtualSet" << 21;
        QTest::addRow("live pen") << 23 << "Telestrator" << "LivePen" << 23;
        QTest::addRow("omt") << 24 << "OMT" << "OMT" << 24;
        // Kinds 1 and 28 share the preset name "Colour", and reading it gives 1. Kind 28 therefore
        // does not survive a round trip through its name.
        QTest::addRow("graphic reads back as colour") << 28 << "Colour" << "Colour" << 1;
        QTest::addRow("ndi") << 29 << "NDI" << "NDI" << 29;
        // Outside 0-29 the document name falls back to "Blank" while the preset name is empty, and
        // an empty name is not read as a kind.
        QTest::addRow("outside") << 30 << "Blank" << "" << -1;
        QTest::addRow("negative") << -1 << "Blank" << "" << -1;
    }

    void inputKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, document);
        QFETCH(QString, preset);
        QFETCH(int, readBack);
        QCOMPARE(inputTypeName(kind), document);
        QCOMPARE(preset::inputTypeName(kind), preset);
        int read = -1;
        const bool ok = preset::inputTypeFromName(preset, &read);
        QCOMPARE(ok, readBack >= 0);
        // The number is compared only after a successful read; for a refused name just the return
        // value counts.
        if (ok)
            QCOMPARE(read, readBack);
    }

    void presetNamesAreExact()
    {
        int kind = -1;
        // "Layout" is a second name for kind 0, which is written as "Blank".
        QVERIFY(preset::inputTypeFromName("Layout", &kind));
        QCOMPARE(kind, 0);
        // Preset names are matched without folding case or dropping blanks: "ColourBars" is known,
        // "Colour Bars" is not.
        QVERIFY(!preset::inputTypeFromName("layout", &kind));
        QVERIFY(!preset::inputTypeFromName("Colour Bars", &kind));
        // The extra kinds have a name table of their own. "Colour" is unknown there although the
        // main table reads it, and a number without an entry, such as 3, gives an empty name.
        QVERIFY(!preset::extraInputTypeFromName("Colour", &kind));
        QCOMPARE(preset::extraInputTypeName(3), QString());
        QCOMPARE(preset::extraInputTypeName(12), QStringLiteral("Stream"));
    }

    void effectLists()
    {
        // Sizes and end entries are fixed, so adding an effect or action means changing these
        // numbers too. Cut comes last in the full list, and leaving it out gives 19 names ending
        // in AlphaFade.
        QCOMPARE(transitionEffectNames().size(), 20);
        QCOMPARE(transitionEffectNames().last(), QStringLiteral("Cut"));
        QCOMPARE(transitionEffectNamesWithoutCut().size(), 19);
        QCOMPARE(transitionEffectNamesWithoutCut().last(), QStringLiteral("AlphaFade"));
        QCOMPARE(clickActionNames().size(), 16);
        QCOMPARE(clickActionNames().at(3), QStringLiteral("Overlay1"));
        QCOMPARE(clickActionNames().last(), QStringLiteral("Nothing"));
        // The whole list is compared, so the order counts as well as the names.
        QCOMPARE(goActionNames(),
                 (QStringList{"Preview", "Cut", "QuickPlay", "Transition1", "Transition2", "Transition3",
                              "Transition4", "Shortcut", "Nothing"}));
    }

    void canonicalEffect_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("canonical");
        QTest::addRow("lower case with blanks") << "  barndoor " << "BarnDoor";
        QTest::addRow("crosszoom") << "crosszoom" << "CrossZoom";
        QTest::addRow("cut") << "cut" << "Cut";
        // The stinger number is read and written anew, which drops the leading zero. The rows
        // below set its range: 8 is accepted, while 0, 9, a letter or no number gives an empty
        // name.
        QTest::addRow("stinger 03") << "stinger03" << "Stinger3";
        QTest::addRow("stinger 8") << "Stinger8" << "Stinger8";
        QTest::addRow("stinger 9") << "Stinger9" << "";
        QTest::addRow("stinger 0") << "Stinger0" << "";
        QTest::addRow("stinger letter") << "StingerX" << "";
        QTest::addRow("stinger alone") << "Stinger" << "";
        QTest::addRow("unknown") << "Dissolve" << "";
    }

    void canonicalEffect()
    {
        QFETCH(QString, name);
        QFETCH(QString, canonical);
        QCOMPARE(canonicalTransitionEffect(name), canonical);
    }

    void stingerIsCaseSensitive()
    {
        // Unlike canonicalTransitionEffect, this check does not fold case, so a typed name has to
        // be made canonical first.
        QVERIFY(isStingerEffect("Stinger2"));
        QVERIFY(!isStingerEffect("stinger2"));
    }

    void tileActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("function");
        QTest::addRow("preview") << "Preview" << "PreviewInput";
        QTest::addRow("cut") << "Cut" << "Cut";
        QTest::addRow("quick play") << "QuickPlay" << "QuickPlay";
        QTest::addRow("transition") << "Transition3" << "Transition3";
        // The number is carried over behind the new prefix, so "Overlay5" becomes "OverlayInput5";
        // the bare word in the next row simply has no number to carry.
        QTest::addRow("overlay") << "Overlay5" << "OverlayInput5";
        QTest::addRow("overlay alone") << "Overlay" << "OverlayInput";
        // Actions are matched with their case. An unmatched one gives an empty function, as do
        // "Nothing" and "Shortcut".
        QTest::addRow("lower-case preview") << "preview" << "";
        QTest::addRow("nothing") << "Nothing" << "";
        QTest::addRow("shortcut") << "Shortcut" << "";
    }

    void tileActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, function);
        const FunctionCall call = tileActionCall(action, "abc");
        QCOMPARE(call.function, function);
        // Input and origin are filled in even when the function is empty, so a caller must look at
        // the function name to see whether there is anything to run.
        QCOMPARE(call.input, QStringLiteral("abc"));
        QCOMPARE(call.origin, int(OriginUser));
    }
};

VASK_TEST_CLASS(VocabularyTest)
#include "tst_vocabulary.moc"
