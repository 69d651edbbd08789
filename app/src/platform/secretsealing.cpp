/*
 * Seals and unseals single secrets with AES-256-GCM and manages the key file they depend on.
 * loadSealKey() supplies the key that sealSecret() and unsealSecret() take; these two keep no
 * state and must agree on the byte layout and on the name passed as additional data. A value
 * sealed under one name or key therefore does not open under another.
 */
#include "platform/secretsealing.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace kelm::platform::secrets {
namespace {

constexpr int kSealKeyBytes = 32;
constexpr int kSealNonceBytes = 12;
constexpr int kSealTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newCipherContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

const unsigned char *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

QString sealKeyFileName()
{
    return QStringLiteral("seal.key");
}

// Only Loaded promises a usable key. On Damaged, *key may already hold the wrong-sized content of
// the file, so callers must check the status before using it.
SealKeyStatus loadSealKey(const QString &folder, bool create, QByteArray *key, QString *error)
{
    const QString path = QDir(folder).filePath(sealKeyFileName());
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly) || (*key = file.readAll()).size() != kSealKeyBytes) {
            if (error)
                *error = QStringLiteral("the key file %1 is damaged").arg(path);
            return SealKeyStatus::Damaged;
        }
        return SealKeyStatus::Loaded;
    }
    if (!create)
        return SealKeyStatus::Missing;
    QByteArray fresh(kSealKeyBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(fresh.data()), kSealKeyBytes) != 1) {
        if (error)
            *error = QStringLiteral("no random bytes for the key");
        return SealKeyStatus::Missing;
    }
    // The key is handed out only after it was stored; otherwise secrets could be sealed with a key
    // that no later run can load.
    if (!writeFileAtomically(path, fresh, error, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return SealKeyStatus::Missing;
    *key = fresh;
    return SealKeyStatus::Loaded;
}

// Output is nonce, tag, ciphertext: a 5-byte secret gives 12 + 16 + 5 = 33 bytes, an empty one 28.
QByteArray sealSecret(const QByteArray &key, const QString &name, const QByteArray &plain)
{
    if (key.size() != kSealKeyBytes)
        return {};
    // A fresh nonce is drawn for each call, since GCM loses its protection when a nonce repeats
    // under the same key.
    QByteArray nonce(kSealNonceBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kSealNonceBytes) != 1)
        return {};
    const QByteArray aad = name.toUtf8();
    QByteArray cipher(plain.size() + kSealTagBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(cipher.data());
    CipherContext ctx = newCipherContext();
    int length = 0, total = 0;
    // The update with a null output buffer feeds in the name: it is authenticated but not
    // encrypted, and must come before the secret's bytes.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytesOf(aad), int(aad.size())) != 1
        || EVP_EncryptUpdate(ctx.get(), out, &length, bytesOf(plain), int(plain.size())) != 1)
        return {};
    total = length;
    QByteArray tag(kSealTagBytes, Qt::Uninitialized);
    // The tag exists only once the final step has run, so it is fetched after it.
    if (EVP_EncryptFinal_ex(ctx.get(), out + total, &length) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kSealTagBytes, tag.data()) != 1)
        return {};
    total += length;
    return nonce + tag + cipher.left(total);
}

// *plain is written only after the tag was verified, so on false the caller's buffer is untouched.
bool unsealSecret(const QByteArray &key, const QString &name, const QByteArray &sealed, QByteArray *plain)
{
    // Exactly 28 bytes is valid and stands for an empty secret; anything shorter cannot hold nonce
    // and tag.
    if (key.size() != kSealKeyBytes || sealed.size() < kSealNonceBytes + kSealTagBytes)
        return false;
    const QByteArray nonce = sealed.left(kSealNonceBytes);
    QByteArray tag = sealed.mid(kSealNonceBytes, kSealTagBytes);
    const QByteArray cipher = sealed.mid(kSealNonceBytes + kSealTagBytes);
    const QByteArray aad = name.toUtf8();
    QByteArray out(cipher.size() + kSealTagBytes, Qt::Uninitialized);
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    CipherContext ctx = newCipherContext();
    int length = 0, total = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytesOf(aad), int(aad.size())) != 1
        || EVP_DecryptUpdate(ctx.get(), dst, &length, bytesOf(cipher), int(cipher.size())) != 1)
        return false;
    total = length;
    // The expected tag must be set before the final step, which does the comparison. Until that
    // succeeds, the bytes in out are unverified and must not leave this function.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kSealTagBytes, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), dst + total, &length) != 1)
        return false; // wrong key, wrong name or altered bytes
    total += length;
    *plain = out.left(total);
    return true;
}

} // namespace kelm::platform::secrets
