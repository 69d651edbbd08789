#include "call/callprotocol.h"

#include "core/switcherstate.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>
#include <QPainter>
#include <QRegularExpression>
#include <QUrlQuery>

#include <cmath>
#include <qrcodegen.hpp>

namespace kelm::call {
namespace {

constexpr char kBase32Lower[] = "abcdefghijklmnopqrstuvwxyz234567";
constexpr int kStampCells = 48;
constexpr int kStampRowCells = 24;
constexpr int kStampCell = 24;
constexpr int kStampOrigin = 16;
constexpr int kStampWidth = 1280; // the frame width the barcode's sizes are given for

int defaultPort(bool tls)
{
    return tls ? 443 : 80;
}

// scheme://host[:port] with the port only when it is not the scheme's default.
QString serverAddress(const QString &host, int port, bool tls)
{
    QUrl url;
    url.setScheme(tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(host);
    if (port > 0 && port != defaultPort(tls))
        url.setPort(port);
    return url.toString(QUrl::FullyEncoded);
}

// Only the unreserved characters stay: letters, digits, "-", ".", "_", "~".
QString percentEncoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

quint64 stampCode(qint64 msSinceEpoch)
{
    const quint64 value = quint64(msSinceEpoch) & ((quint64(1) << 40) - 1);
    quint64 check = 0;
    for (int shift = 0; shift < 40; shift += 8)
        check += (value >> shift) & 0xff;
    return value | ((check & 0xff) << 40);
}

double objectNumber(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toDouble(0.0);
}

int objectInt(const QJsonObject &object, const char *key)
{
    const double value = objectNumber(object, key);
    return std::isfinite(value) ? int(qBound(-2e9, value, 2e9)) : 0;
}

bool isPrivateIpv4(const QHostAddress &address)
{
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
           || address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
           || address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

} // namespace

QString normalizeBaseUrl(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (!trimmed.contains(QLatin1String("://")))
        trimmed.prepend(QLatin1String("https://"));
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QString();
    return serverAddress(url.host(), url.port(), scheme == QLatin1String("https"));
}

QString lanJoinLink(const QString &host, int port, bool tls, const QString &password)
{
    QString link = serverAddress(host, port, tls) + QLatin1Char('/');
    if (!password.isEmpty())
        link += QStringLiteral("?p=") + percentEncoded(password);
    return link;
}

QString relayJoinLink(const QString &base, const QString &room, const QString &password)
{
    if (base.isEmpty() || room.isEmpty())
        return QString();
    QString link = base + QStringLiteral("/j/") + room;
    if (!password.isEmpty())
        link += QStringLiteral("#p=") + percentEncoded(password);
    return link;
}

QString lanDeviceLink(const QString &host, int port, bool tls, const QString &page, const QString &secret)
{
    if (host.isEmpty() || port < 1)
        return QString();
    return serverAddress(host, port, tls) + QLatin1Char('/') + page + QStringLiteral("#p=") + percentEncoded(secret);
}

QString relayDeviceLink(const QString &base, const QString &page, const QString &room, const QString &secret)
{
    if (base.isEmpty() || room.isEmpty())
        return QString();
    return base + QLatin1Char('/') + page + QLatin1Char('/') + room + QStringLiteral("#p=") + percentEncoded(secret);
}

QUrl relayHostUrl(const QString &base)
{
    const QString normalized = normalizeBaseUrl(base);
    if (normalized.isEmpty())
        return QUrl();
    QUrl url(normalized);
    url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setPath(QStringLiteral("/host"));
    return url;
}

JoinLink parseJoinLink(const QString &text)
{
    static const QRegularExpression roomPath(QStringLiteral("^/j/([A-Za-z0-9]{6,40})/?$"));
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    const QRegularExpressionMatch match = roomPath.match(url.path(QUrl::FullyDecoded));
    JoinLink link;
    if (!url.isValid() || !match.hasMatch())
        return link;
    QString server = url.scheme() + QStringLiteral("://") + url.host(QUrl::FullyEncoded);
    if (url.port() > 0)
        server += QLatin1Char(':') + QString::number(url.port());
    link.base = normalizeBaseUrl(server);
    link.room = match.captured(1).toLower();
    link.password = QUrlQuery(url.fragment(QUrl::FullyEncoded)).queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded);
    if (link.password.isEmpty())
        link.password = QUrlQuery(url).queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded);
    link.ok = !link.base.isEmpty();
    return link;
}

bool isLocalAddress(const QUrl &url)
{
    QHostAddress address;
    if (!address.setAddress(url.host()))
        return false;
    if (address.isLoopback())
        return true;
    return address.protocol() == QAbstractSocket::IPv4Protocol && isPrivateIpv4(address);
}

QString lanAddress()
{
    QString fallback;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const bool preferred = interface.type() == QNetworkInterface::Ethernet
                               || interface.type() == QNetworkInterface::Wifi;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || !isPrivateIpv4(address))
                continue;
            if (preferred)
                return address.toString();
            if (fallback.isEmpty())
                fallback = address.toString();
        }
    }
    return fallback;
}

QString roomName(const QString &key, const QString &secret)
{
    const QByteArray digest = QMessageAuthenticationCode::hash(
        (QStringLiteral("vask-room:") + secret).toUtf8(), key.toUtf8(), QCryptographicHash::Sha256);
    QString name;
    for (int bit = 0; name.size() < 10; bit += 5) {
        int value = 0;
        for (int i = 0; i < 5; ++i) {
            const int at = bit + i;
            value = (value << 1) | ((quint8(digest.at(at / 8)) >> (7 - at % 8)) & 1);
        }
        name += QLatin1Char(kBase32Lower[value]);
    }
    return name;
}

QString tallyStateName(const SwitcherState &state, const QUuid &input)
{
    if (input.isNull())
        return QStringLiteral("off");
    bool program = state.output == input || (state.transition.running && state.transition.to == input);
    bool preview = state.preview == input;
    for (const OverlayChannel &channel : state.overlays) {
        if (channel.input != input)
            continue;
        program = program || channel.state == 1;
        preview = preview || channel.state == 2;
    }
    if (program)
        return QStringLiteral("program");
    return preview ? QStringLiteral("preview") : QStringLiteral("off");
}

QJsonArray withoutTurnServers(const QJsonArray &iceServers)
{
    QJsonArray result;
    for (const QJsonValue &value : iceServers) {
        QJsonObject entry = value.toObject();
        const QJsonValue urls = entry.value(QLatin1String("urls"));
        const QJsonArray addresses = urls.isArray() ? urls.toArray() : QJsonArray{urls};
        QJsonArray kept;
        for (const QJsonValue &address : addresses) {
            if (address.isString() && !address.toString().startsWith(QLatin1String("turn"), Qt::CaseInsensitive))
                kept.append(address);
        }
        if (kept.isEmpty())
            continue;
        entry.insert(QLatin1String("urls"), kept);
        entry.remove(QLatin1String("username"));
        entry.remove(QLatin1String("credential"));
        result.append(entry);
    }
    return result;
}

QString videoStatsText(int width, int height, int kbps, double fps, int jitterMs)
{
    return QStringLiteral("%1x%2 %3 kbps %4fps %5 ms")
        .arg(width)
        .arg(height)
        .arg(kbps)
        .arg(qint64(std::round(fps)))
        .arg(jitterMs);
}

void applyPageStats(const QJsonObject &stats, CallRuntime &runtime)
{
    const QJsonObject video = stats.value(QLatin1String("video")).toObject();
    const QJsonObject audio = stats.value(QLatin1String("audio")).toObject();
    const double fps = objectNumber(video, "fps");
    runtime.videoStats = video.isEmpty()
                             ? QString()
                             : videoStatsText(objectInt(video, "w"), objectInt(video, "h"), objectInt(video, "kbps"),
                                              std::isfinite(fps) ? fps : 0.0, objectInt(video, "jitterMs"));
    runtime.audioStats = audio.isEmpty()
                             ? QString()
                             : QStringLiteral("%1hz %2 kbps %3 ms")
                                   .arg(audio.contains(QLatin1String("rate")) ? objectInt(audio, "rate") : 48000)
                                   .arg(objectInt(audio, "kbps"))
                                   .arg(objectInt(audio, "jitterMs"));
    runtime.rttMs = stats.contains(QLatin1String("rttMs")) ? objectInt(stats, "rttMs") : -1;
    runtime.route = stats.value(QLatin1String("route")).toString();

    if (runtime.state != CallConnected) {
        runtime.health = 3;
        return;
    }
    const bool videoFlows = objectNumber(video, "frames") > 0 || objectNumber(video, "kbps") > 0;
    const double worstLoss = qMax(objectNumber(audio, "lossPct"), objectNumber(video, "lossPct"));
    const bool videoStalled = !video.isEmpty() && !videoFlows;
    const bool soundStalled = !audio.isEmpty() && objectNumber(audio, "kbps") <= 0;
    const bool degraded = worstLoss > 3 || objectNumber(audio, "concealedPct") > 5;
    if (videoFlows) {
        const bool slow = fps > 0 && fps < 12;
        runtime.health = slow || degraded || soundStalled ? 2 : 1;
    } else if (objectNumber(audio, "kbps") <= 0) {
        runtime.health = 3;
    } else {
        runtime.health = degraded || videoStalled ? 2 : 1;
    }
}

void stampTime(QImage &frame, qint64 msSinceEpoch)
{
    if (frame.isNull())
        return;
    const double s = double(frame.width()) / kStampWidth;
    const quint64 code = stampCode(msSinceEpoch);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(8 * s, 8 * s, 592 * s, 64 * s), Qt::black);
    for (int i = 0; i < kStampCells; ++i) {
        const int grey = (code >> i) & 1 ? 235 : 20;
        painter.fillRect(QRectF((kStampOrigin + kStampCell * (i % kStampRowCells)) * s,
                                (kStampOrigin + kStampCell * (i / kStampRowCells)) * s, kStampCell * s, kStampCell * s),
                         QColor(grey, grey, grey));
    }
}

bool readStampTime(const QImage &frame, quint64 *value)
{
    if (frame.isNull() || frame.width() < 64)
        return false;
    const double s = double(frame.width()) / kStampWidth;
    quint64 code = 0;
    for (int i = 0; i < kStampCells; ++i) {
        const int cx = int((kStampOrigin + kStampCell * (i % kStampRowCells) + 12) * s);
        const int cy = int((kStampOrigin + kStampCell * (i / kStampRowCells) + 12) * s);
        qint64 sum = 0;
        int count = 0;
        for (int y = cy - 2; y <= cy + 2; ++y) {
            for (int x = cx - 2; x <= cx + 2; ++x) {
                if (!frame.valid(x, y))
                    continue;
                const QRgb pixel = frame.pixel(x, y);
                sum += (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
                ++count;
            }
        }
        if (count > 0 && sum > 128 * count)
            code |= quint64(1) << i;
    }
    const quint64 time = code & ((quint64(1) << 40) - 1);
    if (time == 0 || stampCode(qint64(time)) != code)
        return false;
    if (value)
        *value = time;
    return true;
}

qint64 videoSlotOffset(int maxWidth, int maxHeight, int slot)
{
    return 64 + qint64(slot) * (16 + qint64(maxWidth) * maxHeight * 4);
}

qint64 sharedVideoBufferSize(int width, int height, int slotCount)
{
    return videoSlotOffset(width, height, slotCount);
}

qint64 sharedVideoBufferSize3(int width, int height)
{
    return sharedVideoBufferSize(width, height, 3);
}

int decodePcmBlock(QByteArrayView base64Text, std::vector<float> &samples)
{
    // Refused before decoding: a block of 10 ms stereo is under 3 KB of text.
    if (base64Text.size() > kPcmBlockTextLimit)
        return -1;
    const auto decoded = QByteArray::fromBase64Encoding(base64Text.toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.size() % 4 != 0)
        return -1;
    const QByteArray &bytes = decoded.decoded;
    samples.reserve(samples.size() + size_t(bytes.size() / 2));
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const qint16 sample = qint16(quint16(quint8(bytes.at(i))) | quint16(quint8(bytes.at(i + 1))) << 8);
        samples.push_back(float(sample) / 32768.0f);
    }
    return int(bytes.size() / 4);
}

QList<QList<bool>> qrCodeModules(const QString &text)
{
    QList<QList<bool>> rows;
    try {
        const QByteArray utf8 = text.toUtf8();
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        const int size = code.getSize();
        rows.reserve(size);
        for (int y = 0; y < size; ++y) {
            QList<bool> row;
            row.reserve(size);
            for (int x = 0; x < size; ++x)
                row.append(code.getModule(x, y));
            rows.append(row);
        }
    } catch (const std::exception &) {
        return {};
    }
    return rows;
}

QImage qrCodeImage(const QString &text, int moduleSize)
{
    const QList<QList<bool>> modules = qrCodeModules(text);
    if (modules.isEmpty() || moduleSize < 1)
        return QImage();
    const int n = int(modules.size());
    QImage image(moduleSize * (n + 8), moduleSize * (n + 8), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (modules.at(y).at(x))
                painter.fillRect((4 + x) * moduleSize, (4 + y) * moduleSize, moduleSize, moduleSize, Qt::black);
        }
    }
    return image;
}

} // namespace kelm::call
