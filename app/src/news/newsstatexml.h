// The news graphics of the state document: the newsGraphics element of an input and the
// production's newsGraphics element. Pure readers of the engine; GUI thread, like the engine.
#pragma once

#include <QString>

namespace kelm {

class Engine;
struct InputItem;

QString newsInputAttributes(const Engine &engine, const InputItem &input);
QString inputNewsGraphicsXml(const Engine &engine, const InputItem &input);
QString newsGraphicsXml(const Engine &engine);
// The name of a quote card's warning code; empty for an unknown code.
QString quoteWarningName(int code);

} // namespace kelm
