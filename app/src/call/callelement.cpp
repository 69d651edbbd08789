// The call settings of a video-call input (kind 20). Every value read passes the call
// vocabulary, so a hand-edited or older file still gives settings a call can start with.
// The password never goes into the file: it lives in the secret store.
#include "call/callelement.h"

#include "call/callmodule.h"
#include "call/callvocabulary.h"
#include "core/busnames.h"
#include "core/presetvalues.h"
#include "core/roomsecret.h"
#include "preset/elementtable.h"

#include <array>

namespace kelm::call {
namespace {

// Matches the limit in calldescriptions.cpp, so a name taken there survives saving and reopening
// whole.
constexpr int kCallDeviceNameLength = 40;

// An empty remote kind is what marks a plain call; nothing else in the record tells the two
// families apart.
bool callIsRemoteDevice(const InputCallSettings &call)
{
    return !call.remote.isEmpty();
}

// Written after the plain-call attributes, only for a remote camera or screen input.
void writeCallRemoteAttributes(QXmlStreamWriter &xml, const InputCallSettings &call)
{
    // The reader decides by this attribute whether to look at the others below, so it has to be
    // written with them.
    preset::writeStringAttribute(xml, "remote", call.remote);
    preset::writeStringAttribute(xml, "network", call.network);
    preset::writeStringAttribute(xml, "quality", call.quality);
    preset::writeBoolAttribute(xml, "remoteAudio", call.remoteAudio);
    const QString returnSource = call::effectiveReturnSource(call);
    preset::writeStringAttribute(xml, "remoteReturn", returnSource);
    // The key is saved only when the return view is an input; for Program, Preview or None it
    // would have no use.
    if (returnSource == QLatin1String("Input"))
        preset::writeKeyAttribute(xml, "remoteReturnInput", call.remoteReturnInput);
    if (!call.remoteDevice.isEmpty()) {
        preset::writeStringAttribute(xml, "remoteDevice", call.remoteDevice);
        preset::writeStringAttribute(xml, "remoteDeviceName", call.remoteDeviceName);
    }
}

void readCallRemoteAttributes(const QXmlStreamAttributes &attributes, InputCallSettings &call)
{
    // The caller has set call.remote before this runs, because the defaults for quality, sound and
    // return view all depend on it.
    const QString &kind = call.remote;
    call.videoSource = QStringLiteral("None"); // a remote device gets no return output
    call.network = call::normalizeNetworkMode(preset::readStringAttribute(attributes, "network", QString()));
    if (call.network.isEmpty())
        call.network = QStringLiteral("Auto");
    call.quality = call::normalizeGuestResolution(kind, preset::readStringAttribute(attributes, "quality", QString()));
    if (call.quality.isEmpty())
        call.quality = call::defaultResolutionFor(kind);
    // A missing attribute is told apart from a stored false: missing means on for a camera and off
    // for a screen, while a stored value is kept as it is.
    call.remoteAudio = preset::findAttribute(attributes, "remoteAudio")
                           ? preset::readBoolAttribute(attributes, "remoteAudio", false)
                           : kind == QLatin1String("Camera");
    call.remoteReturn = call::normalizeReturnSource(preset::readStringAttribute(attributes, "remoteReturn", QString()));
    if (call.remoteReturn.isEmpty())
        call.remoteReturn = call::defaultReturnSourceFor(kind);
    call.remoteReturnInput = preset::readKeyAttribute(attributes, "remoteReturnInput", QUuid());
    // "Input" without a usable key points at nothing, so the view falls back to None. The key has
    // to be read first for this test.
    if (call.remoteReturn == QLatin1String("Input") && call.remoteReturnInput.isNull())
        call.remoteReturn = QStringLiteral("None");
    const QString device = preset::readStringAttribute(attributes, "remoteDevice", QString());
    // An invalid device id drops the name too, so a name does not stay behind without its device.
    if (call::isValidPairedDeviceId(device)) {
        call.remoteDevice = device;
        call.remoteDeviceName = preset::readStringAttribute(attributes, "remoteDeviceName", QString())
                                    .simplified()
                                    .left(kCallDeviceNameLength);
    }
}


void writeCallElement(QXmlStreamWriter &xml, const InputItem &input)
{
    if (input.type != InputKind::VideoCall)
        return;
    const InputCallSettings &call = input.call;
    // The attribute calls below belong to this empty element. QXmlStreamWriter closes it as soon
    // as another element is started, so nothing else may be written in between.
    xml.writeEmptyElement(QLatin1String("call"));
    preset::writeStringAttribute(xml, "mode", call::callModeName(call.connectMode));
    preset::writeStringAttribute(xml, "videoSource", call.videoSource);
    preset::writeStringAttribute(xml, "audioSource", call.audioSource);
    preset::writeStringAttribute(xml, "bandwidth", call.bandwidth);
    preset::writeBoolAttribute(xml, "p2pOnly", call.p2pOnly);
    preset::writeBoolAttribute(xml, "lowLatency", call.lowLatency);
    preset::writeBoolAttribute(xml, "debugLogging", call.debugLogging);
    preset::writeIntAttribute(xml, "remoteBandwidth", call.remoteBandwidth);
    preset::writeBoolAttribute(xml, "blankOnDisconnect", call.blankOnDisconnect);
    preset::writeStringAttribute(xml, "connectAddress", call.connectAddress);
    preset::writeStringAttribute(xml, "connectName", call.connectName);
    // An automatic title follows the current automatic name; one the operator typed stays.
    preset::writeStringAttribute(xml, "autoTitle",
                         input.title == call.autoTitle ? callBaseTitle(call) : call.autoTitle);
    // The remote attribute is missing from a plain call's element, and that absence makes the
    // reader treat it as a plain call.
    if (callIsRemoteDevice(call))
        writeCallRemoteAttributes(xml, call);
}

void readCallElement(preset::ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    // The element may stand where no input is open, or inside an input of another kind; it is then
    // ignored.
    if (!input || input->type != InputKind::VideoCall)
        return;
    // Filled from scratch and assigned as a whole at the end, so whatever the file does not carry
    // gets its default instead of an earlier value.
    InputCallSettings call;
    // A password left in an older file is taken; otherwise the secret store fills it after
    // the read, and the step settling opened documents gives a hosted call without one a fresh password.
    call.password = preset::readStringAttribute(attributes, "password", QString());
    // Anything but the exact text "Connect", a missing mode included, gives a hosted call.
    call.connectMode = preset::readStringAttribute(attributes, "mode", QString()) == QLatin1String("Connect");
    call.videoSource = call::normalizeAudioOutput(preset::readStringAttribute(attributes, "videoSource", QString()), true);
    if (call.videoSource.isEmpty())
        call.videoSource = QStringLiteral("Output1");
    call.audioSource = audio::normalizeBusName(preset::readStringAttribute(attributes, "audioSource", QString()));
    if (call.audioSource.isEmpty())
        call.audioSource = QStringLiteral("Master");
    // The local variable preset does not hide the namespace in preset:: here, because name lookup
    // before "::" ignores variables.
    const call::QualityPreset *preset =
        call::findQualityPreset(preset::readStringAttribute(attributes, "bandwidth", QString()));
    call.bandwidth = preset ? preset->name : QStringLiteral("Default");
    call.p2pOnly = preset::readBoolAttribute(attributes, "p2pOnly", false);
    call.lowLatency = preset::readBoolAttribute(attributes, "lowLatency", false);
    call.debugLogging = preset::readBoolAttribute(attributes, "debugLogging", false);
    call.blankOnDisconnect = preset::readBoolAttribute(attributes, "blankOnDisconnect", false);
    // A negative number becomes 0, the same as a missing attribute.
    call.remoteBandwidth = qMax(0, preset::readIntAttribute(attributes, "remoteBandwidth", 0));
    call.connectAddress = preset::readStringAttribute(attributes, "connectAddress", QString());
    call.connectName = preset::readStringAttribute(attributes, "connectName", QString());
    // Without the attribute the input's own title is taken, so the title then counts as automatic.
    // input->title therefore has to be read before this element.
    call.autoTitle = preset::readStringAttribute(attributes, "autoTitle", input->title);
    // Read ahead of the remote attributes, whose defaults depend on the kind.
    call.remote = call::sourceKindName(preset::readStringAttribute(attributes, "remote", QString()));
    if (callIsRemoteDevice(call))
        readCallRemoteAttributes(attributes, call);
    input->call = call;
    input->hasAudio = true;
}

// Gives every hosted call without a valid password a new one. It has to run after the secret store
// has filled in the saved passwords, or it would find them empty and make new ones. Connecting
// inputs are skipped because their password is the host's, and an invented one would not open the
// call.
void settleCallPasswords(preset::PresetDocument &document)
{
    for (InputItem &input : document.inputs) {
        InputCallSettings &call = input.call;
        if (input.type != InputKind::VideoCall || call.connectMode || call::isValidCallPassword(call.password))
            continue;
        call.password = callIsRemoteDevice(call) ? call::randomRoomSecret() : call::randomCallPassword();
    }
}

} // namespace

QString savedCallTitle(const InputItem &input)
{
    // Mirrors the autoTitle attribute in writeCallElement: both save callBaseTitle for an
    // automatic title, so the two are equal again after reopening and the title still counts as
    // automatic. Changing only one of them would turn automatic titles into typed ones.
    if (input.type == InputKind::VideoCall && input.title == input.call.autoTitle)
        return callBaseTitle(input.call);
    return QString();
}

// Hooks the call settings into loading and saving. The writer and the saved title belong together,
// since they must agree on the automatic title, and the opened step completes what the reader
// leaves without a password.
void registerCallElements(preset::InputElements &elements)
{
    elements.addReader(preset::place::kProductionElements + 2,
                       {"call", preset::ReadScope::OpenInput, readCallElement});
    elements.addInputWriter(preset::place::kInputElements + 1, writeCallElement);
    elements.addSavedTitle(savedCallTitle);
    elements.addOpenedStep(settleCallPasswords);
}

} // namespace kelm::call
