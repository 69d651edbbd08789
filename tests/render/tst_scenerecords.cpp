/*
 * Pins down when two scene records count as equal and what the yes-or-no questions on a scene
 * input answer. The equality tests take one sample scene, copy it, change the copy and compare the
 * two, which also relies on copies being independent once written to. The predicate tests start
 * from a default input and make one small change per case, so a wrong answer points at a single
 * field.
 */
#include "common/testmain.h"
#include "core/scene.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

using namespace kelm;

namespace {

// The scene has a main input and one overlay item, each with its own entry in inputs. The ids are
// new on each call, so tests copy one scene instead of calling this twice.
Scene sampleScene()
{
    Scene scene;
    scene.input = QUuid::createUuid();
    SceneItem item;
    item.number = 1;
    item.input = QUuid::createUuid();
    item.destination = QRectF(0.5, 0.5, 0.25, 0.25);
    scene.items << item;
    scene.inputs.insert(item.input, SceneInput());
    scene.inputs.insert(scene.input, SceneInput());
    return scene;
}

} // namespace

using SceneChange = std::function<void(Scene &)>;
// Lets a table column carry a function, so that each row can bring its own change.
Q_DECLARE_METATYPE(SceneChange)

class SceneRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsAndCopiesAreEqual()
    {
        QVERIFY(Scene() == Scene());
        const Scene scene = sampleScene();
        const Scene copy = scene;
        QVERIFY(copy == scene);
        QVERIFY(copy.items.constData() == scene.items.constData()); // shared until one side changes
    }

    void changesThatCount_data()
    {
        QTest::addColumn<SceneChange>("change");
        QTest::addColumn<bool>("equal");
        QTest::addRow("overlay level 0.999") << SceneChange([](Scene &s) { s.items[0].level = 0.999; }) << false;
        // setX moves the left edge and keeps the right one, so the width shrinks by 1e-14 too;
        // both differences are far below what QRectF's comparison notices.
        QTest::addRow("rectangle within tolerance")
            << SceneChange([](Scene &s) { s.items[0].destination.setX(0.5 + 1e-14); }) << true;
        QTest::addRow("rectangle moved") << SceneChange([](Scene &s) { s.items[0].destination.setX(0.51); }) << false;
        QTest::addRow("NaN position")
            << SceneChange([](Scene &s) { s.position = std::numeric_limits<double>::quiet_NaN(); }) << false;
        QTest::addRow("youtube cover list") << SceneChange([](Scene &s) { s.overlaysHeldBack << 2; }) << false;
        // The entries go in again in reverse key order: the content is the same, so the order of
        // insertion must not count.
        QTest::addRow("hash in another insertion order") << SceneChange([](Scene &s) {
            const QHash<QUuid, SceneInput> old = s.inputs;
            QHash<QUuid, SceneInput> rebuilt;
            const QList<QUuid> keys = old.keys();
            for (auto it = keys.crbegin(); it != keys.crend(); ++it)
                rebuilt.insert(*it, old.value(*it));
            s.inputs = rebuilt;
        }) << true;
        QTest::addRow("an input's zoom") << SceneChange([](Scene &s) { s.inputs[s.input].position.zoomX = 0.5; })
                                         << false;
    }
    void changesThatCount()
    {
        QFETCH(SceneChange, change);
        QFETCH(bool, equal);
        const Scene original = sampleScene();
        Scene changed = original;
        // Writing to the copy detaches the lists it shares with original, which therefore stays as
        // it was for the comparison.
        change(changed);
        QCOMPARE(changed == original, equal);
    }

    // NaN is unequal to itself, so such a scene looks changed at each comparison, even against an
    // exact copy.
    void nanSceneIsUnequalToItsOwnCopy()
    {
        Scene scene = sampleScene();
        scene.position = std::numeric_limits<double>::quiet_NaN();
        const Scene copy = scene;
        QVERIFY(!(copy == scene));
    }

    void layerTemplateCountsOnlyWhenBothHaveOne()
    {
        SceneInput a, b;
        // A template position without its flag is ignored, so 0.3 against the default still
        // compares equal. With the flag on one side the flags differ; with it on both sides the
        // positions count, until b gets 0.3 as well.
        a.layers[0].templatePosition.zoomX = 0.3;
        QVERIFY(a == b);
        QVERIFY(a.equalPicture(b));
        a.layers[0].hasTemplate = true;
        QVERIFY(!(a == b));
        b.layers[0].hasTemplate = true;
        QVERIFY(!(a == b));
        b.layers[0].templatePosition.zoomX = 0.3;
        QVERIFY(a == b);
    }

    void predicates_data()
    {
        QTest::addColumn<int>("row");
        // The 9 has to match the number of entries in cases below, since the row is used as an
        // index into it.
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%d", i) << i;
    }
    void predicates()
    {
        QFETCH(int, row);
        struct Case
        {
            const char *what;
            std::function<void(SceneInput &)> change;
            bool adjusted, layered, geometry;
        };
        // The three answers are independent of each other. A new VideoEffect is enabled by
        // default, which is why only the disabled case sets the flag.
        const Case cases[] = {
            {"default", [](SceneInput &) {}, false, false, false},
            {"disabled effect", [](SceneInput &s) { s.effects << VideoEffect(); s.effects[0].enabled = false; }, false,
             false, false},
            {"enabled effect", [](SceneInput &s) { s.effects << VideoEffect(); }, true, false, false},
            {"luma key", [](SceneInput &s) { s.key.lumaKey = 1; }, true, false, false},
            {"visible layer without input", [](SceneInput &s) { s.layers[2].visible = true; }, false, false, false},
            {"layer with input", [](SceneInput &s) { s.layers[2].input = QUuid::createUuid(); }, false, true, false},
            {"crop edges with flag off",
             [](SceneInput &s) {
                 // With the flag off, edges of 0.2 and 0.8 crop nothing, so no geometry is needed.
                 s.position.crop = false;
                 s.position.cropX1 = 0.2;
                 s.position.cropX2 = 0.8;
             },
             false, false, false},
            {"rotation origin only", [](SceneInput &s) { s.position.rotateOriginX = 1; }, false, false, false},
            {"aspect mode", [](SceneInput &s) { s.aspectMode = 1; }, false, false, true},
        };
        const Case &c = cases[row];
        SceneInput input;
        c.change(input);
        // Rows carry only numbers, so the text in what is needed to tell which case failed.
        QVERIFY2(input.hasAdjustments() == c.adjusted, c.what);
        QVERIFY2(input.hasAssignedLayer() == c.layered, c.what);
        QVERIFY2(input.needsGeometry() == c.geometry, c.what);
    }
};

VASK_TEST_CLASS(SceneRecordsTest)
#include "tst_scenerecords.moc"
