// System error codes and their texts, for device errors that arrive only as text. Here the
// codes are errno values and the texts the C library's descriptions: English, or in the
// language of the program's locale, as device errors arrive. Any thread.
#pragma once

#include <QList>
#include <QString>

namespace kelm::platform {

// The code's description, trimmed; empty for 0 or an unknown code.
QString systemErrorText(int code);
// The first candidate whose text (English or localized) equals the given one, 0 when none does
// or the text is empty.
int errorCodeForText(const QString &text, const QList<int> &candidates);
// The code whose text equals the given one among all codes, 0 when none; cached per text (an
// empty text is answered 0 at once). Slow on a miss: not for the GUI thread.
int searchErrorCodeForText(const QString &text);

} // namespace kelm::platform
