// The live pen in the browser of a tablet or phone: the drawing page of a telestrator, the list
// of telestrators, the page's script and style, a JPEG of the picture under the drawing, and the
// WebSocket through which pages draw strokes, run LivePen functions and follow every change.
// Every route and the WebSocket keep the API server's access rules under the page name
// "Telestrator". GUI thread; pictures are encoded on the global thread pool.
#pragma once

#include "control/webcontroller.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <memory>

class QWebSocket;

namespace kelm::livepen {
struct Stroke;
}

namespace kelm::control {

class LivePenWeb : public QObject
{
public:
    static constexpr int kMaxClients = 16;
    static constexpr qint64 kMaxMessageBytes = 524288;
    static constexpr int kMaxMovePoints = 4000;
    static constexpr int kMaxOpenStrokes = 16; // per page

    struct Frame
    {
        QByteArray jpeg;
        int width = 960;
        qint64 requestedAt = 0; // wall clock ms
        qint64 sourceKey = 0;
        bool encoding = false;
    };
    struct Store
    {
        QMutex mutex;
        QHash<QUuid, Frame> frames;
    };

    // Adds its routes to the server, which must outlive this object.
    LivePenWeb(ApiServer &server, WebPageServices services);
    ~LivePenWeb() override;

    // The picture under an input's drawing; empty: no frame pictures.
    std::function<QImage(const QUuid &)> frameProvider;

    QUuid resolveKey(const QUrl &url) const;
    QByteArray stateJson(const QUuid &input) const;
    int clientCount() const { return int(m_clients.size()); }
    // One refresh of the frame pictures (the 150 ms timer's step).
    void refreshFrames();

private:
    struct Client
    {
        QPointer<QWebSocket> socket;
        QUuid input;
        QString prefix;
        qint64 lastRevision = 0;
        QList<int> lastIds;
        QHash<int, std::pair<int, qint64>> sent;
        QByteArray lastState;
        QHash<QString, int> sids;
        int toldLimit = -1; // the stroke (0: a new one) whose refusal the page was last told
    };

    // Tells the page once per stroke why the drawing took no more of it.
    void tellLimit(Client &client, int stroke, const QString &text);
    QHttpServerResponse pageResponse(const QHttpServerRequest &request) const;
    QByteArray penPage(const QUuid &key) const;
    QByteArray inputListPage() const;
    QHttpServerResponse frameResponse(const QHttpServerRequest &request);
    QList<QUuid> telestratorKeys() const;
    void acceptClient(QWebSocket *socket);
    void handleMessage(int client, const QString &text);
    void dropClient(int client, const QString &reason);
    void sendUpdates();
    void sendDraw(Client &client);
    void checkInputs();
    QByteArray helloJson(const Client &client, int number) const;

    ApiServer &m_server;
    Engine &m_engine;
    WebPageServices m_services;
    QTimer m_updateTimer;
    QTimer m_frameTimer;
    std::shared_ptr<Store> m_store;
    QHash<int, Client> m_clients;
    int m_nextClient = 1;
};

// An answer with "Cache-Control: no-store" and "X-Content-Type-Options: nosniff".
QHttpServerResponse livePenResponse(const QByteArray &contentType, const QByteArray &body,
                                    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok);

} // namespace kelm::control
