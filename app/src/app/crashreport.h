// The crash filter: on a fatal signal of any thread it writes a text crash report (signal, fault
// address, backtrace, memory map) beside the logs and one "[Crash]" line into the day's log,
// then lets the signal end the process.
#pragma once

#include <QString>
#include <signal.h>

namespace kelm::platform::log {

// Crash reports are named "VASK-yyyyMMdd-HHmmss" + this suffix, in local time.
inline constexpr char kCrashReportSuffix[] = ".crash";

// Copies the paths and the banner into fixed buffers and installs crashFilter for SIGSEGV,
// SIGBUS, SIGFPE, SIGILL and SIGABRT, with an alternate stack for the calling thread.
// False, and nothing installed, when a path does not fit the buffers. Called by start.
bool installCrashFilter(const QString &folder, const QString &logFile, const QString &banner);

// The local time's offset from UTC in seconds, kept for the filter (which cannot read the time
// zone). Refreshed with every log line, so a change of daylight-saving time is followed.
void noteUtcOffset(int seconds);

// The signal handler itself: async-signal-safe (fixed buffers, write(2), no lock, no allocation).
void crashFilter(int signalNumber, siginfo_t *info, void *context);

// The crash test hook: when KELM_TEST_CRASH is the integer 1, a single-shot timer logs the
// warning "KELM_TEST_CRASH: deliberate access violation" after delayMs and writes through a null
// pointer. Returns whether it was armed. Call on the GUI thread right after start.
bool armCrashTest(int delayMs = 3000);

} // namespace kelm::platform::log
