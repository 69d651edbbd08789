// The password of a PTZ camera address ("http://user:password@host") lives in the secret store,
// never in the input record: the record keeps the address with the user name only, and the
// store keeps the password under an entry bound to the input and that exact address, so an
// address naming another camera never finds it. Free functions: GUI thread (the store may block
// briefly on the desktop keyring).
#pragma once

#include <QString>
#include <QUuid>

namespace kelm::control {

struct PtzAddressParts
{
    QString address;  // the address as given, without its password
    QString password; // empty when the address named none
};

// Splits the password out of an address; an address without one comes back unchanged.
PtzAddressParts splitPtzPassword(const QString &address);

// "ptz-" and a digest of the input key and the address without its password (scheme, user,
// host and port, compared in lower case).
QString ptzPasswordSecretName(const QUuid &input, const QString &address);

// folder: the secret store's folder, empty for the user's default store.
bool storePtzPassword(const QString &folder, const QUuid &input, const QString &address,
                      const QString &password, QString *error);
// The stored password of the input's address, empty when none is stored.
QString storedPtzPassword(const QString &folder, const QUuid &input, const QString &address);

} // namespace kelm::control
