// The program's look: the current theme and the application style. GUI thread.
#pragma once

#include <QString>

class QApplication;

namespace kelm::ui {

// Takes the "display/theme" setting; an empty name selects "graphite".
void setTheme(const QString &name);
QString currentThemeName();

// Installs the program's style (once per process), font and style sheet for the current theme.
void applyApplicationStyle(QApplication &app);

} // namespace kelm::ui
