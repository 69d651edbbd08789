/*
 * Turns engine state into the text values that panels ask for by activator name. A fixed name
 * table drives everything: a single query looks its name up there, and a snapshot walks the whole
 * table, giving one value per global name and one per input for the others. The tracker keeps the
 * last snapshot and compares it with a new one at each poll, so that only changed values become
 * lines. That comparison relies on the snapshot keeping the values of one name together, in table
 * order and then input order. Nothing here writes to the engine.
 */
#include "api/activators.h"

#include "api/tcpapiserver.h"
#include "core/busnames.h"
#include "core/engine.h"
#include "core/valueparsing.h"

#include <QHash>

#include <algorithm>

namespace kelm {

namespace {

// These counts fix which names exist in the table, not what the engine has. A name whose channel
// or slot lies beyond the engine's own count stays valid and reads as 0, because the lookups below
// check the range themselves.
constexpr int activatorOverlayNames = 8;
constexpr int activatorDynamicNames = 4;
constexpr int activatorFirstMix = 2;
constexpr int activatorLastMix = 16;

// The range test must come first: callers pass whatever the letter lookup returned, and a true
// result is what allows them to index the bus array or shift a mask bit.
bool activatorBusEnabled(const Engine &engine, int bus)
{
    return bus >= 1 && bus <= audio::busCount && audio::isBusDeviceAssigned(engine.settings(), bus);
}

// The number after a fixed prefix, or 0 when the rest is not a plain decimal number.
int activatorSuffixNumber(const QString &name, const QString &prefix)
{
    // Channels and slots count from 1, so 0 can stand for "no match". "Overlay3" with the prefix
    // "Overlay" gives 3, while "OverlayX" gives 0. A negative number passes through here and is
    // turned down by the range checks of the callers.
    if (!name.startsWith(prefix))
        return 0;
    bool ok = false;
    const int n = name.mid(prefix.size()).toInt(&ok);
    return ok ? n : 0;
}

// The slot holds text, not a key, so it is resolved anew at each call and follows later changes of
// the inputs. An empty slot, a blank one or a slot number out of range gives a null id, which
// callers read as "no input".
QUuid activatorDynamicInput(const Engine &engine, int slot)
{
    if (slot < 1 || slot > dynamicSlotCount)
        return {};
    const QString text = engine.state().dynamicInputs[size_t(slot - 1)].trimmed();
    return text.isEmpty() ? QUuid() : engine.resolveInput(text);
}

// Only state 1 counts as on program; in any other state the channel reads as empty even though it
// still has an input assigned.
QUuid activatorOverlayOnProgram(const Engine &engine, int channel)
{
    if (channel < 1 || channel > overlayChannelCount)
        return {};
    const OverlayChannel &overlay = engine.state().overlays[size_t(channel - 1)];
    return overlay.state == 1 ? overlay.input : QUuid();
}

// What one per-input activator reads, worked out once per name: a snapshot of many inputs then
// compares keys and flags only.
struct InputActivatorProbe
{
    // Off is the kind of a name that has no value per input, such as the secondary-mix names; it
    // reads as 0 for every input.
    enum Kind { Off, Program, Preview, Playing, Volume, Headphones, Audio, Solo, MasterAudio, RoleInput, Bus };
    Kind kind = Off;
    QUuid role;         // RoleInput: the input on the overlay channel or in the dynamic slot
    quint32 busBit = 0; // Bus: the input's bus-mask bit, 0 while the bus has no device
};

InputActivatorProbe inputActivatorProbe(const Engine &engine, const QString &name)
{
    using Probe = InputActivatorProbe;
    // These names are compared whole, so "Input" does not swallow the longer names that start with
    // it, and the order of the entries does not matter.
    static const std::pair<const char *, Probe::Kind> plain[] = {
        {"Input", Probe::Program},       {"InputPreview", Probe::Preview},   {"InputPlaying", Probe::Playing},
        {"InputVolume", Probe::Volume},  {"InputHeadphones", Probe::Headphones}, {"InputAudio", Probe::Audio},
        {"InputSolo", Probe::Solo},      {"InputMasterAudio", Probe::MasterAudio},
    };
    Probe probe;
    for (const auto &[text, kind] : plain) {
        if (name == QLatin1String(text)) {
            probe.kind = kind;
            return probe;
        }
    }
    // The names with a number or a letter in them are taken apart only after the plain ones have
    // failed. A suffix of 0 falls through to the next test, and a name that fits none keeps the
    // kind Off.
    if (const int channel = activatorSuffixNumber(name, QStringLiteral("Overlay"))) {
        probe.kind = Probe::RoleInput;
        probe.role = activatorOverlayOnProgram(engine, channel);
    } else if (const int slot = activatorSuffixNumber(name, QStringLiteral("InputDynamic"))) {
        probe.kind = Probe::RoleInput;
        probe.role = activatorDynamicInput(engine, slot);
    } else if (name.startsWith(QLatin1String("InputBus")) && name.endsWith(QLatin1String("Audio")) && name.size() == 14) {
        // "InputBus" has 8 characters and "Audio" has 5, so the bus letter is the one at index 8
        // of a 14-character name.
        const int bus = audio::busIndexFromLetter(name.mid(8, 1));
        probe.kind = Probe::Bus;
        // The bit position is the bus number itself, so bus 1 tests the mask value 2 and bit 0 is
        // not used here. The enabled check also keeps the shift within a valid range.
        probe.busBit = activatorBusEnabled(engine, bus) ? 1u << bus : 0u;
    }
    return probe;
}

// Turns the prepared probe into the text for one input, without looking at the name again. The
// probe must come from the same engine state as the input, since its role and bus bit were worked
// out earlier.
QString inputActivatorText(const InputActivatorProbe &probe, const SwitcherState &state, const InputItem &input)
{
    using Probe = InputActivatorProbe;
    switch (probe.kind) {
    case Probe::Program:
        // Without the null test, an input that has no key would read as on air whenever the output
        // is empty, since two null ids are equal.
        return oneZeroText(!input.key.isNull() && input.key == state.output);
    case Probe::Preview:
        return oneZeroText(!input.key.isNull() && input.key == state.preview);
    case Probe::Playing:
        return oneZeroText(input.playing);
    case Probe::Volume:
        return levelText(input.volume);
    case Probe::Headphones:
        return levelText(input.headphonesVolume);
    case Probe::Audio:
        return oneZeroText(input.hasAudio && !input.muted);
    case Probe::Solo:
        return oneZeroText(input.solo);
    case Probe::MasterAudio:
        return oneZeroText(input.toMaster);
    case Probe::RoleInput:
        return oneZeroText(!probe.role.isNull() && probe.role == input.key);
    case Probe::Bus:
        return oneZeroText(probe.busBit != 0 && (input.busMask & probe.busBit));
    case Probe::Off:
        break;
    }
    return oneZeroText(false);
}

// Snapshot texts mostly share their data (the table's names, the "0" and "1" literals): equal
// data needs no comparison of characters.
bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

// The order here is the order of the snapshot and so of the pushed lines. Apart from the buses
// there are 8 + 8 + 4 + 15 + 15 + 3 + 11 = 64 names, and each bus adds three, so the 85 reserved
// fit seven buses. A name added here also needs a branch in the value functions, or it reads as 0.
QList<ActivatorName> buildActivatorTable()
{
    QList<ActivatorName> table;
    table.reserve(85);
    const auto add = [&table](const QString &name, bool perInput) { table.append({name, perInput}); };
    for (const char *name : {"Input", "InputPreview", "InputPlaying", "InputVolume", "InputHeadphones",
                             "InputAudio", "InputSolo", "InputMasterAudio"})
        add(QLatin1String(name), true);
    for (int bus = 1; bus <= audio::busCount; ++bus)
        add(QStringLiteral("InputBus%1Audio").arg(audio::busLetter(bus)), true);
    for (int n = 1; n <= activatorOverlayNames; ++n)
        add(QStringLiteral("Overlay%1").arg(n), true);
    for (int n = 1; n <= activatorDynamicNames; ++n)
        add(QStringLiteral("InputDynamic%1").arg(n), true);
    for (int n = activatorFirstMix; n <= activatorLastMix; ++n)
        add(QStringLiteral("InputMix%1").arg(n), true);
    for (int n = activatorFirstMix; n <= activatorLastMix; ++n)
        add(QStringLiteral("InputPreviewMix%1").arg(n), true);
    for (const char *name : {"MasterVolume", "MasterHeadphones", "MasterAudio"})
        add(QLatin1String(name), false);
    for (int bus = 1; bus <= audio::busCount; ++bus)
        add(QStringLiteral("Bus%1Volume").arg(audio::busLetter(bus)), false);
    for (int bus = 1; bus <= audio::busCount; ++bus)
        add(QStringLiteral("Bus%1Audio").arg(audio::busLetter(bus)), false);
    for (const char *name : {"FadeToBlack", "Recording", "Streaming", "External", "Fullscreen", "MultiCorder",
                             "ReplayLive", "ReplayChannelAB", "ReplayChannelA", "ReplayChannelB",
                             "ReplayQuadMode"})
        add(QLatin1String(name), false);
    return table;
}

const QList<ActivatorName> &activatorTable()
{
    // Built at the first call and never changed after that, so pointers and references to its
    // entries stay valid for the whole run; activatorReply keeps such a pointer.
    static const QList<ActivatorName> table = buildActivatorTable();
    return table;
}

QString oneZeroText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Values outside 0 to 100 are clamped, so 150 gives "1" and -5 gives "0". Seven digits hide the
// rounding noise of single precision: 33.3 becomes "0.333" and 50 becomes "0.5".
QString levelText(double percent)
{
    const float level = float(qBound(0.0, percent / 100.0, 1.0));
    // The common levels without formatting: a snapshot asks for two per input.
    if (level == 1.0f)
        return QStringLiteral("1");
    if (level == 0.0f)
        return QStringLiteral("0");
    return QString::number(double(level), 'g', 7);
}

QString replayActivatorValue(const Engine &engine, const QString &name)
{
    const ReplayState &replay = engine.state().replay;
    // Without a replay input every replay name reads 0, whatever the other replay fields still
    // hold.
    if (!replay.hasInput)
        return oneZeroText(false);
    if (name == QLatin1String("ReplayLive"))
        return oneZeroText(replay.live);
    if (name == QLatin1String("ReplayChannelAB"))
        return oneZeroText(replay.channelMode == QLatin1String("AB"));
    if (name == QLatin1String("ReplayChannelA"))
        return oneZeroText(replay.channelMode == QLatin1String("A"));
    if (name == QLatin1String("ReplayChannelB"))
        return oneZeroText(replay.channelMode == QLatin1String("B"));
    if (name == QLatin1String("ReplayQuadMode"))
        return oneZeroText(replay.quadMode);
    return oneZeroText(false);
}

// Expects a name spelled as in the table, since the comparisons are case-sensitive; activatorReply
// passes the table's own spelling for this reason. A name that matches nothing reads as 0.
QString globalActivatorValue(const Engine &engine, const QString &name)
{
    const SwitcherState &state = engine.state();
    if (name == QLatin1String("MasterVolume"))
        return levelText(state.masterVolume);
    if (name == QLatin1String("MasterHeadphones"))
        return levelText(state.headphonesVolume);
    if (name == QLatin1String("MasterAudio"))
        return oneZeroText(!state.masterMuted);
    if (name == QLatin1String("FadeToBlack"))
        return oneZeroText(state.fadeToBlack);
    if (name == QLatin1String("Recording"))
        return oneZeroText(state.recording);
    if (name == QLatin1String("Fullscreen"))
        return oneZeroText(state.fullscreen);
    // "BusAAudio" has 9 characters and "BusAVolume" has 10, with the letter at index 3 in both.
    if (name.startsWith(QLatin1String("Bus")) && (name.size() == 9 || name.size() == 10)) {
        const int bus = audio::busIndexFromLetter(name.mid(3, 1));
        // Must stay ahead of the array access: a bus number of 0 would turn into a huge index once
        // 1 is subtracted. A bus without a device reads 0 for its volume as well as its audio.
        if (!activatorBusEnabled(engine, bus))
            return oneZeroText(false);
        const audio::BusState &b = state.mixer.buses[size_t(bus - 1)];
        return name.endsWith(QLatin1String("Volume")) ? levelText(b.volume) : oneZeroText(!b.muted);
    }
    if (name == QLatin1String("Streaming")) {
        // One stream in state 1, 2 or 3 is enough; with no streams at all the result is 0.
        const bool live = std::any_of(state.streams.cbegin(), state.streams.cend(),
                                      [](const StreamChannelState &s) { return s.state >= 1 && s.state <= 3; });
        return oneZeroText(live);
    }
    if (name == QLatin1String("External"))
        return oneZeroText(state.external);
    if (name == QLatin1String("MultiCorder"))
        return oneZeroText(state.multiCorder);
    if (name.startsWith(QLatin1String("Replay")))
        return replayActivatorValue(engine, name);
    return oneZeroText(false);
}

// For a single value only. The snapshot calls the two steps separately, so that the probe is made
// once per name and not once per input.
QString inputActivatorValue(const Engine &engine, const QString &name, const InputItem &input)
{
    return inputActivatorText(inputActivatorProbe(engine, name), engine.state(), input);
}

// Picks the input that a query without a number means: the one on output or preview, on an
// overlay, or in a dynamic slot. Names such as "InputVolume" have no such input and give a null
// id, so their query needs a number.
QUuid activatorRoleInput(const Engine &engine, const QString &name)
{
    const SwitcherState &state = engine.state();
    if (name == QLatin1String("Input"))
        return state.output;
    if (name == QLatin1String("InputPreview"))
        return state.preview;
    if (const int channel = activatorSuffixNumber(name, QStringLiteral("Overlay")))
        return activatorOverlayOnProgram(engine, channel);
    if (const int slot = activatorSuffixNumber(name, QStringLiteral("InputDynamic")))
        return activatorDynamicInput(engine, slot);
    return {};
}

// Answers one query. "input 3" finds the entry "Input" whatever the case and replies "ACTS OK
// Input 3 1" if input 3 is on output, else with a final 0. The name in the reply is the table's
// spelling, not the client's.
QString activatorReply(const Engine &engine, const QString &text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString name = blank < 0 ? text : text.left(blank);
    const QString arg = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    const QString noInput = QStringLiteral("ACTS ER No Input");

    const ActivatorName *entry = nullptr;
    if (!name.isEmpty()) {
        for (const ActivatorName &candidate : activatorTable()) {
            if (candidate.name.compare(name, Qt::CaseInsensitive) == 0) {
                entry = &candidate;
                break;
            }
        }
    }
    // "Default" is not in the table, yet it is answered as a known name without an input rather
    // than as an invalid one.
    if (!entry)
        return name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0
                   ? noInput
                   : QStringLiteral("ACTS ER Invalid Activator");

    int n = 0;
    const bool ok = parseInteger(arg, &n);
    // A negative number is refused for global names too, before the two kinds part.
    if (ok && n < 0)
        return noInput;
    if (entry->perInput) {
        // A missing number, text that is not a number and 0 all lead to the role input. If that is
        // null, n becomes 0 and the reply is "No Input".
        if (!(ok && n > 0)) {
            const QUuid role = activatorRoleInput(engine, entry->name);
            n = role.isNull() ? 0 : engine.inputNumber(role);
        }
        const QUuid *key = n > 0 ? engine.inputKeyAt(n) : nullptr;
        const InputItem *input = key ? engine.findInput(*key) : nullptr;
        if (!input)
            return noInput;
        return QStringLiteral("ACTS OK %1 %2 %3")
            .arg(entry->name, QString::number(n), inputActivatorValue(engine, entry->name, *input));
    }
    const QString value = globalActivatorValue(engine, entry->name);
    // A global value does not depend on the number; a positive one is only echoed, so that
    // "MasterAudio 2" is answered with the 2 in its place.
    if (ok && n > 0)
        return QStringLiteral("ACTS OK %1 %2 %3").arg(entry->name, QString::number(n), value);
    return QStringLiteral("ACTS OK %1 %2").arg(entry->name, value);
}

QList<ActivatorValue> currentActivatorValues(const Engine &engine)
{
    const QList<InputItem> &inputs = engine.state().inputs;
    QList<ActivatorValue> values;
    // Matches the table with seven buses: 3 + 14 + 11 = 28 global names, and 8 + 7 + 8 + 4 = 27
    // per input once the 30 secondary-mix names are left out. It is only a reservation; another
    // count costs a reallocation at most.
    values.reserve(28 + 27 * inputs.size());
    for (const ActivatorName &entry : activatorTable()) {
        if (!entry.perInput) {
            values.append({entry.name, 0, globalActivatorValue(engine, entry.name)});
            continue;
        }
        // The secondary-mix names have no value of their own and are never pushed.
        if (entry.name.startsWith(QLatin1String("InputMix")) || entry.name.startsWith(QLatin1String("InputPreviewMix")))
            continue;
        // Made outside the loop over the inputs, so the name is parsed and its role input resolved
        // once, however many inputs there are.
        const InputActivatorProbe probe = inputActivatorProbe(engine, entry.name);
        for (int i = 0; i < inputs.size(); ++i)
            values.append({entry.name, i + 1, inputActivatorText(probe, engine.state(), inputs.at(i))});
    }
    return values;
}

QString activatorChangeLine(const ActivatorValue &value)
{
    if (value.input == 0)
        return QStringLiteral("ACTS OK %1 %2").arg(value.name, value.value);
    return QStringLiteral("ACTS OK %1 %2 %3").arg(value.name, QString::number(value.input), value.value);
}

// Compares by name and input number, not by input identity: when an input is removed, those behind
// it move up and are compared with whatever held their number before.
QStringList activatorChangeLines(const QList<ActivatorValue> &before, const QList<ActivatorValue> &now)
{
    const auto keyOf = [](const ActivatorValue &v) -> QString {
        QString key = v.name;
        key += QLatin1Char('#');
        key += QString::number(v.input);
        return key;
    };
    // Between pushes the inputs rarely change: then both snapshots list the same activators in
    // the same order and are compared entry by entry, without a lookup table.
    const bool sameOrder = std::equal(before.cbegin(), before.cend(), now.cbegin(), now.cend(),
                                      [](const ActivatorValue &a, const ActivatorValue &b) {
                                          return a.input == b.input && sameText(a.name, b.name);
                                      });
    QHash<QString, QString> old;
    if (!sameOrder) {
        old.reserve(before.size());
        for (const ActivatorValue &v : before)
            old.insert(keyOf(v), v.value);
    }

    QStringList lines;
    qsizetype i = 0;
    while (i < now.size()) {
        const QString &runName = now.at(i).name;
        QStringList zeros;
        QStringList others;
        // Handles one run of equal names at a time, which works only because the snapshot groups
        // its values by name. When output moves from input 3 to input 1, the line "Input 3 0" goes
        // out before "Input 1 1", although input 1 comes first in the snapshot.
        for (; i < now.size() && sameText(now.at(i).name, runName); ++i) {
            const ActivatorValue &v = now.at(i);
            if (sameOrder) {
                if (sameText(before.at(i).value, v.value))
                    continue;
            } else {
                const auto found = old.constFind(keyOf(v));
                // An activator that was not in the old snapshot gives no line, whatever its value,
                // and one that has gone gives none either.
                if (found == old.constEnd() || *found == v.value)
                    continue;
            }
            (v.value == QLatin1String("0") ? zeros : others).append(activatorChangeLine(v));
        }
        lines += zeros;
        lines += others;
    }
    return lines;
}

// Takes the present state as the baseline without reporting it, and drops a pending request for
// the tally line.
void ActivatorTracker::reset(const Engine &engine)
{
    values = currentActivatorValues(engine);
    lastTally = TcpApiServer::tallyString(engine);
    forceTally = false;
    primed = true;
}

ActivatorTracker::Changes ActivatorTracker::poll(const Engine &engine)
{
    // The first poll has nothing to compare with. It only sets the baseline; otherwise the tally
    // line would count as changed against an empty text.
    if (!primed) {
        reset(engine);
        return {};
    }
    QList<ActivatorValue> snapshot = currentActivatorValues(engine);
    const QString tally = TcpApiServer::tallyString(engine);
    Changes changes;
    changes.lines = activatorChangeLines(values, snapshot);
    // The line text is filled in at each poll after the first, so callers must look at this flag
    // to know whether to send it.
    changes.tallyChanged = forceTally || tally != lastTally;
    changes.tallyLine = QStringLiteral("TALLY OK ") + tally;
    // Replaced only after the comparison above has read the old values.
    values = std::move(snapshot);
    lastTally = tally;
    forceTally = false;
    return changes;
}

} // namespace kelm
