/*
 * Fills a card template's fields from a chat message and has the title renderer draw the result;
 * also supplies the labels, colours, font and avatar used for messages. An id picks a template
 * from a list loaded on first use, cardDocument copies its default fields and overwrites the ones
 * it knows, and renderCard adds phase and times. Fields are matched by name and missing ones
 * passed over, so a template may leave some out.
 */
#include "titles/commentcards.h"

#include "titles/titleimage.h"
#include "titles/titlerenderer.h"
#include "titles/titletext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace kelm::comments {
namespace {

const std::array<QColor, 7> kTierColours{QColor(42, 111, 219), QColor(31, 168, 214), QColor(30, 181, 122),
                                         QColor(224, 176, 30), QColor(236, 124, 26), QColor(217, 47, 134),
                                         QColor(200, 34, 43)};
const std::array<QColor, 7> kAvatarPalette{QColor(91, 107, 125), QColor(61, 126, 166), QColor(108, 92, 168),
                                           QColor(47, 143, 107), QColor(168, 92, 61), QColor(138, 79, 125),
                                           QColor(79, 111, 47)};
const QColor kMemberAccent(30, 181, 122);

const QList<TitleTemplate> &cardTemplates()
{
    // Initialised once, even with several threads calling, and not changed afterwards, which keeps
    // the pointers from findCardTemplate valid. An empty list from a failed load is kept as well.
    static const QList<TitleTemplate> templates = loadCardTemplates();
    return templates;
}

// Ignores case and returns the first match. The pointer leads into document.fields, so it must not
// be held while that list changes.
TitleField *fieldNamed(titles::TitleDocument &document, const char *name)
{
    for (TitleField &field : document.fields) {
        if (field.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

// A null text or colour keeps the template's own value; visible is written in every case.
void setField(titles::TitleDocument &document, const char *name, const QString *text, const QColor *colour, bool visible)
{
    TitleField *field = fieldNamed(document, name);
    if (!field)
        return;
    if (text)
        field->text = *text;
    if (colour)
        field->colour = *colour;
    field->visible = visible;
}

} // namespace

// Reads the resource anew on each call. A missing file, or JSON that is not an array, gives an
// empty list, and an entry that fails to parse is skipped so the others still load.
QList<TitleTemplate> loadCardTemplates()
{
    QList<TitleTemplate> templates;
    QFile file(QStringLiteral(":/comment-cards/comment-cards.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("VASK: comment card templates missing");
        return templates;
    }
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &entry : entries) {
        TitleTemplate card;
        QString error;
        // parseTemplate takes JSON bytes, so each array element is turned back into a document of
        // its own.
        if (!titles::parseTemplate(QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact), &card, &error)) {
            qWarning("VASK: comment card template skipped: %s", qPrintable(error));
            continue;
        }
        templates.append(card);
    }
    return templates;
}

const TitleTemplate *findCardTemplate(const QString &id)
{
    const QList<TitleTemplate> &templates = cardTemplates();
    for (const TitleTemplate &card : templates) {
        if (card.id == id)
            return &card;
    }
    // An unknown id still yields a card, so callers need to handle null only for an empty
    // catalogue.
    return templates.isEmpty() ? nullptr : &templates.constFirst();
}

QString cardTemplateLabel(const QString &id)
{
    if (id == QLatin1String("vask.comment.bar"))
        return QCoreApplication::translate("CommentCards", "띠");
    if (id == QLatin1String("vask.comment.bubble"))
        return QCoreApplication::translate("CommentCards", "말풍선");
    return QCoreApplication::translate("CommentCards", "카드");
}

QString cardAmountText(const CommentMessage &message)
{
    // What amount holds depends on the kind: a level name, a number of months, a number of gifts
    // or a sum. A milestone with "6" gives "멤버 6개월", and an empty one shows "?" for the number.
    switch (message.kind) {
    case KindMembership:
        return message.amount.isEmpty() ? QCoreApplication::translate("CommentCards", "새 멤버") : message.amount;
    case KindMilestone:
        return QCoreApplication::translate("CommentCards", "멤버 %1개월")
            .arg(message.amount.isEmpty() ? QStringLiteral("?") : message.amount);
    case KindGift:
        return QCoreApplication::translate("CommentCards", "멤버십 선물 %1개")
            .arg(message.amount.isEmpty() ? QStringLiteral("1") : message.amount);
    default:
        // May be empty, which callers take to mean that there is no badge.
        return message.amount;
    }
}

QString initials(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("?");
    // A character outside the basic plane, such as many emoji, takes two UTF-16 units; taking only
    // the first would leave half a character.
    const int units = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    return trimmed.left(units).toUpper();
}

QColor tierColour(int tier, bool sticker)
{
    if (tier <= 0)
        return sticker ? kTierColours[4] : kTierColours[3];
    // Tier 1 is index 0, and tier 9 is cut to 7 and so index 6.
    return kTierColours[size_t(std::min(tier, 7) - 1)];
}

QColor avatarColour(const QString &author)
{
    // The explicit seed 0 keeps out the random seed that QHash draws per process, so a name does
    // not change colour from one run to the next.
    return kAvatarPalette[qHash(author, 0) % kAvatarPalette.size()];
}

bool isPaid(const CommentMessage &message)
{
    return message.kind == KindSuperChat || message.kind == KindSuperSticker;
}

bool hasMemberBadge(const CommentMessage &message)
{
    return message.kind == KindMembership || message.kind == KindMilestone || message.kind == KindGift;
}

QColor accentColour(const CommentMessage &message)
{
    // Membership kinds are tested first, so their tier plays no part.
    return hasMemberBadge(message) ? kMemberAccent : tierColour(message.tier, message.kind == KindSuperSticker);
}

QFont cardFont(int pixelSize, int weight)
{
    QFont font;
    font.setFamilies(titles::defaultFontFamilies());
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    // Without hinting, letter shapes and widths scale evenly when the canvas is mapped to another
    // size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawAvatar(QPainter &painter, const QRectF &rect, const CommentMessage &message)
{
    painter.save();
    QPainterPath circle;
    circle.addEllipse(rect);
    // Intersecting keeps a clip the caller has set; the restore at the end takes the circle away
    // again.
    painter.setClipPath(circle, Qt::IntersectClip);
    const QImage picture = message.avatar.isEmpty() ? QImage() : titles::loadImage(message.avatar);
    // Covers both an empty avatar and a picture that could not be loaded.
    if (picture.isNull()) {
        painter.fillRect(rect, avatarColour(message.author));
        painter.setPen(Qt::white);
        // QFont refuses pixel sizes below 1, hence the lower limit. A 44 pixel avatar gets 21
        // pixel letters.
        painter.setFont(cardFont(std::max(1, qRound(rect.height() * 0.48)), 700));
        painter.drawText(rect, Qt::AlignCenter, initials(message.author));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scales the picture until it covers the square and lets the clip cut the rest: 200x100 in
        // a 44 pixel square becomes 88x44 and loses 22 on each side.
        const QSizeF covered = QSizeF(picture.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(rect.center().x() - covered.width() / 2, rect.center().y() - covered.height() / 2,
                            covered.width(), covered.height());
        painter.drawImage(target, picture);
    }
    painter.restore();
}

titles::TitleDocument cardDocument(const TitleTemplate &card, const CommentMessage &message, bool avatars)
{
    titles::TitleDocument document;
    // Starting from the defaults keeps every field that the message does not set, and leaves the
    // template itself unchanged.
    document.fields = card.defaultFields();
    const QColor accent = accentColour(message);
    const QString badge = cardAmountText(message);
    const QString initial = initials(message.author);
    const QString avatar = avatars ? message.avatar : QString();
    const QColor palette = avatarColour(message.author);
    setField(document, "Name.Text", &message.author, nullptr, true);
    // Badge text and badge fill are shown or hidden together, so no empty pill remains.
    setField(document, "Amount.Text", &badge, nullptr, !badge.isEmpty());
    setField(document, "Badge.Fill", nullptr, &accent, !badge.isEmpty());
    setField(document, "Message.Text", &message.text, nullptr, true);
    setField(document, "Initial.Text", &initial, nullptr, avatars);
    // The picture also needs a source, while the initial and its background depend on avatars
    // alone and stay on even when a picture is set.
    setField(document, "Avatar.Source", &avatar, nullptr, avatars && !message.avatar.isEmpty());
    setField(document, "AvatarBg.Fill", nullptr, &palette, avatars);
    setField(document, "Accent.Fill", nullptr, &accent, true);
    return document;
}

QImage renderCard(const TitleTemplate &card, const CommentMessage &message, bool avatars, QSize size, int phase,
                  qint64 phaseStartMs, qint64 nowMs)
{
    titles::TitleDocument document = cardDocument(card, message, avatars);
    // The document is built anew for every frame, so the caller holds the animation state and
    // passes it in each time.
    document.phase = phase;
    document.phaseStartMs = phaseStartMs;
    return titles::renderTitle(card, document, size, nowMs, QDateTime::currentDateTime(), 0.0);
}

QImage cardPreview(const QString &id, QSize size)
{
    const TitleTemplate *card = findCardTemplate(id);
    if (!card || size.isEmpty())
        return QImage();
    CommentMessage sample;
    sample.id = QStringLiteral("preview");
    sample.author = QCoreApplication::translate("CommentCards", "시청자");
    sample.text = QCoreApplication::translate("CommentCards", "오늘 방송 잘 보고 있어요!");
    sample.kind = KindSuperChat;
    sample.amount = QStringLiteral("10,000");
    sample.tier = 4;
    // Rendered at full canvas size and scaled down afterwards, so text wraps as it does on the
    // canvas. The result is stretched to fill `size`, so only a 16:9 size keeps the proportions.
    const QImage full = titles::renderTitle(*card, cardDocument(*card, sample, true), QSize(1920, 1080), 0,
                                            QDateTime::currentDateTime(), 0.0);
    QImage preview(size, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), full);
    return preview;
}

} // namespace kelm::comments
