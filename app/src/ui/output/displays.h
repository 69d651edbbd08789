// Display numbers of the screens, the same for the fullscreen outputs, the fullscreen menu and the
// display pages of the settings: a screen named "...DISPLAYn" is display n when every screen is
// so named, otherwise display n is the n-th screen of the screen list. GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QScreen;

namespace kelm::ui {

struct DisplayEntry
{
    int number = 0; // as shown to the operator
    QScreen *screen = nullptr;
};

// The display numbers of screens by their names, in the same order: the n of names ending in
// "DISPLAYn" when every name does, else the positions counted from 1.
QList<int> displayNumbersForNames(const QStringList &names);
// Every screen with its number, ascending by number.
QList<DisplayEntry> listDisplays();
// "n — WxH", with " (주 모니터)" for the primary screen.
QString displayLabel(const DisplayEntry &entry);
// Display n when it exists; else the first display that is not the primary screen, else the
// primary screen. Null only without any screen.
QScreen *screenForDisplay(int number);
// The number of the screen's display; 0 for null or an unlisted screen.
int displayNumberOf(const QScreen *screen);

} // namespace kelm::ui
