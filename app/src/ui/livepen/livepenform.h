// The add-input dialog's page of a Telestrator input. GUI thread.
#pragma once

class QWidget;

namespace kelm::ui {
class InputForm;
}

namespace kelm::ui::livepenui {

InputForm *createLivePenForm(QWidget *parent);

} // namespace kelm::ui::livepenui
