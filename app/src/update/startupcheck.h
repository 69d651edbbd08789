// The updater's part in start-up and exit. GUI thread.
#pragma once

#include <QString>

namespace kelm {
struct Settings;
}

namespace kelm::update {

// An installer that has been downloaded, verified and agreed to, waiting for the program's end.
struct PreparedInstall
{
    QString installerPath; // empty: nothing is prepared
    QString toVersion;
};

void setPreparedInstall(const PreparedInstall &prepared);

// 1 when an update is to be installed now (the program then ends); any other value: go on.
int checkAtStart(const Settings &settings);

// Starts the prepared installer, at most once per process; a failure is logged.
void installPrepared();

} // namespace kelm::update
