// The application settings record: one member per settings key, loaded and saved in one pass.
#pragma once

#include <QMetaType>
#include <QString>

namespace kelm {

enum class OverlayModel : int { Output = 0, PerScene = 1 };

struct Settings
{
    OverlayModel switcherOverlayModel = OverlayModel::Output; // "switcher/overlayModel"
    QString optionsQuickPlayEffect = QStringLiteral("Fade"); // "options/quickPlayEffect"
    int optionsQuickPlayDuration = 500; // "options/quickPlayDuration"
    int optionsFtbDuration = 500; // "options/ftbDuration"
    int defaultTransitionDuration = 500; // no settings key
    bool optionsTbarTriggers = true; // "options/tbarTriggers"

    static Settings load(); // the record as stored
};

} // namespace kelm

Q_DECLARE_METATYPE(kelm::Settings)
