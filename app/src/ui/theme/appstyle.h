// The application style: a Fusion-based proxy that draws no focus decorations, the application
// font, the palette and the style sheet of the current theme. GUI thread.
#pragma once

class QApplication;

namespace kelm::ui {

// Installs the style once per process; font, palette and style sheet anew on every call.
void applyApplicationStyle(QApplication &app);

} // namespace kelm::ui
