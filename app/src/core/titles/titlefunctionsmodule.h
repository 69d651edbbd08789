// The Title function group: what the fields of a title input show, its preset rows and its
// drawing switches. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {

class TitleFunctionsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("titles"); }
    void registerFunctions(FunctionRegistry &registry) override;
};

} // namespace kelm
