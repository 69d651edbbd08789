/*
 * Keeps chat messages in order of publish time and tracks which were shown, skipped or still wait.
 * merge takes in batches, the show and skip methods change states, and retireOlderThan reduces old
 * items to small records by id. Pruning forgets the excess and raises m_prunedBefore, the time up
 * to which merge refuses unknown messages. toJson and fromJson store and restore all this. m_index
 * maps an id to its position in m_items, so it must be rebuilt after items move and before the
 * next lookup.
 */
#include "core/commentqueue.h"

#include "core/commentnames.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace kelm {
namespace {

// The id decides between equal times, so the order doesn't depend on arrival. merge relies on
// m_items being sorted this way.
bool earlier(const CommentMessage &a, const CommentMessage &b)
{
    return a.published != b.published ? a.published < b.published : a.id < b.id;
}

// The same order as earlier, for retired records, which have no message. Keep the two alike.
bool earlierKey(qint64 aPublished, const QString &aId, qint64 bPublished, const QString &bId)
{
    return aPublished != bPublished ? aPublished < bPublished : aId < bId;
}

// Stored numbers of 64 bits are decimal strings; anything else, or a text that is no whole
// number, reads as 0.
qint64 decimalValue(const QJsonValue &value)
{
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok, 10);
    return ok ? number : 0;
}

// Text, because JSON numbers are commonly read as doubles, which are exact only up to 2^53.
QString decimalText(qint64 value)
{
    return QString::number(value);
}

// The reverse of comments::queueStateName; a missing or unknown word reads as pending.
int storedState(const QJsonValue &value)
{
    const QString name = value.toString();
    if (name == QLatin1String("shown"))
        return CommentShown;
    if (name == QLatin1String("skipped"))
        return CommentSkipped;
    return CommentPending;
}

// Searches the words kindName writes, so both directions share one table. KindOther is the
// fallback and needs no search.
int storedKind(const QString &name)
{
    for (int kind = comments::KindText; kind < comments::KindOther; ++kind) {
        if (name == comments::kindName(kind))
            return kind;
    }
    return comments::KindOther;
}

// Bits of the stored "flags" number: an owner who is also a member is 1 + 4 = 5. Changing a value
// would misread queues already stored.
enum AuthorFlag : int { FlagOwner = 1, FlagModerator = 2, FlagMember = 4, FlagVerified = 8 };

QJsonObject idObject(const QString &id, int state, qint64 published, int shown)
{
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("state"), comments::queueStateName(state)},
                       {QStringLiteral("published"), decimalText(published)}};
    // Left out when 0, which is also what a missing number reads as.
    if (shown != 0)
        object.insert(QStringLiteral("shown"), shown);
    return object;
}

} // namespace

namespace comments {

bool matchesBannedWord(const CommentMessage &message, const QStringList &banned)
{
    return std::any_of(banned.cbegin(), banned.cend(), [&message](const QString &word) {
        // An empty word must be passed over, since every text contains the empty string. The match
        // is on any part of the text or author, so "ad" also hits "Read".
        return !word.isEmpty() && (message.text.contains(word, Qt::CaseInsensitive)
                                   || message.author.contains(word, Qt::CaseInsensitive));
    });
}

bool matchesFilter(const CommentMessage &message, int filter)
{
    // Relies on the enum order: KindSuperChat to KindGift are 1..5, which leaves out plain text
    // (0) and KindOther (6).
    const bool paidOrMember = message.kind >= KindSuperChat && message.kind <= KindGift;
    switch (filter) {
    case 1:
        return paidOrMember || message.owner || message.moderator || message.member || message.verified;
    case 2:
        return message.kind == KindSuperChat || message.kind == KindSuperSticker;
    default:
        return true;
    }
}

QJsonObject commentToJson(const CommentMessage &message)
{
    QJsonObject object{{QStringLiteral("id"), message.id},
                       {QStringLiteral("author"), message.author},
                       {QStringLiteral("published"), decimalText(message.published)},
                       {QStringLiteral("text"), message.text},
                       {QStringLiteral("kind"), kindName(message.kind)}};
    if (!message.channel.isEmpty())
        object.insert(QStringLiteral("channel"), message.channel);
    if (!message.avatar.isEmpty())
        object.insert(QStringLiteral("avatar"), message.avatar);
    // The amount text decides for the whole group: without it, micros, currency and tier are not
    // stored and read back as 0 or empty.
    if (!message.amount.isEmpty()) {
        object.insert(QStringLiteral("amount"), message.amount);
        object.insert(QStringLiteral("micros"), decimalText(message.micros));
        object.insert(QStringLiteral("currency"), message.currency);
        object.insert(QStringLiteral("tier"), message.tier);
    }
    const int flags = (message.owner ? FlagOwner : 0) | (message.moderator ? FlagModerator : 0)
                      | (message.member ? FlagMember : 0) | (message.verified ? FlagVerified : 0);
    if (flags != 0)
        object.insert(QStringLiteral("flags"), flags);
    return object;
}

CommentMessage commentFromJson(const QJsonObject &object)
{
    CommentMessage m;
    m.id = object.value(QLatin1String("id")).toString();
    m.author = object.value(QLatin1String("author")).toString();
    m.channel = object.value(QLatin1String("channel")).toString();
    m.avatar = object.value(QLatin1String("avatar")).toString();
    m.published = decimalValue(object.value(QLatin1String("published")));
    m.text = object.value(QLatin1String("text")).toString();
    m.kind = storedKind(object.value(QLatin1String("kind")).toString());
    m.amount = object.value(QLatin1String("amount")).toString();
    m.micros = decimalValue(object.value(QLatin1String("micros")));
    m.currency = object.value(QLatin1String("currency")).toString();
    m.tier = object.value(QLatin1String("tier")).toInt();
    const int flags = object.value(QLatin1String("flags")).toInt();
    m.owner = flags & FlagOwner;
    m.moderator = flags & FlagModerator;
    m.member = flags & FlagMember;
    m.verified = flags & FlagVerified;
    return m;
}

} // namespace comments

// Returns the number of messages not known before. A retired comment that arrives again goes back
// into the queue with its old state and count, so a shown one doesn't wait a second time, and it
// isn't counted.
int CommentQueue::merge(const QList<CommentMessage> &messages, const QStringList &banned)
{
    int added = 0;
    QSet<QString> batch;
    QList<CommentQueueItem> incoming;
    for (const CommentMessage &message : messages) {
        // batch catches an id repeated within this call, as m_index is not updated until the end.
        if (message.id.isEmpty() || m_index.contains(message.id) || batch.contains(message.id))
            continue;
        const auto retired = m_retired.constFind(message.id);
        const bool known = retired != m_retired.cend();
        // At or before the mark, an unknown id may be one that pruning forgot, so it is refused:
        // with a mark of 5000, a time of 5000 is skipped and 5001 is taken. Retired ids are still
        // known and pass.
        if (!known && m_prunedBefore > 0 && message.published <= m_prunedBefore)
            continue;
        batch.insert(message.id);
        CommentQueueItem item;
        item.message = message;
        item.banned = comments::matchesBannedWord(message, banned);
        if (known) {
            item.state = retired->state;
            item.shown = retired->shown;
            // Erased last, because the iterator is read above. An id is either in the queue or
            // retired, not both.
            m_retired.erase(retired);
        } else {
            ++added;
        }
        incoming.append(std::move(item));
    }
    if (incoming.isEmpty())
        return added;
    // One pass from the back instead of an insertion each, in the list's own storage: a stable
    // sort keeps equal keys in arrival order, and they go after the queued items of that key.
    const auto before = [](const CommentQueueItem &a, const CommentQueueItem &b) { return earlier(a.message, b.message); };
    std::stable_sort(incoming.begin(), incoming.end(), before);
    // Taken before the resize, so that from is the last queued item and not one of the new slots.
    qsizetype from = m_items.size() - 1;
    qsizetype take = incoming.size() - 1;
    m_items.resize(m_items.size() + incoming.size());
    // The larger of the two last items goes to the back. Times 10, 30 with incoming 20, 40 fill
    // slot 3 with 40, slot 2 with 30 and slot 1 with 20; 10 is already in place. to equals from +
    // take + 1, so no unread queued item is overwritten.
    for (qsizetype to = m_items.size() - 1; take >= 0; --to) {
        if (from >= 0 && before(incoming.at(take), m_items.at(from)))
            m_items[to] = std::move(m_items[from--]);
        else
            m_items[to] = std::move(incoming[take--]);
    }
    // pruneItems rebuilds the index itself when it drops an item; otherwise it is done here, as
    // the merge has shifted positions.
    if (!pruneItems())
        rebuildIndex();
    return added;
}

int CommentQueue::indexOf(const QString &id) const
{
    return m_index.value(id, -1);
}

const CommentQueueItem *CommentQueue::find(const QString &id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &m_items.at(i);
}

// What showNext, an unnamed skip and pendingCount regard as waiting; a blocked or banned comment
// stays pending but is passed over.
bool CommentQueue::waiting(const CommentQueueItem &item) const
{
    return item.state == CommentPending && !item.blocked && !item.banned;
}

// index must be valid. Any state becomes shown, including skipped.
void CommentQueue::markShown(int index)
{
    CommentQueueItem &item = m_items[index];
    ++item.shown;
    item.state = CommentShown;
    m_current = item.message.id;
    // Each id stands in the history once, at its latest showing: a, b, c becomes b, c, a when a is
    // shown again.
    m_history.removeAll(m_current);
    m_history.append(m_current);
}

// The list is sorted, so the first waiting item is the oldest. With none waiting, the result is
// empty and the current comment stays.
QString CommentQueue::showNext()
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (waiting(m_items.at(i))) {
            markShown(i);
            return m_current;
        }
    }
    return QString();
}

// Shows the comment even when it is blocked, banned or already skipped, since only the id is
// looked up.
QString CommentQueue::showById(const QString &id)
{
    const int i = indexOf(id);
    if (i < 0)
        return QString();
    markShown(i);
    return m_current;
}

// Steps back from the current comment: with history a, b, c and c current, two calls give b and
// then a, and a third gives an empty id.
QString CommentQueue::showPrevious()
{
    const qsizetype at = m_history.indexOf(m_current);
    // Covers both -1, when the current id isn't in the history, and 0, when nothing comes before
    // it.
    if (at <= 0)
        return QString();
    const QString before = m_history.at(at - 1);
    const int i = indexOf(before);
    // A retired comment may still be in the history but has no item left to show; the current one
    // stays.
    if (i < 0)
        return QString();
    ++m_items[i].shown; // history keeps its order, so another call walks further back
    m_current = before;
    return m_current;
}

// An empty id means the oldest waiting comment. A given id may also name a blocked or banned one,
// as long as it is pending.
QString CommentQueue::skip(const QString &id)
{
    int i = -1;
    if (id.isEmpty()) {
        const auto it = std::find_if(m_items.cbegin(), m_items.cend(), [this](const CommentQueueItem &item) { return waiting(item); });
        i = it == m_items.cend() ? -1 : int(it - m_items.cbegin());
    } else {
        i = indexOf(id);
    }
    if (i < 0 || m_items.at(i).state != CommentPending)
        return QString();
    m_items[i].state = CommentSkipped;
    return m_items.at(i).message.id;
}

// Takes blocked and banned comments too, so the result can be larger than pendingCount.
int CommentQueue::skipAll()
{
    int skipped = 0;
    for (CommentQueueItem &item : m_items) {
        if (item.state == CommentPending) {
            item.state = CommentSkipped;
            ++skipped;
        }
    }
    return skipped;
}

bool CommentQueue::setBlocked(const QString &id, bool blocked)
{
    const int i = indexOf(id);
    if (i < 0)
        return false;
    m_items[i].blocked = blocked;
    return true;
}

// Sets the flag afresh, so a word taken off the list releases its comments. Shown and skipped
// items keep the flag they had.
void CommentQueue::markBanned(const QStringList &banned)
{
    for (CommentQueueItem &item : m_items) {
        if (item.state == CommentPending)
            item.banned = comments::matchesBannedWord(item.message, banned);
    }
}

int CommentQueue::pendingCount() const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(), [this](const CommentQueueItem &item) { return waiting(item); }));
}

// Counts comments, not showings. Retired records are included so that retiring doesn't lower the
// number; comments forgotten by pruning are no longer counted.
int CommentQueue::shownCount() const
{
    const auto shownItems = std::count_if(m_items.cbegin(), m_items.cend(),
                                          [](const CommentQueueItem &item) { return item.state == CommentShown; });
    const auto shownRetired = std::count_if(m_retired.cbegin(), m_retired.cend(),
                                            [](const RetiredComment &entry) { return entry.state == CommentShown; });
    return int(shownItems + shownRetired);
}

// Keeps id, state, time and count of each item published before the cut-off and drops its text.
// The current comment stays whatever its age, so it can still be found.
int CommentQueue::retireOlderThan(qint64 cutOffMs)
{
    QList<CommentQueueItem> kept;
    kept.reserve(m_items.size());
    int retired = 0;
    for (CommentQueueItem &item : m_items) {
        if (item.message.published < cutOffMs && item.message.id != m_current) {
            m_retired.insert(item.message.id, RetiredComment{item.state, item.message.published, item.shown});
            ++retired;
        } else {
            kept.append(std::move(item));
        }
    }
    m_items = std::move(kept);
    // If nothing was retired, all positions are unchanged and the index still holds.
    if (retired > 0)
        rebuildIndex();
    return retired;
}

void CommentQueue::rebuildIndex()
{
    m_index.clear();
    m_index.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i)
        m_index.insert(m_items.at(i).message.id, i);
}

// Moves only upward, so the mark ends at the newest forgotten time whatever order entries are
// forgotten in.
void CommentQueue::raisePrunedBefore(qint64 published)
{
    m_prunedBefore = std::max(m_prunedBefore, published);
}

void CommentQueue::prune()
{
    if (!pruneItems())
        rebuildIndex();
}

// Forgets the oldest retired records and then finished items above the limits. Returns whether
// items were dropped, in which case the index is already rebuilt; otherwise the caller must do it
// if positions have changed.
bool CommentQueue::pruneItems()
{
    QSet<QString> forgotten;
    if (m_retired.size() > kMaxRetired) {
        struct Key
        {
            qint64 published;
            QString id;
        };
        QList<Key> keys;
        keys.reserve(m_retired.size());
        for (auto it = m_retired.cbegin(); it != m_retired.cend(); ++it)
            keys.append(Key{it->published, it.key()});
        const qsizetype excess = keys.size() - kMaxRetired;
        // Brings the excess oldest keys to the front without sorting the rest: with three records
        // too many, keys 0 to 2 are the three to forget.
        std::nth_element(keys.begin(), keys.begin() + excess, keys.end(), [](const Key &a, const Key &b) {
            return earlierKey(a.published, a.id, b.published, b.id);
        });
        for (qsizetype i = 0; i < excess; ++i) {
            raisePrunedBefore(keys.at(i).published);
            m_retired.remove(keys.at(i).id);
            forgotten.insert(keys.at(i).id);
        }
    }
    qsizetype budget = m_items.size() - kMaxItems;
    bool dropped = false;
    if (budget > 0) {
        // Compacted in place, keeping the order.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            CommentQueueItem &item = m_items[i];
            // The walk starts at the oldest item. Pending items and the current one are not
            // dropped, so the queue can stay above kMaxItems: two over the limit with one item
            // that may go leaves it one over.
            if (budget > 0 && item.state != CommentPending && item.message.id != m_current) {
                raisePrunedBefore(item.message.published);
                forgotten.insert(item.message.id);
                --budget;
                dropped = true;
                continue;
            }
            if (kept != i)
                m_items[kept] = std::move(item);
            ++kept;
        }
        m_items.resize(kept);
    }
    // Ids forgotten in either step leave the history too, so showPrevious isn't stopped by them.
    if (!forgotten.isEmpty())
        m_history.removeIf([&forgotten](const QString &id) { return forgotten.contains(id); });
    if (dropped)
        rebuildIndex();
    return dropped;
}

// Pending comments are written whole under "items"; shown, skipped and stale ones go under "ids"
// without their text and are read back as retired. keepPending false writes ids alone.
QJsonObject CommentQueue::toJson(qint64 nowMs, bool keepPending) const
{
    QJsonArray items;
    QJsonArray ids;
    for (const CommentQueueItem &item : m_items) {
        // A nowMs of 0 turns the age test off.
        const bool stale = nowMs > 0 && item.message.published < nowMs - kKeepPendingMs;
        if (item.state != CommentPending || !keepPending || stale) {
            ids.append(idObject(item.message.id, item.state, item.message.published, item.shown));
            continue;
        }
        QJsonObject object = comments::commentToJson(item.message);
        object.insert(QStringLiteral("state"), comments::queueStateName(item.state));
        if (item.shown != 0)
            object.insert(QStringLiteral("shown"), item.shown);
        if (item.blocked)
            object.insert(QStringLiteral("blocked"), true);
        if (item.banned)
            object.insert(QStringLiteral("banned"), true);
        items.append(object);
    }
    // Oldest first, so that the same queue always writes the same document.
    QStringList retiredIds = m_retired.keys();
    std::sort(retiredIds.begin(), retiredIds.end(), [this](const QString &a, const QString &b) {
        return earlierKey(m_retired.value(a).published, a, m_retired.value(b).published, b);
    });
    for (const QString &id : std::as_const(retiredIds)) {
        const RetiredComment &entry = m_retired[id];
        ids.append(idObject(id, entry.state, entry.published, entry.shown));
    }
    return QJsonObject{{QStringLiteral("version"), 2},
                       {QStringLiteral("items"), items},
                       {QStringLiteral("ids"), ids},
                       {QStringLiteral("history"), QJsonArray::fromStringList(m_history)},
                       {QStringLiteral("current"), m_current},
                       {QStringLiteral("prunedBefore"), decimalText(m_prunedBefore)}};
}

// Builds the queue from stored data without relying on its order or completeness. Missing values
// take defaults, and the first of several items with the same id wins.
CommentQueue CommentQueue::fromJson(const QJsonObject &object)
{
    CommentQueue queue;
    QSet<QString> itemIds;
    const QJsonArray items = object.value(QLatin1String("items")).toArray();
    for (const QJsonValue &value : items) {
        if (queue.m_items.size() >= kMaxItems)
            break;
        const QJsonObject o = value.toObject();
        CommentQueueItem item;
        item.message = comments::commentFromJson(o);
        if (item.message.id.isEmpty() || itemIds.contains(item.message.id))
            continue;
        itemIds.insert(item.message.id);
        item.state = storedState(o.value(QLatin1String("state")));
        item.shown = std::max(0, o.value(QLatin1String("shown")).toInt());
        item.blocked = o.value(QLatin1String("blocked")).toBool();
        item.banned = o.value(QLatin1String("banned")).toBool();
        queue.m_items.append(std::move(item));
    }
    const QJsonArray ids = object.value(QLatin1String("ids")).toArray();
    for (const QJsonValue &value : ids) {
        // Both reading loops stop at their limit, so a longer document is cut off there.
        if (queue.m_retired.size() >= kMaxRetired)
            break;
        const QJsonObject o = value.toObject();
        const QString id = o.value(QLatin1String("id")).toString();
        // An id already read as a whole item gets no retired record, which keeps the two sets
        // apart.
        if (id.isEmpty() || itemIds.contains(id))
            continue;
        queue.m_retired.insert(id, RetiredComment{storedState(o.value(QLatin1String("state"))),
                                                  decimalValue(o.value(QLatin1String("published"))),
                                                  std::max(0, o.value(QLatin1String("shown")).toInt())});
    }
    // merge and showNext need sorted items, and the index needs their final positions, so the sort
    // comes first.
    std::stable_sort(queue.m_items.begin(), queue.m_items.end(),
                     [](const CommentQueueItem &a, const CommentQueueItem &b) { return earlier(a.message, b.message); });
    queue.rebuildIndex();
    QSet<QString> inHistory;
    const QJsonArray history = object.value(QLatin1String("history")).toArray();
    for (const QJsonValue &value : history) {
        const QString id = value.toString();
        // Drops repeats and ids that are neither queued nor retired, so each history entry refers
        // to a known comment.
        if (inHistory.contains(id) || !(itemIds.contains(id) || queue.m_retired.contains(id)))
            continue;
        inHistory.insert(id);
        queue.m_history.append(id);
    }
    const QString current = object.value(QLatin1String("current")).toString();
    // A retired record has no message, so only a whole item can become current.
    if (itemIds.contains(current))
        queue.m_current = current;
    // Without a stored value this is 0, which merge takes as no mark. Set before prune, which may
    // only raise it.
    queue.m_prunedBefore = decimalValue(object.value(QLatin1String("prunedBefore")));
    queue.prune();
    return queue;
}

} // namespace kelm
