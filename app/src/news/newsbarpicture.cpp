/*
 * Draws the bar as one picture: the layout says where each part goes and whether it shows, the
 * settings give the words and the theme the colours. Which headline or ticker item is showing is
 * worked out afresh from the frame's time and the stored change times, so no page counter is kept.
 * The parts are drawn in a fixed order, with the clock last and on top.
 */
#include "news/newsbarpicture.h"
#include "news/headlines.h"

#include "news/newspictures.h"

#include <QLocale>
#include <algorithm>
#include <QPainter>

namespace kelm::news {
namespace {

// The namespace of the staged-copy keys; fixed so that a key names the same copy in every run.
const QUuid kStagedNamespace(QStringLiteral("{6f0b7c1e-2d7a-5b1e-9a43-2f1c0d7e5a10}"));

// Three pages of 5 seconds, 12 000 ms after the start: 12000 / 5000 is 2, so the last page shows,
// and at 15 000 ms the first returns. No pages give -1, which callers must not use as an index.
int rotationIndex(int pages, int seconds, qint64 startMs, qint64 nowMs)
{
    if (pages <= 0)
        return -1;
    const qint64 period = seconds < 2 ? 1000 : qint64(seconds) * 1000;
    // A start later than now counts as no time passed; a negative remainder would otherwise become
    // a bad index.
    const qint64 elapsed = std::max<qint64>(0, nowMs - startMs);
    return int((elapsed / period) % pages);
}

// An empty text still leaves the filled box. The text keeps 20 px from the left and right edges
// and wraps between them.
void drawBox(QPainter &painter, const QRectF &rect, const QColor &fill, const QColor &ink, const QString &text,
             int pixelSize, Qt::Alignment align = Qt::AlignCenter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(rect);
    if (text.isEmpty())
        return;
    // The fill was drawn without a pen, and text needs one.
    painter.setPen(ink);
    painter.setFont(newsFont(pixelSize, 700));
    painter.drawText(rect.adjusted(20, 0, -20, 0), align | Qt::TextWordWrap, text);
}

// `page` must be -1 or a valid index into the ticker items, as tickerRotationIndex gives it.
QString tickerText(const NewsBarFrameInput &input, int page)
{
    if (page < 0)
        return QString();
    const TickerItem &module = input.settings.tickerItems.at(page);
    if (module.kind == 1) {
        // The item's own format comes first, then the bar's, and when both are empty formatClock
        // uses "HH:mm".
        const QString format = module.format.isEmpty() ? input.settings.clockFormat : module.format;
        return formatClock(input.clockTime.isValid() ? input.clockTime : QTime(0, 0), format);
    }
    return module.text;
}

} // namespace

// Counted from the last change of the ticker items, so a new list starts at its first page.
int tickerRotationIndex(const NewsBarSettings &settings, qint64 nowMs)
{
    return rotationIndex(int(settings.tickerItems.size()), settings.tickerSeconds, settings.runtime.tickerChangedAt,
                         nowMs);
}

int headlineRotationIndex(const NewsBarSettings &settings, qint64 nowMs)
{
    const int count = int(settings.items.size());
    if (count == 0)
        return -1;
    const int current = std::clamp(settings.current, 0, count - 1);
    if (!settings.autoAdvance)
        return current;
    // From the current headline since it last changed; a change long past counts from the clock's start.
    const qint64 since = std::max<qint64>(0, settings.runtime.headlineChangedAt);
    // With four headlines, current 2 and 10 seconds each, 25 seconds after the change two pages
    // have passed: (2 + 2) % 4 shows headline 0. The list is not empty here, so rotationIndex
    // cannot give -1.
    return (current + rotationIndex(count, settings.autoSeconds, since, nowMs)) % count;
}

// The locale is fixed, so day-half markers in a format do not follow the computer's language.
QString formatClock(const QTime &time, const QString &format)
{
    static const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    return korean.toString(time, format.isEmpty() ? QStringLiteral("HH:mm") : format);
}

// A version 5 UUID is computed from its namespace and name, so the same key gives the same id
// without anything being stored.
QUuid stagedNewsBarId(const QUuid &key)
{
    return QUuid::createUuidV5(kStagedNamespace, QStringLiteral("staged/") + key.toString(QUuid::WithoutBraces));
}

QImage NewsBarRenderer::render(const NewsBarFrameInput &input, QSize outputSize, bool *animating)
{
    // Set before the early return, so the caller's flag is defined for an empty size too.
    if (animating)
        *animating = false;
    if (outputSize.isEmpty())
        return QImage();
    ensureNewsFonts();
    QImage &picture = m_images.acquireClear(outputSize);
    const NewsBarLayout &layout = input.onProgram ? input.programLayout : input.previewLayout;
    const NewsTheme &theme = input.theme;
    const NewsBarSettings &settings = input.settings;

    QPainter painter(&picture);
    // From here on coordinates are those of the 1920x1080 frame, whatever the output size.
    useDesignCanvas(painter, outputSize);

    if (layout.programBug.on)
        drawBox(painter, layout.programBug.rect, theme.accent, theme.accentInk, settings.programBug, 26);
    if (layout.topic.on)
        drawBox(painter, layout.topic.rect, theme.surface, theme.ink, settings.topic, 24,
                Qt::AlignLeft | Qt::AlignVCenter);
    if (layout.channelBug.on)
        drawBox(painter, layout.channelBug.rect, theme.surface2, theme.ink, settings.channelBug, 28);

    const int headlinePage = headlineRotationIndex(settings, input.timeMs);
    // The headline is drawn in one row only, never in both.
    const NewsBarRegion &headline = layout.headlineOnTopRow ? layout.headlineTop : layout.headline;
    if (headline.on && headlinePage >= 0) {
        // The breaking colours follow the layout's flag, not the one in the settings.
        const QColor fill = layout.breaking ? theme.live : theme.card;
        const QColor ink = layout.breaking ? QColor(Qt::white) : theme.cardInk;
        drawBox(painter, headline.rect, fill, ink, headlineDisplayText(settings.items.at(headlinePage), input.people).text, 44,
                Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The band wins when both are on.
    const NewsBarRegion &ticker = layout.tickerBand.on ? layout.tickerBand : layout.tickerStrip;
    QRectF clockRect;
    if (ticker.on) {
        // For a ticker reaching 1920 the clock spans 1624 to 1824, the same columns it has without
        // a ticker.
        clockRect = QRectF(ticker.rect.right() - 96 - 200, ticker.rect.top(), 200, ticker.rect.height());
        // The text gives up the clock's room only when there is a clock text.
        const QRectF textRect(ticker.rect.left(), ticker.rect.top(),
                              (input.clockText.isEmpty() ? ticker.rect.right() : clockRect.left()) - ticker.rect.left(),
                              ticker.rect.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.ticker);
        painter.drawRect(ticker.rect);
        // The band is already painted, so this box is transparent. The 76 px here and the 20 px
        // inside drawBox start the text 96 px from the left, matching the clock's margin on the
        // right.
        drawBox(painter, textRect.adjusted(76, 0, 0, 0), Qt::transparent, theme.tickerInk,
                tickerText(input, tickerRotationIndex(settings, input.timeMs)), 28, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        // Without a ticker the clock goes to the top right, and lower down while the channel bug
        // is on.
        clockRect = QRectF(1824 - 200, layout.channelBug.on ? 138 : 54, 200, 56);
    }
    if (!input.clockText.isEmpty())
        drawBox(painter, clockRect, theme.tickerChip, theme.tickerInk, input.clockText, 28);
    return picture;
}

} // namespace kelm::news
