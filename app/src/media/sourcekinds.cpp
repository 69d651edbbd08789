#include "media/sourcekinds.h"

#include "core/inputitem.h"
#include "media/audiodevicesource.h"
#include "media/camerasource.h"
#include "media/filesource.h"

namespace kelm::media {

// One line per kind: {InputKind::<kind>, &create<Kind>Source}. Colour, Blank, Image, colour
// bars and generated graphics are drawn by the media cache and have no source.
SourceKinds deviceSourceKinds()
{
    return SourceKinds{
        {InputKind::Video, &createFileSource},
        {InputKind::Capture, &createCameraSource},
        {InputKind::Audio, &createAudioSource},
    };
}

SourceKinds extraSourceKinds()
{
    return SourceKinds{};
}

} // namespace kelm::media
