/*
 * Compares the compositing itself, without picture processing: transitions, overlays, fades,
 * mirroring and sub-mixes. Each table row holds a function that builds a Scene from a fresh
 * SceneInputs, a backend and a tolerance. The test gives that scene and the same picture source to
 * the CPU compositor, whose frame is the reference, and to a GPU compositor limited to the row's
 * backend. It then fails on the largest difference in any single channel, naming the pixel and
 * both values.
 */
#include "common/testmain.h"
#include "gpufixture.h"

using namespace kelm;
using namespace gputest;

namespace {

// The output size, and that of every input but small, which has half the width and height.
constexpr QSize kSceneSize(320, 180);

// The inputs every scene of the table may show.
struct SceneInputs
{
    PictureSource source;
    QUuid a, b, small, alpha;
    QUuid mix = QUuid::createUuid(); // a Mix input: no picture of its own
    SceneInputs()
    {
        // The gradients use different end colours, so a mixed-up input changes the result.
        a = source.add(gradientPicture(kSceneSize, QColor(230, 20, 20), QColor(20, 40, 220)));
        b = source.add(gradientPicture(kSceneSize, QColor(20, 200, 40), QColor(240, 230, 30), true));
        small = source.add(gradientPicture(QSize(160, 90), QColor(250, 250, 250), QColor(90, 60, 200)));
        // Alpha itself runs from 40 to 200, so the picture is translucent throughout and blending
        // is tested over a range of values.
        alpha = source.add(gradientPicture(kSceneSize, QColor(255, 255, 255, 40), QColor(0, 120, 255, 200)));
    }
};

SceneItem overlayOf(const QUuid &input, const QRectF &destination, double level = 1.0,
                    const QString &effect = QStringLiteral("Cut"))
{
    SceneItem item;
    // One number is enough, because no item list in the table holds more than one overlay.
    item.number = 1;
    item.input = input;
    item.level = level;
    item.effect = effect;
    item.destination = destination;
    return item;
}

Scene transitionScene(const QUuid &from, const QUuid &to, const QString &effect, double position)
{
    // From, to, effect and position travel together; with no target set, as in the plain cut, the
    // scene shows input alone.
    Scene s;
    s.input = from;
    s.target = to;
    s.effect = effect;
    s.position = position;
    return s;
}

using SceneMaker = std::function<Scene(const SceneInputs &)>;

struct SceneCase
{
    const char *name;
    SceneMaker make;
    // Allows for rounding: at 2, a channel of 100 on the CPU may be 98 to 102 on the GPU.
    int tolerance = 2; // per channel
};

} // namespace

Q_DECLARE_METATYPE(SceneMaker)
Q_DECLARE_METATYPE(QRhi::Implementation)

class RhiScenesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programMatchesCpuCompositor_data()
    {
        QTest::addColumn<QRhi::Implementation>("backend");
        QTest::addColumn<SceneMaker>("makeScene");
        QTest::addColumn<int>("tolerance");
        // Entries that give no number keep the default tolerance. The functions capture nothing
        // and take all ids from the SceneInputs passed in, so they can be copied into the test
        // data.
        const QList<SceneCase> scenes = {
            {"cut", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.a;
                 return s;
             }},
            {"fade mid-way", [](const SceneInputs &in) { return transitionScene(in.a, in.b, "Fade", 0.5); }},
            {"wipe", [](const SceneInputs &in) { return transitionScene(in.a, in.b, "Wipe", 0.3); }},
            {"slide", [](const SceneInputs &in) { return transitionScene(in.a, in.b, "Slide", 0.25); }},
            {"picture in picture", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.a;
                 // A quarter of each side: 80 x 45 pixels with the corner at 160, 90. The 160 x 90
                 // source is halved exactly.
                 s.items << overlayOf(in.small, QRectF(0.5, 0.5, 0.25, 0.25));
                 return s;
             }},
            {"picture in picture with border", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.b;
                 SceneItem item = overlayOf(in.a, QRectF(0.25, 0.25, 0.5, 0.5));
                 item.borderColour = QColor(255, 255, 255);
                 item.borderThickness = 12; // two pixels of this output
                 s.items << item;
                 return s;
             }},
            {"cropped overlay", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.b;
                 SceneItem item = overlayOf(in.a, QRectF(0, 0, 0.5, 0.5));
                 item.crop = QRectF(0.25, 0.25, 0.5, 0.5);
                 s.items << item;
                 return s;
             }},
            {"alpha overlay", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.a;
                 s.items << overlayOf(in.alpha, QRectF(0, 0, 1, 1));
                 return s;
             }},
            {"overlay fading in", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.b;
                 // Level 0.5 comes on top of the picture's own alpha, so both have to be applied.
                 s.items << overlayOf(in.alpha, QRectF(0, 0, 1, 1), 0.5, QStringLiteral("Fade"));
                 return s;
             }},
            {"fade to black", [](const SceneInputs &in) {
                 Scene s = transitionScene(in.a, in.b, "Fade", 0.25);
                 // The fade to black starts from a transition that is itself part-way, so both
                 // blends act on the same frame.
                 s.fadeToBlackLevel = 0.4;
                 return s;
             }},
            {"mirrored input", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.a;
                 s.mirroredInputs << in.a;
                 return s;
             }},
            {"sub-mix under an overlay", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.mix;
                 // The mix id is followed by from, to, position and effect, as in
                 // transitionScene(). Everything that names in.mix shows this result.
                 s.subMixes << SceneSubMix{in.mix, in.a, in.b, 0.5, QStringLiteral("Fade")};
                 s.mixItems.insert(in.mix, {overlayOf(in.small, QRectF(0, 0, 0.25, 0.25))});
                 // The same small picture appears twice: once inside the sub-mix through mixItems,
                 // once over the program through items.
                 s.items << overlayOf(in.small, QRectF(0.5, 0.5, 0.5, 0.5));
                 return s;
             }},
            // The faded sub-mix is stored in 8 bits, then blended again: both sides round twice.
            {"sub-mix under a translucent overlay", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.mix;
                 s.subMixes << SceneSubMix{in.mix, in.a, in.b, 0.5, QStringLiteral("Fade")};
                 s.mixItems.insert(in.mix, {overlayOf(in.small, QRectF(0, 0, 0.25, 0.25))});
                 s.items << overlayOf(in.alpha, QRectF(0.5, 0.5, 0.5, 0.5));
                 return s;
             }, 3},
            {"sub-mix as picture in picture", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.b;
                 // A null target with an empty effect keeps the sub-mix still on one input. Here
                 // it is used as an overlay, not as the program input.
                 s.subMixes << SceneSubMix{in.mix, in.a, QUuid(), 0.0, QString()};
                 s.items << overlayOf(in.mix, QRectF(0.5, 0, 0.5, 0.5));
                 return s;
             }},
            // Its own picture is not there yet on the CPU; the GPU never samples its own target.
            {"sub-mix that shows itself", [](const SceneInputs &in) {
                 Scene s;
                 s.input = in.mix;
                 s.subMixes << SceneSubMix{in.mix, in.b, QUuid(), 0.0, QString()};
                 // The sub-mix has itself as an overlay in its upper right quarter. Both
                 // compositors must come to an end and agree on what that quarter shows.
                 s.mixItems.insert(in.mix, {overlayOf(in.mix, QRectF(0.5, 0, 0.5, 0.5))});
                 return s;
             }},
        };
        // std::pair deduces const char * for both names although the literals differ in length, so
        // the braced list has a single element type. With 15 scenes this gives 30 rows.
        for (const auto &[backend, backendName] : {std::pair{QRhi::Vulkan, "Vulkan"}, std::pair{QRhi::OpenGLES2, "OpenGL"}}) {
            for (const SceneCase &c : scenes)
                QTest::addRow("%s %s", backendName, c.name) << backend << c.make << c.tolerance;
        }
    }

    void programMatchesCpuCompositor()
    {
        QFETCH(QRhi::Implementation, backend);
        QFETCH(SceneMaker, makeScene);
        QFETCH(int, tolerance);
        // Built before the compositors, which receive pointers to its source, and therefore
        // destroyed after them.
        SceneInputs in;
        const Scene program = makeScene(in);
        const Scene preview;

        CpuCompositor cpu(&in.source, kSceneSize);
        CpuFrame expected;
        // Keeps the frame that render() delivers; set afterwards, it would miss the only frame
        // drawn.
        cpu.setFrameCallback([&expected](const CpuFrame &f) { expected = f; });
        cpu.render(program, preview, 1, 1000);

        auto gpu = std::make_unique<RhiCompositor>(&in.source, kSceneSize);
        gpu->setAllowSoftwareDevice(true);
        // Device choice and backend are set before init(), which creates the device. With one
        // backend in the list, a row cannot pass by drawing on the other one, and a failed start
        // is reported with its error text.
        gpu->setBackends({backend});
        QString error;
        QVERIFY2(gpu->init(&error), qPrintable(error));
        const QImage got = gpuProgram(*gpu, program, preview, 1);
        // Pins the layout of the picture read back, so a change of format fails here and not as a
        // puzzling colour difference.
        QCOMPARE(got.format(), QImage::Format_RGBA8888_Premultiplied);
        QPoint where;
        const int worst = largestChannelDifference(got, expected.image, &where);
        // The lower bound makes a negative result fail; without it, such a value would pass as
        // being below the tolerance.
        QVERIFY2(worst >= 0 && worst <= tolerance,
                 qPrintable(QStringLiteral("%1 at %2,%3: gpu %4 cpu %5")
                                .arg(worst)
                                .arg(where.x())
                                .arg(where.y())
                                .arg(got.pixel(where), 8, 16)
                                .arg(expected.image.pixel(where), 8, 16)));
    }
};

VASK_TEST_CLASS(RhiScenesTest)
#include "tst_rhiscenes.moc"
