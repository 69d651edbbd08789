// The verified installer that waits for the program's end, and its hand-over. GUI thread.
#pragma once

#include "platform/updateinstall.h"

namespace kelm::update {

platform::updateinstall::PendingInstall pendingInstall();
void setPendingInstall(const platform::updateinstall::PendingInstall &pending);
void clearPendingInstall();

// The program never runs a downloaded file by itself: it leaves the relaunch record of an
// installed copy and opens the verified file's folder for the operator. False with an English text
// when the folder cannot be opened.
bool handOverInstaller(const platform::updateinstall::PendingInstall &pending, QString *error = nullptr);

// Hands the pending installer over, at most once per process; a failure is logged.
void installPendingUpdate();

} // namespace kelm::update
