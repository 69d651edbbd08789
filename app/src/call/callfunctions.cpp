/*
 * Carries out the call functions that scripts, shortcuts and the API reach by name. Each handler
 * checks its value, finds the input and then either edits the stored settings through
 * withCallInput, asks the CallControl service through askService, or, for VideoCallConnect, does
 * first one and then the other. The service may be absent: edits still work then, and requests to
 * it fail with a fixed text. Bandwidth is the exception, as one preset is written to all plain
 * calls at once through shareCallBandwidth.
 */
#include "call/callfunctions.h"

#include "call/calldescriptions.h"
#include "call/callvocabulary.h"
#include "core/audiofn/audioinput.h"
#include "core/busnames.h"
#include "core/controlinterfaces.h"
#include "core/engine.h"

namespace kelm::call {
namespace {

constexpr int kChatLength = 2000;

const QString &noCallService()
{
    static const QString text = QStringLiteral("Video calls are not available (no call service).");
    return text;
}

FunctionResult notCallInput(const Engine &engine, const QUuid &key)
{
    return functionFailed(QStringLiteral("Input %1 is not a video call input.").arg(engine.inputNumber(key)));
}

// Accepts null, so the result of findInput can be passed in directly.
bool isCallInput(const InputItem *input)
{
    return input && input->type == InputKind::VideoCall;
}

bool isRemote(const InputItem &input)
{
    return !input.call.remote.isEmpty();
}

// The common frame of the edits: Input (empty: the preview input) must be a call input; the
// edit works on a copy that replaces the input, marked changed, only when it succeeds.
template <class Edit>
FunctionResult withCallInput(Engine &engine, const FunctionCall &call, Edit edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    // The kind is tested before the edit starts, so the edit lambdas can use input.call without
    // asking again.
    if (!isCallInput(engine.findInput(key)))
        return notCallInput(engine, key);
    return engine.editInput(key, [&](InputItem &input) { return edit(input); });
}

// Input (empty: the preview input) of a call, for the functions that only ask the call service.
FunctionResult serviceCallInput(Engine &engine, const FunctionCall &call, QUuid *key, bool omtDevice = false)
{
    QString error;
    *key = engine.resolveInputOrPreview(call.input, &error);
    if (key->isNull())
        return functionFailed(error);
    const InputItem *input = engine.findInput(*key);
    // With omtDevice set, an Omt input that has a device stored is accepted besides the calls.
    // Only reconnectCall asks for this; the other callers go on to use call settings, which such
    // an input is not meant to have here.
    const bool pairedOmt = omtDevice && input && input->type == InputKind::Omt && !input->media.omtDevice.isEmpty();
    if (!isCallInput(input) && !pairedOmt)
        return notCallInput(engine, *key);
    return functionSucceeded();
}

// Looked up anew for each request and not kept, so a service that is registered later is found and
// a null result has to be handled every time.
CallControl *callService(Engine &engine)
{
    return engine.services().find<CallControl>();
}

// Runs one request on the service. The callback returns false to refuse and puts the reason in the
// error text, which becomes the text of the failed result.
template <class Ask>
FunctionResult askService(Engine &engine, Ask ask)
{
    CallControl *service = callService(engine);
    if (!service)
        return functionFailed(noCallService());
    QString error;
    if (!ask(*service, &error))
        return functionFailed(error);
    return functionSucceeded();
}

FunctionResult setAudioSource(Engine &engine, const FunctionCall &call)
{
    const QString bus = audio::normalizeBusName(call.value);
    if (bus.isEmpty())
        return functionFailed(QStringLiteral("Value must be Master, Headphones or BusA-BusG."));
    // The bus is checked before the input is looked up, so a wrong bus name is reported even when
    // the input is wrong too. Index 1 to 7 are the buses that have to be enabled first; Master and
    // Headphones need no test.
    const int index = audio::busIndexFromName(bus);
    if (index >= 1 && index <= 7 && !audioBusEnabled(engine, index))
        return functionFailed(
            QStringLiteral("Bus %1 is not enabled (Settings > Audio Outputs).").arg(audio::busLetter(index)));
    return withCallInput(engine, call, [&](InputItem &input) {
        if (isRemote(input))
            return functionFailed(QStringLiteral("A remote camera / screen input has no return feed."));
        input.call.audioSource = bus;
        return functionSucceeded();
    });
}

FunctionResult setVideoSource(Engine &engine, const FunctionCall &call)
{
    // Caught ahead of the general check to give its own message; with false as the second argument
    // None is no valid output anyway.
    if (call.value.trimmed().compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return functionFailed(QStringLiteral("None can only be chosen when the call input is added."));
    const QString output = normalizeAudioOutput(call.value, false);
    if (output.isEmpty())
        return functionFailed(QStringLiteral("Value must be Output1-Output4."));
    return withCallInput(engine, call, [&](InputItem &input) {
        if (isRemote(input))
            return functionFailed(QStringLiteral("A remote camera / screen input has no return feed."));
        // None is a choice for the whole life of the input: a call added without a return feed
        // cannot gain one here, just as a running feed cannot be set to None.
        if (input.call.videoSource == QLatin1String("None"))
            return functionFailed(QStringLiteral("This call was added without a return feed (None)."));
        input.call.videoSource = output;
        return functionSucceeded();
    });
}

FunctionResult connectCall(Engine &engine, const FunctionCall &call)
{
    const QStringList parts = call.value.split(QLatin1Char(','));
    // The name may be empty, the password may not: ",password" passes this test and "name," does
    // not.
    if (parts.size() < 2 || parts.at(1).trimmed().isEmpty())
        return functionFailed(QStringLiteral("Value must be \"name,password[,address]\"."));
    // Worked out before the edit, because only calls that began at the API have their address
    // reduced to host and port.
    const bool fromApi = engine.callChainFromApi(call);
    QUuid key;
    const FunctionResult edited = withCallInput(engine, call, [&](InputItem &input) {
        // Kept for the reconnect below, since withCallInput resolves the input itself and does not
        // return which one it found.
        key = input.key;
        InputCallSettings &settings = input.call;
        if (!settings.connectMode)
            return functionFailed(
                QStringLiteral("This input hosts a call; VideoCallConnect is for Connect to Call inputs."));
        const QString password = parts.at(1).trimmed();
        if (!isValidCallPassword(password))
            return functionFailed(QStringLiteral("Password must be 8-32 letters or digits."));
        // Parts after the second are joined again, so an address with a comma in it stays whole.
        // With no address in the value the stored one is used, which lets a caller change only
        // name and password.
        QString address = parts.size() > 2 ? parts.mid(2).join(QLatin1Char(',')).trimmed() : QString();
        if (address.isEmpty())
            address = settings.connectAddress;
        if (address.isEmpty())
            return functionFailed(QStringLiteral("No address to connect to (Value \"name,password,address\")."));
        // A caller from the API names a call server, never another kind of address.
        if (fromApi && !reduceConnectAddress(address, &address))
            return functionFailed(QStringLiteral("Address must be a host and port, or an http(s) or ws(s) address."));
        // The three settings are written together after the last check. An empty name replaces the
        // old one.
        settings.connectName = parts.at(0).trimmed();
        settings.password = password;
        settings.connectAddress = address;
        return functionSucceeded();
    });
    if (!edited.ok)
        return edited;
    // Without a call service the settings stand for the call it will make.
    CallControl *service = callService(engine);
    QString error;
    // The edit is already in the production at this point, so the new settings stay even when the
    // service refuses and the function reports a failure.
    if (service && !service->reconnect(key, &error))
        return functionFailed(error);
    return edited;
}

FunctionResult reconnectCall(Engine &engine, const FunctionCall &call)
{
    QUuid key;
    // Passes true so that an Omt input with a stored device can be reconnected as well as a call.
    if (const FunctionResult found = serviceCallInput(engine, call, &key, true); !found.ok)
        return found;
    return askService(engine, [&](CallControl &service, QString *error) { return service.reconnect(key, error); });
}

FunctionResult disconnectCall(Engine &engine, const FunctionCall &call)
{
    QUuid key;
    if (const FunctionResult found = serviceCallInput(engine, call, &key); !found.ok)
        return found;
    return askService(engine, [&](CallControl &service, QString *error) { return service.disconnect(key, error); });
}

FunctionResult resetPassword(Engine &engine, const FunctionCall &call)
{
    const QString value = call.value.trimmed();
    // The form of the password is tested before any input is looked up; whether it is already
    // taken can only be told inside the edit, where the input's own key is known.
    if (!value.isEmpty() && !isValidCallPassword(value))
        return functionFailed(QStringLiteral("Password must be 8-32 letters or digits."));
    return withCallInput(engine, call, [&](InputItem &input) {
        if (input.call.connectMode)
            return functionFailed(QStringLiteral("Connect to Call inputs use the host's password (VideoCallConnect)."));
        if (!value.isEmpty() && passwordInUse(engine.state(), value, input.key))
            return functionFailed(QStringLiteral("Another call input already uses this password."));
        // An empty value asks for a new random password. So does the password the input already
        // has, because a reset that changed nothing would leave the old one working.
        input.call.password = value.isEmpty() || value == input.call.password
                                  ? freshHostingPassword(engine.state(), input.call, input.key)
                                  : value;
        return functionSucceeded();
    });
}

FunctionResult resetJoinCode(Engine &engine, const FunctionCall &call)
{
    QUuid key;
    if (const FunctionResult found = serviceCallInput(engine, call, &key); !found.ok)
        return found;
    // findInput cannot give null here: without omtDevice, serviceCallInput succeeds only for an
    // input it has found and seen to be a call.
    if (engine.findInput(key)->call.connectMode)
        return functionFailed(QStringLiteral("Connect to Call inputs have no join code (the host's input has it)."));
    return askService(engine, [&](CallControl &service, QString *error) { return service.resetJoinCode(key, error); });
}

// The Input parameter is not used, because the preset applies to all plain calls. Remote inputs do
// not count, so a production with only those is refused.
FunctionResult setBandwidth(Engine &engine, const FunctionCall &call)
{
    const QualityPreset *preset = findQualityPreset(call.value);
    if (!preset)
        return functionFailed(QStringLiteral("Value must be Default, Mobile, Low, Medium, High or High1080."));
    if (countCallInputs(engine.state(), false) == 0)
        return functionFailed(QStringLiteral("There is no video call input."));
    shareCallBandwidth(engine, preset->name);
    return functionSucceeded();
}

FunctionResult sendChat(Engine &engine, const FunctionCall &call)
{
    const QString text = call.value.trimmed();
    if (text.isEmpty())
        return functionFailed(QStringLiteral("Value (message) is required."));
    // QString counts UTF-16 units, so an emoji outside the basic plane takes two. Exactly 2000
    // units still pass.
    if (text.size() > kChatLength)
        return functionFailed(QStringLiteral("The message is too long (%1 characters).").arg(kChatLength));
    // Stays null when no input was named. There is no fall back to the preview input as in the
    // other functions; the service gets the null key and decides who receives the message.
    QUuid key;
    if (!call.input.trimmed().isEmpty()) {
        QString error;
        key = engine.resolveInput(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        if (!isCallInput(engine.findInput(key)))
            return notCallInput(engine, key);
    }
    return askService(engine,
                      [&](CallControl &service, QString *error) { return service.sendChat(key, text, error); });
}

// SetCallProperty's properties for remote inputs only; null for the others.
FunctionResult setRemoteProperty(InputItem &input, const QString &property, const QString &value, const Engine &engine,
                                 bool *handled)
{
    *handled = true;
    // handled starts as true and turns false only at the end, so a known property with a bad value
    // still reports its own error and the caller does not try the name as a switch. A check that
    // fails after a partial write is harmless, as the input is a copy.
    InputCallSettings &settings = input.call;
    const auto remoteOnly = [&] {
        return functionFailed(QStringLiteral("%1 is for remote camera / screen inputs.").arg(property));
    };
    const auto is = [&property](const char *name) {
        return property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("ReturnView") || is("Return")) {
        if (!isRemote(input))
            return functionFailed(QStringLiteral(
                "ReturnView is for remote camera / screen inputs (calls use VideoCallVideoSource)."));
        if (!parseReturnView(engine.state(), value, settings.remoteReturn, settings.remoteReturnInput))
            return functionFailed(QStringLiteral("ReturnView must be Program, Preview, None or Input:<input>."));
        return functionSucceeded();
    }
    // Works on plain calls too, so there is no test for a remote input, unlike Network, Quality
    // and RemoteAudio.
    if (is("RemoteBandwidth")) {
        if (!parseRemoteBandwidth(value, settings.remoteBandwidth))
            return functionFailed(QStringLiteral("RemoteBandwidth must be Auto or 100-20000 (kbps)."));
        return functionSucceeded();
    }
    if (is("Network")) {
        if (!isRemote(input))
            return remoteOnly();
        const QString network = normalizeNetworkMode(value);
        if (network.isEmpty())
            return functionFailed(QStringLiteral("Network must be Auto, Lan or External."));
        settings.network = network;
        return functionSucceeded();
    }
    if (is("Quality")) {
        if (!isRemote(input))
            return remoteOnly();
        // An empty value is refused here whatever normalizeGuestResolution would make of it, so
        // "Quality," does not quietly change the setting. The valid names depend on the kind,
        // which is also why the message does.
        const QString quality = value.isEmpty() ? QString() : normalizeGuestResolution(settings.remote, value);
        if (quality.isEmpty())
            return functionFailed(settings.remote == QLatin1String("Camera")
                                      ? QStringLiteral("Quality must be 720p or 1080p.")
                                      : QStringLiteral("Quality must be 1080p30 or 1080p60."));
        settings.quality = quality;
        return functionSucceeded();
    }
    if (is("RemoteAudio")) {
        if (!isRemote(input))
            return remoteOnly();
        if (!parseCallBool(value, settings.remoteAudio))
            return functionFailed(QStringLiteral("RemoteAudio must be True or False."));
        return functionSucceeded();
    }
    if (is("ConnectAddress") || is("ConnectName")) {
        // These two only mean something to an input that joins another host's call. The value is
        // stored as given; setCallProperty reduces the address afterwards when the call came from
        // the API.
        if (!settings.connectMode)
            return functionFailed(QStringLiteral("%1 is for Connect to Call inputs.").arg(property));
        (is("ConnectAddress") ? settings.connectAddress : settings.connectName) = value;
        return functionSucceeded();
    }
    *handled = false;
    return functionSucceeded();
}

FunctionResult setCallProperty(Engine &engine, const FunctionCall &call)
{
    // Only the first comma separates, so "ConnectName,Studio 2, left" sets the name "Studio 2,
    // left". An empty value is allowed at this stage and left to the property to judge.
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return functionFailed(QStringLiteral("Value must be \"<Property>,<value>\"."));
    const QString property = call.value.left(comma).trimmed();
    const QString value = call.value.mid(comma + 1).trimmed();
    const bool fromApi = engine.callChainFromApi(call);
    return withCallInput(engine, call, [&](InputItem &input) {
        bool handled = false;
        // The properties with their own value rules go first; whatever they do not claim must be
        // one of the four on/off switches below.
        FunctionResult result = setRemoteProperty(input, property, value, engine, &handled);
        if (handled) {
            // The address goes the way VideoCallConnect takes it.
            if (result.ok && fromApi && property.compare(QLatin1String("ConnectAddress"), Qt::CaseInsensitive) == 0
                && !reduceConnectAddress(value, &input.call.connectAddress))
                return functionFailed(QStringLiteral("Address must be a host and port, or an http(s) or ws(s) address."));
            return result;
        }
        bool flag = false;
        // The value is parsed before the name is looked up, so an unknown name with a value that
        // is not a boolean gets the combined message, and with "True" the one naming the property
        // alone.
        if (!parseCallBool(value, flag))
            return functionFailed(QStringLiteral("Unknown call property or value: %1,%2").arg(property, value));
        InputCallSettings &settings = input.call;
        // The switch is found as a pointer first and written once at the end, so an unknown name
        // leaves the settings as they were.
        bool *target = nullptr;
        if (property.compare(QLatin1String("P2POnly"), Qt::CaseInsensitive) == 0)
            target = &settings.p2pOnly;
        else if (property.compare(QLatin1String("DebugLogging"), Qt::CaseInsensitive) == 0)
            target = &settings.debugLogging;
        else if (property.compare(QLatin1String("LowLatency"), Qt::CaseInsensitive) == 0)
            target = &settings.lowLatency;
        else if (property.compare(QLatin1String("BlankOnDisconnect"), Qt::CaseInsensitive) == 0)
            target = &settings.blankOnDisconnect;
        if (!target)
            return functionFailed(QStringLiteral("Unknown call property: %1").arg(property));
        *target = flag;
        return functionSucceeded();
    });
}

} // namespace

// Writes one preset to all plain calls and announces it once, however many inputs changed. Calls
// that already have it are skipped, so setting the same preset again marks nothing as changed.
void shareCallBandwidth(Engine &engine, const QString &preset)
{
    bool changed = false;
    const QList<InputItem> &inputs = engine.state().inputs;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const InputItem &input = inputs.at(i);
        if (input.type != InputKind::VideoCall || isRemote(input) || input.call.bandwidth == preset)
            continue;
        // The write goes through the index because non-const access may detach the list and move
        // its items. The input reference above must not be used after this line; each round takes
        // a new one.
        engine.mutableState().inputs[i].call.bandwidth = preset;
        changed = true;
    }
    if (changed)
        engine.markInputsChanged();
}

void registerCallFunctions(Engine &engine, FunctionRegistry &registry)
{
    // The registered handlers keep this pointer, so the engine has to outlive the registry's use
    // of them.
    Engine *e = &engine;
    using Handler = FunctionResult (*)(Engine &, const FunctionCall &);
    // One row joins a public name to its handler. A lambda in this table must not capture
    // anything, or it would not convert to the plain function pointer.
    static const std::pair<const char *, Handler> functions[] = {
        {"VideoCallAudioSource", setAudioSource},
        {"VideoCallVideoSource", setVideoSource},
        {"VideoCallConnect", connectCall},
        {"VideoCallReconnect", reconnectCall},
        {"VideoCallDisconnect", disconnectCall},
        {"CallManagerShowHide",
         [](Engine &engine, const FunctionCall &) {
             // Only sends a signal, so it reports success whether or not a window is listening.
             Q_EMIT engine.callManagerToggleRequested();
             return functionSucceeded();
         }},
        {"VideoCallResetPassword", resetPassword},
        {"VideoCallResetCode", resetJoinCode},
        {"VideoCallBandwidth", setBandwidth},
        {"VideoCallSendChat", sendChat},
        // SetBrowserAudioCapture is the web input's own, registered with the device kinds.
        {"SetCallProperty", setCallProperty},
    };
    for (const auto &[name, handler] : functions)
        registry.add(QLatin1String(name), [e, handler](const FunctionCall &call) { return handler(*e, call); });
}

} // namespace kelm::call
