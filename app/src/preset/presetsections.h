// The element readers and section writers of the preset file, and the tables that order them.
// A new element is one file with its reader and writer plus a row in its area's table
// (preset/elementtable.h).
#pragma once

#include "preset/presetdocument.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <span>

namespace kelm::preset {

class InputElements;

// Where the fallback readers of titles and data sources stand; -1 before the first.
struct FallbackReadState
{
    int titleField = -1;
    int titlePreset = -1;
    int dataSource = -1;
};

struct ReadContext
{
    QXmlStreamReader &xml;
    PresetDocument &document;
    int openInput = -1; // index into document.inputs; -1 between inputs
    FallbackReadState fallback;
    QString failure;    // set by a reader to end the whole read with this message

    InputItem *input() { return openInput < 0 ? nullptr : &document.inputs[openInput]; }
};

enum class ReadScope { Always, OpenInput, NoInput };

// Handed the attributes of a start element; readers given the XML reader may consume the
// element's content, and the read goes on after what they consumed.
using ElementReader = void (*)(ReadContext &context, const QXmlStreamAttributes &attributes);

struct ElementReaderRow
{
    const char *name; // null: every name no earlier row took
    ReadScope scope;
    ElementReader read;
};

using DocumentWriter = void (*)(QXmlStreamWriter &xml, const PresetDocument &document,
                                const InputElements &elements);
using InputWriter = void (*)(QXmlStreamWriter &xml, const InputItem &input);

// The root's children, in writing order; each decides itself whether it writes anything.
std::span<const DocumentWriter> documentWriters();

// Input element and its "audio" child.
void writeInputsElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &elements);
void readInputElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeInputAudioElement(QXmlStreamWriter &xml, const InputItem &input);
void readInputAudioElement(ReadContext &context, const QXmlStreamAttributes &attributes);

// The production's own elements.
void writeFormatElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readFormatElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeSelectionElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readSelectionElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeTransitionsElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readTransitionElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeOverlaysElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readOverlayElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeMasterElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readMasterElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeRecordingElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readRecordingElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeShortcutsElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readShortcutElement(ReadContext &context, const QXmlStreamAttributes &attributes);

// Outputs and routes, scripts, activators, play lists, data sources.
void writeOutputsElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readOutputsElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeProductionControls(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readScriptElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readActivatorElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readPlayListsElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readPlayListElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readPlayListItemElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void writeDataSourcesElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &);
void readDataSourcesElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readDataSourceElement(ReadContext &context, const QXmlStreamAttributes &attributes);
void readDataSourceTableElement(ReadContext &context, const QXmlStreamAttributes &attributes);
// The root elements the engine writes that hold others and are read by their children's rows.
bool isEngineContainerElement(QStringView name);
// The reader on a start element: the element through its end, as one section. Text made only
// of white space between elements is left out.
ProductionSection readProductionSection(QXmlStreamReader &xml);
// A section at the writer's place, indented like the engine's own elements.
void writeProductionSection(QXmlStreamWriter &xml, const ProductionSection &section);

} // namespace kelm::preset
