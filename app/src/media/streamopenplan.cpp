/*
 * Translates the user's stream settings into a StreamPlan: the address for FFmpeg, the demuxer,
 * the options and the timing. makeStreamPlan sends SRT inputs to makeSrtPlan, which finishes the
 * plan alone; the rest go through makeOtherPlan and then get the shared password, probing and TLS
 * options. The protocol whitelist is added last on both ways, so a plan that failed has an error
 * text and no whitelist, and openStreamDemuxer refuses it. The remaining functions take addresses
 * apart or mask their secrets for display.
 */
#include "media/streamopenplan.h"
#include "core/streamaddress.h"

#include "media/outputs/streamdestination.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace kelm::media {
namespace {

// The context must stay the same as in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation.
QString planText(const char *text)
{
    return QCoreApplication::translate("LibavInput", text);
}

// FFmpeg's own option name; setWhitelist stores under it and streamProtocolWhitelist searches for
// it.
constexpr QLatin1String kWhitelistKey("protocol_whitelist");

// What an address of the "URL (HTTP / HLS / RTMP)" type may name, and the protocols FFmpeg may
// then use beneath it (HLS playlists and RTMP open their own connections through these).
struct SchemeRule
{
    QLatin1String scheme;
    QLatin1String whitelist;
    bool readTimeout; // gets "rw_timeout"
    bool pushed;      // the sender pushes packets to us
};

// A list has to name the protocols underneath as well as the address's own: https runs over tls
// and tcp. A row that contains tls also makes makeStreamPlan add the certificate options. The
// pushed rows have no read timeout, as a sender may start at any time.
constexpr SchemeRule kSchemeRules[] = {
    {QLatin1String("http"), QLatin1String("http,https,tls,tcp,crypto"), true, false},
    {QLatin1String("https"), QLatin1String("http,https,tls,tcp,crypto"), true, false},
    {QLatin1String("rtmp"), QLatin1String("rtmp,tcp"), true, false},
    {QLatin1String("rtmps"), QLatin1String("rtmps,tls,tcp"), true, false},
    {QLatin1String("rtmpt"), QLatin1String("rtmpt,http,tcp"), true, false},
    {QLatin1String("tcp"), QLatin1String("tcp"), true, false},
    {QLatin1String("udp"), QLatin1String("udp"), false, true},
    {QLatin1String("rtp"), QLatin1String("rtp,udp"), false, true},
    {QLatin1String("rtsp"), QLatin1String("rtsp,rtsps,rtp,udp,tcp,tls"), false, false},
    {QLatin1String("rtsps"), QLatin1String("rtsp,rtsps,rtp,udp,tcp,tls"), false, false},
};

// A scheme has to pass isStreamUrlScheme and also have a row, so a new one needs both. The
// comparison is case-sensitive and expects the lower case that makeStreamPlan produces. The result
// points into the constant table and stays valid.
const SchemeRule *schemeRule(const QString &scheme)
{
    if (!isStreamUrlScheme(scheme))
        return nullptr;
    for (const SchemeRule &rule : kSchemeRules) {
        if (scheme == rule.scheme)
            return &rule;
    }
    return nullptr;
}

void setWhitelist(StreamPlan &plan, QLatin1String protocols)
{
    plan.options.append({QString(kWhitelistKey), QString(protocols)});
}

// The type's wording wins over the address: "SRT Caller" with "?mode=listener" gives caller. The
// query counts only when the type names no mode, and a missing or unknown value ends as caller.
QString srtMode(const QString &type, const QUrl &address)
{
    QString mode;
    if (type.contains(QLatin1String("Listener"), Qt::CaseInsensitive))
        mode = QStringLiteral("listener");
    else if (type.contains(QLatin1String("Rendezvous"), Qt::CaseInsensitive))
        mode = QStringLiteral("rendezvous");
    else if (type.contains(QLatin1String("Caller"), Qt::CaseInsensitive))
        mode = QStringLiteral("caller");
    else
        mode = QUrlQuery(address).queryItemValue(QStringLiteral("mode"), QUrl::FullyDecoded).toLower();
    if (mode != QLatin1String("listener") && mode != QLatin1String("rendezvous"))
        mode = QStringLiteral("caller");
    return mode;
}

// Names and values are encoded separately, so a "&" or "=" inside a value cannot split the query:
// "a&b" is written as "a%26b".
QString srtQueryText(const QList<QPair<QString, QString>> &items)
{
    QStringList parts;
    for (const auto &[name, value] : items)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return parts.join(QLatin1Char('&'));
}

void makeSrtPlan(StreamPlan &plan, const InputStreamSettings &settings, const QString &type, const QUrl &address,
                 const QString &bind)
{
    plan.isSrt = true;
    plan.inputFormat = QStringLiteral("mpegts");
    const QString mode = srtMode(type, address);
    const bool listener = mode == QLatin1String("listener");
    // The port setting wins, then the address's port, then 5000. A setting such as 70000 is taken
    // here and refused by the range check below.
    const int port = settings.srtPort >= 1 ? settings.srtPort : address.port(5000);
    QString host;
    if (listener) {
        host = bind.isEmpty() ? QStringLiteral("0.0.0.0") : bind;
    } else {
        host = settings.srtHost.trimmed();
        if (host.isEmpty())
            host = address.host(QUrl::FullyDecoded);
        if (host.isEmpty() || host == QLatin1String("0.0.0.0")) {
            plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "SRT 호스트 이름이 필요합니다"));
            return;
        }
    }
    if (port < 1 || port > 65535) {
        plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "SRT 포트가 올바르지 않습니다"));
        return;
    }
    // A latency of 120 ms becomes 120000; values outside 0 to 60000 ms are clamped before the
    // multiplication.
    QList<QPair<QString, QString>> query{
        {QStringLiteral("mode"), mode},
        // The protocol takes microseconds.
        {QStringLiteral("latency"), QString::number(qint64(std::clamp(settings.srtLatencyMs, 0, 60000)) * 1000)},
    };
    if (!settings.srtPassphrase.isEmpty()) {
        // Only 16 and 24 are kept; 0 or any other length becomes 32. Without a passphrase neither
        // item is sent.
        const int keyLength = settings.srtKeyLength == 16 || settings.srtKeyLength == 24 ? settings.srtKeyLength : 32;
        query.append({QStringLiteral("passphrase"), settings.srtPassphrase});
        query.append({QStringLiteral("pbkeylen"), QString::number(keyLength)});
    }
    if (!settings.srtStreamId.isEmpty())
        query.append({QStringLiteral("streamid"), settings.srtStreamId});
    QUrl url;
    url.setScheme(QStringLiteral("srt"));
    url.setHost(host, QUrl::DecodedMode);
    url.setPort(port);
    url.setQuery(srtQueryText(query), QUrl::StrictMode);
    plan.url = url.toString(QUrl::FullyEncoded);
    plan.waitsForSender = listener;
    // Replaces the general buffer length that makeStreamPlan had already put into the plan.
    plan.bufferMs = std::clamp(settings.srtDecoderDelayMs, 0, 10000);
    plan.reconnectDelayMs = listener ? 200 : 2000;
    // Reached only when host and port passed, so a refused SRT plan carries no whitelist.
    setWhitelist(plan, QLatin1String("srt"));
}

// A transport stream pushed to us: the next sender is taken almost at once after one ends.
void receiveTransportStream(StreamPlan &plan, const QString &url)
{
    plan.url = url;
    plan.inputFormat = QStringLiteral("mpegts");
    plan.waitsForSender = true;
    plan.reconnectDelayMs = 200;
}

// Transport stream and RTSP types; the "URL" type for anything else. False when the plan got an error;
// else `whitelist` holds the protocols that type opens.
bool makeOtherPlan(StreamPlan &plan, const QString &type, const QString &address, const QString &scheme,
                   const QString &bind, QLatin1String &whitelist)
{
    const QString timeout = QStringLiteral("5000000"); // microseconds
    // Used by the transport stream types only. The two receiving ones take nothing but this port
    // from the address; the bind setting supplies the interface.
    const int port = parseStreamPort(address);
    if (type.startsWith(QLatin1String("RTSP"), Qt::CaseInsensitive)) {
        if (scheme != QLatin1String("rtsp") && scheme != QLatin1String("rtsps")) {
            plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "RTSP 주소는 rtsp:// 또는 rtsps://로 시작해야 합니다"));
            return false;
        }
        plan.url = address;
        // The dereference relies on rtsp and rtsps both having a row in kSchemeRules and passing
        // isStreamUrlScheme; taking either away would make this a null pointer.
        whitelist = schemeRule(scheme)->whitelist;
        plan.options.append({QStringLiteral("rtsp_transport"),
                             type.contains(QLatin1String("TCP"), Qt::CaseInsensitive) ? QStringLiteral("tcp")
                                                                                       : QStringLiteral("udp")});
        plan.options.append({QStringLiteral("timeout"), timeout});
        return true;
    }
    if (type.compare(QLatin1String("Transport Stream over UDP"), Qt::CaseInsensitive) == 0) {
        if (port < 1) {
            plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "UDP 포트 번호가 필요합니다"));
            return false;
        }
        // With a bind address, %1 stands twice and the first arg fills both places, so the port
        // goes to %2. overrun_nonfatal lets a receive buffer overrun lose data instead of ending
        // the stream.
        receiveTransportStream(plan, bind.isEmpty()
                       ? QStringLiteral("udp://0.0.0.0:%1?overrun_nonfatal=1&fifo_size=278876").arg(port)
                       : QStringLiteral("udp://%1:%2?localaddr=%1&overrun_nonfatal=1&fifo_size=278876").arg(bind).arg(port));
        whitelist = QLatin1String("udp");
        return true;
    }
    if (type.compare(QLatin1String("Transport Stream over TCP"), Qt::CaseInsensitive) == 0) {
        if (port < 1) {
            plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "TCP 수신 포트 번호가 필요합니다"));
            return false;
        }
        // listen=1 makes FFmpeg wait for a sender instead of connecting out. No read timeout is
        // added.
        receiveTransportStream(
            plan, QStringLiteral("tcp://%1:%2?listen=1").arg(bind.isEmpty() ? QStringLiteral("0.0.0.0") : bind).arg(port));
        whitelist = QLatin1String("tcp");
        return true;
    }
    if (type.compare(QLatin1String("Transport Stream over TCP Pull"), Qt::CaseInsensitive) == 0) {
        const QString host = streamHostOf(address);
        if (host.isEmpty() || port < 1) {
            plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "호스트:포트가 필요합니다 (예: 192.168.1.10:9000)"));
            return false;
        }
        // The address is rebuilt from its host and port, so any scheme, path or query the user
        // typed is dropped.
        plan.url = QStringLiteral("tcp://%1:%2").arg(host).arg(port);
        plan.inputFormat = QStringLiteral("mpegts");
        plan.options.append({QStringLiteral("rw_timeout"), timeout});
        whitelist = QLatin1String("tcp");
        return true;
    }
    if (scheme.isEmpty()) {
        plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "주소에 프로토콜이 없습니다 (rtsp://, http://, rtmp:// ...)"));
        return false;
    }
    const SchemeRule *rule = schemeRule(scheme);
    if (!rule) {
        // file:, pipe:, concat: and the like would read local files or run through other protocols.
        plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "이 주소의 프로토콜은 스트림 입력에 쓸 수 없습니다: %1")).arg(scheme);
        return false;
    }
    plan.url = address;
    // Limits a stalled read to 5 seconds, for the rows that ask for it.
    if (rule->readTimeout)
        plan.options.append({QStringLiteral("rw_timeout"), timeout});
    plan.waitsForSender = rule->pushed;
    whitelist = rule->whitelist;
    return true;
}

} // namespace

StreamPlan makeStreamPlan(const InputStreamSettings &settings)
{
    StreamPlan plan;
    plan.hardwareDecoder = settings.hardwareDecoder;
    plan.lowLatency = settings.lowLatency;
    // Out-of-range settings are pulled to the nearest limit: -5 becomes 0 and 20000 becomes 10000.
    plan.bufferMs = std::clamp(settings.bufferMs, 0, 10000);
    plan.audioTrack = settings.audioTrack >= 1 ? settings.audioTrack : 0;
    const QString type = settings.streamType.trimmed();
    const QString address = settings.url.trimmed();
    const QString bind = settings.bindAddress.trimmed();
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();

    if (type.startsWith(QLatin1String("SRT"), Qt::CaseInsensitive) || scheme == QLatin1String("srt")) {
        makeSrtPlan(plan, settings, type, url, bind);
        return plan;
    }
    if (address.isEmpty()) {
        plan.error = planText(QT_TRANSLATE_NOOP("LibavInput", "스트림 주소가 없습니다"));
        return plan;
    }
    QLatin1String whitelist;
    if (!makeOtherPlan(plan, type, address, scheme, bind, whitelist))
        return plan;
    // The address's password is kept apart, in the input's secret; it joins the user name only here.
    QUrl withPassword(plan.url);
    if (!settings.srtPassphrase.isEmpty() && !withPassword.userName().isEmpty() && withPassword.password().isEmpty()) {
        withPassword.setPassword(settings.srtPassphrase);
        plan.url = withPassword.toString(QUrl::FullyEncoded);
    }
    // analyzeduration counts microseconds: probing may take 1 second of stream for low latency and
    // 3 seconds otherwise. probesize caps the probed data at 262144 bytes.
    if (plan.lowLatency) {
        plan.options.append({QStringLiteral("fflags"), QStringLiteral("nobuffer")});
        plan.options.append({QStringLiteral("probesize"), QStringLiteral("262144")});
        plan.options.append({QStringLiteral("analyzeduration"), QStringLiteral("1000000")});
    } else {
        plan.options.append({QStringLiteral("analyzeduration"), QStringLiteral("3000000")});
    }
    if (QString(whitelist).split(QLatin1Char(',')).contains(QLatin1String("tls"))) {
        // A TLS peer (also one a playlist or redirect leads to) must show a certificate the system trusts.
        plan.options.append({QStringLiteral("tls_verify"), QStringLiteral("1")});
        plan.options.append({QStringLiteral("ca_file"), systemCaFile()});
    }
    // Kept behind every error return, since openStreamDemuxer takes a present whitelist as leave
    // to open.
    setWhitelist(plan, whitelist);
    return plan;
}

// Empty when the plan has no such option, which openStreamDemuxer treats as a refusal.
QString streamProtocolWhitelist(const StreamPlan &plan)
{
    for (const auto &[key, value] : plan.options) {
        if (key == kWhitelistKey)
            return value;
    }
    return {};
}

int parseStreamPort(const QString &address)
{
    const QString text = address.trimmed();
    bool whole = false;
    const int number = text.toInt(&whole, 10);
    if (whole)
        return number >= 1 && number <= 65535 ? number : 0;
    // The digits must be followed by "/", "?" or the end, so the colon of "://" and a numeric
    // password before "@" do not match.
    static const QRegularExpression portPattern(QStringLiteral(":(\\d{1,5})(?:[/?]|$)"));
    const QRegularExpressionMatch match = portPattern.match(text);
    if (!match.hasMatch())
        return 0;
    const int port = match.captured(1).toInt();
    return port >= 1 && port <= 65535 ? port : 0;
}

QString streamHostOf(const QString &address)
{
    QString text = address.trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("tcp://"));
    return QUrl(text).host(QUrl::FullyDecoded);
}

// Masks the password of the user part, three secret query items and an RTMP stream key.
QString redactStreamUrl(const QString &url)
{
    QUrl address(url);
    if (!address.isValid())
        return url;
    const QString masked = QStringLiteral("***");
    if (!address.password().isEmpty())
        address.setPassword(masked);
    QUrlQuery query(address);
    bool queryChanged = false;
    for (const QString &name : {QStringLiteral("passphrase"), QStringLiteral("password"), QStringLiteral("key")}) {
        // All items of that name go and one masked item is appended, so repeated secrets collapse
        // into one and the order of the query may change.
        if (query.hasQueryItem(name)) {
            query.removeAllQueryItems(name);
            query.addQueryItem(name, masked);
            queryChanged = true;
        }
    }
    if (queryChanged)
        address.setQuery(query);
    // An RTMP address carries its stream key as the last piece of the path, after the application.
    if (address.scheme().startsWith(QLatin1String("rtmp"), Qt::CaseInsensitive)) {
        QString path = address.path();
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash > 0 && slash + 1 < path.size()) {
            path = path.left(slash + 1) + masked;
            address.setPath(path);
        }
    }
    return address.toString();
}

} // namespace kelm::media
