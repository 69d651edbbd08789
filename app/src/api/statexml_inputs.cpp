// The per-kind attributes and child elements of an input in the state document: audio routing,
// AI audio, lists, titles, generated graphics, OMT and NDI sources.
#include "api/statexml.h"
#include "api/xmltext.h"

#include "core/busnames.h"
#include "core/engine.h"
#include "core/presetvalues.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace kelm {

namespace {

// An image field may name a web address; only file paths take the platform's separators.
QString titleImageSourceText(const QString &source)
{
    // The test is for "://" anywhere in the text, so such a source keeps its forward slashes on
    // every platform.
    return source.contains(QLatin1String("://")) ? source : QDir::toNativeSeparators(source);
}

} // namespace

// For lists and photos the file name of the selected entry is added: title "Clips" with
// "/media/a.mp4" selected gives "Clips - a.mp4". A selection outside the list leaves the bare
// title, so an empty list needs no case of its own.
QString stateDisplayTitle(const InputItem &input)
{
    if ((input.type == InputKind::VideoList || input.type == InputKind::Photos) && input.selected >= 0
        && input.selected < input.listItems.size())
        return input.title + QStringLiteral(" - ") + QFileInfo(input.listItems.at(input.selected)).fileName();
    return input.title;
}

// Names the destinations separated by commas, the master first as M. An input sent to the master
// and to buses A and C, both with a device, gives "M,A,C"; with no destination the text is empty.
QString audioBusList(const Engine &engine, const InputItem &input)
{
    QString out;
    if (input.toMaster)
        out += QLatin1Char('M');
    // A bit set for a bus without an assigned device is passed over, so the list shows where sound
    // can really go and matches the buses that busesXml writes.
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        // The record keeps bus A in bit 1, bus G in bit 7.
        if (!(input.busMask & (1u << bus)) || !audio::isBusDeviceAssigned(engine.settings(), bus))
            continue;
        if (!out.isEmpty())
            out += QLatin1Char(',');
        out += audio::busLetter(bus);
    }
    return out;
}

QString aiAudioAttributes(const InputItem &input)
{
    QString out;
    if (input.audioRole.kind != AiAudio::ChannelPick::None)
        out += QStringLiteral(" audioRole=\"%1\"").arg(xmlAttrEscaped(input.audioRole.toText()));
    // The applied AI gain is measured by the AI-audio engine, which reports none yet: 0.0.
    if (input.aiAudio)
        out += QStringLiteral(" audioAI=\"True\" audioAIGainDb=\"%1\"").arg(QString::number(0.0, 'f', 1));
    // Plain routing, from the first channel on and not mono, is the default and is left out.
    if (input.deviceChannels.first != 0 || input.deviceChannels.mono)
        out += QStringLiteral(" audioChannels=\"%1\"").arg(audio::channelSpecText(input.deviceChannels));
    return out;
}

// Returns the attributes with a leading space, ready to be appended inside the open input tag;
// kinds without attributes of their own give an empty text.
QString inputKindAttributes(const InputItem &input)
{
    switch (input.type) {
    case InputKind::Title:
        return QStringLiteral(" selectedIndex=\"0\"");
    case InputKind::VideoList:
    case InputKind::Photos:
    case InputKind::PowerPoint:
        // The stored selection counts from 0 and the document from 1, so the third entry is
        // written as 3. An empty list is written as 1, whatever selection is stored.
        return QStringLiteral(" selectedIndex=\"%1\"")
            .arg(input.listItems.isEmpty() ? 1 : input.selected + 1);
    case InputKind::Graphic:
        return QStringLiteral(" graphic=\"%1\" graphicPalette=\"%2\" graphicPrimary=\"%3\" graphicSecondary=\"%4\"")
            .arg(xmlEscaped(input.graphicStyle), xmlEscaped(input.graphicPalette),
                 input.graphicPrimary.name(QColor::HexRgb), input.graphicSecondary.name(QColor::HexRgb));
    case InputKind::Omt:
        // Without a chosen device both attributes are left out, whereas an NDI input below writes
        // ndiSource even when it is empty.
        if (input.media.omtDevice.isEmpty())
            return {};
        return QStringLiteral(" omtDevice=\"%1\" omtDeviceName=\"%2\"")
            .arg(xmlEscaped(input.media.omtDevice), xmlEscaped(input.media.omtDeviceName));
    case InputKind::Ndi: {
        QString out = QStringLiteral(" ndiSource=\"%1\"").arg(xmlEscaped(input.media.ndiSource));
        if (!input.media.ndiUrl.isEmpty())
            out += QStringLiteral(" ndiUrl=\"%1\"").arg(xmlEscaped(input.media.ndiUrl));
        out += QStringLiteral(" ndiBandwidth=\"%1\" ndiAudio=\"%2\" ndiAudioOnly=\"%3\" ndiLowLatency=\"%4\"")
                   .arg(input.media.ndiLowBandwidth ? QStringLiteral("Lowest") : QStringLiteral("Highest"),
                        trueFalseText(input.media.ndiAudio), trueFalseText(input.media.ndiAudioOnly),
                        trueFalseText(input.media.ndiLowLatency));
        return out;
    }
    default:
        return {};
    }
}

// Gives the child elements that follow the title text: fields for a title, entries for a video
// list, nothing for other kinds.
QString titleFieldsAndListXml(const InputItem &input)
{
    QString out;
    if (input.type == InputKind::Title) {
        // Texts and images are counted apart, each from 0: fields in the order text, image, text
        // become text 0, image 0, text 1. A field of another kind is skipped and uses up no index.
        int textIndex = 0;
        int imageIndex = 0;
        for (const TitleField &field : input.titleFields) {
            if (field.kind == TitleFieldText)
                out += QStringLiteral("<text index=\"%1\" name=\"%2\">%3</text>")
                           .arg(QString::number(textIndex++), xmlEscaped(field.name), xmlEscaped(field.text));
            else if (field.kind == TitleFieldImage)
                out += QStringLiteral("<image index=\"%1\" name=\"%2\">%3</image>")
                           .arg(QString::number(imageIndex++), xmlEscaped(field.name),
                                xmlEscaped(titleImageSourceText(field.text)));
        }
    } else if (input.type == InputKind::VideoList) {
        out += QStringLiteral("<list>");
        for (int i = 0; i < input.listItems.size(); ++i) {
            // A selection outside the list marks no entry.
            out += i == input.selected ? QStringLiteral("<item selected=\"true\">") : QStringLiteral("<item>");
            // Separators are converted on the raw path and escaping comes last, so the escaped
            // text is not altered afterwards.
            out += xmlEscaped(QDir::toNativeSeparators(input.listItems.at(i)));
            out += QStringLiteral("</item>");
        }
        out += QStringLiteral("</list>");
    }
    return out;
}

} // namespace kelm
