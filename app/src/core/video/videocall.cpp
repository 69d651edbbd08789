#include "core/video/videocall.h"
#include "core/engine.h"
#include "core/valueparsing.h"

namespace kelm {

FunctionResult applyToInput(Engine &engine, const FunctionCall &call, const VideoEdit &edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    const InputItem *found = key.isNull() ? nullptr : engine.findInput(key);
    if (!found)
        return functionFailed(error.isEmpty() ? QStringLiteral("Input not found: %1").arg(call.input) : error);
    return engine.editInput(key, edit, Engine::InputChange::State);
}

bool valueInRange(const QString &value, double lo, double hi, double *out)
{
    double v = 0;
    if (!parseDecimal(value, &v) || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

QString rangeMessage(const QString &name, double lo, double hi)
{
    return QStringLiteral("%1 must be %2 to %3.").arg(name, QString::number(lo, 'g', 6), QString::number(hi, 'g', 6));
}

bool parseIntInRange(const QString &text, int lo, int hi, int *value)
{
    int v = 0;
    if (!parseInteger(text, &v) || v < lo || v > hi)
        return false;
    *value = v;
    return true;
}

} // namespace kelm
