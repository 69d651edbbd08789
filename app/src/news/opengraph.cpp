/*
 * Reads Open Graph and article metadata from the head of an HTML page and fills the blank fields
 * of a quote card with it. The bytes are cut to the head, decoded with the hinted or sniffed
 * charset, and scanned for meta elements whose attributes feed a small table of known keys. Values
 * pass through the HTML text decoder before they are stored. Applying the result is a separate
 * step that leaves fields with content alone and reports which ones it filled. Limits on head and
 * element length keep the cost bounded on malformed pages.
 */
#include "news/opengraph.h"

#include "news/sourceinfo.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace kelm::news {
namespace {

// Metadata beyond the first 524288 bytes of a page is not seen.
constexpr qsizetype kHeadLimit = 512 * 1024;
// Elements are scanned at most this far for their end, so that a page of many unterminated
// "<meta" costs time in proportion to its length.
constexpr qsizetype kElementLimit = 8 * 1024;
constexpr int kOutletLength = 16;

bool isWordChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

bool isNameChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || c == QLatin1Char('_') || c == QLatin1Char(':') || c == QLatin1Char('-');
}

// Covers names such as "euc-kr" and "shift_jis".
bool isCharsetChar(QChar c) { return isWordChar(c) || c == QLatin1Char('-'); }

// The byte form, for the charset sniffing over Latin-1.
bool isSpaceByte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The next ">" at or after a position that only moves forward, so that finding the ends of
// all elements costs one pass over the text.
template <typename Text>
class ElementEnds
{
public:
    // Keeps a reference, so the text must outlive this object.
    explicit ElementEnds(const Text &text) : m_text(text) {}

    // The ">" that ends an element whose attributes start at `from`; -1 when there is none
    // within the element limit.
    qsizetype endOf(qsizetype from)
    {
        // Searches again only once the remembered ">" lies behind `from`, so callers must pass
        // positions that never go back. -1 means no ">" is left and stops further searches.
        if (m_next < from && m_next != -1)
            m_next = m_text.indexOf('>', from);
        return m_next >= 0 && m_next - from <= kElementLimit ? m_next : -1;
    }
    // The first ">" at or after `from`, or the text's size.
    qsizetype boundary(qsizetype from)
    {
        endOf(from);
        return m_next >= 0 ? m_next : m_text.size();
    }

private:
    const Text &m_text;
    // -2 means not searched yet, which keeps it apart from -1.
    qsizetype m_next = -2;
};

struct CharsetName
{
    qsizetype at;   // of "charset"
    qsizetype name; // of the name
    qsizetype length;
};

// Every "charset" followed by "=", an optional quote and a name, in order.
QList<CharsetName> charsetNames(const QByteArray &lowered)
{
    QList<CharsetName> names;
    // The scan runs forward, so the list is sorted by `at`, as the binary search in sniffCharset
    // requires.
    for (qsizetype hit = lowered.indexOf("charset"); hit >= 0; hit = lowered.indexOf("charset", hit + 1)) {
        qsizetype i = hit + 7;
        while (i < lowered.size() && isSpaceByte(lowered.at(i)))
            ++i;
        if (i >= lowered.size() || lowered.at(i) != '=')
            continue;
        ++i;
        while (i < lowered.size() && isSpaceByte(lowered.at(i)))
            ++i;
        // The quote is optional because both charset="utf-8" and content="text/html;
        // charset=euc-kr" occur, the latter with no quote before the name.
        if (i < lowered.size() && (lowered.at(i) == '"' || lowered.at(i) == '\''))
            ++i;
        const qsizetype name = i;
        while (i < lowered.size() && isCharsetChar(QLatin1Char(lowered.at(i))))
            ++i;
        if (i > name)
            names << CharsetName{hit, name, i - name};
    }
    return names;
}

// The charset of the first meta element that names one, read over the bytes as Latin-1: of an
// element's several "charset" the last one counts.
QString sniffCharset(const QByteArray &head)
{
    // Lowering bytes keeps their number, so offsets found here also fit `head`, from which the
    // name is taken in its original spelling.
    const QByteArray lowered = head.toLower();
    const QList<CharsetName> names = charsetNames(lowered);
    if (names.isEmpty())
        return QString();
    ElementEnds<QByteArray> ends(lowered);
    for (qsizetype at = lowered.indexOf("<meta"); at >= 0; at = lowered.indexOf("<meta", at + 1)) {
        const qsizetype start = at + 5;
        // An element with no near end is cut off at the element limit, so a later charset isn't
        // credited to it.
        const qsizetype limit = std::min(ends.boundary(start), start + kElementLimit);
        // The last name whose "charset" starts inside the element, after at least one character.
        const auto after = std::lower_bound(names.begin(), names.end(), limit,
                                            [](const CharsetName &n, qsizetype pos) { return n.at < pos; });
        if (after == names.begin())
            continue;
        const CharsetName &found = *std::prev(after);
        // In <meta charset="utf-8"> start is 5 and "charset" stands at 6, so it counts. A name at
        // or before start belongs to earlier text or is glued to the tag name.
        if (found.at > start)
            return QString::fromLatin1(head.mid(found.name, found.length));
    }
    return QString();
}

// An empty charset, or one Qt has no decoder for, is read as UTF-8 instead of failing.
QString decodeHead(const QByteArray &head, const QString &charset)
{
    if (charset.isEmpty() || charset.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0
        || charset.compare(QLatin1String("utf8"), Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(head);
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid())
        return QString::fromUtf8(head);
    return decoder.decode(head);
}

struct MetaAttributes
{
    QString key;
    QString content;
};

// The "property"/"name" and "content" attributes of one element; later ones replace earlier.
MetaAttributes readAttributes(QStringView text)
{
    MetaAttributes meta;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isNameChar(text.at(i))) {
            ++i;
            continue;
        }
        const qsizetype nameStart = i;
        while (i < n && isNameChar(text.at(i)))
            ++i;
        const QString name = text.mid(nameStart, i - nameStart).toString().toLower();
        qsizetype j = i;
        while (j < n && text.at(j).isSpace())
            ++j;
        // Here i already stands behind the name, so an attribute without a value is skipped and
        // the scan still moves on.
        if (j >= n || text.at(j) != QLatin1Char('='))
            continue;
        ++j;
        while (j < n && text.at(j).isSpace())
            ++j;
        if (j >= n)
            continue;
        QString value;
        const QChar quote = text.at(j);
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            // Without a closing quote the attribute is dropped and the scan resumes right behind
            // its name.
            const qsizetype close = text.indexOf(quote, j + 1);
            if (close < 0)
                continue;
            value = text.mid(j + 1, close - j - 1).toString();
            j = close + 1;
        } else {
            const qsizetype valueStart = j;
            while (j < n && !text.at(j).isSpace() && text.at(j) != QLatin1Char('"') && text.at(j) != QLatin1Char('\'')
                   && text.at(j) != QLatin1Char('>'))
                ++j;
            value = text.mid(valueStart, j - valueStart).toString();
        }
        if (name == QLatin1String("property") || name == QLatin1String("name"))
            meta.key = value.trimmed().toLower();
        else if (name == QLatin1String("content"))
            meta.content = value;
        i = j;
    }
    return meta;
}

bool blank(const QString &text) { return text.trimmed().isEmpty(); }

} // namespace

OpenGraph parseOpenGraph(const QByteArray &page, const QString &charsetHint)
{
    // The cut comes before decoding, so neither the charset search nor the decoder touches the
    // page body.
    QByteArray head = page.left(kHeadLimit);
    const qsizetype headEnd = head.indexOf("</head");
    if (headEnd >= 0)
        head.truncate(headEnd);
    // A hint from the caller wins; the page's own meta elements are consulted when it is blank.
    QString charset = charsetHint.trimmed();
    if (charset.isEmpty())
        charset = sniffCharset(head);
    const QString text = decodeHead(head, charset);

    OpenGraph og;
    // og:image and og:image:url share one field, so whichever comes first in the page with a
    // non-empty value is kept.
    const std::array<std::pair<const char *, QString *>, 7> fields{{
        {"og:site_name", &og.siteName},
        {"og:title", &og.title},
        {"og:image", &og.image},
        {"og:image:url", &og.image},
        {"article:published_time", &og.publishedTime},
        {"article:author", &og.author},
        {"article:section", &og.section},
    }};
    ElementEnds<QString> ends(text);
    qsizetype at = 0;
    while ((at = text.indexOf(QLatin1String("<meta"), at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype start = at + 5;
        // Moving on before the checks lets each continue below resume behind this "<meta" and not
        // find it again.
        at = start;
        // Keeps longer tag names such as "<metadata" from being read as meta elements.
        if (start < text.size() && isWordChar(text.at(start)))
            continue;
        const qsizetype end = ends.endOf(start);
        if (end < 0)
            continue;
        const MetaAttributes meta = readAttributes(QStringView(text).mid(start, end - start));
        at = end + 1;
        if (meta.key.isEmpty())
            continue;
        for (const auto &[property, field] : fields) {
            if (meta.key != QLatin1String(property) || !field->isEmpty())
                continue;
            const QString value = decodeHtmlText(meta.content);
            // An author given as a web address is no name for a reporter line. The field stays
            // empty, so a later article:author can still fill it.
            if (field == &og.author && value.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
                continue;
            *field = value;
        }
    }
    return og;
}

QString decodeHtmlText(const QString &text)
{
    // Captures the digits with their x: "&#x41;" gives "x41", read as hexadecimal 41, which is
    // "A".
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QString digits = match.captured(1);
        bool ok = false;
        const uint code = digits.startsWith(QLatin1Char('x')) ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
        // A reference to zero, beyond U+10FFFF or too large for the number is dropped from the
        // text, as `copied` has already passed it.
        if (ok && code > 0 && code < 0x110000) {
            const char32_t point = code;
            out += QString::fromUcs4(&point, 1);
        }
    }
    out += QStringView(text).mid(copied);
    // &amp; comes last so that "&amp;lt;" ends as the literal "&lt;" and is not decoded a second
    // time into "<".
    for (const auto &[entity, plain] : {std::pair{"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"},
                                        {"&nbsp;", " "}, {"&amp;", "&"}})
        out.replace(QLatin1String(entity), QLatin1String(plain));
    return out.simplified();
}

// Returns the keys of the fields it filled, in a fixed order; the list is empty when nothing
// changed.
QStringList applyOpenGraph(const OpenGraph &og, QuoteContent &content)
{
    QStringList filled;
    if (blank(content.source.provider) && !og.siteName.isEmpty()) {
        content.source.provider = og.siteName.left(kOutletLength);
        filled << QStringLiteral("outlet");
    }
    if (blank(content.headline) && !og.title.isEmpty()) {
        content.headline = og.title;
        filled << QStringLiteral("headline");
    }
    if (blank(content.section) && !og.section.isEmpty()) {
        content.section = og.section;
        filled << QStringLiteral("section");
    }
    if (blank(content.source.author) && !og.author.isEmpty()) {
        content.source.author = og.author;
        filled << QStringLiteral("reporter");
    }
    // The pattern is open at its end, so "2024-03-05T09:30:00+09:00" gives 2024-03-05 and 09:30,
    // with the clock digits taken as written. The time part may be missing.
    static const QRegularExpression datePattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2}))?"));
    const QRegularExpressionMatch match = datePattern.match(og.publishedTime.trimmed());
    if (match.hasMatch()) {
        // A year of zero or less counts as no date. The text must also pass parseSourceDate, as
        // the pattern alone would accept a month of 13.
        if (content.source.date.year <= 0) {
            PartialDate date;
            const QString text = QStringLiteral("%1-%2-%3").arg(match.captured(1), match.captured(2), match.captured(3));
            if (parseSourceDate(text, date) && date.year > 0) {
                content.source.date = date;
                filled << QStringLiteral("date");
            }
        }
        if (blank(content.time) && !match.captured(4).isEmpty()) {
            content.time = match.captured(4) + QLatin1Char(':') + match.captured(5);
            filled << QStringLiteral("time");
        }
    }
    return filled;
}

} // namespace kelm::news
