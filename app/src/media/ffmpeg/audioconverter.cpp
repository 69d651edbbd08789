/*
 * Converts blocks of PCM by reading each frame as a stereo float pair into a working buffer, then
 * copying or linearly resampling it to 48 kHz. The last input frame and the fractional read
 * position carry over, so interpolation spans two blocks. setInputFormat() has to precede the
 * first block of a stream, as it clears that carry. Input that is already 48 kHz stereo float
 * bypasses all of this.
 */
#include "media/ffmpeg/audioconverter.h"

#include <cmath>
#include <cstring>

namespace kelm::media {
namespace {

constexpr int kMixRate = 48000;

int bytesPerSample(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::Int16:
        return 2;
    case QAudioFormat::Int32:
    case QAudioFormat::Float:
        return 4;
    // Has to be non-zero, because convert() divides by the frame size.
    default: // UInt8, and unknown formats that convert to silence
        return 1;
    }
}

} // namespace

void AudioConverter::setInputFormat(const QAudioFormat &format)
{
    m_format = format;
    m_previous.clear();
    m_hasPrevious = false;
    m_phase = 0.0;
}

float AudioConverter::sampleAt(const void *sample) const
{
    switch (m_format.sampleFormat()) {
    case QAudioFormat::UInt8:
        // Unsigned samples rest at 128, so 128 gives 0, 0 gives -1 and 255 gives just under 1.
        return (float(*static_cast<const quint8 *>(sample)) - 128.0f) / 128.0f;
    case QAudioFormat::Int16: {
        qint16 v;
        // Copied rather than dereferenced, since the incoming bytes need not be aligned for the
        // type.
        std::memcpy(&v, sample, sizeof v);
        return float(v) / 32768.0f;
    }
    case QAudioFormat::Int32: {
        qint32 v;
        std::memcpy(&v, sample, sizeof v);
        return float(double(v) / 2147483648.0);
    }
    case QAudioFormat::Float: {
        float v;
        std::memcpy(&v, sample, sizeof v);
        return v;
    }
    default:
        return 0.0f;
    }
}

void AudioConverter::convert(const void *data, qint64 bytes, std::vector<float> &out)
{
    const int channels = std::max(m_format.channelCount(), 1);
    const int sampleBytes = bytesPerSample(m_format.sampleFormat());
    const qint64 frameBytes = qint64(channels) * sampleBytes;
    const qint64 frames = bytes / frameBytes;
    if (frames < 1 || !data)
        return;
    const int rate = m_format.sampleRate();
    if (rate == kMixRate && channels == 2 && m_format.sampleFormat() == QAudioFormat::Float) {
        const auto *in = static_cast<const float *>(data);
        out.insert(out.end(), in, in + frames * 2);
        return;
    }

    std::vector<float> &w = m_work;
    w.clear();
    w.reserve(size_t(frames + 1) * 2);
    const bool carried = m_hasPrevious;
    // The carried frame becomes frame 0 of the buffer, so the first new frame has a left neighbour
    // to interpolate from.
    if (carried)
        w.insert(w.end(), m_previous.begin(), m_previous.end());
    const auto *bytesIn = static_cast<const uchar *>(data);
    for (qint64 f = 0; f < frames; ++f) {
        const uchar *frame = bytesIn + f * frameBytes;
        const float left = sampleAt(frame);
        // Mono goes to both sides; of more than two channels, only the first two are used.
        const float right = channels >= 2 ? sampleAt(frame + sampleBytes) : left;
        w.push_back(left);
        w.push_back(right);
    }

    if (rate == kMixRate || rate <= 0) {
        // The carried frame was already output with the previous block, so its two floats are
        // skipped.
        out.insert(out.end(), w.begin() + (carried ? 2 : 0), w.end());
    } else {
        const qint64 h = qint64(w.size() / 2);
        // Input frames to advance per output frame: 0.5 for 24000 Hz, 2 for 96000 Hz.
        const double step = double(rate) / kMixRate;
        if (!carried)
            m_phase = 0.0;
        // Interpolation reads frames t and t + 1, so the position has to stay below the last
        // frame. At 24000 Hz a first block of 3 frames gives outputs at 0, 0.5, 1 and 1.5, and
        // stops at 2.
        while (double(h) > m_phase + 1.0) {
            const qint64 t = qint64(std::floor(m_phase));
            const float fraction = float(m_phase - double(t));
            const float *a = w.data() + t * 2;
            out.push_back(a[0] + (a[2] - a[0]) * fraction);
            out.push_back(a[1] + (a[3] - a[1]) * fraction);
            m_phase += step;
        }
        // Makes the position relative to the last frame, which is frame 0 of the next block. In
        // the example 2 - 2 = 0, so the next block starts exactly on the carried frame.
        m_phase -= double(h - 1);
    }
    m_previous.assign(w.end() - 2, w.end());
    m_hasPrevious = true;
}

} // namespace kelm::media
