// An engine on a manual clock with a few inputs, fakes for the script runner and control
// devices, and short ways to call functions with a chosen origin.
#pragma once

#include "core/controlinterfaces.h"
#include "core/engine.h"

#include <QList>
#include <memory>

namespace kelm::testing {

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

struct ControlRig
{
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Engine> engine;
    QList<QUuid> keys; // keys[0] is input 1

    explicit ControlRig(int inputs = 4, int type = 1)
    {
        engine = std::make_unique<Engine>(clock);
        for (int i = 1; i <= inputs; ++i)
            keys << addInput(QStringLiteral("Camera %1").arg(i), type);
        if (inputs >= 2) {
            engine->mutableState().output = keys[0];
            engine->mutableState().preview = keys[1];
        }
    }

    QUuid addInput(const QString &title, int type = 1)
    {
        InputItem item;
        item.key = QUuid::createUuid();
        item.type = type;
        item.title = title;
        engine->mutableState().inputs << item;
        return item.key;
    }

    FunctionResult call(const QString &function, const QString &input = QString(),
                        const QString &value = QString(), int origin = OriginApi,
                        const QString &duration = QString())
    {
        FunctionCall c;
        c.function = function;
        c.input = input;
        c.value = value;
        c.duration = duration;
        c.origin = origin;
        return engine->executeCall(c);
    }

    InputItem &input(int n) { return engine->mutableState().inputs[n - 1]; }
    InputItem *byKey(const QUuid &key) { return engine->findInputForWrite(key); }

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

    void tickAt(qint64 ms)
    {
        clock->setNowMs(ms);
        engine->tick();
    }

    const SwitcherState &state() const { return engine->state(); }
};

} // namespace kelm::testing
