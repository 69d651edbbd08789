// Times the production snapshot of 300 inputs (what the unsaved-changes test compares) and the
// cached answer the top bar gets when it asks once a second while nothing changed.
#include "benchcheck.h"
#include "core/engine.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    engine.addModule(std::make_unique<kelm::preset::PresetModule>(engine));
    kelm::preset::PresetModule &presets = *engine.module<kelm::preset::PresetModule>();
    kelm::SwitcherState &state = engine.mutableState();
    for (int i = 0; i < 300; ++i) {
        kelm::InputItem input;
        input.key = QUuid::createUuid();
        input.type = (i % 4 == 0) ? 3 : (i % 4 == 1) ? 4 : (i % 4 == 2) ? 2 : 1;
        input.title = QStringLiteral("Input %1").arg(i + 1);
        input.file = QStringLiteral("/media/show/clip%1.mp4").arg(i + 1);
        input.colour = QColor(10, 20, i % 256);
        input.deviceName = QStringLiteral("Camera %1").arg(i);
        input.size = QSize(1920, 1080);
        input.fps = 29.97;
        input.position = 1000 * i;
        input.duration = 120000 + i;
        input.hasAudio = input.type == 3;
        state.inputs << input;
    }
    state.output = state.inputs.at(0).key;
    state.preview = state.inputs.at(1).key;
    engine.markInputsChanged();
    presets.markProductionSaved();

    const int rounds = 100;
    QElapsedTimer timer;
    timer.start();
    qsizetype bytes = 0;
    for (int i = 0; i < rounds; ++i)
        bytes = kelm::preset::productionSnapshot(engine).size();
    const double snapshotMs = double(timer.nsecsElapsed()) / rounds / 1e6;

    // Every round changes the state serial, as a switch does: the snapshot is taken again.
    timer.restart();
    int unsaved = 0;
    for (int i = 0; i < rounds; ++i) {
        engine.markChanged(true);
        unsaved += presets.hasUnsavedChanges();
    }
    const double changedMs = double(timer.nsecsElapsed()) / rounds / 1e6;

    const int cachedRounds = 100000;
    timer.restart();
    for (int i = 0; i < cachedRounds; ++i)
        unsaved += presets.hasUnsavedChanges();
    const double cachedUs = double(timer.nsecsElapsed()) / cachedRounds / 1e3;
    // The content never changed: an "unsaved" answer means the test compared something else.
    benchcheck::require(unsaved == 0, QStringLiteral("%1 answers said unsaved, none expected").arg(unsaved));

    std::printf("production snapshot of 300 inputs (%lld bytes): %.3f ms (goal < 10 ms); "
                "unsaved-changes test after a change %.3f ms, unchanged (cached) %.3f us\n",
                static_cast<long long>(bytes), snapshotMs, changedMs, cachedUs);
    return 0;
}
