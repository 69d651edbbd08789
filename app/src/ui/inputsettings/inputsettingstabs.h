// Fills the input settings window's tabs that other windows make (tally, PTZ, AI camera) and lets
// the triggers manager open an input's triggers page. Called once by the main window. GUI thread.
#pragma once

class QWidget;

namespace kelm {
class Engine;
class MediaCache;
} // namespace kelm

namespace kelm::ui {

void installInputSettingsTabs(Engine &engine, MediaCache *cache, QWidget *parent);

} // namespace kelm::ui
