/*
 * Checks that news graphics reach the media cache as finished pictures and are redrawn when their
 * own content changes. The credit cases share one path: write a source credit into an input's
 * state, call onFrame(), then look up the picture by the id derived from the input's key. Redraws
 * show in two counters, the serial of one picture and the serial of the whole cache, noted before
 * a change and compared after the next frame. State is written directly, so after the first frame
 * a case also signals its change, except for the news date. The last two cases call layout
 * functions and need no production.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "news/newsmodule.h"
#include "news/newspictures.h"
#include "news/newsruntime.h"
#include "news/sourcecreditbadge.h"
#include "render/mediacache.h"
#include "render/newslayers.h"
#include "renderfixture.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace kelm;
using namespace rendertest;

namespace {

// Kind 3 makes the layout produce the label "출처", which creditIsPublishedAtItsBoxSize() checks;
// the provider becomes the text beside it.
news::SourceInfo providerCredit(const QString &provider)
{
    news::SourceInfo info;
    info.kind = 3; // "출처"
    info.provider = provider;
    return info;
}

// A production of three Colour inputs with news layers on a 960x540 output.
struct NewsProduction : Production
{
    // The order of these members matters: layers is constructed from news, so news has to be bound
    // first. Being last, layers is also destroyed before the engine and cache in the base, which
    // it was given by reference.
    std::shared_ptr<news::Runtime> runtime = std::make_shared<news::Runtime>();
    news::NewsModule &news = addModule<news::NewsModule>();
    NewsLayers layers;

    NewsProduction()
        : Production({Qt::red, Qt::green, Qt::blue}, QSize(960, 540)), layers(*engine, news, *cache)
    {
        news.runtime = runtime;
        // A fixed day keeps relative dates independent of the clock of the machine that runs the
        // test.
        runtime->newsDate = QDate(2024, 5, 10);
    }
    // Resolves the input number at the time of the call. After an input is removed the same number
    // gives another id, so a case that needs the old id must store it first.
    QUuid label(int n) const { return news::newsLabelId(key(n)); }
    bool published(const QUuid &id) const { return cache->keys().contains(id); }
};

} // namespace

class NewsLayersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Follows one credit from input state to cached picture; input 2 has no credit and must get no
    // layer.
    void creditIsPublishedAtItsBoxSize()
    {
        NewsProduction p;
        p.input(1).newsGraphics.source = providerCredit(QStringLiteral("연합뉴스"));
        p.layers.onFrame();

        QVERIFY(p.published(p.label(1)));
        QVERIFY(!p.published(p.label(2)));
        const news::SourceCreditLayout credit = p.news.newsSourceCredit(p.key(1));
        QCOMPARE(credit.label, QStringLiteral("출처"));
        QCOMPARE(credit.text, QStringLiteral("연합뉴스"));
        const QImage &picture = p.cache->image(p.label(1));
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        // Layout widths refer to a picture 1920 wide, so this output scales them by 960 / 1920 =
        // 0.5. Fractions round up so that the box is not cut: a width of 301 gives 150.5 and so
        // 151 pixels.
        QCOMPARE(picture.size(), QSize(int(std::ceil(credit.width * 0.5)), 20));
        // The left padding shows the theme's panel colour.
        const news::NewsTheme theme = p.news.newsTheme();
        QVERIFY2(pixelNear(picture, 5, 10, theme.surface, 6), qPrintable(describePixel(picture, 5, 10)));
        QVERIFY(qAlpha(picture.pixel(5, 10)) > 200);
    }

    // Layers belong to inputs, not to contents: equal credits give equal pixels under two
    // different ids. Sharing one id would let a change to one input alter the other's credit.
    void twoInputsWithTheSameCreditGetTwoLayers()
    {
        NewsProduction p;
        p.input(1).newsGraphics.source = providerCredit(QStringLiteral("KBS"));
        p.input(3).newsGraphics.source = providerCredit(QStringLiteral("KBS"));
        p.layers.onFrame();
        QVERIFY(p.published(p.label(1)));
        QVERIFY(p.published(p.label(3)));
        QVERIFY(p.label(1) != p.label(3));
        QCOMPARE(p.cache->image(p.label(1)), p.cache->image(p.label(3)));
    }

    // Frames without a change cost no drawing; a state change that leaves the credit as it was
    // redraws nothing; a changed credit is redrawn alone.
    void redrawsOnlyWhatChanged()
    {
        NewsProduction p;
        p.input(1).newsGraphics.source = providerCredit(QStringLiteral("MBC"));
        p.input(2).newsGraphics.source = providerCredit(QStringLiteral("SBS"));
        p.layers.onFrame();
        const quint64 first = p.cache->serial(p.label(1));
        const quint64 second = p.cache->serial(p.label(2));
        // The cache serial stands still only if no picture was stored or dropped, so it also
        // catches needless work on layers this case does not name.
        const quint64 cacheSerial = p.cache->cacheSerial();

        p.layers.onFrame();
        QCOMPARE(p.cache->cacheSerial(), cacheSerial);

        p.engine->markChanged(); // e.g. a cut: nothing news-related
        p.layers.onFrame();
        QCOMPARE(p.cache->cacheSerial(), cacheSerial);

        // Only the second input's text changes. Its serial must grow while the first keeps its
        // exact value, which shows that the comparison is made per layer.
        p.input(2).newsGraphics.source.provider = QStringLiteral("JTBC");
        p.engine->markChanged();
        p.layers.onFrame();
        QCOMPARE(p.cache->serial(p.label(1)), first);
        QVERIFY(p.cache->serial(p.label(2)) > second);
    }

    void creditGoesWithItsInputOrItsText()
    {
        NewsProduction p;
        p.input(1).newsGraphics.source = providerCredit(QStringLiteral("A"));
        p.input(2).newsGraphics.source = providerCredit(QStringLiteral("B"));
        p.layers.onFrame();
        // Taken before the removal, because label(1) afterwards means the input that was second.
        const QUuid firstLabel = p.label(1);

        p.engine->mutableState().inputs.removeFirst();
        p.engine->markInputsChanged();
        p.layers.onFrame();
        QVERIFY(!p.published(firstLabel));
        QVERIFY(p.published(p.label(1))); // the former second input keeps its layer

        p.input(1).newsGraphics.source = news::SourceInfo(); // no credit any more
        p.engine->markChanged();
        p.layers.onFrame();
        QVERIFY(!p.published(p.label(1)));
    }

    // A new news day is noticed at the frame tick without any engine signal.
    void newNewsDateRedrawsRelativeDates()
    {
        NewsProduction p;
        news::SourceInfo info = providerCredit(QStringLiteral("YTN"));
        info.date = {2024, 5, 10};
        info.dateStyle = 1; // relative
        p.input(1).newsGraphics.source = info;
        p.input(2).newsGraphics.source = providerCredit(QStringLiteral("MBN"));
        p.layers.onFrame();
        QCOMPARE(p.news.newsSourceCredit(p.key(1)).text, QStringLiteral("YTN · 오늘"));
        const quint64 relative = p.cache->serial(p.label(1));
        const quint64 plain = p.cache->serial(p.label(2));

        // Deliberately no markChanged() or touch() here: onFrame() itself has to compare the date.
        // The credit dated 10 May turns from "오늘" to "어제" on 11 May, while the credit without a
        // date must keep its serial.
        p.runtime->newsDate = QDate(2024, 5, 11);
        p.layers.onFrame();
        QCOMPARE(p.news.newsSourceCredit(p.key(1)).text, QStringLiteral("YTN · 어제"));
        QVERIFY(p.cache->serial(p.label(1)) > relative);
        QCOMPARE(p.cache->serial(p.label(2)), plain);
    }

    void accentChangeRedrawsCredits()
    {
        NewsProduction p;
        p.input(1).newsGraphics.source = providerCredit(QStringLiteral("EBS"));
        p.layers.onFrame();
        const quint64 before = p.cache->serial(p.label(1));
        // The accent belongs to the theme, not to a credit, so text and layout stay the same and
        // still the picture must be redrawn. Writing the state announces nothing, hence the module
        // signal emitted by hand.
        p.engine->mutableState().newsGraphics.accent = QColor(250, 10, 10);
        Q_EMIT p.engine->moduleChanged({news::change::module, news::change::changed});
        p.layers.onFrame();
        QVERIFY(p.cache->serial(p.label(1)) > before);
    }

    void guidesOverlayFollowsSwitchLayoutAndPlaceholders()
    {
        NewsProduction p;
        // A reference into the live state, so the later writes to config reach the engine without
        // being copied back; touch() then announces them.
        news::NewsGraphicsConfig &config = p.engine->mutableState().newsGraphics;
        // Rectangles are in 1920x1080 units and halve on this output. The headline covers x 48 to
        // 912 and y 454 to 506, so (480, 480) lies inside. The channel bug covers x 832 to 912 and
        // y 27 to 63, so (870, 45) is near its middle, well away from the outline.
        p.runtime->programLayout.headline.rect = QRectF(96, 908, 1728, 104);
        p.runtime->programLayout.headline.on = true;
        p.runtime->programLayout.channelBug.rect = QRectF(1664, 54, 160, 72);
        p.runtime->programLayout.channelBug.on = true;
        config.guides = true;
        config.guidePlaceholders = {QStringLiteral("headline1")};
        p.runtime->touch();
        p.layers.onFrame();

        const QUuid guides = news::newsGuidesLayerId();
        QVERIFY(p.published(guides));
        const QImage &picture = p.cache->image(guides);
        QCOMPARE(picture.size(), QSize(960, 540));
        QVERIFY(qAlpha(picture.pixel(480, 480)) > 0);  // inside the headline region
        QCOMPARE(qAlpha(picture.pixel(870, 45)), 0);   // the channel bug is outlined, not filled
        QCOMPARE(qAlpha(picture.pixel(480, 200)), 0);
        const quint64 drawn = p.cache->serial(guides);

        p.runtime->touch(); // a news change that leaves layout and placeholders alone
        p.layers.onFrame();
        QCOMPARE(p.cache->serial(guides), drawn);

        // With the placeholder named, the same pixel that was transparent before gets a fill.
        config.guidePlaceholders << QStringLiteral("bug");
        p.runtime->touch();
        p.layers.onFrame();
        QVERIFY(p.cache->serial(guides) > drawn);
        QVERIFY(qAlpha(p.cache->image(guides).pixel(870, 45)) > 0);

        const quint64 redrawn = p.cache->serial(guides);
        p.runtime->programLayout.headline.rect.moveTop(700);
        p.runtime->touch();
        p.layers.onFrame();
        QVERIFY(p.cache->serial(guides) > redrawn);

        // The overlay must also be an item of the preview scene; a picture in the cache alone
        // would not be shown.
        const Scene preview = p.engine->previewScene();
        QVERIFY(std::any_of(preview.items.cbegin(), preview.items.cend(),
                            [&guides](const SceneItem &item) { return item.input == guides; }));

        config.guides = false;
        p.runtime->touch();
        // Noted after touch() and before the frame, so that the difference of one is the removal
        // of the overlay itself. The second frame with guides off finds nothing to drop and must
        // leave the serial alone.
        const quint64 serial = p.cache->cacheSerial();
        p.layers.onFrame();
        QVERIFY(!p.published(guides));
        QCOMPARE(p.cache->cacheSerial(), serial + 1); // dropped once
        p.runtime->touch();
        p.layers.onFrame();
        QCOMPARE(p.cache->cacheSerial(), serial + 1);
        const Scene after = p.engine->previewScene();
        QVERIFY(std::none_of(after.items.cbegin(), after.items.cend(),
                             [&guides](const SceneItem &item) { return item.input == guides; }));
    }

    void barLayoutEqualityIsFuzzyForRectanglesOnly()
    {
        news::NewsBarLayout a;
        a.headline.rect = QRectF(96, 908, 1728, 104);
        news::NewsBarLayout b = a;
        // Near 908 neighbouring doubles lie about 1.14e-13 apart, so adding 1e-13 really moves the
        // value by one step. QRectF compares fuzzily and still reports equality; an exact
        // comparison would cause a redraw for rounding noise.
        b.headline.rect = QRectF(96, 908 + 1e-13, 1728, 104);
        QVERIFY(a == b);
        b.headline.weight = 0.5;
        QVERIFY(!(a == b));
        b = a;
        b.bottomLine = std::nan("");
        // NaN is unequal to itself, so a layout holding one never compares equal, not even to
        // itself.
        QVERIFY(!(b == b));
        b = a;
        b.boxes.append(news::NewsBarRegion());
        QVERIFY(!(a == b));
    }

    void creditFitsIntoTheMaximumWidth()
    {
        const news::SourceCreditLayout shortCredit = news::layoutSourceCredit(QStringLiteral("출처"), QStringLiteral("A"));
        QCOMPARE(shortCredit.size, 22);
        QCOMPARE(shortCredit.hScale, 1.0);
        // A text of 400 wide letters is reduced from size 22 to 18 and squeezed to 0.92 of its
        // width, and still sets overflow. The short text keeps full size and scale.
        const news::SourceCreditLayout longCredit
            = news::layoutSourceCredit(QStringLiteral("출처"), QString(400, QLatin1Char('W')));
        QCOMPARE(longCredit.size, 18);
        QCOMPARE(longCredit.hScale, 0.92);
        QVERIFY(longCredit.overflow);
        QVERIFY(news::layoutSourceCredit(QString(), QString()).isEmpty());
        // An empty target size yields a null image, even for a credit that has text.
        QVERIFY(news::renderSourceCreditBadge(shortCredit, news::builtInThemes().first(), QSize()).isNull());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after the definition.
VASK_TEST_CLASS(NewsLayersTest)
#include "tst_newslayers.moc"
