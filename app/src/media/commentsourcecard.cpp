/*
 * Draws a single comment as a card that fades and slides in, and builds a key for telling whether
 * the picture has changed. Both functions derive the entrance progress from the same settings and
 * time, so key and picture agree when given the same nowMs.
 */
#include "media/commentsourcecard.h"

#include <QPainter>
#include <algorithm>

namespace kelm::comments {
namespace {

// 0..1 of the entrance at nowMs; 1 once it is over or without a message.
double entranceProgress(const InputCommentSettings &settings, qint64 nowMs)
{
    if (settings.current.id.isEmpty())
        return 1.0;
    const qint64 elapsed = nowMs - settings.cardPhaseStart;
    // A start time still ahead of nowMs gives a negative elapsed time, which counts as 0.
    return std::clamp(double(elapsed) / kCardEntranceMs, 0.0, 1.0);
}

} // namespace

QString cardStateKey(const InputCommentSettings &settings, qint64 nowMs, bool *animating)
{
    const double progress = entranceProgress(settings, nowMs);
    if (animating)
        *animating = progress < 1.0;
    const CommentMessage &message = settings.current;
    // The separator keeps neighbouring fields apart; without it "ab" + "c" and "a" + "bc" would
    // give the same key.
    QString key = QStringList{message.id, message.author, message.text, message.amountText,
                              QString::number(message.kind), QString::number(settings.width),
                              QString::number(settings.avatars)}
                      .join(QChar(0x1f));
    // The progress is part of the key only during the entrance. Its end therefore changes the key
    // once more, even after a step rounded to 1.000, and the key then stays constant.
    if (progress < 1.0)
        key += QChar(0x1f) + QString::number(progress, 'f', 3);
    return key;
}

QImage renderCommentCard(const InputCommentSettings &settings, QSize outputSize, qint64 nowMs)
{
    if (outputSize.isEmpty())
        return QImage();
    QImage picture(outputSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const CommentMessage &message = settings.current;
    if (message.id.isEmpty())
        return picture;
    const double progress = entranceProgress(settings, nowMs);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Everything below is measured in 1080-line units, font sizes included. On a 720-line output
    // the scale is 0.667 and the 96 margin becomes 64 pixels.
    const double scale = outputSize.height() / 1080.0;
    painter.scale(scale, scale);
    painter.setOpacity(progress);
    // The card stands at the lower left, 96 in and 96 above the bottom of a 1080-line frame.
    const double width = std::clamp(settings.width, 100, 1728);
    const bool paid = message.kind == 1 || message.kind == 2;
    // The card slides in 40 units from the left while it fades: at progress 0.5 it stands at 96 -
    // 20 = 76 with half opacity. Its top is at 1080 - 96 - 160 = 824.
    const QRectF card(96 - (1.0 - progress) * 40, 1080 - 96 - 160, width, 160);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paid ? QColor(230, 33, 23) : QColor(255, 255, 255, 235));
    painter.drawRoundedRect(card, 12, 12);
    const QColor ink = paid ? QColor(Qt::white) : QColor(20, 20, 24);
    QFont font;
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    QString head = message.author;
    if (!message.amountText.isEmpty())
        head += QStringLiteral("  ") + message.amountText;
    painter.drawText(card.adjusted(24, 16, -24, -100), Qt::AlignLeft | Qt::AlignVCenter, head);
    font.setBold(false);
    font.setPixelSize(30);
    painter.setFont(font);
    // The head takes 16 to 60 of the card's 160 units of height and the message 64 to 144, so a
    // change of card height has to adjust both rectangles.
    painter.drawText(card.adjusted(24, 64, -24, -16), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message.text);
    return picture;
}

} // namespace kelm::comments
