// An engine on a manual clock for the tests: built with its settings, inputs added by title,
// calls that name only the fields a test needs, and ticks at chosen times. Test thread only.
#pragma once

#include "core/engine.h"

#include <QDir>
#include <QList>
#include <memory>
#include <optional>

namespace kelm::testing {

struct EngineRig
{
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Engine> engine;
    QList<QUuid> keys;             // the inputs addInput made, in order
    int defaultOrigin = OriginApi; // of calls that name no origin

    // A test's own settings: the temporary folder stands for the recording folder, so that files a
    // test makes there are media that an API caller may add.
    static Settings testSettings()
    {
        Settings settings;
        settings.recordingFolder = QDir::tempPath();
        return settings;
    }

    explicit EngineRig(const Settings &settings = testSettings())
        : engine(std::make_unique<Engine>(clock, settings))
    {
    }

    // Appends an input of the kind to the list and to keys.
    QUuid addInput(const QString &title, int type = InputKind::Colour)
    {
        InputItem item;
        item.key = QUuid::createUuid();
        item.type = type;
        item.title = title;
        engine->mutableState().inputs << item;
        keys << item.key;
        return item.key;
    }

    // "<prefix> 1" to "<prefix> <count>".
    void addInputs(int count, const QString &prefix, int type = InputKind::Colour)
    {
        for (int i = 1; i <= count; ++i)
            addInput(QStringLiteral("%1 %2").arg(prefix).arg(i), type);
    }

    FunctionResult call(const QString &function, const QString &input = {}, const QString &value = {},
                        const QString &duration = {}, const QString &selectedName = {}, const QString &mix = {},
                        std::optional<int> origin = std::nullopt)
    {
        return engine->executeFunction(function, input, value, duration, selectedName, mix,
                                       origin.value_or(defaultOrigin));
    }

    // Adds a module of type M to the engine and returns it.
    template <class M>
    M &addModule()
    {
        engine->addModule(std::make_unique<M>(*engine));
        return *engine->module<M>();
    }

    // Moves the clock to ms, then runs the engine's tick.
    void tickAt(qint64 ms)
    {
        clock->setNowMs(ms);
        engine->tick();
    }

    const SwitcherState &state() const { return engine->state(); }
    QUuid key(int n) const { return engine->state().inputs.at(n - 1).key; } // n: the list position
    InputItem &input(int n) { return engine->mutableState().inputs[n - 1]; }
};

} // namespace kelm::testing
