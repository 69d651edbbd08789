// Productions on disk as the engine uses them: OpenPreset, SavePreset, LastPreset and NewPreset,
// the last-production file, the secret store presets keep their secrets in, and whether the
// production has changed since it was last opened or saved. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace kelm::preset {

class SecretStore;
struct MissingFile;

// The per-user last-production file, "LastPreset.vask" in the application's local data folder.
QString lastPresetPath();
// Where calls that do not come from the operator may save presets.
QString defaultPresetsFolder();

class PresetModule : public EngineModule
{
public:
    explicit PresetModule(Engine &engine);
    ~PresetModule() override;

    QString name() const override { return QStringLiteral("preset"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void attached() override;

    FunctionResult openPreset(const QString &path, int origin);
    // Calls that do not come from the operator may only write ".vask" files in presetsFolder.
    FunctionResult savePreset(const FunctionCall &call);
    bool saveLastPreset(QString *error);

    // Compares a snapshot cached until the state serial or one of the lists changes.
    bool hasUnsavedChanges() const;
    void markProductionSaved();

    // (list to change in place) -> go on; installed by the main window, may be empty.
    using MissingFilesHandler = std::function<bool(QList<MissingFile> &)>;
    MissingFilesHandler missingFilesHandler;
    // Used when presets are opened or saved; main or a test may point secretStore elsewhere.
    std::shared_ptr<SecretStore> platformSecretStore;
    SecretStore *secretStore = nullptr;
    QString presetsFolder;
    QByteArray savedSnapshot;

private:
    mutable QByteArray m_snapshotCache;
    mutable qint64 m_snapshotSerial = -1;
    mutable qint64 m_snapshotListsSerial = -1;
};

} // namespace kelm::preset
