// Times the AI camera's share of a call and of a frame with 1000 inputs: its hook before and
// after a call (a plain call, a preview change to a stored PTZ position, a program change to the
// first input, SetZoom and a PTZ move on the last inputs, whose cameras are already paused so
// that nothing changes) and its tick, with a tenth of the inputs running the AI camera, paused
// ones among them and digital views applied.
#include "benchload.h"
#include "benchstats.h"
#include "core/clock.h"
#include "core/engine.h"
#include "vision/aicameramodule.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kInputs = 1000;
constexpr int kRounds = 20000;

// Mean microseconds of the hook before and after one call, in the thread's processor time: on a
// shared machine the waits for a core stay out.
double hookUs(kelm::vision::AiCameraModule &ai, const kelm::FunctionCall &call, const QUuid &previewBefore,
              const QUuid &programBefore)
{
    const double start = benchstats::threadCpuMs();
    for (int i = 0; i < kRounds; ++i) {
        ai.beforeCall(call, previewBefore, programBefore);
        ai.afterCall(call, previewBefore, programBefore);
    }
    return (benchstats::threadCpuMs() - start) * 1e3 / kRounds;
}

kelm::FunctionCall callOf(const char *function, const QString &input, const char *value = "")
{
    kelm::FunctionCall call;
    call.function = QLatin1String(function);
    call.input = input;
    call.value = QLatin1String(value);
    return call;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto clock = std::make_shared<kelm::ManualClock>();
    clock->setNowMs(1000);
    kelm::Engine engine(clock);
    engine.addModule(std::make_unique<kelm::vision::AiCameraModule>(engine));
    kelm::vision::AiCameraModule &ai = *engine.module<kelm::vision::AiCameraModule>();
    kelm::SwitcherState &state = engine.mutableState();
    for (int i = 1; i <= kInputs; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Capture;
        item.title = QStringLiteral("Camera %1").arg(i);
        if (i % 10 == 0) {
            item.aiCamera.enabled = true;
            item.aiCamera.mode = i % 20 == 0 ? 2 : 1; // PTZ and digital by turns
            item.ptzDevice = QStringLiteral("Sony VISCA over IP");
        }
        state.inputs << item;
    }
    // The last input is a stored position of input 990 (PTZ, paused); 1000 - 1 frames digitally, paused.
    state.inputs[kInputs - 1].ptzVirtualOf = state.inputs[kInputs - 11].key;
    state.inputs[kInputs - 11].aiCamera.mode = 2;
    const QString last = QString::number(kInputs);
    for (int i = 10; i <= kInputs - 10; i += 10) {
        if (state.inputs[i - 1].aiCamera.mode == 1 && i % 30 != 0)
            ai.applyAiCrop(state.inputs[i - 1].key, 1.5, 0.1, 0.1);
    }
    for (int n : {kInputs - 10, kInputs - 20}) {
        kelm::InputItem &paused = state.inputs[n - 1];
        paused.aiPaused = true;
        paused.aiPausedAtMs = 1000;
        paused.aiCamera.autoResume = 3600;
    }
    state.inputs[kInputs - 21].aiCamera.mode = 1; // input 980, digital, paused: SetZoom resolves it
    state.preview = state.inputs.at(kInputs - 1).key;
    state.output = state.inputs.at(0).key;

    const benchload::CpuTimes before = benchload::cpuTimes();
    const QUuid program = state.output;
    const QUuid other = state.inputs.at(1).key;
    struct Case
    {
        const char *what;
        kelm::FunctionCall call;
        QUuid previewBefore;
        QUuid programBefore;
    };
    const Case cases[] = {
        {"plain call", callOf("SetText", QStringLiteral("5"), "0,x"), state.preview, program},
        {"preview changed to a stored PTZ position", callOf("PreviewInput", last), other, program},
        {"program changed to input 1", callOf("Cut", QStringLiteral("1")), state.preview, other},
        {"SetZoom on input 980", callOf("SetZoom", QStringLiteral("980"), "2"), state.preview, program},
        {"PTZ move of input 1000", callOf("PTZMoveUp", last), state.preview, program},
    };
    double worstHook = 0;
    for (const Case &c : cases) {
        hookUs(ai, c.call, c.previewBefore, c.programBefore); // warm
        const double us = hookUs(ai, c.call, c.previewBefore, c.programBefore);
        worstHook = std::max(worstHook, us);
        std::printf("hook before and after a call, %d inputs, %s: %.3f us\n", kInputs, c.what, us);
    }

    // For scale: one search of the whole list, which a call's own handler makes to find its input.
    const QUuid lastKey = state.inputs.constLast().key;
    const double searchStart = benchstats::threadCpuMs();
    for (int i = 0; i < kRounds; ++i) {
        if (!engine.findInput(lastKey))
            std::printf("unexpected: the last input was not found\n");
    }
    const double searchUs = (benchstats::threadCpuMs() - searchStart) * 1e3 / kRounds;

    qint64 now = 2000;
    for (int i = 0; i < 1000; ++i)
        ai.tickAiCamera(now += 20);
    const double tickStart = benchstats::threadCpuMs();
    for (int i = 0; i < kRounds; ++i)
        ai.tickAiCamera(now += 20);
    const double tickUs = (benchstats::threadCpuMs() - tickStart) * 1e3 / kRounds;
    if (!state.inputs.at(kInputs - 11).aiPaused)
        std::printf("unexpected: a pause ended during the run\n");
    const benchload::CpuTimes after = benchload::cpuTimes();
    const double steal = benchload::stealPercent(before, after);
    std::printf("processor time of the thread: AI camera hook, worst case %.3f us per call (goal < 5 us: %s); tickAiCamera %.3f us per tick "
                "(goal < 20 us: %s)\n",
                worstHook, worstHook < 5 ? "met" : "missed", tickUs, tickUs < 20 ? "met" : "missed");
    std::printf("for scale: Engine::findInput of the last of %d inputs %.3f us\n", kInputs, searchUs);
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchload::loadAverage().constData(), steal);
    return 0;
}
