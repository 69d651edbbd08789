/*
 * Serves the drawing page for telestrator inputs: page, script, style and preview pictures over
 * HTTP, the drawing over a WebSocket. Messages from a browser pass through handleMessage into the
 * input's livepen document. In the other direction, sendUpdates compares the document with what
 * each client was last sent and sends the differences. Previews are made on request: frameResponse
 * notes the wish and returns the last picture, refreshFrames collects the wishes, and encodeFrame
 * fills the store on a pool thread. That store is shared between threads and guarded by its mutex.
 */
#include "control/livepenweb.h"

#include "api/apiserver.h"
#include "core/engine.h"
#include "livepen/livepenmodule.h"
#include "livepen/vocabulary.h"
#include "core/corelog.h"
#include "platform/threadguard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QThreadPool>
#include <QUrlQuery>
#include <QWebSocket>
#include <cmath>

namespace kelm::control {
namespace {

// The page name under which all the paths below and the socket are registered with the server.
const QString kPage = QStringLiteral("Telestrator");

// Shortens the numbers in the JSON: with scale 10000, 0.123456 becomes 0.1235.
double rounded(double value, double scale)
{
    return std::round(value * scale) / scale;
}

// Anything but a finite number, a missing key included, becomes the fallback, so no text or
// infinity from a message reaches a document.
double finiteOr(const QJsonValue &value, double fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    return std::isfinite(number) ? number : fallback;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Falls back to 16:9 while the output has no height, which also avoids a division by zero.
double outputAspect(const Engine &engine)
{
    const QSize size = engine.settings().displayOutputSize;
    return size.height() < 1 ? 16.0 / 9.0 : double(size.width()) / size.height();
}

// Describes a stroke with its points from index `from` on, as one flat list of x, y and pressure:
// two points make six numbers. A `from` of 0 means the whole stroke and leaves the "from" key out.
// With `from` equal to the number of points the list is empty and just the properties are sent,
// such as the opacity at `now`.
QJsonObject strokeJson(const livepen::Stroke &stroke, qsizetype from, const QString &tag, qint64 now)
{
    QJsonObject object{
        {QStringLiteral("id"), stroke.id},
        {QStringLiteral("tool"), livepen::toolName(stroke.tool)},
        {QStringLiteral("c"), stroke.colour.name(QColor::HexArgb)},
        {QStringLiteral("w"), double(stroke.width)},
        {QStringLiteral("pr"), stroke.pressure},
        {QStringLiteral("sm"), stroke.smoothing},
        {QStringLiteral("f"), stroke.finished},
        {QStringLiteral("o"), rounded(stroke.opacityAt(now), 1000)},
    };
    if (!tag.isEmpty())
        object.insert(QStringLiteral("sid"), tag);
    if (from > 0)
        object.insert(QStringLiteral("from"), qint64(from));
    QJsonArray points;
    for (qsizetype i = from; i < stroke.points.size(); ++i) {
        const livepen::Point &p = stroke.points.at(i);
        points.append(rounded(p.x, 10000));
        points.append(rounded(p.y, 10000));
        points.append(rounded(p.pressure, 1000));
    }
    object.insert(QStringLiteral("pts"), points);
    return object;
}

// Runs on a pool thread and holds the store by shared_ptr, so it can finish after the LivePenWeb
// is gone. Scaling and compression happen without the lock, which is taken just to put the result
// in place and clear `encoding`, so that the next picture may be encoded.
void encodeFrame(const std::shared_ptr<LivePenWeb::Store> &store, const QUuid &key, int width, const QImage &picture,
                 qint64 pictureKey)
{
    // Keeps the picture's proportions: a width of 640 for a 1920 by 1080 picture gives a height of
    // 360. Both limits of 1 guard against empty or extremely flat pictures.
    const int height = std::max(1, int(std::lround(double(width) * picture.height() / std::max(picture.width(), 1))));
    QImage scaled(width, height, QImage::Format_RGB32);
    // JPEG has no transparency, so transparent parts of the picture come out black.
    scaled.fill(Qt::black);
    {
        // The painter lives in its own block because it must have finished with the image before
        // the image is saved.
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, width, height), picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, "JPG", 72);
    QMutexLocker lock(&store->mutex);
    LivePenWeb::Frame &frame = store->frames[key];
    frame.jpeg = bytes;
    frame.sourceKey = pictureKey;
    frame.encoding = false;
}

} // namespace

// Replies must not be cached, since the frame and the pages change under the same address, and the
// browser must keep to the given content type.
QHttpServerResponse livePenResponse(const QByteArray &contentType, const QByteArray &body,
                                    QHttpServerResponse::StatusCode status)
{
    QHttpServerResponse response(contentType, body, status);
    response.addHeader("Cache-Control", "no-store");
    response.addHeader("X-Content-Type-Options", "nosniff");
    return response;
}

// The frame timer runs from the start, because pictures may be requested over HTTP without a
// socket. The update timer is only set up here; acceptClient starts it and dropClient stops it
// with the last client.
LivePenWeb::LivePenWeb(ApiServer &server, WebPageServices services)
    : m_server(server), m_engine(server.engine()), m_services(std::move(services)), m_store(std::make_shared<Store>())
{
    const auto page = [this](const QHttpServerRequest &request) { return pageResponse(request); };
    for (const char *path : {"/livepen", "/livepen/", "/telestrator", "/telestrator/"})
        m_server.addPage(QLatin1String(path), kPage, page);
    m_server.addPage(QStringLiteral("/livepen/app.js"), kPage, [this](const QHttpServerRequest &) {
        return livePenResponse("text/javascript; charset=utf-8", loadWebTemplate(QStringLiteral("livepen.js"), m_services));
    });
    m_server.addPage(QStringLiteral("/livepen/style.css"), kPage, [this](const QHttpServerRequest &) {
        return livePenResponse("text/css; charset=utf-8", loadWebTemplate(QStringLiteral("livepen.css"), m_services));
    });
    m_server.addPage(QStringLiteral("/livepen/frame.jpg"), kPage,
                     [this](const QHttpServerRequest &request) { return frameResponse(request); });
    m_server.addWebSocket(QStringLiteral("/livepen/ws"), kPage, [this](QWebSocket *socket) { acceptClient(socket); });
    m_updateTimer.setInterval(40);
    connect(&m_updateTimer, &QTimer::timeout, this, &LivePenWeb::sendUpdates);
    m_frameTimer.setInterval(150);
    connect(&m_frameTimer, &QTimer::timeout, this, &LivePenWeb::refreshFrames);
    m_frameTimer.start();
    connect(&m_engine, &Engine::inputsChanged, this, &LivePenWeb::checkInputs);
}

LivePenWeb::~LivePenWeb()
{
    for (Client &client : m_clients) {
        if (client.socket) {
            // Disconnected before the close, whose disconnected signal would otherwise call
            // dropClient and erase from m_clients in the middle of this loop.
            client.socket->disconnect(this);
            client.socket->close(QWebSocketProtocol::CloseCodeNormal);
            client.socket->deleteLater();
        }
    }
    m_clients.clear();
    m_updateTimer.stop();
    m_frameTimer.stop();
}

// A "key" that parses wins, and "input" is looked at only when there is none. The result is null
// unless it is a telestrator, so callers need no check of their own for the kind of input.
QUuid LivePenWeb::resolveKey(const QUrl &url) const
{
    const QUrlQuery query(url);
    QUuid key = QUuid::fromString(query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded));
    if (key.isNull() && query.hasQueryItem(QStringLiteral("input")))
        key = m_engine.resolveInput(query.queryItemValue(QStringLiteral("input"), QUrl::FullyDecoded));
    return livepen::isTelestrator(m_engine.findInput(key)) ? key : QUuid();
}

QList<QUuid> LivePenWeb::telestratorKeys() const
{
    QList<QUuid> keys;
    for (const InputItem &input : m_engine.state().inputs) {
        if (livepen::isTelestrator(&input))
            keys.append(input.key);
    }
    return keys;
}

QHttpServerResponse LivePenWeb::pageResponse(const QHttpServerRequest &request) const
{
    QUuid key = resolveKey(request.url());
    if (key.isNull()) {
        const QList<QUuid> keys = telestratorKeys();
        // A lone telestrator opens without a choice. An address that names a key which no longer
        // fits gets the list instead, so an old link does not silently draw on another input.
        if (keys.size() == 1 && !QUrlQuery(request.url()).hasQueryItem(QStringLiteral("key")))
            key = keys.constFirst();
    }
    return livePenResponse("text/html; charset=utf-8", key.isNull() ? inputListPage() : penPage(key));
}

QByteArray LivePenWeb::penPage(const QUuid &key) const
{
    QByteArray page = loadWebTemplate(QStringLiteral("livepen.html"), m_services);
    const InputItem *input = m_engine.findInput(key);
    const QString title = input ? QStringLiteral("%1 %2").arg(m_engine.inputNumber(key)).arg(input->title) : QString();
    const QSize size = m_engine.settings().displayOutputSize;
    const double aspect = size.height() < 1 ? 16.0 / 9.0 : double(size.width()) / size.height();
    page.replace("{{KEY}}", key.toString(QUuid::WithoutBraces).toUtf8());
    page.replace("{{NAME}}", livepen::displayName().toHtmlEscaped().toUtf8());
    // The title is free text and goes into HTML, so it is escaped first.
    page.replace("{{TITLE}}", title.toHtmlEscaped().toUtf8());
    page.replace("{{ASPECT}}", QByteArray::number(aspect, 'g', 6));
    return page;
}

QByteArray LivePenWeb::inputListPage() const
{
    const QString name = livepen::displayName().toHtmlEscaped();
    QString links;
    for (const QUuid &key : telestratorKeys()) {
        const InputItem *input = m_engine.findInput(key);
        // The title is filled in last, so a "%2" inside it is not taken for a place to fill.
        links += QStringLiteral("<a class=\"pick\" href=\"/livepen/?key=%1\"><b>%2</b> %3</a>")
                     .arg(key.toString(QUuid::WithoutBraces))
                     .arg(m_engine.inputNumber(key))
                     .arg(input ? input->title.toHtmlEscaped() : QString());
    }
    if (links.isEmpty()) {
        // The one arg() fills both places of %1 in the sentence with the same name.
        links = QStringLiteral("<p class=\"empty\">%1</p>")
                    .arg(QCoreApplication::translate("WebController", "%1 입력이 없습니다. VASK에서 입력 추가 > %1을(를) 먼저 추가하세요.")
                             .arg(livepen::displayName())
                             .toHtmlEscaped());
    }
    const QString app = webAppName().toHtmlEscaped();
    // All four texts go in with a single arg() call, so a "%1" in an input's title, which is part
    // of the links, stays as it is.
    const QString page =
        QStringLiteral("<!doctype html><html lang=\"{{LANG}}\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title>"
                       "<link rel=\"stylesheet\" href=\"/livepen/style.css\"></head><body class=\"list\">"
                       "<header class=\"brand\"><span class=\"mark\">%2</span>%1</header><main><h1>%3</h1>%4</main></body></html>")
            .arg(name, app.left(1), QCoreApplication::translate("WebController", "그릴 입력을 고르세요").toHtmlEscaped(), links);
    // Translated before any title goes in would be better still; the texts here hold no "{{".
    return m_services.translate ? m_services.translate(page.toUtf8(), "WebController") : page.toUtf8();
}

// Does no encoding itself. The request time it stores is what makes refreshFrames produce pictures
// for this input, so the first request normally gets an empty 204 reply and a later one the JPEG.
QHttpServerResponse LivePenWeb::frameResponse(const QHttpServerRequest &request)
{
    const QUuid key = resolveKey(request.url());
    if (key.isNull())
        return livePenResponse("text/plain; charset=utf-8", "Not found", QHttpServerResponse::StatusCode::NotFound);
    bool parsed = false;
    const int wanted = QUrlQuery(request.url()).queryItemValue(QStringLiteral("w")).toInt(&parsed);
    QByteArray bytes;
    {
        QMutexLocker lock(&m_store->mutex);
        Frame &frame = m_store->frames[key];
        frame.requestedAt = QDateTime::currentMSecsSinceEpoch();
        // A width out of range is moved to the nearest limit, so w=100 gives 320; without a number
        // the stored width stays.
        if (parsed)
            frame.width = std::clamp(wanted, 320, 1920);
        bytes = frame.jpeg;
    }
    if (bytes.isEmpty())
        return livePenResponse("text/plain; charset=utf-8", QByteArray(), QHttpServerResponse::StatusCode::NoContent);
    return livePenResponse("image/jpeg", bytes);
}

// Encodes for inputs asked about in the last 3 seconds, one picture at a time for each, and
// forgets inputs not asked about for 30 seconds. The jobs are gathered first so that frameProvider
// is called without the lock held.
void LivePenWeb::refreshFrames()
{
    if (!frameProvider)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QList<std::pair<QUuid, int>> jobs;
    {
        QMutexLocker lock(&m_store->mutex);
        for (auto it = m_store->frames.begin(); it != m_store->frames.end();) {
            if (now - it->requestedAt > 30000) {
                it = m_store->frames.erase(it);
                continue;
            }
            if (now - it->requestedAt < 3000 && !it->encoding)
                jobs.append({it.key(), it->width});
            ++it;
        }
    }
    for (const auto &[key, width] : std::as_const(jobs)) {
        const QImage picture = frameProvider(key);
        const qint64 pictureKey = picture.isNull() ? 0 : picture.cacheKey();
        QMutexLocker lock(&m_store->mutex);
        Frame &frame = m_store->frames[key];
        // With no picture the old JPEG is removed too, so frameResponse answers 204 and not with a
        // stale image.
        if (picture.isNull()) {
            frame.jpeg.clear();
            frame.sourceKey = 0;
        } else if (pictureKey != frame.sourceKey || frame.jpeg.isEmpty()) {
            // Set before the lock is released, so the next timer round does not start a second job
            // for this input.
            frame.encoding = true;
            lock.unlock();
            QThreadPool::globalInstance()->start(platform::guarded(
                lcProgram(), "live pen page",
                [store = m_store, key = key, width = width, copy = picture.copy(), pictureKey] {
                    encodeFrame(store, key, width, copy, pictureKey);
                }));
        }
    }
}

// Sent once, on connection: the choices and factors that do not depend on the pen's current
// settings, which stateJson carries.
QByteArray LivePenWeb::helloJson(const Client &client, int number) const
{
    QJsonArray palette;
    for (const QColor &colour : livepen::palette())
        palette.append(colour.name(QColor::HexRgb));
    QJsonArray fades;
    for (int seconds : livepen::fadeChoices())
        fades.append(seconds);
    return compact(QJsonObject{
        {QStringLiteral("t"), QStringLiteral("hello")},
        {QStringLiteral("key"), client.input.toString(QUuid::WithoutBraces)},
        {QStringLiteral("client"), number},
        {QStringLiteral("palette"), palette},
        {QStringLiteral("fades"), fades},
        {QStringLiteral("aspect"), outputAspect(m_engine)},
        {QStringLiteral("highlighterAlpha"), 0.42},
        {QStringLiteral("highlighterWidth"), 3},
        {QStringLiteral("eraserWidth"), 2.5},
    });
}

// sendUpdates compares this text with the last one sent, so it must hold nothing that changes by
// itself, such as a time. When the input is gone, only the type remains.
QByteArray LivePenWeb::stateJson(const QUuid &key) const
{
    const InputItem *input = m_engine.findInput(key);
    if (!input)
        return compact(QJsonObject{{QStringLiteral("t"), QStringLiteral("state")}});
    const livepen::Runtime *runtime = livepen::runtimeOf(m_engine);
    const livepen::Document *document = runtime ? runtime->findDocument(key) : nullptr;
    const livepen::Settings &pen = input->livePen;
    return compact(QJsonObject{
        {QStringLiteral("t"), QStringLiteral("state")},
        {QStringLiteral("tool"), livepen::toolName(pen.tool)},
        {QStringLiteral("colour"), pen.colour.name(QColor::HexRgb)},
        {QStringLiteral("width"), pen.width},
        {QStringLiteral("fade"), pen.fade},
        {QStringLiteral("frozen"), bool(pen.frozen && document && !document->background().isNull())},
        {QStringLiteral("undo"), document && document->canUndo()},
        {QStringLiteral("redo"), document && document->canRedo()},
        {QStringLiteral("strokes"), document ? document->strokeCount() : 0},
        {QStringLiteral("pressure"), pen.pressure},
        {QStringLiteral("smooth"), pen.smoothing},
        {QStringLiteral("title"), QStringLiteral("%1 %2").arg(m_engine.inputNumber(key)).arg(input->title)},
    });
}

// Takes over the socket, whether it is accepted or refused. Client numbers count up and are not
// reused, so a prefix such as "web7:" marks the strokes of one connection.
void LivePenWeb::acceptClient(QWebSocket *socket)
{
    const QUuid key = resolveKey(socket->requestUrl());
    if (key.isNull() || m_clients.size() >= kMaxClients) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                      key.isNull() ? QStringLiteral("unknown input") : QStringLiteral("busy"));
        socket->deleteLater();
        return;
    }
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    const int number = m_nextClient++;
    Client client;
    client.socket = socket;
    client.input = key;
    client.prefix = QStringLiteral("web%1:").arg(number);
    m_clients.insert(number, client);
    // The handlers capture the number, not the client, so a late signal for a dropped client finds
    // nothing in m_clients.
    connect(socket, &QWebSocket::textMessageReceived, this, [this, number](const QString &text) { handleMessage(number, text); });
    connect(socket, &QWebSocket::disconnected, this, [this, number] { dropClient(number, QString()); });
    socket->sendTextMessage(QString::fromUtf8(helloJson(client, number)));
    if (!m_updateTimer.isActive())
        m_updateTimer.start();
    // Gives the new client the state and the existing drawing at once, without waiting for the
    // timer.
    sendUpdates();
}

void LivePenWeb::sendUpdates()
{
    // Goes over a copy of the numbers, because clients may be dropped on the way, and looks each
    // one up again.
    for (int number : m_clients.keys()) {
        auto found = m_clients.find(number);
        if (found == m_clients.end())
            continue;
        if (!found->socket) {
            dropClient(number, QString());
            continue;
        }
        const QByteArray state = stateJson(found->input);
        if (state != found->lastState) {
            found->lastState = state;
            found->socket->sendTextMessage(QString::fromUtf8(state));
            // A failed write may have dropped the client on the spot.
            found = m_clients.find(number);
            if (found == m_clients.end())
                continue;
        }
        sendDraw(*found);
    }
}

// Sends what changed since the last call for this client. `sent` holds the revision and point
// count of each stroke as last sent, and lastRevision that of the whole document. A missing
// document counts as revision 0 without strokes, so its ids become empty.
void LivePenWeb::sendDraw(Client &client)
{
    const livepen::Runtime *runtime = livepen::runtimeOf(m_engine);
    const livepen::Document *document = runtime ? runtime->findDocument(client.input) : nullptr;
    const qint64 now = m_engine.nowMs();
    const qint64 revision = document ? document->revision() : 0;
    const bool animating = document && document->isAnimating(now);
    // While something animates the revision may stand still, yet opacities change, so the strokes
    // are looked at anyway.
    if (revision == client.lastRevision && !animating)
        return;
    QList<int> ids;
    QJsonArray strokes;
    QHash<int, std::pair<int, qint64>> sent;
    if (document) {
        for (const livepen::Stroke &stroke : document->strokes()) {
            // Laser strokes are left out of both the strokes and the ids.
            if (stroke.tool == livepen::Tool::Laser)
                continue;
            ids.append(stroke.id);
            // A client gets its own sid back and no one else's: for prefix "web3:" the tag
            // "web3:a1" becomes "a1", and "web4:a1" gives an empty tag.
            const QString tag = stroke.sourceTag.startsWith(client.prefix) ? stroke.sourceTag.mid(client.prefix.size()) : QString();
            const auto seen = client.sent.constFind(stroke.id);
            if (seen != client.sent.constEnd()) {
                if (seen->first != stroke.revision) {
                    // Freehand strokes grow at the end, so with 10 points sent and 14 present, the
                    // last four go out with "from" 10. A shape's earlier points may move, and a
                    // stroke with fewer points than before was rewritten, so these are sent whole.
                    const bool replaced = livepen::isShapeTool(stroke.tool) || stroke.points.size() < seen->second;
                    strokes.append(strokeJson(stroke, replaced ? 0 : seen->second, tag, now));
                } else if (stroke.fadeMs > 0 && animating) {
                    // Nothing but the opacity changed, so the stroke goes without points.
                    strokes.append(strokeJson(stroke, stroke.points.size(), tag, now));
                }
            } else {
                strokes.append(strokeJson(stroke, 0, tag, now));
            }
            sent.insert(stroke.id, {stroke.revision, stroke.points.size()});
        }
    }
    QJsonObject message{{QStringLiteral("t"), QStringLiteral("draw")}, {QStringLiteral("strokes"), strokes}};
    // The complete list of ids is the one sign that a stroke was removed, so it is sent even when
    // no stroke changed, but only when it differs from the last.
    const bool idsChanged = ids != client.lastIds;
    if (idsChanged) {
        QJsonArray list;
        for (int id : std::as_const(ids))
            list.append(id);
        message.insert(QStringLiteral("ids"), list);
    }
    // Stored before the send, which comes last because a failed write may drop the client and
    // leave this reference dangling.
    client.lastIds = ids;
    client.sent = sent;
    client.lastRevision = revision;
    if (client.socket && (!strokes.isEmpty() || idsChanged))
        client.socket->sendTextMessage(QString::fromUtf8(compact(message)));
}

// Handles one message by its type "t": "down", "move" and "up" draw, "fn" calls a function and
// "ping" is answered. Text that is not a JSON object parses to an empty one, whose empty type fits
// no branch, so it is ignored.
void LivePenWeb::handleMessage(int number, const QString &text)
{
    auto found = m_clients.find(number);
    if (found == m_clients.end())
        return;
    Client &client = *found;
    const InputItem *input = m_engine.findInput(client.input);
    livepen::Runtime *runtime = livepen::runtimeOf(m_engine);
    // Without its input or the runtime there is nothing to draw on, so the page is told and
    // closed.
    if (!livepen::isTelestrator(input) || !runtime) {
        dropClient(number, QStringLiteral("removed"));
        return;
    }
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = message.value(QLatin1String("t")).toString();
    livepen::Document &document = livepen::documentForInput(m_engine, client.input);
    const qint64 now = m_engine.nowMs();
    const QString sid = message.value(QLatin1String("sid")).toString().left(64);
    if (type == QLatin1String("down")) {
        if (sid.isEmpty())
            return;
        // A second "down" with the same sid first ends the stroke still open under it, which would
        // otherwise lose its entry and stay open. Stroke ids are never 0 here: take() returns 0
        // for an unknown sid, and beginStroke for a refusal.
        if (const int open = client.sids.take(sid))
            document.endStroke(open, now);
        if (client.sids.size() >= kMaxOpenStrokes)
            return;
        // A copy, so the eraser of this one stroke does not change the input's chosen tool.
        livepen::Settings settings = input->livePen;
        if (message.value(QLatin1String("e")).toBool())
            settings.tool = livepen::Tool::Eraser;
        const QPointF point(finiteOr(message.value(QLatin1String("x")), 0), finiteOr(message.value(QLatin1String("y")), 0));
        const double pressure = finiteOr(message.value(QLatin1String("p")), -1);
        // Client prefix and sid together form the stroke's tag, by which sendDraw recognises the
        // client's own strokes.
        if (const int id = document.beginStroke(settings, point, pressure, now, client.prefix + sid))
            client.sids.insert(sid, id);
        else
            tellLimit(client, 0, document.limitText(0));
    } else if (type == QLatin1String("move")) {
        const int id = client.sids.value(sid);
        if (id == 0)
            return;
        const QJsonArray points = message.value(QLatin1String("pts")).toArray();
        // Three numbers make a point and a remainder is ignored: 7 numbers are 2 points. Points
        // beyond kMaxMovePoints are dropped.
        const qsizetype count = std::min<qsizetype>(points.size() / 3, kMaxMovePoints);
        bool refused = false;
        for (qsizetype i = 0; i < count; ++i) {
            const QPointF point(finiteOr(points.at(3 * i), 0), finiteOr(points.at(3 * i + 1), 0));
            // The points after a refused one are still tried; the client is told once for the
            // whole batch, below.
            refused |= !document.extendStroke(id, point, finiteOr(points.at(3 * i + 2), -1), now);
        }
        if (refused)
            tellLimit(client, id, document.limitText(id));
    } else if (type == QLatin1String("up")) {
        // Taken out of the map at once, so a repeated "up" finds 0 and does nothing.
        if (const int id = client.sids.take(sid)) {
            document.endStroke(id, now);
            Q_EMIT runtime->changed(client.input);
        }
    } else if (type == QLatin1String("fn")) {
        const QString function = message.value(QLatin1String("f")).toString();
        QJsonObject reply{{QStringLiteral("t"), QStringLiteral("result")}, {QStringLiteral("f"), function}};
        // The page may call only functions whose names begin with LivePen, and they act on its own
        // input: the input comes from the client's entry and not from the message.
        if (function.startsWith(QLatin1String("LivePen"), Qt::CaseInsensitive) && function.size() <= 40) {
            const QString value = message.value(QLatin1String("v")).toString().left(4000);
            const FunctionResult result = m_engine.executeFunction(function, client.input.toString(QUuid::WithoutBraces),
                                                                   value, QString(), QString(), QString(), OriginApi);
            reply.insert(QStringLiteral("ok"), result.ok);
            reply.insert(QStringLiteral("message"), result.message);
        } else {
            reply.insert(QStringLiteral("ok"), false);
            reply.insert(QStringLiteral("message"), QStringLiteral("Only LivePen* functions."));
        }
        // The function may have removed the input, and with it this page.
        const auto still = m_clients.find(number);
        if (still != m_clients.end() && still->socket)
            still->socket->sendTextMessage(QString::fromUtf8(compact(reply)));
    } else if (type == QLatin1String("ping")) {
        if (client.socket)
            client.socket->sendTextMessage(QStringLiteral("{\"t\":\"pong\"}"));
    }
}

// Tells the client that a stroke was refused. For a stroke under way this happens once in a row,
// since each further "move" would repeat it: after a notice for stroke 12, more refusals of 12 are
// silent. With stroke 0, a refused start, it is told each time.
void LivePenWeb::tellLimit(Client &client, int stroke, const QString &text)
{
    if (text.isEmpty() || !client.socket || (stroke != 0 && client.toldLimit == stroke))
        return;
    client.toldLimit = stroke;
    client.socket->sendTextMessage(QString::fromUtf8(compact(QJsonObject{
        {QStringLiteral("t"), QStringLiteral("result")}, {QStringLiteral("ok"), false}, {QStringLiteral("message"), text}})));
}

// The client is copied and erased before anything else, so calls that come back here through
// signals find no entry and return. An empty reason closes the socket without a "bye".
void LivePenWeb::dropClient(int number, const QString &reason)
{
    const auto found = m_clients.find(number);
    if (found == m_clients.end())
        return;
    const Client client = *found;
    m_clients.erase(found);
    livepen::Runtime *runtime = livepen::runtimeOf(m_engine);
    // Strokes the client left open are ended, or they would stay unfinished for the other viewers;
    // a removed input needs no such end.
    if (runtime && m_engine.findInput(client.input)) {
        livepen::Document &document = runtime->document(client.input);
        for (int id : client.sids)
            document.endStroke(id, m_engine.nowMs());
    }
    if (client.socket) {
        // Disconnected first, so that neither the "bye" nor the close calls back into this object.
        client.socket->disconnect(this);
        if (!reason.isEmpty())
            client.socket->sendTextMessage(QString::fromUtf8(
                compact(QJsonObject{{QStringLiteral("t"), QStringLiteral("bye")}, {QStringLiteral("reason"), reason}})));
        client.socket->close(QWebSocketProtocol::CloseCodeNormal);
        client.socket->deleteLater();
    }
    if (m_clients.isEmpty())
        m_updateTimer.stop();
}

void LivePenWeb::checkInputs()
{
    // Goes over a copy of the numbers because dropClient erases from m_clients.
    for (int number : m_clients.keys()) {
        const auto found = m_clients.constFind(number);
        if (found != m_clients.constEnd() && !livepen::isTelestrator(m_engine.findInput(found->input)))
            dropClient(number, QStringLiteral("removed"));
    }
}

} // namespace kelm::control
