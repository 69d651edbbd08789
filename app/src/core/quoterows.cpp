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

int parseQuoteSide(const QString &text)
{
    static const QStringList right{"1", "r", "right", "me", QStringLiteral("나"), QStringLiteral("오른쪽")};
    return right.contains(text.trimmed().toLower()) ? 1 : 0;
}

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
constexpr qint64 kMaxPicturePixels = qint64(kPictureAllocationLimitMiB) * 1024 * 1024 / 4;
constexpr int kQuotePhotoSide = 1600;

// JPEG decodes straight at an eighth of its size or more; other formats decode whole first.
bool decodesScaled(QImageReader &reader)
{
    return reader.format() == "jpeg";
}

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
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels && !decodesScaled(reader))
        return QImage();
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
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QByteArray();
    }
    const QByteArray bytes = file.read(limit);
    return bytes.size() < limit ? bytes : QByteArray();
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
    return !size.isEmpty() && (qint64(size.width()) * size.height() <= kMaxPicturePixels || decodesScaled(reader));
}

bool readInlinePicture(const QJsonValue &value, const char *key, QByteArray &picture, QString *error)
{
    const QString text = value.toString();
    // Checked on the text, so that an oversized picture is never decoded from base64.
    if (text.size() / 4 * 3 > kMaxInlinePictureMiB * 1024 * 1024) {
        if (error)
            *error = QStringLiteral("%1 is larger than %2 MiB.").arg(QLatin1String(key)).arg(kMaxInlinePictureMiB);
        return false;
    }
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    if (!bytes.isEmpty() && !isPictureData(bytes)) {
        if (error)
            *error = QStringLiteral("%1 is not a picture.").arg(QLatin1String(key));
        return false;
    }
    picture = bytes;
    return true;
}

QByteArray readQuotePhotoFile(const QString &path)
{
    const QByteArray bytes = readRegularFile(path, kMaxPictureFileBytes);
    return bytes.isEmpty() ? QByteArray() : compressQuotePhoto(bytes);
}

QByteArray compressQuotePhoto(const QByteArray &bytes)
{
    QImage picture = decodePicture(bytes, kQuotePhotoSide);
    if (picture.isNull())
        return QByteArray();
    if (std::max(picture.width(), picture.height()) > kQuotePhotoSide)
        picture = picture.scaled(kQuotePhotoSide, kQuotePhotoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    return flat.save(&buffer, "JPEG", 88) ? out : QByteArray();
}

} // namespace kelm::news
