#include "media/youtubeconsent.h"

#include <QDateTime>
#include <QSettings>

namespace kelm::youtubeconsent {

const QString policyVersion = QStringLiteral("2026-11-10");
const QString consentAtKey = QStringLiteral("youtube/consentAt");
const QString consentVersionKey = QStringLiteral("youtube/consentVersion");

bool isAccepted()
{
    return QSettings().value(consentVersionKey).toString() == policyVersion;
}

void accept()
{
    QSettings settings;
    settings.setValue(consentVersionKey, policyVersion);
    settings.setValue(consentAtKey, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    settings.sync();
    emit Notifier::instance()->changed();
}

void withdraw()
{
    QSettings settings;
    settings.remove(consentVersionKey);
    settings.remove(consentAtKey);
    settings.sync();
    emit Notifier::instance()->changed();
}

Notifier *Notifier::instance()
{
    // Kept until the process ends, like the settings it speaks for.
    static Notifier *const notifier = new Notifier;
    return notifier;
}

} // namespace kelm::youtubeconsent
