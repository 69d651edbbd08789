// The engine side of the replay session: the replay input pair made from an AddInput
// description, SetReplayProperty, and the replay times the documents show. GUI thread.
#include "replay/replaymodule.h"
#include "core/engine.h"
#include "core/inputkinds.h"
#include "core/resolvedpath.h"
#include "core/valueparsing.h"
#include "replay/replaysection.h"
#include "replay/sessionproperties.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace kelm::replay {

namespace {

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
    const QString root = resolvedPathWithMissingTail(base);
    QStringList folders;
    if (!before || before->folder != config.folder)
        folders << config.folder;
    for (size_t n = 0; n < config.storage.size(); ++n) {
        const QString storage = config.storage[n].trimmed();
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
    ReplayState &replay = engine.mutableState().replay;
    const SessionPropertyContext context{engine, creating, replay.recording};
    bool handled = false;
    FunctionResult result = setSessionProperty(context, config, key, value, &handled);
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

qint64 replayNowMs(const ReplayState &replay)
{
    if (replay.recording)
        return qMax(replay.recordedEndMs, QDateTime::currentMSecsSinceEpoch());
    return replay.recordedEndMs;
}

qint64 replaySessionStartMs(const ReplayState &replay)
{
    if (replay.sessionStartMs > 0)
        return replay.sessionStartMs;
    return replay.recording ? replay.recordingStartMs : 0;
}
void ReplayModule::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addMaker({"Replay", "InstantReplay"}, [this](const AddInputRequest &request, FunctionResult *result) {
        *result = addReplayInputs(request.rest, request.fromApi);
        return true;
    });
}

FunctionResult ReplayModule::addReplayInputs(const QString &rest, bool fromApi)
{
    Engine &e = engine();
    SwitcherState &state = e.mutableState();
    if (state.replay.hasInput)
        return functionFailed(QStringLiteral("An Instant Replay input already exists."));
    const FunctionResult room = e.checkInputRoom(2);
    if (!room.ok)
        return room;
    const QStringList parts = rest.split(QLatin1Char('|'));
    ReplaySessionConfig config;
    QString folder = parts.value(0).trimmed();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.isEmpty())
        folder = e.settings().effectiveRecordingFolder() + QStringLiteral("/Replay");
    config.folder = replaySessionCleanFolder(folder);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 1)
            return functionFailed(QStringLiteral("Replay settings must be <Property>=<value>: %1").arg(part));
        const FunctionResult set = setReplayPropertyValue(e, config, part.left(eq).trimmed(), part.mid(eq + 1), true);
        if (!set.ok)
            return set;
    }
    config.folder = replaySessionCleanFolder(config.folder);
    if (fromApi) {
        const FunctionResult inside = replaySessionApiFolderCheck(e.settings().effectiveRecordingFolder(), config, nullptr);
        if (!inside.ok)
            return inside;
    }
    if (!QDir().mkpath(config.folder)) {
        return functionFailed(QStringLiteral("The replay session folder cannot be created: %1")
                                  .arg(QDir::toNativeSeparators(config.folder)));
    }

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

    ReplayState &replay = state.replay;
    const ReplayState before = replay;
    replay.session = config;
    replay.hasInput = true;
    replay.inputAKey = a.key;
    replay.inputBKey = b.key;
    const FunctionResult added = e.insertInputs({a, b});
    if (!added.ok) {
        state.replay = before;
        return added;
    }
    emit e.replayChanged();
    return functionSucceeded();
}

// The A and B inputs go together: removing either removes the pair.
bool ReplayModule::removeInput(const QUuid &key, FunctionResult *result)
{
    Engine &e = engine();
    SwitcherState &state = e.mutableState();
    ReplayState &replay = state.replay;
    if (!replay.hasInput || (key != replay.inputAKey && key != replay.inputBKey))
        return false;
    Engine::QueueHold hold(e);
    for (const QUuid &pairKey : {replay.inputAKey, replay.inputBKey}) {
        const TransitionState &transition = state.transition;
        if (transition.running && (transition.from == pairKey || transition.to == pairKey))
            e.finishTransition();
        const int index = e.inputNumber(pairKey) - 1;
        if (index >= 0)
            state.inputs.removeAt(index);
        e.forgetInputReferences(pairKey);
    }
    replay.hasInput = false;
    replay.inputAKey = QUuid();
    replay.inputBKey = QUuid();
    e.markInputsChanged();
    emit e.replayChanged();
    *result = functionSucceeded();
    return true;
}

void ReplayModule::registerFunctions(FunctionRegistry &registry)
{
    registry.add(QStringLiteral("SetReplayProperty"), [this](const FunctionCall &call) {
        Engine &e = engine();
        SwitcherState &state = e.mutableState();
        if (!state.replay.hasInput)
            return functionFailed(QStringLiteral("There is no Instant Replay input."));
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        if (comma < 0)
            return functionFailed(QStringLiteral("Value must be \"<Property>,<value>\"."));
        ReplaySessionConfig config = state.replay.session;
        const FunctionResult result =
            setReplayPropertyValue(e, config, call.value.left(comma).trimmed(), call.value.mid(comma + 1), false);
        if (!result.ok)
            return result;
        if (e.callChainFromApi(call)) {
            const FunctionResult inside = replaySessionApiFolderCheck(e.settings().effectiveRecordingFolder(), config,
                                                                    &state.replay.session);
            if (!inside.ok)
                return inside;
        }
        state.replay.session = config;
        e.markChanged();
        emit e.replayChanged();
        return result;
    });
}

void ReplayModule::writeProductionXml(QXmlStreamWriter &xml) const
{
    writeReplaySection(xml, storedReplayOf(engine().state().replay));
}

// A production without replay inputs leaves the replay set-up of the one before alone: the
// replay inputs it adds later start from it.
void ReplayModule::readProductionXml(const ProductionSections &sections)
{
    SwitcherState &state = engine().mutableState();
    const bool holdsReplay = std::any_of(state.inputs.cbegin(), state.inputs.cend(), [](const InputItem &input) {
        return input.type == InputKind::Replay || input.type == InputKind::ReplayPreview;
    });
    if (!holdsReplay)
        return;
    readProductionSection(sections, u"replay", [&state](QXmlStreamReader &xml) {
        applyStoredReplay(readReplaySection(xml), state.replay);
    });
}

} // namespace kelm::replay
