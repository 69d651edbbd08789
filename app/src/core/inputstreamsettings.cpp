#include "core/inputstreamsettings.h"

namespace kelm {

QString virtualSetHiddenText(const QStringList &hidden)
{
    return hidden.join(QLatin1Char('|'));
}

QString youTubeCaptionsText(const YouTubeInputSettings &settings)
{
    if (!settings.captions)
        return QStringLiteral("Off");
    return settings.captionsLanguage.isEmpty() ? QStringLiteral("On") : settings.captionsLanguage;
}

} // namespace kelm
