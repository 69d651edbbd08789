/*
 * Turns typed lines into quote rows and brings pictures into a form a quote can hold. The template
 * decides which fields a line fills and which of them make a row count as filled. Pictures arrive
 * as base64 text, which is decoded and checked but kept in its own format, or as a file, which is
 * read under a size limit, scaled down and stored again as JPEG. Both ways share the reader set-up
 * with its allocation limit.
 */
#include "core/quoterows.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace kelm::news {

// The pointer leads into this row, so it must not outlive it. "side" is not a text field and gives
// null, which is why parseQuoteRow handles that key itself.
QString *QuoteRow::fieldByKey(const QString &key)
{
    const std::array<std::pair<const char *, QString QuoteRow::*>, 5> fields{{
        {"label", &QuoteRow::label},
        {"value", &QuoteRow::value},
        {"unit", &QuoteRow::unit},
        {"text", &QuoteRow::text},
        {"note", &QuoteRow::note},
    }};
    for (const auto &[name, member] : fields) {
        if (key == QLatin1String(name))
            return &(this->*member);
    }
    return nullptr;
}

// The order is the order of the columns in a typed line, so changing it changes how parseQuoteRow
// reads existing input. A template without keys leaves the row unchanged.
QStringList quoteRowKeys(QuoteTemplate quoteTemplate)
{
    switch (quoteTemplate) {
    case QuoteTemplate::Comments:
        return {"label", "text", "note", "value"};
    case QuoteTemplate::Chat:
        return {"side", "text", "note"};
    case QuoteTemplate::Number:
        return {"label", "value", "unit", "note", "text"};
    case QuoteTemplate::Bars:
        return {"label", "value", "unit"};
    case QuoteTemplate::Timeline:
    case QuoteTemplate::Notice:
        return {"label", "text"};
    default:
        return {};
    }
}

// Commas, percent signs and spaces are dropped wherever they stand: "1,234.5 %" gives 1234.5, but
// "1,5" gives 15. On failure value keeps what it had.
bool parseRowNumber(const QString &text, double &value)
{
    QString digits = text.trimmed();
    digits.remove(QLatin1Char(',')).remove(QLatin1Char('%')).remove(QLatin1Char(' '));
    bool ok = false;
    const double number = QLocale::c().toDouble(digits, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

// Only the fields named here count; a Comments row with a label but no text is empty. Blanks alone
// do not fill a field.
bool rowHasContent(QuoteTemplate quoteTemplate, const QuoteRow &row)
{
    const auto filled = [](const QString &text) { return !text.trimmed().isEmpty(); };
    switch (quoteTemplate) {
    case QuoteTemplate::Comments:
    case QuoteTemplate::Chat:
    case QuoteTemplate::Notice:
        return filled(row.text);
    case QuoteTemplate::Number:
        return filled(row.value);
    case QuoteTemplate::Bars:
        return filled(row.label) || filled(row.value);
    case QuoteTemplate::Timeline:
        return filled(row.label) || filled(row.text);
    default:
        return filled(row.label) || filled(row.value) || filled(row.text);
    }
}

// Case and outer blanks do not matter, so " Right " gives 1. Any other text gives 0, an empty one
// included.
int parseQuoteSide(const QString &text)
{
    static const QStringList right{"1", "r", "right", "me", QStringLiteral("나"), QStringLiteral("오른쪽")};
    return right.contains(text.trimmed().toLower()) ? 1 : 0;
}

// Columns missing at the end keep the values of base, while a column that is present but empty
// clears its field. For Bars, "Seoul | 42" sets label and value and keeps the unit of base.
// Columns beyond the keys are ignored.
QuoteRow parseQuoteRow(QuoteTemplate quoteTemplate, const QString &line, const QuoteRow &base)
{
    QuoteRow row = base;
    const QStringList keys = quoteRowKeys(quoteTemplate);
    const QStringList parts = line.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < keys.size() && i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        if (keys.at(i) == QLatin1String("side"))
            row.side = parseQuoteSide(part);
        else if (QString *field = row.fieldByKey(keys.at(i)))
            *field = part;
    }
    return row;
}

namespace {

constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;
constexpr qsizetype kMaxInlinePictureMiB = 16;
constexpr int kPictureAllocationLimitMiB = 256; // a 8192x8192 RGBA picture
// 256 MiB at 4 bytes a pixel makes 67,108,864 pixels, or 8192 x 8192.
constexpr qint64 kMaxPicturePixels = qint64(kPictureAllocationLimitMiB) * 1024 * 1024 / 4;
constexpr int kQuotePhotoSide = 1600;

// JPEG decodes straight at an eighth of its size or more; other formats decode whole first.
bool decodesScaled(QImageReader &reader)
{
    return reader.format() == "jpeg";
}

// The reader keeps only a pointer to the buffer, so callers declare the buffer first and it is
// destroyed last. The data is set before opening because an open QBuffer does not accept new data.
void openReader(QBuffer &buffer, QImageReader &reader, const QByteArray &bytes)
{
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setAllocationLimit(kPictureAllocationLimitMiB);
}

// Decoded within the allocation limit; a picture longer than `maxSide` is read scaled down, so
// that a large photo never lands in memory whole. Null for no picture or a decompression bomb.
QImage decodePicture(const QByteArray &bytes, int maxSide)
{
    QBuffer buffer;
    QImageReader reader;
    openReader(buffer, reader, bytes);
    const QSize size = reader.size();
    // The product is taken in 64 bits because the sizes come from the picture's header and could
    // overflow an int.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels && !decodesScaled(reader))
        return QImage();
    // A 4000x3000 picture with a limit of 1600 is read as 1600x1200. If the header gives no size,
    // nothing is scaled here and only the allocation limit holds.
    if (size.isValid() && maxSide > 0 && std::max(size.width(), size.height()) > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    return reader.read();
}

// The whole of a regular file of less than `limit` bytes. Opened without blocking and checked
// on the open descriptor, so that a pipe or device put in the file's place cannot stall.
QByteArray readRegularFile(const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QByteArray();
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size >= limit) {
        ::close(fd);
        return QByteArray();
    }
    QFile file;
    // From a successful open on, the QFile closes the descriptor; until then every way out has to
    // close it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QByteArray();
    }
    const QByteArray bytes = file.read(limit);
    // The file can grow after its size was checked. Reading as many bytes as the limit means it
    // did, and the part read is thrown away.
    return bytes.size() < limit ? bytes : QByteArray();
}

constexpr std::array<qint8, 128> kBase64Digits = [] {
    std::array<qint8, 128> digits{};
    digits.fill(-1);
    for (int i = 0; i < 26; ++i) {
        digits[size_t('A' + i)] = qint8(i);
        digits[size_t('a' + i)] = qint8(26 + i);
    }
    for (int i = 0; i < 10; ++i)
        digits[size_t('0' + i)] = qint8(52 + i);
    digits[size_t('+')] = 62;
    digits[size_t('/')] = 63;
    return digits;
}();

int base64Digit(char16_t c)
{
    // The text can hold any UTF-16 unit, so the bound keeps the index inside the table.
    return c < 128 ? kBase64Digits[c] : -1;
}

// Base64 read as QByteArray::fromBase64 reads it (any character outside the alphabet, "="
// included, skipped), straight from the UTF-16 text and four characters at a time: the
// pictures of a quote document run to tens of megabytes.
QByteArray decodeBase64(QStringView text)
{
    // Room for three bytes per four characters and three more for a remainder: 7 characters need 5
    // bytes and get 6. The unused end is cut off after the loop.
    QByteArray out(text.size() / 4 * 3 + 3, Qt::Uninitialized);
    char *to = out.data();
    const char16_t *from = text.utf16();
    const char16_t *const end = from + text.size();
    quint32 bits = 0;
    int count = 0;
    while (from < end) {
        // Whole groups are taken only while no bits are waiting from earlier characters; otherwise
        // the bytes would be put together at the wrong offset.
        if (count == 0 && end - from >= 4) {
            const int a = base64Digit(from[0]);
            const int b = base64Digit(from[1]);
            const int c = base64Digit(from[2]);
            const int d = base64Digit(from[3]);
            // A digit of -1 has its sign bit set, so the combined value is negative as soon as one
            // of the four is outside the alphabet. "TWFu" gives 19, 22, 5, 46 and so the bytes of
            // "Man".
            if ((a | b | c | d) >= 0) {
                const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
                to[0] = char(group >> 16);
                to[1] = char(group >> 8);
                to[2] = char(group);
                to += 3;
                from += 4;
                continue;
            }
        }
        const int digit = base64Digit(*from++);
        if (digit < 0)
            continue;
        bits = bits << 6 | quint32(digit);
        // Four digits in a row leave 6, 4, 2 and 0 bits waiting, so after a line break the loop
        // finds its way back to whole groups. Bits left at the end that do not fill a byte are
        // dropped.
        count += 6;
        if (count >= 8) {
            count -= 8;
            *to++ = char(bits >> count);
            bits &= (1u << count) - 1;
        }
    }
    out.truncate(to - out.constData());
    return out;
}

} // namespace

bool isPictureData(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    QBuffer buffer;
    QImageReader reader;
    openReader(buffer, reader, bytes);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    if (!size.isValid()) // a format that tells its size only by decoding
        return !reader.read().isNull();
    // A JPEG may exceed the pixel limit because decodePicture can shrink it while decoding.
    return !size.isEmpty() && (qint64(size.width()) * size.height() <= kMaxPicturePixels || decodesScaled(reader));
}

// A value that is no string, or an empty one, succeeds and clears the picture. On failure the
// picture is left alone. The size is estimated from the text length, so the first length refused
// is 22,369,624 characters.
bool readInlinePicture(const QJsonValue &value, const char *key, QByteArray &picture, QString *error)
{
    const QString text = value.toString();
    // Checked on the text, so that an oversized picture is never decoded from base64.
    if (text.size() / 4 * 3 > kMaxInlinePictureMiB * 1024 * 1024) {
        if (error)
            *error = QStringLiteral("%1 is larger than %2 MiB.").arg(QLatin1String(key)).arg(kMaxInlinePictureMiB);
        return false;
    }
    const QByteArray bytes = decodeBase64(text);
    if (!bytes.isEmpty() && !isPictureData(bytes)) {
        if (error)
            *error = QStringLiteral("%1 is not a picture.").arg(QLatin1String(key));
        return false;
    }
    picture = bytes;
    return true;
}

// A file that cannot be read, is too large or holds no picture gives an empty result, with no word
// on which it was.
QByteArray readQuotePhotoFile(const QString &path)
{
    const QByteArray bytes = readRegularFile(path, kMaxPictureFileBytes);
    return bytes.isEmpty() ? QByteArray() : compressQuotePhoto(bytes);
}

// The result has a longest side of at most 1600 pixels; smaller pictures are not enlarged. An
// empty result means the picture could not be decoded or encoded.
QByteArray compressQuotePhoto(const QByteArray &bytes)
{
    QImage picture = decodePicture(bytes, kQuotePhotoSide);
    if (picture.isNull())
        return QByteArray();
    // Still needed after decodePicture, which cannot scale a picture whose size is unknown before
    // decoding.
    if (std::max(picture.width(), picture.height()) > kQuotePhotoSide)
        picture = picture.scaled(kQuotePhotoSide, kQuotePhotoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // JPEG has no transparency, so the picture is painted over white; clear areas come out white.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    // Painting has to be finished before the image is saved.
    painter.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    return flat.save(&buffer, "JPEG", 88) ? out : QByteArray();
}

} // namespace kelm::news
