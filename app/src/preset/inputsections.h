// The elements inside an "input" element beyond its own attributes and its "audio" child:
// title, source content, controls and picture settings; plus the master's mixing.
// Readers take the open input from the context and do nothing without one.
#pragma once

#include "preset/presetsections.h"
#include "core/presetvalues.h"

#include <QStringList>

namespace kelm::preset {

// Sound: the rest of "audio", the master's processing and the "bus" elements.
QString audioBussesText(const InputItem &input); // "M" then the bus letters, joined with ","
void writeInputAudio(QXmlStreamWriter &xml, const InputItem &input);
void readInputAudio(const QXmlStreamAttributes &attributes, InputItem &input);
void writeMasterAudio(QXmlStreamWriter &xml, const AudioMixSettings &mix);
void readMasterAudio(const QXmlStreamAttributes &attributes, AudioMixSettings &mix);
void readBusElement(ReadContext &context, const QXmlStreamAttributes &attributes);
QString numberListText(std::span<const double> values);
// Absent: every place kept; unreadable parts keep their place; read parts are clamped.
void readNumberList(const QXmlStreamAttributes &attributes, const char *name, std::span<double> places,
                    double low, double high);

// Title and source content, written after "audio".
void writeInputContent(QXmlStreamWriter &xml, const InputItem &input);
void readTitleElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readTitleFieldElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readCountdownElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readBindingElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readTitlePresetElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readTitlePresetValueElement(ReadContext &context, const QXmlStreamAttributes &attributes);
// The one source element of its kind ("list", "source", "omt", "ndi", "graphic", "virtualSet").
void writeInputSourceElement(QXmlStreamWriter &xml, const InputItem &input);
void readListElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readListItemElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readSourceElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readOmtElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readNdiElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readGraphicElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVirtualSetElement(ReadContext &context, const QXmlStreamAttributes &attributes);

// Triggers, tally light and PTZ binding.
void writeInputControls(QXmlStreamWriter &xml, const InputItem &input);
void readTriggerElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readTallyElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readPtzElement(ReadContext &context, const QXmlStreamAttributes &attributes);

// Picture settings.
PictureSettings pictureStateForSave(const InputItem &input); // the held-aside position when framed
void writeVideoElements(QXmlStreamWriter &xml, const PictureSettings &picture);
void writeInputVideoElements(QXmlStreamWriter &xml, const InputItem &input);
void readVideoMixElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVideoVirtualElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVideoAdjustElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVideoCcElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVideoKeyElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVideoEffectElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVideoPositionElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVideoLayerElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readVideoLayerTemplateElement(ReadContext &context, const QXmlStreamAttributes &attributes);
// `layer`: the attributes of a layer slot, which start with the crop off and keep the border.
InputPosition readPositionAttributes(const QXmlStreamAttributes &attributes, bool layer);
void writePositionAttributes(QXmlStreamWriter &xml, const InputPosition &position);
void writeLayerElements(QXmlStreamWriter &xml, const PictureSettings &picture);

} // namespace kelm::preset
