// The names under which shortcuts bind MIDI and game-controller controls: which keys are control
// names, and MIDI names read and written back.
#include "common/testmain.h"
#include "control/controlnames.h"

#include <QTest>

using kelm::control::MidiControl;

// Feeds shortcut keys and MIDI control names through the kelm::control functions and compares the
// answers with tables. A `_data` method fills the rows and the test method of the same base name
// runs once per row, so column names must match between the two. MIDI names make a round trip:
// text is parsed into a MidiControl, its fields are checked, and the control is written back as
// text, which may differ from the input in letter case or in leaving out the default type.
class ControlNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindsOfKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("midi");
        QTest::addColumn<bool>("joystick");
        QTest::addRow("keyboard") << "Ctrl+F1" << false << false;
        QTest::addRow("slash key") << "Ctrl+/" << false << false;
        QTest::addRow("midi") << "MIDI/CC/1/7" << true << false;
        QTest::addRow("midi lower case") << "midi/note/1/60" << true << false;
        // The prefix includes its slash, so the bare word is not a MIDI control name.
        QTest::addRow("midi without slash") << "MIDI" << false << false;
        QTest::addRow("joystick") << "Joystick/0/A" << false << true;
        QTest::addRow("joystick upper case") << "JOYSTICK/0/A" << false << true;
    }

    void kindsOfKey()
    {
        QFETCH(QString, key);
        QTEST(kelm::control::isMidiControlName(key), "midi");
        QTEST(kelm::control::isJoystickControlName(key), "joystick");
    }

    void readsMidiNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("note");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("written"); // midiControlName of what was read
        QTest::addRow("cc") << "MIDI/CC/1/7" << true << false << 1 << 7 << -1 << "Default" << "MIDI/CC/1/7";
        QTest::addRow("note with value") << "MIDI/Note/2/60/v=127" << true << true << 2 << 60 << 127 << "Default"
                                         << "MIDI/Note/2/60/v=127";
        QTest::addRow("value and type") << "MIDI/CC/1/7/v=64/JogWheel" << true << false << 1 << 7 << 64
                                        << "JogWheel" << "MIDI/CC/1/7/v=64/JogWheel";
        // Channel 16 and number 127 are the top of their ranges. Kind and type are accepted in
        // other letter case but come back in one fixed spelling.
        QTest::addRow("type in other case") << "MIDI/cc/16/127/jogwheel10x" << true << false << 16 << 127 << -1
                                            << "JogWheel10X" << "MIDI/CC/16/127/JogWheel10X";
        QTest::addRow("default type not written") << "MIDI/CC/3/0/Default" << true << false << 3 << 0 << -1
                                                  << "Default" << "MIDI/CC/3/0";
        // A value of 0 is a real condition and is written back, while -1 stands for a name without
        // a v= part.
        QTest::addRow("value zero") << "MIDI/Note/1/1/V=0" << true << true << 1 << 1 << 0 << "Default"
                                    << "MIDI/Note/1/1/v=0";
        // The names break one rule or another: a missing number, an unknown kind, channel 0 or 17,
        // number or value 128, an empty value, an unknown type, a trailing slash. The zeros and
        // empty strings only fill the columns.
        for (const char *bad : {"MIDI/CC/1", "MIDI/PB/1/7", "MIDI/CC/0/7", "MIDI/CC/17/7", "MIDI/CC/1/128",
                                "MIDI/CC/1/x", "MIDI/CC/1/7/v=128", "MIDI/CC/1/7/v=", "MIDI/CC/1/7/Wheel",
                                "MIDI/CC/1/7/", "MIDI/CC/-1/7", "Joystick/0/A"})
            QTest::addRow("%s refused", bad) << bad << false << false << 0 << 0 << 0 << QString() << QString();
    }

    void readsMidiNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        MidiControl control;
        QCOMPARE(kelm::control::parseMidiControl(name, control), ok);
        // A refused name ends here, so what the parser leaves in the control after a failure is
        // not tested.
        if (!ok)
            return;
        QTEST(control.note, "note");
        QTEST(control.channel, "channel");
        QTEST(control.number, "number");
        QTEST(control.value, "value");
        QTEST(control.type, "type");
        QTEST(kelm::control::midiControlName(control), "written");
    }
};

VASK_TEST_CLASS(ControlNamesTest)
#include "tst_controlnames.moc"
