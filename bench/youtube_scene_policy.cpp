// The YouTube scene policy on a 1080p program: three YouTube inputs (two layers of the program
// input, one of them inside another input, and one as a picture-in-picture overlay) under eight
// full-frame lower thirds with alpha. Goals: the policy with its cover tests under 0.3 ms p95 per
// scene once the pixel results are cached, and a first scan of a 1080p picture under 2 ms.
#include "benchload.h"
#include "benchstats.h"
#include "common/sceneplacement.h"
#include "core/controlinterfaces.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "youtube/youtubemodule.h"
#include "youtube/youtubescenepolicy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>

using namespace kelm;
using kelm::testing::placedAt;

namespace {

// The report drops the first ten rounds, so 1990 timings stay; enough that the 95th percentile
// rests on about a hundred slower ones.
constexpr int kRounds = 2000;

// Returns the key and not a reference to the new input, because appending further inputs can move
// the list's elements. The order of calls matters too: main() later finds two of these inputs by
// index.
QUuid addInput(Engine &engine, int type, const QString &title)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = type;
    item.title = title;
    engine.mutableState().inputs << item;
    return item.key;
}


// A 1080p picture, transparent above its lowest quarter.
QImage lowerThird(int n)
{
    QImage picture(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Rows 810 to 1079 are 270 of 1080, the lowest quarter. Rows above stay transparent, so a
    // cover test on this picture depends on which rows it looks at.
    for (int y = 810; y < 1080; ++y) {
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        // The alpha byte is full, so the premultiplied value equals the plain colour. The number
        // goes into blue: picture 8 gives 160, still under 256, so it does not spill into green.
        std::fill(row, row + 1920, 0xFF000000u | quint32(n * 20));
    }
    return picture;
}

// Takes the list by value, so sorting leaves the caller's timings in their order. The list must
// hold at least one timing, as there is no case for an empty one.
void printMicro(const char *what, QList<double> ms, double goalMs)
{
    std::sort(ms.begin(), ms.end());
    // The index is the share of the count, cut to a whole number: of 1990 timings p50 is number
    // 995 and p95 number 1890, counted from 0. The limit guards a share of 1.0, which would point
    // one past the end. The factor 1000 turns milliseconds into microseconds.
    const auto at = [&](double q) { return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size()))) * 1000; };
    std::printf("%s: %lld runs, p50 %.1f us, p95 %.1f us, max %.1f us (goal p95 < %.0f us: %s)\n", what,
                static_cast<long long>(ms.size()), at(0.5), at(0.95), ms.last() * 1000, goalMs * 1000,
                at(0.95) < goalMs * 1000 ? "met" : "missed");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchstats::pinToOneCore();
    Engine engine(std::make_shared<ManualClock>());
    // These two must be added first: the code below reaches the camera as inputs[0] and the box as
    // inputs[1].
    const QUuid camera = addInput(engine, InputKind::Image, QStringLiteral("Camera"));
    const QUuid holder = addInput(engine, InputKind::Image, QStringLiteral("Box"));
    QList<QUuid> players;
    for (int i = 1; i <= 3; ++i)
        players << addInput(engine, InputKind::YouTube, QStringLiteral("YouTube %1").arg(i));
    QList<QUuid> graphics;
    QHash<QUuid, QImage> pictures;
    for (int i = 1; i <= 8; ++i) {
        graphics << addInput(engine, InputKind::Image, QStringLiteral("Lower third %1").arg(i));
        pictures.insert(graphics.last(), lowerThird(i));
    }
    // The reference is taken once all inputs are in the list; another append could leave it
    // dangling. It is the camera, which becomes the output further down.
    InputItem &program = engine.mutableState().inputs[0];
    program.video.layers[0].input = players.at(0);
    program.video.layers[0].position = placedAt(QRectF(0, 0, 0.5, 0.5));
    program.video.layers[1].input = holder;
    // The box ends at 0.7 of the height and the first player at 0.5, while the lower thirds turn
    // opaque only at 810 / 1080 = 0.75. The full-frame graphics therefore overlap these players by
    // rectangle but not by visible pixels, which is the case that needs the pixel test.
    program.video.layers[1].position = placedAt(QRectF(0.5, 0, 0.5, 0.7));
    InputItem &box = engine.mutableState().inputs[1];
    box.video.layers[0].input = players.at(1);
    box.video.layers[0].position = placedAt(QRectF(0.1, 0.1, 0.8, 0.8));
    engine.mutableState().output = camera;
    for (int i = 0; i < 8; ++i) {
        engine.mutableState().overlays[i].input = graphics.at(i);
        engine.mutableState().overlays[i].state = 1;
        engine.mutableState().overlays[i].level = 1.0;
    }
    // The third player sits at index 9, behind the eight graphics at 0 to 7; index 8 keeps its
    // initial state.
    engine.mutableState().overlays[9].input = players.at(2);
    engine.mutableState().overlays[9].state = 1;
    engine.mutableState().overlays[9].level = 1.0;

    InputPictures lookup;
    // The map is captured by reference, so pictures exchanged later are found without providing
    // the service again. Keys without a picture, such as the players, give a null QImage.
    lookup.picture = [&pictures](const QUuid &key) { return pictures.value(key); };
    engine.services().provide<InputPictures>(&lookup);
    engine.addModule(std::make_unique<OverlayCoverageModule>(engine));
    const OverlayCoverageModule &coverage = *engine.module<OverlayCoverageModule>();

    // The scene as the engine builds it before the policy's step: built without the module.
    const Scene before = engine.programScene();
    engine.addModule(std::make_unique<youtube::YouTubeModule>(engine));
    const QSize output(1920, 1080);

    const benchload::CpuTimes start = benchload::cpuTimes();
    QList<double> firstScans;
    for (int i = 0; i < 50; ++i) {
        // A new picture each time, so that no earlier result can stand in for the scan. Creating
        // and filling it happens before the timer starts and is not part of the time.
        QImage fresh(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        fresh.fill(Qt::transparent); // nothing visible: every row is read
        pictures.insert(graphics.at(0), fresh);
        QElapsedTimer timer;
        timer.start();
        coverage.hasVisiblePixels(graphics.at(0), QRectF(0, 0, 1, 1), before);
        firstScans << timer.nsecsElapsed() / 1e6;
    }
    // The scans left the first graphic fully transparent. Its lower third has to be back before
    // the policy rounds, or one of the eight graphics would have no visible row.
    pictures.insert(graphics.at(0), lowerThird(1));

    QList<double> policyWall;
    QList<double> policyCpu;
    QList<double> builds;
    int heldBack = -1;
    for (int round = 0; round < kRounds; ++round) {
        // Each round starts from the scene without the policy's changes; running the policy again
        // on its own result would measure different work.
        Scene scene = before;
        // The scene is captured by reference, so the test sees it in the state the policy has
        // brought it to at that moment.
        const YouTubeCoverTest coverTest = [&coverage, &scene](const QUuid &key, const QRectF &rect) {
            return coverage.hasVisiblePixels(key, rect, scene);
        };
        QElapsedTimer timer;
        // The CPU clock is read just outside the wall clock's span at both ends, so its figure
        // includes the small cost of storing the wall time.
        const double cpuStart = benchstats::threadCpuMs();
        timer.start();
        applyYouTubeScenePolicy(scene, engine.state().inputs, output, coverTest);
        policyWall << timer.nsecsElapsed() / 1e6;
        policyCpu << benchstats::threadCpuMs() - cpuStart;
        heldBack = int(scene.overlaysHeldBack.size());
        // The same timer starts again for the second measurement. The YouTube module has been
        // added by now, so this build contains the policy, unlike the one that made the starting
        // scene.
        timer.start();
        const Scene built = engine.programScene();
        builds << timer.nsecsElapsed() / 1e6;
    }
    const benchload::CpuTimes end = benchload::cpuTimes();

    std::printf("1080p program: 3 YouTube inputs (one nested), 8 lower thirds with alpha, %d overlays held back\n",
                heldBack);
    // The first ten rounds are left out because they may still scan pixels whose results later
    // rounds find cached. The goal is given in milliseconds and printed as 300 us.
    printMicro("policy and cover tests per scene, cached, wall clock", policyWall.mid(10), 0.3);
    printMicro("policy and cover tests per scene, cached, thread CPU time", policyCpu.mid(10), 0.3);
    benchstats::print("whole program scene with the policy", builds.mid(10), 0);
    // All 50 scans count here, since the first-time cost is the very thing measured.
    benchstats::print("first scan of a 1080p picture (all rows)", firstScans, 2);
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchload::loadAverage().constData(),
                benchload::stealPercent(start, end));
    // The service is a local object handed over by address, and it is destroyed before the engine,
    // which was declared earlier. Withdrawing it keeps the engine from holding a dead pointer
    // while it shuts down.
    engine.services().withdraw<InputPictures>(&lookup);
    return 0;
}
