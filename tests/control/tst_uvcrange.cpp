// The step and home arithmetic of UVC camera axes.
#include "common/testmain.h"
#include "control/uvcdevice.h"

#include <QTest>

using kelm::control::UvcRange;

// Checks stepFor and homeValue directly on UvcRange, without a driver or camera. The initialiser
// order is minimum, maximum, step, default, then a flag that plays no part in these results.
class UvcRangeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("expected");
        QTest::addRow("slowest is a quarter percent") << 0 << 10000 << 1 << 0.0 << 25;
        QTest::addRow("fastest is four percent") << 0 << 10000 << 1 << 1.0 << 400;
        QTest::addRow("speed clamped") << 0 << 10000 << 1 << 3.0 << 400;
        // A quarter percent of 72000 is 180, below the camera's step of 3600, so one whole step is
        // used.
        QTest::addRow("at least one step") << -36000 << 36000 << 3600 << 0.0 << 3600;
        QTest::addRow("whole steps") << 0 << 1000 << 10 << 1.0 << 40;
        QTest::addRow("unusable range") << 5 << 5 << 1 << 1.0 << 0;
    }
    void steps()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, step);
        QFETCH(double, speed);
        QFETCH(int, expected);
        UvcRange range{min, max, step, 0, false};
        QCOMPARE(range.stepFor(speed), long(expected));
    }

    void home()
    {
        QCOMPARE((UvcRange{-100, 100, 1, 20, false}).homeValue(), 20L);
        // The middle of 0..101 is 50.5, and the half is dropped.
        QCOMPARE((UvcRange{0, 101, 1, 500, false}).homeValue(), 50L); // default outside: the middle
        QCOMPARE((UvcRange{0, 0, 1, 5, false}).homeValue(), 0L);
    }
};

VASK_TEST_CLASS(UvcRangeTest)
#include "tst_uvcrange.moc"
