#include "platform/pulseapplications.h"

#include "platform/processlookup.h"
#include "platform/pulseclient.h"

#include <QSet>

#include <algorithm>

namespace kelm::platform {

namespace {

constexpr int kListMs = 2000;

// Whether our own process is the tree root or one of its ancestors: programs we started (an
// embedded browser, a helper) are not offered.
bool underOwnTree(const ProcessTable &table, quint32 root, quint32 own)
{
    quint32 current = root;
    for (int steps = 0; steps <= 64 && current != 0; ++steps) {
        if (current == own)
            return true;
        const quint32 parent = table.parents.value(current, 0);
        if (parent == current)
            return false;
        current = parent;
    }
    return false;
}

} // namespace

QString AudioApplication::label() const
{
    QString base = name;
    if (base.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        base.chop(4);
    return title.isEmpty() ? base : QStringLiteral("%1 - %2").arg(base, title);
}

QList<AudioApplication> audioApplicationsOf(const QList<PulseSinkInput> &streams, const ProcessTable &table,
                                            quint32 ownProcessId)
{
    QList<AudioApplication> out;
    QSet<quint32> listed;
    for (const PulseSinkInput &stream : streams) {
        if (stream.processId == 0 || stream.processId == ownProcessId)
            continue;
        const quint32 root = table.treeRoot(stream.processId);
        if (underOwnTree(table, root, ownProcessId) || listed.contains(root))
            continue;
        listed.insert(root);
        AudioApplication app;
        app.processId = root;
        app.name = table.names.value(root);
        if (app.name.isEmpty())
            app.name = processExeName(root);
        // A process in another namespace or already gone: the client's own word for its binary.
        if (app.name.isEmpty())
            app.name = stream.binary;
        // Most programs name their sound after themselves; that says nothing beside the name.
        if (stream.name.compare(app.name, Qt::CaseInsensitive) != 0)
            app.title = stream.name;
        out << app;
    }
    std::sort(out.begin(), out.end(), [](const AudioApplication &a, const AudioApplication &b) {
        return a.label().compare(b.label(), Qt::CaseInsensitive) < 0;
    });
    return out;
}

QList<AudioApplication> audioApplications()
{
    const QList<PulseSinkInput> streams = listPulseSinkInputs(kListMs);
    if (streams.isEmpty())
        return {};
    return audioApplicationsOf(streams, ProcessTable::snapshot(), currentProcessId());
}

} // namespace kelm::platform
