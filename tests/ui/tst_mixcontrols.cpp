// Mix controls and effect labels: the labels of the transition effects, what the mix window
// lists and selects, that filling it sends nothing, and that its buttons and choosers cut,
// transition and set up the Mix input they belong to through the engine's mix selector.
#include "common/testmain.h"
#include "core/vocabulary.h"
#include "inputbarrig.h"
#include "ui/main/transitionlabel.h"
#include "ui/inputmenus/mixcontrolsdialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using inputbartest::InputBarRig;
using kelm::ui::MixControlsDialog;

namespace {

// A camera, a Mix input and a video file, in this order, each with its title; the mix shows
// the video and has the camera on its preview.
struct MixRig
{
    // Starts without inputs, so the three added below get the numbers 1 to 3.
    InputBarRig rig{0};
    QStringList mixCalls; // "Function|input|value|mix"

    MixRig()
    {
        rig.rig.addInput(QStringLiteral("Camera"), kelm::InputKind::Capture);
        rig.rig.addInput(QStringLiteral("Studio mix"), kelm::InputKind::Mix);
        rig.rig.addInput(QStringLiteral("Clip"), kelm::InputKind::Video);
        // The state is written directly, not through engine functions, and before the recording
        // starts, so mixCalls begins empty.
        mix().video.preview = rig.rig.key(1);
        mix().video.active = rig.rig.key(3);
        // Records every function the engine runs, with empty parts kept: "Cut|||1" is a cut
        // without input or value on mix 1. The lambda holds `this`, so the rig must stay where it
        // was built.
        QObject::connect(&engine(), &kelm::Engine::functionExecuted, &rig.host,
                         [this](const kelm::FunctionCall &call, const kelm::FunctionResult &) {
                             mixCalls << QStringList{call.function, call.input, call.value, call.mix}.join(QLatin1Char('|'));
                         });
    }
    kelm::Engine &engine() { return rig.engine(); }
    // Looks the input up on each call, so the reference shows the current state even after inputs
    // were added.
    kelm::InputItem &mix() { return rig.rig.input(2); }
    QString key(int n) const { return rig.keyText(n); }
};

// The name must be that of a child of type W. The assertion catches a wrong one in debug builds
// only.
template <class W>
W *mixControl(MixControlsDialog &dialog, const char *name)
{
    W *widget = dialog.findChild<W *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

QStringList chooserTexts(const QComboBox *chooser)
{
    QStringList texts;
    for (int i = 0; i < chooser->count(); ++i)
        texts << chooser->itemText(i);
    return texts;
}

} // namespace

class MixControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void effectLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addRow("fade") << "Fade" << "페이드";
        QTest::addRow("cut") << "Cut" << "컷";
        QTest::addRow("reverse wipe") << "VerticalWipeReverse" << "세로 와이프 (역방향)";
        QTest::addRow("barn door") << "BarnDoor" << "반도어";
        // A name that is not found, here because of its letter case, comes back unchanged.
        QTest::addRow("other letter case is not a name") << "fade" << "fade";
        QTest::addRow("stinger 3") << "Stinger3" << "스팅어 3";
        // What follows the "Stinger" prefix is put after the label and a space, so "Stinger3" ends
        // in " 3" and the bare prefix leaves the space at the end.
        QTest::addRow("stinger alone") << "Stinger" << "스팅어 ";
        QTest::addRow("stinger prefix is case-sensitive") << "stinger3" << "stinger3";
        QTest::addRow("unknown") << "Ripple" << "Ripple";
        QTest::addRow("empty") << "" << "";
    }
    void effectLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(kelm::ui::effectLabel(name), label);
    }

    void everyEffectOfTheListHasALabel()
    {
        // effectLabel() returns unknown names as they are, so a result that differs from the name
        // proves that a label exists.
        for (const QString &name : kelm::transitionEffectNames())
            QVERIFY2(kelm::ui::effectLabel(name) != name, qPrintable(name));
    }

    void windowListsTheOtherInputs()
    {
        MixRig m;
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(2));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("믹스 제어 - Studio mix"));
        auto *preview = mixControl<QComboBox>(dialog, "mixPreview");
        auto *output = mixControl<QComboBox>(dialog, "mixOutput");
        // The Mix input itself is missing, and the numbering keeps the gap.
        QCOMPARE(chooserTexts(preview), (QStringList{"없음", "1 Camera", "3 Clip"}));
        QCOMPARE(preview->currentText(), QStringLiteral("1 Camera"));
        QCOMPARE(output->currentText(), QStringLiteral("3 Clip"));
        // Each item carries the key of its input as data, while its text shows the number and
        // title.
        QCOMPARE(output->currentData().toString(), m.key(3));
        auto *effect = mixControl<QComboBox>(dialog, "mixEffect");
        QCOMPARE(effect->count(), 19);
        QCOMPARE(effect->itemData(0).toString(), QStringLiteral("Fade"));
        QCOMPARE(effect->itemText(0), QStringLiteral("페이드"));
        // A cut is not offered as an effect, since it has its own button.
        QCOMPARE(effect->findData(QStringLiteral("Cut")), -1);
        QCOMPARE(mixControl<QSpinBox>(dialog, "mixDuration")->maximum(), 60000);
    }

    void fillingSendsNothing()
    {
        MixRig m;
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(2));
        // Changes the state behind the dialog's back and then signals it, as a change made
        // elsewhere would arrive.
        m.mix().video.preview = m.rig.rig.key(3);
        m.mix().video.effect = QStringLiteral("Cube");
        m.mix().video.duration = 1500;
        Q_EMIT m.engine().stateChanged();
        QTRY_COMPARE(mixControl<QComboBox>(dialog, "mixPreview")->currentText(), QStringLiteral("3 Clip"));
        QCOMPARE(mixControl<QComboBox>(dialog, "mixEffect")->currentData().toString(), QStringLiteral("Cube"));
        QCOMPARE(mixControl<QSpinBox>(dialog, "mixDuration")->value(), 1500);
        // Setting the choosers and the duration box during a refresh must not be taken for a
        // user's choice and sent back to the engine.
        QVERIFY(m.mixCalls.isEmpty());
    }

    void unknownEffectsAndMissingInputsShowTheFirstItem()
    {
        MixRig m;
        // A name with a label need not be in the chooser: this one is not, so the first item,
        // "Fade", is shown.
        m.mix().video.effect = QStringLiteral("Stinger2");
        // A key that belongs to no input is shown as "없음", the first item.
        m.mix().video.preview = QUuid::createUuid();
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(2));
        QCOMPARE(mixControl<QComboBox>(dialog, "mixEffect")->currentIndex(), 0);
        QCOMPARE(mixControl<QComboBox>(dialog, "mixPreview")->currentIndex(), 0);
    }

    void cutSwapsTheMixesPictures()
    {
        MixRig m;
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(2));
        mixControl<QPushButton>(dialog, "mixCut")->click();
        QCOMPARE(m.mixCalls, QStringList{"Cut|||1"});
        // The mix showed input 3 with input 1 on its preview, and the cut exchanges the two.
        QCOMPARE(m.mix().video.active, m.rig.rig.key(1));
        QCOMPARE(m.mix().video.preview, m.rig.rig.key(3));
        QCOMPARE(m.engine().state().output, QUuid()); // the main program is untouched
        QVERIFY(dialog.toolTip().isEmpty());
    }

    void transitionRunsTheChosenEffectAndDuration()
    {
        MixRig m;
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(2));
        auto *effect = mixControl<QComboBox>(dialog, "mixEffect");
        effect->setCurrentIndex(effect->findData(QStringLiteral("Wipe")));
        auto *duration = mixControl<QSpinBox>(dialog, "mixDuration");
        duration->setValue(1000);
        // setValue() alone does not emit editingFinished(), so the end of the edit is signalled by
        // hand.
        Q_EMIT duration->editingFinished();
        QCOMPARE(m.mix().video.effect, QStringLiteral("Wipe"));
        QCOMPARE(m.mix().video.duration, 1000);
        // Sets the clock to 0 before the start, so the ticks below are times within the
        // transition.
        m.rig.rig.tickAt(0);
        mixControl<QPushButton>(dialog, "mixTransition")->click();
        // Transition1 carries no effect or duration of its own, so both have to be set on the mix
        // before it runs.
        QCOMPARE(m.mixCalls, (QStringList{"SetTransitionEffect1||Wipe|1", "SetTransitionDuration1||1000|1",
                                          "Transition1|||1"}));
        QCOMPARE(m.mix().video.active, m.rig.rig.key(3)); // still running
        m.rig.rig.tickAt(500);
        QCOMPARE(m.mix().video.active, m.rig.rig.key(3));
        // The duration is 1000, so the pictures have not changed places at 500 and have done so
        // here.
        m.rig.rig.tickAt(1000);
        QCOMPARE(m.mix().video.active, m.rig.rig.key(1));
        QCOMPARE(m.mix().video.preview, m.rig.rig.key(3));
    }

    void choosersPutInputsOnTheMix()
    {
        MixRig m;
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(2));
        mixControl<QComboBox>(dialog, "mixOutput")->setCurrentIndex(1);
        // The chooser sends the key stored with the item, not its number or title.
        QCOMPARE(m.mixCalls, QStringList{"ActiveInput|" + m.key(1) + "||1"});
        QCOMPARE(m.mix().video.active, m.rig.rig.key(1));
        m.mixCalls.clear();
        // The engine's refresh re-selects; choosing "없음" sends nothing.
        mixControl<QComboBox>(dialog, "mixPreview")->setCurrentIndex(0);
        QVERIFY(m.mixCalls.isEmpty());
    }

    void theSecondMixSendsMixTwo()
    {
        MixRig m;
        m.rig.rig.addInput(QStringLiteral("Second mix"), kelm::InputKind::Mix);
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(4));
        // A Mix input leaves out only itself, so the first mix is on offer as a source for the
        // second.
        QCOMPARE(chooserTexts(mixControl<QComboBox>(dialog, "mixPreview")),
                 (QStringList{"없음", "1 Camera", "2 Studio mix", "3 Clip"}));
        mixControl<QPushButton>(dialog, "mixCut")->click();
        // Mix numbers count the Mix inputs in order: this one is input 4 but mix 2.
        QCOMPARE(m.mixCalls, QStringList{"Cut|||2"});
    }

    void aTypedDurationIsKeptWhileBeingTyped()
    {
        MixRig m;
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(2));
        dialog.show();
        // The duration box can take the keyboard focus only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *duration = mixControl<QSpinBox>(dialog, "mixDuration");
        duration->setFocus();
        QTRY_VERIFY(duration->hasFocus());
        duration->setValue(2500);
        Q_EMIT m.engine().stateChanged();
        // The mix still has its old duration, and a refresh would put it back over the typed one
        // if it did not leave the focused box alone.
        QCOMPARE(duration->value(), 2500);
        QVERIFY(m.mixCalls.isEmpty());
        mixControl<QPushButton>(dialog, "mixCut")->setFocus(); // leaving the box ends the edit
        // Exactly one call is expected, however often the dialog is refreshed around the end of
        // the edit.
        QTRY_COMPARE(m.mixCalls.filter(QStringLiteral("SetTransitionDuration1")).size(), 1);
        QCOMPARE(m.mix().video.duration, 2500);
    }

    void failuresShowInTheToolTip()
    {
        MixRig m;
        MixControlsDialog dialog(m.engine(), m.rig.rig.key(2));
        m.mix().video.preview = QUuid(); // nothing to cut to
        mixControl<QPushButton>(dialog, "mixCut")->click();
        // The text is the engine's own error message, passed on unchanged.
        QCOMPARE(dialog.toolTip(), QStringLiteral("No input in the Mix Preview."));
        m.mix().video.preview = m.rig.rig.key(1);
        mixControl<QPushButton>(dialog, "mixCut")->click();
        // A function that succeeds clears the message of the one that failed before.
        QVERIFY(dialog.toolTip().isEmpty());
    }

    void oneWindowPerMixThatClosesWithIt()
    {
        MixRig m;
        QWidget parent;
        // Input 1 is a camera, so no window is made and the result is null.
        QVERIFY(!kelm::ui::showMixControls(m.engine(), m.rig.rig.key(1), &parent)); // not a mix
        QPointer<MixControlsDialog> first = kelm::ui::showMixControls(m.engine(), m.rig.rig.key(2), &parent);
        QVERIFY(first);
        // A second request for the same mix returns the window that is already open.
        QCOMPARE(kelm::ui::showMixControls(m.engine(), m.rig.rig.key(2), &parent), first.data());
        QVERIFY(first->isVisible());
        // Index 1 is input 2, the mix. Removing it directly from the state tells nobody, so the
        // signal is emitted by hand.
        m.engine().mutableState().inputs.removeAt(1);
        Q_EMIT m.engine().inputsChanged();
        // The window may be destroyed later from the event loop, so the check waits for the
        // pointer to become null.
        QTRY_VERIFY(!first);
    }
};

VASK_TEST_CLASS(MixControlsTest)
#include "tst_mixcontrols.moc"
