// Texts that name sound destinations: route texts ("Master", "BusC", "MAB"), device names
// ("default", a name, "none") and device channels ("1 + 2", "3"); and the placing of the nine
// mixes on the channels of one output device. Parsers: any thread. interleave: the audio thread.
#pragma once

#include "core/channelspec.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace kelm {
struct Settings;
}

namespace kelm::audio {

// Mix indices 0 Master, 1 to 7 buses A to G, 8 Headphones; empty when the text names none.
QList<int> parseBusList(const QString &text);
// Trimmed; "none" and "enabled" mean no device; empty gives "default" when asked.
QString normalizeDeviceName(const QString &text, bool defaultWhenEmpty);
// "n + n+1" for an odd n up to 31, or a lone "n" (mono) up to 32; outputs written only on success.
bool parseOutputChannels(const QString &text, int *first, bool *mono);

struct OutputChannelMap
{
    int mix = 0;
    ChannelSpec channels;
};

struct OutputDeviceSpec
{
    QString deviceId;
    int channels = 2; // at least 2, and at least the highest channel a map uses
    QList<OutputChannelMap> maps;

    // out gets channels x frames floats; a map that would touch a channel already taken is skipped.
    void interleave(const float *const mixes[9], int frames, float *out) const;
};

struct OutputRoutingEntry
{
    QString device;   // empty: no device
    QString channels;
};

// Entries 0 Master, 1 to 7 buses A to G, 8 Headphones.
using OutputRouting = std::array<OutputRoutingEntry, 9>;

OutputRouting outputRoutingFromSettings(const Settings &settings);
// The same routing under the name the recording side uses.
inline OutputRouting outputDeviceChoices(const Settings &settings)
{
    return outputRoutingFromSettings(settings);
}
// One OutputDeviceSpec per device, visiting Headphones, Master, then buses A to G. Without a resolver the
// device text is the id; a resolver answering an empty id leaves the entry out.
QList<OutputDeviceSpec> outputDeviceSpecs(const OutputRouting &routing,
                                          const std::function<QString(const QString &)> &resolver = {});

} // namespace kelm::audio
