/*
 * Decides whether this process is the first instance and, if so, runs the listener for later ones.
 * acquire takes the file lock first and starts the server only while holding it, so the socket
 * path has one owner at a time. The listener works on its own thread, and accepted requests come
 * back to the guard's thread as queued calls that emit requested. Shutdown goes the other way
 * round: the thread is stopped and waited for, then the lock is released.
 */
#include "app/instanceguard.h"

#include "app/instancelistener.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelm::platform::instance {

Guard::Guard(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

Guard::~Guard()
{
    // The server goes first: once the lock is free, another process may set up its own socket on
    // the same path.
    stopServer();
    releaseLock();
    m_outcome = Outcome::Failed;
}

Guard::Outcome Guard::acquire(QString *error)
{
    // The old lock has to go before the new attempt. flock belongs to the open file, so a second
    // descriptor in this same process would find the file locked and report Secondary.
    stopServer();
    releaseLock();
    m_outcome = Outcome::Failed;
    const auto failWith = [this, error](const QString &text) {
        if (error)
            *error = text;
        return m_outcome = Outcome::Failed;
    };

    QString folderError;
    const QString folder = runtimeFolder(&folderError);
    if (folder.isEmpty())
        return failWith(folderError);
    const QString lockPath = lockFilePath(folder, m_key);
    // Close-on-exec: a child process (a relaunch, a converter) must not keep the lock alive.
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return failWith(QStringLiteral("lock file %1 cannot be opened (%2)")
                            .arg(lockPath, QString::fromLocal8Bit(std::strerror(errno))));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may change errno.
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK)
            return m_outcome = Outcome::Secondary;
        return failWith(QStringLiteral("flock failed (%1)").arg(QString::fromLocal8Bit(std::strerror(lockError))));
    }
    // Stored before the server starts, so that releaseLock can close it if the start fails.
    m_lockFd = fd;

    QString serverError;
    if (!startServer(socketPath(folder, m_key), &serverError)) {
        stopServer();
        // Without a server this process cannot take requests, so the lock is given up for another
        // one to try.
        releaseLock();
        return failWith(serverError);
    }
    return m_outcome = Outcome::Primary;
}

void Guard::stop()
{
    stopServer();
}

bool Guard::startServer(const QString &path, QString *error)
{
    stopServer();
    m_listenerThread = std::make_unique<QThread>();
    // The listener gets no parent, since an object with a parent cannot be moved to another
    // thread.
    m_listenerThread->setObjectName(QStringLiteral("VASK instance"));
    // Runs on the listener thread; the copy crosses to this guard's thread in the posted call.
    m_listener = new Listener([this](const Request &request) {
        QMetaObject::invokeMethod(this, [this, request] { Q_EMIT requested(request); }, Qt::QueuedConnection);
    });
    m_listener->moveToThread(m_listenerThread.get());
    connect(m_listenerThread.get(), &QThread::finished, m_listener, &QObject::deleteLater);
    m_listenerThread->start(QThread::InheritPriority);

    bool listening = false;
    QString listenError;
    Listener *listener = m_listener;
    // Blocks until listen has run on the listener thread, which keeps the captured locals valid.
    // The thread must already be started, or this call would never return.
    QMetaObject::invokeMethod(
        listener, [listener, &path, &listening, &listenError] { listening = listener->listen(path, &listenError); },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        stopServer();
        if (error)
            *error = listenError;
        return false;
    }
    return true;
}

void Guard::stopServer()
{
    if (!m_listenerThread)
        return;
    m_listenerThread->quit();
    // Qt still carries out deferred deletions as a thread finishes, so the listener is gone when
    // wait returns and its pointer must be cleared. From here on no callback can use this guard.
    m_listenerThread->wait();
    m_listenerThread.reset();
    m_listener = nullptr;
}

void Guard::releaseLock()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

} // namespace kelm::platform::instance
