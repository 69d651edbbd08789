// One MIDI short message in decoded form, and its bytes on the wire. Pure functions: any thread
// (the input side decodes on the MIDI reader thread).
#pragma once

#include <QByteArray>
#include <QMetaType>

namespace kelm::control::midi {

enum MessageKind : int { NoteOn = 0, NoteOff = 1, ControlChange = 2, ProgramChange = 3, PitchBend = 4, Other = 5 };

struct Message
{
    int kind = Other;
    int channel = 1; // 1 to 16
    int data1 = 0;   // note, controller or program number 0 to 127; 0 for PitchBend and Other
    int value = 0;   // velocity or controller value 0 to 127; PitchBend 0 to 16383 (8192 the centre)

    bool operator==(const Message &) const = default;
};

// A NoteOn with velocity 0 is a NoteOff; statuses without a meaning here give Other.
Message messageFromBytes(int status, int data1, int data2);
// Status in the lowest byte, then data1 and data2, each data byte taken as 7 bits.
Message messageFromPacked(quint32 packed);
// 0, 2 or 3 bytes; the channel is bounded to 1 to 16 and every data byte masked to 7 bits.
QByteArray messageBytes(const Message &message);

} // namespace kelm::control::midi

Q_DECLARE_METATYPE(kelm::control::midi::Message)
