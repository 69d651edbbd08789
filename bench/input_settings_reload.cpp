// GUI-thread time of open input settings windows while the T-bar moves through "SetFader" at 60
// frames per second: with no window, with three on their general page, with three on the colour
// adjust, colour key and colour correction pages, and with three on their position page (whose
// designers lie over the previews); each page set also with an API client editing their inputs
// every frame, and the general page last (the difference is the pages' own reloads and designer
// repaints; the rest is the windows' live previews). Prints the GUI thread's CPU
// milliseconds per second of wall time, the T-bar moves it kept up with and the page reloads.
#include "benchcheck.h"
#include "common/enginerig.h"
#include "common/settingssandbox.h"
#include "core/video/videofunctionsmodule.h"
#include "render/mediacache.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/uimodules.h"
#include "ui/uiregistry.h"
#include "ui/inputsettings/videotab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int reloads()
{
    int total = 0;
    for (kelm::ui::InputSettingsDialog *dialog : kelm::ui::openInputSettingsDialogs()) {
        for (kelm::ui::VideoTab *tab : dialog->findChildren<kelm::ui::VideoTab *>())
            total += tab->reloadCount();
    }
    return total;
}

struct Run
{
    double msPerSecond;     // GUI-thread CPU time per second of wall time
    double framesPerSecond; // T-bar moves the GUI thread managed (60 when it keeps up)
    double reloadsPerSecond;
};

// Moves the T-bar up and down through "SetFader" at up to 60 frames per second for `seconds`.
Run moveTbar(kelm::testing::EngineRig &rig, double seconds, bool editInputs)
{
    int frame = 0;
    const int reloadsBefore = reloads();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1000 / 60);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const int phase = frame % 200;
        const int value = 1 + (phase < 100 ? phase : 199 - phase) * 2; // 1..199, never a finished cut
        benchcheck::requireOk(rig.call(QStringLiteral("SetFader"), QString(), QString::number(value)),
                              QStringLiteral("SetFader"));
        if (editInputs)
            benchcheck::requireOk(rig.call(QStringLiteral("SetColourAdjust"), QString::number(frame % 3 + 1),
                                           QStringLiteral("Red,%1").arg(frame % 200)),
                                  QStringLiteral("SetColourAdjust"));
        ++frame;
    });
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double start = threadCpuMs();
    timer.start();
    loop.exec();
    timer.stop();
    QCoreApplication::processEvents();
    const double elapsed = wall.nsecsElapsed() / 1e9;
    return {(threadCpuMs() - start) / elapsed, frame / elapsed, (reloads() - reloadsBefore) / elapsed};
}

void print(const char *what, const Run &run)
{
    std::printf("%s: GUI thread %.1f ms per second, %.1f T-bar moves per second, %.1f page reloads per second\n",
                what, run.msPerSecond, run.framesPerSecond, run.reloadsPerSecond);
}

void showPage(const QString &id)
{
    for (kelm::ui::InputSettingsDialog *dialog : kelm::ui::openInputSettingsDialogs())
        dialog->showPage(id);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SettingsSandbox sandbox;
    constexpr double seconds = 3.0;

    kelm::testing::EngineRig rig;
    rig.addModule<kelm::VideoFunctionsModule>();
    rig.addInputs(3, QStringLiteral("Camera"));
    rig.engine->mutableState().output = rig.key(1);
    benchcheck::requireOk(rig.call(QStringLiteral("PreviewInput"), QStringLiteral("2")), QStringLiteral("PreviewInput"));
    kelm::MediaCache cache(*rig.engine, QSize(1920, 1080));
    kelm::ui::registerUiModules(kelm::ui::uiRegistry());

    print("T-bar, no settings window", moveTbar(rig, seconds, false));
    for (int n = 1; n <= 3; ++n)
        kelm::ui::openInputSettingsDialogAt(*rig.engine, &cache, rig.key(n), kelm::ui::inputpage::general, nullptr);
    QCoreApplication::processEvents();
    print("T-bar, three settings windows on their general page", moveTbar(rig, seconds, false));
    // The colour adjust, colour key and colour correction pages, one in each window.
    const QLatin1String colourPages[] = {kelm::ui::inputpage::colourAdjust, kelm::ui::inputpage::colourKey,
                                         kelm::ui::inputpage::colourCorrection};
    int n = 0;
    for (kelm::ui::InputSettingsDialog *dialog : kelm::ui::openInputSettingsDialogs())
        dialog->showPage(colourPages[n++ % 3]);
    QCoreApplication::processEvents();
    print("T-bar, three settings windows on colour pages", moveTbar(rig, seconds, false));
    print("T-bar, three windows on colour pages, their inputs edited every frame", moveTbar(rig, seconds, true));
    // The position page: its designer over the live preview follows the engine too.
    showPage(kelm::ui::inputpage::position);
    print("T-bar, three settings windows on their position page", moveTbar(rig, seconds, false));
    print("T-bar, three windows on their position page, their inputs edited every frame", moveTbar(rig, seconds, true));
    showPage(kelm::ui::inputpage::general);
    print("T-bar, three windows on their general page, their inputs edited every frame", moveTbar(rig, seconds, true));
    for (kelm::ui::InputSettingsDialog *dialog : kelm::ui::openInputSettingsDialogs())
        delete dialog;
    return 0;
}
