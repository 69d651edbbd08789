// How the audio functions read their Values and the texts they refuse them with. Any thread.
#pragma once

#include <QString>

namespace kelm {

// Of "Stream3" with prefix "Stream" and maximum 5: 3; 0 when the target is not prefix + 1..maximum.
int parseNumberedTarget(const QString &target, const QString &prefix, int maximum);

} // namespace kelm

namespace kelm::audiofn {

// The refusals every audio function shares; %1 as the text says.
inline constexpr char kVolumeRange[] = "Value must be 0-100.";
inline constexpr char kGainRange[] = "Value must be 0-24 (dB).";
inline constexpr char kNotABus[] = "Value must be a bus: M, A, B, C, D, E, F or G.";
inline constexpr char kNotABusAToG[] = "Value must be a bus A-G.";
inline constexpr char kBusNotEnabled[] = "Audio bus %1 is not enabled (Settings > Audio Outputs).";
inline constexpr char kMixerBusName[] = "Bus must be M, A, B, C, D, E, F or G.";

inline constexpr double kVolumeMax = 100.0;
inline constexpr double kGainMaxDb = 24.0;
inline constexpr int kMaxInputDelayMs = 2000;

// "Audio bus B is not enabled (…)."
QString busNotEnabledText(int bus);

} // namespace kelm::audiofn
