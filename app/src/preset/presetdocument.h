// The whole production as a preset file stores it: a plain value, no running state, no
// pointers into the engine. Built on the GUI thread and read only afterwards.
#pragma once

#include "core/mixerstate.h"
#include "core/controldefs.h"
#include "core/datasource.h"
#include "core/inputitem.h"
#include "core/outputstate.h"
#include "core/overlaychannel.h"
#include "core/playlist.h"
#include "core/transitionstate.h"
#include "core/outputsconfig.h"
#include "core/settings.h"
#include "core/productionsection.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QUuid>
#include <array>

namespace kelm {

// The engine and the document hold the same records for the transition buttons and the mix.
using TransitionSlot = TransitionButton;
using AudioMixSettings = audio::MixerState;
using AudioBusSettings = audio::BusState;

namespace preset {

struct PresetDocument
{
    QSize format = QSize(1920, 1080);
    double frameRate = 59.94;
    // Made when a production is first saved; stored secrets are bound to it.
    QUuid productionId;
    QList<InputItem> inputs;
    QUuid previewKey;
    QUuid activeKey;
    std::array<OverlaySettings, overlayChannelCount> overlays{}; // 9 to 16: stingers 1 to 8
    std::array<TransitionSlot, transitionButtonCount> transitions{};
    double masterVolume = 100.0;
    bool masterMuted = false;
    double masterGainDb = 0.0;
    int headphonesVolume = 100;
    AudioMixSettings audioMix;

    bool hasRecording = false;
    QString recordingFolder;
    QString recordingStem = QStringLiteral("capture");
    int recordingBitrateMbps = 8;
    int recordingAudioKbps = 384;
    QString recordingProfile = QStringLiteral("H264Baseline");
    bool recordingHardwareEncoder = true;
    int recordingNewFileEvery = 0;
    bool recordingFaultTolerant = false;

    QList<Shortcut> shortcuts;

    bool hasRoutes = false;
    std::array<OutputRoute, outputRouteCount> routes{}; // outputs 1-4, then fullscreen 1-2
    bool hasOutputsConfig = false;
    OutputsConfig outputsConfig; // the "config" text inside "outputs"

    QList<DataSource> dataSources;
    bool dataSourcesGlobal = false;
    QList<ScriptDef> scripts;
    QList<ActivatorDef> activators;
    QList<PlayList> playLists{PlayList()};

    // The root elements no section above reads, in file order, written after all of them: the
    // modules' own sections (EngineModule::writeProductionXml), and whatever else a file holds.
    ProductionSections moduleSections;
};

} // namespace preset
} // namespace kelm
