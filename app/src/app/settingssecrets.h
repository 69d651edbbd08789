// Which members of the settings record are secrets, the names they have in the secret store,
// and the legacy settings keys that held some of them in the clear.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm {
struct Settings;
}

namespace kelm::detail {

struct SettingsSecretValue
{
    QString name;      // secret store name, e.g. "api-password", "outputs-stream-1-key"
    QString value;     // empty: nothing to keep
    QString legacyKey; // settings key that held it in the clear, or empty
};

// Every secret of the record, in a fixed order, with the current values.
QList<SettingsSecretValue> settingsSecrets(const Settings &settings);
// Puts a value read from the secret store into the member it belongs to.
void applySettingsSecret(Settings &settings, const QString &name, const QString &value);

// Loads the secrets from the default secret store. onlyEmpty: members that already hold a
// value (from a legacy key) keep it. Secrets that exist but cannot be read are listed in
// settings.unreadableSecrets.
void fillSettingsSecrets(Settings &settings, bool onlyEmpty);

// TURN logins (username and credential) inside the "call/iceServers" JSON array (RTCIceServer
// objects): the stored text keeps a "secretRef" in their place, the secret store the logins.
QString iceServersWithoutCredentials(const QString &iceServers);
QString iceCredentials(const QString &iceServers); // JSON array of logins by index, empty when none
QString withIceCredentials(const QString &iceServers, const QString &credentials);

extern const char kIceCredentialsSecret[];
extern const char kOutputsSecretPrefix[];

} // namespace kelm::detail
