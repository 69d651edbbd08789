// The colour step's vector forms against the scalar step one pixel at a time, with the AVX2 form
// allowed and with the SSE2 form alone (the path of processors without AVX2), over runs of every
// length the vector loops split differently; and their gamma curve against std::pow.
#include "common/testmain.h"
#include "render/video/colourlanes.h"
#include "render/video/pixelrows.h"
#include "render/video/processparams.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(kelm::SceneInput)

using namespace kelm;
using namespace kelm::video;

namespace {

// Turns the AVX2 form off for one test when asked, and back on at its end.
class WideLanes
{
public:
    explicit WideLanes(bool allowed) { colourdetail::setWideLanesAllowed(allowed); }
    ~WideLanes() { colourdetail::setWideLanesAllowed(true); }
};

// Premultiplied float pixels from bytes of every alpha, 0 and 255 among them, colour at most alpha;
// every fourth run of eight opaque, and one of eight transparent, for the vector loops' shortcuts.
std::vector<QRgb> laneTestPixels(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<QRgb> pixels(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int group = i / 8;
        const int a = group % 4 == 1 ? 255 : group == 6 ? 0 : int(random.bounded(256));
        pixels[std::size_t(i)] = qRgba(int(random.bounded(a + 1)), int(random.bounded(a + 1)),
                                       int(random.bounded(a + 1)), a);
    }
    return pixels;
}

// applyToPixel on one premultiplied pixel, unpremultiplied before and premultiplied after.
void scalarStep(const ProcessParams &p, float *px, float matte)
{
    float a = px[3];
    float c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = a > 0.0f ? std::min(px[k] / a, 1.0f) : 0.0f;
    p.applyToPixel(c, a, matte);
    for (int k = 0; k < 3; ++k)
        px[k] = c[k] * a;
    px[3] = a;
}

} // namespace

class ColourLanesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepMatchesScalarStep_data()
    {
        QTest::addColumn<SceneInput>("settings");
        QTest::addColumn<bool>("matte");
        QTest::addColumn<bool>("wide");
        SceneInput softKey;
        softKey.key.enabled = true;
        softKey.key.colour = QColor(20, 220, 30);
        softKey.key.chroma = 40;
        softKey.key.chromaFilter = true;
        softKey.key.chromaFilterAmount = 60;
        softKey.key.antiAliasing = true;
        softKey.key.antiAliasingLevel = 2;
        softKey.adjust.premultiplied = true;
        SceneInput blueKey = softKey;
        blueKey.key.colour = QColor(10, 40, 230);
        blueKey.key.antiAliasingLevel = 0;
        blueKey.adjust.premultiplied = false;
        SceneInput redSpill = blueKey;
        redSpill.key.colour = QColor(240, 30, 20);
        redSpill.key.chroma = 0;
        SceneInput corrected;
        corrected.adjust.rec601to709 = true;
        corrected.adjust.saturation = -40;
        corrected.adjust.blackStretch = 12;
        corrected.adjust.whiteStretch = 230;
        corrected.adjust.red = -20;
        corrected.adjust.alpha = 190;
        corrected.cc.gammaR = 0.3;
        corrected.cc.gammaB = -0.4;
        corrected.cc.liftG = 0.1;
        corrected.cc.gainB = 1.3;
        corrected.cc.hue = 0.2;
        corrected.cc.saturation = -0.3;
        SceneInput lumaKeyed = corrected;
        lumaKeyed.key.lumaKey = 90;
        SceneInput keyedAndCorrected = softKey;
        keyedAndCorrected.cc.gammaG = 0.6;
        keyedAndCorrected.cc.liftB = 0.05;
        keyedAndCorrected.cc.saturation = 0.2;
        keyedAndCorrected.key.keyFillInput = QUuid::createUuid();
        for (const bool wide : {true, false}) {
            const char *form = wide ? "widest" : "SSE2";
            QTest::addRow("soft key, chroma, spill, premultiplied, %s", form) << softKey << false << wide;
            QTest::addRow("blue key, %s", form) << blueKey << false << wide;
            QTest::addRow("red spill, %s", form) << redSpill << false << wide;
            QTest::addRow("levels, saturation, correction, alpha, %s", form) << corrected << false << wide;
            QTest::addRow("luma key, %s", form) << lumaKeyed << false << wide;
            QTest::addRow("key by a matte, corrected, %s", form) << keyedAndCorrected << true << wide;
            QTest::addRow("neutral, %s", form) << SceneInput() << false << wide;
        }
    }

    // Floats within a few millionths (the soft key's slope multiplies the step's rounding), and
    // bytes within one step of 255, for every run length from 1 to past two AVX2 pairs.
    void stepMatchesScalarStep()
    {
        QFETCH(SceneInput, settings);
        QFETCH(bool, matte);
        QFETCH(bool, wide);
        const WideLanes lanes(wide);
        const ProcessParams params = makeProcessParams(settings, QSize(64, 64), matte);
        QVERIFY(params.useMatte == matte);
        for (int count = 1; count <= 41; ++count) {
            const std::vector<QRgb> bytes = laneTestPixels(count, quint32(count));
            std::vector<float> lumas(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                lumas[std::size_t(i)] = float((i * 37) % 256) / 255.0f;
            const float *matteLumas = matte ? lumas.data() : nullptr;
            std::vector<float> fast(static_cast<std::size_t>(count) * 4), plain(fast.size());
            bytesToFloatRow(bytes.data(), fast.data(), count);
            plain = fast;
            params.applyToPremultiplied(fast.data(), std::size_t(count), matteLumas);
            for (int i = 0; i < count; ++i)
                scalarStep(params, plain.data() + i * 4, matte ? lumas[std::size_t(i)] : 1.0f);
            for (std::size_t i = 0; i < fast.size(); ++i)
                QVERIFY2(std::abs(fast[i] - plain[i]) <= 2e-5f,
                         qPrintable(QStringLiteral("run %1, pixel %2 channel %3: %4 against %5")
                                        .arg(count).arg(i / 4).arg(i % 4).arg(fast[i]).arg(plain[i])));
            std::vector<QRgb> fastBytes(static_cast<std::size_t>(count)), plainBytes(fastBytes.size());
            params.applyToBytes(bytes.data(), fastBytes.data(), std::size_t(count), matteLumas);
            floatRowToBytes(plain.data(), plainBytes.data(), count);
            for (int i = 0; i < count; ++i) {
                const QRgb f = fastBytes[std::size_t(i)], s = plainBytes[std::size_t(i)];
                const int d = std::max({std::abs(qRed(f) - qRed(s)), std::abs(qGreen(f) - qGreen(s)),
                                        std::abs(qBlue(f) - qBlue(s)), std::abs(qAlpha(f) - qAlpha(s))});
                QVERIFY2(d <= 1, qPrintable(QStringLiteral("run %1, pixel %2: %3 against %4")
                                                .arg(count).arg(i).arg(f, 8, 16).arg(s, 8, 16)));
            }
        }
    }

    void gammaCurveMatchesPow_data()
    {
        QTest::addColumn<float>("exponent");
        QTest::addColumn<bool>("wide");
        for (const bool wide : {true, false}) {
            const char *form = wide ? "widest" : "SSE2";
            for (const float exponent : {1.0f / 1.2f, 1.0f / 0.6f, 2.2f, 0.4545f, 1.0f / 1.99f, 10000.0f, 1.0f})
                QTest::addRow("exponent %g, %s", double(exponent), form) << exponent << wide;
        }
    }

    // Every 16384th of 0..1, the ends' neighbours, values below the smallest normal float and
    // above 1: within 2e-6 of pow relative (and a billionth absolute, where pow's own float
    // arithmetic loses its last digits: tiny results of huge exponents), 0 at 0, 1 from 1 up,
    // and v itself at exponent 1.
    void gammaCurveMatchesPow()
    {
        QFETCH(float, exponent);
        QFETCH(bool, wide);
        const WideLanes lanes(wide);
        ProcessParams params;
        params.ccEnabled = true;
        params.gammaExponent = {exponent, exponent, exponent};
        std::vector<float> values;
        for (int i = 0; i <= 16384; ++i)
            values.push_back(float(i) / 16384.0f);
        for (const float v : {1e-30f, 1e-39f, std::nextafter(0.0f, 1.0f), std::nextafter(1.0f, 0.0f),
                              std::nextafter(1.0f, 2.0f), 1.5f, 1e-3f, 0.5f})
            values.push_back(v);
        // Four pixels past a multiple of eight: the SSE2 loop takes them, no scalar pixel is left.
        while (values.size() % 3 != 0 || (values.size() / 3) % 8 != 4)
            values.push_back(0.25f);
        const std::size_t count = values.size() / 3;
        std::vector<float> pixels(count * 4);
        for (std::size_t i = 0; i < count; ++i) {
            std::copy(values.begin() + std::ptrdiff_t(i * 3), values.begin() + std::ptrdiff_t(i * 3 + 3),
                      pixels.begin() + std::ptrdiff_t(i * 4));
            pixels[i * 4 + 3] = 1.0f;
        }
        params.applyToPremultiplied(pixels.data(), count, nullptr);
        for (std::size_t i = 0; i < count; ++i) {
            QCOMPARE(pixels[i * 4 + 3], 1.0f);
            for (std::size_t c = 0; c < 3; ++c) {
                const float v = values[i * 3 + c], out = pixels[i * 4 + c];
                const QString where = QStringLiteral("pow(%1, %2) gave %3").arg(double(v), 0, 'g', 9).arg(double(exponent)).arg(double(out), 0, 'g', 9);
                if (v <= 0.0f || v >= 1.0f || exponent == 1.0f) {
                    QVERIFY2(out == std::min(v, 1.0f), qPrintable(where));
                    continue;
                }
                const double expected = std::pow(double(v), double(exponent));
                QVERIFY2(std::abs(double(out) - expected) <= 2e-6 * expected + 1e-9, qPrintable(where));
            }
        }
    }
};

VASK_TEST_CLASS(ColourLanesTest)
#include "tst_colourlanes.moc"
