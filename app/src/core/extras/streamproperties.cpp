// SetStreamProperty: one setting of a network stream input per call, "<name>,<value>". A value
// that does not pass its check stores nothing. GUI thread.
#include "core/engine.h"
#include "core/streamaddress.h"
#include "core/extras/extrasregistrars.h"
#include "core/addinputreaders.h"
#include "core/valueparsing.h"

#include <functional>

namespace kelm {

namespace {

// The stream types in the order the add-input form offers them.
const QStringList &streamTypeNames()
{
    // Built once, on the first call. The spellings here are also what a stream input stores,
    // because the StreamType row copies the matching entry and not the caller's text.
    static const QStringList names{
        QStringLiteral("RTSP over UDP"), QStringLiteral("RTSP over TCP"), QStringLiteral("Transport Stream over UDP"),
        QStringLiteral("Transport Stream over TCP"), QStringLiteral("Transport Stream over TCP Pull"),
        QStringLiteral("VLC"), QStringLiteral("URL"), QStringLiteral("SRT (Caller)"), QStringLiteral("SRT (Listener)"),
        QStringLiteral("SRT (Rendezvous)")};
    return names;
}

// (value, settings to write) -> empty on success, else the refusal
using StreamSetter = std::function<QString(const QString &, InputStreamSettings &)>;

// One row of the settings table. The name is compared as Latin-1 text without regard to case, and
// the setter returns an empty string for success, so a refusal must never be empty.
struct StreamProperty
{
    const char *name;
    StreamSetter set;
};

// Makes a setter for one whole-number field. The pointer to member lets the same lambda body serve
// a different field in each row. The refusal is captured as a bare pointer, not copied, so it has
// to outlive the table; the string literals used in the rows do.
StreamSetter intSetter(int InputStreamSettings::*field, int lo, int hi, const char *refusal)
{
    return [field, lo, hi, refusal](const QString &value, InputStreamSettings &m) {
        int n = 0;
        // The field is written only after the check, so a refused value leaves even the passed
        // settings alone.
        if (!parseIntInRange(value, lo, hi, &n))
            return QString::fromLatin1(refusal);
        m.*field = n;
        return QString();
    };
}

StreamSetter boolSetter(bool InputStreamSettings::*field, const char *refusal)
{
    return [field, refusal](const QString &value, InputStreamSettings &m) {
        bool on = false;
        if (!parseBoolValue(value, &on))
            return QString::fromLatin1(refusal);
        m.*field = on;
        return QString();
    };
}

// Makes a setter that accepts whatever text it is given. An empty value is stored too, which is
// how a host or stream id is cleared.
StreamSetter textSetter(QString InputStreamSettings::*field)
{
    return [field](const QString &value, InputStreamSettings &m) {
        m.*field = value;
        return QString();
    };
}

// The table that setStreamProperty searches from the top. A new setting needs just a row here, as
// long as its setter writes to the settings it is handed and not to the input itself.
const QList<StreamProperty> &streamProperties()
{
    static const QList<StreamProperty> rows{
        {"Url",
         [](const QString &value, InputStreamSettings &m) {
             if (value.isEmpty())
                 return QStringLiteral("Value must be \"Url,<address>\".");
             m.url = value;
             return QString();
         }},
        {"StreamType",
         [](const QString &value, InputStreamSettings &m) {
             // The match ignores case but the list's spelling is stored: "rtsp over tcp" ends up
             // as "RTSP over TCP", so code that compares the stored type sees one form.
             for (const QString &name : streamTypeNames()) {
                 if (name.compare(value, Qt::CaseInsensitive) == 0) {
                     m.streamType = name;
                     return QString();
                 }
             }
             return QStringLiteral("Unknown stream type: %1").arg(value);
         }},
        {"Buffer", intSetter(&InputStreamSettings::bufferMs, 0, 5000, "Buffer must be 0-5000 ms.")},
        {"LowLatency", boolSetter(&InputStreamSettings::lowLatency, "LowLatency must be True or False.")},
        {"Host", textSetter(&InputStreamSettings::srtHost)},
        {"Port", intSetter(&InputStreamSettings::srtPort, 1, 65535, "Port must be 1-65535.")},
        {"Latency", intSetter(&InputStreamSettings::srtLatencyMs, 0, 10000, "Latency must be 0-10000 ms.")},
        {"DecoderDelay",
         intSetter(&InputStreamSettings::srtDecoderDelayMs, 0, 10000, "DecoderDelay must be 0-10000 ms.")},
        {"StreamId", textSetter(&InputStreamSettings::srtStreamId)},
        {"Passphrase",
         [](const QString &value, InputStreamSettings &m) {
             // An empty value skips the length check and clears the passphrase. Otherwise 9
             // characters are refused and 10 accepted, 79 accepted and 80 refused.
             if (!value.isEmpty() && (value.size() < 10 || value.size() > 79))
                 return QStringLiteral("An SRT passphrase has 10-79 characters.");
             m.srtPassphrase = value;
             return QString();
         }},
        {"KeyLength",
         [](const QString &value, InputStreamSettings &m) {
             int n = 0;
             // The range check by itself would let 20 through, so the three permitted lengths are
             // compared as well.
             if (!parseIntInRange(value, 16, 32, &n) || (n != 16 && n != 24 && n != 32))
                 return QStringLiteral("KeyLength must be 16, 24 or 32.");
             m.srtKeyLength = n;
             return QString();
         }},
        {"HardwareDecoder",
         boolSetter(&InputStreamSettings::hardwareDecoder, "HardwareDecoder must be True or False.")},
        {"AudioTrack", intSetter(&InputStreamSettings::audioTrack, 0, 8, "AudioTrack must be 0 (All) or 1-8.")},
        {"BindAddress",
         [](const QString &value, InputStreamSettings &m) {
             // Empty is let past the address check on purpose and stored as it is, standing for
             // every adapter.
             if (!value.isEmpty() && !addinput::isIpAddressText(value))
                 return QStringLiteral("BindAddress must be an IP address (empty = every adapter).");
             m.bindAddress = value;
             return QString();
         }},
    };
    return rows;
}

// Finds the input, makes sure it is a stream, then looks up the row for the name. The first
// matching row decides the result; the refusal at the end is reached only when no row has that
// name.
FunctionResult setStreamProperty(Engine &engine, const FunctionCall &call)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    InputItem *input = engine.findInputForWrite(key);
    if (input->type != InputKind::Stream)
        return functionFailed(QStringLiteral("Input %1 is not a Stream / SRT input.").arg(engine.inputNumber(key)));

    PropertyValue split; // without a comma, the whole Value names the setting
    splitPropertyValue(call.value, &split);
    const QString &name = split.name;
    const QString &value = split.value;
    for (const StreamProperty &row : streamProperties()) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) != 0)
            continue;
        // The setter and the address check both work on a copy. The input's own settings are
        // replaced only when both have passed, so a refusal at either step leaves the input
        // unchanged.
        InputStreamSettings changed = input->media;
        error = row.set(value, changed);
        // This check gets the complete settings with the new value in place, so a value that is
        // fine for its own row can still be refused in combination with the other fields.
        if (error.isEmpty())
            error = streamAddressRefusal(changed);
        if (!error.isEmpty())
            return functionFailed(error);
        input->media = changed;
        engine.markChanged(true);
        return functionSucceeded();
    }
    return functionFailed(QStringLiteral("Unknown stream property: %1").arg(name));
}

} // namespace

// The handler keeps a reference to the engine, so the engine must live as long as the registry can
// call it.
void registerStreamPropertyFunction(Engine &engine, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("SetStreamProperty"),
                 [&engine](const FunctionCall &call) { return setStreamProperty(engine, call); });
}

} // namespace kelm
