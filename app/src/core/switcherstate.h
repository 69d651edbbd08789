// The live production held by the engine. Written on the GUI thread only; records refer to
// each other by QUuid key, never by pointer.
#pragma once

#include "core/mixerstate.h"
#include "core/datasource.h"
#include "core/inputitem.h"
#include "core/outputstate.h"
#include "core/overlaychannel.h"
#include "core/playlist.h"
#include "core/transitionstate.h"
#include "core/newsgraphicsconfig.h"
#include "core/replaystate.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <array>

namespace kelm {

inline constexpr int dynamicSlotCount = 4;

struct SwitcherState
{
    QList<InputItem> inputs; // order of the input bar; the 1-based position is the input number
    QUuid preview;
    QUuid output;            // the program input
    std::array<OverlayChannel, overlayChannelCount> overlays{};
    std::array<OverlaySettings, overlayChannelCount> overlaySettings{}; // 9 to 16: Stinger 1 to 8
    std::array<TransitionButton, transitionButtonCount> transitionButtons{};
    TransitionState transition;
    int fader = 0;                   // manual fader 0 to 255
    bool fadeToBlack = false;        // target
    double fadeToBlackLevel = 0.0;   // 0 to 1, moved towards the target by the tick
    bool fullscreen = false;
    QString fullscreenSourceName = QStringLiteral("Output");

    double masterVolume = 100.0;
    bool masterMuted = false;
    double masterGainDb = 0.0;
    int headphonesVolume = 100;
    bool masterFading = false;
    qint64 masterFadeStart = 0;      // engine clock ms
    int masterFadeMs = 0;
    double masterFadeFrom = 0.0;
    double masterFadeTo = 0.0;
    float masterMeterF1 = 0.0f;      // left and right, from the audio engine's meter report
    float masterMeterF2 = 0.0f;
    audio::MixerState mixer;

    // Reported by the recorder and the output manager.
    bool recording = false;
    QString recordingFile;
    qint64 recordingStart = 0;       // engine clock ms
    bool hasRecorded = false;        // stays set once a recording has run
    std::array<OutputRoute, outputRouteCount> outputRoutes{}; // outputs 1-4, fullscreen 1-2
    std::array<StreamChannelState, streamChannelCount> streams{};
    bool multiCorder = false;
    qint64 multiCorderStart = 0;     // engine clock ms
    bool external = false;
    std::array<SrtOutputState, srtOutputCount> srtOutputs{};
    QString secondRecordingFile;
    bool secondRecording = false;

    ReplayState replay;
    std::array<QString, dynamicSlotCount> dynamicInputs{};
    std::array<QString, dynamicSlotCount> dynamicValues{};
    QList<DataSource> dataSources;
    bool dataSourcesReserved = false; // carried and copied; nothing reads it
    QList<PlayList> playLists{PlayList()};
    int playListIndex = 0;
    int playListSelected = 0;
    bool playListRunning = false;
    int playListItem = -1;
    qint64 playListItemTime = -1;    // engine clock ms
    int playListOverlay = -1;        // overlay channel index 0-15
    news::NewsGraphicsConfig newsGraphics;
};

} // namespace kelm
