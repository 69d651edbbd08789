/*
 * Lets a named function set the format type stored in a title field's binding, and advances the
 * countdown watch and the on-air alert from the engine's tick. The registered handler keeps a
 * pointer to the engine, which must stay valid for as long as the function can be called.
 */
#include "core/formats/formatsmodule.h"

#include "core/engine.h"
#include "core/formats/titledataformat.h"
#include "core/functionregistry.h"
#include "core/titles/titlecall.h"
#include "core/valueparsing.h"

namespace kelm {
namespace {

FunctionResult setTitleDataFormatType(Engine &engine, const FunctionCall &call)
{
    return withTitleInput(engine, call, [&](InputItem &title) {
        const QString name = call.selectedName.trimmed();
        const int index = name.isEmpty() ? -1 : indexOfTitleField(title, name);
        if (index < 0)
            return functionFailed(QStringLiteral("Title field not found: %1").arg(call.selectedName));
        // "Auto" turns into the empty type before the name check, because the list of type names
        // does not contain it. Both checks come before the write, so a refused call leaves the
        // binding as it was.
        QString type = call.value.trimmed();
        if (type.compare(QLatin1String("Auto"), Qt::CaseInsensitive) == 0)
            type.clear();
        if (!type.isEmpty() && !findNameIgnoringCase(type, titleDataFormatTypes(), &type))
            return functionFailed(QStringLiteral("Format type must be Text, Number, Milliseconds, DateTime or Auto."));
        title.titleFields[index].binding.formatType = type;
        return functionSucceeded();
    });
}

} // namespace

void FormatsModule::registerFunctions(FunctionRegistry &registry)
{
    Engine *e = &engine();
    registry.add(QStringLiteral("SetTitleDataFormatType"),
                 [e](const FunctionCall &call) { return setTitleDataFormatType(*e, call); });
}

void FormatsModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    if (stage != TickStage::AfterFadeToBlack)
        return;
    m_countdowns.tick(engine(), nowMs);
    // The flag is only raised here, never cleared, so a change reported earlier in the same tick
    // survives.
    if (m_alert.update(engine().settings(), engine().state(), nowMs))
        changed = true;
}

} // namespace kelm
