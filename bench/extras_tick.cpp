// Times the extras duties of one engine tick: countdown triggers over 500 countdown fields (50
// titles with ten running countdowns and four countdown triggers each) and the on-air alert with
// all three conditions switched on (formats module), then camera moves, stinger deadlines and
// delayed mix cuts (extras module), with 16 overlay channels on air. The clock moves 20 ms a
// tick; the triggers lie beyond the countdowns, so none is queued and the queue stays empty.
#include "core/clock.h"
#include "core/engine.h"
#include "core/extras/extrasmodule.h"
#include "core/formats/formatsmodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto clock = std::make_shared<kelm::ManualClock>();
    kelm::Settings settings;
    settings.alertsVolume = true;
    settings.alertsFadeToBlack = true;
    settings.alertsNoRecording = true;
    kelm::Engine engine(clock, settings);
    engine.addModule(std::make_unique<kelm::FormatsModule>(engine));
    engine.addModule(std::make_unique<kelm::ExtrasModule>(engine));
    auto *formats = engine.module<kelm::FormatsModule>();
    auto *extras = engine.module<kelm::ExtrasModule>();

    kelm::SwitcherState &state = engine.mutableState();
    for (int i = 0; i < 50; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Title;
        item.title = QStringLiteral("Clock %1").arg(i);
        for (int f = 0; f < 10; ++f) {
            kelm::TitleField field;
            field.name = QStringLiteral("Time%1.Text").arg(f);
            field.countdown.enabled = true;
            field.countdown.duration = 36'000'000;
            field.countdown.mode = 1;
            item.titleFields << field;
        }
        for (const char *event : {"OnCountdownTime", "OnCountdownRemaining", "OnCountdownTime", "OnCountdownCompleted"}) {
            kelm::InputTrigger trigger;
            trigger.event = QLatin1String(event);
            trigger.time = 35'000'000;
            item.triggers << trigger;
        }
        state.inputs << item;
    }
    for (int c = 0; c < kelm::overlayChannelCount; ++c) {
        state.overlays[size_t(c)].input = state.inputs.at(c).key;
        state.overlays[size_t(c)].state = 1;
    }
    state.masterMeterF1 = 0.5f;
    state.masterMeterF2 = 0.25f;

    const int rounds = 20000;
    QList<double> us;
    us.reserve(rounds);
    qint64 now = 0;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        now += 20;
        clock->setNowMs(now);
        bool changed = false;
        timer.start();
        formats->tick(kelm::EngineModule::TickStage::AfterFadeToBlack, now, changed);
        extras->tick(kelm::EngineModule::TickStage::AfterFadeToBlack, now, changed);
        us << double(timer.nsecsElapsed()) / 1e3;
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us)
        sum += v;
    const double mean = sum / rounds;
    std::printf("extras tick (countdown triggers over 500 fields, on-air alert, camera moves, stinger and mix deadlines; 16 overlays on air): mean %.2f us, "
                "p50 %.2f us, p95 %.2f us, max %.2f us (goal mean < 50 us: %s); memory %lld entries, queue %lld\n",
                mean, us.at(rounds / 2), us.at(qsizetype(0.95 * rounds)), us.last(), mean < 50 ? "met" : "missed",
                static_cast<long long>(formats->countdownWatch().memorySize()),
                static_cast<long long>(engine.triggerQueue.size()));
    return 0;
}
