// Registers the telestrator's add-input form and its tile menu. GUI thread.
#pragma once

namespace kelm::ui {
class UiRegistry;
}

namespace kelm::ui::livepenui {

void installLivePenUi(UiRegistry &registry);

} // namespace kelm::ui::livepenui
