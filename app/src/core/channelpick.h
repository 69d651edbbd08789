// The AI audio role of an input: none, microphone n, or background music of a kind. Any thread.
#pragma once

#include <QString>

namespace kelm::AiAudio {

inline constexpr int maxMicNumber = 10;

struct ChannelPick
{
    enum Kind : int { None = 0, Microphone = 1, Music = 2 };

    int kind = None;
    int micNumber = 0; // 1..10 for a microphone
    QString bgmId;     // the background-music kind's id

    friend bool operator==(const ChannelPick &, const ChannelPick &) = default;

    // "MIC<n>", "BGM:<id>" or "None".
    QString toText() const;
};

// "None"/"Off"/empty, "MIC<n>" (n 1..10, also "mic: 3"), "BGM:<kind>"; false leaves *pick unchanged.
bool parseChannelPick(const QString &text, ChannelPick *pick);

} // namespace kelm::AiAudio
