/*
 * Turns the player status and item list of a YouTube input into XML text: attributes as one string
 * with a leading space, the list as a separate element. The control attributes extend the state
 * attributes, and the list string is made by the appending function, so each format is written in
 * one place. The selectedIndex attribute and the item marked as selected share one clamped index
 * and so agree. Inputs of other kinds yield empty text.
 */
#include "youtube/youtubestatexml.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "core/presetvalues.h"
#include "core/xmlescape.h"
#include "core/youtubesettings.h"

#include <algorithm>

namespace kelm {

QString youTubeStateAttributes(const InputItem &input)
{
    if (input.type != InputKind::YouTube)
        return {};
    const YouTubeInputSettings &y = input.media.youTube;
    QString out = QStringLiteral(" youtubeVideoId=\"%1\"").arg(xmlEscaped(y.videoId));
    if (!y.list.isEmpty())
        out += QStringLiteral(" youtubeList=\"%1\"").arg(xmlEscaped(y.list));
    // The four values go in with one arg call, which replaces the markers in a single pass, so a
    // percent sign and digit inside the captions text is not taken for a marker.
    out += QStringLiteral(" youtubeState=\"%1\" youtubeLive=\"%2\" youtubeBuffering=\"%3\" youtubeCaptions=\"%4\"")
               .arg(youTubePlayerStateName(y.status.state), trueFalseText(y.status.live || y.liveHint),
                    trueFalseText(y.status.buffering), xmlEscaped(youTubeCaptionsText(y)));
    if (y.status.errorCode != 0)
        out += QStringLiteral(" youtubeError=\"%1\"").arg(y.status.errorCode);
    // The index is written counted from 1: entry 0 gives selectedIndex 1.
    if (y.isList())
        out += QStringLiteral(" youtubeListCount=\"%1\" selectedIndex=\"%2\" youtubeAutoNext=\"%3\"")
                   .arg(QString::number(y.items.size()), QString::number(youTubeCurrentItem(y) + 1),
                        trueFalseText(y.autoNext));
    return out;
}

int youTubeCurrentItem(const YouTubeInputSettings &settings)
{
    // The inner max keeps the upper bound from falling to -1 for an empty list, as std::clamp
    // needs low <= high. With 3 items, entry 7 gives 2 and entry -1 gives 0. An empty list also
    // gives 0, so check the size before using the result as an index.
    return std::clamp(settings.entry, 0, std::max(int(settings.items.size()) - 1, 0));
}

void appendYouTubeStateList(QString &out, const InputItem &input)
{
    const YouTubeInputSettings &y = input.media.youTube;
    if (input.type != InputKind::YouTube || !y.isList())
        return;
    const int current = youTubeCurrentItem(y);
    out += QStringView(u"<list>");
    for (int i = 0; i < y.items.size(); ++i) {
        const YouTubeListItem &item = y.items.at(i);
        out += i == current ? QStringView(u"<item selected=\"true\" title=\"") : QStringView(u"<item title=\"");
        appendXmlEscaped(out, youTubeListItemTitle(item));
        out += QStringView(u"\">");
        appendXmlEscaped(out, item.url);
        out += QStringView(u"</item>");
    }
    out += QStringView(u"</list>");
}

QString youTubeStateList(const InputItem &input)
{
    QString out;
    // Room for about 128 characters an item, 1296 for ten; longer text still fits, at the cost of
    // another allocation.
    if (input.type == InputKind::YouTube)
        out.reserve(16 + input.media.youTube.items.size() * 128);
    appendYouTubeStateList(out, input);
    return out;
}

QString youtubeControlAttributes(const Engine &engine, const InputItem &input)
{
    Q_UNUSED(engine) // overlays held back over a player need the engine's screen coverage, not built yet
    if (input.type != InputKind::YouTube)
        return {};
    QString out = youTubeStateAttributes(input);
    if (input.media.youTube.directControl)
        out += QStringLiteral(" youtubeDirectControl=\"True\"");
    return out;
}

} // namespace kelm
