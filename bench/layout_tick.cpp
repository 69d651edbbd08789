// Times the layouts' share of a frame with four layout inputs (two-box and three-box interviews
// with name tags, one on program, one on preview): the runtime's tick step and the layout layers
// of the program and preview scenes. Once with the layouts at rest, once while a LayoutSet every
// second keeps boxes and tags moving. The clock moves 20 ms a tick.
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
    double meanUs = 0;
    double p95Us = 0;
};

Figures measure(kelm::Engine &engine, kelm::ManualClock &clock, qint64 &now, int rounds, bool moving)
{
    QList<double> us;
    us.reserve(rounds);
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
        const kelm::Scene program = engine.programScene();
        const kelm::Scene preview = engine.previewScene();
        us << double(timer.nsecsElapsed()) / 1e3;
        if (program.inputs.isEmpty() || preview.inputs.isEmpty())
            std::printf("unexpected: a scene without its layout input\n");
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us)
        sum += v;
    return {sum / rounds, us.at(qsizetype(0.95 * rounds))};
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
    for (int i = 1; i <= 12; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Colour;
        item.title = QStringLiteral("Camera %1").arg(i);
        item.colour = QColor::fromHsv(i * 30, 200, 200);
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
        const QString value = QStringLiteral("Layout|%1|Box1=%2|Box2=%3|Box3=%4")
                                  .arg(n % 2 ? QStringLiteral("t11") : QStringLiteral("t111"))
                                  .arg(3 * n + 1)
                                  .arg(3 * n + 2)
                                  .arg(n % 2 ? QString() : QString::number(3 * n + 3));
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
    measure(engine, *clock, now, 200, false); // tags settle, widths are measured once
    const Figures still = measure(engine, *clock, now, 5000, false);
    const Figures moving = measure(engine, *clock, now, 5000, true);
    std::printf("layout tick and scene layers, 4 layout inputs: at rest mean %.1f us, p95 %.1f us; "
                "moving mean %.1f us, p95 %.1f us (goal mean < 200 us: %s)\n",
                still.meanUs, still.p95Us, moving.meanUs, moving.p95Us,
                std::max(still.meanUs, moving.meanUs) < 200 ? "met" : "missed");
    return 0;
}
