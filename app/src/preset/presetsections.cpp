/*
 * Holds the engine's fixed tables for preset XML: which function reads an element of a given name,
 * and which functions write the document and the children of an input. Reading is driven by
 * element name and by whether an input is open, while the writers are plain ordered lists. The
 * three functions at the end hand the tables out as read-only spans. An element that is to survive
 * saving and opening needs both a writer and a row that matches where it was written.
 */
#include "preset/inputsections.h"

#include <array>

namespace kelm::preset {
namespace {

// readPresetXml tries rows of this kind in order and takes the first whose name and scope match.
// Names are compared with case, and none occurs twice here, so the order of these rows does not
// affect the result. A row with a null name would match any element its scope allows and hide the
// rows after it. With an input open, "dsTable" is refused by its NoInput scope; with none open,
// "audio" is refused by OpenInput. An unmatched element directly below the root becomes a module
// section unless isEngineContainerElement knows it.
constexpr std::array kElementReaders{
    ElementReaderRow{"format", ReadScope::Always, readFormatElement},
    ElementReaderRow{"input", ReadScope::Always, readInputElement},
    ElementReaderRow{"audio", ReadScope::OpenInput, readInputAudioElement},
    ElementReaderRow{"title", ReadScope::OpenInput, readTitleElement},
    ElementReaderRow{"field", ReadScope::OpenInput, readTitleFieldElement},
    ElementReaderRow{"countdown", ReadScope::OpenInput, readCountdownElement},
    ElementReaderRow{"binding", ReadScope::OpenInput, readBindingElement},
    ElementReaderRow{"titlePreset", ReadScope::OpenInput, readTitlePresetElement},
    ElementReaderRow{"v", ReadScope::OpenInput, readTitlePresetValueElement},
    ElementReaderRow{"list", ReadScope::OpenInput, readListElement},
    ElementReaderRow{"item", ReadScope::OpenInput, readListItemElement},
    ElementReaderRow{"source", ReadScope::OpenInput, readSourceElement},
    ElementReaderRow{"omt", ReadScope::OpenInput, readOmtElement},
    ElementReaderRow{"ndi", ReadScope::OpenInput, readNdiElement},
    ElementReaderRow{"graphic", ReadScope::OpenInput, readGraphicElement},
    ElementReaderRow{"virtualSet", ReadScope::OpenInput, readVirtualSetElement},
    ElementReaderRow{"trigger", ReadScope::OpenInput, readTriggerElement},
    ElementReaderRow{"tally", ReadScope::OpenInput, readTallyElement},
    ElementReaderRow{"ptz", ReadScope::OpenInput, readPtzElement},
    ElementReaderRow{"videoMix", ReadScope::OpenInput, readVideoMixElement},
    ElementReaderRow{"videoVirtual", ReadScope::OpenInput, readVideoVirtualElement},
    ElementReaderRow{"videoAdjust", ReadScope::OpenInput, readVideoAdjustElement},
    ElementReaderRow{"videoCC", ReadScope::OpenInput, readVideoCcElement},
    ElementReaderRow{"videoKey", ReadScope::OpenInput, readVideoKeyElement},
    ElementReaderRow{"videoPosition", ReadScope::OpenInput, readVideoPositionElement},
    ElementReaderRow{"videoLayer", ReadScope::OpenInput, readVideoLayerElement},
    ElementReaderRow{"videoLayerTemplate", ReadScope::OpenInput, readVideoLayerTemplateElement},
    ElementReaderRow{"videoEffect", ReadScope::OpenInput, readVideoEffectElement},
    ElementReaderRow{"aiCamera", ReadScope::OpenInput, readAiCameraElement},
    ElementReaderRow{"selection", ReadScope::Always, readSelectionElement},
    ElementReaderRow{"transition", ReadScope::Always, readTransitionElement},
    ElementReaderRow{"overlay", ReadScope::Always, readOverlayElement},
    ElementReaderRow{"master", ReadScope::Always, readMasterElement},
    ElementReaderRow{"bus", ReadScope::Always, readBusElement},
    ElementReaderRow{"recording", ReadScope::Always, readRecordingElement},
    ElementReaderRow{"shortcut", ReadScope::Always, readShortcutElement},
    ElementReaderRow{"outputs", ReadScope::Always, readOutputsElement},
    ElementReaderRow{"script", ReadScope::Always, readScriptElement},
    ElementReaderRow{"activator", ReadScope::Always, readActivatorElement},
    ElementReaderRow{"playLists", ReadScope::Always, readPlayListsElement},
    ElementReaderRow{"playList", ReadScope::Always, readPlayListElement},
    ElementReaderRow{"playListItem", ReadScope::Always, readPlayListItemElement},
    ElementReaderRow{"dataSources", ReadScope::NoInput, readDataSourcesElement},
    ElementReaderRow{"dataSource", ReadScope::NoInput, readDataSourceElement},
    ElementReaderRow{"dsTable", ReadScope::NoInput, readDataSourceTableElement},
    ElementReaderRow{"newsGraphics", ReadScope::OpenInput, readInputNewsGraphics},
    ElementReaderRow{"call", ReadScope::OpenInput, readCallElement},
    ElementReaderRow{"comments", ReadScope::OpenInput, readCommentsElement},
};

// Naming DocumentWriter in each entry fixes the element type that documentWriters returns, and the
// array takes its length from the list, so there is no count to update. Inputs come before the
// selection, but readPresetXml checks the selection keys against the inputs only once the whole
// document is read.
constexpr std::array kDocumentWriters{
    DocumentWriter(writeFormatElement),
    DocumentWriter(writeInputsElement),
    DocumentWriter(writeSelectionElement),
    DocumentWriter(writeTransitionsElement),
    DocumentWriter(writeOverlaysElement),
    DocumentWriter(writeMasterElement),
    DocumentWriter(writeRecordingElement),
    DocumentWriter(writeOutputsElement),
    DocumentWriter(writeShortcutsElement),
    DocumentWriter(writeProductionControls),
    DocumentWriter(writeDataSourcesElement),
};

// Children read by OpenInput rows have to be written inside their input's element: at its end tag
// readPresetXml sets openInput to -1, and those rows stop matching.
constexpr std::array kInputChildWriters{
    InputWriter(writeInputAudioElement),
    InputWriter(writeInputContent),
    InputWriter(writeInputControls),
    InputWriter(writeInputVideoElements),
    InputWriter(writeCallElement),
    InputWriter(writeAiCameraElement),
    InputWriter(writeCommentsElement),
    InputWriter(writeInputNewsGraphics),
};

} // namespace

// The span points at a constant with static storage, so it stays valid for the whole run and
// nothing is copied.
std::span<const ElementReaderRow> elementReaders()
{
    return kElementReaders;
}

// Walking the span from the front gives the order of the table, with the format first and the data
// sources last.
std::span<const DocumentWriter> documentWriters()
{
    return kDocumentWriters;
}

// Kept apart from documentWriters because these entries have another type, InputWriter, and
// concern one input rather than the whole document.
std::span<const InputWriter> inputChildWriters()
{
    return kInputChildWriters;
}

} // namespace kelm::preset
