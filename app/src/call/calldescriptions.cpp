/*
 * Turns the "|"-separated description of a new call input into a filled InputItem or an error
 * text. parseCallInput offers the text to parseRemoteInput first and handles plain calls itself;
 * both split it with descriptionFields, read the fields one by one into a local InputCallSettings,
 * then check what depends on several fields or on the other inputs. Only when everything has
 * passed does makeCallInput write to the item, so a refused description leaves it untouched. The
 * production state is only read here.
 */
#include "call/calldescriptions.h"

#include "call/callvocabulary.h"
#include "core/audiofn/audioinput.h"
#include "core/busnames.h"
#include "core/engine.h"

#include <QUrl>

namespace kelm::call {
namespace {

// callelement.cpp cuts the device name to the same length when it reads a file; with a smaller
// limit there, a name would come back shortened after reopening.
constexpr int kDeviceNameLength = 40;

// One "key=value" part, or a bare word (empty key).
struct DescriptionField
{
    QString part; // the whole part, trimmed
    QString key;
    QString value;
    bool bare = false;

    // A bare word has an empty key, so it matches no option name here.
    bool is(const char *name) const { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }
};

QList<DescriptionField> descriptionFields(const QString &description)
{
    QList<DescriptionField> fields;
    // There is no escape for "|", so a value cannot contain one. Empty and blank pieces are
    // skipped, which lets a description end in "|" or hold "||".
    for (const QString &piece : description.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        DescriptionField field;
        field.part = piece.trimmed();
        if (field.part.isEmpty())
            continue;
        // Only the first "=" separates, so "Name=a=b" gives the key Name and the value "a=b". A
        // part such as "=x" has an empty key but is not bare, and ends up refused as unknown.
        const qsizetype equals = field.part.indexOf(QLatin1Char('='));
        field.bare = equals < 0;
        field.key = field.bare ? QString() : field.part.left(equals).trimmed();
        field.value = field.bare ? field.part : field.part.mid(equals + 1).trimmed();
        fields.append(field);
    }
    return fields;
}

bool isWord(const QString &text, const char *word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isAnyType(const QString &type, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (isWord(type, name))
            return true;
    }
    return false;
}

// The call switches a description may set by name.
bool *callSwitch(InputCallSettings &call, const DescriptionField &field, bool remote)
{
    if (field.is("DebugLogging"))
        return &call.debugLogging;
    if (field.is("LowLatency"))
        return &call.lowLatency;
    if (remote)
        return nullptr;
    if (field.is("P2POnly"))
        return &call.p2pOnly;
    if (field.is("BlankOnDisconnect"))
        return &call.blankOnDisconnect;
    return nullptr;
}

// One plain-call field into the record; an error text when refused.
QString readPlainCallField(const DescriptionField &field, InputCallSettings &call, CallDescription &parsed)
{
    const QString unknown = QStringLiteral("Unknown video call option: %1").arg(field.part);
    // A lone word can only be the mode or the password. The mode words are tried first, and
    // anything that is neither is refused.
    if (field.bare) {
        if (isWord(field.value, "Connect"))
            call.connectMode = true;
        else if (isWord(field.value, "Host"))
            call.connectMode = false;
        else if (isValidCallPassword(field.value))
            call.password = field.value;
        else
            return unknown;
        return QString();
    }
    if (field.is("Password")) {
        if (!isValidCallPassword(field.value))
            return QStringLiteral("Password must be 8-32 letters or digits.");
        call.password = field.value;
    } else if (field.is("VideoSource")) {
        const QString output = normalizeAudioOutput(field.value, true);
        if (output.isEmpty())
            return QStringLiteral("VideoSource must be Output1-Output4 or None.");
        call.videoSource = output;
    } else if (field.is("AudioSource")) {
        const QString bus = audio::normalizeBusName(field.value);
        if (bus.isEmpty())
            return QStringLiteral("AudioSource must be Master, Headphones or BusA-BusG.");
        call.audioSource = bus;
    } else if (field.is("Bandwidth")) {
        const QualityPreset *preset = findQualityPreset(field.value);
        if (!preset)
            return QStringLiteral("Unknown bandwidth: %1").arg(field.value);
        call.bandwidth = preset->name;
        // The inherited preset does not set this flag, so the caller can tell a chosen bandwidth
        // from one copied off another call.
        parsed.bandwidthGiven = true;
    } else if (field.is("RemoteBandwidth")) {
        if (!parseRemoteBandwidth(field.value, call.remoteBandwidth))
            return QStringLiteral("RemoteBandwidth must be Auto or 100-20000 (kbps).");
    } else if (field.is("Mode")) {
        if (isWord(field.value, "Host"))
            call.connectMode = false;
        else if (isWord(field.value, "Connect"))
            call.connectMode = true;
        else
            return QStringLiteral("Mode must be Host or Connect.");
    } else if (field.is("Address")) {
        call.connectAddress = field.value;
    } else if (field.is("Name")) {
        call.connectName = field.value;
    } else if (bool *flag = callSwitch(call, field, false)) {
        if (!parseCallBool(field.value, *flag))
            return unknown;
    } else {
        return unknown;
    }
    return QString();
}

// Answers that cannot be settled while the fields are still being read, because they depend on the
// kind, and Kind may come after them in the text.
struct RemoteFields
{
    QString quality;
    bool audioGiven = false;
};

QString readRemoteField(const SwitcherState &state, const DescriptionField &field, InputCallSettings &call,
                        RemoteFields &remote)
{
    const QString unknown = QStringLiteral("Unknown remote source option: %1").arg(field.part);
    // The kind is tried before the network mode, so a word both would accept counts as a kind.
    if (field.bare) {
        if (const QString kind = sourceKindName(field.value); !kind.isEmpty())
            call.remote = kind;
        else if (const QString network = normalizeNetworkMode(field.value); !network.isEmpty())
            call.network = network;
        else
            return unknown;
        return QString();
    }
    if (field.is("Kind") || field.is("Source")) {
        const QString kind = sourceKindName(field.value);
        if (kind.isEmpty())
            return QStringLiteral("Kind must be Camera, Screen or PhoneScreen.");
        call.remote = kind;
    } else if (field.is("Network") || field.is("Connection")) {
        const QString network = normalizeNetworkMode(field.value);
        if (network.isEmpty())
            return QStringLiteral("Network must be Auto, Lan or External.");
        call.network = network;
    } else if (field.is("Quality")) {
        // Kept as raw text: which qualities are valid depends on the kind. In
        // "Quality=1080p30|Kind=Screen" the kind is not known yet at this point.
        remote.quality = field.value;
    } else if (field.is("Audio")) {
        if (!parseCallBool(field.value, call.remoteAudio))
            return unknown;
        // Marks the answer as given, so that an explicit "Audio=False" on a camera is not replaced
        // by the camera default of true.
        remote.audioGiven = true;
    } else if (field.is("Return") || field.is("ReturnView")) {
        if (!parseReturnView(state, field.value, call.remoteReturn, call.remoteReturnInput))
            return QStringLiteral("Return must be Program, Preview, None or Input:<input>.");
    } else if (field.is("Token") || field.is("Password")) {
        if (!isValidCallPassword(field.value))
            return QStringLiteral("Token must be 8-32 letters or digits.");
        call.password = field.value;
    } else if (field.is("Device")) {
        if (!isValidPairedDeviceId(field.value))
            return QStringLiteral("Device must be a paired device id (pd_...).");
        call.remoteDevice = field.value;
    } else if (field.is("DeviceName")) {
        // simplified() also collapses inner runs of white space, so the cut to 40 counts the
        // tidied text.
        call.remoteDeviceName = field.value.simplified().left(kDeviceNameLength);
    } else if (bool *flag = callSwitch(call, field, true)) {
        if (!parseCallBool(field.value, *flag))
            return unknown;
    } else {
        return unknown;
    }
    return QString();
}

void makeCallInput(InputItem &item, const InputCallSettings &call, const QString &title)
{
    item.type = InputKind::VideoCall;
    item.title = title;
    item.call = call;
    // The same text goes into title and autoTitle; as long as the two are equal the title counts
    // as automatic, and savedCallTitle relies on that. item.key stays as the caller set it.
    item.call.autoTitle = title;
    item.call.runtime = CallRuntime();
    item.hasAudio = true;
}

} // namespace

bool reduceConnectAddress(const QString &text, QString *address)
{
    // The text is copied before anything is written, because callers pass the same string as input
    // and output. On failure *address keeps its old value.
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *address = QString();
        return true;
    }
    // Without a scheme, QUrl would take the host in "host:9000" for the scheme, so one is put in
    // front just for parsing; it is not part of the result.
    if (!trimmed.contains(QLatin1String("://")))
        trimmed.prepend(QLatin1String("https://"));
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https")
                         || scheme == QLatin1String("ws") || scheme == QLatin1String("wss");
    if (!url.isValid() || !allowed || url.host().isEmpty())
        return false;
    QString host = url.host(QUrl::FullyEncoded);
    // QUrl gives an IPv6 host without its brackets. They are put back, since otherwise the port
    // could not be told from the last group of the address.
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    *address = url.port() > 0 ? host + QLatin1Char(':') + QString::number(url.port()) : host;
    return true;
}

bool parseRemoteInput(const SwitcherState &state, const QString &type, const QString &description,
                      InputItem &item, QString &error)
{
    // The type may fix the kind, while Remote and RemoteSource leave it to a field. A Kind field
    // is applied later, so it also overrides the kind named by the type.
    InputCallSettings call;
    if (isWord(type, "RemoteCamera"))
        call.remote = QStringLiteral("Camera");
    else if (isWord(type, "RemoteScreen"))
        call.remote = QStringLiteral("Screen");
    else if (isWord(type, "RemotePhoneScreen"))
        call.remote = QStringLiteral("PhoneScreen");
    else if (!isAnyType(type, {"Remote", "RemoteSource"}))
        return false;
    call.videoSource = QStringLiteral("None");
    call.network = QStringLiteral("Auto");
    RemoteFields remote;
    for (const DescriptionField &field : descriptionFields(description)) {
        error = readRemoteField(state, field, call, remote);
        if (!error.isEmpty())
            return true;
    }
    // Reached with no kind only for the generic types when no field named one.
    if (call.remote.isEmpty()) {
        error = QStringLiteral("Kind must be Camera, Screen or PhoneScreen.");
        return true;
    }
    // One paired device feeds one input. Without a Device field there is nothing to compare, so
    // inputs without a device do not clash with each other.
    if (!call.remoteDevice.isEmpty()) {
        for (const InputItem &other : state.inputs) {
            if (other.type == InputKind::VideoCall && other.call.remoteDevice == call.remoteDevice) {
                error = QStringLiteral("This device is already input %1.").arg(other.title);
                return true;
            }
        }
    }
    if (countCallInputs(state, true) >= kMaxRemoteInputs) {
        error = QStringLiteral("Up to %1 remote camera / screen inputs can be open at once.").arg(kMaxRemoteInputs);
        return true;
    }
    const bool camera = call.remote == QLatin1String("Camera");
    // Quality, audio and return view are settled only now that the kind is final. With no Audio
    // field, "RemoteCamera" gets sound and "RemoteScreen" does not.
    call.quality = normalizeGuestResolution(call.remote, remote.quality);
    if (call.quality.isEmpty()) {
        error = camera ? QStringLiteral("Quality must be 720p or 1080p.")
                       : QStringLiteral("Quality must be 1080p30 or 1080p60.");
        return true;
    }
    if (!remote.audioGiven)
        call.remoteAudio = camera;
    if (call.remoteReturn.isEmpty())
        call.remoteReturn = defaultReturnSourceFor(call.remote);
    if (call.password.isEmpty()) {
        call.password = freshHostingPassword(state, call, item.key);
    } else if (passwordInUse(state, call.password, item.key)) {
        error = QStringLiteral("Another input already uses this token.");
        return true;
    }
    makeCallInput(item, call, sourceDisplayName(call.remote));
    return true;
}

bool parseCallInput(const Engine &engine, const QString &type, const QString &description, InputItem &item,
                    QString &error, CallDescription &parsed)
{
    const SwitcherState &state = engine.state();
    // True from here also covers a refused remote description, so error has to be looked at as
    // well; the plain-call code below must not run on it.
    if (parseRemoteInput(state, type, description, item, error))
        return true;
    if (!isAnyType(type, {"VideoCall", "Call", "zOvoCall"}))
        return false;
    if (countCallInputs(state, false) >= kMaxPlainCalls) {
        error = QStringLiteral("Up to %1 video call inputs can be open at once.").arg(kMaxPlainCalls);
        return true;
    }
    InputCallSettings call;
    // Plain calls share one bandwidth preset, so the first one found stands for all. A Bandwidth
    // field read afterwards overrides it.
    for (const InputItem &other : state.inputs) {
        if (other.type == InputKind::VideoCall && other.call.remote.isEmpty()) {
            call.bandwidth = other.call.bandwidth;
            break;
        }
    }
    for (const DescriptionField &field : descriptionFields(description)) {
        error = readPlainCallField(field, call, parsed);
        if (!error.isEmpty())
            return true;
    }
    const int bus = audio::busIndexFromName(call.audioSource);
    // Only the buses with index 1 to 7 can be switched off; Master and Headphones pass without the
    // test.
    if (bus >= 1 && bus <= 7 && !audioBusEnabled(engine, bus)) {
        error = QStringLiteral("Bus %1 is not enabled (Settings > Audio Outputs).").arg(audio::busLetter(bus));
        return true;
    }
    // A connecting input uses the password of the host's call, so it is required and not compared
    // with other inputs. A hosting input gets a fresh one when none was given, and a given one
    // must not be in use.
    if (call.connectMode) {
        if (call.connectAddress.isEmpty() || call.password.isEmpty()) {
            error = QStringLiteral("Connect to Call needs Address and Password.");
            return true;
        }
        // A caller from the API names a call server, never another kind of address.
        if (parsed.fromApi && !reduceConnectAddress(call.connectAddress, &call.connectAddress)) {
            error = QStringLiteral("Address must be a host and port, or an http(s) or ws(s) address.");
            return true;
        }
    } else if (call.password.isEmpty()) {
        call.password = freshHostingPassword(state, call, item.key);
    } else if (passwordInUse(state, call.password, item.key)) {
        error = QStringLiteral("Another call input already uses this password.");
        return true;
    }
    makeCallInput(item, call, serviceBrandName());
    return true;
}

} // namespace kelm::call
