// Helpers shared by the tests of the Video function group. Test thread only.
#pragma once

#include "common/enginerig.h"
#include "common/namelist.h"

#include <QStringList>

namespace kelm::testing {

// The inputs and the revision before a call, to show that a refused call changed nothing.
struct ProductionBefore
{
    QList<InputItem> inputs;
    qint64 revision = 0;

    explicit ProductionBefore(const EngineRig &rig) : inputs(rig.state().inputs), revision(rig.engine->revision()) {}
    bool unchanged(const EngineRig &rig) const
    {
        return rig.state().inputs == inputs && rig.engine->revision() == revision;
    }
};

} // namespace kelm::testing
