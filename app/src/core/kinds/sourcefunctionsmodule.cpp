/*
 * Adds the graphic, NDI and shell functions to the registry and supplies the picture maker for
 * Graphic inputs. The two shell functions are written out here and resolve their input first,
 * refusing the call when there is none. One changes a flag on the input's record; the other
 * changes nothing itself and only emits a request signal for a listener to act on.
 */
#include "core/kinds/sourcefunctionsmodule.h"

#include "core/engine.h"
#include "core/kinds/generatedpictures.h"

namespace kelm {

void SourceFunctionsModule::registerFunctions(FunctionRegistry &registry)
{
    registerGraphicFunctions(engine(), registry);
    registerNdiFunctions(engine(), registry);
    registerShellFunctions(engine(), registry);
}

void SourceFunctionsModule::registerInputPictures(InputPictureMakers &makers)
{
    makers.add(InputKind::Graphic, graphics::graphicPictureMaker());
}

void registerShellFunctions(Engine &engine, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("SetInputCollapsed"), [&engine](const FunctionCall &call) {
        QString error;
        const QUuid key = engine.resolveInputOrPreview(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        InputItem *input = engine.findInputForWrite(key);
        const QString v = call.value.trimmed();
        // Starts as the toggled state, which remains when the Value is empty; True, False, 1 and 0
        // override it.
        bool collapsed = !input->collapsed;
        if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1"))
            collapsed = true;
        else if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || v == QLatin1String("0"))
            collapsed = false;
        else if (!v.isEmpty())
            return functionFailed(QStringLiteral("Value must be True, False or empty (toggle)."));
        // Setting the state the input already has succeeds without a notification.
        if (collapsed != input->collapsed) {
            input->collapsed = collapsed;
            engine.markInputsChanged();
        }
        return functionSucceeded();
    });
    registry.add(QStringLiteral("InputPreviewShowHide"), [&engine](const FunctionCall &call) {
        QString error;
        const QUuid key = engine.resolveInputOrPreview(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        Q_EMIT engine.inputPreviewToggleRequested(key);
        return functionSucceeded();
    });
}

} // namespace kelm
