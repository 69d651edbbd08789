/*
 * Passes each page message straight to the callback given at construction, which must not be
 * empty, and swallows deferred deletion while other events go to QObject.
 */
#include "web/pagebridge.h"

#include <QEvent>

namespace kelm::web {

PageBridge::PageBridge(std::function<void(const QString &)> onMessage, QObject *parent)
    : QObject(parent), m_onMessage(std::move(onMessage))
{
}

void PageBridge::postMessage(const QString &message)
{
    m_onMessage(message);
}

bool PageBridge::event(QEvent *event)
{
    // Only its owner deletes it, directly.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

} // namespace kelm::web
