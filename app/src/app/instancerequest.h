// The hand-over between two instances of the same user and session: the instance key, the
// private folder that holds the lock file and the socket, the one-line request and its client.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace kelm::platform::instance {

inline constexpr int kMaxRequestBytes = 262144; // before the line feed
inline constexpr int kMaxRequestFiles = 64;
inline constexpr int kHandOverTimeoutMs = 3000;

// One hand-over: absolute preset paths in command-line order; none means "come to the front".
struct Request
{
    QStringList files;
};

// The home folder (cleaned, lower-cased), the user id and, when the login manager set one,
// the session id: "<home>|uid <n>[|session <id>]".
QString sessionBase();

// "VASK-" and the first 16 lower-case hex digits of SHA-256 over the base, followed by
// "\nsettings:" and the settings folder (absolute, cleaned, lower-cased) when one is given.
QString serverName(const QString &base, const QString &settingsFolder);

// The folder of lock file and socket: $XDG_RUNTIME_DIR, else "vask-<uid>" below the temp
// folder, created 0700 and refused unless it is a real folder owned by this user.
// Empty, with the error text filled, when there is none.
QString runtimeFolder(QString *error);
QString socketPath(const QString &folder, const QString &key);
QString lockFilePath(const QString &folder, const QString &key);

// {"files":[...],"vask":1} in compact form, UTF-8 unescaped, with the line feed.
QByteArray encodeRequest(const QStringList &files);
bool parseRequest(const QByteArray &line, Request *request = nullptr);

// Whether the other end of a connected local socket runs as this process's user.
bool isPeerSameUser(qintptr socketDescriptor);

// The second instance's side: hands the files to the instance listening under the key and
// waits at most timeoutMs for its "ok". Blocks the calling thread.
bool sendRequest(const QString &key, const QStringList &files, int timeoutMs, QString *error);

} // namespace kelm::platform::instance

Q_DECLARE_METATYPE(kelm::platform::instance::Request)
