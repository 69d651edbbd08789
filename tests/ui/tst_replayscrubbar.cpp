// The replay position bar: where a click or a drag seeks, and what it paints.
#include "common/testmain.h"
#include "ui/replay/replayscrubbar.h"
#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QTest>

using namespace kelm;
using kelm::replay::ReplayScrubBar;

namespace {

constexpr qint64 kSpanStart = 1'700'000'000'000;

// A 402 px bar, so that widget x 1 to 401 covers the window in 400 steps.
struct ScrubBarRig
{
    ReplayScrubBar bar;
    QList<qint64> seeks;

    ScrubBarRig(qint64 spanMs, bool zoomed)
    {
        bar.resize(402, 18);
        bar.setRange(kSpanStart, kSpanStart + spanMs);
        bar.setZoomed(zoomed);
        bar.setOnSeek([this](qint64 ms) { seeks << ms; });
    }
    void mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF point(x, 9);
        QMouseEvent event(type, point, bar.mapToGlobal(point), button, held, {});
        QCoreApplication::sendEvent(&bar, &event);
    }
};

QColor pixel(const QImage &image, double x, int y = 9)
{
    return image.pixelColor(int(x), y);
}

} // namespace

class ReplayScrubBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Press and every move with the left button held seek; the window is the last two minutes
    // only while zoomed on a longer span, and a drag past either end stops at that end.
    void seeks_data()
    {
        QTest::addColumn<qint64>("spanMs");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QList<qint64>>("expected"); // ms after the span start
        QTest::addRow("press left edge") << qint64(40'000) << false << QList<int>{1} << QList<qint64>{0};
        QTest::addRow("press middle") << qint64(40'000) << false << QList<int>{201} << QList<qint64>{20'000};
        QTest::addRow("drag past both ends") << qint64(40'000) << false << QList<int>{101, -50, 900}
                                             << QList<qint64>{10'000, 0, 40'000};
        QTest::addRow("zoom on a short span") << qint64(40'000) << true << QList<int>{1, 201}
                                              << QList<qint64>{0, 20'000};
        QTest::addRow("zoom on a long span") << qint64(600'000) << true << QList<int>{1, 201, 401}
                                             << QList<qint64>{480'000, 540'000, 600'000};
        QTest::addRow("long span unzoomed") << qint64(600'000) << false << QList<int>{201}
                                            << QList<qint64>{300'000};
    }
    void seeks()
    {
        QFETCH(qint64, spanMs);
        QFETCH(bool, zoomed);
        QFETCH(QList<int>, xs);
        QFETCH(QList<qint64>, expected);
        ScrubBarRig r(spanMs, zoomed);
        r.mouse(QEvent::MouseButtonPress, xs.first(), Qt::LeftButton, Qt::LeftButton);
        for (int x : xs.mid(1))
            r.mouse(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
        QList<qint64> got;
        for (qint64 ms : std::as_const(r.seeks))
            got << ms - kSpanStart;
        QCOMPARE(got, expected);
    }

    // Without the left button, without a recorded span or without a callback nothing seeks.
    void ignoresWhatCannotSeek()
    {
        ScrubBarRig r(40'000, false);
        r.mouse(QEvent::MouseButtonPress, 100, Qt::RightButton, Qt::RightButton);
        r.mouse(QEvent::MouseMove, 150, Qt::NoButton, Qt::NoButton);
        QVERIFY(r.seeks.isEmpty());
        r.bar.setRange(kSpanStart, kSpanStart);
        r.mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(r.seeks.isEmpty());
        r.bar.setRange(kSpanStart, kSpanStart + 1000);
        r.bar.setOnSeek({});
        r.mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(r.bar.grab().toImage().width() == 402); // still paints
    }

    // The recorded span, a mark at least 2 px wide even when it lasts no time, marks outside
    // the zoomed window left out, and the white playhead; nothing but the empty bar without a span.
    void paintsSpanMarksAndPlayhead()
    {
        ScrubBarRig r(40'000, false);
        const QColor recorded(44, 74, 46), markColour(59, 125, 216);
        r.bar.setMarks({{kSpanStart + 10'000, kSpanStart + 20'000}, {kSpanStart + 30'000, kSpanStart + 30'000}});
        r.bar.setPosition(kSpanStart + 5'000);
        QImage image = r.bar.grab().toImage();
        QCOMPARE(pixel(image, r.bar.xForTime(kSpanStart + 15'000)), markColour);
        QCOMPARE(pixel(image, r.bar.xForTime(kSpanStart + 25'000)), recorded);
        QCOMPARE(pixel(image, r.bar.xForTime(kSpanStart + 30'000) + 1), markColour);
        QCOMPARE(pixel(image, r.bar.xForTime(kSpanStart + 30'000) + 3), recorded);
        const double head = r.bar.xForTime(kSpanStart + 5'000);
        QCOMPARE(pixel(image, head, 1), QColor(Qt::white));
        QCOMPARE(pixel(image, head, 16), QColor(Qt::white));
        QCOMPARE(pixel(image, 200, 1), ui::themeColours()[ui::theme::BarBackground]);

        // Zoomed to the last two minutes of ten: the early mark is outside, the playhead sits on the left edge.
        r.bar.setRange(kSpanStart, kSpanStart + 600'000);
        r.bar.setZoomed(true);
        image = r.bar.grab().toImage();
        QCOMPARE(pixel(image, 1, 1), QColor(Qt::white));
        for (int x = 5; x < 400; x += 20)
            QCOMPARE(pixel(image, x), recorded);

        r.bar.setRange(kSpanStart, kSpanStart);
        image = r.bar.grab().toImage();
        QCOMPARE(pixel(image, 200), ui::themeColours()[ui::theme::ButtonPressed]);
        QCOMPARE(pixel(image, head, 1), ui::themeColours()[ui::theme::BarBackground]);
    }
};

VASK_TEST_CLASS(ReplayScrubBarTest)
#include "tst_replayscrubbar.moc"
