/*
 * Translates between the text names of controls in shortcut bindings and their parsed form, and
 * tests incoming MIDI messages against that form. A binding's name goes through parseMidiControl
 * once and the result is then asked with matches(), while formatMidiControl and midiControlName go
 * the other way, from a control or a received message to a name. Nothing here keeps state apart
 * from the constant type list.
 */
#include "control/controlnames.h"

#include <QStringList>

namespace kelm::control {

namespace {

// A plain decimal number within [low, high]; -1 for anything else.
int decimalIn(const QString &text, int low, int high)
{
    // At most three digits, so toInt cannot overflow; leading zeros pass, and "007" is 7.
    if (text.isEmpty() || text.size() > 3)
        return -1;
    // Checked by hand because toInt would also take a sign or surrounding spaces, as in "+5".
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    const int number = text.toInt();
    return number >= low && number <= high ? number : -1;
}

} // namespace

const QStringList &midiControlTypes()
{
    static const QStringList types = {QStringLiteral("Default"), QStringLiteral("JogWheel"),
                                      QStringLiteral("JogWheel2X"), QStringLiteral("JogWheel5X"),
                                      QStringLiteral("JogWheel10X")};
    return types;
}

bool isMidiControlName(const QString &name)
{
    return name.startsWith(QLatin1String("MIDI/"), Qt::CaseInsensitive);
}

bool isJoystickControlName(const QString &name)
{
    return name.startsWith(QLatin1String("Joystick/"), Qt::CaseInsensitive);
}

bool parseMidiControl(const QString &name, MidiControl &control)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.size() < 4 || !isMidiControlName(name))
        return false;
    // Filled apart from the caller's control, which is written only once the whole name has been
    // accepted.
    MidiControl parsed;
    if (parts.at(1).compare(QLatin1String("Note"), Qt::CaseInsensitive) == 0)
        parsed.note = true;
    else if (parts.at(1).compare(QLatin1String("CC"), Qt::CaseInsensitive) == 0)
        parsed.note = false;
    else
        return false;
    parsed.channel = decimalIn(parts.at(2), 1, 16);
    parsed.number = decimalIn(parts.at(3), 0, 127);
    if (parsed.channel < 0 || parsed.number < 0)
        return false;
    // The further parts may come in either order, and a repeated one overrides the earlier:
    // "MIDI/CC/1/7/v=64/jogwheel" gives value 64 and type "JogWheel". A trailing slash leaves an
    // empty part, which is no known type, so the name is refused.
    for (qsizetype i = 4; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.startsWith(QLatin1String("v="), Qt::CaseInsensitive)) {
            parsed.value = decimalIn(part.mid(2), 0, 127);
            if (parsed.value < 0)
                return false;
            continue;
        }
        bool known = false;
        for (const QString &type : midiControlTypes()) {
            if (part.compare(type, Qt::CaseInsensitive) == 0) {
                // Takes the spelling of the list, not that of the name, because formatMidiControl
                // compares the type with "Default" case-sensitively.
                parsed.type = type;
                known = true;
                break;
            }
        }
        if (!known)
            return false;
    }
    control = parsed;
    return true;
}

bool MidiControl::matches(const midi::Message &message) const
{
    const bool isNoteMessage = message.kind == midi::NoteOn || message.kind == midi::NoteOff;
    // A note control refuses everything but the two note kinds, a CC control everything but
    // ControlChange.
    if (isNoteMessage != note || (!isNoteMessage && message.kind != midi::ControlChange))
        return false;
    return message.channel == channel && message.data1 == number && (value < 0 || value == message.value);
}

QString midiControlName(const midi::Message &message)
{
    QString form;
    if (message.kind == midi::NoteOn || message.kind == midi::NoteOff)
        form = QStringLiteral("MIDI/Note/%1/%2");
    else if (message.kind == midi::ControlChange)
        form = QStringLiteral("MIDI/CC/%1/%2");
    else
        return {};
    return form.arg(message.channel).arg(message.data1);
}

QString formatMidiControl(const MidiControl &control)
{
    QString name = QStringLiteral("MIDI/%1/%2/%3")
                       .arg(control.note ? QStringLiteral("Note") : QStringLiteral("CC"))
                       .arg(control.channel)
                       .arg(control.number);
    if (control.value >= 0)
        name += QStringLiteral("/v=%1").arg(control.value);
    if (control.type != QLatin1String("Default"))
        name += QLatin1Char('/') + control.type;
    return name;
}

} // namespace kelm::control
