// Times the per-tick trigger checks with 300 playing inputs carrying 600 triggers (a playback
// time and a meter trigger each) whose times are never reached, so nothing is queued.
#include "benchcheck.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto clock = std::make_shared<kelm::ManualClock>();
    kelm::Engine engine(clock);
    kelm::SwitcherState &state = engine.mutableState();
    for (int i = 1; i <= 300; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = 3;
        item.title = QStringLiteral("Clip %1").arg(i);
        item.playing = true;
        item.duration = 3'600'000;
        item.meterF1 = 0.01f;
        kelm::InputTrigger playback;
        playback.event = QStringLiteral("OnPlaybackTime");
        playback.function = QStringLiteral("PreviewInput");
        playback.time = 3'500'000;
        kelm::InputTrigger meter = playback;
        meter.event = QStringLiteral("OnAudioMeterDB6");
        item.triggers = {playback, meter};
        state.inputs << item;
    }
    state.output = state.inputs.at(0).key;
    state.preview = state.inputs.at(1).key;

    const int rounds = 20000;
    bool changed = false;
    engine.processTriggerTick(clock->nowMs(), changed); // creates the watches
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        clock->advanceMs(1);
        for (kelm::InputItem &item : state.inputs)
            item.position += 1;
        engine.processTriggerTick(clock->nowMs(), changed);
    }
    const qint64 ns = timer.nsecsElapsed();
    // Advancing the positions is part of the loop; time it alone and take it off.
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        for (kelm::InputItem &item : state.inputs)
            item.position += 1;
    }
    const qint64 overhead = timer.nsecsElapsed();
    const double us = double(ns - overhead) / rounds / 1000.0;
    benchcheck::require(engine.triggerQueue.isEmpty(),
                        QStringLiteral("%1 triggers were queued: the ticks did more than check").arg(engine.triggerQueue.size()));
    std::printf("processTriggerTick, 300 inputs, 600 triggers: %.3f us per tick (goal < 50 us)\n", us);
    return 0;
}
