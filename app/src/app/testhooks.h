// The hooks for automated runs, tests and documentation that main arms after the main window is
// shown: timed quit, screenshots, the render benchmark and the load test. GUI thread.
#pragma once

#include "media/stressrun.h"
#include "render/bench.h"
#include "render/compositor.h"
#include "render/framesource.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class QCommandLineParser;
class QCoreApplication;
class QWidget;

namespace kelm::startup {

// "0,abc,,3" gives {3}; no stage above 0 gives the default stages.
QList<int> parseStressStages(const QString &text);
media::StressRun::Options loadTestConfig(const QCommandLineParser &parser); // stages of at least 5 s
Bench::Options benchConfig(const QCommandLineParser &parser);    // at least 1 s

// Screenshots of the main window from KELM_GRAB_MAIN, KELM_GRAB_SIZE, KELM_GRAB_DELAY, KELM_GRAB_REPEAT.
struct MainGrabPlan
{
    QString path;
    bool resize = false;
    QSize size;
    int delaySeconds = 4;
    int count = 1;
};
MainGrabPlan mainGrabPlan(const QString &path, const QString &size, const QString &delay, bool delaySet,
                          const QString &repeat);
// Shot i of several carries "_i" before the last "." of the path.
QString grabShotPath(const QString &path, int shot, int count);

// The address a call self-test guest joins, and the same with the join password hidden.
QString callTestGuestAddress(const QString &joinLink, const QString &mode, bool relay);
QString maskJoinPassword(const QString &address);

// The hooks asked for (options or environment) whose subsystem this build does not carry, each
// as one sentence for the log.
QStringList unavailableHooks(const QCommandLineParser &parser);

// Arms --quit-after and the main window screenshots.
void armTestHooks(const QCommandLineParser &parser, QCoreApplication &app, QWidget &mainWindow);

// The render benchmark and the second compositor it measures after the active one. Members
// are destroyed bottom up: the bench hands the render engine back before its compositor goes.
struct BenchRun
{
    std::unique_ptr<Compositor> otherCompositor; // null when the other kind could not start
    std::unique_ptr<Bench> bench;

    void reset()
    {
        bench.reset();
        otherCompositor.reset();
    }
};

// The compositor of the other kind for a benchmark run: the CPU one beside a GPU one, else a GPU
// one that may take a software device; null (with the reason logged) when that cannot start.
std::unique_ptr<Compositor> otherBenchCompositor(const Compositor *active, FrameSource *source, QSize outputSize);

// With --bench and without --stress: the render benchmark over both kinds of compositor, started
// 500 ms into the event loop; its end quits the application. Empty otherwise. main owns it until
// the teardown.
BenchRun armBench(const QCommandLineParser &parser, QCoreApplication &app, Engine &engine,
                  RenderEngine &renderEngine, FrameSource *source, QSize outputSize);
// With "bench" and "stress": the load test, started 1500 ms into the event loop; its end quits
// the application. Null otherwise. main owns it until the teardown.
std::unique_ptr<media::StressRun> armStress(const QCommandLineParser &parser, QCoreApplication &app,
                                            Engine &engine, RenderEngine &renderEngine, media::Recorder *recorder,
                                            media::OutputManager *outputManager);

} // namespace kelm::startup
