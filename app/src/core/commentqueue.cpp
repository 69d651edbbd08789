#include "core/commentqueue.h"

#include <algorithm>

namespace kelm {
namespace {

bool earlier(const CommentMessage &a, const CommentMessage &b)
{
    return a.publishedMs != b.publishedMs ? a.publishedMs < b.publishedMs : a.id < b.id;
}

} // namespace

namespace comments {

bool matchesBannedWord(const CommentMessage &message, const QStringList &banned)
{
    return std::any_of(banned.cbegin(), banned.cend(), [&message](const QString &word) {
        return !word.isEmpty() && (message.text.contains(word, Qt::CaseInsensitive)
                                   || message.author.contains(word, Qt::CaseInsensitive));
    });
}

bool matchesFilter(const CommentMessage &message, int filter)
{
    const bool paidOrMember = message.kind >= 1 && message.kind <= 5;
    switch (filter) {
    case 1:
        return paidOrMember || message.isOwner || message.isModerator || message.isMember || message.isVerified;
    case 2:
        return message.kind == 1 || message.kind == 2;
    default:
        return true;
    }
}

} // namespace comments

int CommentQueue::merge(const QList<CommentMessage> &messages, const QStringList &banned)
{
    int added = 0;
    for (const CommentMessage &message : messages) {
        if (message.id.isEmpty() || m_index.contains(message.id))
            continue;
        CommentQueueItem item;
        item.message = message;
        item.banned = comments::matchesBannedWord(message, banned);
        const auto at = std::upper_bound(m_items.begin(), m_items.end(), message,
                                         [](const CommentMessage &m, const CommentQueueItem &i) { return earlier(m, i.message); });
        m_items.insert(at, item);
        rebuildIndex(); // later messages of this batch must see this id
        ++added;
    }
    if (added > 0)
        prune();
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

bool CommentQueue::waiting(const CommentQueueItem &item) const
{
    return item.state == CommentPending && !item.blocked && !item.banned;
}

void CommentQueue::markShown(int index)
{
    CommentQueueItem &item = m_items[index];
    ++item.shown;
    item.state = CommentShown;
    m_current = item.message.id;
    m_history.removeAll(m_current);
    m_history.append(m_current);
}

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

QString CommentQueue::showById(const QString &id)
{
    const int i = indexOf(id);
    if (i < 0)
        return QString();
    markShown(i);
    return m_current;
}

QString CommentQueue::showPrevious()
{
    const qsizetype at = m_history.indexOf(m_current);
    if (at <= 0)
        return QString();
    const QString before = m_history.at(at - 1);
    const int i = indexOf(before);
    if (i < 0)
        return QString();
    ++m_items[i].shown; // history keeps its order, so another call walks further back
    m_current = before;
    return m_current;
}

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

int CommentQueue::shownCount() const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(), [](const CommentQueueItem &item) { return item.state == CommentShown; }));
}

void CommentQueue::rebuildIndex()
{
    m_index.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_index.insert(m_items.at(i).message.id, i);
}

void CommentQueue::prune()
{
    qsizetype budget = m_items.size() - kMaxItems;
    if (budget <= 0)
        return;
    for (auto it = m_items.begin(); it != m_items.end() && budget > 0;) {
        if (it->state != CommentPending && it->message.id != m_current) {
            m_history.removeAll(it->message.id);
            it = m_items.erase(it);
            --budget;
        } else {
            ++it;
        }
    }
    rebuildIndex();
}

} // namespace kelm
