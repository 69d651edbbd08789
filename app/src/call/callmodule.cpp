#include "call/callmodule.h"

#include "call/calldescriptions.h"
#include "call/callfunctions.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "core/inputkinds.h"
#include "core/presetvalues.h"
#include "core/xmlescape.h"

namespace kelm::call {

namespace {

QString callHealthText(int health)
{
    static const char *const names[] = {"Green", "Amber", "Red"};
    return health >= 1 && health <= 3 ? QLatin1String(names[health - 1]) : QString();
}

} // namespace

void CallModule::registerFunctions(FunctionRegistry &registry)
{
    registerCallFunctions(engine(), registry);
}

void CallModule::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addMaker({"VideoCall", "Call", "zOvoCall", "RemoteCamera", "RemoteScreen", "RemotePhoneScreen", "Remote",
                    "RemoteSource"},
                   [this](const AddInputRequest &request, FunctionResult *result) {
                       InputItem item;
                       item.key = QUuid::createUuid();
                       QString error;
                       CallDescription parsed;
                       parsed.fromApi = request.fromApi;
                       if (!parseCallInput(engine(), request.type, request.rest, item, error, parsed))
                           return false;
                       if (!error.isEmpty()) {
                           *result = functionFailed(error);
                           return true;
                       }
                       item.fromOutside = request.fromApi;
                       const QString bandwidth = item.call.bandwidth;
                       *result = engine().insertInput(std::move(item));
                       // All plain calls keep one preset: a new one given here is everyone's.
                       if (result->ok && parsed.bandwidthGiven)
                           shareCallBandwidth(engine(), bandwidth);
                       return true;
                   });
}

void CallModule::appendInputStateAttributes(const InputItem &input, QString &out) const
{
    if (input.type != InputKind::VideoCall)
        return;
    const InputCallSettings &call = input.call;
    const CallRuntime &runtime = call.runtime;
    const bool connected = runtime.state == CallConnected;
    // Sources and bandwidth are stored as typed; they are escaped like every other value.
    out += QStringLiteral(" callConnected=\"%1\" callVideoSource=\"%2\" callAudioSource=\"%3\" "
                          "callBandwidth=\"%4\" callState=\"%5\" callGuest=\"%6\"")
               .arg(trueFalseText(connected), xmlEscaped(call.videoSource), xmlEscaped(call.audioSource),
                    xmlEscaped(call.bandwidth), callStateName(runtime.state),
                    connected ? xmlEscaped(runtime.guestName) : QString());
    if (connected)
        out += QStringLiteral(" callVideo=\"%1\" callAudio=\"%2\" callQuality=\"%3\"")
                   .arg(xmlEscaped(runtime.videoStats), xmlEscaped(runtime.audioStats), callHealthText(runtime.health));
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
