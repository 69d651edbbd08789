// One input of the production. A plain value type: every record carries the settings of
// every kind, and `type` decides which are used. Fields marked runtime are never stored.
#pragma once

#include "core/filledarray.h"

#include "core/channelpick.h"
#include "core/channelspec.h"
#include "core/inputcallsettings.h"
#include "core/inputcommentsettings.h"
#include "core/inputposition.h"
#include "core/inputstreamsettings.h"
#include "core/inputtrigger.h"
#include "core/sceneinput.h"
#include "core/titlefield.h"
#include "core/livepensettings.h"
#include "core/inputnewsgraphics.h"
#include "core/quotesettings.h"
#include "core/aicamerasettings.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <array>
#include <cstddef>

namespace kelm {

using InputType = int; // 0..29, see inputTypeName()

// The input kinds by name, for code that tests a record's `type`.
namespace InputKind {
inline constexpr int Blank = 0, Colour = 1, Image = 2, Video = 3, Capture = 4, Audio = 5, Title = 6,
                     ColourBars = 7, VideoList = 8, Photos = 9, ImageSequence = 10, DesktopCapture = 11,
                     Stream = 12, VideoDelay = 13, PowerPoint = 14, Browser = 15, Virtual = 16, Mix = 17,
                     Replay = 18, ReplayPreview = 19, VideoCall = 20, VirtualSet = 21, Comments = 22,
                     LivePen = 23, Omt = 24, YouTube = 25, Quote = 26, NewsBar = 27, Graphic = 28, Ndi = 29;
} // namespace InputKind

// The most inputs a production holds, far above any real show: the tally string covers this
// many, and AddInput and opening a preset refuse more.
inline constexpr int kMaxInputs = 1000;

struct InputItem
{
    // Identity and media.
    QUuid key;
    InputType type = 0;
    QString title;
    QColor colour; // of a Colour input
    QString file;
    QString deviceId;
    QString deviceName;
    QSize size; // requested capture size
    double fps = 0.0;
    QString audioDeviceId; // audio paired with a camera

    // Playback. Times in ms.
    bool playing = false;   // runtime
    bool completed = false; // runtime: reached the end and stopped
    bool loop = false;
    qint64 position = 0;
    qint64 duration = 0;
    double rate = 1.0;
    bool autoPlay = true;
    bool autoRestart = false;
    bool autoPause = true;
    bool hasAudio = false; // the input has a mixer channel

    // Mixer channel. Volumes are percentages 0..100, gains dB.
    double volume = 100.0;
    bool muted = false;
    bool audioAuto = true; // sound follows the picture on and off air
    double balance = 0.0;
    bool toMaster = true;
    bool solo = false;
    float meterF1 = 0.0f; // runtime: left and right readings of the last meter report
    float meterF2 = 0.0f;
    bool volumeFading = false;   // runtime
    qint64 volumeFadeStart = 0;  // runtime, engine clock ms
    int volumeFadeMs = 0;        // runtime
    double volumeFadeFrom = 0.0; // runtime
    double volumeFadeTo = 0.0;   // runtime
    quint8 busMask = 0; // bits 1..7: buses A..G
    double gainDb = 0.0;
    int channelMode = 0; // 1 "SeparateMono", else "All"
    std::array<double, 2> channelVolume = filledArray<2>(100.0);
    std::array<double, 2> channelGainDb = filledArray<2>(0.0);
    std::array<double, 16> channelMixer = filledArray<16>(100.0);
    int delayMs = 0;
    bool autoGain = false;
    bool eq = false;
    std::array<double, 10> eqDb = filledArray<10>(0.0);
    bool compressor = false;
    double compressorRatio = 1.0;
    double compressorThresholdDb = -18.0;
    bool gate = false;
    double gateThresholdDb = -100.0;
    bool soloPFL = false;
    bool stripVisible = true;
    bool metersPreFader = false;
    double headphonesVolume = 100.0;
    std::array<double, 8> busVolume = filledArray<8>(100.0); // in bus order
    float meterF3 = 0.0f; // runtime, stored as the audio engine reports it
    float meterF4 = 0.0f;
    bool aiAudio = false;
    AiAudio::ChannelPick audioRole;
    audio::ChannelSpec deviceChannels;
    float aiGainDb = 0.0f;   // runtime: the AI stage's gain at the last meter report
    bool aiSpeech = false;   // runtime: the AI stage hears speech
    bool aiDucked = false;   // runtime: music lowered under speech
    quint64 audioStatus = 0; // runtime, as reported
    int audioStatusCode = 0; // runtime, as reported

    // Input options.
    int category = 0; // input bar category, 0 none
    QString clickAction = QStringLiteral("Preview");
    QString goAction = QStringLiteral("QuickPlay");
    QString aspectRatio = QStringLiteral("Source"); // "Normal", "Widescreen", "Anamorphic"
    bool deinterlaceBlend = false;
    bool sharpen = false;
    bool mirror = false;
    bool flattenLayers = false;
    bool fileMissing = false; // runtime: the file was not found when the production opened

    // Triggers, tally and PTZ.
    QList<InputTrigger> triggers;
    QString tallyComPort;
    int tallyNumber = 1;
    QString ptzDevice = QStringLiteral("None");
    QString ptzAddress;
    double ptzSpeed = 0.5;
    double ptzZoomSpeed = 0.5;
    bool ptzAlwaysShowPreviewImage = false;
    QUuid ptzVirtualOf; // a Virtual input: the camera it is a stored position of
    bool ptzHasPosition = false;
    int ptzPan = 0;
    int ptzTilt = 0;
    int ptzZoom = 0;

    SceneInput video; // picture settings

    // Title state.
    QString statusText;    // runtime: device or file problem, empty when fine
    // Runtime: added through the API or by a production an API call opened; its web page never
    // reads local files.
    bool fromOutside = false;
    QString titleTemplate; // template id or file path
    QList<TitleField> titleFields;
    QList<QStringList> titlePresets;
    int titlePresetIndex = -1; // runtime
    QString guest;
    int titleAnimation = 0;         // runtime: 0 none, 1 entrance, 2 exit
    qint64 titleAnimationStart = 0; // runtime, engine clock ms
    int titleAnimationMs = 0;       // runtime
    int titleAnimationChannel = -1; // runtime: overlay channel 0..15 of a running exit
    bool renderPaused = false;      // runtime
    bool titleOnAir = false;        // runtime
    quint64 titleAnimationRun = 1;  // runtime: advanced at every animation start

    // Lists and slides.
    QStringList listItems;
    QList<bool> listItemEnabled; // item n is enabled unless index n exists here and is false
    QList<int> listHighlights;   // runtime
    int selected = 0;            // 0-based
    bool autoNext = true;
    bool autoFirst = false;
    bool disableThumbnails = false;
    int slideSeconds = 2;
    QString slideEffect = QStringLiteral("Fade");
    int slideEffectMs = 500;
    qint64 slideChangedAt = 0;     // runtime, engine clock ms
    bool slidePlayingSeen = false; // runtime
    int previousSelected = -1;     // runtime
    QString folder;
    qint64 listReserved = 0; // runtime, carried only
    QString audioFile;
    bool listOnAirSeen = false; // runtime
    QString sourceFile;

    // Settings of special kinds, and the rest.
    InputStreamSettings media;
    InputCallSettings call;
    bool collapsed = false;
    vision::AiCameraSettings aiCamera;
    // Runtime: the AI camera's pause by manual control, and its digital view.
    bool aiPaused = false;
    QString aiPauseReason;        // the function that paused it, shown to the operator
    qint64 aiPausedAtMs = -1;     // engine clock; -1 when not paused
    bool aiPauseByRecall = false; // a stored PTZ position was recalled: the camera gets no stop
    bool aiCropApplied = false;   // the AI camera's view is written into video.position
    InputPosition aiSavedPosition; // the operator's position while the view is applied
    InputCommentSettings comments;
    livepen::Settings livePen;
    news::InputNewsGraphics newsGraphics;
    news::QuoteSettings quote;
    news::NewsBarSettings newsBar;
    QString graphicStyle;
    QString graphicPalette;
    QColor graphicPrimary;
    QColor graphicSecondary;

    // An Audio input on a device that is not another program's sound, or a capture with a device for its sound.
    bool hasMicrophone() const;
    // An Audio input, or a Video input whose file is a sound file by its suffix.
    bool isAudioOnly() const;

    // Compares every field, runtime ones included.
    friend bool operator==(const InputItem &, const InputItem &) = default;
};

// The "busses" text: "M" when routed to master, then the letter of every bus set, joined with ",".
QString inputBussesText(const InputItem &item);

// True when any PTZ field differs from its default.
bool hasPtzSettings(const InputItem &item);

// The title as the operator sees it: lists and photo sets add " - " and their current file's name.
QString inputDisplayTitle(const InputItem &item);

} // namespace kelm
