/*
 * Keeps the user's agreement as a version text and a time in QSettings, and reads it anew at every
 * question instead of caching it. accept and withdraw change both keys, sync, and only then emit
 * the notifier's signal, so a listener that calls isAccepted gets the new answer. The remaining
 * functions return fixed page addresses.
 */
#include "media/youtubeconsent.h"

#include <QDateTime>
#include <QSettings>

namespace kelm::youtubeconsent {

const QString policyVersion = QStringLiteral("2026-11-10");
const QString consentAtKey = QStringLiteral("youtube/consentAt");
const QString consentVersionKey = QStringLiteral("youtube/consentVersion");

bool isAccepted()
{
    // A missing key reads as an empty text and counts as not agreed. Changing policyVersion makes
    // every earlier agreement count as not given.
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

QString permissionsUrl()
{
    return QStringLiteral("https://myaccount.google.com/permissions");
}

QString googlePrivacyUrl()
{
    return QStringLiteral("https://policies.google.com/privacy");
}

QString termsUrl()
{
    return QStringLiteral("https://www.youtube.com/t/terms");
}

// The maker's statement is on the maker's site, the domain the updates come from.
QString privacyUrl(const QString &uiLanguage)
{
    return uiLanguage == QLatin1String("ko") ? QStringLiteral("https://vask.example/privacy/youtube")
                                              : QStringLiteral("https://vask.example/en/privacy/youtube");
}

Notifier *Notifier::instance()
{
    // Kept until the process ends, like the settings it speaks for.
    static Notifier *const notifier = new Notifier;
    return notifier;
}

} // namespace kelm::youtubeconsent
