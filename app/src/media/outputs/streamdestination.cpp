/*
 * Turns a stream slot's destination, address, key and login into the URL, container and protocol
 * options the writer takes. resolveStreamDestination refuses unusable slots and hands the rest to
 * the SRT or the RTMP builder; streamEncodeConfig calls it first and adds the quality settings
 * only when no error text came back. The resulting address carries the secrets, so texts for
 * people go through displayUrl instead. Nothing is kept between calls.
 */
#include "media/outputs/streamdestination.h"

#include "audio/audioroute.h"
#include "core/streamservices.h"

#include <QCoreApplication>
#include <QList>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kelm::media {
namespace {

using QueryItems = QList<std::pair<QString, QString>>;

// The comparison is case-sensitive. The SRT builder asks this before it adds a default or a slot
// field, so what the operator wrote in the URL wins.
bool hasQueryItem(const QueryItems &items, const QString &name)
{
    for (const auto &item : items) {
        if (item.first == name)
            return true;
    }
    return false;
}

// Names and values are escaped one by one, so a separator inside a pass phrase stays part of it:
// "a&b" becomes "a%26b".
QString encodedQuery(const QueryItems &items)
{
    QStringList parts;
    for (const auto &[name, value] : items)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return parts.join(QLatin1Char('&'));
}

// With no query in the URL, the key "live" and no password, the query becomes
// mode=caller&latency=200000&streamid=live&pkt_size=1316.
StreamDestination srtDestination(const OutputsConfig::StreamSlot &slot, const QString &url)
{
    StreamDestination out;
    if (!url.startsWith(QLatin1String("srt://"), Qt::CaseInsensitive)) {
        out.error = QCoreApplication::translate("kelm::media::StreamDestination", "SRT URL은 srt://로 시작해야 합니다");
        return out;
    }
    QUrl address(url);
    QueryItems items;
    for (const auto &item : QUrlQuery(address).queryItems(QUrl::FullyDecoded))
        items.append({item.first, item.second});
    if (!hasQueryItem(items, QStringLiteral("mode")))
        items.append({QStringLiteral("mode"), QStringLiteral("caller")});
    // Up to 9999 the value is milliseconds, above it already microseconds.
    int latency = 200;
    // The first latency item counts and unreadable text gives 0. So "120" becomes 120000, "20000"
    // stays 20000, and a missing item gives 200000.
    for (const auto &item : items) {
        if (item.first == QLatin1String("latency")) {
            bool ok = false;
            latency = item.second.trimmed().toInt(&ok);
            if (!ok)
                latency = 0;
            break;
        }
    }
    // Removes duplicates as well, so that the converted value is the only latency left in the
    // query.
    items.removeIf([](const auto &item) { return item.first == QLatin1String("latency"); });
    items.append({QStringLiteral("latency"), QString::number(latency > 9999 ? qint64(latency) : qint64(latency) * 1000)});
    const QString key = slot.key.trimmed();
    if (!key.isEmpty() && !hasQueryItem(items, QStringLiteral("streamid")))
        items.append({QStringLiteral("streamid"), key});
    // Unlike the key, the pass phrase is not trimmed: spaces at its ends count.
    if (!slot.password.isEmpty() && !hasQueryItem(items, QStringLiteral("passphrase")))
        items.append({QStringLiteral("passphrase"), slot.password});
    // 1316 bytes hold exactly seven transport stream packets of 188 bytes.
    if (!hasQueryItem(items, QStringLiteral("pkt_size")))
        items.append({QStringLiteral("pkt_size"), QStringLiteral("1316")});
    address.setQuery(encodedQuery(items), QUrl::StrictMode);
    out.target = address.toString(QUrl::FullyEncoded);
    out.container = QStringLiteral("mpegts");
    return out;
}

StreamDestination rtmpDestination(const OutputsConfig::StreamSlot &slot, QString url, const QString &caFile)
{
    StreamDestination out;
    const bool tls = url.startsWith(QLatin1String("rtmps://"), Qt::CaseInsensitive);
    if (!tls && !url.startsWith(QLatin1String("rtmp://"), Qt::CaseInsensitive)) {
        out.error = QCoreApplication::translate("kelm::media::StreamDestination", "URL은 rtmp:// 또는 rtmps://로 시작해야 합니다");
        return out;
    }
    const QString key = slot.key.trimmed();
    // The key becomes the last path segment. Trailing slashes go first, so "app/" and "abc" join
    // as "app/abc" without an empty segment; without a key the URL keeps its slashes.
    if (!key.isEmpty()) {
        while (url.endsWith(QLatin1Char('/')))
            url.chop(1);
        url += QLatin1Char('/') + key;
    }
    // The login goes between "://" and the host. Both halves are percent-encoded, so a colon,
    // slash or at sign in a password is not read as a separator.
    if (!slot.username.isEmpty() && !url.contains(QLatin1Char('@'))) {
        const qsizetype at = url.indexOf(QLatin1String("://")) + 3;
        const QString login = QString::fromLatin1(QUrl::toPercentEncoding(slot.username) + ':'
                                                  + QUrl::toPercentEncoding(slot.password) + '@');
        url.insert(at, login);
    }
    out.target = url;
    out.container = QStringLiteral("flv");
    out.options.insert(QStringLiteral("rtmp_flashver"),
                       slot.userAgent.startsWith(QLatin1String("Wirecast"))
                           ? QStringLiteral("Wirecast/FM 1.0 (compatible; FMSc/1.0)")
                           : QStringLiteral("FMLE/3.0 (compatible; FMSc/1.0)"));
    out.options.insert(QStringLiteral("rtmp_live"), QStringLiteral("live"));
    if (tls) {
        // The TLS layer below RTMPS refuses a peer whose certificate the bundle does not vouch for.
        out.options.insert(QStringLiteral("tls_verify"), QStringLiteral("1"));
        out.options.insert(QStringLiteral("ca_file"), caFile);
    }
    return out;
}

} // namespace

QString systemCaFile()
{
    return QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
}

StreamDestination resolveStreamDestination(const OutputsConfig::StreamSlot &slot, const QString &caFile)
{
    StreamDestination out;
    const QString &destination = slot.destination;
    if (destination.isEmpty() || destination == QLatin1String("None")) {
        out.error = QCoreApplication::translate("kelm::media::StreamDestination", "목적지가 없습니다 (None)");
        return out;
    }
    if (streamServiceNeedsLogin(destination)) {
        out.error = QCoreApplication::translate("kelm::media::StreamDestination", "%1은(는) 서비스 로그인이 필요해 아직 지원하지 않습니다. 서비스의 RTMP 주소와 "
                                   "스트림 키로 Custom RTMP Server를 쓰세요.")
                        .arg(destination);
        return out;
    }
    QString url = slot.url.trimmed();
    if (url.isEmpty())
        url = streamServiceIngestUrl(destination);
    if (url.isEmpty()) {
        out.error = QCoreApplication::translate("kelm::media::StreamDestination", "URL이 비어 있습니다");
        return out;
    }
    if (destination == QLatin1String("Custom SRT Server") || url.startsWith(QLatin1String("srt://"), Qt::CaseInsensitive))
        return srtDestination(slot, url);
    return rtmpDestination(slot, url, caFile);
}

std::pair<EncodeConfig, QString> streamEncodeConfig(const OutputsConfig &config, int n, QSize programSize, double fps,
                                                    const QString &caFile)
{
    EncodeConfig settings;
    const int slotIndex = std::clamp(n, 0, 4);
    const StreamDestination destination =
        resolveStreamDestination(config.streaming.streamSlots[size_t(slotIndex)], caFile);
    if (!destination.error.isEmpty())
        return {settings, destination.error};
    settings.target = destination.target;
    settings.container = destination.container;
    settings.options = destination.options;

    const OutputsConfig::StreamQuality &q = config.streamQuality(n);
    settings.sourceSize = programSize;
    std::tie(settings.frameRateNum, settings.frameRateDen) = frameRateFraction(fps);
    // Halves the rate when the program runs more than 5 % above the limit: a limit of 30 puts the
    // bar at 31.5, so 59.94 is halved, while a limit of 60 leaves 59.94 alone. A limit of 0 means
    // none.
    settings.frameDivisor = q.maxFps > 0 && fps > q.maxFps * 1.05 ? 2 : 1;
    // Chroma at half resolution needs even sides: 1081 becomes 1080, and anything below 16, zero
    // included, becomes 16.
    const auto evenSide = [](int side) { return (side > 16 ? side : 16) & ~1; };
    settings.outputSize = QSize(evenSide(q.width), evenSide(q.height));
    settings.scaling = q.crop;
    settings.videoCodec = q.format;
    settings.hardwareEncoder = q.hardwareEncoder;
    settings.videoBitrateKbps = q.videoKbps;
    settings.constantBitrate = config.streaming.strictCbr;
    settings.profile = q.profile;
    settings.level = q.level;
    settings.preset = q.preset;
    settings.keyframeSec = config.streaming.keyframeSec;
    settings.lowLatency = true;
    settings.audioEnabled = true;
    settings.audioCodec = QStringLiteral("aac");
    settings.audioBitrateKbps = q.audioKbps;
    const audio::AudioRoute route = audio::parseAudioRoute(q.audioChannels, 8);
    // A route without a named input takes two channels per bus, so three buses give 6; a named
    // input gives stereo.
    settings.audioChannels = route.input.isNull() ? 2 * int(route.buses.size()) : 2;
    // FFmpeg counts this in microseconds, so a stalled peer ends the connection after 10 s. It is
    // added after the destination's options, whose assignment above replaces the whole table.
    settings.options.insert(QStringLiteral("rw_timeout"), QStringLiteral("10000000"));
    return {settings, QString()};
}

// 29.97 x 1.001 rounds to 30, which gives 30000/1001, while 25 gives 25000/1000. The tolerance of
// 0.01 is smaller than the gap between 23.976 and 24, so whole rates are not taken for NTSC ones.
std::pair<int, int> frameRateFraction(double fps)
{
    for (const double ntsc : {23.976, 29.97, 59.94, 119.88}) {
        if (std::abs(fps - ntsc) <= 0.01)
            return {int(std::lround(ntsc * 1.001)) * 1000, 1001};
    }
    return {int(std::lround(fps * 1000.0)), 1000};
}

QString displayUrl(const QString &url)
{
    QUrl address(url);
    if (!address.isValid() || address.scheme().isEmpty())
        return url;
    address.setUserInfo(QString());
    if (address.scheme().startsWith(QLatin1String("rtmp"), Qt::CaseInsensitive)) {
        QString path = address.path();
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) {
            path = path.left(slash + 1) + QString(4, QChar(0x2022));
            address.setPath(path);
        }
    }
    // An SRT pass phrase and stream id travel in the query, so all of it goes; host, port and path
    // stay readable.
    address.setQuery(QString());
    return address.toString();
}

QString streamLogFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs/streaming");
}

} // namespace kelm::media
