/*
 * Keeps one background thread that copies the set of watched paths, scans /proc for them and
 * stores who holds them, while queries add paths and read the last result. start and stop count
 * users and own the thread's life. Paths are compared as canonical bytes, the form in which the
 * kernel reports an open file, so camera ids pass through deviceKey first.
 */
#include "platform/camerausage.h"

#include "platform/processlookup.h"
#include "platform/platformlog.h"
#include "platform/threadguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <condition_variable>
#include <dirent.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace kelm::platform::camerausage {
namespace {

constexpr auto kScanEvery = std::chrono::milliseconds(500);

// The mutex guards all the other data here, the thread handle included; only the scan itself runs
// without it.
struct Monitor
{
    std::mutex mutex;
    std::condition_variable wake;
    int users = 0;
    bool stopping = false;
    std::thread thread;
    QSet<QByteArray> watched;               // device node paths asked about
    QHash<QByteArray, QList<CameraUser>> found; // of the last scan
    QSet<QByteArray> scanned;               // watched paths a finished scan covered
};

Monitor &monitor()
{
    static Monitor m;
    return m;
}

// An id that is no absolute path gives an empty result, which processesUsing takes as nothing to
// watch.
QByteArray nodePath(const QString &cameraId)
{
    return QFile::encodeName(deviceKey(cameraId));
}

// Every process's open files that are one of the paths; unreadable processes are skipped.
QHash<QByteArray, QList<CameraUser>> scan(const QSet<QByteArray> &paths)
{
    QHash<QByteArray, QList<CameraUser>> out;
    DIR *proc = opendir("/proc");
    if (!proc)
        return out;
    char target[4096];
    while (const dirent *entry = readdir(proc)) {
        // atoi gives 0 for entries such as "self" or "meminfo", which leaves just the numbered
        // process folders.
        const int pid = atoi(entry->d_name);
        if (pid <= 0)
            continue;
        const QByteArray fdDir = QByteArray("/proc/") + entry->d_name + "/fd";
        DIR *fds = opendir(fdDir.constData());
        if (!fds)
            continue;
        // A set, so a process with several descriptors on the same node is listed once for it.
        QSet<QByteArray> held;
        while (const dirent *fd = readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            const QByteArray link = fdDir + '/' + fd->d_name;
            const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
            if (n <= 0)
                continue;
            // readlink does not end the text with a null, so the length it returned is used.
            const QByteArray path(target, int(n));
            if (paths.contains(path))
                held.insert(path);
        }
        closedir(fds);
        if (held.isEmpty())
            continue;
        const QString name = processName(quint32(pid));
        for (const QByteArray &path : held)
            out[path].append(CameraUser{quint32(pid), name});
    }
    closedir(proc);
    return out;
}

void run(Monitor &m)
{
    std::unique_lock lock(m.mutex);
    while (!m.stopping) {
        const QSet<QByteArray> paths = m.watched;
        if (!paths.isEmpty()) {
            // The scan is slow, so it works on a copy with the mutex free and queries are not held
            // up. A path added meanwhile is in watched but not in paths; storing paths as scanned
            // keeps it from being reported as covered too early.
            lock.unlock();
            auto found = scan(paths);
            lock.lock();
            m.found = std::move(found);
            m.scanned = paths;
        }
        m.wake.wait_for(lock, kScanEvery, [&m] { return m.stopping; });
    }
}

} // namespace

QString deviceKey(const QString &cameraId)
{
    if (!cameraId.startsWith(QLatin1Char('/')))
        return QString();
    const QString canonical = QFileInfo(cameraId).canonicalFilePath();
    // A node that does not exist, such as that of an unplugged camera, has no canonical path; the
    // cleaned text still gives it a steady key, "/dev//video0" becoming "/dev/video0".
    return canonical.isEmpty() ? QDir::cleanPath(cameraId) : canonical;
}

QString processName(quint32 processId)
{
    const QString name = processExeName(processId);
    return name.isEmpty() ? QStringLiteral("PID %1").arg(processId) : name;
}

void start()
{
    Monitor &m = monitor();
    std::lock_guard lock(m.mutex);
    // Only the step from 0 to 1 users goes on to start a thread.
    if (m.users++ > 0)
        return;
    m.stopping = false;
    m.thread = std::thread(platform::guarded(lcPlatform(), "camera usage", [&m] { run(m); }));
}

void stop()
{
    Monitor &m = monitor();
    std::thread ending;
    {
        std::lock_guard lock(m.mutex);
        // A stop without a matching start is ignored, so the count cannot fall below 0.
        if (m.users == 0 || --m.users > 0)
            return;
        m.stopping = true;
        // The thread is moved out and joined after the lock is released: run needs the mutex to
        // see stopping and leave, so joining while holding it would deadlock.
        ending = std::move(m.thread);
    }
    m.wake.notify_all();
    if (ending.joinable())
        ending.join();
    std::lock_guard lock(m.mutex);
    m.watched.clear();
    m.found.clear();
    m.scanned.clear();
}

QStringList processesUsing(const QString &cameraId, bool includeSelf, bool *reported)
{
    Monitor &m = monitor();
    const QByteArray path = nodePath(cameraId);
    QStringList names;
    // Lets the caller tell "nobody uses it" from "not looked yet", since both give an empty list.
    bool covered = false;
    {
        std::lock_guard lock(m.mutex);
        if (m.users > 0 && !path.isEmpty()) {
            if (!m.watched.contains(path)) {
                m.watched.insert(path);
                m.wake.notify_all();
            }
            covered = m.scanned.contains(path);
            const quint32 self = currentProcessId();
            for (const CameraUser &user : m.found.value(path)) {
                // Duplicates are judged by name, so two processes of one program appear as one
                // entry.
                if ((includeSelf || user.processId != self) && !names.contains(user.name))
                    names << user.name;
            }
        }
    }
    if (reported)
        *reported = covered;
    return names;
}

} // namespace kelm::platform::camerausage
