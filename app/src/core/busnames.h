// Names of the audio mixes: 0 master ("M", "Master"), 1..7 buses A..G ("BusA".."BusG"),
// 8 headphones ("Headphones"), -1 none; and the "|"-joined per-bus lists of the settings.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace kelm {
struct Settings;
}

namespace kelm::audio {

QChar busLetter(int bus);                          // 'M' at 0 and below, 'G' at 8 and above
int busIndexFromLetter(const QString &text);       // "M", "Master", "A".."G", "BusA".."BusG"; else -1
QString normalizeBusName(const QString &text);     // "Master", "Headphones", "BusA".."BusG" or empty
int busIndexFromName(const QString &text);         // 0..8, -1 for none
QStringList splitBusList(const QString &list);     // at least seven entries, empty ones kept
QStringList channelPairChoices();                  // "1 + 2".."31 + 32", then "1".."32"
bool isBusDeviceAssigned(const Settings &settings, int bus);

} // namespace kelm::audio

namespace kelm {

// The sound an output, a stream or a recording takes, by name: "Master", "BusA".."BusG", then the
// combinations, each letter one stereo pair in order (M the Master, A-G the buses).
QStringList audioBusRoutingNames();
void audioBusRoutingNamesInto(QStringList &names);
// "Input", "Master", "None", then the routing names but "Master": the multi-corder's choices.
QStringList audioSourceChoiceNames();
// The routing names without "MABC" and "MABCDEFG": the streams' choices.
QStringList audioRoutingChoiceNames();
// The list's own spelling of the entry equal to the trimmed text in any letter case; empty when none.
QString matchNameInList(const QStringList &list, const QString &text);

// The furthest a recording's or an external output's sound may be moved against its picture.
inline constexpr int audioOffsetLimitMs = 2000;

} // namespace kelm
