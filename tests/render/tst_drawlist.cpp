/*
 * Checks the geometry and ordering behind the draw list: how transitions, overlays, borders,
 * mirroring and input positions turn into quads, clips and opacities. The first class feeds
 * effects and whole scenes to transitionItems and buildDrawList and inspects the returned items.
 * The second covers positionCorners, aspectBox and the painted result of drawPositioned. Corners
 * are compared after projection onto a 1 by 1 frame, so expected values are fractions of the frame
 * with y pointing down.
 */
#include "common/testmain.h"
#include "render/video/drawlist.h"
#include "render/video/positiongeometry.h"

#include <QPainter>
#include <QTest>
#include <cmath>

using namespace kelm;
using namespace kelm::video;

// Lets InputPosition be a column of a data-driven test. The macro has to stand outside any
// namespace and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(kelm::InputPosition)

namespace {

// The whole frame in fractions, used both as destination and as source area.
const QRectF fullRect(0, 0, 1, 1);
const double wide = 16.0 / 9.0;

// A corner takes three consecutive floats in points, hence the step of 3. The order runs
// clockwise: 0 top left, 1 top right, 2 bottom right, 3 bottom left.
QPointF corner(const DrawItem &item, int i)
{
    return projectDrawPoint(item.points.data() + i * 3, QSizeF(1, 1));
}

QPointF positionCorner(const PositionCorners &c, int i)
{
    return projectDrawPoint(c.points.data() + i * 3, QSizeF(1, 1));
}

// Uses an absolute tolerance per axis because many expected coordinates are 0, where a relative
// comparison such as qFuzzyCompare does not work.
bool near(QPointF a, QPointF b, double tolerance = 1e-4)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

// Leaves destination, crop and border at the SceneItem defaults, so a test sets just what it wants
// to differ.
SceneItem overlay(const QUuid &input, const QString &effect, double level)
{
    SceneItem item;
    item.number = 1;
    item.input = input;
    item.effect = effect;
    item.level = level;
    return item;
}

} // namespace

class DrawListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Overlay items come from a null input, so fades are not additive.
    void overlayTransitions_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("mode");
        // A cut ignores the level for opacity: 0.2 still gives 1.0, where the fade in the next row
        // gives 0.2.
        QTest::addRow("cut at 0.2 is full") << "Cut" << 0.2 << 1 << 1.0 << 0;
        QTest::addRow("fade at 0.2") << "Fade" << 0.2 << 1 << 0.2 << 0;
        QTest::addRow("lower case is unknown, a fade") << "fade" << 0.2 << 1 << 0.2 << 0;
        QTest::addRow("stinger is a cut") << "Stinger1" << 0.2 << 1 << 1.0 << 0;
        QTest::addRow("lower-case stinger fades") << "stinger1" << 0.2 << 1 << 0.2 << 0;
        // For rows with a count of 0 the opacity and mode columns are placeholders that the test
        // does not read.
        QTest::addRow("zoom below half draws nothing") << "Zoom" << 0.4 << 0 << 0.0 << 0;
        QTest::addRow("fly at 0 adds nothing") << "Fly" << 0.0 << 0 << 0.0 << 0;
    }
    void overlayTransitions()
    {
        QFETCH(QString, effect);
        QFETCH(double, level);
        QFETCH(int, count);
        QFETCH(double, opacity);
        QFETCH(int, mode);
        const QUuid in = QUuid::createUuid();
        const QList<DrawItem> items = transitionItems(effect, level, QUuid(), in, fullRect, fullRect, wide);
        QCOMPARE(items.size(), count);
        // Calling first() on an empty list is not allowed, so rows that draw nothing stop at the
        // count.
        if (count > 0) {
            QCOMPARE(items.first().input, in);
            QVERIFY(qFuzzyCompare(items.first().opacity, float(opacity)));
            QCOMPARE(items.first().mode, mode);
        }
    }

    void mainFadeIsAdditiveAlphaFadeIsNot()
    {
        const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
        const QList<DrawItem> fade = transitionItems("Fade", 0.5, a, b, fullRect, fullRect, wide);
        QCOMPARE(fade.size(), 2);
        // The outgoing picture is dimmed to 0.5 and the incoming one carries mode 1; AlphaFade at
        // the same level leaves the incoming item at mode 0.
        QCOMPARE(fade.at(0).opacity, 0.5f);
        QCOMPARE(fade.at(1).mode, 1);
        const QList<DrawItem> alpha = transitionItems("AlphaFade", 0.5, a, b, fullRect, fullRect, wide);
        QCOMPARE(alpha.at(1).mode, 0);
    }

    void zoomAtThreeQuartersCoversTheMiddleHalf()
    {
        const QRectF destination(0.2, 0.2, 0.4, 0.4);
        const QList<DrawItem> items = transitionItems("Zoom", 0.75, QUuid(), QUuid::createUuid(), destination,
                                                      fullRect, wide);
        QCOMPARE(items.size(), 1);
        // The destination spans 0.2 to 0.6 on both axes with its centre at 0.4. Half of its size
        // is 0.2, which puts the corners at 0.3 and 0.5. The clip stays the full destination and
        // does not shrink with the picture.
        QVERIFY(near(corner(items.first(), 0), QPointF(0.3, 0.3)));
        QVERIFY(near(corner(items.first(), 2), QPointF(0.5, 0.5)));
        QCOMPARE(items.first().clip, destination);
    }

    void wipeAtZeroShowsOnlyTheOutgoing()
    {
        const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
        const QList<DrawItem> items = transitionItems("Wipe", 0, a, b, fullRect, fullRect, wide);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).clip, QRectF(0, 0, 1, 1));
        QCOMPARE(items.at(1).clip.width(), 0.0);
        // QRectF counts as null when both width and height are 0, so the incoming clip must keep
        // its height even though its width is 0.
        QVERIFY(!items.at(1).clip.isNull());
    }

    void cubeFacesAtTheEnds()
    {
        const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
        const QList<DrawItem> start = transitionItems("Cube", 0, a, b, fullRect, fullRect, wide);
        // At either end one face fills the frame and the other is left out; both are listed
        // halfway through.
        QCOMPARE(start.size(), 1);
        QCOMPARE(start.first().input, a);
        QVERIFY(near(corner(start.first(), 0), QPointF(0, 0)));
        QVERIFY(near(corner(start.first(), 2), QPointF(1, 1)));
        const QList<DrawItem> end = transitionItems("Cube", 1, a, b, fullRect, fullRect, wide);
        QCOMPARE(end.size(), 1);
        QCOMPARE(end.first().input, b);
        QVERIFY(near(corner(end.first(), 0), QPointF(0, 0)));
        QVERIFY(near(corner(end.first(), 2), QPointF(1, 1)));
        QCOMPARE(transitionItems("Cube", 0.5, a, b, fullRect, fullRect, wide).size(), 2);
    }

    void flyEndsOnTheFullFrame()
    {
        const QList<DrawItem> items = transitionItems("FlyRotate", 1, QUuid::createUuid(), QUuid::createUuid(),
                                                      fullRect, fullRect, wide);
        QCOMPARE(items.size(), 2);
        // Checking top right and bottom left as well as the item count shows that the rotation has
        // finished upright and unmirrored at level 1.
        QVERIFY(near(corner(items.at(1), 1), QPointF(1, 0)));
        QVERIFY(near(corner(items.at(1), 3), QPointF(0, 1)));
    }

    void sceneOrderBorderMirrorAndFade()
    {
        Scene scene;
        scene.input = QUuid::createUuid();
        SceneItem pip = overlay(QUuid::createUuid(), "Cut", 1.0);
        pip.destination = QRectF(0.5, 0.5, 0.25, 0.25);
        pip.crop = QRectF(0.1, 0, 0.5, 1);
        // Thickness is in lines of a 1080-line frame: 10.8 / 1080 is 0.01 of the height.
        // Horizontally that is divided by the aspect, 0.01 / (16/9) = 0.005625, so the border has
        // equal width on screen on all sides.
        pip.borderThickness = 10.8;
        pip.borderColour = Qt::yellow;
        // Of these three the pip alone is drawn: the second item is a fade at level 0 and the
        // third has a null input.
        scene.items << pip << overlay(QUuid::createUuid(), "Fade", 0.0) << overlay(QUuid(), "Cut", 1.0);
        SceneItem fullFrame = overlay(QUuid::createUuid(), "Cut", 1.0);
        // An overlay that fills the frame gets no border item even with a thickness set, which is
        // why the list holds five entries and not six.
        fullFrame.borderThickness = 5;
        scene.items << fullFrame;
        scene.mirroredInputs << pip.input;
        // Deliberately above 1, to check that the opacity of the black item is held at 1.
        scene.fadeToBlackLevel = 1.5;
        const QList<DrawItem> list = buildDrawList(scene, wide);
        QCOMPARE(list.size(), 5); // main, border, pip, full-frame overlay without border, black
        QCOMPARE(list.at(0).input, scene.input);
        QVERIFY(list.at(1).input.isNull());
        QCOMPARE(list.at(1).colour, QColor(Qt::yellow));
        // The border is a plain coloured item with a null input, placed before its picture so that
        // the picture covers its middle.
        QVERIFY(near(corner(list.at(1), 0), QPointF(0.5 - 0.01 / wide, 0.49)));
        QCOMPARE(list.at(2).input, pip.input);
        // Mirrored: left and right corners swapped, the crop mirrored in the picture.
        QVERIFY(near(corner(list.at(2), 0), QPointF(0.75, 0.5)));
        QVERIFY(near(corner(list.at(2), 1), QPointF(0.5, 0.5)));
        // The crop spans 0.1 to 0.6 of the picture; mirrored, it starts at 1 - 0.6 = 0.4 and keeps
        // its width of 0.5.
        QVERIFY(qFuzzyCompare(list.at(2).source.x(), 0.4));
        QVERIFY(qFuzzyCompare(list.at(2).source.width(), 0.5));
        QCOMPARE(list.at(3).input, fullFrame.input);
        QVERIFY(list.at(4).input.isNull());
        QCOMPARE(list.at(4).opacity, 1.0f);
    }

    void squareToQuadRejectsDegenerateQuads()
    {
        // Four equal points enclose no area, so no mapping from the square exists and the result
        // is empty.
        QVERIFY(!squareToQuadWeights({QPointF(0.5, 0.5), QPointF(0.5, 0.5), QPointF(0.5, 0.5), QPointF(0.5, 0.5)}));
        const auto square = squareToQuadWeights({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)});
        QVERIFY(square);
        QCOMPARE((*square)[5], 1.0f);
    }
};

class PositionGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows stream a copy of p, so the same variable can be reused; resetting it to InputPosition()
    // keeps one row's setting out of the next.
    void cornersOfPositions_data()
    {
        QTest::addColumn<InputPosition>("position");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QPointF>("topLeft");
        QTest::addColumn<QPointF>("bottomRight");
        InputPosition p;
        QTest::addRow("identity") << p << wide << QPointF(0, 0) << QPointF(1, 1);
        // Pan counts in half frames: 2 moves the picture by one full width.
        p.panX = 2;
        QTest::addRow("pan x 2 is one width right") << p << wide << QPointF(1, 0) << QPointF(2, 1);
        p = InputPosition();
        // Positive pan goes up while frame y grows downwards, so the expected top edge is -1.
        p.panY = 2;
        QTest::addRow("pan y 2 is one height up") << p << wide << QPointF(0, -1) << QPointF(1, 0);
        p = InputPosition();
        // The origin matters once there is a rotation to turn about it.
        p.rotateOriginX = 1;
        QTest::addRow("origin alone changes nothing") << p << wide << QPointF(0, 0) << QPointF(1, 1);
        p = InputPosition();
        p.cropX1 = 0.5;
        QTest::addRow("crop keeps the right half in place") << p << wide << QPointF(0.5, 0) << QPointF(1, 1);
        // cropX1 is still 0.5 here, so this row shows that the flag switches the crop off without
        // clearing its values.
        p.crop = false;
        QTest::addRow("crop flag off") << p << wide << QPointF(0, 0) << QPointF(1, 1);
        p = InputPosition();
        p.sourceRotation = 90;
        // A quarter turn clockwise, shrunk by 9/16: top-left lands at the top right.
        const double half = 0.5 * 9.0 / 16.0;
        // With half = 0.28125 the top left lands at x 0.5 + 0.158 = 0.658 and y 0.5 - 0.5 = 0, so
        // the turned picture just fills the height. On a square frame, in the next row, no
        // shrinking is needed.
        QTest::addRow("source rotation 90") << p << wide << QPointF(0.5 + half * 9.0 / 16.0, 0.5 - half * 16.0 / 9.0)
                                            << QPointF(0.5 - half * 9.0 / 16.0, 0.5 + half * 16.0 / 9.0);
        QTest::addRow("source rotation 90 on a square") << p << 1.0 << QPointF(1, 0) << QPointF(0, 1);
    }
    void cornersOfPositions()
    {
        QFETCH(InputPosition, position);
        QFETCH(double, aspect);
        QFETCH(QPointF, topLeft);
        QFETCH(QPointF, bottomRight);
        const PositionCorners c = positionCorners(position, aspect, true, fullRect, fullRect);
        QVERIFY2(near(positionCorner(c, 0), topLeft), qPrintable(QStringLiteral("%1,%2").arg(positionCorner(c, 0).x()).arg(positionCorner(c, 0).y())));
        QVERIFY2(near(positionCorner(c, 2), bottomRight), qPrintable(QStringLiteral("%1,%2").arg(positionCorner(c, 2).x()).arg(positionCorner(c, 2).y())));
    }

    void rotateY90IsEdgeOnAndBehindTheViewerStaysFinite()
    {
        InputPosition p;
        p.rotateY = 90;
        const PositionCorners c = positionCorners(p, wide, true, fullRect, fullRect);
        // Edge on, the quad collapses to a vertical line, so all four corners share one x.
        for (int i = 1; i < 4; ++i)
            QVERIFY(std::abs(positionCorner(c, i).x() - positionCorner(c, 0).x()) < 1e-4);
        p.rotateY = 0;
        p.rotateX = 80;
        // Tilting by 80 degrees at five times the height would carry one edge past the viewer. The
        // third float of a corner must stay at 0.05 or more, since projecting with zero or a
        // negative value would give infinite or flipped points.
        p.zoomY = 5;
        const PositionCorners far = positionCorners(p, wide, true, fullRect, fullRect);
        for (int i = 0; i < 4; ++i)
            QVERIFY(far.points[i * 3 + 2] >= 0.05f - 1e-6f);
    }

    void aspectBoxes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QRectF>("box");
        QTest::addRow("none") << 0 << wide << QRectF(0, 0, 1, 1);
        // A 4:3 picture on 16:9 takes (4/3) / (16/9) = 0.75 of the width, leaving 0.125 on each
        // side. The last row has the same ratio, applied to the height.
        QTest::addRow("4:3 on 16:9 pillar box") << 1 << wide << QRectF(0.125, 0, 0.75, 1);
        QTest::addRow("16:9 on 16:9") << 2 << wide << QRectF(0, 0, 1, 1);
        QTest::addRow("16:9 on 4:3 letter box") << 3 << 4.0 / 3.0 << QRectF(0, 0.125, 1, 0.75);
    }
    void aspectBoxes()
    {
        QFETCH(int, mode);
        QFETCH(double, aspect);
        QFETCH(QRectF, box);
        QCOMPARE(aspectBox(mode, aspect), box);
    }

    // Border and rounded corners are for layers only; a mirrored picture flips in its place.
    void layerBorderAndMirror()
    {
        QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::blue);
        // Red on the left and blue on the right make a horizontal flip visible.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 50; ++x)
                picture.setPixelColor(x, y, Qt::red);
        InputPosition p = defaultLayerPosition();
        p.border = true;
        p.borderThickness = 4;
        p.borderColour = Qt::green;
        const auto draw = [&](bool own, bool mirror) {
            QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
            target.fill(Qt::transparent);
            QPainter painter(&target);
            drawPositioned(painter, picture, p, own, mirror, QSizeF(100, 100), QSize(100, 100), fullRect, fullRect);
            return target;
        };
        const QImage layer = draw(false, false);
        // Column 1 lies within the border and column 10 clear of it. The same position drawn with
        // own set shows red at column 1, so the border setting is ignored there.
        QCOMPARE(layer.pixelColor(1, 50), QColor(Qt::green));
        QCOMPARE(layer.pixelColor(10, 50), QColor(Qt::red));
        const QImage own = draw(true, false);
        QCOMPARE(own.pixelColor(1, 50), QColor(Qt::red));
        const QImage mirrored = draw(true, true);
        QCOMPARE(mirrored.pixelColor(10, 50), QColor(Qt::blue));
        QCOMPARE(mirrored.pixelColor(90, 50), QColor(Qt::red));
    }
};

// Both classes use the single moc file included below, which holds the generated code for the
// Q_OBJECT classes of this source.
VASK_TEST_CLASS(DrawListTest)
VASK_TEST_CLASS(PositionGeometryTest)
#include "tst_drawlist.moc"
