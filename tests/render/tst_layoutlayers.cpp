/*
 * Checks which background, tag and guide pictures LayoutLayers::onFrame puts into the media cache
 * for layout inputs, and when it redraws or removes them. A test edits the runtime's frame state
 * or the engine state, calls onFrame, then looks the layers up in the cache by an id made from the
 * input key and the layer kind. Nothing is updated until onFrame runs, so each change needs its
 * own call before a check. Serials show redraws: an unchanged serial means that the picture was
 * kept.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "layouts/layoutpictures.h"
#include "layouts/layoutsmodule.h"
#include "news/newsmodule.h"
#include "layouts/layoutruntime.h"
#include "render/layoutlayers.h"
#include "render/mediacache.h"
#include "renderfixture.h"

#include <QSet>
#include <QTest>

using namespace kelm;
using namespace rendertest;

namespace {

// The values go straight into layoutLayerId as the kind, so their order must match the 0 to 4 that
// it accepts.
enum { GraphicLayer, SolidLayer, TintLayer, TagsLayer, GuidesLayer };

// Three Colour inputs on a 960x540 output; the first two have a multi-box layout.
struct LayoutProduction : Production
{
    std::shared_ptr<news::LayoutRuntime> runtime = std::make_shared<news::LayoutRuntime>();
    // Members are built in declaration order, and layers takes both module references in its
    // constructor, so the two modules must stay above it.
    news::NewsModule &news = addModule<news::NewsModule>();
    news::LayoutsModule &layouts = addModule<news::LayoutsModule>();
    LayoutLayers layers;

    // Input 3 gets no preset and serves as the input without a layout. The runtime is attached
    // after layers has been built, and a test may still remove it before the first onFrame.
    LayoutProduction()
        : Production({Qt::red, Qt::green, Qt::blue}, QSize(960, 540)), layers(*engine, news, layouts, *cache)
    {
        layouts.runtime = runtime;
        input(1).newsGraphics.layout.preset = QStringLiteral("two-up");
        input(2).newsGraphics.layout.preset = QStringLiteral("two-up");
    }
    // Subscripting creates a default state when the input has none, so merely calling this gives
    // the input a frame entry.
    news::LayoutFrameState &frame(int n) { return runtime->frames[key(n)].frame; }
    QUuid layer(int n, int kind) const { return news::layoutLayerId(key(n), kind); }
    bool published(int n, int kind) const { return cache->keys().contains(layer(n, kind)); }
    // Collects kinds in ascending order, so expected lists have to follow the order of the enum.
    QList<int> publishedKinds(int n) const
    {
        QList<int> kinds;
        for (int kind = GraphicLayer; kind <= GuidesLayer; ++kind) {
            if (published(n, kind))
                kinds << kind;
        }
        return kinds;
    }
    quint64 serial(int n, int kind) const { return cache->serial(layer(n, kind)); }
};

news::LayoutTag nameTag(const QString &name, const QRectF &rect)
{
    news::LayoutTag tag;
    tag.name = name;
    tag.line = QStringLiteral("기자");
    tag.rect = rect;
    return tag;
}

} // namespace

class LayoutLayersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without a layout runtime every layout input shows the default graphic background.
    void defaultFrameShowsTheGraphicBackground()
    {
        LayoutProduction p;
        p.layouts.runtime.reset();
        p.layers.onFrame();
        QCOMPARE(p.publishedKinds(1), QList<int>{GraphicLayer});
        QCOMPARE(p.publishedKinds(2), QList<int>{GraphicLayer});
        // No preset means no layout, so not even the default background is published.
        QVERIFY(p.publishedKinds(3).isEmpty());
        const QImage &picture = p.cache->image(p.layer(1, GraphicLayer));
        QCOMPARE(picture.size(), QSize(960, 540));
        const news::NewsTheme theme = p.news.newsTheme();
        // Left of the diagonal bands and past most of the highlight: the backdrop itself.
        QVERIFY2(pixelNear(picture, 325, 525, theme.backdropA, 8), qPrintable(describePixel(picture, 325, 525)));
        // Inside the second band the backdrop is tinted towards backdropB.
        QVERIFY(!pixelNear(picture, 940, 270, theme.backdropA, 4));
    }

    void backgroundKindsAndTheirPictures_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QColor>("expected"); // of the solid or tint picture; invalid: not checked
        // Expected colours come from the navy theme while the production sets no theme of its own,
        // so these rows rely on navy being the default.
        const news::NewsTheme navy = news::findTheme(QStringLiteral("vask.navy"));
        QColor tint = navy.backdropA;
        // Alpha 0.55 is 140 of 255; the test compares it exactly, apart from the colour tolerance.
        tint.setAlphaF(0.55f);
        QTest::addRow("none") << 0 << QColor() << QList<int>{} << QColor();
        QTest::addRow("graphic") << 1 << QColor() << QList<int>{GraphicLayer} << QColor();
        // For a blur the layer holds just the translucent tint.
        QTest::addRow("blur") << 2 << QColor() << QList<int>{TintLayer} << tint;
        QTest::addRow("studio") << 3 << QColor() << QList<int>{} << QColor();
        QTest::addRow("solid") << 4 << QColor() << QList<int>{SolidLayer} << navy.surface2;
        // An own colour replaces the theme's surface2 for a solid background; the last row shows
        // that the blur tint does not take it.
        QTest::addRow("solid, own colour") << 4 << QColor(200, 40, 90) << QList<int>{SolidLayer} << QColor(200, 40, 90);
        QTest::addRow("blur ignores own colour") << 2 << QColor(200, 40, 90) << QList<int>{TintLayer} << tint;
    }

    void backgroundKindsAndTheirPictures()
    {
        QFETCH(int, background);
        QFETCH(QColor, colour);
        QFETCH(QList<int>, kinds);
        QFETCH(QColor, expected);
        LayoutProduction p;
        p.frame(1).background = background;
        p.frame(1).colour = colour;
        p.layers.onFrame();
        QCOMPARE(p.publishedKinds(1), kinds);
        if (!expected.isValid())
            return;
        // kinds.first() needs a non-empty list, which holds because rows with a valid expected
        // colour name exactly one kind.
        const QImage &picture = p.cache->image(p.layer(1, kinds.first()));
        QCOMPARE(picture.size(), QSize(16, 9)); // stretched by the compositors
        QVERIFY2(pixelNear(picture, 8, 4, expected, 2), qPrintable(describePixel(picture, 8, 4)));
        QCOMPARE(qAlpha(picture.pixel(8, 4)), expected.alpha());
    }

    // Graphic to solid while the change fades: both layers until the fade ends.
    void fadeKeepsTheOldBackgroundUntilItEnds()
    {
        LayoutProduction p;
        // Publishes the default graphic first, so that there is an earlier serial to compare with
        // once the fade starts.
        p.layers.onFrame();
        const quint64 graphic = p.serial(1, GraphicLayer);
        news::LayoutFrameState &f = p.frame(1);
        f.background = 4;
        f.fading = true;
        // Background 1 is the graphic, so its layer stays in use until the fade ends although the
        // frame already asks for 4, the solid.
        f.fadingFrom = 1;
        p.layers.onFrame();
        QCOMPARE(p.publishedKinds(1), (QList<int>{GraphicLayer, SolidLayer}));
        QCOMPARE(p.serial(1, GraphicLayer), graphic); // its key text did not change
        const quint64 solid = p.serial(1, SolidLayer);
        f.fading = false;
        p.layers.onFrame();
        QCOMPARE(p.publishedKinds(1), QList<int>{SolidLayer});
        // The end of the fade removes the old layer and must not redraw the new one.
        QCOMPARE(p.serial(1, SolidLayer), solid);
    }

    void unchangedFramesDrawNothing()
    {
        LayoutProduction p;
        p.frame(1).tags = {nameTag(QStringLiteral("김기자"), QRectF(96, 900, 400, 60))};
        p.frame(1).tagArea = QRectF(96, 900, 400, 60);
        p.runtime->sizeGuides = true;
        // Guides need both the size guides flag and the input in preview; without either, the
        // third layer would be missing below.
        p.engine->mutableState().preview = p.key(1);
        p.frame(1).framingGuides = {news::FramingGuide{true, false, 400, 200, 480, 58, 1, QRectF(0, 0, 960, 1080),
                                                       QRectF(0, 128, 960, 764)}};
        p.layers.onFrame();
        QCOMPARE(p.publishedKinds(1), (QList<int>{GraphicLayer, TagsLayer, GuidesLayer}));
        // The cache-wide serial covers every layer at once, so one comparison catches a redraw of
        // the graphic, the tags or the guides.
        const quint64 serial = p.cache->cacheSerial();
        p.layers.onFrame();
        // Marks the engine as changed without altering anything, so a redraw here would mean that
        // drawing follows the notification and not the content.
        p.engine->markChanged();
        p.layers.onFrame();
        QCOMPARE(p.cache->cacheSerial(), serial);

        // A theme change that keeps the five background colours redraws no background or guides.
        p.engine->mutableState().newsGraphics.accent = QColor(10, 200, 10);
        p.layers.onFrame();
        QCOMPARE(p.cache->cacheSerial(), serial);
        // Another theme does change the background colours, so both the graphic and the guides
        // must get serials beyond the earlier cache-wide value.
        p.engine->mutableState().newsGraphics.theme = QStringLiteral("vask.dark");
        p.layers.onFrame();
        QVERIFY(p.serial(1, GraphicLayer) > serial);
        QVERIFY(p.serial(1, GuidesLayer) > serial);
    }

    void tagsCoverTheirAreaAndRedrawOnAnyFrameChange()
    {
        LayoutProduction p;
        news::LayoutFrameState &f = p.frame(1);
        f.tags = {nameTag(QStringLiteral("이앵커"), QRectF(97, 901, 401, 60))};
        // Layout rectangles use 1920 by 1080 units, twice this output, so odd numbers fall on half
        // pixels. Rounded outwards, x runs from 48 to 249 and y from 450 to 481, which gives 201
        // by 31.
        f.tagArea = QRectF(97, 901, 401, 60);
        p.layers.onFrame();
        const QImage &tags = p.cache->image(p.layer(1, TagsLayer));
        // 48.5..249 x 450.5..480.5 output pixels: floor the start, ceil the end
        QCOMPARE(tags.size(), QSize(201, 31));
        QVERIFY(qAlpha(tags.pixel(100, 15)) > 200); // the bar
        const quint64 drawn = p.serial(1, TagsLayer);

        f.animating = true; // not shown in the picture, still a change
        p.layers.onFrame();
        QVERIFY(p.serial(1, TagsLayer) > drawn);

        // Without tags the layer is removed, unlike the case below where tags exist but have no
        // area.
        f.tags.clear();
        p.layers.onFrame();
        QVERIFY(!p.published(1, TagsLayer));

        // Tags without a valid area are published as the null picture they draw.
        f.tags = {nameTag(QStringLiteral("박"), QRectF(0, 0, 10, 10))};
        f.tagArea = QRectF();
        p.layers.onFrame();
        QVERIFY(p.published(1, TagsLayer));
        QVERIFY(p.cache->image(p.layer(1, TagsLayer)).isNull());
    }

    void framingGuidesFollowThePreview()
    {
        LayoutProduction p;
        // Both inputs get identical guides, so what is published depends on the flag and the
        // preview alone.
        for (int n : {1, 2})
            p.frame(n).framingGuides = {news::FramingGuide{true, false, 400, 200, 480, 0, 0, QRectF(0, 0, 960, 1080),
                                                           QRectF(0, 128, 960, 764)}};
        p.engine->mutableState().preview = p.key(1);
        p.layers.onFrame();
        QVERIFY(!p.published(1, GuidesLayer)); // size guides are off

        p.runtime->sizeGuides = true;
        p.layers.onFrame();
        QVERIFY(p.published(1, GuidesLayer));
        QVERIFY(!p.published(2, GuidesLayer));
        const QImage &guides = p.cache->image(p.layer(1, GuidesLayer));
        QCOMPARE(guides.size(), QSize(960, 540));
        // Output (240, 30) is (480, 60) in layout units: inside the box, which spans x 0 to 960,
        // and above the inner area starting at 128. Output x 700 is 1400, beyond the box.
        QVERIFY(qAlpha(guides.pixel(240, 30)) > 0);    // the dark band above y 128
        QCOMPARE(qAlpha(guides.pixel(700, 300)), 0);  // outside the box

        // Moving the preview must remove the old input's guides in the same pass that publishes
        // the new ones.
        p.engine->mutableState().preview = p.key(2);
        p.layers.onFrame();
        QVERIFY(!p.published(1, GuidesLayer));
        QVERIFY(p.published(2, GuidesLayer));

        p.engine->mutableState().preview = p.key(3); // no layout: nobody shows guides
        p.layers.onFrame();
        QVERIFY(!p.published(2, GuidesLayer));
    }

    void clearedLayoutOrRemovedInputDropsEveryLayer()
    {
        LayoutProduction p;
        p.frame(1).tags = {nameTag(QStringLiteral("최"), QRectF(96, 900, 300, 60))};
        p.frame(1).tagArea = QRectF(96, 900, 300, 60);
        p.layers.onFrame();
        QCOMPARE(p.publishedKinds(1), (QList<int>{GraphicLayer, TagsLayer}));
        QCOMPARE(p.publishedKinds(2), QList<int>{GraphicLayer});

        // An empty preset means no layout, which drops the tags as well as the background even
        // though the runtime still holds tags for this input.
        p.input(1).newsGraphics.layout.preset.clear();
        p.layers.onFrame();
        QVERIFY(p.publishedKinds(1).isEmpty());

        // Taken before the removal, because the id is made from the key of the input that is about
        // to go. Index 1 in the next step is the second input.
        const QUuid secondGraphic = p.layer(2, GraphicLayer);
        p.engine->mutableState().inputs.removeAt(1);
        p.layers.onFrame();
        QVERIFY(!p.cache->keys().contains(secondGraphic));
        // Published layers are not inputs: the cache's input sync keeps them until dropped.
        p.input(1).newsGraphics.layout.preset = QStringLiteral("solo");
        p.layers.onFrame();
        p.cache->syncInputs();
        QVERIFY(p.published(1, GraphicLayer));
    }

    void dividersDrawnBetweenFacingBoxes_data()
    {
        QTest::addColumn<QRectF>("second");
        QTest::addColumn<int>("lines");
        const QRectF first(100, 100, 800, 600);
        // The first box ends at x 900 and y 700. A gap of up to 32 with more than 40 of shared
        // edge gives a line: here the second box starts at y 659, so 700 - 659 = 41 is shared. The
        // rows for 33 apart and for exactly 40 sit just outside those limits.
        QTest::addRow("32 apart, 41 overlap") << QRectF(first.right() + 32, 700 - 41, 800, 600) << 1;
        QTest::addRow("33 apart") << QRectF(first.right() + 33, 100, 800, 600) << 0;
        QTest::addRow("overlap of exactly 40") << QRectF(first.right() + 16, 700 - 40, 800, 600) << 0;
        QTest::addRow("touching") << QRectF(first.right(), 100, 800, 600) << 1;
        // The gap can also be horizontal: 708 - 700 = 8, with the full width of 800 shared.
        QTest::addRow("below, 8 apart") << QRectF(100, 708, 800, 200) << 1;
    }

    void dividersDrawnBetweenFacingBoxes()
    {
        QFETCH(QRectF, second);
        QFETCH(int, lines);
        // Has to equal the box in the data function, as the rows place the second box relative to
        // it.
        const QRectF first(100, 100, 800, 600);
        QCOMPARE(news::boxGapLines({first, second}).size(), lines);
    }

    void dividersMakeTheSolidBackgroundFullSize()
    {
        LayoutProduction p;
        news::LayoutFrameState &f = p.frame(1);
        f.background = 4;
        f.dividers = true;
        // The boxes leave a gap from 952 to 968 whose middle, 960, is output column 480. A line
        // there cannot be shown by the 16 by 9 picture that a plain solid uses, hence the full
        // output size.
        f.boxRects = {QRectF(0, 0, 952, 1080), QRectF(968, 0, 952, 1080)};
        p.layers.onFrame();
        const QImage &solid = p.cache->image(p.layer(1, SolidLayer));
        QCOMPARE(solid.size(), QSize(960, 540));
        const news::NewsTheme theme = p.news.newsTheme();
        QVERIFY(pixelNear(solid, 200, 270, theme.surface2, 1));
        QVERIFY(!pixelNear(solid, 480, 270, theme.surface2, 1)); // the divider at x 960
        const quint64 drawn = p.serial(1, SolidLayer);
        // The box shrinks on its far side, so the gap and the divider stay where they were, yet
        // the picture is redrawn because the key compares the boxes themselves.
        f.boxRects[1].setWidth(900); // the background key holds the boxes while dividers are on
        p.layers.onFrame();
        QVERIFY(p.serial(1, SolidLayer) > drawn);
    }

    void layerKeysDifferByKindAndInput()
    {
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();
        QSet<QUuid> keys;
        for (int kind = 0; kind <= 4; ++kind)
            keys << news::layoutLayerId(a, kind) << news::layoutLayerId(b, kind);
        // Two inputs times five kinds give ten ids if none collide. Equal arguments must give the
        // same id again, since layers are looked up by recomputing it, and a kind outside 0 to 4
        // gives a null id.
        QCOMPARE(keys.size(), 10);
        QCOMPARE(news::layoutLayerId(a, 4), news::layoutLayerId(a, 4));
        QVERIFY(news::layoutLayerId(a, 5).isNull());
        QVERIFY(news::layoutLayerId(a, -1).isNull());
    }
};

VASK_TEST_CLASS(LayoutLayersTest)
#include "tst_layoutlayers.moc"
