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
    static const char *const names[] = {"ptzmoveup",       "ptzmovedown",    "ptzmoveleft",
                                        "ptzmoveright",    "ptzmoveupleft",  "ptzmoveupright",
                                        "ptzmovedownleft", "ptzmovedownright", "ptzmovestop"};
    for (int i = 0; i < 9; ++i) {
        if (command.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
            *direction = i;
            return true;
        }
    }
    return false;
}

} // namespace kelm::control
