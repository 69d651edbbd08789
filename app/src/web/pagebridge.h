// The one object the page sees over its web channel. The channel publishes every public method
// and signal of an object, so this one has only postMessage of its own. QObject's deleteLater
// comes with it: the channel refuses it for registered objects, and the object refuses any
// deferred deletion itself as well, so no page can take the bridge away.
#pragma once

#include <QObject>
#include <functional>

namespace kelm::web {

class PageBridge : public QObject
{
    Q_OBJECT
public:
    PageBridge(std::function<void(const QString &)> onMessage, QObject *parent);
    Q_INVOKABLE void postMessage(const QString &message);

protected:
    bool event(QEvent *event) override;

private:
    std::function<void(const QString &)> m_onMessage;
};

} // namespace kelm::web
