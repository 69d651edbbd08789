// MIDI short messages on the wire and the names controls are known by: bytes decoded and encoded,
// the name a message teaches, which messages a named control takes; game-controller samples
// turned into press and release events.
#include "common/testmain.h"
#include "control/controlnames.h"
#include "control/gamepad.h"
#include "control/midimessage.h"

#include <QTest>

using kelm::control::MidiControl;
using kelm::control::gamepad::Event;
using kelm::control::gamepad::State;
namespace midi = kelm::control::midi;

// Checks the path from packed MIDI messages to shortcut names and the turning of gamepad samples
// into events. Integers are decoded into midi::Message, which is then named, encoded to bytes or
// offered to a parsed MidiControl; pairs of State samples go through diffEvents. Small helpers
// flatten messages and event lists into text, so one string comparison covers all the printed
// fields and the order of events. State is registered as a metatype here because the pad table
// stores it in columns and QFETCH reads it back.
Q_DECLARE_METATYPE(kelm::control::gamepad::State)

namespace {

// Gives the form used in the decode table, for example "0 ch1 60 127" for kind 0, channel 1, data1
// 60 and value 127.
QString messageText(const midi::Message &m)
{
    return QStringLiteral("%1 ch%2 %3 %4").arg(m.kind).arg(m.channel).arg(m.data1).arg(m.value);
}

// Joins the events in the order given, so a row also pins down their order; an empty list becomes
// an empty string, which is how rows say that nothing happens.
QString eventsText(const QList<Event> &events)
{
    QStringList parts;
    for (const Event &event : events)
        parts << QStringLiteral("%1 %2 %3").arg(event.name, event.pressed ? "press" : "release").arg(event.value);
    return parts.join(QLatin1String("; "));
}

// Builds a connected pad at rest unless told otherwise. Controls without a parameter here, such as
// the right stick, keep the defaults of State.
State pad(int buttons = 0, double leftX = 0, double leftY = 0, double leftTrigger = 0, bool connected = true)
{
    State state;
    state.connected = connected;
    state.buttons = buttons;
    state.leftX = leftX;
    state.leftY = leftY;
    state.leftTrigger = leftTrigger;
    return state;
}

// Bit 10 is A and bit 8 is LB, so LB comes first when events follow bit order.
constexpr int buttonA = 1 << 10;
constexpr int buttonLB = 1 << 8;

} // namespace

class MidiMessagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // kind channel data1 value, with kinds NoteOn 0, NoteOff 1, CC 2, Program 3, Bend 4, Other 5
    void decodes_data()
    {
        // The status byte is the lowest byte, then data1, then data2. 0x7F3C90 splits into status
        // 0x90, note 0x3C = 60 and velocity 0x7F = 127; the low half of the status is the channel
        // counted from 0, reported from 1.
        QTest::addColumn<quint32>("packed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("learned");
        QTest::addRow("note on") << 0x7F3C90u << "0 ch1 60 127" << "MIDI/Note/1/60";
        // A note-on status with velocity 0 decodes as NoteOff, yet it teaches the same name a
        // press would, so learning does not depend on which of the two arrives.
        QTest::addRow("velocity 0 is a release") << 0x003C9Fu << "1 ch16 60 0" << "MIDI/Note/16/60";
        QTest::addRow("note off") << 0x40248Au << "1 ch11 36 64" << "MIDI/Note/11/36";
        QTest::addRow("controller") << 0x4007B0u << "2 ch1 7 64" << "MIDI/CC/1/7";
        // Only notes and controllers have a control name; the other kinds teach an empty one.
        QTest::addRow("program") << 0x0005C2u << "3 ch3 5 0" << "";
        // The two data bytes form one 14-bit value, low seven bits first: 0x40 * 128 + 0 = 8192.
        // It is reported as the value, and data1 stays 0.
        QTest::addRow("pitch bend centre") << 0x4000E0u << "4 ch1 0 8192" << "";
        QTest::addRow("pitch bend top") << 0x7F7FE0u << "4 ch1 0 16383" << "";
        QTest::addRow("polyphonic pressure") << 0x403CA0u << "5 ch1 0 0" << "";
        QTest::addRow("channel pressure") << 0x0040D0u << "5 ch1 0 0" << "";
        QTest::addRow("system") << 0x0000F8u << "5 ch9 0 0" << "";
        // 0x3C lacks the top bit of a status byte, so the kind is Other with zeroed data. The
        // channel is still taken from the low four bits: 12 + 1 = 13.
        QTest::addRow("data byte first") << 0x00403Cu << "5 ch13 0 0" << "";
        // Data bytes keep seven bits: 0xFF becomes 127 and 0xBC becomes 0x3C = 60.
        QTest::addRow("high bits of data dropped") << 0xFFBC90u << "0 ch1 60 127" << "MIDI/Note/1/60";
    }

    void decodes()
    {
        QFETCH(quint32, packed);
        const midi::Message message = midi::messageFromPacked(packed);
        QTEST(messageText(message), "message");
        QTEST(kelm::control::midiControlName(message), "learned");
    }

    void encodes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("data1");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("bytes");
        QTest::addRow("note on ch16") << 0 << 16 << 60 << 127 << "9f 3c 7f";
        QTest::addRow("note off") << 1 << 1 << 60 << 0 << "80 3c 00";
        QTest::addRow("controller") << 2 << 2 << 10 << 64 << "b1 0a 40";
        // Program change carries a single data byte, so the value 99 is dropped.
        QTest::addRow("program: two bytes") << 3 << 1 << 5 << 99 << "c0 05";
        // 8192 is split back into low seven bits 0x00 and high seven bits 0x40, the reverse of
        // decoding.
        QTest::addRow("pitch bend centre") << 4 << 1 << 0 << 8192 << "e0 00 40";
        // Channels outside 1..16 are pulled to the nearest end instead of wrapping, so 0 is sent
        // as channel 1 and 20 as channel 16.
        QTest::addRow("channel 0 is 1") << 0 << 0 << 1 << 1 << "90 01 01";
        QTest::addRow("channel 20 is 16") << 0 << 20 << 1 << 1 << "9f 01 01";
        // 200 & 0x7F is 72, or 0x48, and 255 & 0x7F is 127. Data is masked, whereas the channel is
        // bounded.
        QTest::addRow("data masked to 7 bits") << 2 << 1 << 200 << 255 << "b0 48 7f";
        QTest::addRow("other: nothing") << 5 << 1 << 1 << 1 << "";
    }

    void encodes()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        QFETCH(int, data1);
        QFETCH(int, value);
        const midi::Message message{kind, channel, data1, value};
        QTEST(QString::fromLatin1(midi::messageBytes(message).toHex(' ')), "bytes");
    }

    void controlsTakeTheirMessages_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<quint32>("packed");
        QTest::addColumn<bool>("takes");
        QTest::addRow("note press") << "MIDI/Note/1/60" << 0x7F3C90u << true;
        // Without a v= part a note control takes the release as well as the press.
        QTest::addRow("note release") << "MIDI/Note/1/60" << 0x003C80u << true;
        QTest::addRow("other note") << "MIDI/Note/1/60" << 0x7F3D90u << false;
        QTest::addRow("other channel") << "MIDI/Note/2/60" << 0x7F3C90u << false;
        QTest::addRow("note control, controller message") << "MIDI/Note/1/60" << 0x7F3CB0u << false;
        QTest::addRow("cc control, note message") << "MIDI/CC/1/60" << 0x7F3C90u << false;
        QTest::addRow("cc any value") << "MIDI/CC/1/7" << 0x0507B0u << true;
        QTest::addRow("cc v=127 on 127") << "MIDI/CC/1/7/v=127" << 0x7F07B0u << true;
        QTest::addRow("cc v=127 on 126") << "MIDI/CC/1/7/v=127" << 0x7E07B0u << false;
        // The message is decoded as a NoteOff with value 0 before matching. It still belongs to
        // the note, but 0 is not 127, so a control bound to full velocity sees no release.
        QTest::addRow("note v=127 not released by velocity 0") << "MIDI/Note/1/60/v=127" << 0x003C90u << false;
        QTest::addRow("note v=0 takes the release") << "MIDI/Note/1/60/v=0" << 0x003C90u << true;
        QTest::addRow("program never") << "MIDI/CC/1/5" << 0x0005C0u << false;
    }

    void controlsTakeTheirMessages()
    {
        QFETCH(QString, control);
        QFETCH(quint32, packed);
        MidiControl parsed;
        // A name that fails to parse must stop the row here, otherwise matches would run on a
        // control that was not read.
        QVERIFY(kelm::control::parseMidiControl(control, parsed));
        QTEST(parsed.matches(midi::messageFromPacked(packed)), "takes");
    }

    void padEvents_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<State>("previous");
        QTest::addColumn<State>("current");
        QTest::addColumn<QString>("events");
        QTest::addRow("press A") << 1 << pad() << pad(buttonA) << "Joystick/1/A press 1";
        QTest::addRow("held: nothing") << 1 << pad(buttonA) << pad(buttonA) << "";
        // A button release carries value 1, unlike a stick or trigger release, which carries 0.
        QTest::addRow("release A keeps value 1") << 1 << pad(buttonA) << pad() << "Joystick/1/A release 1";
        QTest::addRow("two buttons in bit order") << 3 << pad() << pad(buttonA | buttonLB)
                                                  << "Joystick/3/LB press 1; Joystick/3/A press 1";
        QTest::addRow("stick past the press amount") << 1 << pad() << pad(0, 0, 0.24)
                                                     << "Joystick/1/LeftUp press 0.24";
        // Up and down are separate controls: positive Y is LeftUp, negative Y is LeftDown, and the
        // event holds the size of the move without its sign.
        QTest::addRow("stick down is its own direction") << 1 << pad() << pad(0, 0, -0.5)
                                                         << "Joystick/1/LeftDown press 0.5";
        // One sample can press two directions of a stick; the vertical one is listed first.
        QTest::addRow("diagonal presses two") << 2 << pad() << pad(0, -0.6, 0.6)
                                              << "Joystick/2/LeftUp press 0.6; Joystick/2/LeftLeft press 0.6";
        // A held axis is reported again only after moving about a tenth: 0.05 is too little here,
        // 0.15 is enough in the next row.
        QTest::addRow("small move: nothing") << 1 << pad(0, 0, 0.5) << pad(0, 0, 0.55) << "";
        QTest::addRow("move of a tenth repeats") << 1 << pad(0, 0, 0.5) << pad(0, 0, 0.65)
                                                 << "Joystick/1/LeftUp press 0.65";
        // In doubles 0.3 - 0.2 comes out slightly below 0.1, so a bare >= 0.1 test on the
        // difference would fail. The event is expected all the same.
        QTest::addRow("trigger 0.2 - 0.3 exactly a tenth") << 1 << pad(0, 0, 0, 0.2) << pad(0, 0, 0, 0.3)
                                                           << "Joystick/1/LT press 0.3";
        QTest::addRow("back to centre releases") << 1 << pad(0, 0, 1.0) << pad() << "Joystick/1/LeftUp release 0";
        QTest::addRow("trigger below the press amount") << 1 << pad() << pad(0, 0, 0, 0.157) << "";
        // The last sample still shows A and the stick held, but a disconnected pad counts as
        // having nothing held, so both are released. Without that, held shortcuts would stay down
        // after unplugging.
        QTest::addRow("unplugged while held") << 4 << pad(buttonA, 0.9) << pad(buttonA, 0.9, 0, 0, false)
                                              << "Joystick/4/A release 1; Joystick/4/LeftRight release 0";
        // The button was already set in the disconnected sample, yet it counts as a new press once
        // the pad is connected.
        QTest::addRow("plugged in while held") << 1 << pad(buttonA, 0, 0, 0, false) << pad(buttonA)
                                               << "Joystick/1/A press 1";
    }

    void padEvents()
    {
        QFETCH(int, number);
        QFETCH(State, previous);
        QFETCH(State, current);
        QTEST(eventsText(kelm::control::gamepad::diffEvents(number, previous, current)), "events");
    }

    // Successive samples of one trigger: a press, a small move, a repeat, a release.
    void triggerSequence()
    {
        // 0.1 is below the press amount, 0.25 presses, 0.3 moved only 0.05, 0.45 moved 0.15 and
        // repeats, and 0.15 falls back below the press amount and releases.
        const QList<double> samples{0.1, 0.25, 0.3, 0.45, 0.15};
        QStringList seen;
        State previous = pad();
        for (const double sample : samples) {
            const State current = pad(0, 0, 0, sample);
            seen << eventsText(kelm::control::gamepad::diffEvents(1, previous, current));
            // The comparison sample moves on even when no event came out, so a move is measured
            // from the sample just before and not from the last reported value.
            previous = current;
        }
        QCOMPARE(seen, QStringList({"", "Joystick/1/LT press 0.25", "", "Joystick/1/LT press 0.45",
                                    "Joystick/1/LT release 0"}));
    }

    void rawAxes_data()
    {
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<int>("raw");
        QTest::addColumn<double>("amount");
        QTest::addRow("left dead zone edge") << false << 7849 << 0.0;
        // The dead zone cuts without rescaling: the first raw value past it already reads 7850 /
        // 32767, about 0.24, instead of starting near 0.
        QTest::addRow("just outside") << false << 7850 << 7850 / 32767.0;
        // -32768 / 32767 would land just below -1, so the result is bounded.
        QTest::addRow("full negative bounded") << false << -32768 << -1.0;
        QTest::addRow("trigger threshold") << true << 30 << 0.0;
        // 40 / 255 is about 0.157, the trigger amount that the pad table expects to be too small
        // for a press.
        QTest::addRow("trigger 40") << true << 40 << 40 / 255.0;
        QTest::addRow("trigger full") << true << 255 << 1.0;
    }

    void rawAxes()
    {
        QFETCH(bool, trigger);
        QFETCH(int, raw);
        QFETCH(double, amount);
        const double read = trigger ? kelm::control::gamepad::triggerAxis(raw)
                                    : kelm::control::gamepad::stickAxis(raw, kelm::control::gamepad::leftStickDeadZone);
        // QCOMPARE on doubles allows for rounding in the last digits, which the fractions need.
        QCOMPARE(read, amount);
    }
};

VASK_TEST_CLASS(MidiMessagesTest)
#include "tst_midimessages.moc"
