/*
 * Settles which manifest a run asks for and which addresses the updater may contact.
 * makeUpdateConfiguration derives the settings from its arguments alone, and the set and get
 * functions keep one copy for the process. isAllowedUrl is the address test and makeRequest builds
 * the matching requests, which leave each redirect to the caller to approve.
 */
#include "update/updateconfig.h"

#include "core/version.h"
#include "update/manifest.h"

#include <QHostAddress>
#include <QSysInfo>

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

QString updateDomain()
{
    return QLatin1String(kUpdateDomain);
}

bool isAllowedUrl(const QUrl &url, bool allowLocal)
{
    // The host test matters because a file address, for instance, is valid and absolute yet has no
    // host.
    if (!url.isValid() || url.isRelative() || !url.userInfo().isEmpty() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    const QString domain = updateDomain();
    // The added dot keeps look-alikes out: "cdn.vask.example" matches, "notvask.example" does not.
    const bool onDomain = host == domain || host.endsWith(QLatin1Char('.') + domain);
    // Port -1 means the address names none, so https falls back to 443.
    if (scheme == QLatin1String("https") && onDomain && (url.port() == -1 || url.port() == 443))
        return true;
    return allowLocal && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && isLocalHost(url);
}

QString userAgent()
{
    return QStringLiteral("VASK/%1 (%2; %3)").arg(appVersionString(), platformKey(), QSysInfo::currentCpuArchitecture());
}

QNetworkRequest makeRequest(const QUrl &url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // Redirects stall until the owner of the reply emits redirectAllowed, so whoever uses this
    // request must handle the redirected signal.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // The two attributes keep the local cache out of reading and storing; the header below asks
    // caches on the way for a fresh copy too.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setTransferTimeout(transferTimeoutMs);
    return request;
}

bool isLocalHost(const QUrl &url)
{
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // Only literal addresses parse here. Another host name gives a null address and counts as not
    // local; no name lookup takes place.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

UpdateConfiguration makeUpdateConfiguration(const QString &overrideText, bool overrideGiven, bool installed,
                                            const QString &installDescription, const QString &noUpdateCheck)
{
    UpdateConfiguration c;
    if (overrideGiven) {
        // Accepts what a person would type, such as a host without a scheme. An override that
        // points to another machine leaves allowLocal false, so isAllowedUrl still holds it to the
        // update domain.
        c.url = QUrl::fromUserInput(overrideText);
        c.urlOverridden = true;
        c.allowLocal = isLocalHost(c.url);
    } else {
        c.url = defaultManifestUrl();
    }
    // Tested first, so the variable switches the check off even when an address is given. Only "1"
    // counts, with surrounding blanks ignored; "true" or "0" do not. Otherwise a copy that is not
    // installed is checked only with an override.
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
