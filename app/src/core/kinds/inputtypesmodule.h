// The InputType function group: list, photo and slide inputs, video delay recording, the web
// browser of Browser inputs and OMT receivers. It also moves a VideoList on when an entry's media
// ends. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {

// Navigation, editing, highlight, export and picture timing of list inputs.
void registerListFunctions(Engine &engine, FunctionRegistry &registry);
// Video delay recording, browser page and controls, OMT receiver settings.
void registerDeviceKindFunctions(Engine &engine, FunctionRegistry &registry);

class InputTypeFunctionsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("inputtypes"); }
    void registerFunctions(FunctionRegistry &registry) override;
    bool mediaCompleted(InputItem &input) override;
};

} // namespace kelm
