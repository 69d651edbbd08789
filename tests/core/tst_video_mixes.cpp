/*
 * Drives Mix inputs, virtual inputs, the copying of input settings and stinger transitions by
 * calling the engine's functions by name, then reads the engine's state back to see what they did.
 * Every test builds its own rig, so no state passes from one to the next. Calls name an input by
 * title or by a number counted from one, while the rig's keys and the state's lists count from
 * zero, so input "1" is keys[0]. Timed steps are reached by setting the rig's clock and ticking
 * it, not by waiting.
 */
#include "common/testmain.h"
#include "core/video/videoregistrars.h"
#include "tst_video_rig.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using videotest::VideoRig;

namespace {

// Counts by kind instead of taking the size of the list, because other kinds of input may stand
// among the ones a test limits.
int countOfKind(const SwitcherState &state, int type)
{
    // The cast gives QCOMPARE an int on both sides; it does not compare two different integer
    // types.
    return int(std::count_if(state.inputs.cbegin(), state.inputs.cend(),
                             [type](const InputItem &item) { return item.type == type; }));
}

// Stinger n's settings: its input, cut point, auto off and effect duration.
void setStinger(VideoRig &rig, int n, const QUuid &input, int cutPoint, int autoOff = 0, int effectMs = 500)
{
    // Stingers sit behind the ordinary overlay channels: stinger 1 uses index 8, stinger 2 index
    // 9. The tests read overlays[8] to overlays[10] by the same rule, whereas stingerEndMs starts
    // at index 0 for stinger 1.
    OverlaySettings &s = rig.engine->mutableState().overlaySettings[size_t(7 + n)];
    s.stingerInput = input;
    s.stingerCutPoint = cutPoint;
    s.autoOff = autoOff;
    s.effectDuration = effectMs;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row, so the column names and types must match the QFETCH lines exactly.
class VideoMixesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusals_data()
    {
        // Each row gives the function, the input, the value and the expected message. Several rows
        // are wrong in two ways at once, which fixes the order of the checks in CopyInputSettings:
        // the format, then the source, then the groups, and the target last.
        videotest::addRefusalColumns();
        const QString format = "Value must be \"<source input>,Layers|Colour|Effects\".";
        QTest::addRow("copy without comma") << "CopyInputSettings" << "Nobody" << "2" << format;
        QTest::addRow("copy unknown source") << "CopyInputSettings" << "Nobody" << "Someone,Layers" << "Input not found: Someone";
        QTest::addRow("copy empty source") << "CopyInputSettings" << "" << " ,Layers" << "Input parameter is required.";
        // Layers alone would be valid, but one refused group refuses the whole call. The unknown
        // target goes unreported because the groups are checked before it.
        QTest::addRow("copy triggers") << "CopyInputSettings" << "Nobody" << "2,Layers|Triggers" << "Copying triggers is not available in this version.";
        QTest::addRow("copy unknown group") << "CopyInputSettings" << "" << "2,Layers|Audio" << "Unknown settings group: Audio";
        QTest::addRow("copy unknown target") << "CopyInputSettings" << "Nobody" << "2,Layers" << "Input not found: Nobody";
        QTest::addRow("virtual unknown") << "CreateVirtualInput" << "Nobody" << "" << "Input not found: Nobody";
        QTest::addRow("other add input") << "AddInput" << "" << "Mixer|x" << "Input type not supported yet: Mixer";
    }
    void refusals()
    {
        VideoRig rig;
        // Gives Guest a layer input, so that the rows naming "2,Layers" refer to a source with
        // something in it to copy.
        rig.pictureForWrite(2).layers[0].input = rig.keys[2];
        videotest::checkRefusal(rig);
    }

    void mixInputsAreNumberedFromTwoAndLimited()
    {
        // A bare engine rig is used here because the test needs an empty production: the first Mix
        // must become both preview and output.
        testing::EngineRig rig;
        rig.addModule<VideoFunctionsModule>();
        QSignalSpy inputsChanged(rig.engine.get(), &Engine::inputsChanged);
        // The spaces and the lower case are deliberate: the type is trimmed and matched without
        // regard to case.
        QVERIFY(rig.call("AddInput", "", " mix ").ok);
        const InputItem first = rig.state().inputs.first();
        QCOMPARE(first.type, InputKind::Mix);
        QCOMPARE(first.title, QString("Mix2"));
        QVERIFY(!first.autoPlay && !first.autoPause && !first.autoRestart && !first.audioAuto);
        QCOMPARE(rig.state().preview, first.key);
        QCOMPARE(rig.state().output, first.key);
        QCOMPARE(rig.engine->lastAddedInput, first.key);
        QCOMPARE(inputsChanged.count(), 1);

        QVERIFY(rig.call("AddInput", "", "Colour|red").ok); // the engine's own kinds still answer
        // Fourteen more after the first make 15 Mixes, which reach the limit exactly. Numbering
        // starts at 2, so the fifteenth is called Mix16.
        for (int i = 0; i < 14; ++i)
            QVERIFY(rig.call("AddInput", "", "Mix|anything").ok);
        QCOMPARE(rig.state().inputs.last().title, QString("Mix16"));
        QCOMPARE(rig.state().preview, first.key);
        // The sixteenth Mix is refused, and the count below proves that the refused call added
        // nothing.
        const FunctionResult r = rig.call("AddInput", "", "MIX");
        QCOMPARE(r.message, QString("At most 15 Mix inputs."));
        QCOMPARE(countOfKind(rig.state(), InputKind::Mix), 15);
    }

    // A virtual input copies the picture settings and the options of its source and shows the
    // first source even when made from another virtual input.
    void virtualInputsShowTheFirstSource()
    {
        // The two options get opposite values so that the check of the new input's flags can tell
        // them apart. Auto pause keeps its default, which the test expects to be on.
        Settings settings;
        settings.optionsAutoPlayActive = false;
        settings.optionsAutoRestartActive = true;
        VideoRig rig(settings);
        // Change the source through this reference only before the first call: adding an input may
        // move the elements of the list.
        InputItem &cam = rig.input(1);
        cam.video.key.enabled = true;
        cam.video.layers[3].input = rig.keys[2];
        cam.video.effects << VideoEffect();
        cam.video.position.zoomX = 0.5;
        cam.category = 3;
        cam.mirror = true;
        cam.aspectRatio = "Widescreen";
        cam.video.preview = rig.keys[1]; // Mix fields are not picture settings of a virtual input

        QVERIFY(rig.call("CreateVirtualInput", "1", "ignored").ok);
        // This reference holds until the next input is added, so all checks on the first virtual
        // input come before the second CreateVirtualInput.
        const InputItem &v = rig.state().inputs.last();
        QCOMPARE(v.type, InputKind::Virtual);
        QCOMPARE(v.title, QString("Virtual - Cam"));
        QCOMPARE(v.video.source, rig.keys[0]);
        QVERIFY(v.video.key.enabled);
        QCOMPARE(v.video.layers[3].input, rig.keys[2]);
        QCOMPARE(v.video.effects.size(), 1);
        QCOMPARE(v.video.position.zoomX, 0.5);
        QVERIFY(v.video.preview.isNull());
        QCOMPARE(v.category, 3);
        QVERIFY(v.mirror);
        QCOMPARE(v.aspectRatio, QString("Widescreen"));
        QVERIFY(!v.autoPlay && v.autoRestart && v.autoPause);
        QCOMPARE(rig.engine->lastAddedInput, v.key);
        // In a production that already has inputs, adding one leaves preview and output where they
        // were.
        QCOMPARE(rig.state().preview, rig.keys[0]);
        QCOMPARE(rig.state().output, rig.keys[1]);

        // The title is built from the input named in the call, so the prefix doubles, but the
        // source is passed on from the virtual input and still names Cam.
        QVERIFY(rig.call("CreateVirtualInput", "Virtual - Cam").ok);
        QCOMPARE(rig.state().inputs.last().title, QString("Virtual - Virtual - Cam"));
        QCOMPARE(rig.state().inputs.last().video.source, rig.keys[0]);
    }

    void copyInputSettingsCopiesTheNamedGroups_data()
    {
        // The three flags say which groups must equal the source afterwards. The rows also show
        // that the source may be a title, that spaces and case around a group are ignored, that
        // "color" is accepted too, and that a value with no group or with empty parts succeeds and
        // skips them.
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("layers");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<bool>("effects");
        QTest::addRow("layers and effects") << "2,Layers|Effects" << true << false << true;
        QTest::addRow("colour") << "Guest, colour " << false << true << false;
        QTest::addRow("color") << "2,COLOR" << false << true << false;
        QTest::addRow("no group") << "2," << false << false << false;
        QTest::addRow("empty parts") << "2,||Layers||" << true << false << false;
    }
    // Works by making Guest differ from Cam in every group, so that equality after the call means
    // the group was copied and inequality means it was left alone. A new group needs a difference
    // set up here as well, or its false rows would fail.
    void copyInputSettingsCopiesTheNamedGroups()
    {
        QFETCH(QString, value);
        QFETCH(bool, layers);
        QFETCH(bool, colour);
        QFETCH(bool, effects);
        VideoRig rig;
        PictureSettings &guest = rig.pictureForWrite(2);
        guest.layers[0].input = rig.keys[2];
        guest.layers[0].hasTemplate = true;
        guest.adjust.alpha = 12;
        guest.cc.enabled = false;
        guest.key.enabled = true;
        guest.effects << VideoEffect();
        guest.position.zoomX = 0.25;
        // Both are copies by value, taken before the call, so the comparisons do not depend on
        // what the call does to the live settings.
        const PictureSettings source = guest;
        const PictureSettings before = rig.picture(1);

        QVERIFY(rig.call("CopyInputSettings", "", value).ok); // onto the preview input, Cam
        const PictureSettings &cam = rig.picture(1);
        QCOMPARE(cam.layers == source.layers, layers);
        // Colour stands for three members, adjust, cc and key, and all of them must match when the
        // group is named.
        QCOMPARE(cam.adjust == source.adjust && cam.cc == source.cc && cam.key == source.key, colour);
        QCOMPARE(cam.effects == source.effects, effects);
        QCOMPARE(cam.position, before.position); // the Main position never travels
    }

    void copyOntoItselfAndAFillInputThatNamesTheTarget()
    {
        VideoRig rig;
        // Written before the revision is read, so that only the copy itself could change the
        // number.
        rig.pictureForWrite(1).adjust.red = 40;
        const qint64 revision = rig.engine->revision();
        QVERIFY(rig.call("CopyInputSettings", "1", "1,Colour").ok);
        QCOMPARE(rig.engine->revision(), revision);

        // Guest's key is filled from Cam. Copied unchanged onto Cam, it would make Cam its own
        // fill input, so the copy clears that one field and keeps the rest of the key.
        rig.pictureForWrite(2).key.keyFillInput = rig.keys[0];
        rig.pictureForWrite(2).key.colour = Qt::blue;
        QVERIFY(rig.call("CopyInputSettings", "Cam", "Guest,Colour").ok);
        QVERIFY(rig.picture(1).key.keyFillInput.isNull());
        QCOMPARE(rig.picture(1).key.colour, QColor(Qt::blue));
        QCOMPARE(rig.picture(2).key.keyFillInput, rig.keys[0]); // the source keeps its own
    }

    // With no stinger input the stinger is a plain transition of its effect duration.
    void stingerWithoutInputRunsItsTransitionOnly()
    {
        VideoRig rig;
        // The cut point of 300 differs from the duration of 700, so the check on the transition
        // shows which of them was used.
        setStinger(rig, 1, QUuid(), 300, 0, 700);
        QVERIFY(rig.call("Stinger1").ok);
        const TransitionState &t = rig.state().transition;
        QVERIFY(t.running);
        QCOMPARE(t.effect, QString("Stinger1"));
        QCOMPARE(t.id, QString("Stinger1"));
        QCOMPARE(t.duration, 700);
        QCOMPARE(rig.state().overlays[8].state, 0);
        // An end time of -1 means that no stinger is on its channel.
        QCOMPARE(rig.engine->stingerEndMs[0], qint64(-1));
    }

    // A still stinger stays on its channel for twice its cut point, at least a second; the
    // program switches at the cut point.
    void stingerLength_data()
    {
        // The length is the auto off time if set, else the known media length, else the larger of
        // 1000 and twice the cut point. A cut at 300 gives 600 and so 1000, a cut at 800 gives
        // 1600, and a media length of 0 counts as unknown.
        QTest::addColumn<int>("cutPoint");
        QTest::addColumn<int>("autoOff");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("mediaMs");
        QTest::addColumn<qint64>("length");
        QTest::addRow("short cut") << 300 << 0 << int(InputKind::Image) << qint64(0) << qint64(1000);
        QTest::addRow("long cut") << 800 << 0 << int(InputKind::Image) << qint64(0) << qint64(1600);
        QTest::addRow("auto off") << 800 << 2500 << int(InputKind::Image) << qint64(0) << qint64(2500);
        QTest::addRow("media length") << 800 << 0 << int(InputKind::Video) << qint64(3200) << qint64(3200);
        QTest::addRow("media unknown") << 800 << 0 << int(InputKind::Video) << qint64(0) << qint64(1600);
        QTest::addRow("negative cut") << -50 << 0 << int(InputKind::Image) << qint64(0) << qint64(1000);
        // The end is the start time of 10000 plus the media length, held at the largest qint64.
        // The expected length is 10000 less, so that adding 10000 in the test gives that maximum
        // without overflowing.
        QTest::addRow("endless media") << 800 << 0 << int(InputKind::Video) << std::numeric_limits<qint64>::max()
                                       << std::numeric_limits<qint64>::max() - 10000;
    }
    void stingerLength()
    {
        QFETCH(int, cutPoint);
        QFETCH(int, autoOff);
        QFETCH(int, type);
        QFETCH(qint64, mediaMs);
        QFETCH(qint64, length);
        VideoRig rig;
        // The rig's three inputs come first, so this one is number 4 in calls and index 3 in the
        // state.
        const QUuid stinger = rig.addInput("Sting", type);
        rig.input(4).duration = mediaMs;
        // A position away from the start, so that a media stinger has a reason to ask for a seek;
        // a still must not ask for one.
        rig.input(4).position = 900;
        setStinger(rig, 2, stinger, cutPoint, autoOff);
        QSignalSpy seeks(rig.engine.get(), &Engine::mediaSeekRequested);
        rig.clock->setNowMs(10000);
        QVERIFY(rig.call("Stinger2", "Logo").ok);

        const OverlayChannel &ch = rig.state().overlays[9];
        QCOMPARE(ch.state, 1);
        QCOMPARE(ch.input, stinger);
        QCOMPARE(ch.level, 1.0);
        QCOMPARE(ch.phase, 0);
        QCOMPARE(rig.engine->stingerEndMs[1], 10000 + length);
        if (mediaMs == std::numeric_limits<qint64>::max())
            return; // the end saturates; the clock never gets there
        const bool media = type == InputKind::Video;
        QCOMPARE(seeks.count(), media ? 1 : 0);
        QCOMPARE(rig.state().inputs.at(3).playing, media);
        // With a positive cut point the switch is a transition of that length, done at 10000 +
        // cutPoint. With -50 no tick is needed: Logo must be on the output straight after the
        // call.
        if (cutPoint > 0) {
            QVERIFY(rig.state().transition.running);
            QCOMPARE(rig.state().transition.duration, cutPoint);
            rig.tickAt(10000 + cutPoint);
        }
        QCOMPARE(rig.state().output, rig.keys[2]);

        // The end time itself is already off: with a length of 1000 the stinger is still on at
        // 10999 and gone at 11000.
        rig.tickAt(10000 + length - 1);
        QCOMPARE(rig.state().overlays[9].state, 1);
        rig.tickAt(10000 + length);
        QCOMPARE(rig.state().overlays[9].state, 0);
        QCOMPARE(rig.engine->stingerEndMs[1], qint64(-1));
    }

    // During a running transition the stinger goes through the transition routine with its cut
    // point, which queues a call from the API; nothing goes on air yet.
    void stingerDuringATransitionIsQueued()
    {
        VideoRig rig;
        const QUuid stinger = rig.addInput("Sting", InputKind::Image);
        setStinger(rig, 3, stinger, 400);
        // The clock is not ticked after this call, so the fade of 1000 ms is still running when
        // the stinger is called.
        QVERIFY(rig.call("Fade", "", "", "1000").ok);
        const FunctionResult r = rig.call("Stinger3", "Logo");
        QVERIFY(r.ok);
        QVERIFY(r.queued);
        QCOMPARE(rig.state().overlays[10].state, 0);
        QCOMPARE(rig.engine->queuedCalls.size(), 1);
    }

    void transitionButtonsRunTheirStinger_data()
    {
        // A button set to a stinger hands over to that function, so the transition carries the
        // stinger's id; otherwise it carries the button's own. The effect name is matched with its
        // case.
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("ran");
        QTest::addRow("stinger") << "Stinger3" << "Stinger3";
        QTest::addRow("fade") << "Fade" << "Transition1";
        QTest::addRow("lower case is no stinger") << "stinger3" << "Transition1";
    }
    void transitionButtonsRunTheirStinger()
    {
        QFETCH(QString, effect);
        QFETCH(QString, ran);
        VideoRig rig;
        rig.engine->mutableState().transitionButtons[0].effect = effect;
        QVERIFY(rig.call("Transition1").ok);
        QCOMPARE(rig.state().transition.id, ran);
        // Both functions must be marked as transitions in the function table. Looking one up
        // ignores case, unlike the effect name of a button.
        QVERIFY(rig.engine->functions().find("Transition1")->transition);
        QVERIFY(rig.engine->functions().find("stinger8")->transition);
    }

    // A new switch of a Mix completes that Mix's running transition first and leaves the other
    // Mixes' transitions running.
    void aMixSwitchCompletesOnlyItsOwnTransition()
    {
        VideoRig rig;
        const QUuid mix = rig.addInput("Mix2", InputKind::Mix);
        const QUuid other = rig.addInput("Mix3", InputKind::Mix);
        // The last argument picks the Mix: "1" is Mix2 and "2" is Mix3. Mix2 starts on Cam and
        // fades to Guest, Mix3 starts on Logo and fades to Cam, and then Mix2 alone is cut to
        // Logo.
        QVERIFY(rig.call("ActiveInput", "1", {}, {}, {}, "1").ok);
        QVERIFY(rig.call("ActiveInput", "3", {}, {}, {}, "2").ok);
        QVERIFY(rig.call("Fade", "2", {}, "500", {}, "1").ok);
        QVERIFY(rig.call("Fade", "1", {}, "500", {}, "2").ok);
        QVERIFY(rig.call("Cut", "3", {}, {}, {}, "1").ok);
        QCOMPARE(rig.engine->findInput(mix)->video.active, rig.keys[2]);
        // The fade is completed first, which puts Guest on the Mix, and the cut then moves Guest
        // to the preview. Had the cut started from the state before the fade, Cam would be there
        // instead.
        QCOMPARE(rig.engine->findInput(mix)->video.preview, rig.keys[1]); // where the fade ended
        for (const SceneSubMix &sub : rig.engine->programScene().subMixes) {
            // A null target means that no transition is running in that Mix; the other Mix must
            // still show both ends of its fade.
            if (sub.mix == mix)
                QVERIFY(sub.target.isNull());
            if (sub.mix == other) {
                QCOMPARE(sub.input, rig.keys[2]);
                QCOMPARE(sub.target, rig.keys[0]);
            }
        }
    }

    void mixPreviewThatNamesADeletedInput()
    {
        VideoRig rig;
        QVERIFY(rig.call("AddInput", "", "Mix").ok);
        // A fresh key matches no input, just like the key of an input that has been deleted. The
        // Cut names no input, so it falls back to this preview and must report it as empty.
        rig.input(4).video.preview = QUuid::createUuid();
        QCOMPARE(rig.call("Cut", "", "", {}, {}, "1").message, QString("No input in the Mix Preview."));
        QCOMPARE(rig.call("PreviewInput", "Mix2", "", {}, {}, "1").message, QString("A Mix cannot show itself."));
    }
};

// The moc include must stay below the class: Q_OBJECT is used in a .cpp file, so the generated
// code needs the class definition before it.
VASK_TEST_CLASS(VideoMixesTest)
#include "tst_video_mixes.moc"
