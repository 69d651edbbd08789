#include "core/video/pictureedit.h"
#include "core/engine.h"

namespace kelm {

FunctionResult editInputPicture(Engine &engine, const FunctionCall &call, const PictureEdit &edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    const InputItem &input = *engine.findInput(key);
    PictureSettings picture = input.video.pictureSettings();
    error = edit(picture, input);
    if (!error.isEmpty())
        return functionFailed(error);
    // The edit may have resolved other inputs, but it never changes the list: the key still holds.
    engine.findInputForWrite(key)->video.assign(picture);
    engine.markChanged(true);
    return functionSucceeded();
}

} // namespace kelm
