// Times the CPU compositor at 1920x1080 on one core: a fade between two full pictures running
// half way, a full-frame overlay with alpha and a picture in picture, plus the preview.
#include "benchcheck.h"
#include "benchstats.h"
#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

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

    kelm::CpuCompositor compositor(&cache, size);
    quint64 delivered = 0;
    compositor.setFrameCallback([&](const kelm::CpuFrame &frame) { delivered += frame.image.isNull() ? 0 : 1; });
    QList<double> times;
    const int frames = 300;
    for (int i = 0; i < frames + 20; ++i) {
        s.transition.position = 0.25 + 0.5 * (i % 100) / 100.0; // around half way
        const kelm::Scene program = engine.programScene();
        const kelm::Scene preview = engine.previewScene();
        QElapsedTimer timer;
        timer.start();
        compositor.render(program, preview, quint64(i), 0);
        if (i >= 20) // warm-up frames left out
            times << timer.nsecsElapsed() / 1e6;
    }
    benchcheck::require(delivered == quint64(frames + 20),
                        QStringLiteral("the compositor delivered %1 of %2 frames").arg(delivered).arg(frames + 20));
    std::printf("CPU compositor 1920x1080, fade + alpha overlay + picture in picture + preview, %s\n",
                pinned ? "pinned to one core" : "not pinned");
    benchstats::print("compositor frame", times, 16);
    return 0;
}
