// The day's log file: one stamped line per Qt message of any thread.
// Process-wide state; start it once, after the application object and its names exist.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelm::platform::log {

// The first line of the run: "VASK <version>, Qt <run-time version>, <OS>, arguments: <args>",
// args being the process arguments after the first joined with single blanks.
QString makeBanner(const QStringList &arguments);

// What a run logs of our own categories ("kelm" and "kelm.*"): a normal run leaves their debug
// lines out; the FFmpeg probe, which keeps no log, their information lines as well. Rules the user
// gives in QT_LOGGING_RULES or QT_LOGGING_CONF are applied after these and win.
enum class Verbosity { Run, Probe };
void setFilterRules(Verbosity verbosity);

// Creates the "logs" folder of the per-user local application data location, prunes it, writes
// "[Start] " and the banner (secrets masked), installs messageHandler and the crash filter, and
// sets the filter rules of a normal run.
void start(const QString &banner);

// Appends "yyyy-MM-dd HH:mm:ss.zzz <text>" and CR LF to the day's file; nothing before start.
// Any thread. Opens and closes the file for every line.
void appendLine(const QString &text);

// The Qt message handler installed by start; passes every message on to the handler it replaced.
// Lines of our categories carry their tag in place of the category's name, also when passed on.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Keeps the 14 last "VASK-*.log" and the 10 last "VASK-*.crash" files by name; deletes the rest.
void pruneOldFiles(const QString &folder);

// The logs folder; empty before start.
QString directory();

// The path of the current day's log file; empty before start.
QString filePath();

} // namespace kelm::platform::log
