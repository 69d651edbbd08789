// The elements of a stored production that its reader and writer know: the engine's own and
// those each module registers (EngineModule::registerInputElements). Stored files fix the order
// they are written in, so every row has a place; rows of one place keep the order they came in.
#pragma once

#include "preset/presetsections.h"

#include <QString>
#include <vector>

namespace kelm {
class Engine;
}

namespace kelm::preset {

// The places of the engine's own rows; a module's row stands just after one of them.
namespace place {
// Readers: the root's "format" and "input" and the input's own children; writers: those children.
inline constexpr int kInputElements = 100;
// Readers of the root's elements that follow the inputs.
inline constexpr int kProductionElements = 200;
} // namespace place

// The title an input is saved under, or a null text where the input's own title is kept.
using SavedTitle = QString (*)(const InputItem &input);
// Runs on a document opened from a file, after the secret store gave back its secrets.
using OpenedStep = void (*)(PresetDocument &document);

class InputElements
{
public:
    InputElements(); // the engine's own rows
    void addReader(int place, ElementReaderRow row);
    // A writer of an input's children, after the input's own attributes.
    void addInputWriter(int place, InputWriter write);
    void addSavedTitle(SavedTitle title);
    void addOpenedStep(OpenedStep step);

    // Offered every start element, at any depth, in this order; the first matching row reads it.
    std::span<const ElementReaderRow> readers() const { return m_readers; }
    std::span<const InputWriter> inputWriters() const { return m_inputWriters; }
    QString savedTitle(const InputItem &input) const; // the input's own title unless a row says otherwise
    void settleOpened(PresetDocument &document) const;

private:
    std::vector<int> m_readerPlaces;
    std::vector<ElementReaderRow> m_readers;
    std::vector<int> m_writerPlaces;
    std::vector<InputWriter> m_inputWriters;
    std::vector<SavedTitle> m_savedTitles;
    std::vector<OpenedStep> m_openedSteps;
};

// The engine's table: its own rows and those of its modules, in module order. Built on each
// call, so it always matches the modules the engine has.
InputElements inputElementsOf(const Engine &engine);

} // namespace kelm::preset
