#include "update/updateconfig.h"

#include <QHostAddress>

namespace kelm::update {
namespace {

// The maker's update domain; a reserved name until a release build sets the real one.
constexpr auto kUpdateDomain = "vask.example";

UpdateConfiguration &processUpdateConfiguration()
{
    static UpdateConfiguration configuration;
    return configuration;
}

} // namespace

QUrl defaultManifestUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QLatin1String(kUpdateDomain));
    url.setPath(QStringLiteral("/downloads/latest.json"));
    return url;
}

bool isLocalHost(const QUrl &url)
{
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

UpdateConfiguration makeUpdateConfiguration(const QString &overrideText, bool overrideGiven, bool installed,
                                            const QString &installDescription, const QString &noUpdateCheck)
{
    UpdateConfiguration c;
    if (overrideGiven) {
        c.url = QUrl::fromUserInput(overrideText);
        c.urlOverridden = true;
        c.allowLocal = isLocalHost(c.url);
    } else {
        c.url = defaultManifestUrl();
    }
    if (noUpdateCheck.trimmed() == QLatin1String("1")) {
        c.enabled = false;
        c.skipReason = QStringLiteral("VASK_NO_UPDATE_CHECK=1");
    } else if (!installed && !overrideGiven) {
        c.enabled = false;
        c.skipReason = QStringLiteral("not an installed VASK (%1)").arg(installDescription);
    }
    return c;
}

void setUpdateConfiguration(const UpdateConfiguration &configuration)
{
    processUpdateConfiguration() = configuration;
}

UpdateConfiguration updateConfiguration()
{
    return processUpdateConfiguration();
}

} // namespace kelm::update
