#include "media/webhosttable.h"

#include "core/inputitem.h"
#include "platform/webhost.h"

#include <QHash>
#include <QPointer>

namespace kelm::media {

namespace {

// Dead entries stay until replaced or removed; lookups check that the host still lives.
QHash<QUuid, QPointer<platform::WebHost>> &hostTable()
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
    hostTable().insert(item.key, host);
}

platform::WebHost *webHostForInput(const QUuid &key)
{
    return hostTable().value(key).data();
}

void unregisterWebHost(const QUuid &key, platform::WebHost *host)
{
    auto &table = hostTable();
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return;
    if (it->data() && it->data() != host)
        return;
    table.remove(key);
}

} // namespace kelm::media
