/*
 * Converts activator definitions between JSON and ActivatorDef, and a state value into the MIDI
 * messages that light a controller. Settings text and imported files both pass through
 * activatorsFromArray, so bad fields are repaired alike; parseActivators swallows a malformed
 * document, while importActivatorsFile reports it. Export goes through activatorsToJson, which
 * drops definitions marked inPreset, so the exporter first clears that mark on its own copy. The
 * event and type lists are built on first use and then shared by reference.
 */
#include "control/activatordefs.h"

#include "api/activators.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace kelm {
namespace {

constexpr qint64 activatorFileLimit = 4 * 1024 * 1024;

// An absent key and a value of the wrong type both give the fallback; an empty string that is
// present is kept.
QString stringOr(const QJsonObject &object, const char *key, const QString &fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

// A whole JSON number bounded to low..high; the fallback for anything else.
int wholeOr(const QJsonObject &object, const char *key, int fallback, int low, int high)
{
    const QJsonValue value = object.value(QLatin1String(key));
    double number = fallback;
    // A fraction is refused rather than rounded: 3.5 gives the fallback.
    if (value.isDouble() && std::isfinite(value.toDouble()) && value.toDouble() == std::floor(value.toDouble()))
        number = value.toDouble();
    // Clamping comes before the cast because converting a double outside the range of int is
    // undefined. A channel of 200 becomes 16.
    return int(std::clamp(number, double(low), double(high)));
}

QList<ActivatorDef> activatorsFromArray(const QJsonArray &array)
{
    QList<ActivatorDef> list;
    list.reserve(array.size());
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject(); // not an object: every default
        ActivatorDef def;
        // The fresh definition's own value is the fallback, so a missing text keeps the default
        // ActivatorDef declares.
        def.event = stringOr(object, "event", def.event);
        def.input = stringOr(object, "input", def.input);
        // Only a JSON true counts; 1 or "true" reads as false.
        const QJsonValue byNumber = object.value(QLatin1String("inputByNumber"));
        def.inputByNumber = byNumber.isBool() && byNumber.toBool();
        def.control = stringOr(object, "control", def.control);
        def.channel = wholeOr(object, "channel", 1, 1, 16);
        def.noteFrom = wholeOr(object, "noteFrom", 0, 0, 127);
        // noteFrom is already read and bounded here, so noteFrom 60 without a noteTo gives the
        // single note 60. A noteTo below noteFrom is kept, since activatorMessages accepts either
        // direction.
        def.noteTo = wholeOr(object, "noteTo", def.noteFrom, 0, 127);
        def.type = stringOr(object, "type", def.type);
        def.device = stringOr(object, "device", def.device);
        list << def;
    }
    return list;
}

} // namespace

QList<ActivatorDef> parseActivators(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // A syntax error gives a null document, which is no array, so broken text ends like a
    // top-level object: as an empty list.
    return document.isArray() ? activatorsFromArray(document.array()) : QList<ActivatorDef>();
}

QString activatorsToJson(const QList<ActivatorDef> &list)
{
    QJsonArray array;
    for (const ActivatorDef &def : list) {
        // The mark itself is not written either, so a definition read back has the default
        // inPreset.
        if (def.inPreset)
            continue;
        array.append(QJsonObject{{QStringLiteral("event"), def.event},
                                 {QStringLiteral("input"), def.input},
                                 {QStringLiteral("inputByNumber"), def.inputByNumber},
                                 {QStringLiteral("control"), def.control},
                                 {QStringLiteral("channel"), def.channel},
                                 {QStringLiteral("noteFrom"), def.noteFrom},
                                 {QStringLiteral("noteTo"), def.noteTo},
                                 {QStringLiteral("type"), def.type},
                                 {QStringLiteral("device"), def.device}});
    }
    // Without this an empty list would be stored as "[]".
    if (array.isEmpty())
        return {};
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace kelm

namespace kelm::control {
namespace {

// The dialog lists the per-input names family by family; the state names keep the query's order.
int eventFamilyRank(const QString &name)
{
    // Longer prefixes first, so that "InputPreviewMix2" is not taken for "InputPreview".
    static const std::pair<const char *, int> families[] = {
        {"InputPreviewMix", 3}, {"InputPreview", 2},    {"InputMix", 1},         {"InputPlaying", 4},
        {"InputVolume", 5},     {"InputHeadphones", 6}, {"InputAudio", 7},       {"InputSolo", 8},
        {"InputMasterAudio", 9}, {"InputBus", 10},      {"InputDynamic", 11},    {"Overlay", 12},
        {"Input", 0},
    };
    // The first matching prefix wins, not the lowest rank. The bare "Input" must stay last, or it
    // would take every name that begins with it.
    for (const auto &[prefix, rank] : families) {
        if (name.startsWith(QLatin1String(prefix)))
            return rank;
    }
    // The 13 families use ranks 0 to 12, so 13 places all other names after them.
    return int(std::size(families));
}

} // namespace

const QStringList &activatorEvents()
{
    static const QStringList events = [] {
        QList<ActivatorName> names = activatorTable();
        // Names of one family compare equal, and the stable sort keeps them in the order of
        // activatorTable.
        std::stable_sort(names.begin(), names.end(), [](const ActivatorName &a, const ActivatorName &b) {
            return eventFamilyRank(a.name) < eventFamilyRank(b.name);
        });
        QStringList list{QStringLiteral("None"), QStringLiteral("Default")};
        for (const ActivatorName &name : std::as_const(names))
            list << name.name;
        return list;
    }();
    return events;
}

// activatorMessages looks for "Off", "Fader", "Encoder Ring" and "Pitch Meter" in these texts, so
// rewording an entry can change what it sends.
const QStringList &activatorTypes()
{
    static const QStringList types = {
        QStringLiteral("Off"),
        QStringLiteral("Button LED"),
        QStringLiteral("Fader"),
        QStringLiteral("AKAI APCmini Square LED"),
        QStringLiteral("AKAI APCmini Circle LED"),
        QStringLiteral("AKAI APC40 MKII LED"),
        QStringLiteral("Behringer CMD LED Button"),
        QStringLiteral("Behringer CMD Encoder Ring"),
        QStringLiteral("Behringer CMD Pitch Meter"),
        QStringLiteral("Novation LED Button"),
        QStringLiteral("Novation Launchpad MK2 LED"),
        QStringLiteral("Numark ORBIT"),
        QStringLiteral("StreamDeck"),
        QStringLiteral("X-Keys Button LED"),
    };
    return types;
}

// ControlHub::activatorValue uses this to decide whether an input number is appended to the event
// name.
bool activatorEventTakesInput(const QString &event)
{
    return event.startsWith(QLatin1String("Input")) || event.startsWith(QLatin1String("Overlay"));
}

QList<midi::Message> activatorMessages(const QString &control, int channel, int from, int to,
                                       const QString &type, double value)
{
    QList<midi::Message> messages;
    if (type == QLatin1String("Off"))
        return messages;
    const bool scaled = type == QLatin1String("Fader") || type.contains(QLatin1String("Encoder Ring")) ||
                        type.contains(QLatin1String("Pitch Meter"));
    // The on/off kinds have no middle: 0.2 gives 127, while zero, negative values and NaN give 0.
    int level = value > 0 ? 127 : 0;
    // A value that is not finite becomes 0 first, since NaN would survive the clamp and cannot be
    // cast to int. 0.5 gives 63.5, which rounds to 64.
    if (scaled)
        level = int(std::round(std::clamp(std::isfinite(value) ? value : 0.0, 0.0, 1.0) * 127.0));
    midi::Message message;
    // Any other control text, even an empty one, means a note. A dark light is therefore a NoteOn
    // with value 0, not a NoteOff.
    message.kind = control.compare(QLatin1String("ControlChange"), Qt::CaseInsensitive) == 0 ? midi::ControlChange
                                                                                               : midi::NoteOn;
    message.channel = std::clamp(channel, 1, 16);
    message.value = level;
    // The ends may come in either order: from 62 to 60 gives 60, 61 and 62, all with the same
    // level.
    for (int n = std::min(from, to); n <= std::max(from, to); ++n) {
        message.data1 = std::clamp(n, 0, 127);
        messages << message;
    }
    return messages;
}

bool exportActivatorsFile(const QString &path, QList<ActivatorDef> list, QString *error)
{
    // The list is the caller's by value, so clearing the mark here leaves the original definitions
    // alone.
    for (ActivatorDef &def : list)
        def.inPreset = false;
    QSaveFile file(path);
    // QSaveFile replaces the target only in commit, so a failure leaves an existing file as it
    // was. An empty list writes zero bytes and still succeeds.
    if (!file.open(QIODevice::WriteOnly) || file.write(activatorsToJson(list).toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("Activators", "파일을 쓸 수 없습니다.");
        return false;
    }
    return true;
}

bool importActivatorsFile(const QString &path, QList<ActivatorDef> *list, QString *error)
{
    const QString name = QFileInfo(path).fileName();
    // The calls below mark their literals for the translation tools; the lookup happens here, and
    // %1 becomes the file name without its folder.
    const auto refuse = [&](const char *text) {
        if (error)
            *error = QCoreApplication::translate("Activators", text).arg(name);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > activatorFileLimit)
        return refuse(QT_TRANSLATE_NOOP("Activators", "파일을 읽을 수 없습니다: %1"));
    // Asking for one byte more than the limit lets the size test below notice a file that grew
    // after the first check.
    const QByteArray bytes = file.read(activatorFileLimit + 1);
    if (bytes.trimmed().isEmpty())
        return refuse(QT_TRANSLATE_NOOP("Activators", "이 파일에는 액티베이터가 없습니다: %1"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (bytes.size() > activatorFileLimit || parseError.error != QJsonParseError::NoError || !document.isArray())
        return refuse(QT_TRANSLATE_NOOP("Activators", "액티베이터 파일이 아닙니다: %1"));
    const QList<ActivatorDef> read = activatorsFromArray(document.array());
    // Each element yields a definition, so only "[]" is refused here; "[5]" imports one definition
    // with defaults.
    if (read.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("Activators", "이 파일에는 액티베이터가 없습니다: %1"));
    *list = read;
    return true;
}

} // namespace kelm::control
