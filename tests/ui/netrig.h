// A network back end that answers with whatever interfaces the test put in its script, and
// helpers to describe an interface. The monitor polls it on its own thread, so the script is
// shared under a mutex.
#pragma once

#include "platform/net/netbackend.h"
#include "ui/net/networkmonitor.h"

#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace netrig {

using namespace kelm::platform::net;

struct Script
{
    QMutex mutex;
    QList<AdapterState> adapters;
    int polls = 0;

    void set(const QList<AdapterState> &list)
    {
        QMutexLocker lock(&mutex);
        adapters = list;
    }
};

class ScriptedBackend final : public Backend
{
public:
    explicit ScriptedBackend(std::shared_ptr<Script> script)
        : m_script(std::move(script))
    {
    }
    Snapshot snapshot() override
    {
        QMutexLocker lock(&m_script->mutex);
        ++m_script->polls;
        Snapshot s;
        s.timeMs = monotonicMs();
        s.adapters = m_script->adapters;
        s.backendName = name();
        return s;
    }
    QString name() const override { return QStringLiteral("scripted"); }

private:
    std::shared_ptr<Script> m_script;
};

inline NetworkMonitor::BackendFactory scripted(const std::shared_ptr<Script> &script)
{
    return [script] { return std::make_unique<ScriptedBackend>(script); };
}

inline AdapterState link(const QString &id, int kind = Wired, int status = Up,
                         const QStringList &ipv4 = {QStringLiteral("192.168.1.20")})
{
    AdapterState state;
    state.id = id;
    state.alias = id;
    state.kind = kind;
    state.status = status;
    state.ipv4 = ipv4;
    state.isWlan = kind == WiFi;
    return state;
}

inline AdapterState virtualLink(const QString &id)
{
    AdapterState state = link(id, Wired);
    state.isVirtual = true;
    return state;
}

inline Snapshot snapshotAt(qint64 timeMs, const QList<AdapterState> &adapters)
{
    Snapshot s;
    s.timeMs = timeMs;
    s.adapters = adapters;
    return s;
}

} // namespace netrig
