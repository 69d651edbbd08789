// The production's secrets in the user's secret store (keyring or protected files).
#pragma once

#include "preset/presetsecrets.h"

namespace kelm::preset {

class PlatformSecretStore final : public SecretStore
{
public:
    QByteArray read(const QString &name) override;
    bool write(const QString &name, const QByteArray &data, QString *error) override;
    bool remove(const QString &name) override;
};

} // namespace kelm::preset
