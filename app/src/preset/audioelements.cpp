// The sound settings of the "audio" element after its first six attributes, the master's
// processing on "master" and the seven "bus" elements that follow it.
#include "core/busnames.h"
#include "core/channelpick.h"
#include "core/channelspec.h"
#include "preset/clampedvalues.h"
#include "preset/inputsections.h"

#include <array>

namespace kelm::preset {
namespace {

using audio::ChannelProcessing;

// Writes and reads the sound attributes of an input, of the master mix and of its buses, holding
// numbers to a range as they are read. The tables give the default and range of the clamped
// scalars, while arrays travel as comma-separated text through numberListText and readNumberList.
// An absent scalar takes a fixed default, but a list place for which the file has no usable number
// keeps what the target already held. Buses are found by their letter on reading, so their order
// in the file does not matter.
constexpr double kPercentHigh = 100.0;

// The columns are name, member, default, low and high: without compressorThresholdDb an input gets
// -18, and a stored -75 is raised to -60. The ranges apply on reading only; the writer puts out
// the member as it stands.
const std::array<ClampedDoubleRow<InputItem>, 4> kInputAudioNumbers{{
    {"compressorRatio", &InputItem::compressorRatio, 1.0, 1.0, 20.0},
    {"compressorThresholdDb", &InputItem::compressorThresholdDb, -18.0, -60.0, 0.0},
    {"gateThresholdDb", &InputItem::gateThresholdDb, -100.0, -100.0, 0.0},
    {"headphonesVolume", &InputItem::headphonesVolume, 100.0, 0.0, kPercentHigh},
}};

// These rows repeat the first three of the input table, so a range changed in one has to be
// changed in the other if inputs and master are to stay alike.
const std::array<ClampedDoubleRow<ChannelProcessing>, 3> kMasterNumbers{{
    {"compressorRatio", &ChannelProcessing::compressorRatio, 1.0, 1.0, 20.0},
    {"compressorThresholdDb", &ChannelProcessing::compressorThresholdDb, -18.0, -60.0, 0.0},
    {"gateThresholdDb", &ChannelProcessing::gateThresholdDb, -100.0, -100.0, 0.0},
}};

// The low bound of gainDb is 0, so a negative gain in the file becomes 0.
const std::array<ClampedDoubleRow<audio::BusState>, 2> kBusNumbers{{
    {"volume", &audio::BusState::volume, 100.0, 0.0, kPercentHigh},
    {"gainDb", &audio::BusState::gainDb, 0.0, 0.0, 24.0},
}};

// Taking a span lets arrays of different lengths share this function; an empty one still writes
// the attribute, with empty text.
void writeAudioList(QXmlStreamWriter &xml, const char *name, std::span<const double> values)
{
    xml.writeAttribute(QLatin1String(name), numberListText(values));
}

} // namespace

QString audioBussesText(const InputItem &input)
{
    return inputBussesText(input);
}

// QString::number writes a decimal point whatever the locale, which keeps the comma free as
// separator: 100 and 0.5 give "100,0.5". Values are kept to twelve significant digits.
QString numberListText(std::span<const double> values)
{
    QStringList parts;
    parts.reserve(qsizetype(values.size()));
    for (const double value : values)
        parts << QString::number(value, 'g', 12);
    return parts.join(QLatin1Char(','));
}

// Each part goes to the place with the same index. A missing attribute, a part that is not a
// number or a list that is too short leaves the places concerned unchanged, and surplus parts are
// ignored. With bounds 0 and 100, "50,x,150" sets the first place to 50, keeps the second and sets
// the third to 100.
void readNumberList(const QXmlStreamAttributes &attributes, const char *name, std::span<double> places,
                    double low, double high)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    if (!found)
        return;
    // Empty parts are kept by this split, so in "5,,7" the 7 still lands in the third place
    // instead of moving up.
    const QList<QStringView> parts = found->value().split(QLatin1Char(','));
    for (size_t i = 0; i < places.size() && qsizetype(i) < parts.size(); ++i) {
        bool ok = false;
        const double value = parts.at(qsizetype(i)).toDouble(&ok);
        if (ok && qIsFinite(value))
            places[i] = qBound(low, value, high);
    }
}

void writeInputAudio(QXmlStreamWriter &xml, const InputItem &input)
{
    writeDoubleAttribute(xml, "gainDb", input.gainDb);
    // Modes other than 1 are written as "All", and the reader turns any text but "SeparateMono"
    // into 0.
    writeStringAttribute(xml, "channelMode",
                         input.channelMode == 1 ? QStringLiteral("SeparateMono") : QStringLiteral("All"));
    writeAudioList(xml, "channelVolume", input.channelVolume);
    writeAudioList(xml, "channelGainDb", input.channelGainDb);
    writeAudioList(xml, "channelMixer", input.channelMixer);
    writeIntAttribute(xml, "delayMs", input.delayMs);
    writeBoolAttribute(xml, "autoGain", input.autoGain);
    writeBoolAttribute(xml, "eq", input.eq);
    writeAudioList(xml, "eqDb", input.eqDb);
    writeBoolAttribute(xml, "compressor", input.compressor);
    writeDoubleAttribute(xml, "compressorRatio", input.compressorRatio);
    writeDoubleAttribute(xml, "compressorThresholdDb", input.compressorThresholdDb);
    writeBoolAttribute(xml, "gate", input.gate);
    writeDoubleAttribute(xml, "gateThresholdDb", input.gateThresholdDb);
    writeBoolAttribute(xml, "soloPFL", input.soloPFL);
    writeBoolAttribute(xml, "visibleInMixer", input.stripVisible);
    writeBoolAttribute(xml, "metersPreFader", input.metersPreFader);
    writeDoubleAttribute(xml, "headphonesVolume", input.headphonesVolume);
    writeAudioList(xml, "busVolume", input.busVolume);
    // This attribute and the two after it are left out at their default: reading takes a missing
    // aiAudio as false, and parses the empty text of a missing role or channel choice to a
    // default-built value.
    if (input.aiAudio)
        writeBoolAttribute(xml, "aiAudio", true);
    if (input.audioRole.kind != AiAudio::ChannelPick::None)
        writeStringAttribute(xml, "audioRole", input.audioRole.toText());
    // The first channel counts from zero, so the pair 1+2 and mono channel 1 both have first 0.
    // Testing mono as well keeps the second of them from being dropped.
    if (input.deviceChannels.first != 0 || input.deviceChannels.mono)
        writeStringAttribute(xml, "deviceChannels", audio::channelSpecText(input.deviceChannels));
}

void readInputAudio(const QXmlStreamAttributes &attributes, InputItem &input)
{
    // The master letter is read with the element's first attributes; here only the buses.
    input.busMask = 0;
    // A missing attribute counts as "M", which is not one of the buses gathered here.
    const QString busses = readStringAttribute(attributes, "busses", QStringLiteral("M"));
    for (const QString &part : busses.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int bus = audio::busIndexFromLetter(part);
        // Bit n of the mask stands for bus index n, so index 3 adds 8 and a repeated letter
        // changes nothing. The range test also keeps bit 0 clear. The cast to quint8 has room for
        // indexes up to 7, so more buses would need a wider mask.
        if (bus >= 1 && bus <= audio::busCount)
            input.busMask |= quint8(1u << bus);
    }
    input.gainDb = readClampedDouble(attributes, "gainDb", 0.0, 0.0, 24.0);
    input.channelMode = readStringAttribute(attributes, "channelMode", QString()) == QLatin1String("SeparateMono")
                            ? 1 : 0;
    // The list members are not cleared here, so places the file does not give stay as the caller's
    // input has them.
    readNumberList(attributes, "channelVolume", input.channelVolume, 0.0, kPercentHigh);
    readNumberList(attributes, "channelGainDb", input.channelGainDb, 0.0, 24.0);
    readNumberList(attributes, "channelMixer", input.channelMixer, 0.0, kPercentHigh);
    // The bound is applied before the cast, so a huge number cannot overflow the int. The fraction
    // is cut off: "12.7" gives 12.
    input.delayMs = int(readClampedDouble(attributes, "delayMs", 0.0, 0.0, 2000.0));
    input.autoGain = readBoolAttribute(attributes, "autoGain", false);
    input.eq = readBoolAttribute(attributes, "eq", false);
    readNumberList(attributes, "eqDb", input.eqDb, -12.0, 12.0);
    input.compressor = readBoolAttribute(attributes, "compressor", false);
    input.gate = readBoolAttribute(attributes, "gate", false);
    // Attributes are looked up by name, so these four can be read together although the writer
    // puts them between the flags.
    readClampedRows<InputItem>(attributes, input, kInputAudioNumbers);
    input.soloPFL = readBoolAttribute(attributes, "soloPFL", false);
    // Absent means visible, unlike the other flags here, which default to false.
    input.stripVisible = readBoolAttribute(attributes, "visibleInMixer", true);
    input.metersPreFader = readBoolAttribute(attributes, "metersPreFader", false);
    readNumberList(attributes, "busVolume", input.busVolume, 0.0, kPercentHigh);
    input.aiAudio = readBoolAttribute(attributes, "aiAudio", false);
    AiAudio::ChannelPick role;
    // A missing attribute gives empty text, which parses as no role and so resets the member. Only
    // text the parser refuses leaves the earlier role in place.
    if (AiAudio::parseChannelPick(readStringAttribute(attributes, "audioRole", QString()), &role))
        input.audioRole = role;
    audio::ChannelSpec channels;
    // This follows the same scheme: missing text resets the choice, while refused text such as
    // "2+3" keeps the earlier one.
    if (audio::parseChannelSpec(readStringAttribute(attributes, "deviceChannels", QString()), &channels))
        input.deviceChannels = channels;
}

void writeMasterAudio(QXmlStreamWriter &xml, const AudioMixSettings &mix)
{
    const ChannelProcessing &master = mix.processing;
    writeBoolAttribute(xml, "headphonesPostMaster", mix.headphonesPostMaster);
    writeBoolAttribute(xml, "solo", mix.solo);
    writeBoolAttribute(xml, "autoGain", master.autoGain);
    writeBoolAttribute(xml, "eq", master.eq);
    writeAudioList(xml, "eqDb", master.eqDb);
    writeBoolAttribute(xml, "compressor", master.compressor);
    writeDoubleAttribute(xml, "compressorRatio", master.compressorRatio);
    writeDoubleAttribute(xml, "compressorThresholdDb", master.compressorThresholdDb);
    writeBoolAttribute(xml, "gate", master.gate);
    writeDoubleAttribute(xml, "gateThresholdDb", master.gateThresholdDb);
    // Beginning a bus element finishes the master's start tag, so any further master attribute has
    // to be written above this loop.
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        // Bus indexes start at 1 and the array at 0, so bus 1 is in buses[0]; readBusElement
        // applies the same offset.
        const audio::BusState &state = mix.buses[size_t(bus - 1)];
        xml.writeEmptyElement(QLatin1String("bus"));
        writeStringAttribute(xml, "letter", QString(audio::busLetter(bus)));
        writeDoubleAttribute(xml, "volume", state.volume);
        writeBoolAttribute(xml, "muted", state.muted);
        writeDoubleAttribute(xml, "gainDb", state.gainDb);
        writeBoolAttribute(xml, "sendToMaster", state.sendToMaster);
        writeBoolAttribute(xml, "solo", state.solo);
    }
}

// The buses are left alone here, since each arrives as an element of its own through
// readBusElement.
void readMasterAudio(const QXmlStreamAttributes &attributes, AudioMixSettings &mix)
{
    ChannelProcessing &master = mix.processing;
    mix.headphonesPostMaster = readBoolAttribute(attributes, "headphonesPostMaster", false);
    mix.solo = readBoolAttribute(attributes, "solo", false);
    master.autoGain = readBoolAttribute(attributes, "autoGain", false);
    master.eq = readBoolAttribute(attributes, "eq", false);
    // readNumberList leaves places without a usable number alone, so the list is cleared first:
    // "3,-2" then gives 3, -2 and zeros after them, not remains of earlier settings.
    master.eqDb.fill(0.0);
    readNumberList(attributes, "eqDb", master.eqDb, -12.0, 12.0);
    master.compressor = readBoolAttribute(attributes, "compressor", false);
    master.gate = readBoolAttribute(attributes, "gate", false);
    readClampedRows<ChannelProcessing>(attributes, master, kMasterNumbers);
}

void readBusElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    const int bus = audio::busIndexFromLetter(readStringAttribute(attributes, "letter", QString()));
    // This guards the array index below. A letter that gives no index from 1 to busCount drops the
    // element without changing any bus.
    if (bus < 1 || bus > audio::busCount)
        return;
    audio::BusState &state = context.document.audioMix.buses[size_t(bus - 1)];
    // Every member read here takes its default when the attribute is missing, so a second element
    // for the same letter replaces the first rather than adding to it.
    readClampedRows<audio::BusState>(attributes, state, kBusNumbers);
    state.muted = readBoolAttribute(attributes, "muted", false);
    state.sendToMaster = readBoolAttribute(attributes, "sendToMaster", false);
    state.solo = readBoolAttribute(attributes, "solo", false);
}

} // namespace kelm::preset
