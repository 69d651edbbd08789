// The super chats of a Comments input in SuperChat mode, in the order they were published:
// which are waiting, which went on air or were skipped, and the order they were shown in, so
// that the operator can step back; and what is remembered of those that left the list, so that
// a message seen again keeps its state. GUI thread, inside the engine's input records.
#pragma once

#include "core/commentmessage.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

enum CommentQueueState : int { CommentPending = 0, CommentShown = 1, CommentSkipped = 2 };

struct CommentQueueItem
{
    CommentMessage message;
    int state = CommentPending;
    int shown = 0;       // times it went on the card
    bool blocked = false; // hidden by the operator
    bool banned = false;  // matched a banned word when it arrived (or when the list changed)

    friend bool operator==(const CommentQueueItem &, const CommentQueueItem &) = default;
};

// A message that left the item list but whose id is still known.
struct RetiredComment
{
    int state = CommentPending;
    qint64 published = 0; // ms since the epoch
    int shown = 0;

    friend bool operator==(const RetiredComment &, const RetiredComment &) = default;
};

class CommentQueue
{
public:
    // Items beyond this many are dropped from the front, pending ones and the current one kept;
    // retired entries beyond it are forgotten, oldest first.
    static constexpr int kMaxItems = 3000;
    static constexpr int kMaxRetired = 3000;
    // A pending message older than this is stored by id only.
    static constexpr qint64 kKeepPendingMs = 30LL * 24 * 3600 * 1000;

    // Adds the messages not queued yet (by id; empty ids skipped) at their place by
    // (published, id); equal keys keep arrival order. A retired id comes back with its state;
    // an unknown one published no later than prunedBefore() is ignored. Returns how many were
    // new (restored ones are not counted).
    int merge(const QList<CommentMessage> &messages, const QStringList &banned);
    // The id put on air, or empty when nothing qualifies (nothing changes then).
    QString showNext();
    QString showById(const QString &id);
    QString showPrevious();
    // Empty id: the first waiting one. Returns the skipped id, or empty.
    QString skip(const QString &id);
    int skipAll();
    bool setBlocked(const QString &id, bool blocked);
    void markBanned(const QStringList &banned);
    // Pending, neither blocked nor banned.
    int pendingCount() const;
    // Shown items and retired entries.
    int shownCount() const;
    // Moves the items published before the cut-off (ms since the epoch), the current one
    // excepted, into the retired table. Returns how many moved.
    int retireOlderThan(qint64 cutOffMs);

    // Marks the item at that position shown and current.
    void markShown(int index);
    void rebuildIndex();
    void prune();

    // The stored form: pending items in full while keepPending and not older than 30 days
    // before nowMs (when nowMs > 0), everything else by id only.
    QJsonObject toJson(qint64 nowMs, bool keepPending) const;
    // At most kMaxItems items and kMaxRetired ids are read; values of the wrong type read as
    // empty, 0 or false.
    static CommentQueue fromJson(const QJsonObject &object);

    const CommentQueueItem *find(const QString &id) const;
    const QList<CommentQueueItem> &items() const { return m_items; }
    const QString &current() const { return m_current; }
    const QStringList &history() const { return m_history; }
    const QHash<QString, RetiredComment> &retired() const { return m_retired; }
    qint64 prunedBefore() const { return m_prunedBefore; }

    friend bool operator==(const CommentQueue &, const CommentQueue &) = default;

private:
    int indexOf(const QString &id) const;
    bool waiting(const CommentQueueItem &item) const;
    void raisePrunedBefore(qint64 published);
    // The bounds of prune(); true when items were dropped (the index is rebuilt then).
    bool pruneItems();

    QList<CommentQueueItem> m_items;
    QHash<QString, int> m_index; // id -> position in m_items
    QStringList m_history;       // ids in the order they were last shown, each once
    QString m_current;
    qint64 m_prunedBefore = 0; // newest published time among the messages pruning dropped
    QHash<QString, RetiredComment> m_retired;
};

namespace comments {

// A non-empty banned word occurs, ignoring case, in the text or the author's name.
bool matchesBannedWord(const CommentMessage &message, const QStringList &banned);
// 0 All: everything; 1 Major: owner, moderators, members, verified authors and kinds 1-5;
// 2 SuperChat: kinds 1 and 2; any other value passes everything.
bool matchesFilter(const CommentMessage &message, int filter);
// One message of the queue document, and back.
QJsonObject commentToJson(const CommentMessage &message);
CommentMessage commentFromJson(const QJsonObject &object);

} // namespace comments
} // namespace kelm

Q_DECLARE_TYPEINFO(kelm::CommentQueueItem, Q_RELOCATABLE_TYPE);
