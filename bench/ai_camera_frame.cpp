// The AI camera manager's pass on the GUI thread, once per rendered frame, with 16 watched inputs
// (8 framed digitally, 8 steering PTZ cameras through a driver that only counts) while the vision
// worker analyses them at 10 a second: synchronising the inputs, the service's submission, the
// latest results, the framing steps and the PTZ law. Goal p95 < 0.2 ms.
#include "benchload.h"
#include "benchstats.h"
#include "core/clock.h"
#include "core/engine.h"
#include "vision/aicameramanager.h"
#include "vision/aicameramodule.h"
#include "vision/analyzer.h"
#include "vision/ptzdriver.h"
#include "vision/visionservice.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cmath>

using namespace kelm;
using namespace kelm::vision;

namespace {

// A person with a face a little off centre, swaying slowly across the picture.
class SwayingAnalyzer : public Analyzer
{
public:
    bool analyse(const QImage &, Detections *out, QString *) override
    {
        // Stands in for the time a real analysis takes and holds up the calling thread. 16 inputs
        // at 10 a second come to 160 analyses, or at least 320 ms of each second.
        QThread::msleep(2);
        // x swings between 0.1 and 0.5, once in about 12.6 seconds (2 pi times 2 s). The person's
        // box runs from x - 0.05 to x + 0.13, so it stays between 0.05 and 0.63 of the picture
        // width.
        const double x = 0.3 + 0.2 * std::sin(double(monotonicMs()) / 2000.0);
        Face face;
        face.box = QRectF(x, 0.25, 0.08, 0.12);
        face.landmarks = {QPointF(x + 0.02, 0.29), QPointF(x + 0.06, 0.29), QPointF(x + 0.04, 0.32),
                          QPointF(x + 0.025, 0.34), QPointF(x + 0.055, 0.34)};
        face.score = 0.9f;
        out->faces = {face};
        out->persons = {Person{QRectF(x - 0.05, 0.2, 0.18, 0.75), 0.9f}};
        return true;
    }
    QString backend() const override { return QStringLiteral("sway"); }
    QString description() const override { return {}; }
};

// Reports success for each move without sending anything, so the measured pass holds no device or
// network time.
struct CountingDriver final : PtzDriver
{
    int moves = 0;
    bool move(const QUuid &, double, double, double, QString *) override
    {
        ++moves;
        return true;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!benchstats::pinToOneCore())
        std::printf("could not pin to one core\n");
    const benchload::CpuTimes before = benchload::cpuTimes();
    Engine engine(std::make_shared<SteadyClock>());
    engine.addModule(std::make_unique<AiCameraModule>(engine));
    // Indexes 0-7 get mode 1 and 8-15 mode 2; the last four are colour inputs with the AI camera
    // off, so the manager also meets inputs it need not watch.
    for (int i = 0; i < 20; ++i) {
        InputItem input;
        input.key = QUuid::createUuid();
        input.type = i < 16 ? InputKind::Capture : InputKind::Colour;
        input.title = QStringLiteral("Input %1").arg(i + 1);
        input.aiCamera.enabled = i < 16;
        input.aiCamera.mode = i < 8 ? 1 : 2;
        engine.mutableState().inputs << input;
    }
    // Index 18 is one of the colour inputs, so no watched camera is on the output during the run.
    engine.mutableState().output = engine.state().inputs.at(18).key;
    VisionService service;
    service.setAnalyzerFactory([](bool, QString *) -> std::unique_ptr<Analyzer> { return std::make_unique<SwayingAnalyzer>(); });
    // The pixels are left unset, as SwayingAnalyzer never looks at the picture it is given.
    const QImage picture(640, 360, QImage::Format_RGB32);
    qint64 serial = 0;
    // Both lambdas hold references to locals of main. The serial is the same for all inputs and
    // rises once per frame in the loop below, so each pass finds a new picture number for every
    // input.
    service.setFrameSource([&picture](const QUuid &) { return picture; }, [&serial](const QUuid &) { return serial; });
    AiCameraManager manager(engine, &service);
    CountingDriver driver;
    manager.setPtzDriver(&driver);

    QList<double> passMs;
    QList<double> cpuMs;
    for (int frame = 0; frame < 1200; ++frame) {
        ++serial;
        // Queued events are handled before the timer starts, so the work they cause stays out of
        // the measured pass.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        // Two clocks run over the same tick: the wall time also holds waits for the core, the
        // thread's processor time does not.
        const double cpu = benchstats::threadCpuMs();
        manager.tick(1.0 / 60);
        if (frame >= 120) { // after the analyser has started
            passMs << timer.nsecsElapsed() / 1e6;
            cpuMs << benchstats::threadCpuMs() - cpu;
        }
        // The sleep and the pass together come near a 60th of a second. The tick is told exactly
        // 1/60 whatever time really went by.
        QThread::usleep(16000);
    }
    // Indexed by the numeric value of the state, so the array must grow if AiCameraState gets a
    // value above 6. The four unwatched inputs are counted too.
    int states[7] = {};
    for (const InputItem &input : engine.state().inputs)
        ++states[int(manager.statusFor(input.key).state)];
    std::printf("AI camera pass, 16 watched inputs (8 digital, 8 PTZ), 1080 frames at 60 a second:\n");
    benchstats::print("  GUI-thread time per pass", passMs, 0);
    benchstats::print("  thread CPU time per pass", cpuMs, 0);
    std::sort(passMs.begin(), passMs.end());
    // With 1080 samples the index is 1026, which leaves 53 longer passes above it. The list must
    // be sorted by then.
    const double p95 = passMs.at(qsizetype(0.95 * passMs.size()));
    std::printf("  p95 %.1f us (goal < 200 us: %s)\n", p95 * 1000, p95 < 0.2 ? "met" : "missed");
    std::printf("  at the end: %d tracking, %d searching, %d starting; PTZ commands %d; analyses of input 1 %lld\n",
                states[int(AiCameraState::Tracking)], states[int(AiCameraState::Searching)],
                states[int(AiCameraState::Starting)], driver.moves,
                static_cast<long long>(service.status().rows.isEmpty() ? 0 : service.status().rows.first().analyses));
    const benchload::CpuTimes after = benchload::cpuTimes();
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchload::loadAverage().constData(),
                benchload::stealPercent(before, after));
    return 0;
}
