// Preset documents on disk. They touch no engine state. With a secret store, opening fills the
// secrets the file leaves out, and saving stores them only after the file is committed.
#pragma once

#include <QString>

namespace kelm::preset {

class InputElements;
struct PresetDocument;
class SecretStore;

bool openPresetFile(const InputElements &elements, const QString &path, PresetDocument *document,
                    QString *error, SecretStore *secrets = nullptr);
bool savePresetFile(const InputElements &elements, const QString &path, const PresetDocument &document,
                    QString *error, SecretStore *secrets = nullptr);

} // namespace kelm::preset
