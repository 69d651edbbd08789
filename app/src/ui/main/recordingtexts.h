// The texts that show the main recording in the footer and the status bar. GUI thread.
#pragma once

#include <QString>

namespace kelm::ui {

struct RecordingTexts
{
    QString main;   // "00:01:05 60 0": elapsed time, frames per second, dropped frames
    QString detail;
    QString status; // "녹화 00:01:05"
};

// Empty texts while not recording.
RecordingTexts recordingTexts(bool recording, qint64 elapsedSeconds, double framesPerSecond, qint64 droppedFrames);

} // namespace kelm::ui
