// The one object the page sees over its web channel. The channel publishes every public method
// and signal of an object, so this one has only postMessage of its own, and refuses the
// deferred deletion that the channel would otherwise offer the page.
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
