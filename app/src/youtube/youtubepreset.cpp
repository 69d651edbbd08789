/*
 * Stores a YouTube input as XML attributes and rebuilds it from them. Reading depends on order:
 * the main element replaces the whole record, then each entry element appends one item and, when
 * its turn comes, becomes the current video. Values are repaired on the way in by clamping,
 * defaults or dropping, while too many entries are reported as a failure through the read context.
 */
#include "youtube/youtubepreset.h"

#include "core/inputitem.h"
#include "core/listlimits.h"
#include "core/namelimits.h"
#include "core/presetvalues.h"
#include "core/valueparsing.h"
#include "media/youtubelink.h"
#include "preset/elementtable.h"

#include <algorithm>

namespace kelm {

namespace {

// Equal to 100 hours. Longer stored positions are clamped to it rather than rejected.
constexpr int kMaxSeconds = 360000;

QString text(const QXmlStreamAttributes &attributes, const char *name)
{
    return preset::readStringAttribute(attributes, name, QString());
}

// A whole decimal number, or `fallback` when absent, unreadable or beyond an int.
int number(const QXmlStreamAttributes &attributes, const char *name, int fallback)
{
    bool ok = false;
    const int value = text(attributes, name).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Absent or unreadable text gives 0, -5 gives 0 and 400000 gives 360000.
int seconds(const QXmlStreamAttributes &attributes, const char *name)
{
    return std::clamp(number(attributes, name, 0), 0, kMaxSeconds);
}

// Absent, or no truth word: `fallback`.
bool truth(const QXmlStreamAttributes &attributes, const char *name, bool fallback)
{
    bool value = fallback;
    // The fallback is assigned again after a failed parse, so the result does not depend on what
    // parseBoolValue leaves behind.
    if (preset::findAttribute(attributes, name) && !parseBoolValue(text(attributes, name), &value))
        value = fallback;
    return value;
}

void writeText(QXmlStreamWriter &xml, const char *name, const QString &value)
{
    preset::writeStringAttribute(xml, name, value);
}

} // namespace

// Attributes left out here are those whose absence the reader turns back into the same value, such
// as index 0 or liveHint false. A new optional attribute needs a matching default in
// readYouTubePresetElement.
void writeYouTubePreset(QXmlStreamWriter &xml, const InputItem &input)
{
    if (input.type != InputKind::YouTube)
        return;
    const YouTubeInputSettings &y = input.media.youTube;
    xml.writeEmptyElement(QStringLiteral("youtube"));
    writeText(xml, "url", y.url);
    writeText(xml, "videoId", y.videoId);
    if (!y.list.isEmpty())
        writeText(xml, "list", y.list);
    if (y.index > 0)
        preset::writeIntAttribute(xml, "index", y.index);
    preset::writeIntAttribute(xml, "start", y.start);
    preset::writeIntAttribute(xml, "end", y.end);
    preset::writeBoolAttribute(xml, "loop", input.loop);
    preset::writeBoolAttribute(xml, "playerMuted", y.playerMuted);
    preset::writeIntAttribute(xml, "playerVolume", y.playerVolume);
    preset::writeBoolAttribute(xml, "playOnPreview", y.playOnPreview);
    preset::writeIntAttribute(xml, "height", y.height);
    writeText(xml, "captions", youTubeCaptionsText(y));
    if (y.liveHint)
        preset::writeBoolAttribute(xml, "liveHint", true);
    if (!y.videoTitle.isEmpty())
        writeText(xml, "videoTitle", y.videoTitle);
    if (!y.author.isEmpty())
        writeText(xml, "author", y.author);
    // A single video stores neither value; the reader then takes entry 0 and autoNext true.
    if (y.isList()) {
        preset::writeIntAttribute(xml, "entry", y.entry);
        preset::writeBoolAttribute(xml, "autoNext", y.autoNext);
    }
    // Entries follow the main element because reading that one discards the items gathered so far.
    // Their order matters too, since the stored entry number is an index into it.
    for (const YouTubeListItem &item : y.items) {
        xml.writeEmptyElement(QStringLiteral("youtubeEntry"));
        writeText(xml, "url", item.url);
        writeText(xml, "videoId", item.videoId);
        preset::writeIntAttribute(xml, "start", item.start);
        preset::writeIntAttribute(xml, "end", item.end);
        if (item.live)
            preset::writeBoolAttribute(xml, "live", true);
        if (!item.title.isEmpty())
            writeText(xml, "title", item.title);
        if (!item.author.isEmpty())
            writeText(xml, "author", item.author);
    }
}

bool readYouTubePresetElement(const QXmlStreamAttributes &attributes, InputItem &input)
{
    // Filled as a fresh record and moved in at the end, so nothing of the input's previous YouTube
    // settings survives.
    YouTubeInputSettings y;
    y.url = text(attributes, "url");
    y.videoId = text(attributes, "videoId");
    y.list = text(attributes, "list");
    if (!y.videoId.isEmpty() && !isYouTubeVideoId(y.videoId))
        y.videoId.clear();
    if (!y.list.isEmpty() && !isYouTubeListId(y.list))
        y.list.clear();
    // The link is parsed only when neither stored id survived the checks above; one valid id is
    // enough to leave the url alone.
    if (y.videoId.isEmpty() && y.list.isEmpty()) {
        const YouTubeLink link = parseYouTubeLink(y.url);
        y.videoId = link.videoId;
        y.list = link.listId;
    }
    y.index = std::max(number(attributes, "index", 0), 0);
    y.start = seconds(attributes, "start");
    y.end = seconds(attributes, "end");
    y.playerMuted = truth(attributes, "playerMuted", false);
    y.playOnPreview = truth(attributes, "playOnPreview", false);
    y.liveHint = truth(attributes, "liveHint", false);
    y.playerVolume = std::clamp(number(attributes, "playerVolume", 100), 0, 100);
    // Two heights exist: 480 or 900 becomes 720, and 2160 becomes 1080.
    y.height = number(attributes, "height", 720) < 1080 ? 720 : 1080;
    if (!parseYouTubeCaptions(text(attributes, "captions"), &y.captionsOn, &y.captionsLanguage)) {
        y.captionsOn = false;
        y.captionsLanguage.clear();
    }
    y.videoTitle = cappedName(text(attributes, "videoTitle"));
    y.author = cappedName(text(attributes, "author"));
    // No upper bound can be checked yet, because the items this index points into are read later.
    y.entry = std::max(number(attributes, "entry", 0), 0);
    y.autoNext = truth(attributes, "autoNext", true);
    input.loop = truth(attributes, "loop", false);
    // Taken before the move below, which leaves y unusable for this, and after height is settled.
    const QSize page = y.playerSize();
    input.media.youTube = std::move(y);
    input.media.width = page.width();
    input.media.height = page.height();
    input.media.keyboard = false;
    input.media.mouse = true;
    input.hasAudio = true;
    return true;
}

bool readYouTubePresetEntry(const QXmlStreamAttributes &attributes, InputItem &input)
{
    if (input.type != InputKind::YouTube)
        return false;
    const QString url = text(attributes, "url");
    QString videoId = text(attributes, "videoId");
    // A missing or malformed id is recovered from the entry's url where possible.
    if (!isYouTubeVideoId(videoId))
        videoId = parseYouTubeLink(url).videoId;
    // An entry with no usable id is skipped but still reported as handled; false is kept for
    // inputs of another kind.
    if (!isYouTubeVideoId(videoId))
        return true;
    YouTubeListItem item;
    item.url = url.isEmpty() ? youTubeCanonicalUrl(videoId, QString()) : url;
    item.videoId = videoId;
    item.start = seconds(attributes, "start");
    item.end = seconds(attributes, "end");
    // An end at or before the start is dropped: start 90 with end 60 is stored as end 0.
    if (item.end <= item.start)
        item.end = 0;
    item.live = truth(attributes, "live", false);
    item.title = cappedName(text(attributes, "title"));
    item.author = cappedName(text(attributes, "author"));
    YouTubeInputSettings &y = input.media.youTube;
    y.items.append(item);
    // The current-video fields mirror the first item until the stored current one arrives.
    if (y.items.size() == qsizetype(y.entry) + 1) {
        // With a stored entry of 2, the first item is selected provisionally below, the second
        // changes nothing, and the third makes the size 3 and is selected here. With entry 0 the
        // first item already matches.
        y.selectItem(y.entry);
    } else if (y.items.size() == 1) {
        // The stored index is put back after selecting item 0, because the size comparison for the
        // items still to come relies on it.
        const int stored = y.entry;
        y.selectItem(0);
        y.entry = stored;
    }
    return true;
}

namespace {

void readYouTubeElement(preset::ReadContext &context, const QXmlStreamAttributes &attributes)
{
    if (InputItem *input = context.input(); input && input->type == InputKind::YouTube)
        readYouTubePresetElement(attributes, *input);
}

void readYouTubeEntryElement(preset::ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    // Checked before the item is read, with the count it would bring, so the list cannot grow past
    // the limit. An entry whose id would be dropped is counted here as well.
    if (const QString full = listLimitError(QStringLiteral("A YouTube list"), input->media.youTube.items.size() + 1,
                                            kMaxListItems);
        !full.isEmpty()) {
        context.failure = full;
        return;
    }
    readYouTubePresetEntry(attributes, *input);
}

} // namespace

// Both readers share one place in the table, while a single writer suffices because
// writeYouTubePreset emits the main element and its entries together.
void registerYouTubeElements(preset::InputElements &elements)
{
    // After every element an input had before YouTube inputs were stored.
    elements.addReader(preset::place::kProductionElements + 4,
                       {"youtube", preset::ReadScope::OpenInput, readYouTubeElement});
    elements.addReader(preset::place::kProductionElements + 4,
                       {"youtubeEntry", preset::ReadScope::OpenInput, readYouTubeEntryElement});
    elements.addInputWriter(preset::place::kInputElements + 5, writeYouTubePreset);
}

} // namespace kelm
