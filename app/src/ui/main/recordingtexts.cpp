#include "ui/main/recordingtexts.h"

#include <QCoreApplication>
#include <cmath>

namespace kelm::ui {

QString formatHms(qint64 ms)
{
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

RecordingTexts recordingTexts(bool recording, qint64 elapsedSeconds, double framesPerSecond, qint64 droppedFrames)
{
    if (!recording)
        return {};
    const QString elapsed = formatHms(elapsedSeconds * 1000);
    RecordingTexts texts;
    texts.main = QStringLiteral("%1 %2 %3").arg(elapsed).arg(qRound64(framesPerSecond)).arg(droppedFrames);
    texts.status = QCoreApplication::translate("kelm::ui::MainWindow", "녹화 %1").arg(elapsed);
    return texts;
}

} // namespace kelm::ui
