#include "core/inputitem.h"

#include <QFileInfo>

namespace kelm {

QString inputBussesText(const InputItem &item)
{
    QStringList parts;
    if (item.toMaster)
        parts << QStringLiteral("M");
    for (int bus = 1; bus <= 7; ++bus) {
        if (item.busMask & (1u << bus))
            parts << QString(QLatin1Char(char('A' + bus - 1)));
    }
    return parts.join(QLatin1Char(','));
}

bool hasPtzSettings(const InputItem &item)
{
    static const InputItem plain;
    return item.ptzDevice != plain.ptzDevice || item.ptzAddress != plain.ptzAddress
           || item.ptzSpeed != plain.ptzSpeed || item.ptzZoomSpeed != plain.ptzZoomSpeed
           || item.ptzAlwaysShowPreviewImage != plain.ptzAlwaysShowPreviewImage
           || item.ptzVirtualOf != plain.ptzVirtualOf || item.ptzHasPosition != plain.ptzHasPosition
           || item.ptzPan != plain.ptzPan || item.ptzTilt != plain.ptzTilt
           || item.ptzZoom != plain.ptzZoom;
}

QString inputDisplayTitle(const InputItem &item)
{
    if (item.type != InputKind::VideoList && item.type != InputKind::Photos)
        return item.title;
    const QString current = item.listItems.value(item.selected);
    if (current.isEmpty())
        return item.title;
    return item.title + QStringLiteral(" - ") + QFileInfo(current).fileName();
}

} // namespace kelm
