// Times the top bar's saved-state refresh after a change in a production of 100 inputs: the
// unsaved-changes test serialises the whole production, and the bar runs it at most once a second.
#include "benchstats.h"
#include "common/enginerig.h"
#include "preset/presetmodule.h"
#include "ui/main/topbar.h"

#include <QApplication>
#include <QElapsedTimer>

// Builds a production of 100 inputs, attaches the bar to it, then times 200 direct calls of the
// refresh, each after a fresh change. No event loop runs between the rounds, so only the explicit
// call is measured.
int main(int argc, char **argv)
{
    // Qt chooses its platform when QApplication is constructed, so the default must be in place
    // before that; a value the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchstats::pinToOneCore();
    kelm::testing::EngineRig rig;
    for (int i = 1; i <= 100; ++i) {
        const QUuid key = rig.addInput(QStringLiteral("Input %1").arg(i), i % 3 == 0 ? kelm::InputKind::Video
                                                                                     : kelm::InputKind::Colour);
        kelm::InputItem &input = rig.input(i);
        input.file = QStringLiteral("/media/show/clip%1.mp4").arg(i);
        input.duration = 120000 + i;
        input.hasAudio = i % 3 == 0;
        Q_UNUSED(key);
    }
    rig.engine->mutableState().output = rig.key(1);
    rig.engine->mutableState().preview = rig.key(2);
    rig.addModule<kelm::preset::PresetModule>();
    kelm::ui::TopBar bar;
    bar.resize(1600, 28);
    bar.setEngine(*rig.engine);

    QList<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < 200; ++i) {
        // Each round makes a real difference: input 1 becomes "Changed 0" in round 0 and "Changed
        // 100" in round 100, never the title it already had.
        rig.input(1 + i % 100).title = QStringLiteral("Changed %1").arg(i);
        rig.engine->markInputsChanged();
        timer.start();
        bar.refreshSavedState();
        ms << timer.nsecsElapsed() / 1e6;
    }
    // An empty status after 200 changes means the refresh found nothing unsaved, and the timings
    // would be worthless.
    if (bar.status().isEmpty()) {
        std::fprintf(stderr, "the bar did not see the change\n");
        return 1;
    }
    benchstats::print("top bar unsaved check, 100 inputs", ms, 5.0);
    return 0;
}
