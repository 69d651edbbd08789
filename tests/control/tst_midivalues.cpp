// Controller values as function values: the 0..127 range scaled to what each function expects,
// relative jog-wheel steps, and the trimmed number text both use.
#include "common/testmain.h"
#include "control/midivalues.h"
#include "platform/decimaltext.h"

#include <QTest>

// Checks the conversion of controller values into the text or step a function receives. A function
// name picks the range and number of decimals for a 0..127 value, a jog-wheel mode turns a value
// into a signed step, and formatDecimal is tested alone for rounding and for trimming trailing
// zeros. The three tests are independent and share no state.
class MidiValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaledByFunction_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("texts");
        const QList<int> worked{0, 1, 64, 100, 127};
        // Fader values are whole numbers of 0..255: 64 * 255 / 127 is about 128.5 and rounds up to
        // 129.
        QTest::addRow("fader") << "SetFader" << worked << QStringList{"0", "2", "129", "201", "255"};
        QTest::addRow("fader lower case") << "setfader" << worked << QStringList{"0", "2", "129", "201", "255"};
        // The range is -1..1 with three decimals: 64 * 2 / 127 - 1 gives 0.008. No whole
        // controller value falls exactly on 0, since 63 gives -0.008.
        QTest::addRow("balance") << "SetBalance" << worked << QStringList{"-1", "-0.984", "0.008", "0.575", "1"};
        // Gain runs to 24 with two decimals: 64 * 24 / 127 is 12.09, and 100 gives 18.90, trimmed
        // to 18.9.
        QTest::addRow("gain") << "SetGain" << worked << QStringList{"0", "0.19", "12.09", "18.9", "24"};
        QTest::addRow("volume") << "SetVolume" << worked << QStringList{"0", "0.79", "50.39", "78.74", "100"};
        QTest::addRow("headphones volume") << "SetHeadphonesVolume" << worked
                                           << QStringList{"0", "0.79", "50.39", "78.74", "100"};
        QTest::addRow("ptz") << "PTZMoveUp" << worked << QStringList{"0", "0.008", "0.504", "0.787", "1"};
        QTest::addRow("other") << "SetZoom" << worked << QStringList{"0", "1", "64", "100", "127"};
        // The name starts with SetVolume but is not scaled, so a plain prefix test on volume names
        // would break this row.
        QTest::addRow("volume fade: raw") << "SetVolumeFade" << worked << QStringList{"0", "1", "64", "100", "127"};
        QTest::addRow("master volume fade: raw") << "SetMasterVolumeFade" << QList<int>{64} << QStringList{"64"};
        QTest::addRow("longer fader name falls through") << "SetFaderX" << QList<int>{64} << QStringList{"64"};
        // Values are bounded to 0..127 before scaling, so 300 gives the same text as 127.
        QTest::addRow("out of range bounded") << "SetVolume" << QList<int>{-5, 300} << QStringList{"0", "100"};
    }

    void scaledByFunction()
    {
        QFETCH(QString, function);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, texts);
        // Texts are read at the index of the value, so a row needs one text for each value.
        for (qsizetype i = 0; i < values.size(); ++i)
            QCOMPARE(kelm::control::midiValueText(function, values.at(i)), texts.at(i));
    }

    void jogSteps_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        // Values 1 to 63 are steps forward; 65 to 127 are steps back, counted as value - 128, so
        // 127 is -1 and 65 is -63. Both 0 and 64 mean no movement.
        QTest::addRow("forward") << "JogWheel" << 3 << 3;
        QTest::addRow("top of forward") << "JogWheel" << 63 << 63;
        QTest::addRow("centre") << "JogWheel" << 64 << 0;
        QTest::addRow("zero") << "JogWheel" << 0 << 0;
        QTest::addRow("back one") << "JogWheel" << 127 << -1;
        QTest::addRow("back most") << "JogWheel" << 65 << -63;
        QTest::addRow("2x") << "JogWheel2X" << 2 << 4;
        QTest::addRow("5x") << "JogWheel5X" << 127 << -5;
        QTest::addRow("10x") << "JogWheel10X" << 63 << 630;
        // The mode multiplies the signed step: 126 - 128 = -2, times 10 is -20.
        QTest::addRow("10x back") << "JogWheel10X" << 126 << -20;
        QTest::addRow("mode in lower case") << "jogwheel10x" << 1 << 10;
        QTest::addRow("out of range") << "JogWheel" << 128 << 0;
    }

    void jogSteps()
    {
        QFETCH(QString, mode);
        QFETCH(int, value);
        QTEST(kelm::control::jogWheelDelta(mode, value), "step");
    }

    void trimmedText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addRow("kept") << 50.39 << 2 << "50.39";
        QTest::addRow("whole") << 100.0 << 2 << "100";
        // Trimming may only touch zeros after a decimal point; cutting them from a whole number
        // would turn 10 into 1.
        QTest::addRow("zeros before the point stay") << 10.0 << 0 << "10";
        QTest::addRow("half") << 0.5 << 3 << "0.5";
        QTest::addRow("ten and a half") << 10.50 << 2 << "10.5";
        QTest::addRow("rounded") << 0.2357 << 3 << "0.236";
        QTest::addRow("negative") << -0.984 << 3 << "-0.984";
    }

    void trimmedText()
    {
        QFETCH(double, number);
        QFETCH(int, decimals);
        QTEST(kelm::formatDecimal(number, decimals), "text");
    }
};

VASK_TEST_CLASS(MidiValuesTest)
#include "tst_midivalues.moc"
