// A spy on the engine's module changes that keeps only one module's (and, when given, one
// word's), as a QSignalSpy on a per-module signal did. GUI thread.
#pragma once

#include "core/engine.h"

#include <QList>
#include <QObject>
#include <QTest>

namespace kelm::testing {

class ModuleChangeSpy
{
public:
    ModuleChangeSpy(Engine *engine, QAnyStringView module, QAnyStringView what = {})
        : m_module(module.toString()), m_what(what.toString())
    {
        QObject::connect(engine, &Engine::moduleChanged, &m_context, [this](const ModuleChange &change) {
            if (change.is(m_module, m_what))
                m_changes.append(change);
        });
    }
    ModuleChangeSpy(const ModuleChangeSpy &) = delete;
    ModuleChangeSpy &operator=(const ModuleChangeSpy &) = delete;

    qsizetype count() const { return m_changes.size(); }
    bool isEmpty() const { return m_changes.isEmpty(); }
    void clear() { m_changes.clear(); }
    const ModuleChange &at(qsizetype i) const { return m_changes.at(i); }
    // Runs the event loop until another change arrives, for up to `timeoutMs`.
    bool wait(int timeoutMs = 5000)
    {
        const qsizetype before = m_changes.size();
        return QTest::qWaitFor([&] { return m_changes.size() > before; }, timeoutMs);
    }

private:
    QString m_module;
    QString m_what;
    QList<ModuleChange> m_changes;
    QObject m_context; // ends the connection with the spy
};

} // namespace kelm::testing
