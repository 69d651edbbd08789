// The bytes and texts PTZ cameras understand: VISCA messages (bare over UDP or inside the
// VISCA-over-IP header), the Panasonic and Sony HTTP CGI commands, the replies the PTZ manager
// reads, and camera addresses. Pure functions without state: any thread.
// Speeds are 0..1 and clamped by every builder; direction indexes are 0 up, 1 down, 2 left,
// 3 right, 4 up-left, 5 up-right, 6 down-left, 7 down-right, 8 stop; senses are +1, 0, -1
// (zoom tele/wide, focus far/near).
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUrl>
#include <optional>

namespace kelm::control {

// VISCA-over-IP payload types.
inline constexpr quint16 kViscaCommand = 0x0100;
inline constexpr quint16 kViscaInquiry = 0x0110;
inline constexpr quint16 kViscaControl = 0x0200;

QByteArray viscaOverIpPacket(const QByteArray &payload, quint32 sequence, quint16 payloadType);
QByteArray viscaPanTiltDrive(int direction, double speed);
// Pan and tilt moved with their own signs and speeds (-1..1 each, 0 stops that axis).
QByteArray viscaPanTiltVelocity(double pan, double tilt);
QByteArray viscaZoomDrive(int sense, double speed);
QByteArray viscaFocusDrive(int sense, double speed);
QByteArray viscaFocusMode(bool automatic);
QByteArray viscaHome();
// pan and tilt: the camera's signed 16-bit positions; speed from the input's move speed.
QByteArray viscaAbsolutePosition(int pan, int tilt, double speed);
QByteArray viscaZoomDirect(int zoom); // zoom 0..16384
QByteArray viscaPanTiltInquiry();
QByteArray viscaZoomInquiry();
QByteArray viscaSequenceReset();
int viscaSpeedStep(double speed); // 0..7

// The VISCA reply inside a VISCA-over-IP datagram; empty when the length field disagrees.
QByteArray viscaReplyPayload(const QByteArray &datagram);
struct ViscaPosition
{
    enum Kind { None, PanTilt, Zoom } kind = None;
    int pan = 0;
    int tilt = 0;
    int zoom = 0;
};
ViscaPosition parseViscaReply(const QByteArray &reply);

QString panasonicPanTiltCommand(int direction, double speed);
QString panasonicPanTiltVelocity(double pan, double tilt);
QString panasonicZoomCommand(int sense, double speed);
QString panasonicFocusCommand(int sense, double speed);
QString panasonicAbsolutePosition(int pan, int tilt);
int panasonicSpeedStep(double speed); // 1..49
QString panasonicValue(int n);        // clamped to 1..99, two digits

// Camera URLs from the operator's address: "http://" unless it names a scheme; its path and
// query replaced. The URL never carries user information (credentials travel apart).
QUrl panasonicUrl(const QString &address, const QString &command);
QUrl sonyCgiUrl(const QString &address, const QString &query);
QUrl sonyMoveUrl(const QString &address, int direction, double speed);
QUrl sonyZoomUrl(const QString &address, int sense, double speed);

// A numeric IPv4/IPv6 address with an optional ":port" (one colon only); host names are refused.
bool parsePtzAddress(const QString &address, quint16 defaultPort, QHostAddress *host, quint16 *port);

} // namespace kelm::control
