/*
 * Assigns nine recording fields one by one and leaves the rest of the target as it was, so a new
 * recording field is carried over only once it is added here.
 */
#include "core/recordingoutputs.h"

#include "core/outputsconfig.h"

namespace kelm {

void copyRecordingOutputs(const OutputsConfig &from, OutputsConfig &to)
{
    to.recordingFormat = from.recordingFormat;
    to.recordingCodec = from.recordingCodec;
    to.recordingSource = from.recordingSource;
    to.recordingAudioOn = from.recordingAudioOn;
    to.recordingAudio = from.recordingAudio;
    to.recordingAudioDelayMs = from.recordingAudioDelayMs;
    to.recordingWav = from.recordingWav;
    to.recordingMp3Kbps = from.recordingMp3Kbps;
    to.recorder2 = from.recorder2;
}

} // namespace kelm
