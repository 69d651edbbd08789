/*
 * Turns the text fields of a Comments input into InputCommentSettings. A description is split at
 * '|' and each piece goes through applyCommentsOption, which finds the field by its key and checks
 * the value; an empty returned string means success. Only after the last piece is it checked that
 * the input has a chat to read from, because Destination and Video together decide that. Links are
 * reduced to a video id to validate them, but the settings keep the text that was entered.
 */
#include "titles/commentoptions.h"

#include "core/commentnames.h"
#include "core/valueparsing.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace kelm::comments {
namespace {

// Compared with a lower-cased host, so both constants must stay in lower case.
const QString kShortLinkHost = QStringLiteral("youtu.be");
const QString kMainDomain = QStringLiteral("youtube.com");

// Checks the shape only; whether such a video exists is not asked.
bool isVideoId(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    return pattern.match(text).hasMatch();
}

// Both limits are inclusive. *out is written only on success, so a refused number, such as
// Lines=31 or Lines=+5, leaves the setting as it was.
bool readRange(const QString &value, int low, int high, int *out)
{
    int n = 0;
    if (!parseInteger(value, &n) || n < low || n > high || value.trimmed().startsWith(QLatin1Char('+')))
        return false;
    *out = n;
    return true;
}

// Also reports a known switch whose value is not a boolean. Both texts go into one arg call, so a
// "%1" inside the key is not replaced again.
QString unknownOption(const QString &key, const QString &value)
{
    return QStringLiteral("Unknown comments option: %1=%2").arg(key, value);
}

// One numeric option. The member pointer lets a single loop check and store them all; the error
// text repeats low and high and must change with them.
struct RangeOption
{
    const char *key;
    int InputCommentSettings::*member;
    int low;
    int high;
    const char *error;
};

// The stored "comments" element clamps to the same four ranges in kCommentAttributes; change both
// together.
const RangeOption kRanges[] = {
    {"Destination", &InputCommentSettings::destination, 0, 5, "Destination must be 0-5 (1-5 = Stream 1-5, 0 = Video)."},
    {"Lines", &InputCommentSettings::lines, 1, 30, "Lines must be 1-30."},
    {"Width", &InputCommentSettings::width, 200, 1920, "Width must be 200-1920."},
    {"Delay", &InputCommentSettings::delay, 0, 30, "Delay must be 0-30 (seconds)."},
};

struct SwitchOption
{
    const char *key;
    bool InputCommentSettings::*member;
};

const SwitchOption kSwitches[] = {
    {"Stickers", &InputCommentSettings::stickers},
    {"Memberships", &InputCommentSettings::memberships},
    {"Avatars", &InputCommentSettings::avatars},
};

bool is(const QString &key, const char *name)
{
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

QString defaultTitle(int mode)
{
    return mode == 1 ? QStringLiteral("YouTube Live Chat") : QStringLiteral("YouTube Super Chats");
}

// Either one is enough: a destination of 1-5 passes without a video. applyCommentsOption does not
// run this check, so a caller that sets single options has to.
QString placeError(const InputCommentSettings &settings)
{
    if (settings.destination == 0 && settings.video.isEmpty())
        return QStringLiteral("Comments need Destination=1-5 or Video=<live URL or video id>.");
    return QString();
}

QString applyCommentsOption(InputCommentSettings &settings, const QString &key, const QString &value, bool *placeGiven)
{
    const QString v = value.trimmed();
    if (is(key, "Mode"))
        return parseMode(v, &settings.mode) ? QString() : QStringLiteral("Mode must be SuperChat or Chat.");
    for (const RangeOption &range : kRanges) {
        if (!is(key, range.key))
            continue;
        if (!readRange(v, range.low, range.high, &(settings.*range.member)))
            return QLatin1String(range.error);
        // The flag is only ever raised here, so the caller must initialise it.
        if (placeGiven && range.member == &InputCommentSettings::destination)
            *placeGiven = true;
        return QString();
    }
    if (is(key, "Video")) {
        // An empty value is accepted and clears the video.
        if (!v.isEmpty() && videoIdFromLink(v).isEmpty())
            return QStringLiteral("Video must be a YouTube live URL or an 11-character video id.");
        settings.video = v;
        if (placeGiven)
            *placeGiven = true;
        return QString();
    }
    if (is(key, "Template")) {
        if (!cardTemplateIds().contains(v))
            return QStringLiteral("Unknown card template: %1 (%2).").arg(v, cardTemplateIds().join(QStringLiteral(", ")));
        settings.cardTemplate = v;
        return QString();
    }
    if (is(key, "Filter"))
        return parseFilter(v, &settings.filter) ? QString() : QStringLiteral("Filter must be All, Major or SuperChat.");
    if (is(key, "Banned") || is(key, "BannedWords")) {
        settings.banned = parseBannedList(v);
        return QString();
    }
    // A key that matches no switch either falls through to the unknown-option error.
    for (const SwitchOption &option : kSwitches) {
        if (is(key, option.key))
            return parseBoolean(v, &(settings.*option.member), BooleanDigits::Accepted) ? QString() : unknownOption(key, v);
    }
    return unknownOption(key, v);
}

// Fills a local copy and assigns it at the end, so an error leaves *settings untouched. A later
// piece with the same key overrides an earlier one.
QString parseCommentsDescription(const QString &rest, InputCommentSettings *settings)
{
    InputCommentSettings parsed;
    bool destinationGiven = false;
    for (const QString &piece : rest.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString field = piece.trimmed();
        if (field.isEmpty())
            continue;
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        // A piece without '=' is read as the mode: "Chat" means Mode=Chat.
        const QString key = eq < 0 ? QStringLiteral("Mode") : field.left(eq).trimmed();
        const QString value = eq < 0 ? field : field.mid(eq + 1).trimmed();
        const QString error = applyCommentsOption(parsed, key, value);
        if (!error.isEmpty())
            return error;
        // placeGiven would not do here, as Video raises it too and the step below must tell the
        // two apart.
        destinationGiven = destinationGiven || is(key, "Destination");
    }
    // A video without a destination selects 0, the Video choice; "Destination=2|Video=..." keeps
    // 2.
    if (!destinationGiven && !parsed.video.isEmpty())
        parsed.destination = 0;
    const QString error = placeError(parsed);
    if (!error.isEmpty())
        return error;
    *settings = std::move(parsed);
    return QString();
}

QString videoIdFromLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Tested before the URL parse, since fromUserInput would take a bare word for a host name.
    if (isVideoId(trimmed))
        return trimmed;
    const QUrl url = QUrl::fromUserInput(trimmed);
    if (!url.isValid())
        return QString();
    const QString host = url.host().toLower();
    const QString path = url.path();
    QString candidate;
    if (host == kShortLinkHost) {
        // Drops the leading slash and keeps the text up to the next one: "/ID/more" gives "ID".
        candidate = path.mid(1).section(QLatin1Char('/'), 0, 0);
    } else if (host.endsWith(kMainDomain)) {
        candidate = QUrlQuery(url).queryItemValue(QStringLiteral("v"));
        if (candidate.isEmpty()) {
            for (const char *prefix : {"/live/", "/shorts/", "/embed/", "/v/"}) {
                if (path.startsWith(QLatin1String(prefix))) {
                    candidate = path.mid(qsizetype(qstrlen(prefix))).section(QLatin1Char('/'), 0, 0);
                    break;
                }
            }
        }
    }
    // Candidates from every branch pass the same shape check; one that stayed empty fails it.
    return isVideoId(candidate) ? candidate : QString();
}

} // namespace kelm::comments
