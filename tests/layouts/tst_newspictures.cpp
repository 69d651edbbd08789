// The shared news text primitives, the news guides overlay, the source credit badge and the
// layout's name-tag and framing-guide pictures, read back pixel by pixel.
#include "common/testmain.h"

#include "layouts/layoutpictures.h"
#include "news/newsguides.h"
#include "news/newspictures.h"
#include "news/newstext.h"
#include "news/sourcecreditbadge.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

using namespace kelm;
using namespace kelm::news;

namespace {

// Pixels not painted stay at alpha 0 here, which the later checks rely on.
QImage clearImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A QImage built from a size alone holds uninitialised pixels. Without this fill, leftover
    // memory could pass for drawn text or outlines.
    image.fill(Qt::transparent);
    return image;
}

// The columns and rows that hold any drawn pixel; null when nothing was drawn.
QRect drawnBounds(const QImage &image)
{
    // Uniting a null QRect with another gives the other, so the first hit sets the bounds and a
    // picture with no hits keeps them null. Tests use that null result to mean that nothing was
    // drawn.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as QRgb needs an image with 32 bits per pixel; another format would be
        // misread.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Even the faintest antialiased pixel counts, so the bounds can lie a pixel outside
            // the solid shape. The tolerances in the tests allow for that.
            if (qAlpha(line[x]) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Draws one line at pixel size 40 on a baseline at y 60, with x as the point the alignment refers
// to. The canvas is 800 wide, so text can run to either side of x 400 without being cut.
QImage textAt(const QString &text, double x, int flags, double hScale)
{
    QImage image = clearImage(QSize(800, 100));
    QPainter painter(&image);
    drawTextAt(painter, text, QPointF(x, 60), 40, 700, Qt::white, 0.0, hScale, flags);
    painter.end();
    return image;
}

// The level goes into kind and the opacity into weight; those are the two values the guides test
// varies between regions.
NewsBarRegion guideRegion(const QRectF &rect, int level, double opacity)
{
    NewsBarRegion region;
    region.on = true;
    region.rect = rect;
    region.kind = level;
    region.weight = opacity;
    return region;
}

// The alpha of the outline's top edge in the middle of a region drawn at full size.
int outlineAlpha(const QImage &image, const QRectF &rect) { return qAlpha(image.pixel(int(rect.center().x()), int(rect.top() + 1))); }

// inLate drives the reveal of the texts. The growth of the bar is a separate member, inSlow, which
// a test sets itself when it needs a bar that is only partly there.
LayoutTag tagOf(double inLate, double opacity = 1.0)
{
    LayoutTag tag;
    tag.rect = QRectF(100, 100, 400, 60);
    tag.name = QStringLiteral("김민수");
    tag.line = QStringLiteral("기자");
    // The tag is built by hand, so its name width has to be measured here, after initTestCase has
    // called ensureNewsFonts.
    tag.nameWidth = QFontMetricsF(newsFont(34, 700)).horizontalAdvance(tag.name);
    tag.inLate = inLate;
    tag.opacity = opacity;
    return tag;
}

// Painted at full canvas size, so canvas units are pixels.
QImage tagPicture(const LayoutTag &tag)
{
    QImage image = clearImage(QSize(1920, 1080));
    QPainter painter(&image);
    NewsTheme theme = builtInThemes().first();
    // White text on a black bar lets the red channel alone tell how strongly the text shows. The
    // accent keeps the theme's own colour, so the stripe can still be compared with it.
    theme.surface = QColor(0, 0, 0);
    theme.ink = QColor(255, 255, 255);
    paintNameTag(painter, tag, theme);
    painter.end();
    return image;
}

// The rows of the tag's text: bright pixels inside the bar.
QRect textRows(const QImage &image)
{
    // The scan covers the bar's rows, 100 to 159, and starts at x 124 to stay clear of the accent
    // stripe at the bar's left end. A red value above 40 leaves out the black bar and the weakest
    // edge pixels, yet still finds text at half opacity, which reads about 128.
    QRect rows;
    for (int y = 100; y < 160; ++y) {
        for (int x = 124; x < 300; ++x) {
            if (qRed(image.pixel(x, y)) > 40)
                rows |= QRect(x, y, 1, 1);
        }
    }
    return rows;
}

// Builds the guide of a person with fixed head measures, so that tests can work out where things
// are drawn. In a box 960 wide the centre is 480 from its left edge and the look room is 57.6.
FramingGuide personGuide(const QRectF &box, int lookSide)
{
    FramingGuide g;
    g.box = box;
    g.framing = QRectF(box.left(), 200, box.width(), 600);
    g.eyeLine = 403;
    g.headSize = 210;
    g.centreX = box.center().x();
    g.lookSide = lookSide;
    g.lookRoom = 0.06 * box.width();
    return g;
}

} // namespace

// The tests paint into cleared images and read pixels or drawn bounds back, so they depend on
// positions, alpha and colour rather than on stored reference pictures.
class NewsPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test function, so the fonts are there before any
    // text is measured or painted.
    void initTestCase() { ensureNewsFonts(); }

    void emptyTextDrawsNothingAndLeavesThePainter()
    {
        QImage image = clearImage(QSize(100, 100));
        QPainter painter(&image);
        // Red differs from the white handed to drawTextAt, so a pen left behind by the call would
        // show up in the comparison below.
        painter.setPen(Qt::red);
        const QTransform before = painter.transform();
        drawTextAt(painter, QString(), QPointF(10, 50), 30, 700, Qt::white, 0, 1.0, 1);
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
        QCOMPARE(painter.transform(), before);
        painter.end();
        QVERIFY(drawnBounds(image).isNull());
    }

    void alignmentOnX_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<double>("hScale");
        QTest::addColumn<QString>("edge"); // where the text meets x = 400
        QTest::addRow("start") << 1 << 1.0 << "left";
        QTest::addRow("end") << 2 << 1.0 << "right";
        QTest::addRow("centre") << 4 << 1.0 << "centre";
        // 6 is 2 and 4 together, so both the end and the centre flag are set.
        QTest::addRow("centre wins over end") << 6 << 1.0 << "centre";
        QTest::addRow("squeezed start") << 1 << 0.9 << "left";
        QTest::addRow("squeezed end still ends on x") << 2 << 0.9 << "right";
    }
    void alignmentOnX()
    {
        QFETCH(int, flags);
        QFETCH(double, hScale);
        QFETCH(QString, edge);
        const QString text = QStringLiteral("HHHH");
        // The reference is the same text, start-aligned and unsqueezed. The expected widths and
        // edges of the other rows are worked out from it, which keeps the test free of the font's
        // exact measures.
        const QRect full = drawnBounds(textAt(text, 400, 1, 1.0));
        const QRect drawn = drawnBounds(textAt(text, 400, flags, hScale));
        QVERIFY(!drawn.isNull());
        // The ink of "H" starts a little after its origin and ends a little before its advance.
        const int inset = full.left() - 400;
        QVERIFY(inset >= 0 && inset < 8);
        // Squeezing scales the ink width by hScale; the 3 pixels allow for antialiasing at both
        // ends.
        QVERIFY2(std::abs(drawn.width() - full.width() * hScale) < 3, qPrintable(QString::number(drawn.width())));
        // QRect::right() is the last column inside, so right() + 1 is the edge itself. With an
        // inset of 3 and hScale 0.9, end-aligned ink would stop at 400 - 2.7, or about 397.
        if (edge == QLatin1String("left"))
            QVERIFY(std::abs(drawn.left() - 400 - inset * hScale) <= 1);
        else if (edge == QLatin1String("right"))
            QVERIFY2(std::abs(drawn.right() + 1 + inset * hScale - 400) <= 2, qPrintable(QString::number(drawn.right())));
        else
            QVERIFY2(std::abs(drawn.center().x() - 400) <= 2, qPrintable(QString::number(drawn.center().x())));
        // H has no descender, so its lowest ink row shows where the baseline is.
        QVERIFY(drawn.bottom() <= 61 && drawn.bottom() >= 56); // the baseline is y 60
    }

    void fittedTextLinesCentredInTheBox()
    {
        FittedText text;
        text.lines = {QStringLiteral("HHH"), QStringLiteral("HHH")};
        text.pixelSize = 30;
        text.lineHeight = 50;
        text.weight = 700;
        QImage image = clearImage(QSize(400, 400));
        QPainter painter(&image);
        drawFittedText(painter, text, QRectF(0, 100, 400, 200), Qt::white, 4, true);
        painter.end();
        const QRect drawn = drawnBounds(image);
        // Two lines of 50 in a box of 200: the block of lines spans 150 .. 250.
        QVERIFY2(drawn.top() > 150 && drawn.bottom() < 250, qPrintable(QStringLiteral("%1..%2").arg(drawn.top()).arg(drawn.bottom())));
        QVERIFY(std::abs(drawn.center().x() - 200) <= 2);
        // The ink of capitals need not sit exactly mid-line, hence 4 rows of slack here against 2
        // columns for the horizontal centre.
        QVERIFY(std::abs((drawn.top() + drawn.bottom()) / 2.0 - 200) <= 4);

        // The lines are still filled in; the pixel size of 0 alone must be enough to draw nothing.
        FittedText none = text;
        none.pixelSize = 0;
        QImage empty = clearImage(QSize(100, 100));
        QPainter other(&empty);
        drawFittedText(other, none, QRectF(0, 0, 100, 100), Qt::white, 1, false);
        other.end();
        QVERIFY(drawnBounds(empty).isNull());
    }

    void guidesOutlineEveryPresentRegionAndFillThoseInUse()
    {
        NewsBarLayout layout;
        // The regions do not overlap: this one ends at x 296 and the topic starts at 308. A pixel
        // read inside one of them therefore says nothing about another.
        layout.programBug = guideRegion(QRectF(96, 54, 200, 56), 10, 1.0);
        layout.topic = guideRegion(QRectF(308, 58, 600, 48), 10, 1.0);
        layout.headline = guideRegion(QRectF(96, 700, 1728, 104), 7, 0.0);
        layout.caption = guideRegion(QRectF(96, 400, 800, 100), 14, 1.0); // beyond the table
        layout.liveCaption.rect = QRectF(96, 550, 800, 100); // not present
        const NewsTheme theme = builtInThemes().first();

        const QImage plain = renderNewsGuides(layout, theme, QSize(1920, 1080), {});
        QCOMPARE(plain.size(), QSize(1920, 1080));
        // Outlines only: the inside of every region stays clear.
        for (const QRectF &r : {layout.programBug.rect, layout.topic.rect, layout.headline.rect, layout.caption.rect})
            QCOMPARE(qAlpha(plain.pixel(int(r.center().x()), int(r.bottom() - 12))), 0);
        // At full opacity the outline is strong, against about 48 for the headline region at
        // opacity 0 below.
        QVERIFY(outlineAlpha(plain, layout.programBug.rect) > 200);
        // A region at opacity 0 still shows its outline at 0.2 x 0.95.
        QVERIFY2(std::abs(outlineAlpha(plain, layout.headline.rect) - 48) <= 3, qPrintable(QString::number(outlineAlpha(plain, layout.headline.rect))));
        // A level beyond 10 takes the colour of level 10.
        const QColor beyond = plain.pixelColor(int(layout.caption.rect.center().x()), int(layout.caption.rect.top() + 1));
        // The colour of level 10 is close to white, so all three channels have to be high.
        QVERIFY2(beyond.red() > 240 && beyond.green() > 240 && beyond.blue() > 240, qPrintable(beyond.name()));
        // The bounds equal QRect() only if not one pixel was drawn where the absent region lies.
        QCOMPARE(drawnBounds(plain.copy(layout.liveCaption.rect.toRect().adjusted(4, 4, -4, 0))), QRect());

        // The single key "topic" fills both the program bug and the topic region, as the checks
        // below show.
        const QImage topic = renderNewsGuides(layout, theme, QSize(1920, 1080), {QStringLiteral("topic")});
        // "headline2" fills the headline region, while "Topic" with its capital letter must match
        // nothing.
        const QImage headline = renderNewsGuides(layout, theme, QSize(1920, 1080), {QStringLiteral("headline2"), QStringLiteral("Topic")});
        // Reads 12 pixels above the bottom edge, away from the outline. For the program bug that
        // is the pixel at x 196, y 98.
        const auto inside = [](const QImage &image, const QRectF &r) { return qAlpha(image.pixel(int(r.center().x()), int(r.bottom() - 12))); };
        QVERIFY(inside(topic, layout.programBug.rect) > 150);
        QVERIFY(inside(topic, layout.topic.rect) > 150);
        QCOMPARE(inside(topic, layout.headline.rect), 0);
        QCOMPARE(inside(headline, layout.topic.rect), 0); // keys match exactly
        // Filled at opacity 0: 0.2 x 0.72 of the surface.
        QVERIFY2(std::abs(inside(headline, layout.headline.rect) - 37) <= 3, qPrintable(QString::number(inside(headline, layout.headline.rect))));
        // The bottom line across the canvas at the layout's first value.
        QVERIFY(qAlpha(plain.pixel(5, 1012)) > 0 || qAlpha(plain.pixel(9, 1012)) > 0);
        // A default QSize is invalid, and the renderer answers it with a null image.
        QVERIFY(renderNewsGuides(layout, theme, QSize(), {}).isNull());
    }

    void sourceCreditBadge_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("output");
        QTest::addColumn<QSize>("size");
        // The factor is 1280 / 1920, so the width of 300 becomes 200 and the height of 40 becomes
        // 26.67, which rounds up to 27.
        QTest::addRow("1280x720 rounds up") << "화면제공" << "한빛시청" << QSize(1280, 720) << QSize(200, 27);
        QTest::addRow("full size") << "" << "한빛시청" << QSize(1920, 1080) << QSize(300, 40);
        // The invalid QSize() in the last column stands for an expected null image.
        QTest::addRow("nothing to show") << "" << "" << QSize(1920, 1080) << QSize();
        QTest::addRow("no output") << "자료" << "" << QSize() << QSize();
    }
    void sourceCreditBadge()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QSize, output);
        QFETCH(QSize, size);
        SourceCreditLayout credit;
        credit.label = label;
        credit.text = text;
        credit.width = 300;
        const QImage badge = renderSourceCreditBadge(credit, builtInThemes().first(), output);
        if (!size.isValid()) {
            QVERIFY(badge.isNull());
            return;
        }
        QCOMPARE(badge.size(), size);
        QVERIFY(qAlpha(badge.pixel(badge.width() / 2, 1)) > 150);
    }

    void creditTextStartsAfterTheSqueezedLabel()
    {
        NewsTheme theme = builtInThemes().first();
        // Black surface, white ink and a red label colour: green and blue are high only where the
        // credit text itself is drawn.
        theme.surface = QColor(0, 0, 0);
        theme.ink = QColor(255, 255, 255);
        theme.accentText = QColor(255, 0, 0);
        SourceCreditLayout credit;
        credit.text = QStringLiteral("HHH");
        credit.width = 600;
        credit.labelWidth = 100;
        // Goes column by column, so the first match is the leftmost column of white text. The red
        // label is passed over because its green and blue stay low; -1 means no white text was
        // found.
        const auto whiteStart = [&theme](const SourceCreditLayout &c) {
            QImage image = clearImage(QSize(600, 40));
            QPainter painter(&image);
            paintSourceCredit(painter, c, theme, QRectF(0, 0, 600, 40));
            painter.end();
            for (int x = 0; x < 600; ++x) {
                for (int y = 0; y < 40; ++y) {
                    const QColor px = image.pixelColor(x, y);
                    if (px.green() > 120 && px.blue() > 120)
                        return x;
                }
            }
            return -1;
        };
        // labelWidth is already 100 here, but with an empty label it must not move the text.
        const int alone = whiteStart(credit); // no label: the text at padStart
        QVERIFY2(alone >= 20 && alone < 26, qPrintable(QString::number(alone)));
        credit.label = QStringLiteral("자료");
        // Only the label and its gap may shrink the start position. If the padding of about 20
        // were halved as well, the shift would come out some 10 pixels short of 56 and fail the
        // check.
        credit.hScale = 0.5;
        const int squeezed = whiteStart(credit);
        // (100 + 12) x 0.5 further on.
        QVERIFY2(std::abs(squeezed - alone - 56) <= 2, qPrintable(QString::number(squeezed)));
    }

    void nameTagTextsRevealLate()
    {
        // With inLate at 0 the bar is complete and the texts are still missing, so the two parts
        // can be checked apart.
        const QImage bars = tagPicture(tagOf(0.0));
        QVERIFY(textRows(bars).isNull()); // bar and stripe only
        QVERIFY(qAlpha(bars.pixel(300, 130)) > 200);
        QCOMPARE(QColor(bars.pixel(102, 130)), builtInThemes().first().accent);

        const QRect settled = textRows(tagPicture(tagOf(1.0)));
        const QImage halfImage = tagPicture(tagOf(0.5));
        const QRect half = textRows(halfImage);
        QVERIFY(!settled.isNull() && !half.isNull());
        // Half way through the reveal the text stands 4 rows below its resting place, so it rises
        // as it appears.
        QVERIFY2(std::abs(half.bottom() - settled.bottom() - 4) <= 1,
                 qPrintable(QStringLiteral("%1 / %2").arg(half.bottom()).arg(settled.bottom())));
        // At half its opacity: the brightest text pixel is about half as bright.
        int brightest = 0;
        for (int y = half.top(); y <= half.bottom(); ++y)
            for (int x = half.left(); x <= half.right(); ++x)
                brightest = std::max(brightest, qRed(halfImage.pixel(x, y)));
        QVERIFY2(brightest > 110 && brightest < 145, qPrintable(QString::number(brightest)));

        // While the bar is still growing, the texts show only as far as the bar reaches.
        LayoutTag growing = tagOf(1.0);
        // The bar starts at x 100 and is 400 wide, so 0.3 of it reaches 100 + 120 = 220.
        growing.inSlow = 0.3; // the bar ends at x 220
        const QImage partly = tagPicture(growing);
        QVERIFY(textRows(partly).right() <= 220);
        // Some text has to be visible close to the bar's end; otherwise a tag without any text
        // would also pass the check above.
        QVERIFY(textRows(partly).right() > 180);
        QCOMPARE(qAlpha(partly.pixel(240, 130)), 0);

        // Opacity 0 hides the bar and the stripe too, even with the reveal complete.
        LayoutTag hidden = tagOf(1.0, 0.0);
        QVERIFY(drawnBounds(tagPicture(hidden)).isNull());
    }

    void nameTagsPictureCoversTheTagsOnly()
    {
        LayoutFrameState state;
        QVERIFY(renderNameTags(state, builtInThemes().first(), QSize(960, 540)).isNull());
        state.tags = {tagOf(1.0)};
        // Arbitrary values, to show that a call returning a null image leaves the caller's
        // rectangle alone.
        QRect pixels(1, 2, 3, 4);
        QVERIFY(renderNameTags(state, builtInThemes().first(), QSize(960, 540), &pixels).isNull()); // no tag area
        QCOMPARE(pixels, QRect(1, 2, 3, 4));
        state.tagArea = QRectF(101, 99, 400, 61);
        const QImage tags = renderNameTags(state, builtInThemes().first(), QSize(960, 540), &pixels);
        // Left and top are rounded down to 50 and 49, right and bottom up to 251 and 80, giving
        // 201 by 31. Rounding to the nearest pixel instead could cut off an edge of the tag.
        QCOMPARE(pixels, QRect(50, 49, 201, 31)); // (50.5, 49.5) to (250.5, 80) widened to whole pixels
        QCOMPARE(tags.size(), pixels.size());
    }

    void framingGuidesLabelTheLookRoom_data()
    {
        QTest::addColumn<QList<int>>("lookSides");
        QTest::addColumn<bool>("labelUnderFirstHead");
        QTest::addRow("one anchor straight ahead: no label") << QList<int>{0} << false;
        QTest::addRow("two anchors, straight ahead: 정면") << QList<int>{0, 0} << true;
        QTest::addRow("looking right: arrow and label") << QList<int>{1} << true;
    }
    void framingGuidesLabelTheLookRoom()
    {
        QFETCH(QList<int>, lookSides);
        QFETCH(bool, labelUnderFirstHead);
        LayoutFrameState state;
        // Boxes are placed side by side, 960 wide, so a second anchor starts at x 960 and stays
        // out of the area sampled for the first.
        for (qsizetype i = 0; i < lookSides.size(); ++i)
            state.framingGuides << personGuide(QRectF(960.0 * double(i), 0, 960, 1080), lookSides.at(i));
        const QImage image = renderFramingGuides(state, builtInThemes().first(), QSize(1920, 1080));
        const FramingGuide &g = state.framingGuides.first();
        // The head is moved away from the side looked at. For lookSide 1 that is 480 - 57.6 =
        // 422.4; for 0 it stays at 480.
        const double cx = g.centreX - g.lookSide * g.lookRoom;
        const double top = g.eyeLine - g.headSize * 4 / 7;
        // These lines repeat the geometry of the drawing and have to follow it if it changes. With
        // the values of personGuide, top is 403 - 120 = 283 and y is 283 + 210 + 64 = 557, well
        // above the limit of 1040.
        const double y = std::min(top + g.headSize + 64, g.box.bottom() - 40);
        // Between the arrow's row and the label's baseline, away from the head's vertical line.
        const QRect below = drawnBounds(image.copy(QRect(int(cx) - 80, int(y) + 12, 60, 24)))
                            | drawnBounds(image.copy(QRect(int(cx) + 20, int(y) + 12, 60, 24)));
        QCOMPARE(!below.isNull(), labelUnderFirstHead);
    }

    void framingGuidesDarkenOutsideTheTitleRows()
    {
        LayoutFrameState state;
        state.framingGuides << personGuide(QRectF(0, 0, 960, 1080), 0);
        // This box runs from y 128 to 128 + 764 = 892, exactly the rows that stay clear.
        FramingGuide inside = personGuide(QRectF(960, 128, 960, 764), 0);
        state.framingGuides << inside;
        // Lies inside the upper dark band of the first person. If it added any darkening, the
        // alpha at (50, 50) would rise above 90.
        FramingGuide material = personGuide(QRectF(0, 0, 100, 100), 0);
        material.isPerson = false;
        state.framingGuides << material;
        const QImage image = renderFramingGuides(state, builtInThemes().first(), QSize(1920, 1080));
        QCOMPARE(qAlpha(image.pixel(700, 60)), 90);
        QCOMPARE(qAlpha(image.pixel(700, 1000)), 90);
        QCOMPARE(qAlpha(image.pixel(700, 600)), 0);
        // A box between y 128 and 892 gets no dark bands.
        QCOMPARE(qAlpha(image.pixel(1700, 140)), 0);
        QCOMPARE(qAlpha(image.pixel(1700, 880)), 0);
        QCOMPARE(qAlpha(image.pixel(50, 50)), 90); // the material anchor draws nothing of its own
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// the class.
VASK_TEST_CLASS(NewsPicturesTest)
#include "tst_newspictures.moc"
