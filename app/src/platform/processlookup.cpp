#include "platform/processlookup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace kelm::platform {

namespace {

// Beyond any real tree: a guard against a parent cycle in a table read while processes change.
constexpr int kMaxClimbs = 4096;

QString procPath(quint32 processId, const char *entry)
{
    return QStringLiteral("/proc/%1/%2").arg(processId).arg(QLatin1String(entry));
}

// The parent id from /proc/<pid>/stat; 0 when it cannot be read. The command name in the
// second field may hold blanks and parentheses, so the fields are counted after the last ')'.
quint32 readParent(quint32 processId)
{
    QFile stat(procPath(processId, "stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.read(4096);
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    return fields.size() > 1 ? fields[1].toUInt() : 0;
}

// Whether the walk from processId through parentOf reaches root.
template<typename ParentOf>
bool climbsTo(quint32 processId, quint32 root, ParentOf parentOf)
{
    quint32 current = processId;
    for (int climbs = 0; climbs < kMaxClimbs && current != 0; ++climbs) {
        if (current == root)
            return true;
        const quint32 parent = parentOf(current);
        if (parent == current)
            return false;
        current = parent;
    }
    return false;
}

QString baseName(QString path)
{
    // The kernel marks the image of a process whose file was replaced since it started.
    if (path.endsWith(QLatin1String(" (deleted)")))
        path.chop(10);
    return QFileInfo(path).fileName();
}

} // namespace

QString processExeName(qint64 processId)
{
    if (processId < 1 || processId > 0xffffffffLL)
        return {};
    const auto id = quint32(processId);
    const QString image = QFile::symLinkTarget(procPath(id, "exe"));
    if (!image.isEmpty())
        return baseName(image);
    // Another user's process hides its image; its first argument still names the program.
    QFile cmdline(procPath(id, "cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QByteArray first = cmdline.read(4096).split('\0').value(0);
    return first.isEmpty() ? QString() : baseName(QString::fromLocal8Bit(first));
}

ProcessTable ProcessTable::snapshot()
{
    ProcessTable table;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const quint32 id = entry.toUInt(&number);
        if (!number || id == 0)
            continue;
        const quint32 parent = readParent(id);
        const QString name = processExeName(id);
        // A process that ended between the listing and the reads leaves nothing behind.
        if (parent == 0 && name.isEmpty())
            continue;
        table.parents.insert(id, parent);
        table.names.insert(id, name);
    }
    return table;
}

quint32 ProcessTable::treeRoot(quint32 processId) const
{
    const QString own = names.value(processId);
    quint32 current = processId;
    for (int climbs = 0;; ++climbs) {
        const quint32 parent = parents.value(current, 0);
        if (parent == 0 || parent == current || names.value(parent).compare(own, Qt::CaseInsensitive) != 0)
            return current;
        if (climbs >= 64)
            return parent;
        current = parent;
    }
}

bool ProcessTable::inTree(quint32 processId, quint32 root) const
{
    return climbsTo(processId, root, [this](quint32 id) { return parents.value(id, 0); });
}

quint32 findProcessTreeRoot(const QString &exeName)
{
    if (exeName.isEmpty())
        return 0;
    const ProcessTable table = ProcessTable::snapshot();
    for (auto it = table.names.cbegin(); it != table.names.cend(); ++it) {
        if (it.value().compare(exeName, Qt::CaseInsensitive) == 0)
            return table.treeRoot(it.key());
    }
    return 0;
}

quint32 currentProcessId()
{
    return quint32(::getpid());
}

bool processInTree(quint32 processId, quint32 root)
{
    return climbsTo(processId, root, &readParent);
}

} // namespace kelm::platform
