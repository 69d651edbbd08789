// Input kinds whose media has a length: what stingers and play lists time themselves by.
#pragma once

#include "core/inputitem.h"

namespace kelm {

// Video, VideoList, Photos, ImageSequence, PowerPoint and YouTube.
inline bool isTimedMediaKind(int type)
{
    switch (type) {
    case InputKind::Video:
    case InputKind::VideoList:
    case InputKind::Photos:
    case InputKind::ImageSequence:
    case InputKind::PowerPoint:
    case InputKind::YouTube:
        return true;
    default:
        return false;
    }
}

} // namespace kelm
