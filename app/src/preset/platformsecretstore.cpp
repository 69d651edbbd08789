/*
 * Forwards the SecretStore calls to platform::secrets, with the same empty first argument in each,
 * so reading and removing address what writing stored.
 */
#include "preset/platformsecretstore.h"

#include "platform/secrets.h"

namespace kelm::preset {

QByteArray PlatformSecretStore::read(const QString &name)
{
    return platform::secrets::read(QString(), name);
}

bool PlatformSecretStore::write(const QString &name, const QByteArray &data, QString *error)
{
    return platform::secrets::write(QString(), name, data, error);
}

bool PlatformSecretStore::remove(const QString &name)
{
    return platform::secrets::remove(QString(), name);
}

} // namespace kelm::preset
