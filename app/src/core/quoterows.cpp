#include "core/quoterows.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImage>
#include <QPainter>
#include <array>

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
    case QuoteTemplate::Number:
        return {"label", "value", "unit", "note"};
    case QuoteTemplate::Bars:
        return {"label", "value", "unit"};
    case QuoteTemplate::Timeline:
        return {"label", "text"};
    case QuoteTemplate::Chat:
        return {"side", "label", "text"};
    case QuoteTemplate::Comments:
        return {"label", "text", "note"};
    case QuoteTemplate::Notice:
        return {"text"};
    default:
        return {};
    }
}

bool revealsRowsInSteps(QuoteTemplate quoteTemplate, int rowSteps)
{
    if (rowSteps == 0 || rowSteps == 1)
        return rowSteps == 1;
    return quoteTemplate == QuoteTemplate::Comments || quoteTemplate == QuoteTemplate::Chat
           || quoteTemplate == QuoteTemplate::FactCheck;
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

bool parseQuoteVerdict(const QString &text, int *verdict)
{
    QString word = text.trimmed().toLower();
    word.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    static const std::array<const char *, 6> words{"true", "mostlytrue", "half", "mostlyfalse", "false", "unproven"};
    static const std::array<QString, 6> labels{QStringLiteral("사실"), QStringLiteral("대체로사실"),
                                               QStringLiteral("절반의사실"), QStringLiteral("대체로거짓"),
                                               QStringLiteral("거짓"), QStringLiteral("판단유보")};
    for (int i = 0; i < 6; ++i) {
        if (word == QLatin1String(words[size_t(i)]) || word == labels[size_t(i)]) {
            *verdict = i;
            return true;
        }
    }
    return false;
}

namespace {

constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;
constexpr qsizetype kMaxInlinePictureMiB = 16;
constexpr int kPictureAllocationLimitMiB = 256; // a 8192x8192 RGBA picture

QImage decodePicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureAllocationLimitMiB);
    return reader.read();
}

} // namespace

bool isPictureData(const QByteArray &bytes)
{
    return !decodePicture(bytes).isNull();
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
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxPictureFileBytes)
        return QByteArray();
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return compressQuotePhoto(file.read(kMaxPictureFileBytes));
}

QByteArray compressQuotePhoto(const QByteArray &bytes)
{
    QImage picture = decodePicture(bytes);
    if (picture.isNull())
        return QByteArray();
    if (std::max(picture.width(), picture.height()) > 1600)
        picture = picture.scaled(1600, 1600, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
