/*
 * Loads library pictures from base64 text or files within fixed limits on bytes, side length and
 * decoding memory, and remembers hashes of pictures already written. File reads go through one
 * bounded reader, whose bytes are either decoded or returned as they are. Failures come back as
 * empty bytes or a null image.
 */
#include "news/librarypictures.h"

#include "platform/regularfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>

namespace kelm::news {
namespace {

// Enough for one 8192 x 8192 picture of 32 bits a pixel.
constexpr int kPictureAllocationMb = 256;

QByteArray readBoundedFile(const QString &path)
{
    QFile file;
    QString error;
    if (!platform::openRegularFile(path, file, &error) || file.size() > kMaxLibraryPictureBytes)
        return {};
    // Asking for one byte over the limit exposes a file that grew after the size check;
    // decodeLibraryPicture then refuses it instead of decoding a cut-off picture.
    return file.read(kMaxLibraryPictureBytes + 1);
}

} // namespace

QByteArray decodeLibraryBase64(const QString &text, bool *tooLarge)
{
    *tooLarge = false;
    // By default fromBase64 skips invalid characters, so malformed text gives other or fewer
    // bytes, not an error.
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    if (bytes.size() > kMaxLibraryPictureBytes) {
        *tooLarge = true;
        return {};
    }
    return bytes;
}

QImage decodeLibraryPicture(const QByteArray &bytes, bool orient)
{
    if (bytes.isEmpty() || bytes.size() > kMaxLibraryPictureBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureAllocationMb);
    reader.setAutoTransform(orient);
    // Asks for the dimensions before decoding, so an oversized picture is turned away without
    // allocating its pixels. A format that cannot tell its size is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxLibraryPictureSide || size.height() > kMaxLibraryPictureSide)
        return {};
    return reader.read();
}

QImage readLibraryPictureFile(const QString &path)
{
    return decodeLibraryPicture(readBoundedFile(path), true);
}

QByteArray readLibraryPictureBytes(const QString &folder, const QString &name, const QString &subfolder,
                                   const QString &id, const QStringList &extensions)
{
    bool named = false;
    // The name must equal subfolder/id.extension exactly for one of the extensions; an empty list
    // accepts nothing.
    for (const QString &extension : extensions)
        named = named || name == subfolder + QLatin1Char('/') + id + QLatin1Char('.') + extension;
    const QString path = folder + QLatin1Char('/') + name;
    // A link could lead out of the folder.
    if (!named || QFileInfo(path).isSymLink())
        return {};
    return readBoundedFile(path);
}

bool hasPngSignature(const QByteArray &bytes)
{
    return bytes.startsWith("\x89PNG");
}

bool hasJpegSignature(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xD8");
}

QString newLibraryId(const char *prefix)
{
    // Keeps the low 32 bits, padded to eight hex digits: 255 gives "000000ff" after the prefix.
    const quint32 n = quint32(QRandomGenerator::global()->generate64());
    return QLatin1String(prefix) + QStringLiteral("%1").arg(n, 8, 16, QLatin1Char('0'));
}

bool WrittenPictures::isCurrent(const QString &path, const QByteArray &bytes) const
{
    const auto found = m_hashes.constFind(path);
    // The size test also notices a file that was deleted or cut short since; its content is not
    // read again.
    return found != m_hashes.cend() && *found == qHash(bytes) && QFileInfo(path).size() == bytes.size();
}

void WrittenPictures::remember(const QString &path, const QByteArray &bytes)
{
    // Replaces an earlier hash for the path. Call it once the bytes are on disk, since isCurrent
    // relies on this record.
    m_hashes.insert(path, qHash(bytes));
}

} // namespace kelm::news
