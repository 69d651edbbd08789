// The secrets a production holds (data-source API keys, call passwords, SRT passphrases) live
// in a secret store under entries tied to their data source or input, never in the file.
// Saving updates the store only after the file is committed; reading a file never touches it.
#pragma once

#include "preset/presetdocument.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

namespace kelm::preset {

// Connected to the platform secret store by the composition root; tests use a fake.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    virtual QByteArray read(const QString &name) = 0;  // empty when there is none
    virtual bool write(const QString &name, const QByteArray &data, QString *error) = 0;
    virtual bool remove(const QString &name) = 0;      // true when no such entry remains
};

// Entry names fit the store's "^[a-z0-9][a-z0-9-]{0,63}$".
// Entries are named by the production and a hash of the destination, so a file naming another
// server, or another production, never finds them. Names are empty (nothing is stored or read)
// while the production has no id.
QString dataSourceSecretName(const QUuid &production, const DataSource &source);
// member: an OutputsConfig::secretMembers name ("stream-1-key", "srt-2-passphrase", ...).
QString outputSecretName(const QUuid &production, const OutputsConfig &config, const QString &member);
QString callPasswordSecretName(const QUuid &production, const InputItem &input);
QString srtPassphraseSecretName(const QUuid &production, const InputItem &input);

// Gives a production saved for the first time its id; later saves keep it.
void ensureProductionId(PresetDocument &document);

// Stores every non-empty secret of the document and removes the entries of empty ones.
bool keepPresetSecrets(SecretStore &store, const PresetDocument &document, QString *error);
// Fills the secrets the file left empty from the store.
void restorePresetSecrets(SecretStore &store, PresetDocument &document);

} // namespace kelm::preset
