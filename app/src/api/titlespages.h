// The titles pages under "/titles": a list of the title inputs and, per input, a form of its text
// fields and its presets, edited from a browser through SetText and the title preset functions.
// Every value put into a page is HTML-escaped. GUI thread, inside the HTTP request handler.
#pragma once

#include <QHttpServerResponse>
#include <QString>
#include <functional>

class QHttpServerRequest;

namespace kelm {

class Engine;

// The web language tag ("ko", "en" ...) and the CSS font-family stack of the UI language; the
// program gives its own, without them the pages are "en" in the browser's sans-serif.
struct WebPageLook
{
    std::function<QString()> language;
    std::function<QString()> fontStack;
};

bool isTitlesPath(const QString &path);
// A POST, or a preset link: the request runs functions, so it must pass the cross-site check.
bool titlesRequestRunsFunctions(const QHttpServerRequest &request);
QHttpServerResponse htmlResponse(const QString &page);
QString titlesHtmlPage(const QString &title, const QString &body, const WebPageLook &look = {});
QHttpServerResponse titlesPage(Engine &engine, const QHttpServerRequest &request, const WebPageLook &look = {});

} // namespace kelm
