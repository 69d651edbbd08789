#include "preset/presetsections.h"

#include <array>

namespace kelm::preset {
namespace {

constexpr std::array kElementReaders{
    ElementReaderRow{"format", ReadScope::Always, readFormatElement},
    ElementReaderRow{"input", ReadScope::Always, readInputElement},
    ElementReaderRow{"audio", ReadScope::OpenInput, readInputAudioElement},
    ElementReaderRow{"selection", ReadScope::Always, readSelectionElement},
    ElementReaderRow{"transition", ReadScope::Always, readTransitionElement},
    ElementReaderRow{"overlay", ReadScope::Always, readOverlayElement},
    ElementReaderRow{"master", ReadScope::Always, readMasterElement},
    ElementReaderRow{"recording", ReadScope::Always, readRecordingElement},
    ElementReaderRow{"shortcut", ReadScope::Always, readShortcutElement},
    ElementReaderRow{"outputs", ReadScope::Always, readOutputsElement},
    ElementReaderRow{"replay", ReadScope::Always, readReplayElement},
    ElementReaderRow{"script", ReadScope::Always, readScriptElement},
    ElementReaderRow{"activator", ReadScope::Always, readActivatorElement},
    ElementReaderRow{"playLists", ReadScope::Always, readPlayListsElement},
    ElementReaderRow{"playList", ReadScope::Always, readPlayListElement},
    ElementReaderRow{"playListItem", ReadScope::Always, readPlayListItemElement},
    ElementReaderRow{"dataSources", ReadScope::NoInput, readDataSourcesElement},
    ElementReaderRow{"dataSource", ReadScope::NoInput, readDataSourceElement},
    ElementReaderRow{"dsTable", ReadScope::NoInput, readDataSourceTableElement},
    ElementReaderRow{"newsGraphics", ReadScope::NoInput, readNewsGraphicsElement},
    ElementReaderRow{"comments", ReadScope::OpenInput, readCommentsElement},
};

constexpr std::array kDocumentWriters{
    DocumentWriter(writeFormatElement),
    DocumentWriter(writeInputsElement),
    DocumentWriter(writeSelectionElement),
    DocumentWriter(writeTransitionsElement),
    DocumentWriter(writeOverlaysElement),
    DocumentWriter(writeMasterElement),
    DocumentWriter(writeRecordingElement),
    DocumentWriter(writeOutputsElement),
    DocumentWriter(writeReplayElement),
    DocumentWriter(writeShortcutsElement),
    DocumentWriter(writeProductionControls),
    DocumentWriter(writeDataSourcesElement),
    DocumentWriter(writeNewsGraphicsElement),
};

constexpr std::array kInputChildWriters{
    InputWriter(writeInputAudioElement),
    InputWriter(writeCommentsElement),
};

} // namespace

std::span<const ElementReaderRow> elementReaders()
{
    return kElementReaders;
}

std::span<const DocumentWriter> documentWriters()
{
    return kDocumentWriters;
}

std::span<const InputWriter> inputChildWriters()
{
    return kInputChildWriters;
}

} // namespace kelm::preset
