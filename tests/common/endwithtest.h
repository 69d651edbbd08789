// Children of a test (sound daemons, servers, players) end with the test process, even one that
// crashes or is killed, instead of running on and loading the machine.
#pragma once

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>

namespace vasktest {

inline void endWithTest(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

} // namespace vasktest
