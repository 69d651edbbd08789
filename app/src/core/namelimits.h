// The longest name an input or other named thing of a production may carry. Far above any
// name an operator types, and short enough that drawing and storing one costs nothing.
#pragma once

#include <QString>

namespace kelm {

inline constexpr int kMaxNameLength = 256; // UTF-16 code units
// A title field's text: room for a long ticker, short enough that measuring, storing and
// describing it in the state document stays quick.
inline constexpr int kMaxTitleTextLength = 16384; // UTF-16 code units

// The text cut to kMaxNameLength, never between the halves of a surrogate pair.
QString cappedName(const QString &text);
// "%1 may hold at most 256 characters." for a caller's value that is too long, else empty.
QString nameLengthError(const QString &what, const QString &text);
// The same two for title texts and kMaxTitleTextLength.
QString cappedTitleText(const QString &text);
QString titleTextLengthError(const QString &what, const QString &text);

} // namespace kelm
