// The Graphic, Ndi and Shell function groups: a generated graphic's choice and palette, an NDI
// input's source and receive options, and an input's tile and preview window. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {

// SetGraphic, SetGraphicPalette, SetGraphicColour.
void registerGraphicFunctions(Engine &engine, FunctionRegistry &registry);
// NDISelectSourceByName, NDISelectSourceByIndex, SetNDILowBandwidth, SetNDIAudioOnly,
// SetNDIAudio, SetNDILowLatency.
void registerNdiFunctions(Engine &engine, FunctionRegistry &registry);
// SetInputCollapsed, InputPreviewShowHide.
void registerShellFunctions(Engine &engine, FunctionRegistry &registry);

class SourceFunctionsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("sources"); }
    void registerFunctions(FunctionRegistry &registry) override;
    // The pictures of Graphic inputs.
    void registerInputPictures(InputPictureMakers &makers) override;
};

} // namespace kelm
