/*
 * Answers from one constant table which PTZ device types exist and which driver kind each selects.
 * Table order is the order of the returned list.
 */
#include "core/ptzdevicetypes.h"

#include <array>

namespace kelm {
namespace {

struct PtzTypeRow
{
    const char *name;
    const char *kind; // empty: no driver
};

// Several names may share a kind, as the two "visca-udp" rows do.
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
    // An unknown name gives the same empty answer as a listed type without a driver.
    return QString();
}

} // namespace kelm
