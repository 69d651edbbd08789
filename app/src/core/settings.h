// The application settings record: one member per settings key (named after the key, as
// apiPort for "api/port"), a plain value type. Reading and writing the store live in
// settingsstore.cpp, the INI export in settingsexport.cpp, the bus helpers in busnames.cpp.
// Secrets (passwords, keys, passphrases, TURN credentials) are members here but live in the
// secret store, never in the settings store or an export.
#pragma once

#include "core/aicatalogue.h"
#include "core/outputsconfig.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

class QSettings;

namespace kelm {

enum class OverlayModel : int { Output = 0, PerScene = 1 };

QString overlayModelName(OverlayModel model);
OverlayModel parseOverlayModel(const QString &text, bool *ok = nullptr);

// One keyboard or controller shortcut.
struct Shortcut
{
    QString key;
    QString function;
    QString input;
    QString value;
    int duration = 1000; // ms
    bool inputByNumber = false;
    bool inPreset = false; // belongs to the production; never in the settings store

    bool operator==(const Shortcut &) const = default;
};

struct Settings
{
    bool apiEnabled = true; // "api/enabled"
    int apiPort = 8088; // "api/port"
    QString apiBindAddress = QStringLiteral("0.0.0.0"); // "api/bindAddress"
    QString apiUsername = QStringLiteral("admin"); // "api/username"
    QString apiPassword; // secret store: api-password
    bool apiLocalWithoutLogin = true; // "api/localWithoutLogin"
    bool apiLanOnly = true; // "api/lanOnly"
    bool apiTcpEnabled = true; // "api/tcpEnabled"
    int apiTcpPort = 8099; // "api/tcpPort"
    bool apiTcpLanOnly = true; // "api/tcpLanOnly"
    QSize displayOutputSize = QSize(1920, 1080); // "display/outputSize"
    double displayFrameRate = 59.94; // "display/frameRate"
    QString displayTheme = QStringLiteral("graphite"); // "display/theme"
    QString uiLanguage; // "ui/language"
    QColor displayPreviewColour = QColor(31, 224, 106); // "display/previewColour"
    QColor displayOutputColour = QColor(255, 45, 61); // "display/outputColour"
    QStringList uiCategoryNames; // "ui/categoryNames"
    QString displayAspect = QStringLiteral("Widescreen"); // "display/aspect"
    QString displayInputSize = QStringLiteral("208x156"); // "display/inputSize"
    int displayFullscreenDisplay = 0; // "display/fullscreenDisplay"
    bool displayFullscreenPositionOn = false; // "display/fullscreenPositionOn"
    int displayFullscreenX = 0; // "display/fullscreenX"
    int displayFullscreenY = 0; // "display/fullscreenY"
    int displayFullscreenW = 1920; // "display/fullscreenW"
    int displayFullscreenH = 1080; // "display/fullscreenH"
    bool displayFullscreenHideCursor = false; // "display/fullscreenHideCursor"
    bool displayFullscreenOnTop = false; // "display/fullscreenOnTop"
    bool displayFullscreenMinimise = false; // "display/fullscreenMinimise"
    QString optionsQuickPlayEffect = QStringLiteral("Fade"); // "options/quickPlayEffect"
    int optionsQuickPlayDuration = 500; // "options/quickPlayDuration"
    int optionsFtbDuration = 500; // "options/ftbDuration"
    int defaultTransitionDuration = 500; // no settings key
    bool optionsAutoPlayActive = true; // "options/autoPlayActive"
    bool optionsAutoRestartActive = false; // "options/autoRestartActive"
    bool optionsAutoPausePreview = true; // "options/autoPausePreview"
    bool optionsStartAdvanced = true; // "options/startAdvanced"
    bool optionsStartFullscreen = false; // "options/startFullscreen"
    bool optionsStartMaximised = true; // "options/startMaximised"
    bool optionsStartExternal = false; // "options/startExternal"
    bool optionsStartSrt = false; // "options/startSrt"
    bool optionsRememberWindowPosition = true; // "options/rememberWindowPosition"
    bool optionsConfirmRecording = true; // "options/confirmRecording"
    bool optionsConfirmInputClose = false; // "options/confirmInputClose"
    bool optionsShowQuickPlay = true; // "options/showQuickPlay"
    bool optionsShowTransitions24 = true; // "options/showTransitions24"
    bool optionsShowFtb = true; // "options/showFtb"
    bool optionsShowOverlayButtons = true; // "options/showOverlayButtons"
    bool optionsShowTBar = true; // "options/showTBar"
    bool optionsShowProductionClocks = false; // "options/showProductionClocks"
    bool optionsQuickPlayOnPreviewClick = false; // "options/quickPlayOnPreviewClick"
    bool optionsViscaOverNdi = false; // "options/viscaOverNdi"
    bool optionsTbarTriggers = true; // "options/tbarTriggers"
    bool optionsControlSurface = true; // "options/controlSurface"
    bool optionsControllerPlugAndPlay = true; // "options/controllerPlugAndPlay"
    bool optionsDataSourcesGlobal = false; // "options/dataSourcesGlobal"
    bool optionsMultipleInstances = false; // "options/multipleInstances"
    bool updateCheckOnStartup = true; // "update/checkOnStartup"
    bool audioFtbIncludesAudio = true; // "audio/ftbIncludesAudio"
    bool audioAutoMixing = true; // "audio/autoMixing"
    bool audioShowMasterMeter = true; // "audio/showMasterMeter"
    bool audioShowInputMeters = true; // "audio/showInputMeters"
    QString audioOutputDevice; // "audio/outputDevice"
    bool audioHideMixersByCategory = false; // "audio/hideMixersByCategory"
    bool audioDisableMixerScrollWheel = false; // "audio/disableMixerScrollWheel"
    bool audioNotificationSounds = false; // "audio/notificationSounds"
    int audioDefaultDelayMs = 0; // "audio/defaultDelayMs"
    QString audioGapHandling = QStringLiteral("Drop"); // "audio/gapHandling"
    bool audioDefaultSoloPfl = false; // "audio/defaultSoloPFL"
    bool audioDefaultMetersPreFader = false; // "audio/defaultMetersPreFader"
    bool audioVoiceShortcuts = false; // "audio/voiceShortcuts"
    QString audioVoiceSource = QStringLiteral("SystemMicrophone"); // "audio/voiceSource"
    int audioVoiceConfidence = 90; // "audio/voiceConfidence"
    QString audioOutputChannels = QStringLiteral("1 + 2"); // "audio/outputChannels"
    QString audioHeadphonesDevice = QStringLiteral("none"); // "audio/headphonesDevice"
    QString audioHeadphonesChannels = QStringLiteral("1 + 2"); // "audio/headphonesChannels"
    QString audioBusDevices; // "audio/busDevices"
    QString audioBusChannels; // "audio/busChannels"
    QString audioDefaultBus = QStringLiteral("M"); // "audio/defaultBus"
    bool audioShowAllBusButtons = false; // "audio/showAllBusButtons"
    QString audioAi; // "audio/ai"
    bool alertsVolume = false; // "alerts/volume"
    double alertsVolumeDb = -50.0; // "alerts/volumeDb"
    bool alertsFadeToBlack = false; // "alerts/fadeToBlack"
    bool alertsNoRecording = false; // "alerts/noRecording"
    int callPort = 8098; // "call/port"
    bool callLanEnabled = false; // "call/lanEnabled"
    QString callHostAddress; // "call/hostAddress"
    bool callHttps = true; // "call/https"
    QString callCertificate; // "call/certificate"
    QString callPrivateKey; // "call/privateKey"
    QString callIceServers; // "call/iceServers"
    QString callGuestResolution = QStringLiteral("1280x720"); // "call/guestResolution"
    bool callRelay = false; // "call/relay"
    QString callRelayUrl; // "call/relayUrl"; no built-in address: nothing leaves the machine unasked
    QString callRelayKey; // secret store: call-relay-key
    QString callRoomSecret; // secret store: call-room-secret
    bool performanceLowLatencyCapture = false; // "performance/lowLatencyCapture"
    bool performanceHighInputMode = false; // "performance/highInputMode"
    bool performanceNdiThumbnails = true; // "performance/ndiThumbnails"
    QString ndiExtraIps; // "ndi/extraIps"
    QString ndiGroups; // "ndi/groups"
    bool performanceDisableWindowsUpdate = true; // "performance/disableWindowsUpdate"
    bool performanceGpuCpuAlerts = false; // "performance/gpuCpuAlerts"
    bool performanceStatusNetwork = true; // "performance/statusNetwork"
    QString performanceDisplayMethod = QStringLiteral("Auto"); // "performance/displayMethod"
    int performanceClockAdjustMs = 0; // "performance/clockAdjustMs"
    QString performanceRenderAdapter = QStringLiteral("Default"); // "performance/renderAdapter"
    QString performanceOutputFormat = QStringLiteral("UYVY"); // "performance/outputFormat"
    QString performanceVideoRenderer = QStringLiteral("VMR9"); // "performance/videoRenderer"
    int performancePreviewSkip = 0; // "performance/previewSkip"
    QString performancePriority = QStringLiteral("Normal"); // "performance/priority"
    bool performanceYuvRange = true; // "performance/yuvRange"
    bool performanceDisableInputEffects = false; // "performance/disableInputEffects"
    bool performanceFlipExFullscreen = true; // "performance/flipExFullscreen"
    bool performanceFlipExPreview = true; // "performance/flipExPreview"
    bool performanceSyncRefresh = false; // "performance/syncRefresh"
    bool performanceGtSurfaceLock = false; // "performance/gtSurfaceLock"
    bool performanceMemoryLock = false; // "performance/memoryLock"
    bool performanceHighPower = false; // "performance/highPower"
    bool performanceOptimus = false; // "performance/optimus"
    bool performanceFeim = false; // "performance/feim"
    QString decodersDeinterlaceCamera = QStringLiteral("Blend"); // "decoders/deinterlaceCamera"
    QString decodersDeinterlacePlayback = QStringLiteral("Blend"); // "decoders/deinterlacePlayback"
    QString decodersFfmpegExtensions = QStringLiteral("*.mov,*.qt,*.mxf,*.mp4"); // "decoders/ffmpegExtensions"
    QString decodersMpeg2Video = QStringLiteral("Auto"); // "decoders/mpeg2Video"
    QString decodersMpegAudio = QStringLiteral("Auto"); // "decoders/mpegAudio"
    QString decodersX264Video = QStringLiteral("Auto"); // "decoders/x264Video"
    bool decodersUseDeinterlacing = false; // "decoders/useDeinterlacing"
    QString recordingFolder; // "recording/folder"
    // Where local files named by API calls as data sources must lie.
    QString dataSourcesFolder; // "dataSources/folder"
    QString recordingStem = QStringLiteral("capture"); // "recording/stem"
    int recordingBitrateMbps = 8; // "recording/bitrateMbps"
    int recordingAudioKbps = 384; // "recording/audioKbps"
    QString recordingProfile = QStringLiteral("H264Baseline"); // "recording/profile"
    bool recordingHardwareEncoder = true; // "recording/hardwareEncoder"
    int recordingNewFileEvery = 0; // "recording/newFileEvery"
    bool recordingFaultTolerant = false; // "recording/faultTolerant"
    bool recordingConfigured = false; // "recording/configured"
    int recordingAudioOffsetMs = 0; // "recording/audioOffsetMs"
    int recordingMemoryBuffer = 10; // "recording/memoryBuffer"
    bool recordingAutoSetup = false; // "recording/autoSetup"
    QList<Shortcut> shortcuts; // "shortcuts/list"
    OutputsConfig outputs; // "outputs/config"
    QString apiNoLoginPages; // "api/noLoginPages"
    QString tallyArduinoPins; // "tally/arduinoPins"
    bool tallyRadioFar = false; // "tally/radioFar"
    QString activatorsList; // "activators/list"
    QString activatorsDevices; // "activators/devices"
    QString scriptingList; // "scripting/list"
    int scriptingMemoryLimitMb = 256; // "scripting/memoryLimitMb": growth one script turn may cause
    int scriptingTurnLimitSeconds = 10; // "scripting/turnLimitSeconds": a turn without a wait
    QString controllersMidiInputs; // "controllers/midiInputs"
    bool controllersGamepad = true; // "controllers/gamepad"
    ai::ServiceSettingsMap aiServices; // group "ai"; one entry per catalogue service after a load
    OverlayModel switcherOverlayModel = OverlayModel::Output; // "switcher/overlayModel"

    // Secrets that could not be read at load (keyring locked, damaged file), by secret name.
    // save() leaves those entries alone unless a new value was entered. Not compared or merged.
    QStringList unreadableSecrets;

    bool operator==(const Settings &other) const;
    bool operator!=(const Settings &other) const { return !(*this == other); }

    // Copies into target every member whose value differs between base and edited.
    static void mergeChanges(Settings &target, const Settings &base, const Settings &edited);
    QString effectiveRecordingFolder() const;
    QString effectiveDataSourcesFolder() const;
    QString videoFormatLabel() const; // "1080p59.94"

    // --- the settings store (default QSettings of the run) ---
    static Settings load();
    static Settings readFrom(const QSettings &store);
    void writeTo(QSettings &store) const;
    // Secrets first, then every key. False (with error) when a secret could not be stored;
    // the keys are written all the same and the older copy of that secret is kept.
    bool save(QString *error = nullptr) const;
    void saveCategoryNames() const;
    void saveRecordingSettings() const;
    static QStringList themeNames();
    static QString themeNameOrDefault(const QString &name);

    // --- INI export and import ---
    bool exportIni(const QString &path, QString *error = nullptr) const;
    static bool importIni(const QString &path, Settings &settings);

    // --- audio buses 1..7 ---
    QString busDevice(int bus) const;
    QString busChannels(int bus) const;
    void setBusDevice(int bus, const QString &device);
    void setBusChannels(int bus, const QString &channels);
    int defaultBusIndex() const;
};

namespace call {
QString callQualityName(int level); // 1 "Green", 2 "Amber", 3 "Red"
}

} // namespace kelm

Q_DECLARE_METATYPE(kelm::Settings)
