#include "control/ptzmanager.h"

#include "control/ptzcredentials.h"
#include "control/ptzdevicetypes.h"
#include "control/ptzwire.h"
#include "control/uvcptzdriver.h"
#include "core/engine.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkReply>
#include <QTimer>
#include <QUdpSocket>
#include <cmath>

namespace kelm::control {
namespace {

constexpr quint16 kViscaIpPort = 52381;
constexpr quint16 kViscaUdpPort = 1259;
constexpr int kPositionQueryDelayMs = 400;
const char *const kReplyInputProperty = "vaskPtzInput";
const char *const kReplyLoginProperty = "vaskPtzLoginTried";

bool isVisca(const QString &protocol)
{
    return protocol == QLatin1String("visca-ip") || protocol == QLatin1String("visca-udp");
}

int ptzSign(double v)
{
    return v > 0.0 ? 1 : v < 0.0 ? -1 : 0;
}

double finiteOrZero(double v)
{
    return std::isfinite(v) ? qBound(-1.0, v, 1.0) : 0.0;
}

// The direction index of dead-zoned pan and tilt senses (+1 right, +1 up).
int directionOfSenses(int pan, int tilt)
{
    static constexpr int table[3][3] = {{6, 2, 4}, {1, 8, 0}, {7, 3, 5}}; // [pan + 1][tilt + 1]
    return table[pan + 1][tilt + 1];
}

FunctionResult unknownPtzFunction(const QString &name)
{
    return functionFailed(QStringLiteral("Unknown PTZ function: %1").arg(name));
}

FunctionResult notForSony(const QString &name)
{
    return functionFailed(QStringLiteral("%1 is not available for Sony CGI cameras yet.").arg(name));
}

} // namespace

PtzManager::PtzManager(Engine &engine, QObject *parent)
    : QObject(parent), m_engine(engine)
{
    connect(&m_engine, &Engine::inputsChanged, this, &PtzManager::onInputsChanged);
}

PtzManager::~PtzManager() = default;

PtzConnection *PtzManager::connectionFor(const QUuid &key, QString *error)
{
    const auto refuse = [error](const QString &text) -> PtzConnection * {
        if (error)
            *error = text;
        return nullptr;
    };
    const InputItem *input = m_engine.findInput(key);
    if (!input)
        return refuse(QStringLiteral("Input not found."));
    const QString protocol = ptzProtocol(input->ptzDevice);
    if (protocol.isEmpty()) {
        if (input->ptzDevice == QLatin1String("None"))
            return refuse(QStringLiteral("No PTZ device."));
        return refuse(QStringLiteral("PTZ device type \"%1\" is not supported yet.").arg(input->ptzDevice));
    }
    const auto found = m_connections.find(key);
    if (found != m_connections.end())
        return &found.value();

    PtzConnection connection;
    connection.type = input->ptzDevice;
    connection.address = input->ptzAddress;
    if (isVisca(protocol)) {
        const quint16 defaultPort = protocol == QLatin1String("visca-ip") ? kViscaIpPort : kViscaUdpPort;
        if (!parsePtzAddress(connection.address, defaultPort, &connection.host, &connection.port))
            return refuse(QStringLiteral("PTZ address is not an IP address: %1").arg(connection.address));
        auto *socket = new QUdpSocket(this);
        const bool v6 = connection.host.protocol() == QAbstractSocket::IPv6Protocol;
        const QHostAddress local = connection.host.isLoopback()
                                       ? QHostAddress(v6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost)
                                       : QHostAddress(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4);
        socket->bind(local, 0);
        connect(socket, &QUdpSocket::readyRead, this, [this, key] { readReplies(key); });
        connection.socket = socket;
    } else if (protocol == QLatin1String("panasonic") || protocol == QLatin1String("sony-cgi")) {
        if (connection.address.trimmed().isEmpty())
            return refuse(QStringLiteral("PTZ address is empty."));
        connection.network = new QNetworkAccessManager(this);
        connect(connection.network, &QNetworkAccessManager::authenticationRequired, this, &PtzManager::answerLogin);
    } else if (protocol == QLatin1String("uvc")) {
        std::unique_ptr<UvcDevice> device = uvcFactory ? uvcFactory() : nullptr;
        if (!device)
            return refuse(QStringLiteral("UVC PTZ is not available on this system."));
        if (input->type != InputKind::Capture)
            return refuse(QStringLiteral("UVC PTZ needs a camera input."));
        QString openError;
        if (!device->open(input->deviceId, input->deviceName, &openError))
            return refuse(openError);
        connection.uvc = std::make_shared<UvcPtzDriver>(std::move(device));
    }
    PtzConnection &stored = m_connections.insert(key, connection).value();
    if (protocol == QLatin1String("visca-ip") && stored.socket) {
        stored.socket->writeDatagram(viscaOverIpPacket(viscaSequenceReset(), stored.sequence, kViscaControl),
                                     stored.host, stored.port);
        ++stored.sequence;
    }
    Q_EMIT connectionChanged(key);
    return &stored;
}

FunctionResult PtzManager::command(const QUuid &key, const QString &name, double value)
{
    QString error;
    PtzConnection *connection = connectionFor(key, &error);
    if (!connection)
        return functionFailed(error);
    if (!(value >= 0.0)) {
        const InputItem *input = m_engine.findInput(key);
        const bool zoomSpeed = name.startsWith(QLatin1String("PTZZoom"), Qt::CaseInsensitive)
                               || name.startsWith(QLatin1String("PTZFocus"), Qt::CaseInsensitive);
        value = zoomSpeed ? input->ptzZoomSpeed : input->ptzSpeed;
    }
    if (connection->uvc)
        return connection->uvc->execute(name, value);

    const QString protocol = ptzProtocol(connection->type);
    const QString lower = name.toLower();
    int direction = 8;
    const bool move = ptzMoveDirection(name, &direction);
    const int zoomSense = lower == QLatin1String("ptzzoomin") ? 1 : lower == QLatin1String("ptzzoomout") ? -1 : 0;
    const int focusSense = lower == QLatin1String("ptzfocusfar") ? 1 : lower == QLatin1String("ptzfocusnear") ? -1 : 0;
    const bool zoom = zoomSense != 0 || lower == QLatin1String("ptzzoomstop");
    const bool focus = focusSense != 0 || lower == QLatin1String("ptzfocusstop");
    const bool focusMode = lower == QLatin1String("ptzfocusauto") || lower == QLatin1String("ptzfocusmanual");
    const bool home = lower == QLatin1String("ptzhome");

    if (protocol == QLatin1String("test"))
        return simulate(*connection, lower, move ? direction : -1, value);

    if (isVisca(protocol)) {
        QByteArray message;
        if (move)
            message = viscaPanTiltDrive(direction, value);
        else if (zoom)
            message = viscaZoomDrive(zoomSense, value);
        else if (focus)
            message = viscaFocusDrive(focusSense, value);
        else if (focusMode)
            message = viscaFocusMode(lower == QLatin1String("ptzfocusauto"));
        else if (home)
            message = viscaHome();
        else
            return unknownPtzFunction(name);
        sendVisca(*connection, message, false);
        if (!move || direction == 8) {
            QTimer::singleShot(kPositionQueryDelayMs, this, [this, key] {
                const auto it = m_connections.find(key);
                if (it != m_connections.end())
                    queryPosition(it.value());
            });
        }
        return functionSucceeded();
    }

    const QString address = connection->address;
    if (protocol == QLatin1String("panasonic")) {
        QString text;
        if (move)
            text = panasonicPanTiltCommand(direction, value);
        else if (zoom)
            text = panasonicZoomCommand(zoomSense, value);
        else if (focus)
            text = panasonicFocusCommand(focusSense, value);
        else if (focusMode)
            text = lower == QLatin1String("ptzfocusauto") ? QStringLiteral("#D11") : QStringLiteral("#D10");
        else if (home)
            text = QStringLiteral("#APC80008000");
        else
            return unknownPtzFunction(name);
        sendHttp(*connection, key, panasonicUrl(address, text));
        return functionSucceeded();
    }

    // sony-cgi
    if (move)
        sendHttp(*connection, key, sonyMoveUrl(address, direction, value));
    else if (zoom)
        sendHttp(*connection, key, sonyZoomUrl(address, zoomSense, value));
    else if (home)
        sendHttp(*connection, key, sonyCgiUrl(address, QStringLiteral("Move=home")));
    else
        return notForSony(name);
    return functionSucceeded();
}

FunctionResult PtzManager::simulate(PtzConnection &connection, const QString &lower, int direction, double value)
{
    ControlDevices::PtzPosition &p = connection.position;
    if (direction >= 0) {
        const PtzSenses senses = ptzDirectionSenses(direction);
        p.valid = true;
        p.pan += senses.pan * std::lround(value * 100);
        p.tilt += senses.tilt * std::lround(value * 100);
    } else if (lower == QLatin1String("ptzzoomin") || lower == QLatin1String("ptzzoomout")) {
        const int sense = lower == QLatin1String("ptzzoomin") ? 1 : -1;
        p.valid = true;
        p.zoom = qBound(0.0, p.zoom + double(sense * std::lround(value * 1000)), 16384.0);
    } else if (lower == QLatin1String("ptzhome")) {
        p.valid = true;
        p.pan = 0;
        p.tilt = 0;
    }
    return functionSucceeded();
}

FunctionResult PtzManager::moveToPosition(const QUuid &key, const ControlDevices::PtzPosition &position)
{
    if (!position.valid)
        return functionFailed(QStringLiteral("The PTZ virtual input has no stored position."));
    QString error;
    PtzConnection *connection = connectionFor(key, &error);
    if (!connection)
        return functionFailed(error);
    if (connection->uvc) {
        const FunctionResult result = connection->uvc->recallPosition(position);
        if (result.ok)
            connection->position = position;
        return result;
    }
    const QString protocol = ptzProtocol(connection->type);
    const int pan = int(std::lround(position.pan));
    const int tilt = int(std::lround(position.tilt));
    if (isVisca(protocol)) {
        const InputItem *input = m_engine.findInput(key);
        sendVisca(*connection, viscaAbsolutePosition(pan, tilt, input ? input->ptzSpeed : 0.5), false);
        sendVisca(*connection, viscaZoomDirect(int(std::lround(position.zoom))), false);
    } else if (protocol == QLatin1String("panasonic")) {
        sendHttp(*connection, key, panasonicUrl(connection->address, panasonicAbsolutePosition(pan, tilt)));
    } else if (protocol == QLatin1String("sony-cgi")) {
        return functionFailed(QStringLiteral("Stored positions are not available for %1 yet.").arg(connection->type));
    }
    connection->position = position;
    return functionSucceeded();
}

ControlDevices::PtzPosition PtzManager::position(const QUuid &key)
{
    const auto found = m_connections.find(key);
    if (found == m_connections.end())
        return ControlDevices::PtzPosition();
    if (found->uvc)
        return found->uvc->currentPosition();
    return found->position;
}

FunctionResult PtzManager::connectInput(const QUuid &key)
{
    QString error;
    PtzConnection *connection = connectionFor(key, &error);
    if (!connection)
        return functionFailed(error);
    if (connection->socket)
        queryPosition(*connection);
    return functionSucceeded();
}

FunctionResult PtzManager::moveVelocity(const QUuid &key, double pan, double tilt, double zoom)
{
    QString error;
    PtzConnection *connection = connectionFor(key, &error);
    if (!connection)
        return functionFailed(error);
    pan = finiteOrZero(pan);
    tilt = finiteOrZero(tilt);
    zoom = finiteOrZero(zoom);
    const int zoomSense = ptzSign(zoom);
    const double zoomSpeed = std::abs(zoom);
    const double m = qMax(std::abs(pan), std::abs(tilt));
    const int panSense = pan != 0.0 && std::abs(pan) >= 0.4 * m ? ptzSign(pan) : 0;
    const int tiltSense = tilt != 0.0 && std::abs(tilt) >= 0.4 * m ? ptzSign(tilt) : 0;
    const int deadZoned = directionOfSenses(panSense, tiltSense);
    const QString protocol = ptzProtocol(connection->type);

    if (connection->uvc) {
        const FunctionResult moved = connection->uvc->execute(ptzMoveName(deadZoned), m);
        if (!moved.ok)
            return moved;
        const QString zoomName = zoomSense > 0   ? QStringLiteral("PTZZoomIn")
                                 : zoomSense < 0 ? QStringLiteral("PTZZoomOut")
                                                 : QStringLiteral("PTZZoomStop");
        return connection->uvc->execute(zoomName, zoomSpeed);
    }
    if (protocol == QLatin1String("test")) {
        ControlDevices::PtzPosition &p = connection->position;
        p.valid = true;
        p.pan += std::lround(pan * 100);
        p.tilt += std::lround(tilt * 100);
        p.zoom = qBound(0.0, p.zoom + double(std::lround(zoom * 1000)), 16384.0);
    } else if (isVisca(protocol)) {
        sendVisca(*connection, viscaPanTiltVelocity(pan, tilt), false);
        sendVisca(*connection, viscaZoomDrive(zoomSense, zoomSpeed), false);
    } else if (protocol == QLatin1String("panasonic")) {
        sendHttp(*connection, key, panasonicUrl(connection->address, panasonicPanTiltVelocity(pan, tilt)));
        sendHttp(*connection, key, panasonicUrl(connection->address, panasonicZoomCommand(zoomSense, zoomSpeed)));
    } else {
        sendHttp(*connection, key, sonyMoveUrl(connection->address, deadZoned, m));
        sendHttp(*connection, key, sonyZoomUrl(connection->address, zoomSense, zoomSpeed));
    }
    return functionSucceeded();
}

void PtzManager::onInputsChanged()
{
    QList<QUuid> stale;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        const InputItem *input = m_engine.findInput(it.key());
        if (!input || input->ptzDevice != it->type || input->ptzAddress != it->address)
            stale.append(it.key());
    }
    for (const QUuid &key : std::as_const(stale)) {
        const PtzConnection connection = m_connections.take(key);
        if (connection.socket)
            connection.socket->deleteLater();
        if (connection.network)
            connection.network->deleteLater();
        Q_EMIT connectionChanged(key);
    }
}

void PtzManager::sendVisca(PtzConnection &connection, const QByteArray &message, bool inquiry)
{
    if (!connection.socket)
        return;
    QByteArray datagram = message;
    if (ptzProtocol(connection.type) == QLatin1String("visca-ip")) {
        datagram = viscaOverIpPacket(message, connection.sequence, inquiry ? kViscaInquiry : kViscaCommand);
        ++connection.sequence;
    }
    connection.socket->writeDatagram(datagram, connection.host, connection.port);
}

void PtzManager::sendHttp(PtzConnection &connection, const QUuid &key, const QUrl &url)
{
    if (!connection.network)
        return;
    QNetworkReply *reply = connection.network->get(QNetworkRequest(url));
    reply->setProperty(kReplyInputProperty, key);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void PtzManager::answerLogin(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // One answer per request: a refused login ends the request instead of asking again.
    if (reply->property(kReplyLoginProperty).toBool())
        return;
    reply->setProperty(kReplyLoginProperty, true);
    const QUuid key = reply->property(kReplyInputProperty).toUuid();
    const auto found = m_connections.constFind(key);
    if (found == m_connections.cend())
        return;
    const QString address = found->address.trimmed();
    const QUrl url(address.contains(QLatin1String("://")) ? address : QStringLiteral("http://") + address);
    // Only for the camera the password was stored for.
    if (url.host().compare(reply->url().host(), Qt::CaseInsensitive) != 0 || url.port() != reply->url().port())
        return;
    const QString password = storedPtzPassword(secretFolder, key, address);
    if (url.userName().isEmpty() && password.isEmpty())
        return;
    authenticator->setUser(url.userName());
    authenticator->setPassword(password);
}

void PtzManager::queryPosition(PtzConnection &connection)
{
    sendVisca(connection, viscaPanTiltInquiry(), true);
    sendVisca(connection, viscaZoomInquiry(), true);
}

void PtzManager::readReplies(const QUuid &key)
{
    const auto found = m_connections.find(key);
    if (found == m_connections.end() || !found->socket)
        return;
    PtzConnection &connection = found.value();
    const bool overIp = ptzProtocol(connection.type) == QLatin1String("visca-ip");
    while (connection.socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = connection.socket->receiveDatagram();
        if (!datagram.senderAddress().isEqual(connection.host, QHostAddress::TolerantConversion))
            continue;
        const QByteArray reply = overIp ? viscaReplyPayload(datagram.data()) : datagram.data();
        const ViscaPosition parsed = parseViscaReply(reply);
        if (parsed.kind == ViscaPosition::PanTilt) {
            connection.position.pan = parsed.pan;
            connection.position.tilt = parsed.tilt;
            connection.position.valid = true;
        } else if (parsed.kind == ViscaPosition::Zoom) {
            connection.position.zoom = parsed.zoom;
            connection.position.valid = true;
        }
    }
}

} // namespace kelm::control
