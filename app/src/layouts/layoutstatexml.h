// The multi-box layout element of an input in the state document: the layout's options, then
// one box element per box with its input, person, rectangle, framing guide and source list.
// GUI thread, like the engine.
#pragma once

#include <QString>

namespace kelm {

class Engine;
struct InputItem;

// Empty for an input without a layout.
QString layoutXml(const Engine &engine, const InputItem &input);

} // namespace kelm
