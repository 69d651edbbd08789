/*
 * Answers questions about one input record from its fields alone: whether it carries a microphone
 * or only sound, which buses it feeds, whether PTZ was set up, and what title to show. The
 * record's type is tested first where a field has meaning for certain kinds only.
 */
#include "core/inputitem.h"

#include <QFileInfo>
#include <QSet>

namespace kelm {

bool InputItem::hasMicrophone() const
{
    // Ids of other programs' sound carry this prefix (see the media area's source identity).
    if (type == InputKind::Audio)
        return !deviceId.isEmpty() && !deviceId.startsWith(QLatin1String("loopback:"));
    if (type == InputKind::Capture)
        return !audioDeviceId.isEmpty();
    return false;
}

bool InputItem::isAudioOnly() const
{
    if (type == InputKind::Audio)
        return true;
    if (type != InputKind::Video)
        return false;
    static const QSet<QString> soundSuffixes{
        QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("m4a"), QStringLiteral("aac"),
        QStringLiteral("flac"), QStringLiteral("ogg"), QStringLiteral("wma"), QStringLiteral("opus"),
        QStringLiteral("aif"), QStringLiteral("aiff")};
    // Taking the file name first keeps a dot in a folder name from passing as a suffix. Only the
    // last suffix counts: "mix.final.MP3" is looked up as "mp3".
    const QString name = QFileInfo(file).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && soundSuffixes.contains(name.mid(dot + 1).toLower());
}

QString inputBussesText(const InputItem &item)
{
    QStringList parts;
    if (item.toMaster)
        parts << QStringLiteral("M");
    // Bit 0 is no bus, so counting starts at 1: a busMask of 6 with toMaster set gives "M,A,B".
    for (int bus = 1; bus <= 7; ++bus) {
        if (item.busMask & (1u << bus))
            parts << QString(QLatin1Char(char('A' + bus - 1)));
    }
    return parts.join(QLatin1Char(','));
}

bool hasPtzSettings(const InputItem &item)
{
    // Comparing with a default record keeps the defaults in the struct alone; a new PTZ field must
    // be added to the list below.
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
    // value() gives an empty string for an index outside the list, so an empty list shows the
    // plain title.
    const QString current = item.listItems.value(item.selected);
    if (current.isEmpty())
        return item.title;
    return item.title + QStringLiteral(" - ") + QFileInfo(current).fileName();
}

} // namespace kelm
