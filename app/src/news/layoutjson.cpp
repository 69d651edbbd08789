/*
 * Converts a multi-box layout to JSON and reads it back with strict checks. The writer puts out
 * option numbers as words and null keys as empty texts. The reader works through small typed
 * helpers that each check one member, record the first error and return false, so a refusal
 * travels straight up through the chained calls. Values gather in local copies at each level and
 * reach the caller's layout only when the whole object has been accepted.
 */
#include "news/layoutjson.h"
#include "news/layoutkeys.h"

#include <QJsonArray>
#include <array>
#include <cmath>

namespace kelm::news {
namespace {

// Checked against the array's size before a single box is read.
constexpr int kMaxBoxes = 10;
// A layout keeps the spelling used here, whatever case the JSON had. A preset missing from this
// table is refused on reading.
constexpr std::array<const char *, 12> kPresetIds{
    "single", "pm30", "pm40", "mp70", "mp60", "t11", "t111", "t1111", "g22", "pip", "remote11", "remote12"};

// Trims and ignores case, then returns the table's own spelling, so " PIP " becomes "pip". An
// unknown or empty text gives an empty string, which read() treats as a refusal.
QString canonicalPresetId(const QString &text)
{
    const QString wanted = text.trimmed();
    for (const char *id : kPresetIds) {
        if (wanted.compare(QLatin1String(id), Qt::CaseInsensitive) == 0)
            return QLatin1String(id);
    }
    return QString();
}

// A null key is written as an empty text instead of being dropped, so the later keys keep their
// positions. Reader::key turns it back into a null key.
QJsonArray keysToJson(const QList<QUuid> &keys)
{
    QJsonArray array;
    for (const QUuid &key : keys)
        array.append(key.isNull() ? QString() : key.toString(QUuid::WithoutBraces));
    return array;
}

// Reads one layout, failing at the first refused member.
class Reader
{
public:
    // Keeps a reference, not a copy, so the object must outlive the reader; a temporary passed
    // here would leave it dangling.
    explicit Reader(const QJsonObject &object) : m_object(object) {}

    QString error;

    // Always returns false, so a helper can record its message and give up in one statement. The
    // first message is kept even if a caller up the chain fails again with its own.
    bool fail(const QString &message)
    {
        if (error.isEmpty())
            error = message;
        return false;
    }

    // A whole number within lo..hi, else refused; like every stored integer, a member that is
    // missing or no whole number keeps *out.
    bool integer(const QJsonObject &o, const char *key, int lo, int hi, int *out, const QString &message)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // The NaN default makes a value that is no number fail the tests below as well. For a
        // range of 0 to 10000, 2.5 leaves *out alone and returns true, while 20000 is refused.
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d))
            return true;
        // The range is compared as a double, before the cast: converting a double too large for an
        // int is undefined behaviour.
        if (d < lo || d > hi)
            return fail(message);
        *out = int(d);
        return true;
    }

    bool flag(const QJsonObject &o, const char *key, bool *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // Undefined means the key is absent and the default stays. An explicit JSON null is a
        // value of the wrong type and is refused.
        if (v.isUndefined())
            return true;
        if (!v.isBool())
            return fail(QStringLiteral("%1 must be true or false.").arg(QLatin1String(key)));
        *out = v.toBool();
        return true;
    }

    // Hands the text to one of the parsers from layoutkeys, which stores the word's table index in
    // *out. Those parsers write nothing when no word matches, so a refused word leaves *out as it
    // was.
    bool word(const QJsonObject &o, const char *key, bool (*parse)(const QString &, int *), int *out,
              const QString &message)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isString() || !parse(v.toString(), out))
            return fail(message);
        return true;
    }

    bool text(const QJsonObject &o, const char *key, QString *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isString())
            return fail(QStringLiteral("%1 must be a text.").arg(QLatin1String(key)));
        *out = v.toString();
        return true;
    }

    // An empty text is a null key; anything else must be an input key.
    bool key(const QJsonValue &v, QUuid *out)
    {
        if (!v.isString())
            return fail(QStringLiteral("Layout sources must be input keys."));
        const QString t = v.toString().trimmed();
        // QUuid::fromString answers malformed text with a null key, so a null result from a text
        // that is not empty means it could not be read.
        const QUuid k = t.isEmpty() ? QUuid() : QUuid::fromString(t);
        if (!t.isEmpty() && k.isNull())
            return fail(QStringLiteral("Layout sources must be input keys."));
        *out = k;
        return true;
    }

    bool keys(const QJsonValue &v, QList<QUuid> *out)
    {
        // An absent list counts as success and leaves *out alone, whereas an empty array replaces
        // it with an empty list.
        if (v.isUndefined())
            return true;
        if (!v.isArray())
            return fail(QStringLiteral("Layout sources must be input keys."));
        // Collected apart from *out, so one bad entry cannot leave half a list behind.
        QList<QUuid> read;
        for (const QJsonValue &e : v.toArray()) {
            QUuid k;
            if (!key(e, &k))
                return false;
            read.append(k);
        }
        *out = read;
        return true;
    }

    bool lists(const QJsonValue &v, QList<QList<QUuid>> *out)
    {
        if (v.isUndefined())
            return true;
        if (!v.isArray())
            return fail(QStringLiteral("Material lists must be lists of input keys."));
        QList<QList<QUuid>> read;
        for (const QJsonValue &e : v.toArray()) {
            QList<QUuid> list;
            // Tested here although keys() tests it too, so that the message speaks of lists rather
            // than of single sources.
            if (!e.isArray())
                return fail(QStringLiteral("Material lists must be lists of input keys."));
            if (!keys(e, &list))
                return false;
            read.append(list);
        }
        *out = read;
        return true;
    }

    // Finite numbers; a box rectangle lies inside the 1920x1080 frame.
    bool numbers(const QJsonValue &v, int count, QList<double> *out)
    {
        // Unlike the other helpers this one sets no error: the caller adds the message that fits
        // its member. The count must match exactly.
        if (!v.isArray() || v.toArray().size() != count)
            return false;
        // A failure further on can leave *out partly filled, so callers pass a local list and drop
        // it when the result is false.
        out->clear();
        for (const QJsonValue &e : v.toArray()) {
            if (!e.isDouble() || !std::isfinite(e.toDouble()))
                return false;
            out->append(e.toDouble());
        }
        return true;
    }

    // Reads one box over the defaults of a new LayoutBox. The rect must be present; the other
    // members are optional, but are refused when present with a wrong type or word.
    bool box(const QJsonValue &v, LayoutBox *out)
    {
        if (!v.isObject())
            return fail(QStringLiteral("Each layout box must be a JSON object."));
        const QJsonObject o = v.toObject();
        LayoutBox b;
        if (!word(o, "role", parseLayoutRole, &b.role, QStringLiteral("Box role must be person, material or remote.")))
            return false;
        const QJsonValue rect = o.value(QLatin1String("rect"));
        QList<double> r;
        // numbers() has to come first: it guarantees four entries, and the short circuit keeps
        // r[0] to r[3] from being touched otherwise. [960, 0, 960, 1080] just fits, since 960 +
        // 960 is 1920; starting at x 961 gives 1921 and is refused. A width or height of 0 passes.
        if (!numbers(rect, 4, &r) || r[0] < 0 || r[1] < 0 || r[2] < 0 || r[3] < 0 || r[0] + r[2] > 1920
            || r[1] + r[3] > 1080)
            return fail(QStringLiteral("Box rect must be [x, y, width, height] inside 1920x1080."));
        b.rect = QRectF(r[0], r[1], r[2], r[3]);
        if (!word(o, "fit", parseLayoutFit, &b.fit, QStringLiteral("Box fit must be cover or contain."))
            || !word(o, "focus", parseLayoutFocus, &b.focus, QStringLiteral("Box focus must be face, centre or custom.")))
            return false;
        const QJsonValue point = o.value(QLatin1String("focusPoint"));
        // The point is read and checked whatever the focus word is, so a stored point survives
        // while another focus is chosen.
        if (!point.isUndefined()) {
            QList<double> p;
            if (!numbers(point, 2, &p) || p[0] < 0 || p[0] > 1 || p[1] < 0 || p[1] > 1)
                return fail(QStringLiteral("Box focusPoint must be [x, y] in 0-1."));
            b.focusPoint = QPointF(p[0], p[1]);
        }
        if (!text(o, "person", &b.person) || !flag(o, "nameTag", &b.nameTag) || !flag(o, "border", &b.border))
            return false;
        *out = b;
        return true;
    }

    // Fills a new layout member by member. Some steps depend on their order: the preset must be
    // known before anything else is looked at, and the separate margins profile must follow the
    // style, which can set the same field.
    bool read(Layout *out)
    {
        const QJsonObject &o = m_object;
        Layout l;
        // The preset cannot be left out: a missing or non-text member becomes an empty string here
        // and is refused below.
        const QString preset = o.value(QLatin1String("preset")).toString();
        l.preset = canonicalPresetId(preset);
        if (l.preset.isEmpty())
            return fail(QStringLiteral("Unknown layout preset: %1").arg(preset));
        const QJsonValue style = o.value(QLatin1String("style"));
        // The style text may carry a profile of its own, as in "margins,tall", so both fields are
        // passed.
        if (!style.isUndefined() && (!style.isString() || !parseLayoutStyle(style.toString(), &l.style, &l.marginsProfile)))
            return fail(QStringLiteral("Style must be bleed, card or margins[,standard|tall]."));
        // Read after the style so that it wins: "margins,tall" together with a marginsProfile of
        // "standard" ends as 1, standard. When it is absent, the profile from the style stays.
        if (!word(o, "marginsProfile", parseMarginsProfile, &l.marginsProfile,
                  QStringLiteral("marginsProfile must be auto, standard or tall.")))
            return false;
        if (!integer(o, "gap", 0, 16, &l.gap, QStringLiteral("Layout gap must be 0, 4, 8 or 16.")))
            return false;
        // The call above checks just the ends of the range, so 5 gets through it and is caught
        // here.
        if (l.gap != 0 && l.gap != 4 && l.gap != 8 && l.gap != 16)
            return fail(QStringLiteral("Layout gap must be 0, 4, 8 or 16."));
        const QJsonValue background = o.value(QLatin1String("background"));
        // A missing background, or a missing member inside it, keeps the default of the new
        // layout.
        if (!background.isUndefined()) {
            if (!background.isObject())
                return fail(QStringLiteral("background must be a JSON object."));
            const QJsonObject b = background.toObject();
            if (!word(b, "type", parseLayoutBackground, &l.backgroundType,
                      QStringLiteral("Background must be graphic, blur, studio, solid or none.")))
                return false;
            const QJsonValue input = b.value(QLatin1String("input"));
            if (!input.isUndefined() && !key(input, &l.backgroundInput))
                return false;
            const QJsonValue colour = b.value(QLatin1String("colour"));
            if (!colour.isUndefined()) {
                const QString name = colour.toString().trimmed();
                const QColor c = QColor::fromString(name);
                // toString() turns a value that is not text into an empty name, which would pass
                // as "no colour"; the isString() test prevents that.
                if (!colour.isString() || (!name.isEmpty() && !c.isValid()))
                    return fail(QStringLiteral("Background colour must be #rrggbb or empty."));
                // Rebuilding from the three channels drops any transparency: "#80ff0000" becomes
                // plain ff0000. An empty name gives an invalid QColor, which layoutToJson writes
                // as an empty text again.
                l.backgroundColour = name.isEmpty() ? QColor() : QColor(c.red(), c.green(), c.blue());
            }
        }
        // The chain stops at the first member that fails, so the error names the earliest one in
        // this order. Each helper returns true for an absent member.
        if (!word(o, "framing", parseLayoutFraming, &l.framing, QStringLiteral("Framing must be MCU, MS or CU."))
            || !flag(o, "nameTags", &l.nameTags)
            || !word(o, "tagRule", parseNameTagRule, &l.tagRule, QStringLiteral("tagRule must be auto, always or timed."))
            || !integer(o, "tagSeconds", 1, 3600, &l.tagSeconds, QStringLiteral("tagSeconds must be 1-3600."))
            || !flag(o, "divider", &l.divider)
            || !word(o, "enter", parseEnterMotion, &l.enter, QStringLiteral("enter must be grow or slide."))
            || !word(o, "exit", parseExitMotion, &l.exit, QStringLiteral("exit must be shrink or slide."))
            || !integer(o, "duration", 0, 10000, &l.duration, QStringLiteral("duration must be 0-10000 ms."))
            || !integer(o, "materialFade", 0, 10000, &l.materialFade,
                        QStringLiteral("materialFade must be 0-10000 ms.")))
            return false;
        const QJsonValue boxes = o.value(QLatin1String("boxes"));
        if (!boxes.isUndefined()) {
            if (!boxes.isArray())
                return fail(QStringLiteral("boxes must be a JSON array."));
            if (boxes.toArray().size() > kMaxBoxes)
                return fail(QStringLiteral("A layout has at most %1 boxes.").arg(kMaxBoxes));
            // Array order matters: activeLayoutBoxes uses a box's index as its layer slot.
            for (const QJsonValue &v : boxes.toArray()) {
                LayoutBox b;
                if (!box(v, &b))
                    return false;
                l.boxes.append(b);
            }
        }
        // The four source lists are independent of the boxes; their lengths are not compared with
        // the number of boxes.
        if (!keys(o.value(QLatin1String("people")), &l.people) || !keys(o.value(QLatin1String("material")), &l.material)
            || !lists(o.value(QLatin1String("peopleLists")), &l.peopleLists)
            || !lists(o.value(QLatin1String("materialLists")), &l.materialLists))
            return false;
        *out = l;
        return true;
    }

private:
    // Refers to the object given to the constructor, which readLayoutJson keeps alive for the
    // whole read.
    const QJsonObject &m_object;
};

} // namespace

// Writes every member even when it equals the default, so stored layouts keep their values if the
// defaults change. The word functions replace an option number outside its table by the table's
// first word, so the result holds words that the reader accepts.
QJsonObject layoutToJson(const Layout &layout)
{
    QJsonObject object;
    object.insert(QLatin1String("preset"), layout.preset);
    object.insert(QLatin1String("style"), layoutStyleKey(layout.style));
    object.insert(QLatin1String("marginsProfile"), marginsProfileKey(layout.marginsProfile));
    object.insert(QLatin1String("gap"), layout.gap);
    QJsonObject background;
    background.insert(QLatin1String("type"), layoutBackgroundKey(layout.backgroundType));
    background.insert(QLatin1String("input"),
                      layout.backgroundInput.isNull() ? QString() : layout.backgroundInput.toString(QUuid::WithoutBraces));
    // name() gives #rrggbb without transparency, the form the reader reduces colours to; an
    // invalid colour, meaning none is set, becomes an empty text.
    background.insert(QLatin1String("colour"), layout.backgroundColour.isValid() ? layout.backgroundColour.name() : QString());
    object.insert(QLatin1String("background"), background);
    object.insert(QLatin1String("framing"), layoutFramingKey(layout.framing));
    object.insert(QLatin1String("nameTags"), layout.nameTags);
    object.insert(QLatin1String("tagRule"), nameTagRuleKey(layout.tagRule));
    object.insert(QLatin1String("tagSeconds"), layout.tagSeconds);
    object.insert(QLatin1String("divider"), layout.divider);
    object.insert(QLatin1String("enter"), enterMotionKey(layout.enter));
    object.insert(QLatin1String("exit"), exitMotionKey(layout.exit));
    object.insert(QLatin1String("duration"), layout.duration);
    int speakers = 0;
    QJsonArray boxes;
    for (const LayoutBox &b : layout.boxes) {
        // Role 1 is material, so person and remote boxes count: person, material, remote gives 2.
        // The total is derived from the roles, and Reader::read takes no value from it.
        speakers += b.role != 1 ? 1 : 0;
        QJsonObject box;
        box.insert(QLatin1String("role"), layoutRoleKey(b.role));
        // Same order as Reader::box expects: x, y, width, height.
        box.insert(QLatin1String("rect"), QJsonArray{b.rect.x(), b.rect.y(), b.rect.width(), b.rect.height()});
        box.insert(QLatin1String("fit"), layoutFitKey(b.fit));
        box.insert(QLatin1String("focus"), layoutFocusKey(b.focus));
        box.insert(QLatin1String("focusPoint"), QJsonArray{b.focusPoint.x(), b.focusPoint.y()});
        box.insert(QLatin1String("person"), b.person);
        box.insert(QLatin1String("nameTag"), b.nameTag);
        box.insert(QLatin1String("border"), b.border);
        boxes.append(box);
    }
    object.insert(QLatin1String("speakers"), speakers);
    object.insert(QLatin1String("boxes"), boxes);
    object.insert(QLatin1String("people"), keysToJson(layout.people));
    object.insert(QLatin1String("material"), keysToJson(layout.material));
    QJsonArray peopleLists;
    // An empty inner list is still written, as an empty array, so list positions survive the round
    // trip.
    for (const QList<QUuid> &list : layout.peopleLists)
        peopleLists.append(keysToJson(list));
    object.insert(QLatin1String("peopleLists"), peopleLists);
    QJsonArray materialLists;
    for (const QList<QUuid> &list : layout.materialLists)
        materialLists.append(keysToJson(list));
    object.insert(QLatin1String("materialLists"), materialLists);
    object.insert(QLatin1String("materialFade"), layout.materialFade);
    return object;
}

bool readLayoutJson(const QJsonObject &object, Layout &layout, QString *error)
{
    Reader reader(object);
    Layout read;
    // The caller may pass a null error to go without the message; the refusal itself is still
    // reported by the return value.
    if (!reader.read(&read)) {
        if (error)
            *error = reader.error;
        return false;
    }
    layout = read;
    return true;
}

} // namespace kelm::news
