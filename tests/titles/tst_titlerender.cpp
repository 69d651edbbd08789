/*
 * Draws small titles into images and checks pixels, refresh intervals, QR codes and thumbnails,
 * then compares the built-in templates with stored pictures. The helpers build a template of one
 * element and a document of field values, and render() draws them at a fixed date and time, so
 * that results can be repeated. Its default output of 480x270 is a quarter of the default canvas,
 * so canvas coordinates are divided by 4 to find a pixel.
 */
#include "common/testmain.h"
#include "drawnpixels.h"

#include "titles/titlecatalogue.h"
#include "titles/titlerenderer.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::titles;
using namespace titletest;

namespace {

TitleTemplate oneElement(const TitleElement &e, QSize canvas = QSize(1920, 1080))
{
    TitleTemplate t;
    t.id = QStringLiteral("test");
    t.canvas = canvas;
    t.elements << e;
    return t;
}

TitleElement shape(const QRectF &rect, const QColor &fill)
{
    TitleElement e;
    e.rect = rect;
    e.fill = fill;
    return e;
}

// A colour left out stays an invalid QColor, which the tests use for a field that sets no colour.
TitleField field(const QString &name, const QString &text = QString(), const QColor &colour = QColor())
{
    TitleField f;
    f.name = name;
    f.text = text;
    f.colour = colour;
    return f;
}

// The clock is fixed because templates may show the time; with the current time the stored
// pictures could not match.
QImage render(const TitleTemplate &t, const TitleDocument &document = {}, QSize size = QSize(480, 270))
{
    return renderTitle(t, document, size, 0, QDateTime(QDate(2026, 1, 2), QTime(10, 30, 15)), 50.0);
}

// The mean difference of two pictures per channel (0..255), over pictures scaled down to
// 240x135 so that small shifts of glyph edges between font versions weigh little.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both pictures must be non-null, since a null picture has no scan lines to read;
    // builtInGoldens() checks this before it calls.
    const QSize small(240, 135);
    // The conversion gives 32 bits per pixel, which reading the scan lines as QRgb relies on.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 sum = 0;
    for (int row = 0; row < small.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < small.width(); ++col) {
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col]))
                   + qAbs(qBlue(p[col]) - qBlue(q[col])) + qAbs(qAlpha(p[col]) - qAlpha(q[col]));
        }
    }
    // Four channels are averaged, alpha included: a difference of 12 in one channel of every pixel
    // gives 3.
    return double(sum) / (4.0 * small.width() * small.height());
}

} // namespace

class TitleRendererTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The canvas is stretched to the output on each axis.
    void canvasScaling()
    {
        const QImage full = render(oneElement(shape(QRectF(0, 0, 1280, 720), Qt::red), QSize(1280, 720)), {},
                                   QSize(1920, 1080));
        QCOMPARE(inkBounds(full, QRect(), 250), QRect(0, 0, 1920, 1080));
        TitleElement circle = shape(QRectF(760, 340, 400, 400), Qt::red);
        circle.ellipse = true;
        // The circle becomes an ellipse: 400 * 1080 / 1920 = 225 wide, while the height stays 400.
        // The 2 pixels of tolerance allow for smoothed edges.
        const QRect ink = inkBounds(render(oneElement(circle), {}, QSize(1080, 1080)), QRect(), 128);
        QVERIFY2(qAbs(ink.width() - 225) <= 2 && qAbs(ink.height() - 400) <= 2,
                 qPrintable(QStringLiteral("%1x%2").arg(ink.width()).arg(ink.height())));
    }

    void binding()
    {
        TitleElement name;
        name.type = TitleElementType::Text;
        name.rect = QRectF(100, 100, 1700, 300);
        name.text = QStringLiteral("Own text");
        name.field = QStringLiteral("Name.Text");
        const TitleTemplate t = oneElement(name);
        TitleDocument hidden;
        hidden.fields << field(QStringLiteral("Name.Text"), QStringLiteral("Field"));
        // An invisible field hides the element bound to it, and the element does not fall back to
        // its own text.
        hidden.fields[0].visible = false;
        hidden.phase = 1; // whatever its animation
        QVERIFY(inkBounds(render(t, hidden)).isEmpty());
        TitleDocument other;
        other.fields << field(QStringLiteral("Other.Text"), QStringLiteral("x"));
        // A document that lacks the bound field draws the same as an empty one: the element uses
        // its own text.
        QCOMPARE(render(t, other), render(t));
        // Without this check the comparison above would also pass for two blank pictures.
        QVERIFY(!inkBounds(render(t)).isEmpty());
    }

    // A valid field colour fills without the gradient; an invalid one leaves the gradient.
    void gradientAndFieldColour()
    {
        TitleElement e = shape(QRectF(0, 0, 1920, 1080), Qt::red);
        e.fill2 = Qt::blue;
        e.field = QStringLiteral("Accent.Fill");
        const TitleTemplate t = oneElement(e);
        TitleDocument green;
        green.fields << field(e.field, {}, Qt::green);
        const QImage solid = render(t, green);
        QCOMPARE(solid.pixelColor(10, 5), QColor(Qt::green));
        QCOMPARE(solid.pixelColor(10, 265), QColor(Qt::green));
        TitleDocument unset;
        unset.fields << field(e.field);
        const QImage gradient = render(t, unset);
        // The gradient runs from top to bottom, red to blue. Rows 2 and 267 of 270 lie just inside
        // the ends, where the colours are nearly pure, hence 240 and not 255.
        QVERIFY(gradient.pixelColor(10, 2).red() > 240 && gradient.pixelColor(10, 267).blue() > 240);
    }

    void opacityLeavesTextAlone()
    {
        TitleElement half = shape(QRectF(0, 0, 1920, 1080), Qt::white);
        half.opacity = 0.5;
        // Half of 255 is 127.5, so 127 to 129 are accepted.
        QVERIFY(qAbs(render(oneElement(half)).pixelColor(50, 50).alpha() - 128) <= 1);
        TitleElement text;
        text.type = TitleElementType::Text;
        text.rect = QRectF(0, 0, 1920, 1080);
        // Full blocks give large solid areas, so fully covered pixels exist whatever the shape of
        // other glyphs.
        text.text = QStringLiteral("██████");
        text.size = 400;
        text.opacity = 0.5;
        const QImage drawn = render(oneElement(text));
        int strongest = 0;
        // The middle row is searched for its strongest pixel, so the test does not depend on where
        // the text starts or on its soft edges.
        for (int x = 0; x < drawn.width(); ++x)
            strongest = std::max(strongest, drawn.pixelColor(x, 135).alpha());
        QCOMPARE(strongest, 255);
    }

    // An interval is in milliseconds; 0 stands for constant movement and -1 for a picture that
    // does not change.
    void refreshInterval_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("tickerSpeed"); // -1: no ticker
        QTest::addColumn<int>("interval");
        QTest::addRow("entrance") << QStringList{"plain"} << 1 << -1 << 0;
        QTest::addRow("nothing moves") << QStringList{"plain"} << 0 << -1 << -1;
        QTest::addRow("ticker standing still") << QStringList{"plain"} << 0 << 0 << -1;
        QTest::addRow("moving ticker") << QStringList{"plain"} << 0 << 4 << 0;
        QTest::addRow("minutes") << QStringList{"{0:HH:mm}"} << 0 << -1 << 60000;
        QTest::addRow("seconds") << QStringList{"{0:HH:mm:ss}"} << 0 << -1 << 1000;
        QTest::addRow("no format") << QStringList{"{0}"} << 0 << -1 << 1000;
        // The shortest need wins: tenths ask for 100 ms although the minutes alone would do with
        // 60000.
        QTest::addRow("tenths beside minutes") << QStringList{"{0:HH:mm}", "{0:ss.f}"} << 0 << -1 << 100;
    }
    void refreshInterval()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, phase);
        QFETCH(int, tickerSpeed);
        TitleTemplate t;
        TitleDocument document;
        document.phase = phase;
        for (const QString &text : texts) {
            TitleElement e;
            e.type = TitleElementType::Text;
            e.text = text;
            t.elements << e;
        }
        // A speed of 0 still adds a ticker, one that stands still; only -1 leaves it out.
        if (tickerSpeed >= 0) {
            TitleElement ticker;
            ticker.type = TitleElementType::Ticker;
            ticker.field = QStringLiteral("Ticker.Text");
            t.elements << ticker;
            document.fields << field(ticker.field, QStringLiteral("news"));
            // The ticker's field is the only one in the document, so index 0 is the one just
            // added.
            document.fields[0].tickerSpeed = tickerSpeed;
        }
        // The qualifier is needed because the test method of the same name hides the free
        // function.
        QTEST(titles::refreshInterval(t, document), "interval");
    }

    // The code reads back as its text; a text too long for any version leaves the background.
    void qrCode()
    {
        QCOMPARE(qrModules(QString()).size(), 0);
        // The size is the number of modules along one side; 25 is version 2 of the QR standard.
        QCOMPARE(qrModules(QStringLiteral("https://example.com")).size(), 25);
        QVERIFY(qrModules(QStringLiteral("x").repeated(5000)).isEmpty());
        TitleElement qr;
        qr.type = TitleElementType::Qr;
        qr.rect = QRectF(200, 100, 1400, 800);
        qr.color = Qt::black;
        qr.field = QStringLiteral("Url.Text");
        TitleDocument document;
        document.fields << field(qr.field, QStringLiteral("  https://vask.example/목록?a=1  "), Qt::red);
        const QImage picture = render(oneElement(qr), document, QSize(960, 540));
        // At half scale the element starts at pixel (100, 50), so this one lies 10 pixels inside
        // its corner. It must be white although the field carries red.
        QVERIFY(picture.pixelColor(110, 60) == QColor(Qt::white)); // quiet zone
        const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        // QSKIP leaves the method, so the steps below run only where zbarimg is installed.
        if (zbar.isEmpty())
            QSKIP("zbarimg is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("qr.png"));
        QImage flat(picture.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled first; the white also replaces what
        // is transparent in the picture.
        flat.fill(Qt::white);
        // The temporary painter is destroyed at the end of the statement, which finishes the
        // drawing before the image is saved.
        QPainter(&flat).drawImage(0, 0, picture);
        QVERIFY(flat.save(file));
        QProcess reader;
        reader.start(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
        QVERIFY(reader.waitForFinished(20000));
        // zbarimg ends its output with a newline, hence the trimming. The non-Latin letters show
        // that the text survives as UTF-8.
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("https://vask.example/목록?a=1"));
        TitleElement full = qr;
        full.text = QStringLiteral("y").repeated(5000);
        // With the binding removed the element encodes its own text, the 5000 letters.
        full.field.clear();
        full.fill = Qt::yellow;
        const QImage background = render(oneElement(full), {}, QSize(960, 540));
        QCOMPARE(background.pixelColor(480, 270), QColor(Qt::yellow));
    }

    void thumbnailTickerStartsOutOfSight()
    {
        const auto ticker = findTemplate(QStringLiteral("kelm.ticker"), nullptr);
        QVERIFY(ticker);
        // The element's rect is used below as pixel coordinates, which holds as long as this size
        // equals the template's canvas.
        const QImage thumb = renderThumbnail(*ticker, QSize(1920, 1080));
        const TitleElement &moving = ticker->elements.last();
        QCOMPARE(moving.type, TitleElementType::Ticker);
        // The inset of 2 pixels keeps the samples away from the soft edges of the ticker area.
        const QRect inside = moving.rect.toRect().adjusted(2, 2, -2, -2);
        // The check relies on the order of elements in the template: the band comes first and the
        // ticker last.
        const QColor band = ticker->elements.first().fill;
        // Samples every 37 pixels along the middle row must all show the bare band; text already
        // in view would change the colour where a sample hits it.
        for (int x = inside.left(); x < inside.right(); x += 37)
            QCOMPARE(thumb.pixelColor(x, inside.center().y()), band);
    }

    // Every built-in template at rest, against the stored pictures. VASK_REWRITE_TITLE_GOLDENS=1
    // writes the pictures of this machine instead.
    void builtInGoldens_data()
    {
        QTest::addColumn<QString>("id");
        for (const TitleTemplate &t : builtInTemplates())
            QTest::addRow("%s", qPrintable(t.id)) << t.id;
    }
    void builtInGoldens()
    {
        QFETCH(QString, id);
        const auto t = findTemplate(id, nullptr);
        QVERIFY(t);
        TitleDocument document;
        document.fields = t->defaultFields();
        const QImage picture = render(*t, document);
        // This comes before the rewrite branch, so an empty picture is never stored as a golden.
        QVERIFY2(!inkBounds(picture).isEmpty(), "draws nothing");
        const QString golden = QStringLiteral(VASK_TEST_DATA "/goldens/%1.png").arg(id);
        if (qEnvironmentVariableIntValue("VASK_REWRITE_TITLE_GOLDENS") == 1) {
            QDir().mkpath(QStringLiteral(VASK_TEST_DATA "/goldens"));
            QVERIFY(picture.save(golden));
            // A rewriting run compares nothing, so its success says only that the pictures were
            // drawn and saved.
            return;
        }
        const QImage stored(golden);
        QVERIFY2(!stored.isNull(), qPrintable(golden));
        // meanDifference() scales both pictures to one size and would not notice different sizes,
        // so they are compared here.
        QCOMPARE(stored.size(), picture.size());
        const double difference = meanDifference(picture, stored);
        // The limit of 3 out of 255 is a mean over the whole picture: small font differences pass,
        // but so can a change confined to a small area.
        QVERIFY2(difference < 3.0, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
    }
};

VASK_TEST_CLASS(TitleRendererTest)
#include "tst_titlerender.moc"
