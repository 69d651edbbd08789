// How long the lists a caller can grow may get: far above any real show, low enough that
// drawing, saving and describing them in the state document stays quick.
#pragma once

#include <QString>

namespace kelm {

inline constexpr int kMaxListItems = 10000;        // entries of a List, Photos or PowerPoint input
inline constexpr int kMaxPlayLists = 100;          // play lists of a production
inline constexpr int kMaxPlayListItems = 1000;     // items of one play list
inline constexpr int kMaxTriggersPerInput = 200;   // triggers of one input
inline constexpr int kMaxTitlePresets = 1000;      // rows of a title's preset table

// "<what> holds at most <limit> entries." when `count` entries would pass the limit, else empty.
QString listLimitError(const QString &what, qsizetype count, int limit);

} // namespace kelm
