/*
 * Checks the painted app mark, its pixmaps and the wordmark that sets the application name before
 * a second word. markImage paints the mark alone on a transparent square, and the layer test reads
 * single pixels from it at positions given in 256 units, so the same points serve both sizes.
 * Where the gradient makes exact colours awkward, channel order and brightness are compared
 * instead. The wordmark tests hold an ApplicationName while they run, because the expected texts
 * begin with that name.
 */
#include "common/testmain.h"
#include "titles/appmark.h"
#include "ui/theme/appmarklabel.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace kelm::ui;

namespace {

QImage markImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill the corner alpha and the
    // comparison of two pictures would be random.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintAppMark(&painter, QRectF(0, 0, side, side));
    return image;
}

// Brightness of a pixel over black, 0..765.
int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

// Sets the application name for one scope. The destructor also runs when a failed QCOMPARE returns
// early, so later tests see the old name.
struct ApplicationName
{
    // Member initialisers run before the constructor body, so this still reads the name that is
    // about to be replaced.
    QString saved = QCoreApplication::applicationName();
    explicit ApplicationName(const QString &name) { QCoreApplication::setApplicationName(name); }
    ~ApplicationName() { QCoreApplication::setApplicationName(saved); }
};

} // namespace

class AppMarkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The side in pixels is size times ratio, rounded, and a ratio below 1 is raised to 1: 46 at
    // 1.25 is 57.5 and gives 58, 48 at 0.5 stays 48.
    void pixmapSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("keptRatio");
        QTest::addRow("48 at 1.5") << 48 << 1.5 << 72 << 1.5;
        QTest::addRow("48 at 0.5") << 48 << 0.5 << 48 << 1.0;
        QTest::addRow("14 at 1") << 14 << 1.0 << 14 << 1.0;
        QTest::addRow("46 at 1.25") << 46 << 1.25 << 58 << 1.25;
        QTest::addRow("none") << 0 << 2.0 << 0 << 1.0;
    }
    void pixmapSizes()
    {
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        QFETCH(qreal, keptRatio);
        const QPixmap pixmap = appMarkPixmap(size, ratio);
        QCOMPARE(pixmap.width(), pixels);
        QCOMPARE(pixmap.height(), pixels);
        // The ratio is not compared for size 0, where there is no picture to carry one.
        if (pixels > 0)
            QCOMPARE(pixmap.devicePixelRatio(), keptRatio);
    }

    // The layers at 256 pixels (one unit a pixel): rounded corners, the white dot, the two rings
    // with the gradient between them; the same picture at 64 pixels, scaled down.
    void markLayers_data()
    {
        QTest::addColumn<int>("side");
        QTest::addRow("256") << 256;
        QTest::addRow("64") << 64;
    }
    void markLayers()
    {
        QFETCH(int, side);
        const QImage mark = markImage(side);
        // Maps a point in 256 units to a pixel: at side 64, x = 168 becomes 168 * 64 / 256 = 42.
        const auto at = [&](double ux, double uy) { return mark.pixel(int(ux * side / 256), int(uy * side / 256)); };
        // The corner's centre is at 57.6, 57.6, so this point lies about 79 units from it, well
        // beyond the radius.
        QCOMPARE(qAlpha(at(2, 2)), 0);     // outside the rounded corner (radius 57.6)
        QCOMPARE(qAlpha(at(20, 128)), 255); // inside the square
        QCOMPARE(at(128, 128), qRgb(255, 255, 255)); // the dot (radius 26)
        // Between the dot and the first ring, and between the rings: the gradient alone.
        const QRgb gap = at(128 + 40, 128);
        // Blue over red over green is the order of a violet, which holds along the gradient
        // without naming a colour.
        QVERIFY(qBlue(gap) > qRed(gap) && qRed(gap) > qGreen(gap));
        const QRgb between = at(128 + 80, 128);
        QVERIFY(qBlue(between) > qRed(between) && qRed(between) > qGreen(between));
        // The rings lighten the gradient, the inner one (alpha 0.85) more than the outer (0.5).
        const int inner = brightness(at(128 + 62, 128));
        // The outer ring is sampled on the left and compared with the gap on that side, so the
        // gradient across the mark hardly affects the difference.
        const int outer = brightness(at(128 - 98, 128));
        QVERIFY2(inner > brightness(between) + 200, qPrintable(QString::number(inner)));
        QVERIFY(outer > brightness(at(128 - 80, 128)) + 100);
        QVERIFY(inner > outer);
        // The gradient runs from the violet top-left to the deeper bottom-right.
        QVERIFY(brightness(at(30, 30)) > brightness(at(226, 226)));
    }

    void markIsTheSameEveryTime()
    {
        for (const int side : {14, 48, 256}) {
            const QImage first = markImage(side);
            QCOMPARE(markImage(side), first);
            // At ratio 2 the pixmaps have twice the side, 28, 96 and 512 pixels.
            QCOMPARE(appMarkPixmap(side, 2).toImage(), appMarkPixmap(side, 2).toImage());
        }
    }

    void painterStateIsKept()
    {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        // The pen, brush and hint are set to distinctive values, so anything paintAppMark fails to
        // restore shows up in the comparisons below.
        const QPen pen(Qt::green, 3, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::red);
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintAppMark(&painter, QRectF(4, 4, 24, 24));
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), QBrush(Qt::red));
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    }

    void wordmarkText_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("html");
        QTest::addRow("plain") << QStringLiteral("ABC") << QColor(Qt::white)
                               << QStringLiteral("<span style=\"color:#ffffff\">VASK</span> <span style=\"color:#855bfb\">ABC</span>");
        // The word is escaped, so its tags appear as text, and the colour is written in hex: 18,
        // 52, 86 is #123456.
        QTest::addRow("markup in the word") << QStringLiteral("<b>R&D</b>") << QColor(18, 52, 86)
                                            << QStringLiteral("<span style=\"color:#123456\">VASK</span> "
                                                              "<span style=\"color:#855bfb\">&lt;b&gt;R&amp;D&lt;/b&gt;</span>");
    }
    void wordmarkText()
    {
        QFETCH(QString, word);
        QFETCH(QColor, colour);
        QFETCH(QString, html);
        const ApplicationName name(QStringLiteral("VASK"));
        QCOMPARE(wordmarkHtml(word, colour), html);
    }

    void wordmarkLabelReadsPlainly()
    {
        const ApplicationName name(QStringLiteral("VASK"));
        // The label is a child of this widget and is deleted with it, so the test does not delete
        // it.
        QWidget parent;
        QLabel *label = wordmarkLabel(QStringLiteral("Call & <Talk>"), 30, Qt::white, &parent);
        QCOMPARE(label->parent(), &parent);
        QCOMPARE(label->textFormat(), Qt::RichText);
        QCOMPARE(label->text(), wordmarkHtml(QStringLiteral("Call & <Talk>"), Qt::white));
        // Screen readers get the plain words, without the spans and escapes of the rich text.
        QCOMPARE(label->accessibleName(), QStringLiteral("VASK Call & <Talk>"));
        QCOMPARE(label->font().pixelSize(), 30);
        QVERIFY(label->font().weight() >= QFont::DemiBold);
    }
};

VASK_TEST_CLASS(AppMarkTest)
#include "tst_appmark.moc"
