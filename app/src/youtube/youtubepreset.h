// A YouTube input in a stored production: one empty "youtube" element with its settings and loop
// flag, then one empty "youtubeEntry" element per list item, as children of the input element.
// The readers never fail a production over a value: bad ids are dropped, bad numbers take their
// defaults. GUI thread, or any thread that reads a production alone.
#pragma once

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace kelm {

struct InputItem;

namespace preset {
class InputElements;
} // namespace preset

// Nothing for inputs of other kinds.
void writeYouTubePreset(QXmlStreamWriter &xml, const InputItem &input);
// Replaces the input's whole YouTube record, items included.
bool readYouTubePresetElement(const QXmlStreamAttributes &attributes, InputItem &input);
// Appends one item; false (nothing read) for inputs of other kinds.
bool readYouTubePresetEntry(const QXmlStreamAttributes &attributes, InputItem &input);

// The two elements' rows in a production's table.
void registerYouTubeElements(preset::InputElements &elements);

} // namespace kelm
