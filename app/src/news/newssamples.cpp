/*
 * Paints a sample of the news look in a given theme, and sample photos that can lie beneath it.
 * Both picture makers return a null image for an empty size; otherwise they scale the painter so
 * that everything is drawn in 1920x1080 units. The preview lays down its background first, either
 * the studio picture or a theme colour, then paints the top, quote and bottom parts over it. Text
 * is measured with the news font before drawing, so that boxes take their width from their text
 * and long lines can shrink or break.
 */
#include "news/newssamples.h"

#include "news/newspictures.h"
#include "news/newstext.h"
#include "news/sourcecredit.h"
#include "news/sourcecreditbadge.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>

namespace kelm::news {
namespace {

// The sample texts are the content of a Korean news look, shown as they would air in every
// language of the interface. The sample person stands in the quote card's byline and the name tag.
const char16_t *const samplePersonName = u"한지우";

// A range of sizes to try, from pixelSize down to minSize, both included.
struct SampleStep
{
    int pixelSize;
    int minSize;
};

double sampleAdvance(const QString &text, int size, int weight, double tracking)
{
    return QFontMetricsF(newsFont(size, weight, tracking)).horizontalAdvance(text);
}

// One line: the first size of the steps (down in steps of 2) at which the text fits the width,
// else the smallest size squeezed, never below 0.92.
FittedText sampleFitLine(const QString &text, double width, const QList<SampleStep> &steps, int weight,
                         double tracking)
{
    FittedText fitted;
    fitted.lines = {text};
    fitted.weight = weight;
    fitted.tracking = tracking;
    // The steps {58, 50}, {50, 44} try 58, 56, 54, 52, 50, then 50, 48, 46, 44. The list must not
    // be empty, and its last step must hold the smallest size, because the fallback below reads
    // it.
    for (const SampleStep &step : steps) {
        for (int size = step.pixelSize; size >= step.minSize; size -= 2) {
            if (sampleAdvance(text, size, weight, tracking) <= width) {
                fitted.pixelSize = size;
                return fitted;
            }
        }
    }
    fitted.pixelSize = steps.last().minSize;
    const double w = sampleAdvance(text, fitted.pixelSize, weight, tracking);
    // With a width of 1008, text of 1050 is squeezed to 0.96, while text of 1200 would need 0.84
    // and stops at 0.92, still too wide. The factor stays below 1 as long as the last step spans
    // an even number of pixels, since its minSize has then been tried and found too wide.
    fitted.scaleX = std::max(0.92, w > 0 ? width / w : 1.0);
    return fitted;
}

// Words onto lines no wider than maxWidth; a word longer than a line stands alone.
QStringList sampleBreakLines(const QString &text, double maxWidth, int size, int weight)
{
    QStringList lines;
    QString line;
    // Runs of spaces count as one, and a text without words gives an empty list, which callers
    // have to expect before taking the first line.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The check for an empty line lets an overlong word in; without it an empty line would be
        // added before such a word.
        if (!line.isEmpty() && sampleAdvance(longer, size, weight, 0) > maxWidth) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QColor sampleAlpha(QColor colour, double alpha)
{
    // The alpha given replaces the colour's own; it does not multiply it.
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

void sampleText(QPainter &painter, const QString &text, QPointF at, int size, int weight, const QColor &colour,
                int flags = newsTextStart)
{
    drawTextAt(painter, text, at, size, weight, colour, 0.0, 1.0, flags);
}

void roundedFill(QPainter &painter, const QRectF &rect, double radius, const QColor &colour)
{
    // The pen and brush stay changed afterwards, so code that needs others sets them itself.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, radius, radius);
}

void prepareSampleCanvas(QPainter &painter, QSize size)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Width and height scale separately, so a size that is not 16:9 stretches the picture. The
    // scale multiplies what the painter already has and belongs on a fresh one.
    painter.scale(size.width() / 1920.0, size.height() / 1080.0);
}

void paintStreet(QPainter &painter)
{
    QLinearGradient sky(0, 0, 0, 1080);
    sky.setColorAt(0, QColor(143, 180, 214));
    sky.setColorAt(0.55, QColor(217, 199, 168));
    sky.setColorAt(1, QColor(93, 85, 76));
    painter.fillRect(QRectF(0, 0, 1920, 1080), sky);
    for (int c = 0; c < 9; ++c) {
        // Heights vary from 360 to 616 in a fixed pattern; for c = 3, 291 % 260 + 360 gives 391.
        // The top is at 620 - h and the rectangle is h + 40 high, so each one ends at 660, exactly
        // where the ground begins.
        const int h = (97 * c) % 260 + 360;
        painter.fillRect(QRectF(230 * c - 40, 620 - h, 200, h + 40), QColor(107 + 7 * c, 100 + 5 * c, 92 + 3 * c));
        // Three columns by two rows, hung 60 below the roof: i = 4 is column 1, row 1. The lower
        // row ends at 820 - h, which is 460 for the lowest house, well above the ground.
        for (int i = 0; i < 6; ++i)
            painter.fillRect(QRectF(230 * c - 16 + 56 * (i % 3), 680 - h + 90 * (i / 3), 34, 50),
                             QColor(233, 223, 184, 160));
    }
    painter.fillRect(QRectF(0, 660, 1920, 420), QColor(74, 71, 68));
    roundedFill(painter, QRectF(1120, 700, 560, 220), 40, QColor(47, 93, 140));
    painter.fillRect(QRectF(1330, 850, 150, 44), QColor(242, 242, 238));
    sampleText(painter, QStringLiteral("12가 3456"), QPointF(1405, 884), 30, 700, QColor(26, 26, 26), newsTextCentre);
    paintSamplePerson(painter, 640, 560, 150, QColor(217, 168, 138), QColor(122, 46, 46));
}

void paintStudio(QPainter &painter)
{
    QRadialGradient light(QPointF(1300, 420), 1300);
    light.setColorAt(0, QColor(58, 95, 154));
    light.setColorAt(1, QColor(12, 22, 44));
    painter.fillRect(QRectF(0, 0, 1920, 1080), light);
    for (int k = 0; k < 12; ++k)
        painter.fillRect(QRectF(80 + 160 * k, 120, 90, 520), QColor(255, 255, 255, 10 + 6 * (k % 3)));
    paintSamplePerson(painter, 960, 403, 230, QColor(227, 183, 154), QColor(34, 45, 69));
}

void paintSampleTop(QPainter &painter, const NewsTheme &theme)
{
    const double r = theme.radius;
    roundedFill(painter, QRectF(96, 54, 200, 56), r, theme.accent);
    sampleText(painter, QStringLiteral("VASK 라이브"), QPointF(196, 92), 26, 900,
               theme.accentInk, newsTextCentre);

    const FittedText topic = sampleFitLine(QStringLiteral("‘요금 동결’ 실효성 논쟁"),
                                           1008, {{30, 26}}, 700, 0.0);
    // The 64 is the 40 to the left of the text, which holds the small square, and 24 to its right.
    // The squeeze factor is included, so the box fits the text as drawn.
    const double w = sampleAdvance(topic.lines.first(), topic.pixelSize, 700, 0) * topic.scaleX + 64;
    roundedFill(painter, QRectF(308, 58, w, 48), r, theme.surface);
    roundedFill(painter, QRectF(324, 76, 12, 12), 2, theme.accent);
    drawFittedText(painter, topic, QRectF(348, 58, w - 40, 48), theme.ink, newsTextStart, true);

    QPainterPath logo;
    const QFont logoFont = newsFont(36, 900);
    logo.addText(QPointF(0, 90), logoFont, QStringLiteral("VASK"));
    // The logo is moved by its measured right edge, so it ends at 1824 whatever its width, 96 from
    // the frame's edge like the left column.
    logo.translate(1824 - logo.boundingRect().right(), 0);
    painter.setBrush(Qt::NoBrush);
    // The outline goes first and the fill then covers its inner half, which leaves about 2 units
    // of dark edge around the letters. The pen is switched off before the fill, or drawPath would
    // stroke the outline again.
    painter.setPen(QPen(QColor(0, 0, 0, 90), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(logo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sampleAlpha(theme.bug, 0.92));
    painter.drawPath(logo);
    roundedFill(painter, QRectF(1752, 100, 72, 24), 3, theme.live);
    sampleText(painter, QStringLiteral("LIVE"), QPointF(1788, 118), 17, 800, Qt::white, newsTextCentre);

    SourceInfo info;
    info.kind = 2;
    info.provider = QStringLiteral("한빛시청");
    info.date = PartialDate{2025, 3, 0};
    // A fixed news date keeps the sample independent of the day on which it is painted.
    const SourceCreditText text = sourceCreditText(info, QDate(2026, 11, 10));
    const SourceCreditLayout credit = layoutSourceCredit(text.first, text.second, sourceCreditMaxWidth);
    paintSourceCredit(painter, credit, theme, QRectF(1824 - credit.width, 138, credit.width, 40));
}

void paintSampleQuote(QPainter &painter, const NewsTheme &theme, const QString &person)
{
    const double r = theme.radius;
    const QRectF B(1080, 250, 700, 360);
    // The shadow is the card's own shape 12 lower, so it has to be painted before the card.
    roundedFill(painter, B.translated(0, 12), r, QColor(0, 0, 0, 70));
    roundedFill(painter, B, r, theme.card);
    painter.fillRect(QRectF(B.left() + 40, B.top() + 44, 22, 22), theme.accent);
    sampleText(painter, QStringLiteral("veva"), QPointF(B.left() + 78, B.top() + 66), 30, 900, theme.cardInk);
    sampleText(painter, QStringLiteral("2026. 11. 9. 09:41"), QPointF(B.right() - 40, B.top() + 66), 22, 500,
               theme.cardInk2, newsTextEnd);
    painter.fillRect(QRectF(B.left() + 40, B.top() + 90, B.width() - 80, 2), sampleAlpha(theme.cardInk2, 0.4));
    const QStringList lines = sampleBreakLines(
        QStringLiteral("필요한 것은 약속이 아니라 입주 날짜입니다. 올해 공급한 2400호 가운데 900호만 "
                                    "입주했습니다."),
        B.width() - 80, 36, 500);
    // The mark behind the first line reaches 6 beyond the text on both sides and must be painted
    // before the lines.
    if (!lines.isEmpty())
        roundedFill(painter,
                    QRectF(B.left() + 34, B.top() + 117.6, sampleAdvance(lines.first(), 36, 500, 0) + 12, 40.32), 4,
                    theme.highlight);
    // At most four lines are drawn, at 150, 206, 262 and 318 below the card's top. A fifth at 374
    // would lie outside the card, which is 360 high.
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 4); ++i)
        sampleText(painter, lines.at(i), QPointF(B.left() + 40, B.top() + 150 + 56 * double(i)), 36, 500,
                   i == 0 ? theme.highlightInk : theme.cardInk);
    sampleText(painter, QStringLiteral("%1 기자").arg(person),
               QPointF(B.left() + 40, B.bottom() - 30), 22, 500, theme.cardAccentText);
}

void paintSampleBottom(QPainter &painter, const NewsTheme &theme, const QString &person)
{
    const double r = theme.radius;
    const QString title = QStringLiteral("한빛정책연구소장");
    const double V = sampleAdvance(person, 34, 700, 0);
    const double X = sampleAdvance(title, 24, 500, 0);
    // The tag is 24, the name, a gap of 14, the title and 24 again: a name of 100 and a title of
    // 200 give 362. The title's start below uses the same 24 and 14, so change them together.
    const QRectF L(96, 832, V + 24 + 14 + X + 24, 60);
    painter.fillRect(L, sampleAlpha(theme.surface, 0.95));
    painter.fillRect(QRectF(L.left(), L.top(), 6, L.height()), theme.accent);
    sampleText(painter, person, QPointF(L.left() + 24, L.bottom() - 18), 34, 700, theme.ink);
    sampleText(painter, title, QPointF(L.left() + 24 + V + 14, L.bottom() - 18), 24, 500, theme.ink2);

    roundedFill(painter, QRectF(96, 908, 1728, 104), r, theme.surface);
    roundedFill(painter, QRectF(96, 908, 160, 104), r, theme.accent);
    // Squares off the right corners of the rank block where it meets the bar: a radius of 12 fills
    // from 244 to 256. The minimum of 1 keeps the strip from vanishing at radius 0.
    const double e = std::max(r, 1.0);
    painter.fillRect(QRectF(256 - e, 908, e, 104), theme.accent);
    sampleText(painter, QStringLiteral("4"), QPointF(168, 982), 64, 900, theme.accentInk, newsTextCentre);
    sampleText(painter, QStringLiteral("위"), QPointF(206, 982), 26, 700,
               theme.accentInk, newsTextCentre);
    // The headline's own steps: 58 down to 50, then 50 down to 44, weight 800, tracking -1.
    const FittedText headline =
        sampleFitLine(QStringLiteral("한빛시, 대중교통 요금 내년까지 동결"), 1520,
                      {{58, 50}, {50, 44}}, 800, -1.0);
    // The headline's room runs from 280 to 1800, 24 clear of the rank block and of the bar's end,
    // and matches the 1520 it was fitted to.
    drawFittedText(painter, headline, QRectF(280, 908, 1520, 104), theme.ink, newsTextStart, true);

    painter.fillRect(QRectF(0, 1028, 1920, 52), theme.ticker);
    painter.fillRect(QRectF(0, 1028, 216, 52), theme.accent);
    sampleText(painter, QStringLiteral("18:19"), QPointF(156, 1065), 30, 800, theme.accentInk, newsTextCentre);
    roundedFill(painter, QRectF(232, 1039, 88, 30), 4, theme.tickerChip);
    sampleText(painter, QStringLiteral("경제"), QPointF(276, 1061), 21, 700,
               theme.tickerInk, newsTextCentre);
    sampleText(painter, QStringLiteral("새솔경제 조사, 3분기 가계 소비 0.8% 늘어"),
               QPointF(336, 1064), 27, 500, theme.tickerInk);
    sampleText(painter, QStringLiteral("한빛 맑음 21°"), QPointF(1824, 1063), 26, 600,
               theme.tickerInk, newsTextEnd);
}

} // namespace

void paintSamplePerson(QPainter &painter, double x, double y, double s, const QColor &skin, const QColor &clothes)
{
    // The figure is built around x, y in multiples of s, painted from back to front. Saving and
    // restoring gives the caller its own pen and brush back.
    painter.save();
    painter.setPen(Qt::NoPen);
    QPainterPath body;
    // The body ends at 1090, below the 1080 frame, so its lower edge stays out of sight wherever
    // the head is placed.
    body.moveTo(x - 1.9 * s, 1090);
    body.cubicTo(x - 1.9 * s, y + 1.6 * s, x - 0.9 * s, y + 1.15 * s, x, y + 1.15 * s);
    body.cubicTo(x + 0.9 * s, y + 1.15 * s, x + 1.9 * s, y + 1.6 * s, x + 1.9 * s, 1090);
    body.closeSubpath();
    painter.fillPath(body, clothes);
    // The neck runs from 0.45 s to 1.2 s below y, overlapping both the head, which ends at 0.6 s,
    // and the shoulders, which begin at 1.15 s, so no gap opens at any scale.
    painter.fillRect(QRectF(x - 0.22 * s, y + 0.45 * s, 0.44 * s, 0.75 * s), skin.darker(115));
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(x, y + 0.05 * s), 0.42 * s, 0.55 * s);
    QPainterPath hair;
    hair.addEllipse(QPointF(x, y - 0.3 * s), 0.45 * s, 0.3 * s);
    QPainterPath face;
    face.addEllipse(QPointF(x, y + 0.12 * s), 0.42 * s, 0.48 * s);
    // Cutting the face out of the hair leaves a cap: with s = 230 the hair begins 138 above y and
    // the cut 82.8 above it.
    painter.fillPath(hair.subtracted(face), QColor(42, 34, 30));
    painter.setBrush(skin.darker(160));
    painter.drawEllipse(QPointF(x - 0.16 * s, y), 0.04 * s, 0.03 * s);
    painter.drawEllipse(QPointF(x + 0.16 * s, y), 0.04 * s, 0.03 * s);
    painter.restore();
}

QImage paintSamplePhoto(QSize size, int kind)
{
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    prepareSampleCanvas(painter, size);
    // Kind 1 is the street and 2 a person before plain green; any other value gives the studio.
    if (kind == 1) {
        paintStreet(painter);
    } else if (kind == 2) {
        painter.fillRect(QRectF(0, 0, 1920, 1080), QColor(43, 110, 79));
        paintSamplePerson(painter, 960, 400, 230, QColor(224, 180, 150), QColor(28, 31, 38));
    } else {
        paintStudio(painter);
    }
    // Painting ends before the image is handed on, so no painter is still active on it.
    painter.end();
    return picture;
}

QImage renderSamplePreview(const NewsTheme &theme, QSize size, bool withPhoto)
{
    if (size.isEmpty())
        return QImage();
    QImage picture = withPhoto ? paintSamplePhoto(size, 0) : QImage(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without a photo it has to be filled before anything
    // is drawn.
    if (!withPhoto)
        picture.fill(theme.backdropA);
    // The photo was painted with a painter of its own, so this one starts unscaled and needs the
    // canvas set up again.
    QPainter painter(&picture);
    prepareSampleCanvas(painter, size);
    const QString person = QString::fromUtf16(samplePersonName);
    paintSampleTop(painter, theme);
    paintSampleQuote(painter, theme, person);
    paintSampleBottom(painter, theme, person);
    painter.end();
    return picture;
}

} // namespace kelm::news
