/*
 * Builds the text by which a source is judged to be the same or a new one. The fields common to
 * all kinds come first, and a tail chosen by kind adds further settings of that kind. SourceTable
 * replaces a source when this text changes, so a field put in here costs a new source on each
 * change, and a field left out has to reach the running source another way.
 */
#include "sources/sourceidentity.h"

#include "core/inputitem.h"

#include <QLocale>
#include <QStringList>

namespace kelm {

namespace {

QString flag(bool on, const char *yes, const char *no)
{
    return QLatin1String(on ? yes : no);
}

// Kinds not listed add nothing. The hidden names of a virtual set are joined in their given order,
// so reordering them also changes the identity.
QStringList kindTail(const InputItem &input)
{
    const InputStreamSettings &m = input.media;
    switch (input.type) {
    case InputKind::Title:
        return {input.titleTemplate};
    case InputKind::Photos:
    case InputKind::ImageSequence:
        return {input.folder};
    case InputKind::DesktopCapture:
        return {m.target};
    case InputKind::PowerPoint:
        return {input.sourceFile};
    case InputKind::Browser:
        return {QStringLiteral("page")}; // web page sound is always taken inside the page
    case InputKind::VirtualSet:
        return {m.set, m.hidden.join(QLatin1Char(','))};
    case InputKind::Omt:
        return {m.omtSource, flag(m.omtAudioOnly, "audio", "av"), flag(m.omtIncreaseBuffer, "buffer+", "buffer"),
                m.omtDevice};
    case InputKind::YouTube:
        return {youTubePlayerKey(m.youTube)};
    case InputKind::Ndi:
        return {m.ndiSource, m.ndiUrl, flag(m.ndiLowBandwidth, "lowest", "highest"), flag(m.ndiAudioOnly, "audio", "av"),
                flag(m.ndiAudio, "sound", "mute"), flag(m.ndiLowLatency, "low", "normal")};
    default:
        return {};
    }
}

} // namespace

QString sourceIdentity(const InputItem &input)
{
    QStringList parts{QString::number(input.type), input.file, input.deviceId, input.audioDeviceId,
                      QStringLiteral("%1x%2@%3")
                          .arg(input.size.width())
                          .arg(input.size.height())
                          .arg(QString::number(input.fps, 'g', QLocale::FloatingPointShortest))};
    parts += kindTail(input);
    return parts.join(QLatin1Char('|'));
}

bool isLoopbackAudioId(const QString &id)
{
    return id.startsWith(QLatin1String("loopback:"));
}

} // namespace kelm
