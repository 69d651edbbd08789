// The pictures of the people and outlet libraries: decoding with bounds, reading a picture file
// named by the operator, and the picture files kept beside "people.json" and "outlets.json".
// Any thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace kelm::news {

// Whether "photoFile"/"logoFile" may make a reader open a file: only the operator's own import
// does; function values, productions and library files name no files.
enum class PictureFiles { Refuse, Import };

// The most bytes of one photo or logo, inline or in a file, and the largest side decoded.
inline constexpr qsizetype kMaxLibraryPictureBytes = 8 * 1024 * 1024;
inline constexpr int kMaxLibraryPictureSide = 8192;

// Standard Base64 of at most kMaxLibraryPictureBytes decoded; *tooLarge set when longer.
QByteArray decodeLibraryBase64(const QString &text, bool *tooLarge);
// The picture in bytes of at most kMaxLibraryPictureBytes, no side above kMaxLibraryPictureSide,
// decoded under an allocation limit; orient applies the orientation recorded in the file. Null
// when any of that fails.
QImage decodeLibraryPicture(const QByteArray &bytes, bool orient);
// A regular file of at most kMaxLibraryPictureBytes read as a picture, oriented; null otherwise.
QImage readLibraryPictureFile(const QString &path);
// The bytes of a library's picture file: `name` must be exactly "<subfolder>/<id>.<ext>" with
// one of the extensions, and name a regular file of at most kMaxLibraryPictureBytes in the
// folder. Empty otherwise.
QByteArray readLibraryPictureBytes(const QString &folder, const QString &name, const QString &subfolder,
                                   const QString &id, const QStringList &extensions);
bool hasPngSignature(const QByteArray &bytes);
bool hasJpegSignature(const QByteArray &bytes);
// A 32-bit random number as "<prefix>" and 8 lower-case hex digits.
QString newLibraryId(const char *prefix);

// What a picture write of a library save found: pictures whose file already holds the same bytes
// are not written again, so that adding one person does not rewrite every portrait.
class WrittenPictures
{
public:
    bool isCurrent(const QString &path, const QByteArray &bytes) const;
    void remember(const QString &path, const QByteArray &bytes);

private:
    QHash<QString, size_t> m_hashes;
};

} // namespace kelm::news
