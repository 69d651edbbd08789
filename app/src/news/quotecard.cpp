/*
 * Places, fingerprints and paints quote cards. layoutQuote resolves speaker and outlet ids into
 * plain text and a card rectangle, and QuoteRenderer::render paints from that layout alone,
 * without the people or outlet lists. quotePeopleHash condenses the listed entries a quote refers
 * to into one number, so that a change in them can be noticed by comparing two values. The ids
 * from quoteStagedId depend on the key alone.
 */
#include "news/quotecard.h"

#include "news/newspictures.h"

#include <QPainter>

namespace kelm::news {
namespace {

// The namespace of the staged-copy keys; fixed so that a key names the same copy in every run.
const QUuid kQuoteStagedNamespace(QStringLiteral("{3c5e8a92-71d4-5f06-b2e8-94a1d6c03b57}"));

constexpr quint64 kFnvOffset = 14695981039346656037ull;
constexpr quint64 kFnvPrime = 1099511628211ull;

// FNV-1a: XOR first, then multiply. The hash carries over from call to call, so the order of the
// fields is part of the result.
void fnv(quint64 &hash, const QByteArray &bytes)
{
    for (const char byte : bytes) {
        // The cast matters where char is signed: byte 0xE9 would otherwise be sign-extended and
        // flip the upper 56 bits as well.
        hash ^= quint8(byte);
        hash *= kFnvPrime;
    }
    hash ^= 0xff; // ends the field, so that "ab"+"c" and "a"+"bc" differ
    hash *= kFnvPrime;
}

const PersonEntry *findPerson(const QList<PersonEntry> &people, const QString &id)
{
    for (const PersonEntry &person : people) {
        if (person.id == id)
            return &person;
    }
    return nullptr;
}

const OutletEntry *findOutlet(const QList<OutletEntry> &outlets, const QString &id)
{
    for (const OutletEntry &outlet : outlets) {
        if (outlet.id == id)
            return &outlet;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<const QuoteLayout> layoutQuote(const QuoteSettings &quote, const NewsBarLayout &frame,
                                               const FrameBox &placement, const QList<PersonEntry> &people,
                                               const QList<OutletEntry> &outlets)
{
    auto layout = std::make_shared<QuoteLayout>();
    // Without a quote area the card is centred in a fixed rectangle with its middle at (960, 540).
    // The size limits then give a card of 1400 x 520 at (260, 280).
    const QRectF area = placement.fullFrame && frame.quoteArea.on ? frame.quoteArea.rect : QRectF(96, 128, 1728, 824);
    const double width = std::min(area.width(), 1400.0);
    const double height = std::min(area.height(), 520.0);
    layout->card = QRectF(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    layout->text = quote.current.text;
    QStringList names;
    for (const QuoteSpeaker &speaker : quote.current.speakers) {
        // Blank speaker rows are skipped, or the join below would leave stray commas.
        if (speaker.person.isEmpty() && speaker.name.isEmpty())
            continue;
        const PersonEntry *person = speaker.person.isEmpty() ? nullptr : findPerson(people, speaker.person);
        // The listed person's name wins over the typed one; an id that is not in the list falls
        // back to the typed name, and without that to the id itself.
        names << (person ? person->name : speaker.name.isEmpty() ? speaker.person : speaker.name);
    }
    layout->attribution = names.join(QStringLiteral(", "));
    if (const OutletEntry *outlet = findOutlet(outlets, quote.current.outlet))
        layout->outlet = outlet->name;
    layout->contentRevision = quote.revision;
    return layout;
}

quint64 quotePeopleHash(const QuoteContent &content, const QList<PersonEntry> &people,
                        const QList<OutletEntry> &outlets)
{
    quint64 hash = kFnvOffset;
    // Speakers without a listed person add nothing, and neither do typed names or the quote's
    // text. With no match at all the result is the bare offset.
    for (const QuoteSpeaker &speaker : content.speakers) {
        if (const PersonEntry *person = speaker.person.isEmpty() ? nullptr : findPerson(people, speaker.person)) {
            for (const QString &field : {person->id, person->name, person->affiliation, person->title,
                                         person->display, person->shortDisplay})
                fnv(hash, field.toUtf8());
            fnv(hash, person->photo);
        }
    }
    if (const OutletEntry *outlet = findOutlet(outlets, content.outlet)) {
        for (const QString &field : {outlet->id, outlet->name, outlet->shortName})
            fnv(hash, field.toUtf8());
        fnv(hash, outlet->logo);
        fnv(hash, QByteArray::number(outlet->shape));
    }
    return hash;
}

QUuid quoteStagedId(const QUuid &key)
{
    // A version 5 UUID is computed from namespace and name, so the same key gives the same id.
    // Changing the prefix or the brace-free form would change every id.
    return QUuid::createUuidV5(kQuoteStagedNamespace,
                               QStringLiteral("quote-staged/") + key.toString(QUuid::WithoutBraces));
}

QImage QuoteRenderer::render(const QuoteFrameInput &input, QSize outputSize, bool *animating)
{
    bool entering = false;
    double shown = 1.0;
    // A negative start time means no entrance: the card is shown in full at once, as it is with
    // animations off.
    if (input.entranceStartMs >= 0 && input.settings.current.animations) {
        const qint64 elapsed = input.timeMs - input.entranceStartMs;
        entering = elapsed < kEntranceMs;
        // A time before the start counts as progress 0, and half of kEntranceMs passes 0.5 to
        // ease.
        shown = ease(3, double(std::max<qint64>(0, elapsed)) / kEntranceMs);
    }
    // Set before the early returns, so the caller gets an answer even when nothing is painted.
    if (animating)
        *animating = entering;
    if (outputSize.isEmpty())
        return QImage();
    ensureNewsFonts();
    QImage &picture = m_images.acquireClear(outputSize);
    // No layout or no area still yields a picture of the requested size; only an empty size gives
    // a null image.
    if (!input.layout || input.areaFactor <= 0.0)
        return picture;

    const QuoteLayout &layout = *input.layout;
    const NewsTheme &theme = input.theme;
    QPainter painter(&picture);
    useDesignCanvas(painter, outputSize);
    // Opacity and the shift below share one value: at shown 0.25 and full area the card has a
    // quarter of its opacity and sits 30 units low.
    painter.setOpacity(std::min(1.0, input.areaFactor) * shown);
    painter.translate(0, (1.0 - shown) * 40.0); // rises into place while entering

    const QRectF card = layout.card;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.card);
    painter.drawRoundedRect(card, theme.radius, theme.radius);
    painter.setBrush(theme.accent);
    painter.drawRect(QRectF(card.left(), card.top(), 12, card.height()));
    // The wider left margin clears the 12-unit accent bar. For a 520-high card the inner box is
    // 424 high: the quote takes the upper 352 and the credit the lowest 56, leaving a gap of 16.
    const QRectF inner = card.adjusted(60, 48, -48, -48);
    painter.setPen(theme.cardInk);
    painter.setFont(newsFont(52, 700));
    painter.drawText(inner.adjusted(0, 0, 0, -72), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     QStringLiteral("\u201c%1\u201d").arg(layout.text));
    QString credit = layout.attribution;
    // The dot is put in only between two non-empty parts, so an outlet without speakers stands
    // alone.
    if (!layout.outlet.isEmpty())
        credit += (credit.isEmpty() ? QString() : QStringLiteral(" · ")) + layout.outlet;
    painter.setPen(theme.cardInk2);
    painter.setFont(newsFont(30, 500));
    painter.drawText(QRectF(inner.left(), inner.bottom() - 56, inner.width(), 56),
                     Qt::AlignLeft | Qt::AlignVCenter, credit);
    return picture;
}

} // namespace kelm::news
