// Running processes by id, parent and executable name, read from /proc. Used to find the
// process tree of a program whose sound is captured, and to keep our own tree out of the
// system sound. Every call takes a fresh look and keeps no state; any thread.
#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace kelm::platform {

// A snapshot of all running processes.
struct ProcessTable
{
    QHash<quint32, quint32> parents; // parent process id by process id
    QHash<quint32, QString> names;   // executable file name by process id

    static ProcessTable snapshot();
    // The highest ancestor reachable through parents that run the same executable (ignoring
    // case): every child process of a browser leads to its main process.
    quint32 treeRoot(quint32 processId) const;
    // Whether processId is root or one of its descendants.
    bool inTree(quint32 processId, quint32 root) const;
};

// The file name of the process image; empty for ids below 1 or a process that cannot be read.
QString processExeName(qint64 processId);
// Tree root of the first running process with that executable name (ignoring case); 0 when the
// name is empty or no process has it.
quint32 findProcessTreeRoot(const QString &exeName);
quint32 currentProcessId();
// Whether processId is root or one of its descendants, walking only that process's parents.
bool processInTree(quint32 processId, quint32 root);

} // namespace kelm::platform
