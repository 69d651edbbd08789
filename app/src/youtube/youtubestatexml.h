// What the state document tells of a YouTube input: its player's attributes and, for a list
// input, its "list" element; written through the YouTube module's state hooks.
#pragma once

#include <QString>

namespace kelm {

class Engine;
struct InputItem;
struct YouTubeInputSettings;

QString youtubeControlAttributes(const Engine &engine, const InputItem &input);
// The player's attributes of a YouTube input, and the "list" element of a YouTube list input;
// empty for other inputs.
QString youTubeStateAttributes(const InputItem &input);
QString youTubeStateList(const InputItem &input);
// The same list appended to a document being built.
void appendYouTubeStateList(QString &out, const InputItem &input);
// The number of the current item counted from 0, `entry` clamped to the items.
int youTubeCurrentItem(const YouTubeInputSettings &settings);

} // namespace kelm
