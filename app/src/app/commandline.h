// The command line of a normal run: its options and the settings they override for the run.
#pragma once

class QCommandLineParser;

namespace kelm {

struct Settings;

// Description, help, version, every option in help order and the positional preset argument.
void setUpCommandLine(QCommandLineParser &parser);

// Applies the run-only overrides to the record in memory; nothing reaches the settings store.
void applyCommandLineOverrides(const QCommandLineParser &parser, Settings &settings);

} // namespace kelm
