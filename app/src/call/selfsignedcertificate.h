// The guest server's own TLS identity: a 2048-bit RSA key and a self-signed X.509 server
// certificate for this computer's names, made with OpenSSL and written as PEM text. Free
// functions without state; safe from any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelm::call {

// Valid from one day before the making to this many days after it.
inline constexpr int kSelfSignedValidDays = 397;

// hosts: names and addresses; an IPv4 text becomes an IP entry of the alternative names, any
// other non-blank text a DNS entry (DNS entries first). On failure both outputs stay as they
// were and error, when given, reads "<step> failed (0x<code>)".
bool createSelfSignedCertificate(const QString &commonName, const QStringList &hosts, QByteArray *certificatePem,
                                 QByteArray *keyPem, QString *error);

// Whether the PEM key is the private half of the first PEM certificate's public key.
bool keyMatchesCertificate(const QByteArray &certificatePem, const QByteArray &keyPem);

// DER pieces of the key's PKCS #1 form: an INTEGER of big-endian bytes (shortest form, a zero
// byte before a set top bit) and a definite length.
QByteArray derInteger(const QByteArray &bigEndian);
void appendDerLength(QByteArray &out, qsizetype length);
// "-----BEGIN <label>-----", base64 in lines of 64 characters, the end line; LF line ends.
QByteArray pemEncode(const char *label, const QByteArray &der);
// "<step> failed (0x<code as 8 lower-case hex digits>)".
QString cryptoErrorText(const char *step, unsigned long code);

} // namespace kelm::call
