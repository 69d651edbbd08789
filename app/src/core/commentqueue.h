// The super chats of a Comments input in SuperChat mode, in the order they were published:
// which are waiting, which went on air or were skipped, and the order they were shown in, so
// that the operator can step back. GUI thread, inside the engine's input records.
#pragma once

#include "core/commentmessage.h"

#include <QHash>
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

class CommentQueue
{
public:
    // Items beyond this many are dropped from the front, pending ones and the current one kept.
    static constexpr int kMaxItems = 3000;

    // Adds the messages not queued yet (by id; empty ids skipped) at their place by
    // (published, id); equal keys keep arrival order. Returns how many were added.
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
    int shownCount() const;

    const CommentQueueItem *find(const QString &id) const;
    const QList<CommentQueueItem> &items() const { return m_items; }
    const QString &current() const { return m_current; }

    friend bool operator==(const CommentQueue &, const CommentQueue &) = default;

private:
    int indexOf(const QString &id) const;
    bool waiting(const CommentQueueItem &item) const;
    void markShown(int index);
    void rebuildIndex();
    void prune();

    QList<CommentQueueItem> m_items;
    QHash<QString, int> m_index; // id -> position in m_items
    QStringList m_history;       // ids in the order they were shown, each once
    QString m_current;
};

namespace comments {

// A non-empty banned word occurs, ignoring case, in the text or the author's name.
bool matchesBannedWord(const CommentMessage &message, const QStringList &banned);
// 0 All: everything; 1 Major: owner, moderators, members, verified authors and kinds 1-5;
// 2 SuperChat: kinds 1 and 2; any other value passes everything.
bool matchesFilter(const CommentMessage &message, int filter);

} // namespace comments
} // namespace kelm
