/*
 * Maps priority names to nice values through one table and applies them to the running threads.
 * applyProcessPriority gets its value from priorityNiceValue, and an unknown name stops it before
 * any thread is touched.
 */
#include "ui/settings/processpriority.h"

#include "ui/uilog.h"

#include <QDir>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

namespace kelm::ui {

namespace {

struct PriorityClass
{
    const char *name;
    int nice;
};

// A lower nice value means more CPU time: "High" is -10, "Idle" is 19, the weakest Linux allows.
constexpr PriorityClass kClasses[] = {
    {"Idle", 19}, {"BelowNormal", 10}, {"Normal", 0}, {"AboveNormal", -5}, {"High", -10},
};

} // namespace

bool priorityNiceValue(const QString &name, int *nice)
{
    // The comparison is exact and case-sensitive; without a match *nice keeps its old value.
    for (const PriorityClass &entry : kClasses) {
        if (name == QLatin1String(entry.name)) {
            *nice = entry.nice;
            return true;
        }
    }
    return false;
}

bool applyProcessPriority(const QString &name)
{
    int nice = 0;
    if (!priorityNiceValue(name, &nice)) {
        qCWarning(lcUi, "unknown process priority \"%s\"", qUtf8Printable(name));
        return false;
    }
    // On Linux the nice value belongs to each thread: set the calling thread first (threads
    // started later inherit it), then every thread already running.
    if (setpriority(PRIO_PROCESS, 0, nice) != 0) {
        qCWarning(lcUi, "process priority %s (nice %d) not set: %s", qUtf8Printable(name), nice,
                  std::strerror(errno));
        return false;
    }
    // A thread may end between this listing and its setpriority call, so failures in the loop are
    // ignored and do not change the result.
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads)
        setpriority(PRIO_PROCESS, id_t(thread.toUInt()), nice);
    qCInfo(lcUi, "process priority %s (nice %d)", qUtf8Printable(name), nice);
    return true;
}

} // namespace kelm::ui
