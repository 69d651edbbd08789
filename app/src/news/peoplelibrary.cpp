/*
 * Converts people between JSON and PersonEntry and prepares their portraits. readPerson applies
 * the keys to a private copy in a fixed order, because the focus must be known before a portrait
 * is cropped around it, and the crop then rewrites that focus. Limits are left to validatePerson,
 * which readPeopleList calls after each successful read. PeopleLibrary gives the same functions to
 * its NewsLibrary base, so library file and production lists follow one set of rules.
 */
#include "news/peoplelibrary.h"

#include "news/newslog.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <set>

namespace kelm::news {
namespace {

constexpr int kPhotoSide = 512;

const QRegularExpression &libraryIdPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.-]{1,40}$"));
    return pattern;
}

bool refusePerson(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// A string is trimmed and stored, null clears, anything else leaves the field.
void readTrimmed(const QJsonObject &object, const char *key, QString &field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        field = value.toString().trimmed();
    else if (value.isNull())
        field.clear();
}

// Takes an array or one comma-separated string: " a, ,b" gives "a" and "b". Elements that are no
// strings turn empty and are dropped with the blanks. An empty array or string clears the list,
// whereas a missing key, null or any other type returns kept.
QStringList vocabulary(const QJsonValue &value, const QStringList &kept)
{
    QStringList words;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            words << element.toString().trimmed();
    } else if (value.isString()) {
        for (const QString &part : value.toString().split(QLatin1Char(',')))
            words << part.trimmed();
    } else {
        return kept;
    }
    words.removeAll(QString());
    return words;
}

} // namespace

QString newsDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/news");
}

QString newPersonId()
{
    return newLibraryId("p_");
}

QString validatePerson(const PersonEntry &p)
{
    if (!libraryIdPattern().match(p.id).hasMatch())
        return QStringLiteral("Person id must be 1-40 letters, digits, '_', '.' or '-'.");
    if (p.name.trimmed().isEmpty())
        return QStringLiteral("Person name is required.");
    // This and the other length limits count UTF-16 units, blanks included.
    if (p.name.size() > 10)
        return QStringLiteral("Person name is longer than %1 characters.").arg(10);
    if (p.affiliation.size() > 16)
        return QStringLiteral("Affiliation is longer than %1 characters.").arg(16);
    if (p.title.size() > 12)
        return QStringLiteral("Title is longer than %1 characters.").arg(12);
    if (p.shortDisplay.size() > 10)
        return QStringLiteral("Short display is longer than %1 characters.").arg(10);
    // Phrased as a negated "inside" test so that NaN, for which each comparison is false, is
    // refused too.
    if (!(p.focus.x() >= 0 && p.focus.x() <= 1 && p.focus.y() >= 0 && p.focus.y() <= 1))
        return QStringLiteral("Photo focus must be between 0 and 1.");
    if (p.snsAccount.size() > 14)
        return QStringLiteral("SNS account name is longer than 14 characters.");
    if (p.snsHandle.size() > 20)
        return QStringLiteral("SNS account id is longer than 20 characters.");
    return QString();
}

QByteArray encodePersonPhoto(const QImage &picture, QPointF *focus)
{
    if (picture.isNull())
        return {};
    // Without a focus the square is centred a little above the middle of the picture.
    const QPointF f = focus ? *focus : QPointF(0.5, 0.36);
    const int w = picture.width();
    const int h = picture.height();
    const int s = std::min(w, h);
    // The square is centred on the focus, then pushed back inside the picture. For 1200 x 800 and
    // focus (0.9, 0.5), s is 800 and x0 would be 1080 - 400 = 680, but is clamped to 400; y0 is 0.
    const int x0 = std::clamp(int(std::lround(w * f.x() - s * 0.5)), 0, w - s);
    const int y0 = std::clamp(int(std::lround(h * f.y() - s * 0.5)), 0, h - s);
    QImage square = w != h ? picture.copy(x0, y0, s, s) : picture;
    // The same point, now as a fraction of the square: in the example above x becomes (1080 - 400)
    // / 800 = 0.85 and y stays 0.5. It is a fraction, so the scaling below does not affect it.
    if (focus)
        *focus = QPointF(std::clamp((w * f.x() - x0) / s, 0.0, 1.0), std::clamp((h * f.y() - y0) / s, 0.0, 1.0));
    if (s > kPhotoSide)
        square = square.scaled(kPhotoSide, kPhotoSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha channel, so a picture whose format carries one is saved as PNG. The test
    // looks at the format, not at whether any pixel is transparent. Quality -1 is Qt's default.
    const bool alpha = square.hasAlphaChannel();
    if (!square.save(&buffer, alpha ? "PNG" : "JPG", alpha ? -1 : 90))
        return {};
    return bytes;
}

QByteArray loadPersonPhoto(const QString &path, QPointF *focus)
{
    return encodePersonPhoto(readLibraryPictureFile(path), focus);
}

bool readPerson(const QJsonObject &object, PersonEntry &person, const PersonEntry &base, QString *error,
                PictureFiles files)
{
    // All keys go into a copy, so a refusal halfway, even after the focus has been rewritten,
    // leaves person unchanged.
    PersonEntry p = base;
    for (const auto &[key, field] : {std::pair<const char *, QString *>{"id", &p.id}, {"name", &p.name},
                                     {"affiliation", &p.affiliation}, {"title", &p.title},
                                     {"shortDisplay", &p.shortDisplay}, {"sns", &p.sns},
                                     {"snsPlatform", &p.snsPlatform}, {"snsAccount", &p.snsAccount},
                                     {"snsHandle", &p.snsHandle}, {"snsPosted", &p.snsPosted}})
        readTrimmed(object, key, *field);
    // Only a real boolean sets the flag; a missing key or another type keeps the base's value.
    if (const QJsonValue verified = object.value(QLatin1String("snsVerified")); verified.isBool())
        p.snsVerified = verified.toBool();
    else if (verified.isNull())
        p.snsVerified = false;
    // Stored untrimmed, unlike the other texts, so blanks at its ends survive. Null brings back
    // the standard pattern instead of an empty one.
    if (const QJsonValue display = object.value(QLatin1String("display")); display.isString())
        p.display = display.toString();
    else if (display.isNull())
        p.display = QStringLiteral("{affiliation}{title}");
    // A value that is no array is ignored, but an array must hold exactly two numbers. The range
    // is not checked here. This must stay ahead of the photo keys, which crop around p.focus.
    if (const QJsonValue focus = object.value(QLatin1String("focus")); focus.isArray()) {
        const QJsonArray xy = focus.toArray();
        if (xy.size() != 2 || !xy.at(0).isDouble() || !xy.at(1).isDouble())
            return refusePerson(error, QStringLiteral("focus must be [x, y]."));
        p.focus = QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
    p.vocab = vocabulary(object.value(QLatin1String("vocab")), p.vocab);
    // Only null, an empty string or another type clears the photo; a non-empty string changes
    // nothing here.
    if (object.contains(QLatin1String("photo"))) {
        const QJsonValue photo = object.value(QLatin1String("photo"));
        if (!photo.isString() || photo.toString().isEmpty())
            p.photo.clear();
    }
    if (const QJsonValue data = object.value(QLatin1String("photoData")); data.isString()) {
        bool tooLarge = false;
        const QByteArray bytes = decodeLibraryBase64(data.toString(), &tooLarge);
        if (tooLarge)
            return refusePerson(error, QStringLiteral("photoData is not a PNG or JPEG picture."));
        if (bytes.isEmpty()) {
            p.photo.clear();
        } else {
            const QImage picture = decodeLibraryPicture(bytes, false);
            // A square PNG or JPEG of at most 512 px is kept byte for byte. A portrait written by
            // writePerson thus comes back without another lossy JPEG pass, and its focus, already
            // relative to the square, stays valid.
            if (!picture.isNull() && picture.width() == picture.height() && picture.width() <= kPhotoSide
                && (hasPngSignature(bytes) || hasJpegSignature(bytes))) {
                p.photo = bytes;
            } else {
                // The crop rewrites p.focus along with the photo; the two belong together.
                p.photo = encodePersonPhoto(picture, &p.focus);
                if (p.photo.isEmpty())
                    return refusePerson(error, QStringLiteral("photoData is not a PNG or JPEG picture."));
            }
        }
    }
    // Comes last, so the file's picture replaces one from "photoData". With PictureFiles::Refuse
    // the path is never opened and any non-empty "photoFile" fails the read.
    if (const QString path = object.value(QLatin1String("photoFile")).toString(); !path.isEmpty()) {
        QPointF focus = p.focus;
        const QByteArray photo = files == PictureFiles::Import ? loadPersonPhoto(path, &focus) : QByteArray();
        if (photo.isEmpty())
            return refusePerson(error, QStringLiteral("photoFile cannot be read as a picture: %1").arg(path));
        p.photo = photo;
        p.focus = focus;
    }
    person = p;
    return true;
}

QJsonObject writePerson(const PersonEntry &person, bool inlineData)
{
    QJsonObject object;
    object.insert(QLatin1String("id"), person.id);
    object.insert(QLatin1String("name"), person.name);
    object.insert(QLatin1String("affiliation"), person.affiliation);
    object.insert(QLatin1String("title"), person.title);
    object.insert(QLatin1String("display"), person.display);
    object.insert(QLatin1String("shortDisplay"), person.shortDisplay);
    object.insert(QLatin1String("focus"), QJsonArray{person.focus.x(), person.focus.y()});
    object.insert(QLatin1String("vocab"), QJsonArray::fromStringList(person.vocab));
    object.insert(QLatin1String("sns"), person.sns);
    // Empty values are left out. readPerson takes a missing key as "unchanged", so reading this
    // object over a filled base does not clear these fields there.
    const auto optional = [&object](const char *key, const QString &value) {
        if (!value.isEmpty())
            object.insert(QLatin1String(key), value);
    };
    optional("snsPlatform", person.snsPlatform);
    optional("snsAccount", person.snsAccount);
    optional("snsHandle", person.snsHandle);
    if (person.snsVerified)
        object.insert(QLatin1String("snsVerified"), true);
    optional("snsPosted", person.snsPosted);
    if (inlineData && !person.photo.isEmpty())
        object.insert(QLatin1String("photoData"), QString::fromLatin1(person.photo.toBase64()));
    return object;
}

QList<PersonEntry> readPeopleList(const QJsonArray &array)
{
    QList<PersonEntry> people;
    std::set<QString> ids;
    for (const QJsonValue &value : array) {
        if (people.size() >= kMaxNewsPeople) {
            qCWarning(lcNews, "News people list: only the first %d people are read", kMaxNewsPeople);
            break;
        }
        PersonEntry person;
        // The id is recorded only after the person has passed validation, so a rejected entry does
        // not block a later one with the same id; among valid duplicates the first wins.
        if (readPerson(value.toObject(), person, PersonEntry()) && validatePerson(person).isEmpty()
            && ids.insert(person.id).second)
            people.append(person);
    }
    return people;
}

PeopleLibrary::PeopleLibrary(const QString &folder)
    : NewsLibrary(folder, {QStringLiteral("people.json"), QStringLiteral("people"), QStringLiteral("photo"),
                           QStringLiteral("people"), {QStringLiteral("png"), QStringLiteral("jpg")}, &readPerson,
                           &validatePerson, &writePerson, &PersonEntry::photo, [](const QByteArray &photo) {
                               // encodePersonPhoto yields only PNG or JPEG, so whatever lacks the
                               // PNG signature is named as JPEG.
                               return hasPngSignature(photo) ? QStringLiteral("png") : QStringLiteral("jpg");
                           }})
{
}

PeopleLibrary &peopleLibrary()
{
    // The library is loaded within the static's initialiser, before the first caller gets the
    // reference.
    static PeopleLibrary library = [] {
        PeopleLibrary loaded(newsDataDir());
        loaded.load();
        return loaded;
    }();
    return library;
}

} // namespace kelm::news
