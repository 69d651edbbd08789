// The HTTP face of the switcher: function calls and the state document on "/api", the replay
// documents, and the pages and WebSockets other parts hang on it. GUI thread only, beside the
// engine; every request runs to completion there, but a call that goes on after it returned holds
// its reply, never the thread, until its completion comes.
#pragma once

#include "api/apilimits.h"
#include "api/titlespages.h"
#include "core/functioncall.h"
#include "core/functionresult.h"

#include <QHash>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QWebSocket;

namespace kelm {

class Engine;
struct HttpConnectionTable;
struct StateXmlReader;

// Loopback, link-local, IPv6 unique-local and the private IPv4 ranges.
bool isLocalNetworkAddress(const QHostAddress &address);

class ApiServer : public QObject
{
    Q_OBJECT

public:
    struct AccessSettings
    {
        bool lanOnly = true;
        QString username = QStringLiteral("admin");
        QString password; // empty: no login anywhere
        bool localWithoutLogin = true;
        QStringList noLoginPages; // section names, compared without letter case
    };

    using PageHandler = std::function<QHttpServerResponse(const QHttpServerRequest &)>;
    using WebSocketHandler = std::function<void(QWebSocket *)>;
    using LocalNetworkTest = std::function<bool(const QHostAddress &)>;

    static constexpr qint64 maxRequestBytes = 1024 * 1024; // headers and body of one request

    explicit ApiServer(Engine &engine, QObject *parent = nullptr);
    ~ApiServer() override;

    bool listen(const QString &bindAddress, quint16 port, QString *error = nullptr);
    quint16 port() const { return m_port; }
    Engine &engine() const { return m_engine; }
    void setAccess(const AccessSettings &access) { m_access = access; }
    const AccessSettings &access() const { return m_access; }
    // Tests replace the local-network test to play peers from other networks.
    void setLocalNetworkTest(LocalNetworkTest test) { m_isLocal = std::move(test); }
    // Applies to connections accepted from now on and to the next wait of those already open.
    void setLimits(const ApiLimits &limits);
    // The language and fonts of the pages the server builds itself (the titles pages).
    void setPageLook(WebPageLook look) { m_pageLook = std::move(look); }

    void addPage(const QString &path, const QString &section, PageHandler handler);
    // A page whose request runs a function: refused as well when a browser sends it for another
    // site, and never run for HEAD or OPTIONS.
    void addFunctionPage(const QString &path, const QString &section, PageHandler handler);
    void addWebSocket(const QString &path, const QString &section, WebSocketHandler handler);

    // Empty when the request may go on, else the refusal to send.
    std::optional<QHttpServerResponse> checkAccess(const QHttpServerRequest &request,
                                                   const QString &section) const;

    static FunctionCall parseCallQuery(const QString &query, bool *foundFunction = nullptr);
    static QString buildStateXml(const Engine &engine);
    static QString buildStateXml(const Engine &engine, const StateXmlReader &reader);

    // The Host header must name this machine: an IP literal, "localhost" or its host name.
    static bool isOwnHostHeader(const QByteArray &host);
    // An Origin header, when present, must be the origin the request was sent to.
    static bool isSameOrigin(const QByteArray &origin, const QByteArray &host);
    // A browser marks the request as sent for another site: Sec-Fetch-Site "cross-site" or
    // "same-site", or an Origin or Referer of another origin. Controllers send none of these.
    static bool isCrossSiteRequest(const QByteArray &fetchSite, const QByteArray &origin,
                                   const QByteArray &referer, const QByteArray &host);

private:
    // `held`, when given, receives the result of a function call that answers later; the
    // response is then what the call said at first.
    QHttpServerResponse answerApiRequest(const QHttpServerRequest &request, FunctionResult *held = nullptr);
    void routeApiRequest(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    // Writes the call's final answer when its completion comes, or what it said at first once
    // the time limit has passed.
    void holdApiReply(QHttpServerResponder &&responder, const FunctionResult &first);
    QHttpServerResponse answerReplayRequest(const QHttpServerRequest &request);
    std::optional<QHttpServerResponse> checkCommon(const QHttpServerRequest &request,
                                                   bool functionRoute) const;
    // The cross-site and method rules of a request that runs a function.
    std::optional<QHttpServerResponse> checkFunctionRequest(const QHttpServerRequest &request) const;
    // The request carries the API login (never true while no password is set).
    bool gaveApiPassword(const QHttpServerRequest &request) const;
    std::optional<QHttpServerResponse> checkLogin(const QHttpServerRequest &request,
                                                  bool exempt) const;
    void dispatchWebSockets();

    Engine &m_engine;
    QHttpServer m_http;
    QPointer<QTcpServer> m_socket;
    std::shared_ptr<HttpConnectionTable> m_connections;
    quint16 m_port = 0;
    AccessSettings m_access;
    QHash<QString, WebSocketHandler> m_webSockets;
    QHash<QString, QString> m_webSocketSections;
    LocalNetworkTest m_isLocal = isLocalNetworkAddress;
    WebPageLook m_pageLook;
};

} // namespace kelm
