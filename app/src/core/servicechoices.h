// The user's choice per AI service (enabled, model, local runtime, folder), as the settings
// record holds it: a shared, read-only map replaced as a whole when it changes, so copies of
// the record share it without a lock.
#pragma once

#include <QMap>
#include <QString>
#include <memory>

class QSettings;

namespace kelm::ai {

struct ServiceChoice
{
    bool enabled = false;
    QString model;
    QString runtime; // local services only
    QString folder;  // local services only

    bool operator==(const ServiceChoice &) const = default;
};

using ServiceChoices = QMap<QString, ServiceChoice>; // service id ("text/openai") -> choice
using ServiceChoicesPtr = std::shared_ptr<const ServiceChoices>;

// Reads "<prefix>/<service id>/enabled|model[|runtime|folder]" for every service of the
// catalogue, the current values as defaults; choices then points to a map of its own.
void readServiceChoices(const QSettings &store, const QString &prefix, ServiceChoicesPtr &choices);
void writeServiceChoices(QSettings &store, const QString &prefix, const ServiceChoicesPtr &choices);
// Absent entries and null pointers count as disabled with empty texts.
bool serviceChoicesEqual(const ServiceChoicesPtr &a, const ServiceChoicesPtr &b);

} // namespace kelm::ai
