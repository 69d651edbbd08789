/*
 * Decides at start-up whether the program goes on or ends for an update. startupCheck sweeps old
 * downloads, fetches the manifest synchronously, compares versions and passes a suitable update to
 * the dialog callback kept in a static slot; concludeOffer turns the answer into the
 * end-or-continue result. The callback must be registered before the check, and failures along the
 * way let the program start. At exit, installPrepared hands over whatever is pending.
 */
#include "update/startupcheck.h"

#include "core/settings.h"
#include "core/version.h"
#include "platform/updateinstall.h"
#include "update/downloader.h"
#include "update/manifestfetcher.h"
#include "update/pendinginstall.h"
#include "update/updateconfig.h"
#include "update/updatelog.h"

#include <QElapsedTimer>

namespace kelm::update {
namespace {

constexpr qint64 kDownloadMaxAgeSeconds = 600;

// A function-local static, built on first use, so registration does not depend on the
// initialisation order of other files.
StartupOffer &offerSlot()
{
    static StartupOffer offer;
    return offer;
}

} // namespace

void setStartupOffer(StartupOffer offer)
{
    offerSlot() = std::move(offer);
}

bool startupCheck(const Settings &settings)
{
    const platform::updateinstall::CurrentInstall install = platform::updateinstall::currentInstall();
    // Runs before the enabled test, so leftovers are swept even in runs that skip the check.
    removeOldDownloads(downloadFolder(), kDownloadMaxAgeSeconds);
    const UpdateConfiguration configuration = updateConfiguration();
    if (!configuration.enabled) {
        qCInfo(lcUpdate, "check skipped: %s", qUtf8Printable(configuration.skipReason));
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Blocks start-up until the result is in, for at most about the configured budget.
    const CheckResult result = checkNow(configuration.url, configuration.timeoutMs, configuration.allowLocal);
    if (result.outcome != CheckResult::Ok) {
        qCInfo(lcUpdate, "check: %s (%s) after %lld ms from %s; starting normally",
               qUtf8Printable(outcomeName(result.outcome)), qUtf8Printable(result.error), qint64(clock.elapsed()),
               qUtf8Printable(configuration.url.toString()));
        return false;
    }
    const Manifest &manifest = result.manifest;
    const Need need = needFor(appVersionString(), manifest);
    qCInfo(lcUpdate, "check: running %s, latest %s, minimum %s -> %s (%lld ms, %s)", qUtf8Printable(appVersionString()),
           qUtf8Printable(manifest.latest), qUtf8Printable(manifest.minimum), qUtf8Printable(needName(need)),
           qint64(clock.elapsed()), qUtf8Printable(install.description));
    if (need == Need::None)
        return false;
    // Tested before any dialog: without a download for this platform even a mandatory update
    // cannot be offered, so the program starts.
    if (!manifest.platforms.contains(platformKey())) {
        qCInfo(lcUpdate, "check: no %s download in the manifest; starting normally", qUtf8Printable(platformKey()));
        return false;
    }
    // The setting is looked at only now, after the fetch, because it silences optional updates
    // alone. A mandatory one is known only from the manifest and is offered regardless.
    if (need == Need::Optional && !settings.updateCheckOnStartup) {
        qCInfo(lcUpdate, "check: optional update not shown (시작할 때 업데이트 확인 is off)");
        return false;
    }
    if (!offerSlot()) {
        qCWarning(lcUpdate, "check: no window to offer %s; starting normally", qUtf8Printable(manifest.latest));
        return false;
    }
    // All three conditions must hold: the variable is 1, the address was overridden and it is on
    // this machine. The variable alone has no effect on a normal run.
    const bool autoAccept = qEnvironmentVariableIntValue("VASK_UPDATE_TEST_ACCEPT") == 1 && configuration.urlOverridden
        && configuration.allowLocal;
    const OfferOutcome outcome = offerSlot()(manifest, need, autoAccept);
    // No answer exists yet, so there is nothing to conclude; start-up goes on and the offer is
    // settled later.
    if (outcome == OfferOutcome::Deferred) {
        qCInfo(lcUpdate, "check: %s offered once the window is up", qUtf8Printable(manifest.latest));
        return false;
    }
    return concludeOffer(outcome, manifest.latest);
}

bool concludeOffer(OfferOutcome outcome, const QString &latest)
{
    switch (outcome) {
    case OfferOutcome::Quit:
        qCInfo(lcUpdateInstall, "mandatory update %s not installed, VASK quits", qUtf8Printable(latest));
        return true;
    case OfferOutcome::Install:
        qCInfo(lcUpdateInstall, "%s ready, VASK closes to hand it over", qUtf8Printable(latest));
        return true;
    // Deferred is no answer, but if it comes in it counts as going on, so the program is not ended
    // by it.
    case OfferOutcome::Continue:
    case OfferOutcome::Deferred:
        break;
    }
    qCInfo(lcUpdateInstall, "%s postponed, starting %s", qUtf8Printable(latest), qUtf8Printable(appVersionString()));
    return false;
}

int checkAtStart(const Settings &settings)
{
    return startupCheck(settings) ? 1 : 0;
}

void installPrepared()
{
    installPendingUpdate();
}

} // namespace kelm::update
