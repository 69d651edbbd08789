// The names under which shortcuts bind MIDI and game-controller controls, as the `key` of a
// binding: "MIDI/Note/<channel>/<note>" or "MIDI/CC/<channel>/<controller>" with an optional
// "/v=<value>" and type part, and names beginning "Joystick/". Pure functions: any thread.
#pragma once

#include "control/midimessage.h"

#include <QString>
#include <QStringList>

namespace kelm::control {

// True when the name begins with "MIDI/", ignoring case.
bool isMidiControlName(const QString &name);
// True when the name begins with "Joystick/", ignoring case.
bool isJoystickControlName(const QString &name);

struct MidiControl
{
    bool note = true; // Note, else CC
    int channel = 1;  // 1 to 16
    int number = 0;   // 0 to 127
    int value = -1;   // the data value the binding requires; -1 for any
    QString type = QStringLiteral("Default"); // "Default", "JogWheel", "JogWheel2X", "JogWheel5X", "JogWheel10X"

    // A note control takes NoteOn and NoteOff (a release fits any value or "v=0"), a CC control
    // ControlChange only; channel and number equal, and the value when the control names one.
    bool matches(const midi::Message &message) const;
};

// The types a MIDI binding may carry, "Default" first.
const QStringList &midiControlTypes();

// Reads a MIDI control name into `control`; false (and `control` unspecified) when the name is
// not one: fewer than four parts, a bad channel or number, an unknown further part.
bool parseMidiControl(const QString &name, MidiControl &control);
// "MIDI/Note|CC/<channel>/<number>", then "/v=<value>" for a value of 0 or more, then "/<type>"
// unless the type is "Default".
QString formatMidiControl(const MidiControl &control);
// The shortcut dialog's name for formatMidiControl.
inline QString midiControlName(const MidiControl &control)
{
    return formatMidiControl(control);
}
// The name a message teaches: "MIDI/Note/<channel>/<number>" for NoteOn and NoteOff,
// "MIDI/CC/<channel>/<number>" for ControlChange; empty for every other kind.
QString midiControlName(const midi::Message &message);

} // namespace kelm::control
