// Slows interleaved sound down without changing its pitch: windowed overlap-add of 1536-frame
// Hann segments every 768 frames, each segment taken where it best continues the waveform of
// the last one (a correlation search around the nominal analysis position). Speeds 0.05 to 1.0
// (analysis frames per output frame). A plain object used by one thread at a time; push and
// pull may allocate, so it is not for the audio thread.
#pragma once

#include <QtGlobal>

#include <vector>

namespace kelm::audio {

class TimeStretch
{
public:
    static constexpr int windowFrames = 1536;
    static constexpr int hopFrames = 768;

    TimeStretch();

    // Forgets all sound; channels 1..16.
    void reset(int channels);
    // Takes effect from the next hop on; clamped to 0.05..1.0.
    void setSpeed(double speed);
    double speed() const { return m_speed; }
    int channels() const { return m_channels; }
    void push(const float *frames, int count);
    // Writes count frames; returns how many are stretched sound, the rest is silence.
    int pull(float *out, int count);
    // Input frames not yet passed by the analysis position.
    int queuedFrames() const;

private:
    qint64 inputFrames() const { return qint64(m_input.size()) / m_channels; }
    float frameSum(qint64 frame) const; // all channels of an absolute input frame
    qint64 bestStart(qint64 nominal, qint64 end);
    void synthesizeHop();

    int m_channels = 1;
    double m_speed = 1.0;
    std::vector<float> m_input;
    qint64 m_inputBase = 0;   // absolute index of the first frame in m_input
    double m_position = 0.0;  // absolute analysis position, fractional frames
    qint64 m_continuation = -1; // where the last segment's natural continuation starts; -1: none
    std::vector<float> m_accumulator; // channels x windowFrames
    std::vector<float> m_output;
    qint64 m_outputRead = 0;
    bool m_started = false;   // the first half window is never output
    std::vector<float> m_window;
    std::vector<float> m_reference; // scratch of the search: the continuation's mono samples
};

} // namespace kelm::audio
