// A fixed delay of interleaved sound, applied in place: the output is the input of `delay`
// frames before, silence for the first `delay` frames after configure. A plain object used by
// one thread at a time. configure allocates only beyond the room reserved before, so a line
// reserved on another thread can be reconfigured on the audio thread.
#pragma once

#include <vector>

namespace kelm::audio {

class AudioDelayLine
{
public:
    // Room for delays up to maxDelayFrames of `channels` channels; never shrinks.
    void reserve(int channels, int maxDelayFrames);
    // channels 1..16; delay in frames, at least 0. Starts silent; no allocation within the room.
    void configure(int channels, int delayFrames);
    // Delays `count` interleaved frames in place by exactly the delay.
    void process(float *frames, int count);

    int channels() const { return m_channels; }
    int delayFrames() const { return m_delay; }

private:
    int m_channels = 1;
    int m_delay = 0;
    int m_index = 0;            // the slot of the current frame, 0 .. delay - 1
    std::vector<float> m_storage; // at least channels x delay floats; only those are used
};

} // namespace kelm::audio
