/*
 * Keeps one shared, sorted list of network sources and the latest search problem. Users are
 * counted: while there are some, a thread in findLoop() asks the backend's finder for sources,
 * stores the sorted result under m_mutex and queues a signal to the object's own thread. A change
 * to what is searched stops and joins that thread, then starts another with its own copy of the
 * options, so the thread itself reads no option field.
 */
#include "netvideo/ndidiscovery.h"
#include "netvideo/netvideolog.h"
#include "platform/threadguard.h"

#include <QRegularExpression>
#include <algorithm>

namespace kelm::ndi {
namespace {

constexpr int kWaitMs = 200;

// Splits at runs of commas, semicolons and blanks and keeps the first spelling of a repeated part:
// "a; b,,A" becomes "a,b".
QString cleanList(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    QStringList parts;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        if (!parts.contains(part.trimmed(), Qt::CaseInsensitive))
            parts << part.trimmed();
    }
    return parts.join(QLatin1Char(','));
}

} // namespace

// Splits at the first " (", so a source part may hold brackets itself: "PC (Cam (2))" gives "PC"
// and "Cam (2)". "PC ()" fails, but "PC ( )" passes with an empty source after trimming.
bool splitSourceName(const QString &name, QString *machine, QString *source)
{
    const QString t = name.trimmed();
    const qsizetype open = t.indexOf(QStringLiteral(" ("));
    if (open <= 0 || !t.endsWith(QLatin1Char(')')) || open + 2 >= t.size() - 1)
        return false;
    if (machine)
        *machine = t.left(open).trimmed();
    if (source)
        *source = t.mid(open + 2, t.size() - open - 3).trimmed();
    return true;
}

bool sourceNameLess(const QString &a, const QString &b)
{
    QString machineA, sourceA, machineB, sourceB;
    // A name without the form keeps an empty machine part and so sorts before those that have one.
    if (!splitSourceName(a, &machineA, &sourceA))
        sourceA = a;
    if (!splitSourceName(b, &machineB, &sourceB))
        sourceB = b;
    if (const int c = machineA.compare(machineB, Qt::CaseInsensitive))
        return c < 0;
    if (const int c = sourceA.compare(sourceB, Qt::CaseInsensitive))
        return c < 0;
    return a < b;
}

// The object belongs to the thread that calls this first, and queued signals arrive there: that
// has to be the GUI thread.
Discovery &Discovery::instance()
{
    static Discovery *discovery = new Discovery; // lives until the process ends
    return *discovery;
}

void Discovery::acquire()
{
    if (++m_users == 1)
        startFinder();
}

void Discovery::release()
{
    // A surplus release must not take the count below zero, or the next acquire() would not reach
    // 1 and start the finder.
    if (m_users <= 0)
        return;
    if (--m_users > 0)
        return;
    // Joined before the list is cleared, so that the thread cannot fill it again afterwards.
    stopFinder();
    {
        QMutexLocker lock(&m_mutex);
        m_sources.clear();
        m_problem = Status{};
    }
    Q_EMIT sourcesChanged();
}

void Discovery::setOptions(const FinderOptions &options)
{
    if (options == m_options)
        return;
    m_options = options;
    if (m_users > 0) {
        stopFinder();
        startFinder();
    }
}

void Discovery::setOptions(bool showLocalSources, const QString &extraIps, const QString &groups)
{
    // The structure takes groups before extraIps, the reverse of the parameters.
    setOptions(FinderOptions{showLocalSources, groups, extraIps});
}

QStringList Discovery::sourceNames() const
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    for (const SourceEntry &entry : m_sources)
        names << entry.name;
    return names;
}

QList<SourceEntry> Discovery::sources() const
{
    QMutexLocker lock(&m_mutex);
    return m_sources;
}

QString Discovery::addressOf(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    for (const SourceEntry &entry : m_sources) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.address;
    }
    return {};
}

Status Discovery::problem() const
{
    QMutexLocker lock(&m_mutex);
    return m_problem;
}

void Discovery::rescan()
{
    if (m_users <= 0)
        return;
    stopFinder();
    {
        QMutexLocker lock(&m_mutex);
        m_sources.clear();
    }
    Q_EMIT sourcesChanged();
    startFinder();
}

void Discovery::addSearchAddresses(const QString &text)
{
    // The known addresses come first and keep their order, so text that adds nothing gives back an
    // equal string and the search isn't restarted.
    const QString merged = cleanList(m_searchAddresses + QLatin1Char(',') + text);
    if (merged == m_searchAddresses)
        return;
    m_searchAddresses = merged;
    if (m_users > 0) {
        stopFinder();
        startFinder();
    }
}

void Discovery::startFinder()
{
    // The previous thread must be joined by now: assigning to a joinable std::thread ends the
    // process.
    m_stopRequested = false;
    FinderOptions effective = m_options;
    effective.groups = cleanList(m_options.groups);
    effective.extraIps = cleanList(m_options.extraIps + QLatin1Char(',') + m_searchAddresses);
    m_finder = std::thread(platform::guarded(
        lcNetVideo(), "NDI finder", [this, backend = currentBackend(), effective] { findLoop(backend, effective); }));
}

void Discovery::stopFinder()
{
    // Call without holding m_mutex: the finder takes it to publish, and the join would then never
    // return.
    m_stopRequested = true;
    if (m_finder.joinable())
        m_finder.join();
}

void Discovery::setProblem(const Status &problem)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_problem == problem)
            return;
        m_problem = problem;
    }
    QMetaObject::invokeMethod(this, &Discovery::problemChanged, Qt::QueuedConnection);
}

void Discovery::findLoop(std::shared_ptr<Backend> backend, FinderOptions options)
{
    Status status;
    if (!backend->status(&status)) {
        setProblem(status);
        return;
    }
    std::unique_ptr<Finder> finder = backend->createFinder(options);
    if (!finder) {
        setProblem(Status{6, QStringLiteral("NDIlib_find_create_v2")});
        return;
    }
    setProblem(Status{});
    bool first = true;
    QList<SourceEntry> published;
    while (!m_stopRequested) {
        finder->waitForSources(kWaitMs);
        // Asked again after the wait, so that a finder told to stop doesn't publish another list.
        if (m_stopRequested)
            break;
        QList<SourceEntry> current = finder->currentSources();
        std::stable_sort(current.begin(), current.end(),
                         [](const SourceEntry &a, const SourceEntry &b) { return sourceNameLess(a.name, b.name); });
        // The first result is published even when empty, since it may replace the list of a finder
        // that ran before a restart.
        if (!first && current == published)
            continue;
        first = false;
        published = current;
        {
            QMutexLocker lock(&m_mutex);
            m_sources = current;
        }
        QMetaObject::invokeMethod(this, &Discovery::sourcesChanged, Qt::QueuedConnection);
    }
}

} // namespace kelm::ndi
