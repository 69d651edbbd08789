// Which channels an input takes from a multi-channel audio device. Any thread.
#pragma once

#include <QList>
#include <QString>

namespace kelm::audio {

struct ChannelSpec
{
    int first = 0;     // 0-based
    bool mono = false; // false: the pair first, first + 1

    friend bool operator==(const ChannelSpec &, const ChannelSpec &) = default;
};

// 1-based: "n" for a mono channel, "a+b" for a pair.
QString channelSpecText(const ChannelSpec &spec);
// "a+b" (a odd, b = a + 1 <= 32) for a pair, "n" (1..32) for one channel, optional "Ch"; empty is
// 1+2. False leaves *spec unchanged.
bool parseChannelSpec(const QString &text, ChannelSpec *spec);
// What a device of `channels` channels offers: the pair 1+2, the further pairs, then every channel.
QList<ChannelSpec> channelSpecChoices(int channels);

} // namespace kelm::audio
