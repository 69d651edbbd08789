/*
 * Applies one key and value pair, both given as text, to a replay session configuration. The entry
 * function at the end compares the key with a table of fixed names and calls the setter found
 * there; keys that begin with Camera or Storage carry a camera number and go to two setters of
 * their own. The setters parse the text, check it where a list or range applies, and answer with
 * success or a failure message. Some settings can be given only while the session is being
 * created, and some are refused while a recording runs.
 */
#include "replay/sessionproperties.h"

#include "core/engine.h"
#include "core/valueparsing.h"
#include "core/vocabulary.h"
#include "replay/sessionconfig.h"

namespace kelm::replay {

namespace {

using SessionSetter = FunctionResult (*)(const SessionPropertyContext &, ReplaySessionConfig &,
                                         const QString &key, const QString &value);

// Turns each backslash into a slash on every platform, unlike QDir::fromNativeSeparators, which
// leaves them alone where the backslash is no separator: D:\Replays\A becomes D:/Replays/A.
QString sessionForwardSlashes(const QString &path)
{
    QString text = path.trimmed();
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

FunctionResult sessionCreationOnly(const QString &key)
{
    return functionFailed(QStringLiteral("%1 cannot change after the replay session was created.").arg(key));
}

// The list's spelling of name, matched in any case; empty when it is not in the list.
QString sessionListSpelling(const QStringList &list, const QString &name)
{
    for (const QString &entry : list) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

FunctionResult setSessionFolder(const SessionPropertyContext &context, ReplaySessionConfig &config,
                                const QString &key, const QString &value)
{
    if (!context.creating)
        return sessionCreationOnly(key);
    config.folder = sessionForwardSlashes(value);
    return functionSucceeded();
}

FunctionResult setSessionResolution(const SessionPropertyContext &context, ReplaySessionConfig &config,
                                    const QString &key, const QString &value)
{
    if (!context.creating)
        return sessionCreationOnly(key);
    const QString text = value.trimmed();
    // The match is exact, including the case of the x, and must come before the split below: toInt
    // gives 0 for text that is no number, and this check is what stops such text.
    if (!resolutionNames().contains(text))
        return functionFailed(QStringLiteral("Unknown replay resolution: %1").arg(text));
    config.resolution = QSize(text.section(QLatin1Char('x'), 0, 0).toInt(), text.section(QLatin1Char('x'), 1).toInt());
    return functionSucceeded();
}

// Accepts a decimal comma and a leading PAL or NTSC before it looks the rate up: "PAL 25" is
// searched as 25 and "NTSC 59,94" as 59.94. The refusal quotes the caller's text, not the
// shortened one.
FunctionResult setSessionFrameRate(const SessionPropertyContext &context, ReplaySessionConfig &config,
                                   const QString &key, const QString &value)
{
    if (!context.creating)
        return sessionCreationOnly(key);
    QString text = value.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    for (const char *prefix : {"PAL ", "NTSC "}) {
        if (text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            text = text.mid(int(qstrlen(prefix)));
    }
    const QString spelling = sessionListSpelling(frameRateNames(), text);
    if (spelling.isEmpty())
        return functionFailed(QStringLiteral("Unknown replay frame rate: %1").arg(value.trimmed()));
    config.frameRate = spelling;
    return functionSucceeded();
}

FunctionResult setSessionQuality(const SessionPropertyContext &, ReplaySessionConfig &config, const QString &,
                                 const QString &value)
{
    // Upper-cased first because contains is case-sensitive, so hq is stored as HQ.
    const QString text = value.trimmed().toUpper();
    if (!qualityNames().contains(text))
        return functionFailed(QStringLiteral("Quality must be HQ, SQ or LQ."));
    config.quality = text;
    return functionSucceeded();
}

// Refuses values outside the range instead of clamping them as the XML reader does, so 9 is an
// error here and the old length stays.
FunctionResult setSessionBuffer(const SessionPropertyContext &, ReplaySessionConfig &config, const QString &,
                                const QString &value)
{
    int seconds = 0;
    if (!parseInteger(value, &seconds) || seconds < 1 || seconds > 8)
        return functionFailed(QStringLiteral("Buffer must be 1-8 seconds."));
    config.bufferSec = seconds;
    return functionSucceeded();
}

FunctionResult setSessionBool(bool &target, const QString &key, const QString &value)
{
    if (!parseBoolean(value, &target, BooleanDigits::Accepted))
        return functionFailed(QStringLiteral("%1 must be True or False.").arg(key));
    return functionSucceeded();
}

FunctionResult setSessionAutoDelete(const SessionPropertyContext &, ReplaySessionConfig &config,
                                    const QString &key, const QString &value)
{
    return setSessionBool(config.autoDelete, key, value);
}

FunctionResult setSessionMatchSpeed(const SessionPropertyContext &, ReplaySessionConfig &config,
                                    const QString &key, const QString &value)
{
    return setSessionBool(config.matchSpeed, key, value);
}

FunctionResult setSessionAudioSource(const SessionPropertyContext &, ReplaySessionConfig &config,
                                     const QString &, const QString &value)
{
    const QString spelling = sessionListSpelling(audioSourceNames(), value.trimmed());
    if (spelling.isEmpty())
        return functionFailed(QStringLiteral("Unknown replay audio source: %1").arg(value.trimmed()));
    config.audioSource = spelling;
    return functionSucceeded();
}

FunctionResult setSessionMasterChannels(const SessionPropertyContext &context, ReplaySessionConfig &config,
                                        const QString &, const QString &value)
{
    const QString spelling = sessionListSpelling(masterChannelSetNames(), value.trimmed());
    if (spelling.isEmpty())
        return functionFailed(QStringLiteral("Unknown master audio channels: %1").arg(value.trimmed()));
    // Checked after the name, so an unknown name is reported as such even during a recording. A
    // known name is refused then even if it equals the current one.
    if (context.recording)
        return functionFailed(QStringLiteral("Stop the replay recording before changing the audio channels."));
    config.masterChannels = spelling;
    return functionSucceeded();
}

// Reads an effect with an optional duration after the first comma. With 1000 ms set, an effect
// alone keeps the 1000, and the same effect followed by ,500 makes it 500. The transition is
// replaced as a whole after both parts pass, so a bad duration does not leave the new effect
// behind.
FunctionResult setSessionTransition(ReplayTransition &transition, const QString &value)
{
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    const QString effectPart = comma < 0 ? value : value.left(comma);
    const QString effect = canonicalTransitionEffect(effectPart.trimmed());
    if (effect.isEmpty())
        return functionFailed(QStringLiteral("Unknown transition effect: %1").arg(effectPart));
    int duration = transition.durationMs;
    if (comma >= 0) {
        if (!parseMilliseconds(value.mid(comma + 1), &duration) || duration > 60000)
            return functionFailed(QStringLiteral("Transition duration must be 0-60000 ms."));
    }
    transition = ReplayTransition{effect, duration};
    return functionSucceeded();
}

FunctionResult setSessionInTransition(const SessionPropertyContext &, ReplaySessionConfig &config,
                                      const QString &, const QString &value)
{
    return setSessionTransition(config.inTransition, value);
}

FunctionResult setSessionOutTransition(const SessionPropertyContext &, ReplaySessionConfig &config,
                                       const QString &, const QString &value)
{
    return setSessionTransition(config.outTransition, value);
}

FunctionResult setSessionEventTransition(const SessionPropertyContext &, ReplaySessionConfig &config,
                                         const QString &, const QString &value)
{
    return setSessionTransition(config.eventTransition, value);
}

struct SessionKeyRow
{
    const char *key;
    SessionSetter setter;
};

// Keys are compared whole, so the order of these rows has no effect. A new key with a fixed name
// needs a setter and a row here.
constexpr SessionKeyRow kSessionKeys[] = {
    {"Folder", setSessionFolder},
    {"Resolution", setSessionResolution},
    {"FrameRate", setSessionFrameRate},
    {"Quality", setSessionQuality},
    {"Buffer", setSessionBuffer},
    {"AutoDelete", setSessionAutoDelete},
    {"AudioSource", setSessionAudioSource},
    {"MasterChannels", setSessionMasterChannels},
    {"InTransition", setSessionInTransition},
    {"OutTransition", setSessionOutTransition},
    {"EventTransition", setSessionEventTransition},
    {"MatchSpeed", setSessionMatchSpeed},
};

// The camera number after a "Camera" or "Storage" key; 0 when it is no number 1 to 8.
int sessionCameraNumber(const QString &key, int prefixLength)
{
    int n = 0;
    // The tests together choose between n and 0. Zero can mean failure because numbering starts at
    // 1: Camera3 with prefix length 6 leaves 3, and Camera0 gives 0.
    return parseInteger(key.mid(prefixLength), &n) && n >= 1 && n <= replayCameraCount ? n : 0;
}

FunctionResult sessionCameraNumberRefused(const QString &key)
{
    return functionFailed(QStringLiteral("Unknown replay property: %1 (cameras 1-%2).").arg(key).arg(replayCameraCount));
}

// Tries the meanings of the text in a fixed order: nothing or None clears the camera, then come
// the output and clip sources that parseCameraSource knows, then an input found by the engine.
// Output and clip texts therefore win over an input of the same name. The camera is assigned just
// on the paths that succeed.
FunctionResult setSessionCamera(const SessionPropertyContext &context, ReplaySessionConfig &config,
                                const QString &key, const QString &value)
{
    const int n = sessionCameraNumber(key, 6);
    if (n == 0)
        return sessionCameraNumberRefused(key);
    if (context.recording)
        return functionFailed(QStringLiteral("Stop the replay recording before changing cameras."));
    const QString text = value.trimmed();
    ReplayCameraSource &camera = config.cameras[size_t(n - 1)];
    if (text.isEmpty() || text.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) {
        camera = ReplayCameraSource();
        return functionSucceeded();
    }
    const ReplayCameraSource parsed = parseCameraSource(text);
    if (parsed.kind == ReplayCameraSource::Output || parsed.kind == ReplayCameraSource::Clips) {
        camera = parsed;
        return functionSucceeded();
    }
    QString error;
    const QUuid inputKey = context.engine.resolveInput(text, &error);
    // A null key skips the lookup, and a key without a record ends the same way; the engine's own
    // error text is preferred if there is one.
    const InputItem *input = inputKey.isNull() ? nullptr : context.engine.findInput(inputKey);
    if (!input)
        return functionFailed(error.isEmpty() ? QStringLiteral("Input not found: %1").arg(text) : error);
    if (input->type != InputKind::Capture)
        return functionFailed(QStringLiteral("Input %1 cannot be a replay camera (live inputs and Output 1-4 only).")
                                  .arg(context.engine.inputNumber(inputKey)));
    camera = ReplayCameraSource{ReplayCameraSource::Input, inputKey, 1};
    return functionSucceeded();
}

// Session in any case stores an empty path, as does empty text; other text is kept as a path with
// forward slashes. The recording state is not looked at here, unlike for the camera's source.
FunctionResult setSessionStorage(const SessionPropertyContext &, ReplaySessionConfig &config, const QString &key,
                                 const QString &value)
{
    const int n = sessionCameraNumber(key, 7);
    if (n == 0)
        return sessionCameraNumberRefused(key);
    const QString text = value.trimmed();
    config.storage[size_t(n - 1)] =
        text.compare(QLatin1String("Session"), Qt::CaseInsensitive) == 0 ? QString() : sessionForwardSlashes(text);
    return functionSucceeded();
}

} // namespace

// Fixed keys are tried before the two prefixes, all in any case. The handled pointer must not be
// null; it tells whether the key belongs here, not whether the value was accepted: Buffer with 9
// and Camera0 both fail with handled true.
FunctionResult setSessionProperty(const SessionPropertyContext &context, ReplaySessionConfig &config,
                                  const QString &key, const QString &value, bool *handled)
{
    *handled = true;
    for (const SessionKeyRow &row : kSessionKeys) {
        if (key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return row.setter(context, config, key, value);
    }
    if (key.startsWith(QLatin1String("Camera"), Qt::CaseInsensitive))
        return setSessionCamera(context, config, key, value);
    if (key.startsWith(QLatin1String("Storage"), Qt::CaseInsensitive))
        return setSessionStorage(context, config, key, value);
    *handled = false;
    return functionFailed(QStringLiteral("Unknown replay property: %1").arg(key));
}

} // namespace kelm::replay
