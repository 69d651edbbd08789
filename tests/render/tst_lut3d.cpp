/*
 * Tests colour lookup tables from the reading of a file to the change of a pixel. Tables come from
 * cube text files and pictures through loadLut, from the caching lookups, or from a generator with
 * repeatable values, and are then judged by their raw data, by sample(), or by a blended picture.
 * sample() serves as the reference: premultiplied blending must agree with it both with and
 * without the padded entries, which have to be rebuilt after the table changes. The cache test
 * rewrites and adds files of its own, so the order of its lookups decides which table has been
 * dropped by the end.
 */
#include "common/testmain.h"
#include "render/video/lut3d.h"
#include "render/video/processpicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::video;

namespace {

// VASK_TEST_DATA has to be a string literal, because it is joined to the slash at compile time
// inside QStringLiteral.
QString lutFixture(const char *name)
{
    return QStringLiteral(VASK_TEST_DATA "/") + QLatin1String(name);
}

// Runs a single LUT effect over a small flat picture and returns one pixel. Both the input and the
// result are raw premultiplied values: fill() with a QRgb and pixel() do no conversion in this
// format, so a colour channel of the input should not exceed its alpha.
QRgb lutPixel(const QString &file, double strength, QRgb in)
{
    SceneInput s;
    VideoEffect effect;
    effect.type = 1;
    effect.file = file;
    effect.strength = strength;
    s.effects << effect;
    QImage picture(2, 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(in);
    return processPicture(picture, s, QImage()).pixel(0, 0);
}

// A table of size n with values spread over -0.25..1.25, the same on every run.
Lut3D spreadTable(int n)
{
    Lut3D lut;
    lut.size = n;
    // A fixed seed and unsigned wrap-around make the sequence repeatable, so a failing pixel can
    // be found again.
    quint32 state = 12345;
    for (int i = 0; i < n * n * n * 3; ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give 0 up to just under 1, which is then
        // stretched. The first state is 87628868, so the first value is 342300 / 16777216 * 1.5 -
        // 0.25, about -0.219.
        lut.data << float(state >> 8) / float(1 << 24) * 1.5f - 0.25f;
    }
    // The padded entries are made from data, so this has to come after the last value is appended.
    lut.buildEntries();
    return lut;
}

// Premultiplied pixels: eight opaque ones first (a group the fast form takes without division),
// then the edges (grid points, exactly 0 and 1, out of range, alpha 0 with colour, negative and
// tiny alpha), then a spread of translucent ones.
QList<float> edgePixels(int n)
{
    // Four floats per pixel, 45 pixels in all: 8 opaque, 11 edge cases and 26 spread ones. 45 is
    // not a multiple of eight, so a run over the whole list also leaves a tail.
    QList<float> p;
    const auto add = [&p](float r, float g, float b, float a) { p << r << g << b << a; };
    for (int i = 0; i < 8; ++i)
        add(float(i) / 7.0f, 1.0f - float(i) / 7.0f, float(i % 3) / 2.0f, 1.0f);
    add(0, 0, 0, 1);
    add(1, 1, 1, 1);
    add(1, 0, 1, 1);
    // Lands on the first grid point from either end: with n = 17 red is 1/16 and green 15/16. Blue
    // at 0.5 is a grid point for odd sizes, but lies midway between the two points of size 2.
    add(1.0f / float(n - 1), 1.0f - 1.0f / float(n - 1), 0.5f, 1);
    add(0.9f, 0.2f, 0.1f, 0.5f); // colour above alpha
    add(-0.2f, 0.3f, 1.7f, 1);
    add(0.3f, 0.2f, 0.1f, 0); // no alpha: stays as it is
    add(0, 0, 0, 0);
    add(0.2f, 0.2f, 0.2f, -0.5f);
    // Dividing by the tiny alpha must still give 1, 0, 1, so a small alpha may not be treated as
    // none.
    add(1e-30f, 0, 1e-30f, 1e-30f);
    add(0.5f, 0.5f, 0.5f, 0.5f);
    quint32 state = 777;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1 << 24);
    };
    // Every fifth pixel is opaque, which mixes both kinds within a group of eight. Colours are
    // multiplied by alpha, so none of these exceeds it.
    for (int i = 0; i < 26; ++i) {
        const float a = i % 5 == 0 ? 1.0f : next();
        add(next() * a, next() * a, next() * a, a);
    }
    return p;
}

// blendPremultiplied as sample() gives it, one pixel at a time.
void plainBlend(const Lut3D &lut, float *p, std::size_t count, float t)
{
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        const float a = p[3];
        // Zero and negative alpha leave the pixel untouched, which also avoids the division by
        // zero. The pointer still moves on, as the loop header advances it.
        if (a <= 0.0f)
            continue;
        const float c[3] = {p[0] / a, p[1] / a, p[2] / a};
        // sample() works in place, so the plain colour is kept in c for the mix. That colour may
        // lie outside 0..1, such as 0.9 / 0.5 = 1.8, and takes part in the mix unclamped.
        float l[3] = {c[0], c[1], c[2]};
        lut.sample(l);
        for (int k = 0; k < 3; ++k)
            p[k] = (c[k] + (l[k] - c[k]) * t) * a;
    }
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot with the suffix _data supplies
// the rows for the one it is named after.
class Lut3DTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Messages are compared word for word. They carry the full path or the rejected size, so a
    // changed wording has to be changed here too.
    void errorMessages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        const QString missing = lutFixture("missing.cube");
        QTest::addRow("missing") << missing << QStringLiteral("LUT file cannot be opened: %1").arg(missing);
        QTest::addRow("size 1") << lutFixture("size1.cube") << QStringLiteral("Unsupported LUT size: 1");
        QTest::addRow("size 257") << lutFixture("size257.cube") << QStringLiteral("Unsupported LUT size: 257");
        QTest::addRow("damaged") << lutFixture("damaged.cube")
                                 << QStringLiteral("LUT file is damaged: %1").arg(lutFixture("damaged.cube"));
        QTest::addRow("title after size") << lutFixture("titleafter.cube")
                                          << QStringLiteral("LUT file is damaged: %1").arg(lutFixture("titleafter.cube"));
        QTest::addRow("tabs") << lutFixture("tabs.cube")
                              << QStringLiteral("LUT file is incomplete: %1").arg(lutFixture("tabs.cube"));
        QTest::addRow("size at end") << lutFixture("sizeatend.cube")
                                     << QStringLiteral("LUT file is incomplete: %1").arg(lutFixture("sizeatend.cube"));
        QTest::addRow("unreadable image") << lutFixture("broken.png")
                                          << QStringLiteral("LUT image cannot be read: %1").arg(lutFixture("broken.png"));
        // The square must hold a cube number of colours: 512 * 512 = 262144 = 64 * 64 * 64.
        QTest::addRow("image off the grid")
            << lutFixture("lutwrongsize.png")
            << QStringLiteral("LUT image must hold N^3 colours in a square grid (e.g. 512x512 for 64^3).");
    }
    void errorMessages()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QString error;
        const Lut3D lut = loadLut(path, &error);
        QVERIFY(!lut.isValid());
        QCOMPARE(lut.size == 0 || !lut.isValid(), true);
        QCOMPARE(error, message);
        // The cached route must refuse the same file as the direct one.
        QVERIFY(!cachedLutWaiting(path).isValid());
    }

    void cubeReadsWithTitleAndDomain()
    {
        QString error;
        const Lut3D invert = loadLut(lutFixture("invert.cube"), &error);
        QVERIFY2(invert.isValid(), qPrintable(error));
        QCOMPARE(invert.size, 2);
        // Red moves fastest through the table: the first triple answers black with white, the
        // second answers full red with cyan.
        QCOMPARE(invert.data.mid(0, 6), (QList<float>{1, 1, 1, 0, 1, 1}));
        const Lut3D domain = loadLut(lutFixture("domain.cube"), &error);
        QVERIFY(domain.isValid());
        QCOMPARE(domain.data.mid(3, 3), (QList<float>{1, 0, 0})); // 2 over a 0..2 domain
    }

    // The last suffix alone decides how a file is read, whatever its case. The same cube text is
    // accepted as look.CUBE but treated as a picture, and refused, once its name ends in .png.
    void upperCaseExtensionIsText()
    {
        QTemporaryDir dir;
        const QString upper = dir.filePath(QStringLiteral("look.CUBE"));
        QVERIFY(QFile::copy(lutFixture("invert.cube"), upper));
        // The error pointer is optional; null means the caller does not want the message.
        QVERIFY(loadLut(upper, nullptr).isValid());
        const QString png = dir.filePath(QStringLiteral("look.cube.png"));
        QVERIFY(QFile::copy(lutFixture("invert.cube"), png));
        QString error;
        QVERIFY(!loadLut(png, &error).isValid());
        QVERIFY(error.startsWith(QStringLiteral("LUT image cannot be read")));
    }

    void pictureLutLayout()
    {
        QString error;
        const Lut3D lut = loadLut(lutFixture("lutimage.png"), &error);
        QVERIFY2(lut.isValid(), qPrintable(error));
        QCOMPARE(lut.size, 4);
        float rgb[3] = {1, 1, 1};
        lut.sample(rgb);
        QCOMPARE(rgb[0], 1.0f);
        QCOMPARE(rgb[1], 1.0f);
        QCOMPARE(rgb[2], 0.0f); // the fixture flips blue
        // Input outside the grid is clamped before the lookup: -1, 2, 0 is read as 0, 1, 0, and
        // the flipped blue then comes out as 1.
        float outside[3] = {-1, 2, 0};
        lut.sample(outside);
        QCOMPARE(outside[0], 0.0f);
        QCOMPARE(outside[1], 1.0f);
        QCOMPARE(outside[2], 1.0f);
        const QImage strip = lutStripImage(lut);
        QCOMPARE(strip.size(), QSize(16, 4));
        // The strip puts the four blue slices side by side, each four pixels wide. Column 3 * 4 +
        // 1 is blue 3, red 1, and row 2 is green 2, so red is 255 / 3 = 85, green 170, and full
        // blue is flipped to 0.
        QCOMPARE(strip.pixelColor(3 * 4 + 1, 2), QColor(85, 170, 0));
    }

    void lutEffectGoldens_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("strength");
        QTest::addColumn<QRgb>("input");
        QTest::addColumn<QRgb>("expected");
        QTest::addRow("cube invert") << lutFixture("invert.cube") << 1.0 << qRgba(200, 100, 50, 255)
                                     << qRgba(55, 155, 205, 255);
        // Inverting 200, 100, 50 gives 55, 155, 205, and halfway between each pair lies 127.5,
        // which rounds to 128.
        QTest::addRow("cube half") << lutFixture("invert.cube") << 0.5 << qRgba(200, 100, 50, 255)
                                   << qRgba(128, 128, 128, 255);
        QTest::addRow("cube strength 0") << lutFixture("invert.cube") << 0.0 << qRgba(200, 100, 50, 255)
                                         << qRgba(200, 100, 50, 255);
        QTest::addRow("cube transparent") << lutFixture("invert.cube") << 1.0 << qRgba(0, 0, 0, 0) << qRgba(0, 0, 0, 0);
        // In premultiplied form an inverted channel is alpha minus the channel: 128 - 100 = 28,
        // 128 - 50 = 78, 128 - 0 = 128. Inverting the stored values against 255 would give colours
        // above alpha.
        QTest::addRow("cube premultiplied") << lutFixture("invert.cube") << 1.0 << qRgba(100, 50, 0, 128)
                                            << qRgba(28, 78, 128, 128);
        QTest::addRow("lut image") << lutFixture("lutimage.png") << 1.0 << qRgba(200, 100, 50, 255)
                                   << qRgba(200, 100, 205, 255);
        QTest::addRow("broken lut does nothing") << lutFixture("damaged.cube") << 1.0 << qRgba(200, 100, 50, 255)
                                                 << qRgba(200, 100, 50, 255);
    }
    void lutEffectGoldens()
    {
        QFETCH(QString, file);
        QFETCH(double, strength);
        QFETCH(QRgb, input);
        QFETCH(QRgb, expected);
        const QRgb got = lutPixel(file, strength, input);
        // One step of rounding is allowed per colour channel, but alpha must come through exactly.
        QVERIFY2(std::abs(qRed(got) - qRed(expected)) <= 1 && std::abs(qGreen(got) - qGreen(expected)) <= 1
                     && std::abs(qBlue(got) - qBlue(expected)) <= 1 && qAlpha(got) == qAlpha(expected),
                 qPrintable(QStringLiteral("%1,%2,%3,%4").arg(qRed(got)).arg(qGreen(got)).arg(qBlue(got)).arg(qAlpha(got))));
    }

    // The vector forms (eight pixels at a time from the padded entries, and one at a time from
    // the plain table) against sample() over runs of every length that leaves a tail.
    void blendMatchesSampling_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<float>("strength");
        QTest::addRow("size 2") << 2 << 1.0f;
        QTest::addRow("size 3, part strength") << 3 << 0.4f;
        QTest::addRow("size 17") << 17 << 1.0f;
        QTest::addRow("size 33, part strength") << 33 << 0.75f;
    }
    void blendMatchesSampling()
    {
        QFETCH(int, size);
        QFETCH(float, strength);
        const Lut3D lut = spreadTable(size);
        QVERIFY(lut.entries && lut.entries->size() == std::size_t(size) * size * size);
        // Dropping the entries from the copy alone makes it blend from the plain table, while lut
        // keeps its own for the comparison.
        Lut3D withoutEntries = lut;
        withoutEntries.entries.reset();
        const QList<float> pixels = edgePixels(size);
        const std::size_t all = std::size_t(pixels.size() / 4);
        // The lengths fall below, on and just past multiples of eight: 7 is all tail, 8 has none,
        // 33 is four groups and one pixel.
        for (const std::size_t count : {std::size_t(1), std::size_t(7), std::size_t(8), std::size_t(9),
                                        std::size_t(17), std::size_t(31), std::size_t(33), all}) {
            // Starting at pixel 3 shifts the groups, so the first one covers pixels 3 to 10
            // instead of 0 to 7. The full run of 45 does not fit from there and is skipped.
            for (const std::size_t from : {std::size_t(0), std::size_t(3)}) {
                if (from + count > all)
                    continue;
                QList<float> expected = pixels, fast = pixels, single = pixels;
                plainBlend(lut, expected.data() + from * 4, count, strength);
                lut.blendPremultiplied(fast.data() + from * 4, count, strength);
                withoutEntries.blendPremultiplied(single.data() + from * 4, count, strength);
                // The whole list is compared, not just the run, so a write before its start or
                // past its end shows up as well.
                for (qsizetype i = 0; i < pixels.size(); ++i) {
                    // The last two places stay open here and are filled by whichever check fails.
                    const QString where = QStringLiteral("count %1 from %2, pixel %3 channel %4: %5 for %6")
                                              .arg(count).arg(from).arg(i / 4).arg(i % 4);
                    QVERIFY2(std::abs(fast.at(i) - expected.at(i)) <= 1e-5f,
                             qPrintable(where.arg(fast.at(i)).arg(expected.at(i))));
                    QVERIFY2(std::abs(single.at(i) - expected.at(i)) <= 1e-5f,
                             qPrintable(where.arg(single.at(i)).arg(expected.at(i))));
                }
            }
        }
    }

    // Padded entries follow a rebuilt table; an invalid or very large table has none.
    void entriesFollowTheTable()
    {
        QString error;
        Lut3D invert = loadLut(lutFixture("invert.cube"), &error);
        QVERIFY(invert.entries);
        QCOMPARE(invert.entries->size(), std::size_t(8));
        // White is the last grid point and inverts to black; the fourth float is padding and must
        // be 0.
        const LutEntry &last = invert.entries->back();
        QCOMPARE((QList<float>{last.value[0], last.value[1], last.value[2], last.value[3]}),
                 (QList<float>{0, 0, 0, 0}));
        // Writing to data does not reach the separate entries; they follow once buildEntries()
        // runs.
        invert.data[0] = 0.25f;
        invert.buildEntries();
        QCOMPARE(invert.entries->front().value[0], 0.25f);
        QVERIFY(!loadLut(lutFixture("damaged.cube"), nullptr).entries);
        Lut3D broken = invert;
        // Leaves 23 floats where size 2 needs 2 * 2 * 2 * 3 = 24, which makes the table invalid.
        broken.data.removeLast();
        broken.buildEntries();
        QVERIFY(!broken.entries);
        Lut3D largest;
        largest.size = Lut3D::kLargestPadded;
        // The cast on the first factor makes the whole product qsizetype, so it cannot overflow
        // int.
        largest.data.resize(qsizetype(largest.size) * largest.size * largest.size * 3);
        largest.buildEntries();
        QVERIFY(largest.entries);
        largest.size += 1;
        // data has to grow along with size; otherwise the entries would be missing because the
        // table is invalid, not because it is above the limit.
        largest.data.resize(qsizetype(largest.size) * largest.size * largest.size * 3);
        largest.buildEntries();
        QVERIFY(!largest.entries);
    }

    void cacheReloadsRewrittenFileAndDropsOldest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("live.cube"));
        QVERIFY(QFile::copy(lutFixture("invert.cube"), path));
        // QFile::copy carries the permissions over, so a read-only fixture would give a copy that
        // cannot be rewritten below.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(cachedLutWaiting(path).data.first(), 1.0f);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write("LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
            file.close();
            // Opened again without truncating, because setFileTime needs an open file. The earlier
            // close has already flushed the text, so no later write resets the time, and ten
            // seconds ahead differs from the first copy's time even where file times are coarse.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
        }
        QCOMPARE(cachedLutWaiting(path).data.first(), 0.0f);

        // A lookup that does not wait never reads the file itself.
        const QString other = dir.filePath(QStringLiteral("other.cube"));
        QVERIFY(QFile::copy(lutFixture("invert.cube"), other));
        // Either answer is right: the load may still be running or may already have finished.
        const LutLookup first = findLut(other, false);
        QVERIFY(first.pending || first.lut.isValid());
        QTRY_VERIFY(cachedLut(other).isValid());

        // Fill the cache past its capacity; tables already handed out stay usable.
        const Lut3D kept = cachedLutWaiting(path);
        // One more file than the cache holds, all looked up after path, so path is pushed out
        // although it was used just before the loop.
        for (int i = 0; i < kLutCacheCapacity + 1; ++i) {
            const QString extra = dir.filePath(QStringLiteral("extra%1.cube").arg(i));
            QVERIFY(QFile::copy(lutFixture("invert.cube"), extra));
            QVERIFY(cachedLutWaiting(extra).isValid());
        }
        QVERIFY(kept.isValid());
        // Taken before the lookup, as only a rise across it proves that the file was read again.
        const quint64 before = lutLoadGeneration();
        QVERIFY(cachedLutWaiting(path).isValid()); // dropped, so read again
        QVERIFY(lutLoadGeneration() > before);
    }
};

VASK_TEST_CLASS(Lut3DTest)
#include "tst_lut3d.moc"
