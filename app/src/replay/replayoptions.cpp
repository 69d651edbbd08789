/*
 * Turns a property name and a text value into a change of the replay state. applyReplayOption()
 * finds the row of the property in a table, reads the number behind a prefix name such as
 * "Camera3", and calls the setter of that row. Setters work on a copy of the state, which replaces
 * the real one only when the setter returns true, so a refusal halfway leaves nothing changed. A
 * setter that refuses leaves its reason in the call's message, which goes back to the caller. The
 * parsers at the end can also be called on their own.
 */
#include "replay/replayoptions.h"

#include "core/engine.h"
#include "core/listlimits.h"
#include "core/valueparsing.h"
#include "core/vocabulary.h"
#include "replay/replayeventlist.h"
#include "replay/sessionconfig.h"

#include <QRegularExpression>

namespace kelm::replay {

namespace {

// What a setter gets: references to the caller's values, valid only during the call. `replay` is
// the working copy made by applyReplayOption(), so a setter may write to it before it knows that
// the whole value is good.
struct OptionCall
{
    const Engine &engine;
    ReplayState &replay;
    const QString &property;
    const QString &value;
    bool creating;
    int number; // the number after a prefix; 0 when there is none or it cannot be read
    QString &message;
};

using OptionSetter = bool (*)(OptionCall &);

// Trims the path and turns backslashes into slashes, so that D:\replay\a and D:/replay/a are
// stored alike.
QString optionSlashes(const QString &path)
{
    QString text = path.trimmed();
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

// Returns false in each case, so that a setter can store its reason and refuse in one return
// statement.
bool optionRefused(OptionCall &call, const QString &message)
{
    call.message = message;
    return false;
}

bool setOptionFolder(OptionCall &call)
{
    call.replay.session.folder = optionSlashes(call.value);
    return true;
}

// The name must match the list exactly, case included. That check comes before the split because
// at(1) needs a text with an "x" in it; "1920x1080", if listed, becomes a size of 1920 by 1080.
bool setOptionResolution(OptionCall &call)
{
    const QString text = call.value.trimmed();
    if (!resolutionNames().contains(text))
        return optionRefused(call, QStringLiteral("Unknown replay resolution: %1").arg(call.value.trimmed()));
    const QStringList size = text.split(QLatin1Char('x'));
    call.replay.session.resolution = QSize(size.at(0).toInt(), size.at(1).toInt());
    return true;
}

// Stores the canonical spelling rather than the typed one; an empty canonical name means that the
// rate is unknown.
bool setOptionFrameRate(OptionCall &call)
{
    const QString rate = canonicalFrameRate(call.value);
    if (rate.isEmpty())
        return optionRefused(call, QStringLiteral("Unknown replay frame rate: %1").arg(call.value.trimmed()));
    call.replay.session.frameRate = rate;
    return true;
}

bool setOptionQuality(OptionCall &call)
{
    const QString quality = matchChoice(qualityNames(), call.value);
    if (quality.isEmpty())
        return optionRefused(call, QStringLiteral("Quality must be HQ, SQ or LQ."));
    call.replay.session.quality = quality;
    return true;
}

// The number is parsed straight into the session field, which is harmless on a refusal because the
// field belongs to the working copy.
bool setOptionBuffer(OptionCall &call)
{
    if (!parseIntInRange(call.value, 1, 8, &call.replay.session.bufferSec))
        return optionRefused(call, QStringLiteral("Buffer must be 1-8 seconds."));
    return true;
}

// Quotes the property as typed, since the number may have been missing or unreadable and then
// arrives here as 0.
bool optionCameraNumberRefused(OptionCall &call)
{
    return optionRefused(call, QStringLiteral("Unknown replay property: %1 (cameras 1-%2).")
                                   .arg(call.property)
                                   .arg(replayCameraCount));
}

// Camera numbers start at 1 and the array at 0, so "Camera3" sets cameras[2]. The range check must
// come before the indexing. While a recording runs the source is not even looked up, so the
// recording message wins over one about an unknown input.
bool setOptionCamera(OptionCall &call)
{
    if (call.number < 1 || call.number > replayCameraCount)
        return optionCameraNumberRefused(call);
    if (call.replay.recording)
        return optionRefused(call, QStringLiteral("Stop the replay recording before changing cameras."));
    ReplayCameraSource source;
    if (!setReplayCameraSource(call.engine, call.value, source, call.message))
        return false;
    call.replay.session.cameras[size_t(call.number - 1)] = source;
    return true;
}

// An empty path stands for the session's own folder: "Session" in any case is stored that way, and
// an empty value ends up the same. Another text is kept as a path with forward slashes.
bool setOptionStorage(OptionCall &call)
{
    if (call.number < 1 || call.number > replayCameraCount)
        return optionCameraNumberRefused(call);
    const QString text = call.value.trimmed();
    call.replay.session.storage[size_t(call.number - 1)] =
        text.compare(QLatin1String("Session"), Qt::CaseInsensitive) == 0 ? QString() : optionSlashes(text);
    return true;
}

// Choosing a session source also clears the override in the state, so that an earlier override
// does not outlive the new choice.
bool setOptionAudioSource(OptionCall &call)
{
    const QString source = canonicalAudioSource(call.value);
    if (source.isEmpty())
        return optionRefused(call, QStringLiteral("Unknown replay audio source: %1").arg(call.value.trimmed()));
    call.replay.session.audioSource = source;
    call.replay.audioSourceOverride.clear();
    return true;
}

// The value is checked before the recording state, so an unknown name is reported as such even
// while a recording runs.
bool setOptionMasterChannels(OptionCall &call)
{
    const QString channels = canonicalMasterChannels(call.value);
    if (channels.isEmpty())
        return optionRefused(call, QStringLiteral("Unknown master audio channels: %1").arg(call.value.trimmed()));
    if (call.replay.recording)
        return optionRefused(call, QStringLiteral("Stop the replay recording before changing the audio channels."));
    call.replay.session.masterChannels = channels;
    return true;
}

// The field is a template argument, not a function argument, so that each instance has the plain
// OptionSetter signature and fits into the table. The same holds for the roll and switch templates
// below.
template <ReplayTransition ReplaySessionConfig::*Member>
bool setOptionTransition(OptionCall &call)
{
    return parseTransitionSetting(call.value, call.replay.session.*Member, call.message);
}

// One range for both rolls: 0 and 60 are accepted, -1 and 61 refused. The message takes the
// property name from the call because the template does not know which field it serves.
template <int ReplayOptions::*Member>
bool setOptionRoll(OptionCall &call)
{
    if (!parseIntInRange(call.value, 0, 60, &(call.replay.options.*Member)))
        return optionRefused(call, QStringLiteral("%1 must be 0-60 seconds.").arg(call.property));
    return true;
}

template <bool ReplaySessionConfig::*Member>
bool setSessionSwitch(OptionCall &call)
{
    return parseTrueFalse(call.value, call.property, call.replay.session.*Member, call.message);
}

template <bool ReplayOptions::*Member>
bool setOptionsSwitch(OptionCall &call)
{
    return parseTrueFalse(call.value, call.property, call.replay.options.*Member, call.message);
}

template <bool ReplayState::*Member>
bool setStateSwitch(OptionCall &call)
{
    return parseTrueFalse(call.value, call.property, call.replay.*Member, call.message);
}

// Parsed into a local first, as 3 and 4 are the only values taken and a range check alone would
// not tell the reason apart from a bad number.
bool setOptionIdDigits(OptionCall &call)
{
    int digits = 0;
    if (!parseInteger(call.value, &digits) || (digits != 3 && digits != 4))
        return optionRefused(call, QStringLiteral("IdDigits must be 3 or 4."));
    call.replay.options.idDigits = digits;
    return true;
}

// "EventName1" names listNames[0]. The value is stored as given, so spaces around it stay and an
// empty name is accepted.
bool setOptionEventName(OptionCall &call)
{
    if (call.number < 1 || call.number > replayEventListCount)
        return optionRefused(call, QStringLiteral("Unknown replay property: %1 (event lists 1-20).").arg(call.property));
    call.replay.options.listNames[size_t(call.number - 1)] = call.value;
    return true;
}

bool setOptionMusicFile(OptionCall &call)
{
    call.replay.options.musicFile = optionSlashes(call.value);
    return true;
}

// Replaces the whole tag list. Line breaks and "|" both separate, and a run of them counts as one:
// "Goal|Foul||Corner" gives three tags. Pieces that hold only spaces are dropped before the limit
// is tested, so they do not count towards it. Order and duplicates are kept.
bool setOptionTags(OptionCall &call)
{
    static const QRegularExpression separators(QStringLiteral("[\\r\\n|]+"));
    QStringList tags;
    for (const QString &piece : call.value.split(separators, Qt::SkipEmptyParts)) {
        const QString tag = piece.trimmed();
        if (!tag.isEmpty())
            tags << tag;
    }
    // An empty text from listLimitError() means that the list fits.
    if (const QString full = listLimitError(QStringLiteral("The tag list"), tags.size(), kMaxSessionTags); !full.isEmpty())
        return optionRefused(call, full);
    call.replay.options.tags = tags;
    return true;
}

bool setOptionExportName(OptionCall &call)
{
    call.replay.exportOptions.name = call.value.trimmed();
    return true;
}

bool setOptionExportQuality(OptionCall &call)
{
    static const QStringList qualities{QStringLiteral("Avi"), QStringLiteral("MP4High"), QStringLiteral("MP4Medium"),
                                       QStringLiteral("MP4Low")};
    const QString quality = matchChoice(qualities, call.value);
    if (quality.isEmpty())
        return optionRefused(call, QStringLiteral("ExportQuality must be Avi, MP4High, MP4Medium or MP4Low."));
    call.replay.exportOptions.quality = quality;
    return true;
}

bool setOptionExportAudioSource(OptionCall &call)
{
    const QString source = canonicalAudioSource(call.value);
    if (source.isEmpty())
        return optionRefused(call, QStringLiteral("Unknown replay audio source: %1").arg(call.value.trimmed()));
    call.replay.exportOptions.audioSource = source;
    return true;
}

// Only 2 and 4 pass; 3 lies between them and is refused, so a plain range test would not do here.
bool setOptionExportAudioChannels(OptionCall &call)
{
    int channels = 0;
    if (!parseInteger(call.value, &channels) || (channels != 2 && channels != 4))
        return optionRefused(call, QStringLiteral("ExportAudioChannels must be 2 or 4."));
    call.replay.exportOptions.audioChannels = channels;
    return true;
}

bool setOptionExportSeparate(OptionCall &call)
{
    return parseTrueFalse(call.value, call.property, call.replay.exportOptions.separate, call.message);
}

// Ties a property name to its setter. Only a row with `prefix` set gets a number from the
// property; for the others OptionCall::number stays 0.
struct OptionRow
{
    const char *name;
    bool prefix; // the name is a prefix and the rest of the property a number
    OptionSetter setter;
};

// Tested in this order; the first matching row sets the option.
const OptionRow kOptionRows[] = {
    {"Folder", false, setOptionFolder},
    {"Resolution", false, setOptionResolution},
    {"FrameRate", false, setOptionFrameRate},
    {"Quality", false, setOptionQuality},
    {"Buffer", false, setOptionBuffer},
    {"AutoDelete", false, setSessionSwitch<&ReplaySessionConfig::autoDelete>},
    {"Camera", true, setOptionCamera},
    {"Storage", true, setOptionStorage},
    {"AudioSource", false, setOptionAudioSource},
    {"MasterChannels", false, setOptionMasterChannels},
    {"InTransition", false, setOptionTransition<&ReplaySessionConfig::inTransition>},
    {"OutTransition", false, setOptionTransition<&ReplaySessionConfig::outTransition>},
    {"EventTransition", false, setOptionTransition<&ReplaySessionConfig::eventTransition>},
    {"MatchSpeed", false, setSessionSwitch<&ReplaySessionConfig::matchSpeed>},
    {"PreRoll", false, setOptionRoll<&ReplayOptions::preRollSec>},
    {"PostRoll", false, setOptionRoll<&ReplayOptions::postRollSec>},
    {"DoubleClickPlay", false, setOptionsSwitch<&ReplayOptions::doubleClickPlay>},
    {"AutoSort", false, setOptionsSwitch<&ReplayOptions::autoSort>},
    {"ContinuePlayback", false, setOptionsSwitch<&ReplayOptions::continuePlayback>},
    {"PlayEventsToOutput", false, setOptionsSwitch<&ReplayOptions::playEventsToOutput>},
    {"IdDigits", false, setOptionIdDigits},
    {"EventName", true, setOptionEventName},
    {"MusicFile", false, setOptionMusicFile},
    {"Tags", false, setOptionTags},
    {"ShowLiveSources", false, setOptionsSwitch<&ReplayOptions::showLiveSources>},
    {"PreviewAllAngles", false, setOptionsSwitch<&ReplayOptions::previewAllAngles>},
    {"AudioBelow100", false, setOptionsSwitch<&ReplayOptions::audioBelow100>},
    {"OnlyVideoOnMultiView", false, setOptionsSwitch<&ReplayOptions::onlyVideoOnMultiView>},
    {"Loop", false, setStateSwitch<&ReplayState::loop>},
    {"Music", false, setStateSwitch<&ReplayState::music>},
    {"ExportName", false, setOptionExportName},
    {"ExportQuality", false, setOptionExportQuality},
    {"ExportAudioSource", false, setOptionExportAudioSource},
    {"ExportAudioChannels", false, setOptionExportAudioChannels},
    {"ExportSeparate", false, setOptionExportSeparate},
};

// Rows without a prefix need the whole name, so "MusicFile" never ends up at "Music". A prefix row
// takes whatever begins with its name: "CameraX" also lands at the camera setter, which refuses it
// because its number is 0. A new prefix row must therefore not be the beginning of a name further
// down the table. Null when no row fits.
const OptionRow *optionRowOf(const QString &property)
{
    for (const OptionRow &row : kOptionRows) {
        const QLatin1String name(row.name);
        if (row.prefix ? property.startsWith(name, Qt::CaseInsensitive)
                       : property.compare(name, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

// Checks the creation-only names, finds the row, reads its number and runs the setter on a copy.
// `message` may be null and is written only on a refusal.
bool applyReplayOption(const Engine &engine, ReplayState &replay, const QString &property, const QString &value,
                       bool creating, QString *message)
{
    QString refusal;
    const auto refuse = [&](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    // Tested ahead of the table, so that these names are refused after creation whatever their
    // value is, even one equal to the current setting.
    for (const char *creationOnly : {"Folder", "Resolution", "FrameRate"}) {
        if (!creating && property.compare(QLatin1String(creationOnly), Qt::CaseInsensitive) == 0)
            return refuse(QStringLiteral("%1 cannot change after the replay session was created.").arg(property));
    }
    const OptionRow *row = optionRowOf(property);
    if (!row)
        return refuse(QStringLiteral("Unknown replay property: %1").arg(property));
    int number = 0;
    // The text behind the prefix is the number: "Camera3" gives 3, while "Camera" and "CameraX"
    // give 0. Numbered options start at 1, so their setters' range checks turn 0 away.
    if (row->prefix && !parseInteger(property.mid(int(qstrlen(row->name))), &number))
        number = 0;
    // A refused option leaves the state as it was: the setter works on a copy.
    ReplayState changed = replay;
    OptionCall call{engine, changed, property, value, creating, number, refusal};
    if (!row->setter(call))
        return refuse(refusal);
    // Reached only after the setter accepted, which makes this the one place where the caller's
    // state changes.
    replay = std::move(changed);
    return true;
}

// Shared by the switch options. The property serves only to name the option in the message.
bool parseTrueFalse(const QString &value, const QString &property, bool &flag, QString &message)
{
    if (parseBoolean(value, &flag, BooleanDigits::Accepted))
        return true;
    message = QStringLiteral("%1 must be True or False.").arg(property);
    return false;
}

// Tries the readings from the most fixed to the most open: nothing or "None", then the clip and
// output words, then an input reference. An input whose name equals one of the fixed words
// therefore cannot be reached by that name. `source` is written only on success.
bool setReplayCameraSource(const Engine &engine, const QString &value, ReplayCameraSource &source, QString &message)
{
    const QString text = value.trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) {
        // A default source stands for a camera without a picture source, which clears what was set
        // before.
        source = ReplayCameraSource();
        return true;
    }
    const ReplayCameraSource parsed = parseCameraSource(text);
    if (parsed.kind == ReplayCameraSource::Clips || parsed.kind == ReplayCameraSource::Output) {
        source = parsed;
        return true;
    }
    QString error;
    const QUuid key = engine.resolveInput(text, &error);
    // Both a reference that resolves to nothing and a key without an input end in the null case
    // below; the resolver's own error text is preferred when it gave one.
    const InputItem *input = key.isNull() ? nullptr : engine.findInput(key);
    if (!input) {
        message = error.isEmpty() ? QStringLiteral("Input not found: %1").arg(text) : error;
        return false;
    }
    if (input->type != InputKind::Capture) {
        message = QStringLiteral("Input %1 cannot be a replay camera (live inputs and Output 1-4 only).")
                      .arg(engine.inputNumber(key));
        return false;
    }
    source = ReplayCameraSource{ReplayCameraSource::Input, key, 1};
    return true;
}

// The effect is checked first and the duration second, and `transition` is written only when what
// was given is valid. With a known effect, "<effect>,500" sets both fields and "<effect>" alone
// leaves the duration; "<effect>,70000" changes nothing, not even the effect.
bool parseTransitionSetting(const QString &text, ReplayTransition &transition, QString &error)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // value(0) returns an empty string rather than failing if there is no such part, so empty text
    // ends as an unknown effect.
    const QString effect = canonicalTransitionEffect(parts.value(0));
    if (effect.isEmpty()) {
        error = QStringLiteral("Unknown transition effect: %1").arg(parts.value(0));
        return false;
    }
    if (parts.size() == 1) {
        transition.effect = effect;
        return true;
    }
    int duration = 0;
    if (!parseIntInRange(parts.at(1), 0, 60000, &duration)) {
        error = QStringLiteral("Transition duration must be 0-60000 ms.");
        return false;
    }
    transition = ReplayTransition{effect, duration};
    return true;
}

} // namespace kelm::replay
