// Times the volume-fade step of the engine tick with 200 inputs and the master all fading.
#include "benchcheck.h"
#include "core/engine.h"
#include "core/mediafn/volumefade.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

// Sets 200 inputs and the master fading, then steps a manual clock by 1 ms per round and calls the
// fade step directly, so the fades advance by simulated time however fast the loop runs.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto clock = std::make_shared<kelm::ManualClock>();
    kelm::Engine engine(clock);
    kelm::SwitcherState &state = engine.mutableState();
    const int rounds = 200000;
    for (int i = 1; i <= 200; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Video;
        item.title = QStringLiteral("Clip %1").arg(i);
        item.hasAudio = true;
        // Long enough to keep moving through every round (1 ms each).
        item.volumeFading = true;
        // A fade of 400000 ms against 200000 rounds of 1 ms stops halfway, so no fade can end
        // early and make later ticks cheaper.
        item.volumeFadeMs = rounds * 2;
        item.volumeFadeFrom = 100.0;
        item.volumeFadeTo = 0.0;
        state.inputs << item;
    }
    state.masterFading = true;
    state.masterFadeMs = rounds * 2;
    state.masterFadeFrom = 100.0;
    state.masterFadeTo = 50.0;

    bool changed = false;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        clock->advanceMs(1);
        // The flag is never reset between rounds, so at the end it tells only that at least one
        // tick reported a change.
        kelm::tickVolumeFades(engine.mutableState(), clock->nowMs(), changed);
    }
    const double us = double(timer.nsecsElapsed()) / rounds / 1000.0;
    // The last input must still be fading after the final tick; otherwise some rounds would have
    // timed an idle step.
    benchcheck::require(changed && engine.state().inputs.last().volumeFading,
                        QStringLiteral("the fades did not run through every tick"));
    std::printf("volume-fade tick, 200 inputs and the master fading: %.3f us per tick (goal < 20 us: %s), "
                "input 200 at volume %.2f, master at %.2f\n",
                us, us < 20.0 ? "met" : "missed", engine.state().inputs.last().volume, engine.state().masterVolume);
    return 0;
}
