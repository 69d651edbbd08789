#include "control/midimessage.h"

#include <QtGlobal>

namespace kelm::control::midi {

Message messageFromBytes(int status, int data1, int data2)
{
    Message message;
    message.channel = (status & 0x0F) + 1;
    data1 &= 0x7F;
    data2 &= 0x7F;
    const int type = status & 0xF0;
    switch (type) {
    case 0x80:
    case 0x90:
    case 0xB0:
        message.kind = type == 0xB0 ? ControlChange : type == 0x90 && data2 > 0 ? NoteOn : NoteOff;
        message.data1 = data1;
        message.value = data2;
        break;
    case 0xC0:
        message.kind = ProgramChange;
        message.data1 = data1;
        break;
    case 0xE0:
        message.kind = PitchBend;
        message.value = data1 | (data2 << 7);
        break;
    default:
        break; // a status below 0x80 falls here too
    }
    return message;
}

Message messageFromPacked(quint32 packed)
{
    return messageFromBytes(int(packed & 0xFF), int((packed >> 8) & 0x7F), int((packed >> 16) & 0x7F));
}

QByteArray messageBytes(const Message &message)
{
    const int c = qBound(1, message.channel, 16) - 1;
    const char d1 = char(message.data1 & 0x7F);
    const char v = char(message.value & 0x7F);
    const auto bytes = [](int status, std::initializer_list<char> data) {
        QByteArray out(1, char(status));
        for (const char d : data)
            out.append(d);
        return out;
    };
    switch (message.kind) {
    case NoteOn:
        return bytes(0x90 | c, {d1, v});
    case NoteOff:
        return bytes(0x80 | c, {d1, v});
    case ControlChange:
        return bytes(0xB0 | c, {d1, v});
    case ProgramChange:
        return bytes(0xC0 | c, {d1});
    case PitchBend:
        return bytes(0xE0 | c, {v, char((message.value >> 7) & 0x7F)});
    default:
        return {};
    }
}

} // namespace kelm::control::midi
