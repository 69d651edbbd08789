/*
 * Checks what elementMotion makes of a title element at one moment of an entrance (phase 1), an
 * exit (phase 2) or rest (phase 0): opacity, offset, clip, scale and whether it is hidden. Each
 * table row gives an animation, a rect and a time together with the expected state, and the test
 * body builds one element from the row and compares the result. Most moments are found by solving
 * the easing curve backwards, so that the expected values come out as round numbers.
 */
#include "common/testmain.h"

#include "titles/titlemotion.h"

#include <QTest>

using namespace kelm;
using namespace kelm::titles;

class TitleMotionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void motion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("duration");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qint64>("at"); // ms after the phase start
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QRectF>("clip");
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<bool>("hidden");
        const QRectF r(100, 100, 600, 80);
        const QPointF one(1, 1);
        // g = 0.5: an entrance stands at 1 - 0.5^3 = 0.875, an exit at 1 - 0.5^3 too.
        QTest::addRow("fade in halfway") << "fade" << 1 << 0 << 300 << 0.0 << r << qint64(150) << 0.875 << QPointF()
                                         << QRectF() << one << false;
        QTest::addRow("fade out halfway") << "fade" << 2 << 0 << 300 << 0.0 << r << qint64(150) << 0.875 << QPointF()
                                          << QRectF() << one << false;
        // The end belongs to the time after the exit: at 300 ms of 300 ms the element is already
        // hidden.
        QTest::addRow("fade out ended") << "fade" << 2 << 0 << 300 << 0.0 << r << qint64(300) << 1.0 << QPointF()
                                        << QRectF() << one << true;
        // At 150 ms the delay of 200 ms still has 50 ms to run, and until then an entrance keeps
        // the element hidden.
        QTest::addRow("before its delay") << "fade" << 1 << 200 << 300 << 0.0 << r << qint64(150) << 1.0 << QPointF()
                                          << QRectF() << one << true;
        QTest::addRow("at rest") << "fade" << 0 << 0 << 300 << 0.0 << r << qint64(0) << 1.0 << QPointF() << QRectF()
                                 << one << false;
        // p = 0.5 is reached at g = 1 - 0.5^(1/3) of an entrance.
        const qint64 half = qRound64((1.0 - std::cbrt(0.5)) * 1000);
        // half rounds to 206 ms, where p = 1 - 0.794^3, about 0.4994 and not quite 0.5.
        QTest::addRow("slide left, half travelled") << "slideLeft" << 1 << 0 << 1000 << 0.0 << r << half << 0.8
                                                    << QPointF(-150, 0) << QRectF() << one << false;
        QTest::addRow("slide up, short travel") << "slideUp" << 1 << 0 << 1000 << 0.0 << r << half << 0.8
                                                << QPointF(0, -58) << QRectF() << one << false;
        // The slides above pass a distance of 0 and get a travel of their own; here 1000 is given,
        // so 500 is left halfway.
        QTest::addRow("slide right, own distance") << "slideRight" << 1 << 0 << 1000 << 1000.0 << r << half << 0.8
                                                   << QPointF(500, 0) << QRectF() << one << false;
        QTest::addRow("zoom halfway") << "zoom" << 1 << 0 << 1000 << 0.0 << r << half << 0.5 << QPointF() << QRectF()
                                      << QPointF(0.9, 0.9) << false;
        QTest::addRow("scaleX halfway") << "scaleX" << 1 << 0 << 1000 << 0.0 << r << half << 1.0 << QPointF()
                                        << QRectF() << QPointF(0.5, 1) << false;
        // Even without a delay an entrance is hidden at 0 ms.
        QTest::addRow("zoom at its start") << "zoom" << 1 << 0 << 1000 << 0.0 << r << qint64(0) << 1.0 << QPointF()
                                           << QRectF() << one << true;
        // With the kind "none" the exit never hides the element, however long ago the phase began.
        QTest::addRow("no exit animation") << "none" << 2 << 0 << 0 << 0.0 << r << qint64(5000) << 1.0 << QPointF()
                                           << QRectF() << one << false;
        // Kinds match by exact case. An unknown kind leaves the element as at rest, where "fade"
        // would stand at opacity 0.5.
        QTest::addRow("capitalised kind is unknown") << "Fade" << 1 << 0 << 1000 << 0.0 << r << half << 1.0
                                                     << QPointF() << QRectF() << one << false;
        // g = 1 - 0.75^(1/3) gives p = 0.25 on an entrance.
        const qint64 quarter = qRound64((1.0 - std::cbrt(0.75)) * 1000);
        // A quarter of the width 400 shows at the right edge, x from 400 to 500. Across the wipe
        // the clip reaches 200 beyond the rect on both sides, y from -100 to 350.
        QTest::addRow("wipe left in") << "wipeLeft" << 1 << 0 << 1000 << 0.0 << QRectF(100, 100, 400, 50) << quarter
                                      << 1.0 << QPointF() << QRectF(400, -100, 100, 450) << one << false;
        // An exit at g = 0.5^(1/3) stands at p = 0.5.
        const qint64 exitHalf = qRound64(std::cbrt(0.5) * 1000);
        QTest::addRow("wipe out, from the bottom up")
            << "wipe" << 2 << 0 << 1000 << 0.0 << QRectF(0, 0, 200, 100) << exitHalf << 1.0 << QPointF()
            << QRectF(-400, 0, 1000, 50) << one << false;
        // The right half stays, x from 100 to 200, so this exit eats the element from its left
        // edge.
        QTest::addRow("wipe right out") << "wipeRight" << 2 << 0 << 1000 << 0.0 << QRectF(0, 0, 200, 100) << exitHalf
                                        << 1.0 << QPointF() << QRectF(100, -200, 100, 500) << one << false;
    }
    void motion()
    {
        QFETCH(QString, kind);
        QFETCH(int, phase);
        QFETCH(int, delay);
        QFETCH(int, duration);
        QFETCH(double, distance);
        QFETCH(QRectF, rect);
        QFETCH(qint64, at);
        TitleElement e;
        e.rect = rect;
        // Both directions get the same animation, so the phase alone decides which way it runs.
        e.in = e.out = TitleAnimation{kind, delay, duration, distance};
        // The phase starts at 10'000 rather than 0, so the result must come from the difference of
        // the two times.
        const ElementMotion m = elementMotion(e, phase, 10'000, 10'000 + at);
        QTEST(m.hidden, "hidden");
        // For a hidden element nothing else is compared; the other expected values in those rows
        // have no effect.
        if (m.hidden)
            return;
        QFETCH(double, opacity);
        QFETCH(QPointF, offset);
        QFETCH(QRectF, clip);
        QFETCH(QPointF, scale);
        QVERIFY2(qAbs(m.opacity - opacity) < 0.01, qPrintable(QString::number(m.opacity)));
        // The tolerance has to cover times rounded to whole milliseconds: at 206 ms a travel of
        // 1000 leaves about 500.6 instead of 500.
        QVERIFY2(qAbs(m.offset.x() - offset.x()) < 1.0 && qAbs(m.offset.y() - offset.y()) < 1.0,
                 qPrintable(QStringLiteral("%1,%2").arg(m.offset.x()).arg(m.offset.y())));
        // A null clip means that nothing is cut off, so its presence is compared before its
        // numbers.
        QCOMPARE(m.clip.isNull(), clip.isNull());
        if (!clip.isNull()) {
            QVERIFY2(qAbs(m.clip.x() - clip.x()) < 1 && qAbs(m.clip.y() - clip.y()) < 1
                         && qAbs(m.clip.width() - clip.width()) < 1 && qAbs(m.clip.height() - clip.height()) < 1,
                     qPrintable(QStringLiteral("%1 %2 %3 %4").arg(m.clip.x()).arg(m.clip.y()).arg(m.clip.width()).arg(m.clip.height())));
        }
        QVERIFY(qAbs(m.scaleX - scale.x()) < 0.01 && qAbs(m.scaleY - scale.y()) < 0.01);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after its
// definition.
VASK_TEST_CLASS(TitleMotionTest)
#include "tst_titlemotion.moc"
