// What covers the program or the preview picture: the overlays on that screen, the overlays the
// scene holds back in front of a YouTube player and the topmost opaque full-frame layer.
#pragma once

#include <QList>
#include <QUuid>

namespace kelm {

struct ScreenCoverage
{
    QList<int> overlaysOn;            // overlay channels 1-8 on this screen, ascending
    QList<int> overlaysHeldByYouTube; // overlays 1-8 the scene leaves out, in the scene's order
    QList<QUuid> youTubeKeys;         // the YouTube inputs that hold them back
    int topCover = -1;                // -1 none, 0 a staged graphic, 1-8 the covering overlay
    QUuid topCoverKey;                // the covering input

    friend bool operator==(const ScreenCoverage &, const ScreenCoverage &) = default;
};

} // namespace kelm
