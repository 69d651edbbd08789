// An engine with the audio function group: buses A and D have output devices, B ("none") and C
// (empty) have none. Input 1 "Mic" carries sound and is in preview and on air, with its sound not
// following the picture; input 2 "Card" is a picture without sound. Test thread only.
#pragma once

#include "common/enginerig.h"
#include "core/audiofn/audiofunctionsmodule.h"

namespace kelm::testing {

struct AudioBusRig : EngineRig
{
    static Settings busSettings()
    {
        Settings s;
        s.audioBusDevices = QStringLiteral("Desk A|none||Desk D");
        return s;
    }

    AudioBusRig() : EngineRig(busSettings())
    {
        addModule<AudioFunctionsModule>();
        addInput(QStringLiteral("Mic"), InputKind::Audio);
        addInput(QStringLiteral("Card"), InputKind::Colour);
        input(1).hasAudio = true;
        input(1).audioAuto = false;
        engine->mutableState().preview = key(1);
        engine->mutableState().output = key(1);
    }
};

} // namespace kelm::testing
