// What LUT and alpha-mask effects read from files: one value per key and file version, read on
// the global thread pool and kept until the least recently used one drops out. Any thread.
#pragma once

#include "render/video/lut3d.h"
#include "render/renderlog.h"
#include "platform/threadguard.h"

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <functional>
#include <list>

namespace kelm::video {

template<class Key, class Version, class Value>
class EffectFileCache
{
public:
    struct Lookup
    {
        Value value;          // empty when not read (yet)
        bool pending = false; // a read of this key and version is under way
    };

    explicit EffectFileCache(int capacity)
        : m_capacity(std::size_t(capacity))
    {
    }

    // The value of key at version. A value not yet read, or read for another version, is read
    // by `read` on the pool; with wait set, the lookup blocks until it is there.
    Lookup find(const Key &key, const Version &version, bool wait, std::function<Value()> read)
    {
        QMutexLocker lock(&m_mutex);
        auto it = entryOf(key);
        if (it == m_entries.end() || !(it->version == version)) {
            if (it != m_entries.end())
                m_entries.erase(it);
            m_entries.push_front({key, version, Value(), true});
            it = m_entries.begin();
            startRead(key, version, std::move(read));
        } else {
            m_entries.splice(m_entries.begin(), m_entries, it);
        }
        while (wait && it != m_entries.end() && it->loading && it->version == version) {
            m_loaded.wait(&m_mutex);
            it = entryOf(key);
        }
        if (it == m_entries.end() || !(it->version == version))
            return {Value(), true};
        return {it->value, it->loading};
    }

private:
    struct Entry
    {
        Key key;
        Version version; // the file version read (or being read)
        Value value;
        bool loading = false;
    };

    // Called with the mutex held.
    typename std::list<Entry>::iterator entryOf(const Key &key)
    {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.key == key; });
    }

    // Called with the mutex held; reads in progress are never dropped.
    void dropLeastRecent()
    {
        auto it = m_entries.end();
        while (m_entries.size() > m_capacity && it != m_entries.begin()) {
            --it;
            if (!it->loading)
                it = m_entries.erase(it);
        }
    }

    void startRead(const Key &key, const Version &version, std::function<Value()> read)
    {
        QThreadPool::globalInstance()->start([this, key, version, read = std::move(read)] {
            // A read that throws leaves an empty value, so that no one waits for it forever.
            Value value = platform::runGuarded(lcRender(), "effect file reader", read);
            QMutexLocker lock(&m_mutex);
            for (Entry &entry : m_entries) {
                if (entry.key == key && entry.loading && entry.version == version) {
                    entry.value = std::move(value);
                    entry.loading = false;
                }
            }
            dropLeastRecent();
            noteEffectFileLoaded(); // lut3d.h
            m_loaded.wakeAll();
        });
    }

    const std::size_t m_capacity;
    QMutex m_mutex;
    QWaitCondition m_loaded;
    std::list<Entry> m_entries; // most recently used first
};

} // namespace kelm::video
