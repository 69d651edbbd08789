// An engine with the call module (and the web input's functions) for the call tests, and a
// call service that records what it is asked. Test thread only.
#pragma once

#include "call/callmodule.h"
#include "core/clock.h"
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/kinds/inputtypesmodule.h"

#include <QTest>

#include <functional>
#include <memory>

namespace calltest {

// What each row of a table does to the production before the call under test.
using Setup = std::function<void(kelm::Engine &)>;

struct CallRig
{
    std::unique_ptr<kelm::Engine> engine;

    CallRig()
    {
        engine = std::make_unique<kelm::Engine>(std::make_shared<kelm::ManualClock>());
        engine->addModule(std::make_unique<kelm::InputTypeFunctionsModule>(*engine));
        engine->addModule(std::make_unique<kelm::call::CallModule>(*engine));
    }

    kelm::FunctionResult run(const QString &function, const QString &input = {}, const QString &value = {},
                             int origin = kelm::OriginUser)
    {
        return engine->executeFunction(function, input, value, QString(), QString(), QString(), origin);
    }

    kelm::FunctionResult add(const QString &description) { return run(QStringLiteral("AddInput"), {}, description); }

    const kelm::InputItem &last() const { return engine->state().inputs.constLast(); }
    const kelm::InputItem &at(int number) const { return engine->state().inputs.at(number - 1); }
};

// Adds the inputs of AddInput descriptions, each of which must succeed.
inline void addInputs(kelm::Engine &engine, const QStringList &descriptions)
{
    for (const QString &description : descriptions) {
        const kelm::FunctionResult result = engine.executeFunction(QStringLiteral("AddInput"), {}, description, {}, {},
                                                                   {}, kelm::OriginUser);
        if (!result.ok)
            qFatal("AddInput %s: %s", qPrintable(description), qPrintable(result.message));
    }
}

// Bus 1..7 gets an output device.
inline void enableBus(kelm::Engine &engine, int bus)
{
    kelm::Settings settings = engine.settings();
    QStringList devices = settings.audioBusDevices.split(QLatin1Char('|'));
    while (devices.size() < 7)
        devices << QString();
    devices[bus - 1] = QStringLiteral("Speakers");
    settings.audioBusDevices = devices.join(QLatin1Char('|'));
    engine.applySettings(settings);
}

// Answers for the service-bound functions, and remembers what it was asked.
class FakeCallService : public kelm::CallControl
{
public:
    QStringList asked;   // "reconnect <number>", "chat <number> <text>" ... (0 for a null key)
    QString refusal;     // when set, every operation refuses with it
    const kelm::Engine *engine = nullptr;

    bool reconnect(const QUuid &input, QString *error) override { return answer(QStringLiteral("reconnect"), input, {}, error); }
    bool disconnect(const QUuid &input, QString *error) override { return answer(QStringLiteral("disconnect"), input, {}, error); }
    bool sendChat(const QUuid &input, const QString &text, QString *error) override
    {
        return answer(QStringLiteral("chat"), input, text, error);
    }
    bool resetJoinCode(const QUuid &input, QString *error) override { return answer(QStringLiteral("code"), input, {}, error); }

private:
    bool answer(const QString &what, const QUuid &input, const QString &text, QString *error)
    {
        QString line = what + QLatin1Char(' ') + QString::number(input.isNull() ? 0 : engine->inputNumber(input));
        if (!text.isEmpty())
            line += QLatin1Char(' ') + text;
        asked << line;
        if (refusal.isEmpty())
            return true;
        *error = refusal;
        return false;
    }
};

} // namespace calltest

Q_DECLARE_METATYPE(calltest::Setup)
