// Whether the user agreed to the YouTube terms in the version this program ships; nothing that
// talks to the video site acts before. Stored in the application's settings store. GUI thread.
#pragma once

#include <QObject>
#include <QString>

namespace kelm::youtubeconsent {

extern const QString policyVersion;     // "2026-11-10"
extern const QString consentAtKey;      // "youtube/consentAt"
extern const QString consentVersionKey; // "youtube/consentVersion"

// True when the stored version is exactly the current one.
bool isAccepted();
// Stores the current version and the time (UTC), then announces the change.
void accept();
// Removes both keys, then announces the change.
void withdraw();

// Where the user reads the terms and withdraws access, opened in the desktop's browser.
QString permissionsUrl();   // the account page that withdraws connected applications' access
QString googlePrivacyUrl();
QString termsUrl();         // the video site's terms of service
// The maker's statement for the YouTube features: the Korean one for the UI language "ko".
QString privacyUrl(const QString &uiLanguage);

class Notifier : public QObject
{
    Q_OBJECT
public:
    // The process-wide notifier, made on first use.
    static Notifier *instance();

signals:
    void changed();

private:
    Notifier() = default;
};

} // namespace kelm::youtubeconsent
