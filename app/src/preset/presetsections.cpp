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
};

constexpr std::array kDocumentWriters{
    DocumentWriter(writeFormatElement),
    DocumentWriter(writeInputsElement),
    DocumentWriter(writeSelectionElement),
    DocumentWriter(writeTransitionsElement),
    DocumentWriter(writeOverlaysElement),
    DocumentWriter(writeMasterElement),
    DocumentWriter(writeRecordingElement),
    DocumentWriter(writeShortcutsElement),
};

constexpr std::array kInputChildWriters{
    InputWriter(writeInputAudioElement),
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
