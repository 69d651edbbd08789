/*
 * Keeps the live source object of each input by its key. syncInput creates or replaces a source,
 * dropUnseen deletes those whose input is gone, and applyAll, frameTickAll and seek pass calls on
 * to what is held. m_extras is a second index over the ExtraSource objects in m_sources and owns
 * nothing, so both tables must change together.
 */
#include "media/sourcetable.h"

#include "core/engine.h"
#include "media/mediasource.h"
#include "media/sourceidentity.h"

#include <QVariant>

namespace kelm::media {

SourceTable::SourceTable(SourceKinds kinds, SourceSetup setup, QObject *owner)
    : m_kinds(std::move(kinds)), m_setup(std::move(setup)), m_owner(owner)
{
}

SourceTable::~SourceTable()
{
    // The tables hold plain pointers and would free nothing by themselves.
    clear();
}

bool SourceTable::syncInput(const InputItem &input)
{
    const QString identity = sourceIdentity(input);
    // The identity stamped on the source when it was made is compared with the input's present
    // one. On a difference the old source is deleted before the factory below makes its successor.
    if (MediaSource *held = m_sources.value(input.key);
        held && held->property(kSourceIdentityProperty).toString() != identity)
        remove(input.key);
    const auto factory = m_kinds.constFind(input.type);
    if (factory == m_kinds.cend() || !*factory)
        return false;
    if (m_sources.value(input.key))
        return true;
    MediaSource *made = (*factory)(input, m_setup, m_owner);
    // Still true, because the kind belongs to this table; nothing was stored, so the next
    // syncInput tries the factory again.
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
    // A copy of the keys, since remove changes the table during the loop.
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

void SourceTable::applyAll(const Engine &engine)
{
    // By key, looked up again each time: a source may change the table through the engine.
    const QList<QUuid> keys = m_sources.keys();
    for (const QUuid &key : keys) {
        MediaSource *source = m_sources.value(key);
        // A source removed earlier in this loop, or one whose input the engine no longer finds, is
        // skipped.
        if (const InputItem *input = source ? engine.findInput(key) : nullptr)
            source->applyItem(*input);
    }
}

void SourceTable::frameTickAll(const Engine &engine)
{
    const QList<QUuid> keys = m_extras.keys();
    for (const QUuid &key : keys) {
        ExtraSource *source = m_extras.value(key);
        if (const InputItem *input = source ? engine.findInput(key) : nullptr)
            source->frameTick(*input);
    }
}

void SourceTable::seek(const QUuid &key, qint64 positionMs)
{
    if (MediaSource *source = m_sources.value(key))
        source->seek(positionMs);
}

} // namespace kelm::media
