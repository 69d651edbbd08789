// Pictures of the input settings pages for the user manual: a small sample production, the
// settings window on seven of its pages, the NDI window of an NDI input, and the program picture. GUI thread; runs the event loop
// by hand while the widgets, the engine and the renderer catch up.
#pragma once

#include <QString>

class QWidget;

namespace kelm {
class Engine;
class MediaCache;
} // namespace kelm

namespace kelm::ui {

// Draws the test card (colour bars and a grey ramp on green), saves it as "video_testcard.png" in
// folder and returns its path.
QString writeTestCard(const QString &folder);

// Adds the sample inputs, writes "input_settings_<page>.png" for the colour adjust, colour key,
// colour correction, effects, position, layers, AI camera and news source pages and the NDI window
// ("ndi"), then "video_program.png". Stops after the test card when it cannot be added.
void captureInputSettingsPages(Engine *engine, MediaCache *cache, const QString &folder, QWidget *mainWindow);

} // namespace kelm::ui
