// Virtual hosts: pages and files an owner serves from memory under "https://<host>/". The page
// engine cannot answer https itself, so those addresses are carried by a URL scheme of our own
// (same host and path): start and navigate addresses are rewritten to it, and any other request
// for the host is redirected to it, so nothing for that host ever reaches the network.
// GUI thread only; the scheme is registered before QApplication exists.
#pragma once

#include "platform/webhost.h"

#include <QHash>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

namespace kelm::web {

inline constexpr char kVirtualHostScheme[] = "kelm-host";

void registerVirtualHostScheme();
// "https://<hostName>/..." becomes the same address under the virtual-host scheme; any other
// address, or an empty host name, is returned unchanged.
QUrl virtualHostUrl(const QUrl &url, const QString &hostName);

// What a request for one path is answered with: a body of at least one byte, or not found.
struct VirtualHostReply
{
    bool found = false;
    QByteArray body;
    QByteArray contentType;
};
VirtualHostReply answerVirtualHost(const platform::WebHostResourceHandler &handler, const QString &path);

// One per page profile (the engine allows one handler per scheme and profile); the pages of the
// profile enter their host names and remove them when they go. Pages of one profile may serve the
// same host name: the one that entered it last answers, until it goes.
class VirtualHostHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void setHost(const QString &hostName, const void *owner, const platform::WebHostResourceHandler &handler);
    void removeHost(const QString &hostName, const void *owner);
    // The handler that answers hostName now; empty when none.
    platform::WebHostResourceHandler handlerFor(const QString &hostName) const;
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    struct Entry
    {
        const void *owner;
        platform::WebHostResourceHandler handler;
    };
    QHash<QString, QList<Entry>> m_hosts;
};

// Sends every request of one page for "https://<hostName>/..." to the virtual-host scheme.
class VirtualHostRedirect : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    VirtualHostRedirect(const QString &hostName, QObject *parent);
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    QString m_hostName;
};

} // namespace kelm::web
