/*
 * Paints the news layout as an annotated overlay in 1920x1080 canvas units. A static table ties
 * layout members to a translatable label and to the placeholder keys that fill them. Painting
 * walks that table in order, so later rows lie over earlier ones, and a visible region gets an
 * optional fill, a dashed outline and a name tag. The safe areas go underneath and the bottom line
 * on top. The image form only prepares a scaled painter and runs the same painting.
 */
#include "news/newsguides.h"

#include "news/newspictures.h"
#include "news/newstext.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace kelm::news {
namespace {

// A row sets exactly one of the two member pointers: paintNewsGuides takes the slot when region is
// set and otherwise dereferences list without a check. A row with no fills is only ever outlined,
// whatever placeholders are in use.
struct GuideRegionRow
{
    const NewsBarRegion NewsBarLayout::*region = nullptr;      // a slot, or
    const QList<NewsBarRegion> NewsBarLayout::*list = nullptr; // every region of a list
    const char *label;
    QStringList fills; // placeholders that fill the region
};

const QList<GuideRegionRow> &guideRegionRows()
{
    // Labels are only marked for translation here and looked up at paint time, so the static table
    // does not freeze one language. The context must stay the "NewsGuides" that paintNewsGuides
    // passes to translate.
    static const QList<GuideRegionRow> rows = {
        {&NewsBarLayout::programBug, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "프로그램 버그"), {"topic"}},
        {&NewsBarLayout::topic, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "주제 태그"), {"topic"}},
        {&NewsBarLayout::channelBug, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "채널 버그"), {"bug"}},
        {&NewsBarLayout::sourceCredit, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "출처 표시"), {}},
        {nullptr, &NewsBarLayout::boxChips, QT_TRANSLATE_NOOP("NewsGuides", "출처 표시"), {}},
        {nullptr, &NewsBarLayout::boxes, QT_TRANSLATE_NOOP("NewsGuides", "글 상자"), {}},
        {&NewsBarLayout::quoteArea, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "인용"), {"quote"}},
        {&NewsBarLayout::commentBox, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "댓글 카드"), {"comment"}},
        {nullptr, &NewsBarLayout::boxNameTags, QT_TRANSLATE_NOOP("NewsGuides", "이름표"), {"nametag"}},
        {&NewsBarLayout::caption, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "발언 자막"), {"caption1", "caption2"}},
        {&NewsBarLayout::liveCaption, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "라이브 자막"), {"livecaption"}},
        {&NewsBarLayout::headline, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "헤드라인"), {"headline1", "headline2"}},
        {&NewsBarLayout::headlineTop, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "접힌 헤드라인"),
         {"headline1", "headline2"}},
        {&NewsBarLayout::tickerStrip, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "티커"), {"ticker"}},
        {&NewsBarLayout::tickerBand, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "바닥 채움"), {"ticker"}},
        {&NewsBarLayout::signWindow, nullptr, QT_TRANSLATE_NOOP("NewsGuides", "수어"), {}},
    };
    return rows;
}

QColor guideAlpha(QColor colour, double alpha)
{
    // Replaces the colour's alpha rather than multiplying it. The clamp matters for weights above
    // 1: 1.2 * 0.95 = 1.14 becomes 1.0.
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

// A region's level is its kind; its opacity is its weight.
void paintGuideRegion(QPainter &painter, const NewsBarRegion &region, const QString &label, bool filled,
                      const NewsTheme &theme)
{
    if (!region.on || region.rect.isEmpty())
        return;
    // The clamp keeps the array index valid for a kind outside 0 to 10; the tag below still prints
    // the number as it is.
    const QColor c = guideColours().at(size_t(std::clamp(region.kind, 0, 10)));
    // The floor keeps a faint region readable: weight 0.1 counts as 0.2, giving an outline alpha
    // of 0.19 and a fill alpha of 0.144.
    const double s = std::max(region.weight, 0.2);
    const QRectF &r = region.rect;
    if (filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(guideAlpha(theme.surface, s * 0.72));
        painter.drawRoundedRect(r, theme.radius, theme.radius);
    }
    QPen outline(guideAlpha(c, s * 0.95), 2, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    // Dash lengths count in pen widths, so with the 2-wide pen the pattern is 12 units on and 8
    // off, before the square caps.
    outline.setDashPattern({6, 4});
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // Half the pen lies on either side of the path, so the inset of 1 keeps the outline inside the
    // region.
    painter.drawRect(r.adjusted(1, 1, -1, -1));

    const QString text = QStringLiteral("%1 · %2").arg(label).arg(region.kind);
    // Measured at the size and weight that drawTextAt gets below; change both together, or the tag
    // no longer fits its text.
    const double w = QFontMetricsF(newsFont(18, 700)).horizontalAdvance(text);
    const QRectF tag(r.left() + 4, r.top() + 4, w + 12, 26);
    painter.setPen(Qt::NoPen);
    painter.fillRect(tag, QColor(0, 0, 0, 170));
    drawTextAt(painter, text, QPointF(tag.left() + 6, tag.top() + 19), 18, 700, guideAlpha(c, 1.0), 0.0, 1.0,
               newsTextStart);
}

} // namespace

const std::array<QColor, 11> &guideColours()
{
    static const std::array<QColor, 11> colours = {
        QColor(154, 164, 177), QColor(91, 192, 255), QColor(125, 216, 160), QColor(255, 210, 31),
        QColor(200, 140, 255), QColor(255, 159, 90), QColor(25, 211, 255),  QColor(255, 61, 190),
        QColor(230, 237, 249), QColor(61, 255, 158), QColor(255, 255, 255),
    };
    return colours;
}

void paintNewsGuides(QPainter &painter, const NewsBarLayout &layout, const NewsTheme &theme,
                     const QStringList &placeholders)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(actionSafeRect());
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(titleSafeRect());

    for (const GuideRegionRow &row : guideRegionRows()) {
        const QString label = QCoreApplication::translate("NewsGuides", row.label);
        // One key in use is enough: "headline1" alone fills both headline rows, though a region
        // that is off still paints nothing.
        const bool filled = std::any_of(row.fills.cbegin(), row.fills.cend(), [&placeholders](const QString &key) {
            return placeholders.contains(key, Qt::CaseSensitive);
        });
        if (row.region) {
            paintGuideRegion(painter, layout.*row.region, label, filled, theme);
            continue;
        }
        for (const NewsBarRegion &region : layout.*row.list)
            paintGuideRegion(painter, region, label, filled, theme);
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 80, 80, 160), 1, Qt::DashDotLine));
    painter.drawLine(QLineF(0, layout.bottomLine, 1920, layout.bottomLine));
    painter.restore();
}

QImage renderNewsGuides(const NewsBarLayout &layout, const NewsTheme &theme, QSize size,
                        const QStringList &placeholders)
{
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the overlay leaves gaps that must show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // The axes scale separately: 960x540 gives 0.5 on both, while 1080x1080 squeezes the width to
    // 0.5625 and keeps the height.
    painter.scale(size.width() / 1920.0, size.height() / 1080.0);
    paintNewsGuides(painter, layout, theme, placeholders);
    painter.end();
    return picture;
}

} // namespace kelm::news
