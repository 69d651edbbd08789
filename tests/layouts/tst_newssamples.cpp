// The built-in news sample pictures: the three drawn camera pictures and the complete news
// sample over them, at full size and at the small size of a theme preview.
#include "common/testmain.h"

#include "news/newspictures.h"
#include "news/newssamples.h"

#include <QTest>

using namespace kelm;
using namespace kelm::news;

namespace {

bool sampleNear(QColor a, QColor b, int tolerance = 4)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// A pixel at a point of the design canvas.
QColor sampleAt(const QImage &image, double x, double y)
{
    return image.pixelColor(int(x * image.width() / 1920), int(y * image.height() / 1080));
}

} // namespace

class NewsSamplesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ensureNewsFonts(); }

    void photoKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("shoulder"); // the person's clothes at the bottom edge
        QTest::addColumn<QColor>("clothes");
        QTest::addColumn<QPointF>("backdrop");
        QTest::addColumn<QColor>("backdropColour"); // invalid: not checked
        QTest::addRow("studio") << 0 << QPointF(960, 1078) << QColor(34, 45, 69) << QPointF(1300, 700) << QColor();
        QTest::addRow("street") << 1 << QPointF(640, 1078) << QColor(122, 46, 46) << QPointF(100, 1000)
                                << QColor(74, 71, 68);
        QTest::addRow("green wall") << 2 << QPointF(960, 1078) << QColor(28, 31, 38) << QPointF(100, 100)
                                    << QColor(43, 110, 79);
        QTest::addRow("any other kind is the studio") << 3 << QPointF(960, 1078) << QColor(34, 45, 69)
                                                      << QPointF(1300, 700) << QColor();
    }
    void photoKinds()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, shoulder);
        QFETCH(QColor, clothes);
        QFETCH(QPointF, backdrop);
        QFETCH(QColor, backdropColour);
        for (const QSize size : {QSize(1920, 1080), QSize(288, 162)}) {
            const QImage photo = paintSamplePhoto(size, kind);
            QCOMPARE(photo.size(), size);
            QCOMPARE(photo.format(), QImage::Format_ARGB32_Premultiplied);
            const QColor atShoulder = sampleAt(photo, shoulder.x(), shoulder.y());
            QVERIFY2(sampleNear(atShoulder, clothes), qPrintable(atShoulder.name()));
            if (backdropColour.isValid())
                QVERIFY2(sampleNear(sampleAt(photo, backdrop.x(), backdrop.y()), backdropColour),
                         qPrintable(sampleAt(photo, backdrop.x(), backdrop.y()).name()));
        }
        if (kind == 3)
            QCOMPARE(paintSamplePhoto(QSize(192, 108), 3), paintSamplePhoto(QSize(192, 108), 0));
        QVERIFY(paintSamplePhoto(QSize(), kind).isNull());
    }

    void previewGraphicsAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("full") << QSize(1920, 1080);
        QTest::addRow("theme preview") << QSize(288, 162);
    }
    void previewGraphicsAtEverySize()
    {
        QFETCH(QSize, size);
        const NewsTheme navy = builtInThemes().first();
        const QImage plain = renderSamplePreview(navy, size, false);
        QCOMPARE(plain.size(), size);
        // Outside the graphics the theme's backdrop.
        for (const QPointF &p : {QPointF(40, 500), QPointF(600, 400), QPointF(1880, 700)})
            QVERIFY2(sampleNear(sampleAt(plain, p.x(), p.y()), navy.backdropA), qPrintable(sampleAt(plain, p.x(), p.y()).name()));
        // Each graphic in its place, scaled with the canvas.
        QVERIFY(sampleNear(sampleAt(plain, 120, 60), navy.accent, 8));       // program bug
        QVERIFY(sampleNear(sampleAt(plain, 250, 1000), navy.accent, 8));     // the headline's rank block, squared
        QVERIFY(sampleNear(sampleAt(plain, 1000, 1075), navy.ticker, 8));    // ticker
        QVERIFY(sampleNear(sampleAt(plain, 1100, 590), navy.card, 8));       // quote card
        QVERIFY(sampleNear(sampleAt(plain, 1760, 104), navy.live, 8));       // LIVE badge
        if (size.width() >= 960) // six units are less than a pixel of the small preview
            QVERIFY(sampleNear(sampleAt(plain, 99, 862), navy.accent, 12)); // name tag stripe

        const QImage photo = renderSamplePreview(navy, size, true);
        QVERIFY(!sampleNear(sampleAt(photo, 600, 400), navy.backdropA, 8));
        QVERIFY(sampleNear(sampleAt(photo, 120, 60), navy.accent, 8)); // graphics over the photo
    }

    void squareCornersSurviveARadiusOfNothing()
    {
        NewsTheme theme = builtInThemes().first();
        theme.radius = 0;
        theme.surface = QColor(250, 250, 250);
        const QImage image = renderSamplePreview(theme, QSize(1920, 1080), false);
        // The rank block's right edge meets the headline bar squarely, top to bottom.
        QVERIFY(sampleNear(image.pixelColor(254, 909), theme.accent, 8));
        QVERIFY(sampleNear(image.pixelColor(254, 1010), theme.accent, 8));
        QVERIFY(sampleNear(image.pixelColor(258, 909), theme.surface, 8));
    }
};

VASK_TEST_CLASS(NewsSamplesTest)
#include "tst_newssamples.moc"
