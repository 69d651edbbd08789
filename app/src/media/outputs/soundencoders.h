// The sound half of the muxing writer: one or more sound encoders, a continuous 48 kHz sample
// timeline built from the pushed blocks (gaps filled with silence, overlaps dropped), cut into
// encoder frames and converted to each encoder's sample format. Writer thread.
#pragma once

#include "media/outputs/encodeconfig.h"
#include "media/ffmpeg/libavhandles.h"

#include <vector>

namespace kelm::media {

class SoundEncoders
{
public:
    // The longest gap that is filled with silence: five seconds.
    static constexpr qint64 kMaxSilenceFrames = 240000;

    // Opens every encoder of the settings (none when sound is off).
    bool open(const EncodeConfig &config, bool globalHeader, QString *error);
    int count() const { return int(m_encoders.size()); }
    AVCodecContext *context(int group) const { return m_encoders[size_t(group)].get(); }
    AVStream *stream(int group) const { return m_streams[size_t(group)]; }
    void setStream(int group, AVStream *stream) { m_streams[size_t(group)] = stream; }

    // A block of interleaved float samples whose first frame lies at sampleTime on the
    // writer's sound timeline. False once the job failed.
    bool take(const QByteArray &samples, qint64 sampleTime, EncoderOutput &output);
    bool take(const float *samples, qint64 frames, qint64 sampleTime, EncoderOutput &output);
    // Encodes whole frames; with flush also a last short one (padded for fixed-size encoders).
    bool encodeBuffered(bool flush, EncoderOutput &output);

    qint64 bufferedFrames() const { return qint64(m_buffer.size() - m_readPos) / m_channels; }
    qint64 framesConsumed() const { return m_consumed; }
    qint64 nextTimestamp() const { return m_nextTimestamp; }
    void release();

private:
    bool encodeFrame(int group, qint64 frames, EncoderOutput &output);
    void append(const float *samples, qint64 frames);
    void appendSilence(qint64 frames);

    int m_channels = 2;   // interleaved channels of every pushed block
    int m_perEncoder = 2; // channels of each encoder
    std::vector<CodecContextPtr> m_encoders;
    std::vector<AVStream *> m_streams;
    std::vector<float> m_buffer; // interleaved; the samples before m_readPos are encoded
    size_t m_readPos = 0;
    qint64 m_consumed = 0;
    qint64 m_nextTimestamp = 0; // in 1/48000 s
};

} // namespace kelm::media
