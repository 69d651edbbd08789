// The processing settings an input and the Master share (equaliser, compressor, gate, automatic
// gain), set one by name from a function Value. GUI thread, on the engine's state.
#pragma once

#include <QString>
#include <array>

namespace kelm {

struct InputItem;
namespace audio {
struct ChannelProcessing;
}

// The processing fields of one channel, wherever its record keeps them.
struct AudioProcessingFields
{
    bool *autoGain;
    bool *eq;
    std::array<double, 10> *eqDb;
    bool *compressor;
    double *compressorRatio;
    double *compressorThresholdDb;
    bool *gate;
    double *gateThresholdDb;
};

AudioProcessingFields processingFieldsOf(InputItem &input);
AudioProcessingFields processingFieldsOf(audio::ChannelProcessing &master);

// 1: set; 0: not a processing property, nothing changed; -1: value refused, *error filled.
int applyAudioProcessingProperty(const AudioProcessingFields &fields, const QString &name, const QString &value,
                                 QString *error);

} // namespace kelm
