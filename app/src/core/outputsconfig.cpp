/*
 * Turns the output configuration into compact JSON text and back. One table per record type pairs
 * JSON names with members, and both directions walk the same table, so a row added there is read
 * and written alike. Nested records, string lists and fixed-size arrays have no rows; fromJson and
 * toJson handle them by hand and must agree on the key names. Reading starts from a
 * default-constructed config and lays the document over it. Writing works on a copy whose secrets
 * have been blanked through secretMembers.
 */
#include "core/outputsconfig.h"

#include "core/jsonfields.h"

#include <QJsonDocument>
#include <algorithm>

namespace kelm {
namespace {

using detail::JsonFieldCheck;
using detail::JsonFieldTable;
using OC = OutputsConfig;

// Rows for the plain members held directly in the config. The "version" that toJson adds has no
// row and is not read back.
const JsonFieldTable<OC> &rootRecordingFields()
{
    // Built on the first call and shared from then on; C++ makes the initialisation of a local
    // static thread-safe.
    static const JsonFieldTable<OC> table = {
        {"recordingFormat", &OC::recordingFormat},   {"recordingCodec", &OC::recordingCodec},
        {"recordingSource", &OC::recordingSource},   {"ffmpegPath", &OC::ffmpegPath},
        {"recordingAudioOn", &OC::recordingAudioOn}, {"recordingAudio", &OC::recordingAudio},
        {"recordingAudioDelayMs", &OC::recordingAudioDelayMs}, {"recordingWav", &OC::recordingWav},
        {"recordingMp3Kbps", &OC::recordingMp3Kbps},
    };
    return table;
}

// streamSlots has no row: it travels as the "slots" array inside the same JSON object, which
// fromJson and toJson fill separately.
const JsonFieldTable<OC::Streaming> &streamingFields()
{
    using R = OC::Streaming;
    static const JsonFieldTable<R> table = {
        {"profile", &R::profile},       {"application", &R::application},
        {"keyframeSec", &R::keyframeSec}, {"delaySec", &R::delaySec},
        {"threads", &R::threads},       {"networkBufferSec", &R::networkBufferSec},
        {"strictCbr", &R::strictCbr},   {"nalCbr", &R::nalCbr},
        {"keyframeAligned", &R::keyframeAligned},
    };
    return table;
}

// "key" and "password" are read (older documents carry them) but written empty.
const JsonFieldTable<OC::StreamSlot> &streamSlotFields()
{
    using R = OC::StreamSlot;
    // The nested quality record is missing here because it is an object of its own, under
    // "quality" in each slot.
    static const JsonFieldTable<R> table = {
        {"destination", &R::destination}, {"url", &R::url},
        {"key", &R::key},                 {"username", &R::username},
        {"password", &R::password},       {"userAgent", &R::userAgent},
        {"useStream1Quality", &R::useStream1Quality}, {"label", &R::label},
    };
    return table;
}

const JsonFieldTable<OC::StreamQuality> &qualityFields()
{
    using R = OC::StreamQuality;
    static const JsonFieldTable<R> table = {
        {"name", &R::name},       {"videoKbps", &R::videoKbps}, {"width", &R::width},
        {"height", &R::height},   {"maxFps", &R::maxFps},       {"audioKbps", &R::audioKbps},
        {"source", &R::source},   {"format", &R::format},       {"profile", &R::profile},
        {"level", &R::level},     {"preset", &R::preset},       {"crop", &R::crop},
        {"audioChannels", &R::audioChannels}, {"hardwareEncoder", &R::hardwareEncoder},
    };
    return table;
}

// The sources list has no row; it is read and written by hand under "sources".
const JsonFieldTable<OC::MultiCorder> &multiCorderFields()
{
    using R = OC::MultiCorder;
    static const JsonFieldTable<R> table = {
        {"format", &R::format},         {"folder", &R::folder},
        {"audio", &R::audio},           {"newFileEvery", &R::newFileEvery},
        {"wav", &R::wav},               {"ndiOriginal", &R::ndiOriginal},
        {"videoBitrateMbps", &R::videoBitrateMbps}, {"profile", &R::profile},
        {"hardwareEncoder", &R::hardwareEncoder},   {"audioKbps", &R::audioKbps},
        {"codec", &R::codec},           {"quality", &R::quality},
    };
    return table;
}

// "srtPassphrase" is read (older documents carry it) but written empty.
const JsonFieldTable<OC::NetOutput> &netOutputFields()
{
    using R = OC::NetOutput;
    // srtPort is an int and its row asks for the port check; the other rows give just a name and a
    // member.
    static const JsonFieldTable<R> table = {
        {"ndi", &R::ndi},
        {"omt", &R::omt},
        {"srt", &R::srt},
        {"audioChannels", &R::audioChannels},
        {"boost20dB", &R::boost20dB},
        {"alpha", &R::alpha},
        {"resolution", &R::resolution},
        {"omtQuality", &R::omtQuality},
        {"srtType", &R::srtType},
        {"srtHost", &R::srtHost},
        {"srtPort", &R::srtPort, JsonFieldCheck::Port},
        {"srtLatencyMs", &R::srtLatencyMs},
        {"srtPassphrase", &R::srtPassphrase},
        {"srtKeyLength", &R::srtKeyLength},
        {"srtStreamId", &R::srtStreamId},
        {"srtCodec", &R::srtCodec},
        {"srtVideoKbps", &R::srtVideoKbps},
        {"srtAudioKbps", &R::srtAudioKbps},
        {"srtKeyframeSec", &R::srtKeyframeSec},
        {"srtCbr", &R::srtCbr},
        {"srtSplitStereo", &R::srtSplitStereo},
        {"srtHardwareEncoder", &R::srtHardwareEncoder},
        {"srtLowPower", &R::srtLowPower},
    };
    return table;
}

// "port" is a text here, "Default" at first, so it takes no port check, unlike srtPort.
const JsonFieldTable<OC::ExternalOutput> &externalOutputFields()
{
    using R = OC::ExternalOutput;
    static const JsonFieldTable<R> table = {
        {"virtualDevice", &R::virtualDevice}, {"renderer", &R::renderer},
        {"useStreamingSettings", &R::useStreamingSettings}, {"useDisplaySettings", &R::useDisplaySettings},
        {"virtualSize", &R::virtualSize},     {"rendererSize", &R::rendererSize},
        {"device", &R::device},               {"port", &R::port},
        {"audioDevice", &R::audioDevice},     {"audioChannels", &R::audioChannels},
        {"alpha", &R::alpha},                 {"audioDelayMs", &R::audioDelayMs},
    };
    return table;
}

// viewSlots has no row and is handled by hand under the key "slots", which differs from the
// member's name.
const JsonFieldTable<OC::MultiViewLayout> &multiViewFields()
{
    using R = OC::MultiViewLayout;
    static const JsonFieldTable<R> table = {
        {"layout", &R::layout},         {"titlesBottom", &R::titlesBottom},
        {"inputHeadings", &R::inputHeadings}, {"showMeters", &R::showMeters},
        {"inputsOnly", &R::inputsOnly}, {"clickToSelect", &R::clickToSelect},
    };
    return table;
}

// Many of these settings also exist for the main recording, but there the keys sit in the root
// object with a prefix: "audioOn" here, "recordingAudioOn" there.
const JsonFieldTable<OC::SecondRecording> &secondRecordingFields()
{
    using R = OC::SecondRecording;
    static const JsonFieldTable<R> table = {
        {"enabled", &R::enabled},     {"source", &R::source},       {"format", &R::format},
        {"stem", &R::stem},           {"bitrateMbps", &R::bitrateMbps}, {"audioKbps", &R::audioKbps},
        {"profile", &R::profile},     {"hardwareEncoder", &R::hardwareEncoder}, {"codec", &R::codec},
        {"audioOn", &R::audioOn},     {"audio", &R::audio},         {"audioDelayMs", &R::audioDelayMs},
        {"wav", &R::wav},             {"mp3Kbps", &R::mp3Kbps},
    };
    return table;
}

const JsonFieldTable<OC::FullscreenWindow> &fullscreenWindowFields()
{
    using R = OC::FullscreenWindow;
    static const JsonFieldTable<R> table = {
        {"display", &R::display},       {"positionOn", &R::positionOn}, {"x", &R::x},
        {"y", &R::y},                   {"w", &R::w},                   {"h", &R::h},
        {"hideCursor", &R::hideCursor}, {"onTop", &R::onTop},           {"minimise", &R::minimise},
    };
    return table;
}

QJsonArray outputsStringArray(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

template <typename Record, std::size_t N>
void readOutputsArray(std::array<Record, N> &records, const QJsonValue &value, const JsonFieldTable<Record> &table)
{
    // A value that is missing or not an array becomes an empty array, and the records stay as they
    // were. The loop stops at the shorter of the two lengths: with four records, a sixth entry is
    // ignored, and two entries leave records 3 and 4 untouched.
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < qsizetype(N) && i < array.size(); ++i)
        detail::readJsonFields(records[std::size_t(i)], array.at(i).toObject(), table);
}

// Writes one entry for each record, even an unchanged one, because readOutputsArray matches
// entries to records by position alone. Skipping one would move the later records onto the wrong
// output.
template <typename Record, std::size_t N>
QJsonArray writeOutputsArray(const std::array<Record, N> &records, const JsonFieldTable<Record> &table)
{
    QJsonArray array;
    for (const Record &record : records)
        array.append(detail::writeJsonFields(record, table));
    return array;
}

} // namespace

// The first slot starts out different from the other four: it has a destination, and it uses its
// own quality because it is the one the others borrow from.
OutputsConfig::Streaming::Streaming()
{
    streamSlots[0].destination = QStringLiteral("Custom RTMP Server");
    streamSlots[0].useStream1Quality = false;
}

OutputsConfig::OutputsConfig()
{
    // Only the first external output starts with the virtual device on.
    external[0].virtualDevice = true;
}

OutputsConfig OutputsConfig::fromJson(const QString &json)
{
    OutputsConfig config;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Text that does not parse, a top-level array and an empty object all end here with the
    // constructor's defaults.
    if (!document.isObject() || document.object().isEmpty())
        return config;
    const QJsonObject root = document.object();
    detail::readJsonFields(config, root, rootRecordingFields());

    // A missing or wrong-typed key gives an empty object or array in Qt's JSON classes, so the
    // nested reads below need no checks of their own.
    const QJsonObject streaming = root.value(QLatin1String("streaming")).toObject();
    detail::readJsonFields(config.streaming, streaming, streamingFields());
    const QJsonArray slotArray = streaming.value(QLatin1String("slots")).toArray();
    // The 5 is the size of streamSlots and keeps a longer array from writing past it. A change of
    // that size must also reach this line and the clamp in streamQuality.
    for (qsizetype i = 0; i < 5 && i < slotArray.size(); ++i) {
        StreamSlot &slot = config.streaming.streamSlots[std::size_t(i)];
        const QJsonObject slotObject = slotArray.at(i).toObject();
        detail::readJsonFields(slot, slotObject, streamSlotFields());
        detail::readJsonFields(slot.quality, slotObject.value(QLatin1String("quality")).toObject(), qualityFields());
    }

    const QJsonObject multiCorder = root.value(QLatin1String("multiCorder")).toObject();
    detail::readJsonFields(config.multiCorder, multiCorder, multiCorderFields());
    // Without the key the list stays as constructed; a key that is present replaces the whole
    // list.
    if (multiCorder.contains(QLatin1String("sources")))
        config.multiCorder.sources = detail::jsonStringList(multiCorder.value(QLatin1String("sources")));

    readOutputsArray(config.net, root.value(QLatin1String("net")), netOutputFields());
    readOutputsArray(config.external, root.value(QLatin1String("external")), externalOutputFields());

    const QJsonArray views = root.value(QLatin1String("multiView")).toArray();
    // The 2 is the size of multiView. Layouts beyond the end of the stored array keep their
    // defaults, including an empty viewSlots.
    for (qsizetype i = 0; i < 2 && i < views.size(); ++i) {
        MultiViewLayout &view = config.multiView[std::size_t(i)];
        const QJsonObject viewObject = views.at(i).toObject();
        detail::readJsonFields(view, viewObject, multiViewFields());
        view.viewSlots = detail::jsonStringList(viewObject.value(QLatin1String("slots")));
    }

    detail::readJsonFields(config.recorder2, root.value(QLatin1String("recorder2")).toObject(),
                           secondRecordingFields());
    detail::readJsonFields(config.fullscreen2, root.value(QLatin1String("fullscreen2")).toObject(),
                           fullscreenWindowFields());
    return config;
}

QString OutputsConfig::toJson(const QStringList &keptSecrets) const
{
    // The blanking is done on a copy, so the live configuration keeps its secrets. As the copy is
    // not const, secretMembers hands out writable pointers into it.
    OutputsConfig withoutSecrets = *this;
    for (auto &[name, value] : withoutSecrets.secretMembers()) {
        // Names must match exactly. With keptSecrets holding just "stream-1-key", that key is
        // written out and the other thirteen secrets become empty texts.
        if (!keptSecrets.contains(name))
            value->clear();
    }
    // Everything below must read from c; taking a member from this object instead would put its
    // secrets into the document.
    const OutputsConfig &c = withoutSecrets;

    QJsonObject root = detail::writeJsonFields(c, rootRecordingFields());
    root.insert(QLatin1String("version"), 1);

    QJsonObject streaming = detail::writeJsonFields(c.streaming, streamingFields());
    QJsonArray slotArray;
    for (const StreamSlot &slot : c.streaming.streamSlots) {
        QJsonObject slotObject = detail::writeJsonFields(slot, streamSlotFields());
        slotObject.insert(QLatin1String("quality"), detail::writeJsonFields(slot.quality, qualityFields()));
        slotArray.append(slotObject);
    }
    // QJsonObject inserts a copy of the value, so the slots must be in place before streaming goes
    // into the root; a later change to streaming would not reach the document.
    streaming.insert(QLatin1String("slots"), slotArray);
    root.insert(QLatin1String("streaming"), streaming);

    QJsonObject multiCorder = detail::writeJsonFields(c.multiCorder, multiCorderFields());
    multiCorder.insert(QLatin1String("sources"), outputsStringArray(c.multiCorder.sources));
    root.insert(QLatin1String("multiCorder"), multiCorder);

    root.insert(QLatin1String("net"), writeOutputsArray(c.net, netOutputFields()));
    root.insert(QLatin1String("external"), writeOutputsArray(c.external, externalOutputFields()));

    QJsonArray views;
    for (const MultiViewLayout &view : c.multiView) {
        QJsonObject viewObject = detail::writeJsonFields(view, multiViewFields());
        // Inserted under "slots", the key fromJson looks up, and before the object is appended,
        // since append copies it as well.
        viewObject.insert(QLatin1String("slots"), outputsStringArray(view.viewSlots));
        views.append(viewObject);
    }
    root.insert(QLatin1String("multiView"), views);
    root.insert(QLatin1String("recorder2"), detail::writeJsonFields(c.recorder2, secondRecordingFields()));
    root.insert(QLatin1String("fullscreen2"), detail::writeJsonFields(c.fullscreen2, fullscreenWindowFields()));
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

// Slots 2 to 5 can borrow the quality of slot 1. Index 2 with useStream1Quality set returns the
// block of slot 0, and 9 is treated as 4. Index 0 and negative values return slot 0's own block
// whatever its flag says, as there is nothing to borrow from. The reference points into this
// object and must not outlive it.
const OutputsConfig::StreamQuality &OutputsConfig::streamQuality(int index) const
{
    const int clamped = std::clamp(index, 0, 4);
    if (index > 0 && streaming.streamSlots[std::size_t(clamped)].useStream1Quality)
        return streaming.streamSlots[0].quality;
    return streaming.streamSlots[std::size_t(clamped)].quality;
}

// Collects pointers to the secrets inside this object, ten for the streams and one per network
// output. They stay valid as long as the object lives, and writing through them changes it. toJson
// compares its kept names with these, so the spelling has to stay the same for callers too.
QList<std::pair<QString, QString *>> OutputsConfig::secretMembers()
{
    QList<std::pair<QString, QString *>> members;
    for (std::size_t i = 0; i < streaming.streamSlots.size(); ++i) {
        // Names count from 1 while the array counts from 0: slot 0 gives "stream-1-key" and
        // "stream-1-password".
        const QString n = QString::number(i + 1);
        members.append({QStringLiteral("stream-%1-key").arg(n), &streaming.streamSlots[i].key});
        members.append({QStringLiteral("stream-%1-password").arg(n), &streaming.streamSlots[i].password});
    }
    for (std::size_t i = 0; i < net.size(); ++i)
        members.append({QStringLiteral("srt-%1-passphrase").arg(i + 1), &net[i].srtPassphrase});
    return members;
}

QList<std::pair<QString, const QString *>> OutputsConfig::secretMembers() const
{
    QList<std::pair<QString, const QString *>> members;
    // The cast lets both overloads share one list of names. It writes nothing, because the other
    // overload just takes addresses, and the pointers are handed on as const.
    for (const auto &[name, value] : const_cast<OutputsConfig *>(this)->secretMembers())
        members.append({name, value});
    return members;
}

} // namespace kelm
