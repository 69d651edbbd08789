/*
 * Runs a TransitionColumn against an engine and checks both directions: a click must run the right
 * engine function, and the engine's state must come back as button colours, labels and tooltips.
 * ColumnRig owns the column and records the calls the engine reports, so a test can compare what
 * was run with what changed. Transitions are moved along by tickAt with made-up times, so nothing
 * waits for a real clock. The layout tests resize the column or change its options and compare
 * exact rectangles.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "ui/main/panelbutton.h"
#include "ui/main/tbar.h"
#include "ui/main/transitioncolumn.h"
#include "ui/theme/theme.h"

#include <QAction>
#include <QMenu>
#include <QSpinBox>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// The lit colour shared by the transition slots, QuickPlay and fade to black. An unlit button
// reports an invalid QColor(), which is what the tests compare with.
const QColor kRunning(255, 45, 61);

// "Camera 1" on program, "Camera 2" on preview, a 230 x 700 column; records every call it makes.
struct ColumnRig : testing::EngineRig
{
    std::unique_ptr<TransitionColumn> column;
    QList<FunctionCall> calls;

    ColumnRig()
    {
        defaultOrigin = OriginUser;
        addInputs(3, QStringLiteral("Camera"));
        engine->mutableState().output = key(1);
        engine->mutableState().preview = key(2);
        // The slots are set up alike, so a test that tells them apart does so by slot number and
        // not by effect. Slots count from 1 in function names and from 0 in the lists.
        for (int n = 1; n <= 4; ++n)
            engine->mutableState().transitionButtons[n - 1] = {QStringLiteral("Fade"), 500};
        // Calls are taken from the engine's signal and not from the buttons, so an entry proves
        // that the click got as far as the engine. The result is ignored here.
        QObject::connect(engine.get(), &Engine::functionExecuted,
                         [this](const FunctionCall &call, const FunctionResult &) { calls << call; });
        column = std::make_unique<TransitionColumn>(*engine);
        column->resize(230, 700);
        column->show(); // a hidden widget gets its resize events only when shown
    }
    // Members are destroyed in reverse order, so calls would otherwise go before the column.
    // Resetting it here removes the column while the list and the engine in the base class still
    // exist.
    ~ColumnRig() { column.reset(); }

    QStringList functionNames() const
    {
        QStringList names;
        for (const FunctionCall &call : calls)
            names << call.function;
        return names;
    }
};

} // namespace

// The column's buttons run their functions and show the engine's state; its layout and slot menu.
class TransitionColumnTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No tick is needed: output and preview have changed places by the time click() returns.
    void cutSwapsAtOnce()
    {
        ColumnRig rig;
        rig.column->cutButton->click();
        QCOMPARE(rig.functionNames(), QStringList{QStringLiteral("Cut")});
        QCOMPARE(rig.state().output, rig.key(2));
        QCOMPARE(rig.state().preview, rig.key(1));
    }

    void eachSlotRunsItsTransitionAndLightsAlone()
    {
        ColumnRig rig;
        qint64 now = 0;
        for (int n = 1; n <= 4; ++n) {
            // Sets the time at which the transition starts. Slot 1 starts at 0 and is ticked at
            // 1000, slot 2 starts at 1000, and so on; 1000 is past the 500 ms duration, so each
            // transition is over before the next click.
            rig.tickAt(now);
            rig.column->transitionButtons[n - 1]->click();
            QCOMPARE(rig.calls.last().function, QStringLiteral("Transition%1").arg(n));
            QVERIFY(rig.state().transition.running);
            // The four slots hold the same effect, so lighting by effect name would light them
            // all. The light must follow the slot that started the transition.
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(rig.column->transitionButtons[i - 1]->backgroundColour(), i == n ? kRunning : QColor());
            QCOMPARE(rig.column->quickPlayButton->backgroundColour(), QColor());
            now += 1000;
            rig.tickAt(now); // the transition ends
            QVERIFY(!rig.state().transition.running);
            QCOMPARE(rig.column->transitionButtons[n - 1]->backgroundColour(), QColor());
        }
        QCOMPARE(rig.state().output, rig.key(1)); // four switches: back where it started
    }

    // The counterpart of the slot test: a transition is running, yet no slot may light, because
    // none of them started it.
    void quickPlayLightsOnlyItself()
    {
        ColumnRig rig;
        rig.tickAt(0);
        rig.column->quickPlayButton->click();
        QCOMPARE(rig.calls.last().function, QStringLiteral("QuickPlay"));
        QVERIFY(rig.state().transition.running);
        QCOMPARE(rig.column->quickPlayButton->backgroundColour(), kRunning);
        for (PanelButton *slot : rig.column->transitionButtons)
            QCOMPARE(slot->backgroundColour(), QColor());
    }

    void fadeToBlackTogglesAndLights()
    {
        ColumnRig rig;
        rig.column->ftbButton->click();
        QVERIFY(rig.state().fadeToBlack);
        QCOMPARE(rig.column->ftbButton->backgroundColour(), kRunning);
        rig.column->ftbButton->click();
        QVERIFY(!rig.state().fadeToBlack);
        QCOMPARE(rig.column->ftbButton->backgroundColour(), QColor());
    }

    void overlayButtonsShowTheirScreen()
    {
        ColumnRig rig;
        // Input 3 goes on air in overlay 1 and into preview in overlay 2, so the first two buttons
        // must take different colours while the third, left alone, stays unlit.
        rig.call(QStringLiteral("OverlayInput1In"), QStringLiteral("3"));
        rig.call(QStringLiteral("PreviewOverlayInput2"), QStringLiteral("3"));
        QCOMPARE(rig.column->overlayButtons[0]->backgroundColour(), programColour());
        QCOMPARE(rig.column->overlayButtons[1]->backgroundColour(), previewColour());
        QCOMPARE(rig.column->overlayButtons[2]->backgroundColour(), QColor());
        QVERIFY(!rig.column->overlayButtons[0]->isWarning());
        rig.column->overlayButtons[0]->click(); // OverlayInput1Last takes it off again
        QCOMPARE(rig.calls.last().function, QStringLiteral("OverlayInput1Last"));
        QCOMPARE(rig.state().overlays[0].phase, 2);
    }

    void slotLabelsAndTooltips()
    {
        ColumnRig rig;
        // The effect name is the function's value; the input argument stays empty. The label then
        // shows the display text "스팅어 3" for the engine's name "Stinger3".
        rig.call(QStringLiteral("SetTransitionEffect3"), QString(), QStringLiteral("Stinger3"));
        QCOMPARE(rig.column->transitionButtons[2]->text(), QStringLiteral("스팅어 3"));
        QCOMPARE(rig.column->transitionButtons[0]->text(), QStringLiteral("페이드"));
        QCOMPARE(rig.column->transitionButtons[0]->toolTip(), QStringLiteral("전환 1: 페이드, 500ms (▾ 효과·시간 변경)"));
    }

    void slotMenuSetsEffectAndDuration()
    {
        ColumnRig rig;
        // The caller owns the returned menu. It is declared after the rig and so is deleted before
        // the column it came from.
        std::unique_ptr<QMenu> menu(rig.column->createTransitionMenu(2));
        QAction *stinger = nullptr;
        int checked = 0;
        for (QAction *action : menu->actions()) {
            // An action's data holds the engine's effect name and its text the translated label,
            // so the search does not depend on the wording.
            if (action->data().toString() == QLatin1String("Stinger3"))
                stinger = action;
            checked += action->isChecked() ? 1 : 0;
        }
        QCOMPARE(checked, 1); // "Fade", the slot's effect
        QVERIFY(stinger);
        QCOMPARE(stinger->text(), QStringLiteral("스팅어 3"));
        // Triggering the action works without opening the menu.
        stinger->trigger();
        QCOMPARE(rig.calls.last().function, QStringLiteral("SetTransitionEffect2"));
        QCOMPARE(rig.calls.last().value, QStringLiteral("Stinger3"));
        QCOMPARE(rig.column->transitionButtons[1]->text(), QStringLiteral("스팅어 3"));

        std::unique_ptr<QMenu> first(rig.column->createTransitionMenu(1));
        auto *spin = first->findChild<QSpinBox *>();
        QVERIFY(spin);
        QCOMPARE(spin->value(), 500);
        // Drops the effect call made above, so that the list holds just what the spin box sends.
        rig.calls.clear();
        // Each new value is sent at once, with no wait for the menu to close: 600 and 700 make two
        // calls, and the last one stays in the state.
        spin->setValue(600);
        spin->setValue(700);
        QCOMPARE(rig.functionNames(), (QStringList{"SetTransitionDuration1", "SetTransitionDuration1"}));
        QCOMPARE(rig.calls.at(0).value, QStringLiteral("600"));
        QCOMPARE(rig.calls.at(1).value, QStringLiteral("700"));
        QCOMPARE(rig.state().transitionButtons[0].duration, 700);
    }

    void shortColumnFoldsTheSlots()
    {
        ColumnRig rig;
        // Rows [QuickPlay, FTB], [Cut], [1, 2], [3, 4]: needed = 4 x 38 + 2 + 56 + 60 = 270.
        rig.column->resize(230, 270 + 77);
        // 347 pixels are just enough for the full layout; one pixel less, below, folds it.
        QVERIFY(!rig.column->isTight());
        // Rows are 32 high with a gap of 6, so the second begins at 8 + 38 = 46 and the third at
        // 84. The buttons end at 206, which gives Cut 198 pixels.
        QCOMPARE(rig.column->cutButton->geometry(), QRect(8, 46, 198, 32));
        QCOMPARE(rig.column->transitionButtons[1]->geometry(), QRect(206 - 96, 84, 96, 32));
        rig.column->resize(230, 270 + 76);
        QVERIFY(rig.column->isTight());
        QVERIFY(rig.column->transitionButtons[1]->isHidden());
        // When folded, Cut gives up half its row to slot 1: 8 + 96 + 6 = 110. The other slot
        // buttons are hidden and come back when the column grows.
        QCOMPARE(rig.column->cutButton->geometry(), QRect(8, 46, 96, 32));
        QCOMPARE(rig.column->transitionButtons[0]->geometry(), QRect(110, 46, 96, 32));
        rig.column->resize(230, 700);
        QVERIFY(!rig.column->transitionButtons[3]->isHidden());
    }

    void optionsMoveTheRows()
    {
        ColumnRig rig;
        rig.column->setOptions(false, true, false, true, false);
        // With these options the first row is empty, so Cut moves up from 46 to the top margin of
        // 8.
        QCOMPARE(rig.column->cutButton->y(), 8);
        QVERIFY(rig.column->tBar->isHidden());
        rig.column->setBasicMode(true);
        QCOMPARE(rig.column->width(), 130);
        QVERIFY(rig.column->cutButton->isHidden() && rig.column->tBar->isHidden());
        // Basic mode outranks the options: the T-bar stays hidden even with everything switched
        // on. QuickPlay fills the row, 130 - 2 x 8 = 114 wide.
        rig.column->setOptions(true, true, true, true, true);
        QCOMPARE(rig.column->quickPlayButton->geometry(), QRect(8, 8, 114, 32)); // no meter margin
        QVERIFY(rig.column->tBar->isHidden());
    }

    void tBarSpansTheColumnUnderTheOverlays()
    {
        ColumnRig rig;
        // Four rows end at y0 = 154; the overlay grid adds 56.
        QCOMPARE(rig.column->tBar->geometry(), QRect(8, 154 + 56 + 8, 214, 52));
        // The fifth overlay button starts a second row, 34 pixels below the end of the transition
        // rows.
        QCOMPARE(rig.column->overlayButtons[4]->geometry().top(), 154 + 34);
        // The meter stands 6 pixels right of the buttons, which end at 206, and runs from the top
        // margin to 210, 8 pixels above the T-bar at 218.
        QCOMPARE(rig.column->meterRect(), QRect(212, 8, 10, 154 + 56 - 8));
    }
};

VASK_TEST_CLASS(TransitionColumnTest)
#include "tst_transitioncolumn.moc"
