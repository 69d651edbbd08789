/*
 * Lays out, measures and draws the text of title elements. elementText and elementFont merge an
 * element with its bound field; fitLine or layoutLines then shrink the result into the element's
 * rectangle. drawTextElement picks one of four drawing routes, by single or multiple lines and by
 * plain text or text with a soft shadow or bar. contentBounds measures with the same fitting code,
 * so its box follows what is drawn. Fits and the default font families are kept process-wide
 * behind mutexes, since several threads may render at once; the rest works on its arguments.
 */
#include "titles/titletext.h"

#include "core/formats/clocktext.h"
#include "titles/softshadow.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextOption>

#include <cmath>

namespace kelm::titles {
namespace {

// Shared by the plain and the outlined hard shadow, so both have the same strength.
const QColor kHardShadow(0, 0, 0, 150);

// The families used when neither the field nor the element names one, in order of preference. The
// mutex guards the list because it can be replaced while titles are being drawn.
struct FontFamilies
{
    QMutex mutex;
    QStringList families{QStringLiteral("Noto Sans KR"), QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans")};
};

FontFamilies &fontFamilies()
{
    // Built on first use, which C++ makes thread-safe, so there is no dependence on the start-up
    // order of other statics.
    static FontFamilies families;
    return families;
}

// Six significant digits keep the keys short: 1234.5678 becomes "1234.57".
QString g6(double v)
{
    return QString::number(v, 'g', 6);
}

// What fitting a text found, kept by the text, its font and its room: a title redrawn every
// frame (a ticker, a clock) measures each of its texts once per change. Any rendering thread.
struct FitCache
{
    // The limit for each of the two tables, not for both together.
    static constexpr int kEntries = 64;
    QMutex mutex;
    QHash<QString, FittedLine> lines;
    // Only the size is kept, because a QTextLine belongs to its QTextLayout and cannot be reused
    // with another.
    QHash<QString, int> paragraphSizes; // the pixel size the paragraph was shrunk to
};

FitCache &fitCache()
{
    static FitCache cache;
    return cache;
}

// Anything that changes the outcome of a fit has to be part of this key; a new influence left out
// here would hand back the fit of a different case.
QString fitKey(const QString &text, const QFont &font, const QRectF &rect, double lineSpacing, bool shrink)
{
    return font.key() + QLatin1Char('|') + QString::number(font.pixelSize()) + QLatin1Char('|') + g6(rect.width())
           + QLatin1Char('|') + g6(rect.height()) + QLatin1Char('|') + g6(lineSpacing)
           + (shrink ? QLatin1String("|s|") : QLatin1String("|-|")) + text;
}

// The caller must hold the cache's mutex. A full table is emptied rather than trimmed: with 64
// entries stored, the next insert clears them and starts again at one, and dropped fits are simply
// measured anew.
template <typename T>
void remember(QHash<QString, T> &table, const QString &key, const T &value)
{
    if (table.size() >= FitCache::kEntries)
        table.clear();
    table.insert(key, value);
}

// The fallback applies both when no field has that name and when the field's colour is not set.
QColor fieldColour(const TitleDocument &document, const QString &name, const QColor &fallback)
{
    const TitleField *f = boundField(document, name);
    return f && f->colour.isValid() ? f->colour : fallback;
}

QColor textColour(const TitleElement &e, const TitleField *field)
{
    return field && field->colour.isValid() ? field->colour : e.color;
}

TextOutline outlineOf(const TitleElement &e, const TitleDocument &document)
{
    return TextOutline{e.outline, fieldColour(document, e.outlineField, e.outlineColor)};
}

double alignedX(const QRectF &rect, double width, Qt::Alignment align)
{
    if (align & Qt::AlignHCenter)
        return rect.left() + (rect.width() - width) / 2.0;
    if (align & Qt::AlignRight)
        return rect.left() + rect.width() - width;
    return rect.left();
}

// Places the whole block of lines. A block taller than the rectangle starts above it when centred
// or bottom-aligned; the drawing functions clip what sticks out.
double paragraphTop(const QRectF &rect, double height, Qt::Alignment align)
{
    if (align & Qt::AlignVCenter)
        return rect.top() + (rect.height() - height) / 2.0;
    if (align & Qt::AlignBottom)
        return rect.top() + rect.height() - height;
    return rect.top();
}

// The glyph outlines of the lines, at the same places where drawParagraph puts the text. The lines
// refer to the layout, so it must still hold the very text they were made from.
QPainterPath paragraphPath(const QTextLayout &layout, const LaidOutLines &laid, const QRectF &rect, double top,
                           Qt::Alignment align)
{
    QPainterPath path;
    const QString all = layout.text();
    for (qsizetype i = 0; i < laid.lines.size(); ++i) {
        const QTextLine &line = laid.lines.at(i);
        QString text = all.mid(line.textStart(), line.textLength());
        // layoutLines turned the line breaks into this separator; it ends a line and is not
        // something to draw.
        text.remove(QChar(0x2028));
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        // addText wants the baseline, hence the ascent on top of the line's own offset.
        path.addText(QPointF(alignedX(rect, line.naturalTextWidth(), align), top + i * laid.lineHeight + line.ascent()),
                     layout.font(), text);
    }
    return path;
}

void drawParagraph(QPainter &painter, const LaidOutLines &laid, const QRectF &rect, double top, Qt::Alignment align,
                   const QPointF &offset)
{
    // Each line already carries its vertical offset from layoutLines, so just the paragraph's top
    // is added here.
    for (const QTextLine &line : laid.lines)
        line.draw(&painter, QPointF(alignedX(rect, line.naturalTextWidth(), align) + offset.x(), top + offset.y()));
}

// Works from the fitted pixel size, so the bar shrinks with its text. At 50 pixels with the
// baseline at 100, the default span runs from 100 - 31 = 69 to 100 + 3 = 103. The fractions may
// come in either order.
QRectF barRect(const TitleElement &e, const LineOrigin &o, int pixelSize)
{
    const double left = e.bar == QLatin1String("start") ? o.x - e.barGap - e.barWidth : o.x + o.advance + e.barGap;
    const double y1 = o.baseline - pixelSize * e.barSpan.first;
    const double y2 = o.baseline - pixelSize * e.barSpan.second;
    return QRectF(left, std::min(y1, y2), e.barWidth, std::abs(y1 - y2));
}

QPainterPath strokedWithOutline(const QPainterPath &path, double outline)
{
    if (outline <= 0.0)
        return path;
    QPainterPathStroker stroker;
    // A stroke is centred on the path, so half of it falls inside the glyphs; doubling the width
    // leaves the full outline outside.
    stroker.setWidth(2.0 * outline);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath shape = stroker.createStroke(path);
    shape.addPath(path);
    // With the odd-even rule, the areas where stroke and glyph overlap would turn into holes.
    shape.setFillRule(Qt::WindingFill);
    return shape;
}

// An outline needs glyph paths; without one, drawText does the job. lineOrigin computes the
// baseline for the path so that both ways place the line alike.
void drawPlainLine(QPainter &p, const TitleElement &e, const TitleDocument &doc, const TitleField *field,
                   const QString &text)
{
    const FittedLine fitted = fitLine(e.rect, text, elementFont(e, field), e.shrink);
    p.setFont(fitted.font);
    const TextOutline outline = outlineOf(e, doc);
    if (outline.width > 0.0) {
        const LineOrigin o = lineOrigin(e.rect, fitted, e.align);
        QPainterPath path;
        path.addText(QPointF(o.x, o.baseline), fitted.font, fitted.text);
        fillOutlinedPath(p, path, textColour(e, field), e.shadow, outline);
        return;
    }
    const int flags = int(e.align) | Qt::TextSingleLine;
    // Drawn before the text, which then covers it; 3 canvas pixels right and down.
    if (e.shadow) {
        p.setPen(kHardShadow);
        p.drawText(e.rect.translated(3, 3), flags, fitted.text);
    }
    p.setPen(textColour(e, field));
    p.drawText(e.rect, flags, fitted.text);
}

void drawPlainLines(QPainter &p, const TitleElement &e, const TitleDocument &doc, const TitleField *field,
                    const QString &text)
{
    // Must live as long as laid is used, because the lines point into it.
    QTextLayout layout;
    const LaidOutLines laid =
        layoutLines(layout, e.rect, text, elementFont(e, field), field ? field->lineSpacing : 1.0, e.shrink);
    const double top = paragraphTop(e.rect, laid.lines.size() * laid.lineHeight, e.align);
    const TextOutline outline = outlineOf(e, doc);
    // Saved because of the clip below, which would otherwise cut off the elements drawn after this
    // one.
    p.save();
    if (outline.width > 0.0) {
        // Leaves room for the outline, a margin of 4 and the hard shadow, whose offset in
        // fillOutlinedPath is the same width / 2 + 3. An outline of 4 with a shadow gives 4 + 4 +
        // 5 = 13. Change the two together.
        const double grow = outline.width + 4 + (e.shadow ? outline.width / 2 + 3 : 0.0);
        p.setClipRect(e.rect.adjusted(-grow, -grow, grow, grow), Qt::IntersectClip);
        fillOutlinedPath(p, paragraphPath(layout, laid, e.rect, top, e.align), textColour(e, field), e.shadow, outline);
    } else {
        // Cuts off lines that still do not fit after shrinking. The margin of 4 lets through the
        // shadow's offset of 3.
        p.setClipRect(e.rect.adjusted(-4, -4, 4, 4), Qt::IntersectClip);
        if (e.shadow) {
            p.setPen(kHardShadow);
            drawParagraph(p, laid, e.rect, top, e.align, QPointF(3, 3));
        }
        p.setPen(textColour(e, field));
        drawParagraph(p, laid, e.rect, top, e.align, QPointF());
    }
    p.restore();
}

// Paints from back to front: soft shadow, bar, outline, text. The text is fitted to what
// textRectForBar leaves, so text and bar share the element's rectangle.
void drawEffectLine(QPainter &p, const TitleElement &e, const TitleDocument &doc, const TitleField *field,
                    const QString &text)
{
    const QRectF textRect = textRectForBar(e);
    const FittedLine fitted = fitLine(textRect, text, elementFont(e, field), e.shrink);
    // Without text there is no bar or shadow either.
    if (fitted.text.isEmpty())
        return;
    const LineOrigin o = lineOrigin(textRect, fitted, e.align);
    QPainterPath textPath;
    textPath.addText(QPointF(o.x, o.baseline), fitted.font, fitted.text);
    const int px = fitted.font.pixelSize();
    const bool hasBar = !e.bar.isEmpty();
    const QRectF bar = hasBar ? barRect(e, o, px) : QRectF();
    const TextOutline outline = outlineOf(e, doc);
    if (e.softShadow > 0.0) {
        // The bar joins the text in one path, so the two cast a single shadow instead of two that
        // darken where they overlap.
        QPainterPath shadowPath = textPath;
        if (hasBar)
            shadowPath.addRect(bar);
        const QString key = QStringList{QStringLiteral("line"), fitted.text, fitted.font.key(), QString::number(px),
                                        g6(o.x), g6(o.baseline), g6(bar.left()), g6(bar.height()), g6(e.softShadow),
                                        g6(outline.width), e.bar}
                                .join(QLatin1Char('|'));
        // The outline widens the shadow's shape as well, so that the shadow still shows around
        // outlined letters.
        drawSoftShadow(p, strokedWithOutline(shadowPath, outline.width), key, e.softShadow, e.shadowOffset,
                       fieldColour(doc, e.shadowField, e.shadowColor));
    }
    const QColor colour = textColour(e, field);
    // The bar's colour comes from its field, then from the element's bar colour, and last from the
    // colour the text is drawn in, so an unset bar follows a recoloured title.
    if (hasBar)
        p.fillRect(bar, fieldColour(doc, e.barField, e.barColor.isValid() ? e.barColor : colour));
    if (outline.width > 0.0) {
        // The hard shadow is switched off here; on this route the shadow is the soft one.
        fillOutlinedPath(p, textPath, colour, false, outline);
        return;
    }
    p.setFont(fitted.font);
    p.setPen(colour);
    p.drawText(textRect, int(e.align) | Qt::TextSingleLine, fitted.text);
}

void drawEffectLines(QPainter &p, const TitleElement &e, const TitleDocument &doc, const TitleField *field,
                     const QString &text)
{
    const QRectF textRect = textRectForBar(e);
    QTextLayout layout;
    const LaidOutLines laid =
        layoutLines(layout, textRect, text, elementFont(e, field), field ? field->lineSpacing : 1.0, e.shrink);
    const double top = paragraphTop(textRect, laid.lines.size() * laid.lineHeight, e.align);
    const QPainterPath textPath = paragraphPath(layout, laid, textRect, top, e.align);
    const TextOutline outline = outlineOf(e, doc);
    // Room for the outline, a margin of 4, the shadow's offset on either axis and three times its
    // softness. An outline of 2 with the offset (0, 2) and a softness of 4 gives 2 + 4 + 2 + 0 +
    // 12 = 20.
    const double grow = outline.width + 4 + std::abs(e.shadowOffset.y()) + std::abs(e.shadowOffset.x()) + 3 * e.softShadow;
    p.save();
    p.setClipRect(textRect.adjusted(-grow, -grow, grow, grow), Qt::IntersectClip);
    if (e.softShadow > 0.0) {
        const QString key = QStringList{QStringLiteral("wrap"), layout.text(), layout.font().key(),
                                        QString::number(layout.font().pixelSize()), g6(textRect.x()), g6(top),
                                        g6(textRect.width()), g6(laid.lineHeight), QString::number(int(e.align))}
                                .join(QLatin1Char('|'));
        drawSoftShadow(p, textPath, key, e.softShadow, e.shadowOffset, fieldColour(doc, e.shadowField, e.shadowColor));
    }
    const QColor colour = textColour(e, field);
    if (outline.width > 0.0) {
        fillOutlinedPath(p, textPath, colour, false, outline);
    } else {
        p.setPen(colour);
        drawParagraph(p, laid, textRect, top, e.align, QPointF());
    }
    p.restore();
}

// One line gets the tight box of its glyphs, joined with its bar; a paragraph gets its widest line
// and the height of its lines, capped at the rectangle because drawing clips there.
QRectF textBounds(const TitleElement &e, const TitleField *field, const QString &text)
{
    const QRectF rect = textRectForBar(e);
    const QFont font = elementFont(e, field);
    // The same test as in drawTextElement; if they differed, the bounds would describe another
    // layout than the one drawn.
    if (!e.wrap && !text.contains(QLatin1Char('\n'))) {
        const FittedLine fitted = fitLine(rect, text, font, e.shrink);
        const LineOrigin o = lineOrigin(rect, fitted, e.align);
        const QRectF tight = QFontMetricsF(fitted.font).tightBoundingRect(fitted.text);
        // Counts glyphs that reach left of the origin. With a tight box from -2 to 98 and an
        // advance of 100, the bounds start 2 before the origin and are 102 wide.
        const double left = std::min(tight.left(), 0.0);
        QRectF bounds(o.x + left, o.baseline + tight.top(), std::max(tight.right(), o.advance) - left, tight.height());
        if (!e.bar.isEmpty())
            bounds |= barRect(e, o, fitted.font.pixelSize());
        return bounds;
    }
    QTextLayout layout;
    const LaidOutLines laid = layoutLines(layout, rect, text, font, field ? field->lineSpacing : 1.0, e.shrink);
    double width = 0.0;
    for (const QTextLine &line : laid.lines)
        width = std::max(width, line.naturalTextWidth());
    const double height = std::min(laid.lines.size() * laid.lineHeight, rect.height());
    return QRectF(alignedX(rect, width, e.align), paragraphTop(rect, height, e.align), width, height);
}

} // namespace

// Joins the boxes of the visible elements. Text counts with its fitted extent, other types with
// their full rectangle. Elements with a hidden field and blank texts add nothing, and the result
// is a null rectangle when nothing is left.
QRectF contentBounds(const TitleTemplate &titleTemplate, const TitleDocument &document, const QDateTime &now)
{
    QRectF result;
    for (const TitleElement &e : titleTemplate.elements) {
        const TitleField *field = boundField(document, e.field);
        if (field && !field->visible)
            continue;
        QRectF bounds = e.rect;
        if (e.type == TitleElementType::Text) {
            const QString text = elementText(e, field, now);
            if (text.trimmed().isEmpty())
                continue;
            bounds = textBounds(e, field, text);
        }
        // Elements without area are left out, so a stray empty rectangle does not stretch the
        // bounds towards its position.
        if (!bounds.isEmpty())
            result = result.isNull() ? bounds : result.united(bounds);
    }
    return result;
}

void setDefaultFontFamilies(const QStringList &families)
{
    QMutexLocker lock(&fontFamilies().mutex);
    fontFamilies().families = families;
}

QStringList defaultFontFamilies()
{
    // The copy is made under the lock, so the caller's list is unaffected by a later replacement.
    QMutexLocker lock(&fontFamilies().mutex);
    return fontFamilies().families;
}

// A bound field decides the text even when it is empty; the element's own text serves an element
// without a field. Placeholders are filled in before the change to capitals, so the inserted
// values are capitalised too.
QString elementText(const TitleElement &element, const TitleField *field, const QDateTime &now)
{
    QString text = field ? field->text : element.text;
    if (hasValuePlaceholder(text))
        text = formatClockText(text, now);
    return element.upper ? text.toUpper() : text;
}

// Field settings win where they are set: a family that is not empty, a size or weight above 0.
// Otherwise the element's value applies.
QFont elementFont(const TitleElement &element, const TitleField *field)
{
    QFont font;
    const QString family = field && !field->fontFamily.isEmpty() ? field->fontFamily : element.font;
    if (family.isEmpty())
        font.setFamilies(defaultFontFamilies());
    else
        font.setFamilies({family});
    font.setStyleHint(QFont::SansSerif);
    const int size = field && field->fontSize > 0 ? field->fontSize : element.size;
    // Sizes below 5, zero and negative ones included, become 4, because QFont accepts only pixel
    // sizes above zero.
    font.setPixelSize(size < 5 ? 4 : size);
    const int weight = field && field->fontWeight > 0 ? field->fontWeight : element.weight;
    font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    // A field can add italics to an upright element but cannot take them away from an italic one.
    font.setItalic(element.italic || (field && field->italic));
    // A bound field alone decides on strikeout; defaultFields has copied the element's setting
    // into it. The element's own flag counts when there is no field.
    if (field) {
        font.setUnderline(field->underline);
        font.setStrikeOut(field->strikeout);
    } else {
        font.setStrikeOut(element.strike);
    }
    // Hinting would snap glyphs to whole pixels of one size, while the canvas is stretched to the
    // output.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Shrinks once in proportion, not below 40 % of the size, and then shortens with an ellipsis
// whatever is still too wide. At 40 pixels in a width of 300, an advance of 500 gives 24; an
// advance of 1000 would need 12, so it stops at 16 and is elided.
FittedLine fitLine(const QRectF &rect, const QString &text, const QFont &font, bool shrink)
{
    // The height and the line spacing are zeroed because a single line is fitted by width alone;
    // otherwise equal fits would take up separate entries.
    const QString key = fitKey(text, font, QRectF(0, 0, rect.width(), 0), 0, shrink);
    FitCache &cache = fitCache();
    {
        // Held for the lookup and not while measuring, so threads do not wait for each other's
        // text work. Two that miss together both measure and store equal results.
        QMutexLocker lock(&cache.mutex);
        if (const auto found = cache.lines.constFind(key); found != cache.lines.constEnd())
            return *found;
    }
    FittedLine fitted;
    fitted.font = font;
    const int start = font.pixelSize();
    int size = start;
    if (shrink) {
        const double advance = QFontMetricsF(font).horizontalAdvance(text);
        if (advance > rect.width() && advance > 0.0) {
            size = std::max(int(0.4 * start), int(rect.width() * start / advance));
            if (size < 7)
                size = 6;
            fitted.font.setPixelSize(size);
        }
    }
    // Returns the text unchanged when it fits, which is how the elided flag below is found.
    fitted.text = QFontMetricsF(fitted.font).elidedText(text, Qt::ElideRight, rect.width());
    // pixelSize is -1 for a font sized in points, so a start below 2 counts as 1 to keep the
    // division sound.
    fitted.scale = double(size) / (start < 2 ? 1 : start);
    fitted.elided = fitted.text != text;
    QMutexLocker lock(&cache.mutex);
    remember(cache.lines, key, fitted);
    return fitted;
}

// Lays the text out again and again, a tenth smaller each time, until its lines fit the height.
// The caller owns the layout and must keep it unchanged while it uses the returned lines.
LaidOutLines layoutLines(QTextLayout &layout, const QRectF &rect, const QString &text, const QFont &font,
                         double lineSpacing, bool shrink)
{
    QString broken = text;
    // QTextLayout breaks a line at this separator, while a plain newline would not do so. The
    // length of the text stays the same.
    broken.replace(QLatin1Char('\n'), QChar(0x2028));
    QTextOption option;
    // A word wider than the rectangle is broken inside rather than sticking out.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont current = font;
    LaidOutLines laid;
    // A size found before is laid out once, instead of shrinking towards it again.
    const QString key = fitKey(text, font, rect, lineSpacing, shrink);
    FitCache &cache = fitCache();
    // Enough to take a size of 40 down to 9 through 36, 32, 28, 25, 22, 19, 17, 15, 13 and 11.
    int rounds = 12;
    {
        QMutexLocker lock(&cache.mutex);
        if (const auto found = cache.paragraphSizes.constFind(key); found != cache.paragraphSizes.constEnd()) {
            current.setPixelSize(*found);
            rounds = 1;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        layout.clearLayout();
        layout.setText(broken);
        layout.setFont(current);
        layout.setTextOption(option);
        laid.lines.clear();
        // One height for every line, so the callers can work out the block as count times height.
        laid.lineHeight = QFontMetricsF(current).height() * lineSpacing;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(rect.width());
            line.setPosition(QPointF(0.0, laid.lines.size() * laid.lineHeight));
            laid.lines.append(line);
        }
        layout.endLayout();
        const double total = laid.lines.size() * laid.lineHeight;
        // The half pixel absorbs fractions in the font metrics. Shrinking ends at 8, the smallest
        // size the step below can give.
        if (!shrink || total <= rect.height() + 0.5 || current.pixelSize() < 9)
            break;
        // No step after the last round: the size must remain the one just laid out, since it is
        // remembered and reported as the scale. It also keeps a remembered size from shrinking
        // further.
        if (round < rounds - 1)
            current.setPixelSize(std::max(8, int(current.pixelSize() * 0.9)));
    }
    // More than one round means that the size did not come from the cache.
    if (rounds > 1) {
        QMutexLocker lock(&cache.mutex);
        remember(cache.paragraphSizes, key, current.pixelSize());
    }
    const int start = font.pixelSize();
    laid.scale = double(current.pixelSize()) / (start < 2 ? 1 : start);
    laid.overflow = laid.lines.size() * laid.lineHeight > rect.height() + 0.5;
    return laid;
}

// Finds the point where a path of the line must start to land where drawText would put it. Centred
// in a height of 100 from 0, with an ascent of 40 and a descent of 10, the baseline is (100 - 50)
// / 2 + 40 = 65.
LineOrigin lineOrigin(const QRectF &rect, const FittedLine &line, Qt::Alignment align)
{
    const QFontMetricsF metrics(line.font);
    LineOrigin o;
    o.advance = metrics.horizontalAdvance(line.text);
    o.x = alignedX(rect, o.advance, align);
    if (align & Qt::AlignTop)
        o.baseline = rect.top() + metrics.ascent();
    else if (align & Qt::AlignBottom)
        o.baseline = rect.bottom() - metrics.descent();
    else
        o.baseline = rect.top() + (rect.height() - metrics.height()) / 2.0 + metrics.ascent();
    return o;
}

QRectF textRectForBar(const TitleElement &element)
{
    if (element.bar.isEmpty())
        return element.rect;
    // Never takes more than half the width, so some room for text remains: a gap of 12 and a bar
    // of 3 need 15, but in a rectangle 20 wide they get 10.
    const double room = std::min(element.barGap + element.barWidth, element.rect.width() / 2.0);
    return element.bar == QLatin1String("start") ? element.rect.adjusted(room, 0, 0, 0)
                                                 : element.rect.adjusted(0, 0, -room, 0);
}

bool hasTextEffects(const TitleElement &element)
{
    return element.softShadow > 0.0 || !element.bar.isEmpty();
}

// Paints the hard shadow, the outline shape and then the text. The stroke also covers the inner
// edge of the letters, so the text has to come last to keep its full weight.
void fillOutlinedPath(QPainter &painter, const QPainterPath &textPath, const QColor &textColour, bool hardShadow,
                      const TextOutline &outline)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * outline.width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shape = stroker.createStroke(textPath);
    shape.addPath(textPath);
    shape.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    if (hardShadow) {
        const double d = outline.width / 2.0 + 3.0;
        painter.fillPath(shape.translated(d, d), kHardShadow);
    }
    painter.fillPath(shape, outline.colour);
    painter.fillPath(textPath, textColour);
}

// The text must arrive ready to draw, as elementText returns it; field may be null. The
// single-line routes leave the painter's pen, and often its font, changed, so a caller that needs
// them back has to save the painter.
void drawTextElement(QPainter &painter, const TitleElement &element, const TitleDocument &document,
                     const TitleField *field, const QString &text)
{
    const bool multiLine = element.wrap || text.contains(QLatin1Char('\n'));
    if (hasTextEffects(element))
        (multiLine ? drawEffectLines : drawEffectLine)(painter, element, document, field, text);
    else
        (multiLine ? drawPlainLines : drawPlainLine)(painter, element, document, field, text);
}

} // namespace kelm::titles
