/*
 * Routes each secret either to the desktop keyring or to a sealed file of its own. The public
 * calls check the name first, then ask defaultStoreIsKeyring() which store applies; a folder given
 * by the caller bypasses the keyring. Even with the keyring in use, files are still consulted for
 * reading, listing and removing, because earlier writes may have left secrets there. File contents
 * pass through the sealing functions, with the seal key loaded from the same folder on each read
 * of a sealed file and each write. The only state held here is the atomic choice of back end.
 */
#include "platform/secrets.h"

#include "platform/atomicfile.h"
#include "platform/secretsealing.h"
#include "platform/secretservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <atomic>

namespace kelm::platform::secrets {
namespace {

// Atomic because the store's functions may run on any thread while setBackend() changes the
// choice.
std::atomic<Backend> chosenSecretBackend{Backend::Automatic};

// Every secret file starts with a version line and the secret's name, so a file moved to
// another name, or a stray file, reads as unreadable instead of as that other secret.
// Version 2 holds the sealed value; version 1 (the value as it is) is still read.
constexpr char kPlainSecretMagic[] = "VASK secret 1\n";
constexpr char kSealedSecretMagic[] = "VASK secret 2\n";

// The newline after the name matters: for "key-1" the header ends in "key-1\n", so a file written
// for "key-10" does not match it.
QByteArray secretFileHeader(const char *magic, const QString &name)
{
    return QByteArray(magic) + name.toLatin1() + '\n';
}

QString secretFilePath(const QString &folder, const QString &name)
{
    return QDir(directory(folder)).filePath(fileName(name));
}

bool defaultStoreIsKeyring(const QString &folder)
{
    return folder.isEmpty() && usesSecretService();
}

// Tells a missing file from one that is there but cannot be used. The status becomes Unreadable as
// soon as the file is known to exist, so each early return after that reports it, and only the two
// successful paths change it to Found.
QByteArray readSecretFile(const QString &folder, const QString &name, ReadStatus *status)
{
    QFile file(secretFilePath(folder, name));
    if (!file.exists()) {
        *status = ReadStatus::Missing;
        return {};
    }
    *status = ReadStatus::Unreadable;
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    const QByteArray plainHeader = secretFileHeader(kPlainSecretMagic, name);
    if (content.startsWith(plainHeader)) {
        *status = ReadStatus::Found;
        return content.mid(plainHeader.size());
    }
    const QByteArray sealedHeader = secretFileHeader(kSealedSecretMagic, name);
    QByteArray key, plain;
    // The key is loaded with create false, so reading never makes one. A sealed file whose key is
    // missing is therefore Unreadable, as is one with a damaged key or a failed unseal.
    if (!content.startsWith(sealedHeader)
        || loadSealKey(directory(folder), false, &key, nullptr) != SealKeyStatus::Loaded
        || !unsealSecret(key, name, content.mid(sealedHeader.size()), &plain))
        return {};
    *status = ReadStatus::Found;
    return plain;
}

bool writeSecretFile(const QString &folder, const QString &name, const QByteArray &data, QString *error)
{
    const QString dir = directory(folder);
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(QFileInfo(dir).absoluteFilePath());
        return false;
    }
    // mkpath() leaves the mode to the umask, and the folder may have existed before, so its access
    // is narrowed to the owner on every write, before the key or a secret goes into it.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QByteArray key;
    QString keyError;
    // A damaged key is never replaced: that would make every other stored secret unreadable.
    if (loadSealKey(dir, true, &key, &keyError) != SealKeyStatus::Loaded) {
        if (error)
            *error = QStringLiteral("cannot protect the secret: %1").arg(keyError);
        return false;
    }
    const QByteArray sealed = sealSecret(key, name, data);
    // A sealed value is never empty, even for an empty secret, because it carries a nonce and a
    // tag; empty can only mean failure.
    if (sealed.isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot protect the secret: encryption failed");
        return false;
    }
    return writeFileAtomically(secretFilePath(folder, name), secretFileHeader(kSealedSecretMagic, name) + sealed,
                               error, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A file that is already absent counts as removed, so only a failed deletion gives false.
bool removeSecretFile(const QString &folder, const QString &name)
{
    const QString path = secretFilePath(folder, name);
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace

void setBackend(Backend choice)
{
    chosenSecretBackend = choice;
}

Backend backend()
{
    return chosenSecretBackend;
}

// With FilesOnly the left side is false and available() is not called, so the keyring is never
// contacted.
bool usesSecretService()
{
    return backend() == Backend::Automatic && secretservice::available();
}

QString storageDescription()
{
    if (usesSecretService())
        return QStringLiteral("Passwords and keys are kept in the desktop keyring (Secret Service).");
    return QStringLiteral("No desktop keyring answers: passwords and keys are kept in files in %1, "
                          "encrypted with a key kept in the same folder. In effect they are protected only "
                          "by file permissions (readable by your user account).")
        .arg(QDir::toNativeSeparators(directory(QString())));
}

QString directory(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/secrets");
}

// The pattern admits no slash and no dot, so a name used as a file name cannot point outside the
// secrets folder.
bool isValidName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9][a-z0-9-]{0,63}$"));
    return pattern.match(name).hasMatch();
}

QString fileName(const QString &name)
{
    return name + QStringLiteral(".secret");
}

// Asks whether something is stored, not whether it can be read: a locked keyring gives Unreadable,
// which counts as existing. The file is checked first, which saves a keyring call when it is
// there.
bool exists(const QString &folder, const QString &name)
{
    if (!isValidName(name))
        return false;
    if (QFileInfo::exists(secretFilePath(folder, name)))
        return true;
    if (!defaultStoreIsKeyring(folder))
        return false;
    ReadStatus status = ReadStatus::Missing;
    secretservice::lookup(name, &status);
    return status != ReadStatus::Missing;
}

QByteArray read(const QString &folder, const QString &name, ReadStatus *status)
{
    ReadStatus ignored = ReadStatus::Missing;
    // Lets the code below set a status without testing the caller's pointer each time.
    ReadStatus &result = status ? *status : ignored;
    if (!isValidName(name)) {
        result = ReadStatus::InvalidName;
        return {};
    }
    if (defaultStoreIsKeyring(folder)) {
        QByteArray data = secretservice::lookup(name, &result);
        if (result == ReadStatus::Found)
            return data;
        // A secret written while no keyring answered is still in its file.
        ReadStatus fileStatus = ReadStatus::Missing;
        data = readSecretFile(folder, name, &fileStatus);
        if (fileStatus == ReadStatus::Found) {
            result = ReadStatus::Found;
            return data;
        }
        // The worse news wins: a damaged file turns the keyring's Missing into Unreadable. When
        // the file is Missing, the keyring's own status stands, so a failed lookup is not reported
        // as an absent secret.
        if (fileStatus == ReadStatus::Unreadable)
            result = ReadStatus::Unreadable;
        return {};
    }
    return readSecretFile(folder, name, &result);
}

bool write(const QString &folder, const QString &name, const QByteArray &data, QString *error)
{
    if (!isValidName(name)) {
        if (error)
            *error = QStringLiteral("invalid secret name");
        return false;
    }
    if (defaultStoreIsKeyring(folder)) {
        // A refusal by the keyring is returned as an error; the secret is not written to a file
        // instead.
        if (!secretservice::store(name, data, error))
            return false;
        // The keyring copy is now the one; an older file copy must not outlive it.
        removeSecretFile(folder, name);
        return true;
    }
    return writeSecretFile(folder, name, data, error);
}

bool remove(const QString &folder, const QString &name)
{
    if (!isValidName(name))
        return false;
    bool gone = removeSecretFile(folder, name);
    // clear() stands first in the condition so that the keyring entry is removed even when
    // deleting the file failed.
    if (defaultStoreIsKeyring(folder))
        gone = secretservice::clear(name) && gone;
    return gone;
}

QStringList namesWithPrefix(const QString &folder, const QString &prefix)
{
    QStringList names;
    const QString suffix = fileName(QString());
    // Plain files only: a link or folder of a matching name is no secret of ours.
    const QFileInfoList entries = QDir(directory(folder)).entryInfoList(
        {QString(prefix + QLatin1Char('*') + suffix)}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        // With the suffix ".secret" of 7 characters, "stream-1.secret" becomes "stream-1".
        const QString name = entry.fileName().chopped(suffix.size());
        // The folder's wildcard filter ignores case by default and would treat special characters
        // in the prefix as a pattern, so the prefix is compared again exactly.
        if (isValidName(name) && name.startsWith(prefix))
            names << name;
    }
    if (defaultStoreIsKeyring(folder)) {
        for (const QString &name : secretservice::namesWithPrefix(prefix)) {
            // A name may be in both stores, and is listed once.
            if (isValidName(name) && !names.contains(name))
                names << name;
        }
    }
    names.sort();
    return names;
}

} // namespace kelm::platform::secrets
