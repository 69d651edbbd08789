// The process priority classes of the performance settings. GUI thread.
#pragma once

#include <QString>

namespace kelm::ui {

// The nice value of a priority name ("Idle", "BelowNormal", "Normal", "AboveNormal", "High");
// false for any other name.
bool priorityNiceValue(const QString &name, int *nice);
// Sets the whole process's priority; false (and a log line) when the name is unknown or the
// system refuses, as it does for a raise without the capability to.
bool applyProcessPriority(const QString &name);

} // namespace kelm::ui
