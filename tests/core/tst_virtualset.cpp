/*
 * Runs the Virtual Set functions against an engine built by a test rig: adding a set, choosing a
 * shot, setting speed and layers, and moving the camera over time. The engine tests call functions
 * by name, then read back the input's positions, its media fields and the list of running camera
 * moves. Movement is stepped by tickAt, so a move can be examined at chosen instants. Expected
 * positions are computed with the catalogue shapes and camera functions, and cameraArithmetic
 * compares several of those functions with literal numbers.
 */
#include "common/testmain.h"
#include "core/extras/extrasregistrars.h"
#include "core/extras/virtualsetshapes.h"
#include "tst_extrasfunctions_rig.h"

#include <QSignalSpy>

using namespace kelm;
using extrastest::ExtrasRig;

namespace {

// The studio set: picture layer "floor", input layer "screen", four shots.
const VirtualSetShape &studio()
{
    // The default id has to be in the catalogue, because the pointer is dereferenced directly. The
    // tests below also index its shots up to at(3).
    return *findVirtualSetShape(kDefaultVirtualSetId);
}

// Where the set and its screen stand for a camera, as the input would carry them.
InputItem framedBy(const VirtualSetCamera &camera)
{
    // Only the fields that place the set are filled in. The result is meant for samePlace, not for
    // comparing whole inputs.
    InputItem item;
    item.type = InputKind::VirtualSet;
    item.media.set = kDefaultVirtualSetId;
    applyVirtualSetCamera(item, camera);
    return item;
}

bool samePlace(const InputItem &a, const InputItem &b)
{
    // Slot 0 belongs to the input layer "screen". The picture layer "floor" has no slot of its own
    // here; its visibility is kept in media.hidden.
    return a.video.position == b.video.position && a.video.layers[0].position == b.video.layers[0].position;
}

} // namespace

class VirtualSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addingASet_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        // A missing id and a blank one both fall back to the studio set. The last row shows that
        // the type ignores case and that both parts are trimmed.
        QTest::addRow("no id") << "VirtualSet" << "vask.studio" << "Studio";
        QTest::addRow("empty id") << "VirtualSet| " << "vask.studio" << "Studio";
        QTest::addRow("lower case type") << " virtualset | vask.newsroom " << "vask.newsroom" << "Newsroom";
    }
    void addingASet()
    {
        QFETCH(QString, value);
        QFETCH(QString, id);
        QFETCH(QString, title);
        ExtrasRig rig;
        // Created before the call, so that the count of 1 below covers everything AddInput emits.
        QSignalSpy inputsChanged(rig.engine.get(), &Engine::inputsChanged);
        const FunctionResult r = rig.call("AddInput", "", value);
        QVERIFY2(r.ok, qPrintable(r.message));
        const InputItem &added = rig.input(1);
        QCOMPARE(added.type, InputKind::VirtualSet);
        QCOMPARE(added.media.set, id);
        QCOMPARE(added.title, title);
        // The first input of an empty production goes to output and preview at once.
        QCOMPARE(rig.state().output, added.key);
        QCOMPARE(rig.state().preview, added.key);
        QCOMPARE(inputsChanged.count(), 1);
        // framedBy is tied to the default set, so the expected place is built here from the id of
        // the row.
        InputItem expected;
        expected.media.set = id;
        applyVirtualSetCamera(expected, findVirtualSetShape(id)->shots.first());
        QVERIFY(samePlace(added, expected));
        // Without this, two untouched default positions would also compare equal and the check
        // above would prove nothing.
        QVERIFY(!isIdentityPosition(added.video.layers[0].position));
    }

    void refusals_data()
    {
        videotest::addRefusalColumns();
        // The arguments are row name, function, input, value and expected message. Inputs are
        // found by title or number in the production that refusals() builds.
        const auto row = extrastest::addRefusalRow;
        row("unknown set", "AddInput", "", "VirtualSet|kelm.moon", "Virtual set not found: kelm.moon");
        row("shot 0", "SelectIndex", "Studio", "0", "Value must be a camera shot 1-4.");
        row("shot 5", "SelectIndex", "Studio", "5", "Value must be a camera shot 1-4.");
        row("shot text", "SelectIndex", "Studio", "two", "Value must be a camera shot 1-4.");
        // "Lost" is of the right kind, but its set id is not found, so even shot 1 is refused.
        row("set gone from the catalogue", "SelectIndex", "Lost", "1", "Value must be a camera shot 1-4.");
        row("not a set", "SetVirtualSetProperty", "Bars", "Speed,F", "Input 2 is not a Virtual Set.");
        // The kind alone is not enough: an input whose set is missing from the catalogue gets the
        // same answer as colour bars.
        row("set not in catalogue", "SetVirtualSetProperty", "Lost", "Speed,F", "Input 3 is not a Virtual Set.");
        row("speed X", "SetVirtualSetProperty", "Studio", "Speed,X", "Speed must be F, M, S or C.");
        row("shot property 9", "SetVirtualSetProperty", "Studio", "Shot,9", "Shot must be 1-4.");
        row("no such layer", "SetVirtualSetProperty", "Studio", "Input,wall,2", "This set has no layer wall.");
        // Layer names match in any case, and the message uses the set's own spelling, "floor".
        row("input on a picture", "SetVirtualSetProperty", "Studio", "Input,FLOOR,2", "Layer floor is a picture of the set (no input).");
        row("itself", "SetVirtualSetProperty", "Studio", "Input,screen,1", "A Virtual Set cannot show itself.");
        row("unknown reference", "SetVirtualSetProperty", "Studio", "Input,screen,Nobody", "Input not found: Nobody");
        row("visible word", "SetVirtualSetProperty", "Studio", "Visible,screen,maybe", "Visible must be True or False.");
        // The layer is looked up before the property name is judged. "Zoom,2" therefore fails on
        // layer 2, and only "Zoom,screen" in the next row reaches the unknown property message.
        row("unknown property, no layer", "SetVirtualSetProperty", "Studio", "Zoom,2", "This set has no layer 2.");
        row("unknown property", "SetVirtualSetProperty", "Studio", "Zoom,screen",
            "Value must be Speed / Shot / Input / Visible (see SetVirtualSetProperty).");
    }
    void refusals()
    {
        ExtrasRig rig;
        // The order of adding fixes the numbers quoted in the rows: Studio is 1, Bars is 2 and
        // Lost is 3.
        QVERIFY(rig.call("AddInput", "", "VirtualSet").ok);
        rig.addInput("Bars");
        rig.addInput("Lost", InputKind::VirtualSet);
        rig.input(3).media.set = "kelm.gone";
        extrastest::checkRefusal(rig);
    }

    // Speed M: the camera takes 2000 ms from shot 1 to shot 3; a new shot half way starts from
    // where the camera is, not from either shot.
    void cameraMovesAtTheInputsSpeed()
    {
        ExtrasRig rig;
        QVERIFY(rig.call("AddInput", "", "VirtualSet").ok);
        // The code is trimmed and stored in upper case.
        QVERIFY(rig.call("SetVirtualSetProperty", "1", "Speed, m ").ok);
        QCOMPARE(rig.input(1).media.speed, QString("M"));
        const VirtualSetCamera one = studio().shots.at(0);
        const VirtualSetCamera three = studio().shots.at(2);

        // Sets the start of the move: from 1000 with 2000 ms to run, 2000 is half way and 3000 is
        // the end.
        rig.tickAt(1000);
        QVERIFY(rig.call("SelectIndex", "1", "3").ok);
        QCOMPARE(rig.input(1).media.shot, 3);
        // The shot number changes at once, but the camera stays at shot 1 until a tick moves it.
        QVERIFY(samePlace(rig.input(1), framedBy(one)));
        rig.tickAt(2000);
        const VirtualSetCamera half = interpolateVirtualSetCamera(one, three, 0.5);
        QVERIFY(samePlace(rig.input(1), framedBy(half)));
        QVERIFY(!samePlace(rig.input(1), framedBy(one)) && !samePlace(rig.input(1), framedBy(three)));
        // One millisecond before the end the move is still listed; the tick at 3000 places the
        // camera on shot 3 and removes it.
        rig.tickAt(2999);
        QCOMPARE(rig.extras().cameraMoves.size(), 1);
        rig.tickAt(3000);
        QVERIFY(samePlace(rig.input(1), framedBy(three)));
        QVERIFY(rig.extras().cameraMoves.isEmpty());

        // This move starts at 3000, so the tick at 4000 leaves the camera half way back to shot 1.
        QVERIFY(rig.call("SelectIndex", "1", "1").ok);
        rig.tickAt(4000);
        const VirtualSetCamera turned = interpolateVirtualSetCamera(three, one, 0.5);
        QVERIFY(rig.call("SetVirtualSetProperty", "1", "Shot,2").ok);
        // The new move replaces the running one; an input never has two here.
        QCOMPARE(rig.extras().cameraMoves.size(), 1);
        const VirtualSetCameraMove &move = rig.extras().cameraMoves.first();
        QCOMPARE(move.from.x, turned.x);
        QCOMPARE(move.from.zoom, turned.zoom);
        QCOMPARE(move.to, studio().shots.at(1));
        // The interrupting move gets the full time of speed M, not the 1000 ms the old one had
        // left.
        QCOMPARE(move.duration, 2000);
    }

    void cutSpeedAppliesTheShotAtOnce_data()
    {
        QTest::addColumn<QString>("storedSpeed");
        QTest::addRow("cut") << "C";
        QTest::addRow("unreadable") << "Q";
    }
    void cutSpeedAppliesTheShotAtOnce()
    {
        QFETCH(QString, storedSpeed);
        ExtrasRig rig;
        QVERIFY(rig.call("AddInput", "", "VirtualSet").ok);
        // Written straight into the input, since SetVirtualSetProperty refuses codes other than F,
        // M, S and C. An unreadable stored speed has to act like a cut, with no move started and
        // no tick needed.
        rig.input(1).media.speed = storedSpeed;
        QVERIFY(rig.call("SelectIndex", "1", "4").ok);
        QVERIFY(rig.extras().cameraMoves.isEmpty());
        QVERIFY(samePlace(rig.input(1), framedBy(studio().shots.at(3))));
    }

    void aMoveEndsWithItsInput()
    {
        ExtrasRig rig;
        QVERIFY(rig.call("AddInput", "", "VirtualSet").ok);
        QVERIFY(rig.call("SelectIndex", "1", "2").ok);
        QCOMPARE(rig.extras().cameraMoves.size(), 1);
        // The inputs are removed behind the functions' back, so the move is left without its input
        // and the next tick has to drop it. Output and preview are cleared too, so that they do
        // not name a removed key.
        rig.engine->mutableState().inputs.clear();
        rig.engine->mutableState().preview = rig.engine->mutableState().output = QUuid();
        rig.tickAt(100);
        QVERIFY(rig.extras().cameraMoves.isEmpty());
    }

    void selectIndexOfOtherInputsGoesToTheListHandler()
    {
        ExtrasRig rig;
        rig.addInput("Slides", InputKind::Photos);
        rig.input(1).listItems = QStringList{"/a.png", "/b.png"};
        const FunctionResult r = rig.call("SelectIndex", "Slides", "2");
        QVERIFY2(r.ok, qPrintable(r.message));
        // The function counts items from 1 and the field from 0, so "2" is stored as 1.
        QCOMPARE(rig.input(1).selected, 1);
    }

    void layersShowInputsAndHide()
    {
        ExtrasRig rig;
        QVERIFY(rig.call("AddInput", "", "VirtualSet").ok);
        rig.addInput("Cam");
        QVERIFY(rig.call("SetVirtualSetProperty", "1", "Input, Screen ,Cam").ok);
        // The reference "Cam" is resolved to the input's key, and "none" further down sets that
        // key back to null.
        QCOMPARE(rig.input(1).video.layers[0].input, rig.key(2));
        QVERIFY(rig.call("SetVirtualSetProperty", "1", "Visible,screen,False").ok);
        QVERIFY(!rig.input(1).video.layers[0].visible);
        // An input layer keeps its visibility in the layer itself; media.hidden lists picture
        // layers only.
        QVERIFY(rig.input(1).media.hidden.isEmpty());
        QVERIFY(rig.call("SetVirtualSetProperty", "1", "Input,screen,none").ok);
        QVERIFY(rig.input(1).video.layers[0].input.isNull());

        QSignalSpy inputsChanged(rig.engine.get(), &Engine::inputsChanged);
        QVERIFY(rig.call("SetVirtualSetProperty", "1", "Visible,Floor,False").ok);
        QVERIFY(rig.call("SetVirtualSetProperty", "1", "Visible,floor,off").ok);
        // Hiding the floor twice leaves one entry, spelled as in the set. The second call changes
        // nothing in the list, yet it succeeds and still signals, hence the count of 2.
        QCOMPARE(rig.input(1).media.hidden, QStringList{"floor"});
        QCOMPARE(inputsChanged.count(), 2);
        QVERIFY(rig.call("SetVirtualSetProperty", "1", "Visible,floor,True").ok);
        QVERIFY(rig.input(1).media.hidden.isEmpty());
    }

    void cameraArithmetic()
    {
        // The numbers are the camera's centre x and y as fractions of the set, then its zoom.
        // Centred at zoom 1, the set fills the frame unmoved.
        const VirtualSetCamera wide{"Wide", 0.5, 0.5, 1.0};
        const InputPosition whole = virtualSetBackgroundPosition(wide);
        QCOMPARE(whole.zoomX, 1.0);
        QCOMPARE(whole.panX, 0.0);
        QCOMPARE(whole.panY, 0.0);
        // Zoom 2 on the top left quarter: the frame doubles and moves right and down.
        const InputPosition corner = virtualSetBackgroundPosition({"Corner", 0.25, 0.25, 2.0});
        QCOMPARE(corner.zoomX, 2.0);
        // A pan of 1 is half a frame: the centre is 0.25 off the middle, doubled by the zoom to
        // 0.5 of a frame. Positive panY points up, so moving down gives -1.
        QCOMPARE(corner.panX, 1.0);
        QCOMPARE(corner.panY, -1.0);
        // A camera outside the set is pulled back inside it; zoom is kept to 1-5.
        const VirtualSetCamera pulled = normaliseVirtualSetCamera({"", 0.0, 1.0, 9.0});
        QCOMPARE(pulled.zoom, 5.0);
        // At zoom 5 the camera sees 1/5 of the set, 0.1 on either side of its centre, so the
        // centre must stay between 0.1 and 0.9.
        QCOMPARE(pulled.x, 0.1);
        QCOMPARE(pulled.y, 0.9);
        // Zoom moves geometrically: half way from 1 to 4 is 2; the name switches at half way.
        const VirtualSetCamera mid = interpolateVirtualSetCamera({"A", 0.5, 0.5, 1.0}, {"B", 0.5, 0.5, 4.0}, 0.5);
        QCOMPARE(mid.zoom, 2.0);
        QCOMPARE(mid.name, QString("B"));
        QCOMPARE(interpolateVirtualSetCamera({"A", 0.5, 0.5, 1.0}, {"B", 0.5, 0.5, 4.0}, 0.25).name, QString("A"));
        // Progress beyond 1 is held at 1, so the camera stops at its target instead of zooming on.
        QCOMPARE(interpolateVirtualSetCamera({"A", 0.5, 0.5, 1.0}, {"B", 0.5, 0.5, 4.0}, 7.0).zoom, 4.0);
        // A cut is 0 and an unknown or empty code is -1, so a caller can tell the two apart.
        const std::pair<const char *, int> speeds[] = {{" f ", 1000}, {"M", 2000}, {"s", 4000}, {"C", 0}, {"X", -1}, {"", -1}};
        for (const auto &[code, ms] : speeds)
            QCOMPARE(virtualSetSpeedMs(QString::fromLatin1(code)), ms);
    }
};

VASK_TEST_CLASS(VirtualSetTest)
#include "tst_virtualset.moc"
