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
