// The steps of the program's start-up that main runs in order. GUI thread.
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;
class QCoreApplication;

#include <memory>

namespace kelm::ui {
class MainWindow;
class SplashScreen;
}
namespace kelm::ui::fileopen {
class OpenQueue;
}
namespace kelm::platform::instance {
class Guard;
}

namespace kelm {
class ApiServer;
class TcpApiServer;
struct OutputsConfig;
struct Settings;
} // namespace kelm

namespace kelm::startup {

// Access rules, then HTTP and TCP listening (8188/8199 when another switcher holds the default
// ports); returns the status line for the main window.
QString startApis(ApiServer &http, TcpApiServer &tcp, const Settings &settings);
// After the operator changed the API settings: new access rules for HTTP, and the TCP server
// stopped and, when still enabled, listening again on the new port.
void applyChangedApiSettings(ApiServer &http, TcpApiServer &tcp, const Settings &settings);

// With "--updated" among the arguments and an accepted relaunch record at recordPath: the
// program, the arguments of the run that updated, "--updated"; previousVersion gets the version
// that ran before. Otherwise the arguments unchanged. The record is consumed either way.
QStringList relaunchedArguments(const QStringList &arguments, const QString &recordPath, QString *previousVersion);

// --quit-after, --bench, --grab-settings and --new-instance neither hand files over nor take any.
bool skipsSingleInstance(const QCommandLineParser &parser);

// Keeps this run the only one for its user, session and settings folder. Returns false when a
// running instance took the paths: this process then ends. Otherwise the guard, when it holds the
// key, hands later requests to the queue.
bool joinOrBecomeInstance(const QStringList &paths, ui::fileopen::OpenQueue &queue,
                          std::unique_ptr<platform::instance::Guard> &guard);

// Automated runs (--quit-after, --bench, --grab-settings) get a main window that asks and saves nothing.
bool keepsWindowInteractive(const QCommandLineParser &parser);

// Builds the update configuration of the run from the install, --update-url and VASK_NO_UPDATE_CHECK.
// The start-up check's offer waits for offerStartupUpdate: start-up never waits on a dialog.
void configureUpdates(const QCommandLineParser &parser);

// Shows the update that the start-up check found over the shown window, without waiting for it;
// on a platform without windows (offscreen, minimal) the offer is only logged. A refused
// mandatory update or a prepared installer then ends the program.
void offerStartupUpdate(ui::MainWindow &window);

// --language, else the stored "ui/language"; logs the choice.
void installUiLanguage(const QCommandLineParser &parser, const QString &storedLanguage);

// The recordings' choices kept in the outputs document (format, codec, source, sound on, mix,
// delay, WAV, MP3 rate and recording 2) into the stored document; its other parts stay.
void saveRecordingOutputs(const Settings &settings);
// "outputs/config" alone: its secrets go to the secret store first (an empty one is removed
// unless it is named in unreadable); a refused secret keeps its older stored copy in the document.
bool saveOutputsConfiguration(const OutputsConfig &config, const QStringList &unreadable, QString *error);
// The settings store as the windows reach it: load, save, and the recording group with the
// recordings' choices of the outputs document.
void installSettingsStorage();

// The process-wide news graphics configuration from its file; factory defaults when unreadable.
void loadNewsGraphicsConfiguration();

// The groups of the start-up that the splash announces, in order.
enum class StartStep { UpdateCheck, Renderer, AudioMedia, RecordingOutputs, CallsReplay, ApiControl, Window };

// Shows the step's text and progress on the splash; nothing when splash is null.
void announceStep(ui::SplashScreen *splash, StartStep step);

// At most one message after start: the GPU fallback (10 s), else the update that ran before
// this one (10 s), else the APIs' listening result (8 s).
void showStartMessage(ui::MainWindow &window, const QString &gpuFallbackMessage, const QString &previousVersion,
                      const QString &apiMessage);

} // namespace kelm::startup
