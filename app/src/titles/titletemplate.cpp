/*
 * Turns the JSON of a title template into a TitleTemplate and answers questions about the parsed
 * result. parseTemplate reads the document and hands each entry of its element list to
 * parseElement, which fills a TitleElement through the key tables below and through parseAlignment
 * and parseAnimation. Wrong or absent values mostly fall back to the member's default, so a sloppy
 * template still loads. The const methods then work on the finished element list: animation
 * lengths, and the input fields a new title starts with. The tables are constant and nothing else
 * is shared between calls.
 */
#include "titles/titletemplate.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <utility>

namespace kelm {
namespace {

// Every value is read with the member's default as fallback, so a wrong JSON type keeps it.
template <typename T>
struct Key
{
    const char *name;
    // A pointer to member, so one loop per value type can fill many members; a plain new key then
    // needs just a row in its table.
    T TitleElement::*member;
};

constexpr Key<QColor> kColourKeys[] = {
    {"fill", &TitleElement::fill},           {"fill2", &TitleElement::fill2},
    {"color", &TitleElement::color},         {"outlineColor", &TitleElement::outlineColor},
    {"shadowColor", &TitleElement::shadowColor}, {"barColor", &TitleElement::barColor},
};
constexpr Key<bool> kBoolKeys[] = {
    {"italic", &TitleElement::italic},   {"upper", &TitleElement::upper},
    {"shadow", &TitleElement::shadow},   {"wrap", &TitleElement::wrap},
    {"strike", &TitleElement::strike},   {"countdownReverse", &TitleElement::countdownReverse},
    {"circle", &TitleElement::circle},   {"cover", &TitleElement::cover},
    {"shrink", &TitleElement::shrink},
};
constexpr Key<QString> kStringKeys[] = {
    {"text", &TitleElement::text},
    {"font", &TitleElement::font},
    {"outlineField", &TitleElement::outlineField},
    {"shadowField", &TitleElement::shadowField},
    {"barField", &TitleElement::barField},
    {"countdown", &TitleElement::countdown},
    {"placeholder", &TitleElement::placeholder},
    {"countdownFormat", &TitleElement::countdownFormat},
};
constexpr Key<double> kNumberKeys[] = {
    {"radius", &TitleElement::radius},   {"opacity", &TitleElement::opacity},
    {"outline", &TitleElement::outline}, {"softShadow", &TitleElement::softShadow},
    {"barWidth", &TitleElement::barWidth}, {"barGap", &TitleElement::barGap},
};

// Three names share the Shape type: parseElement tells them apart by setting the ellipse flag or
// filling the point list.
const std::pair<const char *, TitleElementType> kTypes[] = {
    {"text", TitleElementType::Text},    {"image", TitleElementType::Image}, {"ticker", TitleElementType::Ticker},
    {"rect", TitleElementType::Shape},   {"ellipse", TitleElementType::Shape}, {"polygon", TitleElementType::Shape},
    {"qr", TitleElementType::Qr},
};

// An entry that is not a number counts as 0, so one bad entry does not shift its neighbours in a
// rect or a pair.
double number(const QJsonValue &value)
{
    return value.toDouble(0.0);
}

// Writes *pair only for an array of exactly two entries; otherwise the caller's default stays.
// ["a", 5] still counts as a pair and gives (0, 5).
bool readPair(const QJsonValue &value, QPointF *pair)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2)
        return false;
    *pair = QPointF(number(array.at(0)), number(array.at(1)));
    return true;
}

// Builds the element in a local and moves it to *out at the very end, so a refused entry leaves
// *out as it was. Refused are an unknown type and a polygon with fewer than three readable points.
bool parseElement(const QJsonObject &o, TitleElement *out)
{
    TitleElement e;
    const QString type = o.value(QLatin1String("type")).toString();
    const auto kind = std::find_if(std::begin(kTypes), std::end(kTypes),
                                   [&type](const auto &entry) { return type == QLatin1String(entry.first); });
    if (kind == std::end(kTypes))
        return false;
    e.type = kind->second;
    e.ellipse = type == QLatin1String("ellipse");
    e.field = o.value(QLatin1String("field")).toString();
    // Any count other than four leaves the rectangle null, which a polygon may still replace with
    // the bounds of its points.
    const QJsonArray rect = o.value(QLatin1String("rect")).toArray();
    if (rect.size() == 4)
        e.rect = QRectF(number(rect.at(0)), number(rect.at(1)), number(rect.at(2)), number(rect.at(3)));
    if (type == QLatin1String("polygon")) {
        // A point that is not a pair is skipped rather than failing the polygon; the count is
        // checked afterwards on those that remain.
        for (const QJsonValue &point : o.value(QLatin1String("points")).toArray()) {
            QPointF p;
            if (readPair(point, &p))
                e.points.append(p);
        }
        if (e.points.size() < 3)
            return false;
        // Without a usable rectangle the polygon gets the bounding box of its points: (10, 20),
        // (50, 20) and (30, 60) give a 40 by 40 box at (10, 20).
        if (e.rect.isNull()) {
            QPointF low = e.points.constFirst(), high = low;
            for (const QPointF &p : std::as_const(e.points)) {
                low = QPointF(qMin(low.x(), p.x()), qMin(low.y(), p.y()));
                high = QPointF(qMax(high.x(), p.x()), qMax(high.y(), p.y()));
            }
            e.rect = QRectF(low, high);
        }
    }
    // Must come before the colour keys are read, so that a "color" in the JSON still replaces the
    // black.
    if (e.type == TitleElementType::Qr)
        e.color = Qt::black;
    for (const Key<QColor> &key : kColourKeys) {
        const QJsonValue value = o.value(QLatin1String(key.name));
        if (!value.isString())
            continue;
        // Text that does not name a colour gives an invalid QColor; it is dropped and the default
        // colour stays.
        const QColor colour = QColor::fromString(value.toString());
        if (colour.isValid())
            e.*key.member = colour;
    }
    // The current member is its own fallback, so a missing key changes nothing.
    for (const Key<double> &key : kNumberKeys)
        e.*key.member = o.value(QLatin1String(key.name)).toDouble(e.*key.member);
    // toInt takes whole numbers only: a size of 40.5 falls back to the default like a wrong type
    // does.
    e.size = o.value(QLatin1String("size")).toInt(e.size);
    e.weight = o.value(QLatin1String("weight")).toInt(e.weight);
    // Written as "not above zero" so that a NaN would end up as 0 too, not just a negative number.
    for (double *notNegative : {&e.outline, &e.softShadow, &e.barGap}) {
        if (!(*notNegative > 0.0))
            *notNegative = 0.0;
    }
    e.barWidth = qMax(0.5, e.barWidth);
    for (const Key<bool> &key : kBoolKeys)
        e.*key.member = o.value(QLatin1String(key.name)).toBool(e.*key.member);
    for (const Key<QString> &key : kStringKeys)
        e.*key.member = o.value(QLatin1String(key.name)).toString(e.*key.member);
    // Anything but the two known sides becomes empty, which the drawing code takes as no bar.
    const QString bar = o.value(QLatin1String("bar")).toString();
    e.bar = bar == QLatin1String("start") || bar == QLatin1String("end") ? bar : QString();
    // The result can be ignored: on failure the default offset of (0, 2) is still in place.
    readPair(o.value(QLatin1String("shadowOffset")), &e.shadowOffset);
    // Read through a point because readPair writes one; x becomes the first fraction of the span
    // and y the second.
    QPointF span;
    if (readPair(o.value(QLatin1String("barSpan")), &span))
        e.barSpan = {span.x(), span.y()};
    e.align = titles::parseAlignment(o);
    e.in = titles::parseAnimation(o.value(QLatin1String("in")));
    e.out = titles::parseAnimation(o.value(QLatin1String("out")));
    *out = std::move(e);
    return true;
}

// The pointer to member selects the entrance or the exit. Elements without a duration are passed
// over, so their delay does not count: a 200 ms delay with 300 ms of motion gives 500, even beside
// a "none" animation delayed by 900.
int animationLength(const QList<TitleElement> &elements, TitleAnimation TitleElement::*which)
{
    int length = 0;
    for (const TitleElement &e : elements) {
        const TitleAnimation &a = e.*which;
        if (a.durationMs > 0)
            length = qMax(length, a.delayMs + a.durationMs);
    }
    return length;
}

// h:m:s in ms; -1 unless there are exactly three parts.
qint64 countdownDurationMs(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return -1;
    // A part that is not a number counts as 0. "0:05:30" gives 5 * 60000 + 30 * 1000 = 330000. A
    // negative total is treated by defaultFields like a malformed text.
    return parts.at(0).toLongLong() * 3'600'000 + parts.at(1).toLongLong() * 60'000 + parts.at(2).toLongLong() * 1000;
}

} // namespace

int TitleTemplate::inAnimationLength() const
{
    return animationLength(elements, &TitleElement::in);
}

int TitleTemplate::outAnimationLength() const
{
    return animationLength(elements, &TitleElement::out);
}

// Walks the elements in list order and lets the first use of a name decide its kind and its
// starting value. Later elements with that name share the field and their own defaults are not
// used.
QList<TitleField> TitleTemplate::defaultFields() const
{
    // The kind serves as the index, so the values of TitleFieldKind must stay 0 to 2 in this
    // order.
    QList<TitleField> lists[3]; // by TitleFieldKind: text, picture, colour
    const auto add = [&lists](const QString &name, TitleFieldKind kind) -> TitleField * {
        if (name.isEmpty())
            return nullptr;
        // All three lists are searched, so a name is unique across kinds: once "Name" is a text
        // field, a colour field "name" is not added.
        for (const QList<TitleField> &list : lists) {
            for (const TitleField &f : list) {
                if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                    return nullptr;
            }
        }
        TitleField field;
        field.name = name;
        field.kind = kind;
        lists[kind].append(field);
        // The pointer is good until the next append to that list, so callers fill the field at
        // once and do not keep it.
        return &lists[kind].last();
    };
    const auto addColour = [&add](const QString &name, const QColor &colour) {
        if (TitleField *f = add(name, TitleFieldColour))
            f->colour = colour;
    };
    for (const TitleElement &e : elements) {
        addColour(e.outlineField, e.outlineColor);
        // A bar without a colour of its own starts out in the text's colour, as it is drawn.
        addColour(e.barField, e.barColor.isValid() ? e.barColor : e.color);
        addColour(e.shadowField, e.shadowColor);
        switch (e.type) {
        case TitleElementType::Shape:
            addColour(e.field, e.fill);
            break;
        case TitleElementType::Image:
            if (TitleField *f = add(e.field, TitleFieldImage))
                f->text = e.text;
            break;
        case TitleElementType::Text:
        case TitleElementType::Ticker:
        case TitleElementType::Qr: {
            // Null when the element is not bound or its name is already taken; there is nothing to
            // fill in then.
            TitleField *f = add(e.field, TitleFieldText);
            if (!f)
                break;
            f->text = e.text;
            // Strikeout and countdown do not apply to a QR code, which takes just the text.
            if (e.type == TitleElementType::Qr)
                break;
            f->strikeout = e.strike;
            // An empty and a malformed countdown both give -1 and leave the field's countdown
            // untouched; a duration of 0 still enables it.
            const qint64 duration = e.countdown.isEmpty() ? -1 : countdownDurationMs(e.countdown);
            if (duration >= 0) {
                f->countdown.enabled = true;
                f->countdown.duration = duration;
                f->countdown.format = e.countdownFormat;
                f->countdown.showWhenStopped = true;
                f->countdown.reverse = e.countdownReverse;
            }
            break;
        }
        }
    }
    return lists[TitleFieldText] + lists[TitleFieldImage] + lists[TitleFieldColour];
}

QString TitleTemplate::displayName() const
{
    // The name from the path keeps its extension.
    return sourcePath.isEmpty() ? name : QFileInfo(sourcePath).fileName();
}

namespace titles {

// Accepts a bare name, an object, or nothing usable. "fade" alone takes the defaults of no delay
// and 300 ms; a missing value becomes "none" with no duration.
TitleAnimation parseAnimation(const QJsonValue &value)
{
    TitleAnimation a;
    if (value.isString()) {
        a.kind = value.toString();
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        // An object that leaves out "anim" keeps the default kind, "fade".
        a.kind = o.value(QLatin1String("anim")).toString(a.kind);
        a.delayMs = o.value(QLatin1String("delay")).toInt(0);
        a.durationMs = o.value(QLatin1String("ms")).toInt(300);
        a.distance = qMax(0.0, o.value(QLatin1String("distance")).toDouble(0.0));
    } else {
        a.kind = QStringLiteral("none");
        a.durationMs = 0;
    }
    // Catches "none" given by name or in an object, which would otherwise keep 300 ms and lengthen
    // the whole entrance or exit.
    if (a.kind == QLatin1String("none"))
        a.durationMs = 0;
    return a;
}

// Unknown words fall back to left and vertically centred, so the result has one flag for each
// axis.
Qt::Alignment parseAlignment(const QJsonObject &element)
{
    const QString align = element.value(QLatin1String("align")).toString(QStringLiteral("left"));
    const QString valign = element.value(QLatin1String("valign")).toString(QStringLiteral("center"));
    Qt::Alignment result = align == QLatin1String("center") ? Qt::AlignHCenter
                           : align == QLatin1String("right") ? Qt::AlignRight
                                                              : Qt::AlignLeft;
    result |= valign == QLatin1String("top")      ? Qt::AlignTop
              : valign == QLatin1String("bottom") ? Qt::AlignBottom
                                                  : Qt::AlignVCenter;
    return result;
}

// Gathers everything in a local template and moves it out on success. sourcePath is not set here,
// so displayName gives the template's name until a caller fills it in. error may be null.
bool parseTemplate(const QByteArray &json, TitleTemplate *result, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A failed parse gives a null document, so this one test covers both broken JSON and a top
    // level that is an array.
    if (!document.isObject()) {
        if (error) {
            const QString why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                             : QStringLiteral("not an object");
            *error = QStringLiteral("Title template is not valid JSON: %1").arg(why);
        }
        return false;
    }
    const QJsonObject o = document.object();
    TitleTemplate t;
    t.id = o.value(QLatin1String("id")).toString();
    t.name = o.value(QLatin1String("name")).toString(t.id);
    t.category = o.value(QLatin1String("category")).toString(QStringLiteral("title"));
    t.family = o.value(QLatin1String("family")).toString();
    const QJsonArray canvas = o.value(QLatin1String("canvas")).toArray();
    if (canvas.size() == 2)
        t.canvas = QSize(canvas.at(0).toInt(1920), canvas.at(1).toInt(1080));
    // An entry that cannot be read is left out and the rest still load. One that is not an object
    // arrives as an empty object and is refused for its missing type.
    for (const QJsonValue &entry : o.value(QLatin1String("elements")).toArray()) {
        TitleElement element;
        if (parseElement(entry.toObject(), &element))
            t.elements.append(std::move(element));
    }
    if (t.id.isEmpty() || t.elements.isEmpty()) {
        if (error)
            *error = QStringLiteral("Title template needs an id and at least one element.");
        return false;
    }
    *result = std::move(t);
    return true;
}

} // namespace titles
} // namespace kelm
