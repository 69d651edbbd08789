// The engine rig with a few inputs and triggers, and fakes for the script runner and control devices.
#pragma once

#include "common/enginerig.h"
#include "core/controlinterfaces.h"

#include <QList>
#include <memory>

namespace kelm::testing {

// Records calls without running anything. A script is listed in started even when startResult
// makes the start fail, so check the result as well as the list.
struct FakeScriptRunner : ScriptRunner
{
    QList<ScriptDef> started;
    QStringList stopped;
    int stopAllCount = 0;
    bool startResult = true;

    bool start(const ScriptDef &script, QString *error) override
    {
        started << script;
        if (!startResult && error)
            *error = QStringLiteral("Script failed to start.");
        return startResult;
    }
    void stop(const QString &name) override { stopped << name; }
    void stopAll() override { ++stopAllCount; }
};

// Records PTZ calls and answers success for any input and function name. ptzMoveTo does not change
// current, so a later ptzPosition still reports 10, 20, 30 unless the test sets another value.
struct FakeControlDevices : ControlDevices
{
    struct Command
    {
        QUuid input;
        QString function;
        double speed;
    };
    QList<Command> commands;
    QList<QPair<QUuid, PtzPosition>> moves;
    PtzPosition current{true, 10, 20, 30};
    int refreshCount = 0;

    void refreshActivatorFeedback() override { ++refreshCount; }
    FunctionResult ptzCommand(const QUuid &input, const QString &function, double speed) override
    {
        commands << Command{input, function, speed};
        return functionSucceeded();
    }
    PtzPosition ptzPosition(const QUuid &) override { return current; }
    FunctionResult ptzMoveTo(const QUuid &input, const PtzPosition &position) override
    {
        moves << qMakePair(input, position);
        return functionSucceeded();
    }
};

// Inputs "Camera 1" to "Camera <inputs>"; with two or more, input 1 on the program and 2 on preview.
struct ControlRig : EngineRig
{
    // Program and preview are written straight into the state, so no switching function runs. With
    // a single input both stay as addInputs left them.
    explicit ControlRig(int inputs = 4, int type = InputKind::Colour)
    {
        addInputs(inputs, QStringLiteral("Camera"), type);
        if (inputs >= 2) {
            engine->mutableState().output = keys[0];
            engine->mutableState().preview = keys[1];
        }
    }

    InputItem *byKey(const QUuid &key) { return engine->findInputForWrite(key); }

    // The key must belong to an existing input, because the result of byKey is used without a null
    // check. Triggers are appended, so repeated calls add up in call order.
    void addTrigger(const QUuid &key, const QString &event, const QString &function,
                    const QString &input = QString(), int delay = 0, int time = 0)
    {
        InputTrigger t;
        t.event = event;
        t.function = function;
        t.input = input;
        t.delay = delay;
        t.time = time;
        byKey(key)->triggers << t;
    }
};

} // namespace kelm::testing
