#include "control/ptzwire.h"

#include "control/ptzdevicetypes.h"

#include <QtEndian>
#include <cmath>

namespace kelm::control {
namespace {

double wireSpeed(double speed)
{
    return std::isfinite(speed) ? qBound(0.0, speed, 1.0) : 0.0;
}

int wireRound(double x)
{
    return int(std::lround(x));
}

int wireSign(double x)
{
    return x > 0.0 ? 1 : x < 0.0 ? -1 : 0;
}

char viscaPanByte(int sense)
{
    return sense > 0 ? 0x02 : sense < 0 ? 0x01 : 0x03;
}

char viscaTiltByte(int sense)
{
    return sense > 0 ? 0x01 : sense < 0 ? 0x02 : 0x03;
}

char viscaPanSpeed(double speed)
{
    return char(wireRound(wireSpeed(speed) * 23) + 1);
}

char viscaTiltSpeed(double speed)
{
    return char(wireRound(wireSpeed(speed) * 19) + 1);
}

// One nibble per byte, most significant first.
QByteArray viscaNibbles(quint16 value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (12 - 4 * i)) & 0x0F);
    return out;
}

quint16 viscaNibbleValue(const QByteArray &bytes, int from)
{
    quint16 value = 0;
    for (int i = 0; i < 4; ++i)
        value = quint16((value << 4) | (quint8(bytes.at(from + i)) & 0x0F));
    return value;
}

QByteArray viscaBytes(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (int b : bytes)
        out.append(char(b));
    return out;
}

char viscaDriveByte(int sense, double speed)
{
    const int step = viscaSpeedStep(speed);
    return char(sense > 0 ? 0x20 + step : sense < 0 ? 0x30 + step : 0x00);
}

QString wireTwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString wireHex4(int n)
{
    return QStringLiteral("%1").arg(quint16(n), 4, 16, QLatin1Char('0')).toUpper();
}

QUrl cameraUrl(const QString &address, const char *path, const QString &query)
{
    const QString text = address.trimmed();
    QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("http://") + text, QUrl::TolerantMode);
    url.setUserInfo(QString());
    url.setPath(QLatin1String(path));
    url.setQuery(query, QUrl::TolerantMode);
    return url;
}

} // namespace

QByteArray viscaOverIpPacket(const QByteArray &payload, quint32 sequence, quint16 payloadType)
{
    QByteArray out(8, '\0');
    qToBigEndian<quint16>(payloadType, out.data());
    qToBigEndian<quint16>(quint16(payload.size()), out.data() + 2);
    qToBigEndian<quint32>(sequence, out.data() + 4);
    return out + payload;
}

QByteArray viscaPanTiltDrive(int direction, double speed)
{
    const PtzSenses d = ptzDirectionSenses(direction);
    QByteArray out = viscaBytes({0x81, 0x01, 0x06, 0x01});
    out += viscaPanSpeed(speed);
    out += viscaTiltSpeed(speed);
    out += viscaPanByte(d.pan);
    out += viscaTiltByte(d.tilt);
    out += char(0xFF);
    return out;
}

QByteArray viscaPanTiltVelocity(double pan, double tilt)
{
    QByteArray out = viscaBytes({0x81, 0x01, 0x06, 0x01});
    out += viscaPanSpeed(std::abs(pan));
    out += viscaTiltSpeed(std::abs(tilt));
    out += viscaPanByte(wireSign(pan));
    out += viscaTiltByte(wireSign(tilt));
    out += char(0xFF);
    return out;
}

QByteArray viscaZoomDrive(int sense, double speed)
{
    return viscaBytes({0x81, 0x01, 0x04, 0x07}) + viscaDriveByte(sense, speed) + char(0xFF);
}

QByteArray viscaFocusDrive(int sense, double speed)
{
    return viscaBytes({0x81, 0x01, 0x04, 0x08}) + viscaDriveByte(sense, speed) + char(0xFF);
}

QByteArray viscaFocusMode(bool automatic)
{
    return viscaBytes({0x81, 0x01, 0x04, 0x38, automatic ? 0x02 : 0x03, 0xFF});
}

QByteArray viscaHome()
{
    return viscaBytes({0x81, 0x01, 0x06, 0x04, 0xFF});
}

QByteArray viscaAbsolutePosition(int pan, int tilt, double speed)
{
    QByteArray out = viscaBytes({0x81, 0x01, 0x06, 0x02});
    out += viscaPanSpeed(speed);
    out += viscaTiltSpeed(speed);
    out += viscaNibbles(quint16(pan & 0xFFFF));
    out += viscaNibbles(quint16(tilt & 0xFFFF));
    out += char(0xFF);
    return out;
}

QByteArray viscaZoomDirect(int zoom)
{
    return viscaBytes({0x81, 0x01, 0x04, 0x47}) + viscaNibbles(quint16(qBound(0, zoom, 16384))) + char(0xFF);
}

QByteArray viscaPanTiltInquiry()
{
    return viscaBytes({0x81, 0x09, 0x06, 0x12, 0xFF});
}

QByteArray viscaZoomInquiry()
{
    return viscaBytes({0x81, 0x09, 0x04, 0x47, 0xFF});
}

QByteArray viscaSequenceReset()
{
    return viscaBytes({0x01});
}

int viscaSpeedStep(double speed)
{
    return qBound(0, wireRound(wireSpeed(speed) * 7), 7);
}

QByteArray viscaReplyPayload(const QByteArray &datagram)
{
    if (datagram.size() < 9 || qFromBigEndian<quint16>(datagram.constData() + 2) != datagram.size() - 8)
        return QByteArray();
    return datagram.mid(8);
}

ViscaPosition parseViscaReply(const QByteArray &reply)
{
    ViscaPosition position;
    const bool framed = reply.size() >= 3 && (quint8(reply.at(0)) & 0xF0) == 0x90 && quint8(reply.at(1)) == 0x50
                        && quint8(reply.back()) == 0xFF;
    if (!framed)
        return position;
    if (reply.size() == 11) {
        position.kind = ViscaPosition::PanTilt;
        position.pan = qint16(viscaNibbleValue(reply, 2));
        position.tilt = qint16(viscaNibbleValue(reply, 6));
    } else if (reply.size() == 7) {
        position.kind = ViscaPosition::Zoom;
        position.zoom = viscaNibbleValue(reply, 2);
    }
    return position;
}

int panasonicSpeedStep(double speed)
{
    return wireRound(wireSpeed(speed) * 48) + 1;
}

QString panasonicValue(int n)
{
    return wireTwoDigits(qBound(1, n, 99));
}

QString panasonicPanTiltCommand(int direction, double speed)
{
    const PtzSenses d = ptzDirectionSenses(direction);
    const int step = panasonicSpeedStep(speed);
    return QStringLiteral("#PTS") + wireTwoDigits(50 + d.pan * step) + wireTwoDigits(50 + d.tilt * step);
}

QString panasonicPanTiltVelocity(double pan, double tilt)
{
    const auto axis = [](double v) {
        return v == 0.0 || !std::isfinite(v) ? panasonicValue(50)
                                             : panasonicValue(50 + wireSign(v) * panasonicSpeedStep(std::abs(v)));
    };
    return QStringLiteral("#PTS") + axis(pan) + axis(tilt);
}

QString panasonicZoomCommand(int sense, double speed)
{
    return QStringLiteral("#Z") + panasonicValue(50 + sense * panasonicSpeedStep(speed));
}

QString panasonicFocusCommand(int sense, double speed)
{
    return QStringLiteral("#F") + panasonicValue(50 + sense * panasonicSpeedStep(speed));
}

QString panasonicAbsolutePosition(int pan, int tilt)
{
    return QStringLiteral("#APC") + wireHex4(pan) + wireHex4(tilt);
}

QUrl panasonicUrl(const QString &address, const QString &command)
{
    const QString query = QStringLiteral("cmd=") + QString::fromLatin1(QUrl::toPercentEncoding(command))
                          + QStringLiteral("&res=1");
    return cameraUrl(address, "/cgi-bin/aw_ptz", query);
}

QUrl sonyCgiUrl(const QString &address, const QString &query)
{
    return cameraUrl(address, "/command/ptzf.cgi", query);
}

QUrl sonyMoveUrl(const QString &address, int direction, double speed)
{
    static const char *const names[] = {"up", "down", "left", "right", "up-left", "up-right", "down-left", "down-right"};
    if (direction < 0 || direction > 7)
        return sonyCgiUrl(address, QStringLiteral("Move=stop,motor"));
    return sonyCgiUrl(address, QStringLiteral("Move=%1,%2")
                                   .arg(QLatin1String(names[direction]))
                                   .arg(wireRound(wireSpeed(speed) * 7)));
}

QUrl sonyZoomUrl(const QString &address, int sense, double speed)
{
    if (sense == 0)
        return sonyCgiUrl(address, QStringLiteral("Move=stop,zoom"));
    return sonyCgiUrl(address, QStringLiteral("Move=%1,%2")
                                   .arg(sense > 0 ? QLatin1String("tele") : QLatin1String("wide"))
                                   .arg(wireRound(wireSpeed(speed) * 7)));
}

bool parsePtzAddress(const QString &address, quint16 defaultPort, QHostAddress *host, quint16 *port)
{
    QString text = address.trimmed();
    if (text.contains(QLatin1String("://")))
        text = QUrl(text, QUrl::TolerantMode).authority();
    quint16 chosenPort = defaultPort;
    if (text.count(QLatin1Char(':')) == 1 && !text.startsWith(QLatin1Char(':'))) {
        const int colon = int(text.indexOf(QLatin1Char(':')));
        bool ok = false;
        const QString digits = text.mid(colon + 1);
        const int n = digits.toInt(&ok, 10);
        if (!ok || n < 1 || n > 65535 || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
            return false;
        chosenPort = quint16(n);
        text = text.left(colon);
    }
    QHostAddress parsed;
    if (text.isEmpty() || !parsed.setAddress(text))
        return false;
    *host = parsed;
    *port = chosenPort;
    return true;
}

} // namespace kelm::control
