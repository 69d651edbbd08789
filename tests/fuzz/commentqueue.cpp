// A stored super-chat queue document or a page of live-chat items. A JSON object is read as a
// queue document, written and read again, and its "items", read as a chat page, are merged
// into it; the queue must keep its bounds and its order.
#include "comments/livechatreader.h"
#include "core/commentqueue.h"
#include "fuzz/fuzzsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    const QJsonObject object = QJsonDocument::fromJson(vaskfuzz::bytesOf(data, size)).object();
    kelm::CommentQueue queue = kelm::CommentQueue::fromJson(object);
    queue = kelm::CommentQueue::fromJson(queue.toJson(1'800'000'000'000, true));
    bool ended = false;
    const QList<kelm::CommentMessage> page =
        kelm::comments::parseLiveChatMessages(object.value(QLatin1String("items")).toArray(), &ended);
    queue.merge(page, {QStringLiteral("spam")});
    queue.showNext();
    queue.showPrevious();
    queue.retireOlderThan(1'700'000'000'000);
    const QJsonObject written = queue.toJson(0, !ended);
    if (queue.items().size() > kelm::CommentQueue::kMaxItems + page.size()
        || queue.retired().size() > kelm::CommentQueue::kMaxRetired + kelm::CommentQueue::kMaxItems * 2
        || page.size() > kelm::comments::kMaxPageItems || written.isEmpty())
        std::abort();
    for (qsizetype i = 1; i < queue.items().size(); ++i) {
        const kelm::CommentMessage &a = queue.items().at(i - 1).message;
        const kelm::CommentMessage &b = queue.items().at(i).message;
        if (a.published > b.published || (a.published == b.published && !(a.id < b.id)))
            std::abort();
    }
    return 0;
}
