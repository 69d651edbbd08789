/*
 * Gathers the functions that read each XML element of a stored production and those that write it
 * back, in a fixed order. An InputElements starts with the engine's own rows; inputElementsOf then
 * lets each module add its own, and place numbers decide where those land among the engine's. Rows
 * and their places sit in parallel vectors, so both change together in insertAtPlace. The writers
 * of the root's elements are a separate constant list that modules don't extend.
 */
#include "preset/elementtable.h"
#include "core/engine.h"
#include "preset/inputsections.h"

#include <algorithm>
#include <array>

namespace kelm::preset {
namespace {

// A row's scope is a promise to its reader: readInputAudioElement works on context.input() and
// relies on OpenInput to have one there.
constexpr std::array kInputReaders{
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
};

// The data source readers build on each other through the context: dataSources clears the list,
// dataSource appends an entry and notes its index, and dsTable adds to that entry. Their order in
// the stored file matters for this, not the order of these rows.
constexpr std::array kProductionReaders{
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
};

// The save order of the root's elements; moving a row changes the layout of the file.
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

// All four enter at place 100, so a module's writer at 100 follows the picture settings and one at
// 99 precedes the sound; none can come between them.
constexpr std::array kInputChildWriters{
    InputWriter(writeInputAudioElement),
    InputWriter(writeInputContent),
    InputWriter(writeInputControls),
    InputWriter(writeInputVideoElements),
};

template <class Row>
void insertAtPlace(std::vector<int> &places, std::vector<Row> &rows, int place, Row row)
{
    // upper_bound finds the spot behind rows of the same place: with places 100, 100, 200, a new
    // 100 goes to index 2.
    const auto at = std::upper_bound(places.begin(), places.end(), place);
    // The row goes in before its place does, because inserting into places invalidates the
    // iterator this offset is taken from.
    rows.insert(rows.begin() + (at - places.begin()), row);
    places.insert(at, place);
}

} // namespace

std::span<const DocumentWriter> documentWriters()
{
    return kDocumentWriters;
}

InputElements::InputElements()
{
    // The engine's rows go in before a module can register. As the first matching row reads an
    // element, a module's row at the same place can't take over a name the engine reads in that
    // scope; one at a lower place can.
    for (const ElementReaderRow &row : kInputReaders)
        addReader(place::kInputElements, row);
    for (const ElementReaderRow &row : kProductionReaders)
        addReader(place::kProductionElements, row);
    for (const InputWriter write : kInputChildWriters)
        addInputWriter(place::kInputElements, write);
}

void InputElements::addReader(int place, ElementReaderRow row)
{
    insertAtPlace(m_readerPlaces, m_readers, place, row);
}

void InputElements::addInputWriter(int place, InputWriter write)
{
    insertAtPlace(m_writerPlaces, m_inputWriters, place, write);
}

void InputElements::addSavedTitle(SavedTitle title)
{
    m_savedTitles.push_back(title);
}

void InputElements::addOpenedStep(OpenedStep step)
{
    m_openedSteps.push_back(step);
}

QString InputElements::savedTitle(const InputItem &input) const
{
    for (const SavedTitle title : m_savedTitles) {
        QString saved = title(input);
        // Null passes the question to the next function, while an empty but non-null text is an
        // answer and is saved as an empty title. The first answer wins, so registration order
        // counts.
        if (!saved.isNull())
            return saved;
    }
    return input.title;
}

void InputElements::settleOpened(PresetDocument &document) const
{
    // Steps run in the order they were added, each on the document as the one before left it.
    for (const OpenedStep step : m_openedSteps)
        step(document);
}

InputElements inputElementsOf(const Engine &engine)
{
    InputElements elements;
    for (const auto &module : engine.modules())
        module->registerInputElements(elements);
    return elements;
}

} // namespace kelm::preset
