#include "media/sourcekinds.h"

#include "core/inputitem.h"
#include "media/filesource.h"
#include "media/imagesequencesource.h"
#include "media/listsource.h"
#include "media/photosource.h"
#include "media/slidesource.h"
#include "media/titlesource.h"

namespace kelm::media {

// One line per kind: {InputKind::<kind>, &create<Kind>Source}. Colour, Blank, Image, colour
// bars and generated graphics are drawn by the media cache and have no source.
SourceKinds deviceSourceKinds()
{
    return SourceKinds{
        {InputKind::Video, &createFileSource},
    };
}

SourceKinds extraSourceKinds()
{
    return SourceKinds{
        {InputKind::Title, &createTitleSource},
        {InputKind::VideoList, &createListSource},
        {InputKind::Photos, &createPhotosSource},
        {InputKind::ImageSequence, &createImageSequenceSource},
        {InputKind::PowerPoint, &createPowerPointSource},
    };
}

} // namespace kelm::media
