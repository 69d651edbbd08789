/*
 * Checks the glyph painter by drawing glyphs and looking at the result in two ways. Some tests
 * render into an enlarged image and compare pixels at chosen grid points, or measure the extent of
 * the ink; others paint on a device whose engine only records pens and brushes, which shows stroke
 * properties that pixels cannot. The theme is shared state: the sampling test sets it before
 * reading its colours, and the class puts the default back at the end.
 */
#include "common/testmain.h"

#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>

namespace {

constexpr int kScale = 4;                     // device pixels per logical pixel of the grabs
// The square's 80 units span 10 grid steps, which is where the unit of 8 comes from. devicePoint()
// has the offset of 10 and the factor 8 written out, so it must change together with this
// rectangle.
const QRectF kTarget(0, 0, 100, 100);         // glyph square (10, 10, 80 x 80), unit 8
const QColor kBackground(1, 2, 3);

// A point in the glyph's own grid (0 to 10 across its square) and what must be there.
struct Sample
{
    qreal x;
    qreal y;
    QColor expected; // invalid: the given colour; transparent: untouched background
};

// A default QColor is invalid, which serves as a marker, since the real colour depends on the
// theme and is known only when the test runs.
const QColor kInk;                   // the given colour
// Unlike the marker for ink this is a valid colour with alpha 0, so the two can be told apart.
const QColor kBlank(Qt::transparent); // nothing drawn

QImage renderGlyph(int kind, const QColor &colour, const QColor &background)
{
    QImage image(int(kTarget.width()) * kScale, int(kTarget.height()) * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    // The glyph is painted in logical units and enlarged by the painter, so its geometry is that
    // of a 100 x 100 target while the image has 400 x 400 pixels to sample.
    painter.scale(kScale, kScale);
    kelm::ui::paintGlyph(painter, kind, kTarget, colour);
    return image;
}

// Turns a grid point into an image pixel. Grid 5 gives 10 + 5 * 8 = 50 logical and pixel 200; grid
// 9.78 gives 88.24 logical, 352.96 scaled, and is cut to 352.
QPoint devicePoint(qreal gridX, qreal gridY)
{
    const qreal x = 10 + gridX * 8;
    const qreal y = 10 + gridY * 8;
    return QPoint(int(x * kScale), int(y * kScale));
}

// The largest difference in a single channel, not a sum over the three; alpha is not compared.
int distance(const QColor &a, const QColor &b)
{
    return std::max({qAbs(a.red() - b.red()), qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())});
}

// Records the pen and brush of every primitive a painter hands to its engine.
class RecordingEngine : public QPaintEngine
{
public:
    struct Draw
    {
        QPen pen;
        QBrush brush;
    };
    QList<Draw> draws;

    // Claiming every feature keeps QPainter from emulating any of them, so pens and brushes arrive
    // as the glyph code set them.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Draw calls carry no pen or brush. The painter reports only what has changed since the last
    // update, so the current values must be remembered between calls.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    // Lines, rectangles and ellipses need no overrides of their own: the base class turns them
    // into paths or polygons, which end up in this function or the next.
    void drawPath(const QPainterPath &) override { draws.append({m_pen, m_brush}); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { draws.append({m_pen, m_brush}); }
    // Pure virtual in the base class, so it has to exist; pixmaps are not recorded.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    QPen m_pen;
    QBrush m_brush;
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingEngine engine;
    // QPaintDevice declares this function const but wants a mutable engine, hence the cast. The
    // engine is a member, so the device must outlive the painter that uses it.
    QPaintEngine *paintEngine() const override { return const_cast<RecordingEngine *>(&engine); }

protected:
    // Describes a consistent 100 x 100 device: at 96 dpi, 100 dots are about 26 mm.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: case PdmHeight: return 100;
        case PdmWidthMM: case PdmHeightMM: return 26;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

const QColor kGreen(47, 179, 79), kYellow(232, 197, 26), kRed(217, 58, 47), kBlue(42, 124, 220);

} // namespace

// Lets a test data column hold a list of samples. The macro has to stand outside any namespace and
// after the definition of Sample.
Q_DECLARE_METATYPE(QList<Sample>)

// The 24 vector glyphs: where each puts ink in every theme, the fixed-colour kinds, the pens they
// stroke with, and that the painter is left as it was.
class GlyphTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The theme is global and would otherwise stay at the last one tested for whatever runs next
    // in the process.
    void cleanupTestCase() { kelm::ui::setTheme(QString()); }

    void glyphsInEveryTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<Sample>>("samples");
        // Each kind has points that must be inked and points that must stay empty, so both a
        // missing part and a filled gap are caught. For kind 15, the 7 wide triangle around x = 50
        // reaches from 46.5 to 53.5; grid x 4.4 is 45.2, just outside it.
        const QList<QPair<int, QList<Sample>>> kinds = {
            {1, {{9.78, 5, kInk}, {7.81, 5, kInk}, {5, 5, kBlank}, {9.42, 6.83, kBlank}, {5, 0.6, kInk}, {1.5, 0.09, kBlank}}},
            {2, {{5, 1, kInk}, {0, 4, kInk}, {5, 4, kBlank}, {5, 7.8, kInk}, {5, 8.8, kInk}, {1, 8.8, kBlank}}},
            {3, {{2, 5, kInk}, {0.3, 5, kBlank}, {7, 5, kInk}, {9, 5, kInk}, {8, 5, kBlank}}},
            {4, {{5, 1, kInk}, {5, 5, kBlank}, {1.7, 6.8, kInk}, {8.3, 6.8, kInk}, {5, 9, kBlank}}},
            {5, {{5, 0.5, kInk}, {5, 7, kInk}, {5, 2.5, kBlank}, {0.5, 7, kBlank}}},
            {6, {{0, 6, kInk}, {5, 9, kInk}, {7, 5.75, kInk}, {5, 5.75, kBlank}, {5, 1.2, kInk}}},
            {7, {{2.2, 2.2, kInk}, {7.8, 2.2, kInk}, {2.2, 7.8, kInk}, {7.8, 7.8, kInk}, {5, 5, kBlank}, {5, 2.2, kBlank}}},
            {8, {{2, 8, kGreen}, {5.2, 3, kYellow}, {8.4, 5, kRed}, {2, 3, kBlank}, {8.4, 2, kBlank}}},
            {9, {{5, 2.15, kInk}, {5, 5.15, kInk}, {5, 8.15, kInk}, {5, 3.5, kBlank}, {5, 6.5, kBlank}}},
            {10, {{6.4, 3.6, kInk}, {3.6, 3.6, kBlank}, {7.5, 7.5, kInk}, {9, 2, kBlank}}},
            {11, {{5, 3, kInk}, {2, 5.2, kInk}, {5, 8, kInk}, {2, 8, kBlank}, {1, 2, kBlank}}},
            {12, {{3, 3, kInk}, {7, 3, kInk}, {5, 5, kInk}, {5, 2, kBlank}, {2, 5, kBlank}}},
            {13, {{1.65, 5, kRed}, {3.95, 5, kGreen}, {6.25, 5, kBlue}, {8.55, 5, kYellow}, {5, 0.5, kBlank}, {5, 9.5, kBlank}}},
            {14, {{0, 5, kInk}, {5, 1.5, kInk}, {2, 5, kInk}, {1, 5, kBlank}, {5, 5, kBlank}}},
            // Arrows: a 7 px wide triangle on the target's centre (grid 5, 5); 0.25 grid = 2 px.
            {15, {{5, 4.94, kInk}, {5, 5.31, kBlank}, {4.4, 5.2, kBlank}}},
            {16, {{5, 5.06, kInk}, {5, 4.69, kBlank}, {4.4, 4.8, kBlank}}},
            {17, {{5, 2, kInk}, {5, 6.5, kInk}, {5, 3.4, kBlank}, {2, 6, kBlank}}},
            {18, {{1, 5, kInk}, {5, 9, kInk}, {8.86, 6.04, kBlank}, {7.37, 3.13, kInk}, {5, 5, kBlank}}},
            {19, {{4, 5, kInk}, {9, 5, kBlank}, {1.5, 5, kBlank}, {4, 1, kBlank}}},
            {20, {{3.3, 5, kInk}, {6.7, 5, kInk}, {5, 5, kBlank}, {1, 5, kBlank}}},
            {21, {{1.5, 5, kInk}, {5, 8.5, kInk}, {8.38, 4.09, kBlank}, {5, 5, kBlank}, {7.12, 1.67, kInk}}},
            {22, {{4, 3, QColor(60, 210, 110)}, {7.5, 3, QColor(60, 210, 110)}, {6, 7, QColor(240, 140, 26)},
                  {2.5, 7, QColor(240, 140, 26)}, {5, 5, kBlank}, {5, 1, kBlank}}},
            {23, {{2.7, 5, kInk}, {6.5, 5, kInk}, {1, 5, kBlank}, {5, 2.5, kBlank}, {9, 5, kBlank}}},
            {24, {{2, 5, kInk}, {5, 2, kInk}, {8.8, 5, kInk}, {5, 9.2, kInk}, {8.8, 6.2, kBlank}, {2, 2, kBlank}}},
        };
        // Every kind is drawn once per theme, and the theme is part of the row's name so that a
        // failure shows which colours were in use.
        for (const QString &theme : kelm::ui::themeIds()) {
            for (const auto &[kind, samples] : kinds)
                QTest::addRow("%s kind %d", qPrintable(theme), kind) << theme << kind << samples;
        }
    }

    void glyphsInEveryTheme()
    {
        QFETCH(QString, theme);
        QFETCH(int, kind);
        QFETCH(QList<Sample>, samples);
        // Must come before the two colours are read, as they are taken from the theme in force.
        kelm::ui::setTheme(theme);
        const QColor background = kelm::ui::themeColours()[kelm::ui::theme::WindowBackground];
        const QColor text = kelm::ui::themeColours()[kelm::ui::theme::Text];
        const QImage image = renderGlyph(kind, text, background);
        for (const Sample &sample : samples) {
            const QPoint at = devicePoint(sample.x, sample.y);
            const QColor pixel = image.pixelColor(at);
            // Validity is tested first: the marker for ink is replaced by the text colour, alpha 0
            // by the background, and a fixed colour is compared as it is.
            const QColor expected = !sample.expected.isValid() ? text
                                  : sample.expected.alpha() == 0 ? background
                                                                 : sample.expected;
            // Ink may be off by 24 in a channel, which leaves room for antialiased blending; empty
            // points may be off by 2 at most, so even a faint edge there fails. An invalid colour
            // reports alpha 255 and so gets the wider limit.
            const int tolerance = sample.expected.alpha() == 0 ? 2 : 24;
            QVERIFY2(distance(pixel, expected) <= tolerance,
                     qPrintable(QStringLiteral("grid (%1, %2): %3, expected %4")
                                    .arg(sample.x).arg(sample.y).arg(pixel.name(), expected.name())));
        }
    }

    // The kinds run from 1 to 24, so 0 and 25 are the nearest values outside and -3 stands for
    // negative ones.
    void otherKindsDrawNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("0") << 0;
        QTest::addRow("25") << 25;
        QTest::addRow("-3") << -3;
    }

    void otherKindsDrawNothing()
    {
        QFETCH(int, kind);
        // Must match the size and format renderGlyph() uses, 100 logical units times 4, because
        // images of different sizes never compare equal.
        QImage blank(400, 400, QImage::Format_ARGB32_Premultiplied);
        blank.fill(kBackground);
        QCOMPARE(renderGlyph(kind, Qt::white, kBackground), blank);
        // The recorder catches what the image cannot: a primitive drawn without leaving a visible
        // mark would still be listed.
        RecordingDevice device;
        QPainter painter(&device);
        const QPen pen(Qt::red, 3);
        painter.setPen(pen);
        kelm::ui::paintGlyph(painter, kind, kTarget, Qt::white);
        QCOMPARE(painter.pen(), pen);
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
        painter.end();
        QVERIFY(device.engine.draws.isEmpty());
    }

    void painterLeftAsFound()
    {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Colour, width, style, cap and join all differ from a new pen's defaults, so a glyph that
        // resets the painter to defaults instead of restoring it is noticed.
        const QPen pen(QColor(10, 20, 30), 3.5, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
        const QBrush brush(QColor(40, 50, 60), Qt::Dense4Pattern);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The checks run after each kind, on the same painter. The image is never filled because
        // only the painter's state is examined, not the pixels.
        for (int kind = 1; kind <= 24; ++kind) {
            kelm::ui::paintGlyph(painter, kind, kTarget, Qt::white);
            QCOMPARE(painter.pen(), pen);
            QCOMPARE(painter.brush(), brush);
            QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
        }
    }

    void fixedColourKindsIgnoreTheColour_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fixed");
        // Kinds 8, 13 and 22 are the ones whose samples above name fixed colours and never ask for
        // the given one.
        for (int kind = 1; kind <= 24; ++kind)
            QTest::addRow("%d", kind) << kind << (kind == 8 || kind == 13 || kind == 22);
    }

    void fixedColourKindsIgnoreTheColour()
    {
        QFETCH(int, kind);
        QFETCH(bool, fixed);
        // Compares whole images. For the other kinds red and blue must give different pictures,
        // which also proves that they draw something in the given colour.
        const bool same = renderGlyph(kind, Qt::red, kBackground) == renderGlyph(kind, Qt::blue, kBackground);
        QCOMPARE(same, fixed);
    }

    void strokeCaps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cap");
        QTest::addColumn<qreal>("width");
        const QList<int> stroked = {2, 3, 4, 5, 6, 10, 11, 12, 14, 18, 21, 24};
        for (int kind : stroked) {
            // Four of the kinds use square caps and each has a width of its own; the rest have
            // round caps and 1.4. Kind 10, for example, expects a square cap and 2.0, kind 5 a
            // round one and 1.4.
            const bool square = kind == 10 || kind == 12 || kind == 18 || kind == 21;
            const qreal width = kind == 10 ? 2.0 : kind == 12 ? 1.6 : kind == 18 ? 1.8 : kind == 21 ? 1.7 : 1.4;
            QTest::addRow("%d", kind) << kind << int(square ? Qt::SquareCap : Qt::RoundCap) << width;
        }
    }

    void strokeCaps()
    {
        QFETCH(int, kind);
        QFETCH(int, cap);
        QFETCH(qreal, width);
        RecordingDevice device;
        QPainter painter(&device);
        kelm::ui::paintGlyph(painter, kind, kTarget, QColor(7, 8, 9));
        painter.end();
        int strokes = 0;
        for (const RecordingEngine::Draw &draw : std::as_const(device.engine.draws)) {
            // Pure fills are recorded with no pen and have no cap or width to check.
            if (draw.pen.style() == Qt::NoPen)
                continue;
            ++strokes;
            QCOMPARE(int(draw.pen.capStyle()), cap);
            QCOMPARE(draw.pen.widthF(), width);
            QCOMPARE(draw.pen.color(), QColor(7, 8, 9));
        }
        // Without this a glyph that stroked nothing would pass, as the loop would have compared
        // nothing.
        QVERIFY(strokes > 0);
    }

    void centredSquare()
    {
        // The side is the factor times the shorter edge: 20 * 0.8 = 16. Around the centre (20, 10)
        // that starts at (12, 2).
        QCOMPARE(kelm::ui::centredSquare(QRectF(0, 0, 40, 20), 0.8), QRectF(12, 2, 16, 16));
        // Here the width is the shorter edge: 20 * 0.5 = 10, and around the centre (20, 40) the
        // square starts at (15, 35). An offset of the rectangle carries over.
        QCOMPARE(kelm::ui::centredSquare(QRectF(10, 10, 20, 60), 0.5), QRectF(15, 35, 10, 10));
    }

    // The triangle is 7 wide where there is room and shrinks to the rectangle when that is
    // narrower, as with 5.
    void arrowWidth_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rectWidth");
        QTest::addColumn<int>("triangleWidth");
        QTest::addRow("down in 30") << 15 << 30 << 7;
        QTest::addRow("up in 30") << 16 << 30 << 7;
        QTest::addRow("down in 5") << 15 << 5 << 5;
        QTest::addRow("up in 5") << 16 << 5 << 5;
    }

    void arrowWidth()
    {
        QFETCH(int, kind);
        QFETCH(int, rectWidth);
        QFETCH(int, triangleWidth);
        // Ten pixels per unit make a width of 7 measure 70 pixels, so the tolerance of 2 below
        // amounts to a fifth of a unit.
        constexpr int scale = 10;
        QImage image(rectWidth * scale, 20 * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        kelm::ui::paintGlyph(painter, kind, QRectF(0, 0, rectWidth, 20), Qt::white);
        painter.end();
        // Starting values that any inked pixel replaces; if there is none, right stays below left
        // and the check after the loops fails.
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Counts a pixel as ink only when it is at least about half covered, so the faint
                // rim of antialiasing does not widen the result.
                if (qAlpha(image.pixel(x, y)) > 127) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY(right >= left);
        QVERIFY2(qAbs((right - left + 1) - triangleWidth * scale) <= 2, qPrintable(QString::number(right - left + 1)));
        // Checks that the triangle is centred. In a width of 30, ink from pixel 115 to 184 gives
        // (115 + 184 + 1) / 2 = 150, half of 300.
        QCOMPARE((left + right + 1) / 2, rectWidth * scale / 2);
    }
};

VASK_TEST_CLASS(GlyphTest)
#include "tst_glyphs.moc"
