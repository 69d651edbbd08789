/*
 * Sets one processing setting of an input or of the Master by name. processingFieldsOf wraps the
 * addresses of a record's settings in one common set of pointers, so applyAudioProcessingProperty
 * can write to either record without knowing which it is. That function tries the equaliser bands
 * first, then the reset, the table of numbers and the table of switches. A value is parsed in full
 * before it is stored, so a refusal leaves the setting as it was.
 */
#include "core/audiofn/audioprocessing.h"

#include "core/audiofn/audiovalues.h"
#include "core/inputitem.h"
#include "core/mixerstate.h"
#include "core/valueparsing.h"

#include <algorithm>

namespace kelm {
namespace {

struct ProcessingNumberRow
{
    const char *name;
    // A pointer to a member that is itself a pointer: fields.*row.field picks the channel's
    // address, and the star before it reaches the value.
    double *AudioProcessingFields::*field;
    double minimum;
    double maximum;
    const char *refusal;
};

const ProcessingNumberRow kProcessingNumbers[] = {
    {"CompressorRatio", &AudioProcessingFields::compressorRatio, 1.0, 20.0, "Compressor ratio must be 1-20."},
    {"CompressorThreshold", &AudioProcessingFields::compressorThresholdDb, -60.0, 0.0,
     "Compressor threshold must be -60 to 0 (dB)."},
    {"GateThreshold", &AudioProcessingFields::gateThresholdDb, -100.0, 0.0, "Gate threshold must be -100 to 0 (dB)."},
};

struct ProcessingSwitchRow
{
    const char *name;
    bool *AudioProcessingFields::*field;
};

const ProcessingSwitchRow kProcessingSwitches[] = {
    {"AutoGain", &AudioProcessingFields::autoGain},
    {"EQ", &AudioProcessingFields::eq},
    {"Compressor", &AudioProcessingFields::compressor},
    {"Gate", &AudioProcessingFields::gate},
};

constexpr double kEqBandLimitDb = 12.0;

bool isProcessingName(const QString &name, const char *wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// Takes the text after the prefix, so band is "3" for EQBand3, and stores the gain at index 2. An
// empty rest, 0 and 11 are refused with the same text.
int setEqBand(const AudioProcessingFields &fields, const QString &band, const QString &value, QString *error)
{
    int n = 0;
    // Digits only after the prefix: "EQBand+3" and "EQBand 3" are no bands.
    const bool digits = !band.isEmpty()
        && std::all_of(band.begin(), band.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!digits || !parseInteger(band, &n) || n < 1 || n > int(fields.eqDb->size())) {
        *error = QStringLiteral("EQ band must be EQBand1-EQBand10.");
        return -1;
    }
    double gain = 0;
    if (!parseNumberInRange(value, -kEqBandLimitDb, kEqBandLimitDb, &gain)) {
        *error = QStringLiteral("EQ band gain must be -12 to 12 (dB).");
        return -1;
    }
    (*fields.eqDb)[size_t(n - 1)] = gain;
    return 1;
}

} // namespace

AudioProcessingFields processingFieldsOf(InputItem &input)
{
    // Filled by position, so the order must match AudioProcessingFields. The two neighbouring
    // double pointers would still compile if swapped.
    return {&input.autoGain,        &input.eq,   &input.eqDb,           &input.compressor, &input.compressorRatio,
            &input.compressorThresholdDb, &input.gate, &input.gateThresholdDb};
}

AudioProcessingFields processingFieldsOf(audio::ChannelProcessing &master)
{
    return {&master.autoGain,        &master.eq,   &master.eqDb,           &master.compressor, &master.compressorRatio,
            &master.compressorThresholdDb, &master.gate, &master.gateThresholdDb};
}

int applyAudioProcessingProperty(const AudioProcessingFields &fields, const QString &name, const QString &value,
                                 QString *error)
{
    static const QLatin1String eqBand("EQBand");
    // A name with this prefix is settled here: a bad band number comes back as -1, not as 0, so
    // the caller does not go looking for the name elsewhere.
    if (name.startsWith(eqBand, Qt::CaseInsensitive))
        return setEqBand(fields, name.mid(eqBand.size()), value, error);
    if (isProcessingName(name, "EQReset")) {
        fields.eqDb->fill(0.0);
        return 1;
    }
    for (const ProcessingNumberRow &row : kProcessingNumbers) {
        if (!isProcessingName(name, row.name))
            continue;
        double v = 0;
        if (!parseNumberInRange(value, row.minimum, row.maximum, &v)) {
            *error = QString::fromLatin1(row.refusal);
            return -1;
        }
        *(fields.*row.field) = v;
        return 1;
    }
    for (const ProcessingSwitchRow &row : kProcessingSwitches) {
        if (!isProcessingName(name, row.name))
            continue;
        bool on = false;
        if (!parseBoolValue(value, &on)) {
            *error = QStringLiteral("Unknown audio property or value: %1,%2").arg(name, value);
            return -1;
        }
        *(fields.*row.field) = on;
        return 1;
    }
    return 0;
}

} // namespace kelm
