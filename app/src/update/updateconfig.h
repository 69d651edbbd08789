// The update-check configuration of the run: built once by main, read by the start-up check.
#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

namespace kelm::update {

struct UpdateConfiguration
{
    QUrl url;                  // the manifest of this run
    bool urlOverridden = false; // from --update-url
    bool allowLocal = false;    // the overriding address is on this machine
    bool enabled = true;        // the start-up check runs
    QString skipReason;         // why it does not, for the log
    int timeoutMs = 5000;       // budget of the start-up check
};

// The maker's manifest, used when no address is given on the command line.
QUrl defaultManifestUrl();
// The maker's update domain: the only host the updater reaches outside a local test server.
QString updateDomain();

// The address policy of every manifest, redirect and download: https on the update domain or
// one of its sub-domains (port 443); with allowLocal also http(s) on this machine, any port.
// Addresses with a user name or password are refused.
bool isAllowedUrl(const QUrl &url, bool allowLocal);

// "VASK/<version> (<platform>; <cpu>)"
QString userAgent();

// Every updater GET: our user agent, redirects only once the owner allowed them, never from a
// cache, aborted after transferTimeoutMs without progress. TLS peers are verified.
QNetworkRequest makeRequest(const QUrl &url, int transferTimeoutMs);

// "localhost" or a loopback address (127.0.0.0/8, ::1).
bool isLocalHost(const QUrl &url);

// overrideText is read as user input; noUpdateCheck is the raw VASK_NO_UPDATE_CHECK value.
UpdateConfiguration makeUpdateConfiguration(const QString &overrideText, bool overrideGiven, bool installed,
                                            const QString &installDescription, const QString &noUpdateCheck);

// The process-wide configuration; set once by main on the GUI thread, read there afterwards.
void setUpdateConfiguration(const UpdateConfiguration &configuration);
UpdateConfiguration updateConfiguration();

} // namespace kelm::update
