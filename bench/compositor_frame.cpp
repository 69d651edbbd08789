// Times the CPU compositor at 1920x1080 on one core: a fade between two full pictures running
// half way, a full-frame overlay with alpha and a picture in picture, plus the preview. Then
// ten Colour inputs on program and preview through the render engine at 59.94 fps with a frame
// sink attached (so every tick draws, as with an output): the processor time in cores.
#include "benchcheck.h"
#include "benchload.h"
#include "benchstats.h"
#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

// Program: Colour 1 under a translucent full-screen Colour 3 and Colour 4 to 6 in pictures in
// picture; preview: Colour 2 with Colour 7 to 10 on its layers. False when a frame the sink got
// is not what the scene draws.
bool tenColourInputs(QSize size, double seconds)
{
    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    QList<QUuid> keys;
    for (int i = 0; i < 10; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Colour;
        item.title = QStringLiteral("Colour %1").arg(i + 1);
        item.colour = QColor::fromHsv(i * 36, 200, 220, i == 2 ? 100 : 255);
        keys << item.key;
        engine.mutableState().inputs << item;
    }
    kelm::InputItem &previewInput = engine.mutableState().inputs[1];
    for (int layer = 0; layer < 4; ++layer) {
        kelm::VideoLayer &slot = previewInput.video.layers[size_t(layer)];
        slot.input = keys.at(6 + layer);
        slot.position.zoomX = slot.position.zoomY = 0.25;
        slot.position.panX = -0.6 + 0.4 * layer;
        slot.position.panY = -0.6;
    }
    kelm::SwitcherState &s = engine.mutableState();
    s.output = keys.at(0);
    s.preview = keys.at(1);
    for (int overlay = 0; overlay < 4; ++overlay) {
        s.overlays[size_t(overlay)].input = keys.at(2 + overlay);
        s.overlays[size_t(overlay)].state = 1;
        s.overlays[size_t(overlay)].level = 1.0;
        s.overlaySettings[size_t(overlay)].effect = QStringLiteral("Cut");
        if (overlay > 0) {
            s.overlaySettings[size_t(overlay)].type = 1;
            s.overlaySettings[size_t(overlay)].zoomX = s.overlaySettings[size_t(overlay)].zoomY = 0.3;
            s.overlaySettings[size_t(overlay)].panX = -0.6 + 0.6 * (overlay - 1);
            s.overlaySettings[size_t(overlay)].panY = 0.0;
        }
    }
    engine.markInputsChanged();
    kelm::MediaCache cache(engine, size);
    kelm::CpuCompositor compositor(&cache, size);
    kelm::RenderEngine render(engine, cache, &compositor, 59.94);
    qint64 frames = 0;
    QImage last;
    render.addSink([&](const kelm::CpuFrame &frame) {
        ++frames;
        last = frame.image;
    });
    render.start();
    benchload::runFor(1.0);
    const qint64 framesBefore = frames;
    const benchload::Window window = benchload::measureCores(seconds);
    const double elapsed = window.seconds, cores = window.cores;
    const qint64 rendered = frames - framesBefore;
    std::printf("ten Colour inputs on program and preview, render engine at 59.94 fps with a frame sink: %lld frames "
                "of about %.0f in %.1f s, %.3f cores (goal < 0.3: %s)\n",
                static_cast<long long>(rendered), 59.94 * elapsed, elapsed, cores, cores < 0.3 ? "met" : "missed");
    // Colour 1 under the translucent Colour 3 at the top left; Colour 5 in the middle PiP.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 && std::abs(qBlue(a) - qBlue(b)) <= 3;
    };
    const QColor under = engine.state().inputs.at(0).colour, over = engine.state().inputs.at(2).colour;
    const double a = over.alphaF();
    const QColor mixed = QColor::fromRgbF(over.redF() * a + under.redF() * (1 - a), over.greenF() * a + under.greenF() * (1 - a),
                                          over.blueF() * a + under.blueF() * (1 - a));
    const bool right = !last.isNull() && near(last.pixel(20, 20), mixed.rgb())
                       && near(last.pixel(960, 540), engine.state().inputs.at(4).colour.rgb());
    if (!right)
        std::printf("  the program picture is not the scene's: figures void\n");
    return right && rendered > 0.9 * 59.94 * elapsed;
}

QImage benchPicture(QSize size, int hue, bool withAlpha)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((hue + 90) % 360, 255, 90));
    if (withAlpha) // a lower third: an opaque band, a translucent box, the rest transparent
    {
        painter.fillRect(QRect(0, size.height() * 3 / 4, size.width(), size.height() / 8), gradient);
        painter.fillRect(QRect(size.width() / 10, size.height() / 10, size.width() / 3, size.height() / 5),
                         QColor(0, 0, 0, 128));
    } else {
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 40; ++i)
            painter.fillRect(QRect(i * 48, (i * 37) % size.height(), 40, 40), QColor::fromHsv((hue + i * 9) % 360, 180, 200));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool pinned = benchstats::pinToOneCore();
    const QSize size(1920, 1080);

    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    const int inputCount = 4;
    for (int i = 0; i < inputCount; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = 3; // a source feeds it
        item.title = QStringLiteral("Source %1").arg(i + 1);
        engine.mutableState().inputs << item;
    }
    kelm::MediaCache cache(engine, size);
    const auto key = [&](int n) { return engine.state().inputs.at(n).key; };
    cache.setImage(key(0), benchPicture(size, 10, false));
    cache.setImage(key(1), benchPicture(size, 200, false));
    cache.setImage(key(2), benchPicture(size, 120, true));
    cache.setImage(key(3), benchPicture(size, 300, false));
    cache.update();

    kelm::SwitcherState &s = engine.mutableState();
    s.output = key(0);
    s.preview = key(1);
    s.transition.running = true;
    s.transition.effect = QStringLiteral("Fade");
    s.transition.from = key(0);
    s.transition.to = key(1);
    s.overlays[0].input = key(2); // full frame with alpha
    s.overlays[0].state = 1;
    s.overlays[0].level = 1.0;
    s.overlaySettings[0].effect = QStringLiteral("Cut");
    s.overlaySettings[1].type = 1; // picture in picture with a border
    s.overlaySettings[1].borderThickness = 4;
    s.overlays[1].input = key(3);
    s.overlays[1].state = 1;
    s.overlays[1].level = 1.0;

    const QImage under = cache.image(key(0)), over = cache.image(key(1)), inset = cache.image(key(3));
    kelm::CpuCompositor compositor(&cache, size);
    quint64 delivered = 0;
    compositor.setFrameCallback([&](const kelm::CpuFrame &frame) { delivered += frame.image.isNull() ? 0 : 1; });
    QList<double> times, processor;
    const int frames = 300;
    for (int i = 0; i < frames + 20; ++i) {
        s.transition.position = 0.25 + 0.5 * (i % 100) / 100.0; // around half way
        const kelm::Scene program = engine.programScene();
        const kelm::Scene preview = engine.previewScene();
        QElapsedTimer timer;
        timer.start();
        // The whole process: the compositor paints in bands on the thread pool.
        const double cpuStart = benchload::cpuSeconds() * 1e3;
        compositor.render(program, preview, quint64(i), 0);
        if (i >= 20) { // warm-up frames left out
            times << timer.nsecsElapsed() / 1e6;
            processor << benchload::cpuSeconds() * 1e3 - cpuStart;
        }
    }
    benchcheck::require(delivered == quint64(frames + 20),
                        QStringLiteral("the compositor delivered %1 of %2 frames").arg(delivered).arg(frames + 20));
    std::printf("CPU compositor 1920x1080, fade + alpha overlay + picture in picture + preview, %s\n",
                pinned ? "pinned to one core" : "not pinned");
    benchstats::print("compositor frame", times, 10);
    benchstats::print("compositor frame, processor time of all threads", processor, 10);
    // The last frame, at 0.345 of the fade: the mix left of the picture in picture (no overlay
    // there), the inset picture at half size in its middle.
    const QImage &program = *compositor.cpuImage(false);
    const auto near = [](QRgb a, QRgb b, int tolerance) {
        return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
               && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    };
    const double p = 0.25 + 0.5 * ((frames + 19) % 100) / 100.0;
    const QRgb a = under.pixel(100, 600), b = over.pixel(100, 600);
    const QRgb mix = qRgb(int(std::lround(qRed(a) * (1 - p) + qRed(b) * p)), int(std::lround(qGreen(a) * (1 - p) + qGreen(b) * p)),
                          int(std::lround(qBlue(a) * (1 - p) + qBlue(b) * p)));
    if (delivered != quint64(frames + 20) || !near(program.pixel(100, 600), mix, 3)
        || !near(program.pixel(1344, 324), inset.pixel(960, 540), 8)) {
        std::printf("the program picture is not the scene's: figures void\n");
        return 1;
    }
    return tenColourInputs(size, 10.0) ? 0 : 1;
}
