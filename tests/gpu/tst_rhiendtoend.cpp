/*
 * Draws each scene of a table with the CPU compositor and with the GPU compositor, on Vulkan and
 * on OpenGL, and fails when the two program pictures differ by more than the scene's limits. The
 * table holds functions instead of finished scenes, because picture ids exist only once an
 * EndToEndInputs has been built: each row builds its own, turns it into a Scene and hands the same
 * source to both compositors. The LUT must be in the cache before the first row is drawn, which
 * initTestCase sees to. A second test checks which way up the thumbnail of a processed input is.
 */
#include "common/testmain.h"
#include "gpufixture.h"
#include "render/video/lut3d.h"

#include <QDir>

using namespace kelm;
using namespace gputest;

namespace {

// Source pictures and output share this size, so an input that fills the frame is drawn one to
// one.
constexpr QSize kEndToEndSize(320, 180);

// Smooth in both directions, so a picture turned upside down or mirrored shows, with a
// green-screen block in its upper left quarter and a dark band along the bottom.
QImage endToEndPicture()
{
    QImage image(kEndToEndSize, QImage::Format_ARGB32_Premultiplied);
    const int w = kEndToEndSize.width(), h = kEndToEndSize.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Over the frame r runs from 40 to 220, g from 30 to 230 and b from 220 down to 60.
            // The divisors are the largest x, y and x + y (319, 179 and 498), so the end values
            // are reached exactly. No channel touches 0 or 255, which leaves room for offsets in
            // both directions.
            int r = 40 + x * 180 / (w - 1), g = 30 + y * 200 / (h - 1), b = 220 - (x + y) * 160 / (w + h - 2);
            // Columns 40 to 119 and rows 20 to 79, in the exact colour that chromaKeyed() keys on.
            // The two must be changed together, or the key cases lose the block they are meant to
            // cut out.
            if (x >= 40 && x < 120 && y >= 20 && y < 80) {
                r = 24;
                g = 210;
                b = 36;
            }
            // Rows 160 to 179, clear of the green block. Quartering turns r from 40..220 into
            // 10..55.
            if (y >= h - 20) {
                r /= 4;
                g /= 4;
                b /= 4;
            }
            image.setPixel(x, y, qRgb(r, g, b));
        }
    return image;
}

struct EndToEndInputs
{
    PictureSource source;
    // mix is never added to source: it only names a sub-mix, whose content the scene itself
    // describes.
    QUuid picture, backdrop, mix = QUuid::createUuid();
    EndToEndInputs()
    {
        picture = source.add(endToEndPicture());
        backdrop = source.add(gradientPicture(kEndToEndSize, QColor(200, 60, 40), QColor(30, 60, 200), true));
    }
};

// The render tests' table that inverts every channel.
QString endToEndCube()
{
    return QDir::cleanPath(QStringLiteral(VASK_TEST_DATA "/../../render/data/invert.cube"));
}

// Only type 1 gets the LUT name; any other value is named as the blur, whose callers pass an empty
// file. The region keeps its defaults here, and cases narrow it afterwards through the crop
// fields.
VideoEffect endToEndEffect(int type, const QString &file, double strength)
{
    VideoEffect effect;
    effect.type = type;
    effect.name = type == 1 ? QStringLiteral("LUT") : QStringLiteral("GaussianBlur");
    effect.file = file;
    effect.strength = strength;
    return effect;
}

// The processed picture as the program input.
Scene programOf(const QUuid &input, const SceneInput &settings)
{
    Scene s;
    s.input = input;
    s.inputs.insert(input, settings);
    return s;
}

// The processed picture as a full-screen overlay over the backdrop, so that keyed parts show it.
Scene overBackdrop(const EndToEndInputs &in, const SceneInput &settings)
{
    // The settings are stored under the picture's id, not under "the program input", so they still
    // apply once the input is switched to the backdrop and the picture returns as an overlay.
    Scene s = programOf(in.picture, settings);
    s.input = in.backdrop;
    SceneItem item;
    item.number = 1;
    item.input = in.picture;
    item.level = 1.0;
    item.effect = QStringLiteral("Cut");
    item.destination = QRectF(0, 0, 1, 1);
    s.items << item;
    return s;
}

// Sets nothing but the key; callers add softness, spill filter or effects to the copy they get.
SceneInput chromaKeyed()
{
    SceneInput s;
    s.key.enabled = true;
    s.key.colour = QColor(24, 210, 36);
    s.key.toleranceR = s.key.toleranceG = s.key.toleranceB = 20;
    return s;
}

using EndToEndScene = std::function<Scene(const EndToEndInputs &)>;

struct EndToEndCase
{
    // Points to a string literal, so it stays valid after the list is gone.
    const char *name;
    EndToEndScene make;
    int maxDifference = 2;      // per channel
    double meanDifference = -1; // over all channels; -1: not checked
};

QList<EndToEndCase> endToEndCases()
{
    // Captured by value below: the functions run only when a test row is drawn, long after this
    // local is gone.
    const QString invertCube = endToEndCube();
    // Entries without numbers after the function keep the strict defaults: at most 2 per channel,
    // mean not checked.
    QList<EndToEndCase> cases = {
        {"601 to 709", [](const EndToEndInputs &in) {
             SceneInput s;
             s.adjust.rec601to709 = true;
             return programOf(in.picture, s);
         }},
        {"levels and offsets", [](const EndToEndInputs &in) {
             SceneInput s;
             s.adjust.blackStretch = 20;
             s.adjust.whiteStretch = 230;
             s.adjust.red = 30;
             s.adjust.blue = -40;
             return programOf(in.picture, s);
         }},
        {"saturation", [](const EndToEndInputs &in) {
             SceneInput s;
             s.adjust.saturation = 150;
             return programOf(in.picture, s);
         }},
        {"half opacity over the backdrop", [](const EndToEndInputs &in) {
             SceneInput s;
             s.adjust.saturation = -50;
             // 128 of 255 is about half, so picture and backdrop both contribute to the result.
             s.adjust.alpha = 128;
             return overBackdrop(in, s);
         }},
        {"chroma key over the backdrop", [](const EndToEndInputs &in) { return overBackdrop(in, chromaKeyed()); }},
        {"soft chroma key with spill filter", [](const EndToEndInputs &in) {
             SceneInput s = chromaKeyed();
             s.key.antiAliasing = true;
             s.key.antiAliasingLevel = 2;
             s.key.chroma = 40;
             s.key.chromaFilter = true;
             s.key.chromaFilterAmount = 70;
             return overBackdrop(in, s);
         }},
        {"luma key over the backdrop", [](const EndToEndInputs &in) {
             SceneInput s;
             s.key.lumaKey = 110;
             return overBackdrop(in, s);
         }},
        {"LUT effect", [invertCube](const EndToEndInputs &in) {
             SceneInput s;
             s.effects = {endToEndEffect(1, invertCube, 1.0)};
             return programOf(in.picture, s);
         }},
        // The region is the top half: a picture turned upside down on the way shows at once.
        {"LUT effect on the top half after a key", [invertCube](const EndToEndInputs &in) {
             SceneInput s = chromaKeyed();
             s.effects = {endToEndEffect(1, invertCube, 0.7)};
             // The region ends at half height, row 90, and so takes in the whole green block, rows
             // 20 to 79. Key and LUT therefore meet on the same pixels.
             s.effects[0].cropY2 = 0.5;
             return overBackdrop(in, s);
         }},
        {"processed picture in picture", [](const EndToEndInputs &in) {
             SceneInput s;
             s.adjust.saturation = -60;
             s.effects = {endToEndEffect(1, endToEndCube(), 1.0)};
             s.effects[0].cropX2 = 0.5;
             // The overlay rectangle from overBackdrop() still covers the whole output, so the
             // shrinking and shifting come from the input's own position settings.
             s.position.zoomX = 0.5;
             s.position.zoomY = 0.5;
             s.position.panX = -0.5;
             s.position.panY = 0.5;
             return overBackdrop(in, s);
         }},
        {"keyed overlay inside a sub-mix", [](const EndToEndInputs &in) {
             // Used here just to store the key settings under the picture's id; the program input
             // is replaced at once by the sub-mix.
             Scene s = programOf(in.picture, chromaKeyed());
             s.input = in.mix;
             // A sub-mix at rest on the backdrop: null target, position 0 and no effect name.
             s.subMixes << SceneSubMix{in.mix, in.backdrop, QUuid(), 0.0, QString()};
             SceneItem item;
             item.number = 1;
             item.input = in.picture;
             item.level = 1.0;
             item.effect = QStringLiteral("Cut");
             item.destination = QRectF(0, 0, 1, 1);
             // Items stored under the mix's id belong to the sub-mix, whereas those in items lie
             // over the program. The keyed picture thus reaches the output by way of the sub-mix's
             // own picture.
             s.mixItems.insert(in.mix, {item});
             return s;
         }},
        // A vertical wipe is clipped by a scissor, which counts rows differently in a sub-mix target.
        {"sub-mix wiping from a processed input", [](const EndToEndInputs &in) {
             SceneInput s;
             s.adjust.rec601to709 = true;
             s.adjust.saturation = 40;
             Scene scene = programOf(in.picture, s);
             scene.input = in.mix;
             // A wipe at 0.3 is lopsided, 54 of 180 rows against 126, so counting rows from the
             // wrong end shows. At 0.5 the edge would lie in the same place either way.
             scene.subMixes << SceneSubMix{in.mix, in.picture, in.backdrop, 0.3, QStringLiteral("VerticalWipe")};
             return scene;
         }},
        // The GPU blur and mosaic are computed differently (sampled Gaussian, cell centres): the
        // limits are those of the picture pipeline's own comparison.
        {"blur effect", [](const EndToEndInputs &in) {
             // Single channels may be off by up to 48 as long as the mean stays within 2.0; the
             // mean catches a blur that is slightly wrong over a wide area.
             SceneInput s;
             s.effects = {endToEndEffect(0, QString(), 0.5)};
             s.effects[0].cropY2 = 0.5;
             return programOf(in.picture, s);
         }, 48, 2.0},
        {"mosaic mask", [](const EndToEndInputs &in) {
             SceneInput s;
             SceneMask mask;
             mask.rect = QRectF(0, 0, 0.75, 0.75);
             mask.style = 1;
             mask.amount = 180;
             s.masks = {mask};
             return programOf(in.picture, s);
         }, 64, 6.0},
    };
    return cases;
}

// Mean absolute difference over all channels.
double meanEndToEndDifference(const QImage &a, const QImage &b)
{
    // Converting both gives them one byte order, so byte i is the same channel in each. The loops
    // take their bounds from a alone, so b must be at least as large.
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    // Alpha counts as the fourth channel: one colour channel off by 4 everywhere gives 4 / 4 =
    // 1.0. The lower bound on the divisor makes an empty picture yield 0 instead of dividing by
    // zero.
    return sum / std::max<double>(1.0, 4.0 * x.width() * x.height());
}

} // namespace

// Lets the type be a test data column. The macro has to stand at global scope, hence after the
// unnamed namespace.
Q_DECLARE_METATYPE(EndToEndScene)
Q_DECLARE_METATYPE(QRhi::Implementation)

// The same scenes through the GPU compositor with its picture pipeline and through the CPU
// compositor: the program pictures agree.
class RhiEndToEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The CPU pipeline reads tables in the background and draws without them until then.
    void initTestCase()
    {
        // The direct load comes first because it can report path and reason. When this function
        // fails, Qt Test runs none of the class's tests.
        QString error;
        QVERIFY2(video::loadLut(endToEndCube(), &error).isValid(),
                 qPrintable(endToEndCube() + QStringLiteral(": ") + error));
        QVERIFY(video::cachedLutWaiting(endToEndCube()).isValid());
    }

    void processedScenesMatchCpu_data()
    {
        // Columns must be added in the order in which the rows stream their values. The 14 cases
        // run once per backend, which makes 28 rows, and the backend name in front keeps the row
        // names distinct.
        QTest::addColumn<QRhi::Implementation>("backend");
        QTest::addColumn<EndToEndScene>("makeScene");
        QTest::addColumn<int>("maxDifference");
        QTest::addColumn<double>("meanDifference");
        const QList<EndToEndCase> cases = endToEndCases();
        const std::pair<QRhi::Implementation, const char *> backends[] = {{QRhi::Vulkan, "Vulkan"},
                                                                          {QRhi::OpenGLES2, "OpenGL"}};
        for (const auto &[backend, backendName] : backends) {
            for (const EndToEndCase &c : cases)
                QTest::addRow("%s %s", backendName, c.name) << backend << c.make << c.maxDifference << c.meanDifference;
        }
    }

    void processedScenesMatchCpu()
    {
        QFETCH(QRhi::Implementation, backend);
        QFETCH(EndToEndScene, makeScene);
        QFETCH(int, maxDifference);
        QFETCH(double, meanDifference);
        // Declared before both compositors, which are given pointers to its source, so it is
        // destroyed after them. The scene must be made from this same object, since mix at least
        // is a new id in every row.
        EndToEndInputs in;
        const Scene program = makeScene(in);
        const Scene preview;

        CpuCompositor cpu(&in.source, kEndToEndSize);
        CpuFrame expected;
        // Has to be set before render(). The null check follows straight after that call, so the
        // frame must have been delivered by the time it returns.
        cpu.setFrameCallback([&expected](const CpuFrame &f) { expected = f; });
        cpu.render(program, preview, 1, 1000);
        QVERIFY(!expected.image.isNull());

        auto gpu = startGpu(&in.source, kEndToEndSize, {backend});
        QVERIFY(gpu);
        QImage got = gpuProgram(*gpu, program, preview, 1);
        // A second frame reuses the cached pictures.
        const QImage again = gpuProgram(*gpu, program, preview, 2);
        // No tolerance here: device and scene are unchanged, so any difference would come from
        // state kept between the two frames.
        QCOMPARE(largestChannelDifference(got, again), 0);

        QPoint where;
        const int worst = largestChannelDifference(got, expected.image, &where);
        const double mean = meanEndToEndDifference(got, expected.image);
        // The default of -1 makes the first half true, so the mean is not judged. For the blur
        // row, with its limit of 2.0, a mean of 1.4 passes and 2.6 fails, even if no channel is
        // off by more than 48.
        const bool meanOk = meanDifference < 0 || mean <= meanDifference;
        QVERIFY2(worst >= 0 && worst <= maxDifference && meanOk,
                 qPrintable(QStringLiteral("max %1 at %2,%3 (gpu %4 cpu %5), mean %6")
                                .arg(worst)
                                .arg(where.x())
                                .arg(where.y())
                                .arg(got.pixel(where), 8, 16)
                                .arg(expected.image.pixel(where), 8, 16)
                                .arg(mean)));
        // The step really happened: the program differs from the unprocessed picture.
        if (program.input == in.picture && program.items.isEmpty()) {
            // Agreement alone would also hold if both compositors skipped the step. Only a scene
            // with the picture as program input and no overlays can be held against the plain
            // picture. A mean above 1.0 over four channels means more than 4 per pixel in total.
            const QImage plain = endToEndPicture();
            const double change = meanEndToEndDifference(got, plain);
            QVERIFY2(change > 1.0, qPrintable(QString::number(change)));
        }
    }

    // The thumbnail of a processed input is read from the picture pipeline's own target.
    void processedThumbnailsStayUpright_data()
    {
        QTest::addColumn<QRhi::Implementation>("backend");
        QTest::addRow("Vulkan") << QRhi::Vulkan;
        QTest::addRow("OpenGL") << QRhi::OpenGLES2;
    }

    void processedThumbnailsStayUpright()
    {
        QFETCH(QRhi::Implementation, backend);
        PictureSource source;
        QImage halves = solidPicture(kEndToEndSize, QColor(220, 30, 30));
        // The temporary painter ends with the statement, so painting is finished before the
        // picture is added. Red keeps rows 0 to 89, blue takes rows 90 to 179.
        QPainter(&halves).fillRect(QRect(0, 90, 320, 90), QColor(30, 30, 220));
        const QUuid key = source.add(halves);
        SceneInput settings;
        // Raises green from 30 to 70 in both halves, the value the expected colours below contain.
        settings.adjust.green = 40;
        settings.effects = {endToEndEffect(0, QString(), 0.05)};
        const Scene program = programOf(key, settings);
        auto gpu = startGpu(&source, kEndToEndSize, {backend});
        QVERIFY(gpu);
        gpu->setThumbnailSize(QSize(32, 18));
        gpu->render(program, Scene(), 6, 0);
        const QImage thumb = gpu->inputPicture(key);
        QCOMPARE(thumb.size(), QSize(32, 18));
        // The thumbnail is a tenth of the size: row 2 covers source rows 20 to 29, row 15 rows 150
        // to 159. Both are far from the colour edge at row 90, so the weak blur and the scaling
        // leave them plain. Upside down, the two colours would swap.
        const QRgb top = thumb.pixel(16, 2), bottom = thumb.pixel(16, 15);
        QVERIFY2(channelsNear(top, QColor(220, 70, 30), 3), qPrintable(QString::number(top, 16)));
        QVERIFY2(channelsNear(bottom, QColor(30, 70, 220), 3), qPrintable(QString::number(bottom, 16)));
    }
};

// A class with Q_OBJECT in a .cpp needs its moc output included after the class definition, as
// done below.
VASK_TEST_CLASS(RhiEndToEndTest)
#include "tst_rhiendtoend.moc"
