// The words of live-chat comment settings as files and the API spell them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::comments {

const QStringList &cardTemplateIds(); // "vask.comment.card" first
QString modeName(int mode);           // "Chat" for 1, else "SuperChat"
QString filterName(int filter);       // "Major" 1, "SuperChat" 2, else "All"
QString kindName(int kind);           // "text" ... "gift"; "other" for 6 and every unknown value
QString queueStateName(int state);    // "shown" 1, "skipped" 2, else "pending"
QString statusName(int status);       // "NotConfigured" 0 ... "QuotaExceeded" 6, else "Error"
// Trimmed, ignoring case; false leaves *value alone.
bool parseMode(const QString &text, int *mode);
bool parseFilter(const QString &text, int *filter);
// Split at , ; LF CR; trimmed, empties and repeats (ignoring case) dropped, order kept.
QStringList parseBannedList(const QString &text);

} // namespace kelm::comments
