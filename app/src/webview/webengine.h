// Start-up of the page engine for the whole process. prepareWebEngine runs before QApplication
// exists (the engine reads its switches and URL schemes once); installWebHost afterwards makes
// createWebHost answer with page hosts.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::web {

// The memory one page process may take by default, in MiB: an eighth of the machine's memory,
// 512 MiB to 4 GiB.
int defaultPageProcessMemoryMiB();
// What prepareWebEngine set; a page process past it is ended (and its page reloaded).
int pageProcessMemoryMiB();

// The switches every page of the process runs with: a page that is never on screen must not be
// throttled or paused, and plays media without a user gesture; its script heap takes at most half
// of the page process's memory.
QStringList pageEngineSwitches(int pageMemoryMiB);
// Sets the engine's switches (after any the environment already holds), turns the engine's
// sandbox off only when the process runs as root (the sandbox cannot start there), and
// registers the virtual-host URL scheme.
void prepareWebEngine(int pageMemoryMiB = defaultPageProcessMemoryMiB());
void installWebHost();
// "Qt WebEngine <version> (Chromium <version>)".
QString webEngineVersionText();

} // namespace kelm::web
