// The one RecordingControl the engine gets: recording 1 in the format "MP4" from program output
// 1 goes to the MP4 recorder, every other recording 1 and recording 2 always to the FFmpeg
// recordings; beside each a separate WAV file when its setting asks for one. Recording 2 never
// makes a start fail: its refusal becomes a message.
// GUI thread only.
#pragma once

#include "core/controlinterfaces.h"

namespace kelm {
class Engine;
}

namespace kelm::media {

class FfmpegRecordings;

class RecordingRouter : public RecordingControl
{
public:
    RecordingRouter(Engine &engine, RecordingControl &mp4Recorder, FfmpegRecordings &recordings);

    // Refused while recording 1 runs, with the running file in the error text.
    bool startRecording(QString *error) override;
    void stopRecording() override;
    bool isRecording() const override;

private:
    Engine &m_engine;
    RecordingControl &m_mp4;
    FfmpegRecordings &m_recordings;
};

} // namespace kelm::media
