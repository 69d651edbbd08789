// The material utilities of layout boxes against a real engine with the layout functions: box
// labels, list positions, which drags can become material, and drops that make inputs from
// files, fill a box's list and put the first dropped material on air.
#include "common/testmain.h"
#include "materialrig.h"
#include "ui/layouteditor/materialboxes.h"

#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using materialtest::MaterialRig;

namespace materialboxestest {

// A layout record whose boxes have the given roles, stored on Studio as it stands.
void giveBoxes(MaterialRig &rig, const QList<int> &roles)
{
    // A reference into the engine's state: the record is written directly, with no layout function
    // run and no signal sent. That suits the helpers that only read it; tests that need the
    // program to follow use setLayout() instead.
    InputItem &item = rig.input(4);
    item.newsGraphics.layout.preset = QStringLiteral("custom");
    // Drops the boxes already there, so that the box indexes match the places in the roles list.
    item.newsGraphics.layout.boxes.clear();
    for (int role : roles) {
        news::LayoutBox box;
        box.role = role;
        item.newsGraphics.layout.boxes << box;
    }
}

} // namespace materialboxestest

using namespace materialboxestest;

// The label and position tests write a layout record by hand and read it back, while the drop
// tests go through the engine and check its call log as well as the result. The functions under
// test take a box index from 0; the rig's helpers and the engine's calls count boxes from 1, so a
// drop on index 1 shows up as "2,..." in the log.
class MaterialBoxesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxLabels_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("label");
        QTest::addRow("person") << 0 << QStringLiteral("상자 1 · 사람");
        QTest::addRow("material") << 1 << QStringLiteral("상자 2 · 자료");
        QTest::addRow("remote") << 2 << QStringLiteral("상자 3 · 원격");
        QTest::addRow("fourth, person") << 3 << QStringLiteral("상자 4 · 사람");
        // An index outside the boxes gives an empty label rather than a wrong one. With four
        // boxes, index 4 is the first past the end.
        QTest::addRow("past the boxes") << 4 << QString();
        QTest::addRow("negative") << -1 << QString();
    }
    void boxLabels()
    {
        QFETCH(int, box);
        QFETCH(QString, label);
        MaterialRig rig;
        // Roles 0, 1 and 2 are person, material and remote. The second person box is labelled 4,
        // not 2, because the number counts boxes and not boxes of that role.
        giveBoxes(rig, {0, 1, 2, 0});
        QCOMPARE(materialBoxLabel(rig.studioItem(), box), label);
    }

    void positionText_data()
    {
        QTest::addColumn<int>("listed"); // cameras 1..listed in box 2's list
        QTest::addColumn<int>("shownCamera"); // 0 none
        QTest::addColumn<bool>("removeListed");
        QTest::addColumn<QString>("text");
        QTest::addRow("second of three") << 3 << 2 << false << QStringLiteral("2 / 3");
        QTest::addRow("last of three") << 3 << 3 << false << QStringLiteral("3 / 3");
        // The box shows camera 3 while its list holds 1 and 2, so there is no place to give and
        // the dash takes its position.
        QTest::addRow("shown outside the list") << 2 << 3 << false << QStringLiteral("\u2013 / 2");
        QTest::addRow("nothing shown") << 1 << 0 << false << QStringLiteral("\u2013 / 1");
        // With no usable entry the text is empty, unlike the bar, which writes "0 / 0" for the
        // same case.
        QTest::addRow("empty list") << 0 << 1 << false << QString();
        QTest::addRow("only removed inputs") << 2 << 3 << true << QString();
    }
    void positionText()
    {
        QFETCH(int, listed);
        QFETCH(int, shownCamera);
        QFETCH(bool, removeListed);
        QFETCH(QString, text);
        MaterialRig rig;
        giveBoxes(rig, {0, 1});
        InputItem &item = rig.input(4);
        QList<QUuid> list;
        for (int n = 1; n <= listed; ++n)
            list << rig.key(n);
        // One list is stored although there are two boxes, and it is the one read for box index 1.
        // The outer index is therefore not simply the box index.
        item.newsGraphics.layout.materialLists = {list};
        // Layer 1 holds what the box at index 1 shows; a null key stands for an empty box.
        item.video.layers[1].input = shownCamera ? rig.key(shownCamera) : QUuid();
        if (removeListed) {
            // Camera n sits at index n - 1. Removing from the highest down keeps the lower indexes
            // valid, where going upwards would hit the wrong inputs. The keys stay in the list, so
            // it is the text function that has to skip them. The item reference must not be used
            // after this, as removeAt() shifts the inputs; studioItem() looks the record up again.
            for (int n = listed; n >= 1; --n)
                rig.engine->mutableState().inputs.removeAt(n - 1);
        }
        QCOMPARE(materialPositionText(*rig.engine, rig.studioItem(), 1), text);
    }

    void positionTextOnlyForTheFirstTenBoxes()
    {
        MaterialRig rig;
        QList<int> roles(11, 1);
        giveBoxes(rig, roles);
        InputItem &item = rig.input(4);
        // The eleven boxes get the same two entries, so only the box index can make a difference:
        // index 9, the tenth box, has a text and index 10 has none.
        item.newsGraphics.layout.materialLists = QList<QList<QUuid>>(11, QList<QUuid>{rig.key(1), rig.key(2)});
        QCOMPARE(materialPositionText(*rig.engine, rig.studioItem(), 9), QStringLiteral("\u2013 / 2"));
        QCOMPARE(materialPositionText(*rig.engine, rig.studioItem(), 10), QString());
    }

    void acceptedDrags_data()
    {
        QTest::addColumn<QStringList>("names"); // files made in the folder; "missing.png" is not
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("kept");
        QTest::addRow("audio only") << QStringList{"sound.mp3"} << false << false << QStringList();
        // One usable file is enough to accept the drag, and the others are left out of the result.
        QTest::addRow("audio and image") << QStringList{"sound.mp3", "a.png"} << false << true << QStringList{"a.png"};
        // Extensions match in either case, and the files keep the order in which they were
        // dragged.
        QTest::addRow("capital extensions, in order") << QStringList{"B.MOV", "a.JPG"} << false << true
                                                      << QStringList{"B.MOV", "a.JPG"};
        // A usable name is not enough: the path must exist and be a file, which rules out both the
        // missing picture and the folder named like one.
        QTest::addRow("missing file, folder and text file") << QStringList{"missing.png", "folder.png", "notes.txt"}
                                                            << false << false << QStringList();
        // An input key makes the drag acceptable even though no file in it can be used.
        QTest::addRow("an input key whatever else") << QStringList{"notes.txt"} << true << true << QStringList();
    }
    void acceptedDrags()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, withKey);
        QFETCH(bool, accepted);
        QFETCH(QStringList, kept);
        MaterialRig rig;
        QStringList paths;
        for (const QString &name : names) {
            // Each name decides what is put on disk: a folder, a real image, a plain file, or
            // nothing for "missing.png". The path is added to the drag in every case, so the
            // filter has to look at the disk. The .png check is case sensitive, which sends
            // "a.JPG" and "B.MOV" to plainFile().
            if (name == QLatin1String("folder.png"))
                QDir(rig.files.path()).mkdir(name);
            else if (name.endsWith(QLatin1String(".png")) && name != QLatin1String("missing.png"))
                rig.imageFile(name);
            else if (name != QLatin1String("missing.png"))
                rig.plainFile(name);
            paths << rig.files.filePath(name);
        }
        auto mime = MaterialRig::fileDrag(paths);
        if (withKey)
            MaterialRig::addKey(*mime, rig.key(1));
        QCOMPARE(acceptsMaterialDrop(mime.get()), accepted);
        QStringList expected;
        for (const QString &name : kept)
            expected << rig.files.filePath(name);
        QCOMPARE(materialFilesFromMime(mime.get()), expected);
    }

    void dragsWithoutFilesOrKeys()
    {
        QVERIFY(!acceptsMaterialDrop(nullptr));
        QVERIFY(materialFilesFromMime(nullptr).isEmpty());
        QMimeData text;
        text.setText(QStringLiteral("/tmp/a.png"));
        // A web address is no local file, and a path given as plain text does not count as one
        // either.
        text.setUrls({QUrl(QStringLiteral("https://example.invalid/a.png"))});
        QVERIFY(!acceptsMaterialDrop(&text));
        QMimeData junkKey;
        junkKey.setData(QStringLiteral("application/x-kelm-input-key"), "abc");
        QVERIFY(acceptsMaterialDrop(&junkKey)); // the format alone is accepted; the drop finds no key
        MaterialRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        // Accepting a drag looks only at which formats it has. The key is parsed at the drop,
        // where three stray bytes give no input, so the drop reports failure and the list stays
        // empty.
        QVERIFY(!dropMaterialsOnBox(*rig.engine, rig.studio, 1, &junkKey));
        QVERIFY(rig.materials(2).isEmpty());
    }

    void twoImageFilesOnABox()
    {
        MaterialRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        const qsizetype inputs = rig.state().inputs.size();
        auto mime = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("one.png")), rig.imageFile(QStringLiteral("two.png"))});
        // Taken after the setup, so that the five calls counted below are the drop's own.
        const qsizetype from = rig.sent.size();
        QList<QUuid> created;
        QVERIFY(dropMaterialsOnBox(*rig.engine, rig.studio, 1, mime.get(), &created));
        QCOMPARE(rig.state().inputs.size(), inputs + 2);
        QCOMPARE(created.size(), 2);
        const QStringList calls = rig.calls(from);
        // Both files become inputs first, then both are added to the list in order, and only then
        // is the first one shown: two AddInput, two LayoutMaterialAdd and one LayoutMaterialShow.
        QCOMPARE(calls.size(), 5);
        QVERIFY(calls.at(0).startsWith(QLatin1String("AddInput Image|")));
        QVERIFY(calls.at(0).endsWith(QLatin1String("/one.png")));
        QVERIFY(calls.at(1).endsWith(QLatin1String("/two.png")));
        QCOMPARE(calls.at(2), QStringLiteral("LayoutMaterialAdd 2,") + MaterialRig::text(created.at(0)));
        QCOMPARE(calls.at(3), QStringLiteral("LayoutMaterialAdd 2,") + MaterialRig::text(created.at(1)));
        // Only the first material is shown, so a drop of several files changes the picture on
        // program once.
        QCOMPARE(calls.at(4), QStringLiteral("LayoutMaterialShow 2,") + MaterialRig::text(created.at(0)));
        QCOMPARE(rig.materials(2), created);
        QCOMPARE(rig.shown(2), created.at(0));
        QCOMPARE(rig.programShows(2), created.at(0));
        QCOMPARE(rig.engine->findInput(created.at(0))->type, InputKind::Image);
    }

    void keyAndFileTogetherShowTheKey()
    {
        MaterialRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        auto mime = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("one.png"))});
        MaterialRig::addKey(*mime, rig.key(3));
        QList<QUuid> created;
        QVERIFY(dropMaterialsOnBox(*rig.engine, rig.studio, 1, mime.get(), &created));
        // The created list names only inputs made from files. The dragged key belongs to camera 3,
        // which existed before, so one file gives one entry.
        QCOMPARE(created.size(), 1);
        // The key goes into the list ahead of the files, and being first it is also the one shown.
        QCOMPARE(rig.materials(2), (QList<QUuid>{rig.key(3), created.at(0)}));
        QCOMPARE(rig.shown(2), rig.key(3));
    }

    void listedInputIsOnlyShown()
    {
        MaterialRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        rig.addMaterial(2, rig.key(2));
        rig.addMaterial(2, rig.key(3));
        QMimeData mime;
        MaterialRig::addKey(mime, rig.key(3));
        const qsizetype from = rig.sent.size();
        QVERIFY(dropMaterialsOnBox(*rig.engine, rig.studio, 1, &mime));
        // An input already in the list is not added again: the drop makes a single show call, and
        // the list keeps its length and order.
        QCOMPARE(rig.calls(from), QStringList{QStringLiteral("LayoutMaterialShow 2,") + MaterialRig::text(rig.key(3))});
        QCOMPARE(rig.shown(2), rig.key(3));
        QCOMPARE(rig.materials(2), (QList<QUuid>{rig.key(2), rig.key(3)}));
    }

    void refusedDrops_data()
    {
        QTest::addColumn<QString>("preset"); // empty: no layout
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("dragged"); // "own", "removed", "camera"
        // A layout must not become material in one of its own boxes, so its own key is refused
        // even though the input exists.
        QTest::addRow("the layout's own tile") << QStringLiteral("pm30") << 1 << QStringLiteral("own");
        QTest::addRow("a removed input") << QStringLiteral("pm30") << 1 << QStringLiteral("removed");
        QTest::addRow("no layout") << QString() << 0 << QStringLiteral("camera");
        // pm30 has boxes at index 0 and 1, so index 2 is the first one past the end.
        QTest::addRow("box past the layout") << QStringLiteral("pm30") << 2 << QStringLiteral("camera");
        QTest::addRow("negative box") << QStringLiteral("pm30") << -1 << QStringLiteral("camera");
    }
    void refusedDrops()
    {
        QFETCH(QString, preset);
        QFETCH(int, box);
        QFETCH(QString, dragged);
        MaterialRig rig;
        if (!preset.isEmpty())
            rig.setLayout(preset);
        // Camera 1 is valid material, so the rows that keep it are refused for the box or the
        // missing layout and not for the key.
        QUuid key = rig.key(1);
        if (dragged == QLatin1String("own"))
            key = rig.studio;
        // A new random key, which no input has, stands in for one that was removed.
        if (dragged == QLatin1String("removed"))
            key = QUuid::createUuid();
        QMimeData mime;
        MaterialRig::addKey(mime, key);
        const qsizetype from = rig.sent.size();
        // A copy and not a reference, otherwise the comparison after the drop would compare the
        // record with itself.
        const InputItem before = rig.studioItem();
        QVERIFY(!dropMaterialsOnBox(*rig.engine, rig.studio, box, &mime));
        // A refused drop stops before the engine is asked: the log holds no call at all, not even
        // a failed one.
        QCOMPARE(rig.calls(from), QStringList());
        QVERIFY(rig.studioItem().newsGraphics == before.newsGraphics);
        QVERIFY(!dropMaterialsOnBox(*rig.engine, rig.studio, 1, nullptr));
    }

    void programDropSetting()
    {
        MaterialRig rig;
        // Without a stored value the program does not ask. The choice is kept under this settings
        // key, so renaming the key would drop what users have saved.
        QCOMPARE(programDropAsks(), false);
        setProgramDropAsks(true);
        QCOMPARE(QSettings().value(QStringLiteral("layouts/programDropAsks")).toBool(), true);
        QCOMPARE(programDropAsks(), true);
    }
};

VASK_TEST_CLASS(MaterialBoxesTest)
#include "tst_materialboxes.moc"
