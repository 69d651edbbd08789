/*
 * Turns test options and KELM_ environment variables into work on a running program: window
 * pictures, a timed quit, a benchmark or a stress run. Parsing helpers first turn the texts into
 * plain plans, and the arm functions then attach these to single-shot timers, so the work begins
 * once the event loop runs. armBench and armStress exclude each other: both need "bench", and
 * "stress" decides between them. The caller has to keep what they return, since destroying it also
 * drops the pending start.
 */
#include "app/testhooks.h"

#include "render/cpucompositor.h"
#include "render/gpu/rhicompositor.h"
#include "render/renderengine.h"
#include "render/renderlog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace kelm::startup {
namespace {

// The timers take an int. 3000000 seconds are 3000000000 ms, above INT_MAX, and get capped at
// 2147483647, about 24.8 days; negative times become 0.
int clampedHookMs(qint64 ms)
{
    return int(std::clamp<qint64>(ms, 0, INT_MAX));
}

void scheduleMainWindowShots(QWidget &mainWindow, const MainGrabPlan &plan)
{
    if (plan.resize) {
        // Leaves the maximized state first, since a maximized window does not keep a requested
        // size.
        mainWindow.setWindowState(mainWindow.windowState() & ~Qt::WindowMaximized);
        mainWindow.resize(plan.size);
    }
    // The timers all start now instead of one after another: a delay of 5 and a count of 3 give
    // pictures at 5, 10 and 15 seconds. With the window as context, pending shots are dropped when
    // it is destroyed.
    for (int shot = 1; shot <= plan.count; ++shot) {
        const QString path = grabShotPath(plan.path, shot, plan.count);
        // A failed save is not reported.
        QTimer::singleShot(clampedHookMs(qint64(shot) * plan.delaySeconds * 1000), &mainWindow,
                           [window = &mainWindow, path] { window->grab().save(path); });
    }
}

} // namespace

// Skips parts that are not positive whole numbers and keeps order and duplicates: "4,x,-2,8" gives
// 4 and 8. When nothing usable remains, the default steps of StressRun apply.
QList<int> parseStressStages(const QString &text)
{
    QList<int> stages;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int stage = part.toInt(&ok);
        if (ok && stage > 0)
            stages.append(stage);
    }
    return stages.isEmpty() ? media::StressRun::Options().steps : stages;
}

media::StressRun::Options loadTestConfig(const QCommandLineParser &parser)
{
    media::StressRun::Options config;
    // Text that is not a number reads as 0, so the minimum of 5 covers it too. benchConfig reads
    // the same option with a minimum of 1.
    config.stageSeconds = std::max(5, parser.value(QStringLiteral("bench")).toInt());
    config.reportFile = parser.value(QStringLiteral("bench-out"));
    config.video = parser.value(QStringLiteral("stress-video"));
    config.streams = parser.values(QStringLiteral("stress-stream"));
    config.record = !parser.isSet(QStringLiteral("stress-no-record"));
    config.soakMinutes = parser.value(QStringLiteral("stress-soak")).toInt();
    config.steps = parseStressStages(parser.value(QStringLiteral("stress")));
    return config;
}

Bench::Options benchConfig(const QCommandLineParser &parser)
{
    Bench::Options config;
    config.seconds = std::max(1, parser.value(QStringLiteral("bench")).toInt());
    config.resultFile = parser.value(QStringLiteral("bench-out"));
    config.uploadEveryFrame = parser.isSet(QStringLiteral("bench-upload"));
    config.readback = parser.isSet(QStringLiteral("bench-readback"));
    return config;
}

MainGrabPlan mainGrabPlan(const QString &path, const QString &size, const QString &delay, bool delaySet,
                          const QString &repeat)
{
    MainGrabPlan plan;
    plan.path = path;
    const QStringList parts = size.split(QLatin1Char('x'));
    // Needs exactly two parts around a lower-case x: "1280x720" resizes to 1280 by 720, while an
    // empty or other text leaves the window as it is.
    if (parts.size() == 2) {
        plan.resize = true;
        plan.size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }
    // When unset, the plan's own default delay stays; when set to something that is not a number,
    // the delay becomes 0.
    if (delaySet)
        plan.delaySeconds = delay.toInt();
    plan.count = std::max(1, repeat.toInt());
    return plan;
}

// Shot 2 of 3 for "main.png" goes to "main_2.png", and for "main" to "main_2". A single shot keeps
// the path as given.
QString grabShotPath(const QString &path, int shot, int count)
{
    if (count <= 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString mark = QLatin1Char('_') + QString::number(shot);
    if (dot < 0)
        return path + mark;
    return path.left(dot) + mark + path.mid(dot);
}

QString callTestGuestAddress(const QString &joinLink, const QString &mode, bool relay)
{
    QString address = joinLink;
    // A link that already has a query or a fragment gets its parameters continued with "&"; a bare
    // one starts a query with "?". So "room#a=1" becomes "room#a=1&name=..." and "room" becomes
    // "room?name=...".
    address += joinLink.contains(QLatin1Char('#')) || joinLink.contains(QLatin1Char('?')) ? QLatin1Char('&')
                                                                                          : QLatin1Char('?');
    address += QLatin1String("name=Test%20Guest&autojoin=1&autostart=1");
    if (mode == QLatin1String("stamp"))
        address += QLatin1String("&stamp=1");
    if (relay)
        address += QLatin1String("&relay=1");
    return address;
}

QString maskJoinPassword(const QString &address)
{
    // Matches up to the next "&" or the end: "#p=abc&name=x" becomes "#p=***&name=x". Being
    // static, the pattern is compiled once.
    static const QRegularExpression password(QStringLiteral("p=[^&]*"));
    QString masked = address;
    masked.replace(password, QStringLiteral("p=***"));
    return masked;
}

QStringList unavailableHooks(const QCommandLineParser &parser)
{
    QStringList missing;
    // A variable that is set but empty counts as not requested.
    if (!qEnvironmentVariable("KELM_GRAB_NETWORK").isEmpty())
        missing << QStringLiteral("KELM_GRAB_NETWORK: the network window is not available in this build");
    if (!qEnvironmentVariable("KELM_CALL_TEST_GUEST").isEmpty())
        missing << QStringLiteral("KELM_CALL_TEST_GUEST: the call test guest is not available in this build");
    return missing;
}

void armTestHooks(const QCommandLineParser &parser, QCoreApplication &app, QWidget &mainWindow)
{
    const QString grabMain = qEnvironmentVariable("KELM_GRAB_MAIN");
    if (!grabMain.isEmpty()) {
        // KELM_GRAB_MAIN is the picture path and the switch; the other three variables have no
        // effect without it.
        scheduleMainWindowShots(mainWindow,
                                mainGrabPlan(grabMain, qEnvironmentVariable("KELM_GRAB_SIZE"),
                                             qEnvironmentVariable("KELM_GRAB_DELAY"),
                                             qEnvironmentVariableIsSet("KELM_GRAB_DELAY"),
                                             qEnvironmentVariable("KELM_GRAB_REPEAT")));
    }
    if (parser.isSet(QStringLiteral("quit-after"))) {
        // A text that is not a number counts as 0: the run quits as soon as the loop runs.
        const qint64 ms = qint64(parser.value(QStringLiteral("quit-after")).toInt()) * 1000;
        // Does not wait for pictures still pending: with 12 seconds here and shots due at 5, 10
        // and 15, the third is not taken.
        QTimer::singleShot(clampedHookMs(ms), &app, &QCoreApplication::quit);
    }
}

// Builds the counterpart of the active compositor: CPU when it is the GPU one, otherwise GPU, also
// when active is null. A null result means that the GPU compositor could not be initialised.
std::unique_ptr<Compositor> otherBenchCompositor(const Compositor *active, FrameSource *source, QSize outputSize)
{
    if (dynamic_cast<const RhiCompositor *>(active))
        return std::make_unique<CpuCompositor>(source, outputSize);
    auto gpu = std::make_unique<RhiCompositor>(source, outputSize);
    gpu->setAllowSoftwareDevice(true);
    QString error;
    if (!gpu->init(&error)) {
        qCInfo(lcRender, "benchmark without the GPU compositor: %s", qUtf8Printable(error));
        return nullptr;
    }
    return gpu;
}

BenchRun armBench(const QCommandLineParser &parser, QCoreApplication &app, Engine &engine,
                  RenderEngine &renderEngine, FrameSource *source, QSize outputSize)
{
    BenchRun run;
    if (!parser.isSet(QStringLiteral("bench")) || parser.isSet(QStringLiteral("stress")))
        return run;
    // The bench gets a raw pointer to this compositor while run owns it, so it has to outlive its
    // use by the bench. Returning run moves the owners, not the objects, and the pointer stays
    // valid.
    run.otherCompositor = otherBenchCompositor(renderEngine.compositor(), source, outputSize);
    run.bench = std::make_unique<Bench>(engine, renderEngine, benchConfig(parser));
    run.bench->addCompositor(run.otherCompositor.get());
    // Queued, so quit runs from the event loop after the code that emitted finished has returned.
    QObject::connect(run.bench.get(), &Bench::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QTimer::singleShot(500, run.bench.get(), &Bench::start);
    return run;
}

std::unique_ptr<media::StressRun> armStress(const QCommandLineParser &parser, QCoreApplication &app,
                                            Engine &engine, RenderEngine &renderEngine, media::Recorder *recorder,
                                            media::OutputManager *outputManager)
{
    // The exact complement of armBench's check: with "bench" set, one of the two returns a run and
    // the other an empty result.
    if (!parser.isSet(QStringLiteral("bench")) || !parser.isSet(QStringLiteral("stress")))
        return nullptr;
    auto run = std::make_unique<media::StressRun>(engine, renderEngine, recorder, outputManager,
                                                  loadTestConfig(parser));
    QObject::connect(run.get(), &media::StressRun::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // Started after finished is connected, so the end of even a very short run still quits the
    // program.
    QTimer::singleShot(1500, run.get(), &media::StressRun::start);
    return run;
}

} // namespace kelm::startup
