// Drops of inputs and image or video files onto a layout box of the preview or program monitor
// picture, and the preview monitor's box material menu. GUI thread.
#pragma once

namespace kelm {
class Engine;
}

namespace kelm::ui {

class MonitorView;

// Watches the monitor and its render window: a drop on a box of the monitor's layout input puts
// the material into that box; on the program monitor only when the operator allowed it, after a
// question. Does nothing for a null monitor.
void installMonitorDrop(MonitorView *monitor, Engine *engine);

} // namespace kelm::ui
