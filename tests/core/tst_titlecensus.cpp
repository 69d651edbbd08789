/*
 * Registers the functions of four modules in one engine and checks fixed lists of names against
 * its function registry. The table holds one row of names per group, and the test body runs once
 * per row with an engine of its own. All four modules are added for each row, so a name that is
 * refused because two of them claim it fails every row, whichever group it belongs to. After that
 * each name of the row must be listed and must resolve to an entry that can be called.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "core/kinds/inputtypesmodule.h"
#include "core/playlists/playlistmodule.h"
#include "core/quotes/quotelibrarymodule.h"
#include "core/titles/titlefunctionsmodule.h"

#include <QTest>

using namespace kelm;

// The names each group registers, as operators, scripts and the API write them: one lost,
// misspelt or refused as taken shows here.
class TitleCensusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNameIsRegistered_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addRow("input types") << QStringList{
            "NextItem", "NextPicture", "PreviousItem", "PreviousPicture", "SelectIndex", "ListAdd", "ListRemove",
            "ListRemoveAll", "ListShuffle", "ListExport", "ListItemEnable", "ListItemDisable", "ListItemHighlight",
            "ListItemHighlightNext", "ListItemHighlightPrevious", "ListItemSelectHighlighted",
            "ListItemEnableHighlighted", "ListItemDisableHighlighted", "ListItemToggleHighlighted", "ListPlayOut",
            "ListMoveItem", "SetListProperty", "SetPictureTransition", "SetPictureEffect",
            "SetPictureEffectDuration", "VideoDelayStartRecording", "VideoDelayStopRecording",
            "VideoDelayStartStopRecording", "BrowserNavigate", "BrowserBack", "BrowserForward", "BrowserReload",
            "BrowserKeyboardEnabled", "BrowserKeyboardDisabled", "BrowserMouseEnabled", "BrowserMouseDisabled",
            "SetOMTLowBandwidth", "SetOMTAudioOnly", "SetOMTSuggestedQuality", "OMTSelectSourceByName"};
        QTest::addRow("countdowns and animations") << QStringList{
            "SetCountdown", "StartCountdown", "StopCountdown", "PauseCountdown", "SuspendCountdown",
            "AdjustCountdown", "ChangeCountdown", "TitleBeginAnimation"};
        QTest::addRow("play lists") << QStringList{
            "StartPlayList", "StopPlayList", "NextPlayListEntry", "PreviousPlayListEntry", "SelectPlayList",
            "PlayListNew", "PlayListDelete", "PlayListAddItem", "PlayListRemoveItem", "PlayListMoveItem",
            "PlayListSetItem", "PlayListSetOption", "PlayListSelectItem"};
        QTest::addRow("quote library") << QStringList{
            "QuoteRows", "QuoteRowAdd", "QuoteRowSet", "QuoteRowRemove", "QuoteRowMove", "QuoteRowSteps",
            "QuoteVerdict", "QuotePostImage"};
    }

    void everyNameIsRegistered()
    {
        QFETCH(QStringList, names);
        Engine engine(std::make_shared<ManualClock>());
        engine.addModule(std::make_unique<TitleFunctionsModule>(engine));
        engine.addModule(std::make_unique<InputTypeFunctionsModule>(engine));
        engine.addModule(std::make_unique<PlayListModule>(engine));
        engine.addModule(std::make_unique<QuoteLibraryModule>(engine));
        // Comes before the name loop so that a refused registration stops the test with the
        // refused names in its message, not with a missing name further down.
        QVERIFY2(engine.functions().refused().isEmpty(), qPrintable(engine.functions().refused().join(u' ')));
        const QStringList registered = engine.functions().names();
        for (const QString &name : names) {
            QVERIFY2(registered.contains(name), qPrintable(name));
            // The registered list is compared in its exact spelling, while the lookup gets lower
            // case: "ListAdd" must be listed as "ListAdd" and found as "listadd".
            const Engine::FunctionEntry entry = engine.lookupFunctionEntry(name.toLower());
            QVERIFY2(entry.handler, qPrintable(name));
            // An entry has room for a transition beside its handler; these names must resolve to
            // plain functions.
            QVERIFY2(!entry.transition, qPrintable(name));
        }
    }
};

VASK_TEST_CLASS(TitleCensusTest)
#include "tst_titlecensus.moc"
