/*
 * Provides what both sides of a hand-over must agree on: the instance key, the folder and paths of
 * lock and socket, and the one-line JSON request. sendRequest is the sending side; it finds the
 * socket through runtimeFolder and socketPath just as the guard does, so both processes must
 * compute the same key and folder to meet. Each side checks the peer's user with isPeerSameUser
 * before it exchanges data. One clock limits the sender's connecting, writing and waiting
 * together.
 */
#include "app/instancerequest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelm::platform::instance {
namespace {

QString instanceErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Never below 1, because Qt's wait functions take -1 as "no limit". With a limit of 3000 and 3200
// ms gone, the difference of -200 becomes 1.
int handOverRemainingMs(const QElapsedTimer &clock, int timeoutMs)
{
    return int(std::max<qint64>(1, timeoutMs - clock.elapsed()));
}

} // namespace

// Gives for example "/home/user|uid 1000|session 2"; the session part is left out when the
// variable is unset or blank.
QString sessionBase()
{
    QString base = QDir::cleanPath(QDir::fromNativeSeparators(QDir::homePath())).toLower();
    base += QStringLiteral("|uid %1").arg(geteuid());
    const QString session = qEnvironmentVariable("XDG_SESSION_ID").trimmed();
    if (!session.isEmpty())
        base += QStringLiteral("|session ") + session;
    return base;
}

// Hashes the base and settings folder to a fixed 21 characters, "VASK-" and 16 hex digits. That
// keeps the name free of path separators and short, which matters as Unix socket paths have a
// small length limit. The folder is made absolute first, so a relative and a full spelling give
// the same key.
QString serverName(const QString &base, const QString &settingsFolder)
{
    QString text = base;
    if (!settingsFolder.isEmpty())
        text += QStringLiteral("\nsettings:")
                + QDir::cleanPath(QFileInfo(settingsFolder).absoluteFilePath()).toLower();
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("VASK-") + QString::fromLatin1(digest.left(16));
}

QString runtimeFolder(QString *error)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime);

    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("vask-%1").arg(geteuid()));
    const QByteArray path = QFile::encodeName(folder);
    // A folder left by an earlier run is fine here; the checks below decide whether it can be
    // used.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("%1 cannot be made (%2)").arg(folder, instanceErrnoText(errno));
        return {};
    }
    // The temp folder is shared: anything already there under our name must really be ours.
    struct stat info{};
    // lstat does not follow a symbolic link, so a link under this name fails the folder test.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) {
        if (error)
            *error = QStringLiteral("%1 is not a folder of this user").arg(folder);
        return {};
    }
    // Tests the bits for group and others: 0755 & 077 is 055, so the mode is tightened to 0700.
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        if (error)
            *error = QStringLiteral("%1 cannot be made private (%2)").arg(folder, instanceErrnoText(errno));
        return {};
    }
    return folder;
}

QString socketPath(const QString &folder, const QString &key)
{
    return QDir(folder).filePath(key);
}

QString lockFilePath(const QString &folder, const QString &key)
{
    return QDir(folder).filePath(key + QStringLiteral(".lock"));
}

// One file gives {"files":["/a.txt"],"vask":1} and a line feed. JSON escapes line feeds inside
// strings, so the raw one at the end is the only one, and the listener can use it as the end mark.
QByteArray encodeRequest(const QStringList &files)
{
    QJsonObject object; // keys come out sorted: "files" before "vask"
    object.insert(QStringLiteral("files"), QJsonArray::fromStringList(files));
    object.insert(QStringLiteral("vask"), 1);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Writes to request only after every check has passed, so a refused line leaves it untouched. An
// empty file list is valid.
bool parseRequest(const QByteArray &line, Request *request)
{
    if (line.size() > kMaxRequestBytes)
        return false;
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    // A missing or non-numeric value falls back to 0 and is refused as well.
    if (object.value(QStringLiteral("vask")).toInt(0) != 1)
        return false;
    const QJsonValue filesValue = object.value(QStringLiteral("files"));
    if (!filesValue.isArray())
        return false;
    const QJsonArray array = filesValue.toArray();
    if (array.size() > kMaxRequestFiles)
        return false;
    QStringList files;
    for (const QJsonValue &entry : array) {
        if (!entry.isString() || entry.toString().isEmpty())
            return false;
        files << entry.toString();
    }
    if (request)
        request->files = files;
    return true;
}

// The kernel supplies the peer's user id, so it does not depend on anything the peer sends. A
// closed socket's descriptor of -1 counts as a different user.
bool isPeerSameUser(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (socketDescriptor < 0
        || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == geteuid();
}

bool sendRequest(const QString &key, const QStringList &files, int timeoutMs, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    QString folderError;
    const QString folder = runtimeFolder(&folderError);
    if (folder.isEmpty())
        return fail(QStringLiteral("no answer on %1: %2").arg(key, folderError));
    const QString path = socketPath(folder, key);

    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    socket.waitForConnected(std::min(500, handOverRemainingMs(clock, timeoutMs)));
    // The first instance takes its lock shortly before its socket listens, so a failed connect is
    // retried. Each attempt waits at most 500 ms, with a 100 ms pause between them, until
    // timeoutMs is used up.
    while (socket.state() != QLocalSocket::ConnectedState) {
        // Read before abort and the next attempt can change the socket's error.
        const QString why = socket.errorString();
        socket.abort();
        if (clock.elapsed() >= timeoutMs)
            return fail(QStringLiteral("no answer on %1: %2").arg(key, why));
        QThread::msleep(100);
        socket.connectToServer(path, QIODevice::ReadWrite);
        socket.waitForConnected(std::min(500, handOverRemainingMs(clock, timeoutMs)));
    }
    if (!isPeerSameUser(socket.socketDescriptor())) {
        socket.abort();
        return fail(QStringLiteral("refused: %1 belongs to another user").arg(path));
    }

    socket.write(encodeRequest(files));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(handOverRemainingMs(clock, timeoutMs)))
            return fail(QStringLiteral("cannot send: %1").arg(socket.errorString()));
    }
    QByteArray answer;
    while (!answer.contains('\n')) {
        const bool more = socket.waitForReadyRead(handOverRemainingMs(clock, timeoutMs));
        // Read even after a failed wait, because the answer may have arrived together with the
        // disconnect. The deadline counts only while the line is still incomplete.
        answer += socket.readAll();
        if (!answer.contains('\n') && (!more || clock.elapsed() >= timeoutMs))
            return fail(QStringLiteral("no confirmation: %1").arg(socket.errorString()));
    }
    const QByteArray reply = answer.left(answer.indexOf('\n')).trimmed();
    socket.disconnectFromServer();
    if (reply == "ok")
        return true;
    return fail(QStringLiteral("refused: %1").arg(QString::fromUtf8(reply)));
}

} // namespace kelm::platform::instance
