// Times audio function calls on the 200th of 200 inputs (by number) and on a bus, through the
// engine's call road with the audio group installed.
#include "benchcheck.h"
#include "core/audiofn/audiofunctionsmodule.h"
#include "core/engine.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// The values are taken in turn by i % size, so with two values each call changes what the call
// before it set. The list must not be empty. The check of the result runs inside the timed loop
// and is part of the figure.
double microsecondsPerCall(kelm::Engine &engine, const QString &function, const QString &input,
                           const QStringList &values, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        benchcheck::requireOk(
            engine.executeFunction(function, input, values.at(i % values.size()), "", "", "", kelm::OriginApi), function);
    return double(timer.nsecsElapsed()) / rounds / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    kelm::Settings settings;
    settings.audioBusDevices = QStringLiteral("Desk A");
    kelm::Engine engine(std::make_shared<kelm::ManualClock>(), settings);
    engine.addModule(std::make_unique<kelm::AudioFunctionsModule>(engine));
    // The inputs go straight into the state instead of through AddInput calls. Number 200 is then
    // the last in the list.
    for (int i = 1; i <= 200; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Audio;
        item.title = QStringLiteral("Mic %1").arg(i);
        item.hasAudio = true;
        engine.mutableState().inputs << item;
    }
    const int rounds = 50000;
    const QStringList gains{QStringLiteral("3"), QStringLiteral("6")};
    const QStringList volumes{QStringLiteral("40"), QStringLiteral("60")};
    const QStringList properties{QStringLiteral("EQBand3,-4.5"), QStringLiteral("EQBand3,2")};
    // The values members are references, so the lists above must live as long as this table. The
    // bus call names no input.
    const struct { const char *what; QString function, input; const QStringList &values; } runs[] = {
        {"SetGain on input 200", QStringLiteral("SetGain"), QStringLiteral("200"), gains},
        {"SetBusAVolume", QStringLiteral("SetBusAVolume"), QString(), volumes},
        {"SetInputAudioProperty on input 200", QStringLiteral("SetInputAudioProperty"), QStringLiteral("200"), properties},
    };
    for (const auto &run : runs) {
        const double us = microsecondsPerCall(engine, run.function, run.input, run.values, rounds);
        // A missed goal shows only in the text; the exit code stays 0.
        std::printf("%s among 200 inputs: %.2f us per call (goal < 5 us: %s)\n", run.what, us, us < 5.0 ? "met" : "missed");
    }
    return 0;
}
