// The replay attributes and time codes that the replay document and the state document share,
// and the replay element of the active Replay input. GUI thread, like the engine.
#pragma once

#include <QString>

namespace kelm {

struct InputItem;
struct ReplayState;

namespace replay {

// A replay time as the documents write it, escaped.
QString replayTimeXml(qint64 ms);
// A speed with at most 7 significant digits.
QString replaySpeedXml(double speed);

} // namespace replay

// The attribute text (beginning with a blank) of the replay element; *timecode receives the
// <timecode>, <timecodeA> and <timecodeB> elements.
QString replayTimecodeAttributes(const ReplayState &replay, QString *timecode);
// The replay element of the input while replay is active and it is the Replay input of the
// pair; empty for every other input.
QString replayInputXml(const ReplayState &replay, const InputItem &input);

} // namespace kelm
