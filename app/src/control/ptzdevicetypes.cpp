#include "control/ptzdevicetypes.h"

#include <array>

namespace kelm::control {
namespace {

struct PtzTypeRow
{
    const char *name;
    const char *kind; // empty: no driver
};

constexpr std::array<PtzTypeRow, 10> kPtzTypeRows{{
    {"None", ""},
    {"Virtual PTZ", ""},
    {"Panasonic CGI PTZ", "panasonic"},
    {"PTZ Optics VISCA UDP", "visca-udp"},
    {"Sony CGI PTZ", "sony-cgi"},
    {"Sony VISCA over IP", "visca-ip"},
    {"Test PTZ", "test"},
    {"UVC PTZ", "uvc"},
    {"iSmart VISCA UDP", "visca-udp"},
    {"PTZ Optics ZCAM", ""},
}};

// By direction index.
const char *const kPtzMoveNames[9] = {"PTZMoveUp",       "PTZMoveDown",    "PTZMoveLeft",
                                      "PTZMoveRight",    "PTZMoveUpLeft",  "PTZMoveUpRight",
                                      "PTZMoveDownLeft", "PTZMoveDownRight", "PTZMoveStop"};

} // namespace

const QStringList &ptzDeviceTypes()
{
    static const QStringList names = [] {
        QStringList list;
        for (const PtzTypeRow &row : kPtzTypeRows)
            list.append(QLatin1String(row.name));
        return list;
    }();
    return names;
}

QString ptzDeviceKind(const QString &deviceType)
{
    for (const PtzTypeRow &row : kPtzTypeRows) {
        if (deviceType == QLatin1String(row.name))
            return QLatin1String(row.kind);
    }
    return QString();
}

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
