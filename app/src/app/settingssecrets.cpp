/*
 * Maps the secret members of a settings record to names in the secret store and back.
 * settingsSecrets() lists names and current values, applySettingsSecret() puts one value into its
 * member, and fillSettingsSecrets() joins the two with the platform store. The TURN logins sit
 * inside a JSON text, so they are split off into a separate array and merged back by position. The
 * order of the servers therefore ties each login to its entry.
 */
#include "app/settingssecrets.h"

#include "core/settings.h"
#include "platform/secrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelm::detail {

const char kIceCredentialsSecret[] = "call-ice-credentials";
const char kOutputsSecretPrefix[] = "outputs-";

namespace {

struct TopLevelSecret
{
    const char *name;
    QString Settings::*member;
    const char *legacyKey;
};

// One row adds a secret to listing, loading and saving alike. Changing a name here cuts the link
// to values already stored under it.
const TopLevelSecret kTopLevelSecrets[] = {
    {"api-password", &Settings::apiPassword, "api/password"},
    {"call-relay-key", &Settings::callRelayKey, "call/relayKey"},
    {"call-room-secret", &Settings::callRoomSecret, "call/roomSecret"},
};

const QLatin1String kIceCredentialKey("credential");
const QLatin1String kIceUsernameKey("username");
// What an entry keeps in the settings store in place of its TURN login.
const QLatin1String kIceSecretReferenceKey("secretRef");

// The array of an iceServers text, or nothing when the text is no JSON array.
bool parseIceServerArray(const QString &text, QJsonArray *array)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return false;
    *array = document.array();
    return true;
}

QString compactJsonArray(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

// The values are copies, so a caller may change the record while it walks the list.
QList<SettingsSecretValue> settingsSecrets(const Settings &settings)
{
    QList<SettingsSecretValue> secrets;
    for (const TopLevelSecret &secret : kTopLevelSecrets)
        secrets.append({QLatin1String(secret.name), settings.*secret.member, QLatin1String(secret.legacyKey)});
    for (const auto &[name, value] : settings.outputs.secretMembers())
        secrets.append({QLatin1String(kOutputsSecretPrefix) + name, *value, QString()});
    // All TURN logins together form one secret, empty when no server has one.
    secrets.append({QLatin1String(kIceCredentialsSecret), iceCredentials(settings.callIceServers), QString()});
    return secrets;
}

// A name that matches no member is ignored without a message.
void applySettingsSecret(Settings &settings, const QString &name, const QString &value)
{
    for (const TopLevelSecret &secret : kTopLevelSecrets) {
        if (name == QLatin1String(secret.name)) {
            settings.*secret.member = value;
            return;
        }
    }
    if (name == QLatin1String(kIceCredentialsSecret)) {
        // This merges instead of replacing: login fields already present in the record keep their
        // values.
        settings.callIceServers = withIceCredentials(settings.callIceServers, value);
        return;
    }
    const QString prefix = QLatin1String(kOutputsSecretPrefix);
    if (!name.startsWith(prefix))
        return;
    // The pairs hold pointers into settings.outputs, so the assignment below changes the record
    // itself.
    for (auto &[member, target] : settings.outputs.secretMembers()) {
        if (prefix + member == name) {
            *target = value;
            return;
        }
    }
}

void fillSettingsSecrets(Settings &settings, bool onlyEmpty)
{
    // The list describes this load alone; Settings::save() later uses it to avoid deleting entries
    // that could not be read.
    settings.unreadableSecrets.clear();
    for (const SettingsSecretValue &secret : settingsSecrets(settings)) {
        // The ICE secret is read even with onlyEmpty set, because one server may have its login
        // while another lacks it. withIceCredentials() then decides field by field.
        const bool ice = secret.name == QLatin1String(kIceCredentialsSecret);
        if (onlyEmpty && !ice && !secret.value.isEmpty())
            continue;
        platform::secrets::ReadStatus status = platform::secrets::ReadStatus::Missing;
        const QByteArray stored = platform::secrets::read(QString(), secret.name, &status);
        if (status == platform::secrets::ReadStatus::Found)
            applySettingsSecret(settings, secret.name, QString::fromUtf8(stored));
        else if (status == platform::secrets::ReadStatus::Unreadable)
            settings.unreadableSecrets.append(secret.name);
    }
}

QString iceServersWithoutCredentials(const QString &iceServers)
{
    QJsonArray servers;
    if (!parseIceServerArray(iceServers, &servers))
        return iceServers;
    bool changed = false;
    for (qsizetype i = 0; i < servers.size(); ++i) {
        QJsonObject server = servers.at(i).toObject();
        // Servers without login fields, such as plain STUN entries, stay as they are and get no
        // reference.
        if (!server.contains(kIceCredentialKey) && !server.contains(kIceUsernameKey))
            continue;
        server.remove(kIceCredentialKey);
        server.remove(kIceUsernameKey);
        // The reference carries the index of the entry: the second server gets
        // "call-ice-credentials/1".
        server.insert(kIceSecretReferenceKey, QStringLiteral("%1/%2").arg(QLatin1String(kIceCredentialsSecret)).arg(i));
        servers[i] = server;
        changed = true;
    }
    // Without a change the original text goes back, so its spacing and key order survive.
    return changed ? compactJsonArray(servers) : iceServers;
}

QString iceCredentials(const QString &iceServers)
{
    QJsonArray servers;
    if (!parseIceServerArray(iceServers, &servers))
        return QString();
    QJsonArray credentials;
    bool any = false;
    for (const QJsonValue &server : servers) {
        QJsonObject login;
        for (const QLatin1String key : {kIceUsernameKey, kIceCredentialKey}) {
            const QString value = server.toObject().value(key).toString();
            if (!value.isEmpty())
                login.insert(key, value);
        }
        any = any || !login.isEmpty();
        // An entry without a login still adds an empty object to keep the positions aligned. With
        // a login "u"/"c" on the second of two servers the result is
        // [{},{"credential":"c","username":"u"}].
        credentials.append(login);
    }
    return any ? compactJsonArray(credentials) : QString();
}

QString withIceCredentials(const QString &iceServers, const QString &credentials)
{
    QJsonArray servers;
    QJsonArray stored;
    // If either text is no JSON array, which includes an empty credentials text, the servers come
    // back unchanged.
    if (!parseIceServerArray(iceServers, &servers) || !parseIceServerArray(credentials, &stored))
        return iceServers;
    bool changed = false;
    // Stops at the shorter array; servers beyond the stored logins stay as they are.
    for (qsizetype i = 0; i < servers.size() && i < stored.size(); ++i) {
        if (!servers.at(i).isObject())
            continue;
        QJsonObject server = servers.at(i).toObject();
        // An older store kept the credential alone, as a string.
        const QJsonObject login = stored.at(i).isString()
                                      ? QJsonObject{{kIceCredentialKey, stored.at(i).toString()}}
                                      : stored.at(i).toObject();
        bool filled = false;
        for (auto it = login.begin(); it != login.end(); ++it) {
            const QString value = it.value().toString();
            // Takes the two login fields alone from the stored object, skips empty values, and
            // does not overwrite a field the server already has.
            if ((it.key() != kIceUsernameKey && it.key() != kIceCredentialKey) || value.isEmpty()
                || !server.value(it.key()).toString().isEmpty())
                continue;
            server.insert(it.key(), value);
            filled = true;
        }
        if (!filled)
            continue;
        // The placeholder goes as soon as one field was filled; an entry that got nothing keeps
        // it.
        server.remove(kIceSecretReferenceKey);
        servers[i] = server;
        changed = true;
    }
    return changed ? compactJsonArray(servers) : iceServers;
}

} // namespace kelm::detail
