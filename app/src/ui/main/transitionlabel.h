// The operator's names of the transition effects ("페이드", "스팅어 3"), shared with the replay
// session's effect list so both say the same. GUI thread.
#pragma once

#include "replay/sessionconfig.h"

namespace kelm::ui {

// The translated label of an effect name, for every chooser of a transition effect (which keeps
// the name as the item's data); a stinger reads "스팅어 %1"; other names unchanged.
inline QString effectLabel(const QString &name)
{
    return replay::transitionEffectLabel(name);
}

} // namespace kelm::ui
