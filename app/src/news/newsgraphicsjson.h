// The JSON forms of the news graphics configuration and its people and outlet libraries.
#pragma once

#include "news/newsgraphicsfile.h"
#include "news/outletlibrary.h"
#include "news/peoplelibrary.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kelm::news {

// "theme" {id, accent}, "safeProfile", "sign", "typography", "warnNoSource"; with libraries
// also "people" and "outlets" (images inline).
QJsonObject writeNewsGraphicsConfig(const NewsGraphicsConfig &config, bool withLibraries);
// A function's Value read as a JSON object; false with "Value must be a JSON object (...)." else.
bool readJsonObjectValue(const QString &value, QJsonObject *object, QString *error);

} // namespace kelm::news
