// The recording part of the outputs configuration: what the recording setup edits and what is
// stored of it, copied as one piece so a new recording field cannot be forgotten in one place.
#pragma once

namespace kelm {

struct OutputsConfig;

// Copies the recording format, codec, source, sound, WAV, MP3 rate and the second recording.
void copyRecordingOutputs(const OutputsConfig &from, OutputsConfig &to);

} // namespace kelm
