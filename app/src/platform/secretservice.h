// The desktop keyring through libsecret. Internal to the secret store; call it through
// kelm::platform::secrets. Blocking D-Bus calls: any thread, never under a lock of ours.
#pragma once

#include "platform/secrets.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelm::platform::secretservice {

// Whether a Secret Service answers a lookup; asked once per process.
bool available();
QByteArray lookup(const QString &name, secrets::ReadStatus *status);
bool store(const QString &name, const QByteArray &data, QString *error);
// True when no item of that name remains.
bool clear(const QString &name);
// The names of the stored items that begin with the prefix; empty when none answers.
QStringList namesWithPrefix(const QString &prefix);

} // namespace kelm::platform::secretservice
