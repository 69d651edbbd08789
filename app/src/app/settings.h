// The application settings record: one member per settings key, loaded and saved in one pass.
#pragma once

#include <QMetaType>
#include <QString>

namespace kelm {

enum class OverlayModel : int { Output = 0, PerScene = 1 };

struct Settings
{
    OverlayModel switcherOverlayModel = OverlayModel::Output; // "switcher/overlayModel"

    static Settings load(); // the record as stored
};

} // namespace kelm

Q_DECLARE_METATYPE(kelm::Settings)
