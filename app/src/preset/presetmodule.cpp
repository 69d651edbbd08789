// Opening and saving preset files, the last-production file and the four preset functions.
// GUI thread.
#include "preset/presetmodule.h"
#include "core/engine.h"
#include "core/resolvedpath.h"
#include "core/singlelinename.h"
#include "preset/missingfiles.h"
#include "preset/platformsecretstore.h"
#include "preset/presetlog.h"
#include "preset/elementtable.h"
#include "preset/presetdocument.h"
#include "preset/presetfiles.h"
#include "preset/productiondocument.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelm::preset {
namespace {

// Without the dot, as QFileInfo::suffix() returns it; the comparison is case-sensitive.
constexpr QLatin1String kPresetFileSuffix("vask");

// Gives the same message for each reason of refusal and returns false, so that a check can return
// the call directly.
bool refusePresetTarget(QString *error, const QString &folder)
{
    if (error) {
        *error = QStringLiteral("Only the operator can save a preset outside the presets folder (%1); "
                                "other callers must name a \".vask\" file inside it.")
                     .arg(QDir::toNativeSeparators(folder));
    }
    return false;
}

// The file a caller other than the operator may write: a ".vask" file inside `folder` after
// "..", symbolic links of its folders and absolute paths are resolved. Relative names are
// taken inside the folder.
bool confinedPresetTarget(const QString &folder, const QString &target, QString *resolved, QString *error)
{
    // An empty folder name would resolve to the current directory, so it is refused. The folder is
    // created before its canonical path is taken, because canonicalFilePath() is empty for a path
    // that does not exist.
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    if (folder.trimmed().isEmpty() || !QDir().mkpath(base))
        return refusePresetTarget(error, folder);
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    // absoluteFilePath() leaves an absolute target as it is and puts a relative one under the
    // base. With base /p, "a/b.vask" becomes /p/a/b.vask and "../b.vask" becomes /b.vask, which
    // the folder check below refuses.
    const QFileInfo wanted(QDir::cleanPath(QDir(base).absoluteFilePath(target)));
    if (canonicalBase.isEmpty() || wanted.suffix() != kPresetFileSuffix)
        return refusePresetTarget(error, folder);

    // Only the folder part is resolved here; the file itself may not exist yet and is looked at
    // separately.
    const QString parent = resolvedPathWithMissingTail(wanted.absolutePath());
    if (!resolvedPathIsInside(parent, canonicalBase))
        return refusePresetTarget(error, folder);

    // A link in the folder would carry the write to wherever it points.
    const QString file = parent + QLatin1Char('/') + wanted.fileName();
    const QFileInfo fileInfo(file);
    // exists() follows links and is false for a dangling one, so links are tested on their own. A
    // new name passes, and so does an existing regular file, which will be replaced; a directory
    // does not.
    if (fileInfo.isSymLink() || (fileInfo.exists() && !fileInfo.isFile()))
        return refusePresetTarget(error, folder);
    *resolved = file;
    return true;
}

// The canonical path of a missing file is empty. Without the test for that, two different missing
// files would count as the same.
bool samePresetFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Shared by saveLastPreset, the LastPreset function and openPreset, which treats this file
// differently from one the user named.
QString lastPresetPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/LastPreset.vask");
}

// Falls back to the application's data folder when the platform reports no documents folder.
QString defaultPresetsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        return documents + QStringLiteral("/VASK/Presets");
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/presets");
}

// secretStore only borrows the object that platformSecretStore owns. Members are initialised in
// the order of their declaration, so platformSecretStore has to be declared first.
PresetModule::PresetModule(Engine &engine)
    : EngineModule(engine)
    , platformSecretStore(std::make_shared<PlatformSecretStore>())
    , secretStore(platformSecretStore.get())
    , presetsFolder(defaultPresetsFolder())
{
}

PresetModule::~PresetModule() = default;

// Takes the current production as the saved one, giving hasUnsavedChanges something to compare
// with.
void PresetModule::attached()
{
    markProductionSaved();
}

// Compares content instead of keeping a flag, so a change that is taken back counts as saved
// again. Building a snapshot is the costly part; it is repeated only when one of the engine's two
// serials has moved since the cached one was made.
bool PresetModule::hasUnsavedChanges() const
{
    const Engine &e = engine();
    if (m_snapshotSerial != e.stateSerial() || m_snapshotListsSerial != e.listsSerial()) {
        m_snapshotCache = productionSnapshot(e);
        m_snapshotSerial = e.stateSerial();
        m_snapshotListsSerial = e.listsSerial();
    }
    return m_snapshotCache != savedSnapshot;
}

// Fills the cache together with the saved snapshot, so the next hasUnsavedChanges needs no rebuild
// while the serials stand still.
void PresetModule::markProductionSaved()
{
    const Engine &e = engine();
    savedSnapshot = productionSnapshot(e);
    m_snapshotCache = savedSnapshot;
    m_snapshotSerial = e.stateSerial();
    m_snapshotListsSerial = e.listsSerial();
}

// Reads the file into a local document, adjusts it there and hands it to the engine only in
// applyPresetDocument. Each failure returns before that call and leaves the live production as it
// was, so a new check that can refuse belongs above it. The origin decides how much an error
// tells, whether the user is asked about missing files and which marks the inputs get.
FunctionResult PresetModule::openPreset(const QString &path, int origin)
{
    const QString file = path.trimmed();
    if (file.isEmpty())
        return functionFailed(QStringLiteral("Value (preset file) is required."));
    if (engine().state().recording)
        return functionFailed(QStringLiteral("Cannot open a preset while recording."));

    PresetDocument document;
    QString error;
    if (!openPresetFile(inputElementsOf(engine()), file, &document, &error, secretStore)) {
        if (origin == OriginUser)
            return functionFailed(error);
        // Another caller learns only that the file did not open, not whether the path exists or
        // what it holds; the operator reads why in the log.
        qCWarning(lcPreset, "%s was not opened: %s", qPrintable(QDir::toNativeSeparators(file)), qPrintable(error));
        return functionFailed(QStringLiteral("Preset file cannot be opened: %1").arg(file));
    }

    // The recording folder bounds what the API may read and write (media files, replay
    // sessions): a production another caller opens cannot move it.
    if (origin != OriginUser)
        document.recordingFolder = engine().settings().recordingFolder;

    // Input and recording names stay on one line whatever the file holds.
    bool renamed = holdsLineBreakOrNul(document.recordingStem);
    // The test for line breaks comes before the cleaning, here and in the loop, since a cleaned
    // name no longer shows that it was changed.
    document.recordingStem = singleLineName(document.recordingStem);
    for (InputItem &input : document.inputs) {
        renamed = renamed || holdsLineBreakOrNul(input.title);
        input.title = singleLineName(input.title);
    }

    // Refused before anything is asked or replaced: the live production and the file stay whole.
    for (const auto &module : engine().modules()) {
        const QString refusal = module->refuseProduction(document.inputs);
        if (!refusal.isEmpty()) {
            qCWarning(lcPreset, "%s was not opened: %s", qPrintable(QDir::toNativeSeparators(file)),
                      qPrintable(refusal));
            return functionFailed(refusal);
        }
    }

    QList<MissingFile> missing = missingFiles(document);
    // Only the operator is asked, and only when a handler is set; false from it cancels the
    // opening. In other cases the entries without a replacement simply go offline below.
    if (!missing.isEmpty() && origin == OriginUser && missingFilesHandler) {
        if (!missingFilesHandler(missing))
            return functionFailed(QStringLiteral("Opening the preset was cancelled."));
    }
    int offline = 0;
    for (const MissingFile &entry : std::as_const(missing)) {
        // The list has been through the handler, so its indexes are checked before they are used.
        if (entry.inputIndex < 0 || entry.inputIndex >= document.inputs.size())
            continue;
        InputItem &input = document.inputs[entry.inputIndex];
        const QFileInfo replacement(entry.replacementPath);
        // The replacement is tested on disk again, so a path that is no longer a file counts as
        // missing. With three missing files and one usable replacement, two inputs are marked and
        // offline ends at 2.
        if (!entry.replacementPath.isEmpty() && replacement.isFile()) {
            input.file = replacement.absoluteFilePath();
        } else {
            input.fileMissing = true;
            ++offline;
        }
    }

    // A production opened on behalf of the API keeps its triggers' API origin (a file the API
    // saved must not come back as the operator's own triggers), and its inputs and data-source
    // addresses count as outside.
    if (origin != OriginUser) {
        for (InputItem &input : document.inputs) {
            input.fromOutside = true;
            for (InputTrigger &trigger : input.triggers)
                trigger.creatorOrigin = OriginApi;
        }
        for (DataSource &source : document.dataSources)
            source.urlFromApi = true;
    }
    // For the last-production file an empty path is passed on, so that it is not taken for the
    // production's own file.
    applyPresetDocument(engine(), document,
                        samePresetFile(file, lastPresetPath()) ? QString() : QFileInfo(file).absoluteFilePath());
    const QString renamedNote = renamed ? QStringLiteral(" Line breaks and NUL characters were taken out of its names.")
                                        : QString();
    // With nothing offline and no name changed, the result carries no message.
    if (offline == 0)
        return renamed ? functionSucceeded(QStringLiteral("Preset opened.") + renamedNote) : functionSucceeded();
    return functionSucceeded(QStringLiteral("Preset opened; %1 missing file(s) are offline.").arg(offline) + renamedNote);
}

// Saves to the given file or, without one, to the file the production already has. The engine's
// path and the saved mark change only after savePresetFile succeeds. That call also fails when the
// file was written but its secrets were not stored, and the production then still counts as
// unsaved.
FunctionResult PresetModule::savePreset(const FunctionCall &call)
{
    Engine &e = engine();
    QString target = call.value.trimmed();
    if (target.isEmpty())
        target = e.presetPath;
    if (target.isEmpty())
        return functionFailed(QStringLiteral("Value (preset file) is required: this production was never saved."));
    // Comes after the fallback, so the remembered path is checked as well.
    if (holdsLineBreakOrNul(target))
        return functionFailed(QStringLiteral("Preset file name must not hold a line break or NUL."));
    // "show" becomes "show.vask", while "show.xml" stays as it is. This has to precede
    // confinedPresetTarget, which refuses a name without the suffix.
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".vask");

    QString error;
    if (call.origin != OriginUser) {
        QString confined;
        if (!confinedPresetTarget(presetsFolder, target, &confined, &error))
            return functionFailed(error);
        // The resolved path is the one written and remembered, not the text the caller sent.
        target = confined;
    } else {
        target = QFileInfo(target).absoluteFilePath();
    }
    if (!savePresetFile(inputElementsOf(e), target, toPresetDocument(e), &error, secretStore))
        return functionFailed(error);

    // The path and the saved mark are set before the signal, so that directly connected slots see
    // the new state.
    e.presetPath = target;
    markProductionSaved();
    Q_EMIT e.presetChanged();
    e.markChanged(true);
    return functionSucceeded();
}

// Leaves the engine's path and the saved mark alone, so changes not yet in the user's own file
// still count as unsaved.
bool PresetModule::saveLastPreset(QString *error)
{
    return savePresetFile(inputElementsOf(engine()), lastPresetPath(), toPresetDocument(engine()), error, secretStore);
}

// The functions capture this module, so it has to live as long as they can be called. Opening and
// saving pass on the caller's origin, on which the limits in openPreset and savePreset depend.
void PresetModule::registerFunctions(FunctionRegistry &registry)
{
    registry.add(QStringLiteral("OpenPreset"), [this](const FunctionCall &call) {
        return openPreset(call.value, call.origin);
    });
    registry.add(QStringLiteral("SavePreset"), [this](const FunctionCall &call) {
        return savePreset(call);
    });
    registry.add(QStringLiteral("LastPreset"), [this](const FunctionCall &call) {
        const QString last = lastPresetPath();
        // Tested here to give a clearer message than a failed opening would.
        if (!QFileInfo(last).isFile())
            return functionFailed(QStringLiteral("There is no last preset yet."));
        return openPreset(last, call.origin);
    });
    registry.add(QStringLiteral("NewPreset"), [this](const FunctionCall &) {
        // The same condition under which openPreset refuses, since both replace the production.
        if (engine().state().recording)
            return functionFailed(QStringLiteral("Cannot start a new preset while recording."));
        newBlankProduction(engine());
        return functionSucceeded();
    });
}

} // namespace kelm::preset
