// The engine's layout companion as far as the layout layers read it: the resolved frame of
// every input with a multi-box layout and the size-guides switch. GUI thread only.
#pragma once

#include "layouts/layoutframe.h"

#include <QHash>
#include <QUuid>

namespace kelm::news {

class LayoutRuntime
{
public:
    QHash<QUuid, LayoutFrameState> frames;
    bool sizeGuides = false;
};

} // namespace kelm::news
