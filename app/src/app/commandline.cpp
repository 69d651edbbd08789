/*
 * Declares the program's command line from one table and lays the given options over a Settings
 * record. setUpCommandLine turns the rows of kCommandLineOptions into parser options; after the
 * parser has processed the arguments, applyCommandLineOverrides reads them back by name, so a name
 * in the table and in the override code must be the same. Options that are not given leave their
 * settings as they were. Two environment variables are read as well, and an empty call room secret
 * is filled in.
 */
#include "app/commandline.h"

#include "app/applog.h"
#include "core/busnames.h"
#include "core/roomsecret.h"
#include "core/settings.h"
#include "platform/secrets.h"
#include "ui/fileopen/openqueue.h"
#include "update/updateconfig.h"

#include <QCommandLineParser>
#include <QLocale>

namespace kelm {
namespace {

struct CommandLineOptionDef
{
    const char *name;
    const char *valueName; // empty: a flag
    const char *help;      // "%1": the default update manifest
    int batch;             // options of one batch are added together, in help order
};

// When the table reaches this batch, setUpCommandLine adds the positional preset argument first
// and the batch after it.
constexpr int kBatchAfterPositional = 7;

// Rows of one batch must stay next to each other: setUpCommandLine ends a batch as soon as the
// number changes. A second row with a name already in use would be refused by the parser.
constexpr CommandLineOptionDef kCommandLineOptions[] = {
    {"api-port", "port", "HTTP API port (default 8088; 8188 when another switcher holds 8088).", 1},
    {"api-bind", "address", "HTTP API bind address (default 0.0.0.0).", 1},
    {"no-api", "", "Do not start the HTTP and TCP APIs.", 1},
    {"tcp-port", "port", "TCP API port (default 8099; 8199 when another switcher holds 8099).", 1},
    {"overlay-model", "model", "output | perScene (only output is implemented).", 1},
    {"quit-after", "seconds", "Quit after N seconds (smoke tests).", 1},
    {"renderer", "name", "rhi (default, GPU: D3D11 / Metal) | cpu (QPainter, diagnosis).", 1},
    {"bench", "seconds", "Run the render benchmark for N seconds, then quit.", 1},
    {"bench-out", "file", "Benchmark result file.", 1},
    {"bench-upload", "", "Benchmark: re-upload every input every frame (video-like).", 1},
    {"bench-readback", "", "Benchmark: read the Program frame back every frame.", 1},
    {"audio-device", "device",
     "Master output device: id or name, \"none\" = no device (mixing and recording continue).", 1},
    {"record-folder", "folder", "Recording folder for this run (default Documents/VASKStorage).", 1},
    {"grab-settings", "folder", "Development: save PNGs of the Settings window tabs to a folder.", 1},
    {"record-encoder", "kind",
     "Recording encoder for this run: hardware (default setting) | software (Qt Multimedia path).", 1},
    {"stress", "steps", "Benchmark: the load test, video inputs per stage (e.g. 1,2,4,8).", 2},
    {"stress-video", "file", "Load test: the clip every video input plays.", 2},
    {"stress-stream", "url", "Load test: an RTMP URL to stream to (once per stream).", 2},
    {"stress-no-record", "", "Load test: no recording.", 2},
    {"stress-soak", "minutes", "Load test: keep the last stage running N minutes.", 2},
    {"stress-fps", "rate", "Load test: master frame rate for this run (e.g. 29.97, 59.94).", 2},
    {"call-port", "port", "Video call guest page port for this run (default 8098).", 3},
    {"call-relay", "url", "Video calls through this relay server for this run (key: KELM_CALL_RELAY_KEY).", 4},
    {"language", "code", "UI language for this run: ko, en, ja, zh_CN, de, fr, es (default: Settings > Options).", 5},
    {"update-url", "url", "Update manifest for this run (default %1; development builds check only with this).", 6},
    {"updated", "", "Started by the updater after installing a new version.", 6},
    {"new-instance", "",
     "Development: start a separate VASK even when one runs (it neither hands its files to the running VASK nor "
     "takes any).",
     kBatchAfterPositional},
};

QCommandLineOption makeCommandLineOption(const CommandLineOptionDef &def)
{
    QString help = QString::fromUtf8(def.help);
    // QString::arg warns when the text has no place marker, so it is called for the rows that have
    // one.
    if (help.contains(QLatin1String("%1")))
        help = help.arg(update::defaultManifestUrl().toString());
    QCommandLineOption option(QStringList{QString::fromLatin1(def.name)}, help, QString::fromLatin1(def.valueName));
    // Hidden from the help text, yet still accepted when the program is started with it.
    if (qstrcmp(def.name, "updated") == 0)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void addCommandLineBatch(QCommandLineParser &parser, const QList<QCommandLineOption> &batch)
{
    if (batch.size() == 1)
        parser.addOption(batch.first());
    else if (!batch.isEmpty())
        parser.addOptions(batch);
}

// An installation without a room secret gets one, kept in the record and at once in the
// secret store, so every later run finds the same one.
void ensureCallRoomSecret(Settings &settings)
{
    if (!settings.callRoomSecret.isEmpty())
        return;
    // Set in the record before the store is tried, so a failed write still leaves this run with a
    // secret.
    settings.callRoomSecret = call::randomRoomSecret() + call::randomRoomSecret();
    QString error;
    if (!platform::secrets::write(QString(), QStringLiteral("call-room-secret"), settings.callRoomSecret.toUtf8(), &error))
        qCWarning(lcApp, "Call room secret cannot be stored (%s); this run uses a new one", qUtf8Printable(error));
}

} // namespace

void setUpCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("VASK live video switcher"));
    parser.addHelpOption();
    parser.addVersionOption();
    QList<QCommandLineOption> batch;
    int batchNumber = kCommandLineOptions[0].batch;
    for (const CommandLineOptionDef &def : kCommandLineOptions) {
        // A new number adds the rows collected so far: at "stress" the number goes from 1 to 2,
        // and the options "api-port" to "record-encoder" are added together. At batch 7 the preset
        // argument comes between the two groups.
        if (def.batch != batchNumber) {
            addCommandLineBatch(parser, batch);
            batch.clear();
            if (def.batch == kBatchAfterPositional)
                ui::fileopen::addPresetArgument(parser);
            batchNumber = def.batch;
        }
        batch.append(makeCommandLineOption(def));
    }
    // The last batch has no following row to trigger it, so it is added here.
    addCommandLineBatch(parser, batch);
}

void applyCommandLineOverrides(const QCommandLineParser &parser, Settings &settings)
{
    // Integers read as the standard conversion does: a text that is not a number counts as 0.
    const auto isSet = [&parser](const char *name) { return parser.isSet(QLatin1String(name)); };
    const auto value = [&parser](const char *name) { return parser.value(QLatin1String(name)); };
    if (isSet("api-port"))
        settings.apiPort = value("api-port").toInt();
    if (isSet("api-bind"))
        settings.apiBindAddress = value("api-bind");
    if (isSet("tcp-port"))
        settings.apiTcpPort = value("tcp-port").toInt();
    if (isSet("overlay-model"))
        settings.switcherOverlayModel = parseOverlayModel(value("overlay-model"));
    if (isSet("audio-device"))
        settings.audioOutputDevice = value("audio-device");
    if (isSet("record-folder"))
        settings.recordingFolder = value("record-folder");
    // Any value except "software", in upper or lower case, chooses the hardware encoder.
    if (isSet("record-encoder"))
        settings.recordingHardwareEncoder = value("record-encoder").compare(QLatin1String("software"), Qt::CaseInsensitive) != 0;
    if (isSet("stress-fps")) {
        bool ok = false;
        // Read with a decimal point whatever the system language is. A text that is no number,
        // zero, a negative or an infinite rate leaves the stored rate in place.
        const double rate = QLocale::c().toDouble(value("stress-fps").trimmed(), &ok);
        if (ok && qIsFinite(rate) && rate > 0)
            settings.displayFrameRate = rate;
    }
    ensureCallRoomSecret(settings);
    if (isSet("call-port"))
        settings.callPort = value("call-port").toInt();
    // Naming a relay also turns the relay on.
    if (isSet("call-relay")) {
        settings.callRelay = true;
        settings.callRelayUrl = value("call-relay");
    }
    // An unset or empty variable keeps the key that the settings already hold.
    const QString relayKey = qEnvironmentVariable("KELM_CALL_RELAY_KEY");
    if (!relayKey.isEmpty())
        settings.callRelayKey = relayKey;
    const QString buses = qEnvironmentVariable("KELM_AUDIO_BUSES");
    // Each character names one bus. Those whose index is outside 1 to 7 are skipped, and a bus
    // that already has a device keeps it.
    for (const QChar letter : buses) {
        const int bus = audio::busIndexFromLetter(QString(letter));
        if (bus >= 1 && bus <= 7 && settings.busDevice(bus).isEmpty())
            settings.setBusDevice(bus, QStringLiteral("enabled"));
    }
}

} // namespace kelm
