// Encryption at rest of the file back end of the secret store: AES-256-GCM with a per-user key
// kept in its own 0600 file in the secrets folder, the secret's name bound in as extra data.
// The key lies beside the secrets, so this keeps values out of plain sight (backups, searches,
// a stray copy of one file); against a reader with the user's own rights it protects nothing.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelm::platform::secrets {

enum class SealKeyStatus { Loaded, Missing, Damaged };

// The key of `folder`; with create, a missing key is made (never a damaged one replaced).
SealKeyStatus loadSealKey(const QString &folder, bool create, QByteArray *key, QString *error);
QString sealKeyFileName();

// nonce (12) + tag (16) + ciphertext; empty on failure.
QByteArray sealSecret(const QByteArray &key, const QString &name, const QByteArray &plain);
bool unsealSecret(const QByteArray &key, const QString &name, const QByteArray &sealed, QByteArray *plain);

} // namespace kelm::platform::secrets
