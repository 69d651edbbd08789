// The "OnCountdownTime" and "OnCountdownRemaining" triggers of title inputs: once per frame every
// enabled countdown is compared with what the previous frame saw, and a trigger whose time lies
// in between is queued. "OnCountdownCompleted" is raised by the title step when a countdown ends.
// GUI thread, inside the engine tick.
#pragma once

#include <QHash>
#include <QString>
#include <QUuid>

namespace kelm {

class Engine;

struct CountdownMemoryKey
{
    QUuid input;
    QString field; // the field's name

    friend bool operator==(const CountdownMemoryKey &, const CountdownMemoryKey &) = default;
};
size_t qHash(const CountdownMemoryKey &key, size_t seed = 0) noexcept;

class CountdownTriggerWatch
{
public:
    // Queues the triggers that came due between the previous pass and nowMs, then forgets the
    // fields that are gone (input removed, field renamed, countdown switched off).
    void tick(Engine &engine, qint64 nowMs);
    qsizetype memorySize() const { return m_memory.size(); }

private:
    struct Entry
    {
        qint64 lastElapsed = 0; // ms
        quint32 seenPass = 0;
    };
    // A field seen for the first time starts from its current state, so a preset just opened
    // or a long show fires nothing for time already passed.
    QHash<CountdownMemoryKey, Entry> m_memory;
    quint32 m_pass = 0;
};

} // namespace kelm
