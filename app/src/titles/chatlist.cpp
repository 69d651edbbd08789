/*
 * Turns the stored chat into the boxes seen at one moment. visibleComments picks the entries that
 * are due and allowed, and paintChatList stacks them from the bottom edge upwards, measuring each
 * box before it draws it. No animation state is kept: slide and fade follow from nowMs and the
 * entry's arrival time, so nowMs must come from the same clock as receivedAt.
 */
#include "titles/chatlist.h"

#include "titles/commentcards.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace kelm::comments {
namespace {

constexpr double kCanvasWidth = 1920;
constexpr double kRightMargin = 48;
constexpr double kBottom = 1020;
constexpr double kTopLimit = 60;
constexpr double kGap = 10;
constexpr double kRadius = 14;
constexpr double kInner = 14;
constexpr double kAvatar = 44;
constexpr double kAvatarGap = 12;
constexpr int kMaxLines = 4;
constexpr double kNameToText = 4;
constexpr double kBadgeHeight = 32;
constexpr double kBadgePadding = 22;
constexpr double kBadgeAfterName = 10;
constexpr double kMinNameWidth = 40;

qint64 delayMs(const InputCommentSettings &settings)
{
    // Seconds to milliseconds: 45 counts as 30 and gives 30000, a negative delay gives 0.
    return qint64(std::clamp(settings.delay, 0, 30)) * 1000;
}

double luma(const QColor &c)
{
    return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
}

// The order is the precedence: an owner who is also a member gets the owner's colour.
QColor nameColour(const CommentMessage &m)
{
    if (m.owner)
        return QColor(242, 201, 76);
    if (m.moderator)
        return QColor(110, 168, 254);
    if (m.member)
        return QColor(74, 222, 128);
    return QColor(201, 206, 214);
}

struct BoxLook
{
    QColor box;
    QColor name;
    QColor text;
    QColor badge;
};

BoxLook lookOf(const CommentMessage &m)
{
    if (isPaid(m)) {
        QColor tier = tierColour(m.tier, m.kind == KindSuperSticker);
        // Chooses dark ink on bright tiers: the yellow (224, 176, 30) has a luma of about 0.68,
        // the blue (42, 111, 219) about 0.40 and so white ink.
        const bool light = luma(tier) > 0.6;
        const QColor ink = light ? QColor(19, 23, 28) : QColor(Qt::white);
        tier.setAlpha(235);
        // The badge text is drawn in white on every box, so a light tier needs the far more opaque
        // dark pill.
        return BoxLook{tier, ink, ink, QColor(0, 0, 0, light ? 200 : 70)};
    }
    QColor badge = tierColour(m.tier, false);
    badge.setAlpha(230);
    return BoxLook{QColor(12, 14, 18, 160), nameColour(m), QColor(244, 246, 249), badge};
}

} // namespace

QList<ChatEntry> visibleComments(const InputCommentSettings &settings, qint64 nowMs)
{
    QList<ChatEntry> shown;
    const qsizetype wanted = std::max(settings.lines, 1);
    const qint64 delay = delayMs(settings);
    // Walks back from the newest and stops once enough are found. Entries passed over use up no
    // place, and prepending restores the oldest-first order.
    for (auto it = settings.chat.crbegin(); it != settings.chat.crend() && shown.size() < wanted; ++it) {
        if (it->hidden || nowMs < it->receivedAt + delay || !matchesFilter(it->message, settings.filter)
            || matchesBannedWord(it->message, settings.banned))
            continue;
        shown.prepend(*it);
    }
    return shown;
}

void paintChatList(QPainter &painter, const InputCommentSettings &settings, qint64 nowMs)
{
    const QList<ChatEntry> shown = visibleComments(settings, nowMs);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double w = std::clamp(settings.width, 200, 1920);
    const double left = kCanvasWidth - kRightMargin - w;
    const double a = settings.avatars ? kAvatar : 0;
    const double g = settings.avatars ? kAvatarGap : 0;
    // Width left for name and text: a 400 wide box with avatars has 400 - 28 - 44 - 12 = 316.
    const double c = w - 2 * kInner - a - g;
    const QFont nameFont = cardFont(24, 700);
    const QFont textFont = cardFont(27, 500);
    const QFont badgeFont = cardFont(22, 800);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF badgeMetrics(badgeFont);
    const double hn = nameMetrics.lineSpacing();
    const double textLine = QFontMetricsF(textFont).lineSpacing();
    double bottom = kBottom;
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        const CommentMessage &m = it->message;
        const QString badgeText = isPaid(m) || hasMemberBadge(m) ? cardAmountText(m) : QString();
        QString body = m.text;
        // A membership message without text repeats its badge text as the body, so the box is not
        // left with a name alone.
        if (body.isEmpty() && hasMemberBadge(m))
            body = cardAmountText(m);

        QTextLayout layout(body, textFont);
        QTextOption option;
        // A word longer than the line is broken inside, so long links cannot run out of the box.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        int lines = 0;
        double block = 0;
        if (!body.isEmpty()) {
            layout.beginLayout();
            // Text beyond kMaxLines lines is not laid out and so neither measured nor drawn.
            while (lines < kMaxLines) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(std::max(c, 1.0));
                // Lines sit at fixed steps of the font's spacing, which keeps the block's height
                // equal to lines * textLine even where a fallback font is taller.
                line.setPosition(QPointF(0, lines * textLine));
                ++lines;
            }
            layout.endLayout();
            block = lines * textLine + kNameToText;
        }
        const double h = std::max(block + hn, a) + 2 * kInner;
        // Stops instead of trying older, shorter messages, which would leave a hole in the
        // conversation.
        if (bottom - h < kTopLimit)
            break;

        // Halfway, at 130 ms, progress is 0.5: the box sits 0.25 * 16 = 4 pixels low at opacity
        // 0.75. Both ease out as the square of what remains.
        const double progress = std::clamp(double(nowMs - delayMs(settings) - it->receivedAt) / kChatSlideMs, 0.0, 1.0);
        const double rest = 1.0 - progress;
        const double offset = rest * rest * kChatSlideDistance;
        const BoxLook look = lookOf(m);
        painter.save();
        painter.setOpacity(1.0 - rest * rest);
        const QRectF box(left, bottom - h + offset, w, h);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.box);
        painter.drawRoundedRect(box, kRadius, kRadius);

        double x = box.left() + kInner;
        const double top = box.top() + kInner;
        if (settings.avatars) {
            drawAvatar(painter, QRectF(x, top, kAvatar, kAvatar), m);
            x += kAvatar + kAvatarGap;
        }
        const double badgeWidth = badgeText.isEmpty() ? 0 : badgeMetrics.horizontalAdvance(badgeText) + kBadgePadding;
        // The badge keeps its full width and the name is shortened to fit, but not below
        // kMinNameWidth.
        const double nameWidth = badgeText.isEmpty() ? c : std::max(c - badgeWidth - kBadgeAfterName, kMinNameWidth);
        const QString author = m.verified ? m.author + QStringLiteral(" \u2713") : m.author;
        const QString name = nameMetrics.elidedText(author, Qt::ElideRight, nameWidth);
        painter.setFont(nameFont);
        painter.setPen(look.name);
        painter.drawText(QRectF(x, top, nameWidth, hn), Qt::AlignLeft | Qt::AlignVCenter, name);
        if (!badgeText.isEmpty()) {
            const QRectF pill(x + nameMetrics.horizontalAdvance(name) + kBadgeAfterName, top + (hn - kBadgeHeight) / 2,
                              badgeWidth, kBadgeHeight);
            painter.setPen(Qt::NoPen);
            painter.setBrush(look.badge);
            painter.drawRoundedRect(pill, kBadgeHeight / 2, kBadgeHeight / 2);
            painter.setFont(badgeFont);
            painter.setPen(Qt::white);
            painter.drawText(pill, Qt::AlignCenter, badgeText);
        }
        if (lines > 0) {
            painter.setPen(look.text);
            // The lines keep the positions set during layout, so all are drawn from the same
            // origin.
            for (int i = 0; i < lines; ++i)
                layout.lineAt(i).draw(&painter, QPointF(x, top + hn + kNameToText));
        }
        painter.restore();
        // Takes the slide offset back out, so the older boxes are placed as if this one were
        // already at rest.
        bottom = box.top() - offset - kGap;
    }
    painter.restore();
}

} // namespace kelm::comments
