// The people of the news graphics: the person JSON object (one form for the library file, the
// production and function values), its validation, the portrait encoding and the operator's
// library in the news data folder ("people.json" and one picture per person under "people/").
// GUI thread for the library; the free functions are pure.
#pragma once

#include "core/personentry.h"
#include "news/newslibrary.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QString>

namespace kelm::news {

// The per-user application data folder followed by "/news"; not created here.
QString newsDataDir();
// "p_" and 8 lower-case hex digits of a random number; existing ids are not consulted.
QString newPersonId();
// The message of the first rule the person breaks, empty when valid.
QString validatePerson(const PersonEntry &person);

// The object's keys applied over base into person; false with *error (when given) and person
// untouched on a malformed "focus", a bad "photoData" or an unreadable or refused "photoFile".
// Does not validate.
bool readPerson(const QJsonObject &object, PersonEntry &person, const PersonEntry &base, QString *error = nullptr,
                PictureFiles files = PictureFiles::Refuse);
// inlineData writes the photo as "photoData" (every form but the library file).
QJsonObject writePerson(const PersonEntry &person, bool inlineData);
// The square around the focus, at most 512 px, as PNG (alpha) or JPEG 90; *focus is rewritten
// relative to the square. Empty for a null picture or a failed encoding.
QByteArray encodePersonPhoto(const QImage &picture, QPointF *focus = nullptr);
// A picture file with its recorded orientation applied, encoded; empty when it is no picture.
QByteArray loadPersonPhoto(const QString &path, QPointF *focus = nullptr);

// A production's people: each read over a default person, kept when valid and its id is new,
// at most kMaxNewsPeople (the rest logged).
QList<PersonEntry> readPeopleList(const QJsonArray &array);
inline constexpr int kMaxNewsPeople = 2000;

// "people.json" with one portrait per person under "people/" (".png" or ".jpg" by its bytes).
class PeopleLibrary : public NewsLibrary<PersonEntry>
{
public:
    explicit PeopleLibrary(const QString &folder);
    const QList<PersonEntry> &people() const { return entries(); }
};

// The process-wide library over newsDataDir, loaded on first use (load errors ignored).
PeopleLibrary &peopleLibrary();

} // namespace kelm::news
