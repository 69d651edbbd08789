// The process-wide list of NDI sources on the network. A finder thread runs while the list has
// users (NDI inputs, the NDI pages). acquire, release and setOptions: GUI thread; the readers:
// any thread (receive threads resolve addresses through addressOf).
#pragma once

#include "netvideo/ndibackend.h"

#include <QMutex>
#include <QObject>
#include <atomic>
#include <thread>

namespace kelm::ndi {

class Discovery : public QObject
{
    Q_OBJECT

public:
    static Discovery &instance();

    // The first user starts the finder thread; the last release stops it and empties the list.
    void acquire();
    void release();
    int users() const { return m_users; }

    // Restarts a running finder when the options changed.
    void setOptions(const FinderOptions &options);
    // showLocalSources, "ndi/extraIps", "ndi/groups".
    void setOptions(bool showLocalSources, const QString &extraIps, const QString &groups);

    // In order of machine, then source, ignoring case; empty when none.
    QStringList sourceNames() const;
    QList<SourceEntry> sources() const;
    // Of the first source whose name equals name ignoring case; empty when unknown.
    QString addressOf(const QString &name) const;
    // Code 0 while the search works.
    Status problem() const;
    // Restarts a running finder with an empty list (GUI thread; nothing without users).
    void rescan();
    // Adds the parts of text (split at commas, semicolons and blanks) not yet in searchAddresses
    // (ignoring case); a running finder then searches them too, beside the configured ones. GUI thread.
    void addSearchAddresses(const QString &text);
    // The addresses added while the program runs, joined with commas. GUI thread.
    QString searchAddresses() const { return m_searchAddresses; }

Q_SIGNALS:
    void sourcesChanged(); // delivered on the GUI thread
    void problemChanged();

private:
    Discovery() = default;
    void startFinder();
    void stopFinder();
    void findLoop(std::shared_ptr<Backend> backend, FinderOptions options);
    void setProblem(const Status &problem);

    int m_users = 0;
    FinderOptions m_options;
    std::thread m_finder;
    std::atomic<bool> m_stopRequested{false};
    mutable QMutex m_mutex;
    QList<SourceEntry> m_sources;
    Status m_problem;
    QString m_searchAddresses;
};

// The order of the source list: machine part, then source part ignoring case, then exactly.
bool sourceNameLess(const QString &a, const QString &b);
// "MACHINE (Source)": false when the name lacks that form.
bool splitSourceName(const QString &name, QString *machine, QString *source);

} // namespace kelm::ndi
