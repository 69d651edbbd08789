// The check of a preset that arrives from outside before it may replace the production, the
// running outputs it reports, and the message boxes that explain or confirm. GUI thread.
#pragma once

#include "preset/presetxml.h"
#include "ui/fileopen/openqueue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

namespace kelm {
class Engine;
struct SwitcherState;

// Keys of the outputs that run, in a fixed order: "recording", "streaming", "multicorder",
// "external", "srt", "replay", "fullscreen".
QStringList runningOutputKeys(const SwitcherState &state);
// Their display names joined by ", "; unknown keys are skipped.
QString runningOutputNames(const QStringList &keys);
} // namespace kelm

namespace kelm::ui::fileopen {

enum InspectionKind : int {
    Ready = 0,
    NotFound = 1,
    Unreadable = 2,
    NotPreset = 3,
    NewerFormat = 4,
    Recording = 6,
};

struct PresetInspection
{
    int kind = Ready;
    QString detail;
    QStringList runningOutputs;     // only for Ready
    bool programVisible = false;    // only for Ready
    bool needsConfirmation = false; // only for Ready
};

// Larger files are answered as not a preset without being read.
using kelm::kMaxPresetBytes;

// Reads the file without touching the production; never fails, every problem is a kind.
PresetInspection inspectPreset(const Engine &engine, const QString &path, bool startup);

// New, not yet shown boxes with the main window as parent.
QMessageBox *problemBox(QWidget *parent, const PresetInspection &inspection, const ShellRequest &request);
QMessageBox *onAirBox(QWidget *parent, const PresetInspection &inspection, const ShellRequest &request);
// True when the box was closed by its button named "accept".
bool acceptClicked(const QMessageBox *box);

} // namespace kelm::ui::fileopen
