/*
 * Creates a self-signed server certificate and its 2048-bit RSA key as PEM text, and checks
 * whether a given certificate and key belong together. createSelfSignedCertificate() generates the
 * key, has buildCertificate() fill in and sign the certificate, has buildPrivateKey() write the
 * key as DER, and wraps both with pemEncode(). The first step that fails ends the chain with a
 * Failure, which cryptoErrorText() turns into a message. OpenSSL's error queue is state shared by
 * the whole thread, so it is cleared at the start and after each failure to keep old errors out of
 * the report.
 */
#include "call/selfsignedcertificate.h"

#include <QHostAddress>

#include <memory>
#include <optional>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace kelm::call {
namespace {

// Turns a free function into a deleter without state, so the pointers below stay as small as raw
// ones. BigNumPtr uses BN_clear_free, which wipes the number first, because parts of the private
// key pass through it.
template <auto Free>
struct OpenSslFree
{
    template <typename T>
    void operator()(T *p) const { Free(p); }
};
using PKeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, OpenSslFree<X509_free>>;
using BigNumPtr = std::unique_ptr<BIGNUM, OpenSslFree<BN_clear_free>>;
using NamesPtr = std::unique_ptr<GENERAL_NAMES, OpenSslFree<GENERAL_NAMES_free>>;
using BioPtr = std::unique_ptr<BIO, OpenSslFree<BIO_free>>;
using UsagePtr = std::unique_ptr<EXTENDED_KEY_USAGE, OpenSslFree<EXTENDED_KEY_USAGE_free>>;

// The step that failed and the error OpenSSL queued for it.
struct Failure
{
    const char *step = nullptr;
    unsigned long code = 0;
};

// Call it directly after the failing call, as it takes the newest queued error and empties the
// queue. The code is 0 if the step queued none. Only the pointer to step is kept, so pass a
// literal.
Failure failed(const char *step)
{
    const unsigned long code = ERR_peek_last_error();
    ERR_clear_error();
    return {step, code};
}

bool addDnsName(GENERAL_NAMES *names, const QString &host)
{
    const QByteArray text = host.toUtf8();
    ASN1_IA5STRING *value = ASN1_IA5STRING_new();
    GENERAL_NAME *name = GENERAL_NAME_new();
    if (!value || !name || !ASN1_STRING_set(value, text.constData(), int(text.size()))) {
        // Both free functions accept null, so this one branch covers whichever allocation failed.
        ASN1_IA5STRING_free(value);
        GENERAL_NAME_free(name);
        return false;
    }
    // From here name owns value, so the failure path below frees only name. A successful push then
    // hands name to the list.
    GENERAL_NAME_set0_value(name, GEN_DNS, value);
    if (!sk_GENERAL_NAME_push(names, name)) {
        GENERAL_NAME_free(name);
        return false;
    }
    return true;
}

bool addIpAddress(GENERAL_NAMES *names, quint32 v4)
{
    // The entry holds the four raw bytes, highest first: 0x01020304 becomes 01 02 03 04.
    const unsigned char bytes[4] = {uchar(v4 >> 24), uchar(v4 >> 16), uchar(v4 >> 8), uchar(v4)};
    ASN1_OCTET_STRING *value = ASN1_OCTET_STRING_new();
    GENERAL_NAME *name = GENERAL_NAME_new();
    if (!value || !name || !ASN1_OCTET_STRING_set(value, bytes, sizeof bytes)) {
        ASN1_OCTET_STRING_free(value);
        GENERAL_NAME_free(name);
        return false;
    }
    GENERAL_NAME_set0_value(name, GEN_IPADD, value);
    if (!sk_GENERAL_NAME_push(names, name)) {
        GENERAL_NAME_free(name);
        return false;
    }
    return true;
}

// DNS names in the order given, then the IPv4 addresses in the order given.
NamesPtr alternativeNames(const QStringList &hosts)
{
    // Null is returned for failure only; a list of blank hosts gives an empty list.
    NamesPtr names(sk_GENERAL_NAME_new_null());
    if (!names)
        return nullptr;
    QList<quint32> addresses;
    for (const QString &host : hosts) {
        const QString trimmed = host.trimmed();
        QHostAddress address;
        if (address.setAddress(trimmed) && address.protocol() == QAbstractSocket::IPv4Protocol) {
            addresses.append(address.toIPv4Address());
        } else if (!trimmed.isEmpty() && !addDnsName(names.get(), trimmed)) {
            return nullptr;
        }
    }
    for (quint32 v4 : addresses) {
        if (!addIpAddress(names.get(), v4))
            return nullptr;
    }
    return names;
}

bool setRandomSerial(X509 *certificate)
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return false;
    // Clearing the top bit keeps the number positive, and setting the lowest bit of this byte
    // keeps it from being zero, so the serial always has 16 bytes: a first byte of 80 becomes 01,
    // fe becomes 7f.
    bytes[0] &= 0x7f; // a positive number of at most 20 bytes
    bytes[0] |= 0x01;
    BigNumPtr serial(BN_bin2bn(bytes, sizeof bytes, nullptr));
    // Writes into the serial the certificate already owns, so nothing has to be handed over.
    return serial && BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate));
}

// Returns nothing on success. Use der only then, since a late failure can leave it resized.
std::optional<Failure> buildCertificate(EVP_PKEY *key, const QString &commonName, const QStringList &hosts,
                                        QByteArray *der)
{
    X509Ptr certificate(X509_new());
    if (!certificate)
        return failed("X509_new");
    if (!X509_set_version(certificate.get(), X509_VERSION_3) || !setRandomSerial(certificate.get()))
        return failed("X509_set_serialNumber");
    // Starting a day in the past lets peers whose clocks run behind accept the certificate at
    // once. Both times count from now, so the whole span is kSelfSignedValidDays plus one day.
    if (!X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -24L * 3600)
        || !X509_time_adj_ex(X509_getm_notAfter(certificate.get()), kSelfSignedValidDays, 0, nullptr))
        return failed("X509_time_adj");
    QString cleaned = commonName;
    cleaned.remove(QLatin1Char('"'));
    const QByteArray cn = cleaned.toUtf8();
    X509_NAME *subject = X509_get_subject_name(certificate.get());
    // OpenSSL refuses an empty common name or one above 64 characters, which ends the build here.
    // The subject must be complete before it is copied as issuer, since the two have to be equal
    // in a self-signed certificate.
    if (!X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(cn.constData()),
                                    int(cn.size()), -1, 0)
        || !X509_set_issuer_name(certificate.get(), subject))
        return failed("X509_NAME_add_entry_by_txt");
    NamesPtr names = alternativeNames(hosts);
    // The extension is encoded from the list, which stays ours to free. The 0 marks it as not
    // critical.
    if (!names || X509_add1_ext_i2d(certificate.get(), NID_subject_alt_name, names.get(), 0, X509V3_ADD_DEFAULT) != 1)
        return failed("X509_add1_ext_i2d(SAN)");
    UsagePtr usage(sk_ASN1_OBJECT_new_null());
    // OBJ_nid2obj returns a static object; freeing the stack leaves such objects alone.
    if (!usage || !sk_ASN1_OBJECT_push(usage.get(), OBJ_nid2obj(NID_server_auth))
        || X509_add1_ext_i2d(certificate.get(), NID_ext_key_usage, usage.get(), 0, X509V3_ADD_DEFAULT) != 1)
        return failed("X509_add1_ext_i2d(EKU)");
    if (!X509_set_pubkey(certificate.get(), key))
        return failed("X509_set_pubkey");
    // Comes after every field is set, because the signature covers them all and a later change
    // would invalidate it.
    if (X509_sign(certificate.get(), key, EVP_sha256()) <= 0)
        return failed("X509_sign");
    // The first call only measures. The second writes and moves the pointer it is given, hence the
    // separate variable out.
    const int size = i2d_X509(certificate.get(), nullptr);
    if (size <= 0)
        return failed("i2d_X509");
    der->resize(size);
    auto *out = reinterpret_cast<unsigned char *>(der->data());
    if (i2d_X509(certificate.get(), &out) != size)
        return failed("i2d_X509");
    return std::nullopt;
}

// The RSAPrivateKey of PKCS #1: version 0 and the eight numbers in their fixed order.
std::optional<Failure> buildPrivateKey(EVP_PKEY *key, QByteArray *der)
{
    // The format has no field names, so readers tell the numbers apart by position alone; this
    // order must not change.
    static const char *const order[] = {OSSL_PKEY_PARAM_RSA_N,         OSSL_PKEY_PARAM_RSA_E,
                                        OSSL_PKEY_PARAM_RSA_D,         OSSL_PKEY_PARAM_RSA_FACTOR1,
                                        OSSL_PKEY_PARAM_RSA_FACTOR2,   OSSL_PKEY_PARAM_RSA_EXPONENT1,
                                        OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1};
    QByteArray body = derInteger(QByteArray(1, '\0'));
    QByteArray number;
    for (const char *name : order) {
        // Must be null, so that OpenSSL allocates the number; BigNumPtr then takes ownership.
        BIGNUM *raw = nullptr;
        if (!EVP_PKEY_get_bn_param(key, name, &raw))
            return failed("EVP_PKEY_get_bn_param");
        BigNumPtr value(raw);
        number.resize(BN_num_bytes(value.get()));
        BN_bn2bin(value.get(), reinterpret_cast<unsigned char *>(number.data()));
        body += derInteger(number);
        // Done in each round, before the next resize could move the buffer and leave key bytes
        // behind.
        OPENSSL_cleanse(number.data(), size_t(number.size()));
    }
    der->clear();
    // 0x30 opens the sequence. Its length comes before the content, so the body has to be finished
    // first.
    der->append(char(0x30));
    appendDerLength(*der, body.size());
    der->append(body);
    OPENSSL_cleanse(body.data(), size_t(body.size()));
    return std::nullopt;
}

} // namespace

// False also covers text that does not parse and a key that needs a pass phrase. The BIOs read the
// arrays in place without copying, so both must stay alive until parsing is done.
bool keyMatchesCertificate(const QByteArray &certificatePem, const QByteArray &keyPem)
{
    BioPtr certificateBio(BIO_new_mem_buf(certificatePem.constData(), int(certificatePem.size())));
    BioPtr keyBio(BIO_new_mem_buf(keyPem.constData(), int(keyPem.size())));
    if (!certificateBio || !keyBio)
        return false;
    // No pass phrase: without this callback OpenSSL would ask the terminal for one.
    pem_password_cb *noPassPhrase = [](char *, int, int, void *) { return 0; };
    X509Ptr certificate(PEM_read_bio_X509(certificateBio.get(), nullptr, noPassPhrase, nullptr));
    PKeyPtr key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, noPassPhrase, nullptr));
    const bool matches = certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
    // Failed parsing leaves errors queued, which a later OpenSSL call on this thread could mistake
    // for its own.
    ERR_clear_error();
    return matches;
}

// Encodes an unsigned number in the shortest form DER allows: 00 00 7f becomes 02 01 7f, and empty
// input becomes 02 01 00, which is zero.
QByteArray derInteger(const QByteArray &bigEndian)
{
    qsizetype start = 0;
    // Stops before the last byte, so a number made of zeros keeps one.
    while (start + 1 < bigEndian.size() && bigEndian.at(start) == '\0')
        ++start;
    QByteArray value = bigEndian.isEmpty() ? QByteArray(1, '\0') : bigEndian.mid(start);
    // DER integers are signed, so a set top bit would read as negative: 80 is written as 02 02 00
    // 80.
    if (uchar(value.at(0)) & 0x80)
        value.prepend('\0');
    QByteArray out(1, char(0x02));
    appendDerLength(out, value.size());
    out += value;
    return out;
}

// Below 128 the length is a single byte. Above, the first byte holds 0x80 plus the number of
// length bytes, which follow with the highest first: 300 becomes 82 01 2c.
void appendDerLength(QByteArray &out, qsizetype length)
{
    if (length < 0x80) {
        out.append(char(length));
        return;
    }
    QByteArray bytes;
    for (quint64 rest = quint64(length); rest; rest >>= 8)
        bytes.prepend(char(rest & 0xff));
    out.append(char(0x80 | bytes.size()));
    out.append(bytes);
}

QByteArray pemEncode(const char *label, const QByteArray &der)
{
    const QByteArray base64 = der.toBase64();
    QByteArray out = QByteArray("-----BEGIN ") + label + "-----\n";
    // PEM lines hold 64 characters; mid() returns what is left for the last one.
    for (qsizetype at = 0; at < base64.size(); at += 64)
        out += base64.mid(at, 64) + '\n';
    out += QByteArray("-----END ") + label + "-----\n";
    return out;
}

// Pads the code to eight hex digits: 0x2a gives 0000002a, and a step that queued no error shows
// zeros.
QString cryptoErrorText(const char *step, unsigned long code)
{
    return QStringLiteral("%1 failed (0x%2)")
        .arg(QLatin1String(step), QString::number(quint32(code), 16).rightJustified(8, QLatin1Char('0')));
}

// On failure neither PEM output is touched and error, which may be null, gets the message. The two
// PEM pointers must not be null.
bool createSelfSignedCertificate(const QString &commonName, const QStringList &hosts, QByteArray *certificatePem,
                                 QByteArray *keyPem, QString *error)
{
    ERR_clear_error();
    PKeyPtr key(EVP_RSA_gen(2048));
    std::optional<Failure> failure;
    QByteArray certificateDer;
    QByteArray keyDer;
    if (!key)
        failure = failed("EVP_RSA_gen");
    if (!failure)
        failure = buildCertificate(key.get(), commonName, hosts, &certificateDer);
    if (!failure)
        failure = buildPrivateKey(key.get(), &keyDer);
    if (failure) {
        if (error)
            *error = cryptoErrorText(failure->step, failure->code);
        OPENSSL_cleanse(keyDer.data(), size_t(keyDer.size()));
        return false;
    }
    *certificatePem = pemEncode("CERTIFICATE", certificateDer);
    *keyPem = pemEncode("RSA PRIVATE KEY", keyDer);
    // Wipes the binary copy of the key; the PEM text stays with the caller.
    OPENSSL_cleanse(keyDer.data(), size_t(keyDer.size()));
    return true;
}

} // namespace kelm::call
