// The life of a replay session: the Instant Replay input pair made from its description,
// closed and restored with a production, removed as a pair; events committed to the session file.
#include "replay/replaymodule.h"

#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/resolvedpath.h"
#include "replay/replayeventsbyid.h"
#include "replay/replaylog.h"
#include "replay/replayoptions.h"
#include "replay/replaysection.h"
#include "replay/replaysessionfile.h"

#include <QDir>
#include <QFileInfo>

namespace kelm::replay {

namespace {

// Makes the path absolute and removes "." and ".." parts, so that D:/Rec/a/../b becomes D:/Rec/b.
// A relative path is taken from the current directory.
QString sessionCleanFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Folders named by an API caller (the session folder, camera storage) must lie inside the
// recording folder, so the API cannot make the program create folders anywhere else.
// Only folders that differ from before are checked: an operator's earlier choice stays usable.
FunctionResult sessionApiFolderCheck(const QString &base, const ReplaySessionConfig &config,
                                     const ReplaySessionConfig *before)
{
    // The base is resolved in the same way as each folder below, so the two can be compared. With
    // a null before, every folder that is set is checked. The first one outside the base ends the
    // check and is named in the message.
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
        if (!resolvedPathIsInside(resolvedPathWithMissingTail(folder), root))
            return functionFailed(QStringLiteral("Replay folders set through the API must be inside %1: %2")
                                      .arg(QDir::toNativeSeparators(base), QDir::toNativeSeparators(folder)));
    }
    return functionSucceeded();
}

// Makes one half of the pair with a new key. The duration of -33 is also what a restore and Delete
// All put back; it stays until tickReplay knows a session start and writes real times.
InputItem makeReplayInputItem(const QString &folderName, int type, const QString &suffix)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = type;
    item.title = folderName + suffix;
    item.hasAudio = true;
    item.duration = -33;
    return item;
}

// Does nothing when no recording runs or no ReplayControl is registered. Callers use it before
// they save and reset the state.
void stopReplayRecording(Engine &engine)
{
    ReplayControl *control = engine.services().find<ReplayControl>();
    if (engine.state().replay.recording && control)
        control->stopRecording();
}

} // namespace

// Builds the whole replay state in a local copy and installs it near the end, so a bad setting or
// folder leaves the engine's state as it was.
FunctionResult ReplayModule::addReplayInput(const QString &rest, bool fromApi)
{
    Engine &e = engine();
    if (replay().hasInput)
        return functionFailed(QStringLiteral("An Instant Replay input already exists."));
    // Room for both inputs is checked first, before a folder is created for a pair that would not
    // fit.
    const FunctionResult room = e.checkInputRoom(2);
    if (!room.ok)
        return room;

    ReplayState built;
    const QStringList fields = rest.split(QLatin1Char('|'));
    QString folder = fields.value(0).trimmed();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.isEmpty())
        folder = e.settings().effectiveRecordingFolder() + QStringLiteral("/Replay");
    built.session.folder = sessionCleanFolder(folder);
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString field = fields.at(i).trimmed();
        if (field.isEmpty())
            continue;
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        // Refuses a field without "=" and one with an empty name. Only the first "=" splits, so
        // the value may contain more of them.
        if (eq < 1)
            return functionFailed(QStringLiteral("Replay settings must be <Property>=<value>: %1").arg(field));
        QString message;
        if (!applyReplayOption(e, built, field.left(eq).trimmed(), field.mid(eq + 1), true, &message))
            return functionFailed(message);
    }
    // Cleaned again, because one of the options may have replaced the folder.
    built.session.folder = sessionCleanFolder(built.session.folder);
    // This has to come before mkpath, or a refused folder would already have been created.
    if (fromApi) {
        const FunctionResult inside = sessionApiFolderCheck(e.settings().effectiveRecordingFolder(), built.session, nullptr);
        if (!inside.ok)
            return inside;
    }
    if (!QDir().mkpath(built.session.folder)) {
        return functionFailed(QStringLiteral("The replay session folder cannot be created: %1")
                                  .arg(QDir::toNativeSeparators(built.session.folder)));
    }

    // The events and options come from the folder's file, the configuration from the description.
    const ReplaySessionConfig session = built.session;
    openSessionFile(built);
    built.session = session;

    QString name = QFileInfo(built.session.folder).fileName();
    // The root of a drive has no folder name, so the inputs get a fixed title.
    if (name.isEmpty())
        name = QStringLiteral("replay");
    const InputItem a = makeReplayInputItem(name, InputKind::Replay, QStringLiteral(" - A"));
    const InputItem b = makeReplayInputItem(name, InputKind::ReplayPreview, QStringLiteral(" - B"));
    built.hasInput = true;
    built.inputAKey = a.key;
    built.inputBKey = b.key;
    // Channels A to D start on cameras 1, 2, 1 and 2. They are set after the session file is
    // opened, so these values hold whatever the file brought.
    const int cameras[replayChannelCount] = {1, 2, 1, 2};
    for (int c = 0; c < replayChannelCount; ++c)
        built.channels[size_t(c)].camera = cameras[c];

    // The pair's state is in place before the inputs arrive, so every listener of the input
    // list already sees a complete replay.
    ReplayState before = replay();
    replay() = built;
    const FunctionResult added = e.insertInputs({a, b});
    if (!added.ok) {
        // The inputs were not added, so the earlier state is put back; otherwise hasInput would be
        // true with keys that belong to no input.
        replay() = std::move(before);
        return added;
    }
    e.lastAddedInput = a.key;
    saveSessionFile(replay());
    Q_EMIT e.moduleChanged({change::module, change::changed});
    return functionSucceeded();
}

// Saves while the session is still in place, because the reset drops its folder and events. The
// inputs themselves are not removed here.
void ReplayModule::closeReplaySession()
{
    if (!replay().hasInput)
        return;
    stopReplayRecording(engine());
    saveSessionFile(replay());
    replay() = ReplayState();
    Q_EMIT engine().moduleChanged({change::module, change::changed});
}

// Ties the production's inputs to its stored replay section. Both inputs and the section are
// needed; if one is missing, the current replay state is left as it is.
void ReplayModule::restoreReplaySession(const StoredReplay *stored, bool fromApi)
{
    Engine &e = engine();
    ReplayState built;
    // If there are several inputs of a type, the first in the list is used.
    for (const InputItem &input : e.state().inputs) {
        if (input.type == InputKind::Replay && built.inputAKey.isNull())
            built.inputAKey = input.key;
        if (input.type == InputKind::ReplayPreview && built.inputBKey.isNull())
            built.inputBKey = input.key;
    }
    if (built.inputAKey.isNull() || built.inputBKey.isNull() || !stored)
        return;
    built.hasInput = true;
    applyStoredReplay(*stored, built);
    // The check comes before the session file is opened, and compares with no earlier session, so
    // every folder named by the production counts.
    if (fromApi) {
        const FunctionResult inside = sessionApiFolderCheck(e.settings().effectiveRecordingFolder(), built.session, nullptr);
        if (!inside.ok) {
            qCWarning(lcReplay, "%s: the production's replay session was not opened", qUtf8Printable(inside.message));
            return;
        }
    }
    openSessionFile(built);
    // Times saved with the production are dropped; the following ticks work them out from the
    // recording.
    for (const QUuid &key : {built.inputAKey, built.inputBKey}) {
        if (InputItem *input = e.findInputForWrite(key)) {
            input->position = 0;
            input->duration = -33;
        }
    }
    replay() = built;
    Q_EMIT e.moduleChanged({change::module, change::changed});
}

// Takes both inputs out together, whichever one was asked for. The recording is stopped and the
// events are saved first, while the session still exists.
FunctionResult ReplayModule::removeReplayInputs()
{
    Engine &e = engine();
    SwitcherState &state = e.mutableState();
    // Copied because the replay state is reset before the loop that removes the inputs.
    const QUuid keys[] = {replay().inputAKey, replay().inputBKey};
    stopReplayRecording(e);
    saveSessionFile(replay());
    Engine::QueueHold hold(e);
    const TransitionState &transition = state.transition;
    for (const QUuid &key : keys) {
        // A running transition from or to one of the pair is finished while its inputs still
        // exist. One call is enough, even if it involves both.
        if (transition.running && (transition.from == key || transition.to == key)) {
            e.finishTransition();
            break;
        }
    }
    replay() = ReplayState();
    for (const QUuid &key : keys) {
        // The position is looked up again for each key, since removing one input shifts those
        // behind it: with A as number 3 and B as 4, B is number 3 once A is gone. An input that is
        // not found gives an index below zero and is skipped.
        const int index = e.inputNumber(key) - 1;
        if (index < 0)
            continue;
        state.inputs.removeAt(index);
        e.forgetInputReferences(key);
    }
    e.markInputsChanged();
    Q_EMIT e.moduleChanged({change::module, change::changed});
    return functionSucceeded();
}

FunctionResult ReplayModule::setReplayProperty(const FunctionCall &call)
{
    Engine &e = engine();
    if (!replay().hasInput)
        return functionFailed(QStringLiteral("There is no Instant Replay input."));
    // Only the first comma separates, so the value may contain commas. DeleteAll needs the comma
    // too, though what follows it is ignored.
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return functionFailed(QStringLiteral("Value must be \"<Property>,<value>\"."));
    const QString property = call.value.left(comma).trimmed();
    const QString rest = call.value.mid(comma + 1);
    if (property.compare(QLatin1String("DeleteAll"), Qt::CaseInsensitive) == 0)
        return deleteAllReplay();
    // These edit the events in place and are committed only when they succeed. They return here
    // and do not reach the option code below.
    for (const char *byId : {"EventTags", "EventIn", "EventOut", "PasteEvents"}) {
        if (property.compare(QLatin1String(byId), Qt::CaseInsensitive) != 0)
            continue;
        const FunctionResult done = qstrcmp(byId, "PasteEvents") == 0
                                      ? pasteReplayEventsById(replay(), rest)
                                      : setReplayEventPropertyById(replay(), property, rest);
        if (done.ok)
            commitReplayEvents();
        return done;
    }
    // The option is applied to a copy, so that a rejected value or folder leaves the running
    // session unchanged.
    ReplayState changed = replay();
    QString message;
    if (!applyReplayOption(e, changed, property, rest, false, &message))
        return functionFailed(message);
    // The current session is passed along, so only folders altered by this call are checked.
    if (e.callChainFromApi(call)) {
        const FunctionResult inside =
            sessionApiFolderCheck(e.settings().effectiveRecordingFolder(), changed.session, &replay().session);
        if (!inside.ok)
            return inside;
    }
    replay() = std::move(changed);
    commitReplayEvents();
    return functionSucceeded();
}

// Empties the session but keeps its inputs, options and configuration.
FunctionResult ReplayModule::deleteAllReplay()
{
    Engine &e = engine();
    ReplayState &state = replay();
    if (state.recording)
        return functionFailed(QStringLiteral("Stop the replay recording before Delete All."));
    // The recorder deletes first. If it fails, the events are kept, so the session does not lose
    // them while recorded material remains.
    if (ReplayControl *control = e.services().find<ReplayControl>()) {
        QString error;
        if (!control->deleteAll(&error))
            return functionFailed(error);
    }
    for (ReplayEventList &list : state.lists)
        list = ReplayEventList();
    state.nextEventId = 0;
    state.openEventId = -1;
    state.recordedEndMs = 0;
    state.sessionStartMs = 0;
    // A position of 0 counts as unset, so the next play starts at the newest time. Clearing the
    // clips and the index together puts the channel back to free play.
    for (ReplayChannel &channel : state.channels) {
        channel.positionMs = 0;
        channel.clips.clear();
        channel.clipIndex = -1;
        channel.playing = false;
    }
    for (const QUuid &key : {state.inputAKey, state.inputBKey}) {
        if (InputItem *input = e.findInputForWrite(key)) {
            input->position = 0;
            input->duration = -33;
        }
    }
    commitReplayEvents();
    return functionSucceeded();
}

void ReplayModule::commitReplayEvents()
{
    Engine &e = engine();
    QString message;
    // A failed save does not undo the change: it stays in memory, and listeners are told of it in
    // either case.
    if (!saveSessionFile(replay(), &message))
        Q_EMIT e.moduleChanged({change::module, change::message, {}, message});
    e.markChanged(true);
    Q_EMIT e.moduleChanged({change::module, change::changed});
}

} // namespace kelm::replay
