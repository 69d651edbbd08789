/*
 * Writes the replay state as two XML documents: one with the session, cameras and channels, the
 * other with the event lists. Both read the engine's current replay state on each call and change
 * nothing, joining the text piece by piece. Titles, names and event texts are escaped as they are
 * put in, so the helpers that return plain text leave that to their caller.
 */
#include "api/replayxml.h"

#include "api/xmltext.h"
#include "core/engine.h"
#include "replay/replaymodule.h"
#include "core/presetvalues.h"
#include "replay/replayformat.h"
#include "replay/replaystatexml.h"

#include <QDir>

namespace kelm {

namespace {

// The module's clock when the engine has a replay module, else the end of what the state says was
// recorded.
qint64 replayXmlNowMs(const Engine &engine)
{
    const replay::ReplayModule *module = engine.module<replay::ReplayModule>();
    return module ? module->replayNowMs() : engine.state().replay.recordedEndMs;
}

const ReplayChannel &replayXmlChannel(const ReplayState &replay, int index)
{
    return replay.channels[size_t(index)];
}

// Bit 0 stands for camera 1, so mask 5 gives "1,3". An empty mask gives an empty string, and bits
// above the last camera are ignored.
QString replayXmlCameras(quint32 mask)
{
    QStringList numbers;
    for (int camera = 1; camera <= replayCameraCount; ++camera) {
        if (mask & (1u << (camera - 1)))
            numbers << QString::number(camera);
    }
    return numbers.join(QLatin1Char(','));
}

QString replayXmlEvent(const ReplayEvent &event, const ReplayEventList &list, int idDigits)
{
    // An out point before the in point marks an event that is still open: it gets an empty "out"
    // and the duration "0.000". Equal points make a closed event of no length; in 5000 and out
    // 7500 give "2.500".
    const bool open = event.outMs < event.inMs;
    const QString duration = QString::number(open ? 0.0 : double(event.outMs - event.inMs) / 1000.0, 'f', 3);
    QStringList tags;
    for (const QString &tag : event.tags)
        tags << xmlEscaped(tag);
    // All nine values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a "%1" typed into a tag or the event text would be taken for a marker.
    QString out = QStringLiteral("<event id=\"%1\" in=\"%2\" out=\"%3\" duration=\"%4\" speed=\"%5\" cameras=\"%6\" "
                                 "selected=\"%7\" tags=\"%8\">%9")
                      .arg(replay::formatEventId(event.id, idDigits), replay::replayTimeXml(event.inMs),
                           open ? QString() : replay::replayTimeXml(event.outMs), duration,
                           xmlEscaped(replay::formatSpeedPercent(event.speed)), replayXmlCameras(event.cameras),
                           trueFalseText(list.selectedIds.contains(event.id)), tags.join(QLatin1Char(';')),
                           xmlEscaped(event.text));
    // Angles are numbered from 1 but stored from 0; those without text are left out.
    for (int angle = 1; angle <= replayCameraCount; ++angle) {
        const QString &text = event.angleTexts[size_t(angle - 1)];
        if (!text.isEmpty())
            out += QStringLiteral("<angle number=\"%1\">%2</angle>").arg(QString::number(angle), xmlEscaped(text));
    }
    return out + QStringLiteral("</event>");
}

} // namespace

// The title comes back unescaped.
QString replayCameraTitle(const Engine &engine, const ReplayCameraSource &source)
{
    switch (source.kind) {
    case ReplayCameraSource::Input:
        if (const InputItem *input = engine.findInput(source.input))
            return input->title;
        // An input that is no longer found ends up as "None", like a camera without a source.
        break;
    case ReplayCameraSource::Output:
        return QStringLiteral("Output %1").arg(source.output);
    case ReplayCameraSource::Clips:
        return QStringLiteral("Clips");
    case ReplayCameraSource::None:
        break;
    }
    return QStringLiteral("None");
}

QString replayXml(const Engine &engine)
{
    const ReplayState &replay = engine.state().replay;
    // Without a replay input the document is an empty element, with no session, cameras or
    // channels.
    if (!replay.hasInput)
        return QStringLiteral("<replay></replay>");
    const ReplaySessionConfig &session = replay.session;
    QString timecode;
    // This call also fills `timecode`, which becomes the element's text, so it must come before
    // the element is built. The attributes follow the tag name directly and need their own leading
    // space.
    const QString attributes = replayTimecodeAttributes(replay, &timecode);
    // A non-empty override wins over the session's audio source.
    const QString audioSource = replay.audioSourceOverride.isEmpty() ? session.audioSource : replay.audioSourceOverride;
    QString out = QStringLiteral("<replay%1 quad=\"%2\" audioSource=\"%3\">%4")
                      .arg(attributes, trueFalseText(replay.quadMode), xmlEscaped(audioSource), timecode);
    // "last" is the current replay time from replayXmlNowMs, not a stored end.
    out += QStringLiteral("<session folder=\"%1\" resolution=\"%2x%3\" frameRate=\"%4\" quality=\"%5\" "
                          "recordingStart=\"%6\" first=\"%7\" last=\"%8\" />")
               .arg(xmlEscaped(QDir::toNativeSeparators(session.folder)), QString::number(session.resolution.width()),
                    QString::number(session.resolution.height()), xmlEscaped(session.frameRate),
                    xmlEscaped(session.quality), replay::replayTimeXml(replay.recordingStartMs),
                    replay::replayTimeXml(replay::replaySessionStartMs(replay)),
                    replay::replayTimeXml(replayXmlNowMs(engine)));
    out += QStringLiteral("<cameras>");
    for (int n = 1; n <= replayCameraCount; ++n)
        out += QStringLiteral("<camera number=\"%1\">%2</camera>")
                   .arg(QString::number(n), xmlEscaped(replayCameraTitle(engine, session.cameras[size_t(n - 1)])));
    out += QStringLiteral("</cameras><channels>");
    const ReplayChannel &a = replayXmlChannel(replay, 0);
    // Channels C and D appear only in quad mode.
    const int shownChannels = replay.quadMode ? 4 : 2;
    for (int c = 0; c < shownChannels; ++c) {
        const ReplayChannel &channel = replayXmlChannel(replay, c);
        // A channel that follows A shows A's position and playing state, but keeps its own camera,
        // speed, direction and list.
        const bool followsA = replay.channelFollowsA(c);
        // With three clips, indexes 0 to 2 count as playing events; -1, 3 or an empty clip list do
        // not.
        const bool playingEvents = channel.clipIndex >= 0 && channel.clipIndex < channel.clips.size();
        // "events" counts lists from 1, while replayEventsXml numbers them from 0: the first list
        // is "1" here and "0" there.
        out += QStringLiteral("<channel name=\"%1\" camera=\"%2\" timecode=\"%3\" speed=\"%4\" playing=\"%5\" "
                              "reverse=\"%6\" events=\"%7\" playingEvents=\"%8\" />")
                   .arg(QString(QChar(char16_t(u'A' + c))), QString::number(channel.camera),
                        replay::replayTimeXml(followsA ? a.positionMs : channel.positionMs),
                        replay::replaySpeedXml(channel.speed),
                        trueFalseText(followsA ? a.playing : channel.playing), trueFalseText(channel.backward),
                        QString::number(channel.listIndex + 1), trueFalseText(playingEvents));
    }
    return out + QStringLiteral("</channels></replay>");
}

// Lists without events are written too, so a list's index always matches its place in the state.
// Names come from the options, by the same index.
QString replayEventsXml(const Engine &engine)
{
    const ReplayState &replay = engine.state().replay;
    QString out = QStringLiteral("<events>");
    for (int l = 0; l < replayEventListCount; ++l) {
        const ReplayEventList &list = replay.lists[size_t(l)];
        out += QStringLiteral("<list index=\"%1\" name=\"%2\">")
                   .arg(QString::number(l), xmlEscaped(replay.options.listNames[size_t(l)]));
        for (const ReplayEvent &event : list.events)
            out += replayXmlEvent(event, list, replay.options.idDigits);
        out += QStringLiteral("</list>");
    }
    return out + QStringLiteral("</events>");
}

} // namespace kelm
