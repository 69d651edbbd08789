/*
 * Moves documents from one owner to another. The move constructor hands over to the move
 * assignment, so the members are listed in one place. Lists such as the inputs, shortcuts and
 * scripts are taken with std::exchange, which leaves the source's lists empty, while plain values
 * are copied and remain in the source. A moved-from document is therefore a mix of both and should
 * be assigned anew before it is used again.
 */
#include "preset/presetdocument.h"

#include <utility>

namespace kelm::preset {

PresetDocument::PresetDocument(PresetDocument &&other) noexcept
{
    *this = std::move(other);
}

PresetDocument &PresetDocument::operator=(PresetDocument &&other) noexcept
{
    if (this == &other)
        return *this;
    format = other.format;
    frameRate = other.frameRate;
    inputs = std::exchange(other.inputs, {});
    previewKey = other.previewKey;
    activeKey = other.activeKey;
    overlays = other.overlays;
    transitions = other.transitions;
    masterVolume = other.masterVolume;
    masterMuted = other.masterMuted;
    masterGainDb = other.masterGainDb;
    headphonesVolume = other.headphonesVolume;
    audioMix = other.audioMix;
    hasRecording = other.hasRecording;
    recordingFolder = other.recordingFolder;
    recordingStem = other.recordingStem;
    recordingBitrateMbps = other.recordingBitrateMbps;
    recordingAudioKbps = other.recordingAudioKbps;
    recordingProfile = other.recordingProfile;
    recordingHardwareEncoder = other.recordingHardwareEncoder;
    recordingNewFileEvery = other.recordingNewFileEvery;
    recordingFaultTolerant = other.recordingFaultTolerant;
    shortcuts = std::exchange(other.shortcuts, {});
    hasRoutes = other.hasRoutes;
    routes = other.routes;
    dataSources = std::exchange(other.dataSources, {});
    dataSourcesGlobal = other.dataSourcesGlobal;
    scripts = std::exchange(other.scripts, {});
    activators = std::exchange(other.activators, {});
    // The source is left with no play list at all, unlike a new document, which starts with one.
    playLists = std::exchange(other.playLists, {});
    hasReplay = other.hasReplay;
    replaySession = other.replaySession;
    replayChannelMode = other.replayChannelMode;
    replayCameras = other.replayCameras;
    replayQuad = other.replayQuad;
    hasNewsGraphics = other.hasNewsGraphics;
    newsGraphics = other.newsGraphics;
    return *this;
}

} // namespace kelm::preset
