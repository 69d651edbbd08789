#include "ui/operatorlock.h"

namespace kelm::ui {

bool operatorLocked = false;

} // namespace kelm::ui
