/*
 * Turns the settings of one SRT output into an encode job and into messages for the user.
 * srtOutputEncodeConfig() checks the host, pass phrase and key length first, then builds the URL
 * and copies the picture and sound settings; a refusal returns a default config and a reason. The
 * warning and failure texts are worked out from the same entry and keep no state.
 */
#include "media/outputs/srtoutput.h"

#include "audio/audioroute.h"
#include "media/outputs/streamdestination.h"

#include <QCoreApplication>
#include <QUrl>

#include <cmath>

namespace kelm::media {

namespace {

// libsrt refuses pass phrases outside this length and other AES key lengths (in bytes).
constexpr int kMinPassphrase = 10;
constexpr int kMaxPassphrase = 79;
constexpr int kKeyLengths[] = {16, 24, 32};

QSize outputSizeFor(const QString &resolution, QSize programSize, double fps)
{
    if (resolution == QLatin1String("SD")) {
        // The tolerance of 0.1 accepts rates near 25 and 50 as 576 lines; 29.97 is far from both
        // and gets 480. The frame rate matters for SD alone.
        const bool pal = std::abs(fps - 25.0) <= 0.1 || std::abs(fps - 50.0) <= 0.1;
        return pal ? QSize(720, 576) : QSize(720, 480);
    }
    if (resolution == QLatin1String("HD720"))
        return {1280, 720};
    if (resolution == QLatin1String("HD1080"))
        return {1920, 1080};
    // Any other resolution text, an empty one included, keeps the program's size.
    return programSize;
}

// Every byte outside the unreserved set is escaped: FFmpeg reads '+' in a pass phrase as a blank.
QByteArray queryItem(const char *key, const QString &value)
{
    // Escaping also keeps '&' and '=' inside a value from splitting the query, and turns other
    // scripts into plain ASCII, which the later fromLatin1() relies on.
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

EncodeConfig srtOutputEncodeConfig(const OutputsConfig::NetOutput &entry, QSize programSize, double fps,
                                   QString *error)
{
    EncodeConfig config;
    QString ignored;
    // The reason can be written without testing for null. It is cleared first, so a text left in
    // it after the call means the settings were refused.
    QString &why = error ? *error : ignored;
    why.clear();
    const QString mode = entry.srtType.toLower();
    const QString host = entry.srtHost.trimmed();
    // A listener waits on its own port and needs no peer name; every other mode does.
    if (mode != QLatin1String("listener") && host.isEmpty()) {
        why = QCoreApplication::translate("kelm::media::SrtOutput", "SRT 호스트 이름이 비어 있습니다");
        return EncodeConfig();
    }
    if (!entry.srtPassphrase.isEmpty()) {
        if (entry.srtPassphrase.size() < kMinPassphrase || entry.srtPassphrase.size() > kMaxPassphrase) {
            why = QCoreApplication::translate("kelm::media::SrtOutput", "SRT 암호 문구는 %1자에서 %2자 사이여야 합니다").arg(kMinPassphrase).arg(kMaxPassphrase);
            return EncodeConfig();
        }
        // The key length is tested just when a pass phrase is set, because pbkeylen is left out of
        // the URL otherwise.
        if (std::find(std::begin(kKeyLengths), std::end(kKeyLengths), entry.srtKeyLength) == std::end(kKeyLengths)) {
            why = QCoreApplication::translate("kelm::media::SrtOutput", "SRT 키 길이는 16, 24 또는 32여야 합니다");
            return EncodeConfig();
        }
    }

    QList<QByteArray> items;
    // FFmpeg takes the latency in microseconds: 120 ms becomes 120000. The value is widened to 64
    // bits before it is multiplied.
    items << queryItem("mode", mode) << queryItem("latency", QString::number(qint64(entry.srtLatencyMs) * 1000));
    if (!entry.srtPassphrase.isEmpty()) {
        items << queryItem("passphrase", entry.srtPassphrase);
        items << queryItem("pbkeylen", QString::number(entry.srtKeyLength));
    }
    if (!entry.srtStreamId.isEmpty())
        items << queryItem("streamid", entry.srtStreamId);
    // 1316 bytes are seven MPEG-TS packets of 188, so no packet is split between two datagrams.
    items << queryItem("pkt_size", QStringLiteral("1316"));
    QUrl url;
    url.setScheme(QStringLiteral("srt"));
    // The listener ignores a configured host and binds to all IPv4 interfaces, which is what
    // srtExposureWarning() tells the user about.
    url.setHost(mode == QLatin1String("listener") ? QStringLiteral("0.0.0.0") : host);
    url.setPort(entry.srtPort);
    url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    // FullyEncoded keeps the escapes made by queryItem(). The text includes the pass phrase when
    // one is set, so treat the target as confidential when showing or logging it.
    config.target = url.toString(QUrl::FullyEncoded);
    config.container = QStringLiteral("mpegts");
    // The srt protocol opens its own UDP sockets: nothing else may be reached through this job.
    config.options.insert(QStringLiteral("protocol_whitelist"), QStringLiteral("srt"));

    config.sourceSize = programSize;
    std::tie(config.frameRateNum, config.frameRateDen) = frameRateFraction(fps);
    config.outputSize = outputSizeFor(entry.resolution, programSize, fps);
    config.videoCodec = entry.srtCodec;
    config.hardwareEncoder = entry.srtHardwareEncoder;
    config.videoBitrateKbps = entry.srtVideoKbps;
    config.constantBitrate = entry.srtCbr;
    config.profile = QStringLiteral("Main");
    config.keyframeSec = entry.srtKeyframeSec;
    config.lowLatency = true;
    config.audioBitrateKbps = entry.srtAudioKbps;
    const audio::AudioRoute route = audio::parseAudioRoute(entry.audioChannels, 8);
    // Three mixes give 6 channels and an input gives 2; a route with neither gives 0.
    config.audioChannels = route.input.isNull() ? 2 * int(route.buses.size()) : 2;
    config.audioPairTracks = entry.srtSplitStereo;
    config.audioFirst = true;
    return config;
}

QString srtExposureWarning(const OutputsConfig::NetOutput &entry)
{
    // The mode is compared without regard to case, as the config lowers it before use. A pass
    // phrase or any other mode yields an empty text, meaning no warning.
    if (entry.srtType.compare(QLatin1String("listener"), Qt::CaseInsensitive) != 0 || !entry.srtPassphrase.isEmpty())
        return QString();
    return QCoreApplication::translate("kelm::media::SrtOutput", "SRT 리스너가 암호 문구 없이 모든 네트워크 인터페이스의 포트 %1에서 프로그램을 내보냅니다")
        .arg(entry.srtPort);
}

// Matches the English wording of the error, so a message in other words comes back unchanged. The
// rendezvous case is tested first because its cause is known exactly; the I/O error below leaves
// several.
QString srtFailureText(const OutputsConfig::NetOutput &entry, const QString &error)
{
    // FFmpeg's srt protocol binds a rendezvous socket to the peer's own address, which only a
    // local address allows.
    if (entry.srtType.compare(QLatin1String("rendezvous"), Qt::CaseInsensitive) == 0
        && error.contains(QLatin1String("Cannot assign requested address")))
        return QCoreApplication::translate("kelm::media::SrtOutput", "SRT 랑데부 모드는 이 FFmpeg로 원격 상대에 연결할 수 없습니다. 호출자나 리스너 모드를 쓰세요: %1")
            .arg(error);
    // libsrt reports a refused pass phrase, a refused stream id and a silent peer alike as an
    // I/O error of the connection.
    if (!error.contains(QLatin1String("Input/output error")))
        return error;
    // Without a pass phrase the hint asks whether the peer demands one; with one it asks whether
    // phrase and key length agree. The original error is kept behind the hint.
    const QString hint = entry.srtPassphrase.isEmpty()
                             ? QCoreApplication::translate("kelm::media::SrtOutput", "상대가 연결을 거부했거나 응답하지 않습니다. 주소, 포트, 스트림 ID와 상대의 암호 문구 요구 여부를 확인하세요")
                             : QCoreApplication::translate("kelm::media::SrtOutput", "상대가 연결을 거부했거나 응답하지 않습니다. 암호 문구와 키 길이가 상대와 같은지, 주소와 포트를 확인하세요");
    return QStringLiteral("%1: %2").arg(hint, error);
}

} // namespace kelm::media
