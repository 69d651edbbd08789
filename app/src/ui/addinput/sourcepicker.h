// Replaces the source of an existing input, keeping its settings: a file, a device, a title
// template, a graphic or a typed AddInput description, chosen by the input's kind. GUI thread.
#pragma once

#include <QUuid>

class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// True when the input got a new source; a failure is shown in a warning box.
bool changeInputSource(Engine &engine, const QUuid &key, QWidget *parent);

} // namespace kelm::ui
