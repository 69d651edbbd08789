/*
 * Checks the picture that colourBars paints, pixel by pixel, against golden colours. The table
 * test reads single points at patch edges in two sizes and shares the painted pictures through
 * barsOfSize; the other tests paint their own. A second test walks along the grey ramp, and the
 * last two cover sizes with nothing to draw and sizes of a few pixels.
 */
#include "common/testmain.h"
#include "titles/colourbars.h"

#include <QHash>
#include <QTest>

using namespace kelm::titles;

namespace {

// One picture per size for all the rows of a table.
const QImage &barsOfSize(QSize size)
{
    // Qt Test calls the test function once per table row, so the cache is static: without it the
    // full HD picture would be painted again for each point.
    static QHash<QString, QImage> made;
    const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    if (!made.contains(key))
        made.insert(key, colourBars(size));
    // The reference points into the hash, and a later insert may move the entries. Use it before
    // asking for another size, as patchColours does.
    return made[key];
}

} // namespace

class ColourBarsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Golden colours at the edges of every patch: the first and last pixel columns of a patch
    // and the first and last lines of its row.
    void patchColours_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        const QSize hd(1920, 1080);
        // At 1920 wide the grey sides take 240 pixels and seven bars share the 1440 between them.
        // Bar edge k is the first whole pixel at or after 240 + k x 1440 / 7: k = 3 gives 857.14,
        // so the edge is 858. Rounding to the nearest would give 857 and fail the row at 857.
        const std::tuple<int, int, QRgb> hdPoints[] = {
            // row 1 (lines 0..629): grey side, the seven 75 % bars, grey side
            {0, 0, qRgb(102, 102, 102)},     {239, 629, qRgb(102, 102, 102)}, {240, 0, qRgb(191, 191, 191)},
            {445, 629, qRgb(191, 191, 191)}, {446, 0, qRgb(191, 191, 0)},     {652, 300, qRgb(0, 191, 191)},
            {857, 300, qRgb(0, 191, 191)},   {858, 300, qRgb(0, 191, 0)},     {1063, 300, qRgb(191, 0, 191)},  {1269, 300, qRgb(191, 0, 0)},
            {1679, 629, qRgb(0, 0, 191)},    {1680, 0, qRgb(102, 102, 102)},  {1919, 629, qRgb(102, 102, 102)},
            // row 2 (630..719)
            {0, 630, qRgb(0, 255, 255)},     {240, 630, qRgb(0, 33, 77)},     {445, 719, qRgb(0, 33, 77)},
            {446, 719, qRgb(191, 191, 191)}, {1679, 630, qRgb(191, 191, 191)}, {1680, 630, qRgb(0, 0, 255)},
            // row 3 (720..809): the ramp starts black at X(1)
            {239, 720, qRgb(255, 255, 0)},   {240, 809, qRgb(50, 0, 106)},    {446, 720, qRgb(0, 0, 0)},
            {1063, 809, qRgb(128, 128, 128)}, {1679, 720, qRgb(255, 255, 255)}, {1680, 720, qRgb(255, 0, 0)},
            // row 4 (810..1079): X(1.5) = 549, X(3.5) = 960, X(5) = 1269, X(5 1/3) = 1338,
            // X(5 2/3) = 1406, X(6) = 1475
            {0, 810, qRgb(38, 38, 38)},      {240, 900, qRgb(0, 0, 0)},        {548, 1079, qRgb(0, 0, 0)},
            {549, 810, qRgb(255, 255, 255)}, {959, 1079, qRgb(255, 255, 255)}, {960, 900, qRgb(0, 0, 0)},
            {1268, 900, qRgb(0, 0, 0)},      {1269, 900, qRgb(5, 5, 5)},       {1337, 900, qRgb(5, 5, 5)},
            {1338, 900, qRgb(0, 0, 0)},      {1405, 900, qRgb(0, 0, 0)},       {1406, 900, qRgb(10, 10, 10)},
            {1474, 1079, qRgb(10, 10, 10)},  {1475, 900, qRgb(0, 0, 0)},       {1679, 1079, qRgb(0, 0, 0)},
            {1680, 810, qRgb(38, 38, 38)},   {1919, 1079, qRgb(38, 38, 38)},
        };
        for (const auto &[x, y, colour] : hdPoints)
            QTest::addRow("1920x1080 at %d,%d", x, y) << hd << QPoint(x, y) << colour;
        // The same proportions at a second size: sides of 1280 / 8 = 160 pixels, and rows starting
        // at 7/12, 8/12 and 9/12 of the height, which is 420, 480 and 540.
        const QSize small(1280, 720);
        const std::tuple<int, int, QRgb> smallPoints[] = {
            {159, 419, qRgb(102, 102, 102)}, {160, 0, qRgb(191, 191, 191)},   {1119, 0, qRgb(0, 0, 191)},
            {1120, 0, qRgb(102, 102, 102)},  {0, 420, qRgb(0, 255, 255)},     {0, 479, qRgb(0, 255, 255)},
            {0, 480, qRgb(255, 255, 0)},     {1279, 539, qRgb(255, 0, 0)},    {0, 540, qRgb(38, 38, 38)},
            {1279, 719, qRgb(38, 38, 38)},
        };
        for (const auto &[x, y, colour] : smallPoints)
            QTest::addRow("1280x720 at %d,%d", x, y) << small << QPoint(x, y) << colour;
    }
    void patchColours()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        const QImage &bars = barsOfSize(size);
        QCOMPARE(bars.size(), size);
        QCOMPARE(bars.format(), QImage::Format_ARGB32_Premultiplied);
        // fromRgba keeps the alpha, and qRgb sets it to 255, so a pixel with the right colour that
        // is not opaque fails too.
        QCOMPARE(QColor::fromRgba(bars.pixel(at)), QColor::fromRgba(colour));
    }

    void rampClimbsEvenlyToJustBelowWhite()
    {
        const QImage bars = colourBars(QSize(1920, 1080));
        // Below the lowest grey level, so the first column passes the check that the ramp does not
        // fall.
        int previous = -1;
        // The ramp has 1234 columns for 256 levels, nearly five columns a level, so neighbours may
        // differ by one at most.
        for (int x = 446; x < 1680; ++x) {
            const QRgb pixel = bars.pixel(x, 765);
            QCOMPARE(qRed(pixel), qGreen(pixel));
            QCOMPARE(qRed(pixel), qBlue(pixel));
            QVERIFY(qRed(pixel) >= previous);
            QVERIFY(qRed(pixel) - previous <= 1 || previous < 0);
            previous = qRed(pixel);
        }
        QCOMPARE(qRed(bars.pixel(446, 765)), 0);
        QCOMPARE(qRed(bars.pixel(1679, 765)), 255); // lround(1233 x 255 / 1234) is 255 at this width
    }

    void emptySizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("0 x 0") << QSize(0, 0);
        QTest::addRow("no height") << QSize(640, 0);
        // The height is valid here: one bad side is enough for a null picture.
        QTest::addRow("negative") << QSize(-5, 10);
    }
    void emptySizes()
    {
        QFETCH(QSize, size);
        QVERIFY(colourBars(size).isNull());
    }

    void tinySizesStayInside()
    {
        // With 7 columns an eighth of the width is less than a pixel, and 1 or 3 lines cannot hold
        // the four rows, so patches shrink to nothing. The picture must still have the size asked
        // for and an opaque first pixel.
        for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(9, 12), QSize(3, 1000)}) {
            const QImage bars = colourBars(size);
            QCOMPARE(bars.size(), size);
            QCOMPARE(qAlpha(bars.pixel(0, 0)), 255);
        }
    }
};

VASK_TEST_CLASS(ColourBarsTest)
#include "tst_colourbars.moc"
