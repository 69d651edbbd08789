#include "media/sourcekinds.h"

#include "core/inputitem.h"
#include "media/commentsource.h"
#include "media/filesource.h"
#include "media/livepensource.h"
#include "media/newsbarsource.h"
#include "media/virtualsetsource.h"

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
        {InputKind::VirtualSet, &createVirtualSetSource},
        {InputKind::Comments, &createCommentSource},
        {InputKind::LivePen, &createLivePenSource},
        {InputKind::Quote, &createNewsGfxSource},
        {InputKind::NewsBar, &createNewsGfxSource},
    };
}

} // namespace kelm::media
