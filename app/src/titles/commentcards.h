// Comment cards: a live-chat message shown as a card drawn from a card template, a title template
// whose fields of fixed names ("Name.Text", "Amount.Text", "Badge.Fill", "Message.Text",
// "Initial.Text", "Avatar.Source", "AvatarBg.Fill", "Accent.Fill") are filled from the message.
// Also the drawing helpers the chat list shares: the card font and the round avatar.
// GUI thread, except the catalogue, which loads once from any thread.
#pragma once

#include "core/commentmessage.h"
#include "titles/titledocument.h"
#include "titles/titletemplate.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace kelm::comments {

// The card templates of ":/comment-cards/comment-cards.json", in file order.
QList<TitleTemplate> loadCardTemplates();
// The card of exactly that id, else the first card; null only without any card. Lives until
// the process ends.
const TitleTemplate *findCardTemplate(const QString &id);
// "띠", "말풍선" or "카드", translated.
QString cardTemplateLabel(const QString &id);

// The badge: membership level (or "새 멤버"), "멤버 %1개월", "멤버십 선물 %1개", else the amount.
QString cardAmountText(const CommentMessage &message);
// The first character of the trimmed name upper-cased, whole outside the basic plane; "?" for none.
QString initials(const QString &name);
// Tiers 1-7 (above 7 as 7); tier 0 or less: yellow, orange for stickers.
QColor tierColour(int tier, bool sticker);
// The author's colour of the seven avatar colours, the same for one name.
QColor avatarColour(const QString &author);
// The accent of a message's card: green for memberships, else its tier colour.
QColor accentColour(const CommentMessage &message);
bool isPaid(const CommentMessage &message);       // super chats and stickers
bool hasMemberBadge(const CommentMessage &message); // membership, milestone, gift

// The interface's families, sans-serif, unhinted.
QFont cardFont(int pixelSize, int weight);
// A round author picture, or the initials on the author's colour while none is at hand.
void drawAvatar(QPainter &painter, const QRectF &rect, const CommentMessage &message);

// The card template's fields filled from the message; at rest.
titles::TitleDocument cardDocument(const TitleTemplate &card, const CommentMessage &message, bool avatars);
// phase 0 at rest, 1 entering, 2 leaving, from phaseStartMs; premultiplied ARGB32 of `size`.
QImage renderCard(const TitleTemplate &card, const CommentMessage &message, bool avatars, QSize size, int phase,
                  qint64 phaseStartMs, qint64 nowMs);
// A sample super chat on the card, scaled into `size`; null for no card at all.
QImage cardPreview(const QString &id, QSize size);

} // namespace kelm::comments
