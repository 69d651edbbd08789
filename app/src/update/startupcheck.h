// The updater's part in start-up and exit. GUI thread.
#pragma once

#include "update/manifest.h"

#include <functional>

namespace kelm {
struct Settings;
}

namespace kelm::update {

// How the operator answered an offered update.
enum class OfferOutcome : int {
    Continue = 0, // go on with the running version
    Quit = 1,     // a mandatory update was refused: the program ends
    Install = 2,  // the verified installer is pending: the program ends to hand it over
    Deferred = 3, // offered once the main window is up; start-up goes on meanwhile
};

// Shows the update dialog of the start-up check modally and returns its outcome, or Deferred
// when the offer waits for the main window; autoAccept
// presses its primary button once after a moment (local test servers only).
using StartupOffer = std::function<OfferOutcome(const Manifest &manifest, Need need, bool autoAccept)>;

// The window side registers its dialog here before the check runs.
void setStartupOffer(StartupOffer offer);

// Sweeps old downloads, asks the configured server within the time budget and offers a newer
// version. True when the program must end now (a mandatory update refused, or an installer
// pending); a missing manifest never stops the start.
bool startupCheck(const Settings &settings);

// Logs the operator's answer to the offer of version latest; true when the program must end.
bool concludeOffer(OfferOutcome outcome, const QString &latest);

// 1 when the program must end now (see startupCheck); any other value: go on.
int checkAtStart(const Settings &settings);

// Hands the pending installer over, at most once per process; a failure is logged.
void installPrepared();

} // namespace kelm::update
