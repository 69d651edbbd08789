// The per-user secret store: stream keys, passwords and API keys kept out of the settings.
// Free functions, callable from any thread. An empty folder means the default store: the
// desktop keyring (Secret Service) when one answers, else one file per secret in
// directory(""). A folder given by the caller always means files in that folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelm::platform::secrets {

enum class ReadStatus {
    Found,       // the bytes are the stored secret (possibly empty)
    Missing,     // nothing is stored under the name
    Unreadable,  // something is stored but cannot be read now (locked keyring, damaged file)
    InvalidName,
};

enum class Backend {
    Automatic, // the Secret Service when it answers, else files
    FilesOnly, // never ask the Secret Service (tests, headless runs)
};

// Process-wide choice for the default store; the default is Automatic.
void setBackend(Backend backend);
Backend backend();
// Whether the default store is the Secret Service now (asks it once per process).
bool usesSecretService();
// One sentence for the settings dialog saying where secrets live and how they are protected.
QString storageDescription();

QString directory(const QString &folder);
bool isValidName(const QString &name); // ^[a-z0-9][a-z0-9-]{0,63}$
QString fileName(const QString &name);

bool exists(const QString &folder, const QString &name);
// The stored bytes; empty when missing, unreadable or the name is invalid. status tells which.
QByteArray read(const QString &folder, const QString &name, ReadStatus *status = nullptr);
// Errors: "invalid secret name", "cannot protect the secret: ...", "cannot create <folder>",
// or the file system's own text.
bool write(const QString &folder, const QString &name, const QByteArray &data, QString *error = nullptr);
// True when the name is valid and no entry remains afterwards.
bool remove(const QString &folder, const QString &name);
// The valid names stored under the prefix, in both back ends of the default store, sorted.
QStringList namesWithPrefix(const QString &folder, const QString &prefix);

} // namespace kelm::platform::secrets
