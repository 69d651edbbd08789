#include "media/sourcekinds.h"

#include "core/engine.h"
#include "core/enginemodule.h"
#include "core/inputitem.h"
#include "media/audiodevicesource.h"
#include "media/camerasource.h"
#include "media/desktopcapturesource.h"
#include "media/filesource.h"
#include "media/imagesequencesource.h"
#include "media/libavstreamsource.h"
#include "media/listsource.h"
#include "media/ndisource.h"
#include "media/omtsource.h"
#include "media/photosource.h"
#include "media/slidesource.h"
#include "media/titlesource.h"
#include "media/videodelaysource.h"
#include "media/virtualsetsource.h"
#include "media/webpagesource.h"

namespace kelm::media {

// One line per kind: {InputKind::<kind>, &create<Kind>Source}. Colour, Blank, Image, colour
// bars and generated graphics are drawn by the media cache and have no source; the kinds of the
// engine's modules come from the modules (registerSources).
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
    return SourceKinds{
        {InputKind::Omt, &createOmtSource},
        {InputKind::Ndi, &createNdiSource},
        {InputKind::VideoDelay, &createVideoDelaySource},
        {InputKind::DesktopCapture, &createDesktopCaptureSource},
        {InputKind::Title, &createTitleSource},
        {InputKind::VideoList, &createListSource},
        {InputKind::Photos, &createPhotosSource},
        {InputKind::ImageSequence, &createImageSequenceSource},
        {InputKind::PowerPoint, &createPowerPointSource},
        {InputKind::VirtualSet, &createVirtualSetSource},
        {InputKind::Stream, &createStreamSource},
        {InputKind::Browser, &createBrowserSource},
        {InputKind::YouTube, &createBrowserSource},
    };
}

SourceKinds inputSourceKinds(const Engine &engine)
{
    SourceKinds kinds = extraSourceKinds();
    for (const auto &module : engine.modules())
        module->registerSources(kinds);
    return kinds;
}

} // namespace kelm::media
