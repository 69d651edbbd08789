// Times one engine tick with 300 inputs, 16 overlay channels fading in and a running transition.
#include "benchcheck.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

// Builds a 300-input production on a manual clock, starts a fade on the overlay channels and a
// "Fade" transition, then averages the wall time of 200000 engine ticks. State is edited directly
// before the loop, so setup stays outside the timed span. The manual clock moves animation by
// exactly 1 ms a tick, however long the tick really takes.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto clock = std::make_shared<kelm::ManualClock>();
    kelm::Engine engine(clock);
    kelm::SwitcherState &state = engine.mutableState();
    for (int i = 1; i <= 300; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = 1;
        item.title = QStringLiteral("Camera %1").arg(i);
        state.inputs << item;
    }
    state.output = state.inputs.at(0).key;
    state.preview = state.inputs.at(1).key;

    const int rounds = 200000;
    // Fades and the transition are long enough to keep moving through every round (1 ms each).
    for (int c = 0; c < kelm::overlayChannelCount; ++c) {
        kelm::OverlayChannel &channel = state.overlays[size_t(c)];
        // Channel c takes input 10 + c, so no overlay shares an input with output (0) or preview
        // (1).
        channel.input = state.inputs.at(10 + c).key;
        channel.state = 1;
        channel.phase = 1;
        channel.phaseStart = 0;
        channel.onAirSince = 0;
        state.overlaySettings[size_t(c)].effect = QStringLiteral("Fade");
        state.overlaySettings[size_t(c)].effectDuration = rounds * 4;
    }
    benchcheck::requireOk(engine.executeFunction("Fade", "", "", QString::number(rounds * 4), "", "", kelm::OriginApi),
                          QStringLiteral("Fade"));

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        clock->advanceMs(1);
        engine.tick();
    }
    const double us = double(timer.nsecsElapsed()) / rounds / 1000.0;
    // A transition that finished early would mix cheaper ticks into the mean; 200000 ms of 800000
    // leaves it running.
    benchcheck::require(engine.state().transition.running, QStringLiteral("the transition ended before the last tick"));
    std::printf("engine tick, 300 inputs, 16 fading overlays, running transition: %.3f us per tick "
                "(goal < 50 us), transition at %.3f, overlay 1 at level %.3f\n",
                us, engine.state().transition.position, engine.state().overlays[0].level);
    return 0;
}
