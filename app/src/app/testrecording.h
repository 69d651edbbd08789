// The test hook KELM_TEST_RECORD: when set, the main recording starts as soon as FFmpeg has
// loaded (or failed to), so tests of the orderly close have a recording to end. Logs
// "test recording: <file>" or "test recording did not start: <reason>". GUI thread.
#pragma once

class QObject;

namespace kelm {
class Engine;
class RecordingControl;
}

namespace kelm::startup {

// Nothing when the variable is not set; context owns the waiting timer.
void armTestRecording(Engine &engine, RecordingControl &control, QObject &context);

} // namespace kelm::startup
