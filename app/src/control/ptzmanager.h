// The pan-tilt-zoom cameras of the production: at most one open connection per input, opened on
// first use from the input's PTZ device type and address; named PTZ commands, stored-position
// recalls and velocity moves become the messages of the camera's protocol (VISCA over IP, VISCA
// over UDP, Panasonic and Sony HTTP CGI, UVC controls, a simulated test camera). Nothing waits for
// a camera. GUI thread: callers, socket replies, timers and HTTP replies all arrive there.
#pragma once

#include "control/uvcdevice.h"
#include "core/controlinterfaces.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <functional>
#include <memory>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;
class QUdpSocket;

namespace kelm {
class Engine;
}

namespace kelm::control {

class UvcPtzDriver;

struct PtzConnection
{
    QString type;    // the input's PTZ device type when the connection opened
    QString address; // the input's PTZ address when the connection opened
    QPointer<QUdpSocket> socket; // VISCA protocols only; a child of the manager
    // HTTP cameras only; a child of the manager. One per connection, so a login it remembers
    // serves this input's camera only and goes with the connection.
    QPointer<QNetworkAccessManager> network;
    QHostAddress host;
    quint16 port = 0;
    quint32 sequence = 0; // next VISCA-over-IP sequence number
    ControlDevices::PtzPosition position;
    std::shared_ptr<UvcPtzDriver> uvc;
};

class PtzManager : public QObject
{
    Q_OBJECT

public:
    using UvcFactory = std::function<std::unique_ptr<UvcDevice>()>;

    explicit PtzManager(Engine &engine, QObject *parent = nullptr);
    ~PtzManager() override;

    // Null with the error text filled when the input's camera cannot be opened.
    PtzConnection *connectionFor(const QUuid &key, QString *error);
    // value: a speed 0..1; a negative value takes the input's own speed.
    FunctionResult command(const QUuid &key, const QString &name, double value);
    FunctionResult moveToPosition(const QUuid &key, const ControlDevices::PtzPosition &position);
    // The last known position; never opens a connection.
    ControlDevices::PtzPosition position(const QUuid &key);
    // Opens the input's camera (a VISCA camera is also asked for its position).
    FunctionResult connectInput(const QUuid &key);
    // pan, tilt, zoom -1..1 (not finite counts as 0).
    FunctionResult moveVelocity(const QUuid &key, double pan, double tilt, double zoom);
    bool isConnected(const QUuid &key) const { return m_connections.contains(key); }

    // Where the HTTP cameras' passwords are kept (empty: the user's default store).
    QString secretFolder;
    // Makes the UVC devices; tests install a fake.
    UvcFactory uvcFactory = &createUvcDevice;

Q_SIGNALS:
    void connectionChanged(const QUuid &key);

private:
    void onInputsChanged();
    void sendVisca(PtzConnection &connection, const QByteArray &message, bool inquiry);
    void sendHttp(PtzConnection &connection, const QUuid &key, const QUrl &url);
    void queryPosition(PtzConnection &connection);
    void readReplies(const QUuid &key);
    void answerLogin(QNetworkReply *reply, QAuthenticator *authenticator);
    FunctionResult simulate(PtzConnection &connection, const QString &lower, int direction, double value);

    Engine &m_engine;
    QHash<QUuid, PtzConnection> m_connections;
};

} // namespace kelm::control
