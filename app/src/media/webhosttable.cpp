/*
 * Keeps one table from input key to a guarded pointer, so an entry whose host was deleted reads as
 * null instead of dangling.
 */
#include "media/webhosttable.h"

#include <QHash>
#include <QPointer>

namespace kelm::media {

namespace {

QHash<QUuid, QPointer<platform::WebHost>> &hosts()
{
    static QHash<QUuid, QPointer<platform::WebHost>> table;
    return table;
}

} // namespace

QString webInputProfileFolder(const InputItem &item)
{
    return QStringLiteral("WebView2/inputs/") + item.key.toString(QUuid::WithoutBraces);
}

void registerWebHost(const InputItem &item, platform::WebHost *host)
{
    hosts().insert(item.key, host);
}

platform::WebHost *webHostForInput(const QUuid &key)
{
    return hosts().value(key).data();
}

void unregisterWebHost(const QUuid &key, platform::WebHost *host)
{
    const auto entry = hosts().constFind(key);
    if (entry == hosts().constEnd())
        return;
    // An entry whose host is already gone is erased whichever host asks, since it no longer leads
    // to a page.
    if (!entry->isNull() && entry->data() != host)
        return;
    hosts().erase(entry);
}

} // namespace kelm::media
