// The JSON forms of the news graphics configuration and its people and outlet libraries.
#pragma once

#include "news/newsgraphicsfile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kelm::news {

// "theme" {id, accent}, "safeProfile", "sign", "typography", "warnNoSource"; with libraries
// also "people" and "outlets" (images inline).
QJsonObject writeNewsGraphicsConfig(const NewsGraphicsConfig &config, bool withLibraries);
// inlineData embeds the picture bytes ("photoData", "logoData") as Base64.
QJsonObject writePerson(const PersonEntry &person, bool inlineData);
QJsonObject writeOutlet(const OutletEntry &outlet, bool inlineData);
// The most people and outlets a production's libraries hold: far above a newsroom's list, low
// enough that opening a production and describing it in the state document stay quick.
inline constexpr int kMaxNewsPeople = 2000;
inline constexpr int kMaxNewsOutlets = 500;

// Entries whose id is not "^[A-Za-z0-9_.-]{1,40}$" are left out, and those past the cap (logged).
QList<PersonEntry> readPeopleLibrary(const QJsonArray &array);
QList<OutletEntry> readOutletLibrary(const QJsonArray &array);
// A function's Value read as a JSON object; false with "Value must be a JSON object (...)." else.
bool readJsonObjectValue(const QString &value, QJsonObject *object, QString *error);

} // namespace kelm::news
