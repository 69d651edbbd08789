// The light, form-like look of dialogs and pages inside the dark application, and the short green
// confirmation a button shows after copying or saving. GUI thread.
#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace kelm::ui {

// Gives widget the light pane style sheet; its descendants take the light look too.
void applyLightPane(QWidget *widget);
// Shows "✓ message" in green on button for durationMs, then restores its text, style sheet and
// minimum width. A call during a flash keeps the first message and restarts the time. Null: nothing.
void flashButtonConfirmation(QAbstractButton *button, const QString &message, int durationMs);

} // namespace kelm::ui
