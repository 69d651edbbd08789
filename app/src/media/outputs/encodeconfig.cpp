/*
 * Derives frame rate, key frame spacing and sound encoder layout from the raw settings on each
 * call, storing nothing.
 */
#include "media/outputs/encodeconfig.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace kelm::media {

int EncodeConfig::effectiveFrameDivisor() const
{
    return std::max(frameDivisor, 1);
}

double EncodeConfig::encodedFrameRate() const
{
    const double den = double(frameRateDen) * effectiveFrameDivisor();
    // A zero denominator gives rate 0, not a division by zero.
    return den > 0 ? frameRateNum / den : 0.0;
}

// 60000/1001 with divisor 2 over 2 s is 59.94, so 60 frames; the result is at least 1.
int EncodeConfig::keyframeDistance(double seconds) const
{
    // std::lround: halves away from zero.
    const long frames = std::lround(encodedFrameRate() * std::max(seconds, 0.1));
    return int(std::clamp<long>(frames, 1, 1 << 30));
}

int EncodeConfig::effectiveAudioChannels() const
{
    return std::clamp(audioChannels, 1, 16);
}

bool EncodeConfig::pcmAudio() const
{
    return audioCodec == QLatin1String("pcm_s16le");
}

bool EncodeConfig::opusAudio() const
{
    return audioCodec == QLatin1String("opus");
}

int EncodeConfig::channelsPerAudioEncoder() const
{
    const int c = effectiveAudioChannels();
    if (audioPairTracks && c > 2)
        return 2;
    // Sixteen channels stay together as PCM; other codecs get at most 8.
    return pcmAudio() ? c : std::min(c, 8);
}

int EncodeConfig::audioEncoderCount() const
{
    const int c = effectiveAudioChannels();
    // Six channels in pairs need three encoders.
    return audioPairTracks && c > 2 ? c / 2 : 1;
}

} // namespace kelm::media
