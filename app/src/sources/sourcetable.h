// The source objects of one manager, one per input key, made by input kind from a table of
// factories. A source is replaced when its input's identity text changes and deleted at once,
// never deferred, so that its mixer strip is retired before a replacement registers the same
// key. GUI thread only; safe against sources that make the engine re-enter the manager.
#pragma once

#include "sources/mediacontext.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>
#include <functional>

class QObject;

namespace kelm {
class Engine;
class RenderEngine;
struct InputItem;
} // namespace kelm

namespace kelm::media {

class ExtraSource;
class MediaSource;

// What a factory may hand the source it makes besides the input record.
struct SourceSetup
{
    MediaContext context;
    RenderEngine *renderEngine = nullptr; // for sources that read the program frames
    double frameRate = 59.94;             // the output frame rate, frames per second
};

// Makes the source of an input under the parent; null when it cannot (the next sync tries again).
using SourceFactory = std::function<MediaSource *(const InputItem &item, const SourceSetup &setup, QObject *parent)>;
// Input kind -> factory. A class, not an alias, so that the engine's module interface can name
// it without including this area.
class SourceKinds : public QHash<int, SourceFactory>
{
public:
    using QHash::QHash;
};

// The name of the dynamic property that holds a source's identity text when it was made.
inline constexpr char kSourceIdentityProperty[] = "kelmSource";

class SourceTable
{
public:
    SourceTable(SourceKinds kinds, SourceSetup setup, QObject *owner);
    ~SourceTable(); // deletes every source
    SourceTable(const SourceTable &) = delete;
    SourceTable &operator=(const SourceTable &) = delete;

    // Replaces the input's source when its identity changed, then makes one when the kind has a
    // factory and none is held. True when the kind has a factory (the key counts as seen).
    bool syncInput(const InputItem &input);
    // Deletes the sources of every key not in seen.
    void dropUnseen(const QSet<QUuid> &seen);
    void clear();

    // Each source whose input still exists gets the input's current record.
    void applyAll(const Engine &engine);
    void frameTickAll(const Engine &engine);
    // Unknown keys are ignored.
    void seek(const QUuid &key, qint64 positionMs);

    MediaSource *source(const QUuid &key) const { return m_sources.value(key); }
    int count() const { return int(m_sources.size()); }
    const SourceSetup &setup() const { return m_setup; }

private:
    void remove(const QUuid &key);

    SourceKinds m_kinds;
    SourceSetup m_setup;
    QObject *m_owner;
    QHash<QUuid, MediaSource *> m_sources;
    QHash<QUuid, ExtraSource *> m_extras; // the sources that take a per-frame update
};

} // namespace kelm::media
