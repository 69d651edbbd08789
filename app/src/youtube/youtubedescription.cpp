/*
 * Converts between "|"-separated text descriptions and YouTube inputs, for a single video and for
 * a list of videos. Both parsers fill a settings object, pass their options through one shared
 * table, and write the input only after everything has been accepted. The two writers produce text
 * in the same grammar and leave out options that need no mention. What differs between the forms
 * is the treatment of a part that is no known option: the single form refuses it, the list form
 * reads it as a video link.
 */
#include "youtube/youtubedescription.h"

#include "core/inputitem.h"
#include "core/listlimits.h"
#include "core/namelimits.h"
#include "core/valueparsing.h"
#include "media/youtubelink.h"

namespace kelm {

namespace {

// Says in which form an option is known: a single video, a list, or both.
enum class Grammar { Both, Single, List };
enum class OptionValue { Time, Boolean, Size, Volume, Captions, Text };

// One option: its key, where it is allowed, how its value is read and which settings field
// receives it. A Time row must name its field, because that pointer is used without a check; a
// Boolean row may leave its own null.
struct OptionRow
{
    const char *key;
    Grammar grammar;
    OptionValue value;
    int YouTubeInputSettings::*time = nullptr;
    bool YouTubeInputSettings::*flag = nullptr; // null with a boolean: the input's loop, or no effect here
    bool loop = false;
};

// AutoPlay, AutoPause and AutoRestart are only checked here: they are options of the input record.
const OptionRow kOptions[] = {
    {"Start", Grammar::Single, OptionValue::Time, &YouTubeInputSettings::start},
    {"End", Grammar::Single, OptionValue::Time, &YouTubeInputSettings::end},
    {"Loop", Grammar::Both, OptionValue::Boolean, nullptr, nullptr, true},
    {"Mute", Grammar::Both, OptionValue::Boolean, nullptr, &YouTubeInputSettings::playerMuted},
    {"PlayOnPreview", Grammar::Both, OptionValue::Boolean, nullptr, &YouTubeInputSettings::playOnPreview},
    {"AutoNext", Grammar::List, OptionValue::Boolean, nullptr, &YouTubeInputSettings::autoNext},
    {"Size", Grammar::Both, OptionValue::Size},
    {"Volume", Grammar::Both, OptionValue::Volume},
    {"Captions", Grammar::Both, OptionValue::Captions},
    {"Author", Grammar::Single, OptionValue::Text},
    {"AutoPlay", Grammar::Both, OptionValue::Boolean},
    {"AutoPause", Grammar::Both, OptionValue::Boolean},
    {"AutoRestart", Grammar::Both, OptionValue::Boolean},
};

bool sameKey(const QString &key, const char *name)
{
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Returns -1 so that applyYouTubeOption can report and leave in one statement; failWith does the
// same for functions returning bool. A null error pointer just drops the message.
int refuse(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return -1;
}

bool failWith(QString *error, const QString &message)
{
    refuse(error, message);
    return false;
}

// Works on its own copy of the settings. Names are shortened before the input's title is built
// from them, and the settings are moved into the input last, since nothing may read them
// afterwards.
void fillYouTubeInput(InputItem &out, YouTubeInputSettings settings, bool loop)
{
    settings.videoTitle = cappedName(settings.videoTitle);
    settings.author = cappedName(settings.author);
    out.type = InputKind::YouTube;
    out.hasAudio = true;
    out.loop = loop;
    const QSize page = settings.playerSize();
    out.media.width = page.width();
    out.media.height = page.height();
    out.media.keyboard = false;
    out.media.mouse = true;
    out.title = cappedName(youTubeInputTitle(settings));
    out.media.youTube = std::move(settings);
}

// A "|" inside a link would be split as a separator when the description is read back, so it is
// written in its percent-encoded form.
QString escapedLink(const QString &link)
{
    QString text = link.trimmed();
    text.replace(QLatin1Char('|'), QLatin1String("%7C"));
    return text;
}

} // namespace

// Returns 1 when the option was taken, 0 when the key is unknown in this form, and -1 when its
// value is bad, with the reason in error. Keys ignore case. Options are applied in order, so a
// repeated one overrides the earlier.
int applyYouTubeOption(const QString &key, const QString &value, YouTubeInputSettings &settings, bool &loop,
                       bool listMode, QString *error)
{
    for (const OptionRow &row : kOptions) {
        if (!sameKey(key, row.key))
            continue;
        // An option of the other form counts as unknown: AutoNext on a single video ends as
        // "Unknown YouTube option", and Start=5 in a list is tried as a link.
        if ((row.grammar == Grammar::Single && listMode) || (row.grammar == Grammar::List && !listMode))
            return 0;
        switch (row.value) {
        case OptionValue::Time: {
            bool ok = false;
            const int seconds = parseYouTubeTime(value, &ok);
            if (!ok)
                return refuse(error, QStringLiteral("%1 must be a time (90, 1m30s or 1:30).").arg(key));
            // Written only after the value has parsed, so a bad time leaves the old one standing.
            settings.*row.time = seconds;
            return 1;
        }
        case OptionValue::Boolean: {
            bool on = false;
            if (!parseBoolValue(value, &on))
                return refuse(error, QStringLiteral("%1 must be True or False.").arg(key));
            // A boolean goes to the caller's loop, to a settings field, or nowhere: AutoPlay=maybe
            // is refused, while a valid AutoPlay changes nothing here.
            if (row.loop)
                loop = on;
            else if (row.flag)
                settings.*row.flag = on;
            return 1;
        }
        case OptionValue::Size: {
            const QString size = value.toLower();
            if (size == QLatin1String("720") || size == QLatin1String("720p") || size == QLatin1String("1280x720"))
                settings.height = 720;
            else if (size == QLatin1String("1080") || size == QLatin1String("1080p")
                     || size == QLatin1String("1920x1080"))
                settings.height = 1080;
            else
                return refuse(error, QStringLiteral("Size must be 720 or 1080."));
            return 1;
        }
        case OptionValue::Volume:
            if (!parseIntInRange(value, 0, 100, &settings.playerVolume))
                return refuse(error, QStringLiteral("Volume must be 0-100."));
            return 1;
        case OptionValue::Captions:
            if (!parseYouTubeCaptions(value, &settings.captionsOn, &settings.captionsLanguage))
                return refuse(error, QStringLiteral("Captions must be Off, On or a language code (ko, en, ja...)."));
            return 1;
        case OptionValue::Text:
            settings.author = value;
            return 1;
        }
    }
    return 0;
}

bool parseYouTubeDescription(const QString &rest, InputItem &out, QString *error)
{
    const QStringList parts = rest.split(QLatin1Char('|'));
    const QString first = parts.value(0).trimmed();
    const YouTubeLink link = parseYouTubeLink(first);
    if (!link.ok)
        return failWith(error, link.error);
    YouTubeInputSettings settings;
    // A bare video id is stored as its full canonical link; a link is kept as it was typed.
    settings.url = isYouTubeVideoId(first) ? link.canonicalUrl : first;
    settings.videoId = link.videoId;
    settings.list = link.listId;
    settings.index = link.index;
    // The start time in the link is only a first value; a Start option further on replaces it.
    settings.start = link.startSeconds;
    settings.liveHint = link.live;
    bool loop = false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // Only the first "=" separates, so a value may contain more of them. Parts with an empty
        // key, as between two "|", are skipped.
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        const QString key = (equals < 0 ? part : part.left(equals)).trimmed();
        if (key.isEmpty())
            continue;
        if (sameKey(key, "Title")) {
            // The title takes the rest of the description, "|" included.
            QString title = equals < 0 ? QString() : part.mid(equals + 1);
            // Options after the title become part of it: "Title=A|Loop=True" gives the title
            // "A|Loop=True" and leaves loop off.
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                title += QLatin1Char('|') + parts.at(j);
            settings.videoTitle = title.trimmed();
            break;
        }
        const QString value = equals < 0 ? QString() : part.mid(equals + 1).trimmed();
        const int applied = applyYouTubeOption(key, value, settings, loop, false, error);
        if (applied < 0)
            return false;
        if (applied == 0)
            return failWith(error, QStringLiteral("Unknown YouTube option: %1").arg(key));
    }
    // An end of 0 means none was set and skips the check. Start=90 with End=60 is refused, and so
    // are equal times.
    if (settings.end > 0 && settings.start >= settings.end)
        return failWith(error, QStringLiteral("End must be after Start."));
    fillYouTubeInput(out, std::move(settings), loop);
    return true;
}

bool parseYouTubeListDescription(const QString &rest, InputItem &out, QString *error)
{
    YouTubeInputSettings settings;
    bool loop = false;
    for (const QString &raw : rest.split(QLatin1Char('|'))) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        if (const qsizetype equals = part.indexOf(QLatin1Char('=')); equals >= 1) {
            const QString key = part.left(equals).trimmed();
            const QString value = part.mid(equals + 1).trimmed();
            const int applied = applyYouTubeOption(key, value, settings, loop, true, error);
            if (applied < 0)
                return false;
            if (applied > 0)
                continue;
        }
        // Counts the entry about to be added, so the limit is checked before the list grows.
        if (const QString full = listLimitError(QStringLiteral("A YouTube list"), settings.items.size() + 1,
                                                kMaxListItems);
            !full.isEmpty())
            return failWith(error, full);
        YouTubeListItem item;
        if (!parseYouTubeListItem(part, &item, error))
            return false;
        settings.items.append(item);
    }
    // A description holding nothing but options, such as "Loop=True", ends here.
    if (settings.items.isEmpty())
        return failWith(error, QStringLiteral("A YouTube list needs at least one video link."));
    // Needs at least one item, which the check above ensures, and comes before the input's title
    // and size are derived from the settings.
    settings.selectItem(0);
    fillYouTubeInput(out, std::move(settings), loop);
    return true;
}

// The options both forms share, each with its leading "|". Size is written from a height of 1080
// up and Volume when it is not 100, so a muted player at 1080 and full volume gives
// "|Mute=True|Size=1080".
QString youTubePlayerOptions(const YouTubeInputSettings &settings)
{
    QString out;
    if (settings.playerMuted)
        out += QStringLiteral("|Mute=True");
    if (settings.playOnPreview)
        out += QStringLiteral("|PlayOnPreview=True");
    if (settings.height >= 1080)
        out += QStringLiteral("|Size=1080");
    if (settings.playerVolume != 100)
        out += QStringLiteral("|Volume=") + QString::number(settings.playerVolume);
    if (settings.captionsOn)
        out += QStringLiteral("|Captions=") + youTubeCaptionsText(settings);
    return out;
}

QString youTubeDescription(const QString &link, const YouTubeInputSettings &settings, bool loop)
{
    QString out = QStringLiteral("YouTube|") + escapedLink(link);
    if (settings.start >= 1)
        out += QStringLiteral("|Start=") + QString::number(settings.start);
    if (settings.end > 0)
        out += QStringLiteral("|End=") + QString::number(settings.end);
    if (loop)
        out += QStringLiteral("|Loop=True");
    out += youTubePlayerOptions(settings);
    QString author = settings.author;
    // A "|" in the author would end the value early, so it becomes "/": "A|B" is written as "A/B".
    author = author.replace(QLatin1Char('|'), QLatin1Char('/')).trimmed();
    if (!author.isEmpty())
        out += QStringLiteral("|Author=") + author;
    // Must stay the last option, because the parser gives the title everything that follows. That
    // is also why its "|" needs no replacing.
    if (const QString title = settings.videoTitle.trimmed(); !title.isEmpty())
        out += QStringLiteral("|Title=") + title;
    return out;
}

QString youTubeListDescription(const QStringList &links, const YouTubeInputSettings &settings, bool loop)
{
    QString out = QStringLiteral("YouTubeList");
    for (const QString &link : links)
        out += QLatin1Char('|') + escapedLink(link);
    if (loop)
        out += QStringLiteral("|Loop=True");
    // Written only when off. Start, End, Author and Title are not written at all, because the list
    // form does not know them and would try them as links.
    if (!settings.autoNext)
        out += QStringLiteral("|AutoNext=False");
    out += youTubePlayerOptions(settings);
    return out;
}

} // namespace kelm
