// Display numbers of the screens: on this system display n is the n-th screen of the screen list,
// as "DISPLAYn" names it. GUI thread.
#pragma once

class QScreen;

namespace kelm::ui {

// The 1-based position of the screen in the screen list; 0 for null or an unknown screen.
int displayNumberOfScreen(const QScreen *screen);
// Display n when it exists; else the first screen that is not the primary one, else the primary.
QScreen *screenForDisplay(int display);

} // namespace kelm::ui
