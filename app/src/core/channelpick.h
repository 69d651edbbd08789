// The AI-audio role of an input's channel: none, microphone n, or background music.
#pragma once

#include <QString>

namespace kelm::AiAudio {

struct ChannelPick
{
    enum Kind : int { None = 0, Microphone = 1, Music = 2 };

    int kind = None;
    int microphone = 0; // 1..10 for a microphone
    QString musicName;

    friend bool operator==(const ChannelPick &, const ChannelPick &) = default;

    // "MIC<n>", "BGM:<name>" or "None".
    QString toText() const
    {
        if (kind == Microphone)
            return QStringLiteral("MIC%1").arg(microphone);
        if (kind == Music)
            return QStringLiteral("BGM:") + musicName;
        return QStringLiteral("None");
    }
};

} // namespace kelm::AiAudio
