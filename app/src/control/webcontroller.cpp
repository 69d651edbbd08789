/*
 * Serves the remote control pages over HTTP and runs shortcuts on request. The WebController
 * constructor registers the routes, and their handlers call the free functions here with the
 * server's engine, so a page shows the state at the time of the request. Pages start as templates:
 * loadWebTemplate fills in the fixed names and translates, and only then do shortcutsPage and
 * styleSheet insert their own data. Requests that name no existing shortcut or picture end in
 * notFoundResponse.
 */
#include "control/webcontroller.h"

#include "api/apiserver.h"
#include "core/engine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHttpServerRequest>
#include <QKeySequence>
#include <QUrlQuery>

namespace kelm::control {
namespace {

// Has to equal the context written out in the translate calls and in the text list, or the page
// texts would not be found.
const char kWebContext[] = "WebController";
const char kHtmlType[] = "text/html; charset=utf-8";
const char kTextType[] = "text/plain; charset=utf-8";

QHttpServerResponse htmlResponse(const QByteArray &page)
{
    return QHttpServerResponse(QByteArray(kHtmlType), page);
}

// Percent sequences are decoded; a missing item reads as an empty string, which the callers'
// number and key parsing then rejects.
QString queryItem(const QHttpServerRequest &request, const QString &name)
{
    return QUrlQuery(request.url()).queryItemValue(name, QUrl::FullyDecoded);
}

// How a shortcut's key reads on its button: controller names ("MIDI/CC/1/7") as stored, keyboard
// keys in the platform's own spelling.
QString shortcutKeyText(const QString &key)
{
    if (key.contains(QLatin1Char('/')))
        return key;
    return QKeySequence::fromString(key, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

} // namespace

QString webAppName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Web Controller") : name;
}

// Both services are called without a check, so translate must be set. A caller that replaces
// further placeholders needs no test for the empty result, as replacing in an empty array does
// nothing.
QByteArray loadWebTemplate(const QString &name, const WebPageServices &services)
{
    QFile file(QStringLiteral(":/web/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray page = file.readAll();
    page.replace("{{APP}}", webAppName().toHtmlEscaped().toUtf8());
    // Filled separately because this text belongs to the context "LivePen", while the pass below
    // looks in kWebContext only.
    page.replace("{{LIVEPEN}}", QCoreApplication::translate("LivePen", "라이브 펜").toHtmlEscaped().toUtf8());
    return services.translate(page, kWebContext);
}

// title and message come in already translated and are escaped here. The language and navigation
// placeholders stay in the text until the final translation pass.
QByteArray placeholderPage(const QString &title, const QString &message, const WebPageServices &services)
{
    // One arg call with three texts fills all places in a single pass, so a "%2" inside the
    // program name is not taken for a place to fill.
    const QString page = QStringLiteral(
        "<!doctype html><html lang=\"{{LANG}}\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1 - %2</title>"
        "<link rel=\"stylesheet\" href=\"/web/style.css\"></head><body><nav><a href=\"/\">{{tr:단축키}}</a>"
        "<a href=\"/controller\">{{tr:스위처}}</a><a href=\"/tally\">{{tr:탈리 조명}}</a></nav>"
        "<main><p class=\"empty\">%3</p></main></body></html>")
                             .arg(webAppName().toHtmlEscaped(), title.toHtmlEscaped(), message.toHtmlEscaped());
    return services.translate(page.toUtf8(), kWebContext);
}

// Each button carries the shortcut's position in the list, the number runShortcutResponse expects
// back. It is no lasting id: it fits only as long as the list keeps its order.
QByteArray shortcutsPage(const Engine &engine, const WebPageServices &services)
{
    QString buttons;
    for (qsizetype i = 0; i < engine.shortcuts.size(); ++i) {
        const Shortcut &shortcut = engine.shortcuts.at(i);
        // A function "Cut" with the value "2" reads "Cut 2"; without a value the name stands
        // alone.
        QString label = shortcut.function;
        if (!shortcut.value.isEmpty())
            label += QLatin1Char(' ') + shortcut.value;
        // The number is filled into its own piece first, and both texts go in with one call, so
        // that a "%1" in a key or value stays as it is.
        buttons += QStringLiteral("<button class=\"shortcut\" data-id=\"%1\">").arg(i)
                   + QStringLiteral("%1<small>%2</small></button>")
                         .arg(shortcutKeyText(shortcut.key).toHtmlEscaped(), label.toHtmlEscaped());
    }
    if (buttons.isEmpty())
        buttons = QStringLiteral("<p class=\"empty\">%1</p>")
                      .arg(QCoreApplication::translate("WebController", "등록된 단축키가 없습니다.").toHtmlEscaped());
    // Filled after the translation, so that no shortcut text is ever taken for a key to translate.
    QByteArray page = loadWebTemplate(QStringLiteral("index.html"), services);
    page.replace("{{SHORTCUTS}}", buttons.toUtf8());
    return page;
}

// A missing, non-numeric, negative or too large id is answered with 404 before anything runs.
QHttpServerResponse runShortcutResponse(Engine &engine, const QHttpServerRequest &request)
{
    bool number = false;
    const int id = queryItem(request, QStringLiteral("id")).toInt(&number);
    if (!number || id < 0 || id >= engine.shortcuts.size())
        return notFoundResponse();
    // A copy: the shortcut's function may replace the list.
    const Shortcut shortcut = engine.shortcuts.at(id);
    const FunctionResult result = engine.executeShortcut(shortcut, OriginApi);
    // The function's message is the body either way; only the status, 200 or 500, tells success
    // from failure.
    return QHttpServerResponse(QByteArray(kTextType), result.message.toUtf8(),
                               result.ok ? QHttpServerResponse::StatusCode::Ok
                                         : QHttpServerResponse::StatusCode::InternalServerError);
}

// An unset provider, a missing or malformed key and an input without a picture all give the same
// 404.
QHttpServerResponse thumbnailResponse(const std::function<QImage(const QUuid &)> &provider,
                                      const QHttpServerRequest &request)
{
    if (!provider)
        return notFoundResponse();
    const QUuid key = keyFromQuery(request);
    if (key.isNull())
        return notFoundResponse();
    const QImage picture = provider(key);
    if (picture.isNull())
        return notFoundResponse();
    // The aspect ratio is kept, so 1920 x 1080 becomes 256 x 144 and 1440 x 1080 becomes 192 x
    // 144; smaller pictures are enlarged. JPEG holds no transparency, hence the format without
    // alpha.
    const QImage thumbnail = picture.scaled(256, 144, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (thumbnail.save(&buffer, "JPG", 75))
        return QHttpServerResponse(QByteArray("image/jpeg"), bytes);
    // A failed JPEG attempt may have written some bytes. Both the array and the buffer's position
    // have to go back to the start, or the PNG would not begin at byte 0.
    bytes.clear();
    buffer.seek(0);
    thumbnail.save(&buffer, "PNG");
    return QHttpServerResponse(QByteArray("image/png"), bytes);
}

QUuid keyFromQuery(const QHttpServerRequest &request)
{
    return QUuid::fromString(queryItem(request, QStringLiteral("key")));
}

QHttpServerResponse notFoundResponse()
{
    return QHttpServerResponse(QByteArray(kTextType), QByteArray("Not found"),
                               QHttpServerResponse::StatusCode::NotFound);
}

// The handlers capture this, so they must not run once the controller is gone. Both functions in
// services have to be set, as they are called unchecked.
WebController::WebController(ApiServer &server, WebPageServices services, QObject *parent)
    : QObject(parent), m_server(server), m_services(std::move(services))
{
    const QString shortcuts = QStringLiteral("Shortcuts");
    const QString controller = QStringLiteral("Controller");
    const QString tally = QStringLiteral("Tally");
    m_server.addPage(QStringLiteral("/"), shortcuts, [this](const QHttpServerRequest &) {
        return htmlResponse(shortcutsPage(m_server.engine(), m_services));
    });
    m_server.addFunctionPage(QStringLiteral("/shortcut"), shortcuts, [this](const QHttpServerRequest &request) {
        return runShortcutResponse(m_server.engine(), request);
    });
    m_server.addPage(QStringLiteral("/controller"), controller, [this](const QHttpServerRequest &) {
        return htmlResponse(loadWebTemplate(QStringLiteral("controller.html"), m_services));
    });
    // The provider is looked up at each request, so it can be set or replaced after construction.
    m_server.addPage(QStringLiteral("/thumbnail"), controller, [this](const QHttpServerRequest &request) {
        return thumbnailResponse(thumbnailProvider, request);
    });
    // tallyPage is empty when the key is missing or names no input; the visitor then gets the list
    // to choose from.
    const auto tallyPages = [this](const QHttpServerRequest &request) {
        const Engine &engine = m_server.engine();
        const QByteArray page = tallyPage(engine, keyFromQuery(request), m_services);
        return htmlResponse(page.isEmpty() ? tallyListPage(engine, m_services) : page);
    };
    // Registered with and without the trailing slash, so that either spelling of the address
    // reaches the page.
    m_server.addPage(QStringLiteral("/tally"), tally, tallyPages);
    m_server.addPage(QStringLiteral("/tally/"), tally, tallyPages);
    // A poll expects a script, so an unknown key gets 404 here and not the list of inputs.
    const auto tallyUpdate = [this](const QHttpServerRequest &request) {
        const QByteArray script = tallyUpdateScript(m_server.engine(), keyFromQuery(request));
        if (script.isEmpty())
            return notFoundResponse();
        return QHttpServerResponse(QByteArray("text/javascript; charset=utf-8"), script);
    };
    m_server.addPage(QStringLiteral("/tallyupdate"), tally, tallyUpdate);
    m_server.addPage(QStringLiteral("/tallyupdate/"), tally, tallyUpdate);
    m_server.addPage(QStringLiteral("/ravedir"), QStringLiteral("RaveDIR"), [this](const QHttpServerRequest &) {
        return htmlResponse(placeholderPage(QStringLiteral("RaveDIR"),
                                            QCoreApplication::translate("WebController", "RaveDIR(출력 영상 보기)은 아직 제공되지 않습니다."),
                                            m_services));
    });
    m_server.addPage(QStringLiteral("/web/style.css"), QString(), [this](const QHttpServerRequest &) {
        return QHttpServerResponse(QByteArray("text/css; charset=utf-8"), styleSheet(m_server.engine()));
    });
}

// The colours are read from the settings on each call, so a change shows when the sheet is next
// loaded.
QByteArray WebController::styleSheet(const Engine &engine) const
{
    const QColor program = engine.settings().displayOutputColour;
    const QColor preview = engine.settings().displayPreviewColour;
    QByteArray sheet = loadWebTemplate(QStringLiteral("style.css"), m_services);
    // name() gives "#rrggbb", for example "#ff0000" for pure red, which CSS takes as it is. The
    // closing braces are part of the search text, so "{{PROGRAM}}" does not touch
    // "{{PROGRAM_TEXT}}" and the order of the replacements is free.
    sheet.replace("{{PROGRAM}}", program.name().toLatin1());
    sheet.replace("{{PREVIEW}}", preview.name().toLatin1());
    sheet.replace("{{PROGRAM_TEXT}}", m_services.textColour(program).name().toLatin1());
    sheet.replace("{{PREVIEW_TEXT}}", m_services.textColour(preview).name().toLatin1());
    return sheet;
}

} // namespace kelm::control
