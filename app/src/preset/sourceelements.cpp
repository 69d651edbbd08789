// The one element that carries an input kind's own source: the item list of lists, slides
// and image sequences, a stream, capture, delay or web page, an OMT or NDI receiver, a
// generated graphic and a virtual set shot.
#include "core/listlimits.h"
#include "preset/attributetable.h"
#include "core/addinputfiles.h"
#include "preset/inputsections.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <array>

namespace kelm::preset {
namespace {

// The numbers are compared with InputItem::type to choose the element an input writes, so changing
// one sends inputs of that kind down another branch.
enum SourceInputKind : int {
    kSourceColour = 1,
    kSourceVideoList = 8,
    kSourcePhotos = 9,
    kSourceImageSequence = 10,
    kSourceDesktop = 11,
    kSourceStream = 12,
    kSourceDelay = 13,
    kSourceSlides = 14,
    kSourceBrowser = 15,
    kSourceVirtualSet = 21,
    kSourceOmt = 24,
    kSourceGraphic = 28,
    kSourceNdi = 29,
};

// Counted in QString characters, after runs of white space have been collapsed.
constexpr int kOmtDeviceNameLength = 40;

// These three conditions keep empty paths out of the element: the attribute is written only when
// there is a path.
bool listFolderWritten(const InputItem &i) { return !i.folder.isEmpty(); }
bool listSourceFileWritten(const InputItem &i) { return !i.sourceFile.isEmpty(); }
bool listAudioFileWritten(const InputItem &i) { return !i.audioFile.isEmpty(); }

// "held value" defaults read from the input itself, so they are custom rows.
template <int InputItem::*Member>
void readHeldInt(const QXmlStreamAttributes &a, const char *name, InputItem &i, const InputItem &)
{
    // The fallback is the member's present value rather than the one in the defaults instance, so
    // a file without the attribute leaves the input's value alone.
    i.*Member = readIntAttribute(a, name, i.*Member);
}

// One table serves both writeListElement and readListElement, so a row added here is written and
// read under the same name.
const std::array<AttributeRow<InputItem>, 11> kListAttributes{{
    {"selected", &InputItem::selected},
    {"autoNext", &InputItem::autoNext},
    {"autoFirst", &InputItem::autoFirst},
    {"slideSeconds", CustomMember<InputItem>{
                         [](QXmlStreamWriter &xml, const char *name, const InputItem &i) {
                             writeIntAttribute(xml, name, i.slideSeconds);
                         },
                         readHeldInt<&InputItem::slideSeconds>}},
    {"slideEffect", &InputItem::slideEffect},
    {"slideEffectMs", &InputItem::slideEffectMs},
    {"disableThumbnails", &InputItem::disableThumbnails},
    {"loop", CustomMember<InputItem>{
                 [](QXmlStreamWriter &xml, const char *name, const InputItem &i) {
                     writeBoolAttribute(xml, name, i.loop);
                 },
                 [](const QXmlStreamAttributes &a, const char *name, InputItem &i, const InputItem &) {
                     // As with the held integers, a missing "loop" keeps what the input already
                     // has.
                     i.loop = readBoolAttribute(a, name, i.loop);
                 }}},
    {"folder", PathMember<InputItem>{&InputItem::folder}, listFolderWritten},
    {"sourceFile", PathMember<InputItem>{&InputItem::sourceFile}, listSourceFileWritten},
    {"audioFile", PathMember<InputItem>{&InputItem::audioFile}, listAudioFileWritten},
}};

using Media = InputStreamSettings;

// Stream rows; "srtHost" and "srtPort" default to the address just read, so they stand after "url".
void readSrtHost(const QXmlStreamAttributes &a, const char *name, Media &m, const Media &)
{
    // With no attribute of its own, the host is taken from m.url, which must already hold this
    // element's value. A url naming host cam1 gives cam1. Moving this row above "url" would take
    // the host from the previous url.
    m.srtHost = readStringAttribute(a, name, QUrl(m.url, QUrl::TolerantMode).host(QUrl::FullyDecoded));
}

void readSrtPort(const QXmlStreamAttributes &a, const char *name, Media &m, const Media &)
{
    // The url's port is the fallback, and 5000 is used when the url has none: a url ending in port
    // 9000 gives 9000, one without a port gives 5000.
    m.srtPort = readIntAttribute(a, name, QUrl(m.url, QUrl::TolerantMode).port(5000));
}

// Supplies the writing half of a custom row for a text member, for rows that need their own reader
// but are written like plain ones.
template <QString Media::*Member>
void writeMediaText(QXmlStreamWriter &xml, const char *name, const Media &m)
{
    writeStringAttribute(xml, name, m.*Member);
}

// The integer counterpart of writeMediaText.
template <int Media::*Member>
void writeMediaInt(QXmlStreamWriter &xml, const char *name, const Media &m)
{
    writeIntAttribute(xml, name, m.*Member);
}

// Order matters here: "srtHost" and "srtPort" derive their fallbacks from the url read by an
// earlier row.
const std::array<AttributeRow<Media>, 13> kStreamAttributes{{
    {"streamType", CustomMember<Media>{writeMediaText<&Media::streamType>,
                                       [](const QXmlStreamAttributes &a, const char *name, Media &m, const Media &) {
                                           // A missing type keeps the type already held;
                                           // "bufferMs" and "srtLatencyMs" below follow the same
                                           // rule.
                                           m.streamType = readStringAttribute(a, name, m.streamType);
                                       }}},
    {"url", &Media::url},
    {"bufferMs", CustomMember<Media>{writeMediaInt<&Media::bufferMs>,
                                     [](const QXmlStreamAttributes &a, const char *name, Media &m, const Media &) {
                                         m.bufferMs = readIntAttribute(a, name, m.bufferMs);
                                     }}},
    {"lowLatency", &Media::lowLatency},
    {"srtLatencyMs", CustomMember<Media>{writeMediaInt<&Media::srtLatencyMs>,
                                         [](const QXmlStreamAttributes &a, const char *name, Media &m, const Media &) {
                                             m.srtLatencyMs = readIntAttribute(a, name, m.srtLatencyMs);
                                         }}},
    {"srtDecoderDelayMs", &Media::srtDecoderDelayMs},
    {"srtStreamId", &Media::srtStreamId},
    {"srtKeyLength", &Media::srtKeyLength},
    {"srtHost", CustomMember<Media>{writeMediaText<&Media::srtHost>, readSrtHost}},
    {"srtPort", CustomMember<Media>{writeMediaInt<&Media::srtPort>, readSrtPort}},
    {"hardwareDecoder", &Media::hardwareDecoder},
    {"audioTrack", &Media::audioTrack},
    {"bindAddress", &Media::bindAddress, [](const Media &m) { return !m.bindAddress.isEmpty(); }},
}};

const std::array<AttributeRow<Media>, 2> kDesktopAttributes{{
    {"target", &Media::target},
    {"method", &Media::method},
}};

const std::array<AttributeRow<Media>, 5> kDelayAttributes{{
    {"delaySource", &Media::delaySource},
    {"delaySeconds", &Media::delaySeconds},
    {"delayRecording", &Media::delayRecording},
    {"delaySpeed", CustomMember<Media>{
                       [](QXmlStreamWriter &xml, const char *name, const Media &m) {
                           // Six significant digits are kept, so 0.123456789 is stored as
                           // 0.123457.
                           xml.writeAttribute(QLatin1String(name), QString::number(m.delaySpeed, 'g', 6));
                       },
                       [](const QXmlStreamAttributes &a, const char *name, Media &m, const Media &) {
                           // A missing speed means 1.0, whatever the input held before.
                           m.delaySpeed = readDoubleAttribute(a, name, 1.0);
                       }}},
    {"delaySaveSeconds", &Media::delaySaveSeconds},
}};

// "url" is the stream rows' own; the page rows read it again harmlessly.
const std::array<AttributeRow<Media>, 7> kBrowserAttributes{{
    {"url", &Media::url},
    {"width", &Media::width},
    {"height", &Media::height},
    {"css", &Media::css},
    {"keyboard", &Media::keyboard},
    {"mouse", &Media::mouse},
    {"audioCapture", CustomMember<Media>{
                         [](QXmlStreamWriter &xml, const char *name, const Media &m) {
                             // The attribute appears only when capture is on, so its absence
                             // stands for off.
                             if (m.captureAudio)
                                 writeStringAttribute(xml, name, QStringLiteral("Loopback"));
                         },
                         [](const QXmlStreamAttributes &a, const char *name, Media &m, const Media &) {
                             // Only the exact text "Loopback" turns capture on; a missing
                             // attribute or any other text turns it off.
                             m.captureAudio = readStringAttribute(a, name, QString()) == QLatin1String("Loopback");
                         }}},
}};

const std::array<AttributeRow<Media>, 5> kOmtAttributes{{
    {"source", &Media::omtSource},
    {"lowBandwidth", &Media::omtLowBandwidth},
    {"audioOnly", &Media::omtAudioOnly},
    {"increaseBuffer", &Media::omtIncreaseBuffer},
    {"quality", &Media::omtQuality},
}};

// "source", "lowBandwidth" and "audioOnly" are also names in the OMT table, but they fill separate
// members; the element name decides which table applies.
const std::array<AttributeRow<Media>, 6> kNdiAttributes{{
    {"source", &Media::ndiSource},
    {"url", &Media::ndiUrl, [](const Media &m) { return !m.ndiUrl.isEmpty(); }},
    {"lowBandwidth", &Media::ndiLowBandwidth},
    {"audioOnly", &Media::ndiAudioOnly},
    {"audio", &Media::ndiAudio},
    {"lowLatency", &Media::ndiLowLatency},
}};

const std::array<AttributeRow<Media>, 4> kVirtualSetAttributes{{
    {"set", &Media::set},
    {"shot", &Media::shot},
    {"speed", &Media::speed},
    {"hidden", CustomMember<Media>{
                   [](QXmlStreamWriter &xml, const char *name, const Media &m) {
                       writeStringAttribute(xml, name, virtualSetHiddenText(m.hidden));
                   },
                   [](const QXmlStreamAttributes &a, const char *name, Media &m, const Media &) {
                       // Empty parts are dropped, so "a||b" gives a and b, and a missing attribute
                       // gives an empty list rather than a list with one empty name.
                       m.hidden = readStringAttribute(a, name, QString()).split(QLatin1Char('|'), Qt::SkipEmptyParts);
                   }}},
}};

// Accepts "pd_" followed by 8 to 40 lower-case letters or digits: "pd_abcd1234" passes, while
// "pd_abc" is too short. The pattern is static so it is built once.
bool isPairedDeviceId(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^pd_[a-z0-9]{8,40}$"));
    return pattern.match(text).hasMatch();
}

// Image sequences and slides write the attributes only; items follow just for video lists and
// photos. An image sequence gets its items back from its folder in readListElement.
void writeListElement(QXmlStreamWriter &xml, const InputItem &input)
{
    xml.writeStartElement(QLatin1String("list"));
    writeAttributeRows<InputItem>(xml, input, kListAttributes);
    if (input.type == kSourceVideoList || input.type == kSourcePhotos) {
        for (qsizetype i = 0; i < input.listItems.size(); ++i) {
            xml.writeStartElement(QLatin1String("item"));
            // The flag list may be shorter than the item list, and an item without a flag counts
            // as enabled. Only disabled items carry the attribute, which must be written before
            // the text closes the start tag.
            if (i < input.listItemEnabled.size() && !input.listItemEnabled.at(i))
                writeBoolAttribute(xml, "enabled", false);
            // Paths are stored with the platform's separators; readListItemElement turns
            // backslashes back into forward slashes.
            xml.writeCharacters(xmlSafeText(QDir::toNativeSeparators(input.listItems.at(i))));
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
}

template <size_t N>
void writeEmptySourceElement(QXmlStreamWriter &xml, const char *element, const Media &media,
                             const std::array<AttributeRow<Media>, N> &rows)
{
    // The writer leaves an empty element's tag open until something else is written, so the rows,
    // and further attributes from the caller, still land in it.
    xml.writeEmptyElement(QLatin1String(element));
    writeAttributeRows<Media>(xml, media, rows);
}

} // namespace

// Chooses one element by the input's type. Desktop, stream, delay and browser inputs share the
// name "source" and differ only in their attributes, which is why readSourceElement applies all of
// their tables.
void writeInputSourceElement(QXmlStreamWriter &xml, const InputItem &input)
{
    const Media &media = input.media;
    switch (input.type) {
    case kSourceVideoList: case kSourcePhotos: case kSourceImageSequence: case kSourceSlides:
        writeListElement(xml, input);
        break;
    case kSourceDesktop:
        writeEmptySourceElement(xml, "source", media, kDesktopAttributes);
        break;
    case kSourceStream: // the passphrase stays in the secret store
        writeEmptySourceElement(xml, "source", media, kStreamAttributes);
        break;
    case kSourceDelay:
        writeEmptySourceElement(xml, "source", media, kDelayAttributes);
        break;
    case kSourceBrowser:
        writeEmptySourceElement(xml, "source", media, kBrowserAttributes);
        break;
    case kSourceOmt:
        writeEmptySourceElement(xml, "omt", media, kOmtAttributes);
        // These attributes join the "omt" tag that the call above left open, so no other element
        // may be written in between. Name and device go together: without a device neither is
        // stored.
        if (!media.omtDevice.isEmpty()) {
            writeStringAttribute(xml, "device", media.omtDevice);
            writeStringAttribute(xml, "deviceName", media.omtDeviceName);
        }
        break;
    case kSourceNdi:
        writeEmptySourceElement(xml, "ndi", media, kNdiAttributes);
        break;
    case kSourceGraphic:
        xml.writeEmptyElement(QLatin1String("graphic"));
        writeStringAttribute(xml, "style", input.graphicStyle);
        writeStringAttribute(xml, "palette", input.graphicPalette);
        writeColourAttribute(xml, "primary", input.graphicPrimary, false);
        writeColourAttribute(xml, "secondary", input.graphicSecondary, false);
        break;
    case kSourceVirtualSet:
        writeEmptySourceElement(xml, "virtualSet", media, kVirtualSetAttributes);
        break;
    // The remaining kinds, plain colour among them, get no element from here.
    default:
        break;
    }
}

// The input's type must be set before this runs, because it decides whether the items come from
// the folder or from the "item" children that follow.
void readListElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    static const InputItem defaults;
    readAttributeRows<InputItem>(attributes, *input, defaults, kListAttributes);
    if (input->type != kSourceImageSequence)
        return;
    // Must follow the attribute rows, which supply the folder. The list is made afresh from the
    // files there, so the sequence follows the folder's present content.
    input->listItems = imageSequenceFiles(input->folder);
    // Old flags would belong to the former items; with none left, each item counts as enabled.
    input->listItemEnabled.clear();
    // The duration is the index of the last image: 5 files give 4, and none or one gives 0. The
    // test on size also keeps an empty list from giving -1.
    input->duration = input->listItems.size() < 2 ? 0 : input->listItems.size() - 1;
}

// Appends one entry to the open input's list, so the entries keep the order of their elements.
void readListItemElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    // Checked before appending, so the list never grows past the limit here; the refusal is
    // reported through context.failure.
    if (input->listItems.size() >= kMaxListItems) {
        context.failure = QStringLiteral("Preset file has a list of more than %1 items.").arg(kMaxListItems);
        return;
    }
    // Matches the writer, which leaves the attribute out for enabled items.
    const bool enabled = readBoolAttribute(attributes, "enabled", true);
    QString path = context.xml.readElementText(); // a child element is a damaged file
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Earlier entries without a flag are enabled; pad so the flag lands at this entry's index.
    while (input->listItemEnabled.size() < input->listItems.size())
        input->listItemEnabled.append(true);
    // Path and flag are appended after the padding so that both get the same index. With three
    // items and no flags, a disabled fourth gives three times true, then false at index 3.
    input->listItems.append(path);
    input->listItemEnabled.append(enabled);
}

// Applies the tables of all four kinds that share this element, whatever the input's type. The
// tables fill different members except for "url", which the stream and browser rows both read from
// the same attribute.
void readSourceElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    Media &media = input->media;
    static const Media defaults;
    readAttributeRows<Media>(attributes, media, defaults, kStreamAttributes);
    // A file that carries the passphrase gives it; otherwise the store fills it on opening.
    media.srtPassphrase = readStringAttribute(attributes, "srtPassphrase", QString());
    readAttributeRows<Media>(attributes, media, defaults, kDesktopAttributes);
    readAttributeRows<Media>(attributes, media, defaults, kDelayAttributes);
    readAttributeRows<Media>(attributes, media, defaults, kBrowserAttributes);
}

void readOmtElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    static const Media defaults;
    // These rows are applied before the device check, so a device that is not accepted does not
    // cost the input its source settings.
    readAttributeRows<Media>(attributes, input->media, defaults, kOmtAttributes);
    const QString device = readStringAttribute(attributes, "device", QString());
    // An id of another form leaves both the device and its name as they were.
    if (!isPairedDeviceId(device))
        return;
    input->media.omtDevice = device;
    // White space is trimmed and collapsed first, so stray spaces do not use up the 40 characters.
    input->media.omtDeviceName =
        readStringAttribute(attributes, "deviceName", QString()).simplified().left(kOmtDeviceNameLength);
}

void readNdiElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    static const Media defaults;
    readAttributeRows<Media>(attributes, input->media, defaults, kNdiAttributes);
    // Receiving only audio makes no sense with audio off, so audioOnly wins: audioOnly true with
    // audio false ends with audio on.
    if (input->media.ndiAudioOnly)
        input->media.ndiAudio = true;
    // Taken after the correction above, so the input's audio flag agrees with the receiver's.
    input->hasAudio = input->media.ndiAudio;
}

// Applies to colour and graphic inputs only. A colour input that carries this element becomes a
// graphic input, with its own colour as the fallback for the primary one.
void readGraphicElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input || (input->type != kSourceColour && input->type != kSourceGraphic))
        return;
    // No graphic catalogue is built in yet: the stored choice is kept as written.
    const QString style = readStringAttribute(attributes, "style", QString()).trimmed();
    // An empty style keeps the present one, whereas the palette below is replaced even by empty
    // text.
    if (!style.isEmpty())
        input->graphicStyle = style;
    input->graphicPalette = readStringAttribute(attributes, "palette", QString());
    QColor primary = QColor::fromString(readStringAttribute(attributes, "primary", QString()));
    // The fallbacks run from the stored primary to the input's colour and then to black, so the
    // result is always a valid colour.
    if (!primary.isValid())
        primary = input->colour.isValid() ? input->colour : QColor(Qt::black);
    QColor secondary = QColor::fromString(readStringAttribute(attributes, "secondary", QString()));
    if (!secondary.isValid())
        secondary = QColor(Qt::white);
    // Both colours are made opaque: #80ff0000 becomes #ffff0000.
    primary.setAlpha(255);
    secondary.setAlpha(255);
    // Set only after the input's old colour has served as a fallback; the colour is then
    // overwritten so that it equals the primary.
    input->type = kSourceGraphic;
    input->graphicPrimary = primary;
    input->graphicSecondary = secondary;
    input->colour = primary;
}

void readVirtualSetElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    static const Media defaults;
    // Only the virtual set rows are applied, so the input's other media settings stay as they are.
    readAttributeRows<Media>(attributes, input->media, defaults, kVirtualSetAttributes);
}

} // namespace kelm::preset
