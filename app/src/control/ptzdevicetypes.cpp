#include "control/ptzdevicetypes.h"

#include <array>

namespace kelm::control {
namespace {

// By direction index.
const char *const kPtzMoveNames[9] = {"PTZMoveUp",       "PTZMoveDown",    "PTZMoveLeft",
                                      "PTZMoveRight",    "PTZMoveUpLeft",  "PTZMoveUpRight",
                                      "PTZMoveDownLeft", "PTZMoveDownRight", "PTZMoveStop"};

} // namespace

bool ptzMoveDirection(const QString &command, int *direction)
{
    for (int i = 0; i < 9; ++i) {
        if (command.compare(QLatin1String(kPtzMoveNames[i]), Qt::CaseInsensitive) == 0) {
            *direction = i;
            return true;
        }
    }
    return false;
}

QString ptzMoveName(int direction)
{
    return QLatin1String(kPtzMoveNames[direction >= 0 && direction < 9 ? direction : 8]);
}

PtzSenses ptzDirectionSenses(int direction)
{
    static constexpr PtzSenses table[9] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1},
                                           {1, 1}, {-1, -1}, {1, -1}, {0, 0}};
    return direction >= 0 && direction < 9 ? table[direction] : table[8];
}

} // namespace kelm::control
