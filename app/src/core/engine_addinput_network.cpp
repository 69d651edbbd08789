// The AddInput readers of the kinds that name a network peer: OMT, streams, web pages,
// generated graphics and NDI.
#include "core/engine.h"
#include "core/addinputfiles.h"
#include "core/addinputreaders.h"
#include "core/graphicscatalogue.h"
#include "core/ndisource.h"
#include "core/streamaddress.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <climits>

namespace kelm {
namespace {

// The value of a Key=Value field that isKeyField accepted.
QString keyValue(const QString &field)
{
    const QString t = field.trimmed();
    // Cuts at the first "=", so "Name=a=b" gives "a=b". Blanks after the "=" are kept, and callers
    // that mind them trim the result.
    return t.mid(t.indexOf(QLatin1Char('=')) + 1);
}

// Accepts "pd_" followed by 8 to 40 lower-case letters or digits; upper case is refused.
bool isPairedDeviceId(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^pd_[a-z0-9]{8,40}$"));
    return pattern.match(text).hasMatch();
}

// A whole number of at least 0, capped; anything else leaves *value.
void readCappedCount(const QString &field, int cap, int *value)
{
    int n = 0;
    // With a cap of 8, "12" stores 8 and "3" stores 3, while "-1" or "x" keeps the earlier
    // setting.
    if (parseIntField(field, n) && n >= 0)
        *value = std::min(n, cap);
}

// The comparison is case-sensitive, so the scheme has to arrive in lower case, as readStream
// passes it. Schemes without a type of their own, such as http, become "URL".
QString streamTypeForScheme(const QString &scheme)
{
    if (scheme == QLatin1String("srt"))
        return QStringLiteral("SRT (Caller)");
    if (scheme == QLatin1String("udp"))
        return QStringLiteral("Transport Stream over UDP");
    if (scheme == QLatin1String("tcp"))
        return QStringLiteral("Transport Stream over TCP Pull");
    if (scheme == QLatin1String("rtsp"))
        return QStringLiteral("RTSP over UDP");
    return QStringLiteral("URL");
}

// Refines what readStream has already put in media, so it has to run after url and streamType are
// set: it may replace both. typeGiven means the description named a type, which then wins over the
// mode in the query.
void readSrtUrl(const QUrl &url, bool typeGiven, InputStreamSettings &media)
{
    media.srtHost = url.host();
    // 5000 applies only when the address names no port.
    media.srtPort = url.port(5000);
    const QUrlQuery query(url);
    bool ok = false;
    if (query.hasQueryItem(QStringLiteral("latency"))) {
        const qint64 us = query.queryItemValue(QStringLiteral("latency")).toLongLong(&ok);
        // Divides by 1000 for the millisecond field: latency=120000 gives 120. The clamp keeps a
        // huge 64-bit number from wrapping when it is narrowed to int.
        if (ok)
            media.srtLatencyMs = int(std::clamp<qint64>(us / 1000, INT_MIN, INT_MAX));
    }
    // FullyDecoded turns percent codes back into the characters typed, so "p%40ss" is stored as
    // "p@ss". Without a passphrase item this stores an empty string.
    media.srtPassphrase = query.queryItemValue(QStringLiteral("passphrase"), QUrl::FullyDecoded);
    if (query.hasQueryItem(QStringLiteral("passphrase"))) {
        // The passphrase lives in the secret store with the input; the address kept in the
        // production must not carry it in clear.
        QUrlQuery kept(query);
        // Removes the item from a copy, so the address keeps its other query items.
        kept.removeAllQueryItems(QStringLiteral("passphrase"));
        QUrl address(url);
        address.setQuery(kept);
        media.url = address.toString();
    }
    // toInt sets ok anew, so the latency result above does not leak into this test. A missing item
    // or a length other than 16, 24 or 32 leaves the key length as it was.
    const int keyLength = query.queryItemValue(QStringLiteral("pbkeylen")).toInt(&ok);
    if (ok && (keyLength == 16 || keyLength == 24 || keyLength == 32))
        media.srtKeyLength = keyLength;
    media.srtStreamId = query.queryItemValue(QStringLiteral("streamid"), QUrl::FullyDecoded);
    // Any other mode, or none, keeps the caller type chosen from the scheme.
    const QString mode = query.queryItemValue(QStringLiteral("mode")).toLower();
    if (!typeGiven && mode == QLatin1String("listener"))
        media.streamType = QStringLiteral("SRT (Listener)");
    else if (!typeGiven && mode == QLatin1String("rendezvous"))
        media.streamType = QStringLiteral("SRT (Rendezvous)");
}

} // namespace

namespace addinput {

bool isIpAddressText(const QString &text)
{
    static const QRegularExpression quad(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    static const QRegularExpression six(QStringLiteral("^[0-9A-Fa-f:]+$"));
    const QRegularExpressionMatch m = quad.match(text);
    if (m.hasMatch()) {
        for (int i = 1; i <= 4; ++i) {
            if (m.captured(i).toInt() > 255)
                return false;
        }
        return true;
    }
    return six.match(text).hasMatch() && text.count(QLatin1Char(':')) >= 2;
}

// Device and DeviceName may stand anywhere and are pulled out first; what remains is the source
// followed by options. Without a device a source is required. Options it does not know are passed
// over, whereas readNdi refuses them.
void readOmt(const Engine &engine, const QString &rest, InputItem &item, QString &error)
{
    QStringList fields = rest.split(QLatin1Char('|'));
    QString device;
    QString deviceName;
    // Scanned from the last field: the first occurrence in the text wins.
    for (qsizetype i = fields.size() - 1; i >= 0; --i) {
        if (isKeyField(fields.at(i), QStringLiteral("Device"))) {
            device = keyValue(fields.at(i)).trimmed();
            // Because the walk goes backwards, a removal shifts only fields that were already
            // visited.
            fields.removeAt(i);
        } else if (isKeyField(fields.at(i), QStringLiteral("DeviceName"))) {
            deviceName = keyValue(fields.at(i)).simplified().left(40);
            fields.removeAt(i);
        }
    }
    if (!device.isEmpty() && !isPairedDeviceId(device)) {
        error = QStringLiteral("Device must be a paired device id (pd_...).");
        return;
    }
    if (!device.isEmpty()) {
        // One paired device can feed only one input, so the production is searched before the item
        // is filled.
        for (const InputItem &other : engine.state().inputs) {
            if (other.type == InputKind::Omt && other.media.omtDevice == device) {
                error = QStringLiteral("This device is already input %1.").arg(other.title);
                return;
            }
        }
        // With a device the source may be left out, and then an option stands first. An empty
        // source is put before it: "Device=pd_abcd1234|AudioOnly" leaves "AudioOnly", which moves
        // to index 1, where the option loop starts. Without this it would be taken for a source
        // and refused. The isEmpty test has to come first, since constFirst needs an element.
        if (fields.isEmpty() || fields.constFirst().contains(QLatin1Char('='))
            || isOneOfWords(fields.constFirst().trimmed(), {"LowBandwidth", "AudioOnly", "IncreaseBuffer"}))
            fields.prepend(QString());
    }
    const QString source = fields.value(0).trimmed();
    if (source.startsWith(QLatin1String("omt://"), Qt::CaseInsensitive)) {
        const QUrl url(source);
        if (!url.isValid() || url.host().isEmpty() || url.port() < 1) {
            error = QStringLiteral("OMT address must be omt://host:port.");
            return;
        }
    } else if (!(source.isEmpty() && !device.isEmpty())
               && !(source.contains(QLatin1Char('(')) && source.endsWith(QLatin1Char(')')))) {
        // An empty source without a device ends up here too.
        error = QStringLiteral("OMT source must be \"HOST (Name)\" or omt://host:port.");
        return;
    }
    item.type = InputKind::Omt;
    item.media.omtSource = source;
    item.media.omtDevice = device;
    item.media.omtDeviceName = deviceName;
    // With a device the title is the device name, else the source, else the bare id. A Name option
    // below replaces it.
    item.title = device.isEmpty() ? source : !deviceName.isEmpty() ? deviceName : !source.isEmpty() ? source : device;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString option = fields.at(i).trimmed();
        if (isOneOfWords(option, {"LowBandwidth"})) {
            item.media.omtLowBandwidth = true;
        } else if (isOneOfWords(option, {"AudioOnly"})) {
            item.media.omtAudioOnly = true;
        } else if (isOneOfWords(option, {"IncreaseBuffer"})) {
            item.media.omtIncreaseBuffer = true;
        } else if (isKeyField(option, QStringLiteral("Quality"))) {
            const QString word = keyValue(option);
            // Stores the spelling from this list, so "high" is kept as "High"; an unknown word
            // leaves the quality unchanged.
            for (const char *quality : {"Default", "Low", "Medium", "High"}) {
                if (word.compare(QLatin1String(quality), Qt::CaseInsensitive) == 0)
                    item.media.omtQuality = QLatin1String(quality);
            }
        } else if (isKeyField(option, QStringLiteral("Name")) && !keyValue(option).isEmpty()) {
            item.title = keyValue(option);
        }
    }
    item.hasAudio = true;
}

// Fields are read by position: address, type, buffer, low latency, decoder delay, hardware
// decoding, audio track, bind address. A field left out reads as empty, and a bad number keeps the
// default without an error.
void readStream(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    const QStringList fields = rest.split(QLatin1Char('|'));
    const QString urlText = fields.value(0).trimmed();
    const QString typeField = fields.value(1).trimmed();
    const QUrl url(urlText, QUrl::TolerantMode);
    // For these types the address may lack a scheme; it still has to be non-empty and get past
    // streamAddressRefusal.
    const bool transportStream = typeField.startsWith(QLatin1String("Transport Stream"), Qt::CaseInsensitive);
    if (urlText.isEmpty() || (!transportStream && (!url.isValid() || url.scheme().isEmpty()))) {
        error = QStringLiteral("Stream URL is required (rtsp://, http://, udp://, srt://, rtmp://).");
        return;
    }
    InputStreamSettings &media = item.media;
    item.type = InputKind::Stream;
    media.url = urlText;
    const QString scheme = url.scheme().toLower();
    media.streamType = typeField.isEmpty() ? streamTypeForScheme(scheme) : typeField;
    int buffer = 0;
    if (parseIntField(fields.value(2), buffer) && buffer >= 0)
        media.bufferMs = buffer;
    media.lowLatency = isOneOfWords(fields.value(3).trimmed(), {"True"});
    // Sees only what media holds by now, so address, type, buffer and latency have to be set above
    // it. It also runs before the secrets are moved out of url.
    error = streamAddressRefusal(media);
    if (!error.isEmpty())
        return;
    if (scheme == QLatin1String("srt")) {
        readSrtUrl(url, !typeField.isEmpty(), media);
    } else if (!url.password().isEmpty()) {
        // Like an SRT passphrase, the address's password is kept with the input's secrets, never
        // in the address the production keeps; the stream puts it back when it connects.
        media.srtPassphrase = url.password(QUrl::FullyDecoded);
        QUrl address(url);
        address.setPassword(QString());
        media.url = address.toString();
    }
    readCappedCount(fields.value(4), 10000, &media.srtDecoderDelayMs);
    const QString hardware = fields.value(5).trimmed();
    // Any word but "False" switches the decoder on; an empty field keeps the default.
    if (!hardware.isEmpty())
        media.hardwareDecoder = !isOneOfWords(hardware, {"False"});
    readCappedCount(fields.value(6), 8, &media.audioTrack);
    const QString bind = fields.value(7).trimmed();
    // Host names are refused here, because only the form of an IP address is accepted.
    if (!bind.isEmpty() && !isIpAddressText(bind)) {
        error = QStringLiteral("Bind address must be an IP address: %1").arg(bind);
        return;
    }
    media.bindAddress = bind;
    item.title = QStringLiteral("Stream ") + (url.host().isEmpty() ? urlText : url.host());
    item.hasAudio = true;
}

void readBrowser(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    const QStringList fields = rest.split(QLatin1Char('|'));
    const QString urlText = fields.value(0).trimmed();
    const QUrl url = urlText.isEmpty() ? QUrl() : QUrl::fromUserInput(urlText);
    if (!url.isValid()) {
        error = QStringLiteral("Browser URL is required.");
        return;
    }
    item.type = InputKind::Browser;
    item.media.url = url.toString();
    static const QRegularExpression by(QStringLiteral("[xX]"));
    const QStringList size = fields.value(1).trimmed().split(by, Qt::SkipEmptyParts);
    int width = 0;
    int height = 0;
    // A size that is not two positive numbers, such as "1280", is ignored without an error and the
    // preset size stays.
    if (size.size() == 2 && parseIntField(size.at(0), width) && parseIntField(size.at(1), height) && width > 0
        && height > 0) {
        // Each side is capped by itself, so 5000x1000 becomes 3840x1000 and the proportions
        // change.
        item.media.width = std::min(width, 3840);
        item.media.height = std::min(height, 2160);
    }
    // Joins the pieces again so that a style sheet may contain "|"; this is the field that
    // wholeField allows for the browser kinds.
    item.media.css = fields.mid(2).join(QLatin1Char('|')).trimmed();
    item.title = QStringLiteral("Browser ") + url.host();
    item.hasAudio = true;
}

void readGraphic(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    graphics::Selection selection;
    QString name;
    // The parser receives the error pointer, so no message is added here, and on failure the item
    // stays untouched.
    if (!graphics::parseGraphicOptions(rest, &selection, &name, &error, graphics::defaultSettings()))
        return;
    item.type = InputKind::Graphic;
    item.graphicStyle = selection.graphicId;
    item.graphicPalette = selection.paletteName;
    item.graphicPrimary = selection.primary;
    item.graphicSecondary = selection.secondary;
    item.colour = selection.primary;
    item.title = name.isEmpty() ? graphics::nameOrDefault(selection.graphicId) : name;
    item.category = 3;
}

// The source comes first and the options follow in any order. A single unknown option refuses the
// whole input.
void readNdi(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    const QStringList parts = rest.split(QLatin1Char('|'));
    InputStreamSettings &media = item.media;
    if (!setNdiSource(media, parts.value(0))) {
        error = QStringLiteral("NDI source must be \"MACHINE (Source)\" or host:port.");
        return;
    }
    QString name;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString option = parts.at(i).trimmed();
        if (option.isEmpty())
            continue;
        if (isOneOfWords(option, {"LowBandwidth"})) {
            media.ndiLowBandwidth = true;
        } else if (isOneOfWords(option, {"AudioOnly"})) {
            media.ndiAudioOnly = true;
        } else if (isOneOfWords(option, {"NoAudio"})) {
            media.ndiAudio = false;
        } else if (isOneOfWords(option, {"LowLatency"})) {
            media.ndiLowLatency = true;
        } else if (option.startsWith(QLatin1String("Url="), Qt::CaseInsensitive)) {
            QString address;
            // Parsed into a local first, so ndiUrl changes only for an address that was accepted.
            if (!parseNdiAddress(option.mid(4), &address)) {
                error = QStringLiteral("NDI address must be host:port.");
                return;
            }
            media.ndiUrl = address;
        } else if (option.startsWith(QLatin1String("Name="), Qt::CaseInsensitive) && !option.mid(5).trimmed().isEmpty()) {
            name = option.mid(5).trimmed();
        } else {
            // A Name option with nothing after the "=" also ends here.
            error = QStringLiteral("Unknown NDI option: %1").arg(option);
            return;
        }
    }
    // Done after the loop so that AudioOnly beats NoAudio in whichever order they were given;
    // otherwise the input could have neither picture nor sound.
    if (media.ndiAudioOnly)
        media.ndiAudio = true;
    item.type = InputKind::Ndi;
    // Has to follow the option loop, because the label is built from the finished media settings.
    item.title = name.isEmpty() ? ndiSourceLabel(media) : name;
    item.hasAudio = media.ndiAudio;
}

} // namespace addinput
} // namespace kelm
