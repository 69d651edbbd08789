// GUI-thread cost of the audio mixer panel with 32 inputs whose levels move: milliseconds of
// GUI-thread work per second, with the engine's meter reports at 20 per second (every third
// frame of 60), once with a quiet production and once with a state change every frame (as
// while a fader is ridden elsewhere). Goal: under 60 ms per second.
#include "benchstats.h"
#include "common/enginerig.h"
#include "core/audiofn/audiofunctionsmodule.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "ui/audio/audiomixerpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

int main(int argc, char **argv)
{
    // Qt reads the variable when the application object is made, so it has to be set before that.
    // A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchstats::pinToOneCore();
    constexpr int kInputs = 32;
    constexpr int kSeconds = 4;
    constexpr double kFrameMs = 1000.0 / 60.0;

    kelm::Settings settings;
    settings.audioBusDevices = QStringLiteral("default|default");
    kelm::testing::EngineRig rig(settings);
    rig.addModule<kelm::MediaFunctionsModule>();
    rig.addModule<kelm::AudioFunctionsModule>();
    for (int i = 1; i <= kInputs; ++i) {
        rig.addInput(QStringLiteral("Input %1").arg(i), kelm::InputKind::Audio);
        rig.input(i).hasAudio = true;
    }
    rig.engine->mutableState().output = rig.key(1);
    kelm::ui::AudioMixerPanel panel(*rig.engine);
    panel.resize(900, 1400); // every row on screen, one wide column
    panel.show();
    // Lets the events queued by showing the panel run now, so that they do not count in the first
    // measured second.
    QCoreApplication::processEvents();
    // A fixed seed gives the same sequence of levels every time the benchmark is started.
    QRandomGenerator random(7);

    // Plays 60 frames per second of the run and appends one sum of busy milliseconds for each 60.
    // Only the state changes and the event handling are timed, not the waiting.
    const auto run = [&](bool stateChanges, QList<double> &secondMs) {
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer busy;
        // Grows by one frame length and is never reset, so lateness does not add up: the third
        // frame is due at 50 ms however long the first two took.
        double deadline = 0;
        for (int second = 0; second < kSeconds; ++second) {
            double spent = 0;
            for (int frame = 0; frame < 60; ++frame) {
                deadline += kFrameMs;
                busy.start();
                // Frames 0, 3, 6 and so on to 57 carry new levels, which makes 20 reports in 60
                // frames.
                if (frame % 3 == 0) {
                    kelm::SwitcherState &state = rig.engine->mutableState();
                    for (kelm::InputItem &input : state.inputs) {
                        input.meterF1 = float(random.generateDouble());
                        input.meterF2 = float(random.generateDouble());
                    }
                    state.masterMeterF1 = float(random.generateDouble());
                    state.masterMeterF2 = float(random.generateDouble());
                    Q_EMIT rig.engine->metersChanged();
                }
                // Stands inside the timed stretch, so the work the engine does for the change
                // counts too.
                if (stateChanges)
                    rig.engine->markChanged(true);
                QCoreApplication::processEvents();
                spent += busy.nsecsElapsed() / 1e6;
                // Keeps handling events until the frame is due, so work the panel puts off to a
                // timer is counted. The half-millisecond sleeps fall outside the timed stretch. A
                // frame that overran skips this loop.
                while (clock.nsecsElapsed() / 1e6 < deadline) {
                    busy.start();
                    QCoreApplication::processEvents();
                    spent += busy.nsecsElapsed() / 1e6;
                    QThread::usleep(500);
                }
            }
            secondMs << spent;
        }
    };
    QList<double> quiet, changing;
    run(false, quiet);
    run(true, changing);
    // A panel that shows fewer rows would do less work and look cheaper than it is, so the figures
    // are printed only when all 32 inputs have a row.
    int rows = 0;
    for (const kelm::ui::MixerRow &row : panel.rows())
        rows += row.kind == kelm::ui::MixerRowKind::Input ? 1 : 0;
    if (rows != kInputs) {
        std::fprintf(stderr, "only %d of %d input rows\n", rows, kInputs);
        return 1;
    }
    benchstats::print("mixer panel, 32 inputs, meters 20/s: GUI ms per second", quiet, 60.0);
    benchstats::print("same, a state change every frame: GUI ms per second", changing, 60.0);
    return 0;
}
