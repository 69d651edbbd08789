/*
 * Answers requests for a virtual host from memory. A request for the https address is mapped by
 * virtualHostUrl and redirected, then arrives at requestStarted under the scheme registered here,
 * where the host's handler is looked up and its bytes become the reply. The host table is keyed by
 * lower-case name, and each name holds a list of owners whose last entry answers.
 */
#include "web/virtualhost.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace kelm::web {

void registerVirtualHostScheme()
{
    // An unknown scheme comes back with an empty name, so only a repeated call returns here.
    if (QWebEngineUrlScheme::schemeByName(kVirtualHostScheme).name() == kVirtualHostScheme)
        return;
    QWebEngineUrlScheme scheme(kVirtualHostScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure like the https origin it stands for (media devices, workers and worklets need it).
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl virtualHostUrl(const QUrl &url, const QString &hostName)
{
    if (hostName.isEmpty() || url.scheme() != QLatin1String("https")
        || url.host().compare(hostName, Qt::CaseInsensitive) != 0)
        return url;
    QUrl mapped(url);
    mapped.setScheme(QString::fromLatin1(kVirtualHostScheme));
    // Host syntax has no port, so an explicit one is dropped; path, query and fragment stay.
    mapped.setPort(-1);
    return mapped;
}

VirtualHostReply answerVirtualHost(const platform::WebHostResourceHandler &handler, const QString &path)
{
    // The type sent when the handler sets none.
    QString contentType = QStringLiteral("text/plain");
    VirtualHostReply reply;
    reply.body = handler ? handler(path, &contentType) : QByteArray();
    reply.found = !reply.body.isEmpty();
    reply.contentType = contentType.toUtf8();
    return reply;
}

void VirtualHostHandler::setHost(const QString &hostName, const void *owner,
                                 const platform::WebHostResourceHandler &handler)
{
    // Removing first keeps one entry per owner and moves an owner that enters again to the end,
    // where it answers.
    removeHost(hostName, owner);
    m_hosts[hostName.toLower()].append(Entry{owner, handler});
}

void VirtualHostHandler::removeHost(const QString &hostName, const void *owner)
{
    const auto host = m_hosts.find(hostName.toLower());
    if (host == m_hosts.end())
        return;
    host->removeIf([owner](const Entry &entry) { return entry.owner == owner; });
    // An empty list must not stay, because handlerFor calls last() on whatever list it finds.
    if (host->isEmpty())
        m_hosts.erase(host);
}

platform::WebHostResourceHandler VirtualHostHandler::handlerFor(const QString &hostName) const
{
    const auto host = m_hosts.constFind(hostName.toLower());
    return host == m_hosts.constEnd() ? platform::WebHostResourceHandler() : host->last().handler;
}

void VirtualHostHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const platform::WebHostResourceHandler handler = handlerFor(url.host());
    if (!handler) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The handler gets the path decoded, so %20 arrives as a space, and without the query.
    const VirtualHostReply reply = answerVirtualHost(handler, url.path(QUrl::FullyDecoded));
    if (!reply.found) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The job reads the device after this returns; it is deleted with the job.
    auto *body = new QBuffer(job);
    body->setData(reply.body);
    body->open(QIODevice::ReadOnly);
    job->reply(reply.contentType, body);
}

VirtualHostRedirect::VirtualHostRedirect(const QString &hostName, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent), m_hostName(hostName)
{
}

void VirtualHostRedirect::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // An address already under the virtual scheme is not https and maps to itself, so a redirected
    // request passes and cannot loop.
    const QUrl mapped = virtualHostUrl(info.requestUrl(), m_hostName);
    if (mapped != info.requestUrl())
        info.redirect(mapped);
}

} // namespace kelm::web
