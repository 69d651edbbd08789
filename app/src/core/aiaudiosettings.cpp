/*
 * Turns the AI audio settings text into values and back, and finds background-music kinds by id or
 * name. Reading starts from the defaults and overwrites a field only with a usable value, so a
 * partial or damaged text still gives complete settings. The built-in table supplies the default
 * list, the levels of built-in kinds and their labels. cachedSettings puts a per-thread copy in
 * front of the parser for frequent callers.
 */
#include "core/aiaudiosettings.h"

#include "core/settings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>

namespace kelm::AiAudio {

namespace {

// The row order is the order of the default list. The numbers are idleLu, gapLu and duck, so
// "entrance" aims at 0 LU, stays 10 LU below speech and ducks to 40 percent. Pointers to rows are
// handed out, so the table must stay constant.
const std::array<BuiltinBgm, 6> builtins{{
    {"background", QT_TRANSLATE_NOOP("kelm::AiAudio", "배경음악"), "Background music", -6, 18, 20},
    {"preshow", QT_TRANSLATE_NOOP("kelm::AiAudio", "식전음악"), "Pre-show music", -3, 15, 25},
    {"opening", QT_TRANSLATE_NOOP("kelm::AiAudio", "개회음악"), "Opening music", 0, 12, 30},
    {"entrance", QT_TRANSLATE_NOOP("kelm::AiAudio", "입장음악"), "Entrance music", 0, 10, 40},
    {"award", QT_TRANSLATE_NOOP("kelm::AiAudio", "시상음악"), "Award music", 0, 12, 30},
    {"closing", QT_TRANSLATE_NOOP("kelm::AiAudio", "폐회음악"), "Closing music", 0, 12, 30},
}};

// An id outside the table keeps the initialisers of BgmEntry: idleLu -3, gapLu 15, duck 30.
BgmEntry defaultEntry(const QString &id)
{
    BgmEntry e;
    e.id = id;
    if (const BuiltinBgm *b = findBuiltinBgm(id)) {
        e.idleLu = b->idleLu;
        e.gapLu = b->gapLu;
        e.duck = b->duck;
    }
    return e;
}

// A missing key or a value that is not a number leaves the field as it was; a number out of range
// is moved to the nearest limit.
void readDouble(const QJsonObject &o, const char *key, double &field, double low, double high)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble())
        field = clampFinite(v.toDouble(), low, high);
}

// A number that is not whole keeps the default.
template <typename Int>
void readInt(const QJsonObject &o, const char *key, Int &field, int low, int high)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return;
    // 2.5 is ignored, while 1e9 for downMs becomes 20000. Clamping happens while the value is
    // still a double, so the cast to Int cannot overflow.
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d))
        return;
    field = Int(std::clamp(d, double(low), double(high)));
}

BgmEntry readEntry(const QJsonObject &o, const QString &id)
{
    BgmEntry e = defaultEntry(id);
    // Built-in kinds take these two levels from the table even when the text holds others; toJson
    // leaves them out for the same reason.
    if (!findBuiltinBgm(id)) {
        readDouble(o, "idleLu", e.idleLu, -30, 6);
        readDouble(o, "gapLu", e.gapLu, 0, 40);
    }
    e.name = o.value(QLatin1String("name")).toString().trimmed();
    e.fixedMode = o.value(QLatin1String("mode")).toString() == QLatin1String("fixed");
    readInt(o, "intent", e.intent, -2, 2);
    readDouble(o, "minDb", e.minDb, -60, 0);
    readDouble(o, "maxDb", e.maxDb, 0, 12);
    readDouble(o, "normal", e.normal, 0, 100);
    // normal must be read before duck, as it is duck's upper limit. With normal 20 and no stored
    // duck, the default 30 drops to 20; a stored duck of 50 would also end at 20.
    e.duck = std::min(e.duck, e.normal);
    readDouble(o, "duck", e.duck, 0, e.normal);
    readInt(o, "downMs", e.downMs, 50, 20000);
    readInt(o, "holdMs", e.holdMs, 0, 30000);
    readInt(o, "upMs", e.upMs, 50, 30000);
    return e;
}

} // namespace

const BuiltinBgm *findBuiltinBgm(const QString &id)
{
    for (const BuiltinBgm &b : builtins) {
        if (id == QLatin1String(b.id))
            return &b;
    }
    return nullptr;
}

double clampFinite(double value, double low, double high)
{
    // std::clamp would let a NaN through, since comparisons with it are false.
    if (!std::isfinite(value))
        return low;
    return std::clamp(value, low, high);
}

QString BgmEntry::displayName() const
{
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    // The label is translated on each call, so the shown name follows the translation in use at
    // that moment.
    if (const BuiltinBgm *b = findBuiltinBgm(id))
        return QCoreApplication::translate("kelm::AiAudio", b->label);
    return id;
}

Settings::Settings()
{
    for (const BuiltinBgm &b : builtins)
        bgm << defaultEntry(QLatin1String(b.id));
}

Settings Settings::fromJson(const QString &text)
{
    Settings s;
    if (text.trimmed().isEmpty())
        return s;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    const QJsonObject o = doc.isObject() ? doc.object() : QJsonObject();
    // Malformed text, a top-level array and an empty object all end here with the defaults.
    if (o.isEmpty())
        return s;
    readDouble(o, "targetLufs", s.targetLufs, -30, -10);
    const QJsonValue automix = o.value(QLatin1String("automix"));
    if (automix.isBool())
        s.automix = automix.toBool();
    // A present "bgm" key replaces the whole default list, so an empty array leaves no kinds and
    // built-in ones are not added back. Without the key the six defaults stay.
    if (o.contains(QLatin1String("bgm"))) {
        s.bgm.clear();
        const QJsonArray list = o.value(QLatin1String("bgm")).toArray();
        for (const QJsonValue &v : list) {
            const QJsonObject e = v.toObject();
            const QString id = e.value(QLatin1String("id")).toString().trimmed();
            // Ids are unique within the list: the first entry with an id wins and later ones are
            // dropped. A list value that is not an object has no id and is skipped too.
            if (id.isEmpty() || s.findEntry(id))
                continue;
            s.bgm << readEntry(e, id);
        }
    }
    return s;
}

QString Settings::toJson() const
{
    QJsonArray list;
    for (const BgmEntry &e : bgm) {
        QJsonObject o;
        o.insert(QLatin1String("id"), e.id);
        if (!e.name.isEmpty())
            o.insert(QLatin1String("name"), e.name);
        o.insert(QLatin1String("mode"), e.fixedMode ? QLatin1String("fixed") : QLatin1String("auto"));
        if (!findBuiltinBgm(e.id)) {
            o.insert(QLatin1String("idleLu"), e.idleLu);
            o.insert(QLatin1String("gapLu"), e.gapLu);
        }
        o.insert(QLatin1String("intent"), e.intent);
        o.insert(QLatin1String("minDb"), e.minDb);
        o.insert(QLatin1String("maxDb"), e.maxDb);
        o.insert(QLatin1String("normal"), e.normal);
        o.insert(QLatin1String("duck"), e.duck);
        o.insert(QLatin1String("downMs"), e.downMs);
        o.insert(QLatin1String("holdMs"), e.holdMs);
        o.insert(QLatin1String("upMs"), e.upMs);
        list << o;
    }
    QJsonObject root;
    root.insert(QLatin1String("targetLufs"), targetLufs);
    root.insert(QLatin1String("automix"), automix);
    root.insert(QLatin1String("bgm"), list);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

// The pointer leads into bgm and is valid only until the list changes.
const BgmEntry *Settings::findEntry(const QString &id) const
{
    for (const BgmEntry &e : bgm) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

BgmEntry Settings::entryFor(const QString &id) const
{
    if (const BgmEntry *e = findEntry(id))
        return *e;
    return defaultEntry(id);
}

QString Settings::resolveBgmId(const QString &text) const
{
    const QString t = text.trimmed();
    // Without this an empty text would match the first entry that has no custom name.
    if (t.isEmpty())
        return QString();
    const auto same = [&](const QString &other) { return other.compare(t, Qt::CaseInsensitive) == 0; };
    // Ids and names in use are tried over the whole list before the built-in labels. If "opening"
    // is renamed "Intro" and another kind is called "Opening music", that text finds the other
    // kind.
    for (const BgmEntry &e : bgm) {
        const QString shown = e.displayName();
        if (same(e.id) || same(e.name) || (!shown.isEmpty() && same(shown)))
            return e.id;
    }
    // A renamed built-in kind can still be found by its translated, source or English label.
    for (const BgmEntry &e : bgm) {
        const BuiltinBgm *b = findBuiltinBgm(e.id);
        if (b && (same(QCoreApplication::translate("kelm::AiAudio", b->label)) || same(QString::fromUtf8(b->label))
                  || same(QLatin1String(b->englishLabel))))
            return e.id;
    }
    return QString();
}

Settings cachedSettings(const kelm::Settings &settings)
{
    struct Slot
    {
        bool valid = false;
        QString text;
        Settings parsed;
    };
    // One slot per thread needs no lock. The caller gets a copy, so changing it does not alter the
    // cached settings.
    thread_local Slot slot;
    if (!slot.valid || slot.text != settings.audioAi) {
        slot.parsed = Settings::fromJson(settings.audioAi);
        slot.text = settings.audioAi;
        slot.valid = true;
    }
    return slot.parsed;
}

} // namespace kelm::AiAudio
