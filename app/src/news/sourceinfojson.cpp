/*
 * Reads a source credit record and its masks from JSON and writes them back. Reading is a merge:
 * readSourceInfo starts from the stored record, or from a blank one when "clear" is true, and
 * replaces only the fields whose keys are present. Work happens on a local copy that reaches the
 * caller after the last check, so a refused object leaves the record as it was. The writers leave
 * out most values that equal the default, and the readers take the written keys back.
 */
#include "news/inputnewsjson.h"
#include "news/sourceinfo.h"

#include <QJsonArray>

#include <algorithm>
#include <array>

namespace kelm::news {
namespace {

constexpr int kSourceLabelShow = 1;
constexpr int kSourceLabelHide = 2;

// The part of [start, start + length] inside 0..1 as (start, length). A span already inside
// keeps its numbers exactly, so that a stored mask read again compares equal.
QPointF cutToPicture(double start, double length)
{
    // The part before the edge is taken off the length: start -0.1 with length 0.3 becomes start 0
    // with length 0.2.
    if (start < 0.0) {
        length += start;
        start = 0.0;
    }
    // At the far edge only the length is cut: start 0.9 with length 0.3 keeps about 0.1.
    if (start + length > 1.0)
        length = 1.0 - start;
    // A span wholly outside ends up with a negative length, as start -0.5 with length 0.2 gives
    // -0.3. It is raised to 0, and readSourceMask then refuses the empty rectangle.
    return QPointF(start, std::max(length, 0.0));
}

// Does not merge with an earlier mask: each absent key takes a default. The mask is assigned only
// on success.
bool readSourceMask(const QJsonObject &object, SourceMask &mask, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    SourceMask read;
    if (object.contains(QLatin1String("shape"))) {
        const QString shape = object.value(QLatin1String("shape")).toString().trimmed().toLower();
        if (shape == QLatin1String("rect") || shape == QLatin1String("rectangle"))
            read.shape = 0;
        else if (shape == QLatin1String("ellipse") || shape == QLatin1String("oval") || shape == QLatin1String("circle"))
            read.shape = 1;
        else
            return fail(QStringLiteral("Mask shape must be rect or ellipse."));
    }
    if (object.contains(QLatin1String("style"))) {
        const QString style = object.value(QLatin1String("style")).toString().trimmed().toLower();
        if (style == QLatin1String("gaussian") || style == QLatin1String("blur"))
            read.style = 0;
        else if (style == QLatin1String("mosaic") || style == QLatin1String("pixelate"))
            read.style = 1;
        else if (style == QLatin1String("solid") || style == QLatin1String("fill"))
            read.style = 2;
        else
            return fail(QStringLiteral("Mask style must be gaussian, mosaic or solid."));
    }
    // The defaults make a centred box: 0.4 before it, 0.2 of picture and 0.4 after it.
    const double x = object.value(QLatin1String("x")).toDouble(0.4);
    const double y = object.value(QLatin1String("y")).toDouble(0.4);
    const double w = object.value(QLatin1String("w")).toDouble(0.2);
    const double h = object.value(QLatin1String("h")).toDouble(0.2);
    // The range reaches beyond the picture so that a mask may hang over an edge and be cut below.
    // Stated as a negated whole, the test also refuses a NaN, for which each comparison is false.
    if (!(w > 0.0 && w <= 2.0 && h > 0.0 && h <= 2.0 && x >= -1.0 && x <= 2.0 && y >= -1.0 && y <= 2.0))
        return fail(QStringLiteral("Mask x, y, w, h are fractions of the picture (w and h above 0)."));
    const QPointF across = cutToPicture(x, w);
    const QPointF down = cutToPicture(y, h);
    // Each point carries a start in x and a length in y, hence the crossed order of the arguments.
    read.rect = QRectF(across.x(), down.x(), across.y(), down.y());
    if (read.rect.isEmpty())
        return fail(QStringLiteral("Mask lies outside the picture."));
    // 0 is kept as it is and means the default strength of the style, which maskStrength supplies.
    // Negative numbers become 0 too.
    read.amount = qBound(0.0, object.value(QLatin1String("amount")).toDouble(0.0), 200.0);
    // The spelling "color" is looked at only when "colour" is absent.
    QJsonValue colour = object.value(QLatin1String("colour"));
    if (colour.isUndefined())
        colour = object.value(QLatin1String("color"));
    // A colour that cannot be parsed is passed over, and the mask keeps its default instead of
    // failing.
    const QColor parsed(colour.toString());
    if (parsed.isValid())
        read.colour = parsed;
    read.enabled = object.value(QLatin1String("enabled")).toBool(true);
    read.name = object.value(QLatin1String("name")).toString().left(24);
    mask = read;
    return true;
}

QJsonObject writeSourceMask(const SourceMask &mask)
{
    static constexpr std::array<const char *, 3> kStyles{"gaussian", "mosaic", "solid"};
    QJsonObject object;
    object.insert(QLatin1String("shape"), mask.shape == 1 ? QStringLiteral("ellipse") : QStringLiteral("rect"));
    // The range test guards the array index; a style outside 0 to 2 is written as mosaic.
    object.insert(QLatin1String("style"), QLatin1String(mask.style >= 0 && mask.style <= 2 ? kStyles[size_t(mask.style)]
                                                                                          : "mosaic"));
    object.insert(QLatin1String("x"), mask.rect.x());
    object.insert(QLatin1String("y"), mask.rect.y());
    object.insert(QLatin1String("w"), mask.rect.width());
    object.insert(QLatin1String("h"), mask.rect.height());
    if (mask.amount > 0.0)
        object.insert(QLatin1String("amount"), mask.amount);
    // Only a solid mask writes its colour, so the colour of another mask returns to the default
    // when read again. The HexRgb form carries no alpha.
    if (mask.style == 2)
        object.insert(QLatin1String("colour"), mask.colour.name(QColor::HexRgb).toUpper());
    if (!mask.enabled)
        object.insert(QLatin1String("enabled"), false);
    if (!mask.name.isEmpty())
        object.insert(QLatin1String("name"), mask.name);
    return object;
}

} // namespace

bool readSourceInfo(const QJsonObject &object, SourceInfo &info, const SourceInfo &stored, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const auto has = [&object](const char *key) { return object.contains(QLatin1String(key)); };
    // A value that is not a string reads as empty, so a null clears a text field such as the
    // provider.
    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    SourceInfo read = object.value(QLatin1String("clear")).toBool(false) ? SourceInfo() : stored;
    // The key is tested first, so an absent kind keeps the one from the base record.
    if (has("kind") && !parseSourceKind(text("kind"), &read.kind))
        return fail(QStringLiteral("Unknown source kind: %1").arg(text("kind")));
    if (has("provider"))
        read.provider = text("provider").trimmed().left(16);
    if (has("date") && !parseSourceDate(text("date"), read.date))
        return fail(QStringLiteral("Date must be YYYY-MM-DD, YYYY-MM or YYYY."));
    if (has("dateStyle")) {
        read.dateStyle = dateStyleFromKey(text("dateStyle"));
        if (read.dateStyle < 0)
            return fail(QStringLiteral("dateStyle must be absolute, relative, hidden or custom."));
    }
    if (has("dateText"))
        read.dateText = text("dateText").trimmed().left(24);
    if (has("author"))
        read.author = text("author").trimmed().left(20);
    if (has("url")) {
        // The short texts are cut to their limits, but an overlong url is refused, since a
        // shortened one would no longer lead to the same place.
        read.url = text("url").trimmed();
        if (read.url.size() > maxQuoteTextLength)
            return fail(QStringLiteral("url is longer than %1 characters.").arg(maxQuoteTextLength));
    }
    if (has("label")) {
        const QString label = text("label").trimmed().toLower();
        if (label == QLatin1String("auto"))
            read.label = 0;
        else if (label == QLatin1String("show") || label == QLatin1String("on"))
            read.label = kSourceLabelShow;
        else if (label == QLatin1String("hide") || label == QLatin1String("off"))
            read.label = kSourceLabelHide;
        else
            return fail(QStringLiteral("label must be auto, show or hide."));
    }
    if (has("masks")) {
        const QJsonValue masks = object.value(QLatin1String("masks"));
        if (!masks.isArray())
            return fail(QStringLiteral("masks must be an array."));
        const QJsonArray array = masks.toArray();
        if (array.size() > maxSourceMasks)
            return fail(QStringLiteral("At most 16 masks per input."));
        // The array replaces the whole list: to change one mask the caller sends them all, and an
        // empty array removes them.
        read.masks.clear();
        for (const QJsonValue &element : array) {
            SourceMask mask;
            // readSourceMask has already set the error text. Masks read before the bad one are
            // discarded with the local record.
            if (!readSourceMask(element.toObject(), mask, error))
                return false;
            read.masks.append(mask);
        }
    }
    if (has("aiHideConfirmed"))
        read.aiHideConfirmed = object.value(QLatin1String("aiHideConfirmed")).toBool(false);
    // Has to follow the merge of kind and label, as it judges the resulting pair. The confirmation
    // lasts only while an AI source is hidden: after {"label": "show"} it is gone, and a later
    // {"label": "hide"} needs "confirmHideAi" again.
    if (read.kind != sourceKindAi || read.label != kSourceLabelHide) {
        read.aiHideConfirmed = false;
    } else if (object.value(QLatin1String("confirmHideAi")).toBool(false)) {
        // "confirmHideAi" belongs to the request and is not stored under that name; the record
        // keeps aiHideConfirmed, which also lets later edits of a hidden credit pass.
        read.aiHideConfirmed = true;
    } else if (!read.aiHideConfirmed) {
        return fail(QStringLiteral("An AI-generated source keeps its label; hiding it needs \"confirmHideAi\": true."));
    }
    info = read;
    return true;
}

// Five keys are written in every case and the rest only when they hold something. Read over
// another record, an absent key keeps that record's value, so an exact replacement needs a blank
// base or "clear".
QJsonObject writeSourceInfo(const SourceInfo &info)
{
    static constexpr std::array<const char *, 3> kLabels{"auto", "show", "hide"};
    // An unknown label mode is written as auto, which also keeps the index inside the array.
    const size_t label = info.label >= 0 && size_t(info.label) < kLabels.size() ? size_t(info.label) : 0;
    QJsonObject object;
    // The kind as the word on air, which the reader takes like the key.
    const QString kindWord = sourceKindOnAirLabel(info.kind);
    // The on-air word of none is empty, so its label is written out; parseSourceKind accepts it.
    object.insert(QLatin1String("kind"), kindWord.isEmpty() ? QStringLiteral("없음") : kindWord);
    object.insert(QLatin1String("provider"), info.provider);
    object.insert(QLatin1String("date"), partialDateText(info.date));
    object.insert(QLatin1String("dateStyle"), dateStyleKey(info.dateStyle));
    object.insert(QLatin1String("label"), QLatin1String(kLabels[label]));
    // The pairs hold pointers, so the strings are not copied to be tested. The first pair is
    // spelled out because the list takes its element type from it.
    for (const auto &[key, text] : {std::pair{"dateText", &info.dateText}, {"author", &info.author}, {"url", &info.url}}) {
        if (!text->isEmpty())
            object.insert(QLatin1String(key), *text);
    }
    if (!info.masks.isEmpty()) {
        QJsonArray masks;
        for (const SourceMask &mask : info.masks)
            masks.append(writeSourceMask(mask));
        object.insert(QLatin1String("masks"), masks);
    }
    if (info.aiHideConfirmed)
        object.insert(QLatin1String("aiHideConfirmed"), true);
    return object;
}

} // namespace kelm::news
