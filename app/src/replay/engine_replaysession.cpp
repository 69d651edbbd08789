// The engine side of the replay session: the replay input pair made from an AddInput
// description, SetReplayProperty, and the replay times the documents show. GUI thread.
#include "core/engine.h"
#include "core/resolvedpath.h"
#include "core/valueparsing.h"
#include "replay/sessionproperties.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace kelm {

namespace {

// A relative folder is resolved against the current directory, then ".", ".." and a trailing slash
// are removed. setUpReplayFromAddInput relies on that last step, because fileName() is empty for a
// path that ends in a slash.
QString replaySessionCleanFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Folders named by an API caller (the session folder, camera storage) must lie inside the
// recording folder, so the API cannot make the program create folders anywhere else.
// Only folders that differ from before are checked: an operator's earlier choice stays usable.
FunctionResult replaySessionApiFolderCheck(const QString &base, const ReplaySessionConfig &config,
                                           const ReplaySessionConfig *before)
{
    // The base goes through the same resolving as the folders, so both sides are compared in one
    // form.
    const QString root = resolvedPathWithMissingTail(base);
    QStringList folders;
    // Without a before, the folder is checked whatever it is. The comparison is by text, so the
    // same folder spelled differently counts as changed.
    if (!before || before->folder != config.folder)
        folders << config.folder;
    for (size_t n = 0; n < config.storage.size(); ++n) {
        const QString storage = config.storage[n].trimmed();
        // The index runs over config.storage, so before->storage must be at least as long. Empty
        // entries name no folder and are skipped.
        if (!storage.isEmpty() && (!before || before->storage[n] != config.storage[n]))
            folders << storage;
    }
    for (const QString &folder : std::as_const(folders)) {
        const QString resolved = resolvedPathWithMissingTail(folder);
        if (!resolvedPathIsInside(resolved, root))
            return functionFailed(QStringLiteral("Replay folders set through the API must be inside %1: %2")
                                      .arg(QDir::toNativeSeparators(base), QDir::toNativeSeparators(folder)));
    }
    return functionSucceeded();
}

// The whole replay property setter: the session keys and the loop and music switches.
FunctionResult setReplayPropertyValue(Engine &engine, ReplaySessionConfig &config, const QString &key,
                                      const QString &value, bool creating)
{
    // Session keys are written to the caller's config, while Loop and Music go straight into the
    // engine's state.
    ReplayState &replay = engine.mutableState().replay;
    const replay::SessionPropertyContext context{engine, creating, replay.recording};
    bool handled = false;
    // The session keys get the first try. When handled is set, the result stands, good or bad;
    // otherwise it is kept as the answer for a key that is not Loop or Music either.
    FunctionResult result = replay::setSessionProperty(context, config, key, value, &handled);
    if (handled)
        return result;
    for (const auto &[name, flag] : {std::pair{"Loop", &replay.loop}, std::pair{"Music", &replay.music}}) {
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
            continue;
        bool on = false;
        if (!parseBoolean(value, &on, BooleanDigits::Accepted))
            return functionFailed(QStringLiteral("%1 must be True or False.").arg(key));
        *flag = on;
        return functionSucceeded();
    }
    return result;
}

} // namespace

qint64 Engine::replayNowMs() const
{
    // Taking the later of the two keeps the time from falling behind the recorded material when
    // the system clock is set back: with an end of 5000 and a clock of 4000 the answer is 5000.
    // When stopped, the time stands still at the recorded end.
    const ReplayState &replay = m_state.replay;
    if (replay.recording)
        return qMax(replay.recordedEndMs, QDateTime::currentMSecsSinceEpoch());
    return replay.recordedEndMs;
}

qint64 Engine::replaySessionStartMs() const
{
    const ReplayState &replay = m_state.replay;
    // A known session start wins; the start of the current recording stands in only while
    // recording, and 0 means there is no start.
    if (replay.sessionStartMs > 0)
        return replay.sessionStartMs;
    return replay.recording ? replay.recordingStartMs : 0;
}

// The value reads "<folder>|<Property>=<value>|...", so "D:\Games|Loop=True" gives the folder
// D:/Games and one property. The session and the two inputs are stored only after the settings,
// the folder check and the folder's creation have succeeded.
void Engine::setUpReplayFromAddInput(FunctionResult &result, const QString &rest, bool fromApi)
{
    if (m_state.replay.hasInput) {
        result = functionFailed(QStringLiteral("An Instant Replay input already exists."));
        return;
    }
    const QStringList parts = rest.split(QLatin1Char('|'));
    ReplaySessionConfig config;
    QString folder = parts.value(0).trimmed();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.isEmpty())
        folder = m_settings.effectiveRecordingFolder() + QStringLiteral("/Replay");
    config.folder = replaySessionCleanFolder(folder);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        // This refuses both a missing "=" (-1) and an empty property name (0). Only the first "="
        // separates, so a value may contain more of them.
        if (eq < 1) {
            result = functionFailed(QStringLiteral("Replay settings must be <Property>=<value>: %1").arg(part));
            return;
        }
        result = setReplayPropertyValue(*this, config, part.left(eq).trimmed(), part.mid(eq + 1), true);
        if (!result.ok)
            return;
    }
    // The properties had config by reference and may have replaced the folder, so it is cleaned a
    // second time.
    config.folder = replaySessionCleanFolder(config.folder);
    if (fromApi) {
        // No earlier session is passed, so every named folder is checked. This comes before
        // mkpath, so that a refused folder is not created.
        result = replaySessionApiFolderCheck(m_settings.effectiveRecordingFolder(), config, nullptr);
        if (!result.ok)
            return;
    }
    if (!QDir().mkpath(config.folder)) {
        result = functionFailed(QStringLiteral("The replay session folder cannot be created: %1")
                                    .arg(QDir::toNativeSeparators(config.folder)));
        return;
    }

    // A root folder such as "/" has no file name and needs the fallback. The folder "/shows/Final"
    // gives the titles "Final - A" and "Final - B".
    QString name = QFileInfo(config.folder).fileName();
    if (name.isEmpty())
        name = QStringLiteral("replay");
    InputItem a;
    a.key = QUuid::createUuid();
    a.type = InputKind::Replay;
    a.title = name + QStringLiteral(" - A");
    InputItem b;
    b.key = QUuid::createUuid();
    b.type = InputKind::ReplayPreview;
    b.title = name + QStringLiteral(" - B");
    applyNewInputOptions(a);
    applyNewInputOptions(b);

    ReplayState &replay = m_state.replay;
    replay.session = config;
    replay.hasInput = true;
    // removeReplayInputs finds the two inputs again by these keys.
    replay.inputAKey = a.key;
    replay.inputBKey = b.key;
    m_state.inputs << a << b;
    lastAddedInput = b.key;
    // An output or preview already in use is left alone; an empty one gets the A input.
    if (m_state.output.isNull())
        m_state.output = a.key;
    if (m_state.preview.isNull())
        m_state.preview = a.key;
    markInputsChanged();
    emit replayChanged();
    result = functionSucceeded();
}

void Engine::removeReplayInputs(FunctionResult &result)
{
    ReplayState &replay = m_state.replay;
    QueueHold hold(*this);
    // The braces copy both keys, so the loop does not depend on the state's fields while
    // references are being cleared.
    for (const QUuid &key : {replay.inputAKey, replay.inputBKey}) {
        const TransitionState &transition = m_state.transition;
        // A running transition from or to this input is finished while the input is still in the
        // list.
        if (transition.running && (transition.from == key || transition.to == key))
            finishTransition();
        // Input numbers start at 1. The number is looked up anew for each key, because removing
        // the first input shifts the rows after it.
        const int index = inputNumber(key) - 1;
        if (index >= 0)
            m_state.inputs.removeAt(index);
        forgetInputReferences(key);
    }
    replay.hasInput = false;
    replay.inputAKey = QUuid();
    replay.inputBKey = QUuid();
    markInputsChanged();
    emit replayChanged();
    result = functionSucceeded();
}

void Engine::registerReplayFunctions()
{
    registerFunction(QStringLiteral("SetReplayProperty"), [this](const FunctionCall &call) {
        if (!m_state.replay.hasInput)
            return functionFailed(QStringLiteral("There is no Instant Replay input."));
        // Only the first comma separates, so the value itself may contain commas.
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        if (comma < 0)
            return functionFailed(QStringLiteral("Value must be \"<Property>,<value>\"."));
        // The change is made on a copy, so a refused value or folder leaves the stored session as
        // it was.
        ReplaySessionConfig config = m_state.replay.session;
        const FunctionResult result =
            setReplayPropertyValue(*this, config, call.value.left(comma).trimmed(), call.value.mid(comma + 1), false);
        if (!result.ok)
            return result;
        if (callChainFromApi(call)) {
            // The current session is passed as the earlier one, so only folders changed by this
            // call are checked.
            const FunctionResult inside = replaySessionApiFolderCheck(m_settings.effectiveRecordingFolder(), config,
                                                                    &m_state.replay.session);
            if (!inside.ok)
                return inside;
        }
        m_state.replay.session = config;
        markChanged();
        emit replayChanged();
        return result;
    });
}

} // namespace kelm
