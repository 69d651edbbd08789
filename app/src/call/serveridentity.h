// The TLS identity of the guest server: the user's PEM files, or the self-signed pair kept in
// the server's own 0700 folder, made again when it has expired or cannot be read. GUI thread
// (the server's start), blocking on the disk and, when a pair is made, on the key generation.
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

namespace kelm::call {

struct ServerIdentity
{
    QList<QSslCertificate> chain; // first certificate first
    QSslKey key;
};

// Every PEM certificate of the certificate file and the key file's RSA (else EC) key.
bool readServerIdentity(const QString &certificatePath, const QString &keyPath, ServerIdentity *identity,
                        QString *error);

// The pair in folder ("selfsigned-cert.pem", "selfsigned-key.pem"), made for hosts under
// commonName when it is missing, unreadable, not yet valid or expired. The folder is made 0700,
// the key written 0600, both through atomic replacement.
bool selfSignedIdentity(const QString &folder, const QString &commonName, const QStringList &hosts,
                        ServerIdentity *identity, QString *error);

// "SHA-256 " and the first eight bytes of the digest as "AB:CD:…", followed by "...".
QString fingerprintText(const QSslCertificate &certificate);

} // namespace kelm::call
