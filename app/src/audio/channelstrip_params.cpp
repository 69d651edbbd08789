/*
 * Turns stored settings into the units the strip works in: milliseconds into frames, percentages
 * into linear gains, and dB values into limited floats or linear gains. One template reads both
 * kinds of record, and each makeStripParams then adjusts what differs.
 */
#include "audio/channelstrip.h"

#include "audio/gainlaws.h"
#include "core/inputitem.h"
#include "core/mixerstate.h"

#include <algorithm>
#include <cmath>

namespace kelm::audio {

namespace {

// The channel gains of a separated channel boost only, like the gain stage.
float channelGain(double db)
{
    return float(std::pow(10.0, std::clamp(db, 0.0, 24.0) / 20.0));
}

template <typename Record>
StripParams fromRecord(const Record &r, bool monoSum)
{
    StripParams p;
    // 48 frames per millisecond; the limit of 2000 ms gives 96000, exactly
    // ChannelStrip::maxDelayFrames.
    p.delay = std::clamp(r.delayMs, 0, 2000) * 48;
    p.monoSum = monoSum;
    p.leftLevel = faderGain(r.channelMixer[0]);
    p.rightLevel = faderGain(r.channelMixer[1]);
    // The separate gain and volume count only in mono sum mode. Mixer 100, gain 20 dB and volume
    // 50 give 1 x 10 x 0.0625 = 0.625.
    if (monoSum) {
        p.leftLevel *= channelGain(r.channelGainDb[0]) * faderGain(r.channelVolume[0]);
        p.rightLevel *= channelGain(r.channelGainDb[1]) * faderGain(r.channelVolume[1]);
    }
    p.eqOn = r.eq;
    for (size_t i = 0; i < p.eqGainDb.size(); ++i)
        p.eqGainDb[i] = float(std::clamp(r.eqDb[i], -12.0, 12.0));
    // A ratio of 1 reduces nothing, so the stage is switched off and cannot block the neutral
    // shortcut in process.
    p.compressorOn = r.compressor && r.compressorRatio > 1.0;
    p.ratio = float(std::clamp(r.compressorRatio, 1.0, 20.0));
    p.thresholdDb = float(std::clamp(r.compressorThresholdDb, -60.0, 0.0));
    p.autoGainOn = r.autoGain;
    p.gateOn = r.gate;
    p.gateThresholdDb = float(std::clamp(r.gateThresholdDb, -100.0, 0.0));
    return p;
}

} // namespace

StripParams makeStripParams(const InputItem &input)
{
    StripParams p = fromRecord(input, input.channelMode == 1);
    p.gain = dbGain(input.gainDb);
    return p;
}

StripParams makeStripParams(const ChannelProcessing &master)
{
    StripParams p = fromRecord(master, false);
    p.delay = 0;
    p.leftLevel = p.rightLevel = 1.0f;
    return p;
}

} // namespace kelm::audio
