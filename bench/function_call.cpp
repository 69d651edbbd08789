// Times one named function call through the engine's whole road (registry lookup, input
// resolution, the edit, change notification, the trigger queue) with 200 inputs in the production.
#include "benchcheck.h"
#include "core/engine.h"
#include "core/mediafn/mediafunctionsmodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Returns the mean microseconds per call, cycling through values by index: with {"40", "60"}, call
// 0 sends 40, call 1 sends 60, call 2 sends 40 again. The list must not be empty, since its size
// is the divisor of the remainder. The result check runs inside the timed loop, so its cost is
// part of the figure.
double timeCalls(kelm::Engine &engine, const QString &function, const QString &input, const QStringList &values,
                 int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        benchcheck::requireOk(
            engine.executeFunction(function, input, values.at(i % values.size()), {}, {}, {}, kelm::OriginApi), function);
    }
    return double(timer.nsecsElapsed()) / rounds / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    engine.addModule(std::make_unique<kelm::MediaFunctionsModule>(engine));
    kelm::SwitcherState &state = engine.mutableState();
    for (int i = 1; i <= 200; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Video;
        item.title = QStringLiteral("Clip %1").arg(i);
        item.hasAudio = true;
        state.inputs << item;
    }
    state.preview = state.inputs.at(0).key;

    const int rounds = 200000;
    // Number 200 and title "Clip 200" name the same last input, so these two figures differ only
    // in how the input is looked up.
    const double byNumber = timeCalls(engine, QStringLiteral("SetVolume"), QStringLiteral("200"), {"40", "60"}, rounds);
    const double byTitle = timeCalls(engine, QStringLiteral("SetVolume"), QStringLiteral("Clip 200"), {"40", "60"}, rounds);
    // One empty string, not an empty list, keeps the index calculation valid for a function called
    // without a value.
    const double toggle = timeCalls(engine, QStringLiteral("PlayPause"), QStringLiteral("150"), {QString()}, rounds);
    // The slowest of the three means decides the verdict: 1.2, 1.5 and 5.0 would print "missed".
    std::printf("function call, 200 inputs (goal < 5 us): SetVolume on input 200 by number %.3f us, "
                "by title %.3f us; PlayPause on input 150 %.3f us per call (%s)\n",
                byNumber, byTitle, toggle, std::max({byNumber, byTitle, toggle}) < 5.0 ? "met" : "missed");
    return 0;
}
