// An engine with a few inputs, a host widget for tiles and bars, and the list of every engine
// function run meanwhile as "Function|input|value". Test thread only.
#pragma once

#include "common/enginerig.h"
#include "core/kinds/sourcefunctionsmodule.h"

#include <QStringList>
#include <QWidget>

namespace inputbartest {

struct InputBarRig
{
    kelm::testing::EngineRig rig;
    QWidget host;
    QStringList calls;

    explicit InputBarRig(int inputs = 3, const kelm::Settings &settings = kelm::Settings())
        : rig(settings)
    {
        rig.addInputs(inputs, QStringLiteral("Input"));
        rig.addModule<kelm::SourceFunctionsModule>();
        QObject::connect(rig.engine.get(), &kelm::Engine::functionExecuted, &host,
                         [this](const kelm::FunctionCall &call, const kelm::FunctionResult &) {
                             calls << QStringList{call.function, call.input, call.value}.join(QLatin1Char('|'));
                         });
        host.resize(1200, 800);
    }
    kelm::Engine &engine() { return *rig.engine; }
    QString keyText(int n) const { return rig.key(n).toString(QUuid::WithoutBraces); }
    QString call(const QString &function, int n, const QString &value = QString()) const
    {
        return QStringList{function, keyText(n), value}.join(QLatin1Char('|'));
    }
};

} // namespace inputbartest
