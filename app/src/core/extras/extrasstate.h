// What the extras functions keep between calls: stinger title deadlines, virtual set camera
// moves and the record of overlays that secondary mixes also show. Never saved. GUI thread.
#pragma once

#include "core/extras/virtualsetshapes.h"
#include "core/overlaychannel.h"

#include <QList>
#include <QUuid>

#include <array>

namespace kelm {

struct VirtualSetCameraMove
{
    QUuid input;
    VirtualSetCamera from;
    VirtualSetCamera to;
    qint64 start = 0; // engine clock ms
    int duration = 1; // ms, at least 1
};

struct PendingMixCut
{
    int mix = 0;      // 1-15
    qint64 due = 0;   // engine clock ms
};

struct ExtrasState
{
    static constexpr int stingerCount = 8;
    // Engine clock ms at which stinger 1-8's title starts its exit; -1 not armed.
    std::array<qint64, stingerCount> stingerTitleDeadlines = {-1, -1, -1, -1, -1, -1, -1, -1};
    QList<VirtualSetCameraMove> cameraMoves;
    // Per overlay channel index 0-15: bit 0 the main mix, bit k Mix input k; 0 the main mix only.
    std::array<int, overlayChannelCount> mixMasks{};
    // The input the channel showed when its mask was recorded; a different input voids the mask.
    std::array<QUuid, overlayChannelCount> mixOverlayInputs{};
    QList<PendingMixCut> pendingMixCuts; // in the order appended
};

} // namespace kelm
