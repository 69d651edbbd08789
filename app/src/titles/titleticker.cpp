/*
 * Scrolls a text through an element's rectangle by measuring it once, cutting it into pieces with
 * known offsets and painting per frame just the pieces in sight. drawTicker takes the distance
 * from tickerDistance, wraps it with fmod so that the text comes in again after leaving
 * completely, and gets the pieces from measured. That cache is shared between threads under its
 * mutex, while its entries are const and reference-counted, so a thread can go on drawing from an
 * entry that another has dropped. No scroll position is kept between frames.
 */
#include "titles/titleticker.h"

#include "titles/titletext.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <memory>

namespace kelm::titles {
namespace {

// A ticker's text measured once per text, font and width, so that a frame draws only the part
// that is in sight. Plain numbers: shared between the threads that render titles.
struct TickerText
{
    struct Piece
    {
        int start = 0;
        int length = 0;
        double x = 0.0; // along the line, or the wrapped line's left offset
    };
    QString line;        // the text on one line (Left, Right)
    double advance = 0;  // of the whole line
    QList<Piece> pieces; // along the line, or one per wrapped line (Top, Bottom)
};

// Pieces of a line are cut after a blank once this long, or at this length in a text without.
constexpr int kPieceChars = 32;
constexpr int kLongestPiece = 128;
constexpr int kCachedTexts = 32;

std::shared_ptr<const TickerText> measureLine(const QString &text, const QFont &font)
{
    auto measured = std::make_shared<TickerText>();
    measured->line = text;
    // Piece offsets count in this replaced text, three blanks for each newline, so drawTicker has
    // to cut from the stored line and not from the text it was given.
    measured->line.replace(QLatin1Char('\n'), QStringLiteral("   "));
    const QString &line = measured->line;
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    layout.endLayout();
    if (!textLine.isValid())
        return measured;
    measured->advance = QFontMetricsF(font).horizontalAdvance(line);
    int start = 0;
    // Piece ends are tested at i, one past the last character. The final piece takes whatever is
    // left: 300 characters without a blank are cut at 128 and 256, leaving 44. An empty text gives
    // no pieces.
    for (int i = 1; i <= line.size(); ++i) {
        const bool end = i == line.size();
        const bool blank = !end && line.at(i - 1) == QLatin1Char(' ') && i - start >= kPieceChars;
        // A cut before a low surrogate would split a pair into two unreadable halves, so it waits
        // one character more.
        const bool tooLong = !end && i - start >= kLongestPiece && !line.at(i).isLowSurrogate();
        if (!end && !blank && !tooLong)
            continue;
        // The offset is read from the layout of the whole line, so pieces drawn one by one stand
        // where the unbroken line has them.
        measured->pieces.append(TickerText::Piece{start, i - start, textLine.cursorToX(start)});
        start = i;
    }
    return measured;
}

std::shared_ptr<const TickerText> measureParagraph(const QString &text, const QFont &font, double width)
{
    auto measured = std::make_shared<TickerText>();
    measured->line = text;
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
        l.setLineWidth(width);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        // Centres the line by hand, since drawTicker paints strings and not the layout: 300 wide
        // in 400 gives 50, and a single word of 500 gives -50, its ends cut by the clip.
        measured->pieces.append(TickerText::Piece{l.textStart(), l.textLength(), (width - l.naturalTextWidth()) / 2.0});
    }
    return measured;
}

std::shared_ptr<const TickerText> measured(const QString &text, const QFont &font, bool wrapped, double width)
{
    struct Cache
    {
        QMutex mutex;
        QHash<QString, std::shared_ptr<const TickerText>> texts;
    };
    static Cache cache;
    // Only wrapped text depends on the width, so a single line keeps its entry when the rectangle
    // is resized.
    const QString key = font.key() + QLatin1Char('|') + QString::number(font.pixelSize()) + QLatin1Char('|')
                        + (wrapped ? QString::number(width, 'g', 10) : QStringLiteral("line")) + QLatin1Char('|') + text;
    {
        QMutexLocker lock(&cache.mutex);
        if (const auto found = cache.texts.constFind(key); found != cache.texts.constEnd())
            return *found;
    }
    // Measured outside the lock so that other threads are not held up; two of them may then
    // measure the same text, and the later insert replaces an equal entry.
    std::shared_ptr<const TickerText> made = wrapped ? measureParagraph(text, font, width) : measureLine(text, font);
    QMutexLocker lock(&cache.mutex);
    if (cache.texts.size() >= kCachedTexts)
        cache.texts.clear();
    cache.texts.insert(key, made);
    return made;
}

} // namespace

double tickerDistance(const TitleField *field, qint64 nowMs, double fps)
{
    // A change time later than nowMs counts as no time passed. 2000 ms at 50 fps and speed 4 give
    // 400 pixels.
    const qint64 since = std::max<qint64>(0, nowMs - (field ? field->textChangedMs : 0));
    const int speed = field ? field->tickerSpeed : 4;
    return double(since) * fps / 1000.0 * speed;
}

void drawTicker(QPainter &painter, const TitleElement &element, const TitleField *field, const QString &text,
                qint64 nowMs, double fps)
{
    const QFont font = elementFont(element, field);
    const QFontMetricsF metrics(font);
    const double d = tickerDistance(field, nowMs, fps);
    const QString direction = field ? field->tickerDirection : QStringLiteral("Left");
    const QRectF &r = element.rect;
    painter.save();
    painter.setFont(font);
    painter.setClipRect(r, Qt::IntersectClip);
    painter.setPen(field && field->colour.isValid() ? field->colour : element.color);
    if (direction == QLatin1String("Left") || direction == QLatin1String("Right")) {
        const std::shared_ptr<const TickerText> line = measured(text, font, false, 0.0);
        const double advance = std::max(1.0, line->advance);
        // One round is the rectangle plus the text: 1000 and 500 wide repeat every 1500, so a
        // distance of 1600 stands at 100.
        const double travelled = std::fmod(d, r.width() + advance);
        const double x = direction == QLatin1String("Left") ? r.right() - travelled : r.left() - advance + travelled;
        const double baseline = r.center().y() + (metrics.ascent() - metrics.descent()) / 2.0;
        // Only the pieces in sight, with a glyph's width of slack on either side for overhangs.
        const double slack = metrics.maxWidth();
        const QList<TickerText::Piece> &pieces = line->pieces;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const double left = x + pieces.at(i).x;
            if (left > r.right() + slack)
                break;
            const double right = x + (i + 1 < pieces.size() ? pieces.at(i + 1).x : advance);
            if (right + slack < r.left())
                continue;
            painter.drawText(QPointF(left, baseline), line->line.mid(pieces.at(i).start, pieces.at(i).length));
        }
    } else {
        const std::shared_ptr<const TickerText> paragraph = measured(text, font, true, r.width());
        const double spacing = metrics.lineSpacing();
        const double total = paragraph->pieces.size() * spacing;
        const double travelled = std::fmod(d, r.height() + total);
        // Top starts with the first line at the lower edge and climbs; otherwise the whole
        // paragraph starts above the upper edge and sinks.
        const double y = direction == QLatin1String("Top") ? r.bottom() - travelled : r.top() - total + travelled;
        for (qsizetype i = 0; i < paragraph->pieces.size(); ++i) {
            const double top = y + i * spacing;
            if (top > r.bottom())
                break;
            if (top + spacing < r.top())
                continue;
            const TickerText::Piece &piece = paragraph->pieces.at(i);
            QString shown = paragraph->line.mid(piece.start, piece.length);
            shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
            painter.drawText(QPointF(r.left() + piece.x, top + metrics.ascent()), shown);
        }
    }
    painter.restore();
}

} // namespace kelm::titles
