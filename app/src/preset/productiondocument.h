// The production as a whole and the preset document: replacing the engine's production by a
// document, building the document back, the unsaved-changes snapshot and the blank production.
// GUI thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelm {
class Engine;
}

namespace kelm::preset {

struct PresetDocument;

// Replaces the whole production; `path` becomes the production's file (empty: never saved).
void applyPresetDocument(Engine &engine, const PresetDocument &document, const QString &path);
PresetDocument toPresetDocument(const Engine &engine);
// The production as preset XML with preview, program, playback progress and automatic
// muting left out: what counts as an unsaved change.
QByteArray productionSnapshot(const Engine &engine);
// Two blank inputs, the second on preview; recording settings and outputs stay as they are.
void newBlankProduction(Engine &engine);

} // namespace kelm::preset
