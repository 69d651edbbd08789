/*
 * Turns the replay state into XML text: one function builds the attributes and, on request, the
 * time code elements, and another wraps both into a complete element for the one input that
 * carries it.
 */
#include "replay/replaystatexml.h"
#include "replay/replayformat.h"

#include "core/inputitem.h"
#include "core/presetvalues.h"
#include "core/xmlescape.h"

namespace kelm {

namespace replay {

QString replayTimeXml(qint64 ms)
{
    return xmlEscaped(formatEventTimestamp(ms));
}

QString replaySpeedXml(double speed)
{
    // Trailing zeros are dropped: 1.0 becomes "1" and 0.33333333 becomes "0.3333333".
    return QString::number(speed, 'g', 7);
}

} // namespace replay

QString replayTimecodeAttributes(const ReplayState &replay, QString *timecode)
{
    const ReplayChannel &a = replay.channels[0];
    const ReplayChannel &b = replay.channels[1];
    // The attributes and the time code without a channel letter follow this channel; the lettered
    // ones are written for both.
    const ReplayChannel &shown = replay.channelBSelected() ? b : a;
    if (timecode)
        *timecode = QStringLiteral("<timecode>%1</timecode><timecodeA>%2</timecodeA><timecodeB>%3</timecodeB>")
                        .arg(replay::replayTimeXml(shown.positionMs), replay::replayTimeXml(a.positionMs),
                             replay::replayTimeXml(b.positionMs));
    // List indexes count from 0 in the state and from 1 in the document. Passing the strings in
    // one arg() call keeps a "%" sequence in the channel mode from being taken for a placeholder.
    return QStringLiteral(" live=\"%1\" recording=\"%2\" channelMode=\"%3\" events=\"%4\" eventsA=\"%5\" "
                          "eventsB=\"%6\" cameraA=\"%7\" cameraB=\"%8\" speed=\"%9\"")
               .arg(trueFalseText(replay.live), trueFalseText(replay.recording), xmlAttrEscaped(replay.channelMode),
                    QString::number(shown.listIndex + 1), QString::number(a.listIndex + 1),
                    QString::number(b.listIndex + 1), QString::number(a.camera), QString::number(b.camera),
                    replay::replaySpeedXml(shown.speed))
        + QStringLiteral(" speedA=\"%1\" speedB=\"%2\"")
              .arg(replay::replaySpeedXml(a.speed), replay::replaySpeedXml(b.speed));
}

QString replayInputXml(const ReplayState &replay, const InputItem &input)
{
    // Only the key of input A matches, so the preview input of the pair gets no element.
    if (!replay.hasInput || input.type != InputKind::Replay || input.key != replay.inputAKey)
        return {};
    QString timecode;
    const QString attributes = replayTimecodeAttributes(replay, &timecode);
    return QStringLiteral("<replay%1>%2</replay>").arg(attributes, timecode);
}

} // namespace kelm
