/*
 * Runs an edit that answers with an error text through applyToInput; both its arguments come from
 * one copy, so picture changes show through the input.
 */
#include "core/video/pictureedit.h"
#include "core/engine.h"
#include "core/video/videocall.h"

namespace kelm {

FunctionResult editInputPicture(Engine &engine, const FunctionCall &call, const PictureEdit &edit)
{
    return applyToInput(engine, call, [&edit](InputItem &input) {
        const QString error = edit(input.video, input);
        return error.isEmpty() ? functionSucceeded() : functionFailed(error);
    });
}

} // namespace kelm
