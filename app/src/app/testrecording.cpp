/*
 * Polls every 200 ms until the FFmpeg libraries are no longer loading, then makes one attempt to
 * start the recording and logs how it went.
 */
#include "app/testrecording.h"

#include "app/applog.h"
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "media/ffmpeg/ffmpegloader.h"

#include <QTimer>

namespace kelm::startup {

void armTestRecording(Engine &engine, RecordingControl &control, QObject &context)
{
    if (!qEnvironmentVariableIsSet("KELM_TEST_RECORD"))
        return;
    auto *timer = new QTimer(&context);
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, &context, [timer, &engine, &control] {
        if (media::libavStillLoading())
            return;
        // Stopped before the attempt, so a failed start is not repeated; deletion is deferred
        // because the timer is still emitting.
        timer->stop();
        timer->deleteLater();
        QString error;
        if (control.startRecording(&error))
            qCInfo(lcApp, "test recording: %s", qUtf8Printable(engine.state().recordingFile));
        else
            qCWarning(lcApp, "test recording did not start: %s", qUtf8Printable(error));
    });
    timer->start();
}

} // namespace kelm::startup
