/*
 * Converts news outlets between JSON and OutletEntry and keeps their logos as PNG bytes.
 * readOutlet fills a private copy and hands it over only on success, but does not judge the
 * fields; validateOutlet does that as a separate step, and readOutletList runs both in that order.
 * A picture from "logoData" or "logoFile" is decoded, then encoded by encodeOutletLogo unless it
 * already fits. OutletLibrary passes the same read, validate and write functions to its
 * NewsLibrary base, so a change to one of them reaches the library file as well.
 */
#include "news/outletlibrary.h"

#include "news/newslog.h"

#include <QBuffer>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace kelm::news {
namespace {

constexpr int kLogoSide = 256;

bool refuseOutlet(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString lookupKey(const QString &text)
{
    // Plain spaces go everywhere, other white space only at the ends: " Daily News" and
    // "dailynews" both give "dailynews", while an inner tab stays and prevents a match.
    return text.trimmed().toLower().remove(QLatin1Char(' '));
}

} // namespace

QString newOutletId()
{
    return newLibraryId("o_");
}

QString validateOutlet(const OutletEntry &outlet)
{
    static const QRegularExpression idPattern(QStringLiteral("^[A-Za-z0-9_.-]{1,40}$"));
    if (!idPattern.match(outlet.id).hasMatch())
        return QStringLiteral("Outlet id must be 1-40 letters, digits, '_', '.' or '-'.");
    if (outlet.name.trimmed().isEmpty())
        return QStringLiteral("Outlet name is required.");
    // size() counts UTF-16 units of the untrimmed name, so outer blanks count here although the
    // check above ignores them, and a character outside the basic plane counts as two.
    if (outlet.name.size() > 16)
        return QStringLiteral("Outlet name is longer than %1 characters.").arg(16);
    if (outlet.shortName.size() > 8)
        return QStringLiteral("Outlet short name is longer than %1 characters.").arg(8);
    return QString();
}

QByteArray encodeOutletLogo(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage logo = picture;
    // Only shrinks: 1024 x 512 becomes 256 x 128, while a 40 x 40 logo keeps its size.
    if (std::max(logo.width(), logo.height()) > kLogoSide)
        logo = logo.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    logo = logo.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!logo.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray normaliseOutletLogo(const QByteArray &bytes)
{
    const QImage picture = decodeLibraryPicture(bytes, false);
    // Bytes that already fit are returned untouched, so a stored logo can be read again and again
    // without changing. The signature test sends a small JPEG on to be re-encoded, because logos
    // are kept as PNG.
    if (!picture.isNull() && picture.width() <= kLogoSide && picture.height() <= kLogoSide && hasPngSignature(bytes))
        return bytes;
    return encodeOutletLogo(picture);
}

QByteArray loadOutletLogo(const QString &path)
{
    return encodeOutletLogo(readLibraryPictureFile(path));
}

bool readOutlet(const QJsonObject &object, OutletEntry &outlet, const OutletEntry &base, QString *error,
                PictureFiles files)
{
    // Working on a copy keeps outlet as it was on each refusal below, and lets the caller pass the
    // same entry as base and outlet.
    OutletEntry o = base;
    for (const auto &[key, field] :
         {std::pair<const char *, QString *>{"id", &o.id}, {"name", &o.name}, {"shortName", &o.shortName}}) {
        // A missing key yields an undefined value, which is neither string nor null, so the base's
        // text stays; an explicit null clears it.
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isString())
            *field = value.toString().trimmed();
        else if (value.isNull())
            field->clear();
    }
    if (object.contains(QLatin1String("shape"))) {
        const QJsonValue shape = object.value(QLatin1String("shape"));
        // A value that is no string gives an empty word, leaving only the numeric tests. Null,
        // true or 0.5 therefore match nothing and are refused.
        const QString word = shape.isString() ? shape.toString().trimmed().toLower() : QString();
        if (word == QLatin1String("circle") || (shape.isDouble() && shape.toDouble() == 0))
            o.shape = 0;
        else if (word == QLatin1String("plain") || word == QLatin1String("none")
                 || (shape.isDouble() && shape.toDouble() == 1))
            o.shape = 1;
        else
            return refuseOutlet(error, QStringLiteral("shape must be circle or plain."));
    }
    if (object.contains(QLatin1String("logo"))) {
        const QJsonValue logo = object.value(QLatin1String("logo"));
        // A non-empty string leaves the logo alone; it is not read as a path or as data here.
        if (!logo.isString() || logo.toString().isEmpty())
            o.logo.clear();
    }
    if (const QJsonValue data = object.value(QLatin1String("logoData")); data.isString()) {
        bool tooLarge = false;
        const QByteArray bytes = decodeLibraryBase64(data.toString(), &tooLarge);
        if (tooLarge)
            return refuseOutlet(error, QStringLiteral("logoData is not a PNG or JPEG picture."));
        // Data that decodes to no bytes, such as an empty string, clears the logo and is not an
        // error.
        if (bytes.isEmpty()) {
            o.logo.clear();
        } else {
            o.logo = normaliseOutletLogo(bytes);
            if (o.logo.isEmpty())
                return refuseOutlet(error, QStringLiteral("logoData is not a PNG or JPEG picture."));
        }
    }
    if (const QString path = object.value(QLatin1String("logoFile")).toString(); !path.isEmpty()) {
        // Read last, so a file wins over "logoData". Under Refuse the path is never opened, and
        // the empty result takes the same error exit as an unreadable file.
        const QByteArray logo = files == PictureFiles::Import ? loadOutletLogo(path) : QByteArray();
        if (logo.isEmpty())
            return refuseOutlet(error, QStringLiteral("logoFile cannot be read as a picture: %1").arg(path));
        o.logo = logo;
    }
    outlet = o;
    return true;
}

QJsonObject writeOutlet(const OutletEntry &outlet, bool inlineData)
{
    QJsonObject object;
    object.insert(QLatin1String("id"), outlet.id);
    object.insert(QLatin1String("name"), outlet.name);
    object.insert(QLatin1String("shortName"), outlet.shortName);
    // Any shape other than 1 is written as "circle".
    object.insert(QLatin1String("shape"), outlet.shape == 1 ? QLatin1String("plain") : QLatin1String("circle"));
    if (inlineData && !outlet.logo.isEmpty())
        object.insert(QLatin1String("logoData"), QString::fromLatin1(outlet.logo.toBase64()));
    return object;
}

const OutletEntry *lookupOutlet(const QList<OutletEntry> &outlets, const QString &key)
{
    const QString id = key.trimmed();
    if (id.isEmpty())
        return nullptr;
    // Ids are tried over the whole list first, with case, so an outlet named like another one's id
    // cannot hide it. The returned pointer aims into the caller's list and lasts only until that
    // list changes.
    for (const OutletEntry &outlet : outlets) {
        if (outlet.id == id)
            return &outlet;
    }
    const QString wanted = lookupKey(key);
    for (const OutletEntry &outlet : outlets) {
        if (lookupKey(outlet.name) == wanted || (!outlet.shortName.isEmpty() && lookupKey(outlet.shortName) == wanted))
            return &outlet;
    }
    return nullptr;
}

QList<OutletEntry> readOutletList(const QJsonArray &array)
{
    QList<OutletEntry> outlets;
    std::set<QString> ids;
    for (const QJsonValue &value : array) {
        // The limit counts kept outlets, not array elements, so invalid or duplicate ones use up
        // no place.
        if (outlets.size() >= kMaxNewsOutlets) {
            qCWarning(lcNews, "News outlet list: only the first %d outlets are read", kMaxNewsOutlets);
            break;
        }
        OutletEntry outlet;
        // The id is inserted last: an invalid entry must not reserve its id and so shut out a
        // valid one later in the array. Of two valid entries with the same id the first stays.
        if (readOutlet(value.toObject(), outlet, OutletEntry()) && validateOutlet(outlet).isEmpty()
            && ids.insert(outlet.id).second)
            outlets.append(outlet);
    }
    return outlets;
}

// The extension function can ignore the bytes, since what readOutlet stores from "logoData" or
// "logoFile" is PNG.
OutletLibrary::OutletLibrary(const QString &folder)
    : NewsLibrary(folder, {QStringLiteral("outlets.json"), QStringLiteral("outlets"), QStringLiteral("logo"),
                           QStringLiteral("outlets"), {QStringLiteral("png")}, &readOutlet, &validateOutlet,
                           &writeOutlet, &OutletEntry::logo, [](const QByteArray &) { return QStringLiteral("png"); }})
{
}

OutletLibrary &outletLibrary()
{
    // Loading inside the initialiser makes it part of the static's one-time construction, so no
    // caller sees the library before load() has run.
    static OutletLibrary library = [] {
        OutletLibrary loaded(newsDataDir());
        loaded.load();
        return loaded;
    }();
    return library;
}

} // namespace kelm::news
