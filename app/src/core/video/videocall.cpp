/*
 * Finds the input a call means and passes the edit to the engine under its key; also words range
 * errors.
 */
#include "core/video/videocall.h"
#include "core/engine.h"
#include "core/valueparsing.h"

namespace kelm {

FunctionResult applyToInput(Engine &engine, const FunctionCall &call, const VideoEdit &edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    const InputItem *found = key.isNull() ? nullptr : engine.findInput(key);
    // The resolver's own error text wins; the general message steps in when it left none.
    if (!found)
        return functionFailed(error.isEmpty() ? QStringLiteral("Input not found: %1").arg(call.input) : error);
    return engine.editInput(key, edit, Engine::InputChange::State);
}

QString rangeMessage(const QString &name, double lo, double hi)
{
    // The 'g' format drops trailing zeros: 0.5 and 5 read "0.5 to 5".
    return QStringLiteral("%1 must be %2 to %3.").arg(name, QString::number(lo, 'g', 6), QString::number(hi, 'g', 6));
}

} // namespace kelm
