// The documentation images of the instant replay screens, taken by the main window's
// documentation screenshot run. GUI thread.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::replay {

// Writes PNG images of the replay panel (wide and narrow), every tab of the configure dialog, the
// export dialog and the play-by-ID dialog into folder. Without a replay input it first adds one recording outputs 1
// and 2 into "replay_session" inside folder; when that fails nothing is written. The windows
// are shown for the grab and never run, so nothing they would send on OK is sent.
// replayManager may be null; parent is the parent of the windows opened.
void grabReplayScreenshots(Engine &engine, QObject *replayManager, const QString &folder, QWidget *parent);

} // namespace kelm::replay
