// One file of a recording as the recorder's sources share it. Recorder's thread only.
#pragma once

#include "media/outputs/recorder.h"
#include "media/outputs/recordinglog.h"

namespace kelm::media {

struct Recorder::Session : PartSound, RecordingPartCounters
{
    QString path; // native separators
    QString logPath;
    QDateTime started;
    QDateTime ended;
    QElapsedTimer clock;
    qint64 durationMs = 0;
    qint64 startRenderNs = 0; // render clock when the recording began
    qint64 startSample = 0;   // sample clock when the recording began
    int audioOffsetMs = 0;    // positive plays the sound later
    quint64 lastRenderFrame = 0; // 0 = no frame yet
    FrameIndexState index;
    qint64 firstFrameNs = -1;
    int serial = 0;
    int recordingId = 0;
    int part = 1;
    qint64 partFrames = 0; // 0 = no split
    bool ready = false;    // a prepared next part whose writer is open
    bool discard = false;  // delete the file instead of reporting it
    MfMp4Writer::Config writerSettings;
    QString encoderName;
    QString lastError;
    QString note;
    std::unique_ptr<MfMp4Writer> writer; // its destructor writes what it holds and finalizes
    bool finalised = false;
};

} // namespace kelm::media
