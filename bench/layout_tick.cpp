// Times the layouts' share of a frame with four layout inputs (two-box and three-box interviews
// with name tags, one on program, one on preview): the runtime's tick step and the layout layers
// of the program and preview scenes, each run again on the frame's state after the engine's own
// tick. Once with the layouts at rest, once while a LayoutSet every second keeps boxes and tags
// moving. The clock moves 20 ms a tick.
#include "core/clock.h"
#include "core/engine.h"
#include "core/scene.h"
#include "core/video/videofunctionsmodule.h"
#include "layouts/layoutsmodule.h"
#include "news/newsmodule.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

namespace {

struct Figures
{
    double tickUs = 0;   // the layout runtime's tick step
    double layersUs = 0; // the layout layers of the program and preview scenes
    double frameUs = 0;  // the whole engine tick and both scenes, for scale
};

double mean(const QList<double> &us)
{
    double sum = 0;
    for (double v : us)
        sum += v;
    return us.isEmpty() ? 0 : sum / us.size();
}

Figures measure(kelm::Engine &engine, kelm::news::LayoutsModule &layouts, kelm::ManualClock &clock, qint64 &now,
                int rounds, bool moving)
{
    QList<double> tick, layers, frame;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        now += 20;
        clock.setNowMs(now);
        if (moving && i % 50 == 0)
            engine.executeFunction(QStringLiteral("LayoutSet"), QString::number(13 + (i / 50) % 4),
                                   (i / 200) % 2 ? QStringLiteral("t11") : QStringLiteral("t111"), {}, {}, {},
                                   kelm::OriginUser);
        timer.start();
        engine.tick();
        kelm::Scene program = engine.programScene();
        kelm::Scene preview = engine.previewScene();
        frame << double(timer.nsecsElapsed()) / 1e3;
        if (program.inputs.isEmpty() || preview.inputs.isEmpty())
            std::printf("unexpected: a scene without its layout input\n");
        // The layout's own steps again on the same state: what they cost alone.
        bool changed = false;
        timer.start();
        layouts.tick(kelm::EngineModule::TickStage::AfterTriggers, now, changed);
        tick << double(timer.nsecsElapsed()) / 1e3;
        timer.start();
        layouts.addSceneLayers(kelm::EngineModule::SceneStage::VideoFinished, program);
        layouts.addSceneLayers(kelm::EngineModule::SceneStage::VideoFinished, preview);
        layers << double(timer.nsecsElapsed()) / 1e3;
    }
    return {mean(tick), mean(layers), mean(frame)};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    auto clock = std::make_shared<kelm::ManualClock>();
    kelm::Engine engine(clock);
    engine.addModule(std::make_unique<kelm::VideoFunctionsModule>(engine));
    engine.addModule(std::make_unique<kelm::news::NewsModule>(engine));
    engine.addModule(std::make_unique<kelm::news::LayoutsModule>(engine));
    kelm::news::LayoutsModule &layouts = *engine.module<kelm::news::LayoutsModule>();
    for (int i = 1; i <= 12; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Colour;
        item.title = QStringLiteral("Camera %1").arg(i);
        item.colour = QColor::fromHsv((i * 30) % 360, 200, 200);
        item.newsGraphics.person = QStringLiteral("p%1").arg(i);
        kelm::news::PersonEntry person;
        person.id = item.newsGraphics.person;
        person.name = QStringLiteral("출연자 %1").arg(i);
        person.affiliation = QStringLiteral("보도국");
        person.title = QStringLiteral("기자");
        engine.mutableState().newsGraphics.people << person;
        engine.mutableState().inputs << item;
    }
    engine.mutableState().output = engine.state().inputs.at(0).key;
    for (int n = 0; n < 4; ++n) {
        QString value = QStringLiteral("Layout|%1|Box1=%2|Box2=%3")
                            .arg(n % 2 ? QStringLiteral("t11") : QStringLiteral("t111"))
                            .arg(3 * n + 1)
                            .arg(3 * n + 2);
        if (n % 2 == 0)
            value += QStringLiteral("|Box3=%1").arg(3 * n + 3);
        const kelm::FunctionResult added =
            engine.executeFunction(QStringLiteral("AddInput"), {}, value, {}, {}, {}, kelm::OriginUser);
        if (!added.ok) {
            std::printf("AddInput failed: %s\n", qPrintable(added.message));
            return 1;
        }
    }
    engine.executeFunction(QStringLiteral("Cut"), QStringLiteral("13"), {}, {}, {}, {}, kelm::OriginUser);
    engine.executeFunction(QStringLiteral("PreviewInput"), QStringLiteral("14"), {}, {}, {}, {}, kelm::OriginUser);
    engine.mutableState().output = engine.state().inputs.at(12).key;
    engine.mutableState().preview = engine.state().inputs.at(13).key;

    qint64 now = 1000;
    measure(engine, layouts, *clock, now, 200, false); // tags settle, widths are measured once
    const Figures still = measure(engine, layouts, *clock, now, 5000, false);
    const Figures moving = measure(engine, layouts, *clock, now, 5000, true);
    const double worst = std::max({still.tickUs + still.layersUs, moving.tickUs + moving.layersUs});
    std::printf("layout tick and scene layers, 4 layout inputs, mean per frame: at rest tick %.1f us + layers %.1f us; "
                "moving tick %.1f us + layers %.1f us (goal < 200 us: %s); whole engine tick and both scenes "
                "%.1f us at rest, %.1f us moving\n",
                still.tickUs, still.layersUs, moving.tickUs, moving.layersUs, worst < 200 ? "met" : "missed",
                still.frameUs, moving.frameUs);
    return 0;
}
