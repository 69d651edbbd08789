/*
 * Translates the numbers of the comment settings, message kinds, queue states and statuses into
 * their words, and parses the words for mode and filter and the list of banned words. The name
 * functions give a fallback for an unknown number, whereas the parsers report unknown text by
 * returning false.
 */
#include "core/commentnames.h"
#include "core/inputcommentsettings.h"

#include <QRegularExpression>
#include <iterator>

namespace kelm::comments {
namespace {

struct CommentWord
{
    const char *word;
    int value;
};

// Goes through the table in order and writes *value only on a match, so the caller's earlier value
// survives unknown text.
bool parseCommentWord(const QString &text, const CommentWord *words, size_t count, int *value)
{
    const QString trimmed = text.trimmed();
    for (size_t i = 0; i < count; ++i) {
        if (trimmed.compare(QLatin1String(words[i].word), Qt::CaseInsensitive) == 0) {
            *value = words[i].value;
            return true;
        }
    }
    return false;
}

} // namespace

const QStringList &cardTemplateIds()
{
    static const QStringList ids{QStringLiteral("vask.comment.card"), QStringLiteral("vask.comment.bar"),
                                 QStringLiteral("vask.comment.bubble")};
    return ids;
}

QString modeName(int mode)
{
    return commentModeName(mode);
}

QString filterName(int filter)
{
    return commentFilterName(filter);
}

QString kindName(int kind)
{
    // The position is the CommentKind value, so the order must follow that enum. Reading a stored
    // queue searches these names too, and a changed word would read back as "other".
    static const char *const names[] = {"text", "superChat", "superSticker", "membership", "milestone", "gift"};
    return kind >= 0 && kind < int(std::size(names)) ? QLatin1String(names[kind]) : QStringLiteral("other");
}

QString queueStateName(int state)
{
    switch (state) {
    case CommentShown: return QStringLiteral("shown");
    case CommentSkipped: return QStringLiteral("skipped");
    default: return QStringLiteral("pending");
    }
}

QString statusName(int status)
{
    static const char *const names[] = {"NotConfigured", "NeedsConsent", "NotConnected", "WaitingForLive",
                                        "Connecting",    "Connected",    "QuotaExceeded"};
    return status >= 0 && status < int(std::size(names)) ? QLatin1String(names[status]) : QStringLiteral("Error");
}

bool parseMode(const QString &text, int *mode)
{
    // Several words may share a value: singular and plural both give 0.
    static const CommentWord words[] = {{"SuperChat", 0}, {"SuperChats", 0}, {"Chat", 1}, {"LiveChat", 1}};
    return parseCommentWord(text, words, std::size(words), mode);
}

bool parseFilter(const QString &text, int *filter)
{
    static const CommentWord words[] = {{"All", 0}, {"Major", 1}, {"SuperChat", 2}};
    return parseCommentWord(text, words, std::size(words), filter);
}

QStringList parseBannedList(const QString &text)
{
    // A CR LF pair leaves an empty piece between its two characters, which the loop drops. The
    // first spelling of a repeat stays: "spam, Spam;ads" gives "spam" and "ads".
    static const QRegularExpression separators(QStringLiteral("[,;\\n\\r]"));
    QStringList banned;
    for (const QString &piece : text.split(separators)) {
        const QString entry = piece.trimmed();
        if (!entry.isEmpty() && !banned.contains(entry, Qt::CaseInsensitive))
            banned.append(entry);
    }
    return banned;
}

} // namespace kelm::comments
