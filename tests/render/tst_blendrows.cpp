// The compositor's own row blends stand in for Qt's raster blending where a picture is drawn at
// its own size: they must give Qt's pixels exactly, at every opacity and every row length.
#include "common/testmain.h"
#include "render/video/blendrows.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

using namespace kelm::video;

namespace {

enum class Kind { Translucent, OpaquePremultiplied, Rgb32 };

// One row of pixels: translucent ones of every kind (transparent, opaque, nearly transparent,
// any), or opaque ones in a premultiplied or a 32-bit RGB picture.
QImage mixedRow(int width, Kind kind, quint32 seed)
{
    QRandomGenerator random(seed);
    const bool opaque = kind != Kind::Translucent;
    QImage row(width, 1, kind == Kind::Rgb32 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    auto *pixels = reinterpret_cast<QRgb *>(row.scanLine(0));
    for (int x = 0; x < width; ++x) {
        const int alpha = opaque ? 255 : std::array<int, 4>{0, 255, 1, int(random.bounded(256))}[x % 4];
        const QColor colour(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)), alpha);
        pixels[x] = opaque ? (colour.rgb() | 0xff000000u) : qPremultiply(colour.rgba());
    }
    return row;
}

QString firstDifference(const QImage &expected, const QImage &actual)
{
    for (int x = 0; x < expected.width(); ++x) {
        if (expected.pixel(x, 0) != actual.pixel(x, 0))
            return QStringLiteral("pixel %1: Qt %2, ours %3")
                .arg(x)
                .arg(expected.pixel(x, 0), 8, 16, QLatin1Char('0'))
                .arg(actual.pixel(x, 0), 8, 16, QLatin1Char('0'));
    }
    return QString();
}

} // namespace

class BlendRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsGiveQtsPixels_data()
    {
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("kindNumber");
        const std::pair<Kind, const char *> kinds[] = {
            {Kind::Translucent, "translucent"}, {Kind::OpaquePremultiplied, "opaque"}, {Kind::Rgb32, "RGB32"}};
        for (const double opacity : {0.0, 0.004, 0.25, 0.41, 0.5, 0.77, 0.996, 1.0}) {
            for (const int width : {1, 7, 64, 1921}) {
                for (const auto &[kind, name] : kinds)
                    QTest::addRow("opacity %.3f, %d pixels, %s", opacity, width, name) << opacity << width << int(kind);
            }
        }
    }
    void rowsGiveQtsPixels()
    {
        QFETCH(double, opacity);
        QFETCH(int, width);
        QFETCH(int, kindNumber);
        const Kind kind = Kind(kindNumber);
        const QImage source = mixedRow(width, kind, 7u + quint32(width));
        const QImage under = mixedRow(width, Kind::Translucent, 99u + quint32(width));
        const bool opaqueSource = kind == Kind::Rgb32;
        const int constAlpha = rasterConstAlpha(opacity);

        // Additive: Qt scales the picture by the opacity onto a clear row, then adds it.
        QImage scaled(width, 1, QImage::Format_ARGB32_Premultiplied);
        scaled.fill(Qt::transparent);
        {
            QPainter painter(&scaled);
            painter.setOpacity(opacity);
            painter.drawImage(0, 0, source);
        }
        QImage expected = under.copy();
        {
            QPainter painter(&expected);
            painter.setCompositionMode(QPainter::CompositionMode_Plus);
            painter.drawImage(0, 0, scaled);
        }
        QImage ours = under.copy();
        addScaledRow(reinterpret_cast<quint32 *>(ours.scanLine(0)), reinterpret_cast<const quint32 *>(source.constScanLine(0)),
                     width, constAlpha, opaqueSource);
        QString difference = firstDifference(expected, ours);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("added: ") + difference));

        // Over black: only opaque pictures take this way.
        if (kind == Kind::Translucent)
            return;
        QImage overBlack(width, 1, QImage::Format_ARGB32_Premultiplied);
        overBlack.fill(Qt::black);
        {
            QPainter painter(&overBlack);
            painter.setOpacity(opacity);
            painter.drawImage(0, 0, source);
        }
        ours.fill(Qt::red); // every pixel is written
        scaleOverBlackRow(reinterpret_cast<quint32 *>(ours.scanLine(0)),
                          reinterpret_cast<const quint32 *>(source.constScanLine(0)), width, constAlpha);
        difference = firstDifference(overBlack, ours);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("over black: ") + difference));
    }
};

VASK_TEST_CLASS(BlendRowsTest)
#include "tst_blendrows.moc"
