#include "call/callmodule.h"

#include "core/callstatus.h"
#include "core/inputitem.h"
#include "core/presetvalues.h"
#include "core/xmlescape.h"

#include <iterator>

namespace kelm::call {

namespace {

QString callStateText(int state)
{
    static const char *const names[] = {"Idle", "Waiting", "Connecting", "Connected", "Disconnected", "Error"};
    return state >= 0 && state < int(std::size(names)) ? QLatin1String(names[state]) : QString();
}

QString callQualityText(int quality)
{
    static const char *const names[] = {"Green", "Amber", "Red"};
    return quality >= 1 && quality <= 3 ? QLatin1String(names[quality - 1]) : QString();
}

} // namespace

void CallModule::appendInputStateAttributes(const InputItem &input, QString &out) const
{
    if (input.type != InputKind::VideoCall)
        return;
    const InputCallSettings &call = input.call;
    const bool connected = call.status.state == kCallStateConnected;
    // Sources and bandwidth are stored as typed; they are escaped like every other value.
    out += QStringLiteral(" callConnected=\"%1\" callVideoSource=\"%2\" callAudioSource=\"%3\" "
                          "callBandwidth=\"%4\" callState=\"%5\" callGuest=\"%6\"")
               .arg(trueFalseText(connected), xmlEscaped(call.videoSource), xmlEscaped(call.audioSource),
                    xmlEscaped(call.bandwidth), callStateText(call.status.state),
                    connected ? xmlEscaped(call.status.guestName) : QString());
    // The received video and audio descriptions and the route come from the call service's
    // session statistics, which the status record does not carry: empty, and no route.
    if (connected)
        out += QStringLiteral(" callVideo=\"\" callAudio=\"\" callQuality=\"%1\"")
                   .arg(callQualityText(call.status.quality));
    if (!call.remote.isEmpty()) {
        QString returnText = effectiveReturnSource(call);
        if (returnText == QLatin1String("Input"))
            returnText = QStringLiteral("Input:") + call.remoteReturnInput.toString(QUuid::WithoutBraces);
        out += QStringLiteral(" remoteSource=\"%1\" remoteNetwork=\"%2\" remoteQuality=\"%3\" remoteAudio=\"%4\" "
                              "remoteReturn=\"%5\"")
                   .arg(xmlEscaped(call.remote), xmlEscaped(call.network), xmlEscaped(call.quality),
                        trueFalseText(call.remoteAudio), xmlEscaped(returnText));
        if (!call.remoteDevice.isEmpty())
            out += QStringLiteral(" remoteDevice=\"%1\" remoteDeviceName=\"%2\"")
                       .arg(xmlEscaped(call.remoteDevice), xmlEscaped(call.remoteDeviceName));
    }
}

void CallModule::registerInputElements(preset::InputElements &elements) const
{
    registerCallElements(elements);
}

} // namespace kelm::call
