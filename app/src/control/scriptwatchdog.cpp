#include "control/scriptwatchdog.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace kelm::control {
namespace {

// Fast enough that a script doubling a string every few milliseconds is caught within a few
// doublings; a sample costs one read of a short file.
constexpr int kSampleMs = 20;

} // namespace

ScriptWatchdog::~ScriptWatchdog()
{
    {
        QMutexLocker lock(&m_mutex);
        m_quit = true;
        m_wake.wakeAll();
    }
    if (m_thread.joinable())
        m_thread.join();
}

qint64 ScriptWatchdog::residentBytes()
{
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[128];
    const ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (length <= 0)
        return -1;
    text[length] = 0;
    // "size resident shared ...", in pages.
    const char *at = text;
    while (*at && *at != ' ')
        ++at;
    char *end = nullptr;
    const long long pages = std::strtoll(at, &end, 10);
    if (end == at || pages < 0)
        return -1;
    return qint64(pages) * qint64(::sysconf(_SC_PAGESIZE));
}

void ScriptWatchdog::watch(const std::shared_ptr<ScriptBridge::Shared> &run, Budget budget)
{
    QMutexLocker lock(&m_mutex);
    m_watched.append(Watched{run, budget});
    if (!m_thread.joinable())
        m_thread = std::thread([this] { loop(); });
    m_wake.wakeAll();
}

void ScriptWatchdog::forget(const ScriptBridge::Shared *run)
{
    QMutexLocker lock(&m_mutex);
    m_watched.removeIf([run](const Watched &watched) { return watched.run.get() == run; });
}

void ScriptWatchdog::loop()
{
    QMutexLocker lock(&m_mutex);
    while (!m_quit) {
        if (m_watched.isEmpty()) {
            m_wake.wait(&m_mutex);
            continue;
        }
        // Scripts that wait cost nothing to watch: no sample is taken while none runs its code.
        const bool anyTurn = std::any_of(m_watched.cbegin(), m_watched.cend(), [](const Watched &watched) {
            return watched.run->turnStartedMs.load() >= 0;
        });
        const qint64 resident = anyTurn ? residentBytes() : -1;
        const qint64 now = ScriptBridge::Shared::steadyMs();
        for (Watched &watched : m_watched) {
            ScriptBridge::Shared &run = *watched.run;
            const qint64 started = run.turnStartedMs.load();
            if (started < 0 || run.stop.load())
                continue;
            if (const quint64 turn = run.turns.load(); turn != watched.turn) {
                if (resident < 0)
                    continue; // a turn begun since the look above: the next sample takes it
                watched.turn = turn;
                watched.baseline = resident;
            }
            if (now - started > watched.budget.turnMs)
                run.stopFor(ScriptBridge::Shared::TimeLimit);
            else if (resident >= 0 && watched.baseline >= 0 && resident - watched.baseline > watched.budget.memoryBytes)
                run.stopFor(ScriptBridge::Shared::MemoryLimit);
        }
        m_wake.wait(&m_mutex, QDeadlineTimer(kSampleMs));
    }
}

} // namespace kelm::control
