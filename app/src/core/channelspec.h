// Which channels an input takes from a multi-channel audio device.
#pragma once

#include <QString>

namespace kelm::audio {

struct ChannelSpec
{
    int first = 0;     // 0-based
    bool mono = false; // false: the pair first, first + 1

    friend bool operator==(const ChannelSpec &, const ChannelSpec &) = default;
};

// 1-based: "n" for a mono channel, "a+b" for a pair.
inline QString channelSpecText(const ChannelSpec &spec)
{
    if (spec.mono)
        return QString::number(spec.first + 1);
    return QStringLiteral("%1+%2").arg(spec.first + 1).arg(spec.first + 2);
}

} // namespace kelm::audio
