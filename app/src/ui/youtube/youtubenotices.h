// The notices that explain why overlays do not show in front of a YouTube player. GUI thread.
#pragma once

#include <QString>

namespace kelm {
class Engine;
}

namespace kelm::ui {

QString youTubeOverlayHeldNotice();
QString youTubeOverlayHeldShortNotice();
// Why nothing is drawn in front of the player, and how "그래픽과 함께 쓰기" makes room.
QString youTubeOverlayPolicyNotice();
// The tooltip of an overlay channel (1-8) that is on but held back.
QString youTubeOverlayBlockedText(const Engine &engine, int channel);
// Once per run: the hint naming the overlays held back on program or preview; empty otherwise
// and ever after it was handed out.
QString takeYouTubePolicyHint(const Engine &engine);

} // namespace kelm::ui
