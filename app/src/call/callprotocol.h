// Links of guests and devices, relay room names, the tally word, ICE lists without TURN, page
// statistics, the time barcode, QR codes and the sizes of the host page's buffers. Pure
// functions without state; safe from any thread.
#pragma once

#include "core/callruntime.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <vector>

namespace kelm {
struct SwitcherState;
}

namespace kelm::call {

// A relay guest link, read back.
struct JoinLink
{
    QString base;     // normalizeBaseUrl of the link's server
    QString room;     // lower case
    QString password; // decoded
    bool ok = false;  // base is not empty
};

// Scheme, host and a port other than the scheme's default of an http(s) address ("https://"
// when it has no scheme); empty for any other scheme or without a host.
QString normalizeBaseUrl(const QString &text);
QString lanJoinLink(const QString &host, int port, bool tls, const QString &password);
QString relayJoinLink(const QString &base, const QString &room, const QString &password);
QString lanDeviceLink(const QString &host, int port, bool tls, const QString &page, const QString &secret);
QString relayDeviceLink(const QString &base, const QString &page, const QString &room, const QString &secret);
// The switcher's WebSocket at the relay: wss (ws for an http base), path "/host".
QUrl relayHostUrl(const QString &base);
JoinLink parseJoinLink(const QString &text);
// A host written as a loopback or private IPv4 address, or an IPv6 loopback; names never count.
bool isLocalAddress(const QUrl &url);
// The first private IPv4 address of an interface that is up, Ethernet and Wi-Fi first; empty
// when there is none.
QString lanAddress();

// Ten characters of lower-case base32 from HMAC-SHA-256(key, "vask-room:" + secret).
QString roomName(const QString &key, const QString &secret);
// "program", "preview" or "off"; program wins.
QString tallyStateName(const SwitcherState &state, const QUuid &input);
// The entries keep their non-TURN addresses only, without username and credential; entries
// left with none go.
QJsonArray withoutTurnServers(const QJsonArray &iceServers);

QString videoStatsText(int width, int height, int kbps, double fps, int jitterMs);
// A host page's statistics report into the call's texts, route, round-trip time and health.
void applyPageStats(const QJsonObject &stats, CallRuntime &runtime);

// The 48-cell time code in the top-left corner, scaled by width / 1280; a null frame stays.
void stampTime(QImage &frame, qint64 msSinceEpoch);
// The 40-bit time of a barcode whose check byte matches and whose value is not 0.
bool readStampTime(const QImage &frame, quint64 *value);

// A 64-byte header, then slots of a 16-byte header and width x height x 4 bytes each: where a
// slot starts, and the size of a buffer of slotCount slots.
qint64 videoSlotOffset(int maxWidth, int maxHeight, int slot);
qint64 sharedVideoBufferSize(int width, int height, int slotCount);
qint64 sharedVideoBufferSize3(int width, int height);

// The longest base64 text of one sound block that is decoded at all.
inline constexpr qsizetype kPcmBlockTextLimit = 16 * 1024;
// Appends the signed 16-bit little-endian samples of a strict base64 text as floats; the
// number of stereo frames, or -1 (nothing appended) for a bad or too long text.
int decodePcmBlock(QByteArrayView base64Text, std::vector<float> &samples);

// Rows of dark (true) modules at error correction level M; empty when the text does not fit.
QList<QList<bool>> qrCodeModules(const QString &text);
// Black on white RGB32 with a quiet zone of four modules; null when empty or moduleSize < 1.
QImage qrCodeImage(const QString &text, int moduleSize);

} // namespace kelm::call
