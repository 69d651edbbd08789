/*
 * Keeps a set of source objects in step with the inputs they serve. Calling syncInput for each
 * input and then dropUnseen with the keys it accepted leaves just the sources still wanted.
 * Sources that take a per-frame update stand in a second table as well, which points to the same
 * objects as the main one.
 */
#include "sources/sourcetable.h"

#include "core/engine.h"
#include "sources/mediasource.h"
#include "sources/sourceidentity.h"

#include <QVariant>

namespace kelm::media {

SourceTable::SourceTable(SourceKinds kinds, SourceSetup setup, QObject *owner)
    : m_kinds(std::move(kinds)), m_setup(std::move(setup)), m_owner(owner)
{
}

SourceTable::~SourceTable()
{
    clear();
}

// An outdated source goes before the factory is looked up, so it is also deleted when the input's
// new kind has no factory here. True is returned even if the factory made nothing, which keeps the
// key seen and lets the next call try again.
bool SourceTable::syncInput(const InputItem &input)
{
    const QString identity = sourceIdentity(input);
    if (MediaSource *held = m_sources.value(input.key);
        held && held->property(kSourceIdentityProperty).toString() != identity)
        remove(input.key);
    const auto factory = m_kinds.constFind(input.type);
    if (factory == m_kinds.cend() || !*factory)
        return false;
    if (m_sources.value(input.key))
        return true;
    MediaSource *made = (*factory)(input, m_setup, m_owner);
    if (!made)
        return true;
    made->setProperty(kSourceIdentityProperty, identity);
    m_sources.insert(input.key, made);
    if (auto *extra = qobject_cast<ExtraSource *>(made))
        m_extras.insert(input.key, extra);
    return true;
}

void SourceTable::dropUnseen(const QSet<QUuid> &seen)
{
    // A copy of the keys, because remove changes the table during the loop.
    const QList<QUuid> keys = m_sources.keys();
    for (const QUuid &key : keys) {
        if (!seen.contains(key))
            remove(key);
    }
}

void SourceTable::clear()
{
    while (!m_sources.isEmpty())
        remove(m_sources.constBegin().key());
}

void SourceTable::remove(const QUuid &key)
{
    // Out of the tables first: the destructor may make the engine call back into the manager.
    MediaSource *source = m_sources.take(key);
    m_extras.remove(key);
    delete source;
}

namespace {

// Calls call(source, record) for each source whose input still exists, by key and looked up again
// each time: a source may change the table through the engine.
template <class S, class Call>
void forEachLive(const QHash<QUuid, S *> &table, const Engine &engine, Call call)
{
    const QList<QUuid> keys = table.keys();
    for (const QUuid &key : keys) {
        // Null when an earlier call removed this source; a source added under a new key meanwhile
        // waits for the next round.
        S *source = table.value(key);
        if (const InputItem *input = source ? engine.findInput(key) : nullptr)
            call(*source, *input);
    }
}

} // namespace

void SourceTable::applyAll(const Engine &engine)
{
    forEachLive(m_sources, engine, [](MediaSource &source, const InputItem &input) { source.applyItem(input); });
}

void SourceTable::frameTickAll(const Engine &engine)
{
    forEachLive(m_extras, engine, [](ExtraSource &source, const InputItem &input) { source.frameTick(input); });
}

void SourceTable::seek(const QUuid &key, qint64 positionMs)
{
    if (MediaSource *source = m_sources.value(key))
        source->seek(positionMs);
}

} // namespace kelm::media
