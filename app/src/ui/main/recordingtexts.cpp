/*
 * Turns the elapsed time, rounded frame rate and dropped count of a running recording into display
 * strings, leaving detail empty.
 */
#include "ui/main/recordingtexts.h"

#include "media/outputs/recordinglog.h"

#include <QCoreApplication>
#include <cmath>

namespace kelm::ui {

RecordingTexts recordingTexts(bool recording, qint64 elapsedSeconds, double framesPerSecond, qint64 droppedFrames)
{
    if (!recording)
        return {};
    // The duration helper takes milliseconds: 65 seconds go in as 65000.
    const QString elapsed = media::recordingDurationText(elapsedSeconds * 1000);
    RecordingTexts texts;
    texts.main = QStringLiteral("%1 %2 %3").arg(elapsed).arg(qRound64(framesPerSecond)).arg(droppedFrames);
    texts.status = QCoreApplication::translate("kelm::ui::MainWindow", "녹화 %1").arg(elapsed);
    return texts;
}

} // namespace kelm::ui
