// Pictures of the output dialogs for the user manual, taken without showing a window. GUI thread.
#pragma once

#include <QString>

class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// Builds the streaming settings (slots 1 and 2), streaming quality, multi-corder, recording
// setup and output 1 network dialogs and the outputs and external output pages on the engine's
// configuration, parented to parent, and saves a PNG of each into folder. Applies nothing; a
// picture that cannot be saved is skipped.
void captureOutputDialogs(Engine *engine, const QString &folder, QWidget *parent);

} // namespace kelm::ui
