// The texts that show the main recording in the footer and the status bar, and the screens that
// fullscreen outputs go to. GUI thread.
#pragma once

#include <QString>

class QScreen;

namespace kelm::ui {

// "%1:%2:%3": hours, minutes and seconds, two digits each; a negative time counts as 0.
QString formatHms(qint64 ms);

struct RecordingTexts
{
    QString main;   // "00:01:05 60 0": elapsed time, frames per second, dropped frames
    QString detail;
    QString status; // "녹화 00:01:05"
};

// Empty texts while not recording.
RecordingTexts recordingTexts(bool recording, qint64 elapsedSeconds, double framesPerSecond, qint64 droppedFrames);

// Display n is the n-th screen (1-based); otherwise the first screen that is not the primary
// one, else the primary screen.
QScreen *screenForDisplay(int display);
// The 1-based position of the screen; 0 when it is not one of the screens.
int displayNumberOfScreen(const QScreen *screen);

} // namespace kelm::ui
