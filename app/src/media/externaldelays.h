// The picture and sound delays that shift an external output's picture against its sound.
// Each object is used by one thread at a time: the picture delay by the frame-delivering
// thread, the sound delay by the audio thread.
#pragma once

#include <QImage>
#include <QtGlobal>

#include <deque>
#include <utility>
#include <vector>

namespace kelm::media {

struct FrameDelay
{
    static constexpr int kMaxQueued = 600;

    qint64 delay = 0; // ns; 0 or less passes pictures straight through
    std::deque<std::pair<qint64, QImage>> queue; // (time in ns, picture), oldest first

    // The newest queued picture at least `delay` old (older ones are skipped), with its own time
    // in *outTime; a null picture while none is old enough.
    QImage process(const QImage &picture, qint64 timeNs, qint64 *outTime);
};

} // namespace kelm::media

namespace kelm::audio {

class AudioDelayLine
{
public:
    // channels 1..16; delay in 48 kHz frames, at least 0. The ring starts silent.
    void configure(int channels, int delayFrames);
    // Delays the interleaved block in place by exactly the delay.
    void process(float *samples, int frames);

    int channels() const { return m_channels; }
    int delayFrames() const { return m_delay; }

private:
    int m_channels = 1;
    int m_delay = 0;
    int m_position = 0;
    std::vector<float> m_ring;
};

} // namespace kelm::audio
