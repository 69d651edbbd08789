// The Telestrator kind of AddInput and the background, freeze and live rules that the LivePen
// functions apply to a resolved telestrator input. GUI thread.
#pragma once

#include "core/functionresult.h"

#include <QString>
#include <QUuid>

namespace kelm {
class Engine;
}

namespace kelm::livepen {

// "Telestrator|Background=..|Name=..|Tool=..|Colour=..|Width=..|Fade=..|SaveDrawing=..";
// `rest` is the description after the type word.
FunctionResult addTelestratorInput(Engine &engine, const QString &rest);
FunctionResult applyBackgroundRule(Engine &engine, const QUuid &input, const QString &value);
FunctionResult applyFreezeRule(Engine &engine, const QUuid &input, const QString &value);
FunctionResult applyLiveRule(Engine &engine, const QUuid &input);

} // namespace kelm::livepen
