// The multi-box layouts as the engine and the layout layers see them: the resolved frame of each
// input with a layout and the size-guides switch. GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "layouts/layoutframe.h"

#include <memory>

namespace kelm::news {

class LayoutRuntime;

class LayoutsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;
    ~LayoutsModule() override;

    QString name() const override { return QStringLiteral("layouts"); }

    LayoutFrameState layoutFrameFor(const QUuid &input) const;
    bool layoutSizeGuidesOn() const;

    std::shared_ptr<LayoutRuntime> runtime;
};

} // namespace kelm::news
