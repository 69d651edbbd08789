// SetOutputAudioProperty: which mix a recording, a stream, an external or network output or the
// multi-corder takes, and the sound delay and switches of the recordings. Edits a copy of the
// outputs configuration and hands it back whole, so a refused call changes nothing. The group's
// registrar also keeps the list of live engines that currentEngine reads.
#include "core/audiofn/audioregistrars.h"
#include "core/audiofn/audiovalues.h"
#include "core/audiofn/currentengine.h"
#include "core/busnames.h"
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/outputsconfig.h"
#include "core/settings.h"
#include "core/valueparsing.h"

#include <QList>
#include <QPointer>

namespace kelm {
namespace {

// Upper bounds for the number in a target name and thus for the array index; the same numbers
// appear in the refusal for an unknown target.
constexpr int kStreamTargets = 5;
constexpr int kNumberedOutputTargets = 4;

// Weak entries: one empties when its engine is destroyed and leaves at the next registration.
QList<QPointer<Engine>> &liveEngines()
{
    // Created at the first call, so registration does not depend on the initialisation order of
    // globals.
    static QList<QPointer<Engine>> engines;
    return engines;
}

// The fields one target takes; a null pointer is a property the target does not have.
struct OutputAudioFields
{
    // The pointers lead into the OutputsConfig passed to outputAudioFields and are valid only as
    // long as that object.
    QString *channels = nullptr;
    QStringList choices;
    bool *enabled = nullptr;
    int *delayMs = nullptr;
    bool *wav = nullptr;
    bool multiCorder = false;
};

// False when the target names nothing.
bool outputAudioFields(OutputsConfig &c, const QString &target, OutputAudioFields *f)
{
    const auto is = [&target](const char *name) { return target.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // The braces fill OutputAudioFields by position, and what is left out stays null, so that
    // property is refused later as unknown.
    if (is("Recording") || is("Recording1")) {
        *f = {&c.recordingAudio, audioBusRoutingNames(), &c.recordingAudioOn, &c.recordingAudioDelayMs, &c.recordingWav};
        return true;
    }
    if (is("Recording2")) {
        OutputsConfig::SecondRecording &r = c.recorder2;
        *f = {&r.audio, audioBusRoutingNames(), &r.audioOn, &r.audioDelayMs, &r.wav};
        return true;
    }
    // Null stands in for enabled and delay: the multi-corder takes only Channels and WavRecord.
    if (is("MultiCorder")) {
        *f = {&c.multiCorder.audio, audioSourceChoiceNames(), nullptr, nullptr, &c.multiCorder.wav, true};
        return true;
    }
    // 0 means no match and falls through to the next prefix. Stream3 gives slot index 2; Stream6
    // matches nothing and ends in the false below.
    if (const int n = parseNumberedTarget(target, QStringLiteral("Stream"), kStreamTargets)) {
        f->channels = &c.streaming.streamSlots[size_t(n - 1)].quality.audioChannels;
        f->choices = audioRoutingChoiceNames();
        return true;
    }
    if (const int n = parseNumberedTarget(target, QStringLiteral("External"), kNumberedOutputTargets)) {
        OutputsConfig::ExternalOutput &e = c.external[size_t(n - 1)];
        *f = {&e.audioChannels, audioBusRoutingNames(), nullptr, &e.audioDelayMs};
        return true;
    }
    if (const int n = parseNumberedTarget(target, QStringLiteral("Output"), kNumberedOutputTargets)) {
        *f = {&c.net[size_t(n - 1)].audioChannels, audioBusRoutingNames()};
        return true;
    }
    return false;
}

// An empty text when the value was stored, else the refusal.
QString applyOutputAudioValue(const OutputAudioFields &f, const QString &property, const QString &typedProperty,
                              const QString &target, const QString &value)
{
    const QString unknown = QStringLiteral("Unknown property %1 for %2 (Channels, Enabled, Delay, WavRecord).")
                                .arg(typedProperty, target);
    // A known property whose pointer is null fails its test here or below, ends with a null flag
    // and gets the unknown text: Stream1,Delay,40 is one such case.
    if (property == QLatin1String("channels") && f.channels) {
        // The name that matchNameInList returns is stored, not the typed text; an empty one means
        // no match.
        const QString choice = matchNameInList(f.choices, value);
        if (choice.isEmpty())
            return QStringLiteral("%1 is not an audio choice here (%2).").arg(value, f.choices.join(QStringLiteral(", ")));
        *f.channels = choice;
        return QString();
    }
    if (property == QLatin1String("delay") && f.delayMs) {
        int ms = 0;
        // Negative delays are allowed, down to the same limit as positive ones.
        if (!parseInteger(value, &ms) || ms < -audioOffsetLimitMs || ms > audioOffsetLimitMs)
            return QStringLiteral("Delay must be a number of milliseconds from -%1 to %1.").arg(audioOffsetLimitMs);
        *f.delayMs = ms;
        return QString();
    }
    bool *flag = property == QLatin1String("enabled") ? f.enabled : property == QLatin1String("wavrecord") ? f.wav : nullptr;
    if (!flag)
        return unknown;
    // Writes straight into the configuration copy, which the caller drops on a refusal.
    if (!parseBoolValue(value, flag))
        return f.multiCorder ? QStringLiteral("WavRecord must be True or False.")
                             : QStringLiteral("%1 must be True or False.").arg(typedProperty);
    return QString();
}

FunctionResult setOutputAudioProperty(Engine &engine, const FunctionCall &call)
{
    // Keeping empty parts means "Recording,,MAB" still counts as three and is refused for its
    // property, not its format.
    const QStringList parts = call.value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return functionFailed(QStringLiteral("Value must be <target>,<property>,<value> (e.g. Recording,Channels,MAB)."));
    const QString target = parts.at(0).trimmed();
    const QString typedProperty = parts.at(1).trimmed();
    // The pointers in fields will lead into this local copy, so it must stay in place until the
    // value is applied. The engine sees it only through setOutputsConfig after the last check.
    OutputsConfig config = engine.settings().outputs;
    OutputAudioFields fields;
    if (!outputAudioFields(config, target, &fields))
        return functionFailed(
            QStringLiteral("Unknown target %1 (Recording, Recording2, Stream1-%2, External1-%3, Output1-%3, MultiCorder).")
                .arg(target, QString::number(kStreamTargets), QString::number(kNumberedOutputTargets)));
    const QString error = applyOutputAudioValue(fields, typedProperty.toLower(), typedProperty, target, parts.at(2).trimmed());
    if (!error.isEmpty())
        return functionFailed(error);
    engine.setOutputsConfig(config);
    return functionSucceeded();
}

} // namespace

void registerOutputAudioFunctions(Engine &engine, FunctionRegistry &registry)
{
    // From here on currentEngine returns this engine until another registers or it is destroyed.
    registerLiveEngine(engine);
    registry.add(QStringLiteral("SetOutputAudioProperty"),
                 [&engine](const FunctionCall &call) { return setOutputAudioProperty(engine, call); });
}

void registerLiveEngine(Engine &engine)
{
    QList<QPointer<Engine>> &engines = liveEngines();
    // Clearing here keeps the list from growing as engines come and go.
    engines.removeIf([](const QPointer<Engine> &e) { return e.isNull(); });
    engines.append(QPointer<Engine>(&engine));
}

Engine *currentEngine()
{
    const QList<QPointer<Engine>> &engines = liveEngines();
    // Newest first. Entries emptied since the last registration are still in the list and are
    // skipped: with A then B registered and B destroyed, A is returned.
    for (auto it = engines.crbegin(); it != engines.crend(); ++it) {
        if (!it->isNull())
            return it->data();
    }
    return nullptr;
}

} // namespace kelm
