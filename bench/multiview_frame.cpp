// Times a 16-tile multiview at 1920x1080 on one core: preview and program tiles composited,
// fourteen input tiles, labels, tally borders and meters.
#include "benchcheck.h"
#include "benchstats.h"
#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

// Exit status 1 means the last picture failed the colour check at the end, so the times printed
// above it count for nothing.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is built, so the variable has to
    // be set before that. A value from the caller's environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool pinned = benchstats::pinToOneCore();
    const QSize size(1920, 1080);

    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    for (int i = 0; i < 14; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = 3;
        item.title = QStringLiteral("Camera %1").arg(i + 1);
        engine.mutableState().inputs << item;
    }
    kelm::Settings settings = engine.settings();
    settings.outputs.multiView[0].layout = 1; // preview, program and fourteen inputs
    engine.applySettings(settings);
    kelm::MediaCache cache(engine, size);
    for (int i = 0; i < 14; ++i) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        // The hues step by 25 degrees, from 0 to 325 for the last input, so no two inputs share a
        // colour and a tile showing the wrong input is noticed.
        picture.fill(QColor::fromHsv(i * 25, 200, 200));
        // The painter is a temporary that ends with this statement, so nothing is still painting
        // on the picture when the cache gets it.
        QPainter(&picture).fillRect(QRect(200 + i * 40, 300, 600, 400), QColor::fromHsv((i * 25 + 180) % 360, 255, 120));
        cache.setImage(engine.state().inputs.at(i).key, picture);
    }
    cache.update();
    kelm::SwitcherState &s = engine.mutableState();
    s.output = s.inputs.at(0).key;
    s.preview = s.inputs.at(1).key;
    s.masterMeterF1 = 0.5f;
    s.masterMeterF2 = 0.2f;

    kelm::CpuCompositor compositor(&cache, size);
    kelm::RenderEngine renderEngine(engine, cache, &compositor, 60);
    kelm::OutputFrames outputs(engine, cache, renderEngine);
    kelm::OutputRoute route;
    route.source = int(kelm::OutputTargetKind::MultiView);
    QList<double> times, processor;
    QImage picture;
    // The first 20 rounds only warm up and are not recorded, which leaves 200 samples in each
    // list.
    for (int i = 0; i < 220; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = benchstats::threadCpuMs();
        picture = outputs.renderRoute(route);
        if (i >= 20) {
            times << timer.nsecsElapsed() / 1e6;
            processor << benchstats::threadCpuMs() - cpuStart;
        }
        // Checked after both times are taken, so the check adds nothing to the sample.
        benchcheck::require(!picture.isNull(), QStringLiteral("the multiview route gave no picture"));
    }
    std::printf("Multiview 16 tiles at 1920x1080, %s\n", pinned ? "pinned to one core" : "not pinned");
    benchstats::print("multiview frame", times, 10);
    benchstats::print("multiview frame, processor time", processor, 10);
    // Tiles of 480x270: program second, then the fourteen inputs; each shows its input's
    // colour left of the input's box, between label and border.
    const auto shows = [&picture](int tile, int input) {
        // Tile 5 is column 1, row 1, so its sample is pixel (510, 370). The boxes start at x = 200
        // or more in a 1920-wide picture, which is 50 in a 480-wide tile, so x = 30 stays left of
        // them.
        const QRgb got = picture.pixel((tile % 4) * 480 + 30, (tile / 4) * 270 + 100);
        const QColor want = QColor::fromHsv(input * 25, 200, 200);
        return std::abs(qRed(got) - want.red()) <= 3 && std::abs(qGreen(got) - want.green()) <= 3
               && std::abs(qBlue(got) - want.blue()) <= 3;
    };
    // Input 0 is the output, so it has to appear in the program tile as well as in its own tile.
    bool right = shows(1, 0);
    for (int i = 0; i < 14; ++i)
        right = right && shows(i + 2, i);
    if (!right)
        std::printf("the multiview is not the production's: figures void\n");
    return right ? 0 : 1;
}
