// The call settings of a video-call input (kind 20). Every value read passes the call
// vocabulary, so a hand-edited or older file still gives settings a call can start with.
// The password never goes into the file: it lives in the secret store.
#include "core/busnames.h"
#include "core/roomsecret.h"
#include "call/callvocabulary.h"
#include "preset/inputelement.h"
#include "preset/presetsections.h"
#include "core/presetvalues.h"

#include <array>

namespace kelm::preset {
namespace {

// Saves a video-call input's settings as one "call" element and rebuilds them, replacing choices
// the vocabulary does not know by defaults. A non-empty remote marks the input as a remote device
// and brings in a second group of attributes with a writer and a reader of their own. Reading
// fills a new settings object and stores it in the current input at the end, so no earlier call
// setting remains. settleCallPasswords belongs after the read and after the stored passwords have
// been filled in.
constexpr int kCallDeviceNameLength = 40;

// The remote text is the only mark of a remote device, and the writer, the reader and the choice
// of password all branch on this test.
bool callIsRemoteDevice(const InputCallSettings &call)
{
    return !call.remote.isEmpty();
}

// Written after the plain-call attributes, only for a remote camera or screen input.
void writeCallRemoteAttributes(QXmlStreamWriter &xml, const InputCallSettings &call)
{
    writeStringAttribute(xml, "remote", call.remote);
    writeStringAttribute(xml, "network", call.network);
    writeStringAttribute(xml, "quality", call.quality);
    writeBoolAttribute(xml, "remoteAudio", call.remoteAudio);
    // The effective source is written rather than the stored one, and the test below uses the same
    // value, so the input key appears exactly when the file says "Input".
    const QString returnSource = call::effectiveReturnSource(call);
    writeStringAttribute(xml, "remoteReturn", returnSource);
    if (returnSource == QLatin1String("Input"))
        writeKeyAttribute(xml, "remoteReturnInput", call.remoteReturnInput);
    // Id and name are written together because the reader takes the name only along with a valid
    // id.
    if (!call.remoteDevice.isEmpty()) {
        writeStringAttribute(xml, "remoteDevice", call.remoteDevice);
        writeStringAttribute(xml, "remoteDeviceName", call.remoteDeviceName);
    }
}

// Expects call.remote to be set already, because the defaults for quality, sound and return source
// depend on that kind.
void readCallRemoteAttributes(const QXmlStreamAttributes &attributes, InputCallSettings &call)
{
    const QString &kind = call.remote;
    call.videoSource = QStringLiteral("None"); // a remote device gets no return output
    call.network = call::normalizeNetworkMode(readStringAttribute(attributes, "network", QString()));
    // An empty result from the vocabulary means there is no usable name, here and for quality and
    // return source below, and a default takes its place.
    if (call.network.isEmpty())
        call.network = QStringLiteral("Auto");
    call.quality = call::normalizeGuestResolution(kind, readStringAttribute(attributes, "quality", QString()));
    if (call.quality.isEmpty())
        call.quality = call::defaultResolutionFor(kind);
    // Presence is tested first because the default depends on the kind: without the attribute a
    // Camera has remote audio on and other kinds have it off, while a stored false stays false for
    // a Camera too.
    call.remoteAudio = findAttribute(attributes, "remoteAudio")
                           ? readBoolAttribute(attributes, "remoteAudio", false)
                           : kind == QLatin1String("Camera");
    call.remoteReturn = call::normalizeReturnSource(readStringAttribute(attributes, "remoteReturn", QString()));
    if (call.remoteReturn.isEmpty())
        call.remoteReturn = call::defaultReturnSourceFor(kind);
    call.remoteReturnInput = readKeyAttribute(attributes, "remoteReturnInput", QUuid());
    // "Input" without a key points at no input, so it becomes "None". The test comes after the
    // default is chosen, so it covers a defaulted source as well as one from the file.
    if (call.remoteReturn == QLatin1String("Input") && call.remoteReturnInput.isNull())
        call.remoteReturn = QStringLiteral("None");
    const QString device = readStringAttribute(attributes, "remoteDevice", QString());
    // An id that fails the check is dropped together with its name.
    if (call::isValidPairedDeviceId(device)) {
        call.remoteDevice = device;
        // Runs of white space are reduced before the cut, so they do not use up the 40 characters.
        call.remoteDeviceName = readStringAttribute(attributes, "remoteDeviceName", QString())
                                    .simplified()
                                    .left(kCallDeviceNameLength);
    }
}

} // namespace

void writeCallElement(QXmlStreamWriter &xml, const InputItem &input)
{
    // Other kinds of input get no element, so this can be called for each input without a test.
    if (input.type != InputKind::VideoCall)
        return;
    const InputCallSettings &call = input.call;
    // An empty element needs no closing call; the attributes that follow belong to it, the remote
    // group included, until something else is written.
    xml.writeEmptyElement(QLatin1String("call"));
    writeStringAttribute(xml, "mode", call::callModeName(call.mode));
    writeStringAttribute(xml, "videoSource", call.videoSource);
    writeStringAttribute(xml, "audioSource", call.audioSource);
    writeStringAttribute(xml, "bandwidth", call.bandwidth);
    writeBoolAttribute(xml, "p2pOnly", call.p2pOnly);
    writeBoolAttribute(xml, "lowLatency", call.lowLatency);
    writeBoolAttribute(xml, "debugLogging", call.debugLogging);
    writeIntAttribute(xml, "remoteBandwidth", call.remoteBandwidth);
    writeBoolAttribute(xml, "blankOnDisconnect", call.blankOnDisconnect);
    writeStringAttribute(xml, "connectAddress", call.connectAddress);
    writeStringAttribute(xml, "connectName", call.connectName);
    // An automatic title follows the current automatic name; one the operator typed stays.
    writeStringAttribute(xml, "autoTitle",
                         input.title == call.autoTitle ? genericCallTitle(call) : call.autoTitle);
    if (callIsRemoteDevice(call))
        writeCallRemoteAttributes(xml, call);
}

void readCallElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    // The type decides whether the element applies, so the input's own attributes must have been
    // read before this.
    InputItem *input = context.input();
    if (!input || input->type != InputKind::VideoCall)
        return;
    InputCallSettings call;
    // A password left in an older file is taken; otherwise the secret store fills it after
    // the read, and settleCallPasswords gives a hosted call without one a fresh password.
    call.password = readStringAttribute(attributes, "password", QString());
    // Any text but "Connect" gives 0, the mode for which settleCallPasswords supplies a password.
    call.mode = readStringAttribute(attributes, "mode", QString()) == QLatin1String("Connect") ? 1 : 0;
    call.videoSource = call::normalizeAudioOutput(readStringAttribute(attributes, "videoSource", QString()), true);
    if (call.videoSource.isEmpty())
        call.videoSource = QStringLiteral("Output1");
    call.audioSource = audio::normalizeBusName(readStringAttribute(attributes, "audioSource", QString()));
    if (call.audioSource.isEmpty())
        call.audioSource = QStringLiteral("Master");
    const call::QualityPreset *preset =
        call::findQualityPreset(readStringAttribute(attributes, "bandwidth", QString()));
    // The preset's own name is stored, not the file's text, and an unknown preset becomes
    // "Default".
    call.bandwidth = preset ? preset->name : QStringLiteral("Default");
    call.p2pOnly = readBoolAttribute(attributes, "p2pOnly", false);
    call.lowLatency = readBoolAttribute(attributes, "lowLatency", false);
    call.debugLogging = readBoolAttribute(attributes, "debugLogging", false);
    call.blankOnDisconnect = readBoolAttribute(attributes, "blankOnDisconnect", false);
    // A negative number becomes 0.
    call.remoteBandwidth = qMax(0, readIntAttribute(attributes, "remoteBandwidth", 0));
    call.connectAddress = readStringAttribute(attributes, "connectAddress", QString());
    call.connectName = readStringAttribute(attributes, "connectName", QString());
    // Without the attribute the current title is taken as the automatic one, so the two compare
    // equal and the next write stores the generic title here. This needs the input's title to be
    // read already.
    call.autoTitle = readStringAttribute(attributes, "autoTitle", input->title);
    call.remote = call::sourceKindName(readStringAttribute(attributes, "remote", QString()));
    // This comes after the common attributes because it replaces the videoSource read above and
    // needs call.remote.
    if (callIsRemoteDevice(call))
        readCallRemoteAttributes(attributes, call);
    input->call = call;
    // Set for a call whatever the input's own attributes said about audio.
    input->hasAudio = true;
}

// Run before the stored passwords are in place, this would find empty ones and give those calls
// new passwords.
void settleCallPasswords(PresetDocument &document)
{
    for (InputItem &input : document.inputs) {
        InputCallSettings &call = input.call;
        // Calls in "Connect" mode are passed over, so their password stays as it is even when it
        // would not pass the check.
        if (input.type != InputKind::VideoCall || call.mode != 0 || call::isValidCallPassword(call.password))
            continue;
        call.password = callIsRemoteDevice(call) ? call::randomRoomSecret() : call::randomCallPassword();
    }
}

} // namespace kelm::preset
