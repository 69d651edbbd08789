// Turns PCM sound in any QAudioFormat (unsigned 8-bit, 16-bit, 32-bit integer or float samples,
// any channel count, any rate) into the mixer's one format: 48 kHz interleaved stereo float.
// Keeps the last frame and the resampling position across blocks, so block boundaries do not
// click. One converter per sound stream, used by one thread at a time.
#pragma once

#include <QAudioFormat>
#include <vector>

namespace kelm::media {

class AudioConverter
{
public:
    // Starts a new stream: no carried frame, phase 0.
    void setInputFormat(const QAudioFormat &format);
    const QAudioFormat &inputFormat() const { return m_format; }
    // Appends the converted frames (two floats each) to out; a trailing partial frame is ignored.
    void convert(const void *data, qint64 bytes, std::vector<float> &out);
    // One sample of the input format as float; other sample formats give 0.
    float sampleAt(const void *sample) const;

private:
    QAudioFormat m_format;
    std::vector<float> m_previous; // last stereo frame of the previous block's working buffer
    double m_phase = 0.0;          // in input frames, relative to that frame
    bool m_hasPrevious = false;
    std::vector<float> m_work; // reused working buffer
};

} // namespace kelm::media
