/*
 * Checks how title text is measured, fitted, drawn and animated, in three Qt Test classes for
 * text, soft shadows and tickers. The drawing cases build a TitleElement, sometimes with a
 * TitleField bound to it, paint it on a transparent QImage and compare where the ink lies with
 * numbers worked out from the rectangle and the scale. The others compare returned fonts, strings,
 * distances and rectangles directly. Where a width matters it is measured with QFontMetricsF at
 * run time, so the tables hold no widths of one particular font. The shadow tests share one cache,
 * which is emptied before each of them.
 */
#include "common/testmain.h"
#include "drawnpixels.h"

#include "titles/softshadow.h"
#include "titles/titleticker.h"
#include "titles/titletext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

using namespace kelm;
using namespace kelm::titles;
using namespace titletest;

// Lets a TitleElement be a column of test data, as contentBoundsFollowTheInk uses it. The macro
// specialises a global template, so it has to stand outside the namespaces and before the first
// use.
Q_DECLARE_METATYPE(kelm::TitleElement)

namespace {

QFont pixelFont(int size)
{
    QFont font;
    font.setFamilies(defaultFontFamilies());
    font.setPixelSize(size);
    // Without hinting, advances stay nearly proportional to the pixel size. fitLine finds its size
    // in one proportional step, so rounded advances could elide a line that should just fit.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TitleElement textElement(const QRectF &rect, const QString &text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    TitleElement e;
    e.type = TitleElementType::Text;
    e.rect = rect;
    e.text = text;
    e.align = align;
    e.color = Qt::white;
    return e;
}

// Paints one unbound element: the field pointer is null and the element's own text is passed. The
// defaults show a 1920x1080 canvas at half size, so an edge at x = 1600 lands on pixel 800. Tests
// that need element units and pixels to agree pass a scale of 1.0.
QImage drawnText(const TitleElement &e, const TitleDocument &document = {}, QSize size = QSize(960, 540),
                 double scale = 0.5)
{
    QImage picture = transparentPicture(size);
    QPainter p(&picture);
    p.scale(scale, scale);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawTextElement(p, e, document, nullptr, e.text);
    return picture;
}

} // namespace

class TitleTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One proportional step, at least 40 % of the size and never below 6 px; eliding does the rest.
    void fitLine_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("share"); // rectangle width / text advance
        QTest::addColumn<bool>("shrink");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("elided");
        // The share is a hair over one half: 40 * 0.5001 is 20.004, cut to 20 px, where the text
        // just fits. At exactly 0.5 a tiny difference in the advance could elide it.
        QTest::addRow("half as wide") << 40 << 0.5001 << true << 20 << false;
        // In proportion this would be 4 px, but the step stops at 40 % of 40, which is 16 px. The
        // text is still too wide there, so it is elided as well.
        QTest::addRow("a tenth as wide") << 40 << 0.1 << true << 16 << true;
        QTest::addRow("no shrinking") << 40 << 0.5 << false << 40 << true;
        // The share and the 40 % limit both give 4 px, so the 6 px floor decides.
        QTest::addRow("floor of 6 px") << 10 << 0.4 << true << 6 << true;
        QTest::addRow("fits") << 40 << 1.2 << true << 40 << false;
    }
    void fitLine()
    {
        QFETCH(int, start);
        QFETCH(double, share);
        QFETCH(bool, shrink);
        const QString text = QStringLiteral("Title text that is measured 가나다");
        const QFont font = pixelFont(start);
        const double advance = QFontMetricsF(font).horizontalAdvance(text);
        // The titles:: prefix is needed because the slot of the same name hides the function under
        // test.
        const FittedLine line = titles::fitLine(QRectF(0, 0, advance * share, 100), text, font, shrink);
        QTEST(line.font.pixelSize(), "size");
        QTEST(line.elided, "elided");
        // The flag and the text must agree: an elided line differs from its source, and a line
        // that is not elided comes back unchanged.
        QCOMPARE(line.elided, line.text != text);
    }

    // A paragraph shrinks in 10 % steps, at most twelve layouts, and stops below 9 px.
    void layoutSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("final");
        // Nine tenths with the fraction dropped gives 20, 18, 16, 14, 12, 10, 9, 8. At 9 px one
        // more step is taken, and 8 is the first size below 9.
        QTest::addRow("20 px ends at 8") << 20 << 8;
        // The same steps give 40, 36, 32, 28, 25, 22, 19, 17, 15, 13, 11, 9. The last is the
        // twelfth layout, so the count ends the search before the size does.
        QTest::addRow("40 px uses up its twelve layouts") << 40 << 9;
    }
    void layoutSteps()
    {
        QFETCH(int, start);
        QTextLayout layout;
        // Four hundred words cannot fit a box of 300 by 20 at these sizes, so shrinking runs to
        // its limit and the overflow flag stays set.
        const QString text = QStringLiteral("word ").repeated(400);
        const LaidOutLines laid = layoutLines(layout, QRectF(0, 0, 300, 20), text, pixelFont(start), 1.0, true);
        QTEST(layout.font().pixelSize(), "final");
        QVERIFY(laid.overflow);
        // The scale is the final size over the starting one, 8 / 20 = 0.4 in the first row.
        // Without the cast the division would be done in whole numbers and give 0.
        QCOMPARE(laid.scale, double(layout.font().pixelSize()) / start);
        QTextLayout plain;
        QCOMPARE(layoutLines(plain, QRectF(0, 0, 300, 20), text, pixelFont(start), 1.0, false).lines.size() > 1, true);
        QCOMPARE(plain.font().pixelSize(), start);
    }

    void lineFeedsBreakLines()
    {
        QTextLayout layout;
        const LaidOutLines laid =
            layoutLines(layout, QRectF(0, 0, 1000, 500), QStringLiteral("one\ntwo\nthree"), pixelFont(30), 1.5, true);
        QCOMPARE(laid.lines.size(), 3);
        // Measured from the font the layout ended with, not the 30 px one passed in, because
        // layoutLines may shrink it.
        QCOMPARE(laid.lineHeight, QFontMetricsF(layout.font()).height() * 1.5);
    }

    void elementFont_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("fontWeight");
        QTest::addColumn<bool>("strikeOut");
        QTest::addRow("tiny size") << 3 << 400 << true << 4 << 400 << false;
        QTest::addRow("heavy weight") << 40 << 950 << true << 40 << 900 << false;
        QTest::addRow("light weight") << 40 << 50 << true << 40 << 100 << false;
        QTest::addRow("unbound strikes out") << 40 << 400 << false << 40 << 400 << true;
    }
    void elementFont()
    {
        QFETCH(int, size);
        QFETCH(int, weight);
        QFETCH(bool, bound);
        TitleElement e;
        e.strike = true;
        TitleField field; // strikeout false overrides the element's strike
        // Element and field carry the same size and weight, so the strikeout is what shows which
        // of the two was used.
        field.fontSize = size;
        field.fontWeight = weight;
        e.size = size;
        e.weight = weight;
        const QFont font = titles::elementFont(e, bound ? &field : nullptr);
        QTEST(font.pixelSize(), "pixels");
        QTEST(int(font.weight()), "fontWeight");
        QTEST(font.strikeOut(), "strikeOut");
    }

    void elementTextFillsClocksAndUpperCases()
    {
        TitleElement e;
        e.text = QStringLiteral("now {0:MMMM} ok");
        e.upper = true;
        const QDateTime march(QDate(2026, 3, 5), QTime(9, 30));
        // The expected month comes from the same toString call, so no month name is spelled out
        // here. Upper-casing has to reach the filled-in name too, not just the words around it.
        QCOMPARE(elementText(e, nullptr, march), QStringLiteral("NOW ") + march.toString(QStringLiteral("MMMM")).toUpper() + QStringLiteral(" OK"));
        TitleField field;
        field.text = QStringLiteral("{0:HH:mm}");
        e.upper = false;
        // The bound field's text replaces the element's. Its format holds a colon of its own, so
        // just the first colon may end the index.
        QCOMPARE(elementText(e, &field, march), QStringLiteral("09:30"));
    }

    // The bounds of a text are where its glyphs are, not its rectangle: drawn at full scale, the
    // ink lies inside them and no side is further from it than the row's slack (side bearings for
    // a line, the line box's room above and below the glyphs for a paragraph).
    void contentBoundsFollowTheInk_data()
    {
        QTest::addColumn<TitleElement>("element");
        QTest::addColumn<double>("slack");
        QTest::addRow("centred line in a wide rectangle")
            << textElement(QRectF(100, 100, 1400, 120), QStringLiteral("Centre"), Qt::AlignCenter) << 10.0;
        QTest::addRow("right-aligned line") << textElement(QRectF(100, 300, 900, 80), QStringLiteral("Right"),
                                                            Qt::AlignRight | Qt::AlignVCenter)
                                            << 10.0;
        QTest::addRow("centred lines") << textElement(QRectF(200, 400, 1000, 400),
                                                       QStringLiteral("first line\nlonger second line"), Qt::AlignCenter)
                                       << 30.0;
        TitleElement barred = textElement(QRectF(100, 100, 1000, 100), QStringLiteral("Bar"));
        barred.bar = QStringLiteral("end");
        barred.barWidth = 10;
        QTest::addRow("line with an accent bar") << barred << 10.0;
    }
    void contentBoundsFollowTheInk()
    {
        QFETCH(TitleElement, element);
        QFETCH(double, slack);
        element.size = 60;
        TitleTemplate t;
        t.elements << element;
        const QRectF bounds = contentBounds(t, TitleDocument{}, QDateTime::currentDateTime());
        // At full scale, pixels and element units are the same. Turning the QRect into a QRectF
        // also makes right and bottom the outer edges, one past the last pixel, as they are in the
        // bounds.
        const QRectF ink(inkBounds(drawnText(element, {}, QSize(1920, 1080), 1.0), QRect(), 0));
        // The first value is the distance from a side of the bounds inwards to the ink, and a
        // negative one means ink outside. One pixel outside is tolerated; with a slack of 10, a
        // gap of 10 passes and 10.5 fails.
        const auto within = [slack](double outer, double inner) { return outer >= -1.0 && outer <= inner + slack; };
        QVERIFY2(within(ink.left() - bounds.left(), 0.0) && within(bounds.right() - ink.right(), 0.0)
                     && within(ink.top() - bounds.top(), 0.0) && within(bounds.bottom() - ink.bottom(), 0.0),
                 qPrintable(QStringLiteral("bounds %1,%2 %3x%4 ink %5,%6 %7x%8")
                                .arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())
                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    }

    // Hidden fields and texts of blanks add nothing; shapes count by their rectangles.
    void contentBoundsSkipWhatIsNotDrawn()
    {
        TitleTemplate t;
        TitleElement shape;
        shape.rect = QRectF(10, 20, 30, 40);
        TitleElement hidden;
        // Both skipped elements lie far from the shape, so counting either one would stretch the
        // bounds visibly.
        hidden.rect = QRectF(500, 500, 100, 100);
        hidden.field = QStringLiteral("Hidden.Fill");
        TitleElement blank = textElement(QRectF(800, 800, 300, 100), QStringLiteral("text"));
        blank.field = QStringLiteral("Blank.Text");
        t.elements << shape << hidden << blank;
        TitleDocument document;
        TitleField off;
        off.name = QStringLiteral("Hidden.Fill");
        off.visible = false;
        TitleField spaces;
        spaces.name = QStringLiteral("Blank.Text");
        spaces.text = QStringLiteral("   ");
        document.fields << off << spaces;
        QCOMPARE(contentBounds(t, document, QDateTime::currentDateTime()), QRectF(10, 20, 30, 40));
        t.elements.removeFirst();
        QVERIFY(contentBounds(t, document, QDateTime::currentDateTime()).isNull());
    }

    void barRoomIsAtMostHalfTheWidth()
    {
        TitleElement e = textElement(QRectF(100, 0, 20, 40), QStringLiteral("x"));
        e.bar = QStringLiteral("start");
        // A bar takes 15 units by default, as the second case shows with 200 - 185. Half of this
        // width is 10, so the limit applies and the text starts 10 further right.
        QCOMPARE(textRectForBar(e), QRectF(110, 0, 10, 40));
        e.rect = QRectF(100, 0, 200, 40);
        e.bar = QStringLiteral("end");
        QCOMPARE(textRectForBar(e), QRectF(100, 0, 185, 40));
    }

    // The ink of a centred line leaves equal room on both sides; a bottom-aligned one ends at the bottom.
    void alignment()
    {
        const TitleElement centred = textElement(QRectF(200, 200, 1400, 200), QStringLiteral("Centre 가운데"),
                                                 Qt::AlignHCenter | Qt::AlignBottom);
        const QRect ink = inkBounds(drawnText(centred));
        QVERIFY(!ink.isEmpty());
        // At half scale the rectangle spans 100 to 800. QRect::right() is the last pixel inside,
        // so one more is taken off to count the empty pixels on the right.
        const int left = ink.left() - 100, right = 800 - ink.right() - 1;
        QVERIFY2(qAbs(left - right) <= 4, qPrintable(QStringLiteral("%1 vs %2").arg(left).arg(right)));
        // The rectangle's bottom, 400, is at pixel 200. The ink may end up to 15 pixels higher,
        // which leaves room for the font's descent.
        QVERIFY2(ink.bottom() <= 200 && ink.bottom() >= 185, qPrintable(QString::number(ink.bottom())));
    }

    // Outline, hard shadow and soft shadow each reach outside the bare text.
    void effectsWidenTheInk()
    {
        const TitleElement bare = textElement(QRectF(200, 200, 1400, 200), QStringLiteral("Effects"));
        const auto drawn = [](const TitleElement &e) { return drawnText(e, {}, QSize(1920, 600), 1.0); };
        const QRect plain = inkBounds(drawn(bare));
        TitleElement outlined = bare;
        outlined.outline = 8;
        outlined.outlineColor = Qt::black;
        QVERIFY(inkBounds(drawn(outlined)).width() >= plain.width() + 12);
        TitleElement shadowed = bare;
        shadowed.shadow = true;
        QCOMPARE(inkBounds(drawn(shadowed)).bottom(), plain.bottom() + 3);
        TitleElement soft = bare;
        soft.softShadow = 12;
        soft.shadowOffset = QPointF(0, 10);
        // The offset alone would move the glyphs down by 10, so ink beyond that shows that the
        // blur spreads as well.
        QVERIFY(inkBounds(drawn(soft), QRect(), 5).bottom() > plain.bottom() + 10);
    }

    // A bar stands after the text in the bar field's colour; a soft shadow of 0 draws none.
    void accentBar()
    {
        TitleElement e = textElement(QRectF(200, 200, 1400, 200), QStringLiteral("Bar"));
        e.bar = QStringLiteral("end");
        e.barWidth = 12;
        e.barField = QStringLiteral("Bar.Fill");
        e.shadow = true;
        TitleDocument document;
        TitleField bar;
        bar.name = QStringLiteral("Bar.Fill");
        bar.colour = QColor(255, 0, 0);
        document.fields << bar;
        const QImage picture = drawnText(e, document);
        QRect red;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // The text is white, so pure red marks the bar alone. Edge pixels that are partly
                // covered do not match and are left out.
                if (picture.pixelColor(x, y) == QColor(255, 0, 0))
                    red |= QRect(x, y, 1, 1);
            }
        }
        // The reference is the same text without a bar. It is left-aligned, so room taken at the
        // end does not move it.
        const QRect text = inkBounds(drawnText(textElement(e.rect, e.text)));
        QVERIFY(!red.isEmpty());
        QVERIFY2(red.left() > text.right(), qPrintable(QStringLiteral("%1 %2").arg(red.left()).arg(text.right())));
        QVERIFY(inkBounds(picture, QRect(text.left(), text.bottom() + 1, text.width(), 20)).isEmpty()); // no shadow
    }
};

class SoftShadowTest : public QObject
{
    Q_OBJECT

private:
    // Draws one fixed box and drops the picture, since callers look at the build counter and the
    // cache size. The key stands for the path in the cache, and calls can share a key here because
    // the path is the same each time.
    static void drawShadow(double scale, const QPointF &at, const QColor &colour = QColor(0, 0, 0, 170),
                           double blur = 8, const QString &key = QStringLiteral("glyph"))
    {
        QImage picture = transparentPicture(QSize(400, 300));
        QPainter p(&picture);
        // Moving before scaling keeps the position in picture pixels, whatever the scale.
        p.translate(at);
        p.scale(scale, scale);
        QPainterPath path;
        path.addRect(10, 10, 80, 40);
        drawSoftShadow(p, path, key, blur, QPointF(0, 2), colour);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function. The cache sizes below are absolute numbers and
    // need an empty start, while builds are counted from a value read first.
    void init() { clearSoftShadowCache(); }

    void movingReusesAndScalingRebuilds()
    {
        const int built = softShadowBuilds();
        for (int frame = 0; frame < 20; ++frame)
            drawShadow(1.0, QPointF(frame * 7, 0));
        QCOMPARE(softShadowBuilds() - built, 1);
        for (int frame = 0; frame < 5; ++frame)
            drawShadow(0.5 + frame * 0.05, QPointF(0, 0));
        // The scales 0.5, 0.55, 0.6, 0.65 and 0.7 differ from each other and from 1.0, so five
        // builds join the first one.
        QCOMPARE(softShadowBuilds() - built, 6);
        // A fully transparent colour adds no entry to the cache.
        drawShadow(1.0, QPointF(0, 0), QColor(0, 0, 0, 0));
        QCOMPARE(softShadowCacheSize(), 6);
        drawShadow(1.0, QPointF(0, 0), QColor(0, 0, 0, 128));
        QCOMPARE(softShadowCacheSize(), 7); // another alpha is another shadow
    }

    // A zoom that needs a new shadow every frame does not push out a title that stands still.
    void cacheDropsTheLeastRecentlyUsed()
    {
        const int built = softShadowBuilds();
        for (int frame = 0; frame < 3 * kSoftShadowCacheEntries; ++frame) {
            drawShadow(1.0, QPointF(5, 5), QColor(0, 0, 0, 170), 8, QStringLiteral("still"));
            drawShadow(0.5 + frame * 0.003, QPointF(0, 0), QColor(0, 0, 0, 170), 8, QStringLiteral("zoom"));
        }
        // The still shadow is built once and each zoom step once. If the oldest entry were dropped
        // regardless of use, the still one would be pushed out and built again.
        QCOMPARE(softShadowBuilds() - built, 1 + 3 * kSoftShadowCacheEntries);
        QCOMPARE(softShadowCacheSize(), kSoftShadowCacheEntries);
    }

    void tooLargeDrawsNothing()
    {
        QImage picture = transparentPicture(QSize(100, 100));
        QPainter p(&picture);
        p.scale(400, 400);
        QPainterPath path;
        path.addRect(0, 0, 30, 30);
        // At this scale the box is 30 * 400 = 12000 pixels wide. Such a shadow is neither drawn
        // nor kept in the cache.
        drawSoftShadow(p, path, QStringLiteral("huge"), 4, QPointF(), Qt::black);
        p.end();
        QCOMPARE(softShadowCacheSize(), 0);
        QVERIFY(inkBounds(picture, QRect(), 0).isEmpty());
    }

    // Three box passes spread a point symmetrically and keep its sum, less what leaves the edges.
    void boxBlurSpreadsEvenly()
    {
        std::vector<int> alpha(41 * 41, 0);
        // Cells are addressed as y * 41 + x, so this is the centre, 20 cells from each edge. The
        // spread can then be compared left with right and above with below.
        alpha[20 * 41 + 20] = 255 * 49;
        boxBlurAlpha(alpha.data(), 41, 41, 1);
        QCOMPARE(alpha[20 * 41 + 19], alpha[20 * 41 + 21]);
        QCOMPARE(alpha[19 * 41 + 20], alpha[21 * 41 + 20]);
        QVERIFY(alpha[20 * 41 + 20] > alpha[20 * 41 + 21]);
        QCOMPARE(alpha[0], 0);
    }
};

class TitleTickerTest : public QObject
{
    Q_OBJECT

private:
    static QImage tickerAt(const TitleElement &e, const TitleField &field, qint64 nowMs)
    {
        QImage picture = transparentPicture(QSize(1400, 400));
        QPainter p(&picture);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawTicker(p, e, &field, field.text, nowMs, 50.0);
        return picture;
    }

private Q_SLOTS:
    void distance_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<qint64>("changed");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<double>("distance");
        // Speed counts pixels per frame: 4 px * 50 frames a second * 2 seconds = 400.
        QTest::addRow("two seconds at 4 px a frame") << 4 << qint64(1000) << qint64(3000) << 400.0;
        QTest::addRow("speed 0") << 0 << qint64(0) << qint64(3000) << 0.0;
        QTest::addRow("before the change") << 4 << qint64(5000) << qint64(3000) << 0.0;
    }
    void distance()
    {
        QFETCH(int, speed);
        QFETCH(qint64, changed);
        QFETCH(qint64, now);
        TitleField field;
        field.tickerSpeed = speed;
        field.textChangedMs = changed;
        QTEST(tickerDistance(&field, now, 50.0), "distance");
        // With no field there is no change time either, so the count runs from 0: 4 * 50 * 1
        // second = 200.
        QCOMPARE(tickerDistance(nullptr, 1000, 50.0), 200.0); // unbound: 4 px a frame
    }

    // A horizontal ticker enters at its edge, repeats after its width plus the text's advance,
    // and shows a line feed as spaces on one line.
    void horizontalScroll()
    {
        TitleElement e;
        e.type = TitleElementType::Ticker;
        e.rect = QRectF(200, 100, 1000, 100);
        TitleField field;
        field.text = QStringLiteral("Ticker\ntext 티커");
        field.tickerSpeed = 1; // 50 px a second
        QVERIFY(inkBounds(tickerAt(e, field, 0)).isEmpty());
        const QImage early = tickerAt(e, field, 2000); // 100 px in
        const QRect ink = inkBounds(early);
        // The right edge is at 1200, so 100 px in the text starts at 1100, plus up to 10 for the
        // first glyph's side bearing.
        QVERIFY2(ink.left() >= 1100 && ink.left() <= 1110, qPrintable(QString::number(ink.left())));
        QVERIFY(ink.right() < 1200);
        QVERIFY(ink.height() < 60); // one line
        // The line feed is measured as three spaces. At 50 px a second one pixel takes 20 ms,
        // which turns the cycle's length into the time added below.
        const double cycle = 1000 + QFontMetricsF(elementFont(e, &field)).horizontalAdvance(QStringLiteral("Ticker   text 티커"));
        QCOMPARE(tickerAt(e, field, 2000 + qRound64(cycle * 20)), early);
        field.tickerDirection = QStringLiteral("Right");
        QVERIFY(inkBounds(tickerAt(e, field, 0)).isEmpty());
        // Scrolling right, the text enters at the left edge, 200, so after 100 px its front is
        // near 300.
        QVERIFY(inkBounds(tickerAt(e, field, 2000)).right() <= 300 + 2);
    }

    // Only "Top" scrolls up; every other word scrolls down.
    void verticalScroll_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("fromBottom");
        QTest::addRow("Top") << "Top" << true;
        QTest::addRow("Bottom") << "Bottom" << false;
        QTest::addRow("lower-case left") << "left" << false;
    }
    void verticalScroll()
    {
        QFETCH(QString, direction);
        QFETCH(bool, fromBottom);
        TitleElement e;
        e.type = TitleElementType::Ticker;
        e.rect = QRectF(200, 0, 1000, 400);
        TitleField field;
        field.text = QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen");
        field.tickerSpeed = 1;
        field.tickerDirection = direction;
        QVERIFY(inkBounds(tickerAt(e, field, 0)).isEmpty());
        const QRect ink = inkBounds(tickerAt(e, field, 1000)); // 50 px in
        QVERIFY(!ink.isEmpty());
        // 50 px in, text from below starts near 350 in a rectangle 400 high, while text from above
        // is still within the top 50 or so.
        QCOMPARE(ink.top() > 300, fromBottom);
    }
};

// The moc include has to follow the classes, because their Q_OBJECT macros stand in a source file
// and not in a header.
VASK_TEST_CLASS(TitleTextTest)
VASK_TEST_CLASS(SoftShadowTest)
VASK_TEST_CLASS(TitleTickerTest)
#include "tst_titletext.moc"
