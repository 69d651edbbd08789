/*
 * Loads a certificate chain and its private key from PEM files and, for the self-signed case,
 * makes and stores a pair when the stored one will not do. Both entry points use the same parser,
 * which fills the caller's identity once both halves have been read. A stored pair is used again
 * if it parses, lies within its dates and the key belongs to the certificate; otherwise a new pair
 * is written and then parsed from the bytes just made. Failures come back as false with a text in
 * error.
 */
#include "call/serveridentity.h"

#include "call/selfsignedcertificate.h"
#include "platform/atomicfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace kelm::call {
namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnlyFile | QFileDevice::ExeOwner;

const char kNotPem[] = "The certificate or its key cannot be read (PEM expected).";

bool failWith(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool readWhole(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// Leaves identity untouched on failure. QSslKey has to be told the algorithm, so the key is tried
// as RSA first and as EC when that gives a null key.
bool parseIdentity(const QByteArray &certificatePem, const QByteArray &keyPem, ServerIdentity *identity)
{
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certificatePem, QSsl::Pem);
    QSslKey key(keyPem, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (key.isNull())
        key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (chain.isEmpty() || chain.first().isNull() || key.isNull())
        return false;
    identity->chain = chain;
    identity->key = key;
    return true;
}

// Needs a non-empty chain, so parseIdentity must have succeeded first. A certificate counts as
// expired at the exact moment of its expiry date.
bool stillValid(const ServerIdentity &identity)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QSslCertificate &first = identity.chain.first();
    return first.effectiveDate() <= now && now < first.expiryDate();
}

} // namespace

bool readServerIdentity(const QString &certificatePath, const QString &keyPath, ServerIdentity *identity,
                        QString *error)
{
    QByteArray certificatePem;
    QByteArray keyPem;
    if (!readWhole(certificatePath, &certificatePem) || !readWhole(keyPath, &keyPem))
        return failWith(error, QStringLiteral("Cannot read the certificate / key: %1").arg(certificatePath));
    return parseIdentity(certificatePem, keyPem, identity) || failWith(error, QLatin1String(kNotPem));
}

bool selfSignedIdentity(const QString &folder, const QString &commonName, const QStringList &hosts,
                        ServerIdentity *identity, QString *error)
{
    const QString cannotWrite = QStringLiteral("Cannot write the certificate files in %1").arg(folder);
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kOwnerOnlyFolder))
        return failWith(error, cannotWrite);
    const QString certificatePath = QDir(folder).filePath(QStringLiteral("selfsigned-cert.pem"));
    const QString keyPath = QDir(folder).filePath(QStringLiteral("selfsigned-key.pem"));
    QByteArray certificatePem;
    QByteArray keyPem;
    if (readWhole(certificatePath, &certificatePem) && readWhole(keyPath, &keyPem)
        && parseIdentity(certificatePem, keyPem, identity) && stillValid(*identity)
        && keyMatchesCertificate(certificatePem, keyPem)) {
        // A key file whose rights were widened by hand is narrowed again.
        QFile::setPermissions(keyPath, kOwnerOnlyFile);
        return true;
    }
    if (!createSelfSignedCertificate(commonName, hosts, &certificatePem, &keyPem, error))
        return false;
    // The key goes first. If the certificate write then fails, the new key lies beside the old
    // certificate or none, and the next start notices through keyMatchesCertificate or the failed
    // read and makes a new pair.
    if (!platform::writeFileAtomically(keyPath, keyPem, nullptr, kOwnerOnlyFile)
        || !platform::writeFileAtomically(certificatePath, certificatePem, nullptr,
                                          kOwnerOnlyFile | QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return failWith(error, cannotWrite);
    return parseIdentity(certificatePem, keyPem, identity) || failWith(error, QLatin1String(kNotPem));
}

QString fingerprintText(const QSslCertificate &certificate)
{
    // Eight bytes take 16 hex digits and 7 colons, hence 23 characters.
    const QByteArray digest = certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper();
    return QStringLiteral("SHA-256 ") + QString::fromLatin1(digest.left(23)) + QStringLiteral("...");
}

} // namespace kelm::call
