#include "layouts/layoutsmodule.h"
#include "layouts/layoutruntime.h"

namespace kelm::news {

LayoutsModule::~LayoutsModule() = default;

LayoutFrameState LayoutsModule::layoutFrameFor(const QUuid &input) const
{
    if (runtime) {
        const auto found = runtime->frames.constFind(input);
        if (found != runtime->frames.cend())
            return *found;
    }
    return LayoutFrameState();
}

bool LayoutsModule::layoutSizeGuidesOn() const { return runtime && runtime->sizeGuides; }

} // namespace kelm::news
