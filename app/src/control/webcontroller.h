// A small remote control on the HTTP API server for phones, tablets and other computers: the
// shortcut buttons, the switcher page (which drives the production through "/api" itself), input
// thumbnails, per-input tally pages and the shared style sheet. Pages are ":/web/" resources with
// a few placeholders filled here. GUI thread: every route runs where the API server answers.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHttpServerResponse>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUuid>
#include <functional>

class QHttpServerRequest;

namespace kelm {
class ApiServer;
class Engine;
} // namespace kelm

namespace kelm::control {

// What the pages take from the program's language and theme: main hands in its own rules.
struct WebPageServices
{
    // Fills "{{tr:…}}", "{{trjs:…}}" and "{{LANG}}" of a UTF-8 page in a translation context.
    std::function<QByteArray(const QByteArray &page, const char *context)> translate;
    // The text colour that reads on a background (white, or near-black on light colours).
    std::function<QColor(const QColor &background)> textColour;
};

// QCoreApplication::applicationName, or "Web Controller" when it is empty.
QString webAppName();
// ":/web/<name>" with "{{APP}}" and "{{LIVEPEN}}" filled and the page translated; empty when the
// resource cannot be opened.
QByteArray loadWebTemplate(const QString &name, const WebPageServices &services);
// A page with the navigation bar and one message paragraph.
QByteArray placeholderPage(const QString &title, const QString &message, const WebPageServices &services);
QByteArray shortcutsPage(const Engine &engine, const WebPageServices &services);
// The shortcut at position "id" of the request's query, run with the API's origin.
QHttpServerResponse runShortcutResponse(Engine &engine, const QHttpServerRequest &request);
// The input named by "key" scaled into 256 x 144, as JPEG (PNG when JPEG cannot be written).
QHttpServerResponse thumbnailResponse(const std::function<QImage(const QUuid &)> &provider,
                                      const QHttpServerRequest &request);
// The query item "key" read as a key; null when missing or not a key.
QUuid keyFromQuery(const QHttpServerRequest &request);
// 404 "Not found" as plain text.
QHttpServerResponse notFoundResponse();

// The tally pages: the list of inputs, one input's full-screen page (empty when the key names no
// input) and the colour answer its polls get (empty likewise).
QByteArray tallyListPage(const Engine &engine, const WebPageServices &services);
QByteArray tallyPage(const Engine &engine, const QUuid &key, const WebPageServices &services);
QByteArray tallyUpdateScript(const Engine &engine, const QUuid &key);

class WebController : public QObject
{
    Q_OBJECT

public:
    // Adds every route of the pages to the server, which must outlive this object.
    WebController(ApiServer &server, WebPageServices services, QObject *parent = nullptr);

    // The style sheet with the operator's tally colours and their text colours.
    QByteArray styleSheet(const Engine &engine) const;

    // The current picture of an input; main sets it to the media cache's latest. Empty: no
    // thumbnails.
    std::function<QImage(const QUuid &)> thumbnailProvider;

private:
    ApiServer &m_server;
    WebPageServices m_services;
};

} // namespace kelm::control
